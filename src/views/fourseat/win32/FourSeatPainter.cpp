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
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/PlayedCardShow.h"
#include "views/fourseat/win32/SeatCardRows.h"
#include "views/fourseat/win32/TablePictures.h"

static_assert(SeatCardRows::kPlaces == kMaxHandCards, "a seat's row holds a whole hand");

namespace {

constexpr int kPainterPlayCardEvent = 1503;
constexpr int kPainterGamesText = 131; // list 1600 ". Games"
constexpr int kPainterOfText = 132;    // list 1600 " of "

// The hands are drawn with the table's cards and cloth.
class PaneHandCanvas : public HandCanvas {
  public:
    explicit PaneHandCanvas(PaintTable& paintTable) : table(paintTable) {}
    void DrawFace(int card, const RECT& place) override { table.DrawOwnFace(card, &place); }
    void DrawCard(int card, const RECT& place) override { table.DrawHandCard(card, &place); }
    void DrawCloth(const RECT& area) override { table.ClothUnder(&area); }

  private:
    PaintTable& table;
};

// A played card is shown with the table's figures, trick places, clips and sounds.
class PaneCardStage : public PlayedCardStage {
  public:
    PaneCardStage(PaintTable& paintTable, FourSeatPainter& tablePainter)
        : table(paintTable), painter(tablePainter) {}
    RECT TrickPlace(int seat) override {
        RECT place = {0, 0, 0, 0};
        table.SeatTrickPlace(&place, seat);
        return place;
    }
    int CardsLeft(int seat) override { return painter.CardsInHand(seat); }
    bool HasTrickStack(int seat) override {
        return table.PaintGame() && table.PaintGame()->HasTakenTrick(seat) != 0;
    }
    void DrawElement(int element) override {
        HBITMAP picture = table.FigurePicture(element);
        if (!picture)
            return;
        RECT figure, bounds;
        table.FigurePlace(element, &figure);
        GetPictureBounds(picture, &bounds);
        OffsetRect(&bounds, figure.left, figure.top);
        DrawPicture(picture, &bounds);
    }
    bool PlayMovie(int type, int seat) override { return table.PlayCardClip(type, seat); }
    void PlaySound(int seat) override { PlayEventSound(PlayedCardShow::kPlayCardEvent, seat); }
    void DrawPlayedCard(int seat, int card, const RECT& place) override {
        table.DrawHandCard(card, &place);
        table.PaintSeatRow(seat);
        table.MarkMover();
    }
    void NoteCardPlaced() override {
        if (auto& notify = GetTableServices().notifyCardPlaced)
            notify();
    }
    void PauseAfterCard(int seat) override {
        Settings* settings = table.PaintSettings();
        if (table.PaintFlow().ClosesTrick(seat) || !settings)
            return;
        if (auto& wait = GetTableServices().waitTicks)
            wait(static_cast<std::uint32_t>(settings->GetCardDelay(kPainterPlayCardEvent) * 6));
    }
    bool Waiting() override { return TableWaitDepth() > 0; }

  private:
    PaintTable& table;
    FourSeatPainter& painter;
};

} // namespace

FourSeatPainter::FourSeatPainter(PaintTable& paintTable)
    : table(paintTable), handPainter(paintTable.OwnCardPlaces().data(),
                                     paintTable.OwnVisibleParts().data(), kMaxHandCards) {}

void FourSeatPainter::Draw(const RECT* rect) {
    if (table.DrawRoomInstead(rect))
        return;
    PortScope port(table.PaintWindow());
    int counts[4] = {0, 0, 0, 0};
    if (table.PaintGame())
        table.PaintGame()->GetCardCounts(counts);
    if (HBITMAP empty = table.EmptyTablePicture()) {
        RECT picture;
        GetPictureBounds(empty, &picture);
        // The cloth covers the words spoken on the plates: the plates come back with the names,
        // and the words that still stand are written again as the phase is drawn.
        table.LayCloth(picture, counts);
    }
    table.PaintDecorations();
    TextFont(kFontCourierNew);
    TextSize(12);
    table.DrawCommonTable(rect);
    table.DrawBarFrame();
    table.DrawCornerClock();
    table.PaintOpponentRows();
    std::uint8_t cards[kMaxHandCards];
    table.CopyInputHand(cards);
    table.DrawPlatesAndBox();
    table.PaintOpponentRows();
    switch (table.PaintPhase()) {
    case TablePhase::kNoGame:
        table.DrawBarTexts();
        table.PaintOwnHand(cards);
        break;
    case TablePhase::kDeal:
    case TablePhase::kBidding:
        table.PaintBiddingStatus();
        table.PaintBidding();
        if (table.PaintPhase() == TablePhase::kDeal && !table.HandsShown())
            std::fill(std::begin(cards), std::end(cards), 0);
        table.PaintOwnHand(cards);
        break;
    case TablePhase::kPlay:
        table.PaintGameInfo();
        table.PaintTrick();
        table.PaintOwnHand(cards);
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver: {
        RECT closing;
        table.PaintResult(&closing);
        break;
    }
    case TablePhase::kSpecial:
        table.PaintBiddingStatus();
        table.PaintOwnHand(cards);
        table.PaintSpecialPhase();
        break;
    case TablePhase::kDealing:
        return;
    default:
        table.PaintOwnHand(cards);
        break;
    }
    table.PaintDone();
}

HBITMAP FourSeatPainter::BoxPictureAt(POINT point, RECT* box) {
    RECT bidBox, choiceBox;
    table.BidBoxPlace(&bidBox);
    table.ChoiceBoxPlace(&choiceBox);
    return table.PaintPictures().BoxAt(point, bidBox, choiceBox, box);
}

HBRUSH FourSeatPainter::ControlBackground(HDC dc, HWND control) {
    RECT item = {0, 0, 0, 0};
    HWND window = table.PaintWindow();
    if (window && control) {
        GetWindowRect(control, &item);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&item), 2);
    }
    const POINT middle = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    RECT box = {0, 0, 0, 0};
    HBITMAP picture = BoxPictureAt(middle, &box);
    return picture ? boxBrush.For(dc, picture, box, middle)
                   : table.CommonControlBackground(dc, control);
}

void FourSeatPainter::DrawOwnHand(const std::uint8_t* cards) {
    HWND window = table.PaintWindow();
    PortScope port(window);
    Settings* settings = table.PaintSettings();
    OwnHandLook look;
    look.fullSize = settings && settings->body.ownCardsFullSize;
    look.suitsLeft = settings && settings->body.suitsLeft;
    table.SetFullSizeFaces(look.fullSize);
    WindowRect fourth = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(3, &fourth);
    look.strip = table.VisibleCardWidth(fourth.right - fourth.left) + 1;
    PaneHandCanvas canvas(table);
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    handPainter.Draw(canvas, cards, table.OwnHandSize(), look, table.ChosenCode(),
                     table.ChosenFrame(), window ? &client : nullptr);
}

// The deck's pictures lie in natural order (the Ten below the Unter); the table holds its cards
// in the games' order of rank.
void FourSeatPainter::DrawCardFace(int code, const RECT* rect) {
    table.DrawDeckPicture(ConvertToPictureOrder(code), rect);
}

void FourSeatPainter::DrawCard(std::int16_t code, const RECT* rect) {
    HWND window = table.PaintWindow();
    PortScope port(window);
    if (code < 1) {
        // A place without a card shows the table under it, as a full redraw leaves it: the
        // place a played card left in the hand never stays blank.
        table.ClothUnder(rect);
        return;
    }
    // Own cards drawn full size are taller than wide by far; their place clips them.
    const bool tall = rect->bottom - rect->top > rect->right - rect->left + 40;
    table.SetFullSizeFaces(tall);
    const Settings* settings = table.PaintSettings();
    if (tall)
        if (const RECT* part =
                handPainter.VisiblePartAt(*rect, settings && settings->body.suitsLeft))
            ClipRect(part);
    table.DrawOwnFace(code, rect);
    RECT play;
    table.PaintPlayArea(&play);
    if (code > 0 && code == table.ChosenCode() && EqualRect(rect, &table.ChosenFrame()) &&
        rect->top >= play.bottom)
        OwnHandPainter::DrawFrame(*rect);
    if (window) {
        RECT client;
        GetClientRect(window, &client);
        ClipRect(&client);
    }
}

void FourSeatPainter::DrawSeatHand(int seat) {
    if (!table.AltLayout() || seat < 1 || seat > 3 || table.PaintPhase() == TablePhase::kNoGame)
        return;
    auto* fourSeat = table.PaintGame();
    if (!fourSeat)
        return;
    PortScope port(table.PaintWindow());
    const std::uint8_t saved = table.SecondSet();
    table.SetSecondSet(1);
    fourSeat->SortHandRow(seat);
    std::uint8_t cards[kMaxHandCards] = {};
    fourSeat->CopyHand(cards, seat);
    PaneHandCanvas canvas(table);
    table.SeatRows().Draw(canvas, seat, cards, CardsInHand(seat), table.SeatCardsOpen(seat),
                          table.EmptyTablePicture());
    table.SetSecondSet(saved);
}

void FourSeatPainter::DrawOpponentHands() {
    for (int seat = 1; seat <= 3; ++seat)
        table.PaintSeatRow(seat);
}

void FourSeatPainter::DrawTrickCards() {
    // Inside a nested wait the cards the trick has shown are drawn (a clip that ends there lays
    // the table anew under it), a card still to come is not.
    if (gModalMovieRunning)
        return;
    PortScope port(table.PaintWindow());
    TextFont(kFontArial);
    TextSize(9);
    if (auto* fourSeat = table.PaintGame()) {
        for (int seat = 0; seat < 4; ++seat) {
            if (fourSeat->HasTakenTrick(seat) > 0)
                table.DrawPlate(seat);
        }
        // In the order of play, so that a later card lies over an earlier one.
        for (const FourSeatMove& card : table.PaintFlow().TrickCards())
            table.PaintPlayedCard(card.seat, card.value);
    }
    table.MarkMover();
    TextFont(kFontCourierNew);
    TextSize(12);
}

void FourSeatPainter::ShowPlayedCard(int seat, int card, bool wait, bool animate) {
    PaneCardStage stage(table, *this);
    table.CardShow().Show(stage, table.PaintWindow(), table.PaintSettings(), seat, card, wait,
                          animate);
}

void FourSeatPainter::RedrawPlayedCard(int seat, int card) {
    PaneCardStage stage(table, *this);
    table.CardShow().Redraw(stage, table.PaintWindow(), table.PaintSettings(), seat, card);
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
    PortScope port(table.PaintWindow());
    table.UseSmallText();
    SetBkMode(GetPortDC(), TRANSPARENT);
    RECT bar;
    table.StatusBarPlace(&bar);
    MoveTo(bar.right - 5 - table.SideColumn() - StringWidth(text),
           bar.bottom - 4 - table.StatusInset());
    DrawString(text, false);
}

void FourSeatPainter::DrawClosing(RECT* rect) {
    HBITMAP closing = table.PaintPictures().Closing();
    table.CentreLow(closing, rect);
    if (closing) {
        PortScope port(table.PaintWindow());
        DrawPicture(closing, rect);
    }
}

void FourSeatPainter::RedrawAfterTrick(bool typeChanged) {
    HWND window = table.PaintWindow();
    PortScope port(window);
    int counts[4] = {0, 0, 0, 0};
    if (table.PaintGame())
        table.PaintGame()->GetCardCounts(counts);
    HBITMAP seated = table.SeatedTablePicture();
    HBITMAP empty = table.EmptyTablePicture();
    if (seated || empty) {
        // The seated table again, above the status bar: the trick and the speech boxes go.
        RECT play, bar;
        table.PaintPlayArea(&play);
        table.StatusBarPlace(&bar);
        play.bottom = bar.top;
        ClipRect(&play);
        RECT picture;
        GetPictureBounds(seated ? seated : empty, &picture);
        // The cloth covered the seats' plates with the words spoken on them: the plates come
        // back with the names and the mark of the seat to move.
        table.LayCloth(picture, counts);
        table.DrawPlatesAndBox();
        RECT client = {0, 0, 0, 0};
        if (window)
            GetClientRect(window, &client);
        ClipRect(&client);
    }
    const Settings* settings = table.PaintSettings();
    if (typeChanged || (settings && settings->body.reduceTaskbar == 1)) {
        table.DrawBarFrame();
        table.PaintGameInfo();
    }
}

int FourSeatPainter::CardsInHand(int seat) {
    auto* fourSeat = table.PaintGame();
    if (!fourSeat)
        return 0;
    int counts[4] = {0, 0, 0, 0};
    fourSeat->GetCardCounts(counts);
    return seat >= 0 && seat < 4 ? counts[seat] : 0;
}
