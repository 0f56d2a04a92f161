/*
 * Fetches the pairing table of the series, derives the names of the qualified players from it and
 * draws both as one scrolling list under a header that stays in place. Refresh fills the two
 * blocks, the four-seat flag and lineCount that Draw reads, so a change in the series shows after
 * the next Refresh. CurrentLayout turns the counts in the blocks into line numbers; Draw walks
 * down from the scrolled line and DrawLine decides by the number what stands there. The pane owns
 * both blocks and disposes of them when they are replaced or when it is destroyed.
 */
#include "views/common/win32/TournamentPane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "settings/Settings.h"
#include "tournament/DisplayBlocks.h"
#include "views/common/win32/PairingsPane.h"
#include "views/common/win32/SeriesBlockSource.h"
#include "views/common/win32/SeriesSheet.h"

namespace {

constexpr int kLineHeight = 13;
constexpr int kHeaderBase = 15;
constexpr int kHeaderLineY = 18;
constexpr int kTournamentFirstLineBase = 32;
constexpr int kShortLineRise = 5;    // the empty line after a heading is shorter
constexpr int kHeadingLineRise = 14; // a heading's line above its base line
constexpr int kRightMargin = 15;
constexpr int kExtraLines = 10; // headings and gaps around the rows
constexpr int kNamesPerLine = 4;
constexpr int kNameColumn = 110; // the names at 10, 120, 230, 340
constexpr int kFirstNameX = 10;
constexpr int kHeadingX = 20;
constexpr int kTournamentNumberX = 4;
constexpr int kNamesX = 30;
constexpr int kFirstListStatusX = 330;
constexpr int kPlayoffStatusX = 300;
constexpr int kTournamentColumnGap = 4;
constexpr int kStatusWidth = 60;
constexpr int kFourthNameWidth = 110; // a fourth name with its points, at tables of four
constexpr int kHeaderX[3] = {3, 90, 240};
constexpr int kThreeNames = 3;
constexpr int kFourNames = 4;
constexpr int kQualifiedHead = 2;
// The labels.
constexpr int kQualifiedLabel = 1723;
constexpr int kOwnResultsLabel = 1724;
constexpr int kPlayoffLabel = 1725;
constexpr int kPlayoffNotBegun = 1726;
constexpr int kPlayoffBegun = 1727;
constexpr int kHeaderLabels[3] = {1728, 1729, 1730};
// The pairing table's header words.
constexpr int kFirstRowsOffset = 2;
constexpr int kHeaderWordOffsets[3] = {4, 6, 8}; // round, pairings, players
constexpr int kPlayoffOffset = 10;

} // namespace

TournamentPane::~TournamentPane() {
    DisposeBlock(&qualifiedList);
    DisposeBlock(&pairingTable);
}

void TournamentPane::InitSide(GameController* paneController, HWND paneWindow,
                              Settings* paneSettings, ControlRef vertical, ControlRef horizontal,
                              TablePane* table) {
    // The blocks and the count start empty before the base class sets up the window, so a call
    // arriving during that setup would find no table and no lines.
    qualifiedList = pairingTable = nullptr;
    lineCount = 0;
    ScoreSheetPane::InitSide(paneController, paneWindow, paneSettings, vertical, horizontal, table);
}

TournamentPane::Layout TournamentPane::CurrentLayout() const {
    Layout layout;
    layout.rows = BlockRows(pairingTable, 0, kPairingDisplayHeaderSize, kPairingDisplayRowSize);
    // The count stored in the block is held within the rows really present, so a line of the first
    // list cannot lead to a row beyond them.
    layout.firstRows = std::clamp(BlockWord(pairingTable, kFirstRowsOffset), 0, layout.rows);
    layout.qualified = std::max(0, BlockWord(qualifiedList, 0));
    layout.namesEnd = layout.qualified / kNamesPerLine + 3;
    layout.firstListEnd = layout.namesEnd + 3 + layout.firstRows;
    layout.pairings = BlockWord(pairingTable, kHeaderWordOffsets[1]);
    // The playoff flag is a single byte. The size is tested first, so a block that ends before it
    // counts as having no playoff and is not read past its end.
    layout.playoff = pairingTable && GetHandleSize(pairingTable) > kPlayoffOffset &&
                     static_cast<const std::uint8_t*>(pairingTable)[kPlayoffOffset] != 0;
    return layout;
}

// The order matters: the qualified names come from the new pairing table, and the line count needs
// both.
void TournamentPane::Refresh() {
    DisposeBlock(&pairingTable);
    pairingTable = FetchSeriesPairingTable(settings ? settings->body.seriesPlayers : 0);
    const std::int32_t before = lineCount;
    BuildQualifiedList();
    fourSeatRows = false;
    const int rows = pairingTable ? CurrentLayout().rows : 0;
    for (int i = 0; i < rows && !fourSeatRows; ++i)
        fourSeatRows = RowSeats(BlockRow<PairingDisplayRow>(pairingTable, kPairingDisplayHeaderSize,
                                                            i)) == kFourNames;
    // Without a table (no series) the window stays empty.
    lineCount = pairingTable ? CurrentLayout().rows + kExtraLines +
                                   BlockWord(qualifiedList, 0) / kNamesPerLine + 1
                             : 0;
    if (lineCount != before)
        SetScrollRange(lineCount);
}

int TournamentPane::NamesExtra() const {
    return fourSeatRows ? kFourthNameWidth : 0;
}

int TournamentPane::GetContentWidth() {
    return ScoreSheetPane::GetContentWidth() + NamesExtra();
}

// A row of a table of four names its fourth seat; a table of three leaves it empty.
int TournamentPane::RowSeats(const PairingDisplayRow& row) {
    return row.names[kFourNames - 1][0] != '\0' ? kFourNames : kThreeNames;
}

// A table's winner qualifies: of each row the first seat with a person, when it came first (the
// highest place: 2 at a table of three, 3 at a table of four).
void TournamentPane::BuildQualifiedList() {
    DisposeBlock(&qualifiedList);
    // A row carries places for both ways of scoring, and the setting at the time of the refresh
    // picks the one that decides who qualifies. Without settings the plain places count.
    const bool tournament = settings && settings->body.skatTournamentPoints;
    const int rows = BlockRows(pairingTable, 0, kPairingDisplayHeaderSize, kPairingDisplayRowSize);
    std::vector<std::string> names;
    for (int i = 0; i < rows; ++i) {
        const auto row = BlockRow<PairingDisplayRow>(pairingTable, kPairingDisplayHeaderSize, i);
        const int seats = RowSeats(row);
        // The loop ends at the first seat not marked missing, winner or not, so a row adds at most
        // one name. At a table of three with seat 0 missing, seat 1 is added with place 2; with
        // place 1 the row adds nobody, whatever seat 2 reached.
        for (int seat = 0; seat < seats; ++seat) {
            if (row.missing[seat] != 0)
                continue;
            const std::uint8_t place =
                tournament ? row.tournamentPlaces[seat] : row.plainPlaces[seat];
            if (place == seats - 1)
                names.push_back(BlockName(row.names[seat], kDisplayNameBytes));
            break;
        }
    }
    const int count = static_cast<int>(names.size());
    // A 16-bit count comes first, then name fields of fixed size, so name i begins at 2 + i *
    // kDisplayNameBytes, the same sum QualifiedName uses. A player who qualifies in two rows has
    // two entries.
    qualifiedList = NewHandle(kQualifiedHead + count * kDisplayNameBytes);
    if (!qualifiedList)
        return;
    auto* bytes = static_cast<std::uint8_t*>(qualifiedList);
    const std::int16_t head = static_cast<std::int16_t>(count);
    std::memcpy(bytes, &head, sizeof head);
    for (int i = 0; i < count; ++i)
        std::strncpy(reinterpret_cast<char*>(bytes + kQualifiedHead + i * kDisplayNameBytes),
                     names[i].c_str(), kDisplayNameBytes - 1);
}

// An index past the last name gives an empty text, so DrawLine can ask for four names on a line
// that holds fewer.
std::string TournamentPane::QualifiedName(int i) const {
    const int count = BlockRows(qualifiedList, 0, kQualifiedHead, kDisplayNameBytes);
    if (i < 0 || i >= count)
        return {};
    return BlockName(static_cast<const char*>(qualifiedList) + kQualifiedHead +
                         i * kDisplayNameBytes,
                     kDisplayNameBytes);
}

int TournamentPane::GetFooterHeight() {
    return 0;
}

int TournamentPane::GetLineCount() {
    return lineCount - 2;
}

std::string TournamentPane::RowNames(const PairingDisplayRow& row) const {
    const bool tournament = settings && settings->body.skatTournamentPoints;
    return PairingNamesText(row.names, tournament ? row.tournamentTotals : row.plainTotals,
                            RowSeats(row));
}

// The window reads from its top: the round, the qualified players and the player's own results
// come first. A new range keeps the position the player scrolled to (a new window its top),
// where a score sheet would scroll to its newest line.
void TournamentPane::SetScrollRange(int lines) {
    // The position has to be read before the base class sets the range and moves it. It is then
    // put back within the new maximum: a bar at 12 whose maximum becomes 8 ends at 8.
    const std::int32_t shown = GetControlValue(verticalBar);
    ScoreSheetPane::SetScrollRange(lines);
    SetControlValue(verticalBar, std::min(shown, GetControlMaximum(verticalBar)));
}

void TournamentPane::DrawHeader(const RECT& rect, int shift) {
    for (int k = 0; k < 3; ++k) {
        char text[300];
        std::snprintf(text, sizeof text, "%s %hd", SheetString(kHeaderLabels[k]).c_str(),
                      static_cast<short>(BlockWord(pairingTable, kHeaderWordOffsets[k])));
        // A column's text ends 4 pixels before the next column, so the first has 90 - 3 - 4 = 83
        // pixels; the last one has the rest of the content width.
        const int next = k < 2 ? kHeaderX[k + 1] : GetContentWidth();
        DrawColumnText(text, rect.left + kHeaderX[k] + shift, rect.top + kHeaderBase,
                       next - kHeaderX[k] - kTournamentColumnGap, kSeriesTextSize);
    }
    // The line leaves out the shift, so it keeps its place in the window when the text is scrolled
    // sideways.
    DrawSheetLine(rect.left, rect.top + kHeaderLineY, rect.right - kRightMargin,
                  rect.top + kHeaderLineY);
}

void TournamentPane::DrawHeading(const RECT& rect, int textId, int base, int shift, bool withLine) {
    if (withLine)
        DrawSheetLine(rect.left, base - kHeadingLineRise, rect.right - kRightMargin,
                      base - kHeadingLineRise);
    TextFace(kStyleBold | kStyleUnderline);
    DrawColumnText(SheetString(textId), rect.left + kHeadingX + shift, base,
                   GetContentWidth() - kHeadingX, kSeriesTextSize);
    // The rows drawn after a heading set no style themselves and would otherwise come out bold and
    // underlined.
    TextFace(0);
}

void TournamentPane::DrawRow(const RECT& rect, int row, int number, int statusX, int base,
                             int shift) {
    const auto data = BlockRow<PairingDisplayRow>(pairingTable, kPairingDisplayHeaderSize, row);
    const int x = rect.left + shift;
    DrawColumnText(std::to_string(number), x + kTournamentNumberX, base, kNamesX - kTournamentNumberX - kTournamentColumnGap,
                   kSeriesTextSize);
    // At tables of four the names take a fourth name's room more, and the status stands after it.
    const int status = statusX + NamesExtra();
    // The names end 4 pixels before the status: 330 - 30 - 4 = 296 pixels in the first list, 406
    // when a fourth name is allowed for.
    DrawColumnText(RowNames(data), x + kNamesX, base, status - kNamesX - kTournamentColumnGap,
                   kSeriesTextSize);
    DrawColumnText(PairingStatusText(data.status), x + status, base, kStatusWidth, kSeriesTextSize);
}

// Numbers that match no case, such as namesEnd + 1 and firstListEnd + 1, draw nothing and become
// gaps of full height.
int TournamentPane::DrawLine(const RECT& rect, const Layout& layout, int line, int base,
                             int shift) {
    const int e = layout.namesEnd, s = layout.firstListEnd;
    if (line == 1) {
        DrawHeading(rect, kQualifiedLabel, base, shift, false);
    } else if (line == 2 || line == e + 3) {
        // Draw then steps 13 - 5 = 8 pixels, which brings the list closer to its heading.
        return kShortLineRise;
    } else if (line >= 3 && line <= e) {
        for (int k = 0; k < kNamesPerLine; ++k)
            DrawColumnText(QualifiedName(kNamesPerLine * (line - 3) + k),
                           rect.left + kFirstNameX + kNameColumn * k + shift, base,
                           kNameColumn - kTournamentColumnGap, kSeriesTextSize);
    } else if (line == e + 2) {
        DrawHeading(rect, kOwnResultsLabel, base, shift, true);
    } else if (line >= e + 4 && line <= s) {
        DrawRow(rect, s - line, line - e - 3, kFirstListStatusX, base, shift);
    } else if (line == s + 2) {
        // With exactly one pairing the heading is left out, unless the playoff flag is set.
        if (layout.pairings != 1 || layout.playoff)
            DrawHeading(rect, kPlayoffLabel, base, shift, true);
    } else if (line > s + 3) {
        // Equal counts mean that no row follows the first list. One sentence then stands in place
        // of the playoff rows, and the lines after it stay blank.
        if (layout.rows == layout.firstRows) {
            if (line == s + 4 && layout.pairings != 1)
                DrawColumnText(SheetString(layout.playoff ? kPlayoffBegun : kPlayoffNotBegun),
                               rect.left + kHeadingX + shift, base, GetContentWidth() - kHeadingX,
                               kSeriesTextSize);
        } else if (const int row = line - s - 4 + layout.firstRows; row < layout.rows) {
            // Playoff rows keep the order of the table: line s + 4 shows row firstRows as number
            // 1.
            DrawRow(rect, row, line - s - 3, kPlayoffStatusX, base, shift);
        }
    }
    return 0;
}

void TournamentPane::Draw(const RECT*) {
    PortScope port(window);
    RECT rect;
    PrepareDraw(0, &rect);
    const int shift = -ScrollOffset();
    UseSeriesText();
    DrawHeader(rect, shift);
    const Layout layout = CurrentLayout();
    int line = std::max(0, static_cast<int>(GetControlValue(verticalBar))) + 1;
    // The rise that DrawLine answers shortens the step to the next line only after the current one
    // is drawn. A lineCount of 0 ends the loop at once and leaves the header alone.
    for (int base = rect.top + kTournamentFirstLineBase; base < rect.bottom && line <= lineCount; ++line)
        base += kLineHeight - DrawLine(rect, layout, line, base, shift);
    ClipToWindow();
}
