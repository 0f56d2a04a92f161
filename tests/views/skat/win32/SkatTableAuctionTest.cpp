// The auction at the Skat table, played through the table's controls against computer seats
// whose bid limits the test fixes: who wins and at what bid, the duels of the computer seats,
// the speech in the name plates and the sounds, the human's controls and their refusals, and
// the moves of remote seats at a network table.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/skat/SkatBidValues.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Pictures.h"
#include "tournament/SeatActions.h"
#include "views/win32/SkatTestTable.h"

namespace skat_table {
namespace {

// The values one can bid, from the rules: a suit game is worth 9, 10, 11 or 12 times its
// level (2 and up), a Grand 24 times, and the Null games 23, 35, 46 and 59. Values to 120.
std::vector<int> RuleLadder() {
    std::set<int> values = {23, 35, 46, 59};
    for (int base : {9, 10, 11, 12, 24})
        for (int level = 2; base * level <= 120; ++level)
            values.insert(base * level);
    return {values.lower_bound(18), values.end()};
}

int NextBid(int bid) {
    for (int value : RuleLadder())
        if (value > bid)
            return value;
    return gBidValues[gBidValueCount - 1];
}

// The auction as the rules have it. Middlehand bids to forehand, rearhand to the survivor; a
// bidder raises while the next value is within its limit (the human by the list jumps to its
// limit at once), a listener holds every bid within its limit, so equal limits leave the game
// with the listener. When nobody bid, forehand plays at 18 if it can, else the game is passed.
struct Outcome {
    int declarer; // -1: passed
    int bid;
};

Outcome RuleAuction(int dealer, const int limits[3], bool humanJumps) {
    const int forehand = (dealer + 1) % 3, middlehand = (dealer + 2) % 3, rearhand = dealer;
    int bid = 17;
    auto duel = [&](int bidder, int listener) {
        if (bidder == 0 && humanJumps) {
            if (limits[0] <= bid)
                return listener;
            bid = limits[0];
            return limits[listener] >= bid ? listener : 0;
        }
        if (NextBid(bid) > limits[bidder])
            return listener;
        if (limits[bidder] > limits[listener]) {
            bid = NextBid(std::max(limits[listener], bid));
            return bidder;
        }
        bid = limits[bidder];
        return listener;
    };
    const int survivor = duel(middlehand, forehand);
    const int winner = duel(rearhand, survivor);
    if (bid == 17)
        return limits[winner] >= 18 ? Outcome{winner, 18} : Outcome{-1, 17};
    return {winner, bid};
}

enum class Human { kPasses, kRaises, kHolds, kJumps };

class SkatTableAuctionTest : public SkatTableTest {
  protected:
    void SetUp() override {
        SkatTableTest::SetUp();
        fixed = UseFixedLimits();
        fixed->humanWorth = 17;
        // The bid list as the table window fills it: "***", then the ladder.
        SendDlgItemMessageA(window, kSkatBidList, CB_RESETCONTENT, 0, 0);
        SendDlgItemMessageA(window, kSkatBidList, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>("***"));
        for (int i = 1; i < gBidValueCount; ++i)
            SendDlgItemMessageA(window, kSkatBidList, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(std::to_string(gBidValues[i]).c_str()));
    }

    // Plays the human's side as the row says until the auction is over: the table's phase
    // then says how it ended (3 a computer's game or a passed one, 2 the human's).
    void PlayHuman(Human human, int limit) {
        for (int turn = 0; turn < 80 && table->phase == TablePhase::kDeal; ++turn) {
            if (Visible(kSkatTakeSkat) && Enabled(kSkatTakeSkat)) {
                Click(human != Human::kPasses && limit >= 18 ? kSkatTakeSkat : kSkatPass);
            } else if (Visible(kSkatHold)) {
                Click(human != Human::kPasses && game->bid <= limit ? kSkatHold : kSkatPass);
            } else if (Visible(kSkatRaise)) {
                if (human == Human::kPasses || NextBid(game->bid) > limit) {
                    Click(kSkatPass);
                } else if (human == Human::kJumps) {
                    ASSERT_TRUE(Choose(kSkatBidList, std::to_string(limit).c_str()));
                } else {
                    Click(kSkatRaise);
                }
            } else {
                FAIL() << "the human has no control to use";
            }
        }
        ASSERT_NE(table->phase, TablePhase::kDeal) << "the auction did not end";
    }
    Outcome TableOutcome() {
        if (game->bid <= 17)
            return {-1, 17};
        return {game->GetDeclarer(), game->bid};
    }
    // The speech written into each seat's name plate, in order; a redraw repeating the last
    // speech of a seat is not a new one.
    std::vector<std::vector<std::string>> PlateTexts(const std::set<std::string>& wanted) {
        static constexpr int kPlates[3] = {32, 33, 35};
        RECT plates[3];
        for (int seat = 0; seat < 3; ++seat)
            table->GetElementRect(kPlates[seat] + (table->TableSize() >= 2 ? 4 : 0),
                                  &plates[seat]);
        std::vector<std::vector<std::string>> said(3);
        for (const DrawnText& text : texts) {
            if (!wanted.count(text.text))
                continue;
            int nearest = 0;
            long best = -1;
            for (int seat = 0; seat < 3; ++seat) {
                const long dx = text.h - plates[seat].left, dy = text.v - plates[seat].top;
                if (best < 0 || dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    nearest = seat;
                }
            }
            if (said[nearest].empty() || said[nearest].back() != text.text)
                said[nearest].push_back(text.text);
        }
        return said;
    }

    SkatFixedLimitsController* fixed = nullptr;
};

TEST_F(SkatTableAuctionTest, EveryDealerAndLimitEndsAsTheRulesHaveIt) {
    ASSERT_GT(gBidValueCount, 20);
    for (std::size_t i = 0; i < RuleLadder().size() && RuleLadder()[i] <= 120; ++i)
        ASSERT_EQ(gBidValues[i + 1], RuleLadder()[i]) << "the table's ladder is not the rules'";
    const int top = gBidValues[gBidValueCount - 1];
    const int computerLimits[] = {17, 18, 20, 23, 24, 48, top};
    struct HumanRow {
        Human human;
        int limit;
    };
    const HumanRow humans[] = {{Human::kPasses, 0},
                               {Human::kHolds, 18},
                               {Human::kRaises, 24},
                               {Human::kJumps, 23},
                               {Human::kRaises, 48}};
    for (int dealer = 0; dealer < 3; ++dealer)
        for (int first : computerLimits)
            for (int second : computerLimits)
                for (const HumanRow& row : humans) {
                    const int limits[3] = {row.limit, first, second};
                    fixed->limits[1] = static_cast<std::int16_t>(first);
                    fixed->limits[2] = static_cast<std::int16_t>(second);
                    StartAuction(dealer);
                    ASSERT_EQ(table->phase, TablePhase::kDeal);
                    PlayHuman(row.human, row.limit);
                    const Outcome expected =
                        RuleAuction(dealer, limits, row.human == Human::kJumps);
                    const Outcome got = TableOutcome();
                    SCOPED_TRACE("dealer " + std::to_string(dealer) + " limits " +
                                 std::to_string(first) + "/" + std::to_string(second) +
                                 " human " + std::to_string(row.limit));
                    EXPECT_EQ(got.bid, expected.bid);
                    if (expected.declarer >= 0) {
                        EXPECT_EQ(got.declarer, expected.declarer);
                    }
                    // The human takes the skat; a computer declarer's game (or a passed
                    // game) goes on into play, a passed game into the next deal, an overbid
                    // into the game's end.
                    if (expected.declarer == 0)
                        EXPECT_EQ(table->phase, TablePhase::kBidding);
                    else
                        EXPECT_TRUE(table->phase == TablePhase::kPlay ||
                                    table->phase == TablePhase::kGameOver ||
                                    table->phase == TablePhase::kDeal)
                            << static_cast<int>(table->phase);
                }
}

// Dealer 0: middlehand (seat 2) opens a duel against forehand (seat 1) before the human acts.
TEST_F(SkatTableAuctionTest, ADuelClimbsInAtMostTenBidsAndNeverPastTheAnswerer) {
    gSettings->body.soundOn = 1;
    // The bids are asked for with sound on and heard by the observer; the playback sink takes
    // them, so that no bid is played out at its real length.
    SetSoundSink([](const SoundSinkEntry&) { return true; });
    const int top = gBidValues[gBidValueCount - 1];
    struct Row {
        int bidder, answerer;
    };
    for (const Row& row : {Row{48, 24}, Row{top, 18}, Row{top, 20}, Row{18, top},
                           Row{48, 48}, Row{top, top}, Row{30, 60}}) {
        SCOPED_TRACE(std::to_string(row.bidder) + " against " + std::to_string(row.answerer));
        fixed->limits[2] = static_cast<std::int16_t>(row.bidder);
        fixed->limits[1] = static_cast<std::int16_t>(row.answerer);
        sounds.clear();
        waits.clear();
        StartAuction(0);
        std::vector<int> bids;
        int holds = 0;
        for (const Sound& sound : sounds) {
            if (sound.event > 1017 && sound.event < 1400) {
                EXPECT_EQ(sound.seat, 2);
                bids.push_back(sound.event - 1000);
            } else if (sound.event == 1516) {
                EXPECT_EQ(sound.seat, 1);
                ++holds;
            }
        }
        ASSERT_FALSE(bids.empty());
        EXPECT_LE(bids.size(), 10u);
        for (std::size_t i = 1; i < bids.size(); ++i)
            EXPECT_LT(bids[i - 1], bids[i]);
        EXPECT_LE(bids.back(), NextBid(row.answerer));
        EXPECT_EQ(std::count(waits.begin(), waits.end(), 40u), holds);
        if (row.bidder > row.answerer) {
            EXPECT_EQ(bids.back(), NextBid(row.answerer)) << "the answerer passes the first bid past it";
            EXPECT_EQ(holds + 1, static_cast<int>(bids.size()));
            EXPECT_EQ(sounds.back(), (Sound{1517, 1}));
            EXPECT_TRUE(table->Passed(1) && !table->Passed(2));
        } else {
            EXPECT_EQ(bids.back(), row.bidder) << "the bidder climbs to its own limit";
            EXPECT_EQ(holds, static_cast<int>(bids.size()));
            EXPECT_EQ(sounds.back(), (Sound{1517, 2})) << "the bidder's pass sounds with sound on";
            EXPECT_TRUE(table->Passed(2) && !table->Passed(1));
        }
        EXPECT_EQ(game->bid, bids.back());
        EXPECT_FALSE(table->Waiting(0)) << "rearhand entered";
    }
}

// Speech and sounds in order, for the Part's small auctions.
TEST_F(SkatTableAuctionTest, PlatesAndSoundsFollowTheAuction) {
    const std::set<std::string> speech = {"I pass!", "I have it!", "I deal!", "18", "20"};
    using Plates = std::vector<std::vector<std::string>>;
    struct Row {
        const char* name;
        int dealer, first, second;
        std::vector<int> clicks; // after the start
        Plates plates;           // seats 0, 1, 2
        std::vector<Sound> events;
        int declarer, bid;
    };
    const Row rows[] = {
        // The human forehand: middlehand passes at once, rearhand bids 18 and 20, then passes.
        // The human's plate says that he holds.
        {"forehand", 2, 17, 20, {kSkatHold, kSkatHold, kSkatTakeSkat},
         {{"I have it!"}, {"I pass!"}, {"I deal!", "18", "20", "I pass!"}},
         {{1517, 1}, {1018, 2}, {1020, 2}, {1517, 2}}, 0, 20},
        // The human rearhand: seat 2 passes at once; the human passes; seat 1 is left alone
        // with nobody bid and a limit of 17: a passed game, said by nobody.
        {"rearhand, all pass", 0, 17, 17, {kSkatPass}, {{"I deal!"}, {}, {"I pass!"}},
         {{1517, 2}}, -1, 17},
        // The human middlehand passes at once; rearhand (seat 1) passes to forehand (seat 2),
        // who was asked alone and passes too.
        {"lone forehand passes", 1, 17, 17, {kSkatPass},
         {{}, {"I deal!", "I pass!"}, {"I pass!"}}, {{1517, 1}, {1549, 2}}, -1, 17},
        // ... or takes the game at 18 without a word.
        {"lone forehand plays", 1, 17, 20, {kSkatPass}, {{}, {"I deal!", "I pass!"}, {}},
         {{1517, 1}}, 2, 18},
        // The human middlehand bids 18; forehand (seat 2) holds; 20: forehand passes, and
        // rearhand (seat 1) passes the human at once. The human's plate carries his bids, then,
        // drawn again as rearhand enters, that he holds the 20.
        {"middlehand", 1, 17, 18, {kSkatRaise, kSkatRaise, kSkatTakeSkat},
         {{"18", "20", "I have it!"}, {"I deal!", "I pass!"}, {"I have it!", "I pass!"}},
         {{1516, 2}, {1517, 2}, {1517, 1}}, 0, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fixed->limits[1] = static_cast<std::int16_t>(row.first);
        fixed->limits[2] = static_cast<std::int16_t>(row.second);
        RecordTexts();
        sounds.clear();
        StartAuction(row.dealer);
        for (int id : row.clicks)
            Click(id);
        // A computer declarer's game (or a Ramsch) goes on into play after the auction: its
        // speech and sounds come first, in order; what the play adds follows them.
        Plates plates = PlateTexts(speech);
        for (std::size_t seat = 0; seat < plates.size() && seat < row.plates.size(); ++seat)
            if (plates[seat].size() > row.plates[seat].size() && row.declarer != 0)
                plates[seat].resize(row.plates[seat].size());
        EXPECT_EQ(plates, row.plates);
        std::vector<Sound> events;
        for (const Sound& sound : sounds)
            if (sound.event >= 1000 && sound.event < 1600 && sound.event != 1507)
                events.push_back(sound);
        if (events.size() > row.events.size() && row.declarer != 0) {
            for (std::size_t n = row.events.size(); n < events.size(); ++n)
                EXPECT_TRUE(events[n].event < 1000 + 18 || events[n].event > 1000 + 264)
                    << "a bid said after the auction: " << events[n].event;
            events.resize(row.events.size());
        }
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(TableOutcome().bid, row.bid);
        if (row.declarer >= 0) {
            EXPECT_EQ(game->GetDeclarer(), row.declarer);
        }
    }
}

TEST_F(SkatTableAuctionTest, TheHumansControlsAndTheirRefusals) {
    // Nobody bid and both opponents passed: the human forehand may still pass, or take the
    // skat, which makes the bid 18.
    fixed->limits[1] = fixed->limits[2] = 17;
    StartAuction(2);
    EXPECT_TRUE(Visible(kSkatPass) && Enabled(kSkatPass));
    EXPECT_TRUE(Enabled(kSkatTakeSkat) && Enabled(kSkatHandButton));
    EXPECT_FALSE(Visible(kSkatRaise) || Visible(kSkatHold) || Visible(kSkatBidList));
    Click(kSkatTakeSkat);
    EXPECT_EQ(game->bid, 18);
    EXPECT_EQ(table->phase, TablePhase::kBidding);

    // The human rearhand after a duel that reached 20: a list value below the bid shows the
    // bid again and says nothing; Raise then bids on from 20.
    fixed->limits[1] = 24;
    fixed->limits[2] = 20;
    StartAuction(0);
    ASSERT_EQ(game->bid, 20);
    EXPECT_EQ(SelectedEntry(kSkatBidList), "20");
    sounds.clear();
    ASSERT_TRUE(Choose(kSkatBidList, "18"));
    EXPECT_EQ(SelectedEntry(kSkatBidList), "20");
    EXPECT_EQ(game->bid, 20);
    EXPECT_TRUE(sounds.empty());
    Click(kSkatRaise);
    EXPECT_EQ(game->bid, 22);
    EXPECT_EQ(game->bidLimits[0], 22) << "the human's limit follows its bid";
    EXPECT_EQ(SelectedEntry(kSkatBidList), "22");

    // Raise at the top of the ladder beeps and bids the top again.
    const int top = gBidValues[gBidValueCount - 1];
    fixed->limits[1] = fixed->limits[2] = static_cast<std::int16_t>(top);
    StartAuction(1);
    ASSERT_TRUE(Choose(kSkatBidList, std::to_string(top).c_str()));
    ASSERT_EQ(game->bid, top);
    const std::uint32_t beeps = SysBeepCount();
    Click(kSkatRaise);
    EXPECT_EQ(SysBeepCount(), beeps + 1);
    EXPECT_EQ(SelectedEntry(kSkatBidList), std::to_string(top));
    EXPECT_EQ(game->bid, top);

    // While a nested wait runs (a duel's pause) no auction command acts.
    fixed->limits[1] = fixed->limits[2] = 48;
    StartAuction(1);
    TableServices services = GetTableServices();
    services.waitDepth = [] { return 1; };
    SetTableServices(services);
    Click(kSkatRaise);
    Click(kSkatPass);
    EXPECT_EQ(game->bid, 17);
    EXPECT_EQ(table->phase, TablePhase::kDeal);
    EXPECT_FALSE(table->Passed(0));
}

// When the human passes a hand worth more than the bid, a computer seat remarks on it; not
// when the human bid, nor when the bid reached 30 or the hand's worth.
TEST_F(SkatTableAuctionTest, APassedGoodHandDrawsTheRemark) {
    struct Row {
        int worth, first, second;
        Human human;
        int limit;
        bool remark;
    };
    for (const Row& row : {Row{30, 20, 18, Human::kPasses, 0, true},
                           Row{30, 48, 40, Human::kPasses, 0, false},
                           Row{24, 27, 24, Human::kPasses, 0, false},
                           Row{30, 24, 20, Human::kRaises, 22, false},
                           Row{17, 20, 18, Human::kPasses, 0, false}}) {
        fixed->humanWorth = row.worth;
        fixed->limits[1] = static_cast<std::int16_t>(row.first);
        fixed->limits[2] = static_cast<std::int16_t>(row.second);
        StartAuction(0);
        sounds.clear();
        PlayHuman(row.human, row.limit);
        int remarks = 0;
        for (const Sound& sound : sounds)
            if (sound.event == 1514) {
                ++remarks;
                EXPECT_TRUE(sound.seat == 1 || sound.seat == 2);
            }
        EXPECT_EQ(remarks, row.remark ? 1 : 0) << row.worth << " " << row.first;
    }
}

// The bid value on the status bar, written again after a higher bid, reads as the status
// bar drawn afresh with that bid: the value before is gone and the face is the same, at
// every size.
TEST_F(SkatTableAuctionTest, TheBidValueIsWrittenOverItsOwnPlaceOnly) {
    const int savedSize = gSettings->body.cardSize;
    for (int size : {0, 1, 2}) {
        UseTableSize(size);
        table->LayoutControls(1);
        StartAuction(1);
        ASSERT_EQ(table->phase, TablePhase::kDeal);
        game->bid = 18;
        RECT client, bar;
        GetClientRect(window, &client);
        table->GetStatusBarRect(&bar);
        Surface overwritten(client.right, client.bottom), fresh(client.right, client.bottom);
        overwritten.Begin();
        table->Draw(&client);
        game->bid = 20;
        table->DrawBidValue();
        overwritten.End();
        fresh.Begin();
        table->Draw(&client);
        fresh.End();
        const int width = std::min<int>(160, bar.right - bar.left);
        EXPECT_TRUE(overwritten.SameAs(fresh, bar.left, bar.top, bar.left, bar.top, width,
                                       bar.bottom - bar.top))
            << "size " << size;
    }
    UseTableSize(savedSize);
}

// The computer seats' duel, spoken bid by bid: the status bar's bid value follows the bids as
// they are spoken, never a bid not yet said. The human is rearhand and passes; forehand holds
// to 30, middlehand bids to 33.
TEST_F(SkatTableAuctionTest, TheStatusBarFollowsTheBidsAsTheyAreSpoken) {
    fixed->limits[1] = 30;
    fixed->limits[2] = 33;
    // The bids said (the bid sounds, 1000 + the value) and the status bar's values written,
    // in the order they came; a value of 0 is a bar without a bid.
    struct Entry {
        bool spoken;
        int value;
    };
    std::vector<Entry> log;
    SetEventSoundObserver([&](int event, int seat) {
        sounds.push_back({event, seat});
        if (event >= 1000 + 18 && event <= 1000 + 264)
            log.push_back({true, event - 1000});
    });
    const std::string label = "Bid value: ";
    SetTextRecorder([&](const DrawnText& text) {
        if (text.text.rfind(label, 0) == 0)
            log.push_back({false, text.text.size() > label.size() ? std::stoi(text.text.substr(label.size())) : 0});
    });
    StartAuction(0);
    PlayHuman(Human::kPasses, 0);
    SetTextRecorder(nullptr);
    SetEventSoundObserver([this](int event, int seat) { sounds.push_back({event, seat}); });
    std::vector<int> spoken;
    for (const Entry& entry : log)
        if (entry.spoken)
            spoken.push_back(entry.value);
    ASSERT_FALSE(spoken.empty());
    EXPECT_EQ(spoken.back(), 33) << "middlehand's last bid";
    int last = 0;
    std::size_t next = 0; // the next bid to be spoken
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].spoken) {
            last = log[i].value;
            ++next;
            // The bar reads this bid next to its saying: no other bid said in between.
            bool shown = false;
            for (std::size_t j = i; j-- > 0 && !log[j].spoken && !shown;)
                shown = log[j].value == last;
            for (std::size_t j = i + 1; j < log.size() && !log[j].spoken && !shown; ++j)
                shown = log[j].value == last;
            EXPECT_TRUE(shown) << "the bar does not show the bid " << last << " as it is said";
            continue;
        }
        const int coming = next < spoken.size() ? spoken[next] : last;
        EXPECT_LE(log[i].value, std::max(last, coming))
            << "the bar shows " << log[i].value << " while the last bid said is " << last;
    }
}

// Through the auction every seat's plate stands on the table as it is drawn: the plate's
// picture whole at its place, with a word on it. A seat that has spoken carries its word (the
// human's own bid among them, which is not only the status bar's), a seat that has not yet
// entered carries its name, and each plate gets one text in a paint. At every table size.
TEST_F(SkatTableAuctionTest, EveryPlateStandsThroughTheAuctionWithTheWordOnIt) {
    const SettingsBody saved = gSettings->body;
    gSettings->body.tablePictures = 1;
    // What the plates read when the table is drawn; an empty word: some word, not known here.
    auto expectPlates = [&](const std::vector<std::string>& words, const std::string& when) {
        RECT client;
        GetClientRect(window, &client);
        Surface drawn(client.right, client.bottom);
        RecordTexts();
        drawn.Begin();
        table->Draw(&client);
        drawn.End();
        SetTextRecorder(nullptr);
        for (int seat = 0; seat < 3; ++seat) {
            const std::string at = when + ", seat " + std::to_string(seat);
            RECT plate;
            table->GetSeatPlateArea(seat, &plate);
            ASSERT_FALSE(IsRectEmpty(&plate)) << at;
            const int element = table->SeatPlateElement(seat) + (table->TableSize() >= 2 ? 4 : 0);
            Surface bare(client.right, client.bottom);
            bare.Begin();
            DrawPicture(table->elementPictures[element], &plate);
            bare.End();
            int rim = 0, rimWrong = 0, ink = 0;
            for (int y = plate.top; y < plate.bottom; ++y)
                for (int x = plate.left; x < plate.right; ++x) {
                    const bool edge = y == plate.top || y == plate.bottom - 1 || x == plate.left ||
                                      x == plate.right - 1;
                    const bool same = drawn.At(x, y) == bare.At(x, y);
                    rim += edge;
                    rimWrong += edge && !same;
                    ink += !edge && !same;
                }
            // A word's letters may reach over the rim here and there.
            EXPECT_LE(rimWrong * 10, rim) << at << ": the plate is not drawn whole";
            EXPECT_GE(ink, 20) << at << ": no word on the plate";
            // One text a plate: a word written over the name would mix their letters.
            std::vector<std::string> onPlate;
            for (const DrawnText& text : texts) {
                const int middle = (text.box.left + text.box.right) / 2;
                if (middle > plate.left && middle < plate.right && text.v > plate.top &&
                    text.v < plate.bottom)
                    onPlate.push_back(text.text);
            }
            ASSERT_EQ(onPlate.size(), 1u) << at << ": " << ::testing::PrintToString(onPlate);
            if (!words[seat].empty()) {
                EXPECT_EQ(onPlate[0], words[seat]) << at;
            }
            // The auction's buttons and list, windows of their own over the table, keep off it.
            for (int id : {kSkatPass, kSkatRaise, kSkatHold, kSkatBidList}) {
                RECT item, meet;
                GetItemRectInClient(window, id, &item);
                EXPECT_FALSE(Visible(id) && IntersectRect(&meet, &item, &plate))
                    << at << ": control " << id << " lies over the plate";
            }
        }
    };
    for (int size : {2, 0, 1}) {
        const std::string when = "size " + std::to_string(size);
        fixed = UseFixedLimits();
        UseTableSize(size);
        // Seat 1 deals: the human is middlehand and bids to forehand (seat 2), rearhand
        // (seat 1) waits.
        fixed->limits[1] = 17;
        fixed->limits[2] = 18;
        StartAuction(1);
        ASSERT_EQ(table->phase, TablePhase::kDeal) << when;
        expectPlates({"", kNames[1], ""}, when + " at the deal");
        Click(kSkatRaise);
        ASSERT_EQ(game->bid, 18) << when;
        expectPlates({"18", kNames[1], "I have it!"}, when + " after 18");
        // 20: forehand passes, rearhand enters and passes the human at once (who then has
        // the game, with one word or another on his plate).
        Click(kSkatRaise);
        ASSERT_EQ(game->bid, 20) << when;
        ASSERT_EQ(table->phase, TablePhase::kDeal) << when;
        expectPlates({"", "I pass!", "I pass!"}, when + " after 20");
    }
    gSettings->body = saved;
    gSettings->ReloadCardPictures();
}

// A network table: the human's moves are sent with their codes, the other seats' moves come
// in as remote moves and drive the table as the computer seats would.
TEST_F(SkatTableAuctionTest, ANetworkTableSendsAndTakesTheMoves) {
    std::vector<SeatAction> sent;
    SetSeatActionObserver([&](const SeatAction& action) { sent.push_back(action); });
    fixed->remote = true;
    auto names = [&] {
        std::vector<std::string> list;
        for (const SeatAction& action : sent)
            list.push_back(std::string(action.name) + " " + std::to_string(action.values[0]) +
                           " " + std::to_string(action.values[1]));
        return list;
    };

    // The human middlehand bids 18 to forehand (seat 2), who passes; rearhand (seat 1) bids
    // 20, the human holds, and seat 1 passes: the human has won at 20.
    StartAuction(1);
    EXPECT_TRUE(sent.empty()) << "the start sends nothing";
    Click(kSkatRaise);
    EXPECT_EQ(names(), (std::vector<std::string>{"SendBidMove 2 18"}));
    table->ApplyRemoteBid(SkatMove::Bid(2, kSkatListenerPasses));
    EXPECT_TRUE(table->Passed(2));
    EXPECT_TRUE(Visible(kSkatHold));
    table->ApplyRemoteBid(SkatMove::Bid(1, 20));
    EXPECT_EQ(game->bid, 20);
    Click(kSkatHold);
    EXPECT_EQ(names(), (std::vector<std::string>{"SendBidMove 2 18", "SendBidRaise 1 14"}));
    sounds.clear();
    table->ApplyRemoteBid(SkatMove::Bid(1, kSkatBidderPasses));
    EXPECT_EQ(sounds, (std::vector<Sound>{{1549, 1}}));
    EXPECT_TRUE(Enabled(kSkatTakeSkat));
    EXPECT_EQ(game->bid, 20);

    // The human forehand hears middlehand's 18 and passes (16: the human was the listener);
    // the rest is left to the remote seats, and the declarer's declaration ends the auction.
    sent.clear();
    StartAuction(2);
    table->ApplyRemoteBid(SkatMove::Bid(1, 18));
    EXPECT_EQ(game->bid, 18);
    Click(kSkatPass);
    EXPECT_EQ(names(), (std::vector<std::string>{"SendBidAnswer 1 16"}));
    EXPECT_EQ(table->phase, TablePhase::kDeal) << "the remote seats finish the auction";
    table->ApplyRemoteBid(SkatMove::Bid(2, 20));
    table->ApplyRemoteBid(SkatMove::Bid(1, kSkatListenerPasses));
    EXPECT_TRUE(table->Passed(0) && table->Passed(1) && !table->Passed(2));
    // A declaration the game cannot hold is an overbid: the game ends at once.
    table->ApplyRemoteDeclarer(0, 31, 32, 2);
    EXPECT_EQ(game->GetDeclarer(), 2);
    EXPECT_EQ(table->phase, TablePhase::kGameOver);
    EXPECT_TRUE(table->earlyEnd);

    // The human rearhand passes against seat 1 (17: the human was the bidder).
    sent.clear();
    StartAuction(0);
    table->ApplyRemoteBid(SkatMove::Bid(2, kSkatBidderPasses));
    EXPECT_TRUE(table->Passed(2));
    EXPECT_TRUE(Enabled(kSkatRaise) && Enabled(kSkatPass)) << "the human's turn to bid";
    Click(kSkatPass);
    EXPECT_EQ(names(), (std::vector<std::string>{"SendBidAnswer 1 17"}));
    SetSeatActionObserver(nullptr);
}

} // namespace
} // namespace skat_table
