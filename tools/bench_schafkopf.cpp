// The benchmark of the computer card play: computer-only Schafkopf deals from a fixed seed,
// driven in the order of the director's automatic play. It times each computer card choice
// (the seat's whole move) and each deal from the shuffle to the settlement, and prints their
// median and 99th percentile in microseconds and the deals per second. Run by scripts/bench.sh.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Nearest-rank percentile without interpolation; the vector is taken by value, so sorting leaves
// the caller's samples in order. With 100 values and share 0.99 the index is 0.99 * 99 + 0.5 =
// 98.51, cut to 98, the 99th smallest.
double Percentile(std::vector<double> values, double share) {
    // Must come first: on an empty vector size() - 1 would wrap round to a huge unsigned number.
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

} // namespace

int main(int argc, char** argv) {
    // atol gives 0 for text that is no number, so such an argument, like zero or a negative one,
    // runs a single deal.
    const long deals = argc > 1 ? std::max(1L, std::atol(argv[1])) : 5000;
    SeedRandom(2026);
    static SettingsBody settings{};
    static DoppelkopfOptions rules{};
    static SchafkopfOptions options{};
    // The defaults go in first, so that the choices below are not overwritten by them.
    SetSchafkopfOptionDefaults(&options);
    options.partnershipMode = 2;
    options.allPassRule = 2;
    options.allowedGames = 0x1FFF;
    options.withLaufende = 1;
    settings.seriesEnd = 1;
    settings.tableMode = 1;
    rules.seriesEnd = 1;
    SchafkopfController table;
    if (!table.Init(&settings, &options, &rules, false))
        return 1;
    const std::uint8_t computers[4] = {1, 1, 1, 1};
    table.SetSeatKinds(computers);
    table.listGames = 0;

    std::vector<double> cardTimes;
    std::vector<double> dealTimes;
    // Room for 8 tricks of 4 cards a deal, so that no reallocation falls inside a timed deal.
    cardTimes.reserve(static_cast<std::size_t>(deals) * 32);
    dealTimes.reserve(static_cast<std::size_t>(deals));
    char text[kNameTextSize];
    char second[kNameTextSize];
    const Clock::time_point start = Clock::now();
    for (long d = 0; d < deals; ++d) {
        const Clock::time_point dealStart = Clock::now();
        table.NewDeal(false);
        table.bids[0] = 0;
        for (int n = 0; n < 4; ++n) {
            int suit = 0;
            // The bids start left of the dealer and end with the dealer: dealer 2 gives seats 3,
            // 0, 1, 2.
            table.EvaluateAndBid((table.dealer + 1 + n) % 4, &suit);
        }
        table.StepBidding(0);
        SchafkopfComputerPlayer& game = *table.Game();
        CopyGameType(&table.humanGameType, &game.seats[0].bid);
        // A deal that does not start adds no deal time, but it still counts in the total time and
        // in the deals per second.
        if (!table.StartPlay())
            continue;
        while (!table.IsGameDecided()) {
            table.BeginTrick(true);
            int seat = game.leader;
            for (int n = 0; n < 4; ++n) {
                bool claim = false;
                // Only the move itself is inside this clock; removing the card and noting the play
                // count towards the deal's time alone.
                const Clock::time_point cardStart = Clock::now();
                table.PlayComputerTurn(seat, text, second, &claim);
                cardTimes.push_back(Microseconds(Clock::now() - cardStart));
                table.RemoveHandCard(seat);
                table.NotePlayTime(seat, -1);
                seat = (seat + 1) % 4;
            }
            bool changed = false;
            // The qualified name calls the base class version directly, even where the Schafkopf
            // controller overrides it.
            table.DoppelkopfController::EndTrick(&changed);
        }
        table.EndGame(0, 1);
        dealTimes.push_back(Microseconds(Clock::now() - dealStart));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("deals %ld, played %zu, cards %zu\n", deals, dealTimes.size(), cardTimes.size());
    std::printf("card_choice_us median=%.1f p99=%.1f\n", Percentile(cardTimes, 0.5),
                Percentile(cardTimes, 0.99));
    std::printf("deal_us median=%.1f p99=%.1f\n", Percentile(dealTimes, 0.5),
                Percentile(dealTimes, 0.99));
    std::printf("deals_per_s %.1f\n", seconds > 0 ? static_cast<double>(deals) / seconds : 0.0);
    return 0;
}
