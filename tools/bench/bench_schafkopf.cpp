// The benchmark of the computer card play: computer-only Schafkopf deals from a fixed seed,
// driven through the table's flow as a table of four computer seats drives them. It times each computer card choice
// (the seat's whole move) and each deal from the shuffle to the settlement, and prints their
// median and 99th percentile in microseconds and the deals per second. Run by scripts/bench.sh.
//
// The same deals are also played by four random-legal seats (the computer's bidding and
// announcements, a card drawn uniformly from the legal ones, entered as a human's card):
// their median deal is the floor that dealing, bidding and the seats' card memory cost, and
// deal_ratio, the computer's median over it, shows what the card choice adds.
//
// The Skat line is timed the same way before them: three computer seats from the deal through
// the auction and the declaration to the last trick, each card choice and each deal, printed
// as skat_card_choice_us, skat_deal_us and skat_deals_per_s; then the engine defenders' card
// choices in Hand games with Schwarz announced, where the claim check nests, as
// skat_claim_choice_us; then skat_random_deal_us, the median of the same deals played by
// random-legal seats (the computer's auction and declaration, a uniformly drawn legal card
// entered as a peer's), and skat_deal_ratio, the computer's median over it.
//
// Usage: schafkopf_bench [DEALS [PASSES]] (default 5000 deals, 3 passes). Every pass plays
// the same deals and cards (checked); each time counts with its fastest pass, as the
// machine is shared and a wall-clock time also holds the moments another process had the
// core. deals_per_s is that of the fastest computer pass.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/FourSeatBenchDeal.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/skat/SkatAuction.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

using bench::Clock;
using bench::Microseconds;
using bench::Percentile;

constexpr std::uint32_t kSeed = 2026;

// A table of four computer seats with the benchmark's options; the controller keeps pointers
// to the option records, so they live beside it.
struct BenchTable {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SchafkopfOptions options{};
    SchafkopfController table;

    bool Init() {
        SetSchafkopfOptionDefaults(&options);
        options.partnershipMode = 2;
        options.allPassRule = 2;
        options.allowedGames = 0x1FFF;
        options.withLaufende = 1;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        rules.seriesEnd = 1;
        if (!table.Init(&settings, &options, &rules, false))
            return false;
        const std::uint8_t computers[4] = {1, 1, 1, 1};
        table.SetSeatKinds(computers);
        table.listGames = 0;
        return true;
    }
};

using DealtCards = std::array<std::uint8_t, kDeckPlaces>;

struct Run {
    std::vector<double> cardTimes;    // microseconds, computer card choices only
    std::vector<double> dealTimes;    // microseconds, the deals that were played
    std::vector<DealtCards> dealt;    // each deal's cards as shuffled, played or not
    std::vector<std::uint8_t> played; // every card played, in the order of play
    double seconds = 0.0;             // the whole run of deals
    bool complete = false;            // false when a seat had no card to play
};

// Plays the seeded deals from a fresh table. Random seats draw their cards from a generator
// of their own, so that the deals' shuffles follow the same seed as with computer seats.
Run PlayDeals(long deals, bool randomSeats) {
    Run run;
    run.cardTimes.reserve(static_cast<std::size_t>(deals) * 32);
    run.dealTimes.reserve(static_cast<std::size_t>(deals));
    run.dealt.reserve(static_cast<std::size_t>(deals));
    run.played.reserve(static_cast<std::size_t>(deals) * 32);
    SeedRandom(kSeed);
    std::mt19937 draws(kSeed);
    auto bench = std::make_unique<BenchTable>();
    if (!bench->Init())
        return run;
    SchafkopfController& table = bench->table;
    FourSeatTableFlow flow(&table);
    flow.KeepRoundsMadeBy(&MakeAskingRounds);
    const Clock::time_point start = Clock::now();
    for (long d = 0; d < deals; ++d) {
        const Clock::time_point dealStart = Clock::now();
        // The deal through the table's flow, its bidding rounds asking from the first question.
        flow.Deal(false);
        flow.Apply(FourSeatMove::Ask());
        const bench::FourSeatDealPlayed deal =
            bench::PlayFourSeatDeal(flow, randomSeats, draws, run.cardTimes, run.played);
        if (!deal.complete)
            return run;
        if (deal.begun) {
            // The trick that decided the game booked it.
            run.dealTimes.push_back(Microseconds(Clock::now() - dealStart));
        }
        DealtCards cards;
        std::memcpy(cards.data(), table.dealtCards, cards.size());
        run.dealt.push_back(cards);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.complete = true;
    return run;
}

// Keeps in *best each card choice's and each deal's faster time of the two runs; false when
// the runs did not play the same cards.
bool KeepFaster(Run* best, const Run& again) {
    if (!again.complete || again.dealt != best->dealt || again.played != best->played ||
        again.dealTimes.size() != best->dealTimes.size() ||
        again.cardTimes.size() != best->cardTimes.size())
        return false;
    for (std::size_t i = 0; i < again.cardTimes.size(); ++i)
        best->cardTimes[i] = std::min(best->cardTimes[i], again.cardTimes[i]);
    for (std::size_t i = 0; i < again.dealTimes.size(); ++i)
        best->dealTimes[i] = std::min(best->dealTimes[i], again.dealTimes[i]);
    best->seconds = std::min(best->seconds, again.seconds);
    return true;
}

// Plays the seeded deals in several passes, each from a fresh table, computer and random
// seats taking turns so that both meet the machine in the same state, and keeps every card
// choice's and every deal's fastest pass: the deals are the same each pass, so a time that
// one pass alone shows is the machine's (another process held the core), not the deal's.
bool PlayPasses(long deals, int passes, Run* computer, Run* random) {
    for (int pass = 0; pass < passes; ++pass) {
        for (Run* best : {computer, random}) {
            Run run = PlayDeals(deals, best == random);
            if (pass == 0 && run.complete)
                *best = std::move(run);
            else if (pass == 0 || !KeepFaster(best, run))
                return false;
        }
    }
    return true;
}

// --- Skat ---

struct SkatRun {
    std::vector<double> cardTimes; // microseconds
    std::vector<double> dealTimes; // microseconds, deal to the last trick of the deals played
    double seconds = 0.0;
};

// A card drawn uniformly from the Skat seat's legal cards, to be entered as a peer's card; 0
// when it holds none.
int RandomSkatCard(SkatController& table, int seat, std::mt19937& draws) {
    int legal[kHandPlaces];
    int count = 0;
    for (std::uint8_t card : table.player->seats[seat].hand)
        if (card != 0 && table.player->IsLegalCard(seat, card) == 1)
            legal[count++] = FromSkatRankOrder(FromPlayerCardCode(card));
    return count > 0 ? legal[draws() % count] : 0;
}

// The seats of a timing run at the flow's loop: the computer bids and declares; in the tricks
// each computer card is timed (the times of the seats timed), or a random seat plays a random
// legal card.
struct TimedSkatSeats : SkatChooser {
    std::vector<double>& times;
    std::mt19937* draws;  // random seats: their generator
    int untimedSeat = -1; // a seat whose cards are not timed
    Clock::time_point cardStart;

    TimedSkatSeats(std::vector<double>& t, std::mt19937* d) : times(t), draws(d) {}
    SkatChoice Choose(SkatTableFlow& flow, int seat) override {
        if (flow.Stage() != SkatFlowStage::kTrickPlay)
            return SkatChoice::Computer();
        if (draws) {
            const int card = RandomSkatCard(*flow.Controller(), seat, *draws);
            return card ? SkatChoice::Move(SkatMove::Card(seat, card)) : SkatChoice::Stop();
        }
        cardStart = Clock::now();
        return SkatChoice::Computer();
    }
    bool Moved(SkatTableFlow&, const SkatPlayed& played) override {
        if (played.stage == SkatFlowStage::kTrickPlay && !draws && played.seat != untimedSeat)
            times.push_back(Microseconds(Clock::now() - cardStart));
        return true;
    }
};

// Seeded computer-only Skat deals; all passed is Ramsch. The seats' strategy codes take turns
// over the engine's and the computer player's groups. Random seats bid and declare as the
// computer does and play random-legal cards from a generator of their own.
SkatRun PlaySkatDeals(long deals, bool randomSeats = false) {
    SkatRun run;
    SeedRandom(kSeed);
    std::mt19937 draws(kSeed);
    auto settings = std::make_unique<SettingsBody>();
    settings->grandOuvertValue = 24;
    settings->skatGrandBase24 = 1;
    settings->skatDefaultStrategy = 7;
    settings->skatRamschOnPass = 1;
    auto table = std::make_unique<SkatController>();
    if (!table->Initialize(settings.get(), 0))
        return run;
    table->SetSeatKinds(1, 1, 1);
    SkatTableFlow flow(table.get());
    // The timing run books no deal: the list and the seats' styles stay as the deals find them.
    flow.SetBookedElsewhere(true);
    TimedSkatSeats seats(run.cardTimes, randomSeats ? &draws : nullptr);
    constexpr int kCodes[] = {10, 20, 27, 7, 15, 24};
    const Clock::time_point start = Clock::now();
    for (long d = 0; d < deals; ++d) {
        for (int seat = 0; seat < 3; ++seat)
            table->SetSeatProfile(kCodes[(d + seat) % std::size(kCodes)], seat);
        const Clock::time_point dealStart = Clock::now();
        flow.StartDeal(false);
        const SkatPlayEnd end = flow.PlayUntil(seats);
        // A declarer that cannot reach its bid gives up: the deal is not played.
        if (!table->gameDeclared)
            continue;
        if (end != SkatPlayEnd::kGameEnd)
            return run;
        run.dealTimes.push_back(Microseconds(Clock::now() - dealStart));
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

// Seeded Hand games with Schwarz announced (Grand and Spades in turn) declared by seat 0 at
// 18, every seat at code 14, so that both defenders are the engine's: the times of the
// defenders' card choices, where a defender without a trick asks whether the declarer's cards
// are safe and that check plays the trick out by the same seats, nesting to its depth guard.
std::vector<double> PlaySkatSchwarzDefence(long deals) {
    std::vector<double> times;
    SeedRandom(kSeed + 1);
    auto settings = std::make_unique<SettingsBody>();
    settings->grandOuvertValue = 24;
    settings->skatGrandBase24 = 1;
    settings->skatDefaultStrategy = 7;
    auto table = std::make_unique<SkatController>();
    if (!table->Initialize(settings.get(), 0))
        return times;
    for (int seat = 0; seat < 3; ++seat)
        table->SetSeatProfile(14, seat);
    SkatTableFlow flow(table.get());
    flow.SetBookedElsewhere(true);
    // Seat 0 declares as a person at its table: the fixed hand game, then the computer's
    // cards, the defenders' timed.
    struct HandGameSeats : TimedSkatSeats {
        SkatMove declaration;
        SkatController& table;
        HandGameSeats(std::vector<double>& t, SkatController& c)
            : TimedSkatSeats(t, nullptr), table(c) {
            untimedSeat = 0;
        }
        SkatChoice Choose(SkatTableFlow& flow, int seat) override {
            if (flow.Stage() != SkatFlowStage::kDeclaration)
                return TimedSkatSeats::Choose(flow, seat);
            table.SetSeatKinds(0, 1, 1);
            return SkatChoice::Move(declaration);
        }
        bool Moved(SkatTableFlow& flow, const SkatPlayed& played) override {
            if (played.stage == SkatFlowStage::kDeclaration)
                table.SetSeatKinds(1, 1, 1);
            return TimedSkatSeats::Moved(flow, played);
        }
    } seats(times, *table);
    constexpr SkatDeclarationWord kWords[] = {
        kDeclGrand | kDeclHand | kDeclSchneider | kDeclSchwarz,
        kDeclSpades | kDeclHand | kDeclSchneider | kDeclSchwarz};
    for (long d = 0; d < deals; ++d) {
        table->SetSeatKinds(1, 1, 1);
        // No auction: seat 0 takes the game by hand at 18.
        flow.StartDeal(false, false);
        flow.Apply(SkatMove::TakeGame(0, true));
        seats.declaration = SkatMove::Declaration(0, kWords[d % std::size(kWords)],
                                                  table->deck[30], table->deck[31], true);
        flow.PlayUntil(seats);
        table->SetSeatKinds(1, 1, 1);
    }
    return times;
}

// The Skat deals in several passes, each time kept at its fastest pass.
SkatRun PlaySkatPasses(long deals, int passes, bool randomSeats = false) {
    SkatRun best = PlaySkatDeals(deals, randomSeats);
    for (int pass = 1; pass < passes; ++pass) {
        const SkatRun again = PlaySkatDeals(deals, randomSeats);
        if (again.cardTimes.size() != best.cardTimes.size() ||
            again.dealTimes.size() != best.dealTimes.size())
            break;
        for (std::size_t i = 0; i < again.cardTimes.size(); ++i)
            best.cardTimes[i] = std::min(best.cardTimes[i], again.cardTimes[i]);
        for (std::size_t i = 0; i < again.dealTimes.size(); ++i)
            best.dealTimes[i] = std::min(best.dealTimes[i], again.dealTimes[i]);
        best.seconds = std::min(best.seconds, again.seconds);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const long deals = argc > 1 ? std::max(1L, std::atol(argv[1])) : 5000;
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    Run computer;
    Run random;
    if (!PlayPasses(deals, passes, &computer, &random)) {
        std::fprintf(stderr, "a seat had no card to play, or the passes played other cards\n");
        return 1;
    }
    if (random.dealt != computer.dealt) {
        std::fprintf(stderr, "the random-legal seats were dealt other cards\n");
        return 1;
    }
    const double seconds = computer.seconds;
    const double dealMedian = Percentile(computer.dealTimes, 0.5);
    const double randomMedian = Percentile(random.dealTimes, 0.5);
    std::printf("deals %ld, played %zu, cards %zu\n", deals, computer.dealTimes.size(),
                computer.cardTimes.size());
    const SkatRun skat = PlaySkatPasses(deals, passes);
    std::printf("skat deals %ld, played %zu, cards %zu\n", deals, skat.dealTimes.size(),
                skat.cardTimes.size());
    std::printf("skat_card_choice_us median=%.1f p99=%.1f\n", Percentile(skat.cardTimes, 0.5),
                Percentile(skat.cardTimes, 0.99));
    std::printf("skat_deal_us median=%.1f p99=%.1f\n", Percentile(skat.dealTimes, 0.5),
                Percentile(skat.dealTimes, 0.99));
    std::printf("skat_deals_per_s %.1f\n",
                skat.seconds > 0 ? static_cast<double>(deals) / skat.seconds : 0.0);
    // The claim-check defence is slow by design: a tenth of the deals.
    const std::vector<double> claimTimes = PlaySkatSchwarzDefence(std::max(1L, deals / 10));
    std::printf("skat_claim_choice_us median=%.1f p99=%.1f\n", Percentile(claimTimes, 0.5),
                Percentile(claimTimes, 0.99));
    const double skatMedian = Percentile(skat.dealTimes, 0.5);
    const double skatRandomMedian = Percentile(PlaySkatPasses(deals, passes, true).dealTimes, 0.5);
    std::printf("skat_random_deal_us median=%.1f\n", skatRandomMedian);
    std::printf("skat_deal_ratio %.2f\n",
                skatRandomMedian > 0 ? skatMedian / skatRandomMedian : 0.0);
    std::printf("random_deal_us median=%.1f\n", randomMedian);
    std::printf("deal_ratio %.2f\n", randomMedian > 0 ? dealMedian / randomMedian : 0.0);
    std::printf("card_choice_us median=%.1f p99=%.1f\n", Percentile(computer.cardTimes, 0.5),
                Percentile(computer.cardTimes, 0.99));
    std::printf("deal_us median=%.1f p99=%.1f\n", dealMedian, Percentile(computer.dealTimes, 0.99));
    std::printf("deals_per_s %.1f\n", seconds > 0 ? static_cast<double>(deals) / seconds : 0.0);
    return 0;
}
