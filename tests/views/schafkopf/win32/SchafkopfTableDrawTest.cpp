// What the Schafkopf table writes besides the four-player table, seen through the text
// recorder and read back from a surface: the result panel's headline, bill, players and extra
// points; the game line in the status bar with the texts on the plates in the first trick; the
// announcements of the current trick; the player box; that every text lies inside its
// picture, box or bar at the three table sizes; and every kind of headline pixel by pixel.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "media/DeckManager.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/OptionRecords.h"
#include "views/schafkopf/SchafkopfGameTypes.h"
#include "views/common/SuitNames.h"
#include "views/win32/FourTableFixture.h"
#include "views/schafkopf/win32/SchafkopfTableWin.h"

namespace {

// The index is the seat number. Seat 0 is the human player and seats 1 to 3 are computer players,
// so a 1 in a party list below means Bert.
const char* const kNames[4] = {"Anna", "Bert", "Carla", "Dora"};

// Shared edges count as inside. The right and bottom of a RECT lie one past its last pixel, so an
// inner rectangle ending at 100 still fits an outer one that ends at 100.
bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Show(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Each test gets a real controller and a real table pane on the base fixture's window. A test
// writes the game state straight into the controller, calls one drawing method of the pane, and
// then looks at the texts the recorder put in texts_ or at the pixels of a Surface. No cards have
// to be played to reach a state.
class SchafkopfDrawTest : public FourTableTest {
  protected:
    void SetUp() override {
        FourTableTest::SetUp();
        savedVariant_ = gDeckVariant;
        savedEnglish_ = gLanguageEnglish;
        savedStory_ = gStoryMode;
        savedTableOpen_ = gFourPlayerTableOpen;
        savedTablePictures_ = gSettings->body.tablePictures;
        gSettings->body.tablePictures = 0; // no game count in the status bar
        gFourPlayerTableOpen = 1; // each seat reads its own name
        gDeckVariant = 0;
        gLanguageEnglish = 1;
        // The defaults come first and the lines below override them. The controller receives the
        // address of options_, so a test can change a rule later and the next drawing follows it
        // without a new Init.
        SetSchafkopfOptionDefaults(&options_);
        options_.partnershipMode = 2;
        options_.doubleRe = 1;
        options_.supResup = 1;
        options_.withLaufende = 0;
        options_.noCalledAceRules = 0;
        std::strcpy(options_.currencyName, "EUR");
        std::memset(&rules_, 0, sizeof rules_);
        rules_.seriesEnd = 1;
        game_ = std::make_unique<SchafkopfController>();
        game_->Init(&gSettings->body, &options_, &rules_, false);
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        game_->SetSeatKinds(kinds);
        for (int seat = 0; seat < 4; ++seat)
            game_->SetPlayerNameC(kNames[seat], seat);
        // A raw pointer owned by the fixture and deleted in TearDown. The pane is given the
        // controller, the settings and the window, so all three must exist before it is set up and
        // must stay until it is gone.
        pane_ = new SchafkopfTableWin;
        pane_->InitSchafkopf(game_.get(), gSettings, window_, nullptr, 0, &panel_, 1);
        // From here on the texts drawn are appended to texts_ in drawing order. Nothing clears the
        // list by itself, so a test empties it before the drawing it wants to look at.
        SetTextRecorder([this](const DrawnText& text) { texts_.push_back(text); });
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so it goes first. Left in place, a text
        // drawn by a later test would be written into a fixture that no longer exists.
        SetTextRecorder(nullptr);
        gDeckVariant = savedVariant_;
        gLanguageEnglish = savedEnglish_;
        gStoryMode = savedStory_;
        gFourPlayerTableOpen = savedTableOpen_;
        gSettings->body.tablePictures = savedTablePictures_;
        // The pane goes before the base class tears down the window it was given. The controller
        // is still alive at this point, as game_ is released only when the fixture itself is
        // destroyed.
        delete pane_;
        FourTableTest::TearDown();
    }

    SchafkopfComputerPlayer& Play() { return *game_->Game(); }

    // Puts the table into one of its sizes, in an order that matters: the size is stored, the
    // pictures are loaded for it, the pane's bounds are read, the window is made to fit, and the
    // controls are laid out last. It also turns full-size own cards off, so a test that wants them
    // must set the flag afterwards and lay out again.
    void UsePaneSize(int size) {
        gSettings->body.cardSize = static_cast<std::int16_t>(size);
        gSettings->body.ownCardsFullSize = 0;
        gSettings->ReloadCardPictures();
        pane_->LoadTableGraphics();
        RECT bounds;
        pane_->GetBounds(&bounds);
        SizeWindow(window_, bounds.right, bounds.bottom + 1);
        pane_->LayoutControls(0);
    }

    // A game in play: the word, its suit, the declarer and the parties (first two the
    // declarer's side, then the others).
    void SetGame(GameTypeWord word, int suit, int declarer, std::initializer_list<int> parties,
                 int calledSuit = -1) {
        // Writes over the game in the controller instead of dealing one. It also sets the counts
        // of announcements and bonuses back to 0, so Announce and changes to the bonuses belong
        // after this call, as does a trick number other than 3.
        SchafkopfComputerPlayer& g = Play();
        g.gameType = {suit, word};
        g.declarer = declarer;
        int i = 0;
        // All five places become -1 before the given seats are copied in, so a short list leaves
        // nothing of the last game behind. {2} becomes 2, -1, -1, -1, -1, and an empty list leaves
        // five times -1.
        for (int& p : std::vector<int>{-1, -1, -1, -1, -1})
            g.partyLists[i++] = static_cast<std::int16_t>(p);
        i = 0;
        for (int p : parties)
            g.partyLists[i++] = static_cast<std::int16_t>(p);
        for (int seat = 0; seat < 4; ++seat)
            g.seats[seat].inDeclarerParty = 0;
        // The first two places are the declarer's side. {1, 3, 0, 2} marks seats 1 and 3, while
        // {2, -1, 0, 1, 3} marks seat 2 alone, because the -1 is skipped rather than used as an
        // index.
        for (int k = 0; k < 2; ++k)
            if (g.partyLists[k] >= 0)
                g.seats[g.partyLists[k]].inDeclarerParty = 1;
        g.calledSuit = static_cast<std::int16_t>(calledSuit);
        g.announcementCount = 0;
        g.bonusCount = 0;
        g.trickNumber = 3;
    }
    // Appends one announcement at the end of the controller's list. The tests use kind 0 for
    // Contra, 1 for Re, 8 for Supra and 9 for Resupra. The default trick is 3, the number SetGame
    // stores, so a plain call counts as made in the current trick.
    void Announce(int kind, int seat, int trick = 3) {
        SchafkopfComputerPlayer& g = Play();
        AnnouncementEntry& entry = g.announcements[g.announcementCount++];
        entry = {};
        entry.kind = static_cast<std::int16_t>(kind);
        entry.seat = static_cast<std::int16_t>(seat);
        entry.trick = static_cast<std::int16_t>(trick);
    }
    void SetBill(int winner, int second, int cardPoints, int perOpponent = 0) {
        // The whole bill is cleared first, with its items and its sum, so AddItem and any value
        // for the sum come after this call. A winner of -1 stands for a deal without a winner, and
        // a second of -1 for a winner who stands alone.
        GameBill& bill = game_->bill;
        bill = {};
        bill.listedSeats[0] = static_cast<std::int16_t>(winner);
        bill.listedSeats[1] = static_cast<std::int16_t>(second);
        bill.listedSeats[2] = -1;
        bill.cardPoints = static_cast<std::int16_t>(cardPoints);
        bill.perOpponent = static_cast<std::int16_t>(perOpponent);
    }
    void AddItem(int kind, int value) {
        GameBill& bill = game_->bill;
        // The order of the calls is the order of the rows on the bill: the first item stands 28
        // pixels below the top of the bill's picture and each further one 13 lower.
        bill.items[bill.itemCount++] = {static_cast<std::int16_t>(kind),
                                        static_cast<std::int16_t>(value)};
    }

    std::string GameName(GameTypeWord word, int suit) {
        char text[256];
        // The name comes from the program's own formatter and follows language and options, so the
        // expected texts need no fixed game names. A test that changes options_ must do so before
        // it asks for a name.
        FormatGameType(text, word, suit, nullptr, &options_);
        return text;
    }
    std::string SuitName(int suit) {
        char text[256];
        GetIndString(text, 1501, static_cast<std::int16_t>(SuitNameIndex(gSettings, suit)));
        return text;
    }

    // The result panel drawn; its rectangle.
    RECT DrawResult() {
        // Emptying the list here means that after the call texts_ holds this drawing alone. The
        // phase is set to game over before the pane draws. The rectangle the pane fills in is the
        // origin from which the tests measure their offsets.
        texts_.clear();
        pane_->SetPhaseValue(TablePhase::kGameOver);
        RECT rect;
        pane_->DrawResult(&rect);
        return rect;
    }
    // The texts of the headline (the large Courier texts), joined, and the names among them.
    std::string Headline(int v) const {
        // The headline is drawn in several pieces, since the names are underlined and the rest is
        // not. The pieces are joined in drawing order without sorting. If nothing was written on
        // that base line the result is empty, which is what a case without a points line expects.
        std::string line;
        for (const DrawnText& t : texts_)
            if (t.font == kFontCourierNew && t.v == v)
                line += t.text;
        return line;
    }
    std::vector<std::string> Underlined() const {
        std::vector<std::string> names;
        // The face is a set of style bits, so this tests the one bit and a text with further
        // styles still counts. Every base line is looked at, so an underlined text outside the
        // headline would show up here as well.
        for (const DrawnText& t : texts_)
            if (t.face & kStyleUnderline)
                names.push_back(t.text);
        return names;
    }
    const DrawnText* Find(const std::string& text, int from = 0) const {
        // Only a text equal as a whole matches, and the first one drawn wins. The pointer leads
        // into texts_, so it is good only until the next drawing or clear. A caller that needs
        // values from before and after a drawing has to copy them.
        for (std::size_t i = static_cast<std::size_t>(from); i < texts_.size(); ++i)
            if (texts_[i].text == text)
                return &texts_[i];
        return nullptr;
    }
    // The texts drawn on one base line from h on and up to right, joined from left to right.
    std::string LineFrom(int h, int v, int right = 1 << 30) const {
        // Lets a test read a line without knowing into how many pieces the pane splits it. A text
        // belongs to the line when it starts at h or later and its box ends at right or earlier,
        // so the two limits can also cut one column out of a table.
        std::vector<const DrawnText*> line;
        for (const DrawnText& t : texts_)
            if (t.v == v && t.h >= h && t.box.right <= right)
                line.push_back(&t);
        // Sorted by position because the pane need not draw from left to right. The stable sort
        // keeps the drawing order for texts that start at the same place.
        std::stable_sort(line.begin(), line.end(),
                         [](const DrawnText* a, const DrawnText* b) { return a->h < b->h; });
        std::string text;
        for (const DrawnText* t : line)
            text += t->text;
        return text;
    }
    RECT PictureAt(HBITMAP picture, int left, int top) {
        // Without a picture the result is an empty rectangle at the given corner, so a missing
        // picture shows as width 0 instead of stopping the helper.
        RECT r = {0, 0, 0, 0};
        if (picture)
            GetPictureBounds(picture, &r);
        OffsetRect(&r, left, top);
        return r;
    }
    RECT BillRect(const RECT& panel) {
        // At corner 0, 0 the right and bottom of the rectangle are the picture's width and height.
        // The bill stands 11 pixels from the panel's right edge and 35 above its bottom: in a
        // panel ending at 500, 400 a bill of 240 by 180 starts at 249, 185.
        RECT size = PictureAt(pane_->resultPanel.Picture(SchafkopfResultPanel::kBill), 0, 0);
        return PictureAt(pane_->resultPanel.Picture(SchafkopfResultPanel::kBill),
                         panel.right - 11 - size.right, panel.bottom - 35 - size.bottom);
    }

    std::int16_t savedVariant_ = 0, savedTablePictures_ = 0;
    std::uint8_t savedEnglish_ = 0, savedStory_ = 0, savedTableOpen_ = 1;
    // The controller works on these two records by address. Members are destroyed in reverse
    // order, so game_, declared after them, goes while both still exist; keep them above it.
    SchafkopfOptions options_{};
    DoppelkopfOptions rules_{};
    std::unique_ptr<SchafkopfController> game_;
    SchafkopfTableWin* pane_ = nullptr;
    std::vector<DrawnText> texts_;
};

// ---- The result panel ----------------------------------------------------------------------

struct HeadlineCase {
    // One row of the headline test: the state to write into the controller and the texts expected
    // from it. The list of parties has the form SetGame takes, so the declarer's side fills the
    // first two places.
    const char* what;
    GameTypeWord word;
    int suit, mode, allPassRule, declarer;
    std::initializer_list<int> parties;
    int winner, second, cardPoints, perOpponent;
    std::string headline; // "%g" stands for the game's name
    std::string points;   // empty: no points line
    std::vector<std::string> underlined;
};

TEST_F(SchafkopfDrawTest, TheHeadlineNamesTheWinnersAndThePointsOfTheGame) {
    // The bill holds the winners' card points, but a lost solo shows the declarer's: with 70 for
    // the winners the line reads 120 - 70 = 50. A lost Call Game shows the winners' own 80. When
    // everybody passed, rule 2 names a loser and rule 3 a winner, unless perOpponent is 1 under
    // rule 2, which gives the shot the moon text. With fixed partners, 60 points name no winner
    // although the bill lists one.
    const HeadlineCase cases[] = {
        {"won solo", kWordSuitSolo, 1, 2, 0, 2, {2}, 2, -1, 75, 0, "Won: Carla with a %g.",
         "Points: 75", {"Carla"}},
        {"lost solo: the declarer's points", kWordSuitSolo, 3, 2, 0, 2, {2, -1, 0, 1, 3}, 0, 1, 70,
         0, "Lost: Carla with a %g.", "Points: 50", {"Carla"}},
        {"beg: no points", kWordNoTrumps, 4, 2, 0, 1, {1, -1, 0, 2, 3}, 0, 2, 0, 0,
         "Lost: Bert with a %g.", "", {"Bert"}},
        {"won Call Game", kWordNormal, 1, 2, 0, 1, {1, 3, 0, 2}, 1, 3, 68, 0,
         "Won:  Bert and Dora.", "Points: 68", {"Bert", "Dora"}},
        {"lost Call Game: the defenders win", kWordNormal, 1, 2, 0, 1, {1, 3, 0, 2}, 0, 2, 80, 0,
         "Won:  Anna and Carla.", "Points: 80", {"Anna", "Carla"}},
        {"Ramsch", kModExchange | kWordNormal, 1, 2, 2, -1, {}, 3, -1, 0, 0,
         "Lost: Dora with a %g.", "", {"Dora"}},
        {"Leaster", kModExchange | kWordNormal, 1, 2, 3, -1, {}, 1, -1, 0, 0,
         "Won: Bert with a %g.", "", {"Bert"}},
        {"Ramsch: shot the moon", kModExchange | kWordNormal, 1, 2, 2, -1, {}, 0, -1, 0, 1,
         "Won: Anna with a Shot the moon..", "", {"Anna"}},
        {"fixed partners at 60", kWordNormal, 1, 0, 0, 0, {0, 2, 1, 3}, 0, 2, 60, 0,
         "No decision.  Both sides had 60 card points.", "", {}},
    };
    for (const HeadlineCase& c : cases) {
        // The options are set for each case before the game name is formatted and the panel drawn,
        // as both read them. A value left from the row before could change the wording.
        options_.partnershipMode = static_cast<std::int16_t>(c.mode);
        options_.allPassRule = static_cast<std::int16_t>(c.allPassRule);
        SetGame(c.word, c.suit, c.declarer, c.parties);
        SetBill(c.winner, c.second, c.cardPoints, c.perOpponent);
        AddItem(kBillGameValue, 10);
        const RECT panel = DrawResult();
        std::string expected = c.headline;
        if (const auto at = expected.find("%g"); at != std::string::npos)
            expected.replace(at, 2, GameName(c.word, c.suit));
        EXPECT_EQ(Headline(panel.top + 42), expected) << c.what;
        EXPECT_EQ(Headline(panel.top + 62), c.points) << c.what;
        EXPECT_EQ(Underlined(), c.underlined) << c.what;
        // The first text drawn must be the start of the headline, 120 pixels from the panel's left
        // edge. The assertion ends the test when nothing was drawn, before the pointer is used.
        const DrawnText* first = texts_.empty() ? nullptr : &texts_.front();
        ASSERT_NE(first, nullptr) << c.what;
        EXPECT_EQ(first->h, panel.left + 120) << c.what;
        EXPECT_EQ(first->size, 12) << c.what;
        EXPECT_NE(Find("Point evaluation of winner(s)"), nullptr) << c.what << ": the bill";
    }
}

TEST_F(SchafkopfDrawTest, ADealNobodyPlayedShowsOnlyTheNewDealLine) {
    // No declarer, no parties and no winner. Exactly one text is allowed, so this also shows that
    // neither the bill nor the players' table is written for such a deal.
    options_.allPassRule = 0;
    SetGame(kModExchange, 4, -1, {});
    SetBill(-1, -1, 0);
    DrawResult();
    ASSERT_EQ(texts_.size(), 1u);
    EXPECT_EQ(texts_[0].text, "No one wanted to play.  New Deal!");
}

// Writes a line as the headline stands: Courier New 12 from (h, v), the parts between
// underscores underlined, "%g" the game's name.
void WriteMarkedLine(int h, int v, std::string marked, const std::string& game) {
    // The name is put in before the line is split, so an underscore within a game name would
    // switch the underline as well. A line without "%g" is used as it stands.
    if (const auto at = marked.find("%g"); at != std::string::npos)
        marked.replace(at, 2, game);
    TextFont(kFontCourierNew);
    TextSize(12);
    MoveTo(h, v);
    bool underlined = false;
    std::string piece;
    // Writes the piece collected so far in the current style and starts a new one. The pen is
    // placed once and moves on with each DrawString, so the pieces join up. An empty piece is
    // skipped, as happens when a line begins with an underscore.
    auto flush = [&] {
        TextFace(underlined ? kStyleUnderline : 0);
        if (!piece.empty())
            DrawString(piece.c_str(), false);
        piece.clear();
    };
    // "Won: _Carla_ with a %g." is written in three pieces: "Won: " plain, "Carla" underlined, and
    // the rest plain. The last piece has no underscore after it, so the flush behind the loop
    // writes it.
    for (char ch : marked) {
        if (ch != '_') {
            piece += ch;
            continue;
        }
        flush();
        underlined = !underlined;
    }
    flush();
    // The face is a lasting setting, so it is put back to plain for whatever is drawn next.
    TextFace(0);
}

// Every kind of headline read back from the surface: the panel's pixels above the bill and
// the players (the whole panel when there is no winner) are the closing picture with the
// expected lines written on it, and nothing else.
TEST_F(SchafkopfDrawTest, EveryKindOfHeadlineIsDrawnOnTheClosingPicture) {
    struct Case {
        const char* what;
        GameTypeWord word;
        int suit, mode, allPassRule, declarer;
        std::initializer_list<int> parties;
        int winner, second, cardPoints, perOpponent;
        const char* headline; // _name_ underlined
        const char* points;   // nullptr: no points line
    };
    const Case cases[] = {
        {"won solo", kWordSuitSolo, 1, 2, 0, 2, {2}, 2, -1, 75, 0, "Won: _Carla_ with a %g.",
         "Points: 75"},
        {"lost solo", kWordSuitSolo, 3, 2, 0, 2, {2, -1, 0, 1, 3}, 0, 1, 70, 0,
         "Lost: _Carla_ with a %g.", "Points: 50"},
        {"won beg", kWordNoTrumps, 4, 2, 0, 1, {1, -1, 0, 2, 3}, 1, -1, 0, 0,
         "Won: _Bert_ with a %g.", nullptr},
        {"lost beg", kWordNoTrumps, 4, 2, 0, 1, {1, -1, 0, 2, 3}, 0, 2, 0, 0,
         "Lost: _Bert_ with a %g.", nullptr},
        {"won Call Game", kWordNormal, 1, 2, 0, 1, {1, 3, 0, 2}, 1, 3, 68, 0,
         "Won:  _Bert_ and _Dora_.", "Points: 68"},
        {"fixed partners at 61", kWordNormal, 1, 0, 0, 0, {0, 2, 1, 3}, 0, 2, 61, 0,
         "Won:  _Anna_ and _Carla_.", "Points: 61"},
        {"fixed partners at 60", kWordNormal, 1, 0, 0, 0, {0, 2, 1, 3}, 0, 2, 60, 0,
         "No decision.  Both sides had 60 card points.", nullptr},
        {"Ramsch lost", kModExchange | kWordNormal, 1, 2, 2, -1, {}, 3, -1, 0, 0,
         "Lost: _Dora_ with a %g.", nullptr},
        {"Leaster won", kModExchange | kWordNormal, 1, 2, 3, -1, {}, 1, -1, 0, 0,
         "Won: _Bert_ with a %g.", nullptr},
        {"all passed, a rule without a label", kModExchange | kWordNormal, 1, 2, 1, -1, {}, 1,
         -1, 0, 0, "_Bert_ with a %g.", nullptr},
        {"Ramsch: shot the moon", kModExchange | kWordNormal, 1, 2, 2, -1, {}, 0, -1, 0, 1,
         "Won: _Anna_ with a Shot the moon..", nullptr},
        {"nobody played", kModExchange, 4, 2, 0, -1, {}, -1, -1, 0, 0,
         "No one wanted to play.  New Deal!", nullptr},
    };
    // The surfaces are made inside this loop because the window's client area changes with the
    // table size.
    for (int size : {0, 2}) {
        UsePaneSize(size);
        RECT client;
        GetClientRect(window_, &client);
        Surface drawn(client.right, client.bottom);
        Surface expected(client.right, client.bottom);
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + " size " + std::to_string(size);
            options_.partnershipMode = static_cast<std::int16_t>(c.mode);
            options_.allPassRule = static_cast<std::int16_t>(c.allPassRule);
            SetGame(c.word, c.suit, c.declarer, c.parties);
            SetBill(c.winner, c.second, c.cardPoints, c.perOpponent);
            AddItem(kBillGameValue, 10);
            // Both surfaces start in the same colour, so places nobody paints compare as equal.
            // The colour is almost black but not 0, and the ink count below takes only pixels that
            // are exactly 0.
            drawn.Clear(RGB(1, 2, 3));
            drawn.Begin();
            const RECT panel = DrawResult();
            drawn.End();

            RECT closing = panel;
            expected.Clear(RGB(1, 2, 3));
            expected.Begin();
            // The letters go onto the closing picture without a background of their own. With an
            // opaque background each text would paint a filled box and differ from the picture
            // around the letters.
            SetBkMode(expected.dc(), TRANSPARENT);
            if (pane_->pictures.Closing())
                DrawPicture(pane_->pictures.Closing(), &closing);
            const std::string game = GameName(c.word, c.suit);
            WriteMarkedLine(panel.left + 120, panel.top + 42, c.headline, game);
            if (c.points)
                WriteMarkedLine(panel.left + 120, panel.top + 62, c.points, game);
            expected.End();

            // The expected surface has no bill and no players' table, so with a winner the
            // comparison ends at the top of the bill. Without a winner neither is drawn and the
            // whole panel is compared.
            const int bottom = c.winner == -1 ? panel.bottom : BillRect(panel).top;
            // Makes sure the band compared reaches below the points line, with 4 pixels for what
            // hangs under its base line. If the bill moved up, part of the headline would
            // otherwise drop out of the check unnoticed.
            ASSERT_GT(bottom, panel.top + 62 + 4) << what << ": the points line lies above";
            int differ = 0, ink = 0;
            for (int y = panel.top; y < bottom; ++y)
                for (int x = panel.left; x < panel.right; ++x) {
                    differ += drawn.At(x, y) != expected.At(x, y) ? 1 : 0;
                    ink += drawn.At(x, y) == 0 ? 1 : 0;
                }
            EXPECT_EQ(differ, 0) << what;
            // Two surfaces that both lack the text would be equal too, so the headline must also
            // leave more than 100 black pixels.
            EXPECT_GT(ink, 100) << what << ": the headline's ink";
        }
    }
}

TEST_F(SchafkopfDrawTest, BillRowsShowLabelsAndRightAlignedValuesWithPotAndBock) {
    SetGame(kWordNormal, 1, 1, {1, 3, 0, 2}, 2);
    SetBill(1, 3, 70);
    struct Row {
        int kind, value;
        const char* label; // nullptr: none
        const char* shown;
        int right; // the value's right edge from the picture's left
    };
    // A value normally ends 233 pixels from the picture's left edge, but the Pot's stands in
    // brackets and ends at 220. The Pot's kind also carries a seat, here 2, added in steps of
    // kBillSeatStep, and the label stays the same. Tout has a value without a label, and the Bock
    // row shows "2 *" although its item holds 0.
    const Row rows[] = {
        {kBillGameValue, 20, "wins", "20", 233},
        {kBillSchneider, 10, "Schneider played", "10", 233},
        {kBillTout, 30, nullptr, "30", 233},
        {kBillRe, 40, "'Re' announced", "40", 233},
        {kBillContra, 20, "'Contra' announced", "20", 233},
        {kBillLaufende, 30, "Sequentials at Tout/You", "30", 233},
        {kBillPot + 2 * kBillSeatStep, 40, "(Pot)", "(40)", 220},
        {kBillSupra, 80, "'Supra' announced", "80", 233},
        {kBillResupra, 160, "'Resupra' announced", "160", 233},
        {kBillExtras, -5, "Extras", "-5", 233},
        {kBillBock, 0, "Bock rounds", "2 *", 233},
    };
    for (const Row& row : rows)
        AddItem(row.kind, row.value);
    // The Sum line prints this field and does not add up the rows, which come to 425 here. A sum
    // that differs from the rows shows which of the two is printed.
    game_->bill.value = 345;
    const RECT panel = DrawResult();
    const RECT bill = BillRect(panel);
    // BillRect gives an empty rectangle when the picture is missing. The test stops here in that
    // case, since the offsets below would mean nothing.
    ASSERT_GT(bill.right - bill.left, 0) << "picture 3206";
    const DrawnText* header = Find("Point evaluation of winner(s)");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->h, bill.left + 7);
    EXPECT_EQ(header->v, bill.top + 14);
    const DrawnText* number = Find("Num.");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->h, bill.right - 35);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const int v = bill.top + 28 + 13 * static_cast<int>(i);
        const std::string what = "row " + std::to_string(i);
        // The players' table is level with the bill and uses the same row distance, so its texts
        // can share a base line with a bill row. Only texts lying wholly between the bill's left
        // and right edges are taken.
        std::vector<const DrawnText*> onRow;
        for (const DrawnText& t : texts_)
            if (t.v == v && t.box.left >= bill.left && t.box.right <= bill.right)
                onRow.push_back(&t);
        const DrawnText* value = nullptr;
        const DrawnText* label = nullptr;
        // The conditional picks which of the two pointers is assigned: a text starting 7 pixels
        // from the bill's edge is the label, and any other text on the row is the value.
        for (const DrawnText* t : onRow)
            (t->h == bill.left + 7 ? label : value) = t;
        if (rows[i].label) {
            ASSERT_NE(label, nullptr) << what;
            EXPECT_EQ(label->text, rows[i].label) << what;
        } else {
            EXPECT_EQ(label, nullptr) << what << ": a kind without a label";
        }
        ASSERT_NE(value, nullptr) << what;
        EXPECT_EQ(value->text, rows[i].shown) << what;
        EXPECT_EQ(value->box.right, bill.left + rows[i].right) << what << " right-aligned";
    }
    const DrawnText* sum = Find("Sum:EUR:");
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->box.right, bill.left + 100);
    EXPECT_EQ(sum->v, bill.top + 172);
    // The label ends at 100, so reading from 101 on leaves it out and returns the figure alone,
    // even if the figure were drawn in pieces.
    EXPECT_EQ(LineFrom(bill.left + 101, bill.top + 172), "345");
    const DrawnText* total = Find("345");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->box.right, bill.left + 233);
}

TEST_F(SchafkopfDrawTest, PlayersTableShowsPointsTheCallersStarAndEachSeatsFirstWord) {
    struct Case {
        const char* what;
        int mode, calledSuit;
        bool star;
    };
    // The star marks the seat that called an Ace. It is expected for the declarer, seat 1, when a
    // called suit is set; the second and third case differ only in that suit.
    const Case cases[] = {{"German call", 2, 2, true},
                          {"two partner cards with a called suit", 1, 2, true},
                          {"two partner cards without", 1, -1, false},
                          {"fixed partners", 0, -1, false}};
    for (const Case& c : cases) {
        options_.partnershipMode = static_cast<std::int16_t>(c.mode);
        SetGame(kWordNormal, 1, 1, {1, 3, 0, 2}, c.calledSuit);
        // The points add up to 120, and the declarer's side, seats 1 and 3, has 44 + 39 = 83, the
        // figure given to the bill below.
        const std::int16_t points[4] = {17, 44, 20, 39};
        std::memcpy(Play().cardPoints, points, sizeof points);
        // Contra by Carla, Re by Dora, Supra by Anna (a defender), Resupra by Bert, and a later
        // Re of Carla's that the table leaves out.
        Announce(0, 2);
        Announce(1, 3);
        Announce(8, 0);
        Announce(9, 1);
        Announce(1, 2);
        SetBill(1, 3, 83);
        AddItem(kBillGameValue, 10);
        const RECT panel = DrawResult();
        const DrawnText* header = Find("Player");
        ASSERT_NE(header, nullptr) << c.what;
        // The table's corner is worked back from its first heading, which stands 7 pixels in and
        // 14 down. The corner is then compared with the place expected in the panel, so heading
        // and table are checked together.
        const int left = header->h - 7, top = header->v - 14;
        EXPECT_EQ(left, panel.left + 11) << c.what;
        EXPECT_EQ(top, BillRect(panel).top) << c.what << ": level with the bill";
        const RECT table =
            PictureAt(pane_->resultPanel.Picture(SchafkopfResultPanel::kPlayers), left, top);
        const DrawnText* cardPoints = Find("Card Points");
        ASSERT_NE(cardPoints, nullptr);
        EXPECT_EQ(cardPoints->h, left + 149) << "English resources";
        const DrawnText* announce = Find("Announce");
        ASSERT_NE(announce, nullptr);
        EXPECT_EQ(announce->h, table.right - 90);
        // Each seat shows the word of its side. Anna's Supra appears as "Contra" because she
        // defends, and Bert's Resupra as "Re". Carla keeps "Contra", the first of her two
        // announcements.
        const char* words[4] = {"Contra", "Re", "Contra", "Re"};
        for (int seat = 0; seat < 4; ++seat) {
            const int v = top + 28 + 13 * seat;
            const std::string what = std::string(c.what) + " seat " + std::to_string(seat);
            // The three calls read one row column by column: the name up to 171 pixels from the
            // left, the points up to 148 from the right, and the announcement behind that. The
            // star is joined to the points whether it is drawn with them or on its own, so seat 1
            // reads "44*".
            EXPECT_EQ(LineFrom(left, v, left + 171), kNames[seat]) << what;
            std::string shown = std::to_string(points[seat]);
            if (c.star && seat == 1)
                shown += "*";
            EXPECT_EQ(LineFrom(left + 171, v, table.right - 148), shown) << what;
            EXPECT_EQ(LineFrom(table.right - 147, v, table.right), words[seat]) << what;
        }
    }
}

TEST_F(SchafkopfDrawTest, TheFoxCatchersShowOnlyWhenTheRulesWantTheExtrasRow) {
    SetGame(kWordNormal, 1, 1, {1, 3, 0, 2}, 2);
    SchafkopfComputerPlayer& g = Play();
    // The first number is the seat and the second the kind of bonus. Seats 1 and 3 have kind 1 and
    // are listed as "Bert, Dora"; Carla's entry has kind 2 and stays out of this row.
    g.bonuses[0] = {1, 1};
    g.bonuses[1] = {2, 2};
    g.bonuses[2] = {3, 1};
    g.bonusCount = 3;
    SetBill(1, 3, 70);
    AddItem(kBillGameValue, 10);
    options_.withLaufende = 0;
    // Confirms that the controller really wants no extras under this option. Without it, the
    // missing texts below could have some other cause.
    ASSERT_FALSE(game_->WantsExtrasItem());
    DrawResult();
    EXPECT_EQ(Find("Caught Trumps Ace (Fox)"), nullptr);
    EXPECT_EQ(Find("Extra points"), nullptr);

    // Game, bonuses and bill stay as they are and this option alone changes, so the table that now
    // appears is due to it. The controller sees the change because it reads the same options
    // record.
    options_.withLaufende = 1;
    ASSERT_TRUE(game_->WantsExtrasItem());
    const RECT panel = DrawResult();
    const RECT extras =
        PictureAt(pane_->resultPanel.Picture(SchafkopfResultPanel::kExtras), panel.left + 11, 0);
    // The extras table stands 35 pixels above the panel's bottom, like the bill, so its top
    // follows from the height of its own picture.
    const int top = panel.bottom - 35 - (extras.bottom - extras.top);
    const DrawnText* label = Find("Caught Trumps Ace (Fox)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->h, panel.left + 18);
    EXPECT_EQ(label->v, top + 28);
    EXPECT_EQ(LineFrom(extras.right - 149, top + 28, extras.right), "Bert, Dora");
    const DrawnText* heading = Find("Extra points");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->h, panel.left + 18);
    EXPECT_EQ(heading->v, top + 14);
    const DrawnText* who = Find("Who won?");
    ASSERT_NE(who, nullptr);
    EXPECT_EQ(who->h, extras.right - 137);

    // SetGame has set the bonus count back to 0, so the bonus is entered again. The option is
    // still on and the bonus is of kind 1, which leaves the solo as the reason for the missing
    // row.
    SetGame(kWordSuitSolo, 1, 1, {1});
    g.bonuses[0] = {1, 1};
    g.bonusCount = 1;
    DrawResult();
    EXPECT_EQ(Find("Caught Trumps Ace (Fox)"), nullptr) << "a solo has no extras row";
}

// A settled game: a won solo through the controller's own settlement; the player box then
// shows the soloist's balance from the game list (three times the bill, from each opponent).
TEST_F(SchafkopfDrawTest, ASettledSoloShowsItsBillSumAndTheBalanceInThePlayerBox) {
    SetGame(kWordSuitSolo, 1, 2, {2, -1, 0, 1, 3});
    // A complete deal: the points add up to 120 and the tricks to 8. Carla's 80 points win her
    // solo.
    const std::int16_t points[4] = {10, 15, 80, 15};
    const std::int16_t tricks[4] = {1, 1, 5, 1};
    std::memcpy(Play().cardPoints, points, sizeof points);
    std::memcpy(Play().tricksWon, tricks, sizeof tricks);
    // The controller works out the bill and books the game here, so this test does not call
    // SetBill. The balance read further down comes from the same step.
    game_->EndGame();
    const GameBill& bill = game_->bill;
    ASSERT_EQ(bill.listedSeats[0], 2) << "the soloist won with 80";
    const RECT panel = DrawResult();
    EXPECT_EQ(Headline(panel.top + 42), "Won: Carla with a " + GameName(kWordSuitSolo, 1) + ".");
    EXPECT_EQ(Headline(panel.top + 62), "Points: 80");
    const RECT billRect = BillRect(panel);
    const DrawnText* sum = Find(std::to_string(bill.value), 0);
    ASSERT_NE(sum, nullptr);
    bool found = false;
    // Find would return the first text with this figure, and a row of the bill can show the same
    // number as the sum. The loop therefore also asks for the Sum line's base line and its right
    // edge.
    for (const DrawnText& t : texts_)
        found = found || (t.v == billRect.top + 172 && t.text == std::to_string(bill.value) &&
                          t.box.right == billRect.left + 233);
    EXPECT_TRUE(found) << "the Sum line's value";

    const std::int32_t total = GameListHead(game_->gameListHandle)->totals[2];
    // Each of the three opponents pays the value of the bill, and this is the first game booked in
    // the test, so a bill of 20 would leave a balance of 60.
    EXPECT_EQ(total, 3 * bill.value) << "the soloist wins the value from each opponent";
    pane_->SetPhaseValue(TablePhase::kGameOver);
    texts_.clear();
    // Player boxes are numbered from element 4 on, one for each seat, so element 6 is the box of
    // seat 2, the soloist.
    pane_->ShowPlayerBox(4 + 2);
    EXPECT_NE(Find("Current Balance: " + std::to_string(total)), nullptr);
    pane_->HidePlayerBox();
}

// ---- The game line -------------------------------------------------------------------------

TEST_F(SchafkopfDrawTest, TheGameLineNamesGamePartiesAnnouncementsBockAndClaims) {
    struct Case {
        const char* what;
        int mode;
        GameTypeWord word;
        int suit, declarer;
        std::initializer_list<int> parties;
        int called;
        int bock, claimMade, claimSeat;
        bool announce;
        std::string expected; // %g the game, %s the called suit's name
    };
    // A claim is worded by who made it: seat 0 gives "Rest mine" and seat 2 "Remaining cards",
    // while a claimMade of 0 adds nothing. A partner who is known stands in brackets behind the
    // called Ace, and one still unknown is left out. With fixed partners the line names the
    // declarer alone.
    const Case cases[] = {
        {"Call Game, partner known", 2, kWordNormal, 1, 1, {1, 3, 0, 2}, 2, 1, 1, 0, true,
         "Game: %g (Bert), I call %s-Ace(Dora), Contra (Carla), Re (Bert), Bock round, Rest mine"},
        {"Call Game, partner unknown", 2, kWordNormal, 1, 1, {1, -1}, 0, 0, 1, 2, false,
         "Game: %g (Bert), I call %s-Ace, Remaining cards"},
        {"Call Game with fixed partners", 0, kWordNormal, 1, 0, {0, 2, 1, 3}, -1, 0, 0, 0, false,
         "Game: %g (Anna)"},
        {"1st Trick", 2, kWordMarriage, 1, 3, {3, 1}, -1, 0, 0, 0, false,
         "Game: %g (Dora)(Bert)"},
        {"Jacks Solo", 2, kWordUnterSolo, 4, 3, {3}, -1, 0, 0, 0, false, "Game: %g (Dora)"},
        {"suit solo", 2, kWordSuitSolo, 0, 2, {2}, -1, 0, 0, 0, false, "Game: %g (Carla)"},
    };
    UsePaneSize(1);
    gDeckVariant = 0; // the deck's names of the suits: the line shows the suit's mark
    for (const Case& c : cases) {
        options_.partnershipMode = static_cast<std::int16_t>(c.mode);
        SetGame(c.word, c.suit, c.declarer, c.parties, c.called);
        if (c.announce) {
            // These come after SetGame, which empties the list of announcements. The line is
            // expected to name them in this order, Contra first.
            Announce(0, 2);
            Announce(1, 1);
        }
        // The controller is kept from case to case and SetGame leaves these three fields alone, so
        // each case writes all of them.
        game_->bockGamesLeft = static_cast<std::int16_t>(c.bock);
        game_->claimMade = static_cast<std::int16_t>(c.claimMade);
        game_->claimSeat = static_cast<std::int16_t>(c.claimSeat);
        texts_.clear();
        pane_->DrawGameInfo(0, 0);
        RECT bar;
        pane_->GetStatusBarRect(&bar);
        // A game whose name takes a suit shows the suit's mark, with four blanks to make room.
        bool needsSuit = false;
        GameTypeNameIndex(c.word, &needsSuit, &options_);
        std::string game = GameName(c.word, c.suit);
        // The mark is a picture, so the recorder sees only the blanks that keep its place. A suit
        // of 4, as in the Jacks Solo, gets neither mark nor blanks.
        if (needsSuit && c.suit < 4)
            game = "    " + game;
        std::string expected = c.expected;
        if (const auto at = expected.find("%g"); at != std::string::npos)
            expected.replace(at, 2, game);
        // A case without a called suit has no "%s" in its text, so SuitName is not asked for suit
        // -1.
        if (const auto at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, SuitName(c.called));
        ASSERT_FALSE(texts_.empty()) << c.what;
        EXPECT_EQ(texts_.front().h, bar.left + 7) << c.what;
        EXPECT_EQ(texts_.front().v, bar.bottom - 4) << c.what << ": base line at size 1";
        EXPECT_EQ(LineFrom(bar.left, bar.bottom - 4), expected) << c.what;
    }
    // The loop takes its expectation from needsSuit itself and would still pass if that were false
    // for every game. This makes sure that at least the suit solo takes the branch with the
    // blanks.
    bool needsSuit = false;
    GameTypeNameIndex(kWordSuitSolo, &needsSuit, &options_);
    EXPECT_TRUE(needsSuit) << "the suit solo's name takes its suit, so its line shows the mark";
}

TEST_F(SchafkopfDrawTest, AGameLineTooLongForTheBarIsCutBeforeTheSideColumn) {
    // A long name for seat 2, which makes two of the four announcements below. It enters the line
    // twice, so the line is too long for the bar at all three sizes.
    game_->SetPlayerNameC("Carla Maximiliane Henriette von und zu Oberammergau-Partenkirchen", 2);
    SetGame(kWordNormal, 1, 1, {1, 3, 0, 2}, 2);
    for (int kind : {0, 1, 8, 9})
        Announce(kind, kind == 0 || kind == 8 ? 2 : 3);
    game_->bockGamesLeft = 1;
    for (int size : {0, 1, 2}) {
        UsePaneSize(size);
        texts_.clear();
        pane_->DrawGameInfo(0, 0);
        RECT bar;
        pane_->GetStatusBarRect(&bar);
        // The text has to end 5 pixels before the side column at the bar's right end. The width of
        // that column is asked for after each change of size.
        const int limit = bar.right - 5 - pane_->GetSideColumnWidth();
        ASSERT_FALSE(texts_.empty());
        const DrawnText& last = texts_.back();
        EXPECT_GE(last.text.size(), 3u);
        EXPECT_EQ(last.text.substr(last.text.size() - 3), "...") << size << " " << last.text;
        for (const DrawnText& t : texts_)
            EXPECT_LE(t.box.right, limit) << size << " " << t.text;
        // The Bock note would follow the announcements. If it is missing, the line stopped at the
        // dots and did not skip just the part that was too long.
        EXPECT_EQ(Find("Bock round"), nullptr) << size << ": nothing after the cut";
    }
}

TEST_F(SchafkopfDrawTest, TheFirstTrickWritesTheSoloAndTheCalledAceOnThePlates) {
    UsePaneSize(1);
    struct Case {
        const char* what;
        GameTypeWord word;
        int suit, declarer;
        std::initializer_list<int> parties;
        int called, trick, boxes;
        std::vector<std::pair<int, std::string>> plates; // seat, text; %g the game
    };
    // A solo, or the called Ace, is written on the declarer's plate in the first trick and only
    // for a computer player. The other cases each change one thing: the human declares, the trick
    // is the second, or a transient box is already recorded.
    const Case cases[] = {
        {"a computer's solo", kWordSuitSolo, 1, 3, {3}, -1, 1, 0, {{3, "%g"}}},
        {"the human's solo", kWordSuitSolo, 1, 0, {0}, -1, 1, 0, {}},
        {"a Call Game", kWordNormal, 1, 2, {2, -1}, 3, 1, 0, {{2, "I call %s-Ace"}}},
        {"a later trick", kWordSuitSolo, 1, 3, {3}, -1, 2, 0, {}},
        {"a box already recorded", kWordSuitSolo, 1, 3, {3}, -1, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SetGame(c.word, c.suit, c.declarer, c.parties, c.called);
        // Set after SetGame, which stores trick 3, and under that number the first-trick texts
        // would not be expected.
        Play().trickNumber = static_cast<std::int16_t>(c.trick);
        // Boxes recorded by the case before would suppress the texts of this one, and the count at
        // the end would be wrong too.
        ClearTransientBoxes(pane_);
        for (int i = 0; i < c.boxes; ++i) {
            RECT r = {1, 1, 2, 2};
            pane_->RecordTransientBox(&r);
        }
        texts_.clear();
        pane_->DrawGameInfo(0, 0);
        RECT bar;
        pane_->GetStatusBarRect(&bar);
        std::vector<std::pair<int, std::string>> seen;
        for (const DrawnText& t : texts_) {
            // DrawGameInfo also writes the line in the status bar. Texts from the top of the bar
            // downwards belong to that line and are left out here.
            if (t.box.top >= bar.top)
                continue; // the game line
            for (int seat = 0; seat < 4; ++seat) {
                RECT plate;
                pane_->GetElementRect(36 + seat, &plate);
                // A text is credited to a seat when it lies on that seat's plate, with 2 pixels to
                // spare on the left and right. A text off the plates is not collected, but the
                // count of transient boxes below would still give it away if it recorded one.
                if (t.box.left >= plate.left - 2 && t.box.right <= plate.right + 2 &&
                    t.v > plate.top && t.v <= plate.bottom)
                    seen.emplace_back(seat, t.text);
            }
        }
        std::vector<std::pair<int, std::string>> expected;
        for (auto [seat, text] : c.plates) {
            if (const auto at = text.find("%g"); at != std::string::npos)
                text.replace(at, 2, GameName(c.word, c.suit));
            if (const auto at = text.find("%s"); at != std::string::npos)
                text.replace(at, 2, SuitName(c.called));
            expected.emplace_back(seat, text);
        }
        EXPECT_EQ(seen, expected) << c.what;
        // Each text written on a plate also records one transient box, so the count is the boxes
        // there before plus the expected texts. A box recorded beforehand stays in the list.
        EXPECT_EQ(pane_->transientBoxCount, c.boxes + static_cast<int>(expected.size())) << c.what;
    }
    ClearTransientBoxes(pane_);
}

TEST_F(SchafkopfDrawTest, AnnouncementsOfTheCurrentTrickGoOnTheComputerSeatsPlates) {
    UsePaneSize(1);
    SetGame(kWordNormal, 1, 1, {1, 3, 0, 2}, 2);
    // Of the four announcements two are left: the one of trick 3 is over, and the human's own gets
    // no text on a plate. What remains is Bert's Re and Dora's Resupra.
    Play().trickNumber = 4;
    Announce(0, 2, 3); // an earlier trick
    Announce(1, 1, 4);
    Announce(8, 0, 4); // the human's own
    Announce(9, 3, 4);
    ClearTransientBoxes(pane_);
    RECT r = {1, 1, 2, 2};
    pane_->RecordTransientBox(&r); // keeps the first-trick texts away
    texts_.clear();
    pane_->ShowAnnouncements();
    RECT bar;
    pane_->GetStatusBarRect(&bar);
    std::vector<std::string> onPlates;
    for (const DrawnText& t : texts_)
        if (t.box.bottom <= bar.top)
            onPlates.push_back(t.text);
    EXPECT_EQ(onPlates, (std::vector<std::string>{"Re", "Resupra"}));
    const DrawnText* re = nullptr;
    // The game line names the same announcements, so a text counts as being on a plate only when
    // its box ends above the status bar.
    for (const DrawnText& t : texts_)
        if (t.text == "Re" && t.box.bottom <= bar.top)
            re = &t;
    ASSERT_NE(re, nullptr);
    RECT plate;
    // In the set of plates that starts at element 32 this is the one of seat 1, Bert, who said Re.
    pane_->GetElementRect(33, &plate);
    EXPECT_GE(re->box.left, plate.left);
    EXPECT_LE(re->box.right, plate.right);
    // The box recorded by hand plus one for each of the two announcements.
    EXPECT_EQ(pane_->transientBoxCount, 3);
    EXPECT_NE(LineFrom(bar.left, bar.bottom - 4).find("Resupra (Dora)"), std::string::npos)
        << "the game line is drawn again";
    ClearTransientBoxes(pane_);
}

TEST_F(SchafkopfDrawTest, TheBockNoteStandsWhereTheGameLineStarts) {
    UsePaneSize(2);
    RECT bar;
    pane_->GetStatusBarRect(&bar);
    // With no Bock games left nothing at all may be written. The list stays empty after this call,
    // so the single text counted further down comes from the second call alone.
    game_->bockGamesLeft = 0;
    texts_.clear();
    pane_->DrawBiddingStatus();
    EXPECT_TRUE(texts_.empty());
    game_->bockGamesLeft = 2;
    pane_->DrawBiddingStatus();
    ASSERT_EQ(texts_.size(), 1u);
    EXPECT_EQ(texts_[0].text, "Bock rounds");
    EXPECT_EQ(texts_[0].h, bar.left + 7);
    EXPECT_EQ(texts_[0].v, bar.bottom - 8);
    EXPECT_EQ(texts_[0].size, 12) << "the small style at size 2";
}

// ---- The player box ------------------------------------------------------------------------

TEST_F(SchafkopfDrawTest, ThePlayerBoxListsTheSeatsFiguresByPhaseAndRoom) {
    UsePaneSize(1);
    SetGame(kWordNormal, 1, 1, {1, 3, 0, 2}, 2);
    SchafkopfComputerPlayer& g = Play();
    const std::int16_t points[4] = {10, 20, 30, 40};
    // Each figure has a source of its own here. A defender's partner line shows the other
    // defender's points, so Anna, with 10, reads Carla's 30. The declarer Bert gets no such line,
    // which would tell who his partner is.
    std::memcpy(g.cardPoints, points, sizeof points);
    std::memset(g.playedCounts, 0, sizeof g.playedCounts);
    // The trumps line adds up the counts of all four seats: 1 + 2 + 0 + 1 = 4. The 14 behind the
    // stroke are the trumps of a Call Game: four Obers, four Unters and the six other cards of the
    // trump suit.
    g.playedCounts[0][kTrumpGroup] = 1;
    g.playedCounts[1][kTrumpGroup] = 2;
    g.playedCounts[3][kTrumpGroup] = 1;
    game_->soloCounts[0] = 2;
    game_->dealer = 3;
    GameListHead(game_->gameListHandle)->totals[0] = -30;
    GameListHead(game_->gameListHandle)->totals[1] = 50;
    using enum TablePhase;
    struct Case {
        const char* what;
        int element;
        TablePhase phase;
        int room;
        bool story;
        std::vector<std::string> lines; // base lines 20, 35, ... from the box's top
    };
    // The lines must match in number and order, so a missing line is checked as well as a wrong
    // one. In the pub's room 5 points, partner points and trumps turn into dashes, while the solos
    // and the balance stay readable.
    const Case cases[] = {
        {"a defender in play: partner points and trumps of the Call Game", 4, kPlay, 1, false,
         {"Anna", "Solos: 2", "Game points: 10", "Partner Card Points: 30", "Current Balance: -30",
          "Trumps:  4/14"}},
        {"the declarer: no partner line", 5, kPlay, 1, false,
         {"Bert", "Solos: 0", "Game points: 20", "Current Balance: 50", "Trumps:  4/14"}},
        {"after the game: no trumps", 5, kGameOver, 1, false,
         {"Bert", "Solos: 0", "Game points: 20", "Current Balance: 50"}},
        {"pub room 5 hides the figures", 6, kPlay, 5, true,
         {"Carla", "Solos: 0", "Game points: ---", "Partner Card Points: ---",
          "Current Balance: 0", "Trumps: ---"}},
    };
    for (const Case& c : cases) {
        gStoryMode = c.story ? 1 : 0;
        game_->room = static_cast<std::int16_t>(c.room);
        pane_->SetPhaseValue(c.phase);
        // An open box is taken away first, so each case draws its box anew with its own phase and
        // room.
        pane_->HidePlayerBox();
        texts_.clear();
        pane_->ShowPlayerBox(c.element);
        const RECT box = pane_->playerBoxRect;
        ASSERT_GT(box.right - box.left, 0) << c.what;
        std::vector<std::string> lines;
        for (const DrawnText& t : texts_) {
            EXPECT_EQ(t.h, box.left + 14) << c.what << " " << t.text;
            // The number of lines read so far gives the height of the next one: the first is
            // expected at 20, the second at 35, the third at 50. This holds only while the box is
            // drawn from top to bottom.
            EXPECT_EQ(t.v, box.top + 20 + 15 * static_cast<int>(lines.size())) << c.what << " " << t.text;
            EXPECT_EQ(t.font, kFontArial);
            EXPECT_EQ(t.size, 10);
            lines.push_back(t.text);
        }
        EXPECT_EQ(lines, c.lines) << c.what;
    }
    gStoryMode = 0;
    pane_->HidePlayerBox();
}

TEST_F(SchafkopfDrawTest, TheSoloistsBoxIsMarkedAndThePubShowsTheStakes) {
    UsePaneSize(1);
    SetGame(kWordSuitSolo, 1, 0, {0, -1, 1, 2, 3});
    pane_->SetPhaseValue(TablePhase::kGameOver);
    // The mark depends on the language, so the same box is drawn once for each. It is the fifth
    // line, after name, solos, game points and balance, and so its base line is 20 + 15 * 4 = 80.
    for (const auto& [english, mark] : {std::pair{1, "*S*"}, std::pair{0, "Solo"}}) {
        gLanguageEnglish = static_cast<std::uint8_t>(english);
        pane_->HidePlayerBox();
        texts_.clear();
        pane_->ShowPlayerBox(4);
        const RECT box = pane_->playerBoxRect;
        const DrawnText* found = Find(mark);
        ASSERT_NE(found, nullptr) << mark;
        EXPECT_EQ(found->v, box.top + 20 + 15 * 4) << "after the balance";
    }
    gLanguageEnglish = 1;
    gStoryMode = 1;
    game_->room = 2;
    // The stake is kept in hundredths of the currency unit, so 250 is written as 2.50 in the wager
    // line.
    gSettings->body.roomStake = 250;
    pane_->HidePlayerBox();
    texts_.clear();
    pane_->ShowPlayerBox(4);
    gStoryMode = 0;
    const RECT box = pane_->playerBoxRect;
    ASSERT_GE(texts_.size(), 2u);
    // The two pub lines are the last ones drawn, so they are taken from the end of the list. The
    // stakes stand at 100, which is 20 below the line of the soloist's mark, and the wager 15
    // lower.
    const DrawnText& stakes = texts_[texts_.size() - 2];
    const DrawnText& wager = texts_.back();
    EXPECT_EQ(stakes.text.rfind("Stakes:", 0), 0u) << stakes.text;
    // The currency is the name stored in the options by SetUp.
    EXPECT_NE(stakes.text.find(" EUR"), std::string::npos) << stakes.text;
    EXPECT_EQ(stakes.v, box.top + 20 + 15 * 4 + 20);
    EXPECT_EQ(wager.text, "my wager:    2.50");
    EXPECT_EQ(wager.v, stakes.v + 15);
    pane_->HidePlayerBox();
}

// ---- Everything inside its place at every size ---------------------------------------------

// Draws the panel or the box onto a surface and reads it back: every pixel of text (pure
// black, which no picture holds) lies inside a recorded text's box, and every recorded box
// lies inside its picture, box or bar.
TEST_F(SchafkopfDrawTest, EveryTextLiesInsideItsPictureBoxOrBarAtEverySize) {
    // This option brings in the extras table, so that the result panel is checked with all three
    // tables on it.
    options_.withLaufende = 1;
    for (int size : {0, 1, 2}) {
        UsePaneSize(size);
        const std::string at = "size " + std::to_string(size);
        RECT client;
        GetClientRect(window_, &client);
        Surface surface(client.right, client.bottom);
        // Counts the black pixels of the whole surface that no recorded text accounts for. A text
        // drawn without being recorded, or drawn somewhere else than recorded, shows up here. It
        // works only on a surface cleared to a colour that is not pure black.
        auto blackOutside = [&](const std::vector<RECT>& boxes) {
            int outside = 0;
            for (int y = 0; y < surface.height(); ++y)
                for (int x = 0; x < surface.width(); ++x) {
                    if (surface.At(x, y) != 0)
                        continue;
                    bool in = false;
                    // A glyph's edge may reach one pixel past its advance.
                    for (const RECT& b : boxes)
                        in = in || (x >= b.left - 1 && x <= b.right && y >= b.top && y < b.bottom);
                    outside += in ? 0 : 1;
                }
            return outside;
        };

        // The result panel of a Call Game with every table.
        SetGame(kWordNormal, 1, 1, {1, 3, 0, 2}, 2);
        Announce(0, 0);
        Announce(1, 1);
        Play().bonuses[0] = {2, 1};
        Play().bonusCount = 1;
        SetBill(1, 3, 91);
        // Eight rows with three digits each and a negative sum below, so that long figures too
        // have to stay inside the bill's picture.
        for (int kind : {kBillGameValue, kBillSchneider, kBillLaufende, kBillContra, kBillRe,
                         kBillPot, kBillExtras, kBillBock})
            AddItem(kind, 120);
        game_->bill.value = -999;
        surface.Clear(RGB(1, 2, 3));
        surface.Begin();
        const RECT panel = DrawResult();
        surface.End();
        std::vector<RECT> boxes;
        const RECT bill = BillRect(panel);
        const RECT players = PictureAt(pane_->resultPanel.Picture(SchafkopfResultPanel::kPlayers),
                                       panel.left + 11, bill.top);
        RECT extras = PictureAt(pane_->resultPanel.Picture(SchafkopfResultPanel::kExtras),
                                panel.left + 11, 0);
        // The rectangle was made at height 0, so its bottom is still the picture's height at this
        // point. The shift then puts the bottom 35 pixels above the panel's bottom.
        OffsetRect(&extras, 0, panel.bottom - 35 - extras.bottom);
        // The loop below would pass on an empty list, so the number of texts is checked first.
        ASSERT_GT(texts_.size(), 20u) << at;
        for (const DrawnText& t : texts_) {
            boxes.push_back(t.box);
            EXPECT_TRUE(Inside(t.box, panel)) << at << " " << t.text << " " << Show(t.box);
            // The headline stands on the panel itself and not in one of the tables, so it has met
            // its condition with the check above.
            if (t.font == kFontCourierNew)
                continue; // the headline
            EXPECT_TRUE(Inside(t.box, bill) || Inside(t.box, players) || Inside(t.box, extras))
                << at << " " << t.text << " " << Show(t.box);
        }
        EXPECT_TRUE(Inside(bill, panel) && Inside(players, panel) && Inside(extras, panel)) << at;
        RECT meet;
        // Tables that only touch do not count as overlapping, since IntersectRect is false when
        // the common area is empty.
        EXPECT_FALSE(IntersectRect(&meet, &players, &bill)) << at;
        EXPECT_FALSE(IntersectRect(&meet, &players, &extras)) << at;
        EXPECT_EQ(blackOutside(boxes), 0) << at << ": ink outside the recorded texts";
        // No ink outside the texts could also mean that nothing reached the surface at all. Black
        // pixels within the header's box show that the recorded place is the drawn one.
        int ink = 0;
        const DrawnText* header = Find("Point evaluation of winner(s)");
        ASSERT_NE(header, nullptr);
        for (int y = header->box.top; y < header->box.bottom; ++y)
            for (int x = header->box.left; x < header->box.right; ++x)
                ink += surface.At(x, y) == 0 ? 1 : 0;
        EXPECT_GT(ink, 20) << at << ": the bill's header is drawn where it was recorded";

        // The player box of a defender in the pub, the longest box there is.
        gStoryMode = 1;
        game_->room = 2;
        pane_->SetPhaseValue(TablePhase::kPlay);
        // The four seats' boxes differ in their lines, so each is drawn on a cleared surface. Ink
        // left from one box would count as lying outside the texts of the next.
        for (int element = 4; element <= 7; ++element) {
            pane_->HidePlayerBox();
            surface.Clear(RGB(1, 2, 3));
            texts_.clear();
            surface.Begin();
            pane_->ShowPlayerBox(element);
            surface.End();
            const RECT box = pane_->playerBoxRect;
            boxes.clear();
            for (const DrawnText& t : texts_) {
                boxes.push_back(t.box);
                EXPECT_TRUE(Inside(t.box, box))
                    << at << " element " << element << " " << t.text << " " << Show(t.box);
            }
            EXPECT_GE(texts_.size(), 5u) << at << " element " << element;
            EXPECT_EQ(blackOutside(boxes), 0) << at << " element " << element;
        }
        gStoryMode = 0;
        pane_->HidePlayerBox();

        // The game line with a long list of announcements.
        SetGame(kWordNormal, 1, 1, {1, 3, 0, 2}, 2);
        for (int kind : {0, 1, 8, 9})
            Announce(kind, kind == 0 || kind == 8 ? 2 : 3);
        game_->bockGamesLeft = 1;
        game_->claimMade = 1;
        game_->claimSeat = 2;
        ClearTransientBoxes(pane_);
        RECT none = {1, 1, 2, 2};
        // A recorded box keeps the first-trick texts away, as does the trick number 3 set by
        // SetGame. Such a text would stand on a plate and fail the check that every text lies
        // inside the bar.
        pane_->RecordTransientBox(&none);
        surface.Clear(RGB(1, 2, 3));
        texts_.clear();
        surface.Begin();
        pane_->DrawGameInfo(0, 0);
        surface.End();
        RECT bar;
        pane_->GetStatusBarRect(&bar);
        boxes.clear();
        for (const DrawnText& t : texts_) {
            boxes.push_back(t.box);
            EXPECT_TRUE(Inside(t.box, bar)) << at << " " << t.text << " " << Show(t.box);
        }
        EXPECT_EQ(blackOutside(boxes), 0) << at;
        // SetGame does not reset these fields, so they are cleared before the next size starts.
        game_->bockGamesLeft = 0;
        game_->claimMade = 0;
        ClearTransientBoxes(pane_);
    }
}

// The own hand's step and the marks beside it.
TEST_F(SchafkopfDrawTest, TheOwnCardsStepAndTheMarksBesideTheHand) {
    struct Step {
        int size, width, step;
    };
    // The step is the distance from one card of the hand to the next. At size 0 a card of 71
    // pixels gets 90, which leaves a gap of 19; at size 1 a card of 46 gets 33, so the next one
    // covers 13 of it. At size 2 the cards just touch. Only the stored size matters here, and no
    // pictures are reloaded.
    for (const Step& s : {Step{0, 71, 90}, Step{1, 46, 33}, Step{1, 69, 49}, Step{2, 80, 80}}) {
        gSettings->body.cardSize = static_cast<std::int16_t>(s.size);
        EXPECT_EQ(pane_->GetVisibleCardWidth(s.width), s.step) << s.size << " " << s.width;
    }
    gSettings->body.cardSize = 3;
    EXPECT_EQ(pane_->GetVisibleCardWidth(55), 55);
    gSettings->body.cardSize = 4;
    EXPECT_EQ(pane_->GetVisibleCardWidth(55), 1);

    for (int size : {0, 1, 2}) {
        UsePaneSize(size);
        const std::string at = "size " + std::to_string(size);
        RECT client;
        GetClientRect(window_, &client);
        Surface surface(client.right, client.bottom);
        pane_->SetPhaseValue(TablePhase::kPlay);
        SetGame(kWordNormal, 1, 1, {1, 3, 0, 2}, 2);
        // A 0 is an empty place in the hand. The first drawing is made without cards so that the
        // mark on the right can be compared as a whole.
        std::memset(game_->hands, 0, sizeof game_->hands);
        auto drawTable = [&] {
            surface.Clear(RGB(1, 2, 3));
            surface.Begin();
            pane_->Draw(&client);
            surface.End();
        };
        drawTable();
        // The assertions end the test before a missing picture is measured. They come after the
        // drawing because it is the table that loads the two pictures.
        ASSERT_NE(pane_->handMarks.Picture(0), nullptr) << "picture 3210 loaded on first use";
        ASSERT_NE(pane_->handMarks.Picture(1), nullptr) << "picture 3211 loaded on first use";
        const RECT& first = pane_->ownCardRects[0];
        const RECT& fourth = pane_->ownCardRects[3];
        struct Mark {
            HBITMAP picture;
            int left;
        };
        RECT b0, b1;
        GetPictureBounds(pane_->handMarks.Picture(0), &b0);
        GetPictureBounds(pane_->handMarks.Picture(1), &b1);
        // Picture 0 is centred between the pane's left edge and the first card, and a picture
        // wider than that space gets a negative left. Picture 1 is centred in one card's width
        // behind the fourth card: if that card ends at 300, a card is 71 wide and the picture 51,
        // it starts at 300 + 20 / 2 = 310.
        const Mark marks[2] = {
            {pane_->handMarks.Picture(0), (first.left - b0.right) / 2},
            {pane_->handMarks.Picture(1),
             fourth.right + ((first.right - first.left) - b1.right) / 2}};
        // Each mark is drawn alone at 0, 0 on a surface of its own size, as a reference for the
        // pixels on the table.
        std::vector<std::unique_ptr<Surface>> alone;
        for (const Mark& m : marks) {
            RECT bounds;
            GetPictureBounds(m.picture, &bounds);
            alone.push_back(std::make_unique<Surface>(bounds.right, bounds.bottom));
            alone.back()->Begin();
            DrawPicture(m.picture, &bounds);
            alone.back()->End();
        }
        // Without cards in the hand: 3211 centred in a card's width right of the fourth card,
        // 10 pixels below the cards' top (3210 lies mostly left of the pane at these sizes).
        const Surface& right = *alone[1];
        EXPECT_TRUE(surface.SameAs(right, marks[1].left, first.top + 10, 0, 0, right.width(),
                                   right.height()))
            << at;
        // With cards the marks never cover one.
        for (int p = 0; p < 8; ++p)
            game_->hands[p] = static_cast<std::uint8_t>(32 - p);
        // Drawn again from a cleared surface, now with eight cards in the hand, so nothing of the
        // first drawing is left to be taken for a mark.
        drawTable();
        for (int p = 0; p < 8; ++p) {
            const RECT& card = pane_->ownCardRects[p];
            const RECT markRect = {marks[1].left, first.top + 10, marks[1].left + right.width(),
                                   first.top + 10 + right.height()};
            RECT meet;
            if (!IntersectRect(&meet, &card, &markRect))
                continue;
            // Counts where the table shows the mark's own pixels within the part shared by a card
            // and the mark. If the mark lay on top, all of them would agree. Single pixels may
            // agree by chance, so the count only has to stay below the whole area.
            int markPixels = 0;
            for (int y = meet.top; y < meet.bottom; ++y)
                for (int x = meet.left; x < meet.right; ++x)
                    markPixels += surface.At(x, y) == right.At(x - markRect.left, y - markRect.top);
            EXPECT_LT(markPixels, (meet.right - meet.left) * (meet.bottom - meet.top))
                << at << ": card " << p << " keeps its face";
        }
        // The hand is emptied again, because the next size begins with a table without cards.
        std::memset(game_->hands, 0, sizeof game_->hands);
    }
}

// ---- The table between deals ---------------------------------------------------------------

// A picture drawn alone, to compare the table's pixels with.
std::unique_ptr<Surface> Alone(HBITMAP picture) {
    // Without a picture the surface is a single pixel, so it still has a valid size. Pixel 0, 0 is
    // the picture's corner, and a caller subtracts the place where the picture stands on the
    // table.
    RECT bounds = {0, 0, 1, 1};
    if (picture)
        GetPictureBounds(picture, &bounds);
    auto surface = std::make_unique<Surface>(bounds.right, bounds.bottom);
    surface->Begin();
    if (picture)
        DrawPicture(picture, &bounds);
    surface->End();
    return surface;
}

// Before the first deal and after a game every seat's plate stands where the layout puts it
// (the wide plates from size 2 on) with the seat's name inside it; the closing picture may
// cover a plate after a game.
TEST_F(SchafkopfDrawTest, BetweenDealsEverySeatsPlateShowsItsName) {
    for (int size : {0, 1, 2}) {
        UsePaneSize(size);
        RECT client;
        GetClientRect(window_, &client);
        Surface surface(client.right, client.bottom);
        for (TablePhase phase : {TablePhase::kNoGame, TablePhase::kGameOver}) {
            const std::string at = "size " + std::to_string(size) + " phase " +
                                   std::to_string(static_cast<int>(phase));
            pane_->SetPhaseValue(phase);
            // The panel needs a winner to draw its full content after a game. Before the first
            // deal no panel is drawn and the closing rectangle stays empty, so no plate is taken
            // as covered.
            SetBill(1, 3, 91);
            surface.Clear(RGB(1, 2, 3));
            texts_.clear();
            surface.Begin();
            pane_->Draw(&client);
            surface.End();
            RECT closing = {0, 0, 0, 0};
            if (phase == TablePhase::kGameOver) {
                surface.Begin();
                // The pane is called directly here, as the fixture's own DrawResult would empty
                // texts_ and lose the names written on the plates. The panel may write the names
                // again, but later, so Find still returns the one on the plate.
                pane_->DrawResult(&closing);
                surface.End();
            }
            for (int seat = 0; seat < 4; ++seat) {
                const int element = (size >= 2 ? 36 : 32) + seat;
                HBITMAP picture = pane_->elementPictures[element];
                ASSERT_NE(picture, nullptr) << at << " plate " << element;
                RECT plate;
                pane_->GetElementRect(element, &plate);
                // The layout supplies the corner and the picture the size, so the area compared is
                // the picture's own.
                plate = PictureAt(picture, plate.left, plate.top);
                RECT meet;
                if (IntersectRect(&meet, &plate, &closing))
                    continue;
                const DrawnText* name = Find(kNames[seat]);
                ASSERT_NE(name, nullptr) << at << " seat " << seat;
                EXPECT_TRUE(Inside(name->box, plate))
                    << at << " seat " << seat << " " << Show(name->box) << " in " << Show(plate);
                const auto alone = Alone(picture);
                int differ = 0, ink = 0;
                for (int y = plate.top; y < plate.bottom; ++y)
                    for (int x = plate.left; x < plate.right; ++x) {
                        const bool same =
                            surface.At(x, y) == alone->At(x - plate.left, y - plate.top);
                        const bool inText = x >= name->box.left - 1 && x <= name->box.right &&
                                            y >= name->box.top && y < name->box.bottom;
                        // A pixel may differ from the plate's picture only within the name's box,
                        // widened by one pixel to the left and right for the edges of the letters.
                        differ += !same && !inText ? 1 : 0;
                        ink += surface.At(x, y) == 0 ? 1 : 0;
                    }
                EXPECT_EQ(differ, 0) << at << " seat " << seat << ": the plate's picture";
                EXPECT_GT(ink, 10) << at << " seat " << seat << ": the name's ink";
            }
        }
    }
}

// The status bar tells how to start from the table's opening and whenever no deal lies on the
// table again; the first status text, the human's default name, is left alone.
TEST_F(SchafkopfDrawTest, BeforeTheFirstDealTheStatusBarSaysHowToStart) {
    const std::string howTo = "Click on the table or press Return to deal.";
    for (int size : {0, 1, 2}) {
        UsePaneSize(size);
        const std::string at = "size " + std::to_string(size);
        // The first pass takes the table as it is and the second goes through a finished game. The
        // order matters at the first size, where the pass without a game sees the state the table
        // opens with.
        for (bool afterGame : {false, true}) {
            if (afterGame) {
                pane_->SetPhaseValue(TablePhase::kGameOver);
                // Texts of a finished game are put in by hand. Going back to the phase without a
                // game has to replace them, and so SetPhase is called here and not SetPhaseValue.
                std::snprintf(pane_->statusTexts[1], kStatusTextSize, "Game of Bert");
                std::snprintf(pane_->statusTexts[2], kStatusTextSize, "won, 20 points");
                pane_->SetPhase(TablePhase::kNoGame, 1);
            }
            EXPECT_STREQ(pane_->statusTexts[0], "") << at;
            texts_.clear();
            pane_->DrawStatusBar();
            RECT bar;
            pane_->GetStatusBarRect(&bar);
            const DrawnText* text = Find(howTo);
            ASSERT_NE(text, nullptr) << at << (afterGame ? " after a game" : " at the opening");
            EXPECT_TRUE(Inside(text->box, bar)) << at << " " << Show(text->box);
            EXPECT_EQ(Find("won, 20 points"), nullptr) << at;
        }
    }
}

// A card played from the hand leaves its place showing the cloth, as the rest of the table
// (where no other card of the hand lies over it).
TEST_F(SchafkopfDrawTest, APlayedCardsPlaceInTheHandShowsTheCloth) {
    for (bool full : {false, true}) {
        for (int size : {0, 1, 2}) {
            UsePaneSize(size);
            // UsePaneSize turns this flag off, so it is set afterwards, and the layout runs once
            // more to place the cards for it.
            gSettings->body.ownCardsFullSize = full ? 1 : 0;
            pane_->LayoutControls(0);
            const std::string at = "size " + std::to_string(size) + (full ? " full size" : "");
            RECT client;
            GetClientRect(window_, &client);
            Surface surface(client.right, client.bottom);
            pane_->SetPhaseValue(TablePhase::kPlay);
            std::uint8_t cards[kMaxHandCards] = {};
            for (int p = 0; p < 8; ++p)
                cards[p] = static_cast<std::uint8_t>(32 - p);
            // An empty place between two cards: neighbours may overlap it from both sides, and
            // what is left of it must show the background.
            cards[2] = 0; // played
            surface.Clear(RGB(1, 2, 3));
            surface.Begin();
            pane_->DrawOwnHand(cards);
            surface.End();
            const auto cloth = Alone(pane_->emptyBackground);
            const RECT& hole = pane_->ownCardRects[2];
            // Where the hand is drawn close together the neighbours cover part of the hole, and
            // those pixels are left out. The hole does not hide itself, because its own card is 0.
            auto underACard = [&](int x, int y) {
                for (int p = 0; p < 8; ++p) {
                    const RECT& r = pane_->ownCardRects[p];
                    if (cards[p] && x >= r.left && x < r.right && y >= r.top && y < r.bottom)
                        return true;
                }
                return false;
            };
            int wrong = 0, count = 0;
            // Both loops also stop at the edge of the background picture, beyond which there is
            // nothing to compare with.
            for (int y = hole.top; y < hole.bottom && y < cloth->height(); ++y)
                for (int x = hole.left; x < hole.right && x < cloth->width(); ++x) {
                    if (underACard(x, y))
                        continue;
                    ++count;
                    wrong += surface.At(x, y) != cloth->At(x, y) ? 1 : 0;
                }
            // If the neighbours covered the hole entirely, no pixel would be compared and the next
            // check would pass for nothing.
            EXPECT_GT(count, 100) << at;
            EXPECT_EQ(wrong, 0) << at << " hole " << Show(hole);
        }
    }
    gSettings->body.ownCardsFullSize = 0;
}

// The call of an Ace: the prompt above the suits, and every suit (enabled or not) erased with
// the choice box's colour (the box's fill, 246, 238, 214) with its label drawn without a
// background of its own, so nothing drawn before the box shows through it.
TEST_F(SchafkopfDrawTest, TheCallsSuitsStandOnTheChoiceBoxBelowThePrompt) {
    for (int size : {0, 1, 2}) {
        UsePaneSize(size);
        const std::string at = "size " + std::to_string(size);
        RECT client;
        GetClientRect(window_, &client);
        Surface surface(client.right, client.bottom);
        pane_->SetPhaseValue(TablePhase::kBidding);
        // The controls are shown before the prompt is drawn, and the rectangles measured below are
        // theirs. The surface is not cleared, as this test looks at recorded texts and brushes and
        // not at pixels.
        pane_->ShowCallAceControls();
        texts_.clear();
        surface.Begin();
        pane_->DrawCallAcePrompt();
        surface.End();
        const DrawnText* prompt = Find("I call following Ace:");
        ASSERT_NE(prompt, nullptr) << at;
        RECT box;
        pane_->GetChoiceBoxRect(&box);
        EXPECT_TRUE(Inside(prompt->box, box)) << at << " " << Show(prompt->box);
        // The loop relies on the suits' control numbers following one another from diamonds to
        // clubs.
        for (int item = kDiamondButton; item <= kClubButton; ++item) {
            RECT r;
            GetItemRectInClient(window_, item, &r);
            EXPECT_TRUE(Inside(r, box)) << at << " " << item << " " << Show(r);
            EXPECT_GE(r.top, prompt->box.bottom) << at << " " << item << " below the prompt";
            // The mode is set to opaque first, so finding it transparent afterwards shows that the
            // call itself changed it.
            SetBkMode(surface.dc(), OPAQUE);
            HBRUSH brush = pane_->ControlBackground(surface.dc(), GetDlgItem(window_, item));
            LOGBRUSH fill = {};
            // GetObject returns the number of bytes it wrote. For a brush that is the size of a
            // LOGBRUSH, so any other result ends the test before the fields are read.
            ASSERT_EQ(GetObjectA(brush, sizeof fill, &fill), int(sizeof fill)) << at;
            EXPECT_EQ(fill.lbStyle, UINT(BS_SOLID)) << at << " " << item;
            EXPECT_EQ(fill.lbColor, RGB(246, 238, 214)) << at << " " << item;
            EXPECT_EQ(GetBkMode(surface.dc()), TRANSPARENT) << at << " " << item;
        }
    }
    // A control outside the boxes keeps the table's own handling: nothing erased.
    Surface surface(4, 4);
    // A null control belongs to neither box. The expected answer is the stock null brush, which
    // paints nothing, and since stock objects are shared the handles can be compared directly.
    HBRUSH none = pane_->ControlBackground(surface.dc(), nullptr);
    EXPECT_EQ(static_cast<HGDIOBJ>(none), GetStockObject(NULL_BRUSH));
}

} // namespace
