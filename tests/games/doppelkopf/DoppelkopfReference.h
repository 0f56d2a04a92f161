// The scoring of a finished Doppelkopf game as the published tournament rules state it,
// written apart from the game line (it shares no code with it): who forms the Re party, who
// won, the items of the game value, the extra points trick by trick and the money per seat.
// Beside the published rules it knows three switches: the house extras, the table's rule for
// a game that neither party won, and level items merged into one item per level.
#pragma once

#include <algorithm>
#include <vector>

namespace doppelkopf_reference {

// Card codes as the table deals them: suit x 8 + rank step (3 nine, 4 Jack, 5 Queen, 6 King,
// 7 Ten, 8 Ace); suits 0 Diamonds, 1 Hearts, 2 Spades, 3 Clubs.
inline int Suit(int card) {
    return (card - 1) / 8;
}
inline int Step(int card) {
    return (card - 1) % 8 + 1;
}
inline constexpr int kClubQueen = 29;
inline constexpr int kClubJack = 28;  // "Charlie"
inline constexpr int kDiamondAce = 8; // the fox
inline constexpr int kHeartTen = 15;

inline int Points(int card) {
    static const int byStep[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
    return card >= 1 && card <= 32 ? byStep[Step(card)] : 0;
}

// The trumps of every game that scores extras: Queens, Jacks, the Heart Ten and Diamonds.
inline bool IsNormalTrump(int card) {
    return Step(card) == 4 || Step(card) == 5 || card == kHeartTen || Suit(card) == 0;
}

// Item kinds, the numbering of the table's bill.
enum Kind {
    kWon = 0,
    kAgainstElders = 1, // the Contra party won a game that was no solo
    kUnder90 = 2,
    kUnder60 = 3,
    kUnder30 = 4,
    kUnderSchwarz = 5,
    kRe = 6,
    kContra = 7,
    kLevelNo90 = 8,   // 8 .. 11: a level announced (no 90, no 60, no 30, Schwarz)
    kReached120 = 12, // 12 .. 15: 120 against no 90, 90 against no 60, 60 against no 30,
                      // 30 against Schwarz
    kExtras = 16,
    kOtherParty = -1, // neither won, published rule: what the party behind made, taken off
};

// Extra-point kinds.
enum Extra {
    kFoxCaught = 1,
    kFoxLastTrick = 2,
    kCharlieLastTrick = 4,
    kCharlieCaught = 8,
    kFortyTrick = 16,
    kHeartsTrick = 32,
};

struct Item {
    int kind;
    int value;
    bool operator<(const Item& o) const { return kind != o.kind ? kind < o.kind : value < o.value; }
    bool operator==(const Item& o) const { return kind == o.kind && value == o.value; }
};

struct ExtraPoint {
    int seat;
    int kind;
    bool operator==(const ExtraPoint& o) const { return seat == o.seat && kind == o.kind; }
};

struct Switches {
    // The tournament extras: the fox caught, Charlie taking the last trick, a trick of 40.
    bool foxCaught = true;
    bool charlieLastTrick = true;
    bool fortyTrick = true;
    // The house extras: the fox taking the last trick (while nobody showed both Diamond Aces),
    // Charlie caught, a trick of four plain Hearts.
    bool foxLastTrick = false;
    bool charlieCaught = false;
    bool heartsTrick = false;
    // Neither party won: the table compares two bills, one for each party (each with "won",
    // the party calls, its points against the other's levels and its extras, and in a solo
    // every level), and takes the greater (Contra's on equal sums). Off: the published rule,
    // only the points each party made against the other (under 90 .., reached against a
    // level) and the extras count, and the party ahead gets the difference.
    bool tableNeitherWins = true;
    // Both parties' announced levels on one item per level (value 2 when both announced it);
    // off: one item per party and level.
    bool mergedLevels = true;
};

enum class Dealt { kNormal, kMarriage, kSolo, kExchange };

struct Trick {
    int cards[4]; // by seat
    int winner;
};

struct Announcement {
    int seat;
    int kind; // 0 Contra, 1 Re, 2 no 90, 3 no 60, 4 no 30, 5 Schwarz
};

// A finished game as the table played it.
struct PlayedGame {
    Dealt dealt = Dealt::kNormal;
    int declarer = -1; // the soloist, the marriage holder, the seat that asked for the exchange
    int exchangePartner = -1;
    std::vector<Trick> tricks; // 12, or 10 without nines
    std::vector<Announcement> announcements;
    bool bothDiamondAcesShown = false;
    Switches switches;
    // A claim of the rest ended the game after the tricks above: every card still held goes
    // to the claimer's party, with at least one trick; nothing in the tricks not played counts
    // as an extra (no trick of them is the last one).
    int claimer = -1;
    std::vector<int> held[4]; // the cards each seat still held at the claim
};

// What the rules make of the finished game before the bill: the parties and what each took.
struct Facts {
    bool re[4] = {};
    bool solo = false;
    int reLevel = -1;     // -1 nothing, 1 Re, 2 no 90 .. 5 Schwarz
    int contraLevel = -1; // -1 nothing, 0 Contra, 2 .. 5
    int rePoints = 0;
    bool reTookTrick = false;
    bool contraTookTrick = false;
    int reExtras = 0;
    int contraExtras = 0;
};

struct Result {
    Facts facts;
    std::vector<std::vector<ExtraPoint>> trickNotes; // the table's list after each trick
    std::vector<ExtraPoint> extras;                  // of the finished game, in that order
    int winner = -1;                                 // 1 Re, 0 Contra, -1 neither
    bool listsRe = false;    // the bill lists the Re party (else the Contra party)
    std::vector<Item> items; // sorted
    int value = 0;
    int money[4] = {};
};

// --- the Re party ---

// Re: the Club Queens' holders; one holder of both plays a silent solo; in a marriage the
// holder and the first other seat to win one of the first three tricks, else the holder
// alone; the soloist; after an exchange the pair that exchanged.
inline void FindParties(const PlayedGame& g, Facts& f) {
    for (bool& r : f.re)
        r = false;
    switch (g.dealt) {
    case Dealt::kSolo:
        f.re[g.declarer] = true;
        f.solo = true;
        return;
    case Dealt::kExchange:
        f.re[g.declarer] = f.re[g.exchangePartner] = true;
        return;
    case Dealt::kMarriage: {
        f.re[g.declarer] = true;
        for (int t = 0; t < 3 && t < static_cast<int>(g.tricks.size()); ++t)
            if (g.tricks[t].winner != g.declarer) {
                f.re[g.tricks[t].winner] = true;
                return;
            }
        f.solo = true;
        return;
    }
    case Dealt::kNormal: {
        int queens[4] = {};
        for (const Trick& t : g.tricks)
            for (int s = 0; s < 4; ++s)
                if (t.cards[s] == kClubQueen)
                    ++queens[s];
        for (int s = 0; s < 4; ++s)
            queens[s] +=
                static_cast<int>(std::count(g.held[s].begin(), g.held[s].end(), kClubQueen));
        for (int s = 0; s < 4; ++s) {
            f.re[s] = queens[s] > 0;
            if (queens[s] == 2)
                f.solo = true;
        }
        return;
    }
    }
}

// --- extra points ---

// Noted at the end of each trick while the game is no solo: a trick of four plain Hearts, a
// trick of 40, then in the last trick Charlie's and the fox's last trick. A marriage that
// turns into a solo after its fourth trick keeps what its first four tricks noted until the
// game is settled; a seat that plays its second Club Queen shows a silent solo, and what was
// noted before is dropped with that card. The answer is the table's list after each trick.
inline std::vector<std::vector<ExtraPoint>> NoteTrickExtras(const PlayedGame& g, const Facts& f) {
    const int count = static_cast<int>(g.tricks.size());
    std::vector<std::vector<ExtraPoint>> lists(count);
    if (g.dealt == Dealt::kSolo)
        return lists;
    int noted = count;   // tricks that note extras
    int dropped = count; // from this trick on the list is empty
    if (g.dealt == Dealt::kMarriage && f.solo)
        noted = 4;
    if (g.dealt == Dealt::kNormal && f.solo) {
        int queens = 0;
        for (int t = 0; t < count && dropped == count; ++t)
            for (int s = 0; s < 4; ++s)
                if (g.tricks[t].cards[s] == kClubQueen && ++queens == 2)
                    noted = dropped = t;
    }
    const Switches& sw = g.switches;
    std::vector<ExtraPoint> list;
    for (int t = 0; t < count; ++t) {
        const Trick& trick = g.tricks[t];
        const int w = trick.winner;
        int points = 0;
        bool plainHearts = true;
        for (int card : trick.cards) {
            points += Points(card);
            plainHearts = plainHearts && Suit(card) == 1 && !IsNormalTrump(card);
        }
        const bool last = t == count - 1 && g.claimer < 0;
        if (t < noted) {
            if (sw.heartsTrick && plainHearts)
                list.push_back({w, kHeartsTrick});
            if (sw.fortyTrick && points >= 40)
                list.push_back({w, kFortyTrick});
            if (last && sw.charlieLastTrick && trick.cards[w] == kClubJack)
                list.push_back({w, kCharlieLastTrick});
            if (last && sw.foxLastTrick && trick.cards[w] == kDiamondAce && !g.bothDiamondAcesShown)
                list.push_back({w, kFoxLastTrick});
        }
        if (t >= dropped)
            list.clear();
        lists[t] = list;
    }
    return lists;
}

// The extra points of the finished game: none in a solo; else the trick notes, then the caught
// cards trick by trick (Charlie before the fox, each in seat order).
inline std::vector<ExtraPoint> FinalExtras(const PlayedGame& g, const Facts& f,
                                           const std::vector<std::vector<ExtraPoint>>& lists) {
    if (f.solo || lists.empty())
        return {};
    std::vector<ExtraPoint> extras = lists.back();
    const Switches& sw = g.switches;
    for (const Trick& trick : g.tricks) {
        const int w = trick.winner;
        for (int s = 0; s < 4; ++s)
            if (sw.charlieCaught && trick.cards[s] == kClubJack && f.re[s] != f.re[w])
                extras.push_back({w, kCharlieCaught});
        for (int s = 0; s < 4; ++s)
            if (sw.foxCaught && trick.cards[s] == kDiamondAce && f.re[s] != f.re[w])
                extras.push_back({w, kFoxCaught});
    }
    return extras;
}

// --- the bill ---

// The Re party needs 121, or 120 when only Contra was announced; Contra 120, or 121 when only
// Contra was announced. A party that announced a level must make it: the other party under
// 90, 60, 30, or without a trick. Against a level the other party wins with 90, 60, 30 points
// or one trick, as long as its own announcements hold.
inline bool MakesOwnLevel(int level, int otherPoints, bool otherTookTrick) {
    switch (level) {
    case 2:
        return otherPoints < 90;
    case 3:
        return otherPoints < 60;
    case 4:
        return otherPoints < 30;
    case 5:
        return !otherTookTrick;
    default:
        return true;
    }
}

inline int Winner(const Facts& f) {
    const int contraPoints = 240 - f.rePoints;
    const bool reHolds = MakesOwnLevel(f.reLevel, contraPoints, f.contraTookTrick);
    const bool contraHolds = MakesOwnLevel(f.contraLevel, f.rePoints, f.reTookTrick);
    const bool onlyContra = f.contraLevel >= 0 && f.reLevel < 0;
    const int reNeeds = onlyContra ? 120 : 121;
    const int contraNeeds = onlyContra ? 121 : 120;
    if (reHolds && (f.rePoints >= reNeeds || !contraHolds))
        return 1;
    if (contraHolds && (contraPoints >= contraNeeds || !reHolds))
        return 0;
    return -1;
}

// A party's points against the other party: under 90 .. schwarz, and reached against each of
// the other party's levels.
inline void AddPointItems(std::vector<Item>& items, int points, bool otherTookTrick,
                          int otherLevel) {
    const int other = 240 - points;
    if (other < 90)
        items.push_back({kUnder90, 1});
    if (other < 60)
        items.push_back({kUnder60, 1});
    if (other < 30)
        items.push_back({kUnder30, 1});
    if (!otherTookTrick)
        items.push_back({kUnderSchwarz, 1});
    static const int reached[4] = {120, 90, 60, 30};
    for (int level = 2; level <= otherLevel; ++level)
        if (points >= reached[level - 2])
            items.push_back({kReached120 + level - 2, 1});
}

inline void AddLevels(std::vector<Item>& items, const Facts& f, bool merged) {
    for (int level = 2; level <= 5; ++level) {
        const int count = (f.reLevel >= level) + (f.contraLevel >= level);
        if (count == 0)
            continue;
        if (merged)
            items.push_back({kLevelNo90 + level - 2, count});
        else
            for (int i = 0; i < count; ++i)
                items.push_back({kLevelNo90 + level - 2, 1});
    }
}

inline int Sum(const std::vector<Item>& items) {
    int sum = 0;
    for (const Item& i : items)
        sum += i.value;
    return sum;
}

// The bill of a won game, for the winning party.
inline std::vector<Item> WinnerItems(const Facts& f, bool reWon, bool merged) {
    std::vector<Item> items{{kWon, 1}};
    if (!reWon && !f.solo)
        items.push_back({kAgainstElders, 1});
    if (f.reLevel >= 1)
        items.push_back({kRe, 2});
    if (f.contraLevel >= 0)
        items.push_back({kContra, 2});
    const int points = reWon ? f.rePoints : 240 - f.rePoints;
    AddPointItems(items, points, reWon ? f.contraTookTrick : f.reTookTrick,
                  reWon ? f.contraLevel : f.reLevel);
    AddLevels(items, f, merged);
    if (!f.solo)
        items.push_back(
            {kExtras, reWon ? f.reExtras - f.contraExtras : f.contraExtras - f.reExtras});
    return items;
}

// The table's bill of one party when neither won.
inline std::vector<Item> PartyItemsNeitherWon(const Facts& f, bool re, bool merged) {
    std::vector<Item> items{{kWon, 1}};
    if (f.reLevel >= 1)
        items.push_back({kRe, 2});
    if (f.contraLevel >= 0)
        items.push_back({kContra, 2});
    const int points = re ? f.rePoints : 240 - f.rePoints;
    AddPointItems(items, points, re ? f.contraTookTrick : f.reTookTrick,
                  re ? f.contraLevel : f.reLevel);
    if (f.solo)
        AddLevels(items, f, merged);
    if (!f.solo)
        items.push_back({kExtras, re ? f.reExtras - f.contraExtras : f.contraExtras - f.reExtras});
    return items;
}

inline void Bill(const Facts& f, const Switches& sw, Result& r) {
    r.facts = f;
    r.winner = Winner(f);
    if (r.winner >= 0) {
        r.listsRe = r.winner == 1;
        r.items = WinnerItems(f, r.listsRe, sw.mergedLevels);
    } else if (sw.tableNeitherWins) {
        std::vector<Item> re = PartyItemsNeitherWon(f, true, sw.mergedLevels);
        std::vector<Item> contra = PartyItemsNeitherWon(f, false, sw.mergedLevels);
        r.listsRe = Sum(re) > Sum(contra);
        r.items = r.listsRe ? re : contra;
    } else {
        std::vector<Item> re;
        std::vector<Item> contra;
        AddPointItems(re, f.rePoints, f.contraTookTrick, f.contraLevel);
        AddPointItems(contra, 240 - f.rePoints, f.reTookTrick, f.reLevel);
        int difference = Sum(re) - Sum(contra);
        if (!f.solo)
            difference += f.reExtras - f.contraExtras;
        r.listsRe = difference > 0;
        r.items = r.listsRe ? re : contra;
        if (!f.solo)
            r.items.push_back(
                {kExtras, r.listsRe ? f.reExtras - f.contraExtras : f.contraExtras - f.reExtras});
        // Only the difference is paid.
        const int other = r.listsRe ? Sum(contra) : Sum(re);
        if (other != 0)
            r.items.push_back({kOtherParty, -other});
    }
    std::sort(r.items.begin(), r.items.end());
    r.value = Sum(r.items);
    // Each listed seat wins the value from each other seat; a soloist three times.
    int soloist = -1;
    for (int s = 0; s < 4; ++s)
        if (f.solo && f.re[s])
            soloist = s;
    for (int s = 0; s < 4; ++s) {
        const bool listed = f.re[s] == r.listsRe;
        const int sign = listed ? 1 : -1;
        r.money[s] = sign * (s == soloist ? 3 : 1) * r.value;
    }
}

inline Result Settle(const PlayedGame& g) {
    Facts f;
    FindParties(g, f);
    for (const Trick& t : g.tricks) {
        int points = 0;
        for (int card : t.cards)
            points += Points(card);
        if (f.re[t.winner]) {
            f.rePoints += points;
            f.reTookTrick = true;
        } else {
            f.contraTookTrick = true;
        }
    }
    if (g.claimer >= 0) {
        for (const std::vector<int>& hand : g.held)
            for (int card : hand)
                f.rePoints += f.re[g.claimer] ? Points(card) : 0;
        (f.re[g.claimer] ? f.reTookTrick : f.contraTookTrick) = true;
    }
    for (const Announcement& a : g.announcements) {
        int& level = f.re[a.seat] ? f.reLevel : f.contraLevel;
        level = std::max(level, a.kind);
    }
    Result r;
    r.trickNotes = NoteTrickExtras(g, f);
    r.extras = FinalExtras(g, f, r.trickNotes);
    for (const ExtraPoint& e : r.extras)
        ++(f.re[e.seat] ? f.reExtras : f.contraExtras);
    Bill(f, g.switches, r);
    return r;
}

} // namespace doppelkopf_reference
