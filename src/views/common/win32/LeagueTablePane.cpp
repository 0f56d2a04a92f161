/*
 * Draws the league standings as a table whose columns after the name shift with the widest player
 * name. Refresh fetches a result list and a player list, sets the scroll range when the row count
 * has changed and measures the names; Draw then reads only these stored lists, joining each result
 * row to its player through the row's player number. The pane holds both lists and disposes of
 * them before fetching new ones and on destruction. The Doppelkopf and Schafkopf variants differ
 * only in how a style code becomes a text.
 */
#include "views/common/win32/LeagueTablePane.h"

#include <algorithm>
#include <string>

#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "views/common/DoppelkopfGameNames.h"
#include "views/common/win32/SeriesBlockSource.h"
#include "views/common/win32/SeriesSheet.h"

namespace {

constexpr int kHeaderBase = 15;
constexpr int kHeaderLineY = 17;
constexpr int kFirstRowBase = 30;
constexpr int kRightMargin = 15;
constexpr int kNameRoom = 15; // w: the widest name and this
constexpr int kColumnGap = 2;
constexpr int kResultHeader = 2;
// Fixed columns from the left, and those after the name from w.
constexpr int kPositionLabelX = 3;
// The position text has 25 - 5 - 2 = 18 pixels: from here to the column's line, less the gap.
constexpr int kPositionX = 5;
constexpr int kNameX = 30;
constexpr int kPositionLineX = 25;
constexpr int kNameLine = 20;
constexpr int kStyleX = 25;
constexpr int kStyleLabelX = 40;
constexpr int kStyleLine = 105;
constexpr int kGamesLabelX = 120;
constexpr int kGamesRight = 139;
constexpr int kGamesLine = 145;
constexpr int kPointsLabelX = 150;
constexpr int kPointsRight = 205;
constexpr int kPointsLine = 215;
constexpr int kScoreLabelX = 220;
constexpr int kScoreRight = 255;
constexpr int kScoreWidth = 40; // from its line to its right end
// The labels.
constexpr int kPositionLabel = 1711;
constexpr int kNameLabel = 1712;
constexpr int kStyleLabel = 1713;
constexpr int kGamesLabel = 1714;
constexpr int kPointsLabel = 1715;
constexpr int kScoreLabel = 1716;

int ResultRows(Handle list) {
    return BlockRows(list, 0, kResultHeader, kStandingsRowSize);
}

// The buffer is emptied first, so a negative index, a code without a name, leaves an empty text
// and not what the buffer held before.
char* StyleText(char* buffer, int index) {
    buffer[0] = '\0';
    if (index >= 0)
        GetIndString(buffer, StringList::kFourSeatNotes, static_cast<std::int16_t>(index));
    return buffer;
}

} // namespace

LeagueTablePane::~LeagueTablePane() {
    DisposeBlock(&resultList);
    DisposeBlock(&playerList);
}

void LeagueTablePane::InitSide(GameController* paneController, HWND paneWindow,
                               Settings* paneSettings, ControlRef vertical, ControlRef horizontal,
                               TablePane* table) {
    // A width of 0 means not measured yet: it makes the next Refresh with a window measure the
    // names.
    resultList = playerList = nullptr;
    nameWidth = 0;
    ScoreSheetPane::InitSide(paneController, paneWindow, paneSettings, vertical, horizontal, table);
}

// The old lists are disposed of before their handles are overwritten. The range is set only for a
// changed row count, because SetScrollRange moves the bar to the top; with the same count the
// reader keeps the place. shownRows starts at -1, so even an empty table differs from it at first.
void LeagueTablePane::Refresh() {
    DisposeBlock(&resultList);
    resultList = FetchSeriesResultList();
    DisposeBlock(&playerList);
    playerList = FetchSeriesPlayerList();
    // A league that has begun since the window opened has rows the bar does not know yet.
    if (ResultRows(resultList) != shownRows)
        SetScrollRange(ResultRows(resultList));
    // A width once found is kept until InitSide clears it. Without a window there is no port to
    // measure in, so the width stays 0 and a later Refresh tries again.
    if (nameWidth != 0 || !window)
        return;
    PortScope port(window);
    // The names must be measured in the same text that Draw sets, or the column would not fit
    // them.
    UseSeriesText();
    int widest = 0;
    for (int player = 0; player < PlayerListRows(playerList); ++player)
        widest = std::max(widest, StringWidth(PlayerListName(playerList, player).c_str()));
    nameWidth = static_cast<std::int16_t>(widest);
}

int LeagueTablePane::GetFooterHeight() {
    return 0;
}

int LeagueTablePane::GetLineCount() {
    return ResultRows(resultList);
}

void LeagueTablePane::SetScrollRange(int lines) {
    ScoreSheetPane::SetScrollRange(lines);
    // Remembered here and not in Refresh, so that a range set by another caller counts as well.
    shownRows = lines;
    SetControlValue(verticalBar, 0);
}

// shift moves the columns with the horizontal bar, and w places those after the name. Draw passes
// the same two values for the rows, which keeps labels and rows in line.
void LeagueTablePane::DrawHeader(const RECT& rect, int shift, int w) {
    const int x = rect.left + shift, base = rect.top + kHeaderBase;
    // Each label may run up to the next one: a label cut at its column's line would read
    // "P..." for the position.
    const struct {
        int label, left, next;
    } labels[] = {
        {kPositionLabel, x + kPositionLabelX, x + kNameX},
        {kNameLabel, x + kNameX, x + w + kStyleLabelX},
        {kStyleLabel, x + w + kStyleLabelX, x + w + kGamesLabelX},
        {kGamesLabel, x + w + kGamesLabelX, x + w + kPointsLabelX},
        {kPointsLabel, x + w + kPointsLabelX, x + w + kScoreLabelX},
        {kScoreLabel, x + w + kScoreLabelX, x + w + kScoreLabelX + kScoreWidth + kRightMargin},
    };
    // The position label gets 30 - 3 - 2 = 25 pixels and may so run past its column's line at 25,
    // up to 28.
    for (const auto& label : labels)
        DrawColumnText(SheetString(label.label), label.left, base,
                       label.next - label.left - kColumnGap, kSeriesTextSize);
    // This line takes no shift: it spans the window however far the columns are scrolled sideways.
    DrawSheetLine(rect.left, rect.top + kHeaderLineY, rect.right - kRightMargin,
                  rect.top + kHeaderLineY);
    for (int lineX : {x + kPositionLineX, x + w + kNameLine, x + w + kStyleLine, x + w + kGamesLine,
                      x + w + kPointsLine})
        DrawSheetLine(lineX, rect.top, lineX, rect.bottom);
}

void LeagueTablePane::Draw(const RECT*) {
    PortScope port(window);
    RECT rect;
    PrepareDraw(0, &rect);
    const int shift = -ScrollOffset();
    const int w = nameWidth + kNameRoom;
    const int x = rect.left + shift;
    UseSeriesText();
    DrawHeader(rect, shift, w);
    // Without settings the plain sums are shown.
    const bool tournament = settings && settings->body.skatTournamentPoints;
    const int rows = ResultRows(resultList);
    // The bar counts whole rows: its value is the first row drawn, directly under the header.
    int index = std::max(0, static_cast<int>(GetControlValue(verticalBar)));
    for (int base = rect.top + kFirstRowBase; base < rect.bottom && index < rows;
         base += kScoreLineHeight, ++index) {
        const auto row = BlockRow<StandingsRow>(resultList, kResultHeader, index);
        char style[256];
        GetStyleName(style, PlayerListStyle(playerList, row.player));
        DrawColumnText(std::to_string(row.place), x + kPositionX, base,
                       kPositionLineX - kPositionX - kColumnGap, kSeriesTextSize);
        // With a widest name of 100 pixels w is 115, and the text may take 115 + 20 - 2 - 30 = 103
        // pixels: the widest name fits with 3 to spare.
        DrawColumnText(PlayerListName(playerList, row.player), x + kNameX, base,
                       w + kNameLine - kColumnGap - kNameX, kSeriesTextSize);
        DrawColumnText(style, x + w + kStyleX, base, kStyleLine - kStyleX - kColumnGap, kSeriesTextSize);
        DrawColumnTextRight(std::to_string(row.tables), x + w + kGamesRight, base,
                            kGamesRight - kStyleLine - kColumnGap, kSeriesTextSize);
        // Points and score must follow the same setting, or one row would mix tournament and plain
        // values.
        DrawColumnTextRight(std::to_string(tournament ? row.tournamentTotalSum : row.plainTotalSum),
                            x + w + kPointsRight, base, kPointsRight - kGamesLine - kColumnGap,
                            kSeriesTextSize);
        DrawColumnTextRight(std::to_string(tournament ? row.tournamentPlaceSum : row.plainPlaceSum),
                            x + w + kScoreRight, base, kScoreRight - kPointsLine - kColumnGap,
                            kSeriesTextSize);
    }
    ClipToWindow();
}

// The league's Doppelkopf codes run one level further than the table's labels: 26 to 29 are
// the "(P)" labels after "(P-LA)".
char* DoppelkopfLeagueTablePane::GetStyleName(char* buffer, int code) {
    // Code 26 gives index 164 and code 29 gives 167. These codes are caught before the table's own
    // lookup, which serves the rest.
    constexpr int kLastLevelFirst = 26, kLastLevelLast = 29, kLastLevelIndex = 164;
    if (code >= kLastLevelFirst && code <= kLastLevelLast)
        return StyleText(buffer, kLastLevelIndex + code - kLastLevelFirst);
    return StyleText(buffer, DoppelkopfStyleNameIndex(code));
}

char* SchafkopfLeagueTablePane::GetStyleName(char* buffer, int code) {
    return StyleText(buffer, SchafkopfStyleNameIndex(code));
}
