// The Skat table's drawing and layout: the places the layout gives the skat, the trick and the
// hand at every table size, the trick's waits and card sounds, the skat marks, and the
// end-of-game panel's factor list against the official valuation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "views/win32/TableFixture.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "media/win32/ExtensionManager.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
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

// While a seat's figure movie runs on the table, showing the trick draws that seat's name plate
// again (seat 1 the second plate, seat 2 the fourth); a movie of another seat, of another
// window or of the foyer draws none.
TEST_F(SkatTableDrawTest, TheTrickRedrawsThePlateOfASeatWhoseFigureMovieRuns) {
    Size(1);
    gSettings->body.animationOn = 0;
    TableServices services = savedServices_;
    services.waitDepth = [] { return 0; };
    SetTableServices(services);
    MovieList* saved = gMovieList;
    MovieList movies;
    gMovieList = &movies;
    game_.dealState->gameType = kSkatGrand;
    for (int k = 0; k < 3; ++k)
        game_.dealState->trickCards[k] = 0;
    pane_.phase = TablePhase::kPlay;
    pane_.newTrickCard[1] = pane_.newTrickCard[2] = 0;
    // The pane draws without a window of its own here: a surface as large as the largest table.
    const RECT client = {0, 0, 1200, 900};
    Surface surface(client.right, client.bottom);
    constexpr std::uint32_t kClear = 0x010203;
    // Whether any pixel of the plate's picture differs from the cleared surface.
    auto drawn = [&](int element) {
        RECT plate;
        pane_.GetElementRect(element, &plate);
        RECT picture;
        GetPictureBounds(pane_.elementPictures[element], &picture);
        OffsetRect(&picture, plate.left, plate.top);
        for (int y = std::max<int>(picture.top, 0); y < std::min<int>(picture.bottom, client.bottom); ++y)
            for (int x = std::max<int>(picture.left, 0); x < std::min<int>(picture.right, client.right); ++x)
                if (surface.At(x, y) != kClear)
                    return true;
        return false;
    };
    struct Row {
        const char* what;
        std::uint8_t kind;
        int seat;
        bool ownWindow;
        bool plate1, plate2;
    };
    const Row rows[] = {{"no movie", kFigureMovie, -1, true, false, false},
                        {"seat 1's figure", kFigureMovie, 1, true, true, false},
                        {"seat 2's figure", kFigureMovie, 2, true, false, true},
                        {"seat 2's figure on another window", kFigureMovie, 2, false, false, false},
                        {"a foyer movie of seat 2", kFoyerMovie, 2, true, false, false}};
    ASSERT_NE(pane_.elementPictures[33], nullptr);
    ASSERT_NE(pane_.elementPictures[35], nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        movies.count = row.seat < 0 ? 0 : 1;
        movies.slots[0] = MovieSlot{};
        movies.slots[0].kind = row.kind;
        movies.slots[0].seat = static_cast<std::int16_t>(row.seat);
        movies.slots[0].window = row.ownWindow ? pane_.window : GetDesktopWindow();
        EXPECT_EQ(pane_.GetSeatMovieState(1), row.plate1 ? 1 : 0);
        EXPECT_EQ(pane_.GetSeatMovieState(2), row.plate2 ? 1 : 0);
        surface.Clear(RGB(1, 2, 3));
        surface.Begin();
        pane_.ShowTrick(0);
        surface.End();
        EXPECT_EQ(drawn(33), row.plate1);
        EXPECT_EQ(drawn(35), row.plate2);
    }
    movies.count = 0;
    gMovieList = saved;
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
        state.spitzenFigure = static_cast<std::uint8_t>(row.figure + 1); // with the Game level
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

// ---- The table on its own window, in states the controller reaches ---------------------------

#include "views/win32/SkatTestTable.h"
#include "games/skat/SkatRulesPlayer.h"
#include "platform/win32/Pictures.h"

namespace {

using skat_table::SkatTestDeal;

// Cards by NaturalRankOrder: suit x 8 + k, k 1..8 = 7 8 9 Ten Jack Queen King Ace.
constexpr int Card(int suit, int k) {
    return suit * 8 + k;
}
constexpr int kD = 0, kH = 1, kS = 2, kC = 3;
constexpr int k7 = 1, k8 = 2, k9 = 3, kTen = 4, kJack = 5, kQueen = 6, kKing = 7, kAce = 8;

// Seat 0's ten cards and the skat as given; the other cards, ascending, to seats 1 and 2.
// Seat 0 is forehand (the dealer is seat 2).
SkatTestDeal DealOf(std::vector<int> own, int skatA, int skatB) {
    SkatTestDeal deal{};
    std::vector<bool> used(33, false);
    for (int c : own)
        used[c] = true;
    used[skatA] = used[skatB] = true;
    int place = 0;
    for (int c : own)
        deal.deck[place++] = static_cast<std::uint8_t>(c);
    for (int c = 1; c <= 32; ++c)
        if (!used[c])
            deal.deck[place++] = static_cast<std::uint8_t>(c);
    deal.deck[30] = static_cast<std::uint8_t>(skatA);
    deal.deck[31] = static_cast<std::uint8_t>(skatB);
    deal.dealer = 2;
    return deal;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Show(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

class SkatTableStateDrawTest : public skat_table::SkatTableTest {
  protected:
    void SetUp() override {
        SkatTableTest::SetUp();
        saved_ = gSettings->body;
        savedAlt_ = DeckManager().altTableLayout;
        savedEnglish_ = gLanguageEnglish;
        gLanguageEnglish = 1;
        gSettings->body.skatContraOn = 0;
        gSettings->body.skatGrandBase24 = 1;
        gSettings->body.tablePictures = 1;
    }
    void TearDown() override {
        DeckManager().altTableLayout = savedAlt_;
        gLanguageEnglish = savedEnglish_;
        gSettings->body = saved_;
        gSettings->ReloadCardPictures();
        SkatTableTest::TearDown();
    }
    struct Look {
        int size;
        bool fullSize, suitsLeft, alt;
    };
    void UseLook(const Look& look) {
        gSettings->body.ownCardsFullSize = look.fullSize ? 1 : 0;
        gSettings->body.suitsLeft = look.suitsLeft ? 1 : 0;
        DeckManager().altTableLayout = look.alt ? 1 : 0;
        UseTableSize(look.size);
        table->LayoutControls(1);
    }
    // Every trick played out: the human plays the first card of its row the controller takes.
    void PlayOut() {
        for (int trick = 0; trick < 10 && !game->IsGameOver(); ++trick) {
            PlayComputers();
            if (game->SeatToPlay() == 0) {
                ASSERT_TRUE(PlayFirstTakenCard()) << "trick " << trick + 1;
            }
            ASSERT_EQ(game->SeatToPlay(), -1) << "trick " << trick + 1;
            game->CompleteTrick();
        }
        ASSERT_TRUE(game->IsGameOver());
        game->EndGame();
    }
    // The picture sets of the places: the own hand shows the first set (the fourth with
    // full-size own cards), the skat places the first set too, the trick the third.
    static constexpr int kFirstSet = 0, kTrickSet = 2, kFullSizeSet = 3;
    static int HandSet() { return gSettings->body.ownCardsFullSize ? kFullSizeSet : kFirstSet; }
    // The card's face as the card set has it, drawn into the place on a surface of its own.
    std::unique_ptr<Surface> Face(int set, int card, const RECT& place, int width, int height) {
        auto face = std::make_unique<Surface>(width, height);
        face->Begin();
        DrawPicture(static_cast<HBITMAP>(gSettings->cardPictures[set][card]), &place);
        face->End();
        return face;
    }
    // Whether the part seen of a card shows its face from the set, and the place is the
    // picture's size.
    bool ShowsFace(const Surface& drawn, int set, int card, const RECT& place, const RECT& seen) {
        RECT picture;
        GetPictureBounds(static_cast<HBITMAP>(gSettings->cardPictures[set][card]), &picture);
        if (picture.right - picture.left != place.right - place.left ||
            picture.bottom - picture.top != place.bottom - place.top)
            return false;
        const RECT surface = {0, 0, drawn.width(), drawn.height()};
        if (!Inside(seen, surface))
            return false;
        auto face = Face(set, card, place, drawn.width(), drawn.height());
        return drawn.SameAs(*face, seen.left, seen.top, seen.left, seen.top,
                            seen.right - seen.left, seen.bottom - seen.top);
    }
    // The part of hand place i the later drawn neighbour leaves uncovered.
    RECT SeenOfHandPlace(int i, const std::vector<std::uint8_t>& row) {
        RECT seen = table->handRects[i];
        if (!gSettings->body.ownCardsFullSize)
            return seen;
        const bool left = gSettings->body.suitsLeft != 0;
        const int over = left ? i - 1 : i + 1;
        if (over < 0 || over > 9 || row[over] < 1 || row[over] > 32)
            return seen;
        if (left)
            seen.left = table->handRects[over].right;
        else
            seen.right = table->handRects[over].left;
        return seen;
    }
    // The table drawn into a surface of the client area's size: the full-size row reaches
    // one pixel below the pane.
    std::unique_ptr<Surface> DrawClient() {
        RECT client;
        GetClientRect(window, &client);
        auto surface = std::make_unique<Surface>(client.right, client.bottom);
        surface->Begin();
        table->Draw(&client);
        surface->End();
        return surface;
    }
    // The human declares Diamonds and gives up: the game is over and booked.
    void DeclareDiamondsAndGiveUp(const std::string& at) {
        EnterDeclaration(18, false, DealOf({Card(kC, kJack), Card(kS, kJack), Card(kD, k7),
                                            Card(kD, k8), Card(kD, k9), Card(kD, kTen),
                                            Card(kD, kQueen), Card(kD, kKing), Card(kD, kAce),
                                            Card(kH, k7)},
                                           Card(kH, k8), Card(kH, k9)));
        std::int16_t skat[2] = {};
        game->GetSkatCards(&skat[0], &skat[1]);
        for (int k = 0; k < 2; ++k)
            table->MarkSkatCard(skat[k], &table->skatPlaces[k]);
        ASSERT_TRUE(Choose(kSkatGameList, gSkatGameNames[kD])) << at;
        Click(kSkatPlay);
        ASSERT_EQ(table->phase, TablePhase::kPlay) << at;
        table->GiveUp(0, 0, 1);
    }
    using Items = std::vector<std::pair<std::string, RECT>>;
    // Every item inside the client area, no two meeting.
    void ExpectApart(const Items& items, const std::string& when) {
        RECT client;
        GetClientRect(window, &client);
        for (std::size_t a = 0; a < items.size(); ++a) {
            EXPECT_TRUE(Inside(items[a].second, client))
                << when << " " << items[a].first << Show(items[a].second) << " outside "
                << Show(client);
            for (std::size_t b = a + 1; b < items.size(); ++b) {
                RECT meet;
                EXPECT_FALSE(IntersectRect(&meet, &items[a].second, &items[b].second))
                    << when << " " << items[a].first << Show(items[a].second) << " meets "
                    << items[b].first << Show(items[b].second);
            }
        }
    }
    // The table's controls that are shown, at their places in the client area.
    void AddVisibleControls(Items& items) {
        for (int id = kSkatContinue; id <= kSkatDeclareHand; ++id) {
            if (!Visible(id))
                continue;
            RECT r;
            GetWindowRect(GetDlgItem(window, id), &r);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
            items.emplace_back("control " + std::to_string(id), r);
        }
    }
    // The parts of the own hand's cards left seen.
    void AddHand(Items& items) {
        const auto row = Row0();
        for (int i = 0; i < 10; ++i)
            if (row[i] >= 1 && row[i] <= 32)
                items.emplace_back("hand " + std::to_string(i), SeenOfHandPlace(i, row));
    }
    static std::string Describe(const Look& look) {
        return "size " + std::to_string(look.size) + (look.fullSize ? " full" : "") +
               (look.suitsLeft ? " left" : "") + (look.alt ? " alt" : "");
    }
    // Every size, with full-size own cards on and off, suits left and right, and the
    // alternative layout.
    static constexpr Look kLooks[] = {{0, false, false, false}, {1, false, true, false},
                                      {2, false, false, true},  {0, true, true, false},
                                      {1, true, false, true},   {2, true, false, false}};
    std::vector<std::uint8_t> Row0() {
        std::uint8_t cards[10] = {};
        table->ShownHandRow(cards);
        return {cards, cards + 10};
    }
    SettingsBody saved_{};
    std::uint8_t savedAlt_ = 0;
    std::uint8_t savedEnglish_ = 0;
};

// Phases 2 and 3 at every size, full size on and off, suits left and right and in the
// alternative layout: each card shows its face where the layout puts it, the hand cards
// where their neighbours leave them seen; the phase's items lie inside the client area and
// none covers another. The table gets there as a player does: the deal, Take Skat, two cards
// marked and Play.
TEST_F(SkatTableStateDrawTest, CardsShowTheirFacesAtTheirPlacesAndThePhasesItemsDoNotMeet) {
    for (const Look& look : kLooks) {
        const std::string at = Describe(look);
        MakeTable();
        UseLook(look);
        auto checkHand = [&](const Surface& drawn, const std::string& when) {
            const auto row = Row0();
            std::vector<RECT> seen;
            for (int i = 0; i < 10; ++i) {
                if (row[i] < 1 || row[i] > 32)
                    continue;
                const RECT part = SeenOfHandPlace(i, row);
                EXPECT_TRUE(ShowsFace(drawn, HandSet(), row[i], table->handRects[i], part))
                    << at << " " << when << " hand place " << i << " card " << int(row[i]);
                seen.push_back(part);
            }
            return seen;
        };
        auto apart = [&](const Items& items, const std::string& when) {
            ExpectApart(items, at + " " + when);
        };
        auto controls = [&](Items& items) { AddVisibleControls(items); };

        // Phase 2: the skat taken, the hand and the skat in their places. The deal has hidden
        // Continue and the auction's controls.
        table->HideControls(0);
        EnterDeclaration(18, false, DealOf({Card(kD, k7), Card(kD, k8), Card(kD, k9),
                                            Card(kD, kTen), Card(kD, kJack), Card(kD, kQueen),
                                            Card(kD, kKing), Card(kD, kAce), Card(kH, k7),
                                            Card(kH, k8)},
                                           Card(kC, kKing), Card(kC, kAce)));
        UseLook(look);
        {
            RecordTexts();
            auto drawn = DrawClient();
            SetTextRecorder(nullptr);
            Items items;
            for (const RECT& r : checkHand(*drawn, "phase 2"))
                items.emplace_back("hand", r);
            // The caption over the game list.
            for (const DrawnText& t : texts)
                if (t.text == "What do you play?")
                    items.emplace_back("caption", t.box);
            EXPECT_EQ(items.back().first, "caption") << at;
            std::int16_t first = 0, second = 0;
            game->GetSkatCards(&first, &second);
            EXPECT_EQ(std::min(first, second), Card(kC, kKing)) << at;
            EXPECT_EQ(std::max(first, second), Card(kC, kAce)) << at;
            const std::int16_t skat[2] = {first, second};
            for (int k = 0; k < 2; ++k) {
                EXPECT_TRUE(ShowsFace(*drawn, kFirstSet, skat[k], table->skatPlaces[k],
                                      table->skatPlaces[k]))
                    << at << " skat place " << k;
                items.emplace_back("skat", table->skatPlaces[k]);
            }
            controls(items);
            apart(items, "phase 2");
        }

        // Phase 3, the human to lead; then the trick waiting to be put away.
        // Phase 3 as the player reaches it: two cards marked, Diamonds chosen, Play.
        for (int card : {Card(kH, k7), Card(kH, k8)}) {
            const auto row = Row0();
            const auto at_ = std::find(row.begin(), row.end(), card);
            ASSERT_NE(at_, row.end()) << at;
            table->MarkSkatCard(card, &table->handRects[at_ - row.begin()]);
        }
        ASSERT_TRUE(Choose(kSkatGameList, gSkatGameNames[kD])) << at;
        Click(kSkatPlay);
        ASSERT_EQ(table->phase, TablePhase::kPlay) << at;
        ASSERT_EQ(game->GetDeclarationWord() & kDeclDiamonds, kDeclDiamonds) << at;
        UseLook(look);
        {
            auto drawn = DrawClient();
            Items items;
            for (const RECT& r : checkHand(*drawn, "phase 3"))
                items.emplace_back("hand", r);
            RECT bar;
            table->GetStatusBarRect(&bar);
            items.emplace_back("status bar", bar);
            if (look.alt)
                for (int seat = 1; seat < 3; ++seat) {
                    RECT rows = table->opponentRects[seat - 1][0];
                    for (const RECT& r : table->opponentRects[seat - 1])
                        UnionRect(&rows, &rows, &r);
                    items.emplace_back("opponent " + std::to_string(seat), rows);
                }
            controls(items);
            apart(items, "phase 3");
        }
        PlayComputers();
        ASSERT_EQ(game->SeatToPlay(), 0) << at;
        ASSERT_TRUE(PlayHuman(Card(kD, kJack))) << at;
        ASSERT_EQ(game->SeatToPlay(), -1) << at;
        table->selection = static_cast<std::int16_t>(Card(kD, kJack));
        table->putAway = 1;
        {
            auto drawn = DrawClient();
            Items items;
            for (const RECT& r : checkHand(*drawn, "trick waiting"))
                items.emplace_back("hand", r);
            for (int seat = 0; seat < 3; ++seat) {
                RECT place;
                table->GetTrickCardRect(seat, &place);
                const int card = FromSkatRankOrder(game->dealState->trickCards[seat]);
                EXPECT_TRUE(ShowsFace(*drawn, kTrickSet, card, place, place))
                    << at << " trick place of seat " << seat << " card " << card;
                items.emplace_back("trick " + std::to_string(seat), place);
            }
            EXPECT_EQ(FromSkatRankOrder(game->dealState->trickCards[0]), Card(kD, kJack));
            RECT bar;
            table->GetStatusBarRect(&bar);
            items.emplace_back("status bar", bar);
            controls(items);
            apart(items, "trick waiting");
        }
        // Put Away over the table as it stands: the table draws only what changes, and the
        // hand must still be there after it (the table's picture reaches under the hand).
        {
            RECT client;
            GetClientRect(window, &client);
            Surface drawn(client.right, client.bottom);
            drawn.Begin();
            table->Draw(&client);
            Click(kSkatPutAway);
            drawn.End();
            ASSERT_EQ(table->phase, TablePhase::kPlay) << at;
            checkHand(drawn, "after Put Away");
        }
        table->putAway = 0;
        table->selection = 0;
    }
}

// Phases 0, 1 and 4 at every look: Continue before the deal; the auction's buttons, the bid
// list (above the status bar) and the places where the other seats' bids are said, for each
// seat dealing; Continue on the result panel after the game. Each lies inside the client area
// and meets neither another nor the hand's cards; the caption "What do you play?" of phase 2
// is held to the same.
TEST_F(SkatTableStateDrawTest, TheDealTheAuctionAndTheGameEndKeepTheirItemsApart) {
    for (const Look& look : kLooks) {
        const std::string at = Describe(look);
        MakeTable();
        UseLook(look);
        {
            Items items;
            AddHand(items);
            AddVisibleControls(items);
            EXPECT_TRUE(Visible(kSkatContinue)) << at << " phase 0";
            ExpectApart(items, at + " phase 0");
        }
        for (int dealer = 0; dealer < 3; ++dealer) {
            const std::string when = at + " phase 1, dealer " + std::to_string(dealer);
            MakeTable();
            UseLook(look);
            StartAuction(dealer);
            ASSERT_EQ(table->phase, TablePhase::kDeal) << when;
            Items items;
            AddHand(items);
            for (int seat = 0; seat < 2; ++seat)
                items.emplace_back("speech " + std::to_string(seat + 1), table->speechRects[seat]);
            // The status bar with the game count on it (the hand's top edge may cover its last
            // row).
            RECT bar;
            table->GetStatusBarRect(&bar);
            bar.bottom -= 1;
            items.emplace_back("status bar", bar);
            AddVisibleControls(items);
            EXPECT_TRUE(Visible(kSkatPass)) << when;
            ExpectApart(items, when);
        }
        // The human declares and gives up: the game is over and booked.
        MakeTable();
        UseLook(look);
        DeclareDiamondsAndGiveUp(at);
        ASSERT_EQ(table->phase, TablePhase::kGameOver) << at;
        {
            // The result panel takes the hand's place: the hand is not drawn.
            Items items;
            RECT panel;
            table->CentreAtBottom(table->closingPicture, &panel);
            items.emplace_back("result panel", panel);
            Items controls;
            AddVisibleControls(controls);
            ASSERT_TRUE(Visible(kSkatContinue)) << at << " phase 4";
            // Continue lies on the result panel.
            for (const auto& [name, r] : controls) {
                if (name == "control " + std::to_string(kSkatContinue))
                    EXPECT_TRUE(Inside(r, panel)) << at << " phase 4 Continue" << Show(r);
                else
                    items.emplace_back(name, r);
            }
            ExpectApart(items, at + " phase 4");
        }
    }
}

// At a network table Continue waits, disabled, for the other seats (and stays so under the box
// that ends a pairing): it is not there for the player, and its place shows the result panel
// it stands on, not a patch of the table's cloth. At every size.
TEST_F(SkatTableStateDrawTest, AWaitingContinueShowsTheResultPanelUnderIt) {
    for (int size : {2, 0, 1}) {
        const std::string at = "size " + std::to_string(size);
        MakeTable();
        UseLook({size, false, false, false});
        DeclareDiamondsAndGiveUp(at);
        ASSERT_EQ(table->phase, TablePhase::kGameOver) << at;
        RECT button;
        GetWindowRect(GetDlgItem(window, kSkatContinue), &button);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&button), 2);
        const int width = button.right - button.left, height = button.bottom - button.top;
        ASSERT_GT(width, 0) << at;
        Surface under(width, height);
        table->DrawUnderItem(under.dc(), button, POINT{button.left, button.top});
        // The closing picture as it lies on the table.
        RECT client, panel;
        GetClientRect(window, &client);
        table->CentreAtBottom(table->closingPicture, &panel);
        ASSERT_TRUE(Inside(button, panel)) << at;
        Surface drawn(client.right, client.bottom);
        drawn.Begin();
        DrawPicture(table->closingPicture, &panel);
        drawn.End();
        EXPECT_TRUE(drawn.SameAs(under, button.left, button.top, 0, 0, width, height))
            << at << ": the place of the waiting Continue is not the result panel";
    }
}

} // namespace

namespace {

// The end-of-game panel of games played out through the controller, against the official
// valuation (base value x (matadors + 1 + one level each for Schneider, Schwarz, Hand, ...),
// a lost game counting twice against the declarer; Null 23): the base value, "with"/"without",
// the multipliers of the right column, the recorded score; the Null panel's game line; the
// Ramsch table's points. Every text of the panel lies on the closing picture, the panel inside
// the client area, at every size.
TEST_F(SkatTableStateDrawTest, TheResultPanelShowsTheOfficialValuationOfTheGamePlayed) {
    struct Row {
        const char* name;
        std::vector<int> own;
        int skatA, skatB;
        SkatDeclarationWord word;
        int bid;
        std::vector<std::string> lines; // texts the panel must show
        std::vector<int> column;        // the right column's numbers, top down
        int booked;
    };
    // Four Jacks and Clubs Ace down to the 8: every trick (Schneider and Schwarz reached). The
    // matadors run on through the trump suit to the missing 7: Clubs 12 x (with 10, game 11,
    // Schneider 12, Schwarz 13) = 156.
    const std::vector<int> clubs = {Card(kC, kJack), Card(kS, kJack), Card(kH, kJack),
                                    Card(kD, kJack), Card(kC, kAce),  Card(kC, kTen),
                                    Card(kC, kKing), Card(kC, kQueen), Card(kC, k9),
                                    Card(kC, k8)};
    // Sevens to nines without a Jack: no trick. Grand 24 x (without 4, game 5, Schneider 6,
    // Schwarz 7) = 168, lost: -336.
    const std::vector<int> weak = {Card(kD, k7), Card(kD, k8), Card(kD, k9), Card(kH, k7),
                                   Card(kH, k8), Card(kH, k9), Card(kS, k7), Card(kS, k8),
                                   Card(kS, k9), Card(kC, k7)};
    // Sevens and eights, two nines: every card below the others' cards of its suit. Null 23.
    const std::vector<int> low = {Card(kD, k7), Card(kD, k8), Card(kH, k7), Card(kH, k8),
                                  Card(kS, k7), Card(kS, k8), Card(kC, k7), Card(kC, k8),
                                  Card(kD, k9), Card(kH, k9)};
    const Row rows[] = {
        {"won Clubs", clubs, Card(kD, k7), Card(kD, k8), kDeclClubs, 18,
         {"12 (Clubs)", "with", " 10 ", "Schneider", "Schwarz", "You have won with 120 Points.",
          "156"},
         {11, 12, 13, 156}, 156},
        {"lost Grand", weak, Card(kC, k8), Card(kC, k9), kDeclGrand, 18,
         {"24 (Grand)", "without", " 4 ", "Schneider", "Schwarz", "lost:",
          "You have lost with 0 Points.", "-336"},
         {5, 6, 7, -336, -336}, -336},
        {"won Null", low, Card(kC, kAce), Card(kS, kAce), kDeclNull, 18,
         {"Game", "Null", "You have won.", "23"}, {}, 23},
    };
    for (int size : {0, 1, 2}) {
        for (const Row& row : rows) {
            const std::string at = std::string(row.name) + " size " + std::to_string(size);
            MakeTable();
            UseLook({size, false, false, false});
            EnterDeclaration(row.bid, false, DealOf(row.own, row.skatA, row.skatB));
            ASSERT_TRUE(Declare(row.word, row.skatA, row.skatB)) << at;
            table->SetPhaseValue(TablePhase::kPlay);
            PlayOut();
            EXPECT_EQ(game->GetLastGameValue(), row.booked) << at;
            table->SetPhaseValue(TablePhase::kGameOver);
            table->phase = TablePhase::kGameOver;
    table->phase = TablePhase::kGameOver;
            RecordTexts();
            auto drawn = DrawTable();
            SetTextRecorder(nullptr);
            for (const std::string& line : row.lines)
                EXPECT_TRUE(Drew(line)) << at << ": " << line;
            EXPECT_TRUE(Drew("The following score will be recorded: ")) << at;
            if (row.word == kDeclNull) {
                EXPECT_FALSE(Drew("with") || Drew("without")) << at;
                EXPECT_TRUE(Drew("Game") && Drew("Null")) << at << ": the game line";
            }
            RECT picture;
            table->CentreAtBottom(table->closingPicture, &picture);
            RECT client;
            GetClientRect(window, &client);
            EXPECT_TRUE(Inside(picture, client)) << at << Show(picture);
            // The right column: the "Scoring: " label's right edge, below it.
            const DrawnText* scoring = nullptr;
            for (const DrawnText& t : texts)
                if (t.text == "Scoring: ")
                    scoring = &t;
            ASSERT_NE(scoring, nullptr) << at;
            std::vector<int> column;
            for (const DrawnText& t : texts)
                if (&t != scoring && t.box.right == scoring->box.right && t.v > scoring->v)
                    column.push_back(std::stoi(t.text));
            EXPECT_EQ(column, row.column) << at;
            for (const DrawnText& t : texts) {
                RECT bar;
                table->GetStatusBarRect(&bar);
                if (Inside(t.box, table->cornerRect))
                    continue; // the player's clock
                bool onPlate = false; // a seat's name on its plate
                for (int element = 32; element <= 39; ++element) {
                    RECT plate, size;
                    table->GetElementRect(element, &plate);
                    GetPictureBounds(table->elementPictures[element], &size);
                    plate.right = plate.left + size.right;
                    plate.bottom = plate.top + size.bottom;
                    onPlate = onPlate || Inside(t.box, plate);
                }
                if (onPlate)
                    continue;
                EXPECT_TRUE(Inside(t.box, picture) || Inside(t.box, bar))
                    << at << " " << t.text << Show(t.box);
            }
            // No line of the panel runs into another, at every size.
            for (std::size_t a = 0; a < texts.size(); ++a)
                for (std::size_t b = a + 1; b < texts.size(); ++b) {
                    RECT meet;
                    const bool again = texts[a].text == texts[b].text &&
                                       EqualRect(&texts[a].box, &texts[b].box);
                    if (!again && Inside(texts[a].box, picture) && Inside(texts[b].box, picture))
                        EXPECT_FALSE(IntersectRect(&meet, &texts[a].box, &texts[b].box))
                            << at << " \"" << texts[a].text << "\"" << Show(texts[a].box) << " and \""
                            << texts[b].text << "\"" << Show(texts[b].box);
                }
        }
    }
}

// A Ramsch: each seat's name with its card points, the skat's points below (120 less the
// three), the seats without a trick marked; the line saying who lost.
TEST_F(SkatTableStateDrawTest, TheRamschTableListsEverySeatsPointsAndTheSkat) {
    UseLook({1, false, false, false});
    // The skat: two Aces, 22 points.
    Deal(DealOf({Card(kD, k7), Card(kD, k8), Card(kD, k9), Card(kH, k7), Card(kH, k8),
                 Card(kH, k9), Card(kS, k7), Card(kS, k8), Card(kS, k9), Card(kC, k7)},
                Card(kC, kAce), Card(kS, kAce)));
    EndAuction(0, 0, false);
    ASSERT_TRUE(Declare(0, 0, 0));
    ASSERT_EQ(game->dealState->gameType, kSkatRamsch);
    table->SetPhaseValue(TablePhase::kPlay);
    PlayOut();
    table->SetPhaseValue(TablePhase::kGameOver);
    table->phase = TablePhase::kGameOver;
    RecordTexts();
    auto drawn = DrawTable();
    SetTextRecorder(nullptr);
    std::vector<int> points;
    int nameV[3] = {};
    for (int seat = 0; seat < 3; ++seat) {
        const DrawnText* name = nullptr;
        for (const DrawnText& t : texts)
            if (t.text == kNames[seat])
                name = &t;
        ASSERT_NE(name, nullptr) << kNames[seat];
        nameV[seat] = name->v;
    }
    // One line apart: 13 pixels, or the font's height where that is more, so that no name runs
    // into the next.
    const int step = nameV[1] - nameV[0];
    EXPECT_GE(step, 13);
    EXPECT_EQ(nameV[2] - nameV[1], step);
    const DrawnText* skat = nullptr;
    for (const DrawnText& t : texts)
        if (t.text == "Skat")
            skat = &t;
    ASSERT_NE(skat, nullptr);
    EXPECT_EQ(skat->v - nameV[2], step);
    for (int seat = 0; seat < 3; ++seat)
        for (const DrawnText& t : texts)
            if (t.text == kNames[seat] && t.v == nameV[seat]) {
                RECT below = t.box;
                OffsetRect(&below, 0, step);
                RECT meet;
                EXPECT_FALSE(IntersectRect(&meet, &t.box, &below)) << kNames[seat];
            }
    // The number on each line, in the right column.
    int sum = 0, skatPoints = -1;
    for (int v : {nameV[0], nameV[1], nameV[2], skat->v}) {
        const DrawnText* number = nullptr;
        for (const DrawnText& t : texts)
            if (t.v == v && !t.text.empty() && (std::isdigit(t.text[0]) != 0))
                number = &t;
        ASSERT_NE(number, nullptr) << v;
        if (v == skat->v)
            skatPoints = std::stoi(number->text);
        else
            sum += std::stoi(number->text);
    }
    EXPECT_EQ(skatPoints, 22);
    EXPECT_EQ(sum, 120 - 22);
    int withoutTrick = 0;
    for (int seat = 0; seat < 3; ++seat)
        withoutTrick += game->dealState->tookTrick[seat] ? 0 : 1;
    int marks = 0;
    for (const DrawnText& t : texts)
        marks += t.text == "(no Tricks)" ? 1 : 0;
    EXPECT_EQ(marks, withoutTrick);
    EXPECT_TRUE(Drew("The following score will be recorded: "));
}

} // namespace

namespace {

// The first trick: the declarer's game on its second plate (with Hand and its highest
// announcement), "Contra" on the Contra seat's, twice a moment apart when Re answered; later
// tricks and a speech box already shown write nothing there.
TEST_F(SkatTableStateDrawTest, TheFirstTrickWritesTheGameAndContraOnTheSecondPlates) {
    UseLook({1, false, false, false});
    struct Row {
        const char* name;
        SkatDeclarationWord word;
        int contraSeat; // -1 none
        bool re;
        int trick;
        bool boxShown;
        std::vector<std::pair<int, std::string>> plates; // element, text
        std::vector<std::uint32_t> waits;
    };
    const Row rows[] = {
        {"Clubs Hand Schneider", kDeclClubs | kDeclHand | kDeclSchneider, -1, false, 1, false,
         {{36, "%c Hand Schneider"}}, {}},
        {"Grand Hand Schwarz", kDeclGrand | kDeclHand | kDeclSchneider | kDeclSchwarz, -1, false,
         1, false, {{36, "Grand Hand Schwarz"}}, {}},
        {"Diamonds, Contra from seat 2", kDeclDiamonds, 2, false, 1, false,
         {{36, "%d"}, {39, "Contra"}}, {}},
        {"Diamonds, Contra from seat 1 and Re", kDeclDiamonds, 1, true, 1, false,
         {{36, "%d"}, {37, "Contra"}, {37, "Contra"}}, {20}},
        {"the second trick", kDeclDiamonds, -1, false, 2, false, {}, {}},
        {"a speech box shown", kDeclDiamonds, -1, false, 1, true, {}, {}},
    };
    for (const Row& row : rows) {
        MakeTable();
        UseLook({1, false, false, false});
        const bool hand = (row.word & kDeclHand) != 0;
        EnterDeclaration(18, hand);
        ASSERT_TRUE(Declare(row.word, Card(kC, kKing), Card(kC, kAce))) << row.name;
        if (row.contraSeat >= 0) {
            ASSERT_TRUE(game->DeclareContra(row.contraSeat)) << row.name;
            if (row.re) {
                ASSERT_TRUE(game->DeclareContra(0)) << row.name;
            }
        }
        table->SetPhaseValue(TablePhase::kPlay);
        game->player->trickNumber = static_cast<std::int16_t>(row.trick);
        ClearTransientBoxes(table);
        if (row.boxShown) {
            RECT r = {1, 1, 2, 2};
            table->RecordTransientBox(&r);
        }
        waits.clear();
        RecordTexts();
        Surface surface(1200, 900);
        surface.Begin();
        table->DrawGameInfo(0, 0);
        surface.End();
        SetTextRecorder(nullptr);
        // A text too long for one line goes on two, one below the other.
        std::vector<std::pair<int, std::string>> seen;
        int lastV = 0;
        for (const DrawnText& t : texts)
            for (int element : {36, 37, 39}) {
                RECT plate;
                table->GetElementRect(element, &plate);
                if (t.box.left < plate.left - 2 || t.box.right > plate.right + 2 ||
                    t.v <= plate.top || t.v > plate.bottom + 8)
                    continue;
                if (!seen.empty() && seen.back().first == element && t.v > lastV)
                    seen.back().second += " " + t.text;
                else
                    seen.emplace_back(element, t.text);
                lastV = t.v;
            }
        // The suits' names are the deck's (%c Clubs, %d Diamonds).
        auto expected = row.plates;
        for (auto& [element, text] : expected)
            for (auto [mark, name] : {std::pair{"%c", gSkatGameNames[3]},
                                      std::pair{"%d", gSkatGameNames[0]}})
                if (const auto at = text.find(mark); at != std::string::npos)
                    text.replace(at, 2, name);
        EXPECT_EQ(seen, expected) << row.name;
        EXPECT_EQ(waits, row.waits) << row.name;
        ClearTransientBoxes(table);
    }
}

// A Null game announces nothing: choosing one in a hand game's list clears and greys Ouvert,
// Schneider and Schwarz, a suit game offers them again; the game line of a Null Hand says Hand
// once, in the game's name.
TEST_F(SkatTableStateDrawTest, ANullGameOffersNoAnnouncementsAndSaysHandOnce) {
    UseLook({1, false, false, false});
    EnterDeclaration(18, true);
    HWND list = GetDlgItem(window, kSkatGameList);
    ASSERT_NE(list, nullptr);
    auto choose = [&](const char* name) {
        ASSERT_NE(SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(name)),
                  CB_ERR)
            << name;
        table->HandleCommand(kSkatGameList);
    };
    auto offered = [&](int id) { return IsWindowEnabled(GetDlgItem(window, id)) != 0; };
    table->CheckItem(kSkatSchneiderBox, true);
    choose(gSkatGameNames[6]); // Null Hand
    for (int id : {kSkatOuvertBox, kSkatSchneiderBox, kSkatSchwarzBox}) {
        EXPECT_FALSE(offered(id)) << id;
        EXPECT_FALSE(table->IsItemChecked(id)) << id;
    }
    choose(gSkatGameNames[3]); // Clubs
    for (int id : {kSkatOuvertBox, kSkatSchneiderBox, kSkatSchwarzBox})
        EXPECT_TRUE(offered(id)) << id;

    ASSERT_TRUE(Declare(kDeclNullHand, Card(kC, kKing), Card(kC, kAce)));
    table->SetPhaseValue(TablePhase::kPlay);
    game->player->trickNumber = 2;
    RecordTexts();
    Surface surface(1200, 900);
    surface.Begin();
    table->DrawGameInfo(0, 0);
    surface.End();
    SetTextRecorder(nullptr);
    std::string line;
    for (const DrawnText& t : texts)
        line += t.text;
    EXPECT_NE(line.find(gSkatGameNames[6]), std::string::npos) << line;
    EXPECT_EQ(line.find(std::string(", ") + gSkatGameNames[12]), std::string::npos) << line;
}

// The empty table says how a game begins, as the status bar draws it, and offers Continue.
TEST_F(SkatTableStateDrawTest, TheEmptyTableSaysHowAGameBegins) {
    UseLook({1, false, false, false});
    StartAuction(0);
    table->SetPhase(TablePhase::kNoGame, 0);
    ASSERT_EQ(table->phase, TablePhase::kNoGame);
    EXPECT_TRUE(Visible(kSkatContinue) && Enabled(kSkatContinue));
    RecordTexts();
    auto drawn = DrawClient();
    SetTextRecorder(nullptr);
    const bool said = std::any_of(texts.begin(), texts.end(), [](const DrawnText& t) {
        return t.text == "Click on the table or on Continue to deal.";
    });
    EXPECT_TRUE(said) << "the empty table gives no hint how to start";
}

// The player box in play: "Trumps:" with the trumps played so far and those the seat holds
// (the Jacks and the trump suit; the skat put away does not count); a seat without trumps
// has no such line.
TEST_F(SkatTableStateDrawTest, ThePlayerBoxCountsTheTrumpsPlayedAndHeld) {
    UseLook({1, false, false, false});
    // Seat 0: all Diamonds and two Hearts; seat 1 H9..HA, S7..S10 (one Jack); seat 2 SJ..SA,
    // C7..CQ (two Jacks). Diamonds, the Diamond 7 and the Heart 7 put away: seat 0 holds 7.
    EnterDeclaration(18, false);
    ASSERT_TRUE(Declare(kDeclDiamonds, Card(kD, k7), Card(kH, k7)));
    table->SetPhaseValue(TablePhase::kPlay);
    table->phase = TablePhase::kPlay;
    auto trumpsLine = [&](int element) {
        table->HidePlayerBox();
        RecordTexts();
        Surface surface(1200, 900);
        surface.Begin();
        table->ShowPlayerBox(element);
        surface.End();
        SetTextRecorder(nullptr);
        std::string line;
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].text == "Trumps: ")
                line = texts[i + 1].text;
        table->HidePlayerBox();
        return line;
    };
    EXPECT_EQ(trumpsLine(4), "  0/7");
    // The Diamond Jack led: the Heart Jack and a Jack of seat 2 must follow.
    PlayComputers();
    ASSERT_TRUE(PlayHuman(Card(kD, kJack)));
    game->CompleteTrick();
    EXPECT_EQ(trumpsLine(4), "  3/6");
    EXPECT_EQ(trumpsLine(5), "");
    EXPECT_EQ(trumpsLine(7), "  3/1");
}

} // namespace
