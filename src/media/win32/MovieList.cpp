// A movie lives in its slot from its start until it has played to its end, its event sound is
// interrupted or every movie is stopped. Nested message loops (sound pauses, waits, the modal
// loop) serve the movies again while a caller is still in here, so slots are always taken out
// by index and the same index is looked at again.
#include "media/win32/MovieList.h"

#include <string>

#include "media/MovieNames.h"
#include "media/SoundEventPlayback.h"
#include "media/win32/SoundManager.h"
#include "platform/StringLists.h"
#include "platform/Ticks.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Waits.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Environment.h"
#include "settings/Settings.h"

MovieList* gMovieList = nullptr;
std::uint8_t gModalMovieRunning = 0;
std::uint8_t gQuickTimeReady = 0;

namespace {

MovieWindowHooks sHooks;
MovieFrontWindowSource sFrontWindow = nullptr;
int sUnshownType = -1;

constexpr std::int32_t kEventClipTime = 600; // an event's figure clip is cut after a second
constexpr std::uint32_t kFigureWaitTicks = 60;
constexpr std::uint32_t kFigureWaitLimit = 300; // 5 seconds, then the new movie is refused
constexpr int kLastSoundKeepingMovie = 1512;
constexpr DWORD kModalSleepMs = 17; // a tick: the modal loop steps the frames at least as often

MovieKind KindOf(int type) {
    if (type < kFirstFoyerMovie)
        return kFigureMovie;
    return type < kFirstDialogMovie ? kFoyerMovie : kDialogMovie;
}

// The film folder below the data directory, or below the program's when there is none.
std::string FilmFolder(const char* root) {
    return std::string(root) + "film\\";
}

bool Readable(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

// The clip's file: below the data directory, else on the installation disc when one was
// found. Empty when the clip is missing.
std::string MovieFilePath(const std::string& name) {
    const char* root = gDataPath[0] ? gDataPath : gProgramDir;
    const std::string path = MoviePathOf(FilmFolder(root), name);
    if (Readable(path) || !gCdFound || !gCdRoot[0])
        return path;
    return MoviePathOf(FilmFolder(gCdRoot), name);
}

MovieNameContext NameContext(HWND window) {
    MovieNameContext context;
    context.cardSize = gSettings ? gSettings->body.cardSize : 0;
    context.english = gLanguageEnglish != 0;
    context.elementTopLeft = [window](int element, MoviePosition* topLeft) {
        POINT point = {0, 0};
        if (!sHooks.elementTopLeft || !sHooks.elementTopLeft(window, element, &point))
            return false;
        topLeft->top = point.y;
        topLeft->left = point.x;
        return true;
    };
    return context;
}

// A clip that cannot be opened is skipped (recorded, never told); the caller plays on without.
int OpenMovie(const std::string& path, Movie* movie) {
    MovieFileSpec spec;
    int code = MakeFileSpec(path.c_str(), &spec, 0);
    MovieFile file = 0;
    if (!code)
        code = OpenMovieFile(&spec, &file, 1);
    if (!code) {
        std::int16_t resource = 0;
        bool changed = false;
        code = NewMovieFromFile(movie, file, &resource, nullptr, 1, &changed);
        CloseMovieFile(file);
    }
    if (code)
        RecordSkippedMovie(path.c_str(), code);
    return code;
}

// The movie's window becomes the port for a scope (the movie layer binds a new movie to it);
// the port before comes back at the end.
class MoviePort {
  public:
    explicit MoviePort(HWND window) : previous_(gPortWindow) {
        if (window != previous_)
            SetPort(window);
    }
    ~MoviePort() {
        if (gPortWindow != previous_ && previous_ && IsWindow(previous_))
            SetPort(previous_);
    }
    MoviePort(const MoviePort&) = delete;
    MoviePort& operator=(const MoviePort&) = delete;

  private:
    HWND previous_;
};

} // namespace

// A running figure movie ends first, so that two figures do not talk at once. Answers false
// when it has not ended after five seconds.
bool MovieList::WaitForFigureMovie(int seat) {
    const std::uint32_t start = TickCount();
    while (gSoundManager && count > 0 && seat >= 0 && slots[0].seat >= 0) {
        if (TickCount() - start >= kFigureWaitLimit)
            return false;
        WaitTicks(kFigureWaitTicks);
    }
    return true;
}

bool MovieList::OpenClip(HWND window, int type, int scene, Movie* movie, MovieSlot* placed) {
    std::string name;
    MoviePosition position;
    if (type == sUnshownType || !BuildMovieName(&name, &position, type, scene, NameContext(window)))
        return false;
    placed->top = position.top;
    placed->left = position.left;
    return OpenMovie(MovieFilePath(name), movie) == 0;
}

bool MovieList::OpenSceneMovie(HWND window, int type, int scene, int event, int seat,
                               int stopWithSound, int modal) {
    if (count >= kMovieSlotCount || !window || !gQuickTimeReady)
        return false;
    const HWND front = sFrontWindow ? sFrontWindow() : FrontWindow();
    if (front != window && front != gMainWindow)
        return false;
    MoviePort port(window);
    if (!WaitForFigureMovie(seat) || count >= kMovieSlotCount || !IsWindow(window))
        return false;
    MovieSlot slot;
    if (!OpenClip(window, type, scene, &slot.movie, &slot))
        return false;
    slot.event = static_cast<std::int16_t>(event);
    slot.seat = static_cast<std::int16_t>(seat);
    slot.stopWithSound = stopWithSound ? 1 : 0;
    slot.window = window;
    slot.modal = modal ? 1 : 0;
    slot.type = static_cast<std::uint8_t>(type);
    slot.kind = KindOf(type);
    RECT box = {};
    GetMovieBox(slot.movie, &box);
    OffsetRect(&box, slot.left - box.left, slot.top - box.top);
    slot.box = box;
    SetMovieBox(slot.movie, &box);
    SetMovieRate(slot.movie, kMovieRateNormal);
    SetMovieClipShape(slot.movie, type, CurrentTableFacts().gameCode,
                      gSettings ? gSettings->body.cardSize : 0);
    StopMovie(slot.movie);
    GoToBeginningOfMovie(slot.movie);
    StartMovie(slot.movie);
    slots[count++] = slot;
    if (event != -1) {
        soundStarting = 1;
        TaskMovies();
        if (gSoundManager)
            gSoundManager->PlayEvent(event, seat);
        soundStarting = 0;
    }
    if (modal)
        RunModalMovies(count - 1);
    return true;
}

bool MovieList::TaskMovies() {
    const HWND port = gPortWindow;
    for (int index = 0; index < count;) {
        const MovieSlot& slot = slots[index];
        bool ended = IsMovieDone(slot.movie) != 0;
        // An event's figure clip ends with the sentence, not the pause after it.
        std::int32_t time = 0;
        if (!ended && slot.kind == kFigureMovie && slot.event != -1 && slot.seat >= 1 &&
            gSoundWaitDepth == 0 && GetMovieTime(slot.movie, &time) == 0) {
            ended = time > kEventClipTime;
        }
        if (ended) {
            DisposeMovieSlot(index);
            continue;
        }
        MoviesTask(slot.movie, 0);
        ++index;
    }
    if (gPortWindow != port && port && IsWindow(port))
        SetPort(port);
    return count > 0;
}

void MovieList::DisposeMovieSlot(int index) {
    if (index < 0 || index >= count)
        return;
    const MovieSlot gone = slots[index];
    for (int i = index; i + 1 < count; ++i)
        slots[i] = slots[i + 1];
    slots[--count] = MovieSlot{};
    // A figure's clip ends on the table as it stands, the figure seated: the frame due last
    // may not have been drawn (the movies are served a tick apart, and a clip is cut or
    // stopped before its end), so the last one is drawn now unless a repaint follows.
    const bool repaintFollows = gone.type >= 17 || gone.type == 14;
    if (gone.kind == kFigureMovie && !repaintFollows)
        ShowLastMovieFrame(gone.movie);
    DisposeMovie(gone.movie);
    if (gone.modal) {
        bool modalLeft = false;
        for (int i = 0; i < count; ++i)
            modalLeft = modalLeft || slots[i].modal;
        if (!modalLeft)
            modalIndex = -1;
    }
    if (!IsWindow(gone.window))
        return;
    if (gone.kind == kFoyerMovie && sHooks.repaintFoyer)
        sHooks.repaintFoyer(gone.window);
    // The last deal clip leaves the table in its dealt state, which repaints it whole.
    if (gone.kind == kFigureMovie && repaintFollows && sHooks.repaintTable)
        sHooks.repaintTable(gone.window, &gone.box, gone.type == 14);
}

bool MovieList::DisposeAll() {
    if (count == 0)
        return false;
    while (count > 0) {
        StopMovie(slots[count - 1].movie);
        DisposeMovieSlot(count - 1);
    }
    return true;
}

// A sound replaced while a new movie starts its own sound is the old one: the movie stays.
void MovieList::StopEventMovies(int soundId) {
    if (soundStarting && soundId <= kLastSoundKeepingMovie) {
        soundStarting = 0;
        return;
    }
    for (int index = 0; index < count;) {
        if (slots[index].event != -1 && slots[index].stopWithSound) {
            StopMovie(slots[index].movie);
            DisposeMovieSlot(index);
            continue;
        }
        ++index;
    }
}

// The player waits for the movies but the program answers: messages are handled (menu keys
// too) and the network keeps up. A lone foyer movie lets windows close meanwhile.
void MovieList::RunModalMovies(int index) {
    modalIndex = static_cast<std::int16_t>(index);
    const std::uint8_t outer = gModalMovieRunning;
    gModalMovieRunning = 1;
    const bool raised = !(count == 1 && slots[0].kind == kFoyerMovie);
    if (raised)
        ++gWaitDepth;
    while (TaskMovies()) {
        MSG message;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            const bool menuKeys = gAccelerators && gMainWindow && IsWindowEnabled(gMainWindow);
            if (!menuKeys || !TranslateAcceleratorA(gMainWindow, gAccelerators, &message)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        } else {
            MsgWaitForMultipleObjectsEx(0, nullptr, kModalSleepMs, QS_ALLINPUT,
                                        MWMO_INPUTAVAILABLE);
        }
        if (sHooks.networkIdle)
            sHooks.networkIdle();
    }
    if (raised)
        --gWaitDepth;
    gModalMovieRunning = outer;
}

bool PlayEventMovie(HWND window, int type, int scene, int event, int seat, int stopWithSound,
                    int modal) {
    if (!gSettings)
        return false;
    const SettingsBody& body = gSettings->body;
    if (!body.animationOn && type < kFirstCemeteryMovie)
        return false;
    if ((body.movieFilter & 1) && type >= 0 && type <= 16)
        return false;
    if ((body.movieFilter & 2) && type >= 24 && type <= 41)
        return false;
    return OpenSceneMovie(window, type, scene, event, seat, stopWithSound, modal);
}

bool OpenSceneMovie(HWND window, int type, int scene, int event, int seat, int stopWithSound,
                    int modal) {
    return gMovieList &&
           gMovieList->OpenSceneMovie(window, type, scene, event, seat, stopWithSound, modal);
}

bool PlayClipRound(HWND window, const int* types, int length, int scene) {
    bool shown = false;
    bool lastShown = false;
    for (int i = 0; i < length; ++i) {
        const bool holds = i == 0 || i == length - 1;
        lastShown = PlayEventMovie(window, types[i], scene, -1, -1, 1, holds ? 1 : 0);
        shown = shown || lastShown;
    }
    if (shown && !lastShown && gMovieList && gMovieList->Count() > 0) {
        gMovieList->RunModalMovies(gMovieList->Count() - 1);
        gMovieList->modalIndex = -1; // no clip of the round held the loop
    }
    return shown;
}

bool StopAllMovies() {
    return gMovieList && gMovieList->DisposeAll();
}

bool ServiceMovies() {
    return !gMovieList || gMovieList->TaskMovies();
}

void StopEventMovies(int soundId) {
    if (gMovieList)
        gMovieList->StopEventMovies(soundId);
}

void SetMovieWindowHooks(const MovieWindowHooks& hooks) {
    sHooks = hooks;
}

const MovieWindowHooks& GetMovieWindowHooks() {
    return sHooks;
}

void SetMovieFrontWindowSource(MovieFrontWindowSource source) {
    sFrontWindow = source;
}

void SetUnshownMovieType(int type) {
    sUnshownType = type;
}
