// The duplicate match of Skat players: every seeded deal is played three times with the same
// cards, dealer and forehand, the tested player in one seat and the opponent type in the two
// others, the tested seat moving round the table, so that the tested player plays every hand
// of the deal once.
//
// Each replay starts from the same fresh table: an empty score list, the seats' styles as
// their codes give them, the generator reseeded from the deal. The cards are dealt again from
// the deal copy, so the table never deals afresh when all would pass (that would depend on
// who sits where). A replay scores the tested seat's tournament total in the score list:
// the game's value with the Seeger-Fabian points (won +50, lost -50 and +40 to each other
// seat; a passed game 0). A Ramsch, played only on request, counts by the values it books.
//
// Opponents are computer seats at a strategy code, or random-legal seats: they bid, declare
// and say Contra by the tested player's code, but play a card drawn uniformly from their
// legal cards by their own generator, entered as a peer's card.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/GameRecords.h"
#include "games/skat/SkatAuction.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "match/MatchProgram.h"
#include "platform/Random.h"
#include "settings/Settings.h"

namespace duplicate {

// The Skat strategy code of each level in the normal style: the code whose profile is the
// level's (5 x level + 2). No code carries the profile of level 4.
inline constexpr int kSkatNoCode = -1;
inline constexpr int kSkatLevelCodes[kHighestLevel + 1] = {6, 15, 20, 25, kSkatNoCode, 30};
inline constexpr int SkatLevelCode(int level) {
    return level >= 0 && level <= kHighestLevel ? kSkatLevelCodes[level] : kSkatNoCode;
}

// The game groups of a Skat pairing, in the order they are printed.
// A declarer that gives up after looking at the skat has declared no game: its loss is a
// group of its own.
enum SkatMatchGroup { kSkatGroupSuit, kSkatGroupGrand, kSkatGroupNull, kSkatGroupGivenUp,
                      kSkatGroupPassed, kSkatGroupRamsch, kSkatGroupCount };
inline constexpr const char* kSkatGroupNames[kSkatGroupCount] = {"suit",   "Grand",  "Null",
                                                                 "given up", "passed", "Ramsch"};

inline int SkatGroupOf(int gameType) {
    switch (gameType) {
    case kSkatGrand:
        return kSkatGroupGrand;
    case kSkatNull:
        return kSkatGroupNull;
    case kSkatRamsch:
        return kSkatGroupRamsch;
    default:
        return kSkatGroupSuit;
    }
}

struct SkatGroupFigures : GroupFigures {
    long declared = 0;    // games the tested seat declared
    long declaredWon = 0; // and won
};

// The Grands whose declarer held no Jack among its twelve cards (its ten and the skat), and
// among them those with two Aces, by who declared them: the tested seat or another. Points are
// the declarer's own for the game.
struct SkatJacklessGrands {
    long declaredGames = 0; // every game declared by such seats (suit, Grand, Null)
    long grands = 0, won = 0;
    Sample points;
    long twoAces = 0, twoAcesWon = 0;
    Sample twoAcesPoints;
    std::map<int, long> byBiddingContract; // the contract byte the seat bid for

    void Add(bool declaredWon, int declarerPoints, int aces, int biddingContract) {
        ++grands;
        won += declaredWon ? 1 : 0;
        points.Add(declarerPoints);
        ++byBiddingContract[biddingContract];
        if (aces == 2) {
            ++twoAces;
            twoAcesWon += declaredWon ? 1 : 0;
            twoAcesPoints.Add(declarerPoints);
        }
    }
};

// The Jacks and Aces among a seat's ten cards and the skat, from a deck as the table deals it
// (NaturalRankOrder: ten places a seat, the skat at 30 and 31).
struct SkatTwelveCounts {
    int jacks = 0, aces = 0;
};
inline SkatTwelveCounts CountTwelve(const std::uint8_t* deck, int seat) {
    SkatTwelveCounts counts;
    for (int n = 0; n < 12 && seat >= 0 && seat < kSkatSeats; ++n) {
        const int card = deck[n < 10 ? seat * 10 + n : 20 + n];
        const int k = card ? (ToSkatRankOrder(card) - 1) % 8 + 1 : 0; // 8 a Jack, 7 an Ace
        counts.jacks += k == 8;
        counts.aces += k == 7;
    }
    return counts;
}

inline constexpr double kNoDealEdge = -1.0e9;

struct SkatResult {
    long deals = 0;
    long games = 0;
    Sample perDeal; // the tested seat's points per game, averaged over a deal's replays
    // The same less the mean of the three seats' points in each game: tournament points do
    // not sum to 0 over the table, so a seat no stronger than the others has an edge of 0.
    Sample edge;
    std::vector<double> dealEdges; // the edge of each deal, in deal order (none: no game)
    std::array<SkatGroupFigures, kSkatGroupCount> groups;
    long testedCards = 0;
    long fallbacks = 0; // the tested seat's cards that no route chose
    long refusals = 0;  // the tested seat's engine cards refused for breaking the follow rule
    long failures = 0;  // replays that could not be played (none expected)
    SkatJacklessGrands jackless[2]; // [0] declared by the tested seat, [1] by another seat
    // What each replay of the last deal started from: the hands by seat (the skat last),
    // dealer and forehand.
    std::vector<std::vector<int>> lastHands[kSkatSeats];
    int lastDealer[kSkatSeats] = {-1, -1, -1};
    int lastForehand[kSkatSeats] = {-1, -1, -1};
};

// The table of the match: the settings' defaults, Ramsch when all pass only on request.
class SkatMatch {
  public:
    explicit SkatMatch(bool ramsch = false) {
        SetBodyDefaults(settings);
        settings.cardDelay = 0; // no pause between cards
        settings.skatRamschOnPass = ramsch ? 1 : 0;
        ok = c.Initialize(&settings, 0);
        c.SetSeatKinds(1, 1, 1);
    }

    bool ok = false;

    // Plays the deals of one pairing, the tested seat at the code given (the opponents'
    // code, or with random seats the tested one, for the auction), and answers its figures.
    SkatResult Run(int testedCode, int opponentCode, bool randomOpponents, long deals,
                   std::uint32_t seed) {
        SkatResult result;
        c.playFallbacks.Reset();
        for (long d = 0; d < deals; ++d) {
            const std::uint32_t dealSeed = DealSeed(seed, d);
            double points = 0.0;
            long edgeThirds = 0; // three times the edge, kept whole so that equal seats give 0
            int games = 0;
            for (int tested = 0; tested < kSkatSeats; ++tested) {
                int won = 0;
                int tableSum = 0;
                std::vector<int> hands[kSkatSeats + 1];
                if (!PlayReplay(testedCode, randomOpponents ? testedCode : opponentCode,
                                randomOpponents, dealSeed, static_cast<int>(d % kSkatSeats), tested,
                                &won, &tableSum, hands, result)) {
                    ++result.failures;
                    continue;
                }
                if (d == deals - 1) {
                    result.lastHands[tested].assign(std::begin(hands), std::end(hands));
                    result.lastDealer[tested] = c.dealer;
                    result.lastForehand[tested] = forehand;
                }
                points += won;
                edgeThirds += kSkatSeats * won - tableSum;
                ++games;
            }
            ++result.deals;
            if (games > 0) {
                result.games += games;
                result.perDeal.Add(points / games);
                result.edge.Add(static_cast<double>(edgeThirds) / (kSkatSeats * games));
            }
            result.dealEdges.push_back(
                games > 0 ? static_cast<double>(edgeThirds) / (kSkatSeats * games) : kNoDealEdge);
        }
        return result;
    }

    // The fall-backs of all computer seats of the pairing, by game, phase, role and route.
    std::string FallbackReport() const {
        char text[4096];
        c.playFallbacks.WriteReport(text, sizeof text);
        return text;
    }

  private:
    SettingsBody settings{};
    SkatController c;
    // Every deal moves through the flow a table drives.
    SkatTableFlow flow{&c};
    int forehand = -1;

    int LogCount(int seat) const {
        const auto* log = static_cast<const PlayLog*>(c.player->playLogs[seat]);
        return log ? log->count : 0;
    }
    int LastReason(int seat) const {
        const auto* log = static_cast<const PlayLog*>(c.player->playLogs[seat]);
        return log && log->count > 0 && log->count <= kPlayLogEntries
                   ? log->entries[log->count - 1].reason
                   : -1;
    }

    // One replay of the deal with the tested player in the seat; false when it could not be
    // played to its end.
    bool PlayReplay(int testedCode, int opponentCode, bool randomOpponents, std::uint32_t dealSeed,
                    int dealer, int tested, int* won, int* tableSum,
                    std::vector<int> hands[kSkatSeats + 1], SkatResult& result) {
        c.NewGameList();
        for (int seat = 0; seat < kSkatSeats; ++seat)
            c.SetSeatProfile(seat == tested ? testedCode : opponentCode, seat);
        // The same seed gives the same shuffle and the same draws of the computer seats.
        SeedRandom(dealSeed);
        std::mt19937 cardDraws(dealSeed ^ (0x9e3779b9u * static_cast<std::uint32_t>(tested + 1)));
        c.dealer = static_cast<std::int16_t>(dealer);
        for (int place = 0; place < kSkatDeckSize; ++place)
            c.deck[place] = static_cast<std::uint8_t>(place + 1);
        c.Shuffle();
        flow.StartDeal(true);
        for (int seat = 0; seat <= kSkatSeats; ++seat)
            hands[seat].assign(c.deck + seat * 10, c.deck + std::min(seat * 10 + 10, 32));
        SkatDealState& s = *c.dealState;
        forehand = s.trickLeader;

        // The auction to its end: the seats stop where the declaration is due.
        ReplaySeats seats(*this, tested, randomOpponents, cardDraws, result);
        flow.PlayUntil(seats);
        // What the declarer held before it looked at the skat.
        const int declarer = s.declarerSeat;
        const int biddingContract =
            declarer < kSkatSeats ? s.seatRecords[declarer].contractByte : 0;
        const SkatTwelveCounts twelve = CountTwelve(c.deck, declarer);
        int group = kSkatGroupPassed;
        seats.declare = true;
        // The declaration and the tricks: the last trick books the game; a declarer that
        // cannot reach its bid gives the game up, which books it; a passed deal the table does
        // not play is booked as passed.
        const SkatPlayEnd end = flow.PlayUntil(seats);
        const bool passed = flow.IsPassedDeal() && end == SkatPlayEnd::kGameEnd;
        if (!passed && !c.gameDeclared) {
            group = kSkatGroupGivenUp;
        } else if (!passed) {
            group = SkatGroupOf(s.gameType);
            if (end != SkatPlayEnd::kGameEnd)
                return false;
        }
        const SkatScoreRecord* record = LastSkatScoreRecord(c.listHandle);
        if (!record)
            return false;
        // A Ramsch has no declarer to win or lose the tournament points: it counts by the
        // values the list books.
        const SkatScoreHeader& head = *SkatScoreHead(c.listHandle);
        const std::int32_t* points = group == kSkatGroupRamsch ? head.total : head.tournamentTotal;
        *won = points[tested];
        *tableSum = points[0] + points[1] + points[2];
        SkatGroupFigures& figures = result.groups[group];
        figures.money.Add(*won);
        if (group != kSkatGroupPassed && group != kSkatGroupRamsch && record->declarer == tested) {
            ++figures.declared;
            figures.declaredWon += record->won ? 1 : 0;
        }
        if (group == kSkatGroupSuit || group == kSkatGroupGrand || group == kSkatGroupNull) {
            SkatJacklessGrands& jackless = result.jackless[declarer == tested ? 0 : 1];
            ++jackless.declaredGames;
            if (group == kSkatGroupGrand && twelve.jacks == 0 && declarer < kSkatSeats)
                jackless.Add(record->won != 0, head.tournamentTotal[declarer], twelve.aces,
                             biddingContract);
        }
        return true;
    }

    // The seats of one replay at the flow's loop: the computer bids and declares for every
    // seat (once the auction's end is read, the declaration comes); in the tricks a random
    // opponent plays a random legal card, and each card of the tested seat is counted with its
    // fall-backs, refusals and logged reason.
    struct ReplaySeats : SkatChooser {
        SkatMatch& match;
        int tested;
        bool randomOpponents;
        std::mt19937& draws;
        SkatResult& result;
        bool declare = false;
        int logCount = 0;
        std::uint32_t fallbacksBefore = 0;
        int refusalsBefore = 0;

        ReplaySeats(SkatMatch& m, int t, bool random, std::mt19937& d, SkatResult& r)
            : match(m), tested(t), randomOpponents(random), draws(d), result(r) {}

        SkatChoice Choose(SkatTableFlow& flow, int seat) override {
            switch (flow.Stage()) {
            case SkatFlowStage::kDeclaration:
                return declare ? SkatChoice::Computer() : SkatChoice::Stop();
            case SkatFlowStage::kTrickPlay:
                if (randomOpponents && seat != tested) {
                    const int card = match.RandomCard(seat, draws);
                    return card ? SkatChoice::Move(SkatMove::Card(seat, card)) : SkatChoice::Stop();
                }
                logCount = match.LogCount(seat);
                fallbacksBefore = match.c.playFallbacks.TotalFallbacks();
                refusalsBefore = match.c.engineRefusals;
                return SkatChoice::Computer();
            default:
                return SkatChoice::Computer();
            }
        }
        bool Moved(SkatTableFlow& flow, const SkatPlayed& played) override {
            if (played.stage != SkatFlowStage::kTrickPlay || played.seat != tested)
                return true;
            SkatGroupFigures& figures =
                result.groups[SkatGroupOf(flow.Controller()->dealState->gameType)];
            ++result.testedCards;
            result.fallbacks += match.c.playFallbacks.TotalFallbacks() - fallbacksBefore;
            result.refusals += match.c.engineRefusals - refusalsBefore;
            if (match.LogCount(tested) > logCount)
                ++figures.reasons[match.LastReason(tested)];
            return true;
        }
    };

    // A card drawn uniformly from the seat's legal cards, to be entered as a peer's card; 0
    // when it holds none.
    int RandomCard(int seat, std::mt19937& draws) {
        std::vector<int> legal;
        for (std::uint8_t card : c.player->seats[seat].hand)
            if (card != 0 && c.player->IsLegalCard(seat, card) == 1)
                legal.push_back(FromSkatRankOrder(FromPlayerCardCode(card)));
        if (legal.empty())
            return 0;
        return legal[draws() % legal.size()];
    }
};

inline void PrintSkatFigures(const std::string& pairing, const SkatResult& r, std::uint32_t seed,
                             bool ramsch, bool reasons) {
    PrintPairingHead(pairing, r, seed);
    for (int group = 0; group < kSkatGroupCount; ++group) {
        if (group == kSkatGroupRamsch && !ramsch)
            continue;
        const SkatGroupFigures& figures = r.groups[group];
        const Sample& points = figures.money;
        const double h = points.HalfWidth();
        std::printf("  group %-8s games=%ld per_game=%.2f ci95=%.2f..%.2f%s", kSkatGroupNames[group],
                    points.count, points.mean, points.mean - h, points.mean + h,
                    points.count > 1 && points.mean + h < 0 ? " deficit" : "");
        if (group != kSkatGroupPassed && group != kSkatGroupRamsch)
            std::printf(" declared=%ld won=%.1f%%", figures.declared,
                        figures.declared ? 100.0 * static_cast<double>(figures.declaredWon) /
                                               static_cast<double>(figures.declared)
                                         : 0.0);
        std::printf("\n");
    }
    const double h = r.edge.HalfWidth();
    std::printf("  edge=%.2f ci95=%.2f..%.2f (over the mean seat of the same game)\n", r.edge.mean,
                r.edge.mean - h, r.edge.mean + h);
    std::printf("  tested_cards=%ld fallbacks=%ld refusals=%ld\n", r.testedCards, r.fallbacks,
                r.refusals);
    for (int side = 0; side < 2; ++side) {
        const SkatJacklessGrands& j = r.jackless[side];
        auto percent = [](long part, long whole) {
            return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
        };
        std::printf("  Grand without a Jack by the %s: %ld of %ld declared (%.1f%%) won=%.1f%% "
                    "per_game=%.2f; with two Aces %ld won=%.1f%% per_game=%.2f\n",
                    side == 0 ? "tested seat" : "other seats", j.grands, j.declaredGames,
                    percent(j.grands, j.declaredGames), percent(j.won, j.grands), j.points.mean,
                    j.twoAces, percent(j.twoAcesWon, j.twoAces), j.twoAcesPoints.mean);
        if (reasons && !j.byBiddingContract.empty()) {
            std::printf("    bid for:");
            for (const auto& [contract, count] : j.byBiddingContract)
                std::printf(" 0x%02X=%ld", contract, count);
            std::printf("\n");
        }
    }
    if (!reasons)
        return;
    for (int group = 0; group < kSkatGroupCount; ++group) {
        if (r.groups[group].reasons.empty())
            continue;
        std::printf("  reasons %s:", kSkatGroupNames[group]);
        for (const auto& [reason, count] : r.groups[group].reasons)
            std::printf(" %d=%ld", reason, count);
        std::printf("\n");
    }
}

// Deal by deal, how much more the tested player of one run gained over its table than the
// tested player of another run over the same deals.
inline Sample PairedEdgeGain(const SkatResult& tested, const SkatResult& reference) {
    Sample gain;
    const std::size_t deals = std::min(tested.dealEdges.size(), reference.dealEdges.size());
    for (std::size_t d = 0; d < deals; ++d)
        if (tested.dealEdges[d] != kNoDealEdge && reference.dealEdges[d] != kNoDealEdge)
            gain.Add(tested.dealEdges[d] - reference.dealEdges[d]);
    return gain;
}

// The level whose Skat player bids and declares as level 5 does: the strategy codes above 13
// all judge their hands with the computer player's table, level 0's code with the deal-state
// engine's own judgement.
inline constexpr int kSkatSameBiddingLevel = 1;

// Level 5 against level-0 seats. Level 0 bids, declares and puts the skat away by the
// deal-state engine's judgement; every higher level by the computer player's table, which
// declares more and wins less: it rates a Grand on long side suits without a Jack, and its
// Null put-away gives up a whole short suit where level 0 puts away the suits' top cards. No
// level bidding by that table need beat level 0 at its table. What the higher levels add is
// their play and their strength on the same bidding, so level 5's gate at a level-0 table is
// to gain more over that table than level 1 does on the same deals, deal by deal. Answers
// whether the line passes; the reference line's figures are printed before the answer.
inline bool PassesLevelZeroGate(const char* program, const std::string& pairing,
                                const SkatResult& tested, long deals, std::uint32_t seed,
                                bool ramsch, bool reasons) {
    SkatMatch reference(ramsch);
    if (!reference.ok)
        return false;
    const SkatResult r = reference.Run(SkatLevelCode(kSkatSameBiddingLevel), SkatLevelCode(0),
                                       false, deals, seed);
    const std::string name = "skat-level" + std::to_string(kSkatSameBiddingLevel) + "-vs-level0";
    PrintSkatFigures(name + " (the reference of " + pairing + "'s gate)", r, seed, ramsch,
                     reasons);
    const Sample gain = PairedEdgeGain(tested, r);
    const double h = gain.HalfWidth();
    std::printf("  %s gains %.2f ci95=%.2f..%.2f a game more over the table than level %d\n",
                pairing.c_str(), gain.mean, gain.mean - h, gain.mean + h, kSkatSameBiddingLevel);
    return PassesGate(program, pairing + " (over level 1 at the same table)", kHighestLevel,
                      gain);
}

// The Skat match program: as the other games' (RunMatchProgram), with --ramsch. A level
// without a Skat code is refused like any bad argument. Answers the exit code: 1 when a
// level-5 line falls short of its gate: its edge over the table, or against level-0 seats its
// gain over level 1's edge at the same table (PassesLevelZeroGate).
inline int RunSkatMatchProgram(int argc, char** argv, const char* program) {
    Arguments a;
    if (!ReadArguments(argc, argv, true, &a))
        return Usage(program, true);
    for (const Pairing& p : a.pairings) {
        const int opponentLevel = (p.opponent.profile - kNormalStyle) / 5;
        if (SkatLevelCode(p.level) == kSkatNoCode ||
            (!p.opponent.random && SkatLevelCode(opponentLevel) == kSkatNoCode)) {
            std::fprintf(stderr, "%s: no Skat player plays at level 4\n", program);
            return Usage(program, true);
        }
    }
    const std::uint32_t seed = static_cast<std::uint32_t>(a.seed);
    std::vector<std::string> lines;
    bool gatesPassed = true;
    for (const Pairing& p : a.pairings) {
        SkatMatch match(a.ramsch);
        if (!match.ok) {
            std::fprintf(stderr, "the table could not be set up\n");
            return 1;
        }
        const int opponentLevel = (p.opponent.profile - kNormalStyle) / 5;
        const SkatResult r = match.Run(SkatLevelCode(p.level), SkatLevelCode(opponentLevel),
                                       p.opponent.random, a.deals, seed);
        const std::string pairing =
            "skat-level" + std::to_string(p.level) + "-vs-" + p.opponent.name;
        PrintSkatFigures(pairing, r, seed, a.ramsch, a.reasons);
        if (a.reasons)
            std::printf("  fall-backs of all computer seats:\n%s", match.FallbackReport().c_str());
        lines.push_back(MatchLine(pairing, r.deals, r.perDeal));
        const bool levelZeroSeats = !p.opponent.random && opponentLevel == 0;
        const bool passed =
            p.level == kHighestLevel && levelZeroSeats
                ? PassesLevelZeroGate(program, pairing, r, a.deals, seed, a.ramsch, a.reasons)
                : PassesGate(program, pairing, p.level, r.edge);
        gatesPassed = passed && gatesPassed;
    }
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
    return gatesPassed ? 0 : 1;
}

} // namespace duplicate
