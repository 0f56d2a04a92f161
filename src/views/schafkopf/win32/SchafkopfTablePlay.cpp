// The Schafkopf table's play: the computer seats' moves with their claims, the human's card
// with the misplay rule, the suggestion, the announcements, giving up, the end of a series and
// the timer step.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "views/schafkopf/win32/SchafkopfTablePane.h"
#include "views/common/win32/TableServices.h"

namespace {
constexpr int kMustFollowSuit = 31;    // list 1501 "This card cannot be played. You must follow suit!"
constexpr int kMisplayToOpponents = 75; // list 1501 "... the remaining tricks go to your opponent(s)."
constexpr int kMisplayToYou = 190;     // list 1501 "... the remaining tricks go to you."
constexpr int kIGetAllRest = 78;       // list 1503 "^1: I get all rest cards."
constexpr int kGiveYouUp = 79;         // list 1503 "^1: I get all rest cards. Give you up?"
constexpr int kIPlayText = 1;          // list 1700
constexpr int kNoText = 2;             // list 1700
// The called-Ace rules' refusals (list 1700), for the controller's answers 2 to 5.
constexpr std::int16_t kCalledAceRefusals[4] = {102, 103, 104, 107};
constexpr int kMisplayWonSound = 1515;  // the misplayer is on the declaring side
constexpr int kMisplayLostSound = 1502; // the misplayer defends
constexpr int kTableEventTurn = 4;

// After a card: new announcements are shown and heard, and the partner once he is known.
void ShowPlayChanges(SchafkopfTablePane& table, const SchafkopfComputerPlayer& player,
                     int* announcements, bool* partnerKnown) {
    if (player.announcementCount != *announcements) {
        table.ShowAnnouncements();
        table.Voices().SayAnnouncements(player.announcementCount - *announcements);
        *announcements = player.announcementCount;
    }
    if (!*partnerKnown && player.partyLists[1] >= 0) {
        table.ShowAnnouncements();
        *partnerKnown = true;
    }
}

bool IsSeatNumber(int seat) {
    return seat >= 0 && seat < 4;
}

bool IsCallGame(GameTypeWord word) {
    return (word & kGameBitsMask) == kWordNormal && !(word & kModExchange);
}

} // namespace

// ---- Small operations ------------------------------------------------------------------------

void SchafkopfTablePane::GetTrickState(std::uint8_t cards[4], int* leader) {
    auto* game = Schafkopf();
    if (!game) {
        std::memset(cards, 0, 4);
        *leader = 0;
        return;
    }
    for (int seat = 0; seat < 4; ++seat)
        cards[seat] = static_cast<std::uint8_t>(game->GetTrickCard(seat));
    *leader = game->GetTrickLeader();
}

void SchafkopfTablePane::RefreshSeats() {
    if (auto* game = Schafkopf())
        for (int seat = 0; seat < 4; ++seat)
            game->SortHandRow(seat);
    if (window)
        InvalidateRect(window, nullptr, FALSE);
    RedrawTableWindows();
}

void SchafkopfTablePane::ResetForReplay() {
    if (auto* game = Schafkopf())
        game->AdjustAfterGame(0, phase == TablePhase::kGameOver);
}

int SchafkopfTablePane::GetRoom() {
    auto* game = Schafkopf();
    return game ? game->room : 0;
}

bool SchafkopfTablePane::IsOpenSeries() {
    auto* game = Schafkopf();
    return game && game->IsOpenSeries();
}

void SchafkopfTablePane::Announce(int kind) {
    auto* game = Schafkopf();
    if (game && Flow().Apply(FourSeatMove::Announcement(0, kind)))
        InvalidateStatusBar();
}

// ---- Claims and the end of a game --------------------------------------------------------

// A computer seat claims the rest; answers whether the game ended. A claim on the human's side
// (a known partner's) ends the game; otherwise the human is asked to give up to it, and on
// Cancel the claim is noted and checked, and play goes on.
static bool AnswerComputerClaim(SchafkopfTablePane* table, SchafkopfController* game, int seat) {
    char name[kStringBufferSize] = {};
    game->GetPlayerNameC(name, seat);
    FourSeatMove answer = FourSeatMove::Claim(seat, FourSeatMove::kClaimMade);
    if (game->AreKnownPartners(seat, 0)) {
        NoteAlert(StringList::kTableLines, kIGetAllRest, name);
        table->ClaimRestFor(seat);
    } else {
        // Shown as a claim's cards: they close with the game, before its bill is drawn.
        table->ShowClaimerCards(seat);
        RedrawTableWindows();
        if (!AskOkCancel(StringList::kTableLines, kGiveYouUp, name)) {
            table->ClaimRestFor(seat);
            return false;
        }
        answer = FourSeatMove::Concede(0, seat);
    }
    table->ResetIdleSounds();
    table->remoteLink.ReportGameEnd(1);
    table->earlyEnd = table->Flow().Apply(answer) ? 1 : 0;
    table->SetPhase(TablePhase::kGameOver, 0);
    return true;
}

void SchafkopfTablePane::RunComputerMoves() {
    auto* game = Schafkopf();
    SchafkopfComputerPlayer* player = game ? game->Game() : nullptr;
    if (!player) {
        FourPlayerTablePane::RunComputerMoves();
        return;
    }
    bool partnerKnown = player->partyLists[1] >= 0;
    int announcements = player->announcementCount;
    FourPlayerTablePane::RunComputerMoves();
    // At most the three seats before the human play here, each shown as the flow tells it.
    for (int step = 0; step < 4; ++step) {
        const std::size_t told = Flow().Events().size();
        if (!FourSeatScreenStep::Play(Flow(), FourSeatPace::kSeatsBeforePerson))
            break;
        const int claim = Flow().LastClaimingSeat();
        ShowPlayChanges(*this, *player, &announcements, &partnerKnown);
        const int seat = CardSeatSince(told);
        ShowPlayedCard(seat, game->GetTrickCard(seat), 1, 1);
        if (IsSeatNumber(claim) && !game->claimMade && AnswerComputerClaim(this, game, claim))
            return;
    }
    player->SetSeatToAct(0);
    if (auto& notify = GetTableServices().notifyTableEvent)
        notify(kTableEventTurn);
    ResetIdleSounds();
}

void SchafkopfTablePane::ShowGameStart() {
    Voices().SayGameStart();
}

// ---- The human's card ----------------------------------------------------------------------

// The flag the four-player table passes tells whether the card is still to be shown where it
// lies: it is cleared when the card ended the game (the misplay rule) or was not the human's
// turn at all.
bool SchafkopfTablePane::HumanPlaysCard(int card, bool* redraw, bool) {
    auto* game = Schafkopf();
    SchafkopfComputerPlayer* player = game ? game->Game() : nullptr;
    *redraw = true;
    if (!player)
        return false;
    bool partnerKnown = player->partyLists[1] >= 0;
    MarkTableGameChanged();
    int announcements = player->announcementCount;
    const bool declarerUnknown = !IsSeatNumber(player->declarer);
    const bool openCallGame = IsCallGame(player->gameType.word) && !partnerKnown;
    const int answer =
        Flow().Apply(FourSeatMove::Card(0, card)) ? 1 : Flow().LastCardAnswer();
    if (answer == kHumanCardOutOfTurn) {
        // Not the human's turn: nothing happened, and nothing is said.
        *redraw = false;
        return false;
    }
    if (answer != 1) {
        if (answer >= 2 && answer <= 5)
            StopAlert(StringList::kGameNames, kCalledAceRefusals[answer - 2], "");
        const bool houseRule =
            IsPubStoryTable(this) && settings && (settings->body.pubState[1] & 1);
        const SchafkopfController::Misplay misplay = game->JudgeMisplay(0, houseRule);
        if (!misplay.endsGame) {
            if (answer == 0)
                StopAlert(StringList::kTableTexts, kMustFollowSuit, "");
            return false;
        }
        PlayEventSound(misplay.declaringSide ? kMisplayWonSound : kMisplayLostSound, -1);
        NoteAlert(StringList::kTableTexts,
                  misplay.tricksToOwnSide ? kMisplayToYou : kMisplayToOpponents, "");
        remoteLink.ReportGameEnd(1);
        earlyEnd = Flow().Apply(FourSeatMove::GiveUp(0, FourSeatMove::kGiveUpMisplay)) ? 1 : 0;
        SetPhase(TablePhase::kGameOver, 0);
        *redraw = false;
        return false;
    }
    PortScope port(window);
    const bool revealed = !partnerKnown && player->partyLists[1] >= 0;
    if (!IsCallGame(player->gameType.word) || (openCallGame && revealed))
        DrawGameInfo(0, 0);
    if (declarerUnknown && IsSeatNumber(player->declarer)) {
        RECT play;
        GetPlayArea(&play);
        RedrawRect(&play);
        Draw(&play);
    }
    if (settings && settings->body.ownCardsFullSize) {
        std::uint8_t cards[kMaxHandCards];
        CopyOwnHand(cards);
        DrawOwnHand(cards);
    }
    ShowPlayedCard(0, card, 1, 1);
    for (int step = 0; step < 4 && FourSeatScreenStep::Play(Flow(), FourSeatPace::kRestOfTrick);
         ++step) {
        const int claim = Flow().LastClaimingSeat();
        ShowPlayChanges(*this, *player, &announcements, &partnerKnown);
        const int seat = player->seatToMove;
        ShowPlayedCard(seat, game->GetTrickCard(seat), 1, 1);
        if (IsSeatNumber(claim) && !game->seatIsComputer[claim])
            AnnounceClaim(claim);
    }
    remoteLink.FinishPersonTrick(card);
    RedrawTableWindows();
    ResetIdleSounds();
    return true;
}

// ---- Giving up -------------------------------------------------------------------------------

void SchafkopfTablePane::GiveUp(int seat, int failed, int silent) {
    GiveUpGame(seat, failed, silent, earlyEnd);
}

// ---- Suggestion ------------------------------------------------------------------------------

void SchafkopfTablePane::Suggest() {
    if (TableWaitDepth() > 0)
        return;
    TablePane::Suggest();
    auto* game = Schafkopf();
    if (!game)
        return;
    char text[kStringBufferSize] = {};
    switch (phase) {
    case TablePhase::kDeal:
        GetIndString(text, StringList::kGameNames, Rounds().AdvisesIPlay(0) ? kIPlayText : kNoText);
        ShowSuggestionBox(text);
        break;
    case TablePhase::kBidding: {
        GameType type{0, 0};
        SchafkopfCall call;
        game->GetSeatChoice(0, &type, &call);
        const int called = call.suit;
        FormatGameType(text, type.word, type.trumpSuit, &called);
        ShowSuggestionBox(text);
        break;
    }
    case TablePhase::kPlay: {
        int kind = -1;
        bool claim = false;
        const int card = game->SuggestCard(&kind, &claim);
        if (!NoteSuggestedCard(card, claim))
            return;
        chosenCard.Highlight(card);
        break;
    }
    default:
        break;
    }
}

// ---- The end of a series -------------------------------------------------------------------

void SchafkopfTablePane::FinishScoreList() {
    phaseSteps.FinishList(false);
}

// ---- The timer step ------------------------------------------------------------------------

void SchafkopfTablePane::Idle(std::uint32_t now, int flag) {
    IdleWithClock(now, flag, &shownClockSeconds);
}
