/*
 * Draws through the table's sink: a job takes a snapshot from Facts(), opens a port on the window
 * and calls back into the table for cloth, plates and card faces. A full draw is DrawCloth, then
 * the common table's part, then DrawOverCommonTable, whose switch on the phase decides what lies
 * on top. The two adapters below let the hand rows and the played-card show draw on the same sink
 * without knowing it. The second card set, the full-size faces and the clip are shared between
 * these steps, so code that changes one for its own drawing has to put it back or set it before
 * the next face.
 */
#include "views/fourseat/win32/FourSeatPainter.h"

#include <algorithm>
#include <iterator>

#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/FourSeatController.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Settings.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/FourSeatTableSink.h"
#include "views/fourseat/win32/PlayedCardShow.h"
#include "views/fourseat/win32/SeatCardRows.h"
#include "views/fourseat/win32/TablePictures.h"

// DrawSeatHand passes the rows a buffer of kMaxHandCards codes, so changing one constant without
// the other has to stop the build.
static_assert(SeatCardRows::kPlaces == kMaxHandCards, "a seat's row holds a whole hand");

namespace {

constexpr int kPainterPlayCardEvent = 1503;
constexpr int kPainterGamesText = 131; // list 1600 ". Games"
constexpr int kPainterOfText = 132;    // list 1600 " of "

// The hands are drawn with the table's cards and cloth.
class PaneHandCanvas : public HandCanvas {
  public:
    explicit PaneHandCanvas(FourSeatTableSink& paintTable) : table(paintTable) {}
    void DrawFace(int card, const RECT& place) override { table.DrawCardFace(card, &place); }
    void DrawCard(int card, const RECT& place) override {
        table.DrawCard(static_cast<std::int16_t>(card), &place);
    }
    void DrawCloth(const RECT& area) override { table.DrawClothUnder(&area); }

  private:
    FourSeatTableSink& table;
};

// A played card is shown with the table's figures, trick places, clips and sounds.
class PaneCardStage : public PlayedCardStage {
  public:
    PaneCardStage(FourSeatTableSink& paintTable, FourSeatPainter& tablePainter)
        : table(paintTable), painter(tablePainter) {}
    RECT TrickPlace(int seat) override {
        RECT place = {0, 0, 0, 0};
        table.GetTrickCardRect(&place, seat);
        return place;
    }
    int CardsLeft(int seat) override { return painter.CardsInHand(seat); }
    bool HasTrickStack(int seat) override {
        FourSeatController* game = table.Facts().fourSeat;
        return game && game->HasTakenTrick(seat) != 0;
    }
    void DrawElement(int element) override {
        HBITMAP picture = table.Facts().figures[element];
        if (!picture)
            return;
        RECT figure, bounds;
        table.GetElementRect(element, &figure);
        // The picture keeps its own size and takes only its corner from the element's rectangle:
        // bounds (0, 0, 80, 120) with a figure at left 200, top 50 become (200, 50, 280, 170).
        GetPictureBounds(picture, &bounds);
        OffsetRect(&bounds, figure.left, figure.top);
        DrawPicture(picture, &bounds);
    }
    bool PlayMovie(int type, int seat) override { return table.PlayCardClip(type, seat); }
    void PlaySound(int seat) override { PlayEventSound(PlayedCardShow::kPlayCardEvent, seat); }
    void DrawPlayedCard(int seat, int card, const RECT& place) override {
        table.DrawCard(static_cast<std::int16_t>(card), &place);
        painter.DrawSeatHand(seat);
        table.MarkSeatToMove();
    }
    void NoteCardPlaced() override {
        if (auto& notify = GetTableServices().notifyCardPlaced)
            notify();
    }
    void PauseAfterCard(int seat) override {
        Settings* settings = table.Facts().settings;
        // The card that closes a trick gets no pause here, and without settings there is no delay
        // to read.
        if (table.Flow().ClosesTrick(seat) || !settings)
            return;
        // The setting counts in steps of six ticks: a delay of 5 waits 30.
        WaitTableTicks(static_cast<std::uint32_t>(settings->GetCardDelay(kPainterPlayCardEvent) * 6));
    }
    bool Waiting() override { return TableWaitDepth() > 0; }

  private:
    FourSeatTableSink& table;
    FourSeatPainter& painter;
};

} // namespace

// The table, the rows and the show are held by reference, so they must outlive the painter.
FourSeatPainter::FourSeatPainter(FourSeatTableSink& paintTable, const RECT* ownPlaces,
                                 RECT* visibleParts, SeatCardRows& rows, PlayedCardShow& show)
    : table(paintTable), seatRows(rows), cardShow(show),
      handPainter(ownPlaces, visibleParts, kMaxHandCards) {}

bool FourSeatPainter::DrawRoomInstead(const RECT* rect) {
    const FourSeatTableFacts facts = table.Facts();
    if (!facts.roomScene)
        return false;
    if (facts.roomPanel)
        facts.roomPanel->Draw(rect);
    // True even without a panel, so the caller still leaves the table undrawn while a room is
    // shown.
    return true;
}

void FourSeatPainter::DrawCloth() {
    const FourSeatTableFacts facts = table.Facts();
    // The counts stay at zero when there is no game, and the cloth is then laid for four empty
    // hands.
    int counts[4] = {0, 0, 0, 0};
    if (facts.fourSeat)
        facts.fourSeat->GetCardCounts(counts);
    if (HBITMAP empty = facts.emptyTable) {
        RECT picture;
        GetPictureBounds(empty, &picture);
        // The cloth covers the words spoken on the plates: the plates come back with the names,
        // and the words that still stand are written again as the phase is drawn.
        table.LayCloth(picture, counts);
    }
    table.DrawDecorations();
    TextFont(kFontCourierNew);
    TextSize(12);
}

// Expects the cloth and the common table's part to be drawn already. The facts are read again
// after steps that call back into the table, because an earlier snapshot doesn't follow what those
// calls change.
void FourSeatPainter::DrawOverCommonTable() {
    table.DrawStatusBarFrame();
    table.DrawCornerClock();
    DrawOpponentHands();
    const FourSeatTableFacts facts = table.Facts();
    // A copy of its own, since the deal may blank it below before the hand is drawn.
    std::uint8_t cards[kMaxHandCards];
    std::copy(std::begin(facts.hand), std::end(facts.hand), cards);
    table.DrawPlatesAndBox();
    // The rows are drawn a second time so that they lie over the plates and the box just drawn.
    DrawOpponentHands();
    const TablePhase phase = table.Facts().phase;
    switch (phase) {
    case TablePhase::kNoGame:
        table.DrawStatusBar();
        table.DrawOwnHand(cards);
        break;
    case TablePhase::kDeal:
    case TablePhase::kBidding:
        table.DrawBiddingStatus();
        table.DrawBidding();
        // Asked anew after the bidding is drawn. While the deal hasn't shown the hands yet, every
        // code becomes 0, so the own hand is drawn as places without cards.
        if (const FourSeatTableFacts now = table.Facts();
            now.phase == TablePhase::kDeal && !now.handsShown)
            std::fill(std::begin(cards), std::end(cards), 0);
        table.DrawOwnHand(cards);
        break;
    case TablePhase::kPlay:
        table.DrawGameInfo(0, 0);
        table.DrawTrickCards();
        table.DrawOwnHand(cards);
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver: {
        RECT closing;
        // The own hand is not drawn in these phases; the rectangle is filled by the call and not
        // needed here.
        table.DrawResult(&closing);
        break;
    }
    case TablePhase::kSpecial:
        table.DrawBiddingStatus();
        table.DrawOwnHand(cards);
        table.DrawSpecialPhase();
        break;
    // Leaves the function, not just the switch: AfterDraw is skipped while the cards are being
    // dealt.
    case TablePhase::kDealing:
        return;
    default:
        table.DrawOwnHand(cards);
        break;
    }
    table.AfterDraw();
}

HBITMAP FourSeatPainter::BoxPictureAt(POINT point, RECT* box) {
    RECT bidBox, choiceBox;
    table.GetBidBoxRect(&bidBox);
    table.GetChoiceBoxRect(&choiceBox);
    return table.Facts().pictures->BoxAt(point, bidBox, choiceBox, box);
}

bool FourSeatPainter::BoxBackground(HDC dc, HWND control, HBRUSH* brush) {
    RECT item = {0, 0, 0, 0};
    HWND window = table.Facts().window;
    if (window && control) {
        // GetWindowRect answers in screen coordinates, while the boxes lie in the window's. With
        // the client area's origin at (100, 150), a control at (300, 400, 380, 424) maps to (200,
        // 250, 280, 274), whose middle is (240, 262).
        GetWindowRect(control, &item);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&item), 2);
    }
    // The middle alone decides which box the control belongs to, so one that reaches over a box's
    // edge still counts as inside.
    const POINT middle = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    RECT box = {0, 0, 0, 0};
    HBITMAP picture = BoxPictureAt(middle, &box);
    // The brush is left untouched here; the caller may use it only after true.
    if (!picture)
        return false;
    *brush = boxBrush.For(dc, picture, box, middle);
    return true;
}

void FourSeatPainter::DrawOwnHand(const std::uint8_t* cards) {
    const FourSeatTableFacts facts = table.Facts();
    HWND window = facts.window;
    PortScope port(window);
    Settings* settings = facts.settings;
    OwnHandLook look;
    look.fullSize = settings && settings->body.ownCardsFullSize;
    look.suitsLeft = settings && settings->body.suitsLeft;
    // Must be set before the first face is drawn, since the canvas draws through the table's
    // current choice of faces.
    table.SetFullSizeFaces(look.fullSize);
    WindowRect fourth = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(3, &fourth);
    // The strip follows the width of the card set at index 3, whatever the table's size: if the
    // line leaves 25 pixels of such a card visible, the strip is 26. Without settings the width is
    // taken as 0.
    look.strip = table.GetVisibleCardWidth(fourth.right - fourth.left) + 1;
    PaneHandCanvas canvas(table);
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    // Without a window the painter gets a null client rectangle instead of an empty one.
    handPainter.Draw(canvas, cards, facts.handSize, look, facts.chosenCode, facts.chosenFrame,
                     window ? &client : nullptr);
}

void FourSeatPainter::DrawCard(std::int16_t code, const RECT* rect) {
    HWND window = table.Facts().window;
    PortScope port(window);
    if (code < 1) {
        // A place without a card shows the table under it, as a full redraw leaves it: the
        // place a played card left in the hand never stays blank.
        table.DrawClothUnder(rect);
        return;
    }
    // Own cards drawn full size are taller than wide by far; their place clips them.
    const bool tall = rect->bottom - rect->top > rect->right - rect->left + 40;
    table.SetFullSizeFaces(tall);
    const Settings* settings = table.Facts().settings;
    // Neighbours overlap in the hand, so without the clip a card drawn alone would paint over the
    // next one.
    if (tall)
        if (const RECT* part =
                handPainter.VisiblePartAt(*rect, settings && settings->body.suitsLeft))
            ClipRect(part);
    table.DrawCardFace(code, rect);
    RECT play;
    table.GetPlayArea(&play);
    const FourSeatTableFacts facts = table.Facts();
    // The code alone isn't enough: a second copy of the card may lie at another place, so the
    // rectangle must match too. The test against the play area keeps the frame to cards lying
    // below it, in the own hand.
    if (code > 0 && code == facts.chosenCode && EqualRect(rect, &facts.chosenFrame) &&
        rect->top >= play.bottom)
        OwnHandPainter::DrawFrame(*rect);
    // Opens the clip to the whole client area again; otherwise later drawing would stay cut to
    // this card's visible part.
    if (window) {
        RECT client;
        GetClientRect(window, &client);
        ClipRect(&client);
    }
}

void FourSeatPainter::DrawSeatHand(int seat) {
    const FourSeatTableFacts facts = table.Facts();
    // Seat 0 is the own hand, drawn by DrawOwnHand; only seats 1 to 3 have rows, and only in the
    // alternative layout once a game is there.
    if (!facts.altLayout || seat < 1 || seat > 3 || facts.phase == TablePhase::kNoGame)
        return;
    auto* fourSeat = facts.fourSeat;
    if (!fourSeat)
        return;
    PortScope port(facts.window);
    // The rows use the second set of faces. The earlier choice is put back at the end, and a
    // return added in between would leave the table drawing other cards from the wrong set.
    const std::uint8_t saved = facts.secondSet;
    table.SetSecondSet(1);
    // Sorted before the copy, so that the row shows the sorted order. This changes the order kept
    // in the game itself, not just the picture.
    fourSeat->SortHandRow(seat);
    // Zeroed, so places past the seat's last card hold no stray code.
    std::uint8_t cards[kMaxHandCards] = {};
    fourSeat->CopyHand(cards, seat);
    PaneHandCanvas canvas(table);
    seatRows.Draw(canvas, seat, cards, CardsInHand(seat), facts.seatCardsOpen[seat],
                  facts.emptyTable);
    table.SetSecondSet(saved);
}

void FourSeatPainter::DrawOpponentHands() {
    for (int seat = 1; seat <= 3; ++seat)
        DrawSeatHand(seat);
}

void FourSeatPainter::DrawTrickCards() {
    // Inside a nested wait the cards the trick has shown are drawn (a clip that ends there lays
    // the table anew under it), a card still to come is not.
    if (gModalMovieRunning)
        return;
    const FourSeatTableFacts facts = table.Facts();
    PortScope port(facts.window);
    TextFont(kFontArial);
    TextSize(9);
    if (auto* fourSeat = facts.fourSeat) {
        for (int seat = 0; seat < 4; ++seat) {
            // The plates go first, so the trick's cards, drawn after them, lie on top where they
            // meet.
            if (fourSeat->HasTakenTrick(seat) > 0) {
                RECT plate;
                table.DrawNamePlate(seat, &plate);
            }
        }
        // In the order of play, so that a later card lies over an earlier one.
        for (const FourSeatMove& card : table.Flow().TrickCards())
            RedrawPlayedCard(card.seat, card.value);
    }
    table.MarkSeatToMove();
    // Back to the font DrawCloth sets, for whatever writes next.
    TextFont(kFontCourierNew);
    TextSize(12);
}

void FourSeatPainter::ShowPlayedCard(int seat, int card, bool wait, bool animate) {
    // The stage lives on this call's stack, so the show must not keep it once Show returns.
    PaneCardStage stage(table, *this);
    const FourSeatTableFacts facts = table.Facts();
    cardShow.Show(stage, facts.window, facts.settings, seat, card, wait, animate);
}

void FourSeatPainter::RedrawPlayedCard(int seat, int card) {
    PaneCardStage stage(table, *this);
    const FourSeatTableFacts facts = table.Facts();
    cardShow.Redraw(stage, facts.window, facts.settings, seat, card);
}

// With the texts noted above, 3 games under end rule 8 with a total of 20 give "3. Games of 20";
// under another end rule the text stops at "3. Games" and the total is ignored.
std::string FourSeatGameCountText(int games, int endRule, int total,
                                  const TournamentDirector* director) {
    // A league's or a tournament's table counts to the games of its pairing.
    if (director && (director->series.seriesMode == kLeagueMode ||
                     director->series.seriesMode == kTournamentMode)) {
        // Overrides both arguments, so the caller's end rule and total don't matter at such a
        // table.
        endRule = 8;
        total = director->series.gamesPerPairing;
    }
    char part[kStringBufferSize];
    std::string text = std::to_string(games);
    GetIndString(part, StringList::kFourSeatNotes, kPainterGamesText);
    text += part;
    if (endRule == 8) {
        GetIndString(part, StringList::kFourSeatNotes, kPainterOfText);
        text += part;
        text += std::to_string(total);
    }
    return text;
}

void FourSeatPainter::DrawGameCount(int endRule, int total, GameController* controller) {
    // Null for a missing controller as well as for one of another kind; the count is then 0.
    auto* fourSeat = dynamic_cast<FourSeatController*>(controller);
    const int games = fourSeat ? fourSeat->gamesDealt : 0;
    const std::string line = FourSeatGameCountText(games, endRule, total, gDirector);
    const char* text = line.c_str();
    PortScope port(table.Facts().window);
    // Has to come before StringWidth below, which measures in the current font.
    table.UseSmallTextStyle();
    SetBkMode(GetPortDC(), TRANSPARENT);
    RECT bar;
    table.GetStatusBarRect(&bar);
    // Set flush right, 5 pixels short of the side column: with the bar ending at 800, a column of
    // 120 and a text 90 wide, it starts at 800 - 5 - 120 - 90 = 585.
    MoveTo(bar.right - 5 - table.GetSideColumnWidth() - StringWidth(text),
           bar.bottom - 4 - table.GetStatusTextInset());
    DrawString(text, false);
}

void FourSeatPainter::DrawResult(RECT* rect) {
    const FourSeatTableFacts facts = table.Facts();
    HBITMAP closing = facts.pictures->Closing();
    // Fills the rectangle that the picture is then drawn into and that the caller gets back.
    table.CentreAtBottom(closing, rect);
    if (closing) {
        PortScope port(facts.window);
        DrawPicture(closing, rect);
    }
}

void FourSeatPainter::RedrawAfterTrick(bool typeChanged) {
    const FourSeatTableFacts facts = table.Facts();
    HWND window = facts.window;
    PortScope port(window);
    int counts[4] = {0, 0, 0, 0};
    if (facts.fourSeat)
        facts.fourSeat->GetCardCounts(counts);
    HBITMAP seated = facts.seatedTable;
    HBITMAP empty = facts.emptyTable;
    if (seated || empty) {
        // The seated table again, above the status bar: the trick and the speech boxes go.
        RECT play, bar;
        table.GetPlayArea(&play);
        table.GetStatusBarRect(&bar);
        // The table picture may reach below the play area's use here, so the clip ends at the
        // bar's top and leaves the bar as it stands.
        play.bottom = bar.top;
        ClipRect(&play);
        RECT picture;
        // The seated picture is preferred; the empty one stands in when there is none.
        GetPictureBounds(seated ? seated : empty, &picture);
        // The cloth covered the seats' plates with the words spoken on them: the plates come
        // back with the names and the mark of the seat to move.
        table.LayCloth(picture, counts);
        table.DrawPlatesAndBox();
        RECT client = {0, 0, 0, 0};
        if (window)
            GetClientRect(window, &client);
        // The clip must be widened again before the status bar is drawn, because the bar lies
        // outside it.
        ClipRect(&client);
    }
    const Settings* settings = facts.settings;
    // With reduceTaskbar at 1 the bar and the game info are drawn after each trick, not just when
    // the type changed.
    if (typeChanged || (settings && settings->body.reduceTaskbar == 1)) {
        table.DrawStatusBarFrame();
        table.DrawGameInfo(0, 0);
    }
}

int FourSeatPainter::CardsInHand(int seat) {
    auto* fourSeat = table.Facts().fourSeat;
    if (!fourSeat)
        return 0;
    int counts[4] = {0, 0, 0, 0};
    fourSeat->GetCardCounts(counts);
    // The range check guards the array of four against a seat number from outside.
    return seat >= 0 && seat < 4 ? counts[seat] : 0;
}
