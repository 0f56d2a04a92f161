// The benchmark of the Doppelkopf computer play: computer-only deals from a fixed seed at the
// table controller, driven through the table's flow as a table of four computer seats drives
// them (the deal, the reservations with exchange and throw-in, the cards, the end of the
// game). It times each computer card
// choice (the seat's whole move, announcements included) and each deal from the shuffle to the
// settlement, and prints their median and 99th percentile in microseconds and the deals per
// second. Run by scripts/bench.sh before the Schafkopf benchmark.
//
// The same deals are also played by four random-legal seats (the computer's reservations and
// announcements, a card drawn uniformly from the legal ones, entered as a human's card):
// doppelkopf_random_deal_us is their median deal, the floor that dealing, the reservations and
// the seats' card memory cost, and doppelkopf_deal_ratio the computer's median over it.
//
// Usage: doppelkopf_bench [DEALS [PASSES]] (default 2000 deals, 3 passes). Every pass plays the
// same deals and cards (checked); each time counts with its fastest pass.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "platform/Random.h"
#include "BenchTiming.h"
#include "FourSeatBenchDeal.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

using bench::Clock;
using bench::Microseconds;
using bench::Percentile;

constexpr std::uint32_t kSeed = 2026;

// Four computer seats with the default rules, the card exchange and throw-ins on.
struct BenchTable {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    DoppelkopfController table;

    bool Init() {
        SetDoppelkopfOptionDefaults(&rules);
        rules.cardExchange = 1;
        rules.exchangeTrumpLimit = 3;
        rules.throwInAllowed = 1;
        rules.allowedGames = 0x1fff | kWordMarriage;
        rules.seriesEnd = kSeriesEndNever;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        if (!table.Init(&settings, &rules, false, true))
            return false;
        const std::uint8_t computers[4] = {1, 1, 1, 1};
        table.SetSeatKinds(computers);
        table.listGames = 0;
        return true;
    }
};

struct Run {
    std::vector<double> cardTimes; // microseconds
    std::vector<double> dealTimes; // microseconds, every deal to its settlement
    std::vector<std::uint8_t> played;
    double seconds = 0.0;
    bool complete = false;
};

// Random seats draw their cards from a generator of their own, so that the deals' shuffles
// follow the same seed as with computer seats. Every deal is booked, a throw-in or a refused
// exchange too.
Run PlayDeals(long deals, bool randomSeats) {
    Run run;
    SeedRandom(kSeed);
    std::mt19937 draws(kSeed);
    auto bench = std::make_unique<BenchTable>();
    if (!bench->Init())
        return run;
    DoppelkopfController& table = bench->table;
    FourSeatTableFlow flow(&table);
    flow.KeepRoundsMadeBy(&MakeAskingRounds);
    const Clock::time_point start = Clock::now();
    for (long d = 0; d < deals; ++d) {
        const Clock::time_point dealStart = Clock::now();
        // The deal through the table's flow, its bidding rounds asking from the first question.
        flow.Deal(false);
        flow.Apply(FourSeatMove::Ask());
        if (!bench::PlayFourSeatDeal(flow, randomSeats, draws, run.cardTimes, run.played).complete)
            return run;
        // The trick that decided a game booked it; the bidding's step that ended a deal before
        // play booked that one.
        run.dealTimes.push_back(Microseconds(Clock::now() - dealStart));
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.complete = true;
    return run;
}

} // namespace

// The deals in several passes, each deal's and card's time kept at its fastest pass; false
// when a pass played other cards.
bool PlayPasses(long deals, int passes, bool randomSeats, Run* best) {
    *best = PlayDeals(deals, randomSeats);
    for (int pass = 1; pass < passes && best->complete; ++pass) {
        const Run again = PlayDeals(deals, randomSeats);
        if (!again.complete || again.played != best->played ||
            again.cardTimes.size() != best->cardTimes.size() ||
            again.dealTimes.size() != best->dealTimes.size())
            return false;
        for (std::size_t i = 0; i < again.cardTimes.size(); ++i)
            best->cardTimes[i] = std::min(best->cardTimes[i], again.cardTimes[i]);
        for (std::size_t i = 0; i < again.dealTimes.size(); ++i)
            best->dealTimes[i] = std::min(best->dealTimes[i], again.dealTimes[i]);
        best->seconds = std::min(best->seconds, again.seconds);
    }
    return best->complete;
}

int main(int argc, char** argv) {
    const long deals = argc > 1 ? std::max(1L, std::atol(argv[1])) : 2000;
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    Run best;
    Run random;
    if (!PlayPasses(deals, passes, false, &best) || !PlayPasses(deals, passes, true, &random)) {
        std::fprintf(stderr, "a seat played no card, or the passes played other cards\n");
        return 1;
    }
    const double dealMedian = Percentile(best.dealTimes, 0.5);
    const double randomMedian = Percentile(random.dealTimes, 0.5);
    std::printf("doppelkopf deals %ld, cards %zu\n", deals, best.cardTimes.size());
    std::printf("doppelkopf_card_choice_us median=%.1f p99=%.1f\n",
                Percentile(best.cardTimes, 0.5), Percentile(best.cardTimes, 0.99));
    std::printf("doppelkopf_deal_us median=%.1f p99=%.1f\n", dealMedian,
                Percentile(best.dealTimes, 0.99));
    std::printf("doppelkopf_deals_per_s %.1f\n",
                best.seconds > 0 ? static_cast<double>(deals) / best.seconds : 0.0);
    std::printf("doppelkopf_random_deal_us median=%.1f\n", randomMedian);
    std::printf("doppelkopf_deal_ratio %.2f\n", randomMedian > 0 ? dealMedian / randomMedian : 0.0);
    return 0;
}
