// The restaurant, the hunger note, the cemetery and the return flight, run as real dialogs in
// the running shell and driven by the tests; boxes are recorded.
#include "story/win32/PubDialogs.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "media/win32/MovieList.h"
#include "platform/Random.h"
#include "platform/win32/Movies.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/OptionRecords.h"
#include "shell/win32/DrivenDialogs.h"
#include "story/MenuTables.h"
#include "story/Nourishment.h"
#include "story/win32/GaugePane.h"
#include "story/win32/RoomPanel.h"
#include "views/win32/TableFixture.h"

namespace {

// Returns true for WM_INITDIALOG alone and fills nothing in, so a dialog made with it shows just
// what its template holds.
INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// Names the main window as the front one for the clips, so that their start does not depend on
// which window has the focus during a test run.
HWND FrontIsMain() {
    return gMainWindow;
}

// The pixels a window paints into its client area (or an owner-drawn button into its own).
std::vector<std::uint32_t> PrintedPixels(HWND window, const RECT& area) {
    RECT client;
    GetClientRect(window, &client);
    // The surface covers the whole client area because the window paints from its own origin; the
    // wanted area is cut out afterwards.
    Surface surface(client.right, client.bottom);
    // WM_PRINTCLIENT makes the window paint into the given device context, so its contents can be
    // read even while it is hidden or covered.
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.dc()), PRF_CLIENT);
    std::vector<std::uint32_t> pixels;
    // Row by row: the pixel (x, y) ends up at index (y - top) * width + (x - left), the same order
    // PicturePixels uses, so the two results can be compared directly.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(surface.At(x, y));
    return pixels;
}

// The picture of the id as it is drawn, and its size.
std::vector<std::uint32_t> PicturePixels(int id, RECT* bounds) {
    HBITMAP picture = static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
    GetPictureBounds(picture, bounds);
    // The bounds serve as a size here, with right as the width and bottom as the height; callers
    // use them in the same way.
    Surface surface(bounds->right, bounds->bottom);
    DrawBitmapInDC(surface.dc(), picture, 0, 0);
    // The picture is given back once it has been drawn; the pixels returned are a copy of their
    // own.
    ReleaseResource(picture, kPictureResource);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < bounds->bottom; ++y)
        for (int x = 0; x < bounds->right; ++x)
            pixels.push_back(surface.At(x, y));
    return pixels;
}

// Puts the running shell into a story with known cash, levels and needs. Gauges are not part of
// the setup: a test that needs them calls MakeGauges, after it has set the levels it wants.
class PubDialogsTest : public DrivenDialogs {
  protected:
    void SetUp() override {
        // The base comes first, since the lines below write into the option record and the
        // settings of the started program.
        DrivenDialogs::SetUp();
        // The name appears in the expected texts, such as "10.00 Taler".
        std::strcpy(SchafkopfOptionsRecord()->currencyName, "Taler");
        // The story is switched on after the program has started, so the start itself makes no
        // gauge pane.
        gStoryMode = 1;
        SettingsBody& body = gSettings->body;
        body.storyMode = 2;
        SetCashCents(1000);
        body.fluidLevel = 1000;
        body.energyLevel = 1000;
        // The daily needs are only shown, in brackets behind the levels: "1000 (2000 ml)".
        FluidNeed(body) = 2000;
        EnergyNeed(body) = 2500;
        CemeteryDeaths(body) = 0;
    }
    void TearDown() override {
        // Deleting the pane also clears gGaugePane if it points to it, so no later test finds a
        // dead pane. For a test without gauges this deletes null, which does nothing.
        delete gauges_;
        gStoryMode = 0;
        gLanguageEnglish = 0;
        gQuickTimeReady = 0;
        SetMovieFrontWindowSource(nullptr);
        // The base goes last, after the globals that this fixture and its tests changed are back
        // to their resting values.
        DrivenDialogs::TearDown();
    }
    // The settings split an amount into tens of cents and a rest from 0 to 9: 2450 becomes 245 and
    // 0, and CashCents puts them together again.
    static void SetCashCents(int cents) {
        gSettings->body.cashDimes = cents / 10;
        gSettings->body.cashCents = static_cast<std::int16_t>(cents % 10);
    }
    static int CashCents() { return gSettings->body.cashDimes * 10 + gSettings->body.cashCents; }
    // The story's gauges with the levels of the settings, as a story table has them.
    void MakeGauges() {
        // The fixture owns the pane. The pointer is simply overwritten, so a test that calls this
        // twice has to delete the old pane first.
        gauges_ = new GaugePane;
        gauges_->InitGauges(gSettings, nullptr);
        gGaugePane = gauges_;
    }
    static void Select(HWND dialog, int combo, int row) {
        Choose(dialog, combo, row);
        // Windows sends no CBN_SELCHANGE for a selection made by CB_SETCURSEL, so the notice is
        // sent by hand. It carries the control's id in the low word and the code in the high word,
        // as a choice by the user would.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, combo)));
    }
    static std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const AlertBox& box : RecordedAlerts())
            texts.push_back(box.text);
        return texts;
    }
    bool Presented(int id) const {
        for (int shown : presented)
            if (shown == id)
                return true;
        return false;
    }

    // Null until MakeGauges; deleted in TearDown.
    GaugePane* gauges_ = nullptr;
};

} // namespace

TEST_F(PubDialogsTest, EveryItemIsInItsTemplateAndEveryPictureLoadsAndFits) {
    struct Placed {
        int dialog, item, picture;
    };
    // Pairs a picture with the item that shows it, to compare their sizes. Of a numbered series
    // the first and the last stand here; those in between are only loaded, in the loop at the end.
    const Placed pictures[] = {
        {kRestaurantDialog, kRestaurantDrinkPicture, 1406},
        {kRestaurantDialog, kRestaurantDishPicture, 1407},
        {kHungerNoteDialog, kHungerNotePictures, 1400},
        {kHungerNoteDialog, kHungerNotePictures + 1, 1401},
        {kFlightDialog, kFlightPictureItem, 1490},
        {kFlightDialog, kFlightPictureItem, 1494},
        {kFlightDialog, kFlightSignItem, 1497},
        {kFlightClassDialog, kFlightClassPictures, 4000},
        {kFlightClassDialog, kFlightClassPictures + 5, 4005},
    };
    const struct {
        int dialog;
        std::vector<int> items;
    } templates[] = {
        {kRestaurantDialog,
         {IDOK, IDCANCEL, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213}},
        {kHungerNoteDialog, {IDOK, 200, 201, 202}},
        {kCemeteryDialog, {IDOK}},
        {kFlightClassDialog,
         {IDOK, IDCANCEL, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211}},
        {kFlightDialog, {IDOK, 200, 201}},
    };
    for (const auto& t : templates) {
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(t.dialog),
                                         gMainWindow, QuietDialog, 0);
        // Fatal, because the item checks below mean nothing without a dialog.
        ASSERT_NE(dialog, nullptr) << t.dialog;
        for (int item : t.items)
            EXPECT_NE(GetDlgItem(dialog, item), nullptr) << t.dialog << " item " << item;
        for (const Placed& p : pictures) {
            if (p.dialog != t.dialog)
                continue;
            RECT button;
            // A client rectangle starts at (0, 0), so its right and bottom are the button's size
            // and can be compared with the picture's.
            GetClientRect(GetDlgItem(dialog, p.item), &button);
            // Each language is tried, as the picture of an id may have another size in the other
            // one.
            for (int english : {0, 1}) {
                gLanguageEnglish = static_cast<std::uint8_t>(english);
                RECT bounds;
                // Only the bounds are wanted here; the pixels are dropped.
                PicturePixels(p.picture, &bounds);
                EXPECT_FALSE(IsRectEmpty(&bounds)) << p.picture << " english " << english;
                EXPECT_LE(bounds.right, button.right) << p.picture;
                EXPECT_LE(bounds.bottom, button.bottom) << p.picture;
            }
        }
        DestroyWindow(dialog);
    }
    // These ids are not tied to an item above: the cemetery's background and epitaphs, and the
    // middle pictures of the flights and classes.
    for (int english : {0, 1}) {
        gLanguageEnglish = static_cast<std::uint8_t>(english);
        for (int id : {1409, 1410, 1411, 1491, 1492, 1493, 4001, 4002, 4003, 4004}) {
            RECT bounds;
            PicturePixels(id, &bounds);
            EXPECT_FALSE(IsRectEmpty(&bounds)) << id << " english " << english;
        }
    }
    gLanguageEnglish = 0;
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(PubDialogsTest, TheRestaurantSellsTheDrinkThenTheDishAsFarAsTheCashGoes) {
    struct Case {
        int drink, dish;
        int cash, fluid, energy; // before: cents, ml, kcal
        bool byPicture;          // a click on the drink's picture buys as OK does
        int cashAfter, fluidAfter, energyAfter;
        const char* what;
    };
    // Drink 1 costs 200 cents and gives 500 ml and 335 kcal; dish 8 costs 200 cents and gives 40
    // ml and 350 kcal. So 1000 cents leave 600, the fluid becomes 1000 + 540 and the energy 1000 +
    // 685. With 2800 ml and 5500 kcal the sums 3340 and 6185 stop at 3000 and 6000. With 300 cents
    // the drink leaves 100, too little for the dish. The last meal costs 450 + 2000 = 2450 cents,
    // exactly the cash.
    const Case cases[] = {
        {1, 8, 1000, 1000, 1000, false, 600, 1540, 1685, "milk and cheese sandwiches"},
        {1, 8, 1000, 1000, 1000, true, 600, 1540, 1685, "the same by the picture"},
        {1, 8, 1000, 2800, 5500, false, 600, 3000, 6000, "the gauges stop at their maxima"},
        {0, 0, 1000, 1000, 1000, false, 1000, 1000, 1000, "row 0 is no choice"},
        {1, 8, 300, 1000, 1000, false, 100, 1500, 1335, "only the drink is paid"},
        {0, 8, 100, 1000, 1000, false, 100, 1000, 1000, "the dish is too dear"},
        {25, 15, 2450, 100, 100, false, 0, 600, 1931, "the dearest meal, the last cent"},
    };
    for (const Case& c : cases) {
        SetCashCents(c.cash);
        gSettings->body.fluidLevel = static_cast<std::int16_t>(c.fluid);
        gSettings->body.energyLevel = static_cast<std::int16_t>(c.energy);
        // A pane keeps levels of its own, taken from the settings when it is initialised. One left
        // from the previous case would carry that case's levels on, so it is replaced after the
        // settings are written.
        delete gauges_;
        MakeGauges();
        // The driver runs while OpenRestaurant is open, within this round of the loop, so it may
        // hold the case by reference.
        drivers[kRestaurantDialog] = [&c](HWND dialog) {
            Select(dialog, kRestaurantDrinks, c.drink);
            Select(dialog, kRestaurantDishes, c.dish);
            Press(dialog, c.byPicture ? kRestaurantDrinkPicture : IDOK);
        };
        // The result is true even for the cases in which nothing is bought; the sale shows only in
        // the cash and the levels.
        EXPECT_TRUE(OpenRestaurant(gSettings)) << c.what;
        EXPECT_EQ(CashCents(), c.cashAfter) << c.what;
        EXPECT_EQ(gSettings->body.fluidLevel, c.fluidAfter) << c.what;
        EXPECT_EQ(gSettings->body.energyLevel, c.energyAfter) << c.what;
    }
    EXPECT_TRUE(RecordedAlerts().empty()) << "a meal not paid is refused without a word";
}

TEST_F(PubDialogsTest, TheRestaurantShowsTheChoiceTheCashAndTheGauges) {
    MakeGauges();
    std::vector<std::string> shown;
    auto read = [&](HWND dialog) {
        // Reads ten neighbouring items, 202 to 211: seven about the choice, then the cash, the
        // energy and the fluid. The slices below rely on this count and order.
        for (int item = kRestaurantDrinkPrice; item <= kRestaurantFluid; ++item)
            shown.push_back(Text(dialog, item));
    };
    // Reads four times: as opened, with both choices made, with another drink beside the same
    // dish, and with both lists back at row 0, which must empty the fields again.
    drivers[kRestaurantDialog] = [&](HWND dialog) {
        read(dialog);
        Select(dialog, kRestaurantDrinks, 25);
        Select(dialog, kRestaurantDishes, 15);
        read(dialog);
        Select(dialog, kRestaurantDrinks, 1);
        read(dialog);
        Select(dialog, kRestaurantDrinks, 0);
        Select(dialog, kRestaurantDishes, 0);
        read(dialog);
        Press(dialog, IDCANCEL);
    };
    OpenRestaurant(gSettings);
    const std::string lumumba(gDrinks[25].recipe);
    // With an empty recipe the comparison could not tell this drink from one that shows none.
    ASSERT_FALSE(lumumba.empty());
    // These three stay the same at each step, since choosing only shows a price and pays nothing.
    const std::vector<std::string> guest = {"   10.00 Taler", "1000 (2500 kcal)", "1000 (2000 ml)"};
    // Items 202 to 208: drink price, kcal, ml; dish price, kcal, ml; the recipe.
    const std::vector<std::vector<std::string>> expected = {
        {"", "", "", "", "", "", ""},
        {"4.50 Taler", "216", "300", "20.00 Taler", "1615", "200", lumumba},
        {"2.00 Taler", "335", "500", "20.00 Taler", "1615", "200", ""},
        {"", "", "", "", "", "", ""},
    };
    // Four readings of ten items. The check is fatal because the slices below would otherwise run
    // past the end of the vector.
    ASSERT_EQ(shown.size(), 4u * 10u);
    for (std::size_t step = 0; step < expected.size(); ++step) {
        // Step 1, for example, takes the entries 10 to 16 for the choice, and the next slice takes
        // 17 to 19 for the guest.
        const std::vector<std::string> got(shown.begin() + long(step * 10),
                                           shown.begin() + long(step * 10 + 7));
        EXPECT_EQ(got, expected[step]) << "step " << step;
        const std::vector<std::string> gauges(shown.begin() + long(step * 10 + 7),
                                              shown.begin() + long(step * 10 + 10));
        EXPECT_EQ(gauges, guest) << "step " << step;
    }
    EXPECT_EQ(CashCents(), 1000) << "Cancel buys nothing";
    EXPECT_EQ(gSettings->body.fluidLevel, 1000);
}

TEST_F(PubDialogsTest, WithoutTheStorysGaugesTheRestaurantSellsNothing) {
    // The precondition of this test: a pane left over from elsewhere would make the sale possible.
    ASSERT_EQ(gGaugePane, nullptr) << "the table of this start plays without the story";
    std::string cash;
    drivers[kRestaurantDialog] = [&](HWND dialog) {
        Select(dialog, kRestaurantDrinks, 1);
        Select(dialog, kRestaurantDishes, 8);
        // Read before OK, while the dialog still exists.
        cash = Text(dialog, kRestaurantCash);
        Press(dialog, IDOK);
    };
    // OK still ends the dialog with true, although cash and levels stay as they were.
    EXPECT_TRUE(OpenRestaurant(gSettings));
    EXPECT_EQ(cash, "   10.00 Taler");
    EXPECT_EQ(CashCents(), 1000);
    EXPECT_EQ(gSettings->body.fluidLevel, 1000);
    EXPECT_EQ(gSettings->body.energyLevel, 1000);
}

TEST_F(PubDialogsTest, TheHungerNoteSaysWhatIsMissingOutsideTheRoughRooms) {
    struct Case {
        int room;
        bool hungry;
        const char* text; // null: no note
    };
    // Rooms 4 and 5 stand on either side of the limit: the note appears in 4 and no longer in 5.
    const Case cases[] = {{2, true, "You're hungry !"}, {2, false, "You're thirsty"},
                          {1, true, "You're hungry !"}, {4, false, "You're thirsty"},
                          {5, true, nullptr},           {8, false, nullptr}};
    for (const Case& c : cases) {
        // Cleared for each case, so that the list holds only what this one call opened.
        presented.clear();
        std::string text;
        drivers[kHungerNoteDialog] = [&](HWND dialog) {
            text = Text(dialog, kHungerNoteText);
            Press(dialog, kHungerNoteText); // a click on the text closes the note
        };
        ShowHungerWarning(c.room, c.hungry);
        if (!c.text) {
            EXPECT_TRUE(presented.empty()) << "room " << c.room;
            continue;
        }
        // Exactly one dialog, and the note itself; otherwise the text below would be empty or from
        // another box.
        ASSERT_EQ(presented, std::vector<int>{kHungerNoteDialog}) << "room " << c.room;
        EXPECT_EQ(text, c.text) << "room " << c.room;
    }
}

// No film lies in the test's data directory: every clip that starts is skipped without a box
// and recorded by its file's name (the English clips end in "Eng").
TEST_F(PubDialogsTest, EachCemeteryPlaysItsClipAfterItsFirstPaint) {
    // Lets the cemetery get as far as starting its clip, which is then recorded as skipped.
    gQuickTimeReady = 1;
    SetMovieFrontWindowSource(FrontIsMain);
    const struct {
        int kind;
        const char* clip;
    } cases[] = {{1, "WemkoMovie"},    {2, "TrinkenMovie"}, {3, "AusgeschiedenMovie"},
                 {4, "FeiglingMovie"}, {5, "PleiteMovie"},  {0, "FeiglingMovie"}};
    for (int english : {0, 1}) {
        gLanguageEnglish = static_cast<std::uint8_t>(english);
        for (const auto& c : cases) {
            // Both records are emptied for each case, since the checks below count entries.
            ResetSkippedMovies();
            ResetAlertRecorder();
            // A count that cannot come about here, so the check fails if the driver never runs.
            std::size_t notesAfterPaint = 99;
            drivers[kCemeteryDialog] = [&](HWND dialog) {
                ShowWindow(dialog, SW_SHOWNORMAL);
                // UpdateWindow makes the first paint happen at once, inside this call. The count
                // is taken right after it and before Pump handles the waiting messages, which
                // separates a clip started in the paint from one started later.
                UpdateWindow(dialog);
                notesAfterPaint = SkippedMovies().size();
                Pump();
                Press(dialog, IDOK);
            };
            OpenCemetery(3, c.kind);
            EXPECT_EQ(notesAfterPaint, 0u) << "kind " << c.kind << ": not started inside the paint";
            EXPECT_TRUE(RecordedAlerts().empty()) << "kind " << c.kind;
            const std::vector<std::string>& skipped = SkippedMovies();
            ASSERT_EQ(skipped.size(), 1u) << "kind " << c.kind;
            // The colon that follows the name in the record marks its end, so "WemkoMovie.sor:"
            // cannot be mistaken for the English "WemkoMovieEng.sor:".
            const std::string file = std::string("film\\") + c.clip + (english ? "Eng.sor" : ".sor") + ":";
            EXPECT_NE(skipped[0].find(file), std::string::npos) << skipped[0];
        }
    }
    gLanguageEnglish = 0;
    ResetSkippedMovies();
}

TEST_F(PubDialogsTest, TheEpitaphStandsAtItsPlaceOnceTheClipIsOver) {
    const struct {
        int english, picture;
        POINT place;
    } cases[] = {{1, 1411, {195, 135}}, {0, 1410, {227, 136}}};
    // The epitaphs of the two languages are different pictures, each with its own place in client
    // coordinates.
    for (const auto& c : cases) {
        gLanguageEnglish = static_cast<std::uint8_t>(c.english);
        RECT bounds;
        const std::vector<std::uint32_t> epitaph = PicturePixels(c.picture, &bounds);
        const std::vector<std::uint32_t> background = PicturePixels(1409, &bounds);
        RECT area;
        // Asks for the epitaph's size again, because loading the background has overwritten the
        // bounds.
        PicturePixels(c.picture, &area);
        OffsetRect(&area, c.place.x, c.place.y);
        // The single pixel diagonally above and left of the epitaph; for the place (195, 135) it
        // is (194, 134). It must still show the background.
        const RECT outside = {area.left - 1, area.top - 1, area.left, area.top};
        std::vector<std::uint32_t> before, after, beside;
        RECT client = {};
        drivers[kCemeteryDialog] = [&](HWND dialog) {
            GetClientRect(dialog, &client);
            // Printed while the window has not been shown, so this is the state before the first
            // real paint.
            before = PrintedPixels(dialog, area);
            ShowWindow(dialog, SW_SHOWNORMAL);
            UpdateWindow(dialog);
            // Handles the messages left by the first paint; after that the epitaph has to be
            // there.
            Pump();
            after = PrintedPixels(dialog, area);
            beside = PrintedPixels(dialog, outside);
            Press(dialog, IDOK);
        };
        OpenCemetery(2, 3);
        // The width of 440 is also the row length used for the background's index below.
        EXPECT_EQ(client.right, 440) << "the background fills the dialog";
        EXPECT_EQ(client.bottom, 280);
        EXPECT_NE(before, epitaph) << c.picture << " is not there before the clip";
        EXPECT_EQ(after, epitaph) << c.picture;
        ASSERT_EQ(beside.size(), 1u);
        // For the pixel (194, 134) the index is 134 * 440 + 194 = 59154.
        EXPECT_EQ(beside[0],
                  background[std::size_t(outside.top) * 440 + std::size_t(outside.left)]);
    }
    gLanguageEnglish = 0;
}

TEST_F(PubDialogsTest, DeathsByStarvationAreCountedAndTheOthersTakeTwoOff) {
    struct Case {
        int deaths, kind, after;
        std::vector<int> answers; // to note 804 and question 805
        bool asks, storyOff;
    };
    // Kind 2 adds one death; each other kind here takes two off, but not below -2: 1 becomes -1,
    // and -1 stops at -2 instead of -3. The boxes appear only when kind 2 brings the count to
    // exactly 3.
    const Case cases[] = {
        {0, 2, 1, {}, false, false},
        {3, 2, 4, {}, false, false}, // the fourth does not ask again
        {2, 1, 0, {}, false, false}, // thrown out after two deaths
        {-1, 3, -2, {}, false, false},
        {-2, 5, -2, {}, false, false}, // the floor
        {1, 4, -1, {}, false, false},
        {2, 2, 3, {kAnswerOk, kAnswerCancel}, true, false}, // the story stays
    };
    for (const Case& c : cases) {
        CemeteryDeaths(gSettings->body) = static_cast<std::int16_t>(c.deaths);
        ResetAlertRecorder();
        // Answers are prepared only for the case that asks; the others must get by without a box.
        if (!c.answers.empty())
            ScriptAlertAnswers({c.answers[0], c.answers[1]});
        presented.clear();
        OpenCemetery(3, c.kind);
        EXPECT_EQ(presented, std::vector<int>{kCemeteryDialog});
        EXPECT_EQ(CemeteryDeaths(gSettings->body), c.after) << c.deaths << ", kind " << c.kind;
        // Two boxes, the note and then the question, or none.
        EXPECT_EQ(RecordedAlerts().size(), c.asks ? 2u : 0u) << c.deaths << ", kind " << c.kind;
        // No case here ends the story, not even the one that asks, since its question is answered
        // with Cancel.
        EXPECT_EQ(gSettings->body.storyMode, 2);
        EXPECT_EQ(gStoryMode, 1);
        EXPECT_EQ(gQuitRequested, 0);
    }
}

TEST_F(PubDialogsTest, TheThirdStarvationMayEndTheStoryForTheNextStart) {
    CemeteryDeaths(gSettings->body) = 2;
    // The first answer closes the note, the second agrees to switching the story off; the test
    // above cancels at that point.
    ScriptAlertAnswers({kAnswerOk, kAnswerOk});
    OpenCemetery(3, 2);
    const std::vector<std::string> expected = {
        "You have died again for lack of nourishment.  Check out the restaurant under the Game "
        "Menu on in the Entry Room.",
        "Should I perhaps switch off the story element of the game?"};
    EXPECT_EQ(AlertTexts(), expected);
    EXPECT_EQ(CemeteryDeaths(gSettings->body), 3);
    // The setting that is saved and the flag of the running program are separate, and both have to
    // change.
    EXPECT_EQ(gSettings->body.storyMode, 1);
    EXPECT_EQ(gStoryMode, 0);
    EXPECT_EQ(gQuitRequested, 1);
    // The quit is carried out at the main window's next message and writes the preferences.
    SendMessageA(gMainWindow, WM_NULL, 0, 0);
    EXPECT_EQ(gMainWindow, nullptr);
    const Bytes file = ReadFile();
    // The two bytes of the value must lie inside the file before I16 reads them.
    ASSERT_GT(file.size(), offsetof(SettingsBody, storyMode) + 1);
    EXPECT_EQ(I16(file, offsetof(SettingsBody, storyMode)), 1);
    Pump();
}

TEST_F(PubDialogsTest, TheTablesTheRoomPanelAndTheMenuReachThePubsDialogs) {
    RoomPanel panel;
    panel.OpenCemetery(5); // as a table whose player went broke
    EXPECT_EQ(presented, std::vector<int>{kCemeteryDialog});
    // Going broke counts like the other deaths that are not starvation: 0 - 2 = -2.
    EXPECT_EQ(CemeteryDeaths(gSettings->body), -2);
    // The panel is made by hand, so it is given the settings and the table's window before it
    // handles commands.
    panel.settings = gSettings;
    panel.panelWindow = gWindowSlots[kTableSlot];
    panel.HandleRoomCommand(kMealBreakButton);
    panel.HandleRoomCommand(kReturnFlightButton);
    Command(kMenuMealBreak);
    // The list is not cleared in between, so it shows all four calls in their order; the
    // restaurant appears twice, once from the panel and once from the menu.
    EXPECT_EQ(presented, (std::vector<int>{kCemeteryDialog, kRestaurantDialog, kFlightClassDialog,
                                           kRestaurantDialog}));
}

TEST_F(PubDialogsTest, TheReturnFlightOffersTheClassesTheCashAffords) {
    struct Case {
        double cash;
        int afforded, chosen; // chosen 0: OK as offered
        int picture;          // of the flight; 0: none
    };
    // The amounts sit at the limits: 49999.99 still offers item 207, and 50000 offers 208. The
    // picture follows the class that is taken, not the cash: item 207 shows 1490, 208 shows 1491
    // and 211 shows 1494. With 300000 the offer is 209, but choosing 207 shows 1490.
    const Case cases[] = {
        {10000.0, 207, 0, 1490},    {49999.99, 207, 0, 1490},  {50000.0, 208, 0, 1491},
        {300000.0, 209, 207, 1490}, {4999999.0, 210, 0, 1493}, {5000000.0, 211, 0, 1494},
    };
    for (const Case& c : cases) {
        presented.clear();
        std::vector<int> checked, enabled;
        drivers[kFlightClassDialog] = [&](HWND dialog) {
            // Looks at all six classes, 206 to 211, before anything is clicked, so the lists show
            // the dialog's own offer.
            for (int item = kFlightClassFirst; item < kFlightClassFirst + 6; ++item) {
                if (IsItemChecked(dialog, item))
                    checked.push_back(item);
                if (IsItemEnabled(dialog, item))
                    enabled.push_back(item);
            }
            if (c.chosen)
                Click(dialog, c.chosen);
            Press(dialog, IDOK);
        };
        std::vector<std::uint32_t> shown;
        drivers[kFlightDialog] = [&](HWND dialog) {
            HWND item = GetDlgItem(dialog, kFlightPictureItem);
            RECT bounds;
            PicturePixels(c.picture, &bounds);
            // The picture is painted by the button itself, so the button is printed and not the
            // dialog.
            shown = PrintedPixels(item, bounds);
            Press(dialog, IDOK);
        };
        const int cash = CashCents();
        // The result is false although the flight is shown, so it does not tell whether a plane
        // has left; the presented dialogs do.
        EXPECT_FALSE(ReturnFlight(c.cash));
        EXPECT_EQ(checked, std::vector<int>{c.afforded}) << c.cash;
        std::vector<int> cheaper;
        // The enabled classes run from the first up to the one afforded: for 208 they are 206, 207
        // and 208.
        for (int item = kFlightClassFirst; item <= c.afforded; ++item)
            cheaper.push_back(item);
        EXPECT_EQ(enabled, cheaper) << c.cash << ": no dearer class";
        ASSERT_EQ(presented, (std::vector<int>{kFlightClassDialog, kFlightDialog})) << c.cash;
        RECT bounds;
        EXPECT_EQ(shown, PicturePixels(c.picture, &bounds)) << c.cash << " shows " << c.picture;
        // The amount passed in only decides the classes; the cash in the settings stays untouched.
        EXPECT_EQ(CashCents(), cash);
        EXPECT_EQ(gSettings->body.storyMode, 2);
    }
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(PubDialogsTest, WithoutTheFareOrWhenCancelledNoPlaneLeaves) {
    std::vector<int> checked;
    drivers[kFlightClassDialog] = [&](HWND dialog) {
        // A 0 in the list would show that the first class was not checked, where an empty list
        // would mean that the driver never ran.
        checked.push_back(IsItemChecked(dialog, kFlightClassFirst) ? 206 : 0);
        for (int item = kFlightClassFirst + 1; item < kFlightClassFirst + 6; ++item)
            EXPECT_FALSE(IsItemEnabled(dialog, item)) << item;
        Press(dialog, IDOK);
    };
    // One cent below 10000, the lowest amount with a flight in the test above: only the first
    // class is left, and OK brings a box instead of the flight.
    EXPECT_FALSE(ReturnFlight(9999.99));
    EXPECT_EQ(checked, std::vector<int>{206});
    EXPECT_EQ(presented, std::vector<int>{kFlightClassDialog});
    EXPECT_EQ(AlertTexts(),
              std::vector<std::string>{
                  "You're still short of funds for the return trip. You need: 9999 Taler"});

    presented.clear();
    // The box of the first half must not count against the second, which expects none.
    ResetAlertRecorder();
    drivers[kFlightClassDialog] = [](HWND dialog) { Press(dialog, IDCANCEL); };
    // The cash would be enough for a flight here, so it is Cancel alone that prevents it, and
    // without a box.
    EXPECT_FALSE(ReturnFlight(1000000.0));
    EXPECT_EQ(presented, std::vector<int>{kFlightClassDialog});
    EXPECT_TRUE(RecordedAlerts().empty());
}
