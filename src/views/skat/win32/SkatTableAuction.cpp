// The auction as the Skat table runs it: the deal, who bids to whom, the human's controls, the
// computer seats' speech in the name plates with their sounds and pauses, and the moves of
// remote seats. The moves themselves are the auction core's (SkatAuction): the table adds
// what a player sees and hears, and mirrors the core's passed and waiting flags.
#include <cstdio>
#include <cstring>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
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
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "tournament/SeatActions.h"
#include "views/common/win32/TableServices.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {
constexpr int kHearText = 1;              // "I hear:"
constexpr int kPassText = 2;              // "I pass!"
constexpr int kHoldText = 3;              // "I have it!"
constexpr int kBidValueText = 4;          // "Bid value: "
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

void Wait(std::uint32_t ticks) {
    if (auto& wait = GetTableServices().waitTicks)
        wait(ticks);
}

// A nested wait runs (a duel's pause): the player's auction commands wait for its end.
bool NestedWaitRuns() {
    auto& depth = GetTableServices().waitDepth;
    return depth && depth() > 0;
}

} // namespace

// ---- the deal ---------------------------------------------------------------------------------

void SkatTablePane::ResetForDeal() {
    lastGameNote = 0;
    StopSounds();
    if (!openCardsShown[1] && !openCardsShown[2])
        if (auto& close = GetTableServices().closePlayerWindows)
            close();
    HideControls(0);
    Flow().ResetAuction();
    Flow().NoteOwnBid(0, 0);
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
    bockFlag = skat->doublingGames > 0 ? 1 : 0;
    RECT play;
    GetPlayArea(&play);
    if (keep && window) {
        RECT below;
        GetClientRect(window, &below);
        below.top = play.bottom;
        FillRectBackground(&below);
    }
    phase = TablePhase::kDealing;
    Flow().StartDeal(keep != 0);
    if (previous != TablePhase::kNoGame && window)
        InvalidateRect(window, &play, FALSE);
    const bool animated = !keep && PlayPhaseAnimations(skat->dealer);
    phase = TablePhase::kDeal;
    auctionShown = 1;
    if (keep && previous == TablePhase::kGameOver)
        skat->UndoLastScoreRecord();
    sortFlag = 1;
    ToggleSorting(0);
    for (int id : {kSkatTakeSkat, kSkatHandButton}) {
        ShowItem(id, true);
        EnableItem(id, false);
    }
    for (int id : {kSkatBidList, kSkatPass, kSkatRaise, kSkatHold})
        EnableItem(id, true);
    if (animated)
        LayoutControls(0);
    InvalidateTable(1);
    if (settings && !settings->body.animationOn) {
        char text[kSkatTextSize] = {};
        GetIndString(text, StringList::kTableLines, kDealText);
        WriteSeatPlate(skat->dealer, text);
        if (!settings->body.soundOn && skat->dealer != 1)
            Wait(static_cast<std::uint32_t>(settings->GetCardDelay(1503) * 6 + 30));
    }
    speechOn = 0;
    AuctionStep(2);
    speechOn = 1;
}

// ---- the auction's steps ------------------------------------------------------------------

SkatTableFlow& SkatTablePane::Flow() {
    SkatController* skat = Skat();
    flow.Attach(skat);
    if (skat)
        flow.SetComputerSeats(skat->seatKinds[0] != 0, skat->seatKinds[1] != 0,
                              skat->seatKinds[2] != 0);
    return flow;
}

// The human's move: a bid, a hold or a pass as bidder or as listener.
void SkatTablePane::HumanMove(int action) {
    int code = action;
    if (action == 0)
        code = Flow().Auction().AwaitsAnswer() ? kSkatListenerPasses : kSkatBidderPasses;
    else if (action == 1)
        code = kSkatBidHolds;
    Flow().Apply(SkatMove::Bid(0, code));
}

// A computer seat raises against the human; at a network table the seat's bid arrives as a
// remote move, and send says that the human has held and the others are told so. A hold sent
// when the human held nothing would be taken as the human's hold of the seat's next bid.
void SkatTablePane::RaiseOrSend(int seat, bool send) {
    if (IsNetworkTable()) {
        if (send)
            SendBidRaise(seat);
        return;
    }
    ComputerRaise(seat);
}

int SkatTablePane::AuctionStep(int action) {
    SkatController* skat = Skat();
    if (!skat)
        return kSkatAuctionOpen;
    const int dealer = skat->dealer;
    const bool send = IsNetworkTable() && action != 2;
    // The human passes before rearhand entered: rearhand enters and the two others duel.
    auto passBeforeRearhand = [&](int bidder, int answerer, bool humanListened) {
        HumanMove(0);
        DrawAuction();
        RunComputerDuel(bidder, answerer);
        if (send)
            SendBidAnswer(humanListened ? 1 : 2, humanListened);
    };
    if (Waiting(dealer)) {
        if (dealer == 0) {
            RunComputerDuel(2, 1);
            ShowBidControls();
        } else if (dealer == 1) {
            ShowBidControls();
            if (action == 0) {
                passBeforeRearhand(1, 2, false);
            } else {
                if (action >= 18)
                    HumanMove(action);
                ComputerAnswer(2, action);
                if (Passed(2)) {
                    // Rearhand's bid comes from the director at a network table: the human
                    // has held nothing, so nothing is sent.
                    ShowAnswerControls();
                    DrawAuction();
                    RaiseOrSend(1, false);
                }
            }
        } else {
            ShowAnswerControls();
            if (action == 0) {
                passBeforeRearhand(2, 1, true);
            } else {
                if (action == 1)
                    HumanMove(1);
                RaiseOrSend(1, send);
                if (Passed(1)) {
                    DrawAuction();
                    RaiseOrSend(2, false); // the human's hold went to seat 1 only
                }
            }
        }
    } else if (dealer == 0) {
        ShowBidControls();
        const int opponent = Passed(1) ? 2 : 1;
        if (action == 0) {
            HumanMove(0);
            if (send)
                SendBidAnswer(opponent, false);
        } else {
            if (action >= 18)
                HumanMove(action);
            ComputerAnswer(opponent, action);
        }
    } else {
        ShowAnswerControls();
        if (action == 0) {
            HumanMove(0);
            if (send)
                SendBidAnswer(dealer, true);
        } else {
            if (action == 1)
                HumanMove(1);
            RaiseOrSend(dealer, send);
        }
    }
    return GetAuctionOutcome();
}

void SkatTablePane::RunComputerDuel(int bidder, int answerer) {
    if (IsNetworkTable()) {
        LockAuctionControls(1);
        return;
    }
    speechOn = 1;
    const std::size_t from = Flow().Auction().Moves().size();
    Flow().RunComputerDuel(bidder, answerer);
    const auto& moves = Flow().Auction().Moves();
    for (std::size_t i = from; i < moves.size(); ++i) {
        const SkatAuctionMove& move = moves[i];
        if (move.code >= 18) {
            SayBid(move.code, move.seat);
        } else if (move.code == kSkatBidHolds) {
            SayHold(move.seat);
            Wait(kDuelWait);
        } else if (move.seat == answerer || i == from) {
            SayPass(move.seat);
        } else {
            // The answerer held every bid: the bidder gives up, and its "I pass!" shows with
            // the next redraw of the auction area.
            if (settings && settings->body.soundOn) {
                PlayEventSound(kPassSound, move.seat);
                InvalidateTable(0);
            }
        }
    }
}

void SkatTablePane::ComputerRaise(int seat) {
    speechOn = 1;
    const std::size_t from = Flow().Auction().Moves().size();
    Flow().ComputerRaise(seat);
    if (Flow().Auction().Moves().size() == from)
        return;
    const SkatAuctionMove& move = Flow().Auction().Moves().back();
    if (move.code >= 18)
        SayBid(move.code, seat);
    else
        SayPass(seat);
}

void SkatTablePane::ComputerAnswer(int seat, int bid) {
    if (IsNetworkTable()) {
        Flow().NoteBidHeard(bid);
        // The start of the auction (no bid yet) is nothing to tell the others.
        if (bid > kBidPass)
            SendBidMove(seat, bid);
        return;
    }
    Flow().ComputerAnswer(seat, bid);
    if (Passed(seat)) {
        SayPass(seat);
        if (!Enabled(kSkatPass))
            LockAuctionControls(0);
    } else {
        SayHold(seat, bid > 2);
    }
}

int SkatTablePane::GetAuctionOutcome() {
    SkatController* skat = Skat();
    const SkatAuction& auction = Flow().Auction();
    const int alone = auction.IsForehandAlone() ? auction.SeatToMove() : -1;
    // A computer forehand left alone with nobody bid takes the game at 18 or passes it (the
    // auction's rule); at a network table its move comes from the table that runs it.
    if (alone > 0 && !IsNetworkTable() && Flow().IsComputerSeat(alone)) {
        Flow().RunComputerBids();
        if (Passed(alone))
            SayPass(alone, kAskedPassSound);
    }
    const bool running = Passed(0) || Passed(1) || Passed(2);
    int outcome = running ? auction.GetAuctionOutcome() : kSkatAuctionOpen;
    // The human left alone as forehand takes the game with the skat or by hand, or passes it.
    if (outcome == kSkatAuctionOpen && auction.IsForehandAlone() && auction.SeatToMove() == 0)
        outcome = 0;
    DrawBidValue();
    if (outcome == 0) {
        for (int id : {kSkatBidList, kSkatRaise, kSkatHold})
            ShowItem(id, false);
        if (skat && skat->bid >= 18)
            ShowItem(kSkatPass, false);
        else if (!Enabled(kSkatPass))
            EnableItem(kSkatPass, true);
        EnableItem(kSkatTakeSkat, true);
        EnableItem(kSkatHandButton, true);
    } else if (outcome != kSkatAuctionOpen) {
        Wait(kOutcomeWait);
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
                     static_cast<WPARAM>(SkatAuction::LadderIndexOf(Skat() ? Skat()->bid : 0)),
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

void SkatTablePane::UpdateAuctionLock() {
    if (!Skat())
        return;
    const int dealer = Skat()->dealer;
    const bool lock = Waiting(dealer) ? dealer == 0 || (dealer == 2 && !directorFlag)
                                      : dealer != 0 && !directorFlag;
    if (lock)
        LockAuctionControls(1);
}

// A remote seat's pass that makes the human's move due: the controls locked while the others
// bid open again. This holds at a table the director runs too: there the dealing human waits
// locked through the computer seats' duel, and nobody else would open them.
void SkatTablePane::UnlockForHumansTurn() {
    if (Flow().Auction().SeatToMove() != 0)
        return;
    controlsLocked = 0;
    LockAuctionControls(0);
}

// The human's controls by its part in the auction's duel: the bidder's or the listener's.
void SkatTablePane::ShowControlsForTurn() {
    if (!Skat())
        return;
    const SkatAuction& auction = Flow().Auction();
    if (auction.Bidder() == 0)
        ShowBidControls();
    else if (auction.Listener() == 0)
        ShowAnswerControls();
}

// When the human passed a game the own hand was worth, a computer seat may remark on it.
void SkatTablePane::PlayMissedBidSound() {
    SkatController* skat = Skat();
    if (!skat || !skat->dealState || skat->bidLimits[0] > kBidPass)
        return;
    const int worth = skat->UnpackBidValue(skat->dealState->seatRecords[0].bidLimit);
    if (worth > kBidPass && skat->bid < 30 && skat->bid < worth)
        PlayEventSound(kMissedBidSound, 1 + (Random() & 1));
}

void SkatTablePane::AuctionCommand(int id) {
    SkatController* skat = Skat();
    if (!skat || phase != TablePhase::kDeal || NestedWaitRuns())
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
            row = SkatAuction::LadderIndexOf(skat->bid);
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
        Flow().NoteOwnBid(0, skat->bid);
        break;
    }
    case kSkatBidList: {
        const int row = list ? static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0)) : 0;
        if (row < 1 || row >= gBidValueCount)
            return;
        if (gBidValues[row] < skat->bid) {
            SelectCurrentBid();
            return;
        }
        AuctionStep(gBidValues[row]);
        Flow().NoteOwnBid(0, skat->bid);
        break;
    }
    case kSkatHold:
        AuctionStep(1);
        Flow().NoteOwnBid(0, skat->bid);
        break;
    case kSkatPass: {
        for (int item : {kSkatBidList, kSkatPass, kSkatRaise, kSkatHold})
            EnableItem(item, false);
        const int outcome = AuctionStep(0);
        if (outcome == kSkatAuctionOpen || IsNetworkTable())
            return;
        Flow().CloseAuction(outcome);
        PlayMissedBidSound();
        SetPhase(TablePhase::kPlay, 0);
        break;
    }
    default:
        break;
    }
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

// A seat's speech as the auction stands (or the text given).
void SkatTablePane::DrawBidSpeech(int seat, const char* text) {
    SkatController* skat = Skat();
    if (text && text[0]) {
        WriteSeatPlate(seat, text);
        return;
    }
    if (!skat || seat < 0 || seat > 2)
        return;
    if (Passed(seat)) {
        WriteSeatPlate(seat, speechTexts[kPassText]);
        return;
    }
    if (Waiting(seat))
        return;
    const int bid = skat->bid;
    const int limit = skat->bidLimits[seat];
    if (Flow().Auction().Bidder() == seat) {
        if (bid >= 18 && bid <= limit) {
            char number[16];
            std::snprintf(number, sizeof number, "%d", bid);
            WriteSeatPlate(seat, number);
        }
    } else {
        WriteSeatPlate(seat, bid > kBidPass && bid <= limit ? speechTexts[kHoldText]
                                                            : speechTexts[kHearText]);
    }
}

// ---- drawing ----------------------------------------------------------------------------

void SkatTablePane::DrawAuction() {
    if (!auctionShown || !Skat())
        return;
    PortScope port(window);
    TextFont(3);
    TextSize(10);
    DrawBidSpeech(1, nullptr);
    DrawBidSpeech(2, nullptr);
    DrawBidValue();
    if (Skat()->doublingGames >= 1) {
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
    std::snprintf(widest, sizeof widest, "%s888", speechTexts[kBidValueText]);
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
    const int bid = Skat()->bid;
    if (bid >= 18)
        std::snprintf(text, sizeof text, "%s%d", speechTexts[kBidValueText], bid);
    else
        std::snprintf(text, sizeof text, "%s", speechTexts[kBidValueText]);
    DrawString(text, false);
}

// ---- remote seats -----------------------------------------------------------------------

void SkatTablePane::ApplyRemoteBid(int seat, int value) {
    SkatController* skat = Skat();
    if (!skat || seat < 0 || seat > 2)
        return;
    if (value > kBidPass) {
        if (IsNetworkTable())
            Flow().NoteOwnBid(seat, value);
        Flow().Apply(SkatMove::Bid(seat, value));
        SayBid(value, seat);
        DrawBidValue();
        if (Passed(0) || Waiting(0))
            Wait(kRemoteWait);
        if (!directorFlag) {
            controlsLocked = 0;
            if (!Waiting(0) && !Enabled(kSkatPass))
                LockAuctionControls(0);
            GetAuctionOutcome();
        }
        return;
    }
    Flow().Apply(SkatMove::Bid(
        seat, Flow().Auction().AwaitsAnswer() ? kSkatListenerPasses : kSkatBidderPasses));
    SayPass(seat, kAskedPassSound);
    controlsLocked = 0;
    UpdateAuctionLock();
    UnlockForHumansTurn();
    if (skat->dealer == NextSkatSeat(seat))
        DrawAuction();
    else if (seat == skat->dealer && seat == 2 && skat->bid == kBidPass)
        AuctionStep(2);
    if (!directorFlag)
        GetAuctionOutcome();
}

void SkatTablePane::ApplyRemoteAnswer(int seat, int value) {
    if (!Skat() || seat < 0 || seat > 2)
        return;
    if (value) {
        Flow().Apply(SkatMove::Bid(seat, kSkatListenerPasses));
        SayPass(seat);
        controlsLocked = 0;
        DrawAuction();
        UpdateAuctionLock();
        if (!directorFlag) {
            ShowControlsForTurn();
            GetAuctionOutcome();
        }
        UnlockForHumansTurn();
        return;
    }
    Flow().Apply(SkatMove::Bid(seat, kSkatBidHolds));
    SayHold(seat);
    if (Passed(0) || Waiting(0)) {
        Wait(kRemoteWait);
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
    Flow().CloseAuction(declarer);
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
    // The game the table's declarer declared: a passed deal is played as Ramsch, any other
    // comes as the declarer's move through the flow's door.
    const bool hand = (word & kDeclHandGameMask) != 0;
    const bool declared =
        skat->bid <= kBidPass
            ? Flow().DeclareComputerGame()
            : Flow().Apply(SkatMove::Declaration(declarer, word, firstSkatCard, secondSkatCard, hand));
    if (declared) {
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
