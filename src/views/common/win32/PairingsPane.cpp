/*
 * Shows one game day's tables with their players, status and places, and lets the user choose the
 * day from a combo box. InitSide takes the current day from the game setup; Refresh fetches that
 * day's table and rebuilds the combo from the number of days the table states. A choice in the
 * combo reaches HandleCommand, which reads the day back from the entry's text, stores it in
 * gameDay and calls Refresh again. Draw works from the fetched table alone. The four-seat pane
 * shares this whole path and replaces only the seat count, the status column's place and the two
 * row texts.
 */
#include "views/common/win32/PairingsPane.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "ResourceIds.h"
#include "platform/Alerts.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "settings/Settings.h"
#include "tournament/SeatRequests.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/SeriesBlockSource.h"
#include "views/common/win32/SeriesSheet.h"

namespace {

constexpr int kPageTextSize = 12;
constexpr int kHeaderBase = 34;
constexpr int kHeaderLineY = 36;
// The column lines start below the game-day line that DrawPage writes at base 17.
constexpr int kColumnLinesTop = 22;
constexpr int kFirstRowBase = 49;
constexpr int kRightMargin = 15;
constexpr int kNumberX = 4;
constexpr int kNamesX = 30;
constexpr int kNamesLineX = 25;
constexpr int kPointsAfterStatus = 50; // the points column follows the status column
constexpr int kLineBeforeColumn = 5;   // a column's line stands this far left of its text
constexpr int kColumnGap = 2;          // room between a text and the next column's line
constexpr int kPointsWidth = 100;
constexpr int kThreeSeatStatusX = 355;
// The status column stands 50 pixels further right than for three seats, which widens the names
// from 355 - 5 - 2 - 30 = 318 pixels to 368.
constexpr int kFourSeatStatusX = 405;
constexpr int kPageLabelX = 30;
constexpr int kPageDayX = 100;
constexpr int kPageBase = 17;
// The day list: near its end every day; before, a window of days around the day shown.
constexpr int kDaysBeforeEnd = 30;
constexpr int kFirstDays = 30;
constexpr int kDaysBefore = 10;
constexpr int kDaysAfter = 9;
constexpr int kMoreEntryMark = 1; // "..." has "." as its second character

constexpr int kGameDayLabel = 1695;
constexpr int kNamesLabel = 1717;
constexpr int kStatusLabel = 1718;
constexpr int kPointsLabel = 1719;
constexpr int kPlayedText = 1720;
constexpr int kOpenText = 1721;
constexpr int kInGameText = 1722;

constexpr int kDayTableDayCount = 4; // the game-day table's word of the number of days

// The header and row sizes must be those Draw hands to BlockRow, or the count would not match the
// rows read.
int RowCount(Handle table) {
    return BlockRows(table, 0, kGameDayDisplayHeaderSize, kGameDayDisplayRowSize);
}

} // namespace

// A status outside the three known ones gives an empty text, so its column stays blank.
std::string PairingStatusText(int status) {
    switch (status) {
    case kDisplayOpen:
        return SheetString(kOpenText);
    case kDisplayDone:
        return SheetString(kPlayedText);
    case kDisplayAtTable:
        return SheetString(kInGameText);
    default:
        return {};
    }
}

// Joins the seats in order, for example "A (12) - B (-3) - C (0)". Both arrays must hold at least
// `seats` entries. The longest 32-bit number, with its sign, makes an item of 14 characters, well
// inside the buffer.
std::string PairingNamesText(const char (*names)[kDisplayNameBytes], const std::int32_t* points,
                             int seats) {
    std::string text;
    for (int seat = 0; seat < seats; ++seat) {
        char item[32];
        std::snprintf(item, sizeof item, " (%ld)", static_cast<long>(points[seat]));
        text += (seat ? " - " : "") + BlockName(names[seat], kDisplayNameBytes) + item;
    }
    return text;
}

PairingsPane::~PairingsPane() {
    DisposeBlock(&gameDayTable);
}

void PairingsPane::InitSide(GameController* paneController, HWND paneWindow, Settings* paneSettings,
                            ControlRef vertical, ControlRef horizontal, TablePane* table) {
    gameDayTable = nullptr;
    RefreshGameSetup();
    // The size is checked before the block is read as a GameSetupBlock; a missing or shorter block
    // leaves gameDay as it was. Days count from 1, so a stored 0 becomes day 1.
    if (gGameSetup && GetHandleSize(gGameSetup) >= static_cast<int>(sizeof(GameSetupBlock)))
        gameDay = std::max<std::int16_t>(
            1, static_cast<const GameSetupBlock*>(gGameSetup)->currentGameDay);
    gameDayList = kGameDayCombo;
    ScoreSheetPane::InitSide(paneController, paneWindow, paneSettings, vertical, horizontal, table);
}

// The table comes first because FillDayList reads the number of days from it.
void PairingsPane::Refresh() {
    DisposeBlock(&gameDayTable);
    gameDayTable = FetchSeriesGameDayTable(gameDay);
    FillDayList();
}

void PairingsPane::FillDayList() {
    if (!window)
        return;
    SendDlgItemMessageA(window, gameDayList, CB_RESETCONTENT, 0, 0);
    const int days = BlockWord(gameDayTable, kDayTableDayCount);
    int first = 1, last = days;
    // Of 60 days, day 25 lists 15 to 34 and day 5 lists 1 to 30, both followed by "..."; from day
    // 30 on all 60 are listed. Such a window ends before the last day, since the day shown is more
    // than 30 days from the end.
    const bool window20 = gameDay < days - kDaysBeforeEnd;
    if (window20) {
        first = gameDay <= kDaysBefore ? 1 : gameDay - kDaysBefore;
        last = gameDay <= kDaysBefore ? kFirstDays : gameDay + kDaysAfter;
    }
    int shown = -1;
    for (int day = first; day <= last; ++day) {
        char text[16];
        std::snprintf(text, sizeof text, "%d.", day);
        // The combo's own answer is kept as the index, which holds even if the combo sorts its
        // entries.
        const LRESULT index = SendDlgItemMessageA(window, gameDayList, CB_ADDSTRING, 0,
                                                  reinterpret_cast<LPARAM>(text));
        if (day == gameDay)
            shown = static_cast<int>(index);
    }
    if (window20)
        SendDlgItemMessageA(window, gameDayList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("..."));
    // If the day shown is not in the list, shown is still -1, which clears the selection. Setting
    // the selection by message sends no change notice, so a refill does not lead back into
    // HandleCommand.
    SendDlgItemMessageA(window, gameDayList, CB_SETCURSEL, shown, 0);
}

void PairingsPane::HandleCommand(int code) {
    if (code != 1 || !window)
        return;
    const LRESULT selected = SendDlgItemMessageA(window, gameDayList, CB_GETCURSEL, 0, 0);
    if (selected == CB_ERR)
        return;
    char text[64] = "";
    const LRESULT length = SendDlgItemMessageA(window, gameDayList, CB_GETLBTEXTLEN, selected, 0);
    // CB_GETLBTEXT copies without a limit, so the length must leave room for the ending zero. An
    // empty entry is refused too, as the last character is cut off by its index below.
    if (length <= 0 || length >= static_cast<LRESULT>(sizeof text))
        return;
    SendDlgItemMessageA(window, gameDayList, CB_GETLBTEXT, selected,
                        reinterpret_cast<LPARAM>(text));
    text[length - 1] = '\0'; // the day's "." (or the last "." of "...")
    // "5." is now "5" with the ending zero in second place, "12." is "12" with a digit there; only
    // "..." still has a point.
    if (text[kMoreEntryMark] == '.') {
        SysBeep(1);
        InvalidateRect(window, nullptr, TRUE);
        // The day does not change: rebuilding the list puts the selection back from "..." to the
        // day shown.
        Refresh();
        return;
    }
    std::int32_t day = 0;
    StringToNum(text, &day);
    if (day == gameDay)
        return;
    InvalidateRect(window, nullptr, TRUE);
    // The new day must be stored before Refresh, which fetches the table by gameDay and lays the
    // list's window around it.
    gameDay = static_cast<std::int16_t>(day);
    Refresh();
}

int PairingsPane::GetFooterHeight() {
    return 0;
}

int PairingsPane::GetLineCount() {
    return RowCount(gameDayTable);
}

int PairingsPane::Seats() const {
    return 3;
}

int PairingsPane::StatusX() const {
    return kThreeSeatStatusX;
}

// Totals and places are chosen by the same setting, here and in PlacesText, so that a row shows
// values of one kind. Without settings both are the plain ones.
std::string PairingsPane::NamesText(const GameDayDisplayRow& row) {
    const bool tournament = settings && settings->body.skatTournamentPoints;
    return PairingNamesText(row.names, tournament ? row.tournamentTotals : row.plainTotals, 3);
}

std::string PairingsPane::PlacesText(const GameDayDisplayRow& row) {
    const bool tournament = settings && settings->body.skatTournamentPoints;
    const std::uint8_t* places = tournament ? row.tournamentPlaces : row.plainPlaces;
    char text[32];
    // The places are bytes and are widened to match the format; places 1, 3 and 2 read "1:3:2", in
    // the order of the names.
    std::snprintf(text, sizeof text, "%hd:%hd:%hd", static_cast<short>(places[0]),
                  static_cast<short>(places[1]), static_cast<short>(places[2]));
    return text;
}

int FourSeatPairingsPane::Seats() const {
    return 4;
}

int FourSeatPairingsPane::StatusX() const {
    return kFourSeatStatusX;
}

// Four-seat rows take the plain totals and places whatever the Skat tournament setting says.
std::string FourSeatPairingsPane::NamesText(const GameDayDisplayRow& row) {
    return PairingNamesText(row.names, row.plainTotals, 4);
}

std::string FourSeatPairingsPane::PlacesText(const GameDayDisplayRow& row) {
    char text[32];
    std::snprintf(text, sizeof text, "%hd:%hd:%hd:%hd", static_cast<short>(row.plainPlaces[0]),
                  static_cast<short>(row.plainPlaces[1]), static_cast<short>(row.plainPlaces[2]),
                  static_cast<short>(row.plainPlaces[3]));
    return text;
}

void PairingsPane::DrawHeader(const RECT& rect, int shift) {
    const int statusX = static_cast<int>(rect.left) + StatusX() + shift;
    const int pointsX = statusX + kPointsAfterStatus;
    const int namesX = static_cast<int>(rect.left) + kNamesX + shift;
    const int top = rect.top + kHeaderBase;
    DrawColumnText(SheetString(kNamesLabel), namesX, top,
                   statusX - kLineBeforeColumn - kColumnGap - namesX, kSeriesTextSize);
    DrawColumnText(SheetString(kStatusLabel), statusX, top,
                   kPointsAfterStatus - kLineBeforeColumn - kColumnGap, kSeriesTextSize);
    DrawColumnText(SheetString(kPointsLabel), pointsX, top, kPointsWidth, kSeriesTextSize);
    DrawSheetLine(rect.left, rect.top + kHeaderLineY, rect.right - kRightMargin,
                  rect.top + kHeaderLineY);
    // The names' line comes out at rect.left + 25 + shift; the other two stand 5 pixels left of
    // their texts, and the texts end 2 pixels before them.
    for (int x :
         {namesX - kNamesX + kNamesLineX, statusX - kLineBeforeColumn, pointsX - kLineBeforeColumn})
        DrawSheetLine(x, rect.top + kColumnLinesTop, x, rect.bottom);
}

void PairingsPane::Draw(const RECT*) {
    PortScope port(window);
    RECT rect;
    PrepareDraw(0, &rect);
    const int shift = -ScrollOffset();
    UseSeriesText();
    DrawHeader(rect, shift);
    const int rows = RowCount(gameDayTable);
    const int statusX = rect.left + StatusX() + shift;
    const int namesX = rect.left + kNamesX + shift;
    // The bar's value is the first row drawn, so rows scroll as wholes.
    int index = std::max(0, static_cast<int>(GetControlValue(verticalBar)));
    for (int base = rect.top + kFirstRowBase; base < rect.bottom && index < rows;
         base += kScoreLineHeight, ++index) {
        const auto row =
            BlockRow<GameDayDisplayRow>(gameDayTable, kGameDayDisplayHeaderSize, index);
        // The number is the row's place in the table, not on the screen: with the bar at 5 the top
        // row reads "6.", without the point.
        DrawColumnText(std::to_string(index + 1), rect.left + kNumberX + shift, base,
                       kNamesLineX - kNumberX - kColumnGap, kSeriesTextSize);
        DrawColumnText(NamesText(row), namesX, base,
                       statusX - kLineBeforeColumn - kColumnGap - namesX, kSeriesTextSize);
        DrawColumnText(PairingStatusText(row.status), statusX, base,
                       kPointsAfterStatus - kLineBeforeColumn - kColumnGap, kSeriesTextSize);
        DrawColumnText(PlacesText(row), statusX + kPointsAfterStatus, base, kPointsWidth,
                       kSeriesTextSize);
    }
    if (Seats() == 3) { // the three-seat sheet leaves the port's font as the table wants it
        TextFont(kFontCourierNew);
        TextSize(kPageTextSize);
    }
    ClipToWindow();
}

// Writes the day above the sheet, since the combo is a control of the window and not part of the
// drawing. The base then draws the page in the same rectangle; its answer is dropped and false
// returned.
bool PairingsPane::DrawPage(const RECT* rect, int page) {
    TextFont(kFontArial);
    TextSize(kPageTextSize);
    TextFace(0);
    MoveTo(rect->left + kPageLabelX, rect->top + kPageBase);
    DrawString(SheetString(kGameDayLabel).c_str(), false);
    MoveTo(rect->left + kPageDayX, rect->top + kPageBase);
    DrawString(std::to_string(gameDay).c_str(), false);
    ScoreSheetPane::DrawPage(rect, page);
    return false;
}
