/*
 * Draws the Skat and four-seat score sheets, scrolls them, and swaps their lists for ones an
 * installed fetcher hands over. InitSide stores the two bars, refreshes while the director runs
 * the tables and then sets the ranges. A Draw enters the window's port, lets PrepareDraw settle
 * bars and rectangle, erases, and draws header, game lines and totals from the controller's list,
 * which is looked up anew and not kept here. The bars are the shared scroll state: their values
 * give the first line and the sideways shift. DrawPage reuses Draw by setting paging and pageRect,
 * which switch off shift, clipping and erasing.
 */
#include "views/common/win32/ScoreSheetPane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/CardCodes.h"
#include "games/fourseat/FourSeatController.h"
#include "games/fourseat/GameList.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "media/DeckManager.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "views/common/DoppelkopfGameNames.h"
#include "views/common/SkatGameNames.h"
#include "views/common/win32/TableServices.h"

namespace {

constexpr int kHeaderBaseLine = 13;
constexpr int kHeaderLine = 18;
constexpr int kSheetFirstLineBase = 30;
constexpr int kSheetNumberX = 5;
constexpr int kWideNumberX = 2; // numbers from 1000 on
constexpr int kSeparatorX = 32;
constexpr int kGameX = 37;
constexpr int kSheetColumnGap = 4; // between a text and the next column's line
constexpr int kColumnWidth = 110;
constexpr int kNameWidth = 105;
constexpr int kSmallestNameSize = 7;
// This is kFourSeatX0 - kGameX, 140 - 37. A wider game text moves the seat columns by its excess
// over 103, so the three values must change together.
constexpr int kGameColumn = 103; // from the game text to the first seat column
constexpr int kFourSeatX0 = 140;
constexpr int kSkatX0 = 240;
constexpr int kFourSeatContent = 595;
// Three columns of 110 from 240 on end at exactly 570. A changed start or column width must be
// carried over here, or the horizontal range no longer matches the drawing.
constexpr int kSkatContent = 570;
constexpr int kFourSeatTextSize = 9;
constexpr int kSkatSheetTextSize = 10;
constexpr int kNumLabel = 1635;
constexpr int kGameLabel = 1634;
// Offsets from a seat column's left line.
constexpr int kPointsX = 3;
constexpr int kValueRight = 105;
// The gap of 16 to kValueRight holds both brackets of the pot's amount, because only the digits
// are measured when it is placed.
constexpr int kPotRight = 89;
// The Skat sheet: the seats' value columns end at 340 + 110 seat; the opponents' playing
// styles stand at 358 + 110 (seat - 1); the tournament footer's won and lost games end at 270
// and 295 + 110 seat.
constexpr int kSkatValueRight = 340;
constexpr int kSkatStyleX = 358;
constexpr int kSkatWonRight = 270;
constexpr int kSkatLostRight = 295;
constexpr int kSkatTournamentFooter = 29;
constexpr int kPlainFooter = 16;
constexpr int kTotalsBaseLine = 13;  // below the footer's line
constexpr int kSecondTotalsRise = 3; // the tournament line's base line above the bottom
constexpr int kMarkedNameWidth = 90; // narrower names carry the style mark
constexpr int kMarkRoom = 15;
constexpr int kSheetReText = 1622;
constexpr int kSheetContraText = 1621;
constexpr int kSheetBockRoundText = 1057;
// Entries of the Skat game names.
constexpr int kRamschName = 16;
constexpr int kPassedName = 17;
constexpr int kSheetHandName = 12; // 13 Schneider, 14 Schwarz, 15 Ouvert follow

// The static inside the function is built on first use, so a fetcher can be installed at any point
// of the start. It is empty until then, and both Refresh methods test for that.
ScoreSheetFetcher& Fetcher() {
    static ScoreSheetFetcher fetcher;
    return fetcher;
}

void DrawSheetTextAt(const char* text, int x, int baseLine) {
    MoveTo(x, baseLine);
    DrawString(text, false);
}

void DrawRightAligned(const char* text, int right, int baseLine) {
    DrawSheetTextAt(text, right - StringWidth(text), baseLine);
}

void Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineToWithPen(x2, y2);
}

// The records the handle really holds: never more than its size allows.
int RecordsPresent(Handle list) {
    if (!list)
        return 0;
    const std::int32_t size = GetHandleSize(list);
    if (size < kGameListHeaderSize)
        return 0;
    // Only whole records count: a trailing partial one is lost in the division. The size check
    // above keeps room from being negative, which the clamp needs. With room for 5 records, a
    // count of 9 gives 5 and a count of -1 gives 0.
    const int room = (size - kGameListHeaderSize) / kGameRecordSize;
    const int count = GameListHead(list)->count;
    return std::clamp(count, 0, room);
}

// The entry of the Skat game names of a list's declaration word; -1 for none.
int GetSkatGameNameIndex(int word) {
    // The order of the tests decides when several bits are set: null games come before suits,
    // suits before grand. The word 0x201 gives kSkatNullName and never reaches suit bit 1. Among
    // the suits the lowest bit wins.
    static constexpr int kNullBits[4] = {0x200, 0x400, 0x800, 0x1000};
    for (int k = 0; k < 4; ++k)
        if (word & kNullBits[k])
            return kSkatNullName + k;
    for (int suit = 0; suit < 4; ++suit)
        if (word & (1 << suit))
            return (gDeckVariant == 1 ? kSkatSecondSuitNames : 0) + suit;
    if (word & 0x10)
        return kSkatGrandName;
    if (word & 0x4000)
        return kRamschName;
    if (word & 0x2000)
        return kPassedName;
    return -1;
}

void AppendItem(char* text, int size, const char* item) {
    const std::size_t used = std::strlen(text);
    // The text is cut at the buffer's end and stays terminated. With 250 characters in a buffer of
    // 256, the comma, the blank and three characters of the item still fit.
    if (used + 1 < static_cast<std::size_t>(size))
        std::snprintf(text + used, size - used, ", %s", item);
}

// The adaptive styles' marks of the strategy codes.
const char* StyleMark(int code) {
    // Codes outside both ranges give an empty string, not null, so the caller may look at the
    // first character without a test.
    if (code >= 19 && code <= 22)
        return " (E)";
    if (code >= 29 && code <= 32)
        return " (P)";
    return "";
}

} // namespace

void SkatScoreGameText(char* text, int size, int word, int flags) {
    text[0] = '\0';
    const int index = GetSkatGameNameIndex(word);
    // A word without a game leaves the text empty even when flags are set, so Re or Contra never
    // stands alone.
    if (index < 0)
        return;
    // The names are filled on first need, and the empty grand entry is the sign that this has not
    // happened yet. It must come before the first read of the table below.
    if (gSkatGameNames[kSkatGrandName][0] == '\0')
        FillSkatGameNames();
    std::snprintf(text, size, "%s", gSkatGameNames[index]);
    // Bit k of this list belongs to name entry 12 + k. The word 0x30 therefore gives the grand
    // name (0x10) followed by entry 12 (0x20).
    static constexpr int kAnnounced[4] = {0x20, 0x40, 0x80, 0x100};
    for (int k = 0; k < 4; ++k)
        if (word & kAnnounced[k])
            AppendItem(text, size, gSkatGameNames[kSheetHandName + k]);
    char item[256];
    auto appendString = [&](int id) {
        GetIndString(item, static_cast<std::int16_t>(id), 0);
        AppendItem(text, size, item);
    };
    if (flags & kScoreFlagRe)
        appendString(kSheetReText);
    // Any of the three bits adds the Contra text, and several of them together still add it once.
    if (flags & (kScoreFlagContraSeat0 | 2 | 4))
        appendString(kSheetContraText);
    if (flags & kScoreFlagDoubling)
        appendString(kSheetBockRoundText);
}

void SetScoreSheetFetcher(ScoreSheetFetcher fetcher) {
    Fetcher() = std::move(fetcher);
}

// ---- The sheet's frame -------------------------------------------------------------------------

void ScoreSheetPane::InitSide(GameController* gameController, HWND paneWindow,
                              Settings* paneSettings, ControlRef vertical, ControlRef horizontal,
                              TablePane* table) {
    Init(gameController, paneSettings, paneWindow, nullptr);
    verticalBar = vertical;
    horizontalBar = horizontal;
    tablePane = table;
    paging = 0;
    // The bars and the controller must be stored before this. Refresh is virtual, so a four-seat
    // pane fetches its own kind of list, and the line count taken below already includes it.
    if (gDirectorRunsTables)
        Refresh();
    // While the window is being opened its slot does not hold it yet, so this reaches no bar;
    // the window sets the ranges again once it is in its slot.
    SetScrollRange(GetLineCount());
}

int ScoreSheetPane::GetContentWidth() {
    return kSkatContent;
}

int ScoreSheetPane::VisibleLines(int height) {
    return (height - GetFooterHeight()) / kScoreLineHeight;
}

int ScoreSheetPane::ScrollOffset() {
    // A page starts at the sheet's left edge whatever the bar says. In the window a bar value of 3
    // moves the sheet 12 pixels.
    return paging ? 0 : GetControlValue(horizontalBar) * kScoreColumnStep;
}

int ScoreSheetPane::HorizontalMaximum() {
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    // Rounded up, so that the sheet's right edge can be reached.
    const int hidden =
        std::max(0, GetContentWidth() - static_cast<int>(client.right - client.left));
    // For 570 pixels of content in a client 500 wide, 70 are hidden and (70 + 3) / 4 gives 18
    // steps, or 72 pixels. Plain division would give 17 steps and leave 2 pixels out of reach.
    return (hidden + kScoreColumnStep - 1) / kScoreColumnStep;
}

void ScoreSheetPane::SetScrollRange(int lines) {
    SetControlMaximum(horizontalBar, HorizontalMaximum());
    SetControlValue(horizontalBar, 0);
    RECT client = {0, 0, 0, 0};
    // The horizontal bar may just have appeared or gone, which changes the client height.
    if (window)
        GetClientRect(window, &client);
    // The 2 extra lines stand for the 30 pixels above the first game's base line. With 30 games, a
    // client height of 300 and a footer of 16, 284 / 15 gives 18 visible lines and a maximum of
    // 14. From there 17 base lines fit above the footer, enough for games 15 to 30.
    const int maximum = std::max(0, lines + 2 - VisibleLines(client.bottom - client.top));
    SetControlMaximum(verticalBar, maximum);
    SetControlValue(verticalBar, maximum);
}

int ScoreSheetPane::GetFooterHeight() {
    // Without settings the sheet has the plain footer. This height also tells DrawSkatTotals
    // whether to write the tournament line.
    return settings && settings->body.skatTournamentPoints ? kSkatTournamentFooter : kPlainFooter;
}

int ScoreSheetPane::GetLineCount() {
    Handle list = SkatList();
    return list ? SkatScoreHead(list)->count : 0;
}

// The sheet widens with its longest game text after the window has opened: the horizontal
// range follows, so that the last column can always be scrolled to. The bar keeps its position
// within the new range; a bar that appears or goes sets both ranges again through the resize.
void ScoreSheetPane::FollowContentWidth() {
    if (paging || !window || horizontalBar < kHorizontalScrollRef)
        return;
    // The bar is touched only when the range really differs, so a repaint of an unchanged sheet
    // does not set it again.
    const int wanted = HorizontalMaximum();
    if (GetControlMaximum(horizontalBar) != wanted)
        SetControlMaximum(horizontalBar, wanted);
}

void ScoreSheetPane::PrepareDraw(int footerHeight, RECT* rect) {
    // This comes before the client area is read, because a horizontal bar that appears or goes
    // changes the height used for the visible lines below.
    FollowContentWidth();
    if (paging) {
        *rect = pageRect;
    } else {
        GetClientRect(window, rect);
        ClipRect(rect);
    }
    const int n = GetLineCount();
    const int visible = (rect->bottom - rect->top - footerHeight) / kScoreLineHeight;
    const int wanted = std::max(0, n + 2 - visible);
    const std::int32_t maximum = GetControlMaximum(verticalBar);
    if (paging || maximum == wanted)
        return;
    // In a very low window the formula above asks for a range even without games. An empty sheet
    // gets 0, so there is nothing to scroll.
    if (n < 1) {
        SetControlMaximum(verticalBar, 0);
        SetControlValue(verticalBar, 0);
        return;
    }
    // A sheet at its end follows the new games; one scrolled elsewhere keeps its place.
    const bool atEnd = GetControlValue(verticalBar) >= maximum;
    SetControlMaximum(verticalBar, wanted);
    if (atEnd)
        SetControlValue(verticalBar, wanted);
}

// The sheet is drawn whole on white: a paint that reaches only a part of the window (or one
// after the lines moved) leaves no line of the drawing before under the new one.
void ScoreSheetPane::EraseSheet(const RECT& rect) {
    if (!paging)
        EraseRect(&rect);
}

void ScoreSheetPane::ClipToWindow() {
    if (paging)
        return;
    RECT client;
    GetClientRect(window, &client);
    ClipRect(&client);
}

void ScoreSheetPane::GetBounds(RECT* bounds) {
    if (paging)
        *bounds = pageRect;
    else if (window)
        GetClientRect(window, bounds);
    else
        SetRect(bounds, 0, 0, 0, 0);
}

bool ScoreSheetPane::DrawPage(const RECT* rect, int page) {
    // The 18 is the header's height. A rectangle 800 high with a footer of 16 holds 766 / 15 = 51
    // games. The minimum of 1 keeps the return value from staying true for ever on a very low
    // page.
    const int perPage =
        std::max(1, static_cast<int>((rect->bottom - rect->top - (GetFooterHeight() + 18)) /
                                     kScoreLineHeight));
    // DrawGameLines takes its first index from the vertical bar, so the bar is borrowed for the
    // page. Both positions are kept here and put back once paging is off again.
    const std::int32_t vertical = GetControlValue(verticalBar);
    const std::int32_t horizontal = GetControlValue(horizontalBar);
    SetControlValue(horizontalBar, 0);
    SetControlValue(verticalBar, (page - 1) * perPage);
    paging = 1;
    pageRect = *rect;
    Draw(rect);
    paging = 0;
    SetControlValue(verticalBar, vertical);
    SetControlValue(horizontalBar, horizontal);
    // True means that games remain after this page. Pages count from 1: with 51 games a page, page
    // 2 answers true from the 103rd game on.
    return GetLineCount() > page * perPage;
}

void ScoreSheetPane::HandleClick(int, int, int) {}

void TakeSkatScoreList(SkatController& skat, Handle list) {
    // The caller gives the handle away in both cases: it is disposed of here or passes to the
    // controller. The listener is told last, when the controller already has the new list.
    if (!IsSkatScoreListSound(list)) {
        DisposeHandle(list);
        return;
    }
    skat.TakeScoreList(list);
    if (auto& replaced = GetTableServices().gameListReplaced)
        replaced(list);
}

// The director's sheet replaces the controller's (and the document's); without one, or with a
// damaged one, the controller keeps its own.
void ScoreSheetPane::Refresh() {
    auto& fetch = Fetcher();
    // The cast also gives null for a missing controller, so that case ends here together with a
    // table of another game.
    auto* skat = dynamic_cast<SkatController*>(controller);
    if (!fetch || !skat)
        return;
    if (Handle list = fetch(controller))
        TakeSkatScoreList(*skat, list);
}

// Font and port must be set by the caller, since the widths are measured with them. The size may
// come back smaller than textSize, so callers draw first and then set their own size again.
std::string FitScoreText(const std::string& text, int width, int textSize) {
    int size = textSize;
    TextSize(size);
    while (StringWidth(text.c_str()) > width && size > kSmallestNameSize)
        TextSize(--size);
    if (StringWidth(text.c_str()) <= width)
        return text;
    // Still too wide at the smallest size: cut it and end it in "...".
    std::size_t length = text.size();
    std::string cut;
    // The length is lowered before the first try, so the text must not be empty. An empty one
    // measures 0 and has already returned for any width from 0 on. "Grand, Hand" is tried as
    // "Grand, Han...", then "Grand, Ha...". At length 0 the bare dots are returned even if they
    // are too wide.
    do {
        --length;
        cut = text.substr(0, length) + "...";
    } while (length > 0 && StringWidth(cut.c_str()) > width);
    return cut;
}

void ScoreSheetPane::DrawNameCentred(const char* name, int left, int width, int baseLine,
                                     int textSize) {
    const std::string text = FitScoreText(name, width, textSize);
    // The width is measured at the reduced size that FitScoreText left behind. A text of 65 pixels
    // in a width of 105 starts 20 pixels in.
    DrawSheetTextAt(text.c_str(), left + (width - StringWidth(text.c_str())) / 2, baseLine);
    TextSize(textSize);
}

void ScoreSheetPane::DrawHeader(const RECT& rect, int seats, int x0, int textSize) {
    const int shift = -ScrollOffset();
    char text[256];
    GetIndString(text, kNumLabel, 0);
    DrawSheetTextAt(text, rect.left + kSheetNumberX + shift, rect.top + kHeaderBaseLine);
    Line(rect.left + kSeparatorX + shift, rect.top, rect.left + kSeparatorX + shift, rect.bottom);
    GetIndString(text, kGameLabel, 0);
    DrawSheetTextAt(text, rect.left + kGameX + shift, rect.top + kHeaderBaseLine);
    for (int seat = 0; seat < seats; ++seat) {
        // x0 already contains the scroll shift, so adding shift here would count it twice. With
        // the bar at 10 the Skat sheet passes 240 - 40 = 200, and seat 1 begins at 310.
        const int left = rect.left + x0 + kColumnWidth * seat;
        DrawSeatName(seat, left, rect.top + kHeaderBaseLine, textSize);
        Line(left, rect.top, left, rect.bottom);
    }
    Line(rect.left, rect.top + kHeaderLine, rect.right, rect.top + kHeaderLine);
}

void ScoreSheetPane::DrawSeatName(int seat, int left, int baseLine, int textSize) {
    char name[kNameTextSize] = "";
    if (controller)
        controller->GetPlayerNameC(name, seat);
    const SkatScoreRecord* last = LastSkatScoreRecord(SkatList());
    TextSize(textSize);
    const int width = StringWidth(name);
    // A sheet without a Skat record, which includes the four-seat tables, and a wide name both get
    // the plain centred name.
    if (!last || width >= kMarkedNameWidth) {
        DrawNameCentred(name, left, kNameWidth, baseLine, textSize);
        return;
    }
    // The room for the mark is kept whether or not one follows. A name of 60 pixels starts at (105
    // - 75) / 2 = 15. The mark is then drawn without a move, directly where the name ended.
    DrawSheetTextAt(name, left + (kNameWidth - (width + kMarkRoom)) / 2, baseLine);
    if (const char* mark = StyleMark(last->strategyCode[seat]); *mark)
        DrawString(mark, false);
}

void ScoreSheetPane::DrawGameLines(const RECT& rect, int footer, int lines, int shift,
                                   const std::function<void(int, int)>& drawLine) {
    // The number is drawn before drawLine runs, so a callback that changes the text size must
    // restore it or the next number comes out wrong. The callbacks read records by index without a
    // check, so lines must not exceed the records present.
    int index = std::max(0, static_cast<int>(GetControlValue(verticalBar)));
    for (int base = rect.top + kSheetFirstLineBase; base < rect.bottom - footer && index < lines;
         base += kScoreLineHeight, ++index) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", index + 1);
        DrawSheetTextAt(text, rect.left + (index + 1 >= 1000 ? kWideNumberX : kSheetNumberX) + shift, base);
        drawLine(index, base);
    }
}

Handle ScoreSheetPane::SkatList() const {
    auto* skat = dynamic_cast<SkatController*>(controller);
    // The list is tested at every call, so its users get a sound list or null, also after the
    // controller has taken another one.
    return skat && IsSkatScoreListSound(skat->listHandle) ? skat->listHandle : nullptr;
}

void ScoreSheetPane::DrawSkatLine(const RECT& rect, int index, int baseLine, int shift,
                                  bool firstShown) {
    Handle list = SkatList();
    // There is no test for null here: Draw takes its line count from the same list, so a line is
    // drawn only when its record exists.
    const SkatScoreRecord& record = *SkatScoreRecordAt(list, index);
    char text[256];
    SkatScoreGameText(text, sizeof text, record.declarationWord, record.flags);
    // A long game text is drawn smaller or cut, never into the first seat's column.
    const std::string game = FitScoreText(text, kSkatX0 - kGameX - kSheetColumnGap, kSkatSheetTextSize);
    DrawSheetTextAt(game.c_str(), rect.left + kGameX + shift, baseLine);
    TextSize(kSkatSheetTextSize);
    for (int seat = 0; seat < 3; ++seat) {
        std::snprintf(text, sizeof text, "%d", record.seatValue[seat]);
        DrawRightAligned(text, rect.left + kSkatValueRight + kColumnWidth * seat + shift, baseLine);
    }
    // A style is written where it starts: on the first line shown and where it changes.
    const SkatScoreRecord* before = index > 0 ? SkatScoreRecordAt(list, index - 1) : nullptr;
    for (int seat = 1; seat < 3; ++seat) {
        const int code = record.strategyCode[seat];
        if (!firstShown && before && before->strategyCode[seat] == code)
            continue;
        if (*GetStyleName(text, code))
            DrawSheetTextAt(text, rect.left + kSkatStyleX + kColumnWidth * (seat - 1) + shift, baseLine);
    }
}

void ScoreSheetPane::DrawSkatTotals(const RECT& rect, int footer, int shift) {
    Handle list = SkatList();
    const SkatScoreHeader* head = list ? SkatScoreHead(list) : nullptr;
    const int base = rect.bottom - footer + kTotalsBaseLine;
    const bool tournament = GetFooterHeight() == kSkatTournamentFooter;
    for (int seat = 0; seat < 3; ++seat) {
        const int right = rect.left + kSkatValueRight + kColumnWidth * seat + shift;
        const int offset = kColumnWidth * seat + shift;
        char text[32];
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(head ? head->total[seat] : 0));
        DrawRightAligned(text, right, base);
        if (!tournament)
            continue;
        const int second = rect.bottom - kSecondTotalsRise;
        std::snprintf(text, sizeof text, "%d", head ? head->won[seat] : 0);
        DrawRightAligned(text, rect.left + kSkatWonRight + offset, second);
        std::snprintf(text, sizeof text, "%d", head ? head->lost[seat] : 0);
        DrawRightAligned(text, rect.left + kSkatLostRight + offset, second);
        std::snprintf(text, sizeof text, "%ld",
                      static_cast<long>(head ? head->tournamentTotal[seat] : 0));
        DrawRightAligned(text, right, second);
    }
}

void ScoreSheetPane::Draw(const RECT*) {
    // The port must be entered first, because clipping, measuring and drawing all work on the
    // current port.
    PortScope port(window);
    const int footer = GetFooterHeight();
    RECT rect;
    PrepareDraw(footer, &rect);
    EraseSheet(rect);
    // The shift is read after PrepareDraw, which may have changed the horizontal bar's range and
    // with it the position.
    const int shift = -ScrollOffset();
    TextFont(kFontArial);
    TextSize(kSkatSheetTextSize);
    TextFace(0);
    DrawHeader(rect, 3, kSkatX0 + shift, kSkatSheetTextSize);
    // Keeps the index of the first line drawn, which depends on the bar, so that DrawSkatLine
    // writes the styles there even when they did not change.
    int first = -1;
    DrawGameLines(rect, footer, GetLineCount(), shift, [&](int index, int base) {
        if (first < 0)
            first = index;
        DrawSkatLine(rect, index, base, shift, index == first);
    });
    Line(rect.left, rect.bottom - footer, rect.right, rect.bottom - footer);
    DrawSkatTotals(rect, footer, shift);
    ClipToWindow();
}

// ---- Four seats --------------------------------------------------------------------------------

Handle DoppelkopfScorePane::List() const {
    // The list is handed out unchecked. Its users go through RecordsPresent or compare the
    // handle's size before they read it.
    auto* four = dynamic_cast<FourSeatController*>(controller);
    return four ? four->gameListHandle : nullptr;
}

int DoppelkopfScorePane::GetContentWidth() {
    // Content grows by the game column's excess: a column of 123 instead of 103 makes the sheet
    // 615 wide.
    return kFourSeatContent + GameColumnWidth() - kGameColumn;
}

int DoppelkopfScorePane::GetFooterHeight() {
    // The fixed height overrides the Skat rule, so the tournament setting does not enlarge this
    // footer.
    return 16;
}

int DoppelkopfScorePane::GetLineCount() {
    return RecordsPresent(List());
}

void DoppelkopfScorePane::Refresh() {
    auto& fetch = Fetcher();
    auto* four = dynamic_cast<FourSeatController*>(controller);
    if (!fetch || !four)
        return;
    Handle list = fetch(controller);
    if (!list)
        return;
    // On refusal the handle still belongs to this method and is disposed of. On success it is the
    // controller's, and the listener is told afterwards.
    if (!four->ReplaceGameList(list)) {
        DisposeHandle(list); // a damaged sheet from the director changes nothing
        return;
    }
    if (auto& replaced = GetTableServices().gameListReplaced)
        replaced(list);
}

// As the table names the game; a word naming no game gets an empty text, without a beep.
void DoppelkopfScorePane::GetGameText(char* text, std::int32_t word, std::int32_t suit) {
    DoppelkopfGameTypeName(text, static_cast<GameTypeWord>(word), suit);
}

void DoppelkopfScorePane::AppendTotalSuffix(char*) {}

void DoppelkopfScorePane::LineGameText(char* text, const GameRecord& record) {
    GetGameText(text, record.word, record.suit);
    // The buffer must hold 256 bytes: the suffix is cut so that text and terminator stay within
    // them.
    if (record.bock)
        std::strncat(text, " (B)", 255 - std::strlen(text));
}

int DoppelkopfScorePane::GameColumnWidth() {
    Handle list = List();
    const int n = RecordsPresent(list);
    if (n == 0 || !window)
        return kGameColumn;
    // Font, size and face must match those in Draw, or the measured width would not fit the drawn
    // text. Each call measures every record, so a long list makes it costlier.
    PortScope port(window);
    TextFont(kFontArial);
    TextSize(kFourSeatTextSize);
    TextFace(0);
    int widest = 0;
    for (int i = 0; i < n; ++i) {
        char text[256];
        LineGameText(text, *GameListRecord(list, i));
        widest = std::max(widest, StringWidth(text));
    }
    // A widest text of 120 gives 123 and moves the first seat column from 140 to 160. The text
    // starts at 37 and ends at 157, 3 pixels before the column's line.
    return std::max(kGameColumn, widest + kPointsX);
}

void DoppelkopfScorePane::Draw(const RECT*) {
    PortScope port(window);
    const int footer = GetFooterHeight();
    RECT rect;
    PrepareDraw(footer, &rect);
    EraseSheet(rect);
    const int shift = -ScrollOffset();
    const int x0 = kFourSeatX0 + GameColumnWidth() - kGameColumn + shift;
    TextFont(kFontArial);
    TextSize(kFourSeatTextSize);
    TextFace(0);
    DrawHeader(rect, kListSeats, x0, kFourSeatTextSize);

    Handle list = List();
    const int n = RecordsPresent(list);
    const int bottom = rect.bottom, left = rect.left;
    DrawGameLines(rect, footer, n, shift, [&](int index, int base) {
        const GameRecord& record = *GameListRecord(list, index);
        char text[256];
        LineGameText(text, record);
        DrawSheetTextAt(text, left + kGameX + shift, base);
        for (int seat = 0; seat < kListSeats; ++seat) {
            const int column = left + x0 + kColumnWidth * seat;
            // A marked seat shows its points as "(*, 12)", any other as "(12)".
            const bool mark = record.perOpponent != 0 && IsListedSeat(record, seat);
            std::snprintf(text, sizeof text, "(%s%d)", mark ? "*, " : "", record.seatPoints[seat]);
            DrawSheetTextAt(text, column + kPointsX, base);
            char value[32];
            std::snprintf(value, sizeof value, "%d", record.values[seat]);
            const int valueWidth = StringWidth(value);
            DrawSheetTextAt(value, column + kValueRight - valueWidth, base);
            // A potSeat of -1 writes the amount in every seat's column, another value only in that
            // seat's. With a value 20 wide and digits 14 wide the text starts at 89 - 20 - 14 =
            // 55, left of the value.
            if (record.potBooked != 0 && (record.potSeat == -1 || record.potSeat == seat)) {
                char amount[32];
                std::snprintf(amount, sizeof amount, "%d", record.potAmount);
                std::snprintf(text, sizeof text, "(%s)", amount);
                DrawSheetTextAt(text, column + kPotRight - valueWidth - StringWidth(amount), base);
            }
        }
    });

    Line(left, bottom - footer, rect.right, bottom - footer);
    // A handle too small for the header is not read, and the totals then show 0.
    const GameListHeader* header =
        list && GetHandleSize(list) >= kGameListHeaderSize ? GameListHead(list) : nullptr;
    for (int seat = 0; seat < kListSeats; ++seat) {
        char text[300];
        std::snprintf(text, sizeof text, "%ld",
                      static_cast<long>(header ? header->totals[seat] : 0));
        AppendTotalSuffix(text);
        DrawRightAligned(text, left + x0 + kColumnWidth * seat + kValueRight, bottom - footer + 13);
    }
    ClipToWindow();
}
