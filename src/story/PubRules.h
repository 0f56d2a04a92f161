// The pub's rules that need no window: which class of the return flight a capital affords,
// and how the cemetery counts deaths by starvation.
#pragma once

// The radio button (206-211) of the flight class a capital in currency units affords.
int FlightClassOf(double capital);

inline constexpr int kStarvationKind = 2; // CemeteryKind for death by starvation

struct CemeteryCount {
    int deaths;     // the new Settings::cemeteryDeaths
    bool askToQuit; // note 804 and question 805: switch the story off?
};

// Starvation adds a death and asks once the count reaches exactly 3; any other end of a
// story takes two off, but not below -2.
CemeteryCount NextCemeteryDeaths(int deaths, int kind);
