// A duplicate match of Schafkopf or Doppelkopf players: every seeded deal is played four times
// with the same cards, dealer and first lead, the tested player in one seat and the opponent
// type in the other three, the tested seat moving round the table, so that the tested player
// plays every hand of the deal once. Luck of the cards cancels out; what is left is the
// difference in play.
//
// The tested player is the computer player at a profile. Opponents are the computer player at
// a profile, or random-legal seats: they bid (reserve), call, exchange and announce as the
// tested player does, but play a card drawn uniformly from their legal cards by their own
// generator, entered like a human's card. A replay scores the tested seat's value in the
// game's list record. Every replay moves through the table's flow and its bidding rounds as at
// a table of four computer seats: the answers, the cards and the tricks, then the booking.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "games/doppelkopf/DoppelkopfComputerPlayer.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/SeriesEnd.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfRounds.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace duplicate {

// A PlayerProfileCode is 5 x level + style; the match plays every level in the normal style.
inline constexpr int kNormalStyle = 2;
inline constexpr int kHighestLevel = 5;
inline constexpr int LevelProfile(int level) {
    return 5 * level + kNormalStyle;
}
inline constexpr int kLevelFive = LevelProfile(5); // the strongest computer player
inline constexpr int kLevelZero = LevelProfile(0);

struct Opponent {
    std::string name;         // "random" or "level<N>"
    bool random = false;      // plays uniformly drawn legal cards
    int profile = kLevelZero; // the computer's profile; random seats bid with the tested one
};

// Running mean and spread (Welford), for an interval of the mean.
struct Sample {
    long count = 0;
    double mean = 0.0;
    double squares = 0.0;
    void Add(double x) {
        ++count;
        const double delta = x - mean;
        mean += delta / static_cast<double>(count);
        squares += delta * (x - mean);
    }
    // Half the width of the 95% interval: 1.96 standard errors.
    double HalfWidth() const {
        if (count < 2)
            return 0.0;
        const double variance = squares / static_cast<double>(count - 1);
        return 1.96 * std::sqrt(variance / static_cast<double>(count));
    }
};

struct GroupFigures {
    Sample money;                // the tested player's money per game, the game as the unit
    std::map<int, long> reasons; // ReasonCode counts of the tested player's cards
};

struct Result {
    long deals = 0;
    long games = 0;
    Sample perDeal; // the tested player's money per game, averaged over a deal's replays
    std::map<std::string, GroupFigures> groups;
    long testedCards = 0;
    long fallbacks = 0; // the tested player's cards that no card routine chose
    long failures = 0;  // replays that could not be played (none expected)
    // What each replay of the last deal started from: the hands by seat, dealer and leader.
    std::vector<std::vector<int>> lastHands[4];
    int lastDealer[4] = {-1, -1, -1, -1};
    int lastLeader[4] = {-1, -1, -1, -1};
};

inline std::uint32_t DealSeed(std::uint32_t seed, long deal) {
    std::uint32_t x = seed * 2654435761u + static_cast<std::uint32_t>(deal) * 40503u + 1u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return x;
}

// A match table's flow over its controller, keeping the rounds of a table of four computer
// seats for the deals it plays.
inline FourSeatTableFlow MadeFlow(DoppelkopfController* table) {
    FourSeatTableFlow flow(table);
    flow.KeepRoundsMadeBy(&MakeAskingRounds);
    return flow;
}

// The Schafkopf table of the match: German call in Herz, every game allowed, Ramsch when all
// pass, no pot and no bock games.
struct SchafkopfTable {
    using Player = SchafkopfComputerPlayer;
    static constexpr int kCardsPerHand = 8;

    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SchafkopfOptions options{};
    SchafkopfController table;

    bool Init() {
        SetSchafkopfOptionDefaults(&options);
        options.partnershipMode = 2; // German call
        options.trumpSuit = 1;       // Herz
        options.allowedGames = 0x1FFF;
        options.allPassRule = 2; // Ramsch when all pass
        options.withPot = 0;
        options.additionalPoints = 0; // no bock games
        options.requiredSolo = 0;
        options.seriesEnd = 1;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        settings.cardDelay = 0;
        rules.seriesEnd = 1;
        return table.Init(&settings, &options, &rules, false);
    }
    // The table's flow keeps its rounds, the director's asking: every seat answers the first
    // question, one step, the game starts.
    FourSeatTableFlow flow{MadeFlow(&table)};

    Player& Game() { return *table.Game(); }
    SchafkopfRounds& Rounds() { return static_cast<SchafkopfRounds&>(*flow.Rounds()); }
    // A new deal's bidding opens: its first question is put to the seats.
    void OpenBidding() { flow.Apply(FourSeatMove::Ask()); }
    // The whole bidding of the four computer seats through the rounds, for a driver that runs
    // the cards only; false when no game is played.
    bool Reserve() {
        std::vector<FourSeatEvent> events;
        return Rounds().PlayComputerBidding(events);
    }
};

// The Doppelkopf table of the match: the default rules (announcements on, card exchange and
// throw-in off, the full deck) with every solo and the game without trumps allowed.
struct DoppelkopfTable {
    using Player = DoppelkopfComputerPlayer;
    static constexpr int kCardsPerHand = 12;

    SettingsBody settings{};
    DoppelkopfOptions rules{};
    DoppelkopfController table;

    bool Init() {
        SetDoppelkopfOptionDefaults(&rules);
        rules.allowedGames = 0x1fff | kWordMarriage;
        rules.seriesEnd = kSeriesEndNever;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        settings.cardDelay = 0;
        return table.Init(&settings, &rules, false, true);
    }
    // The table's flow keeps its rounds: the reservations and, where they lead to one, the
    // card exchange.
    FourSeatTableFlow flow{MadeFlow(&table)};

    Player& Game() { return *static_cast<Player*>(table.player); }
    DoppelkopfRounds& Rounds() { return static_cast<DoppelkopfRounds&>(*flow.Rounds()); }
    // A new deal's reservations are asked from its leader.
    void OpenBidding() { flow.Apply(FourSeatMove::Ask()); }
    // The whole bidding of the four computer seats through the rounds, for a driver that runs
    // the cards only; false when no game is played (a throw-in or an exchange, which these
    // rules do not deal).
    bool Reserve() {
        std::vector<FourSeatEvent> events;
        OpenBidding();
        for (int moves = 0; Rounds().IsBidding(); ++moves)
            if (moves > kMaxBiddingMoves || !Rounds().PlayComputerMove(events))
                return false;
        return table.playStarted != 0 && !IsDealWithoutPlay(Game().gameType.word);
    }
    static constexpr int kMaxBiddingMoves = 16;
};

template <class Table>
class BasicMatch {
  public:
    BasicMatch() {
        ok = t.Init();
        const std::uint8_t computers[4] = {1, 1, 1, 1};
        t.table.SetSeatKinds(computers);
        t.table.listGames = 0;
    }

    bool ok = false;

    // Plays the deals of one pairing, the tested player at the profile given, and answers its
    // figures.
    Result Run(const Opponent& opponent, long deals, std::uint32_t seed,
               int testedProfile = kLevelFive) {
        Result result;
        Game().fallbackCounts.Reset();
        for (long d = 0; d < deals; ++d) {
            const std::uint32_t dealSeed = DealSeed(seed, d);
            double money = 0.0;
            int games = 0;
            for (int tested = 0; tested < 4; ++tested) {
                int won = 0;
                std::vector<int> hands[4];
                if (!PlayReplay(opponent, testedProfile, dealSeed, static_cast<int>(d % 4), tested,
                                &won, hands, result)) {
                    ++result.failures;
                    continue;
                }
                if (d == deals - 1) {
                    for (int s = 0; s < 4; ++s)
                        result.lastHands[tested].push_back(hands[s]);
                    result.lastDealer[tested] = t.table.dealer;
                    result.lastLeader[tested] = firstLeader;
                }
                money += won;
                ++games;
            }
            ++result.deals;
            if (games > 0) {
                result.games += games;
                result.perDeal.Add(money / games);
            }
        }
        return result;
    }

    // The dispatcher's fall-backs of every computer seat of the pairing, by group, phase, role
    // and the routine that ended without a card.
    std::string FallbackReport() {
        char text[4096];
        Game().fallbackCounts.WriteReport(text, sizeof text);
        return text;
    }

  private:
    Table t;
    FourSeatTableFlow& flow = t.flow; // the table's, with its rounds
    int firstLeader = -1;

    typename Table::Player& Game() { return t.Game(); }

    const PlayLog* Log(int seat) { return static_cast<const PlayLog*>(Game().playLogs[seat]); }
    int LogCount(int seat) {
        const PlayLog* log = Log(seat);
        return log ? log->count : 0;
    }
    int LastReason(int seat) {
        const PlayLog* log = Log(seat);
        return log && log->count > 0 ? log->entries[log->count - 1].reason : -1;
    }

    // One replay of the deal with the tested player in the seat; false when it could not be
    // played to its end.
    bool PlayReplay(const Opponent& opponent, int testedProfile, std::uint32_t dealSeed, int dealer,
                    int tested, int* won, std::vector<int> hands[4], Result& result) {
        // The same seed gives the same shuffle and the same draws during play.
        SeedRandom(dealSeed);
        std::mt19937 cardDraws(dealSeed ^ (0x9e3779b9u * static_cast<std::uint32_t>(tested + 1)));
        for (int seat = 0; seat < 4; ++seat)
            t.table.SetSeatProfile(
                seat == tested || opponent.random ? testedProfile : opponent.profile, seat);
        t.table.dealer = static_cast<std::int16_t>((dealer + 3) % 4); // the deal moves it on one
        flow.Deal(false);
        auto& g = Game();
        for (int seat = 0; seat < 4; ++seat)
            for (std::uint8_t card : g.seats[seat].hand)
                if (card != 0)
                    hands[seat].push_back(card);
        t.OpenBidding();
        // The deal is played on by the flow as at a table of four computer seats: while a move
        // is due, that seat's; a full trick goes to its winner.
        ReplaySeats seats{*this, tested, opponent.random, cardDraws, result};
        if (flow.PlayUntil(seats) != FourSeatPlayEnd::kGameEnd || !seats.figures)
            return false; // no game was played (a throw-in or an exchange: not in these rules)
        // The trick that decided the game booked it.
        *won = t.table.ScoredRecord()->values[tested];
        seats.figures->money.Add(*won);
        return true;
    }

    // The seats of a replay: the bidding the computer's; the cards as PlayCard plays them.
    struct ReplaySeats : FourSeatChooser {
        BasicMatch& match;
        int tested;
        bool randomOpponents;
        std::mt19937& cardDraws;
        Result& result;
        GroupFigures* figures = nullptr;

        ReplaySeats(BasicMatch& match, int tested, bool randomOpponents, std::mt19937& cardDraws,
                    Result& result)
            : match(match), tested(tested), randomOpponents(randomOpponents), cardDraws(cardDraws),
              result(result) {}

        FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override {
            if (flow.Stage() == FourSeatStage::kBidding)
                return FourSeatChoice::Computer();
            auto& g = match.Game();
            if (!figures) {
                // The dispatcher's game groups as play starts (an open marriage is its own
                // group).
                match.firstLeader = g.leader;
                figures =
                    &result.groups[g.fallbackCounts.GroupName(static_cast<int>(g.GetPlayGroup()))];
            }
            // A random seat's card is drawn as a person's card, after the computer seats'
            // announcements; a computer seat plays by its own judgement, counted for the tested
            // one.
            if (randomOpponents && seat != tested) {
                flow.Apply(FourSeatMove::AskAnnouncements());
                const int card = match.RandomCard(seat, cardDraws);
                return card > 0 ? FourSeatChoice::Move(FourSeatMove::Card(seat, card))
                                : FourSeatChoice::Stop();
            }
            logCount = match.LogCount(seat);
            fallbacksBefore = g.fallbackCounts.TotalFallbacks();
            return FourSeatChoice::Computer();
        }

        bool Moved(FourSeatTableFlow&, const FourSeatPlayed& move) override {
            if (move.stage != FourSeatStage::kTrickPlay || move.seat != tested)
                return true;
            ++result.testedCards;
            result.fallbacks += match.Game().fallbackCounts.TotalFallbacks() - fallbacksBefore;
            if (match.LogCount(move.seat) > logCount)
                ++figures->reasons[match.LastReason(move.seat)];
            return true;
        }

      private:
        int logCount = 0;
        long fallbacksBefore = 0;
    };

    // A card drawn uniformly from the seat's legal cards (a double card twice); 0 for none.
    int RandomCard(int seat, std::mt19937& draws) {
        auto& g = Game();
        std::vector<int> legal;
        for (std::uint8_t card : g.seats[seat].hand)
            if (card != 0 && flow.IsLegal(FourSeatMove::Card(seat, card)))
                legal.push_back(card);
        return legal.empty() ? 0 : legal[draws() % legal.size()];
    }
};


// The match of each game.
using Match = BasicMatch<SchafkopfTable>;
using DoppelkopfMatch = BasicMatch<DoppelkopfTable>;

} // namespace duplicate
