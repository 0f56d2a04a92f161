// The scene clips and foyer pictures the build ships, as the program reaches them on Windows:
// clips below "film\" beside the program by their Windows names (folders joined by '\', the
// head-shake's u-umlaut as the Windows-1252 byte 0xFC), opened and read whole by the movie
// layer; the foyer pictures in both figure libraries, the English right pictures among them, and
// the Skat table's pictures.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "media/MovieNames.h"
#include "platform/win32/Movies.h"
#include "platform/win32/Ports.h"
#include "support/ProgramFolder.h"

namespace {

class SceneFilmTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartQuickTime());
        window = CreateWindowA("STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(window);
        SetPort(window);
    }
    void TearDown() override {
        StopQuickTime();
        DestroyWindow(window);
    }
    // Opens the clip as the movie list does and answers its frame size.
    int OpenClip(const std::string& name, SIZE* size) {
        MovieFileSpec spec;
        int code = MakeFileSpec((TestProgramFolder() + "film\\" + name).c_str(), &spec, 0);
        MovieFile file = 0;
        if (code || (code = OpenMovieFile(&spec, &file, 1)))
            return code;
        std::int16_t resource = 0;
        bool changed = false;
        Movie movie = 0;
        code = NewMovieFromFile(&movie, file, &resource, nullptr, 1, &changed);
        CloseMovieFile(file);
        if (code)
            return code;
        RECT box{};
        code = GetMovieBox(movie, &box);
        size->cx = box.right - box.left;
        size->cy = box.bottom - box.top;
        DisposeMovie(movie);
        return code;
    }
    HWND window = nullptr;
};

TEST_F(SceneFilmTest, ClipsOpenByTheirWindowsNamesAndFitTheirPlaces) {
    // Name, and the largest frame its place takes: dialog clips 200 x 150; the foyer's
    // talking landlord inside the small foyer picture (446 x 250 from 131, 33); the shuffle
    // at the small table's element 9 (11, 20) above the own hand (636 x 290).
    struct Case {
        const char* name;
        int maxWidth, maxHeight;
    } cases[] = {
        {"Kopfsch\xFCtteln.sor", 200, 150},
        {"faust.sor", 200, 150},
        {"PleiteMovieEng.sor", 200, 150},
        {"WemkoMovie.sor", 200, 150},
        {"Vorraum\\G636\\Reden Ende.sor", 446 - 131, 250 - 33},
        {"Person4\\G636\\R4\\MiLDaR4.sor", 636 - 11, 290 - 20},
        {"Person4\\G1016\\R1\\AuIchRA.sor", 1016 - 447, 554 - 437},
        {"Beide\\G792\\R6\\Ass3P6R6.sor", 792 - 469, 386 - 144},
    };
    for (const Case& c : cases) {
        SIZE size{};
        EXPECT_EQ(OpenClip(c.name, &size), 0) << c.name;
        EXPECT_GT(size.cx, 0) << c.name;
        EXPECT_GT(size.cy, 0) << c.name;
        EXPECT_LE(size.cx, c.maxWidth) << c.name;
        EXPECT_LE(size.cy, c.maxHeight) << c.name;
    }
    SIZE size{};
    EXPECT_EQ(OpenClip("Person4\\G636\\R7\\MiLDaR7.sor", &size), kMovieMissing)
        << "no room scene beyond R6";
}

// The figure movies of the Skat table's card play: seat 1's (23, 28, 33, 38, its own three-seat
// clips) and seat 2's (26, 31, 36, 41 and one higher, shared with the four-seat table), in
// every room scene and table size, by the names the movie list builds.
TEST_F(SceneFilmTest, EveryClipOfTheSkatTablesCardPlayOpens) {
    MovieNameContext context;
    std::string name;
    MoviePosition position;
    context.cardSize = 1;
    ASSERT_TRUE(BuildMovieName(&name, &position, 23, 2, context));
    EXPECT_EQ(name, "Person3:G636:R3:SAu1P1R3.sor");
    for (int type : {23, 28, 33, 38, 26, 27, 31, 32, 36, 37, 41, 42}) {
        for (int cardSize : {0, 1, 2}) {
            for (int scene = 0; scene <= 5; ++scene) {
                context.cardSize = cardSize;
                ASSERT_TRUE(BuildMovieName(&name, &position, type, scene, context));
                const std::string path = MoviePathOf("", name);
                SIZE size{};
                EXPECT_EQ(OpenClip(path, &size), 0) << type << ' ' << path;
                EXPECT_TRUE(size.cx > 0 && size.cy > 0) << type << ' ' << path;
            }
        }
    }
}

TEST(SceneFilmPictures, BothFigureLibrariesHoldTheFoyerTheEnglishSignsAndTheSkatPictures) {
    // Library ids lie 10000 above the picture ids; the English right pictures 10000 above those.
    // The Skat table's skat area (1508) and its extra pictures of sizes 1, 0, 2 with them.
    const int ids[] = {11402, 11403, 11404, 11405, 11422, 11423, 11424, 11442, 11443,
                       11444, 21403, 21423, 21443, 11508, 11538, 11558, 11578};
    for (const char* library : {"persona0.dll", "persona01.dll"}) {
        HMODULE module = LoadLibraryA((TestProgramFolder() + library).c_str());
        ASSERT_TRUE(module) << library;
        for (int id : ids)
            EXPECT_TRUE(FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2)))
                << library << " " << id; // RT_BITMAP
        FreeLibrary(module);
    }
    // The Skat table's own buttons and check boxes, in the program.
    for (int id : {3300, 3304, 3305, 3306, 3307, 3308, 3309, 3310})
        EXPECT_TRUE(FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2))) << id;
}

} // namespace
