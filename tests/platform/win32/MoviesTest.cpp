// The movie layer plays generated clips (tools/generate/make_test_movies.py) into a visible window
// on a replaced millisecond clock; what it drew is read back from the window.
#include "platform/win32/Movies.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Ticks.h"
#include "platform/win32/Ports.h"
#include "platform/GameKind.h"
#include "support/AlertRecorder.h"
#include "ToolboxTestWindows.h"

namespace {

// The generator's frame colours: colours.sor frames 0-3 at 10 frames a second, slow.sor
// frames 0-1 at 5; every frame has a white 4 x 4 top-left corner.
const COLORREF kFrame[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
const COLORREF kSlowFrame[] = {RGB(0, 255, 255), RGB(255, 0, 255)};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBackground = RGB(40, 40, 40);
// A multiple of 50 ms, so an offset added by a test meets the tick steps exactly: 100000 / 50 * 3
// = 6000.
constexpr std::uint32_t kStartMs = 100000; // tick 6000
// The game kinds as the movie layer takes them: their numbers.
constexpr GameKind kSkatKind = GameKind::kSkat;
constexpr GameKind kDoppelkopfKind = GameKind::kDoppelkopf;
constexpr GameKind kSchafkopfKind = GameKind::kSchafkopf;

std::string MoviePath(const char* name) {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    // Keeps the program's folder with its trailing backslash, so the clips are found whatever the
    // working directory is. An empty name yields the movies folder itself, which the bad-file test
    // uses.
    return folder.substr(0, folder.find_last_of('\\') + 1) + "movies\\" + name;
}

// One visible window for every test: closing a visible window is slow under Wine.
HWND MovieWindow() {
    // The window is shared and keeps its pixels between tests, which is why SetUp erases it.
    static HWND window = MakeTestWindow(240, 80, 20, 20, WS_VISIBLE);
    return window;
}

class MoviesTest : public testing::Test {
  protected:
    void SetUp() override {
        ToolboxMainWindow();
        // The clock reads this fixture's now, so time moves only when a test changes it. The
        // lambda holds this and must be replaced in TearDown before the fixture is gone.
        SetMillisecondClock([this] { return now; });
        ASSERT_TRUE(StartQuickTime());
        // A movie binds to the window of the current port when it is made, so the port has to be
        // set before any Open.
        SetPort(MovieWindow());
        Erase();
    }
    void TearDown() override {
        // Stopping also disposes of movies that a test left open, as the side-by-side test does;
        // the count below checks it.
        StopQuickTime();
        SetMillisecondClock({});
        EXPECT_EQ(LiveMovieCount(), 0);
    }
    // The background differs from every frame colour and from the white corner, so a pixel read
    // back shows whether a frame reached it.
    void Erase() {
        HDC dc = GetDC(MovieWindow());
        RECT all = {0, 0, 240, 80};
        HBRUSH brush = CreateSolidBrush(kBackground);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ReleaseDC(MovieWindow(), dc);
    }
    COLORREF Pixel(int x, int y) {
        HDC dc = GetDC(MovieWindow());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(MovieWindow(), dc);
        return colour;
    }
    // The caller's order: the file is closed before the movie plays.
    int Open(const char* name, Movie* movie) {
        // Returns the first code that is not 0. Failures before NewMovieFromFile leave the
        // caller's movie as it was; from there on the file is closed whether or not a movie came
        // out.
        MovieFileSpec spec;
        int code = MakeFileSpec(MoviePath(name).c_str(), &spec, 0);
        if (code)
            return code;
        MovieFile file = 0;
        if ((code = OpenMovieFile(&spec, &file, 1)))
            return code;
        std::int16_t resource = 0;
        bool changed = false;
        code = NewMovieFromFile(movie, file, &resource, nullptr, 1, &changed);
        EXPECT_EQ(CloseMovieFile(file), 0);
        return code;
    }
    // Runs the whole start sequence at the present value of now. Stop and rewind must also be
    // accepted on a movie that has not started yet. Nothing is drawn until the test calls
    // MoviesTask.
    Movie Play(const char* name, RECT box) {
        Movie movie = 0;
        EXPECT_EQ(Open(name, &movie), 0) << name;
        EXPECT_EQ(SetMovieBox(movie, &box), 0);
        EXPECT_EQ(SetMovieRate(movie, kMovieRateNormal), 0);
        EXPECT_EQ(StopMovie(movie), 0);
        EXPECT_EQ(GoToBeginningOfMovie(movie), 0);
        EXPECT_EQ(StartMovie(movie), 0);
        return movie;
    }
    std::int32_t Time(Movie movie) {
        // A value no movie time takes, so a call that fails to write it cannot pass for time 0.
        std::int32_t time = -1;
        EXPECT_EQ(GetMovieTime(movie, &time), 0);
        return time;
    }
    std::uint32_t now = kStartMs;
};

TEST_F(MoviesTest, FramesFollowTheTickClockAndEndExactlyAtTheLength) {
    Movie movie = Play("colours.sor", RECT{10, 20, 50, 50});
    RECT box{};
    ASSERT_EQ(GetMovieBox(movie, &box), 0);
    EXPECT_EQ(box.right - box.left, 40);
    EXPECT_EQ(box.bottom - box.top, 30);
    // Ticks come in threes every 50 ms; movie time is ten units a tick, 60 units a frame.
    struct Case {
        // Worked for 350 ms: 350 / 50 = 7 steps of 3 ticks, so 21 ticks, 210 units and frame 210 /
        // 60 = 3. At 399 ms the step is still the seventh. At 400 ms the time reaches 240, four
        // frames of 60, where it stays and the last frame is held.
        std::uint32_t ms;
        std::int32_t time;
        int frame;
        int done;
    } cases[] = {{0, 0, 0, 0},     {49, 0, 0, 0},    {50, 30, 0, 0},   {100, 60, 1, 0},
                 {150, 90, 1, 0},  {200, 120, 2, 0}, {350, 210, 3, 0}, {399, 210, 3, 0},
                 {400, 240, 3, 1}, {900, 240, 3, 1}};
    for (const Case& c : cases) {
        now = kStartMs + c.ms;
        EXPECT_EQ(MoviesTask(movie, 0), 0);
        EXPECT_EQ(Time(movie), c.time) << c.ms;
        EXPECT_EQ(IsMovieDone(movie), c.done) << c.ms;
        EXPECT_EQ(Pixel(30, 40), kFrame[c.frame]) << c.ms;
        // The white corner covers (10, 20) to (13, 23) in the window; a frame drawn bottom-up
        // would show its own colour here.
        EXPECT_EQ(Pixel(11, 21), kWhite) << "drawn upright at " << c.ms;
        // Right and bottom are exclusive: (49, 49) is the last pixel of the box and (50, 50) the
        // first outside.
        EXPECT_EQ(Pixel(49, 49), kFrame[c.frame]);
        EXPECT_EQ(Pixel(9, 20), kBackground) << "nothing outside the box";
        EXPECT_EQ(Pixel(50, 50), kBackground);
    }
    EXPECT_EQ(DisposeMovie(movie), 0);
}

TEST_F(MoviesTest, StopHoldsRewindGoesToFrameZeroAndRateZeroHolds) {
    Movie movie = Play("colours.sor", RECT{0, 0, 40, 30});
    now += 150; // 9 ticks
    EXPECT_EQ(StopMovie(movie), 0);
    now += 500;
    // No task ran while the movie played, so this call has to draw the frame of the moment it
    // stopped: 90 units, frame 1. The 500 ms after the stop do not count.
    EXPECT_EQ(MoviesTask(movie, 0), 0);
    EXPECT_EQ(Time(movie), 90);
    EXPECT_EQ(Pixel(20, 20), kFrame[1]);
    EXPECT_EQ(IsMovieDone(movie), 0);

    EXPECT_EQ(GoToBeginningOfMovie(movie), 0);
    EXPECT_EQ(MoviesTask(movie, 0), 0);
    EXPECT_EQ(Time(movie), 0);
    EXPECT_EQ(Pixel(20, 20), kFrame[0]);

    EXPECT_EQ(StartMovie(movie), 0);
    now += 100;
    // No MoviesTask came in between: the time follows from the clock, not from how often the movie
    // is served. 100 ms are 6 ticks, 60 units.
    EXPECT_EQ(Time(movie), 60) << "playing on from the beginning";
    EXPECT_EQ(SetMovieRate(movie, 0), 0);
    now += 1000;
    EXPECT_EQ(Time(movie), 60);
    // Playing backwards is refused, and the held time stays at 60.
    EXPECT_EQ(SetMovieRate(movie, -kMovieRateNormal), kMovieBadRate);
    EXPECT_EQ(SetMovieRate(movie, 2 * kMovieRateNormal), 0);
    // The new rate counts only from the moment it was set: 60 held units plus 3 ticks of 20 give
    // 120. Applying it to the 1000 ms of holding as well would run the clip to its end.
    now += 50;
    EXPECT_EQ(Time(movie), 120) << "twice as fast: 20 units a tick";
    EXPECT_EQ(MoviesTask(movie, 0), 0);
    EXPECT_EQ(Pixel(20, 20), kFrame[2]);
    EXPECT_EQ(DisposeMovie(movie), 0);
}

TEST_F(MoviesTest, TwoClipsPlaySideBySide) {
    Movie colours = Play("colours.sor", RECT{0, 0, 40, 30});
    Movie slow = Play("slow.sor", RECT{100, 10, 120, 20});
    for (std::uint32_t ms : {0u, 200u, 250u}) {
        now = kStartMs + ms;
        EXPECT_EQ(MoviesTask(colours, 0), 0);
        EXPECT_EQ(MoviesTask(slow, 0), 0);
        // The division comes first, to round down to whole 50 ms steps: 250 ms give 15 ticks, so
        // frame 15 / 6 = 2 of the fast clip and 15 / 12 = 1 of the slow one.
        const int ticks = static_cast<int>(ms / 50 * 3);
        EXPECT_EQ(Pixel(20, 20), kFrame[ticks / 6]) << ms;
        EXPECT_EQ(Pixel(110, 15), kSlowFrame[ticks / 12]) << ms;
        EXPECT_EQ(Pixel(101, 11), kWhite);
        EXPECT_EQ(Pixel(70, 15), kBackground);
    }
    EXPECT_EQ(IsMovieDone(slow), 0) << "the slow clip runs 400 ms";
    now = kStartMs + 400;
    // Both clips last 400 ms: four frames of 100 ms and two of 200 ms.
    EXPECT_EQ(IsMovieDone(slow), 1);
    EXPECT_EQ(IsMovieDone(colours), 1);
}

TEST_F(MoviesTest, TypeTwoClipLeavesTheWindowInItsCorner) {
    Movie movie = Play("colours.sor", RECT{0, 0, 40, 30});
    // Small cards: the clip keeps x >= 10, and below 70 % of the height (y >= 21) all of it.
    EXPECT_EQ(SetMovieClipShape(movie, 2, kSchafkopfKind, 1), 0);
    // This is the first drawing of the clip. Had a frame been drawn before the shape was set, its
    // white corner would still stand in the window, since clipping does not erase.
    EXPECT_EQ(MoviesTask(movie, 0), 0);
    EXPECT_EQ(Pixel(1, 1), kBackground) << "the white corner is clipped away";
    EXPECT_EQ(Pixel(9, 20), kBackground);
    EXPECT_EQ(Pixel(10, 0), kFrame[0]);
    // The box is 30 high and 70 % of that is 21, so row 21 is the first drawn over the full width.
    EXPECT_EQ(Pixel(0, 21), kFrame[0]);
    EXPECT_EQ(Pixel(39, 29), kFrame[0]);
    EXPECT_EQ(DisposeMovie(movie), 0);
}

TEST_F(MoviesTest, DetachedOrDestroyedWindowsGetNoMoreFrames) {
    Movie movie = Play("colours.sor", RECT{0, 0, 40, 30});
    EXPECT_EQ(MoviesTask(movie, 0), 0);
    EXPECT_EQ(Pixel(20, 20), kFrame[0]) << "drawn after the file was closed";
    DetachMovieWindow(MovieWindow());
    // Removes the frame already drawn, so any colour found later must come from a new drawing.
    Erase();
    now += 100;
    EXPECT_EQ(MoviesTask(movie, 0), 0);
    EXPECT_EQ(Pixel(20, 20), kBackground);
    // Only 100 of 400 ms have passed, yet a movie without a window counts as done, so a loop
    // waiting for its end can leave. It still has to be disposed of.
    EXPECT_EQ(IsMovieDone(movie), 1);
    EXPECT_EQ(DisposeMovie(movie), 0);

    HWND other = MakeTestWindow(50, 50);
    SetPort(other);
    Movie orphan = Play("colours.sor", RECT{0, 0, 40, 30});
    EXPECT_EQ(IsMovieDone(orphan), 0);
    // Here nobody calls DetachMovieWindow; the movie layer has to notice by itself that the window
    // is gone.
    DestroyWindow(other);
    EXPECT_EQ(IsMovieDone(orphan), 1);
    EXPECT_EQ(MoviesTask(orphan, 0), 0);
    EXPECT_EQ(DisposeMovie(orphan), 0);
    SetPort(MovieWindow());
}

TEST_F(MoviesTest, BadFilesGiveACodeAndNoMovie) {
    struct Case {
        const char* name;
        int code;
    } cases[] = {{"missing.sor", kMovieMissing},   {"cut.sor", kMovieDamaged},
                 {"empty.sor", kMovieDamaged},     {"nomovie.sor", kMovieDamaged},
                 {"codec.sor", kMovieNotPlayable}, {"", kMovieMissing}};
    for (const Case& c : cases) {
        // A number that stands for no result, so a movie set to 0 can be told from one never
        // written.
        Movie movie = 77;
        EXPECT_EQ(Open(c.name, &movie), c.code) << c.name;
        // Files refused at opening never reach the movie; a movie refused is set to none.
        if (c.code == kMovieNotPlayable) {
            EXPECT_EQ(movie, 0u) << c.name;
        }
    }
    EXPECT_EQ(LiveMovieCount(), 0);

    MovieFileSpec spec;
    // MAX_PATH includes the terminating zero, so MAX_PATH - 1 characters are the longest path that
    // fits. The second call succeeds for a file that does not exist: only the length is checked
    // here.
    EXPECT_EQ(MakeFileSpec(std::string(MAX_PATH, 'a').c_str(), &spec, 0), kMoviePathTooLong);
    EXPECT_EQ(MakeFileSpec(std::string(MAX_PATH - 1, 'a').c_str(), &spec, 0), 0);

    // The current port's window is gone: nothing to bind to.
    HWND gone = MakeTestWindow(10, 10);
    SetPort(gone);
    DestroyWindow(gone);
    Movie movie = 0;
    EXPECT_EQ(Open("colours.sor", &movie), kMovieNoWindow);
    // A usable port again, so the next failure can only come from the stopped movie layer.
    SetPort(MovieWindow());

    // TearDown stops it once more, so stopping twice has to be harmless.
    StopQuickTime();
    EXPECT_EQ(Open("colours.sor", &movie), kMovieNotStarted);
}

TEST_F(MoviesTest, NullAndDisposedMoviesAnswerACodeAndChangeNothing) {
    Movie movie = Play("colours.sor", RECT{0, 0, 40, 30});
    ASSERT_EQ(DisposeMovie(movie), 0);
    RECT box = {1, 2, 3, 4};
    std::int32_t time = 5;
    // Tries the null movie and a number that was valid until just now; a disposed number must not
    // reach freed data.
    for (Movie bad : {Movie{0}, movie}) {
        EXPECT_EQ(DisposeMovie(bad), kMovieUnknown);
        EXPECT_EQ(SetMovieBox(bad, &box), kMovieUnknown);
        EXPECT_EQ(GetMovieBox(bad, &box), kMovieUnknown);
        EXPECT_EQ(SetMovieRate(bad, kMovieRateNormal), kMovieUnknown);
        EXPECT_EQ(GetMovieTime(bad, &time), kMovieUnknown);
        EXPECT_EQ(StartMovie(bad), kMovieUnknown);
        EXPECT_EQ(StopMovie(bad), kMovieUnknown);
        EXPECT_EQ(GoToBeginningOfMovie(bad), kMovieUnknown);
        EXPECT_EQ(MoviesTask(bad, 0), kMovieUnknown);
        EXPECT_EQ(IsMovieDone(bad), kMovieUnknown);
        EXPECT_EQ(SetMovieClipShape(bad, 2, kSchafkopfKind, 1), kMovieUnknown);
        EXPECT_EQ(CloseMovieFile(bad), kMovieUnknown);
    }
    // Failing calls leave their output arguments alone.
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.bottom, 4);
    EXPECT_EQ(time, 5);
    EXPECT_EQ(Pixel(20, 20), kBackground) << "nothing was drawn";
}

TEST(MovieBoxTest, RoundTripWithinSixteenBitsAndCutBeyond) {
    // The last box uses both ends of the signed 16-bit range, the widest that survives the round
    // trip.
    const RECT boxes[] = {{0, 0, 0, 0}, {10, 20, 300, 400}, {-32768, -5, 32767, 7}};
    for (const RECT& box : boxes) {
        const RECT back = FromMacRect(ToMacRect(box));
        EXPECT_TRUE(EqualRect(&back, &box)) << box.left << "," << box.top;
    }
    const RECT wide = {40000, 1, 2, 65536 + 9};
    const RECT cut = FromMacRect(ToMacRect(wide));
    // Only the low 16 bits remain, read as signed: 40000 - 65536 = -25536, and 65536 + 9 becomes
    // 9. Coordinates that fit, such as top, are unaffected.
    EXPECT_EQ(cut.left, -25536);
    EXPECT_EQ(cut.bottom, 9);
    EXPECT_EQ(cut.top, 1);
}

TEST(MovieClipTest, ShapesByTypeKindAndCardSize) {
    // Expected rectangles worked out by hand from the clip rules (left, top, right, bottom).
    struct Case {
        // Type 2 with size 1 cuts at 25 % of the width and 70 % of the height. For {13, 7, 120,
        // 60} that is 13 + 26.75, cut to 39, and 7 + 37.1, cut to 44. The offset is added before
        // the fraction is dropped toward zero: -100 + 12.5 = -87.5 becomes -87, where rounding the
        // 12.5 first would give -88.
        int type;
        // The kind can decide whether there is a shape at all: type 15 with size 1 splits the box
        // for kSkatKind and gives none for kSchafkopfKind.
        GameKind kind;
        // The size moves the cut: for type 2 with kSchafkopfKind it lies at 50 of 200 with size 1
        // and at 90 with size 0.
        int size;
        RECT box;
        // The number of rectangles returned, here 2 or 0. With 0 the rectangles are not compared.
        int count;
        RECT first, second;
    } cases[] = {
        {2, kSchafkopfKind, 1, {0, 0, 200, 100}, 2, {50, 0, 200, 100}, {0, 70, 50, 100}},
        {2, kSchafkopfKind, 0, {0, 0, 200, 100}, 2, {90, 0, 200, 100}, {0, 70, 90, 100}},
        {2, kSkatKind, 2, {0, 0, 200, 100}, 2, {90, 0, 200, 100}, {0, 70, 90, 100}},
        {2, kSchafkopfKind, 1, {13, 7, 120, 60}, 2, {39, 7, 120, 60}, {13, 44, 39, 60}},
        {2, kSchafkopfKind, 1, {-100, 0, -50, 10}, 2, {-87, 0, -50, 10}, {-100, 7, -87, 10}},
        {14, kSchafkopfKind, 0, {0, 0, 200, 100}, 2, {5, 0, 200, 50}, {0, 50, 200, 100}},
        {14, kDoppelkopfKind, 1, {10, 11, 50, 22}, 2, {15, 11, 50, 16}, {10, 16, 50, 22}},
        {15, kSkatKind, 1, {0, 0, 200, 100}, 2, {0, 0, 97, 12}, {0, 13, 200, 100}},
        {15, kSkatKind, 1, {0, 0, 31, 40}, 2, {0, 0, 13, 12}, {0, 13, 31, 40}},
        {15, kSchafkopfKind, 1, {0, 0, 200, 100}, 0, {}, {}},
        {15, kSkatKind, 0, {0, 0, 200, 100}, 0, {}, {}},
        {24, kSchafkopfKind, 1, {0, 0, 200, 100}, 2, {0, 0, 145, 100}, {145, 60, 200, 100}},
        {29, kSchafkopfKind, 0, {0, 0, 200, 100}, 2, {0, 0, 100, 100}, {100, 60, 200, 100}},
        {34, kSchafkopfKind, 2, {0, 0, 200, 100}, 2, {0, 0, 120, 100}, {120, 60, 200, 100}},
        {39, kSchafkopfKind, 3, {0, 0, 200, 101}, 2, {0, 0, 120, 101}, {120, 60, 200, 101}},
        {27, kSkatKind, 1, {0, 0, 200, 100}, 0, {}, {}},
        {0, kSchafkopfKind, 1, {0, 0, 200, 100}, 0, {}, {}},
        {25, kSchafkopfKind, 1, {0, 0, 200, 100}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        RECT rects[2] = {};
        // A wrong count ends the test, because the rectangles would then mean nothing.
        ASSERT_EQ(MovieClipRects(c.type, c.kind, c.size, c.box, rects), c.count) << c.type;
        if (c.count == 0)
            continue;
        EXPECT_TRUE(EqualRect(&rects[0], &c.first))
            << c.type << " size " << c.size << ": " << rects[0].left << "," << rects[0].top << ","
            << rects[0].right << "," << rects[0].bottom;
        EXPECT_TRUE(EqualRect(&rects[1], &c.second))
            << c.type << " size " << c.size << ": " << rects[1].left << "," << rects[1].top << ","
            << rects[1].right << "," << rects[1].bottom;
        RECT overlap;
        // Parts that merely share an edge, such as one ending at 50 and one starting there, do not
        // intersect, because right and bottom are exclusive.
        EXPECT_FALSE(IntersectRect(&overlap, &rects[0], &rects[1]))
            << "the two parts never overlap";
    }
}

// A clip that cannot play is skipped without a box; each file and cause is recorded once.
TEST(MovieReportTest, SkippedClipsAreRecordedOnceAndNeverTold) {
    InstallAlertRecorder();
    ResetAlertRecorder();
    // The list is kept outside any movie, so entries from earlier clips have to go before the
    // exact comparison below.
    ResetSkippedMovies();
    RecordSkippedMovie("film\\Reden.sor", kMovieMissing);
    // The same file with the same cause adds no second entry.
    RecordSkippedMovie("film\\Reden.sor", kMovieMissing);
    RecordSkippedMovie("film\\Katze.sor", kMovieMissing);
    RecordSkippedMovie("film\\faust.sor", kMovieDamaged);
    EXPECT_TRUE(RecordedAlerts().empty());
    // Entries stand in the order of their first recording, each with the file name as given and
    // its cause in words.
    const std::vector<std::string> expected = {"film\\Reden.sor: missing", "film\\Katze.sor: missing",
                                               "film\\faust.sor: damaged or no movie"};
    EXPECT_EQ(SkippedMovies(), expected);
    // Leaves no entries or recorded alerts behind for tests that run later in the same program.
    ResetSkippedMovies();
    ResetAlertRecorder();
}

} // namespace
