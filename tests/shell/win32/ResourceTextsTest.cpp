// The English resources as a player reads them: no German word where the program has an
// English one, in the strings, the menu, every dialog and the file dialogs; and every text of
// a dialog fits the control that draws it, measured in the dialog's own font the way the
// control draws it.
#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"
#include "shell/win32/DrivenDialogs.h"

namespace {

// ---- German words ------------------------------------------------------------------------

// Words that give German away in an English text: everyday words, and the card-game words
// that have an English name in this program. Compared in lower case, whole words.
const std::set<std::string> kGermanWords = {
    "aber",   "alle",  "als",      "asse",    "auch",   "auf",      "aus",       "ausspieler",
    "beim",   "bitte", "das",      "dem",     "der",    "des",      "diese",     "dieser",
    "durch",  "ein",   "eine",     "einen",   "farbe",  "jungfrau", "karte",     "karten",
    "kein",   "keine", "laufende", "manuell", "mit",    "nicht",    "noch",      "oder",
    "offene", "ohne",  "sie",      "spieler", "trumpf", "und",      "unbekannt", "von",
    "weiter", "wird",  "zu",       "zum",     "zur",
};

// Parts of a word that only German compounds have ("Spieldatei", "Kartenselektion").
const char* const kGermanParts[] = {"spiel", "karte", "datei", "trumpf", "selektion"};

// Names that stay German in the English program: the game's name, the cards and the suit
// names a player may choose, the game words of Schafkopf, and a default player's name.
const std::set<std::string> kGermanInEnglishToo = {
    "Schafkopf",   "Ober", "Unter", "Schellen", "Herz",          "Gras",
    "Gr\xC3\xBCn", "Laub", "Rot",   "Eichel",   "Schneider",     "Schwarz",
    "Ramsch",      "Wenz", "Geier", "Bock",     "M\xC3\xBCller",
};

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

std::string Lower(std::string word) {
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// The words of a text: runs of letters, a byte above 127 (UTF-8) counting as a letter.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) || byte > 127) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

bool LooksGerman(const std::string& word) {
    if (kGermanInEnglishToo.count(word))
        return false;
    for (const char* mark : {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x84", "\xC3\x96", "\xC3\x9C",
                             "\xC3\x9F"}) // the umlauts and sharp s
        if (word.find(mark) != std::string::npos)
            return true;
    const std::string lower = Lower(word);
    if (kGermanWords.count(lower))
        return true;
    return std::any_of(std::begin(kGermanParts), std::end(kGermanParts),
                       [&](const char* part) { return lower.find(part) != std::string::npos; });
}

// The German words of a text, joined for a message; empty when there are none.
std::string GermanIn(const std::string& text) {
    std::string found;
    for (const std::string& word : Words(text))
        if (LooksGerman(word))
            found += (found.empty() ? "" : ", ") + word;
    return found;
}

// Collects "where: text [German words]" for every text with German in it.
struct GermanFinds {
    std::vector<std::string> lines;
    void Check(const std::string& where, const std::string& text) {
        const std::string german = GermanIn(text);
        if (!german.empty())
            lines.push_back(where + ": \"" + text + "\" [" + german + "]");
    }
    std::string Report() const {
        std::string report;
        for (const std::string& line : lines)
            report += "\n  " + line;
        return report;
    }
};

TEST(GermanWordsTest, TheWordListTellsGermanFromTheNamesEnglishKeeps) {
    struct Case {
        const char* text;
        const char* german;
    };
    const Case cases[] = {
        {"Kartenselektion:", "Kartenselektion"},
        {"1. Ausspieler", "Ausspieler"},
        {"Manuell choice", "Manuell"},
        {"Spieldatei {*.dat}", "Spieldatei"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {"Er hat noch einen totsicheren Trumpf.", "noch, einen, Trumpf"},
        {"&1. Spieler...\tCtrl+5", "Spieler"},
        {"Eichel Ober", ""},
        {"Gr\xC3\xBCn", ""},
        {"Queens-Jacks-Schwarz", ""},
        {"lost Ramsch", ""},
        {"Card selection: Undo the hat, die", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GermanIn(c.text), c.german) << c.text;
}

// ---- The resources of the program --------------------------------------------------------

HMODULE Program() {
    return GetModuleHandleA(nullptr);
}

// A resource's name: a number, or a text (the menu bar has one).
struct ResourceName {
    int number = 0;
    std::wstring text;
    LPCWSTR Id() const { return text.empty() ? MAKEINTRESOURCEW(number) : text.c_str(); }
    std::string Label() const { return text.empty() ? std::to_string(number) : Utf8(text); }
};

BOOL CALLBACK NoteResourceName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    ResourceName entry;
    if (IS_INTRESOURCE(name))
        entry.number = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    else
        entry.text = name;
    reinterpret_cast<std::vector<ResourceName>*>(found)->push_back(entry);
    return TRUE;
}

// The names of the program's resources of a type.
std::vector<ResourceName> ResourceNames(LPCWSTR type) {
    std::vector<ResourceName> names;
    EnumResourceNamesW(Program(), type, NoteResourceName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

std::wstring WindowText(HWND window) {
    wchar_t text[1024] = L"";
    GetWindowTextW(window, text, 1024);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

std::vector<HWND> Children(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// Every dialog template of the program, created hidden without its procedure.
void ForEachTemplate(HWND owner,
                     const std::function<void(const std::string& id, HWND dialog)>& visit) {
    for (const ResourceName& name : ResourceNames(reinterpret_cast<LPCWSTR>(RT_DIALOG))) {
        HWND dialog = CreateDialogParamW(Program(), name.Id(), owner, QuietDialog, 0);
        ASSERT_NE(dialog, nullptr) << "template " << name.Label();
        visit(name.Label(), dialog);
        DestroyWindow(dialog);
    }
}

void CheckMenu(HMENU menu, const std::string& where, GermanFinds* finds) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = L"";
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        const std::string item = where + " > " + Utf8(text);
        finds->Check(where, Utf8(text));
        if (HMENU popup = GetSubMenu(menu, i))
            CheckMenu(popup, item, finds);
    }
}

// ---- Fitting texts -----------------------------------------------------------------------

// The room a control gives its text and the DrawText flags it draws the text with; width 0
// for a control that draws no text of the template (edits, lists, pictures).
struct TextRoom {
    int width = 0;
    int height = 0;
    UINT flags = 0;
};

// A check box's or radio button's box with the gap before its text: the box is 12 pixels
// and a line at 96 dots per inch, the gap half the width of a digit.
int CheckBoxRoom(HDC dc) {
    SIZE digit{};
    GetTextExtentPoint32W(dc, L"0", 1, &digit);
    return 12 * GetDeviceCaps(dc, LOGPIXELSX) / 96 + 1 + digit.cx / 2;
}

TextRoom RoomOf(HWND control, HDC dc) {
    RECT client;
    GetClientRect(control, &client);
    const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    const std::wstring kind = ClassOf(control);
    TextRoom room{client.right, client.bottom, 0};
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
            room.flags = DT_WORDBREAK | DT_EXPANDTABS;
            break;
        case SS_LEFTNOWORDWRAP:
            room.flags = DT_EXPANDTABS;
            break;
        case SS_SIMPLE:
            room.flags = DT_SINGLELINE;
            break;
        default:
            return {};
        }
        if (style & SS_NOPREFIX)
            room.flags |= DT_NOPREFIX;
        return room;
    }
    if (_wcsicmp(kind.c_str(), L"Button") != 0)
        return {};
    room.flags = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    // A button's text keeps a blank pixel on each side.
    room.width -= 2;
    const DWORD type = style & BS_TYPEMASK;
    const bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                     type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
    if (box && !(style & BS_PUSHLIKE)) {
        room.width -= CheckBoxRoom(dc);
    } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || box) {
        // The raised edge on each side; the line of text may reach into the inner edge above
        // and below, where a line keeps only its leading and the descenders' blank.
        room.width -= 2 * GetSystemMetrics(SM_CXEDGE);
        room.height -= 2;
    } else if (type == BS_GROUPBOX) {
        room.width -= 2 * 7; // the frame's corner and a blank before and after the title
    } else {
        return {};
    }
    return room;
}

// Collects "where: text needs w x h in w x h" for every text of the window's controls that
// its control cuts off.
void CollectMisfits(HWND dialog, const std::string& where, std::vector<std::string>* misfits) {
    for (HWND control : Children(dialog)) {
        const std::wstring text = WindowText(control);
        if (text.empty())
            continue;
        HDC dc = GetDC(control);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        const TextRoom room = RoomOf(control, dc);
        if (room.width > 0) {
            RECT needed = {0, 0, room.width, 0};
            DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | room.flags);
            if (needed.right > room.width || needed.bottom > room.height)
                misfits->push_back(
                    where + " item " + std::to_string(GetDlgCtrlID(control)) + ": \"" + Utf8(text) +
                    "\" needs " + std::to_string(needed.right) + " x " +
                    std::to_string(needed.bottom) + " in " + std::to_string(room.width) + " x " +
                    std::to_string(room.height));
        }
        SelectObject(dc, old);
        ReleaseDC(control, dc);
    }
}

// Collects the entries of every drop-down list of the dialog that its closed box cuts off.
void CollectListMisfits(HWND dialog, const std::string& where, std::vector<std::string>* misfits) {
    for (HWND control : Children(dialog)) {
        if (_wcsicmp(ClassOf(control).c_str(), L"ComboBox") != 0)
            continue;
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (!GetComboBoxInfo(control, &info))
            continue;
        const int room = info.rcItem.right - info.rcItem.left;
        HDC dc = GetDC(control);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        const auto count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t entry[256] = L"";
            if (SendMessageW(control, CB_GETLBTEXTLEN, i, 0) >= 256)
                continue;
            SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
            RECT needed = {0, 0, 0, 0};
            DrawTextW(dc, entry, -1, &needed, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            if (needed.right > room)
                misfits->push_back(where + " list " + std::to_string(GetDlgCtrlID(control)) +
                                   ": \"" + Utf8(entry) + "\" needs " +
                                   std::to_string(needed.right) + " in " + std::to_string(room));
        }
        SelectObject(dc, old);
        ReleaseDC(control, dc);
    }
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined += "\n  " + line;
    return joined;
}

// The shell runs, as the tests of its dialogs have it: its windows, fonts and resources.
class ResourceTextsTest : public DrivenDialogs {};

} // namespace

TEST_F(ResourceTextsTest, TheResourcesAreTheEnglishOnes) {
    EXPECT_NE(FindResourceA(Program(), MAKEINTRESOURCEA(kEnglishMarker), MAKEINTRESOURCEA(10)),
              nullptr);
    EXPECT_GT(ResourceNames(reinterpret_cast<LPCWSTR>(RT_DIALOG)).size(), 20u);
    EXPECT_GT(ResourceNames(reinterpret_cast<LPCWSTR>(RT_STRING)).size(), 50u);
    // The program's menu, the Doppelkopf table's and the Skat table's.
    EXPECT_EQ(ResourceNames(reinterpret_cast<LPCWSTR>(RT_MENU)).size(), 3u);
}

TEST_F(ResourceTextsTest, NoStringOfTheProgramIsGerman) {
    GermanFinds finds;
    for (const ResourceName& block : ResourceNames(reinterpret_cast<LPCWSTR>(RT_STRING))) {
        for (int i = 0; i < 16; ++i) {
            const int id = (block.number - 1) * 16 + i;
            // The English menu keeps one dish under its German name.
            constexpr int kGermanDishName = 752; // "überbackener Reistopf"
            wchar_t text[1024] = L"";
            if (id != kGermanDishName && LoadStringW(Program(), static_cast<UINT>(id), text, 1024) > 0)
                finds.Check("string " + std::to_string(id), Utf8(text));
        }
    }
    EXPECT_TRUE(finds.lines.empty()) << finds.Report();
}

TEST_F(ResourceTextsTest, NoMenuItemIsGerman) {
    GermanFinds finds;
    for (const ResourceName& name : ResourceNames(reinterpret_cast<LPCWSTR>(RT_MENU))) {
        HMENU menu = LoadMenuW(Program(), name.Id());
        ASSERT_NE(menu, nullptr) << name.Label();
        CheckMenu(menu, "menu " + name.Label(), &finds);
        DestroyMenu(menu);
    }
    // The running program's menu bar, as the shell has set it up.
    CheckMenu(GetMenu(gMainWindow), "menu bar", &finds);
    EXPECT_TRUE(finds.lines.empty()) << finds.Report();
}

TEST_F(ResourceTextsTest, NoDialogTextIsGerman) {
    GermanFinds finds;
    ForEachTemplate(gMainWindow, [&](const std::string& id, HWND dialog) {
        const std::string where = "dialog " + id;
        finds.Check(where + " caption", Utf8(WindowText(dialog)));
        for (HWND control : Children(dialog))
            finds.Check(where + " item " + std::to_string(GetDlgCtrlID(control)),
                        Utf8(WindowText(control)));
    });
    EXPECT_TRUE(finds.lines.empty()) << finds.Report();
}

TEST_F(ResourceTextsTest, EveryTextOfEveryDialogFitsItsControl) {
    std::vector<std::string> misfits;
    ForEachTemplate(gMainWindow, [&](const std::string& id, HWND dialog) {
        CollectMisfits(dialog, "dialog " + id, &misfits);
    });
    EXPECT_TRUE(misfits.empty()) << Lines(misfits);
}

// The rightmost column of a control's client area with a pixel other than the background
// (the colour of its top-right corner), as the control paints itself; -1 when none.
int RightmostInk(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    HDC screen = GetDC(control);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, canvas);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory),
                 PRF_CLIENT | PRF_ERASEBKGND);
    const COLORREF background = GetPixel(memory, client.right - 1, 0);
    int rightmost = -1;
    for (int x = client.right - 1; x >= 0 && rightmost < 0; --x)
        for (int y = 0; y < client.bottom; ++y)
            if (GetPixel(memory, x, y) != background) {
                rightmost = x;
                break;
            }
    SelectObject(memory, old);
    DeleteObject(canvas);
    DeleteDC(memory);
    ReleaseDC(control, screen);
    return rightmost;
}

bool IsCheckBoxOrRadio(HWND control) {
    if (_wcsicmp(ClassOf(control).c_str(), L"Button") != 0)
        return false;
    const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    const DWORD type = style & BS_TYPEMASK;
    return !(style & BS_PUSHLIKE) &&
           (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
            type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE);
}

// A disabled check box draws its label greyed into a place as wide as the measured text; a
// last letter whose ink reaches the end of its advance loses its right column there ("Solo"
// showed as "Solc"). The label drawn with a blank after it shows the whole letter: both must
// end in the same column.
TEST_F(ResourceTextsTest, EveryDisabledCheckBoxShowsItsWholeLabel) {
    std::vector<std::string> cut;
    ForEachTemplate(gMainWindow, [&](const std::string& id, HWND dialog) {
        for (HWND control : Children(dialog)) {
            const std::wstring text = WindowText(control);
            if (text.empty() || !IsCheckBoxOrRadio(control))
                continue;
            EnableWindow(control, FALSE);
            const int asIs = RightmostInk(control);
            SetWindowTextW(control, (text + L" ").c_str());
            const int withBlank = RightmostInk(control);
            if (asIs != withBlank)
                cut.push_back("dialog " + id + " item " + std::to_string(GetDlgCtrlID(control)) +
                              ": \"" + Utf8(text) + "\" ends at " + std::to_string(asIs) +
                              ", whole at " + std::to_string(withBlank));
        }
    });
    EXPECT_TRUE(cut.empty()) << Lines(cut);
}

// The pictures the dialogs draw into their owner-drawn buttons: a picture larger than its
// button spills over the texts beside it.
TEST_F(ResourceTextsTest, EveryDialogPictureFitsItsButton) {
    struct Placed {
        int dialog;
        int item;
        int picture;
    };
    const Placed placed[] = {
        {kAboutDialog, kAboutPictureItem, 100},
        {kScreenViewDialog, kViewTopPictureItem, 3026},
        {kScreenViewDialog, kViewBottomPictureItem, 3027},
        {kKeyboardDialog, kKeysPictureItem, 3006},
        {kSoundDialog, kSoundGreetingSample, 101},
        {kStartupNotesDialog, kNotesPictureItem, 3014},
        {kTheEndDialog, kTheEndPictureItem, 3030},
        {kIntroDialog, kIntroPictureItem, 11419},
        {kStylesComparisonDialog, kStylesPictureItems, 1450},
        {kSuitNamesDialog, kSuitNamesPictureItems, 3042},
        {kSuitNamesDialog, kSuitNamesPictureItems + 4, 3046},
    };
    HDC screen = GetDC(gMainWindow);
    for (const Placed& p : placed) {
        HWND dialog =
            CreateDialogParamW(Program(), MAKEINTRESOURCEW(p.dialog), gMainWindow, QuietDialog, 0);
        ASSERT_NE(dialog, nullptr) << p.dialog;
        RECT button;
        GetClientRect(GetDlgItem(dialog, p.item), &button);
        HBITMAP picture = LoadBitmapResource(screen, p.picture, true);
        ASSERT_NE(picture, nullptr) << p.picture;
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        EXPECT_LE(bounds.right, button.right)
            << "picture " << p.picture << " in dialog " << p.dialog;
        EXPECT_LE(bounds.bottom, button.bottom)
            << "picture " << p.picture << " in dialog " << p.dialog;
        ReleaseResource(picture, kPictureResource);
        DestroyWindow(dialog);
    }
    ReleaseDC(gMainWindow, screen);
}

// The dialogs as their procedures fill them: the texts they set and the entries of their lists.
TEST_F(ResourceTextsTest, TheFilledDialogsShowEveryTextWhole) {
    std::vector<std::string> misfits;
    GermanFinds finds;
    auto inspect = [&](int id, int close) {
        drivers[id] = [&, id, close](HWND dialog) {
            const std::string where = "open dialog " + std::to_string(id);
            CollectMisfits(dialog, where, &misfits);
            CollectListMisfits(dialog, where, &misfits);
            for (HWND control : Children(dialog))
                finds.Check(where + " item " + std::to_string(GetDlgCtrlID(control)),
                            Utf8(WindowText(control)));
            if (id == kSettingsDialog) {
                Press(dialog, kSettingsStakes);
                Press(dialog, kSettingsMore);
            }
            Press(dialog, close);
        };
    };
    inspect(kScreenViewDialog, IDCANCEL);
    inspect(kKeyboardDialog, IDCANCEL);
    inspect(kSettingsDialog, IDCANCEL);
    inspect(kStakesDialog, IDCANCEL);
    inspect(kAdditionalSettingsDialog, IDCANCEL);
    inspect(kSoundDialog, IDCANCEL);
    inspect(kSuitNamesDialog, IDCANCEL);
    inspect(kAboutDialog, IDOK);
    inspect(kStylesComparisonDialog, IDOK);
    for (int command : {kMenuView, kMenuKeyboard, kMenuSettings, kMenuSound, kMenuSuitNames,
                        kMenuAbout, kMenuCompareStyles})
        Command(command);
    for (int id : {kScreenViewDialog, kKeyboardDialog, kSettingsDialog, kStakesDialog,
                   kAdditionalSettingsDialog, kSoundDialog, kSuitNamesDialog, kAboutDialog,
                   kStylesComparisonDialog})
        EXPECT_NE(std::find(presented.begin(), presented.end(), id), presented.end()) << id;
    EXPECT_TRUE(misfits.empty()) << Lines(misfits);
    EXPECT_TRUE(finds.lines.empty()) << finds.Report();
}

// ---- The file dialogs --------------------------------------------------------------------

namespace {

std::vector<std::string> sFileTypes;
bool sFileDialogSeen = false;

BOOL CALLBACK FindFileDialog(HWND window, LPARAM found) {
    if (IsWindowVisible(window) && GetDlgItem(window, cmb1)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Runs inside the file dialog's own message loop: reads its list of file types and cancels it.
void CALLBACK ReadAndCancelFileDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindFileDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog)
        return;
    KillTimer(nullptr, timer);
    sFileDialogSeen = true;
    HWND types = GetDlgItem(dialog, cmb1);
    const auto count = static_cast<int>(SendMessageW(types, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t entry[256] = L"";
        SendMessageW(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
        sFileTypes.push_back(Utf8(entry));
    }
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

} // namespace

TEST_F(ResourceTextsTest, TheFileDialogsNameTheGameFilesInEnglish) {
    struct Case {
        int command;
        std::vector<std::string> types;
    };
    const Case cases[] = {
        {kMenuOpen, {"Game file (*.dat)"}},
        {kMenuSaveAs, {"Game file (*.dat)", "All files (*.*)"}},
    };
    for (const Case& c : cases) {
        sFileTypes.clear();
        sFileDialogSeen = false;
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, ReadAndCancelFileDialog);
        Command(c.command);
        KillTimer(nullptr, timer);
        Pump();
        EXPECT_TRUE(sFileDialogSeen) << c.command;
        EXPECT_EQ(sFileTypes, c.types) << c.command;
    }
}
