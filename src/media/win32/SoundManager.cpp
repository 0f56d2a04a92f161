/*
 * Plays the sound of a game event through the MCI wave device of Windows. PlayEventSound offers
 * the event to a scene movie first; if none takes it, PlayEvent hands mapping, voice choice, waits
 * and playing as steps to RunSoundEvent, and SoundPlayer does the work on the device. A sound
 * number becomes a file name through the string table of the sound library, whose folder also
 * holds the files. Init has to run before events are played, because it supplies settings, library
 * and voices. A device of 0 means nothing is open; a sound started with notice stays open until
 * its notice or a Stop.
 */
#include "media/win32/SoundManager.h"

#include <mmsystem.h>

#include <new>

#include "media/DeckManager.h"
#include "media/SoundEventMapping.h"
#include "media/win32/MovieList.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Waits.h"
#include "platform/win32/WindowSlots.h"
#include "settings/Environment.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"

SoundManager* gSoundManager = nullptr;

namespace {

EventSoundObserver sEventSoundObserver;
SoundSink sSoundSink;
EventMovieStarter sEventMovieStarter;
std::uint32_t sStopSoundsCount = 0;
// The event and seat being played, copied into each sink entry; PlayEvent sets them and puts the
// outer pair back.
int sPlayingEvent = 0;
int sPlayingSeat = -1;

SoundTableQuery sTableQuery;

bool SkatGame() {
    return CurrentTableFacts().skatGame;
}

// At a Schafkopf table the table's own rules carry the "Reservation, Pass" switch.
int CallSwitchOfTable() {
    // The answer -1 means that no table switch applies, which also covers a Schafkopf table
    // without an options record.
    if (CurrentTableFacts().gameCode != GameKind::kSchafkopf)
        return -1;
    const SchafkopfOptions* options = SchafkopfOptionsRecord();
    return options ? options->reservationSounds : -1;
}

// True means the sink has taken the step over, so the caller leaves out the real wait or sound.
bool SinkPlayed(const SoundSinkEntry& entry) {
    return sSoundSink && sSoundSink(entry);
}

SoundSinkEntry EntryOf(SoundSinkEntry::Kind kind) {
    SoundSinkEntry entry;
    entry.kind = kind;
    entry.event = sPlayingEvent;
    entry.seat = sPlayingSeat;
    return entry;
}

} // namespace

// ---- notes, one per run and cause --------------------------------------------------------

namespace {
// The values are string ids in the program's notes and also index sNoteShown, counted from the
// first: 296 - 292 gives slot 4. They must stay consecutive, and kSoundNoteCount must grow with
// them.
enum SoundNote : std::int16_t {
    kNoLibraryNote = 292,
    kNoFileNameNote = 293,
    kMissingFileNote = 294,
    kLongPathNote = 295,
    kPlaybackErrorNote = 296,
};
constexpr int kSoundNoteCount = 5;
bool sNoteShown[kSoundNoteCount] = {};

// The flag belongs to the kind of note, not to its value: after one missing file is told, a
// different missing file stays silent too.
void NoteOnce(SoundNote note, const char* value) {
    bool& shown = sNoteShown[note - kNoLibraryNote];
    if (shown)
        return;
    // Set before the alert, so that a failure arising while the note is being given cannot give it
    // a second time.
    shown = true;
    NoteAlert(StringList::kProgramNotes, note, value);
}

void NoteMciError(MCIERROR error) {
    char text[kStringBufferSize] = {};
    // A code that MCI has no text for is shown as its number.
    if (!mciGetErrorStringA(error, text, sizeof text))
        NumToString(static_cast<std::int32_t>(error), text);
    NoteOnce(kPlaybackErrorNote, text);
}

// Errors that mean the machine has no usable wave output: the game plays on silently.
bool MeansNoDevice(MCIERROR error) {
    // Only the low word holds the error code; the high word can carry a driver's identifier.
    switch (LOWORD(error)) {
    case MCIERR_WAVE_OUTPUTSUNSUITABLE:
    case MCIERR_WAVE_SETOUTPUTUNSUITABLE:
    case MCIERR_WAVE_OUTPUTUNSPECIFIED:
    case MCIERR_WAVE_SETOUTPUTINUSE:
    case MCIERR_CANNOT_LOAD_DRIVER:
    case MCIERR_DEVICE_NOT_INSTALLED:
    case MCIERR_INVALID_DEVICE_NAME:
    case MCIERR_DEVICE_NOT_READY:
    case MCIERR_DRIVER_INTERNAL:
        return true;
    default:
        return false;
    }
}

} // namespace

void ResetSoundNotes() {
    for (bool& shown : sNoteShown)
        shown = false;
}

// ---- SoundManager ------------------------------------------------------------------------

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() {
    // The derived part is already gone here, so only this class's own Stop can run; SoundPlayer
    // closes its device in its own destructor.
    SoundManager::Stop();
    ReleaseVoiceSets();
}

// There is a single channel, so every number answers this same manager.
SoundManager* SoundManager::SelectChannel(int) {
    return this;
}

int SoundManager::FindVoice(int sound, int seat, int* voice) {
    VoiceContext context;
    context.voicesAvailable = voicesAvailable != 0;
    context.skatGame = SkatGame();
    context.playerVoices = settings ? settings->body.playerVoices : nullptr;
    for (int i = 0; i < kVoiceCount; ++i)
        context.records[i] = voiceRecords[i];
    return ::FindVoice(sound, seat, context, voice);
}

int SoundManager::MapEventToSound(int event) {
    SoundMapContext context;
    context.roomScene = CurrentTableFacts().roomScene;
    context.extendedCardSounds = extendedCardSounds != 0;
    context.englishLibrary = gLanguageEnglish != 0;
    // Passed by address, so that the value can carry over from one event to the next.
    context.lastHurrySound = &lastHurrySound;
    return ::MapEventToSound(event, context, [] { return Random(); });
}

void SoundManager::Pause(int ticks, int, int) {
    RunSoundPause(ticks, channel, [](int t) { WaitTicks(static_cast<std::uint32_t>(t)); });
}

void SoundManager::Stop() {}

void SoundManager::Play(int, bool) {}

bool SoundManager::PausesRun() {
    return true;
}

void SoundManager::WaitForAnimation(int ticks) {
    SoundSinkEntry entry = EntryOf(SoundSinkEntry::kPause);
    entry.ticks = -ticks; // a wait before the sound, told apart from the rest after it
    // Without a usable device there is no sound to time, so the wait is dropped as well.
    if (SinkPlayed(entry) || !PausesRun())
        return;
    WaitTicks(static_cast<std::uint32_t>(ticks));
}

// Answers true in every case, even without settings, so the result does not tell whether a sound
// was heard.
bool SoundManager::PlayEvent(int event, int seat) {
    if (!settings)
        return true;
    const SettingsBody& body = settings->body;
    // The missing library is told only after Init has run (openState 1) and while sound is
    // switched on.
    if (body.soundOn && !library && openState == 1 && !voicesAvailable)
        NoteOnce(kNoLibraryNote,
                 gLanguageEnglish ? kEnglishSoundLibraryName : kGermanSoundLibraryName);
    SoundEventScene scene;
    scene.soundOn = body.soundOn != 0;
    scene.libraryReady = voicesAvailable == 1;
    scene.soundClasses = body.soundClasses;
    scene.callSwitch = CallSwitchOfTable();
    scene.animationOn = body.animationOn != 0;
    scene.movieFilter = body.movieFilter;
    scene.germanSuitNames = gDeckVariant == 1;
    SoundEventSteps steps;
    // The steps call virtual methods, so a SoundPlayer's own Stop, Play and Pause run although the
    // sequence is started from the base class.
    steps.map = [this](int e) { return MapEventToSound(e); };
    steps.voice = [this](int sound, int s) { return FindVoice(sound, s, nullptr); };
    steps.draw = [] { return Random(); };
    steps.stop = [this] { Stop(); };
    steps.play = [this](int finalId, bool notify) { Play(finalId, notify); };
    steps.pause = [this, event](int ticks) { Pause(ticks, event, 0); };
    steps.wait = [this](int ticks) { WaitForAnimation(ticks); };
    // Waits inside the steps can handle messages, and these can start another event. Restoring the
    // outer pair keeps the remaining sink entries of this event under its own number and seat.
    const int outerEvent = sPlayingEvent;
    const int outerSeat = sPlayingSeat;
    sPlayingEvent = event;
    sPlayingSeat = seat;
    RunSoundEvent(event, seat, scene, channel, steps);
    sPlayingEvent = outerEvent;
    sPlayingSeat = outerSeat;
    return true;
}

// Clearing each pointer lets this run again, as it does in Init and later in the destructor,
// without deleting anything twice. Slots that were never filled are null, which delete ignores.
void SoundManager::ReleaseVoiceSets() {
    for (int i = 0; i < kVoiceSlots; ++i) {
        delete voiceFiles[i];
        voiceFiles[i] = nullptr;
        delete voiceRecords[i];
        voiceRecords[i] = nullptr;
    }
}

std::string WaveAudioDriverName() {
    char name[MAX_PATH] = {};
    DWORD size = sizeof name;
    // A value that is missing, is not a string or does not fit the buffer gives an empty name.
    if (RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\MCI32",
                     "WaveAudio", RRF_RT_REG_SZ, nullptr, name, &size) != ERROR_SUCCESS)
        return {};
    return name;
}

namespace {

// Closing the last open wave device unloads its driver. Wine's driver may then still be
// sending the closed device's notice from a thread of its own, which runs on into unmapped
// code and takes the program down (a sound stopped and closed at once, as a new deal or the
// table's end does). The driver is loaded once more here and stays for the life of the process.
void KeepWaveDriverLoaded() {
    static bool kept = false;
    if (kept)
        return;
    // Set before the attempt, so a driver that fails to load is not tried again. The handle is
    // dropped on purpose: the extra reference is what keeps the driver mapped when MCI releases
    // its own.
    kept = true;
    const std::string driver = WaveAudioDriverName();
    if (!driver.empty())
        ::LoadLibraryA(driver.c_str());
}

} // namespace

// ---- SoundPlayer -------------------------------------------------------------------------

SoundPlayer::~SoundPlayer() {
    Stop();
    if (library) {
        // The shared handle is cleared only if it still names this library, and before the module
        // is freed.
        if (gSoundLibrary == library)
            gSoundLibrary = nullptr;
        FreeLibrary(library);
        library = nullptr;
    }
}

namespace {

// Loaded as a data file, the library only serves resources and none of its code runs. The folder
// is reported only on success, since SoundFileOf builds the file paths from it.
HMODULE LoadSoundLibraryFrom(const char* folder, const char* name, std::string* found) {
    char path[kPathSize];
    CopyPath(path, kPathSize, folder);
    AppendPath(path, kPathSize, name);
    HMODULE module = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module)
        *found = folder;
    return module;
}

} // namespace

// Looks in the data directory, then the program's directory, then the game folder on the disc; the
// first hit wins. The shared handle is set even when nothing was found, and is then null.
void SoundPlayer::LoadLibrary() {
    const char* name = gLanguageEnglish ? kEnglishSoundLibraryName : kGermanSoundLibraryName;
    if (gDataPath[0])
        library = LoadSoundLibraryFrom(gDataPath, name, &libraryFolder);
    if (!library && gProgramDir[0])
        library = LoadSoundLibraryFrom(gProgramDir, name, &libraryFolder);
    if (!library && gCdFound) {
        char folder[kPathSize];
        CopyPath(folder, kPathSize, gCdRoot);
        AppendGameFolderName(folder);
        // Keeps Windows from showing its own error box when the drive holds no disc; the previous
        // mode comes back right after.
        const UINT before = SetErrorMode(SEM_FAILCRITICALERRORS);
        library = LoadSoundLibraryFrom(folder, name, &libraryFolder);
        SetErrorMode(before);
    }
    gSoundLibrary = library;
}

// A voice that cannot be made leaves the manager silent; the game goes on.
bool SoundPlayer::MakeVoices() {
    // Init may run more than once, so the old set goes first. If an allocation fails halfway, the
    // part already made stays until the next release.
    ReleaseVoiceSets();
    for (int i = 0; i < kVoiceCount; ++i) {
        voiceFiles[i] = new (std::nothrow) FileStream;
        voiceRecords[i] = new (std::nothrow) VoiceRecord(MakeVoiceRecord(i, gLanguageEnglish));
        if (!voiceFiles[i] || !voiceRecords[i])
            return false;
        CopyPath(voiceFiles[i]->path, sizeof voiceFiles[i]->path, "Sounds");
    }
    return true;
}

// Can be called again to reload everything, for example after a language change. The result tells
// only whether the voices were made: a missing library still answers true, but leaves
// voicesAvailable at 0, and PlayEvent then reports the library as not ready.
bool SoundPlayer::Init(Settings* given) {
    Stop();
    device = 0;
    CopyPath(path, sizeof path, "Sounds");
    if (library) {
        FreeLibrary(library);
        library = nullptr;
    }
    libraryFolder.clear();
    LoadLibrary();
    const bool voicesMade = MakeVoices();
    extendedCardSounds = library && GetResourcePref(kPrefType, 1280) ? 1 : 0;
    settings = given;
    channel = SoundEventState{};
    openState = 1;
    lastHurrySound = -1;
    voicesAvailable = library && voicesMade ? 1 : 0;
    // Counted afresh on each Init, which gives sound another chance after an earlier device error
    // had set noDevice.
    noDevice = waveOutGetNumDevs() == 0;
    if (!noDevice)
        KeepWaveDriverLoaded();
    return voicesMade;
}

bool SoundPlayer::PausesRun() {
    return !noDevice;
}

// The sink sees this rest as positive ticks, whereas WaitForAnimation reports its wait as
// negative: 30 here, -30 there.
void SoundPlayer::Pause(int ticks, int, int) {
    SoundSinkEntry entry = EntryOf(SoundSinkEntry::kPause);
    entry.ticks = ticks;
    if (SinkPlayed(entry) || noDevice)
        return;
    SoundManager::Pause(ticks, 0, 0);
}

void SoundPlayer::Stop() {
    if (!device)
        return;
    const MCIDEVICEID id = static_cast<MCIDEVICEID>(device);
    // Cleared before the commands, so that a nested Stop or a late notice finds nothing open and
    // returns. The close is sent even when the stop failed, because otherwise the device would
    // stay open.
    device = 0;
    MCIERROR error = mciSendCommandA(id, MCI_STOP, MCI_WAIT, 0);
    if (error && !MeansNoDevice(error))
        NoteMciError(error);
    error = mciSendCommandA(id, MCI_CLOSE, MCI_WAIT, 0);
    if (error && !MeansNoDevice(error))
        NoteMciError(error);
}

void SoundPlayer::Play(int soundId, bool notify) {
    PlaySoundFile(soundId, notify);
}

// The library's name of the sound, beside the library; empty when the library names none.
std::string SoundPlayer::SoundFileOf(int sound) {
    // The sound number is the string id. Folder and name are joined without a separator, so the
    // folder must end in a backslash: "C:\Game\" and "a.wav" give "C:\Game\a.wav".
    char name[255] = {};
    if (library)
        LoadStringA(library, static_cast<UINT>(sound), name, sizeof name);
    return name[0] ? libraryFolder + name : std::string();
}

// Every way a sound cannot be found is told once per run and then stays silent.
bool SoundPlayer::CheckSoundFile(int sound, const std::string& file) {
    if (file.empty()) {
        char number[16];
        NumToString(sound, number);
        NoteOnce(kNoFileNameNote, number);
        return false;
    }
    // MAX_PATH counts the closing zero, so 259 characters is the longest path accepted. The note
    // shows only the part after the folder.
    if (file.size() >= MAX_PATH) {
        NoteOnce(kLongPathNote, file.c_str() + libraryFolder.size());
        return false;
    }
    // A trial opening, closed again at once, finds an unreadable file before MCI is asked to open
    // it.
    HANDLE handle = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        NoteOnce(kMissingFileNote, file.c_str());
        return false;
    }
    CloseHandle(handle);
    return true;
}

bool SoundPlayer::OpenDevice(const std::string& file) {
    // Lets a running sound finish: up to 6 waits of 31 ticks, 186 in all or about three seconds.
    // Its notice clears the device and ends the loop early; a sound still open after that is cut
    // off.
    for (int tries = 0; device && tries < 6; ++tries)
        WaitTicks(31);
    if (device)
        Stop();
    MCI_OPEN_PARMSA open = {};
    open.dwCallback = reinterpret_cast<DWORD_PTR>(gWindowSlots[0]);
    open.lpstrDeviceType = "waveaudio";
    open.lpstrElementName = file.c_str();
    const MCIERROR error = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT,
                                           reinterpret_cast<DWORD_PTR>(&open));
    if (!error) {
        device = static_cast<std::int32_t>(open.wDeviceID);
        return true;
    }
    // From here on sounds and pauses are skipped without a note until the next Init.
    if (MeansNoDevice(error))
        noDevice = true;
    else if (LOWORD(error) == MCIERR_FILE_NOT_FOUND)
        NoteOnce(kMissingFileNote, file.c_str());
    else
        NoteMciError(error);
    return false;
}

// With notify the call returns at once and the main window's notice later closes the device;
// without it the call blocks until the sound has ended.
void SoundPlayer::StartPlay(bool notify) {
    MCI_PLAY_PARMS play = {};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(gWindowSlots[0]);
    const MCIERROR error =
        mciSendCommandA(static_cast<MCIDEVICEID>(device), MCI_PLAY, notify ? MCI_NOTIFY : MCI_WAIT,
                        reinterpret_cast<DWORD_PTR>(&play));
    // When all outputs are busy nothing is told, and the device stays open until a later Stop.
    if (!error || LOWORD(error) == MCIERR_WAVE_OUTPUTSINUSE)
        return;
    if (MeansNoDevice(error))
        noDevice = true;
    else
        NoteMciError(error);
    Stop();
}

void SoundPlayer::PlaySoundFile(int sound, bool notify) {
    // Set even if nothing is played, because StopSounds and HandleNotify pass it on to choose the
    // movies to stop.
    currentSound = sound;
    const std::string file = SoundFileOf(sound);
    SoundSinkEntry entry = EntryOf(SoundSinkEntry::kPlay);
    entry.finalId = sound;
    entry.file = file;
    entry.notify = notify;
    // The sink comes first, so it receives the entry even without a device or a file; the file
    // name may then be empty.
    if (SinkPlayed(entry) || noDevice || !CheckSoundFile(sound, file))
        return;
    if (!OpenDevice(file))
        return;
    StartPlay(notify);
    if (!notify)
        Stop();
}

void SoundPlayer::HandleNotify(WPARAM flags, LPARAM deviceId) {
    // Only a sound that ran to its end counts. Aborted or superseded notices, and those of a
    // device already closed or replaced, are ignored.
    if (flags != MCI_NOTIFY_SUCCESSFUL || !device || deviceId != device)
        return;
    Stop();
    ::StopEventMovies(currentSound);
}

// ---- the entry of all callers ------------------------------------------------------------

namespace {

bool IsSoundOnlyEvent(int event) {
    return event == 1501 || event == 1503 || event == 1509;
}

// A figure acts the event out when its scene movie starts; the movie plays the sound itself.
bool EventMovieTakes(int event, int seat) {
    // Relies on the caller having checked gSoundManager.
    const Settings* settings = gSoundManager->settings;
    const SoundTableFacts table = CurrentTableFacts();
    if (!settings || !settings->body.animationOn || seat <= 0 || table.gameCode < GameKind::kSkat ||
        IsSoundOnlyEvent(event))
        return false;
    // Seats 1 to 3 give types 17 to 19; at a Skat table seat 2 takes 19 instead of 18.
    const int movieType = table.gameCode == GameKind::kSkat && seat == 2 ? 19 : seat + 16;
    if (sEventMovieStarter)
        return sEventMovieStarter(movieType, event, seat);
    // The movie stops when its sound is interrupted (1) and does not hold the game (0).
    return PlayEventMovie(gWindowSlots[0], movieType, table.roomScene, event, seat, 1, 0);
}

} // namespace

void PlayEventSound(int event, int seat) {
    if (sEventSoundObserver)
        sEventSoundObserver(event, seat);
    // A movie that takes the event calls PlayEvent itself, so going on here would play the sound
    // twice. The observer above hears of the event in either case.
    if (!gSoundManager || EventMovieTakes(event, seat))
        return;
    gSoundManager->PlayEvent(event, seat);
}

void SetEventSoundObserver(EventSoundObserver observer) {
    sEventSoundObserver = std::move(observer);
}

void SetSoundSink(SoundSink sink) {
    sSoundSink = std::move(sink);
}

void SetSoundTableQuery(SoundTableQuery query) {
    sTableQuery = std::move(query);
}

SoundTableFacts CurrentTableFacts() {
    return sTableQuery ? sTableQuery() : SoundTableFacts{};
}

void SetEventMovieStarter(EventMovieStarter starter) {
    sEventMovieStarter = std::move(starter);
}

void StopSounds() {
    // Counts every request, even when there is no manager to stop.
    ++sStopSoundsCount;
    if (!gSoundManager)
        return;
    gSoundManager->Stop();
    ::StopEventMovies(gSoundManager->currentSound);
}

std::uint32_t StopSoundsCount() {
    return sStopSoundsCount;
}

void HandleSoundNotice(WPARAM flags, LPARAM deviceId) {
    // The cast gives null without a manager or for one that is not a SoundPlayer, and the notice
    // is then dropped.
    if (auto* player = dynamic_cast<SoundPlayer*>(gSoundManager))
        player->HandleNotify(flags, deviceId);
}
