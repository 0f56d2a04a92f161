// The Skat table's play: the declared game taken into play, the computer seats' moves and
// their claims, the human's cards by click, drag and keyboard, putting tricks away, Contra and
// Re, giving up and the hints.
#include "views/skat/win32/SkatTablePane.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatClaim.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "media/DeckManager.h"
#include "media/SoundEventPlayback.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/win32/Ports.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/common/win32/TableServices.h"

namespace {
constexpr int kGiveUpQuestion = 9;        // "Do you really want to give up the game?"
constexpr int kNoGameFound = 30;          // "I can't find a game that I would play."
constexpr int kMustFollow = 31;           // "This card cannot be played. You must follow suit!"
constexpr int kOverbid = 32;              // "^1: I give up! I've overbid."
constexpr int kAllPassed = 55;            // "All players have passed. There will be a new deal."
constexpr int kRestToOpponents = 75;      // the misplay's note in a suit or Grand game
constexpr int kSeatGivesUp = 96;          // "Mr./Ms. ^1 gives up!"
constexpr int kNotYourTurn = 101;         // "It's not yet your turn to play a card!"
constexpr int kSeatFailed = 136;          // "Mr./Ms ^1 failed to follow and has lost!"
constexpr int kRestToYou = 190;           // the misplay's note in Null and Ramsch
constexpr int kContraQuestion = 19;       // list 1503: "Do you really want to Contra?"
constexpr int kReQuestion = 20;           // "Do you really want to Re-double?"
constexpr int kNullClaim = 52;            // "Okay, ^1 takes no more tricks."
constexpr int kYouGetTheRest = 77;        // "You get all rest card."
constexpr int kClaimNote = 78;            // "^1: I get all rest cards."
constexpr int kClaimQuestion = 79;        // "^1: I get all rest cards. Give you up?"
constexpr int kWrongTime = 159;           // list 1400: "...at the wrong time and have lost."
constexpr int kContraTableCommand = 5;
constexpr int kNoBid = 17; // the bid while nobody has bid

constexpr int kOuvertBits = kDeclOuvert | kDeclNullOuvert | kDeclNullOuvertHand;

void OpenSeatWindow(int seat) {
    if (auto& open = GetTableServices().openPlayerWindow)
        open(seat);
}

bool IsCardCode(int card) {
    return card >= 1 && card <= 32;
}

// The computer declarer's game, or the passed deal played as Ramsch (the table's own step),
// through the flow's loop, which stops after it; false when nothing was declared (a computer
// declarer that cannot reach its bid has given the game up).
bool DeclareComputersGame(SkatTableFlow& flow) {
    SkatComputerDeclares declares;
    flow.PlayUntil(declares);
    return flow.Controller()->gameDeclared != 0;
}

} // namespace

// The table declares the computer declarer's game, or the Ramsch of a passed deal (at a network
// table only the Ramsch: the host declares the rest).
bool SkatOwnDealDoor::DeclareOthersGame(const SkatSeatView& shown, bool network) {
    const bool ramsch = shown.GameBid() <= kNoBid;
    if ((!ramsch && shown.Declarer() == 0) || shown.GameDeclared() || (network && !ramsch))
        return true;
    return DeclareComputersGame(pane.Flow());
}

void SkatOwnDealDoor::SayOwnContra(const SkatMove& contra) {
    pane.Flow().Apply(contra);
    if (pane.IsNetworkTable())
        SendTableCommand(gDirector, kContraTableCommand, 0);
}

void SkatDirectorsDealDoor::SayOwnContra(const SkatMove&) {
    SendTableCommand(gDirector, kContraTableCommand, 0);
    ShowThrough(SkatFlowEventKind::kContra, 0);
}

bool SkatTablePane::IsNetworkTable() {
    return (controller && controller->IsRemoteTable(0)) || gDirectorRunsTables;
}

bool SkatTablePane::IsHumansTurn() {
    const SkatSeatView shown = Shown();
    if (!shown.HasDeal() || shown.TrickCard(0))
        return false;
    return shown.TrickLeader() == 0 || shown.TrickCard(2) != 0;
}

const RECT& SkatTablePane::PlaceRect(int place) {
    return place > 10 ? skatPlaces[place - 11] : handRects[place - 1];
}

// ---- phase 3 --------------------------------------------------------------------------------

void SkatTablePane::EnterPlay(int keep) {
    if (!Shown().HasDeal())
        return;
    // The deal's door as the game enters play: the player's declaration sent on the way does
    // not change it. The game entered (a restored one too) is the flow's from here: no end of
    // an earlier game stays with it.
    SkatDealDoor& door = Deal();
    door.EnterPlay();
    if (keep) {
        ResumePlay();
        return;
    }
    const SkatSeatView shown = Shown();
    const bool network = IsNetworkTable();
    const bool ramsch = shown.GameBid() <= kNoBid;
    const int declarer = shown.Declarer();
    // The human's declaration is checked before anything changes: a refused one keeps the
    // declaration on the table.
    SentDeclaration sent;
    if (!ramsch && declarer == 0 && !DeclareHumansGame(&sent))
        return;
    ClearTransientBoxes(this);
    if (window)
        ValidateRect(window, nullptr);
    HideControls(0);
    std::fill(std::begin(newTrickCard), std::end(newTrickCard), 0);
    cardEntry = 1;
    if (ramsch && !(settings && settings->body.skatRamschOnPass)) {
        EndPassedDeal();
        return;
    }
    ShowItem(kSkatPutAway, true);
    DrawBackground(0);
    DrawStatusBarFrame();
    DrawOpponentHands();
    putAway = 0;
    EnableItem(kSkatPutAway, false);
    if (!door.DeclareOthersGame(shown, network)) {
        EndOverbidGame();
        return;
    }
    ShowDeclaredGame();
    RunComputerMoves(0);
    bockFlag = Shown().InBockRound() ? 1 : 0;
    ClearTransientBoxes(this);
    // Sent once the table has begun its first trick: a director at this very table answers at
    // once with the cards of the computer seats before the player, which must not be cleared.
    door.SendOwnDeclaration(sent.word, sent.hand, sent.cards, network);
}

// A game restored in play: the trick as it lies, the human's card in it selected.
void SkatTablePane::ResumePlay() {
    ClearSkatMarks(0);
    const int own = Shown().TrickCard(0);
    putAway = own ? 1 : 0;
    if (own)
        selection = static_cast<std::int16_t>(own);
    ShowItem(kSkatPutAway, true);
    EnableItem(kSkatPutAway, putAway != 0);
    if (badge) {
        badge->SetRotation(Shown().TrickLeader(), 0);
        badge->SetMarker(0, 0);
    }
    ReapplySorting();
    const SkatSeatView shown = Shown();
    if ((shown.Declaration() & kOuvertBits) && shown.Declarer() != 0)
        OpenSeatWindow(shown.Declarer());
    // The opponents' cards lie in the trick already: marked new, the table's paint would
    // play their movies and wait for them, and a paint that waits lets a nested paint end
    // its drawing before the hand is drawn. The flags stay as an unbroken game leaves them
    // once those cards were shown.
    std::fill(std::begin(newTrickCard), std::end(newTrickCard), 0);
    cardEntry = 1;
}

// The human's declaration through the flow's door; refused, the table stays in the
// declaration with a beep. What the seat handler reads of it is kept for sending.
bool SkatTablePane::DeclareHumansGame(SentDeclaration* sent) {
    const int word = ReadDeclaration();
    // A hand game keeps the skat as it lies in the deal the table shows, and says so.
    std::int16_t a = 0, b = 0;
    if (SkatController* deal = Shown().Flow().Controller())
        deal->GetSkatCards(&a, &b);
    const bool hand = Shown().IsHandGame();
    if (!hand) {
        a = skatMarks[0];
        b = skatMarks[1];
    }
    // The seat handler reads a hand flag and the two cards put away in one value.
    SentDeclaration declaration;
    declaration.word = word;
    declaration.hand = hand ? 1 : 0;
    declaration.cards = (a & 0xFF) | ((b & 0xFF) << 8);
    // At the director's table the director's flow takes the declaration, and the table the
    // director's game.
    if (word < 1 || !Deal().MakeOwnMove(SkatMove::Declaration(0, word, a, b, hand))) {
        phase = TablePhase::kBidding;
        SysBeep(1);
        return false;
    }
    *sent = declaration;
    return true;
}

// Every seat passed and the deal is not played: booked as passed, and the next deal (or the
// end of the list) comes; at a network table the director deals.
void SkatTablePane::EndPassedDeal() {
    DrawStatusBarFrame();
    Deal().BookPassedDeal();
    if (auto& redraw = GetTableServices().redrawWindows)
        redraw(true, false); // the score list shows the passed game at once
    if (IsNetworkTable()) {
        CautionAlert(StringList::kTableTexts, kAllPassed, "");
        return;
    }
    NoteAlert(StringList::kTableTexts, kAllPassed, "");
    // The passed game is booked already: the end shows it as it stands.
    if (IsSeriesOverByOptions(gDirector, Skat()->listHandle, GameKind::kSkat))
        SetPhase(TablePhase::kGameOver, 1);
    else
        SetPhase(TablePhase::kDeal, 0);
}

// The computer declarer cannot reach its bid: it says so and the game ends at once.
void SkatTablePane::EndOverbidGame() {
    SkatController* skat = Skat();
    const int declarer = skat->dealState->declarerSeat;
    char name[kPlayerNameSize] = {};
    skat->GetPlayerNameC(name, declarer);
    PlayEventSound(1565, declarer);
    NoteAlert(StringList::kTableTexts, kOverbid, name);
    Flow().Apply(SkatMove::GiveUp(declarer, kSkatGiveUpTricks));
    earlyEnd = 1;
    InvalidateTable(1);
    if (settings && settings->body.sharedRuleD)
        OpenSeatWindow(declarer);
    phase = TablePhase::kBidding;
    SetPhase(TablePhase::kGameOver, 0);
}

// The declared game on the table before the first trick: the badge, the sorting, an Ouvert
// declarer's cards, the game's name and sounds, the own hand.
void SkatTablePane::ShowDeclaredGame() {
    SkatController* skat = Skat();
    const SkatSeatView shown = Shown();
    const bool ramsch = shown.GameBid() <= kNoBid;
    ClearSkatMarks(0);
    if (badge) {
        // Drawn where the trick lies at this size, not where it was last drawn.
        badge->SetRotation(shown.TrickLeader(), 0);
        if (!IsNetworkTable())
            badge->SetMarker(0, 0);
        DrawBadgeAtTrick();
    }
    // At the director's table the trick holds the cards its seats played in answer to the
    // declaration already.
    Deal().ClearTrickForPlay(*skat);
    if (shown.GameType() == kSkatNull)
        sortFlag = 0;
    ToggleSorting(0);
    if ((shown.Declaration() & kOuvertBits) && shown.Declarer() != 0) {
        OpenSeatWindow(shown.Declarer());
        RedrawTableWindows();
    }
    DrawGameInfo(0, 0);
    // The table's picture reaches down under the own hand at the small size, and the window
    // is validated: without drawing the hand again here it would stay hidden until a repaint.
    std::uint8_t own[10] = {};
    ShownHandRow(own);
    DrawOwnHand(own);
    DrawSortMarker();
    DrawGauges();
    const bool computerDeclarer = shown.IsComputerSeat(shown.Declarer());
    if (settings && ((computerDeclarer && settings->body.animationOn && !ramsch) ||
                     settings->body.soundOn)) {
        ShowTrick(0);
        AnnounceGameSounds();
    }
    DrawOpponentHands();
    if (window)
        ValidateRect(window, nullptr);
}

void SkatTablePane::AnnounceGameSounds() {
    const SkatSeatView shown = Shown();
    if (!shown.HasDeal())
        return;
    const int declarer = shown.Declarer();
    const int gameType = shown.GameType();
    const int word = shown.Declaration();
    if ((declarer >= 0 && declarer < kSkatSeats && shown.IsComputerSeat(declarer)) ||
        gameType == kSkatRamsch) {
        if (gameType == kSkatNull) {
            PlayEventSound(1526 + (shown.NullVariant() & 3), declarer);
            return;
        }
        if (gameType == kSkatRamsch) {
            PlayEventSound(1533, -1);
            return;
        }
        if (gameType == kSkatGrand)
            PlayEventSound(1532, declarer);
        else
            PlayEventSound(1518 + std::min<int>(shown.TrumpSuit(), 3) +
                               (gDeckVariant ? 16 : 0),
                           declarer);
        if (shown.IsHandGame())
            PlayEventSound(1522, declarer);
        if (word & kDeclSchneider)
            PlayEventSound(1523, declarer);
        if (word & kDeclSchwarz)
            PlayEventSound(1524, declarer);
        if (word & kDeclOuvert)
            PlayEventSound(1525, declarer);
    }
    if (gameType == kSkatNull || gameType == kSkatRamsch)
        return;
    if (shown.Contra()) {
        if (shown.ContraSeat() >= 0)
            WaitTableTicks(50);
        PlayEventSound(1530, shown.ContraSeat());
    }
    if (shown.Re()) {
        WaitTableTicks(50);
        PlayEventSound(1531, declarer);
    }
    if (settings && settings->body.soundOn)
        WaitTableTicks(33);
}

// ---- the computer seats ---------------------------------------------------------------------

namespace {

// The trick play at the table: the computer plays the cards of the seats it plays (none at a
// table whose deal the host runs), up to a person's card or a closed trick, which lies until
// the player puts it away; the table draws the cards once the run is over. A trick that lay
// on the table when the run began is the one put away now (unless it just closed). A seat's
// card that reported its side takes the rest names the claimer, answered after the drawing.
class TableCards : public SkatChooser {
  public:
    TableCards(bool computerPlays, bool putAwayLying)
        : computerPlays(computerPlays), putAwayLying(putAwayLying) {}

    SkatChoice Choose(SkatTableFlow& flow, int seat) override {
        return computerPlays && flow.Stage() == SkatFlowStage::kTrickPlay &&
                       flow.IsComputerSeat(seat)
                   ? SkatChoice::Computer()
                   : SkatChoice::Stop();
    }
    bool Moved(SkatTableFlow& flow, const SkatPlayed& played) override {
        moved = true;
        if (played.claims)
            claimer = flow.PendingClaim();
        return true;
    }
    bool TrickClosed(SkatTableFlow&, int) override { return putAwayLying && !moved; }

    // The claimer the computer's cards reported, -1 none (nothing when a seat played no card).
    int Run(SkatTableFlow& flow) {
        return flow.PlayUntil(*this) == SkatPlayEnd::kNoMove ? -1 : claimer;
    }

  private:
    bool computerPlays;
    bool putAwayLying;
    bool moved = false;
    int claimer = -1;
};

} // namespace

int SkatOwnDealDoor::RunComputerCards() {
    return TableCards(!pane.Skat()->IsRemoteTable(0), true).Run(pane.Flow());
}

void SkatOwnDealDoor::AnswerOwnCard() {
    if (!pane.Skat()->IsRemoteTable(0))
        TableCards(true, false).Run(pane.Flow());
}

void SkatTablePane::RunComputerMoves(int redraw) {
    if (!Shown().HasDeal())
        return;
    std::fill(std::begin(cardSoundPlayed), std::end(cardSoundPlayed), 0);
    selection = 0;
    EnableItem(kSkatPutAway, false);
    putAway = 0;
    const int claimer = Deal().RunComputerCards();
    std::fill(std::begin(newTrickCard), std::end(newTrickCard), 1);
    if (redraw) {
        // The table's picture reaches down under the own hand: the hand is drawn again over it
        // (the window was validated, so no paint would bring it back).
        DrawBackground(Shown().TrickNumber() != 2);
        RedrawOwnHand();
        DrawSortMarker();
        DrawBadgeAtTrick();
        DrawStatusBarFrame();
        DrawGameInfo(0, 0);
        DrawPlayerClock(0, &cornerRect);
    }
    if (claimer >= 0 && !Shown().ClaimActive() && HandleReportedClaim(claimer))
        return;
    if (redraw)
        DrawOpponentHands();
    ShowTrick(1);
    if (!redraw && IsAltTableLayout(this)) {
        ClearTransientBoxes(this);
        DrawGameInfo(0, 0);
    }
    ResetIdleSounds();
}

// ---- the human's cards ----------------------------------------------------------------------

void SkatTablePane::PlayCardAt(int, int, int place, int commit) {
    if (!Shown().HasDeal())
        return;
    const int previous = selection;
    if (!cardEntry) {
        if (putAway && Shown().TrickWinner() == 0)
            PutAwayCommand();
        return;
    }
    if (TableWaitDepth() > 0)
        return;
    if (phase == TablePhase::kPlay && !putAway && !IsHumansTurn()) {
        if (commit)
            StopAlert(StringList::kTableTexts, kNotYourTurn, "");
        return;
    }
    if (phase != TablePhase::kBidding && phase != TablePhase::kPlay)
        return;
    const bool singleClick = settings && settings->body.singleClickPlay;
    if (phase == TablePhase::kBidding) {
        const SkatSeatView shown = Shown();
        if (shown.IsHandGame() || place < 1 || place > 12)
            return;
        if (place > 10) {
            int skatCards[2] = {};
            shown.SkatCards(&skatCards[0], &skatCards[1]);
            const int card = skatCards[place - 11];
            if (!IsCardCode(card))
                return;
            selection = static_cast<std::int16_t>(card);
            if ((commit && card == previous) || singleClick)
                MarkSkatCard(card, &PlaceRect(place));
            DrawCard(static_cast<std::int16_t>(card), &PlaceRect(place));
            lastSelectedRect = PlaceRect(place);
            return;
        }
    }
    if (phase == TablePhase::kPlay && putAway) {
        if (Shown().TrickWinner() != 0)
            return;
        PutAwayCommand();
        if (phase != TablePhase::kPlay || !IsHumansTurn())
            return;
    }
    if (place < 1 || place > 10)
        return;
    std::uint8_t row[10] = {};
    ShownHandRow(row);
    const int card = row[place - 1];
    if (!IsCardCode(card))
        return;
    const int before = previous > 0 ? previous : card;
    const bool committed = (commit && card == before) || singleClick;
    const RECT rect = PlaceRect(place);
    if (committed && phase == TablePhase::kBidding) {
        selection = static_cast<std::int16_t>(card);
        MarkSkatCard(card, &rect);
        DrawCard(static_cast<std::int16_t>(card), &rect);
        lastSelectedRect = rect;
        return;
    }
    if (committed) {
        if (window) {
            InvalidateRect(window, &rect, FALSE);
            const bool suitsLeft = settings && settings->body.suitsLeft;
            const int neighbour = suitsLeft ? place : place - 2;
            if (neighbour >= 0 && neighbour < 10)
                InvalidateRect(window, &handRects[neighbour], FALSE);
        }
        selection = static_cast<std::int16_t>(card);
        bool going = true;
        if (!HumanPlaysCard(card, going)) {
            if (window)
                InvalidateRect(window, &rect, FALSE);
            return;
        }
        if (!going)
            return;
        if (window)
            ValidateRect(window, nullptr);
        RECT trick;
        GetTrickCardRect(0, &trick);
        DrawCard(static_cast<std::int16_t>(card), &trick);
        return;
    }
    SetSelection(card);
    DrawCard(static_cast<std::int16_t>(card), &rect);
    lastSelectedRect = rect;
}

// The window adapter follows the mouse with the card's frame and commits the drop itself; the
// pane only clears a trick the human won and selects the card.
void SkatTablePane::DragCard(int x, int y, int place) {
    if (phase == TablePhase::kPlay && putAway) {
        if (Shown().TrickWinner() != 0)
            return;
        PutAwayCommand();
    }
    PlayCardAt(x, y, place, 0);
}

bool SkatTablePane::HumanPlaysCard(int card, bool& going) {
    MarkTableGameChanged();
    going = true;
    // The door as the card is played: the card may end the director's pairing.
    SkatDealDoor& door = Deal();
    // The card that fills the trick takes it to its winner: the badge goes by its leader.
    const int leader = Shown().TrickLeader();
    if (!door.MakeOwnMove(SkatMove::Card(0, card))) {
        const bool storyRule = gStoryMode && settings && (settings->body.pubState[1] & 1);
        // Judged by the deal's own controller, at the human's seat there.
        const SkatSeatView shown = Shown();
        const SkatController* deal = shown.Flow().Controller();
        if (!deal)
            return false;
        const SkatController::Misplay misplay = deal->JudgeMisplay(shown.OwnSeat(), storyRule);
        if (settings && misplay.endsGame) {
            PlayEventSound(misplay.declaringSide ? 1515 : 1502, 0);
            NoteAlert(StringList::kTableTexts, misplay.tricksToOwnSide ? kRestToYou : kRestToOpponents, "");
            door.EndByOwnMisplay();
            SetPhase(TablePhase::kGameOver, 0);
            going = false;
        } else {
            // The refused card goes back into the hand as it was, not chosen, while the box says
            // why.
            selection = 0;
            SetRectEmpty(&lastSelectedRect);
            StopAlert(StringList::kTableTexts, kMustFollow, "");
        }
        return false;
    }
    door.AnswerOwnCard();
    const bool network = IsNetworkTable();
    if (badge) {
        if (leader == 1)
            badge->ShowMarker(0, 1);
        else if (network)
            badge->SetMarker(1, 1);
    }
    if (network) {
        cardEntry = 0;
        door.SendOwnCard(card);
    }
    ShowTrick(1);
    if (!network) {
        EnableItem(kSkatPutAway, true);
        putAway = 1;
        ArmAutoContinue();
    }
    RedrawTableWindows();
    return true;
}

void SkatTablePane::PutAwayCommand() {
    SkatController* skat = Skat();
    if (!skat || TableWaitDepth() > 0 || phase != TablePhase::kPlay || !putAway)
        return;
    const bool network = IsNetworkTable();
    if (!network)
        CompleteTrick();
    if (window)
        for (int i = 0; i < transientBoxCount && i < kTransientBoxLimit; ++i)
            InvalidateRect(window, &transientBoxes[i], FALSE);
    ClearTransientBoxes(this);
    RedrawTableWindows();
    if (Shown().Flow().IsGameOver()) {
        SetPhase(TablePhase::kGameOver, 0);
    } else {
        if (window)
            ValidateRect(window, nullptr);
        RunComputerMoves(1);
    }
    if (network)
        SendReadyForNextGame();
}

void SkatTablePane::CompleteTrick() {
    if (!Shown().HasDeal())
        return;
    // The card that filled the trick took it to its winner already (the flow's event says what
    // it brought); at the director's table the table puts the director's trick away.
    const int gain = Deal().PutAwayTrick();
    // The trick put away is the last trick: its winner leads next.
    const SkatSeatView shown = Shown();
    int cards[kSkatSeats] = {};
    int led = -1, winner = -1;
    if (!shown.LastTrick(cards, &led, &winner))
        winner = shown.TrickLeader();
    const bool ramsch = shown.GameType() == kSkatRamsch;
    const int previous = ramsch ? 120 : shown.CardPoints(winner) - gain;
    // A rich trick for a party still short of its forty.
    if (gain > 24 && previous < 40 && !ramsch)
        PlayEventSound(1506, winner);
    trickDone = 1;
    putAway = 0;
    EnableItem(kSkatPutAway, false);
    if (badge) {
        badge->SetRotation(winner, 1);
        badge->SetMarker(0, 1);
    }
    if (window)
        for (int seat = 0; seat < 3; ++seat)
            if (seat != winner || winner == 0) {
                RECT place;
                GetTrickCardRect(seat, &place);
                InvalidateRect(window, &place, FALSE);
            }
}

// ---- the keyboard's selection ---------------------------------------------------------------

int SkatTablePane::SelectedHandPosition() {
    if (selection <= 0 || !Skat())
        return 0;
    std::uint8_t row[10] = {};
    ShownHandRow(row);
    for (int i = 0; i < 10; ++i)
        if (row[i] == selection)
            return i + 1;
    // The skat places hold the skat the player has taken up.
    int a = 0, b = 0;
    Shown().SkatCards(&a, &b);
    if (phase == TablePhase::kBidding && selection == a)
        return 11;
    if (phase == TablePhase::kBidding && selection == b)
        return 12;
    return 0;
}

// The walk through the hand places 1 to 10 (forward: to the right), a row of five on with
// rowSwitch; in the skat phase the skat places 11 and 12 stand after the hand's last place
// forward and before its first backward.
int SkatTablePane::StepSelection(bool forward, int rowSwitch) {
    if (phase == TablePhase::kPlay && putAway)
        return 0;
    if (phase != TablePhase::kBidding && phase != TablePhase::kPlay)
        return 1;
    const bool skatPhase = phase == TablePhase::kBidding;
    const int current = SelectedHandPosition();
    const int skatAhead = forward ? 11 : 12; // the skat place met at the hand's end
    if (skatPhase && current == 0)
        return 11;
    if (skatPhase && current == 12)
        return forward ? 1 : 11;
    if (skatPhase && current == 11)
        return forward ? 12 : 10;
    std::uint8_t row[10] = {};
    ShownHandRow(row);
    const int step = forward ? 1 : -1;
    int start;
    if (current == 0)
        start = forward && rowSwitch ? 6 : 1;
    else if (rowSwitch)
        start = current + 5 > 10 ? current - 5 : current + 5;
    else
        start = current + step;
    if (skatPhase && rowSwitch && current && (forward ? start < current : start > current))
        return skatAhead;
    for (int n = 0; n < 10; ++n) {
        int place = start + step * n;
        if (place > 10 || place < 1) {
            if (skatPhase)
                return skatAhead;
            place -= step * 10;
        }
        if (IsCardCode(row[place - 1]))
            return place;
    }
    return 1;
}

// ---- giving up, Contra and the hints --------------------------------------------------------

void SkatTablePane::GiveUp(int seat, int misplay, int withoutQuestion) {
    SkatController* skat = Skat();
    if (!skat || !Shown().HasDeal())
        return;
    if (seat == 0 && !withoutQuestion && !AskOkCancel(StringList::kTableTexts, kGiveUpQuestion, ""))
        return;
    // The flow ends the game (and books it, unless the table that runs the deal books it).
    const int kind = misplay ? kSkatConcedeRest : withoutQuestion ? kSkatGiveUpAll
                                                                  : kSkatGiveUpTricks;
    // Every end at the director's table is the director's move: the player's own is sent (when
    // the director's flow allows it) and the director's deal taken.
    if (!Deal().SeatGivesUp(seat, kind, misplay != 0)) {
        SysBeep(1);
        return;
    }
    if (seat != 0) {
        char name[kPlayerNameSize] = {};
        skat->GetPlayerNameC(name, seat);
        NoteAlert(StringList::kTableTexts, misplay ? kSeatFailed : kSeatGivesUp, name);
        if (settings && settings->body.sharedRuleD)
            OpenSeatWindow(Shown().Declarer());
    }
    SetPhase(TablePhase::kGameOver, 0);
}

bool SkatTablePane::CanSayContra() {
    const SkatSeatView shown = Shown();
    return phase == TablePhase::kPlay && shown.Flow().MaySayContra(shown.ToSeat(0));
}

void SkatTablePane::AskContra() {
    SkatController* skat = Skat();
    if (!skat)
        return;
    if (!AskOkCancel(StringList::kTableLines, Shown().Contra() ? kReQuestion : kContraQuestion,
                     ""))
        return;
    // The flow of the deal rules on the Contra, the director's at its table: in time it doubles
    // the game; at the wrong time, where the house rule offers Contra at any time, it loses the
    // game there, and the table shows the loss.
    const SkatMove contra = SkatMove::Contra(OwnSeat());
    if (!ShownAllows(contra)) {
        SysBeep(1);
        return;
    }
    const bool loses = Shown().Flow().ContraLoses(OwnSeat());
    SkatDealDoor& door = Deal();
    door.SayOwnContra(contra);
    if (loses) {
        StopAlert(StringList::kPub, kWrongTime, "");
        door.LoseByContra();
        SetPhase(TablePhase::kGameOver, 0);
    }
    InvalidateTable(1);
}

void SkatTablePane::Suggest() {
    // A table another runs gives no hints (its menu offers none): the deal is not its own.
    SkatController* skat = Skat();
    if (!skat || IsNetworkTable())
        return;
    TablePane::Suggest();
    PortScope port(window);
    if (phase == TablePhase::kBidding) {
        const int chosen = ReadDeclaration();
        int word = chosen > 0 ? chosen : -1;
        int a = 0, b = 0;
        skat->SuggestDeclaration(&a, &b, &word);
        if (word <= 0) {
            NoteAlert(StringList::kTableTexts, kNoGameFound, "");
            return;
        }
        if (chosen <= 0)
            ShowDeclaration(word);
        if (Shown().IsHandGame() || (word & kDeclHandGameMask))
            return;
        ClearSkatMarks(1);
        std::uint8_t row[10] = {};
        ShownHandRow(row);
        std::int16_t skatCards[2] = {};
        skat->GetSkatCards(&skatCards[0], &skatCards[1]);
        for (int card : {a, b}) {
            for (int place = 1; place <= 12; ++place) {
                const int here = place > 10 ? skatCards[place - 11] : row[place - 1];
                if (IsCardCode(card) && here == card) {
                    MarkSkatCard(card, &PlaceRect(place));
                    DrawCard(static_cast<std::int16_t>(card), &PlaceRect(place));
                    break;
                }
            }
        }
        return;
    }
    if (phase != TablePhase::kPlay)
        return;
    std::uint8_t found = 0;
    const int card = skat->SuggestCard(&found);
    if (found && DeclarerTakesTheRest(*skat, 0))
        NoteAlert(StringList::kTableLines, kYouGetTheRest, "");
    if (!IsCardCode(card))
        return;
    SetSelection(card);
    std::uint8_t row[10] = {};
    ShownHandRow(row);
    for (int i = 0; i < 10; ++i)
        if (row[i] == card) {
            DrawCard(static_cast<std::int16_t>(card), &handRects[i]);
            lastSelectedRect = handRects[i];
        }
}
