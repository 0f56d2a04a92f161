// The Doppelkopf table's play: the human's card with the Sau and Supersau questions and the
// misplay rule, the rest of the trick with its claims, the voice that starts a computer seat's
// game, the suggestion, giving up, the end of a list and the preview of a game type.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "games/doppelkopf/DoppelkopfController.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/Ticks.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "views/common/win32/TableServices.h"
#include "views/common/DoppelkopfGameNames.h"
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"

namespace {
// The alert texts come from two lists: kMustFollowSuit and kMisplayToOpponents index
// StringList::kTableTexts, kFirstSau and kFirstSupersau index StringList::kFourSeatNotes. The same
// number looked up in the other list gives an unrelated text.
constexpr int kMustFollowSuit = 31;
constexpr int kMisplayToOpponents = 75;
constexpr int kFirstSau = 127;
constexpr int kFirstSupersau = 128;
constexpr int kDiamondAceCard = 8;
constexpr int kMisplayKnownSound = 1502;
constexpr int kMisplaySound = 1515;
constexpr double kMillisecondsPerTick = 16.66;

// Seats run from 0 to 3, seat 0 being the human. Fields such as declarer or diamondAcesSeat hold a
// value outside that range while nobody is known, so this doubles as the test for "already
// settled".
bool IsSeat(int seat) {
    return seat >= 0 && seat < 4;
}

} // namespace

// ---- Names -----------------------------------------------------------------------------------

int DoppelkopfTablePane::GetGameTypeTextIndex(GameTypeWord word, bool* needsSuit) {
    // Index 0 stands for an unknown word. The beep is the sole sign of it, so callers must test
    // the result before using it as a text index.
    const int index = DoppelkopfGameTypeTextIndex(word, needsSuit);
    if (index == 0)
        SysBeep(1);
    return index;
}

// The text is emptied before the lookup, so an unknown word leaves an empty string in the buffer
// and not its old content.
void DoppelkopfTablePane::GetGameTypeName(char* text, GameTypeWord word, int suit) {
    bool needsSuit = false;
    text[0] = '\0';
    if (GetGameTypeTextIndex(word, &needsSuit) != 0)
        DoppelkopfGameTypeName(text, word, suit);
}

// ---- The start of play -------------------------------------------------------------------------

void DoppelkopfTablePane::ShowGameStart() {
    Voices().SayGameStart();
}

// ---- The human's card ------------------------------------------------------------------------

// Asks for Sau (or Supersau) before the card that shows it: only for a card that is legal now
// and while no seat has shown the pair.
void DoppelkopfTablePane::AskSpecialPair(int card) {
    // Both the controller and its player are used without a test here; HumanPlaysCard has checked
    // them before it calls.
    auto* game = Doppelkopf();
    ComputerPlayer& player = *game->player;
    if (player.IsLegalCard(0, card) != 1)
        return;
    // The pair counts as shown when either the controller or the player holds a seat for it, so
    // both must still be unset before the question is asked.
    if (card == kDiamondAceCard && !IsSeat(game->diamondAcesSeat) &&
        !IsSeat(player.diamondAcesSeat) && player.CanShowDiamondAces(0)) {
        if (AskOkCancel(StringList::kFourSeatNotes, kDkSauQuestion, "")) {
            game->NoteDiamondAcesSeat(0);
            InvalidateTable(0);
        }
        // Returns after "Cancel" as well: one card leads to one question at most, and declining
        // Sau does not go on to the Supersau question.
        return;
    }
    DoppelkopfOptions* options = Options();
    // The card that raises the Supersau question is set by the options, unlike the fixed diamond
    // ace; without options there is no question.
    if (options && card == options->specialTopCard && !IsSeat(game->specialPairSeat) &&
        !IsSeat(player.specialPairSeat) && player.CanShowSpecialPair(0) &&
        AskOkCancel(StringList::kFourSeatNotes, kDkSupersauQuestion, "")) {
        game->NoteSpecialPairSeat(0);
        InvalidateTable(0);
    }
}

// Answers true when the card was played. *redraw starts as true and is cleared in two refusals: a
// card out of turn, and a misplay that has already moved the table to its closing phase.
bool DoppelkopfTablePane::HumanPlaysCard(int card, bool* redraw, bool secondCopy) {
    auto* game = Doppelkopf();
    *redraw = true;
    if (!game || !game->player)
        return false;
    ComputerPlayer& player = *game->player;
    MarkTableGameChanged();
    // Asked before the flow gets the card, so that a pair the human agrees to show is already
    // noted for seat 0 when the card is applied.
    if (IsHumansTurn())
        AskSpecialPair(card);
    // These values must be read before the card is applied, since the code below finds what the
    // card changed by comparing with them. The two pair seats are read after the question above,
    // so a pair the human has just named is already part of the "before" state.
    const bool declarerKnown = IsSeat(player.declarer);
    const int shownBefore = player.announcementCount;
    const int sauBefore = game->diamondAcesSeat, supersauBefore = game->specialPairSeat;
    // A refused move carries its reason in LastCardAnswer, which is folded into one result here: 1
    // for played, otherwise the refusal.
    const int answer = Flow().Apply(FourSeatMove::CardCopy(0, card, secondCopy))
                           ? 1
                           : Flow().LastCardAnswer();
    if (answer == kHumanCardOutOfTurn) {
        *redraw = false;
        return false;
    }
    if (answer != 1) {
        // The house rule needs story mode, settings and the lowest bit of pubState[1] together.
        // JudgeMisplay then decides whether the wrong card merely brings a warning, with the card
        // still in hand, or ends the game.
        const bool houseRule = gStoryMode && settings && (settings->body.pubState[1] & 1);
        const DoppelkopfController::Misplay misplay = game->JudgeMisplay(0, houseRule);
        if (!misplay.endsGame) {
            StopAlert(StringList::kTableTexts, kMustFollowSuit, "");
            return false;
        }
        PlayEventSound(misplay.partiesKnown ? kMisplayKnownSound : kMisplaySound, -1);
        NoteAlert(StringList::kTableTexts, kMisplayToOpponents, "");
        remoteLink.ReportGameEnd(1);
        // earlyEnd records whether the flow accepted the give-up, and is written before SetPhase
        // so that it is already up to date when the closing phase begins.
        earlyEnd = Flow().Apply(FourSeatMove::GiveUp(0, FourSeatMove::kGiveUpMisplay)) ? 1 : 0;
        SetPhase(TablePhase::kGameOver, 0);
        *redraw = false;
        return false;
    }
    // Thinking time is kept in whole milliseconds, with the fraction cut off after the
    // multiplication: 90 ticks give 1499.4 and are noted as 1499.
    game->NotePlayTime(0, static_cast<std::int32_t>(
                              static_cast<std::int32_t>(TickCount() - turnStartTick) *
                              kMillisecondsPerTick));
    PortScope port(window);
    // This card may have revealed the declarer. Then the table as a whole is repainted, not just
    // the played card.
    if (!declarerKnown && IsSeat(player.declarer))
        InvalidateTable(0);
    if (settings && settings->body.ownCardsFullSize) {
        std::uint8_t cards[kMaxHandCards];
        CopyOwnHand(cards);
        DrawOwnHand(cards);
    }
    // Bit 2 of movieFilter turns card movement off even while animations are on in general.
    const bool animate = settings && settings->body.animationOn && !(settings->body.movieFilter & 2);
    ShowPlayedCard(0, card, 1, animate ? 1 : 0);
    int shown = shownBefore, sau = sauBefore, supersau = supersauBefore;
    ShowNewAnnouncements(&shown);
    // Plays the rest of the trick, four steps at most. The phase is tested before the flow is
    // asked for another step, so a table that has left play gets no further card; the loop also
    // ends when the flow has no step to make.
    for (int step = 0; step < 4 && phase == TablePhase::kPlay &&
                       FourSeatScreenStep::Play(Flow(), FourSeatPace::kRestOfTrick);
         ++step) {
        const int seat = player.seatToMove;
        const int claim = Flow().LastClaimingSeat();
        // Words come before the card they belong to: new announcements are paced one way, a mere
        // text gets a plain pause, and a seat that says nothing has its card shown at once. A
        // claim follows after the card is drawn.
        if (player.announcementCount > shown)
            PaceNewAnnouncements(&shown, seat);
        else if (Flow().LastText()[0] || Flow().LastSecondText()[0])
            WaitTableTicks(static_cast<std::uint32_t>(AnnouncePause() * 8));
        ShowSpecialPairs(&sau, &supersau);
        ShowPlayedCard(seat, game->GetTrickCard(seat), 1, animate ? 1 : 0);
        if (IsSeat(claim))
            AnnounceClaim(claim);
    }
    remoteLink.FinishPersonTrick(card);
    if (auto& redrawWindows = GetTableServices().redrawWindows)
        redrawWindows(false, false);
    ResetIdleSounds();
    return true;
}

// ---- Giving up ---------------------------------------------------------------------------------

void DoppelkopfTablePane::GiveUp(int seat, int messageKind, int flag) {
    GiveUpGame(seat, messageKind, flag, earlyEnd);
}

// ---- Suggestion --------------------------------------------------------------------------------

namespace {

// The reservation question's answer as its button reads ("Pass", or "Reservation" with the game
// it is for), so that the suggestion says which button to press.
void ReservationAnswerText(HWND table, bool reserve, char* text, std::size_t size) {
    // text is both input and output: it arrives with the game's name and leaves as the answer.
    // With a button reading "Reservation" and the name "Marriage" it becomes "Reservation
    // (Marriage)"; for a pass the name is dropped.
    char button[64] = {};
    GetDlgItemTextA(table, reserve ? kDkReservationButton : kDkPassButton, button, sizeof button);
    if (!button[0])
        std::snprintf(button, sizeof button, "%s", reserve ? "Reservation" : "Pass");
    // Built in a buffer of its own because text is also a source here, and snprintf must not write
    // over its own arguments.
    char answer[kStringBufferSize] = {};
    if (reserve)
        std::snprintf(answer, sizeof answer, "%s (%s)", button, text);
    else
        std::snprintf(answer, sizeof answer, "%s", button);
    std::snprintf(text, size, "%s", answer);
}

} // namespace

// Before the first card the suggestion is a game, shown in a box; in play it is a card, with notes
// on what to announce. Other phases get nothing beyond the base class's part.
void DoppelkopfTablePane::Suggest() {
    if (WaitRunning())
        return;
    TablePane::Suggest();
    auto* game = Doppelkopf();
    if (!game || !game->player)
        return;
    if (phase == TablePhase::kDeal || phase == TablePhase::kBidding) {
        GameType type{4, 0};
        game->GetSeatGameType(0, &type);
        char text[kStringBufferSize] = {};
        GetGameTypeName(text, type.word, type.trumpSuit);
        // In the reservation step the human presses Pass or Reservation, so the game's name is
        // turned into that answer. The later steps show the name as it is.
        if (phase == TablePhase::kDeal && Step() == kDkPhaseReservations)
            ReservationAnswerText(window, game->SeatWouldReserve(0), text, sizeof text);
        ShowSuggestionBox(text);
        return;
    }
    if (phase != TablePhase::kPlay)
        return;
    int kind = -1, timing = 0;
    bool claim = false;
    char text[kNameTextSize] = {}, second[kNameTextSize] = {};
    const int card = game->ProposeHumanCard(&kind, text, second, &timing, &claim);
    if (!NoteSuggestedCard(card, claim))
        return;
    char timingText[kStringBufferSize] = {};
    // The kWordYou bit is masked out, so a marriage is recognised with or without it.
    const bool marriage = (game->player->gameType.word & ~kWordYou) == kWordMarriage;
    if (const int index = DoppelkopfTimingTextIndex(kind, timing, marriage))
        GetIndString(timingText, StringList::kFourSeatNotes, static_cast<std::int16_t>(index));
    // timingText is the insert for this note and stays empty when no timing text applies.
    if (const int note = DoppelkopfAdviceNoteIndex(kind, timing))
        NoteAlert(StringList::kFourSeatNotes, static_cast<std::int16_t>(note), timingText);
    int pairFlag = 0;
    // At most one pair note appears, Sau being tested first. pairFlag, set by MayShowSpecialPair,
    // picks which of the two texts the special pair gets.
    if (game->MayShowDiamondAces(0, card)) {
        NoteAlert(StringList::kFourSeatNotes, kFirstSau, "");
        InvalidateTable(0);
    } else if (game->MayShowSpecialPair(0, card, &pairFlag)) {
        NoteAlert(StringList::kFourSeatNotes, pairFlag ? kFirstSau : kFirstSupersau, "");
        InvalidateTable(0);
    }
    chosenCard.Highlight(card);
}

// ---- The end of a list -------------------------------------------------------------------------

void DoppelkopfTablePane::FinishScoreList() {
    phaseSteps.FinishList(true);
}

// ---- Preview of a game type --------------------------------------------------------------------

void DoppelkopfTablePane::HandleDoppelkopfCommand(int id) {
    if (id >= kMenuDoppelkopfCommandFirst && id <= kMenuDoppelkopfCommandLast)
        PreviewGameType(id);
}

// The human's hand sorted as the game would sort it; the game itself stays as it is.
void DoppelkopfTablePane::PreviewGameType(int command) {
    auto* game = Doppelkopf();
    if (!game || !game->player || command < 1601 || command > 1624)
        return;
    // Just row 0 is sorted, and by a game type made from the menu item, so the bidding and the
    // settled game are untouched.
    game->SortHandRowAs(0, PreviewGameTypeOf(command));
    InvalidateTable(1);
}

// ---- The table's state for the four-player drawing ---------------------------------------------

void DoppelkopfTablePane::GetTrickState(std::uint8_t cards[4], int* leader) {
    // Without a controller the trick reads as four zero cards led by seat 0, so the drawing code
    // gets defined values.
    auto* game = Doppelkopf();
    for (int seat = 0; seat < 4; ++seat)
        cards[seat] = game ? static_cast<std::uint8_t>(game->GetTrickCard(seat)) : 0;
    *leader = game ? game->GetTrickLeader() : 0;
}

// The rows are sorted before the window is invalidated, so the repaint shows the new order. FALSE
// leaves the background unerased.
void DoppelkopfTablePane::RefreshSeats() {
    if (auto* game = Doppelkopf())
        for (int seat = 0; seat < 4; ++seat)
            game->SortHandRow(seat);
    if (window)
        InvalidateRect(window, nullptr, FALSE);
    if (auto& redrawWindows = GetTableServices().redrawWindows)
        redrawWindows(false, false);
}

// The controller is told whether the game had already reached its closing phase when the replay
// was asked for.
void DoppelkopfTablePane::ResetForReplay() {
    if (auto* game = Doppelkopf())
        game->AdjustAfterGame(0, phase == TablePhase::kGameOver);
}

// ---- Settings and the clock --------------------------------------------------------------------

void DoppelkopfTablePane::ApplySettings() {
    if (auto* game = Doppelkopf())
        game->AttachOptions();
    commands.ApplySettings(kDkDiamondButton);
    InitTableExtras();
}

void DoppelkopfTablePane::Idle(std::uint32_t now, int flag) {
    // The pane owns the last shown clock value and lends its address, so it persists from one idle
    // call to the next.
    IdleWithClock(now, flag, &shownClockSeconds);
}
