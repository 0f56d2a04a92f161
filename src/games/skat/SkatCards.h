// The small encodings of the Skat line: the three card orders and their conversions, the seats,
// the contract byte of the deal state, the declaration word the table, the list and the saved
// game exchange, and the computer player's contract word.
//
// A card is suit x 8 + k (k 1..8; suits 0 Diamonds, 1 Hearts, 2 Spades, 3 Clubs), 0 no card,
// 33 an empty place of the controller's rows. The orders differ only in what k means:
//   k                 1  2  3  4    5     6     7     8
//   NaturalRankOrder  7  8  9  Ten  Jack  Queen King  Ace   (the controller, the pictures)
//   SkatRankOrder     7  8  9  Queen King Ten   Ace   Jack  (the deal state outside Null)
//   CardCode          7  8  9  Jack Queen King  Ten   Ace   (the computer player)
#pragma once

#include <cstdint>

inline constexpr int kSkatSeats = 3;
inline constexpr int kSkatEmptyPlace = 33;

// Natural <-> Skat order within the suit; 0 stays 0, 33 passes (its k is 1), anything outside
// 0..33 becomes 0.
int ToSkatRankOrder(int card);
int FromSkatRankOrder(int card);
// Skat order <-> the computer player's CardCode, with the same rules for 0, 33 and bad cards.
int ToPlayerCardCode(int card);
int FromPlayerCardCode(int card);

// The ranks of the computer player's CardCode (k of suit x 8 + k).
inline constexpr int kCodeJackStep = 4;
inline constexpr int kCodeQueenStep = 5;
inline constexpr int kCodeKingStep = 6;
inline constexpr int kCodeTenStep = 7;
inline constexpr int kCodeAceStep = 8;

// 0 -> 1 -> 2 -> 0 and back; the seat after the dealer leads and speaks first.
inline int NextSkatSeat(int seat) {
    return (seat + 1) % kSkatSeats;
}
inline int PreviousSkatSeat(int seat) {
    return (seat + kSkatSeats - 1) % kSkatSeats;
}

// The deal state's game type byte.
enum SkatGameType : std::uint8_t {
    kSkatNull = 0,
    kSkatGrand = 1,
    kSkatSuitGame = 2,
    kSkatRamsch = 3,
    kSkatUndeclared = 255,
};

// The contract byte of a seat record: 1 suit game, 2 Grand, 132 Null, with the flags added.
inline constexpr std::uint8_t kContractSuit = 1;
inline constexpr std::uint8_t kContractGrand = 2;
inline constexpr std::uint8_t kContractNullBit = 4;
inline constexpr std::uint8_t kContractHand = 8;
inline constexpr std::uint8_t kContractSchneiderAnnounced = 0x10;
inline constexpr std::uint8_t kContractSchwarzAnnounced = 0x20;
inline constexpr std::uint8_t kContractOuvert = 0x40;
inline constexpr std::uint8_t kContractNullChosen = 0x80;
inline constexpr std::uint8_t kContractNull = 132;
// The trump-suit byte of Grand (and of any contract without a trump suit).
inline constexpr std::uint8_t kNoSkatTrumpSuit = 5;

// Null variants: bit 0 from the hand, bit 1 open.
enum NullVariant : std::uint8_t {
    kNullPlain = 0,
    kNullHand = 1,
    kNullOuvert = 2,
    kNullOuvertHand = 3,
};

inline bool IsNullContract(int contract) {
    return (contract & 0x80) != 0 || (contract & 4) == 4;
}
// Tests in this order: 0x80 Null, 2 Grand, 1 suit game, 4 Null, else Ramsch (so 0 is Ramsch).
SkatGameType GameTypeOfContract(int contract);

// SkatDeclarationWord bits.
using SkatDeclarationWord = std::uint16_t;
inline constexpr SkatDeclarationWord kDeclDiamonds = 0x0001;
inline constexpr SkatDeclarationWord kDeclHearts = 0x0002;
inline constexpr SkatDeclarationWord kDeclSpades = 0x0004;
inline constexpr SkatDeclarationWord kDeclClubs = 0x0008;
inline constexpr SkatDeclarationWord kDeclGrand = 0x0010;
inline constexpr SkatDeclarationWord kDeclHand = 0x0020;
inline constexpr SkatDeclarationWord kDeclSchneider = 0x0040;
inline constexpr SkatDeclarationWord kDeclSchwarz = 0x0080;
inline constexpr SkatDeclarationWord kDeclOuvert = 0x0100;
inline constexpr SkatDeclarationWord kDeclNull = 0x0200;
inline constexpr SkatDeclarationWord kDeclNullHand = 0x0400;
inline constexpr SkatDeclarationWord kDeclNullOuvert = 0x0800;
inline constexpr SkatDeclarationWord kDeclNullOuvertHand = 0x1000;
inline constexpr SkatDeclarationWord kDeclAllPassed = 0x2000;
inline constexpr SkatDeclarationWord kDeclRamsch = 0x4000;
inline constexpr SkatDeclarationWord kDeclHandGameMask = 0x1420;
inline constexpr SkatDeclarationWord kDeclNullMask = 0x1E00;
// In a declarer argument beside a word: there is no declarer seat.
inline constexpr std::uint16_t kNoDeclarerMark = 0x8000;

// The word of a contract byte, Null variant and trump suit. A suit contract with a trump suit
// outside 0..3 gets no trump bit and sounds the beep.
SkatDeclarationWord MakeDeclarationWord(int contract, int nullVariant, int trumpSuit, bool hand);
// Its inverse; a word of neither kind (all passed, Ramsch) gives contract 0.
void ParseDeclarationWord(SkatDeclarationWord word, std::uint8_t* contract,
                          std::uint8_t* nullVariant, std::uint8_t* trumpSuit);
// One game with only its own flags: one trump bit or Grand with any of Hand, Schneider,
// Schwarz and Ouvert; exactly one Null bit; all passed or Ramsch alone.
bool IsValidDeclarationWord(int word);

// SkatContractWord bits (the computer player's per-seat word).
inline constexpr std::uint16_t kWordSuit = 1;
inline constexpr std::uint16_t kWordGrand = 2;
inline constexpr std::uint16_t kWordNull = 4;
inline constexpr std::uint16_t kWordHand = 8;
inline constexpr std::uint16_t kWordSchneider = 0x10;
inline constexpr std::uint16_t kWordSchwarz = 0x20;
inline constexpr std::uint16_t kWordOuvert = 0x40;
inline constexpr std::uint16_t kWordNullHand = 0x80;
inline constexpr std::uint16_t kWordNullOuvert = 0x100;
inline constexpr std::uint16_t kWordNullOuvertHand = 0x200;
inline constexpr std::uint16_t kWordRamsch = 0x400;
inline constexpr std::uint16_t kWordKindMask = 0x407;

// The word the controller hands the player for a declared contract: suit 1 (9 Hand), Grand 2
// (10 Hand) with the announcement flags; Null 4, 132, 260 or 516 by variant; Ramsch 1024.
std::uint16_t ContractWordOfDeclared(int contract, int nullVariant);
// The word of a seat's own record: the contract byte without 0x80, plus 128, 256 or 512 for
// Null variants 1 to 3.
std::uint16_t ContractWordOfRecord(int contract, int nullVariant);
