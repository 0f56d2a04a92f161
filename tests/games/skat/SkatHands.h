// Hands written by card names for the Skat tests: "CJ SJ HA H10 D7 ..." with the suit letter
// (D Diamonds, H Hearts, S Spades, C Clubs) and the rank (7 8 9 10 J Q K A). The codes are
// computed here from the two rank orders the code uses, written out from the encodings.
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/skat/SkatCards.h"
#include "records/SettingsLayout.h"

namespace skat_hands {

inline int SuitIndex(char c) {
    switch (c) {
    case 'D':
        return 0;
    case 'H':
        return 1;
    case 'S':
        return 2;
    case 'C':
        return 3;
    default:
        return -1;
    }
}

// Rank names in the order 7 8 9 10 J Q K A.
inline int RankIndex(const std::string& r) {
    const char* names[] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
    for (int i = 0; i < 8; ++i)
        if (r == names[i])
            return i;
    return -1;
}

// k of each rank (7 8 9 10 J Q K A) in the player's CardCode and in SkatRankOrder.
inline constexpr int kCardCodeK[8] = {1, 2, 3, 7, 4, 5, 6, 8};
inline constexpr int kSkatOrderK[8] = {1, 2, 3, 6, 8, 4, 5, 7};

inline int Code(const std::string& name, const int (&ks)[8]) {
    const int suit = SuitIndex(name[0]);
    const int rank = RankIndex(name.substr(1));
    return suit < 0 || rank < 0 ? -1 : suit * 8 + ks[rank];
}

inline std::vector<int> Cards(const std::string& names, const int (&ks)[8]) {
    std::vector<int> cards;
    std::istringstream in(names);
    std::string name;
    while (in >> name)
        cards.push_back(Code(name, ks));
    return cards;
}

inline std::vector<int> PlayerCards(const std::string& names) {
    return Cards(names, kCardCodeK);
}
inline std::vector<int> SkatOrderCards(const std::string& names) {
    return Cards(names, kSkatOrderK);
}

// A controller's deal (natural cards; ten places a seat, then the two of the skat): the seat
// gets the first ten cards, the skat the eleventh and twelfth when given, and every other card
// goes, in natural order, to the places left.
inline void DealAround(std::uint8_t* deal, int seat, const std::vector<int>& cards) {
    std::vector<int> rest;
    for (int card = 1; card <= 32; ++card)
        if (std::find(cards.begin(), cards.end(), card) == cards.end())
            rest.push_back(card);
    auto next = rest.begin();
    for (int place = 0; place < 32; ++place) {
        const int own = place / 10 == seat ? place % 10 : place >= 30 ? place - 20 : -1;
        deal[place] = static_cast<std::uint8_t>(
            own >= 0 && own < static_cast<int>(cards.size()) ? cards[own] : *next++);
    }
}

// The cards of some places of a record as a set in SkatRankOrder (natural: the places hold
// NaturalRankOrder, as a Null record does).
inline std::multiset<int> CardSet(const std::uint8_t* places, int count, bool natural) {
    std::multiset<int> cards;
    for (int p = 0; p < count; ++p)
        if (places[p])
            cards.insert(natural ? ToSkatRankOrder(places[p]) : places[p]);
    return cards;
}

// Settings of a table with Grand at 24 and Grand ouvert at 24 per level; the seats' strategy
// codes as given.
inline SettingsBody TableSettings(int seat1Code, int seat2Code) {
    SettingsBody settings{};
    settings.grandOuvertValue = 24;
    settings.skatGrandBase24 = 1;
    settings.skatDefaultStrategy = 7;
    settings.seatStyles[1] = seat1Code;
    settings.seatStyles[2] = seat2Code;
    return settings;
}

} // namespace skat_hands
