// A headless Skat series: three computer seats at a controller, driven in the table's order
// (the deal, the auction, the declaration or the passed game or Ramsch, per trick the computer
// turns and the end of the trick) with the card rules written out here as the reference. Every
// card, trick and game is checked; a failed check is recorded with the game's number.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SkatAuctionReference.h"
#include "SkatHands.h"
#include "SkatOfficialValues.h"
#include "engine/GameRecords.h"
#include "games/skat/SkatAuction.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace skat_series {

// The games a seeded series plays: SKAT_SERIES_GAMES, else 2,000.
inline int GamesWanted() {
    const char* text = std::getenv("SKAT_SERIES_GAMES");
    const int wanted = text ? std::atoi(text) : 0;
    return wanted > 0 ? wanted : 2000;
}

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
        const bool canFollow =
            std::any_of(hand.begin(), hand.end(), [&](int c) { return Group(c) == Group(led); });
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

// A contract chosen for the series: the seat that declares and its word (with kDeclHand a hand
// game).
struct ChosenContract {
    int declarer;
    SkatDeclarationWord word;
};

struct Options {
    const char* name;
    bool ramschOnPass;
    int codes[10]; // the strategy codes the seats walk through, shifted by the game number
    int codeCount;
    // The scoring rules of the set.
    bool lostHandFull = false;
    bool contraOn = true;
    int doublingTriggers = 0;
    bool tournamentPoints = false;
    // One game in this many has a random seat claim or concede at a random trick (0: never).
    int eventEvery = 0;
    int grandOuvertValue = 36; // per level of a Grand ouvert: 24, 30 or 36; it picks the ladder
    // A balance-limit series ending when a seat's total falls to this limit (0: an open series
    // without end). A won game is booked against the two others, a lost one to the declarer.
    int balanceLimit = 0;
    // Every game a chosen Ramsch: all three seats pass, whatever their cards (Ramsch on).
    bool chosenRamsch = false;
    // Seats (bit per seat) that bid, declare and double by their strategy code but play a
    // card drawn uniformly from their legal cards by their own generator, as a peer's card.
    // Their games are played card by card.
    unsigned randomLegalSeats = 0;
    // Every game one of these contracts in turn, declared as a person declares it at the bid of
    // 18 (the declarer's two cheapest cards outside trumps put away); the seat then plays it
    // as a computer seat.
    const ChosenContract* chosenContracts = nullptr;
    int chosenContractCount = 0;
};

// The played-mask layout of the computer player: per rank code (CardCode & 7) a mask with
// bit 2 x suit for each card of the list.
inline std::array<std::uint16_t, 8> PlayedMasksOf(const std::vector<int>& naturalCards) {
    std::array<std::uint16_t, 8> masks{};
    for (int card : naturalCards) {
        const int code = ToPlayerCardCode(ToSkatRankOrder(card));
        masks[code & 7] = static_cast<std::uint16_t>(masks[code & 7] | 1u << 2 * ((code - 1) / 8));
    }
    return masks;
}

// The official Ramsch rule with nothing but tricks counted: the seat with the most card points
// loses, ties going by the last trick; it pays its points and the skat's, twice when a seat
// took no trick; a seat that took every trick wins 120 unless it had claimed; a seat tied with
// the loser pays the same.
inline std::vector<std::pair<int, int>> RefRamschBookings(const int points[3], const bool took[3],
                                                          int lastWinner, bool claim) {
    const int top = std::max({points[0], points[1], points[2]});
    const bool at[3] = {points[0] == top, points[1] == top, points[2] == top};
    int loser;
    if (at[0] && at[1] && at[2])
        loser = lastWinner == 1 ? 1 : 2;
    else if (at[0] && at[1])
        loser = 1;
    else if (at[0] && at[2])
        loser = lastWinner == 0 ? 0 : 2;
    else if (at[1] && at[2])
        loser = lastWinner == 1 ? 1 : 2;
    else
        loser = at[0] ? 0 : at[1] ? 1 : 2;
    const int takers = took[0] + took[1] + took[2];
    const int value = points[loser] + 120 - points[0] - points[1] - points[2];
    const int booking = takers == 1 && !claim ? 120 : takers <= 2 ? -2 * value : -value;
    std::vector<std::pair<int, int>> bookings;
    for (int n = 0; n < 3; ++n) {
        const int seat = (loser + n) % 3;
        if (points[seat] == points[loser])
            bookings.push_back({seat, booking});
    }
    return bookings;
}

// How a game ended early: a seat claimed the rest (play goes on) or conceded it.
enum class Ending { kPlayed, kClaim, kDeclarerConceded, kDefenderConceded };

// One option set's games, with their counts and failures.
class Series {
  public:
    explicit Series(const Options& o, std::uint32_t seed) : options(o) {
        settings = skat_hands::TableSettings(10, 10);
        settings.skatRamschOnPass = o.ramschOnPass ? 1 : 0;
        settings.grandOuvertValue = static_cast<std::int16_t>(o.grandOuvertValue);
        settings.skatContraOn = o.contraOn ? 1 : 0;
        settings.skatLostHandFull = o.lostHandFull ? 1 : 0;
        settings.skatDoublingTriggers = o.doublingTriggers;
        settings.skatDoublingGames = 3;
        settings.skatTournamentPoints = o.tournamentPoints ? 1 : 0;
        settings.individualStats = 1;
        settings.cardDelay = 0;
        if (o.balanceLimit) {
            settings.seriesEnd = 2;
            settings.seriesBalanceLimit = o.balanceLimit;
        }
        c.Initialize(&settings, 1);
        c.SetSeatKinds(1, 1, 1);
        // The official values, so that the reference is the rules' own.
        c.lostOverbidAtValue = c.ownLevelsOnAnnounced = false;
        // The series books each game at the controller itself, as its ending says (played out,
        // claimed, conceded by either side, overbid), after reading the state it checks: the
        // flow takes the tricks and books nothing.
        flow.SetBookedElsewhere(true);
        SeedRandom(seed);
        events.seed(seed);
    }

    void Fail(const std::string& what) {
        if (failures.size() < 20)
            failures.push_back(std::string(options.name) + " game " + std::to_string(games) + ": " +
                               what);
    }

    // Deals, plays and scores one game; byCard plays every card on its own (the steps of
    // PlayComputerTurns) and checks after each.
    void PlayGame(bool byCard) {
        ++games;
        for (int seat = 0; seat < 3; ++seat)
            c.SetSeatProfile(options.codes[(games + seat) % options.codeCount], seat);
        cardSequence.clear();
        playedCards.clear();
        taken = TakenTrick{};
        const ChosenContract* chosen =
            options.chosenContractCount
                ? &options.chosenContracts[games % options.chosenContractCount]
                : nullptr;
        if (options.chosenRamsch || chosen) {
            // A chosen game is played on the cards dealt, never dealt again.
            std::iota(std::begin(c.deck), std::end(c.deck), std::uint8_t{1});
            c.AdvanceDealer();
            c.Shuffle();
            ++c.gamesCount;
            // A chosen game is taken up at a table where no auction runs.
            flow.StartDeal(true, options.chosenRamsch);
        } else {
            flow.StartDeal(false);
        }
        // The auction follows the published rules from the limits the deal left.
        const skat_auction_reference::Result auction =
            options.chosenRamsch ? skat_auction_reference::Result{kSkatAuctionAllPassed, 0}
            : chosen             ? skat_auction_reference::Result{chosen->declarer, 18}
                                 : skat_auction_reference::Reference(c.dealer, c.bidLimits);
        if (options.chosenRamsch) {
            c.bid = 0;
            if (!flow.Apply(SkatMove::AuctionOutcome(kSkatAuctionAllPassed)))
                Fail("the passed deal's outcome was refused");
        } else if (chosen) {
            if (!flow.Apply(
                    SkatMove::TakeGame(chosen->declarer, (chosen->word & kDeclHandGameMask) != 0)))
                Fail("the chosen declarer could not take the game");
        }
        now = GameInPlay{};
        now.byCard = byCard || options.randomLegalSeats;
        now.chosen = chosen;
        Seats seats(*this);
        // The auction to its end: the seats stop where the declaration is due.
        if (flow.PlayUntil(seats) == SkatPlayEnd::kStalled)
            Fail("the auction stalled");
        const int outcome = flow.IsPassedDeal() ? kSkatAuctionAllPassed : c.dealState->declarerSeat;
        if (outcome != auction.declarer || c.bid != auction.bid)
            Fail("the auction gave seat " + std::to_string(outcome) + " at " +
                 std::to_string(c.bid) + ", the rules seat " + std::to_string(auction.declarer) +
                 " at " + std::to_string(auction.bid));
        if (outcome < 0 && !options.ramschOnPass) {
            ++passed;
            // The table's own step ends the deal and books it as passed.
            now.declare = true;
            Score([&] { flow.PlayUntil(seats); }, {{0, 0}});
            if (LastRecord().declarationWord != kDeclAllPassed)
                Fail("a passed game's record");
            return;
        }
        const SkatDealState& s = *c.dealState;
        // The declaration (a Ramsch played on a passed deal, a chosen one declared as a
        // person's); the seats stop after it.
        now.declare = true;
        const SkatPlayEnd declared = flow.PlayUntil(seats);
        c.SetSeatKinds(1, 1, 1);
        if (chosen) {
            if (declared == SkatPlayEnd::kRefused) {
                Fail("the chosen declaration was refused");
                return;
            }
            if (c.deck[30] != now.discards[0] || c.deck[31] != now.discards[1] ||
                c.declaration != static_cast<std::int16_t>(chosen->word))
                Fail("the declaration did not take the chosen word and discards");
        }
        if (!c.gameDeclared) {
            // A computer declarer gives up only after looking at the skat.
            ++givenUp;
            const int declarer = s.declarerSeat;
            if (!flow.DeclarerGaveUp())
                Fail("the declarer neither declared nor gave up");
            std::vector<std::pair<int, int>> expected = {
                {declarer, skat_official::RefGiveUpBooking(DealtTwelve(declarer), c.bid, false)}};
            ApplyDoublings(expected, false);
            Score([&] { c.ScoreGame(true, false); }, expected);
            return;
        }
        rules.gameType = s.gameType;
        rules.trumpSuit = s.workRecord.trumpSuit;
        ++played[s.gameType & 3];
        const int declarer = s.declarerSeat;
        now.declarer = declarer;
        // The computer seats seldom say Contra: in a share of games a defender says it as a
        // peer's table has taken it (recorded whatever the seat bid), and the declarer answers
        // Re in half of those.
        if (options.contraOn && s.gameType != kSkatRamsch && !c.contra && events() % 4 == 0) {
            c.DeclareContra((declarer + 1 + static_cast<int>(events() % 2)) % 3);
            if (!c.re && events() % 2 == 0)
                c.DeclareContra(declarer);
        }
        const int contractByte = s.workRecord.contractByte;
        const int nullVariant = s.workRecord.nullVariant;
        now.points[0] = s.cardPoints[0];
        // A claim or a concession in a share of games, at a random trick.
        const bool event = options.eventEvery && events() % options.eventEvery == 0;
        now.eventTrick = event ? static_cast<int>(1 + events() % 9) : -1;
        now.eventSeat = static_cast<int>(events() % 3);
        now.eventClaims = events() % 2 == 0;
        CheckViews(0, -1, "after the declaration");
        // The tricks: played out, or ended by a concession or a broken claim.
        switch (flow.PlayUntil(seats)) {
        case SkatPlayEnd::kNoMove:
            Fail("a seat played no card");
            break;
        case SkatPlayEnd::kRefused:
            Fail("a seat had no legal card taken");
            break;
        case SkatPlayEnd::kStalled:
            Fail("the trick play stalled");
            break;
        default:
            break;
        }
        if (!Ok())
            return;
        int* points = now.points;
        const bool* took = now.took;
        const int lastWinner = now.lastWinner;
        const int claimer = now.claimer;
        const Ending ending = now.ending;
        const bool claimBroken = now.claimBroken;
        CollectReasons();
        CheckPoints(points, took, now.tricks, now.trickSum, ending, claimBroken);
        std::copy(points, points + 3, lastPoints);

        const bool hand = s.gameType == kSkatNull ? (nullVariant & 1) != 0 : (contractByte & 8);
        std::vector<std::pair<int, int>> expected;
        if (s.gameType == kSkatRamsch) {
            expected = RefRamschBookings(points, took, lastWinner, claimer >= 0);
        } else if (s.gameType == kSkatNull) {
            constexpr int kNullValues[4] = {23, 35, 46, 59};
            const int value = kNullValues[nullVariant & 3];
            const bool lost = took[0] || ending == Ending::kDeclarerConceded;
            expected = {{declarer, c.bid > value ? -2 * c.bid : lost ? -2 * value : value}};
            if (!hand && value < c.bid)
                Fail("a Null game below the bid");
        } else {
            const std::vector<int> twelve = DealtTwelve(declarer);
            skat_official::Contract contract;
            contract.trumpSuit = contractByte & 2 ? -1 : s.workRecord.trumpSuit;
            contract.hand = hand;
            contract.schneiderAnnounced = contractByte & 0x10;
            contract.schwarzAnnounced = contractByte & 0x20;
            contract.ouvert = contractByte & 0x40;
            contract.grandOuvertValue = options.grandOuvertValue;
            // Played out, the declarer holds what the defenders do not; a broken claim keeps
            // the points at the claim.
            skat_official::Outcome result = {claimBroken ? points[0] : 120 - points[1], took[0],
                                             took[1]};
            if (ending == Ending::kDeclarerConceded)
                result = {points[0] > 60 ? 62 : 59, true, true};
            if (ending == Ending::kDefenderConceded)
                result = ConcededOutcome(twelve, contract, points, took[1]);
            expected = {{declarer, skat_official::RefBooking(twelve, contract, result, c.bid)}};
            const int atZero = skat_official::RefBooking(twelve, contract, result, 0);
            if (!hand && (atZero > 0 ? atZero : -atZero / 2) < c.bid)
                Fail("the game's value " + std::to_string(atZero) + " is below the bid " +
                     std::to_string(c.bid));
        }
        ApplyDoublings(expected, hand);
        const bool conceded = ending == Ending::kDefenderConceded;
        const bool gaveUp = ending == Ending::kDeclarerConceded;
        Score([&] { c.ScoreGame(gaveUp, conceded); }, expected);
    }

    // The chosen contract declared through the table's door for a person: the seat is a
    // person's while it declares (PlayGame makes every seat the computer's again), and puts
    // away the two cards of its twelve that are worth least outside trumps (a hand game the
    // skat as it lies).
    SkatMove ChosenDeclaration(const ChosenContract& chosen) {
        const int d = chosen.declarer;
        int* discards = now.discards;
        discards[0] = c.deck[30];
        discards[1] = c.deck[31];
        if (!(chosen.word & kDeclHandGameMask)) {
            Rules contract;
            contract.gameType = chosen.word & kDeclGrand ? kSkatGrand : kSkatSuitGame;
            for (int suit = 0; suit < 4; ++suit)
                if (chosen.word & (kDeclDiamonds << suit))
                    contract.trumpSuit = suit;
            const std::multiset<int> ten = RowCards(c, d);
            std::vector<int> twelve(ten.begin(), ten.end());
            twelve.push_back(c.deck[30]);
            twelve.push_back(c.deck[31]);
            auto cost = [&](int card) {
                return (contract.IsTrump(card) ? 1000 : 0) + Points(card) * 10 +
                       contract.Strength(card) % 100;
            };
            std::sort(twelve.begin(), twelve.end(),
                      [&](int a, int b) { return cost(a) < cost(b); });
            discards[0] = twelve[0];
            discards[1] = twelve[1];
        }
        std::uint8_t kinds[3] = {1, 1, 1};
        kinds[d] = 0;
        c.SetSeatKinds(kinds[0], kinds[1], kinds[2]);
        return SkatMove::Declaration(d, chosen.word, discards[0], discards[1],
                                     (chosen.word & kDeclHandGameMask) != 0);
    }

    // Every generator of the game from one seed: the shuffle and the computer seats', the
    // events', the random-legal seats'.
    void SeedGame(std::uint32_t seed) {
        SeedRandom(seed);
        events.seed(seed);
        randomSeats.seed(seed + 1);
    }

    // Plays the next game from its own seed, then the same game once more at a new table with
    // the same settings, seats, dealer, styles and doubling series: it must repeat every card
    // in the same order.
    void PlayGameAndReplay(bool byCard, std::uint32_t seed) {
        const std::int16_t dealer = c.dealer;
        const std::int16_t doubling = c.doublingGames;
        const std::int16_t dealt = c.gamesCount;
        std::int16_t styles[3];
        std::copy(std::begin(c.playStyles), std::end(c.playStyles), styles);
        SeedGame(seed);
        PlayGame(byCard);
        if (!Ok())
            return;
        Series again(options, seed);
        again.games = games - 1;
        again.c.dealer = dealer;
        again.c.doublingGames = doubling;
        again.c.gamesCount = dealt;
        std::copy(std::begin(styles), std::end(styles), again.c.playStyles);
        again.SeedGame(seed);
        again.PlayGame(byCard);
        ++replays;
        if (!again.Ok())
            Fail("the replay failed: " + again.failures.front());
        else if (std::memcmp(again.c.dealCopy, c.dealCopy, sizeof c.dealCopy) != 0)
            Fail("the game replayed from seed " + std::to_string(seed) + " dealt other cards");
        else if (again.cardSequence != cardSequence)
            Fail("the game replayed from seed " + std::to_string(seed) + " played " +
                 std::to_string(again.cardSequence.size()) + " cards, " +
                 std::to_string(cardSequence.size()) + " at first, and not the same");
    }

    // The declarer's ten cards and the skat as dealt.
    std::vector<int> DealtTwelve(int declarer) const {
        std::vector<int> twelve(c.dealCopy + declarer * 10, c.dealCopy + declarer * 10 + 10);
        twelve.push_back(c.dealCopy[30]);
        twelve.push_back(c.dealCopy[31]);
        return twelve;
    }

    // Lost hand games count half unless counted in full; Contra, Re and a running doubling
    // series double.
    void ApplyDoublings(std::vector<std::pair<int, int>>& expected, bool hand) {
        const int doublings = (c.contra != 0) + (c.re != 0) + (c.doublingGames > 0);
        withContra += c.contra != 0;
        withRe += c.re != 0;
        inDoublingSeries += c.doublingGames > 0;
        for (auto& [seat, value] : expected) {
            lostHand += value < 0 && hand;
            if (value < 0 && hand && !options.lostHandFull)
                value /= 2;
            value *= 1 << doublings;
        }
    }

    // The game in play as the seats follow it through the flow's loop.
    struct GameInPlay {
        bool byCard = false; // every card checked on its own, random-legal seats by card
        const ChosenContract* chosen = nullptr;
        bool declare = false; // the auction is checked: the declaration may come
        int discards[2] = {};
        int declarer = -1;
        // The party points (the declarer's, the defenders'; in Ramsch by seat), who took a
        // trick, the last trick's winner, the tricks and their points.
        int points[3] = {};
        bool took[3] = {};
        int lastWinner = -1;
        int tricks = 0, trickSum = 0;
        // The claim or concession drawn for the game, and how the game ended.
        int eventTrick = -1, eventSeat = 0;
        bool eventClaims = false;
        Ending ending = Ending::kPlayed;
        int claimer = -1, pointsAtClaim = 0;
        bool claimBroken = false;
        // The trick in play: its leader, the hands as it began, the cards down.
        int leader = -1;
        std::multiset<int> hands[3];
        int down = 0;
    } now;

    // The series' seats at the flow's loop.
    struct Seats : SkatChooser {
        Series& series;
        explicit Seats(Series& s) : series(s) {}
        SkatChoice Choose(SkatTableFlow& flow, int seat) override {
            return series.Choose(flow, seat);
        }
        bool Moved(SkatTableFlow&, const SkatPlayed& played) override {
            return series.Moved(played);
        }
        bool TrickClosed(SkatTableFlow&, int winner) override { return series.TrickClosed(winner); }
    };

    // The auction by the computer seats; the declaration once the auction is checked (the
    // chosen one as a person's); each card by the computer or, for a random-legal seat, drawn
    // from its legal cards.
    SkatChoice Choose(SkatTableFlow& at, int seat) {
        if (!Ok())
            return SkatChoice::Stop();
        switch (at.Stage()) {
        case SkatFlowStage::kAuction:
            return SkatChoice::Computer();
        case SkatFlowStage::kDeclaration:
            if (!now.declare)
                return SkatChoice::Stop();
            return now.chosen && seat >= 0 ? SkatChoice::Move(ChosenDeclaration(*now.chosen))
                                           : SkatChoice::Computer();
        case SkatFlowStage::kTrickPlay:
            return ChooseCard(at, seat);
        default:
            return SkatChoice::Stop();
        }
    }

    SkatChoice ChooseCard(SkatTableFlow& at, int seat) {
        const SkatDealState& s = *c.dealState;
        if (!s.trickCards[s.trickLeader]) {
            // The trick before is put away; the hands as the trick begins.
            CheckPutAway();
            now.leader = s.trickLeader;
            now.down = 0;
            for (int n = 0; n < 3; ++n)
                now.hands[n] = RecordCards(c, n);
        }
        if (!now.byCard)
            return SkatChoice::Computer();
        if (at.SeatToMove() != seat || seat != (now.leader + now.down) % 3)
            Fail("seat " + std::to_string(seat) + " not to move");
        if (beforeCard)
            beforeCard(*this, seat);
        if (!(options.randomLegalSeats >> seat & 1))
            return SkatChoice::Computer();
        const int led = now.down ? FromSkatRankOrder(s.trickCards[now.leader]) : 0;
        std::vector<int> legal;
        for (int card : now.hands[seat])
            if (rules.IsLegal(now.hands[seat], led, card) &&
                std::find(legal.begin(), legal.end(), card) == legal.end())
                legal.push_back(card);
        if (legal.empty()) {
            Fail("seat " + std::to_string(seat) + " had no legal card taken");
            return SkatChoice::Stop();
        }
        return SkatChoice::Move(SkatMove::Card(seat, legal[randomSeats() % legal.size()]));
    }

    // Play stops after the declaration; each card is noted and checked (by card after each,
    // else after the trick's three).
    bool Moved(const SkatPlayed& played) {
        if (played.stage == SkatFlowStage::kDeclaration)
            return false;
        if (played.stage != SkatFlowStage::kTrickPlay)
            return true;
        const SkatDealState& s = *c.dealState;
        const int seat = played.seat;
        const int playedCard = FromSkatRankOrder(s.trickCards[seat]);
        NoteCard(playedCard);
        ++now.down;
        if (!now.byCard) {
            if (now.down == 3)
                CheckViews(now.tricks, 3, "after the computer turns");
            return true;
        }
        if (afterCard)
            afterCard(*this, seat, now.tricks + 1);
        if (expectedCard && playedCard != expectedCard &&
            (!alsoExpectedCard || playedCard != alsoExpectedCard))
            ++unexpectedCards;
        expectedCard = 0;
        alsoExpectedCard = 0;
        CheckViews(now.tricks, now.down, "card " + std::to_string(now.down));
        return true;
    }

    // The trick's three cards checked against the rules and its end, then counted to its
    // party; a broken claim or a concession drawn for after this trick stops play.
    bool TrickClosed(int winner) {
        CheckTrick();
        if (!Ok())
            return false;
        const SkatDealState& s = *c.dealState;
        const int party = s.gameType == kSkatRamsch ? winner : winner == now.declarer ? 0 : 1;
        now.points[party] += lastTrickPoints;
        now.trickSum += lastTrickPoints;
        now.took[party] = true;
        now.lastWinner = winner;
        ++now.tricks;
        const int claimer = now.claimer;
        if (claimer >= 0 && winner != claimer && s.gameType != kSkatNull) {
            // A broken claim ends the game at once.
            now.claimBroken = true;
            if (s.gameType == kSkatRamsch) {
                now.points[claimer] += 120 - now.points[0] - now.points[1] - now.points[2];
                now.took[claimer] = true;
            } else {
                now.points[0] = now.pointsAtClaim;
                now.points[1] = 120 - now.pointsAtClaim;
                now.took[1] = true;
            }
            if (!c.IsGameOver())
                Fail("a broken claim did not end the game");
            return false;
        }
        if (c.IsGameOver() || now.tricks != now.eventTrick)
            return true;
        const int seat = now.eventSeat;
        if (now.eventClaims) {
            now.ending = Ending::kClaim;
            now.claimer = seat;
            now.pointsAtClaim = s.cardPoints[0];
            flow.Apply(SkatMove::Claim(seat, 1));
            ++claims;
            return true;
        }
        now.ending = seat == now.declarer && s.gameType != kSkatRamsch ? Ending::kDeclarerConceded
                                                                        : Ending::kDefenderConceded;
        ++concessions;
        if (s.gameType == kSkatRamsch) {
            now.points[seat] += 120 - now.points[0] - now.points[1] - now.points[2];
            now.took[seat] = true;
        }
        c.ConcedeRest(seat);
        return false;
    }

    // The trick's cards, each legal from the hand it was played from, and its winner.
    void CheckTrick() {
        const SkatDealState& s = *c.dealState;
        const int leader = now.leader;
        const int tricksDone = now.tricks;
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
            if (!rules.IsLegal(now.hands[seat], seat == leader ? 0 : led, card))
                Fail("seat " + std::to_string(seat) + " played " + std::to_string(card) +
                     (now.hands[seat].count(card) ? " illegally" : " not held"));
        }
        const int winner = rules.Winner(leader, cards);
        lastTrickPoints = Points(cards[0]) + Points(cards[1]) + Points(cards[2]);
        // The trick's last card took it to its winner. It lies on the table as it was led
        // until it is put away, and the last trick is still the one before.
        if (s.trickLeader != winner || c.player->leader != winner)
            Fail("trick " + std::to_string(tricksDone + 1) + " went to " +
                 std::to_string(s.trickLeader) + ", not " + std::to_string(winner));
        if (!c.IsTrickTaken() || c.LeaderOfShownTrick() != leader)
            Fail("trick " + std::to_string(tricksDone + 1) + " does not lie taken as led");
        if (std::equal(cards, cards + 3, c.lastTrickCards))
            Fail("trick " + std::to_string(tricksDone + 1) + " is the last trick before it is put away");
        taken = {{cards[0], cards[1], cards[2]}, leader, winner, true};
    }

    // The trick taken last, once put away, is the last trick with its leader and its winner.
    void CheckPutAway() {
        if (!taken.waits)
            return;
        taken.waits = false;
        for (int seat = 0; seat < 3; ++seat)
            if (c.lastTrickCards[seat] != taken.cards[seat])
                Fail("the trick put away is not the last trick");
        if (c.lastTrickLeader != taken.leader || c.lastTrickWinner != taken.winner)
            Fail("the last trick's leader " + std::to_string(c.lastTrickLeader) + " and winner " +
                 std::to_string(c.lastTrickWinner) + ", not " + std::to_string(taken.leader) +
                 " and " + std::to_string(taken.winner));
    }

    // The points of the skat as it lies after the declaration.
    int SkatPoints() const { return Points(c.deck[30]) + Points(c.deck[31]); }

    // Each party's points are its tricks' (the declarer's with the skat); a game played out
    // holds 120 with the skat. Early ends as their rules say.
    void CheckPoints(const int points[3], const bool took[3], int tricks, int trickSum,
                     Ending ending, bool claimBroken) {
        const SkatDealState& s = *c.dealState;
        if (s.gameType == kSkatRamsch) {
            for (int seat = 0; seat < 3; ++seat)
                if (s.cardPoints[seat] != points[seat] || (s.tookTrick[seat] != 0) != took[seat])
                    Fail("Ramsch points of seat " + std::to_string(seat));
        } else if (ending == Ending::kPlayed || ending == Ending::kClaim) {
            if (s.cardPoints[0] != points[0] || s.cardPoints[1] != points[1] ||
                (s.tookTrick[1] != 0) != took[1])
                Fail("party points");
        }
        const bool early = ending == Ending::kDeclarerConceded ||
                           ending == Ending::kDefenderConceded || claimBroken;
        if (tricks == 10) {
            ++playedOut;
            if (!claimBroken && trickSum + SkatPoints() != 120)
                Fail("the tricks and the skat do not hold 120 points");
        } else if (!early && !(s.gameType == kSkatNull && took[0]) &&
                   !((c.declaration & kDeclOuvert) && took[1])) {
            // A Null game ends with the declarer's first trick, an open game with the
            // defenders' first.
            Fail("ended after " + std::to_string(tricks) + " tricks");
        }
    }

    // A defender concedes: the declarer gets the least result that wins and reaches the bid,
    // 61 without Schneider, else Schneider, else Schwarz.
    skat_official::Outcome ConcededOutcome(const std::vector<int>& twelve,
                                           const skat_official::Contract& contract,
                                           const int parties[3], bool defendersTook) const {
        const int points = parties[0];
        if (contract.schwarzAnnounced)
            return {120 - parties[1], true, defendersTook};
        const bool schneider = points > 89 || contract.schneiderAnnounced;
        skat_official::Outcome result = {schneider ? points : std::max(points, 61), true, true};
        if (skat_official::RefBooking(twelve, contract, result, c.bid) > 0)
            return result;
        result.points = std::max(points, 91);
        if (skat_official::RefBooking(twelve, contract, result, c.bid) > 0)
            return result;
        return {120, true, false};
    }

    const SkatScoreRecord& LastRecord() const {
        static const SkatScoreRecord kNone{};
        const SkatScoreRecord* last = LastSkatScoreRecord(c.listHandle);
        return last ? *last : kNone;
    }
    std::vector<std::uint8_t> ListImage() const {
        const auto* at = static_cast<const std::uint8_t*>(c.listHandle);
        return {at, at + GetHandleSize(c.listHandle)};
    }

    // Scores the game by the given step and checks the booking against the expected values
    // by seat (none: only the list), the list's header against its records, and in a share
    // of games that undoing the record restores the list byte for byte (then it is booked
    // again).
    void Score(const std::function<void()>& score,
               const std::vector<std::pair<int, int>>& expected) {
        const std::vector<std::uint8_t> before = ListImage();
        const int count = SkatScoreHead(c.listHandle)->count;
        score();
        if (const SkatScoreRecord* last = LastSkatScoreRecord(c.listHandle))
            for (std::int16_t value : last->seatValue)
                Mix(static_cast<std::uint32_t>(value) + 0x10000u);
        if (SkatScoreHead(c.listHandle)->count != count + 1) {
            Fail("the game was not listed");
            return;
        }
        if (!expected.empty()) {
            ++bookingChecks;
            const SkatScoreRecord& r = LastRecord();
            int values[3] = {};
            for (const auto& [seat, value] : expected)
                values[seat] = value;
            // In a balance-limit series a won game is booked to the two others, negated.
            if (options.balanceLimit && expected.size() == 1 && expected[0].second > 0)
                for (int seat = 0; seat < 3; ++seat)
                    values[seat] = seat == expected[0].first ? 0 : -expected[0].second;
            if (c.lastBookedValue != expected.back().second || r.declarer != expected[0].first)
                Fail("booked " + std::to_string(c.lastBookedValue) + " for seat " +
                     std::to_string(r.declarer) + ", not " +
                     std::to_string(expected.back().second) + " for seat " +
                     std::to_string(expected[0].first));
            for (int seat = 0; seat < 3; ++seat)
                if (r.seatValue[seat] != values[seat])
                    Fail("seat " + std::to_string(seat) + " booked " +
                         std::to_string(r.seatValue[seat]) + ", not " +
                         std::to_string(values[seat]));
        }
        CheckList();
        if (games % 5 == 0) {
            const std::vector<std::uint8_t> after = ListImage();
            c.UndoLastScoreRecord();
            if (ListImage() != before)
                Fail("undoing the last record does not restore the list");
            ++undoChecks;
            c.listHandle = SetHandleSize(c.listHandle, static_cast<std::int32_t>(after.size()));
            std::copy(after.begin(), after.end(), static_cast<std::uint8_t*>(c.listHandle));
        }
        if (options.balanceLimit)
            EndSeriesAtBalanceLimit();
    }

    // A balance-limit series is over once a seat's total (its tournament total when tournament
    // points are kept) is at or below the limit; the table then starts a new list.
    void EndSeriesAtBalanceLimit() {
        const SkatScoreHeader& head = *SkatScoreHead(c.listHandle);
        const std::int32_t* totals = options.tournamentPoints ? head.tournamentTotal : head.total;
        if (std::none_of(totals, totals + 3,
                         [&](std::int32_t total) { return total <= options.balanceLimit; }))
            return;
        ++seriesEnded;
        seriesGames.push_back(head.count);
        c.NewGameList();
        // Empty to the last byte: the spare record is saved with the list as well.
        if (ListImage() != std::vector<std::uint8_t>(SkatScoreListSize(0), 0) || c.doublingGames)
            Fail("a new list after the series' end is not empty");
    }

    // The header holds the sums of the records: values, won and lost games by declarer, and
    // tournament totals with Seeger-Fabian points (won +50, lost -50 and +40 to each other
    // seat, a passed game nothing; a Ramsch loses for every seat tied with its loser). In a
    // balance-limit series a won game costs each other seat 50 more in the tournament total and
    // a lost one the declarer 40 more.
    void CheckList() {
        const SkatScoreHeader& head = *SkatScoreHead(c.listHandle);
        std::int32_t total[3] = {}, tournament[3] = {};
        int won[3] = {}, lost[3] = {};
        for (int n = 0; n < head.count; ++n) {
            const SkatScoreRecord& r = *SkatScoreRecordAt(c.listHandle, n);
            for (int seat = 0; seat < 3; ++seat) {
                total[seat] += r.seatValue[seat];
                tournament[seat] += r.seatValue[seat];
            }
            if (static_cast<std::uint16_t>(r.declarationWord) == kDeclAllPassed)
                continue;
            const bool balance = options.balanceLimit != 0;
            if (r.won) {
                won[r.declarer] += 1;
                for (int seat = 0; seat < 3; ++seat)
                    tournament[seat] +=
                        seat == r.declarer ? (balance ? 0 : 50) : (balance ? -50 : 0);
            } else {
                // A Ramsch seat tied with the loser (charged the same on its record) loses
                // with it.
                const bool ramsch = static_cast<std::uint16_t>(r.declarationWord) == kDeclRamsch;
                for (int seat = 0; seat < 3; ++seat) {
                    const bool loses = seat == r.declarer ||
                                       (ramsch && r.seatValue[seat] == r.seatValue[r.declarer]);
                    lost[seat] += loses;
                    tournament[seat] += loses ? (balance ? -40 : -50) : (balance ? 0 : 40);
                }
            }
        }
        for (int seat = 0; seat < 3; ++seat)
            if (head.total[seat] != total[seat] || head.tournamentTotal[seat] != tournament[seat] ||
                head.won[seat] != won[seat] || head.lost[seat] != lost[seat])
                Fail("the list's header disagrees with its records at seat " +
                     std::to_string(seat));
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
        CheckPlayedMasks(when);
    }

    // The series' record of a card as it came to the trick.
    void NoteCard(int card) {
        Mix(static_cast<std::uint32_t>(card));
        cardSequence.push_back(card);
        playedCards.push_back(card);
    }

    // Between decisions the computer player's played masks hold exactly the cards played so
    // far; the declarer's view of them holds the skat as well, in Null nothing more.
    void CheckPlayedMasks(const std::string& when) {
        const SkatDealState& s = *c.dealState;
        const std::array<std::uint16_t, 8> played = PlayedMasksOf(playedCards);
        std::vector<int> seen = playedCards;
        if (s.gameType == kSkatSuitGame || s.gameType == kSkatGrand) {
            seen.push_back(c.deck[30]);
            seen.push_back(c.deck[31]);
        }
        const std::array<std::uint16_t, 8> view = PlayedMasksOf(seen);
        for (int rank = 0; rank < 8; ++rank) {
            if (c.player->playedMasks[rank] != played[rank])
                Fail(when + ": the played mask of rank code " + std::to_string(rank));
            if (s.gameType != kSkatRamsch &&
                static_cast<std::uint16_t>(c.player->declarerViewMasks[rank]) != view[rank])
                Fail(when + ": the declarer's view of rank code " + std::to_string(rank));
        }
    }

    // Every reason the seats' play logs hold, with how often.
    void CollectReasons() {
        for (int seat = 0; seat < 3; ++seat) {
            const Handle log = c.player->playLogs[seat];
            if (!log)
                continue;
            const auto& entries = *static_cast<const PlayLog*>(log);
            for (int n = 0; n < entries.count && n < kPlayLogEntries; ++n)
                ++reasons[entries.entries[n].reason];
        }
    }

    bool Ok() const { return failures.empty(); }

    // Called before each card of a game played card by card, with the seat to play.
    std::function<void(Series&, int)> beforeCard;
    // Called after each such card with the seat that played it and the trick number.
    std::function<void(Series&, int, int)> afterCard;
    // A card the hook expects the seat to play, and the count of cards that were not it.
    int expectedCard = 0;
    int alsoExpectedCard = 0; // a second card accepted in its place (0: none)
    int unexpectedCards = 0;

    Options options;
    SettingsBody settings{};
    SkatController c;
    // The deal moves through the flow every table drives.
    SkatTableFlow flow{&c};
    Rules rules;
    int games = 0, passed = 0, givenUp = 0, playedOut = 0;
    int claims = 0, concessions = 0, bookingChecks = 0, undoChecks = 0;
    int withContra = 0, withRe = 0, inDoublingSeries = 0, lostHand = 0;
    int seriesEnded = 0;
    int replays = 0;              // games played a second time from their seed
    std::vector<int> seriesGames; // the games of each balance-limit series that ended
    int lastTrickPoints = 0;
    // The trick taken last and whether it still waits to be put away.
    struct TakenTrick {
        int cards[3] = {};
        int leader = -1, winner = -1;
        bool waits = false;
    } taken;
    // The last game's card points: the declarer's (with the skat) and the defenders'; in Ramsch
    // by seat.
    int lastPoints[3] = {};
    std::mt19937 events;
    std::mt19937 randomSeats{4711u}; // the random-legal seats' own generator
    int played[4] = {};              // by SkatGameType
    std::vector<int> cardSequence;   // the game's cards in the order played
    // A fingerprint of every card played and every value booked, in order (FNV-1a): two
    // drivers of the same seeded games agree on it only when they play and book alike.
    std::uint32_t checksum = 2166136261u;
    void Mix(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            checksum ^= (word >> shift) & 0xFFu;
            checksum *= 16777619u;
        }
    }
    std::vector<int> playedCards;    // the cards played so far in the game
    std::map<int, long> reasons;     // the logged reasons of every game, by code
    std::vector<std::string> failures;
};

} // namespace skat_series
