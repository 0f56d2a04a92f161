// The deck manager with real libraries: the fixture libraries of the test build (tiny
// pictures) and the shipped deck and figure libraries beside the test programs.
#include "media/win32/ExtensionManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/StringLists.h"
#include "platform/win32/Resources.h"
#include "settings/Environment.h"
#include "settings/Settings.h"
#include "shell/win32/Startup.h"
#include "support/AlertRecorder.h"
#include "support/ProgramFolder.h"

namespace {

// A manager that looks for its libraries where a test says.
class PlacedManager : public ExtensionManager {
  public:
    // Left empty, this falls back to the program's own list of deck files, which the tests of the
    // shipped decks rely on. Set it before LoadExtensions.
    std::vector<std::string> names;
    // The two defaults differ on purpose: a test that sets only the names gets decks from the
    // fixture folder but figure libraries from the folder of the test programs. Tests of fixture
    // figures or shipped decks replace one of them.
    std::vector<std::string> deckFolders{TestProgramFolder() + "deckfixtures\\"};
    std::vector<std::string> personaFolders{TestProgramFolder()};

  protected:
    std::vector<std::string> DeckFileNames() override {
        return names.empty() ? ExtensionManager::DeckFileNames() : names;
    }
    std::vector<std::string> DeckFolders() override { return deckFolders; }
    std::vector<std::string> PersonaFolders() override { return personaFolders; }
};

// Keeps the library globals of the process intact. Selecting a motive or fetching a picture points
// them at modules of a test's local manager, and that manager is gone by the time TearDown runs.
class ExtensionManagerTest : public testing::Test {
  protected:
    // Alerts and the quit flag start clean because the tests count alerts exactly and check
    // whether loading asked the program to quit.
    void SetUp() override {
        ResetAlertRecorder();
        gQuitRequested = 0;
        savedExtension = gExtensionLibrary;
        savedPersona = gPersonaLibrary;
    }
    void TearDown() override {
        SetExtensionLibrary(savedExtension);
        SetPersonaLibrary(savedPersona);
        gQuitRequested = 0;
        gDeckVariant = 0;
        ResetAlertRecorder();
    }
    HMODULE savedExtension = nullptr;
    HMODULE savedPersona = nullptr;
};

// 24 names; the three whole fixtures at list places 3, 10 and 18; the damaged one, the one
// missing a picture and the one without a name among the rest.
std::vector<std::string> TwentyFourNames() {
    std::vector<std::string> names;
    // Names run from n1.dll to n24.dll, but the vector counts from 0: index 2 below replaces
    // n3.dll, which is list place 3.
    for (int i = 1; i <= 24; ++i)
        names.push_back("n" + std::to_string(i) + ".dll");
    names[2] = "f01.dll";
    names[9] = "f02.dll";
    names[17] = "f03.dll";
    names[4] = "f04.dll";
    names[5] = "f05.dll";
    names[20] = "f06.dll";
    return names;
}

// Loading closes the gaps: list places 3, 10 and 18 become deck slots 0, 1 and 2. The other 21
// names must share a single alert, and the start goes on without them.
TEST_F(ExtensionManagerTest, PresentWholeLibrariesAreListedAndTheOthersNamedInOneNote) {
    PlacedManager manager;
    manager.names = TwentyFourNames();
    manager.LoadExtensions(nullptr);
    ASSERT_EQ(manager.deckCount, 3);
    EXPECT_STREQ(manager.deckNames[0], "Fixture one");
    EXPECT_STREQ(manager.deckNames[1], "Fixture two with a name that is f"); // cut at 33
    EXPECT_STREQ(manager.deckNames[2], "Fixture three");
    EXPECT_EQ(manager.deckKinds[0], 7);
    EXPECT_EQ(manager.deckKinds[1], kDeckKindNone); // "x7"
    EXPECT_EQ(manager.deckKinds[2], 30);
    EXPECT_FALSE(manager.programDeckOnly);
    EXPECT_FALSE(QuitRequested());
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    const std::string& text = RecordedAlerts()[0].text;
    for (const std::string& name : manager.names) {
        const bool listed = name == "f01.dll" || name == "f02.dll" || name == "f03.dll";
        // The comparison works both ways: a name followed by a comma or full stop must appear for
        // every unusable file and must not appear for the three listed ones. Asking for the
        // separator also shows that the name was not cut off.
        EXPECT_EQ(text.find(name + ",") != std::string::npos ||
                      text.find(name + ".") != std::string::npos,
                  !listed)
            << name << " in: " << text;
    }
    EXPECT_NE(text.find("goes on"), std::string::npos) << text;
}

// With two unusable fixtures and one absent file no deck is left, yet the count is 1 and not 0:
// the program's own cards fill slot 0, with a fixed name and the German kind. The user still gets
// the note, and the program does not quit.
TEST_F(ExtensionManagerTest, WithoutAnyDeckTheProgramsOwnCardsAreTheOneDeck) {
    PlacedManager manager;
    manager.names = {"f04.dll", "f05.dll", "missing.dll"};
    manager.LoadExtensions(nullptr);
    EXPECT_TRUE(manager.programDeckOnly);
    ASSERT_EQ(manager.deckCount, 1);
    EXPECT_STREQ(manager.deckNames[0], kProgramDeckName);
    EXPECT_EQ(manager.deckKinds[0], kDeckKindGerman);
    EXPECT_FALSE(QuitRequested());
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_NE(RecordedAlerts()[0].text.find("missing.dll"), std::string::npos);
    EXPECT_TRUE(manager.CheckDeckVariant());
    EXPECT_EQ(gDeckVariant, 1);
    // With no deck library the picture is found while gExtensionLibrary stays null. The caller
    // owns the bitmap and gives it back with ReleaseResource.
    HBITMAP picture = static_cast<HBITMAP>(manager.GetPicture(2001));
    ASSERT_NE(picture, nullptr) << "the program's own card";
    EXPECT_EQ(gExtensionLibrary, nullptr);
    ReleaseResource(picture, kPictureResource);
}

TEST_F(ExtensionManagerTest, TheVariantMarkFollowsTheSelectedDeck) {
    PlacedManager manager;
    manager.names = {"f01.dll", "f03.dll"};
    manager.LoadExtensions(nullptr);
    ASSERT_EQ(manager.deckCount, 2);
    // The mark does not follow from the kind number: f01.dll is of kind 7 and has it, while the
    // shipped English pattern, also of kind 7, does not.
    EXPECT_TRUE(manager.CheckDeckVariant());
    EXPECT_EQ(gDeckVariant, 1);
    ASSERT_TRUE(manager.SelectDeck(1));
    EXPECT_FALSE(manager.CheckDeckVariant());
    EXPECT_EQ(gDeckVariant, 0);
    // Set by hand so that the next check proves something: with no deck selected (-1),
    // CheckDeckVariant must clear a stale mark and not merely leave it alone.
    gDeckVariant = 1;
    manager.selectedDeck = -1;
    EXPECT_FALSE(manager.CheckDeckVariant());
    EXPECT_EQ(gDeckVariant, 0);
    // The picture comes from the selected deck's library.
    manager.selectedDeck = 0;
    HBITMAP picture = static_cast<HBITMAP>(manager.GetPicture(1005));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(gExtensionLibrary, manager.deckModules[0]);
    BITMAP info{};
    GetObjectA(picture, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 2) << "the fixture's tiny picture";
    ReleaseResource(picture, kPictureResource);
}

// The fixture figure library 0: its motives' sexes, own tables and positions.
TEST_F(ExtensionManagerTest, FigureLibraryEntriesGiveSexesAndTheirOwnTables) {
    PlacedManager manager;
    manager.names = {"f01.dll"};
    // This folder holds figure library 0 but no library 1, hence the null second module below.
    manager.personaFolders = {TestProgramFolder() + "deckfixtures\\"};
    manager.LoadExtensions(nullptr);
    ASSERT_NE(manager.personaModules[0], nullptr);
    EXPECT_EQ(manager.personaModules[1], nullptr);
    // One motive and what selecting it must leave in the manager: the genders of seats 1 to 3, the
    // side layout flag, the custom table byte, and whether a position table was accepted.
    struct Case {
        std::int16_t motive;
        int genders[3];
        std::uint8_t side, custom;
        bool positions;
    };
    // A three-character text is read seat by seat, so "121" gives 1, 2, 1, and the x in "1x2"
    // makes only that seat a 3. A text that is too short is dropped whole: "12" gives the defaults
    // 1, 1, 2, not 1, 2 and a default.
    const Case cases[] = {{1, {1, 2, 1}, 1, 0, false},  // "121"
                          {2, {1, 1, 2}, 0, 1, true},   // "12": the defaults; 36 bytes
                          {3, {1, 3, 2}, 0, 1, false}}; // "1x2"; 20 bytes count as none
    for (const Case& c : cases) {
        // SelectExtension takes a pointer because it may replace the motive, so each case passes a
        // copy and then checks that it came back unchanged.
        std::int16_t motive = c.motive;
        manager.SelectExtension(&motive);
        EXPECT_EQ(motive, c.motive);
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(manager.GetFigureGender(seat), c.genders[seat - 1])
                << c.motive << ' ' << seat;
        EXPECT_EQ(manager.altTableLayout, c.side) << c.motive;
        EXPECT_EQ(manager.customTableByte, c.custom) << c.motive;
        EXPECT_EQ(manager.customFigurePositions != nullptr, c.positions) << c.motive;
    }
    // The loop ended on motive 3, which has no positions, so motive 2 is selected again before its
    // table is read.
    std::int16_t motive = 2;
    manager.SelectExtension(&motive);
    ASSERT_NE(manager.customFigurePositions, nullptr);
    EXPECT_EQ(manager.customFigurePositions[0], 101);
    // The values climb by one per place, 101 + 17 = 118, so reading the table with a wrong element
    // width would show here.
    EXPECT_EQ(manager.customFigurePositions[17], 118);
}

// A motive of a library that is not there may not be chosen; a stored one falls back.
TEST_F(ExtensionManagerTest, MotivesOfMissingLibrariesFallBackToTheDefault) {
    PlacedManager manager;
    manager.names = {"f01.dll"};
    manager.LoadExtensions(nullptr);
    ASSERT_NE(manager.personaModules[0], nullptr);
    ASSERT_NE(manager.personaModules[1], nullptr) << "the shipped figure library 1";
    // Each library holds six motives: 1 to 6 belong to library 0 and 7 to 12 to library 1. Motive
    // 13 would be the first of library 2, which is not loaded, and 0 lies below the range.
    for (int motive = 1; motive <= 12; ++motive)
        EXPECT_TRUE(manager.IsMotiveAvailable(motive)) << motive;
    for (int motive : {0, 13, 48, 49})
        EXPECT_FALSE(manager.IsMotiveAvailable(motive)) << motive;
    // A motive without its library is rewritten in the caller's variable, and the manager then
    // stands on library 0 as if the default had been asked for.
    std::int16_t motive = 13;
    manager.SelectExtension(&motive);
    EXPECT_EQ(motive, kDefaultMotive);
    EXPECT_EQ(manager.motiveIndex, 0);
    EXPECT_EQ(gPersonaLibrary, manager.personaModules[0]);
    motive = 7;
    manager.SelectExtension(&motive);
    EXPECT_EQ(motive, 7);
    // Motive 7 is the first of library 1: (7 - 1) / 6 = 1.
    EXPECT_EQ(manager.motiveIndex, 1);
    EXPECT_EQ(manager.tableStyle, 1);
    EXPECT_EQ(manager.altTableLayout, 1);
    EXPECT_EQ(gPersonaLibrary, manager.personaModules[1]);
    char name[kMotiveNameSize];
    // Names are asked for by an index from 0, unlike motives, which count from 1: index 6 is
    // motive 7 and index 11 is motive 12. Index 12 is past the last loaded library and gives an
    // empty string.
    EXPECT_STREQ(manager.GetMotiveName(6, name), "Books (side)");
    EXPECT_STREQ(manager.GetMotiveName(11, name), "Desert (side)");
    EXPECT_STREQ(manager.GetMotiveName(12, name), "");
}

// The edition ships only the four-seat figure family: a Skat table takes a motive's side
// layout, figure sexes and backdrop from it. The shipped libraries' first backdrop (size 0,
// scene 0, picture 1540) has the cloth (1, 100, 50) in library 0 (a figure library's colours
// have no part 0) and, shifted by (60, 20, -30), (60, 120, 20) in library 1, whose motives
// seat the opponents at the sides; every shipped motive gives its figures as "either" (3).
TEST_F(ExtensionManagerTest, ASkatTableTakesTheMotiveOfTheFourSeatFamily) {
    const std::int16_t savedKind = gTableGameKind;
    PlacedManager manager;
    manager.names = {"f01.dll"};
    manager.LoadExtensions(nullptr);
    ASSERT_NE(manager.personaModules[1], nullptr) << "the shipped figure library 1";
    struct Case {
        std::int16_t kind, motive;
        std::uint8_t side;
        COLORREF cloth;
    };
    // Motives 7 and 12 lie in library 1, motive 1 in library 0. The shift is applied to a red of
    // 0, not to the 1 seen in library 0: 0 + 60, 100 + 20, 50 - 30 gives (60, 120, 20).
    const Case cases[] = {{0, 7, 1, RGB(60, 120, 20)}, {0, 1, 0, RGB(1, 100, 50)},
                          {9, 12, 1, RGB(60, 120, 20)}, {2, 7, 1, RGB(60, 120, 20)}};
    for (const Case& c : cases) {
        gTableGameKind = c.kind;
        std::int16_t motive = c.motive;
        manager.SelectExtension(&motive);
        EXPECT_EQ(motive, c.motive) << c.kind << ' ' << c.motive;
        EXPECT_EQ(manager.altTableLayout, c.side) << c.kind << ' ' << c.motive;
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(manager.GetFigureGender(seat), kFigureEither) << c.motive << ' ' << seat;
        char name[kMotiveNameSize];
        EXPECT_STREQ(manager.GetMotiveName(6, name), "Books (side)") << c.kind;
        auto backdrop = static_cast<HBITMAP>(manager.GetPicture(1540));
        ASSERT_NE(backdrop, nullptr) << c.kind << ' ' << c.motive;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, backdrop);
        EXPECT_EQ(GetPixel(dc, 0, 0), c.cloth) << c.kind << ' ' << c.motive;
        // The bitmap must leave the device context before it is released, since GDI does not
        // delete a bitmap that is still selected.
        SelectObject(dc, old);
        DeleteDC(dc);
        ReleaseResource(backdrop, kPictureResource);
    }
    gTableGameKind = savedKind;
}

// Unlike a missing deck, a missing figure library 0 has no substitute, so loading asks the program
// to quit. The one deck here is whole, so the single alert can only be about the figures.
TEST_F(ExtensionManagerTest, AMissingFigureLibraryZeroStopsTheStart) {
    PlacedManager manager;
    manager.names = {"f01.dll"};
    manager.personaFolders = {TestProgramFolder() + "nowhere\\"};
    manager.LoadExtensions(nullptr);
    EXPECT_TRUE(QuitRequested());
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_NE(RecordedAlerts()[0].text.find("persona0.dll"), std::string::npos)
        << RecordedAlerts()[0].text;
}

// The configured deck 3 is of kind 30, which may not be chosen: start-up takes the first deck
// of the resources' language instead, or keeps it when there is none.
TEST_F(ExtensionManagerTest, AStoredDeckThatMayNotBeChosenIsReplacedAtStart) {
    PlacedManager manager;
    // This order gives slot 0 no kind, slot 1 kind 7 and slot 2 kind 30, so the replacement is
    // neither the first slot nor the stored one.
    manager.names = {"f02.dll", "f01.dll", "f03.dll"};
    manager.LoadExtensions(nullptr);
    ASSERT_EQ(manager.deckCount, 3);
    ASSERT_EQ(manager.deckKinds[2], 30);
    // CheckConfiguredDeck works through these globals. They point at locals during the test and
    // must be put back before those locals go out of scope.
    ExtensionManager* savedManager = gDeckManager;
    Settings* savedSettings = gSettings;
    const std::uint8_t savedLanguage = gLanguageEnglish;
    Settings settings;
    settings.SetDefaults();
    gDeckManager = &manager;
    gSettings = &settings;
    for (std::uint8_t english : {1, 0}) {
        gLanguageEnglish = english;
        // The stored card set counts from 1 and the selected slot from 0, so 3 and 2 mean the same
        // deck. Both are set again in each pass because the English pass changes them to 2 and 1.
        settings.body.cardSet = 3;
        manager.selectedDeck = 2;
        CheckConfiguredDeck();
        EXPECT_EQ(settings.body.cardSet, english ? 2 : 3)
            << "the first kind-7 deck, or none of kind 10";
        EXPECT_EQ(manager.selectedDeck, english ? 1 : 2);
    }
    gLanguageEnglish = savedLanguage;
    gSettings = savedSettings;
    gDeckManager = savedManager;
}

// ---- The shipped decks -------------------------------------------------------------------

// The pixels of a bitmap resource as colours: rows from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<COLORREF> colours;
    COLORREF At(int x, int y) const { return colours[static_cast<std::size_t>(y) * width + x]; }
};

// Decodes an uncompressed 8-bit bitmap resource by hand. A missing resource or another colour
// depth gives an empty result, so callers must check the colours before trusting a comparison.
Pixels ReadPixels(HMODULE module, int id) {
    Pixels pixels;
    const LoadedBitmap resource = LoadLibraryBitmap(module, id);
    if (!resource.data)
        return pixels;
    const auto* header = static_cast<const BITMAPINFOHEADER*>(resource.data);
    if (header->biBitCount != 8)
        return pixels;
    // A count of 0 in the header means the full table of 256 colours. The pixels start right after
    // the table, so a wrong count would shift the whole picture.
    const int used = header->biClrUsed ? static_cast<int>(header->biClrUsed) : 256;
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
    const BYTE* bits = reinterpret_cast<const BYTE*>(table + used);
    pixels.width = header->biWidth;
    pixels.height = header->biHeight;
    // Stored rows are padded to a multiple of four bytes: a width of 71 takes 72 bytes, a width of
    // 72 stays 72.
    const int stride = (pixels.width + 3) & ~3;
    for (int y = 0; y < pixels.height; ++y) {
        // The rows are stored from the bottom up, so y = 0 reads the last stored row.
        const BYTE* row = bits + static_cast<std::size_t>(pixels.height - 1 - y) * stride;
        for (int x = 0; x < pixels.width; ++x) {
            const RGBQUAD& c = table[row[x]];
            pixels.colours.push_back(RGB(c.rgbRed, c.rgbGreen, c.rgbBlue));
        }
    }
    return pixels;
}

// Red and green ink in the upper left corner of a whole card, where its index is.
std::pair<int, int> CornerInk(const Pixels& card) {
    int red = 0, green = 0;
    // Skips the two outermost pixels, then covers the top 22 percent and the left 30 percent. On a
    // card of 100 by 150 that is x 2 to 29 and y 2 to 32. An empty picture gives 0 and 0.
    for (int y = 2; y < card.height * 22 / 100; ++y) {
        for (int x = 2; x < card.width * 30 / 100; ++x) {
            const int r = GetRValue(card.At(x, y)), g = GetGValue(card.At(x, y)),
                      b = GetBValue(card.At(x, y));
            // Red needs one strong channel and two weak ones, so white paper and black ink count
            // as neither.
            if (r > 150 && g < 110 && b < 110)
                ++red;
            // Green must also lead red by more than 30: (60, 120, 60) counts, (90, 110, 60) does
            // not.
            if (g > 100 && r < 110 && b < 110 && g > r + 30)
                ++green;
        }
    }
    return {red, green};
}

// No names are set, so this checks the program's own list. The absence of alerts shows that every
// file on it was found and whole.
TEST_F(ExtensionManagerTest, TheShippedDecksAreListedInOrderWithTheirKinds) {
    PlacedManager manager;
    manager.deckFolders = {TestProgramFolder()};
    manager.LoadExtensions(nullptr);
    EXPECT_TRUE(RecordedAlerts().empty());
    ASSERT_EQ(manager.deckCount, 6);
    const char* names[6] = {"German suits",  "English pattern", "French pattern",
                            "Paris pattern", "Traditional",     "International"};
    const int kinds[6] = {10, 7, 4, 5, 6, 12};
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_STREQ(manager.deckNames[slot], names[slot]);
        EXPECT_EQ(manager.deckKinds[slot], kinds[slot]);
        // The deck must be selected first, because CheckDeckVariant judges the selected one. Among
        // the shipped decks only slot 0 has the mark.
        manager.SelectDeck(slot);
        EXPECT_EQ(manager.CheckDeckVariant(), slot == 0) << slot;
    }
}

// Per deck and set: the 33 pictures pairwise different and none blank; on the whole cards the
// index corner shows the suit's colour, so a mixed-up suit order fails.
TEST_F(ExtensionManagerTest, EveryShippedDeckHasDistinctCardsInSuitOrder) {
    PlacedManager manager;
    manager.deckFolders = {TestProgramFolder()};
    manager.LoadExtensions(nullptr);
    ASSERT_EQ(manager.deckCount, 6);
    for (int slot = 0; slot < 6; ++slot) {
        HMODULE module = manager.deckModules[slot];
        for (int first : kDeckPictureSets) {
            // Starts anew for each picture set, so pictures must differ within a set, while two
            // sets may share one.
            std::set<std::vector<COLORREF>> seen;
            for (int i = 0; i < kPicturesPerDeckSet; ++i) {
                const Pixels picture = ReadPixels(module, first + i);
                ASSERT_FALSE(picture.colours.empty()) << slot << ' ' << first + i;
                const std::set<COLORREF> colours(picture.colours.begin(), picture.colours.end());
                // A card with only paper, outline and one ink would have at most three colours, so
                // it counts as blank.
                EXPECT_GT(colours.size(), 3u)
                    << "blank: deck " << slot + 1 << " picture " << first + i;
                EXPECT_TRUE(seen.insert(picture.colours).second)
                    << "deck " << slot + 1 << " picture " << first + i << " repeats another";
            }
        }
        for (int suit = 0; suit < 4; ++suit) {
            for (int step = 1; step <= 8; ++step) {
                // Cards run suit by suit, eight to a suit: suit 1, step 1 is card 9, picture 2209.
                // A suit is therefore known only by its place.
                const int card = suit * 8 + step;
                const auto [red, green] = CornerInk(ReadPixels(module, 2200 + card));
                // In the German deck only Herz and Gras are tested, each for plenty of its own
                // colour and almost none of the other.
                if (slot == 0) { // Schellen, Herz, Gras, Eichel
                    if (suit == 1) {
                        EXPECT_TRUE(red > 40 && green < 5)
                            << "Herz " << card << ": " << red << '/' << green;
                    }
                    if (suit == 2) {
                        EXPECT_TRUE(green > 30 && red < 5)
                            << "Gras " << card << ": " << red << '/' << green;
                    }
                } else { // diamonds, hearts, spades, clubs
                    if (suit < 2) {
                        EXPECT_GT(red, 20) << "deck " << slot + 1 << " card " << card;
                    } else {
                        // Black suits are recognised by the near absence of red. A few stray
                        // pixels are allowed.
                        EXPECT_LT(red, 5) << "deck " << slot + 1 << " card " << card;
                    }
                }
            }
        }
    }
}

} // namespace
