// Schafkopf games saved at every step of the bidding, as the player's table asks it (the person
// at seat 0 answering by a pick among the answers offered, the computer seats by their own
// judgement, Continue between the questions), and each of them with one field of its rules
// record set to another value: every file the reader takes is played on to the end of its game
// as the table plays it (through the flow, its seats as saved), and a save of four computer
// seats also as the director closes a bidding (the seats left answer, the bidding steps once,
// play starts). No report may come up on the way and no card may break the rules; the saves
// themselves read as they were saved.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SavedGameTable.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/schafkopf/SchafkopfRounds.h"
#include "support/AlertRecorder.h"

namespace {

struct BiddingSave {
    std::string name;
    series::Options options;
    std::uint32_t seed = 0;
    bool person = false;
    ByteImage file;
};

// The seats of the player's table: the person takes the answer its pick number points to
// among those offered (in play a card), the computer seats answer and play by their own
// judgement, and after a round the table's Continue (its end of the bidding once play is due).
struct TableSeats : FourSeatChooser {
    explicit TableSeats(std::uint32_t firstPick) : pick(firstPick) {}
    std::uint32_t pick;
    FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override {
        if (seat < 0 && flow.Stage() == FourSeatStage::kBidding) {
            const auto* table = static_cast<const SchafkopfController*>(flow.Controller());
            return FourSeatChoice::Move(table->biddingPhase == kPhaseStartPlay
                                            ? FourSeatMove::EndBidding()
                                            : FourSeatMove::Continue());
        }
        if (seat < 0 || flow.IsComputerSeat(seat))
            return FourSeatChoice::Computer();
        std::vector<FourSeatMove> moves;
        for (const FourSeatMove& move : flow.LegalMoves(seat))
            if (flow.Stage() == FourSeatStage::kBidding || move.kind == FourSeatMoveKind::kCard)
                moves.push_back(move);
        if (moves.empty())
            return FourSeatChoice::Stop();
        return FourSeatChoice::Move(moves[pick++ % moves.size()]);
    }
};

// One move of the table's seats, then a stop.
struct OneTableMove : TableSeats {
    using TableSeats::TableSeats;
    bool moved = false;
    FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override {
        return moved ? FourSeatChoice::Stop() : TableSeats::Choose(flow, seat);
    }
    bool Moved(FourSeatTableFlow&, const FourSeatPlayed&) override {
        moved = true;
        return false;
    }
};

void SetPersonSeat(series::Series& s, bool person) {
    const std::uint8_t kinds[4] = {static_cast<std::uint8_t>(person ? 0 : 1), 1, 1, 1};
    s.table->SetSeatKinds(kinds);
}

// The flow of the player's table over the series' table: its rounds ask every question.
void AttachTableFlow(series::Series& s) {
    s.flow.KeepRoundsMadeBy(&MakeDialogueRounds);
    s.flow.Attach(s.table.get());
}

// Two whole deals, then a third one's bidding through the table's flow, saved before every
// move (with the phase the table shows: the deal while the seats are asked, then the bidding).
std::vector<BiddingSave> SavesAtEachStep(const char* rules, const series::Options& options,
                                         std::uint32_t seed, bool person) {
    std::vector<BiddingSave> saves;
    Table t(seed, options);
    series::Series& s = t.series;
    s.PlayDeal();
    s.PlayDeal();
    SetPersonSeat(s, person);
    AttachTableFlow(s);
    s.flow.Deal(false);
    s.flow.Apply(FourSeatMove::OwedSolo());
    s.flow.Apply(FourSeatMove::Ask());
    for (int step = 0; step < 40 && s.flow.Stage() == FourSeatStage::kBidding; ++step) {
        t.header.phase = SavedTablePhase(
            s.table->biddingPhase == kPhaseAsking ? TablePhase::kDeal : TablePhase::kBidding);
        saves.push_back({std::string(rules) + ", seed " + std::to_string(seed) +
                             (person ? ", the person at seat 0" : ", four computer seats") +
                             ", step " + std::to_string(step) + " (question " +
                             std::to_string(s.table->biddingPhase) + ")",
                         options, seed, person, t.Save()});
        OneTableMove one(seed + static_cast<std::uint32_t>(step));
        s.flow.PlayUntil(one);
        if (!one.moved)
            break;
    }
    return saves;
}

// What went wrong in the game played on: the harness's card faults and every box or report.
std::string Faults(const series::Series& s) {
    std::string faults;
    for (const std::string& failure : s.failures)
        for (const char* card : {"illegal card", "did not hold", "played twice", "no card for"})
            if (failure.find(card) != std::string::npos)
                faults += failure + "; ";
    for (const AlertBox& box : RecordedAlerts())
        faults += box.caption + " " + box.text + "; ";
    return faults;
}

// The table the file is read against and played on at: its seats as the save's.
struct ReadingTable {
    explicit ReadingTable(const BiddingSave& save) : table(41, save.options) {
        SetPersonSeat(table.series, save.person);
    }
    Table table;
};

enum class GoOn { kAtTheTable, kAsTheDirector };

// Reads the file and plays its game on; answers the faults ("" when it was refused, or played
// to its end without one).
std::string ReadAndPlayOn(const ByteImage& file, const BiddingSave& save, GoOn how,
                          bool* accepted) {
    ReadingTable live(save);
    StagedGame staged;
    *accepted = ReadGameFile(file, live.table.Set(), &staged) == ReadOutcome::kRead;
    if (!*accepted)
        return {};
    ReadingTable scratch(save);
    CommitGameFile(staged, scratch.table.Set(), true);
    series::Series& s = scratch.table.series;
    gSchafkopfComputerPlayer = s.table->Game();
    ResetAlertRecorder();
    if (how == GoOn::kAtTheTable) {
        AttachTableFlow(s);
        s.flow.Apply(FourSeatMove::Ask());
        TableSeats seats(save.seed);
        const FourSeatPlayEnd end = s.flow.PlayUntil(seats);
        // Rules that leave the person no game to name (no solo allowed, a game named before
        // it) hold the bidding there: a fault of the bidding, not of the file read.
        const int due = s.flow.SeatToMove();
        if (end == FourSeatPlayEnd::kStopped && due >= 0 && !s.flow.IsComputerSeat(due) &&
            s.flow.LegalMoves(due).empty())
            return Faults(s);
        if (end != FourSeatPlayEnd::kGameEnd)
            return "the game did not reach its end (" + std::to_string(static_cast<int>(end)) +
                   ", question " + std::to_string(s.table->biddingPhase) + ", seat " +
                   std::to_string(s.flow.SeatToMove()) + "); " + Faults(s);
        return Faults(s);
    }
    // The seats that answered are the first from the seat after the dealer.
    int answered = 0;
    while (answered < 4 && s.table->bids[(s.table->dealer + 1 + answered) % 4] != kBidNotAsked)
        ++answered;
    if (FinishBidding(s, answered))
        PlayOnToGameEnd(s);
    return Faults(s);
}

// The fields of the rules record that rule the game (the keys, names, stakes and statistics
// apart): every 16-bit word of them.
std::vector<std::size_t> RuleWords() {
    std::vector<std::size_t> words;
    for (std::size_t at = offsetof(SchafkopfOptions, partnershipMode);
         at < offsetof(SchafkopfOptions, currencyName); at += 2)
        words.push_back(at);
    for (std::size_t at = offsetof(SchafkopfOptions, laufendeFrom);
         at <= offsetof(SchafkopfOptions, shortDeck); at += 2)
        words.push_back(at);
    return words;
}

TEST(SavedBiddingRulesTest, EveryRuleOfASavedBiddingIsRefusedOrPlaysToTheEnd) {
    InstallAlertRecorder();
    series::Options callGame;
    series::Options twoCards; // with the suit solo, as the rules come by default
    twoCards.partnershipMode = 1;
    std::vector<BiddingSave> saves;
    for (const auto& [rules, options, seeds] :
         {std::tuple{"German call", callGame, std::vector<std::uint32_t>{3, 11}},
          std::tuple{"partner cards", twoCards, std::vector<std::uint32_t>{3}}})
        for (std::uint32_t seed : seeds)
            for (bool person : {false, true}) {
                const std::vector<BiddingSave> more = SavesAtEachStep(rules, options, seed, person);
                saves.insert(saves.end(), more.begin(), more.end());
            }
    const std::int16_t values[] = {0, 1, 2, -1};
    int accepted = 0;
    int refused = 0;
    for (const BiddingSave& save : saves) {
        SCOPED_TRACE(save.name);
        bool read = false;
        // As saved, the file reads and plays on.
        EXPECT_EQ(ReadAndPlayOn(save.file, save, GoOn::kAtTheTable, &read), "");
        EXPECT_TRUE(read) << "the save as it was written was refused";
        const std::size_t rules = RulesRecordAt(save.file);
        ASSERT_LE(rules + sizeof(SchafkopfOptions), save.file.size());
        for (std::size_t word : RuleWords())
            for (std::int16_t value : values) {
                ByteImage file = save.file;
                std::int16_t before = 0;
                std::memcpy(&before, file.data() + rules + word, 2);
                if (before == value)
                    continue;
                std::memcpy(file.data() + rules + word, &value, 2);
                SCOPED_TRACE("rules word " + std::to_string(word) + ": " + std::to_string(before) +
                             " made " + std::to_string(value));
                EXPECT_EQ(ReadAndPlayOn(file, save, GoOn::kAtTheTable, &read), "");
                (read ? accepted : refused) += 1;
                if (read && !save.person) {
                    EXPECT_EQ(ReadAndPlayOn(file, save, GoOn::kAsTheDirector, &read), "");
                }
                if (HasFailure())
                    return;
            }
    }
    // Both sides were met: rules that change nothing the bidding holds, and rules it contradicts.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

} // namespace
