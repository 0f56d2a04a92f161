// The Doppelkopf table's input: the keys and mouse buttons of the reservations, the human's
// answers by the buttons, the answers of remote seats, the choice of the cards given back after picking up an exchange, and the
// human's announcements from the menu and by key.
#include <algorithm>
#include <cstring>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Input.h"
#include "platform/win32/Ports.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/FourPlayerDirector.h"
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"

namespace {

// The line's own keys: characters of the option record's key string (the others are the
// four-seat table's).
constexpr int kKeyReservation = 4;
constexpr int kKeyPass = 5;
constexpr int kKeyPlay = 8;
constexpr int kAnnounceFunctionKey = 4; // F5
constexpr int kCannotAnnounce = 60; // "Sorry.  You can't announce that!"
constexpr int kWrongTimeLoses = 159; // "You have made your bid at the wrong time and have lost."
// The pub's house rule: an announcement at the wrong time loses the game (second word).
constexpr int kHouseWrongAnnouncementLoses = 1 << 1;

constexpr int kSauKind = 6;
constexpr int kSupersauKind = 7;
constexpr int kDiamondAce = 8;

constexpr int kFirstPlace = 12; // a choice of 12 + n is exchange place n

bool IsYesNoStep(int step) {
    return step == kDkPhaseRequiredSolo || step == kDkPhaseSolo || step == kDkPhaseExchange;
}

} // namespace

int DoppelkopfTablePane::MapKeyToCommand(int code) {
    if (code == kDkContinueButton || code == kDkPassButton || code == kDkReservationButton ||
        (code >= kDkDiamondButton && code <= kDkYesButton) || code == kDkGameTypesCombo)
        return code;
    return FourPlayerTablePane::MapKeyToCommand(code);
}

// ---- Keys --------------------------------------------------------------------------------------

void DoppelkopfTablePane::HandleKey(std::int8_t signedKey) {
    HidePlayerBox(); // play going on by the keys closes a player box as a click would
    const int key = static_cast<std::uint8_t>(signedKey);
    const int step = Step();
    bool done = false;
    switch (phase) {
    case TablePhase::kDeal:
        if (step == kDkPhaseReservations)
            done = PressKeyedItem(key,
                                  {{kKeyReservation, kDkReservationButton},
                                   {kKeyPass, kDkPassButton},
                                   {kKeyContinue, kDkContinueButton}},
                                  kDkContinueButton);
        break;
    case TablePhase::kBidding:
        if (IsYesNoStep(step)) {
            done = PressKeyedItem(key,
                                  {{kKeyYes, kDkYesButton},
                                   {kKeyNo, kDkNoButton},
                                   {kKeyContinue, kDkYesNoContinueButton}},
                                  kDkYesNoContinueButton);
        } else if (step != kDkPhaseMarriage) {
            done = ChooseGameByKey(key, kDkDiamondButton, {kKeyPlay, kDkPlayButton}, gameTypesItem);
        }
        break;
    case TablePhase::kPlay:
        // A key typed with F5 held announces, unless the press of F5 did; it plays no card.
        if (gKeyFlags.function[kAnnounceFunctionKey]) {
            if (!announceKeyAnswered)
                AnnounceByKey(0);
            announceKeyAnswered = true;
            done = true;
        }
        break;
    case TablePhase::kSpecial:
        done =
            PressKeyedItem(key, {{kKeyContinue, kDkYesNoContinueButton}}, kDkYesNoContinueButton);
        break;
    default:
        break;
    }
    if (!done)
        FourPlayerTablePane::HandleKey(signedKey);
}

// ---- Mouse buttons -----------------------------------------------------------------------------

void DoppelkopfTablePane::AnswerRightClick() {
    const int step = Step();
    switch (phase) {
    case TablePhase::kDeal:
        if (step == kDkPhaseReservations)
            PressFirstItem({kDkReservationButton, kDkContinueButton});
        break;
    case TablePhase::kBidding:
        if (IsYesNoStep(step))
            PressFirstItem({kDkPassButton, kDkYesNoContinueButton});
        else if (step != kDkPhaseMarriage)
            PressFirstItem({kDkPlayButton});
        break;
    case TablePhase::kSpecial:
        PressFirstItem({kDkYesNoContinueButton});
        break;
    default:
        break;
    }
}

// The middle button says no: "Pass" to the reservations, "No" to a yes/no step.
void DoppelkopfTablePane::HandleMiddleClick() {
    const int step = Step();
    if (phase == TablePhase::kDeal && step == kDkPhaseReservations)
        PressFirstItem({kDkPassButton});
    else if (phase == TablePhase::kBidding && IsYesNoStep(step))
        PressFirstItem({kDkNoButton});
}

// ---- The human's answers -----------------------------------------------------------------------

bool DoppelkopfTablePane::OffersOwnAnswer(int word) {
    for (const FourSeatMove& move : Rounds().AnswersOf(0))
        if (move.value == word)
            return true;
    return false;
}

bool DoppelkopfTablePane::ApplyOwnAnswer(int word) {
    // At a remote table the host judges the answer: it is only shown here.
    const FourSeatMove move =
        remoteLink.IsRemote() ? FourSeatMove::Relayed(0, word) : FourSeatMove::Answer(0, word);
    if ((remoteLink.IsRemote() ? RoundsFlow() : Flow()).Apply(move))
        return true;
    SysBeep(1);
    return false;
}

void DoppelkopfTablePane::AnswerReservation(int command) {
    if (RefuseDuringWait()) {
        InvalidateTable(0);
        return;
    }
    const bool reserves = command == kDkReservationButton;
    if (!ApplyOwnAnswer(reserves ? kDkAnswerReservation : kDkAnswerPass))
        return;
    if (window) {
        DisableItem(window, kDkPassButton);
        DisableItem(window, kDkReservationButton);
    }
    // The table that runs elsewhere hears the answer as the seat's signal.
    if (remoteLink.IsRemote())
        SendFourPlayerSeatAction(reserves ? kSeatSignalReservation : kSeatSignalPass);
    DrawSeatWord(0);
    FinishReservationAnswers();
}

// "Yes" settles the question: the table goes on at once. After "No" the seats after the human
// answer.
void DoppelkopfTablePane::AnswerYesNo(int command) {
    if (RefuseDuringWait())
        return;
    const int step = Step();
    if (!ApplyOwnAnswer(command == kDkYesButton ? kDkAnswerYes : kDkAnswerNo))
        return;
    if (window) {
        DisableItem(window, kDkYesButton);
        DisableItem(window, kDkNoButton);
    }
    if (command == kDkYesButton) {
        PressContinue();
        return;
    }
    DrawSeatWord(0);
    if (step == kDkPhaseRequiredSolo)
        FinishRequiredSoloAnswers();
    else if (step == kDkPhaseSolo)
        FinishSoloAnswers();
    else if (step == kDkPhaseExchange)
        FinishPickUpAnswers();
}

// ---- Remote seats ------------------------------------------------------------------------------

void DoppelkopfTablePane::ApplyRemoteAnswer(int seatWithFlags, int answer, int step) {
    auto* game = Doppelkopf();
    if (!game)
        return;
    if (step != game->biddingPhase)
        DebugBox(" backQuest :", step);
    const bool flagged = static_cast<std::int16_t>(seatWithFlags) < 0;
    const int seat = seatWithFlags & 3;
    switch (step) {
    case kDkPhaseReservations:
        if (flagged) {
            if (answer == 'A' && window)
                EnableItem(window, kDkContinueButton);
            return;
        }
        RoundsFlow().Apply(FourSeatMove::Remote(step, seat, answer));
        DrawSeatWord(seat);
        return;
    case kDkPhaseRequiredSolo:
    case kDkPhaseSolo:
        if (answer == 'A') {
            if (window)
                EnableItem(window, step == kDkPhaseRequiredSolo ? kDkYesNoContinueButton
                                                                : kDkContinueButton);
            return;
        }
        RoundsFlow().Apply(
            FourSeatMove::Remote(step, seat, answer == 2 ? kDkAnswerYes : kDkAnswerNo));
        return;
    default:
        return;
    }
}

void DoppelkopfTablePane::ApplySeatSignal(int position, int code, int phase) {
    // The position travels as a seat, -1 for "every seat"; the answer takes it as the seat word
    // whose high bit flags the whole table.
    ApplyRemoteAnswer(static_cast<std::int16_t>(position), code, phase);
}

void DoppelkopfTablePane::ApplyRemoteGame(int declarer, int word, int suit, int partner) {
    if (!Doppelkopf() || !remoteLink.IsRemote() ||
        (phase != TablePhase::kDeal && phase != TablePhase::kBidding))
        return;
    if (!RoundsFlow().Apply(FourSeatMove::SettledGame(declarer, word, suit, partner))) {
        DebugBox("Remote game", word);
        return;
    }
    HideControls(0);
    EnterPlay();
    if (phase == TablePhase::kPlay && Flow().SeatToMove() == 0)
        NoteRemoteTurn();
}

// ---- The cards given back after picking up an exchange (phase 6) -----------------------------

int DoppelkopfTablePane::HitTest(int x, int y) {
    const int zone = FourPlayerTablePane::HitTest(x, y);
    if (zone || phase != TablePhase::kSpecial)
        return zone;
    auto* game = Doppelkopf();
    const int count = game ? game->exchangeCount : 0;
    const POINT point = {x, y};
    for (int n = 0; n < count && n < kExchangePlaceCount; ++n)
        if (PtInRect(&exchangePlaces[n], point))
            return kFirstPlace + 1 + n;
    return 0;
}

int DoppelkopfTablePane::NonTrumpCount() {
    auto* game = Doppelkopf();
    if (!game || !game->player)
        return 0;
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    int count = 0;
    for (std::uint8_t card : cards)
        if (card != 0 && !game->player->IsTrump(card))
            ++count;
    return count;
}

void DoppelkopfTablePane::RedrawChoice(int choice) {
    if (!window)
        return;
    if (choice >= 0 && choice < kFirstPlace)
        InvalRect(window, &ownCardRects[choice]);
    else if (choice >= kFirstPlace && choice < kFirstPlace + kExchangePlaceCount)
        InvalRect(window, &exchangePlaces[choice - kFirstPlace]);
}

void DoppelkopfTablePane::PlayCardAt(int x, int y, int index, int commit) {
    if (phase != TablePhase::kSpecial) {
        FourPlayerTablePane::PlayCardAt(x, y, index, commit);
        return;
    }
    // A card is chosen as it is played: by the click that plays (a press that may start a drag
    // chooses nothing, or the double click's first press would be taken back by its second).
    auto* game = Doppelkopf();
    if (!game || !game->player || WaitRunning() || !commit)
        return;
    const int count = std::min<int>(game->exchangeCount, kExchangePlaceCount);
    const int choice = index - 1;
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    int card = 0;
    if (choice >= 0 && choice < kFirstPlace)
        card = cards[choice];
    else if (choice >= kFirstPlace && choice < kFirstPlace + count)
        card = game->exchangeCards[choice - kFirstPlace];
    if (card == 0)
        return;
    for (int i = 0; i < count; ++i)
        if (exchangeChoice[i] == choice) {
            exchangeChoice[i] = -1;
            if (window)
                DisableItem(window, kDkYesNoContinueButton);
            RedrawChoice(choice);
            return;
        }
    int chosen = 0;
    for (int i = 0; i < count; ++i)
        chosen += exchangeChoice[i] >= 0 ? 1 : 0;
    // The own plain cards go first: a trump or a received card only when none is left.
    const bool trumpOrReceived = choice >= kFirstPlace || game->player->IsTrump(card);
    if (chosen >= count || (trumpOrReceived && chosen < NonTrumpCount())) {
        SysBeep(1);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (exchangeChoice[i] < 0) {
            exchangeChoice[i] = static_cast<std::int16_t>(choice);
            break;
        }
    if (chosen + 1 == count && window)
        EnableItem(window, kDkYesNoContinueButton);
    RedrawChoice(choice);
}

// The chosen cards in the order chosen: the own hand's by place, a received card by its
// exchange place (the controller keeps such a card with the seat that asked).
bool DoppelkopfTablePane::HandOverChosenCards() {
    auto* game = Doppelkopf();
    if (!game)
        return false;
    const int count = std::min<int>(game->exchangeCount, kExchangePlaceCount);
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    std::uint8_t chosen[kExchangePlaceCount] = {};
    for (int i = 0; i < count; ++i) {
        const int choice = exchangeChoice[i];
        if (choice >= 0 && choice < kFirstPlace)
            chosen[i] = cards[choice];
        else if (choice >= kFirstPlace && choice < kFirstPlace + count)
            chosen[i] = game->exchangeCards[choice - kFirstPlace];
    }
    static_assert(sizeof FourSeatMove{}.cards == kExchangePlaceCount);
    return RoundsFlow().Apply(FourSeatMove::Exchange(0, chosen, count));
}

// ---- Announcements -----------------------------------------------------------------------------

bool DoppelkopfTablePane::IsHumansTurn() {
    auto* game = Doppelkopf();
    return game && !trickWaiting && inputEnabled && Flow().SeatToMove() == 0;
}

void DoppelkopfTablePane::Announce(int kind) {
    auto* game = Doppelkopf();
    if (!game || !game->player || kind < 0 || kind > kSupersauKind)
        return;
    ComputerPlayer& player = *game->player;
    const bool pair = kind == kSauKind || kind == kSupersauKind;
    // Whether it comes at the wrong time is the game's to say; the pub's rule makes it lose.
    if (gStoryMode && settings && (settings->body.pubState[1] & kHouseWrongAnnouncementLoses) &&
        game->IsAnnouncementAtWrongTime(0, kind)) {
        StopAlert(StringList::kPub, kWrongTimeLoses, "");
        GiveUp(0, 0, 0);
        return;
    }
    // Sau and Supersau play their card at once: only with the card in the hand, on the
    // human's turn, with no seat still answering, and the card legal now; a menu command must
    // never turn into a misplay.
    const int card = kind == kSauKind ? kDiamondAce : (Options() ? Options()->specialTopCard : 0);
    if (pair) {
        std::uint8_t cards[kMaxHandCards];
        CopyOwnHand(cards);
        bool held = false;
        for (std::uint8_t c : cards)
            held = held || (c != 0 && c == card);
        if (!held || !IsHumansTurn() || WaitRunning() || !player.IsLegalCard(0, card)) {
            NoteAlert(StringList::kFourSeatNotes, kCannotAnnounce, "");
            return;
        }
    }
    const int before = player.announcementCount;
    if (!Flow().Apply(FourSeatMove::Announcement(0, kind))) {
        NoteAlert(StringList::kFourSeatNotes, kCannotAnnounce, "");
        return;
    }
    if (pair) {
        bool redraw = false;
        HumanPlaysCard(card, &redraw, false);
        InvalidateTable(1);
        return;
    }
    Flow().Apply(FourSeatMove::AskAnnouncements(0));
    if (player.announcementCount > before) {
        Voices().SayAnnouncements(player.announcementCount - before);
        DrawAnnouncementBadges();
    }
    InvalidateStatusBar();
}

void DoppelkopfTablePane::PressAnnounceKey() {
    auto* game = Doppelkopf();
    const int before = game && game->player ? game->player->announcementCount : 0;
    AnnounceByKey(0);
    announceKeyAnswered = game && game->player && game->player->announcementCount > before;
}

void DoppelkopfTablePane::AnnounceByKey(int seat) {
    auto* game = Doppelkopf();
    DoppelkopfOptions* options = Options();
    if (phase != TablePhase::kPlay || !game || !game->player || !options ||
        !options->announcementsOn || seat < 0 || seat > 3)
        return;
    const int kind = game->NextAnnouncement(seat);
    if (kind >= 0)
        Announce(kind);
}
