// The names of the Skat games as the table's lists and the score sheet show them, read once
// from string list 1600 and the suit names: 0-3 the suit names, 4-17 "Grand" ... "All pass",
// 18-21 the suit names of the other deck, 22 "Bock Round".
#pragma once

inline constexpr int kSkatGameNameCount = 23;
inline constexpr int kSkatGameNameSize = 33;
// The entries of the names.
inline constexpr int kSkatGrandName = 4;
inline constexpr int kSkatNullName = 5;
inline constexpr int kSkatSecondSuitNames = 18;
inline constexpr int kSkatBockRoundName = 22;

extern char gSkatGameNames[kSkatGameNameCount][kSkatGameNameSize];
void FillSkatGameNames();
