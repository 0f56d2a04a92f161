// The Skat table's drawing and layout: the places the layout gives the skat, the trick and the
// hand at every table size, the trick's waits and card sounds, the skat marks, and the
// end-of-game panel's factor list against the official valuation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TableFixture.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "media/win32/ExtensionManager.h"
#include "media/win32/SoundManager.h"
#include "platform/win32/Fonts.h"
#include "views/common/win32/TableServices.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

class SkatTableDrawTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        saved_ = gSettings->body;
        savedServices_ = GetTableServices();
        ASSERT_TRUE(game_.Initialize(&gSettings->body, 0));
        pane_.InitGame(&game_, gSettings, nullptr, nullptr, 0, nullptr, 1);
    }
    void TearDown() override {
        SetTableServices(savedServices_);
        SetEventSoundObserver({});
        SetTextRecorder({});
        gSettings->body = saved_;
        gSettings->ReloadCardPictures();
        TableTest::TearDown();
    }
    void Size(int size, bool fullSize = false) {
        gSettings->body.cardSize = static_cast<std::int16_t>(size);
        gSettings->body.ownCardsFullSize = fullSize ? 1 : 0;
        gSettings->ReloadCardPictures();
        pane_.LayoutControls(1);
    }
    static std::pair<int, int> CardSet(int set) {
        WindowRect r = {0, 0, 0, 0};
        gSettings->GetCardSetBounds(set, &r);
        return {r.right - r.left, r.bottom - r.top};
    }
    SettingsBody saved_{};
    TableServices savedServices_;
    SkatController game_;
    SkatTablePane pane_;
};

// The skat x and the trick's y of seat 1 by table size; seat 0 lies five sixths of a card plus
// 10 right and an eighth of y plus a card lower, seat 2 as far right again at seat 1's height.
TEST_F(SkatTableDrawTest, SkatAndTrickPlacesFollowTheLayoutNumbersAtEverySize) {
    struct Row {
        int size;
        double scale;
        int skatX, trickY, secondStepExtra;
    };
    const Row rows[] = {{0, 1.1683, 236, 144, 10}, {1, 1.0, 222, 129, 10}, {2, 1.0, 340, 280, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        Size(row.size);
        EXPECT_DOUBLE_EQ(pane_.GetCardScale(), row.scale);
        EXPECT_EQ(pane_.scaledLayout, row.scale >= 1.01 ? 1 : 0);
        const auto [w, h] = CardSet(0);
        const int skatLeft = row.size == 1 ? row.skatX - 15 : row.skatX;
        EXPECT_EQ(pane_.skatPlaces[0].left, skatLeft);
        EXPECT_EQ(pane_.skatPlaces[1].left, skatLeft + w + 1);
        EXPECT_EQ(pane_.skatPlaces[0].bottom - pane_.skatPlaces[0].top, h);
        const auto [w3, h3] = CardSet(2);
        RECT s1, s0, s2;
        pane_.GetTrickCardRect(1, &s1);
        pane_.GetTrickCardRect(0, &s0);
        pane_.GetTrickCardRect(2, &s2);
        EXPECT_EQ(s1.left, row.skatX);
        EXPECT_EQ(s1.top, row.trickY);
        EXPECT_EQ(s0.left, row.skatX + 5 * w3 / 6 + 10);
        EXPECT_EQ(s0.top, row.trickY + row.trickY / 8 + h3);
        EXPECT_EQ(s2.left, s0.left + 5 * w3 / 6 + row.secondStepExtra);
        EXPECT_EQ(s2.top, row.trickY);
        EXPECT_EQ(s1.right - s1.left, w3);
        // Two rows of five: each lower place one card height plus 1 under the upper one.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pane_.handRects[i + 5].left, pane_.handRects[i].left);
            EXPECT_EQ(pane_.handRects[i + 5].top, pane_.handRects[i].top + h + 1);
        }
        EXPECT_EQ(pane_.handRects[1].left, pane_.handRects[0].left + w + 1);
    }
}

// Full size: one row of ten from x = 3, the step the row width less the inset over ten.
TEST_F(SkatTableDrawTest, FullSizeCardsLieInOneRowWithTheOverlapOfSizeAndPhase) {
    struct Row {
        int size;
        TablePhase phase;
        int overlap;
    };
    const Row rows[] = {{0, TablePhase::kNoGame, (792 - 60) / 10},
                        {0, TablePhase::kDeal, (792 - 195) / 10},
                        {0, TablePhase::kBidding, (792 - 310) / 10},
                        {1, TablePhase::kBidding, 44},
                        {1, TablePhase::kPlay, (636 - 60) / 10},
                        {2, TablePhase::kDeal, (1016 - 175) / 10},
                        {2, TablePhase::kPlay, (1016 - 30) / 10}};
    gSettings->body.storyMode = 1; // table only: the story insets stay off
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size * 100 + static_cast<int>(row.phase));
        pane_.phase = row.phase;
        Size(row.size, true);
        EXPECT_EQ(pane_.GetCardOverlap(), row.overlap);
        EXPECT_EQ(pane_.handRects[0].left, 3);
        for (int i = 1; i < 10; ++i)
            EXPECT_EQ(pane_.handRects[i].left - pane_.handRects[i - 1].left, row.overlap + 1);
        RECT bounds;
        pane_.GetBounds(&bounds);
        EXPECT_EQ(pane_.handRects[9].bottom, bounds.bottom + 1);
    }
    Size(0, false);
    EXPECT_EQ(pane_.GetHandRowInset(), 0);
}

// Card delay 2: seat 1 waits 12 ticks before its card unless it led, seat 2 always; the card
// sound of each seat plays once, however often the trick is redrawn.
TEST_F(SkatTableDrawTest, TheTrickWaitsBeforeEachComputerCardButSeatOnesLeadAndSoundsOncePerSeat) {
    Size(1);
    gSettings->body.cardDelay = 2;
    gSettings->body.animationOn = 0;
    struct Row {
        int leader;
        std::vector<std::uint32_t> waits;
    };
    const Row rows[] = {{1, {12}}, {2, {12, 12}}, {0, {12, 12}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.leader);
        std::vector<std::uint32_t> waits;
        std::vector<std::pair<int, int>> sounds;
        TableServices services = savedServices_;
        services.waitTicks = [&](std::uint32_t ticks) { waits.push_back(ticks); };
        services.waitDepth = [] { return 0; };
        SetTableServices(services);
        SetEventSoundObserver([&](int event, int seat) { sounds.emplace_back(event, seat); });
        game_.dealState->gameType = kSkatGrand;
        game_.dealState->trickLeader = static_cast<std::uint8_t>(row.leader);
        game_.dealState->trickCards[0] = 0;
        game_.dealState->trickCards[1] = static_cast<std::uint8_t>(ToSkatRankOrder(8));  // Ace
        game_.dealState->trickCards[2] = static_cast<std::uint8_t>(ToSkatRankOrder(16)); // Ace
        pane_.phase = TablePhase::kPlay;
        pane_.newTrickCard[1] = pane_.newTrickCard[2] = 1;
        pane_.cardSoundPlayed[0] = pane_.cardSoundPlayed[1] = pane_.cardSoundPlayed[2] = 0;
        pane_.ShowTrick(0);
        pane_.ShowTrick(0);
        EXPECT_EQ(waits, row.waits);
        const std::vector<std::pair<int, int>> once = {{1503, 1}, {1503, 2}};
        auto sorted = sounds;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, once);
    }
}

// Suit and Grand games by the official rules: base 9 to 12, Grand 24; with or without n
// matadors gives n + 1 for the game; each of Schneider, announced, Schwarz, announced, Hand and
// Ouvert adds one level.
TEST_F(SkatTableDrawTest, TheFactorListCountsTheLevelsOfTheOfficialValuation) {
    Size(1);
    gSettings->body.skatGrandBase24 = 1;
    struct Row {
        const char* name;
        int trumpSuit; // 5 Grand
        int contract;
        int with;
        int figure;
        bool schneider, schwarz;
        const char* base;
        std::vector<int> levels; // the multipliers shown, Game first
        int base_value;
    };
    const Row rows[] = {
        {"Clubs with 2, Hand, Schneider", 3, kContractSuit | kContractHand, 8, 2, true, false,
         "12 (Clubs)", {3, 4, 5}, 12},
        {"Diamonds without 1", 0, kContractSuit, 0, 1, false, false, "9 (Diamonds)", {2}, 9},
        {"Grand with 4, Schneider and Schwarz announced, Hand", 5,
         kContractGrand | kContractHand | kContractSchneiderAnnounced | kContractSchwarzAnnounced,
         8, 4, true, true, "24 (Grand)", {5, 6, 7, 8, 9, 10}, 24},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SkatDealState& state = *game_.dealState;
        state.gameType = row.trumpSuit == 5 ? kSkatGrand : kSkatSuitGame;
        state.workRecord.trumpSuit = static_cast<std::uint8_t>(row.trumpSuit);
        state.workRecord.contractByte = static_cast<std::uint8_t>(row.contract);
        state.withClubJack = static_cast<std::uint8_t>(row.with);
        state.spitzenFigure = static_cast<std::uint8_t>(row.figure);
        state.schneiderFlag = row.schneider;
        state.schwarzFlag = row.schwarz;
        state.declarerSeat = 0;
        game_.NewGameList();
        const int value = row.base_value * row.levels.back();
        game_.AddScoreRecord(0, value);
        pane_.phase = TablePhase::kGameOver;
        std::vector<DrawnText> texts;
        SetTextRecorder([&](const DrawnText& t) { texts.push_back(t); });
        Surface surface(1100, 800);
        surface.Begin();
        pane_.DrawResult();
        surface.End();
        SetTextRecorder({});
        std::vector<std::string> words;
        for (const DrawnText& t : texts)
            words.push_back(t.text);
        auto has = [&](const std::string& s) {
            return std::find(words.begin(), words.end(), s) != words.end();
        };
        EXPECT_TRUE(has(row.base)) << row.base;
        EXPECT_TRUE(has(row.with ? "with" : "without"));
        EXPECT_TRUE(has(" " + std::to_string(row.figure) + " "));
        // The multipliers in the right column, in order, then the points.
        std::vector<int> numbers;
        RECT any = {};
        int right = -1;
        for (const DrawnText& t : texts)
            if (t.text == "Scoring: ")
                right = t.cell.right, any = t.cell;
        ASSERT_GT(right, 0);
        for (const DrawnText& t : texts)
            if (t.cell.right == right && t.text != "Scoring: " && t.v > any.top)
                numbers.push_back(std::stoi(t.text));
        std::vector<int> expected = row.levels;
        expected.push_back(value);
        EXPECT_EQ(numbers, expected);
    }
}

// In phase 2 a card marked for the skat carries "Skat" and a cross; unmarked cards do not.
TEST_F(SkatTableDrawTest, AMarkedSkatCardShowsSkatAndACross) {
    Size(1);
    game_.NewDeal(false);
    game_.EndBidding(0, false);
    pane_.phase = TablePhase::kBidding;
    std::uint8_t cards[10] = {};
    game_.GetHandRow(cards, 0);
    ASSERT_TRUE(cards[0] >= 1 && cards[0] <= 32);
    pane_.skatMarks[0] = cards[0];
    std::vector<DrawnText> texts;
    SetTextRecorder([&](const DrawnText& t) { texts.push_back(t); });
    Surface marked(800, 600), plain(800, 600);
    marked.Begin();
    pane_.DrawCard(cards[0], &pane_.handRects[0]);
    marked.End();
    pane_.skatMarks[0] = 0;
    plain.Begin();
    pane_.DrawCard(cards[0], &pane_.handRects[0]);
    plain.End();
    SetTextRecorder({});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Skat");
    const RECT& r = pane_.handRects[0];
    EXPECT_GE(texts[0].box.left, r.left);
    EXPECT_LE(texts[0].box.right, r.right);
    // The cross runs through the card's corners 2 pixels in and through its middle.
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    EXPECT_FALSE(marked.SameAs(plain, r.left + 3, r.top + 3, r.left + 3, r.top + 3, 2, 2));
    EXPECT_FALSE(marked.SameAs(plain, cx - 3, cy - 3, cx - 3, cy - 3, 6, 6));
}

// In the default layout the opponents' hands are not drawn; in the alternative layout they
// are, as backs.
TEST_F(SkatTableDrawTest, OpponentsHandsAreDrawnOnlyInTheAlternativeLayout) {
    Size(1);
    game_.NewDeal(false);
    pane_.phase = TablePhase::kPlay;
    for (int alt = 0; alt < 2; ++alt) {
        SCOPED_TRACE(alt);
        DeckManager().altTableLayout = static_cast<std::uint8_t>(alt);
        pane_.LayoutControls(1);
        Surface surface(800, 600);
        surface.Begin();
        pane_.DrawOpponentHands();
        surface.End();
        const RECT& last = pane_.opponentRects[0][9];
        const int x = (last.left + last.right) / 2, y = (last.top + last.bottom) / 2;
        EXPECT_EQ(surface.At(x, y) != 0x010203, alt == 1);
    }
    DeckManager().altTableLayout = 0;
}

} // namespace
