// A headless Skat series: three computer seats at a controller, driven in the table's order
// (the deal, the auction, the declaration or the passed game or Ramsch, per trick the computer
// turns and the end of the trick) with the card rules written out here as the reference. Every
// card, trick and game is checked; a failed check is recorded with the game's number.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SkatHands.h"
#include "games/skat/SkatAuction.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace skat_series {

// --- the card rules, on NaturalRankOrder (k 1..8: 7 8 9 Ten Jack Queen King Ace) ---

inline int SuitOf(int card) {
    return (card - 1) / 8;
}
inline int KOf(int card) {
    return (card - 1) % 8 + 1;
}
inline int Points(int card) {
    constexpr int kPoints[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
    return card >= 1 && card <= 32 ? kPoints[KOf(card)] : 0;
}

struct Rules {
    int gameType = kSkatSuitGame; // SkatGameType
    int trumpSuit = 0;            // suit games

    bool IsTrump(int card) const {
        if (gameType == kSkatNull)
            return false;
        return KOf(card) == 5 || (gameType == kSkatSuitGame && SuitOf(card) == trumpSuit);
    }
    int Group(int card) const { return IsTrump(card) ? 4 : SuitOf(card); }
    // Higher is stronger within a group: Jacks Clubs over Spades over Hearts over Diamonds
    // above the trump suit; a plain suit runs 7 8 9 Queen King Ten Ace, in Null 7 8 9 Ten Jack
    // Queen King Ace.
    int Strength(int card) const {
        if (gameType == kSkatNull)
            return KOf(card);
        if (KOf(card) == 5)
            return 100 + SuitOf(card);
        constexpr int kPlain[9] = {0, 1, 2, 3, 6, 0, 4, 5, 7};
        return kPlain[KOf(card)];
    }
    // A seat must follow the led card's group when it can.
    bool IsLegal(const std::multiset<int>& hand, int led, int card) const {
        if (!hand.count(card))
            return false;
        if (!led)
            return true;
        const bool canFollow = std::any_of(hand.begin(), hand.end(),
                                           [&](int c) { return Group(c) == Group(led); });
        return !canFollow || Group(card) == Group(led);
    }
    int Winner(int leader, const int* cards) const {
        int winner = leader;
        for (int n = 1; n < 3; ++n) {
            const int seat = (leader + n) % 3;
            const int best = cards[winner];
            const int card = cards[seat];
            const bool beats = (IsTrump(card) && !IsTrump(best)) ||
                               (Group(card) == Group(best) && Strength(card) > Strength(best));
            if (beats)
                winner = seat;
        }
        return winner;
    }
};

// --- the views of the deal ---

inline std::multiset<int> RowCards(const SkatController& c, int seat) {
    std::multiset<int> row;
    for (int p = 0; p < 10; ++p) {
        const int card = c.deck[seat * 10 + p];
        if (card >= 1 && card <= 32)
            row.insert(card);
    }
    return row;
}
inline std::multiset<int> RecordCards(const SkatController& c, int seat) {
    const SkatDealState& s = *c.dealState;
    std::multiset<int> cards;
    for (std::uint8_t card : s.seatRecords[seat].handPlaces)
        if (card)
            cards.insert(s.gameType == kSkatNull ? card : FromSkatRankOrder(card));
    return cards;
}
inline std::multiset<int> PlayerCards(const SkatController& c, int seat) {
    std::multiset<int> cards;
    for (std::uint8_t card : c.player->seats[seat].hand)
        if (card)
            cards.insert(FromSkatRankOrder(FromPlayerCardCode(card)));
    return cards;
}

struct Options {
    const char* name;
    bool ramschOnPass;
    int codes[10]; // the strategy codes the seats walk through, shifted by the game number
    int codeCount;
};

// One option set's games, with their counts and failures.
class Series {
  public:
    explicit Series(const Options& o, std::uint32_t seed) : options(o) {
        settings = skat_hands::TableSettings(10, 10);
        settings.skatRamschOnPass = o.ramschOnPass ? 1 : 0;
        settings.skatContraOn = 1;
        settings.individualStats = 1;
        settings.cardDelay = 0;
        c.Initialize(&settings, 1);
        c.SetSeatKinds(1, 1, 1);
        SeedRandom(seed);
    }

    void Fail(const std::string& what) {
        if (failures.size() < 20)
            failures.push_back(std::string(options.name) + " game " + std::to_string(games) +
                               ": " + what);
    }

    // Deals and plays one game; byCard plays every card on its own (the steps of
    // PlayComputerTurns) and checks after each.
    void PlayGame(bool byCard) {
        ++games;
        for (int seat = 0; seat < 3; ++seat)
            c.SetSeatProfile(options.codes[(games + seat) % options.codeCount], seat);
        c.NewDeal(false);
        const int outcome = RunComputerAuction(c);
        if (outcome < 0 && !options.ramschOnPass) {
            ++passed;
            return;
        }
        if (!c.DeclareGame(c.deck[30], c.deck[31], 0)) {
            ++givenUp;
            return;
        }
        const SkatDealState& s = *c.dealState;
        rules.gameType = s.gameType;
        rules.trumpSuit = s.workRecord.trumpSuit;
        ++played[s.gameType & 3];
        const int baseline = s.cardPoints[0];
        int trickPoints[3] = {}; // by party: the declarer, the defenders; in Ramsch by seat
        int tricks = 0;
        std::string what;
        CheckViews(0, -1, "after the declaration");
        while (!c.IsGameOver() && Ok()) {
            const int leader = s.trickLeader;
            std::multiset<int> hands[3];
            for (int seat = 0; seat < 3; ++seat)
                hands[seat] = RecordCards(c, seat);
            if (byCard) {
                c.BeginTurn(true);
                for (int n = 0; n < 3; ++n) {
                    const int seat = (leader + n) % 3;
                    if (c.SeatToPlay() != seat)
                        Fail("seat " + std::to_string(seat) + " not to move");
                    if (beforeCard)
                        beforeCard(*this, seat);
                    std::uint8_t claim = 0;
                    c.PlayComputerSeatCard(seat, &claim);
                    if (expectedCard && FromSkatRankOrder(s.trickCards[seat]) != expectedCard)
                        ++unexpectedCards;
                    expectedCard = 0;
                    CheckViews(tricks, n + 1, "card " + std::to_string(n + 1));
                }
            } else {
                std::uint8_t claim = 0;
                int claimer = -1;
                c.PlayComputerTurns(&claim, &claimer);
                CheckViews(tricks, 3, "after the computer turns");
            }
            int cards[3] = {};
            for (int seat = 0; seat < 3; ++seat)
                cards[seat] = FromSkatRankOrder(s.trickCards[seat]);
            const int led = cards[leader];
            for (int seat = 0; seat < 3; ++seat) {
                const int card = cards[seat];
                if (!card) {
                    Fail("seat " + std::to_string(seat) + " played no card");
                    return;
                }
                if (!rules.IsLegal(hands[seat], seat == leader ? 0 : led, card))
                    Fail("seat " + std::to_string(seat) + " played " + std::to_string(card) +
                         (hands[seat].count(card) ? " illegally" : " not held"));
            }
            const int winner = rules.Winner(leader, cards);
            const int points = Points(cards[0]) + Points(cards[1]) + Points(cards[2]);
            c.CompleteTrick();
            ++tricks;
            if (s.trickLeader != winner || c.player->leader != winner ||
                c.lastTrickWinner != winner)
                Fail("trick " + std::to_string(tricks) + " went to " +
                     std::to_string(s.trickLeader) + ", not " + std::to_string(winner));
            const int party = s.gameType == kSkatRamsch ? winner : winner == s.declarerSeat ? 0 : 1;
            trickPoints[party] += points;
            for (int seat = 0; seat < 3; ++seat)
                if (c.lastTrickCards[seat] != cards[seat])
                    Fail("last trick");
        }
        // The points: each party's are its tricks' (the declarer's with the skat it put away);
        // a game played out holds 120 with the skat.
        const int skat = Points(c.deck[30]) + Points(c.deck[31]);
        if (s.gameType == kSkatRamsch) {
            for (int seat = 0; seat < 3; ++seat)
                if (s.cardPoints[seat] != trickPoints[seat])
                    Fail("Ramsch points of seat " + std::to_string(seat));
        } else if (s.cardPoints[0] != baseline + trickPoints[0] ||
                   s.cardPoints[1] != trickPoints[1]) {
            Fail("party points");
        }
        if (tricks == 10) {
            ++playedOut;
            if (trickPoints[0] + trickPoints[1] + trickPoints[2] + skat != 120)
                Fail("the tricks and the skat do not hold 120 points");
        } else if (!(s.gameType == kSkatNull && s.tookTrick[0])) {
            Fail("ended after " + std::to_string(tricks) + " tricks");
        }
    }

    // Deal state, computer player and display rows hold the same hands and trick, each hand
    // the cards it should have left.
    void CheckViews(int tricksDone, int cardsInTrick, const std::string& when) {
        const SkatDealState& s = *c.dealState;
        int inTrick = 0;
        for (int seat = 0; seat < 3; ++seat) {
            const std::multiset<int> record = RecordCards(c, seat);
            if (record != RowCards(c, seat) || record != PlayerCards(c, seat))
                Fail(when + ": the views of seat " + std::to_string(seat) + " disagree");
            // Before the first trick the deal state's trick places still show the skat.
            const int card = cardsInTrick < 0 ? 0 : s.trickCards[seat];
            inTrick += card ? 1 : 0;
            if (c.player->trickCards[seat] != ToPlayerCardCode(card))
                Fail(when + ": the trick places of seat " + std::to_string(seat) + " disagree");
            if (s.gameType == kSkatNull && s.trickCardsNatural[seat] != FromSkatRankOrder(card))
                Fail(when + ": the Null trick place of seat " + std::to_string(seat));
            const int expected = 10 - tricksDone - (card ? 1 : 0);
            if (static_cast<int>(record.size()) != expected)
                Fail(when + ": seat " + std::to_string(seat) + " holds " +
                     std::to_string(record.size()) + " cards");
        }
        if (cardsInTrick >= 0 && inTrick != cardsInTrick)
            Fail(when + ": " + std::to_string(inTrick) + " cards in the trick");
    }

    bool Ok() const { return failures.empty(); }

    // Called before each card of a game played card by card, with the seat to play.
    std::function<void(Series&, int)> beforeCard;
    // A card the hook expects the seat to play, and the count of cards that were not it.
    int expectedCard = 0;
    int unexpectedCards = 0;

    Options options;
    SettingsBody settings{};
    SkatController c;
    Rules rules;
    int games = 0, passed = 0, givenUp = 0, playedOut = 0;
    int played[4] = {}; // by SkatGameType
    std::vector<std::string> failures;
};

} // namespace skat_series
