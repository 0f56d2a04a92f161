// The scene movies on a film tree of their own (copies of the generated test clips, see
// tools/generate/make_test_movies.py) in a visible window, on a replaced clock: movie time is ten
// units a tick, so a millisecond offset gives an exact movie time.
#include "media/win32/MovieList.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "media/SoundEventPlayback.h"
#include "media/win32/SoundManager.h"
#include "platform/Ticks.h"
#include "platform/win32/Movies.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Waits.h"
#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Environment.h"
#include "settings/Settings.h"
#include "support/AlertRecorder.h"

namespace {

constexpr COLORREF kTableColour = RGB(0, 96, 48);
constexpr COLORREF kFirstFrame = RGB(255, 0, 0); // colours.sor, frame 0
constexpr COLORREF kLastFrame = RGB(255, 255, 0); // colours.sor, frame 3
constexpr std::uint32_t kStartMs = 200000;
constexpr int kWindowWidth = 240;
constexpr int kWindowHeight = 120;

// The clips the tests play, by the name the movie list builds at the middle table size in
// the first room; the long ones last two seconds (1200 movie units), the others 240.
struct FilmFile {
    const char* name;
    const char* source;
};
const FilmFile kFilm[] = {
    {"Beide\\G792\\R1\\Red1PeR1.sor", "long"},          // 17
    {"Person4\\G792\\R1\\Red2PeR1.sor", "long"},        // 18
    {"Beide\\G792\\R1\\Red3PeR1.sor", "colours.sor"},   // 19
    {"Beide\\G792\\R1\\Au3PeR1.sor", "colours.sor"},    // 14
    {"Person4\\G792\\R1\\MiLDaR1.sor", "colours.sor"},  // 0
    {"Person4\\G792\\R1\\Ve1PeR1D.sor", "colours.sor"}, // 5
    {"Person3\\G792\\R1\\Au1PeR1S.sor", "colours.sor"}, // 16
    {"Person3\\G792\\R1\\SAu1P1R1.sor", "colours.sor"}, // 23
    {"Person4\\G792\\R1\\Aus1P1R1.sor", "colours.sor"}, // 24
    {"Beide\\G792\\R1\\Aus3P6R1.sor", "colours.sor"},   // 41
    {"Beide\\G792\\R1\\Ass3P6R1.sor", "colours.sor"},   // 42
    {"Vorraum\\G792\\Reden.sor", "long"},               // 43
    {"Vorraum\\G792\\Katze.sor", "colours.sor"},        // 45
    {"Vorraum\\G792\\Skelett.sor", "colours.sor"},      // 46
    {"faust.sor", "colours.sor"},                       // 48
    {"Kopfsch\xFCtteln.sor", "colours.sor"},            // 49
    {"WemkoMovie.sor", "colours.sor"},                  // 50
    {"PleiteMovie.sor", "colours.sor"},                 // 54
    {"Person4\\G792\\R1\\Ve2PeR1D.sor", "cut.sor"},     // 6, damaged
};

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// colours.sor slowed to two frames a second: its stream's scale 1 and rate 2.
std::string LongClip() {
    std::string clip = ReadFile(ProgramFolder() + "movies\\colours.sor");
    const std::size_t header = clip.find("strh");
    if (header == std::string::npos)
        return clip;
    const std::uint32_t scale = 1;
    const std::uint32_t rate = 2;
    std::memcpy(&clip[header + 8 + 20], &scale, 4);
    std::memcpy(&clip[header + 8 + 24], &rate, 4);
    return clip;
}

void WriteFileWithFolders(const std::string& root, const std::string& name,
                          const std::string& bytes) {
    for (std::size_t slash = name.find('\\'); slash != std::string::npos;
         slash = name.find('\\', slash + 1))
        CreateDirectoryA((root + name.substr(0, slash)).c_str(), nullptr);
    std::ofstream out(root + name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The data directory of the tests, with its film tree, made once per run.
std::string DataFolder() {
    static const std::string folder = [] {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        const std::string root =
            std::string(temp) + "movielist-" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(root.c_str(), nullptr);
        CreateDirectoryA((root + "film").c_str(), nullptr);
        const std::string longClip = LongClip();
        for (const FilmFile& file : kFilm) {
            const std::string bytes = std::strcmp(file.source, "long") == 0
                                          ? longClip
                                          : ReadFile(ProgramFolder() + "movies\\" + file.source);
            WriteFileWithFolders(root + "film\\", file.name, bytes);
        }
        return root;
    }();
    return folder;
}

std::function<void()> sOnAppMessage;
HWND sFront = nullptr; // the window in front, as the movies see it

// The table: painted in one colour, so that what a movie leaves behind shows.
LRESULT CALLBACK TableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HBRUSH brush = CreateSolidBrush(kTableColour);
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_APP:
        if (sOnAppMessage)
            sOnAppMessage();
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

HWND MakeWindow(const char* title, int x) {
    static const bool registered = [] {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = TableProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "MovieListTest";
        return RegisterClassA(&windowClass) != 0;
    }();
    (void)registered;
    RECT frame = {0, 0, kWindowWidth, kWindowHeight};
    AdjustWindowRect(&frame, WS_POPUP, FALSE);
    return CreateWindowA("MovieListTest", title, WS_POPUP | WS_VISIBLE, x, 0,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

// Visible windows stay for the whole run: closing one is slow under Wine.
HWND TableWindow() {
    static HWND window = MakeWindow("table", 300);
    return window;
}
HWND OtherWindow() {
    static HWND window = MakeWindow("other", 560);
    return window;
}

struct Repaint {
    HWND window;
    RECT box;
    bool whole;
};
std::vector<Repaint> sTableRepaints;
std::vector<HWND> sFoyerRepaints;

// The element e is placed at (10 + e, 5 + e).
bool ElementTopLeft(HWND, int element, POINT* topLeft) {
    *topLeft = POINT{10 + element, 5 + element};
    return true;
}

void RepaintTable(HWND window, const RECT* box, bool whole) {
    sTableRepaints.push_back({window, *box, whole});
    InvalidateRect(window, whole ? nullptr : box, FALSE);
    UpdateWindow(window);
}

void RepaintFoyer(HWND window) {
    sFoyerRepaints.push_back(window);
}

// The sound object as the movies see it: every event played, and whether the movie that
// plays it was starting its sound; it may stop a sound meanwhile, as a new sound stops the old.
class ScriptedSound : public SoundManager {
  public:
    bool PlayEvent(int event, int seat) override {
        played.push_back({event, seat});
        startingSeen.push_back(gMovieList ? gMovieList->soundStarting : 0);
        if (stopWhileStarting)
            ::StopEventMovies(stopWhileStarting);
        return true;
    }
    struct Played {
        int event;
        int seat;
    };
    std::vector<Played> played;
    std::vector<int> startingSeen;
    int stopWhileStarting = 0;
};

class MovieListTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetAlertRecorder();
        ResetSkippedMovies();
        SetMillisecondClock([this] { return now += step; });
        ASSERT_TRUE(StartQuickTime());
        gQuickTimeReady = 1;
        savedList = gMovieList;
        gMovieList = new MovieList;
        savedSettings = gSettings;
        settings.body.animationOn = 1;
        settings.body.movieFilter = 0;
        settings.body.cardSize = 0;
        gSettings = &settings;
        sound.settings = &settings;
        savedSound = gSoundManager;
        gSoundManager = &sound;
        CopyPath(savedData, kPathSize, gDataPath);
        CopyPath(gDataPath, kPathSize, DataFolder().c_str());
        savedCdFound = gCdFound;
        gCdFound = 0;
        MovieWindowHooks hooks;
        hooks.elementTopLeft = ElementTopLeft;
        hooks.repaintTable = RepaintTable;
        hooks.repaintFoyer = RepaintFoyer;
        SetMovieWindowHooks(hooks);
        sTableRepaints.clear();
        sFoyerRepaints.clear();
        SetPort(TableWindow());
        sFront = TableWindow();
        SetMovieFrontWindowSource([] { return sFront; });
        InvalidateRect(TableWindow(), nullptr, FALSE);
        UpdateWindow(TableWindow());
    }
    void TearDown() override {
        step = 0;
        StopAllMovies();
        delete gMovieList;
        gMovieList = savedList;
        gQuickTimeReady = 0;
        StopQuickTime();
        SetMillisecondClock({});
        SetMovieWindowHooks({});
        SetMovieFrontWindowSource(nullptr);
        SetEventMovieStarter({});
        SetSoundTableQuery({});
        sOnAppMessage = nullptr;
        gSoundWaitDepth = 0;
        gSoundManager = savedSound;
        gSettings = savedSettings;
        CopyPath(gDataPath, kPathSize, savedData);
        gCdFound = savedCdFound;
        gWindowSlots[0] = nullptr;
        EXPECT_EQ(LiveMovieCount(), 0);
    }
    bool Open(int type, int event = -1, int seat = -1, int stopWithSound = 0, int modal = 0,
              HWND window = TableWindow()) {
        return PlayEventMovie(window, type, 0, event, seat, stopWithSound, modal);
    }
    // The clock stands at ms after the start of the test, then the movies are served.
    void ServeAt(std::uint32_t ms) {
        now = kStartMs + ms;
        ServiceMovies();
    }
    COLORREF Pixel(int x, int y) {
        HDC dc = GetDC(TableWindow());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(TableWindow(), dc);
        return colour;
    }
    int Count() { return gMovieList->Count(); }

    std::uint32_t now = kStartMs;
    std::uint32_t step = 0; // milliseconds the clock moves at every reading
    Settings settings;
    ScriptedSound sound;
    MovieList* savedList = nullptr;
    Settings* savedSettings = nullptr;
    SoundManager* savedSound = nullptr;
    char savedData[kPathSize] = {};
    std::uint8_t savedCdFound = 0;
};

TEST_F(MovieListTest, AFifthMovieIsRefusedWhileFourRun) {
    for (int type : {43, 45, 46, 48})
        ASSERT_TRUE(Open(type)) << type;
    EXPECT_EQ(Count(), 4);
    EXPECT_FALSE(Open(50));
    EXPECT_EQ(Count(), 4);
    // The three short clips end after 240 units (400 ms); the long one plays on.
    ServeAt(400);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(gMovieList->slots[0].type, 43);
    EXPECT_TRUE(Open(50));
    EXPECT_EQ(Count(), 2);
}

TEST_F(MovieListTest, RefusalsLeaveNoMovieAndMissingClipsAreSkippedSilently) {
    gQuickTimeReady = 0;
    EXPECT_FALSE(Open(45));
    gQuickTimeReady = 1;
    EXPECT_FALSE(Open(45, -1, -1, 0, 0, nullptr));
    // Another window in front that is not the main window; the main window in front.
    sFront = OtherWindow();
    EXPECT_FALSE(Open(45));
    const HWND main = gMainWindow;
    gMainWindow = OtherWindow();
    EXPECT_TRUE(Open(45));
    gMainWindow = main;
    sFront = TableWindow();
    StopAllMovies();
    EXPECT_TRUE(RecordedAlerts().empty());
    // No clip for the fourth room's dealer: skipped without a box, its file recorded once.
    ResetSkippedMovies();
    EXPECT_FALSE(PlayEventMovie(TableWindow(), 0, 3, -1, -1, 0, 0));
    EXPECT_FALSE(PlayEventMovie(TableWindow(), 0, 3, -1, -1, 0, 0));
    ASSERT_EQ(SkippedMovies().size(), 1u);
    EXPECT_NE(SkippedMovies()[0].find("film\\Person4\\G792\\R4\\MiLDaR4.sor"), std::string::npos);
    // The next deal's missing clip, another one (the Skat table's deal in the sixth room, a
    // clip the deal waits for): the deal goes on without it, and no box comes.
    EXPECT_FALSE(PlayEventMovie(TableWindow(), 10, 5, -1, -1, 0, 1));
    EXPECT_FALSE(Open(6));
    EXPECT_EQ(SkippedMovies().size(), 3u);
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(LiveMovieCount(), 0);
}

TEST_F(MovieListTest, SwitchesRefuseTheirTypes) {
    struct Case {
        bool animation;
        int filter;
        int type;
        bool plays;
    } cases[] = {
        {false, 0, 17, false}, {false, 0, 45, false}, {false, 0, 48, false}, {false, 0, 49, false},
        {false, 0, 50, true},  {false, 0, 54, true},  {true, 1, 0, false},   {true, 1, 16, false},
        {true, 1, 17, true},   {true, 1, 24, true},   {true, 2, 24, false},  {true, 2, 41, false},
        {true, 2, 23, true},   {true, 2, 42, true},   {true, 3, 19, true},   {true, 3, 48, true},
        {true, 0, 0, true},    {true, 0, 41, true},
    };
    for (const Case& c : cases) {
        settings.body.animationOn = c.animation ? 1 : 0;
        settings.body.movieFilter = static_cast<std::int16_t>(c.filter);
        EXPECT_EQ(Open(c.type), c.plays) << c.animation << " " << c.filter << " " << c.type;
        EXPECT_EQ(Count(), c.plays ? 1 : 0);
        StopAllMovies();
    }
    // Clip 49 is found by its Windows-1252 name.
    EXPECT_TRUE(Open(49));
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(MovieListTest, AnEventClipOfAFigureIsCutAfterASecondOutsideSoundPauses) {
    struct Case {
        int type;
        int event;
        int seat;
        int pauseDepth;
        bool cut; // gone at 630 units, long before the clip's end at 1200
    } cases[] = {
        {17, 1500, 1, 0, true},  {18, 1506, 2, 0, true},
        {17, 1500, 1, 1, false}, // a sound pause runs
        {17, -1, 1, 0, false},   // no event: runs to its end
        {17, 1500, 0, 0, false}, // the human's seat
        {43, 1425, 1, 0, false}, // a foyer clip
    };
    for (const Case& c : cases) {
        now = kStartMs;
        ASSERT_TRUE(Open(c.type, c.event, c.seat)) << c.type;
        gSoundWaitDepth = static_cast<std::int16_t>(c.pauseDepth);
        ServeAt(1000); // 600 units: not yet over
        EXPECT_EQ(Count(), 1) << c.type << " " << c.event << " " << c.seat;
        ServeAt(1050); // 630 units
        EXPECT_EQ(Count(), c.cut ? 0 : 1) << c.type << " " << c.event << " " << c.seat;
        gSoundWaitDepth = 0;
        if (c.pauseDepth) {
            ServeAt(1100); // the pause is over
            EXPECT_EQ(Count(), 0);
        }
        ServeAt(2000); // 1200 units: every clip has ended
        EXPECT_EQ(Count(), 0);
    }
}

TEST_F(MovieListTest, EventMoviesStopWithTheirInterruptedSound) {
    // Only a movie with an event that stops with its sound goes.
    ASSERT_TRUE(Open(43, 1425, -1, 1));
    ASSERT_TRUE(Open(45, 1425, -1, 0));
    ASSERT_TRUE(Open(46, -1, -1, 1));
    StopEventMovies(1600);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(gMovieList->slots[0].type, 45);
    EXPECT_EQ(gMovieList->slots[1].type, 46);
    StopAllMovies();

    // While a movie starts its own sound, a stopped sound of up to 1512 is the one before it.
    struct Case {
        int stoppedSound;
        int left;
    } cases[] = {{1400, 1}, {1512, 1}, {1513, 0}, {11640, 0}};
    for (const Case& c : cases) {
        sound.stopWhileStarting = c.stoppedSound;
        sound.startingSeen.clear();
        EXPECT_TRUE(Open(43, 1500, -1, 1));
        ASSERT_EQ(sound.startingSeen.size(), 1u);
        EXPECT_EQ(sound.startingSeen[0], 1);
        EXPECT_EQ(gMovieList->soundStarting, 0);
        EXPECT_EQ(Count(), c.left) << c.stoppedSound;
        StopAllMovies();
    }
    sound.stopWhileStarting = 0;

    // The user's stop of the sound stops the movie playing it.
    ASSERT_TRUE(Open(43, 1500, -1, 1));
    sound.currentSound = 1500;
    StopSounds();
    EXPECT_EQ(Count(), 0);
}

TEST_F(MovieListTest, TheModalLoopHoldsWaitsExceptForALoneFoyerClip) {
    struct Case {
        int before; // a movie already running, -1 none
        int type;
        int depthRaise;
    } cases[] = {{-1, 45, 0}, {-1, 19, 1}, {-1, 48, 1}, {46, 45, 1}};
    for (const Case& c : cases) {
        if (c.before >= 0) {
            ASSERT_TRUE(Open(c.before));
        }
        const std::int32_t depth = gWaitDepth;
        std::int32_t depthInLoop = -1;
        int modalInLoop = -1;
        int indexInLoop = -2;
        sOnAppMessage = [&] {
            depthInLoop = gWaitDepth;
            modalInLoop = gModalMovieRunning;
            indexInLoop = gMovieList->modalIndex;
        };
        PostMessageA(TableWindow(), WM_APP, 0, 0);
        step = 20;
        EXPECT_TRUE(Open(c.type, -1, -1, 0, 1));
        step = 0;
        EXPECT_EQ(depthInLoop, depth + c.depthRaise) << c.type;
        EXPECT_EQ(modalInLoop, 1);
        EXPECT_EQ(indexInLoop, c.before >= 0 ? 1 : 0);
        // The loop ends when every movie has ended, the one before it too.
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(gWaitDepth, depth);
        EXPECT_EQ(gModalMovieRunning, 0);
        EXPECT_EQ(gMovieList->modalIndex, -1);
    }
}

TEST_F(MovieListTest, AnEndedClipGivesItsPlaceBack) {
    // A figure movie of the talking seats repaints the table under its box.
    ASSERT_TRUE(Open(19));
    const RECT box = gMovieList->slots[0].box;
    EXPECT_EQ(box.left, 10 + 25); // element 25 of type 19
    EXPECT_EQ(box.top, 5 + 25);
    EXPECT_EQ(box.right - box.left, 40);
    EXPECT_EQ(box.bottom - box.top, 30);
    ServeAt(0);
    EXPECT_EQ(Pixel(box.left + 20, box.top + 20), kFirstFrame);
    ServeAt(400);
    EXPECT_EQ(Count(), 0);
    ASSERT_EQ(sTableRepaints.size(), 1u);
    EXPECT_EQ(sTableRepaints[0].window, TableWindow());
    EXPECT_TRUE(EqualRect(&sTableRepaints[0].box, &box));
    EXPECT_FALSE(sTableRepaints[0].whole);
    EXPECT_EQ(Pixel(box.left + 20, box.top + 20), kTableColour);
    EXPECT_TRUE(sFoyerRepaints.empty());

    struct Case {
        int type;
        int tableRepaints;
        bool whole;
        int foyerRepaints;
    } cases[] = {
        {14, 1, true, 0}, // the last deal clip: the whole table
        {5, 0, false, 0}, // a deal clip of another seat: the next clip covers it
        {45, 0, false, 1},
        {48, 0, false, 0},
    };
    for (const Case& c : cases) {
        sTableRepaints.clear();
        sFoyerRepaints.clear();
        now = kStartMs;
        ASSERT_TRUE(Open(c.type)) << c.type;
        ServeAt(400);
        EXPECT_EQ(Count(), 0);
        ASSERT_EQ(static_cast<int>(sTableRepaints.size()), c.tableRepaints) << c.type;
        if (c.tableRepaints) {
            EXPECT_EQ(sTableRepaints[0].whole, c.whole);
        }
        EXPECT_EQ(static_cast<int>(sFoyerRepaints.size()), c.foyerRepaints) << c.type;
    }
}

// The deal's round of clips holds the game until every clip has ended, also when its last
// clip cannot be shown: a clip still running would end on the table after the caller drew
// the dealt table again (its plates) and leave its last frame there.
TEST_F(MovieListTest, TheDealsRoundEndsWithEveryClipAlsoWhenItsLastCannotBeShown) {
    struct Case {
        std::vector<int> types;
        bool shown;
    } cases[] = {
        {{0, 5, 14}, true}, // the whole round: the last clip holds it
        {{0, 5, 6}, true},  // the last damaged: the round waits for the clip before it
        {{5, 0, 6}, true},
        {{6, 6, 6}, false}, // nothing to show
    };
    for (const Case& c : cases) {
        now = kStartMs;
        step = 20;
        EXPECT_EQ(PlayClipRound(TableWindow(), c.types.data(), static_cast<int>(c.types.size()), 0),
                  c.shown)
            << c.types[0] << c.types[2];
        step = 0;
        EXPECT_EQ(Count(), 0) << c.types[0] << c.types[2];
        EXPECT_EQ(gMovieList->modalIndex, -1);
        EXPECT_EQ(gModalMovieRunning, 0);
    }
}

// A figure's clip that no repaint follows ends on its last frame, the figure seated as the
// table shows it: also when the frame due last was never served (the movies are served a
// tick apart) and when the clip is stopped or cut before its end.
TEST_F(MovieListTest, AFigureClipWithoutRepaintEndsOnItsLastFrame) {
    enum class End { Served, Stopped, SoundStopped };
    struct Case {
        int type;
        End end;
    } cases[] = {
        {16, End::Served},      // the Skat table's seat 1 plays a card
        {0, End::Served},       // a seat's clip of the four-seat table
        {16, End::Stopped},     // every movie stopped (a menu command, a new deal)
        {5, End::SoundStopped}, // its sound interrupted
    };
    for (const Case& c : cases) {
        now = kStartMs;
        ASSERT_TRUE(Open(c.type, c.end == End::SoundStopped ? 1500 : -1, 1,
                         c.end == End::SoundStopped ? 1 : 0))
            << c.type;
        const RECT box = gMovieList->slots[0].box;
        ServeAt(0);
        ASSERT_EQ(Pixel(box.left + 20, box.top + 20), kFirstFrame) << c.type;
        switch (c.end) {
        case End::Served:
            ServeAt(400); // over: frames 1 to 3 were never served
            break;
        case End::Stopped:
            ServeAt(100);
            StopAllMovies();
            break;
        case End::SoundStopped:
            ServeAt(100);
            ::StopEventMovies(1600);
            break;
        }
        EXPECT_EQ(Count(), 0) << c.type;
        EXPECT_EQ(Pixel(box.left + 20, box.top + 20), kLastFrame) << c.type;
        EXPECT_TRUE(sTableRepaints.empty()) << c.type;
        InvalidateRect(TableWindow(), nullptr, FALSE);
        UpdateWindow(TableWindow());
    }
}

TEST_F(MovieListTest, ANewFigureMovieWaitsForTheRunningOneAtMostFiveSeconds) {
    ASSERT_TRUE(Open(17, -1, 1));
    // The running figure clip never ends here (nothing serves it): the new one gives up.
    step = 250;
    const std::uint32_t start = TickCount();
    EXPECT_FALSE(Open(18, -1, 2));
    const std::uint32_t waited = TickCount() - start;
    step = 0;
    EXPECT_GE(waited, 300u);
    EXPECT_LE(waited, 300u + 90u);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(gMovieList->slots[0].type, 17);

    // A clip without a seat does not wait.
    EXPECT_TRUE(Open(45));
    StopAllMovies();

    // Served during the wait, the first clip ends and the new one starts.
    ASSERT_TRUE(Open(19, -1, 1));
    sOnAppMessage = [] { ServiceMovies(); };
    PostMessageA(TableWindow(), WM_APP, 0, 0);
    step = 250;
    EXPECT_TRUE(Open(18, -1, 2));
    step = 0;
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(gMovieList->slots[0].type, 18);
}

TEST_F(MovieListTest, ASeatsEventSoundIsActedOutByItsFigure) {
    struct Case {
        GameKind game;
        int event;
        int seat;
        int movieType; // -1: the sound alone
        int scene = 0;
    } cases[] = {
        {GameKind::kSchafkopf, 1500, 1, 17},
        {GameKind::kSchafkopf, 1506, 3, 19},
        {GameKind::kSkat, 1506, 2, 19},
        {GameKind::kSchafkopf, 1503, 1, -1},
        {GameKind::kSchafkopf, 1501, 1, -1},
        {GameKind::kSchafkopf, 1509, 1, -1},
        {GameKind::kSchafkopf, 1500, 0, -1},
        {GameKind::kNone, 1500, 1, -1},
        // No clip in the fourth room: the sound plays on its own.
        {GameKind::kSchafkopf, 1500, 2, -1, 3},
    };
    gWindowSlots[0] = TableWindow();
    for (const Case& c : cases) {
        SetSoundTableQuery([&c] {
            SoundTableFacts facts;
            facts.gameCode = c.game;
            facts.roomScene = c.scene;
            return facts;
        });
        sound.played.clear();
        PlayEventSound(c.event, c.seat);
        // The movie plays the event's sound itself, so the sound is played once either way.
        ASSERT_EQ(sound.played.size(), 1u) << c.event << " " << c.seat;
        EXPECT_EQ(sound.played[0].event, c.event);
        EXPECT_EQ(sound.played[0].seat, c.seat);
        EXPECT_EQ(Count(), c.movieType >= 0 ? 1 : 0) << c.event << " " << c.seat;
        if (c.movieType >= 0) {
            EXPECT_EQ(gMovieList->slots[0].type, c.movieType);
            EXPECT_EQ(gMovieList->slots[0].stopWithSound, 1);
        }
        StopAllMovies();
    }
    // With animation off every event takes the sound path.
    settings.body.animationOn = 0;
    sound.played.clear();
    PlayEventSound(1500, 1);
    EXPECT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(Count(), 0);
}

} // namespace
