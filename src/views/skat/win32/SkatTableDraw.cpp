// What the Skat table draws: the table by phase, the own hand (its row laid out by SkatHandRow,
// its cards from the deal shown in the hand order, as every click and key reads them),
// the opponents' rows of the alternative layout, the trick with the figures' moves and the card
// sounds, and the skat area; the game line, the game count, the player box, the first trick's
// plates and the result panel are drawn by their own classes from what the table reads here.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHandOrder.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatScoreList.h"
#include "media/DeckManager.h"
#include "media/SoundEventPlayback.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/PubRooms.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/OwnHandRow.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/common/win32/TableServices.h"
#include "views/skat/win32/SkatDeclarationCaption.h"
#include "views/skat/win32/SkatFirstTrickPlates.h"
#include "views/skat/win32/SkatGameCount.h"
#include "views/skat/win32/SkatGameLine.h"
#include "views/skat/win32/SkatHandRow.h"
#include "views/skat/win32/SkatOpponentRow.h"
#include "views/skat/win32/SkatPlayerBox.h"
#include "views/skat/win32/SkatResultPanel.h"
#include "views/skat/win32/SkatTableGeometry.h"
#include "views/skat/win32/SkatTablePane.h"
#include "views/skat/win32/SkatTableText.h"

namespace {

constexpr int kPlayCardEvent = 1503;
constexpr int kSkatAreaPicture = 1508;

bool IsCard(int code) {
    return code >= 1 && code <= 32;
}

HBITMAP LoadOwnPicture(int id) {
    return static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
}

} // namespace

void LoadSkatText(char* text, int id) {
    GetIndString(text, StringList::kStringIds, static_cast<std::int16_t>(id));
}

void WriteSkatText(int id) {
    char text[kStringBufferSize];
    LoadSkatText(text, id);
    DrawString(text, false);
}

// ---- by phase ----------------------------------------------------------------------------

void SkatTablePane::Draw(const RECT* rect) {
    if (phase == TablePhase::kRoom || phase == TablePhase::kLeaving) {
        if (roomPanel)
            roomPanel->Draw(rect);
        return;
    }
    PortScope port(window);
    DrawBackground(0);
    DrawSortMarker();
    TextFont(kFontArial);
    TextSize(12);
    TablePane::Draw(rect);
    DrawStatusBarFrame();
    DrawPlayerClock(0, &cornerRect);
    DrawOpponentHands();
    if (playerBoxShown) {
        RECT box;
        DrawPlayerBox(&box);
    }
    std::uint8_t cards[10] = {};
    ShownHandRow(cards);
    switch (phase) {
    case TablePhase::kNoGame:
        DrawStatusBar();
        DrawOwnHand(cards);
        break;
    case TablePhase::kDeal:
        DrawAuction();
        DrawOwnHand(cards);
        break;
    case TablePhase::kBidding:
        DrawSkatArea();
        DrawOwnHand(cards);
        break;
    case TablePhase::kPlay:
        DrawBadgeAtTrick();
        DrawGameInfo(0, 0);
        // A paint within a wait (a figure's movie ended, the table repainted under it) shows
        // the cards already played as they lie; their seats' turns go on after the wait.
        if (TableWaitDepth() > 0)
            DrawTrickAsItLies();
        else
            ShowTrick(0);
        DrawOwnHand(cards);
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver:
        DrawResult();
        break;
    case TablePhase::kDealing:
        return;
    default:
        DrawOwnHand(cards);
        break;
    }
    AfterDraw();
}

// ---- cards -------------------------------------------------------------------------------

void SkatTablePane::DrawOwnHand(const std::uint8_t* cards) {
    PortScope port(window);
    const bool full = settings && settings->body.ownCardsFullSize;
    const bool suitsLeft = settings && settings->body.suitsLeft;
    fullSize = full ? 1 : 0;
    const bool trickWaits = phase == TablePhase::kPlay && putAway;
    // A card of the own hand that lies in the trick is no longer the hand's.
    const int played = phase == TablePhase::kPlay && Skat() ? Shown().TrickCard(0) : 0;
    const std::vector<OwnCardStep> steps =
        PlanOwnHand(handRects, cards, 10, {full, suitsLeft, GetCardOverlap() + 1});
    // The small rows keep no strips: their cards are drawn whole.
    if (full)
        handRow.KeepStrips(steps);
    for (const OwnCardStep& step : steps) {
        if (!step.card) {
            if (!IsRectEmpty(&step.cloth))
                DrawClothUnder(&step.cloth);
            continue;
        }
        const int card = cards[step.index];
        const bool gone = (trickWaits && card == selection) || (IsCard(played) && card == played);
        DrawCard(static_cast<std::int16_t>(gone ? 0 : card), &handRects[step.index]);
    }
}

void SkatTablePane::DrawCard(std::int16_t card, const RECT* rect) {
    PortScope port(window);
    const bool suitsLeft = settings && settings->body.suitsLeft;
    const bool handCard = rect->bottom - rect->top > rect->right - rect->left + 24;
    HDC dc = GetPortDC();
    const int saved = dc ? SaveDC(dc) : 0;
    // Only the full-size row overlaps its cards: a card there keeps the strip the next leaves.
    // The two rows of the smaller pictures lie side by side and need no clip.
    if (handCard && settings && settings->body.ownCardsFullSize) {
        if (const RECT* strip = handRow.StripOf(handRects, *rect, suitsLeft))
            ClipRect(strip);
    }
    // Only a hand card takes the full-size pictures: a skat or trick place keeps the pictures
    // of its own size, which a full-size picture would overrun.
    fullSize = handCard && settings && settings->body.ownCardsFullSize ? 1 : 0;
    // A code outside the deck draws an empty cell.
    Pane::DrawCard(static_cast<std::int16_t>(card >= 1 && card <= 33 ? card : 0), rect);
    RECT play;
    GetPlayArea(&play);
    if (IsCard(card) && card == selection &&
        (phase == TablePhase::kBidding || rect->top >= play.bottom)) {
        PenSize(3, 3);
        FramePortRect(rect);
        PenSize(1, 1);
    }
    const bool marked = IsCard(card) && (card == skatMarks[0] || card == skatMarks[1]);
    if (phase == TablePhase::kBidding && marked && !Shown().IsHandGame())
        SkatHandRow::DrawSkatMark(*rect, skatWord[0] ? skatWord : "Skat");
    if (dc)
        RestoreDC(dc, saved);
}

void SkatTablePane::SetSelection(int card) {
    const int previous = selection;
    selection = static_cast<std::int16_t>(card);
    if (previous > 0 && previous != card && !IsRectEmpty(&lastSelectedRect))
        DrawCard(static_cast<std::int16_t>(previous), &lastSelectedRect);
    else
        SetRectEmpty(&lastSelectedRect);
}

// The table's picture covers the seats' plates: wherever it is drawn, they come back on it
// with their names (a word spoken on a plate keeps its place).
void SkatTablePane::DrawBackground(int flag) {
    if (!emptyBackground)
        return;
    int counts[4] = {0, 0, 12, 0};
    if (Skat()) {
        const SkatSeatView shown = Shown();
        counts[0] = shown.CardCount(0);
        counts[1] = shown.CardCount(1);
        counts[3] = shown.CardCount(2);
    }
    RECT picture;
    GetPictureBounds(emptyBackground, &picture);
    DrawTableBackground(&picture, flag, phase, counts);
    CoverClothUnderStatusBar(picture);
    if (ShowsSeatPlates())
        DrawSeatPlates();
}

// The table's picture reaches down past the status bar, where the own hand lies (far at the
// small size, two lines at the middle one): the oval of the table would show there. The strip
// below the bar takes the cloth's colour at the picture's lower left corner.
void SkatTablePane::CoverClothUnderStatusBar(const RECT& picture) {
    RECT bar;
    GetStatusBarRect(&bar);
    HDC dc = GetPortDC();
    if (!dc || !emptyBackground || bar.bottom >= picture.bottom)
        return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, emptyBackground);
    const COLORREF cloth = GetPixel(source, 0, picture.bottom - picture.top - 1);
    SelectObject(source, old);
    DeleteDC(source);
    if (cloth == CLR_INVALID)
        return;
    const RECT strip = {picture.left, bar.bottom, picture.right, picture.bottom};
    HBRUSH brush = CreateSolidBrush(cloth);
    FillRect(dc, &strip, brush);
    DeleteObject(brush);
}

// During the auction the plates carry the bids, at the end the result panel covers them.
bool SkatTablePane::ShowsSeatPlates() const {
    return phase != TablePhase::kDeal && phase != TablePhase::kGameOver &&
           phase != TablePhase::kListOver;
}

// After a card left the own hand: the row closes up as the sorting lays it (a hand without
// sorting keeps its places), and is drawn again at once, the played card's place included.
void SkatTablePane::RedrawOwnHand() {
    Deal().LayRows(false);
    std::uint8_t cards[10] = {};
    ShownHandRow(cards);
    DrawOwnHand(cards);
}

// ---- the rows as shown ----------------------------------------------------------------------

namespace {

// The order the table lays a seat's row in: its sort toggle, the settings and the game shown.
SkatHandOrder OrderShown(const SkatSeatView& shown, const Settings* settings, bool byRank,
                         int seat) {
    return SkatHandOrderFor(settings ? &settings->body : nullptr, byRank, seat == 0,
                            shown.GameDeclared(), shown.GameType(), shown.TrumpSuit());
}

} // namespace

void SkatTablePane::ShownHandRow(std::uint8_t* row) {
    ShownSeatRow(0, row);
}

bool SkatTablePane::ShownSeatRow(int seat, std::uint8_t* row) {
    std::fill(row, row + 10, std::uint8_t{0});
    if (seat < 0 || seat > 2)
        return false;
    const SkatSeatView shown = Shown();
    std::uint8_t held[10] = {};
    shown.OpenRow(seat, held);
    const std::array<std::uint8_t, 10> laid =
        OrderSkatHandRow(held, OrderShown(shown, settings, sortFlag != 0, seat));
    std::copy(laid.begin(), laid.end(), row);
    return true;
}

// A table that runs its own deal (a saved one among them) keeps its last trick and its last
// game in its controller, and books its money in its own flow; the director's table books
// nothing here (its director does).
bool SkatTablePane::ShownLastTrick(std::int16_t* cards, int* leader, int* winner) {
    return Deal().LastTrick(cards, leader, winner);
}

bool SkatTablePane::ShownLastGame(int* declarer, bool* won, int* points) {
    return Deal().LastGame(declarer, won, points);
}

bool SkatTablePane::DealCashBooked(std::int64_t* cents) {
    return Deal().CashBooked(cents);
}

void SkatTablePane::DrawOpponentHand(int seat) {
    if (!IsAltTableLayout(this) || phase == TablePhase::kNoGame || seat < 1 || seat > 2 ||
        !Skat())
        return;
    PortScope port(window);
    std::uint8_t cards[10] = {};
    ShownSeatRow(seat, cards);
    const SkatSeatView shown = Shown();
    const bool open = shown.HandShown(seat) || openCardsShown[seat - 1];
    const SkatOpponentRow row(opponentRects[seat - 1], cards, shown.CardCount(seat), open);
    const std::uint8_t saved = secondSet;
    secondSet = 1;
    row.Draw([this](const RECT& place) { DrawClothUnder(&place); },
             [this](std::int16_t card, const RECT& place) { Pane::DrawCard(card, &place); });
    secondSet = saved;
}

void SkatTablePane::DrawOpponentHands() {
    DrawOpponentHand(1);
    DrawOpponentHand(2);
}

// ---- the trick -----------------------------------------------------------------------------

// How many of the seat's figure movies still run on this table: while one runs, the seat's
// plate is drawn over again and seat 2's next card takes the movie that follows it.
int SkatTablePane::GetSeatMovieState(int seat) {
    if (!gMovieList)
        return 0;
    int running = 0;
    for (int i = 0; i < gMovieList->count && i < kMovieSlotCount; ++i) {
        const MovieSlot& slot = gMovieList->slots[i];
        if (slot.kind == kFigureMovie && slot.seat == seat && slot.window == window)
            ++running;
    }
    return running;
}

void SkatTablePane::ShowTrick(int live) {
    if (TableWaitDepth() > 0 || !Skat())
        return;
    const SkatSeatView shown = Shown();
    PortScope port(window);
    // A figure's movie plays over its seat's plate: the plate comes back with its name.
    for (int seat = 1; seat < 3; ++seat)
        if (GetSeatMovieState(seat) > 0)
            RestoreSeatPlate(seat);
    TextSize(9);
    bool movies = settings && settings->body.animationOn && !(settings->body.movieFilter & 2);
    bool movieFailed = false;
    const int delay = settings ? settings->body.cardDelay * 6 : 0;
    // A full trick that went to its winner is shown from the seat that led it.
    const int leader = shown.HasDeal() ? shown.TrickLeader() : 0;
    int seat = leader >= 0 && leader < 3 ? leader : 0;
    for (int k = 0; k < 3; ++k, seat = NextSkatSeat(seat)) {
        const int card = shown.TrickCard(seat);
        RECT place;
        GetTrickCardRect(seat, &place);
        if (seat == 0) {
            if (selection > 0 && IsCard(card)) {
                DrawCard(selection, &place);
                // Played now: the card leaves the hand on the screen too.
                if (live && !cardSoundPlayed[0])
                    RedrawOwnHand();
                PlayCardSoundOnce(0);
            }
        } else {
            ShowComputerCard(seat, card, place, seat == leader, movies, movieFailed, delay);
        }
        if (live)
            SetPort(window);
    }
    MarkSeatToMove();
}

void SkatTablePane::DrawTrickAsItLies() {
    if (!Skat())
        return;
    const SkatSeatView shown = Shown();
    for (int seat = 0; seat < 3; ++seat) {
        const int card = shown.TrickCard(seat);
        // A computer seat's card still to be shown comes with its seat's turn.
        if (!IsCard(card) || (seat != 0 && newTrickCard[seat]))
            continue;
        RECT place;
        GetTrickCardRect(seat, &place);
        DrawCard(static_cast<std::int16_t>(card), &place);
    }
}

int SkatTablePane::SeatToMove() {
    if (phase != TablePhase::kPlay || !Skat())
        return -1;
    return Shown().SeatToPlay();
}

// A computer seat's card: the figure's pose by the cards left, its movie or the wait, the
// card, its hand and its sound.
void SkatTablePane::ShowComputerCard(int seat, int card, const RECT& place, bool led,
                                     bool& movies, bool& movieFailed, int delay) {
    const int variant = Shown().CardCount(seat);
    const bool isNew = newTrickCard[seat] != 0;
    if (isNew && (seat == 1 || IsCard(card))) {
        if (variant <= 3) {
            const int element = (seat == 1 ? 40 : 42) + 3 * std::max(variant, 0);
            if (elementPictures[element]) {
                RECT figure, picture;
                GetElementRect(element, &figure);
                GetPictureBounds(elementPictures[element], &picture);
                OffsetRect(&picture, figure.left, figure.top);
                DrawPicture(elementPictures[element], &picture);
            }
        }
        const int v = std::clamp(variant, 0, 3);
        int movie = (seat == 1 ? 23 : 26) + 5 * v;
        if (seat == 2 && GetSeatMovieState(2) > 0)
            ++movie;
        bool shown = false;
        if (movies) {
            ResetIdleSounds();
            shown = PlayEventMovie(window, movie, GetRoomScene(this), kPlayCardEvent, seat, 1, 0);
            if (!shown) {
                movies = false;
                movieFailed = true;
            }
        }
        if (seat == 2 && GetSeatMovieState(2) > 0)
            RestoreSeatPlate(2);
        // Seat 1's lead comes at once; seat 2 always waits.
        if (!shown && (seat == 2 || !led))
            WaitTableTicks(static_cast<std::uint32_t>(delay));
        newTrickCard[seat] = 0;
    }
    const int natural = IsCard(card) ? card : 0;
    if (!natural)
        return;
    DrawCard(static_cast<std::int16_t>(natural), &place);
    DrawOpponentHand(seat);
    MarkSeatToMove();
    if (!movies || movieFailed)
        PlayCardSoundOnce(seat);
}

void SkatTablePane::PlayCardSoundOnce(int seat) {
    if (cardSoundPlayed[seat])
        return;
    PlayEventSound(kPlayCardEvent, seat);
    cardSoundPlayed[seat] = 1;
}

void SkatTablePane::DrawBadgeAtTrick() {
    if (!badge)
        return;
    const POINT at = SkatTableGeometry::BadgePlace(trickRects, badge->pictureRects[0]);
    badge->Draw(at.x, at.y);
}

// ---- texts ---------------------------------------------------------------------------------

int SkatTablePane::GameNameIndex() {
    const SkatSeatView shown = Shown();
    if (!Skat() || !shown.HasDeal())
        return 0;
    return SkatGameLine::NameIndex(shown.GameType(), shown.TrumpSuit(), shown.NullVariant());
}

void SkatTablePane::DrawGameInfo(int x, int y) {
    SkatController* game = Skat();
    const SkatSeatView shown = Shown();
    if (!game || !shown.HasDeal() || shown.GameType() > 10)
        return;
    PortScope port(window);
    const POINT at = x == 0 ? SkatGameLine::PlaceOnBar(statusBarRect, TableSize()) : POINT{x, y};
    SkatGameLineFacts facts = ReadGameLine(*game, shown);
    if (shown.ClaimActive())
        facts.claim = shown.Claimer() == 0 ? myRemainingCards : remainingCards;
    const bool ended = phase == TablePhase::kGameOver || phase == TablePhase::kListOver;
    gameLine.Draw(facts, at.x, at.y, ended);
    if (ended)
        return;
    // The announcements stay on their plates through the first trick: a later drawing of the
    // table (a paint, a figure's movie ended) writes them again.
    plates.Refresh(ReadPlateFacts(*game, shown), transientBoxCount != 0);
}

bool SkatTablePane::PlateCarriesWord(int seat) {
    return TablePane::PlateCarriesWord(seat) ||
           (Skat() && plates.Carries(ReadPlateFacts(*Skat(), Shown()), seat));
}

void SkatTablePane::RestoreSeatPlate(int seat) {
    DrawSeatPlate(seat);
    if (Skat())
        plates.Restore(ReadPlateFacts(*Skat(), Shown()));
}

void SkatTablePane::WriteFirstTrickPlates(bool record) {
    plates.Write(ReadPlateFacts(*Skat(), Shown()), record);
}

void SkatTablePane::DrawStatusBarFrame() {
    TablePane::DrawStatusBarFrame();
    DrawGameCount();
}

void SkatTablePane::DrawGameCount() {
    SkatController* game = Skat();
    if (!game || !settings)
        return;
    PortScope port(window);
    SkatGameCountFacts facts;
    facts.games = game->gamesCount;
    facts.ofSeries = settings->body.seriesEnd == 8;
    facts.seriesGames = settings->body.seriesGameCount;
    const int room = GetRoom();
    const bool hidden = IsPubStoryTable(this) && room >= kHighRollersRoom && room <= kLongOddsRoom;
    facts.positionShown =
        !hidden && (phase == TablePhase::kDeal || phase == TablePhase::kBidding);
    const SkatSeatView shown = Shown();
    facts.dealer = std::clamp<int>(shown.HasDeal() ? shown.Dealer() : game->dealer, 0, 2);
    facts.bock = shown.InBockRound();
    SkatGameCount(facts).Draw(statusBarRect, GetSideColumnWidth(), GetStatusTextInset());
}

void SkatTablePane::DrawSkatArea() {
    DrawDeclarationCaption();
    int first = 0, second = 0;
    if (Skat() && Shown().SkatCards(&first, &second)) {
        DrawCard(static_cast<std::int16_t>(first), &skatPlaces[0]);
        DrawCard(static_cast<std::int16_t>(second), &skatPlaces[1]);
    }
}

void SkatTablePane::DrawDeclarationCaption() {
    PortScope port(window);
    if (!skatAreaPicture)
        skatAreaPicture = LoadOwnPicture(kSkatAreaPicture);
    if (TableSize() == 1 && skatAreaPicture) {
        RECT area;
        GetSkatArea(&area);
        DrawPicture(skatAreaPicture, &area);
    }
    SkatDeclarationCaption::Draw(DeclarationListPlace(), TableSize());
}

RECT SkatTablePane::DeclarationListPlace() {
    RECT list = {0, 0, 0, 0};
    if (Item(gameListId)) {
        GetItemRectInClient(window, gameListId, &list);
    } else {
        GetSkatArea(&list);
        list.left += 40;
        list.top += 40;
    }
    return list;
}

void SkatTablePane::DrawSortMarker() {
    if (settings && settings->body.ownCardsFullSize)
        return;
    PortScope port(window);
    handRow.DrawSortMarkers(handRects, TableSize(), phase);
}

void SkatTablePane::DrawGauges() {
    const bool shown = phase == TablePhase::kNoGame || phase == TablePhase::kPlay ||
                       phase == TablePhase::kGameOver;
    if (shown)
        TablePane::DrawGauges();
}

void SkatTablePane::DrawLastGameNote() {
    if (!lastGameNote)
        return;
    PortScope port(window);
    // Between the director's deals the game is the one whose result is up.
    const SkatSeatView shown = Shown();
    const int type = shown.HasDeal() ? shown.GameType() : resultShown.gameType;
    SkatResultPanel::DrawLastGameNote(type == kSkatNull);
}

int SkatTablePane::SeatBalance(int seat) {
    const SkatScoreHeader* head = Skat() ? SkatScoreHead(Skat()->listHandle) : nullptr;
    if (!head || seat < 0 || seat > 2)
        return 0;
    return settings && settings->body.skatTournamentPoints ? head->tournamentTotal[seat]
                                                          : head->total[seat];
}

// ---- the player box ------------------------------------------------------------------------

void SkatTablePane::DrawPlayerBox(RECT* rect) {
    TablePane::DrawPlayerBox(rect);
    SkatController* game = Skat();
    // The box follows the layout's seat elements: seat 2 sits where the layout's seat 3 does
    // (box 7); the layout's seat 2 (box 6) is nobody's at three seats.
    const int seat = playerBoxSeat == 3 ? 2 : playerBoxSeat == 2 ? -1 : playerBoxSeat;
    if (!playerBoxShown || !game || seat < 0 || seat > 2)
        return;
    PortScope port(window);
    SkatPlayerBoxFacts facts;
    ReadSeatFigures(*game, Shown(), seat, phase == TablePhase::kPlay, &facts);
    const int room = GetRoom();
    const bool story = IsPubStoryTable(this);
    facts.hidden = story && room >= kHighRollersRoom && room <= kLongOddsRoom;
    facts.bidOnly = story && (room == kHolidayRoom || room == kSlumberRoom);
    facts.story = story && seat == 0;
    if (speechTexts[4][0])
        facts.bidLabel = speechTexts[4];
    facts.bidLimit = Shown().SeatLimit(seat);
    facts.balance = SeatBalance(seat);
    GetStyleName(facts.style, facts.styleCode);
    facts.stake = settings ? settings->body.roomStake / 100.0 : 0.0;
    SkatPlayerBox(facts).Draw(*rect, turnIcons);
}
