// The auction as the Skat table shows it: the deal, the human's controls, the computer seats'
// speech in the name plates with their sounds and pauses, and the moves of remote seats. Whose
// move it is, who bids to whom and the outcome are the auction's (SkatAuction), read through
// the flow the table shows: the director's at a table the director runs, else its own.
#include <cstdio>
#include <cstring>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/PubRooms.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "records/ProgramFlags.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "tournament/SeatActions.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TableServices.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {
constexpr int kHearText = 1;              // "I hear:"
constexpr int kPassText = 2;              // "I pass!"
constexpr int kHoldText = 3;              // "I have it!"
constexpr int kSpeechBidValueText = 4;          // "Bid value: "
constexpr int kDealText = 72;             // list 1503: "I deal!"
constexpr int kOverbidNote = 32;          // list 1501: "^1: I give up! I've overbid."
constexpr int kSoloistNote = 100;         // list 1501: "Mr./Ms. ^1 is the Soloist."
constexpr int kBockRoundName = 22;

constexpr int kHoldSound = 1516;
constexpr int kPassSound = 1517;
constexpr int kAskedPassSound = 1549;
constexpr int kMissedBidSound = 1514;
constexpr int kDuelWait = 40;
constexpr int kRemoteWait = 30;
constexpr int kOutcomeWait = 100;
constexpr int kAuctionStart = 2; // AuctionStep's action at the start of the auction
constexpr int kSkatLowestBid = 18;

// A nested wait runs (a duel's pause): the player's auction commands wait for its end.

} // namespace

// ---- the deal ---------------------------------------------------------------------------------

void SkatTablePane::ResetForDeal() {
    lastGameNote = 0;
    StopSounds();
    if (!openCardsShown[1] && !openCardsShown[2])
        if (auto& close = GetTableServices().closePlayerWindows)
            close();
    HideControls(0);
    if (ownFlow)
        ownFlow->ResetAuction();
    passTold = 0;
    bidControlsPending = answerControlsPending = 1;
    earlyEnd = 0;
    controlsLocked = 0;
}

void SkatTablePane::EnterAuction(int keep) {
    SkatController* skat = Skat();
    const TablePhase previous = previousPhase;
    auctionShown = 0;
    ShowItem(kSkatContinue, false);
    if (HWND list = Item(bidListId))
        SendMessageA(list, CB_SETCURSEL, 0, 0);
    ResetForDeal();
    if (!skat)
        return;
    bockFlag = Shown().InBockRound() ? 1 : 0;
    RECT play;
    GetPlayArea(&play);
    if (keep && window) {
        RECT below;
        GetClientRect(window, &below);
        below.top = play.bottom;
        FillRectBackground(&below);
    }
    phase = TablePhase::kDealing;
    // At a table the director runs, the deal is the director's and the table shows the
    // director's flow.
    Deal().StartDeal(keep != 0);
    shownDeal = SkatShownBound{0};
    if (previous != TablePhase::kNoGame && window)
        InvalidateRect(window, &play, FALSE);
    const int dealer = Shown().Dealer();
    const bool animated = !keep && PlayPhaseAnimations(dealer);
    phase = TablePhase::kDeal;
    auctionShown = 1;
    // A deal entered over a finished game keeps that game's line: a replay has taken it out
    // already, and the director's next deal of a pairing is a new game, not the same one again.
    sortFlag = 1;
    ToggleSorting(0);
    for (int id : {kSkatTakeSkat, kSkatHandButton}) {
        ShowItem(id, true);
        EnableItem(id, false);
    }
    if (!Deal().OpenControlsForTurn())
        for (int id : {kSkatBidList, kSkatPass, kSkatRaise, kSkatHold})
            EnableItem(id, true);
    if (animated)
        LayoutControls(0);
    InvalidateTable(1);
    if (settings && !settings->body.animationOn) {
        char text[kSkatTextSize] = {};
        GetIndString(text, StringList::kTableLines, kDealText);
        WriteSeatPlate(dealer, text);
        if (!settings->body.soundOn && dealer != 1)
            WaitTableTicks(static_cast<std::uint32_t>(settings->GetCardDelay(1503) * 6 + 30));
    }
    speechOn = 0;
    AuctionStep(kAuctionStart);
    speechOn = 1;
}

// ---- the auction's steps ------------------------------------------------------------------

SkatTableFlow& SkatTablePane::Flow() {
    if (!ownFlow)
        ownFlow = std::make_unique<SkatTableFlow>();
    SkatController* skat = Skat();
    ownFlow->Attach(skat);
    if (skat)
        ownFlow->SetComputerSeats(skat->seatKinds[0] != 0, skat->seatKinds[1] != 0,
                                  skat->seatKinds[2] != 0);
    // The host runs a network table's deal and reports its result; any other table books its
    // deal with its money as the game ends.
    const bool network = IsNetworkTable();
    ownFlow->SetBookedElsewhere(network);
    ownFlow->SetDealMoney(!network,
                          network ? 0 : ComputeGameMoney(settings ? settings->body.roomStake : 0));
    return *ownFlow;
}

SkatSeatView SkatTablePane::Shown() {
    int seat = 0;
    if (const SkatTableFlow* directed = DirectorsFlow(&seat))
        return SkatSeatView(*directed, seat, shownDeal);
    // Between the director's deals (its pairing over, or not yet dealt) nobody is to move.
    if (!ownFlow && gDirectorRunsTables) {
        static const SkatTableFlow noDeal;
        return SkatSeatView(noDeal, 0);
    }
    return SkatSeatView(Flow(), 0);
}

bool SkatTablePane::ShowsDirectorsFlow() {
    return DirectorsFlow(nullptr) != nullptr;
}

SkatDealDoor& SkatTablePane::Deal() {
    if (ShowsDirectorsFlow())
        return directorsDoor;
    return ownDoor;
}

// The human's move by its control (0 pass, 1 hold, a bid of 18 or more) as the move's code:
// a pass is the listener's or the bidder's as the auction stands.
int SkatTablePane::HumansBidCode(int action) {
    if (action == 0)
        return Shown().AwaitsAnswer() ? kSkatListenerPasses : kSkatBidderPasses;
    return action == 1 ? kSkatBidHolds : action;
}

// The human's move goes through the door of the flow the table shows: its own flow's, or the
// director's seat handler, which applies it to the director's flow. At a network table it is
// sent to the seat it addresses (forehand alone addresses nobody: it goes to the dealer).
void SkatTablePane::HumanMove(int action) {
    const SkatSeatView shown = Shown();
    const int code = HumansBidCode(action);
    const int counterpart = shown.Counterpart();
    const int addressed = counterpart >= 0 ? counterpart : shown.Roles().rearhand;
    if (!Deal().TakeOwnBid(code))
        return;
    if (!IsNetworkTable())
        return;
    if (code == kSkatBidHolds)
        SendBidRaise(addressed);
    else if (code == kSkatListenerPasses || code == kSkatBidderPasses)
        SendBidAnswer(addressed, code == kSkatListenerPasses);
    else
        SendBidMove(addressed, code);
    Deal().OpenControlsForTurn();
}

int SkatTablePane::AuctionStep(int action) {
    if (!Skat())
        return kSkatAuctionOpen;
    if (action != kAuctionStart && Shown().AuctionSeatToMove() == 0) {
        HumanMove(action);
        // The player's own word on his plate, as the others' stand on theirs.
        DrawBidSpeech(0, nullptr);
    }
    if (!IsNetworkTable())
        SpeakComputerSteps();
    ShowControlsForTurn();
    return GetAuctionOutcome();
}

// The computer seats' moves up to the human's, one step at a time, each spoken as it comes.
// The seats of another table's deal move there and are told as remote moves.
void SkatTablePane::SpeakComputerSteps() {
    for (;;) {
        const SkatAuction& auction = Flow().Auction();
        const std::size_t from = auction.Moves().size();
        const int listener = auction.Listener();
        const bool afterPass = from > 0 && auction.Moves().back().code >= kSkatListenerPasses &&
                               auction.Moves().back().code <= kSkatBidderPasses;
        const int seat = auction.SeatToMove();
        if (seat < 0 || !Flow().IsComputerSeat(seat))
            return;
        // A pass let rearhand enter or ended a duel: the plates show it before the next bids.
        if (afterPass && !auction.AwaitsAnswer() && !auction.IsForehandAlone())
            DrawAuction();
        const int bidBefore = Shown().Bid();
        const SkatComputerStep step = SkatComputerBid::Play(Flow());
        if (step == SkatComputerStep::kNone)
            return;
        spokenBid = bidBefore;
        SpeakStep(step, seat, listener, from);
        spokenBid = -1;
        DrawBidValue();
    }
}

void SkatTablePane::SpeakStep(SkatComputerStep step, int seat, int listener, std::size_t from) {
    const std::vector<SkatAuctionMove>& moves = Flow().Auction().Moves();
    switch (step) {
    case SkatComputerStep::kDuel:
        speechOn = 1;
        for (std::size_t i = from; i < moves.size(); ++i)
            SpeakDuelMove(moves[i], moves[i].seat == listener || i == from);
        break;
    case SkatComputerStep::kRaise:
        speechOn = 1;
        if (moves.size() > from && moves.back().code >= 18)
            SayBid(moves.back().code, seat);
        else if (moves.size() > from)
            SayPass(seat);
        break;
    case SkatComputerStep::kAnswer:
        if (Passed(seat))
            SayPass(seat);
        else
            SayHold(seat, Shown().Bid() > 2);
        break;
    case SkatComputerStep::kAlone:
        if (Passed(seat))
            SayPass(seat, kAskedPassSound);
        break;
    default:
        break;
    }
}

// A move of two computer seats' duel: the bids and holds spoken, a hold with a pause; the
// bidder that gives up after the answerer held every bid says its "I pass!" with the next
// redraw of the auction area (passSpoken false).
void SkatTablePane::SpeakDuelMove(const SkatAuctionMove& move, bool passSpoken) {
    if (move.code >= 18) {
        SayBid(move.code, move.seat);
    } else if (move.code == kSkatBidHolds) {
        SayHold(move.seat);
        WaitTableTicks(kDuelWait);
    } else if (passSpoken) {
        SayPass(move.seat);
    } else if (settings && settings->body.soundOn) {
        PlayEventSound(kPassSound, move.seat);
        InvalidateTable(0);
    }
}

int SkatTablePane::GetAuctionOutcome() {
    const SkatSeatView shown = Shown();
    int outcome = shown.Outcome();
    // The human left alone as forehand takes the game with the skat or by hand, or passes it.
    if (outcome == kSkatAuctionOpen && shown.IsForehandAlone() && shown.AuctionSeatToMove() == 0)
        outcome = 0;
    DrawBidValue();
    if (outcome == 0) {
        for (int id : {kSkatBidList, kSkatRaise, kSkatHold})
            ShowItem(id, false);
        if (shown.Bid() >= 18)
            ShowItem(kSkatPass, false);
        else if (!Enabled(kSkatPass))
            EnableItem(kSkatPass, true);
        EnableItem(kSkatTakeSkat, true);
        EnableItem(kSkatHandButton, true);
    } else if (outcome != kSkatAuctionOpen) {
        WaitTableTicks(kOutcomeWait);
    }
    return outcome;
}

// ---- the human's controls ---------------------------------------------------------------

bool SkatTablePane::Enabled(int id) {
    HWND item = Item(id);
    return item && IsWindowEnabled(item);
}

void SkatTablePane::SelectCurrentBid() {
    if (HWND list = Item(bidListId))
        SendMessageA(list, CB_SETCURSEL,
                     static_cast<WPARAM>(SkatAuction::LadderIndexOf(Skat() ? Shown().Bid() : 0)),
                     0);
}

void SkatTablePane::ShowBidControls() {
    if (!bidControlsPending)
        return;
    ShowItem(kSkatBidList, true);
    ShowItem(kSkatPass, true);
    ShowItem(kSkatRaise, true);
    ShowItem(kSkatHold, false);
    SelectCurrentBid();
    bidControlsPending = 0;
    UpdateAuctionLock();
    if (settings && settings->body.soundOn && !Passed(2) && window)
        InvalidateRect(window, &trickRects[2], FALSE);
}

void SkatTablePane::ShowAnswerControls() {
    if (!answerControlsPending)
        return;
    ShowItem(kSkatBidList, false);
    ShowItem(kSkatRaise, false);
    ShowItem(kSkatPass, true);
    ShowItem(kSkatHold, true);
    answerControlsPending = 0;
    UpdateAuctionLock();
}

void SkatTablePane::LockAuctionControls(int lock) {
    if (Deal().OpenControlsForTurn())
        return;
    if (!IsNetworkTable() || controlsLocked || (!lock && Passed(0)))
        return;
    const bool enable = lock == 0;
    if (Enabled(kSkatPass) == enable) {
        controlsLocked = 1;
        return;
    }
    for (int id : {kSkatBidList, kSkatPass, kSkatRaise, kSkatHold})
        EnableItem(id, enable);
    if (enable)
        SelectCurrentBid();
}

// The controls lock while another seat is to move; at a table the director runs they follow
// the director's flow.
void SkatTablePane::UpdateAuctionLock() {
    if (!Skat() || Deal().OpenControlsForTurn())
        return;
    const SkatSeatView shown = Shown();
    if (shown.AuctionSeatToMove() != 0 && (shown.IsWaiting(0) || !directorFlag))
        LockAuctionControls(1);
}

// A remote seat's pass that makes the human's move due: the controls locked while the others
// bid open again (at a table the director runs, as the director's flow stands).
void SkatTablePane::UnlockForHumansTurn() {
    if (Deal().OpenControlsForTurn() || Shown().AuctionSeatToMove() != 0)
        return;
    controlsLocked = 0;
    LockAuctionControls(0);
}

// The human's controls by its part in the auction's duel: the bidder's or the listener's.
// Rearhand waiting to enter will bid.
void SkatTablePane::ShowControlsForTurn() {
    if (!Skat())
        return;
    const SkatSeatView shown = Shown();
    if (shown.Bidder() == 0 || shown.IsWaiting(0))
        ShowBidControls();
    else if (shown.Listener() == 0)
        ShowAnswerControls();
}

// When the human passed a game the own hand was worth, a computer seat may remark on it.
void SkatTablePane::PlayMissedBidSound() {
    const SkatSeatView shown = Shown();
    if (!shown.HasDeal() || shown.SeatLimit(0) > kBidPass)
        return;
    const int worth = shown.HandWorth(0);
    const int bid = shown.Bid();
    if (worth > kBidPass && bid < 30 && bid < worth)
        PlayEventSound(kMissedBidSound, 1 + (Random() & 1));
}

void SkatTablePane::AuctionCommand(int id) {
    SkatController* skat = Skat();
    if (!skat || phase != TablePhase::kDeal || TableWaitDepth() > 0)
        return;
    // At a table the director runs the controls stay open while another seat's move is on its
    // way: a click before the player's turn is no move, and must not lock them for the turn.
    if (Deal().AuctionAwaitsOthers())
        return;
    if (!directorFlag) {
        controlsLocked = 0;
        LockAuctionControls(1);
    }
    HWND list = Item(bidListId);
    switch (id) {
    case kSkatRaise: {
        // The list's rows are the ladder's entries ("***" for 17 first).
        int row = list ? static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0)) : CB_ERR;
        if (row < 0)
            row = SkatAuction::LadderIndexOf(Shown().Bid());
        const int last = gBidValueCount - 1;
        if (row >= last)
            SysBeep(1);
        else
            ++row;
        if (row < 1 || row >= gBidValueCount)
            return;
        if (list)
            SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
        AuctionStep(gBidValues[row]);
        break;
    }
    case kSkatBidList: {
        const int row = list ? static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0)) : 0;
        if (row < 1 || row >= gBidValueCount)
            return;
        if (gBidValues[row] < Shown().Bid()) {
            SelectCurrentBid();
            return;
        }
        AuctionStep(gBidValues[row]);
        break;
    }
    case kSkatHold:
        AuctionStep(1);
        break;
    case kSkatPass: {
        for (int item : {kSkatBidList, kSkatPass, kSkatRaise, kSkatHold})
            EnableItem(item, false);
        // The auction's last move closed it at the flow; at a network table the host closes it.
        const int outcome = AuctionStep(0);
        if (outcome == kSkatAuctionOpen || IsNetworkTable())
            return;
        PlayMissedBidSound();
        SetPhase(TablePhase::kPlay, 0);
        break;
    }
    default:
        break;
    }
}

void SkatTablePane::TakeGameCommand(bool hand) {
    SkatController* skat = Skat();
    if (!skat)
        return;
    // Forehand alone with nobody bid takes the game by bidding 18: a move of the auction,
    // which the director's auction at a table it runs must hear too.
    const SkatSeatView shown = Shown();
    if (shown.IsForehandAlone() && shown.AuctionSeatToMove() == 0)
        HumanMove(kSkatLowestBid);
    Deal().MakeOwnMove(SkatMove::TakeGame(0, hand));
}

// ---- speech -----------------------------------------------------------------------------

void SkatTablePane::WriteSeatPlate(int seat, const char* text) {
    if (seat < 0 || seat > 2)
        return;
    DrawNamePlateText(SeatPlateElement(seat), text, false);
}

void SkatTablePane::PlayBidSound(int value, int seat) {
    PlayEventSound(1000 + value, seat);
}

void SkatTablePane::SayBid(int value, int seat) {
    if (spokenBid >= 0) {
        spokenBid = value;
        DrawBidValue();
    }
    if (!speechOn)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WriteSeatPlate(seat, text);
    PlayBidSound(value, seat);
}

void SkatTablePane::SayPass(int seat, int sound) {
    if (!speechOn)
        return;
    WriteSeatPlate(seat, speechTexts[kPassText]);
    PlayEventSound(sound, seat);
}

void SkatTablePane::SayHold(int seat, bool withSound) {
    if (!speechOn)
        return;
    WriteSeatPlate(seat, speechTexts[kHoldText]);
    if (withSound)
        PlayEventSound(kHoldSound, seat);
}

// A seat's plate as the auction stands (or with the text given), drawn whole: the plate, then
// its one text, the seat's word or, while it has none (rearhand waiting, nobody bid yet), its
// name. Never a word over a name: the plate comes first every time.
void SkatTablePane::DrawBidSpeech(int seat, const char* text) {
    if (seat < 0 || seat > 2)
        return;
    if (text && text[0]) {
        WriteSeatPlate(seat, text);
        return;
    }
    if (!Skat())
        return;
    char word[kSkatTextSize] = {};
    AuctionWord(seat, word, sizeof word);
    if (word[0])
        WriteSeatPlate(seat, word);
    else
        DrawSeatPlate(seat);
}

// The word a seat's plate carries as the auction stands; empty while it has said nothing.
void SkatTablePane::AuctionWord(int seat, char* word, std::size_t size) {
    word[0] = 0;
    if (Passed(seat)) {
        std::snprintf(word, size, "%s", speechTexts[kPassText]);
        return;
    }
    if (Waiting(seat))
        return;
    const SkatSeatView shown = Shown();
    const int bid = shown.Bid();
    const int limit = shown.SeatLimit(seat);
    if (shown.Bidder() == seat) {
        if (bid >= 18 && bid <= limit)
            std::snprintf(word, size, "%d", bid);
        return;
    }
    std::snprintf(word, size, "%s",
                  bid > kBidPass && bid <= limit ? speechTexts[kHoldText] : speechTexts[kHearText]);
}

// ---- drawing ----------------------------------------------------------------------------

void SkatTablePane::DrawAuction() {
    if (!auctionShown || !Skat())
        return;
    PortScope port(window);
    TextFont(3);
    TextSize(10);
    // Every seat's plate, the player's own with his bid among them.
    for (int seat = 0; seat < 3; ++seat)
        DrawBidSpeech(seat, nullptr);
    DrawBidValue();
    if (Shown().InBockRound()) {
        RECT bar;
        GetStatusBarRect(&bar);
        const int room = GetRoom();
        const int width = bar.right - bar.left;
        const int x = room >= kHighRollersRoom && room <= kLongOddsRoom
                          ? bar.left + width / 2 - 30
                          : bar.left + width * 2 / 3 - 40;
        const int size = TableSize();
        const int above = size == 0 ? 6 : size == 1 ? 4 : 8;
        MoveTo(x, bar.bottom - above);
        DrawString(gSkatGameNames[kBockRoundName], false);
    }
}

void SkatTablePane::DrawBidValue() {
    if (phase == TablePhase::kPlay || !Skat())
        return;
    PortScope port(window);
    RECT bar;
    GetStatusBarRect(&bar);
    // One face for every caller; the value before is wiped with the status bar's own picture
    // under the widest value, so that a new bid never lands on the old one.
    TextFont(kFontArial);
    TextSize(10);
    char widest[kSkatTextSize + 16];
    std::snprintf(widest, sizeof widest, "%s888", speechTexts[kSpeechBidValueText]);
    HDC dc = GetPortDC();
    if (statusBarPicture && dc) {
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, bar.left, bar.top, bar.left + 7 + StringWidth(widest) + 4, bar.bottom);
        DrawPicture(statusBarPicture, &bar);
        RestoreDC(dc, saved);
    }
    const int size = TableSize();
    MoveTo(bar.left + 7, bar.bottom - (size == 0 ? 6 : size == 1 ? 4 : 8));
    char text[kSkatTextSize + 16];
    const int bid = spokenBid >= 0                 ? spokenBid
                    : phase == TablePhase::kDeal ? Shown().Bid()
                                                 : Shown().GameBid();
    if (bid >= 18)
        std::snprintf(text, sizeof text, "%s%d", speechTexts[kSpeechBidValueText], bid);
    else
        std::snprintf(text, sizeof text, "%s", speechTexts[kSpeechBidValueText]);
    DrawString(text, false);
}

// ---- remote seats -----------------------------------------------------------------------

// A remote seat's move: at a table the director runs it is in the director's flow already and
// is only spoken; at another program's table it goes through the table's own flow.
void SkatTablePane::ApplyRemoteBid(const SkatMove& move) {
    const int seat = move.seat;
    if (!Skat() || seat < 0 || seat > 2 || move.kind != SkatMoveKind::kBid)
        return;
    Deal().HearMove(move);
    if (move.value == kSkatBidHolds)
        RemoteHold(seat);
    else if (move.value == kSkatListenerPasses)
        RemoteListenerPass(seat);
    else if (move.value <= kBidPass)
        RemoteBidderPass(seat);
    else
        RemoteBid(seat, move.value);
    Deal().OpenControlsForTurn();
}

void SkatTablePane::RemoteBid(int seat, int value) {
    SayBid(value, seat);
    DrawBidValue();
    if (Passed(0) || Deal().WaitsToEnter())
        WaitTableTicks(kRemoteWait);
    if (!directorFlag) {
        controlsLocked = 0;
        if (!Waiting(0) && !Enabled(kSkatPass))
            LockAuctionControls(0);
        GetAuctionOutcome();
    }
}

// Middlehand's pass lets rearhand enter: the plates show it. Rearhand's pass can leave the
// human forehand alone with nobody bid: its choice comes up.
void SkatTablePane::RemoteBidderPass(int seat) {
    passTold = 1;
    SayPass(seat, kAskedPassSound);
    controlsLocked = 0;
    UpdateAuctionLock();
    UnlockForHumansTurn();
    const SkatSeatView shown = Shown();
    if (seat == shown.Roles().middlehand)
        DrawAuction();
    else if (shown.IsForehandAlone() && shown.AuctionSeatToMove() == 0)
        AuctionStep(kAuctionStart);
    if (!directorFlag)
        GetAuctionOutcome();
}

void SkatTablePane::RemoteListenerPass(int seat) {
    passTold = 1;
    SayPass(seat);
    controlsLocked = 0;
    DrawAuction();
    UpdateAuctionLock();
    if (!directorFlag) {
        ShowControlsForTurn();
        GetAuctionOutcome();
    }
    UnlockForHumansTurn();
}

void SkatTablePane::RemoteHold(int seat) {
    SayHold(seat);
    if (Passed(0) || Deal().WaitsToEnter()) {
        WaitTableTicks(kRemoteWait);
        DrawBidSpeech(seat, nullptr);
    }
    if (!directorFlag) {
        controlsLocked = 0;
        if (!Waiting(0) && !Enabled(kSkatPass))
            LockAuctionControls(0);
    }
}

void SkatTablePane::ApplyRemoteDeclarer(int word, int firstSkatCard, int secondSkatCard,
                                        int declarer) {
    SkatController* skat = Skat();
    if (!skat)
        return;
    // The host closed the auction: its outcome closes it here (once; the bids heard here may
    // be fewer). At the director's table its deal brings the outcome and the declaration.
    Deal().HearMove(SkatMove::AuctionOutcome(declarer));
    char name[kPlayerNameSize] = {};
    if (declarer >= 0 && declarer < 3)
        skat->GetPlayerNameC(name, declarer);
    if (firstSkatCard == -1) {
        if (settings && settings->body.announceSoloist)
            NoteAlert(StringList::kTableTexts, kSoloistNote, name);
        else
            SysBeep(1);
        return;
    }
    PlayMissedBidSound();
    if (Deal().HearMove(SkatMove::Declaration(declarer, word, firstSkatCard, secondSkatCard,
                                       (word & kDeclHandGameMask) != 0))) {
        SetPhase(TablePhase::kPlay, 0);
        return;
    }
    NoteAlert(StringList::kTableTexts, kOverbidNote, name);
    earlyEnd = 1;
    InvalidateTable(1);
    if (settings && settings->body.sharedRuleD)
        if (auto& open = GetTableServices().openPlayerWindow)
            open(declarer);
    SetPhase(TablePhase::kGameOver, 0);
}
