/*
 * Loads the deck and figure libraries and keeps one of each selected for the picture code.
 * LoadExtensions gathers folders and file names, lets CollectDecks open decks through a
 * ModuleSource, and then loads the figure libraries. The module handles are held in deckModules
 * and personaModules, while SetExtensionLibrary and SetPersonaLibrary name the current ones. A
 * module must therefore be deselected before it is freed, and a change of motive must be followed
 * by a new figure library.
 */
#include "media/win32/ExtensionManager.h"

#include <cstdio>

#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"
#include "settings/Edition.h"
#include "settings/Environment.h"

ExtensionManager* gDeckManager = nullptr;

namespace {

constexpr char kDiscLibraryFolder[] = "extensin\\";
// Notes at start: decks left out, and no deck at all (the program's own cards are used).
constexpr std::int16_t kDecksLeftOutNote = 256;
constexpr std::int16_t kNoDeckNote = 255;
constexpr std::int16_t kFigureLibraryMissing = 261;

// Library modules loaded as data files: the deck and figure libraries hold resources only,
// and so no code of theirs ever runs.
class ModuleSource : public LibrarySource {
  public:
    explicit ModuleSource(std::vector<std::string> folders) : folders_(std::move(folders)) {}

    // Folders are tried in order and the first that yields the library wins. The name is appended
    // as it is, so each folder must end in a separator. The caller owns the returned module and
    // closes it with CloseLibrary or FreeLibrary.
    void* OpenLibrary(const char* fileName) override {
        for (const std::string& folder : folders_) {
            const std::string path = folder + fileName;
            // A folder on a removable drive must not ask for a disc.
            const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS);
            HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
            // The error mode belongs to the whole process, so it is put back right after the
            // attempt, whether or not it succeeded.
            SetErrorMode(mode);
            if (module)
                return module;
        }
        return nullptr;
    }
    void CloseLibrary(void* library) override { FreeLibrary(static_cast<HMODULE>(library)); }
    bool ReadLibraryString(void* library, int id, std::string* text) override {
        char buffer[kStringBufferSize] = {};
        const int length = LoadStringA(static_cast<HMODULE>(library), static_cast<UINT>(id), buffer,
                                       sizeof buffer);
        // LoadStringA returns 0 for a missing string; text then keeps its old value.
        if (length <= 0)
            return false;
        text->assign(buffer, static_cast<std::size_t>(length));
        return true;
    }
    bool HasUsablePicture(void* library, int id) override {
        return CheckBitmapResource(LoadLibraryBitmap(static_cast<HMODULE>(library), id)) ==
               kBitmapReadable;
    }
    const void* FindLibraryData(void* library, int id, std::uint32_t* size) override {
        HMODULE module = static_cast<HMODULE>(library);
        // Type 10 is RT_RCDATA.
        HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(WORD(id)), MAKEINTRESOURCEA(10));
        HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
        // The pointer leads into the loaded module: it needs no freeing, but is valid only until
        // the library is closed.
        const void* data = loaded ? LockResource(loaded) : nullptr;
        *size = data ? static_cast<std::uint32_t>(SizeofResource(module, found)) : 0;
        return data;
    }

  private:
    std::vector<std::string> folders_;
};

std::string DiscLibraryFolder() {
    char path[kPathSize];
    // Works on a copy, so that appending the folder name doesn't alter gCdRoot.
    std::snprintf(path, sizeof path, "%s", gCdRoot);
    AppendGameFolderName(path);
    return std::string(path) + kDiscLibraryFolder;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

} // namespace

// Until start-up loads the libraries, the program's own deck is the one deck.
ExtensionManager& DeckManager() {
    if (!gDeckManager) {
        gDeckManager = new ExtensionManager;
        gDeckManager->UseProgramDeckOnly(kProgramDeckName);
        // Sends GetPicture to a null library, as no deck module is loaded yet; LoadExtensions sets
        // the flag anew.
        gDeckManager->programDeckOnly = true;
    }
    return *gDeckManager;
}

ExtensionManager::ExtensionManager() = default;

ExtensionManager::~ExtensionManager() {
    FreeDeckLibraries();
    FreePersonaLibraries();
}

void ExtensionManager::FreeDeckLibraries() {
    for (HMODULE& module : deckModules) {
        if (!module)
            continue;
        // The current library is deselected first, or the global would keep a handle to an
        // unloaded module.
        if (gExtensionLibrary == module)
            SetExtensionLibrary(nullptr);
        FreeLibrary(module);
        // Cleared so that a reload or the destructor doesn't free the same module twice.
        module = nullptr;
    }
}

void ExtensionManager::FreePersonaLibraries() {
    for (HMODULE& module : personaModules) {
        if (!module)
            continue;
        // The same order as for the decks: deselect, free, clear.
        if (gPersonaLibrary == module)
            SetPersonaLibrary(nullptr);
        FreeLibrary(module);
        module = nullptr;
    }
}

// Both numbers are ignored; LoadExtensions hands the base class -1 for each.
void ExtensionManager::Init(Settings* settings, int, int) {
    LoadExtensions(settings);
}

std::vector<std::string> ExtensionManager::DeckFileNames() {
    std::vector<std::string> names;
    for (int index = 0;; ++index) {
        char name[kStringBufferSize] = {};
        GetIndString(name, StringList::kDeckFiles, static_cast<std::int16_t>(index));
        // The first empty string ends the list, so a gap in it would hide the names behind it. The
        // buffer is cleared on each pass, so no earlier name can be read again.
        if (!name[0])
            return names;
        names.emplace_back(name);
    }
}

// The data directory first; the program's folder too, where the decks are installed even
// when the data directory was kept elsewhere; then the disc.
std::vector<std::string> ExtensionManager::DeckFolders() {
    std::vector<std::string> folders;
    if (gDataPath[0])
        folders.emplace_back(gDataPath);
    // Skipped when it equals the data directory, which would otherwise be searched twice.
    if (gProgramDir[0] && (folders.empty() || folders[0] != gProgramDir))
        folders.emplace_back(gProgramDir);
    if (gCdFound)
        folders.push_back(DiscLibraryFolder());
    return folders;
}

std::vector<std::string> ExtensionManager::PersonaFolders() {
    return DeckFolders();
}

void ExtensionManager::LoadExtensions(Settings* settings) {
    DeckManager::Init(settings, -1, -1);
    // The old modules go before their slots are filled again below, since overwriting a handle
    // would leak its module.
    FreeDeckLibraries();
    ModuleSource source(DeckFolders());
    std::vector<std::string> refused;
    const std::vector<void*> libraries = CollectDecks(DeckFileNames(), source, &refused);
    // The slot numbers follow the order of CollectDecks, because GetPicture and CheckDeckVariant
    // index deckModules with selectedDeck.
    for (std::size_t i = 0; i < libraries.size(); ++i)
        deckModules[i] = static_cast<HMODULE>(libraries[i]);
    // Tells GetPicture and CheckDeckVariant that no module stands behind the selected deck.
    programDeckOnly = deckCount == 0;
    if (programDeckOnly) {
        UseProgramDeckOnly(kProgramDeckName);
        NoteAlert(StringList::kProgramNotes, kNoDeckNote, JoinNames(refused).c_str());
    } else if (!refused.empty()) {
        NoteAlert(StringList::kProgramNotes, kDecksLeftOutNote, JoinNames(refused).c_str());
    }
    LoadPersonaLibraries();
}

void ExtensionManager::LoadPersonaLibraries() {
    const bool threeSeat = gSkatEdition != 0;
    const std::string base = threeSeat ? kThreeSeatPersonaLibraryName : kPersonaLibraryName;
    MotiveTable& table = threeSeat ? threeSeatMotives : fourSeatMotives;
    ModuleSource source(PersonaFolders());
    FreePersonaLibraries();
    for (int library = 0; library < kFigureLibraryCount; ++library) {
        std::string name = base;
        // Library 0 has the plain name; the others get their digit before the four characters of
        // ".dll", so "X.dll" becomes "X2.dll" for library 2. One character holds the digit, so
        // this works up to library 9.
        if (library > 0)
            name = base.substr(0, base.size() - 4) + char('0' + library) + ".dll";
        personaModules[library] = static_cast<HMODULE>(source.OpenLibrary(name.c_str()));
        // Cleared before the test for a missing module, so that a library which is gone leaves no
        // motives from an earlier load.
        ClearLibraryMotives(library);
        if (!personaModules[library])
            continue;
        ReadLibraryMotives(library, table, personaModules[library], source);
        // With no three-seat family of its own, a Skat table seats its figures as the
        // four-seat motive does: the same side layout, backdrop and figure sexes.
        if (!threeSeat)
            ReadLibraryMotives(library, threeSeatMotives, personaModules[library], source);
    }
    SetPersonaLibrary(personaModules[motiveIndex]);
    // motiveIndex is used as a library index here. Only the library it selects is required;
    // another one may be missing, and IsMotiveAvailable then reports its motives as unavailable.
    if (!personaModules[motiveIndex]) {
        const std::string where = std::string(gProgramDir) + base;
        StopAlert(StringList::kProgramNotes, kFigureLibraryMissing, where.c_str());
        RequestQuit();
    }
}

void* ExtensionManager::GetPicture(std::int16_t pictureId) {
    // GetResource takes no library argument, so the deck's module is made current before each
    // picture is fetched. An index outside the loaded decks selects null instead of reading past
    // them.
    SetExtensionLibrary(programDeckOnly || selectedDeck < 0 || selectedDeck >= deckCount
                            ? nullptr
                            : deckModules[selectedDeck]);
    return GetResource(kPictType, pictureId);
}

// A null figure library would leave the table without its pictures: a motive of a library
// that is not there falls back to the default motive, whose library start-up insists on.
void ExtensionManager::SelectMotive(std::int16_t* motive) {
    SelectExtension(motive);
}

void ExtensionManager::SelectExtension(std::int16_t* motive) {
    FigureManager::SelectMotive(motive);
    // The base class has to run first, as this test relies on the motiveIndex it leaves behind.
    if (!personaModules[motiveIndex]) {
        *motive = kDefaultMotive;
        // Run again so that motiveIndex matches the default motive; the caller sees the
        // replacement through the pointer.
        FigureManager::SelectMotive(motive);
    }
    SetPersonaLibrary(personaModules[motiveIndex]);
}

bool ExtensionManager::IsMotiveAvailable(int motive) const {
    // Motives count from 1, and the range is tested before the number is used to find a library.
    return motive >= 1 && motive <= kMotiveCount && personaModules[MotiveLibrary(motive)];
}

bool ExtensionManager::IsDeckAvailable(int index) {
    return IsDeckKindAvailable(index);
}

bool ExtensionManager::HasFullSizeOwnCards() {
    return true;
}

bool ExtensionManager::HasAllCardSizes() {
    return true;
}

// The program's own deck names its suits the German way.
bool ExtensionManager::CheckDeckVariant() {
    bool variant = false;
    if (selectedDeck >= 0 && selectedDeck < deckCount) {
        if (programDeckOnly) {
            variant = true;
        } else {
            char text[kStringBufferSize] = {};
            // Only the presence of the string counts; its text is dropped.
            variant =
                LoadStringA(deckModules[selectedDeck], kDeckVariantString, text, sizeof text) > 0;
        }
    }
    // The global is written on every call, so an invalid selection resets it to 0.
    gDeckVariant = variant ? 1 : 0;
    return variant;
}

int ExtensionManager::GetFigureGender(int seat) {
    // Seats 1 to 3 use entries 0 to 2; seat 0 and any other number get 0.
    return seat >= 1 && seat <= 3 ? selectedSexes[seat - 1] : 0;
}

bool ExtensionManager::HasCustomTableLibrary(bool) {
    return false;
}
