#include "views/fourseat/win32/FourSeatPainter.h"

#include <algorithm>
#include <iterator>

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
#include "views/fourseat/win32/FourPlayerTablePane.h"
#include "views/fourseat/win32/PlayedCardShow.h"

static_assert(SeatCardRows::kPlaces == kMaxHandCards, "a seat's row holds a whole hand");

namespace {

constexpr int kPainterPlayCardEvent = 1503;
constexpr int kPainterGamesText = 131; // list 1600 ". Games"
constexpr int kPainterOfText = 132;    // list 1600 " of "

// The hands are drawn with the table's cards and cloth.
class PaneHandCanvas : public HandCanvas {
  public:
    explicit PaneHandCanvas(FourPlayerTablePane& table) : pane(table) {}
    void DrawFace(int card, const RECT& place) override { pane.DrawCardFace(card, &place); }
    void DrawCard(int card, const RECT& place) override {
        pane.DrawCard(static_cast<std::int16_t>(card), &place);
    }
    void DrawCloth(const RECT& area) override { pane.DrawClothUnder(&area); }

  private:
    FourPlayerTablePane& pane;
};

// A played card is shown with the table's figures, trick places, clips and sounds.
class PaneCardStage : public PlayedCardStage {
  public:
    PaneCardStage(FourPlayerTablePane& table, FourSeatPainter& tablePainter)
        : pane(table), painter(tablePainter) {}
    RECT TrickPlace(int seat) override {
        RECT place = {0, 0, 0, 0};
        pane.GetTrickCardRect(&place, seat);
        return place;
    }
    int CardsLeft(int seat) override { return painter.CardsInHand(seat); }
    bool HasTrickStack(int seat) override {
        return pane.FourSeat() && pane.FourSeat()->HasTakenTrick(seat) != 0;
    }
    void DrawElement(int element) override {
        HBITMAP picture = pane.elementPictures[element];
        if (!picture)
            return;
        RECT figure, bounds;
        pane.GetElementRect(element, &figure);
        GetPictureBounds(picture, &bounds);
        OffsetRect(&bounds, figure.left, figure.top);
        DrawPicture(picture, &bounds);
    }
    bool PlayMovie(int type, int seat) override {
        pane.ResetIdleSounds();
        const bool shown = PlayEventMovie(pane.window, type, GetRoomScene(&pane),
                                          PlayedCardShow::kPlayCardEvent, seat, 1, 0);
        pane.ResetIdleSounds();
        return shown;
    }
    void PlaySound(int seat) override { PlayEventSound(PlayedCardShow::kPlayCardEvent, seat); }
    void DrawPlayedCard(int seat, int card, const RECT& place) override {
        pane.DrawCard(static_cast<std::int16_t>(card), &place);
        pane.DrawSeatHand(seat);
        pane.MarkSeatToMove();
    }
    void NoteCardPlaced() override {
        if (auto& notify = GetTableServices().notifyCardPlaced)
            notify();
    }
    void PauseAfterCard(int seat) override {
        if (pane.Flow().ClosesTrick(seat) || !pane.settings)
            return;
        if (auto& wait = GetTableServices().waitTicks)
            wait(static_cast<std::uint32_t>(pane.settings->GetCardDelay(kPainterPlayCardEvent) * 6));
    }
    bool Waiting() override { return TableWaitDepth() > 0; }

  private:
    FourPlayerTablePane& pane;
    FourSeatPainter& painter;
};

} // namespace

FourSeatPainter::FourSeatPainter(FourPlayerTablePane& table)
    : pane(table), handPainter(table.ownCardRects, table.ownVisibleRects, kMaxHandCards) {}

void FourSeatPainter::Draw(const RECT* rect) {
    if (pane.IsRoomPhase()) {
        if (pane.roomPanel)
            pane.roomPanel->Draw(rect);
        return;
    }
    PortScope port(pane.window);
    int counts[4] = {0, 0, 0, 0};
    if (pane.FourSeat())
        pane.FourSeat()->GetCardCounts(counts);
    if (pane.emptyBackground) {
        RECT picture;
        GetPictureBounds(pane.emptyBackground, &picture);
        pane.DrawTableBackground(&picture, 0, pane.phase, counts);
        // The cloth covers the words spoken on the plates: the plates come back with the names,
        // and the words that still stand are written again as the phase is drawn.
        ClearTransientBoxes(&pane);
    }
    pane.DrawDecorations();
    TextFont(kFontCourierNew);
    TextSize(12);
    pane.TablePane::Draw(rect);
    pane.DrawStatusBarFrame();
    pane.DrawPlayerClock(pane.FourSeat() ? pane.FourSeat()->gameClock : 0, &pane.cornerRect);
    pane.DrawOpponentHands();
    std::uint8_t cards[kMaxHandCards];
    pane.CopyOwnHand(cards);
    pane.DrawSeatPlates();
    if (pane.playerBoxShown) {
        RECT box;
        pane.DrawPlayerBox(&box);
    }
    pane.DrawOpponentHands();
    switch (pane.phase) {
    case TablePhase::kNoGame:
        pane.DrawStatusBar();
        pane.DrawOwnHand(cards);
        break;
    case TablePhase::kDeal:
    case TablePhase::kBidding:
        pane.DrawBiddingStatus();
        pane.DrawBidding();
        if (pane.phase == TablePhase::kDeal && !pane.handsShown)
            std::fill(std::begin(cards), std::end(cards), 0);
        pane.DrawOwnHand(cards);
        break;
    case TablePhase::kPlay:
        pane.DrawGameInfo(0, 0);
        pane.DrawTrickCards();
        pane.DrawOwnHand(cards);
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver: {
        RECT closing;
        pane.DrawResult(&closing);
        break;
    }
    case TablePhase::kSpecial:
        pane.DrawBiddingStatus();
        pane.DrawOwnHand(cards);
        pane.DrawSpecialPhase();
        break;
    case TablePhase::kDealing:
        return;
    default:
        pane.DrawOwnHand(cards);
        break;
    }
    pane.AfterDraw();
}

HBITMAP FourSeatPainter::BoxPictureAt(POINT point, RECT* box) {
    RECT bidBox, choiceBox;
    pane.GetBidBoxRect(&bidBox);
    pane.GetChoiceBoxRect(&choiceBox);
    return pane.pictures.BoxAt(point, bidBox, choiceBox, box);
}

HBRUSH FourSeatPainter::ControlBackground(HDC dc, HWND control) {
    RECT item = {0, 0, 0, 0};
    if (pane.window && control) {
        GetWindowRect(control, &item);
        MapWindowPoints(nullptr, pane.window, reinterpret_cast<POINT*>(&item), 2);
    }
    const POINT middle = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    RECT box = {0, 0, 0, 0};
    HBITMAP picture = BoxPictureAt(middle, &box);
    return picture ? boxBrush.For(dc, picture, box, middle)
                   : pane.TablePane::ControlBackground(dc, control);
}

void FourSeatPainter::DrawOwnHand(const std::uint8_t* cards) {
    PortScope port(pane.window);
    Settings* settings = pane.settings;
    OwnHandLook look;
    look.fullSize = settings && settings->body.ownCardsFullSize;
    look.suitsLeft = settings && settings->body.suitsLeft;
    pane.fullSize = look.fullSize ? 1 : 0;
    WindowRect fourth = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(3, &fourth);
    look.strip = pane.GetVisibleCardWidth(fourth.right - fourth.left) + 1;
    PaneHandCanvas canvas(pane);
    RECT client = {0, 0, 0, 0};
    if (pane.window)
        GetClientRect(pane.window, &client);
    handPainter.Draw(canvas, cards, pane.cardsPerHand, look, pane.selection, pane.selectionRect,
                     pane.window ? &client : nullptr);
}

// The deck's pictures lie in natural order (the Ten below the Unter); the table holds its cards
// in the games' order of rank.
void FourSeatPainter::DrawCardFace(int code, const RECT* rect) {
    pane.Pane::DrawCard(static_cast<std::int16_t>(ConvertToPictureOrder(code)), rect);
}

void FourSeatPainter::DrawCard(std::int16_t code, const RECT* rect) {
    PortScope port(pane.window);
    if (code < 1) {
        // A place without a card shows the table under it, as a full redraw leaves it: the
        // place a played card left in the hand never stays blank.
        pane.DrawClothUnder(rect);
        return;
    }
    // Own cards drawn full size are taller than wide by far; their place clips them.
    const bool tall = rect->bottom - rect->top > rect->right - rect->left + 40;
    pane.fullSize = tall ? 1 : 0;
    if (tall)
        if (const RECT* part =
                handPainter.VisiblePartAt(*rect, pane.settings && pane.settings->body.suitsLeft))
            ClipRect(part);
    pane.DrawCardFace(code, rect);
    RECT play;
    pane.GetPlayArea(&play);
    if (code > 0 && code == pane.selection && EqualRect(rect, &pane.selectionRect) &&
        rect->top >= play.bottom)
        OwnHandPainter::DrawFrame(*rect);
    if (pane.window) {
        RECT client;
        GetClientRect(pane.window, &client);
        ClipRect(&client);
    }
}

void FourSeatPainter::DrawSeatHand(int seat) {
    if (!IsAltTableLayout(&pane) || seat < 1 || seat > 3 || pane.phase == TablePhase::kNoGame)
        return;
    auto* fourSeat = pane.FourSeat();
    if (!fourSeat)
        return;
    PortScope port(pane.window);
    const std::uint8_t saved = pane.secondSet;
    pane.secondSet = 1;
    fourSeat->SortHandRow(seat);
    std::uint8_t cards[kMaxHandCards] = {};
    fourSeat->CopyHand(cards, seat);
    PaneHandCanvas canvas(pane);
    pane.seatRows.Draw(canvas, seat, cards, CardsInHand(seat), pane.openCardsShown[seat - 1] != 0,
                       pane.emptyBackground);
    pane.secondSet = saved;
}

void FourSeatPainter::DrawOpponentHands() {
    for (int seat = 1; seat <= 3; ++seat)
        pane.DrawSeatHand(seat);
}

void FourSeatPainter::DrawTrickCards() {
    if (gModalMovieRunning || TableWaitDepth() > 0)
        return;
    PortScope port(pane.window);
    TextFont(kFontArial);
    TextSize(9);
    if (auto* fourSeat = pane.FourSeat()) {
        for (int seat = 0; seat < 4; ++seat) {
            if (fourSeat->HasTakenTrick(seat) > 0) {
                RECT stack;
                pane.DrawNamePlate(seat, &stack);
            }
        }
        // In the order of play, so that a later card lies over an earlier one.
        for (const FourSeatMove& card : pane.Flow().TrickCards())
            pane.ShowPlayedCard(card.seat, card.value, 0, 0);
    }
    pane.MarkSeatToMove();
    TextFont(kFontCourierNew);
    TextSize(12);
}

void FourSeatPainter::ShowPlayedCard(int seat, int card, bool wait, bool animate) {
    PaneCardStage stage(pane, *this);
    pane.cardShow.Show(stage, pane.window, pane.settings, seat, card, wait, animate);
}

std::string FourSeatGameCountText(int games, int endRule, int total,
                                  const TournamentDirector* director) {
    // A league's or a tournament's table counts to the games of its pairing.
    if (director && (director->series.seriesMode == kLeagueMode ||
                     director->series.seriesMode == kTournamentMode)) {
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
    auto* fourSeat = dynamic_cast<FourSeatController*>(controller);
    const int games = fourSeat ? fourSeat->gamesDealt : 0;
    const std::string line = FourSeatGameCountText(games, endRule, total, gDirector);
    const char* text = line.c_str();
    PortScope port(pane.window);
    pane.UseSmallTextStyle();
    SetBkMode(GetPortDC(), TRANSPARENT);
    RECT bar;
    pane.GetStatusBarRect(&bar);
    MoveTo(bar.right - 5 - pane.GetSideColumnWidth() - StringWidth(text),
           bar.bottom - 4 - pane.GetStatusTextInset());
    DrawString(text, false);
}

void FourSeatPainter::DrawClosing(RECT* rect) {
    pane.CentreAtBottom(pane.pictures.Closing(), rect);
    if (pane.pictures.Closing()) {
        PortScope port(pane.window);
        DrawPicture(pane.pictures.Closing(), rect);
    }
}

void FourSeatPainter::RedrawAfterTrick(bool typeChanged) {
    PortScope port(pane.window);
    int counts[4] = {0, 0, 0, 0};
    if (pane.FourSeat())
        pane.FourSeat()->GetCardCounts(counts);
    if (pane.seatedBackground || pane.emptyBackground) {
        // The seated table again, above the status bar: the trick and the speech boxes go.
        RECT play, bar;
        pane.GetPlayArea(&play);
        pane.GetStatusBarRect(&bar);
        play.bottom = bar.top;
        ClipRect(&play);
        RECT picture;
        GetPictureBounds(pane.seatedBackground ? pane.seatedBackground : pane.emptyBackground,
                         &picture);
        pane.DrawTableBackground(&picture, 0, pane.phase, counts);
        // The cloth covered the seats' plates with the words spoken on them: the plates come
        // back with the names and the mark of the seat to move.
        ClearTransientBoxes(&pane);
        pane.DrawSeatPlates();
        if (pane.playerBoxShown) {
            RECT box;
            pane.DrawPlayerBox(&box);
        }
        RECT client = {0, 0, 0, 0};
        if (pane.window)
            GetClientRect(pane.window, &client);
        ClipRect(&client);
    }
    if (typeChanged || (pane.settings && pane.settings->body.reduceTaskbar == 1)) {
        pane.DrawStatusBarFrame();
        pane.DrawGameInfo(0, 0);
    }
}

int FourSeatPainter::CardsInHand(int seat) {
    auto* fourSeat = pane.FourSeat();
    if (!fourSeat)
        return 0;
    int counts[4] = {0, 0, 0, 0};
    fourSeat->GetCardCounts(counts);
    return seat >= 0 && seat < 4 ? counts[seat] : 0;
}
