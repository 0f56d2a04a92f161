// The machine probe, the data directory in the registry, the desktop shortcut and the pages
// opened through the shell.
#include "settings/Environment.h"
#include "shell/Installation.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "platform/StringLists.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"
#include "support/AlertRecorder.h"

namespace {

// A made-up machine: the drive letters present, which of them are CD drives and which CD
// drives hold a disc.
DriveQueries Machine(std::string drives, std::string cds, std::string discs) {
    // Each query captures its letters by value, so the returned queries still work after the
    // argument strings are gone.
    DriveQueries queries;
    queries.logicalDrives = [drives] {
        std::uint32_t mask = 0;
        // Bit 0 stands for drive a, so "ace" sets bits 0, 2 and 4 and gives 21. The letters must
        // be lower-case, since an upper-case one would make the shift count negative.
        for (char letter : drives)
            mask |= 1u << (letter - 'a');
        return mask;
    };
    // The search is case-sensitive, so a root counts as a CD drive only if its letter arrives in
    // lower case, as in "e:\".
    queries.isCdDrive = [cds](const char* root) { return cds.find(root[0]) != std::string::npos; };
    queries.hasReadableDisc = [discs](const char* root) {
        return discs.find(root[0]) != std::string::npos;
    };
    return queries;
}

// The environment's globals as the test found them, put back after it; the install key is
// one of this test process, so that no test reads or writes the program's own.
class KeptEnvironment : public ::testing::Test {
  protected:
    void SetUp() override {
        // The whole buffers are copied, not just the text up to its terminator, so TearDown gives
        // back every byte.
        std::memcpy(modulePath_, gModulePath, kPathSize);
        std::memcpy(programDir_, gProgramDir, kPathSize);
        std::memcpy(dataPath_, gDataPath, kPathSize);
        std::memcpy(cdRoot_, gCdRoot, kDriveRootSize);
        std::memcpy(secondCdRoot_, gSecondCdRoot, kDriveRootSize);
        // The positions in flags_ are the only link between a saved flag and its global, so
        // TearDown has to read them in this same order.
        flags_[0] = gCdFound;
        flags_[1] = gIsWin9x;
        flags_[2] = gIsWinNT;
        flags_[3] = gIsWin2000;
        flags_[4] = gIsWinXP;
        flags_[5] = gLanguageEnglish;
        // The process id keeps two test programs running at once apart: process 1234 uses
        // "SOFTWARE\SchafkopfTests\Install1234".
        std::snprintf(key_, sizeof key_, "SOFTWARE\\SchafkopfTests\\Install%lu",
                      GetCurrentProcessId());
        gInstallKey = key_;
        ResetAlertRecorder();
    }
    void TearDown() override {
        // The inner key goes first because RegDeleteKeyA refuses a key that still has subkeys. The
        // results are ignored, since a test that stored nothing has no key to delete.
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, key_);
        RegDeleteKeyA(HKEY_LOCAL_MACHINE,
                      "SOFTWARE\\SchafkopfTests"); // only when no other test uses it
        gInstallKey = kInstallKey;
        // TearDown also runs after a failed ASSERT has left the test body early, so queries and
        // openers installed by a test are withdrawn here in any case.
        SetDriveQueries({});
        SetShellOpener({});
        std::memcpy(gModulePath, modulePath_, kPathSize);
        std::memcpy(gProgramDir, programDir_, kPathSize);
        std::memcpy(gDataPath, dataPath_, kPathSize);
        std::memcpy(gCdRoot, cdRoot_, kDriveRootSize);
        std::memcpy(gSecondCdRoot, secondCdRoot_, kDriveRootSize);
        gCdFound = flags_[0];
        gIsWin9x = flags_[1];
        gIsWinNT = flags_[2];
        gIsWin2000 = flags_[3];
        gIsWinXP = flags_[4];
        gLanguageEnglish = flags_[5];
    }
    char key_[128] = "";

  private:
    char modulePath_[kPathSize];
    char programDir_[kPathSize];
    char dataPath_[kPathSize];
    char cdRoot_[kDriveRootSize];
    char secondCdRoot_[kDriveRootSize];
    std::uint8_t flags_[6] = {};
};

using DriveProbe = KeptEnvironment;
using Shortcut = KeptEnvironment;
using RulesPage = KeptEnvironment;
using MovieCopy = KeptEnvironment;

// The registry key of this test process, holding the data directory (or nothing).
class InstallKey : public KeptEnvironment {
  protected:
    // The base class has to save gProgramDir before the made-up directory overwrites it, or
    // TearDown would restore the made-up one.
    void SetUp() override {
        KeptEnvironment::SetUp();
        CopyPath(gProgramDir, kPathSize, "C:\\Games\\Schafkopf\\");
    }
    // A failed ASSERT in here leaves only this helper; the calling test records the failure and
    // runs on.
    void Store(const char* value) {
        HKEY key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key_, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        // The length counts the terminating zero, as a REG_SZ value expects.
        RegSetValueExA(key, kInstallValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>(std::strlen(value) + 1));
        RegCloseKey(key);
    }
    std::string Stored() {
        char value[256] = "";
        // One byte is held back so that the zero-filled buffer stays terminated even if the stored
        // text has no terminator of its own.
        DWORD size = sizeof value - 1;
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key_, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return "<none>";
        LONG status = RegQueryValueExA(key, kInstallValue, nullptr, nullptr,
                                       reinterpret_cast<BYTE*>(value), &size);
        RegCloseKey(key);
        return status == ERROR_SUCCESS ? value : "<none>";
    }
};

// GetTempPathA ends its path in a backslash, so the name is appended directly, while the folder
// returned has no closing backslash. An existing folder is used as it is, and the caller removes
// it.
std::string TempFolder(const char* name) {
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    std::string folder = std::string(path) + name + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

} // namespace

TEST_F(DriveProbe, FindsTheCdDrivesOfTheMachine) {
    struct Case {
        const char* drives;
        const char* cds;
        bool found;
        const char* first;
        const char* second;
    };
    // With one CD drive, or none, the second root is expected to be "c:\"; with two, both roots
    // follow the order of the letters.
    const Case cases[] = {
        {"ace", "e", true, "e:\\", "c:\\"},
        {"cef", "ef", true, "e:\\", "f:\\"},
        {"cz", "", false, "z:\\", "c:\\"}, // none: the first root keeps the last drive tried
    };
    for (const Case& c : cases) {
        SetDriveQueries(Machine(c.drives, c.cds, ""));
        char first[kDriveRootSize];
        char second[kDriveRootSize];
        EXPECT_EQ(FindCdDrives(first, second), c.found) << c.drives;
        EXPECT_STREQ(first, c.first) << c.drives;
        EXPECT_STREQ(second, c.second) << c.drives;
    }
}

TEST_F(DriveProbe, TakesTheCdDriveThatHoldsADisc) {
    // Both e and f are CD drives but only f holds a disc, so the disc outweighs the letter order:
    // f becomes the first root and e moves to the second.
    SetDriveQueries(Machine("cef", "ef", "f"));
    ProbeEnvironment();
    EXPECT_EQ(gCdFound, 1);
    EXPECT_STREQ(gCdRoot, "f:\\");
    EXPECT_STREQ(gSecondCdRoot, "e:\\");
}

TEST_F(DriveProbe, WineHasNoCdAndTheProgramDirectoryEndsInABackslash) {
    // No made-up machine is set here, so the results are those of the system the test runs on: one
    // without a CD drive and of the NT family.
    ProbeEnvironment();
    EXPECT_EQ(gCdFound, 0);
    std::string directory = gProgramDir;
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), '\\');
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the module path begins with the program directory.
    EXPECT_EQ(std::string(gModulePath).rfind(directory, 0), 0u);
    EXPECT_EQ(gIsWinNT, 1);
}

// Probing the drives quiets the "insert a disc" boxes only for its own scope: the error
// mode the process had before (here the test program's own flags) comes back afterwards.
namespace {

// SetErrorMode returns the mode it replaces, so the current one is read by setting 0 and putting
// the answer straight back. For that moment the process runs with mode 0.
UINT CurrentErrorMode() {
    const UINT mode = SetErrorMode(0);
    SetErrorMode(mode);
    return mode;
}

} // namespace

TEST(QuietDrives, RestoresTheErrorModeThatWasSet) {
    // SEM_FAILCRITICALERRORS is left out on purpose: when it shows up inside the block, only the
    // guard can have set it. In numbers, 0x8002 outside has to become at least 0x8003 inside.
    const UINT outer = SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX;
    const UINT saved = SetErrorMode(outer);
    {
        // The inner block ends the guard's life, so its destructor has run before the mode is read
        // again below.
        QuietDriveErrors quiet;
        const UINT inside = CurrentErrorMode();
        EXPECT_TRUE(inside & SEM_FAILCRITICALERRORS);
        EXPECT_EQ(inside & outer, outer);
    }
    EXPECT_EQ(CurrentErrorMode(), outer);
    SetErrorMode(saved);
}

// Nothing is stored, so the key of this process does not even exist when the path is read.
TEST_F(InstallKey, WithoutAValueTheDataDirectoryIsTheProgramDirectory) {
    char path[kPathSize];
    ReadInstallPath(path);
    EXPECT_STREQ(path, "C:\\Games\\Schafkopf\\");
    EXPECT_TRUE(RecordedAlerts().empty());
}

// The stored value also lacks the closing backslash that gProgramDir has; neither difference may
// lead to a question, and the path comes back in the program directory's form.
TEST_F(InstallKey, AValueNamingTheProgramDirectoryAsksNothing) {
    Store("c:\\Games\\Schafkopf"); // only the drive letter's case differs
    char path[kPathSize];
    ReadInstallPath(path);
    EXPECT_STREQ(path, "C:\\Games\\Schafkopf\\");
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(InstallKey, AnotherDirectoryIsKeptOnCancelAndReplacedOnOk) {
    Store("D:\\Data\\Cards");
    ScriptAlertAnswers({kAnswerCancel});
    char path[kPathSize];
    ReadInstallPath(path);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0].text, "The installation path doesn't point to the folder "
                                        "containing the program.  Should I change it?");
    // After Cancel the path handed back gains a closing backslash, but the registry keeps the
    // value exactly as it was stored.
    EXPECT_STREQ(path, "D:\\Data\\Cards\\");
    EXPECT_EQ(Stored(), "D:\\Data\\Cards");

    // Cancel left the old value in the registry, so the second read meets the same mismatch and
    // asks again. On OK the program directory is stored without its closing backslash.
    ScriptAlertAnswers({kAnswerOk});
    ReadInstallPath(path);
    EXPECT_STREQ(path, "C:\\Games\\Schafkopf\\");
    EXPECT_EQ(Stored(), "C:\\Games\\Schafkopf");
}

// Only the first letters are made upper-case before the comparison: a program started from
// a lower-case path is still found in a value written with an upper-case drive letter.
TEST_F(InstallKey, ALowerCaseProgramDirectoryMatchesByItsDriveLetter) {
    CopyPath(gProgramDir, kPathSize, "c:\\games\\schafkopf\\");
    Store("C:\\games\\schafkopf");
    char path[kPathSize];
    ReadInstallPath(path);
    EXPECT_STREQ(path, "C:\\games\\schafkopf\\");
    EXPECT_TRUE(RecordedAlerts().empty());

    Store("c:\\Games\\Schafkopf"); // another letter differs in case: another directory
    ReadInstallPath(path);
    // The first read raised no alert, so the one counted here belongs to the second.
    EXPECT_EQ(RecordedAlerts().size(), 1u);
}

TEST_F(InstallKey, AnotherLetterCaseIsAnotherDirectory) {
    Store("C:\\games\\Schafkopf");
    char path[kPathSize];
    ReadInstallPath(path);
    EXPECT_EQ(RecordedAlerts().size(), 1u);
}

TEST_F(Shortcut, IsNamedAfterTheProgramFileWithItsExtension) {
    // The folder ends in two backslashes, yet the result has just one before the file name. The
    // ".exe" stays, and ".lnk" is added after it.
    EXPECT_EQ(ShortcutFileName("C:\\Users\\me\\Desktop\\\\", "C:\\Games\\schafkopf.exe"),
              "C:\\Users\\me\\Desktop\\schafkopf.exe.lnk");
}

TEST_F(Shortcut, IsWrittenAndReadsBack) {
    std::string folder = TempFolder("shortcut");
    ShortcutRecord record;
    record.targetPath = "C:\\Games\\Schafkopf\\schafkopf.exe";
    record.workingDirectory = "C:\\Games\\Schafkopf\\";
    ASSERT_EQ(CreateShortcutFile(folder.c_str(), &record), 1);
    // A null record is answered with -1, while a shortcut that was written gives 1.
    EXPECT_EQ(CreateShortcutFile(folder.c_str(), nullptr), -1);

    std::string file = folder + "\\schafkopf.exe.lnk";
    ASSERT_NE(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
    // The file is read back through the system's own shell link object, so the check does not rest
    // on the code that wrote it.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    {
        IShellLinkA* link = nullptr;
        ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                               IID_IShellLinkA, reinterpret_cast<void**>(&link))));
        IPersistFile* persist = nullptr;
        // QueryInterface adds a reference of its own, so both pointers are released, and that has
        // to happen before CoUninitialize.
        link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
        wchar_t wide[MAX_PATH];
        MultiByteToWideChar(CP_ACP, 0, file.c_str(), -1, wide, MAX_PATH);
        EXPECT_TRUE(SUCCEEDED(persist->Load(wide, STGM_READ)));
        char text[MAX_PATH] = "";
        link->GetWorkingDirectory(text, MAX_PATH);
        EXPECT_STREQ(text, "C:\\Games\\Schafkopf\\");
        link->GetPath(text, MAX_PATH, nullptr, 0);
        EXPECT_STREQ(text, "C:\\Games\\Schafkopf\\schafkopf.exe");
        persist->Release();
        link->Release();
    }
    CoUninitialize();
    // RemoveDirectoryA removes only an empty folder, so the shortcut has to go first.
    DeleteFileA(file.c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST_F(Shortcut, TheDesktopFolderComesFromTheSystem) {
    char path[kPathSize];
    GetDesktopFolder(path);
    DWORD attributes = GetFileAttributesA(path);
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(RulesPage, FallsBackToTheProgramDirectoryAndThenToTheWeb) {
    std::vector<std::string> opened;
    // The opener follows ShellExecute's convention, where a result above 32 means success.
    // Answering SE_ERR_FNF every time drives the search through all its places, in the order they
    // are tried.
    SetShellOpener([&](void*, const char* file) -> std::intptr_t {
        opened.push_back(file);
        return SE_ERR_FNF;
    });
    CopyPath(gProgramDir, kPathSize, "C:\\Games\\Schafkopf\\");
    gLanguageEnglish = 1;
    OpenRulesPage(nullptr, 1, 1);
    // The opener refers to the local list, so it is withdrawn before that list goes out of scope;
    // TearDown would come too late.
    SetShellOpener({});
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "Book.htm");
    EXPECT_EQ(opened[1], "C:\\Games\\Schafkopf\\Book.htm");
    EXPECT_NE(opened[2].find("Bookschaf.htm"), std::string::npos);
}

#ifdef SCHAFKOPF_PROGRAM
// The built program's folder in Windows form ("/..." is Wine's "Z:\..."), with its backslash.
std::string ProgramFolder() {
    // "/build/schafkopf.exe" becomes "Z:\build\". A path without any folder gives an empty string,
    // because the position "not found" plus one wraps round to 0.
    std::string path = SCHAFKOPF_PROGRAM;
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;
    for (char& ch : path)
        ch = ch == '/' ? '\\' : ch;
    return path.substr(0, path.find_last_of('\\') + 1);
}

// A file that cannot be opened gives an empty text, so the searches in it fail instead of the
// reading.
std::string FileText(const std::string& path) {
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// Help > Read Rules on the built program started from another folder: the shell gets a page
// that exists (this shell answers "not found" as the system's would), not the web address.
TEST_F(RulesPage, ReadRulesFindsThePageShippedBesideTheProgram) {
    CopyPath(gProgramDir, kPathSize, ProgramFolder().c_str());
    // The language as the program's start decides it, from its resources.
    gLanguageEnglish =
        FindResourceA(nullptr, MAKEINTRESOURCEA(kEnglishMarker), MAKEINTRESOURCEA(10)) ? 1 : 0;
    char kept[MAX_PATH], elsewhere[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, kept);
    GetTempPathA(MAX_PATH, elsewhere);
    // A bare file name is looked up in the current directory, so moving to the temporary folder
    // leaves only the program's own folder to supply the page. The old directory returns before
    // the first ASSERT can end the test.
    SetCurrentDirectoryA(elsewhere);
    std::vector<std::string> opened;
    SetShellOpener([&](void*, const char* file) -> std::intptr_t {
        opened.push_back(file);
        return GetFileAttributesA(file) == INVALID_FILE_ATTRIBUTES ? SE_ERR_FNF : 42;
    });
    OpenRulesPage(nullptr, 1, 1);
    SetCurrentDirectoryA(kept);
    ASSERT_FALSE(opened.empty());
    // The last file handed over is the one the search ended with, whether it was found or was the
    // final fallback.
    const std::string page = opened.back();
    EXPECT_NE(GetFileAttributesA(page.c_str()), INVALID_FILE_ATTRIBUTES)
        << "Read Rules handed the shell " << page;
    EXPECT_EQ(page.rfind("http", 0), std::string::npos) << "fell back to the web: " << page;

    // The page states the tariff the program starts with.
    const std::string text = FileText(page);
    EXPECT_NE(text.find("<title>"), std::string::npos);
    SchafkopfOptions defaults{};
    SetSchafkopfOptionDefaults(&defaults);
    // The item texts have to match the page's table cells character for character, plain quotation
    // marks included.
    const struct {
        const char* item;
        int value;
    } tariff[] = {
        {"Call Game (\"Base Value\")", defaults.baseStake},
        {"Schneider, Schwarz in a Call Game", defaults.schneiderStake},
        {"Solo (\"Solo Value\")", defaults.soloStake},
        {"Schneider, Schwarz in a solo", defaults.soloSchneiderStake},
        {"Beg", defaults.begStake},
        {"You (\"Schwarz (You)\")", defaults.youStake},
        {"per running trump (\"per sequential\")", defaults.laufendeStake},
        {"Ramsch and Leasters (\"Value\")", defaults.ramschStake},
        {"No Tricks", defaults.noTrickStake},
        {"Shoot the Moon", defaults.shootTheMoonStake},
    };
    for (const auto& row : tariff) {
        // The searched text stops right after the number, so the page may add something behind it:
        // a value of 10 for "Beg" looks for "<td>Beg</td><td>10".
        const std::string cells =
            std::string("<td>") + row.item + "</td><td>" + std::to_string(row.value);
        EXPECT_NE(text.find(cells), std::string::npos) << row.item << " " << row.value;
    }
    const std::string counting = "counted from " + std::to_string(defaults.laufendeFrom) +
                                 " running trumps, in solos from " +
                                 std::to_string(defaults.soloLaufendeFrom);
    EXPECT_NE(text.find(counting), std::string::npos) << counting;
}
#endif

// Without a browser the shell finds no program for the page: a note names the page beside the
// program, so that the player can open it by hand; a page that opens gives no note.
TEST_F(RulesPage, WithoutABrowserANoteNamesThePage) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string programDir = std::string(folder) + "RulesPageTest\\";
    CreateDirectoryA(programDir.c_str(), nullptr);
    const std::string page = programDir + "Book.htm";
    // An empty file is enough, since the opener below asks only whether the page exists.
    if (FILE* file = std::fopen(page.c_str(), "wb"))
        std::fclose(file);
    CopyPath(gProgramDir, kPathSize, programDir.c_str());
    for (const int language : {1, 0}) {
        ResetAlertRecorder();
        gLanguageEnglish = static_cast<std::uint8_t>(language);
        SetShellOpener([](void*, const char* file) -> std::intptr_t {
            // A missing file gives "not found", so the search goes on; an existing page or a web
            // address gives SE_ERR_NOASSOC, the answer of a system without a browser.
            return GetFileAttributesA(file) == INVALID_FILE_ATTRIBUTES && std::strncmp(file, "http", 4)
                       ? SE_ERR_FNF
                       : SE_ERR_NOASSOC;
        });
        OpenRulesPage(nullptr, 1, 1);
        ASSERT_EQ(RecordedAlerts().size(), 1u) << language;
        EXPECT_NE(RecordedAlerts()[0].text.find("no program to show web pages"), std::string::npos);
        EXPECT_NE(RecordedAlerts()[0].text.find(page), std::string::npos)
            << language << ": " << RecordedAlerts()[0].text;
    }
    // The notes of the loop are cleared so that the empty list below speaks only for the page that
    // opened.
    ResetAlertRecorder();
    gLanguageEnglish = 1;
    SetShellOpener([](void*, const char*) -> std::intptr_t { return 42; });
    OpenRulesPage(nullptr, 1, 1);
    EXPECT_TRUE(RecordedAlerts().empty());
    SetShellOpener({});
    DeleteFileA(page.c_str());
    RemoveDirectoryA(programDir.c_str());
}

TEST_F(RulesPage, TheManualTriesBothFolders) {
    std::vector<std::string> opened;
    SetShellOpener([&](void*, const char* file) -> std::intptr_t {
        opened.push_back(file);
        // The name is added before the count is read, so the second try is the one that succeeds,
        // and a third would show up as a wrong size.
        return opened.size() == 2 ? 42 : SE_ERR_FNF;
    });
    // With an empty program directory the expected names are relative ones.
    gProgramDir[0] = '\0';
    gLanguageEnglish = 0;
    OpenRulesPage(nullptr, 1, 2);
    SetShellOpener({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "content\\bestmac.htm");
    EXPECT_EQ(opened[1], "manual\\content\\bestmac.htm");
}

TEST_F(MovieCopy, WithoutACdSaysSoAndCopiesNothing) {
    ResetAlertRecorder();
    // The flag is set directly, without probing, so the outcome does not depend on the drives of
    // the machine running the test.
    gCdFound = 0;
    EXPECT_FALSE(CopyMovieFolders());
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0].text,
              "No CD drive with the program's film folder was found. Nothing has been copied.");
}
