// The Skat table's input outside the dialog controls: the hit test of the table, mouse clicks,
// the typed keys through the user's table keys, the right and middle buttons as shortcuts for
// the phase's buttons, and the timer step with the clock and the automatic Put Away.
#include "views/skat/win32/SkatTablePane.h"

#include "games/skat/SkatController.h"
#include "media/SoundEventPlayback.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/win32/Ports.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/TableServices.h"

namespace {
constexpr int kNeedPairing = 159;        // "Before you can play, you must first call up ..."

// The arrows' canonical codes; the keyboard's own arrow keys arrive with them.
constexpr int kLeft = 28;
constexpr int kRight = 29;
constexpr int kUp = 30;
constexpr int kDown = 31;

// The canonical key of each of the user's table keys, in the settings' order.
constexpr int kTableKeyCount = 13;
constexpr int kCanonicalKeys[kTableKeyCount] = {kLeft, kRight, kUp, kDown, 'p', 'h', 'n',
                                                'a',   'l',    'd', 'b',   '-', '+'};

// The canonical keys each phase takes; a key with a control is taken only while that control
// is active.
struct TakenKey {
    TablePhase phase;
    int key;
    int control; // 0: always
};
constexpr TakenKey kTakenKeys[] = {
    {TablePhase::kDeal, 'a', kSkatTakeSkat},
    {TablePhase::kDeal, 'h', kSkatHold},
    {TablePhase::kDeal, 'l', kSkatHandButton},
    {TablePhase::kDeal, 'n', kSkatRaise},
    {TablePhase::kDeal, 'p', kSkatPass},
    {TablePhase::kBidding, '+', 0},
    {TablePhase::kBidding, '-', 0},
    {TablePhase::kBidding, 'b', kSkatDeclareHand},
    {TablePhase::kBidding, 'd', kSkatPlay},
    {TablePhase::kPlay, kLeft, 0},
    {TablePhase::kPlay, kRight, 0},
    {TablePhase::kPlay, kUp, 0},
    {TablePhase::kPlay, kDown, 0},
    {TablePhase::kGameOver, 'n', 0},
    {TablePhase::kListOver, 'n', 0},
};

// The hit-test codes beyond the hand places.
constexpr int kFirstSkatPlace = 11;
constexpr int kLastCardPlace = 12;
constexpr int kPlayZone = 100;
constexpr int kOwnSeatZone = 104;

// What a click in a table zone asks for: the beep of the play zone, the player boxes of seats
// 0, 1 and 2, the Last Trick window from a trick stack.
struct ZoneCommand {
    int zone;
    int command;
};
constexpr ZoneCommand kZoneCommands[] = {
    {kPlayZone, 128}, {101, 124}, {102, 125}, {kOwnSeatZone, 126},
    {106, 120},       {107, 121}, {109, 122},
};

constexpr int kIdleSoundInterval = 1000;
constexpr int kOpponents = 2;

bool IsEnter(int key) {
    return key == 3 || key == 13;
}

bool IsCardCode(int card) {
    return card >= 1 && card <= 32;
}

bool IsRoomScene(TablePhase phase) {
    return phase == TablePhase::kRoom || phase == TablePhase::kLeaving;
}

} // namespace

// ---- controls ----------------------------------------------------------------------------------

bool SkatTablePane::IsActive(int id) {
    HWND item = Item(id);
    return item && IsWindowVisible(item) && IsWindowEnabled(item);
}

bool SkatTablePane::PressIfActive(int id) {
    if (!IsActive(id))
        return false;
    HandleCommand(id);
    return true;
}

// ---- hit test and clicks -----------------------------------------------------------------------

int SkatTablePane::HitTest(int x, int y) {
    if (phase == TablePhase::kNoGame || phase == TablePhase::kGameOver ||
        phase == TablePhase::kListOver)
        return 0;
    const POINT point = {x, y};
    if (phase == TablePhase::kBidding) {
        // The skat lies just above the status bar, where the large table's seat zones reach:
        // its cards are asked before the zones, or a click could never mark them.
        for (int n = 0; n < 2; ++n)
            if (PtInRect(&skatPlaces[n], point))
                return kFirstSkatPlace + n;
        if (const int zone = TablePane::HitTest(x, y))
            return zone;
    }
    {
        std::uint8_t row[10] = {};
        ShownHandRow(row);
        // The card drawn last lies on top: it is asked first.
        const bool suitsLeft = settings && settings->body.suitsLeft;
        for (int step = 0; step < 10; ++step) {
            const int i = suitsLeft ? step : 9 - step;
            if (IsCardCode(row[i]) && PtInRect(&handRects[i], point))
                return i + 1;
        }
    }
    return TablePane::HitTest(x, y);
}

void SkatTablePane::HandleClick(int x, int y, int doubleClick) {
    if (gEventSoundDepth > 0)
        return;
    if (IsRoomScene(phase)) {
        if (roomPanel)
            roomPanel->HandleClick(x, y, doubleClick);
        return;
    }
    if (TableWaitDepth() > 0)
        return;
    const int zone = HitTest(x, y);
    HidePlayerBox();
    if (zone >= 1 && zone <= kLastCardPlace) {
        if (doubleClick || (settings && settings->body.singleClickPlay))
            PlayCardAt(x, y, zone, 1);
        else
            DragCard(x, y, zone);
        return;
    }
    if (phase == TablePhase::kNoGame) {
        // A network or director-run table deals only after the server's next pairing.
        if (IsNetworkTable())
            NoteAlert(StringList::kTableTexts, kNeedPairing, "");
        else
            HandleCommand(kSkatContinue);
        return;
    }
    if (zone == kOwnSeatZone && phase == TablePhase::kBidding) {
        RECT area;
        GetSkatArea(&area);
        const POINT point = {x, y};
        if (PtInRect(&area, point))
            return;
    }
    for (const ZoneCommand& entry : kZoneCommands)
        if (entry.zone == zone) {
            HandleCommand(entry.command);
            return;
        }
}

// ---- mouse buttons -----------------------------------------------------------------------------

// The phase's default button, the first of its list that is active.
void SkatTablePane::HandleRightClick() {
    int buttons[3] = {};
    switch (phase) {
    case TablePhase::kDeal:
        buttons[0] = kSkatRaise;
        buttons[1] = kSkatHold;
        buttons[2] = kSkatTakeSkat;
        break;
    case TablePhase::kBidding:
        buttons[0] = kSkatPlay;
        buttons[1] = kSkatDeclareHand;
        break;
    case TablePhase::kPlay:
        if (putAway)
            buttons[0] = kSkatPutAway;
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver:
        buttons[0] = kSkatContinue;
        break;
    default:
        break;
    }
    for (int id : buttons)
        if (id && PressIfActive(id))
            return;
}

// The middle button passes, or keeps the hand.
void SkatTablePane::HandleMiddleClick() {
    if (phase == TablePhase::kDeal && !PressIfActive(kSkatPass))
        PressIfActive(kSkatHandButton);
}

// ---- keys --------------------------------------------------------------------------------------

int SkatTablePane::MapTableKey(int key) {
    if (!settings || key == 0)
        return key;
    const char* keys = settings->body.tableKeys;
    for (int i = 0; i < kTableKeyCount; ++i) {
        if (static_cast<std::uint8_t>(keys[i]) != key)
            continue;
        for (const TakenKey& taken : kTakenKeys)
            if (taken.phase == phase && taken.key == kCanonicalKeys[i] &&
                (!taken.control || IsActive(taken.control)))
                return kCanonicalKeys[i];
    }
    return key;
}

void SkatTablePane::HandleKey(std::int8_t signedKey) {
    if (IsRoomScene(phase)) {
        if (roomPanel)
            roomPanel->HandleKey(signedKey);
        return;
    }
    // Play going on by the keys closes a player box as a click would.
    HidePlayerBox();
    const int key = MapTableKey(static_cast<std::uint8_t>(signedKey));
    switch (phase) {
    case TablePhase::kDeal:
        BiddingKey(key);
        break;
    case TablePhase::kBidding:
        DeclarationKey(key);
        break;
    case TablePhase::kPlay:
        PlayKey(key);
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver:
        if (IsEnter(key) || key == 'n')
            PressIfActive(kSkatContinue);
        break;
    default:
        break;
    }
}

void SkatTablePane::BiddingKey(int key) {
    switch (key) {
    case 'n':
        PressIfActive(kSkatRaise);
        return;
    case 'h':
        PressIfActive(kSkatHold);
        return;
    case 'p':
        PressIfActive(kSkatPass);
        return;
    case 'a':
        PressIfActive(kSkatTakeSkat);
        return;
    case 'l':
        PressIfActive(kSkatHandButton);
        return;
    default:
        break;
    }
    // With the bid list up "+" raises; otherwise "+" holds and "-" passes.
    if (IsActive(kSkatBidList)) {
        if (key == '+')
            PressIfActive(kSkatRaise);
    } else if (key == '+') {
        PressIfActive(kSkatHold);
    } else if (key == '-') {
        PressIfActive(kSkatPass);
    }
}

void SkatTablePane::DeclarationKey(int key) {
    if (IsEnter(key)) {
        if (PressIfActive(kSkatPlay))
            return;
        // Declaring a hand game clears the selection as play begins: nothing is committed.
        PressIfActive(kSkatDeclareHand);
        CommitSelectedCard();
        return;
    }
    switch (key) {
    case 'd':
        PressIfActive(kSkatPlay);
        break;
    case 'b':
        PressIfActive(kSkatDeclareHand);
        break;
    case '-':
        break;
    case '+':
        SysBeep(1);
        break;
    default:
        PlayKey(key);
        break;
    }
}

void SkatTablePane::PlayKey(int key) {
    if (IsEnter(key)) {
        if (putAway)
            HandleCommand(kSkatPutAway);
        else
            CommitSelectedCard();
        return;
    }
    // Full-size cards lie in one row: no other row to move to.
    const bool oneRow = settings && settings->body.ownCardsFullSize;
    int place = 0;
    switch (key) {
    case kLeft:
        place = StepSelection(false, 0);
        break;
    case kRight:
        place = StepSelection(true, 0);
        break;
    case kUp:
        if (oneRow)
            return;
        place = StepSelection(false, 1);
        break;
    case kDown:
        if (oneRow)
            return;
        place = StepSelection(true, 1);
        break;
    default:
        return;
    }
    ShowSelectionAt(place);
}

void SkatTablePane::CommitSelectedCard() {
    if (const int place = SelectedHandPosition())
        PlayCardAt(0, 0, place, 1);
}

// Not through PlayCardAt: with single-click play that would play the card.
void SkatTablePane::ShowSelectionAt(int place) {
    if (!Skat() || !cardEntry || place < 1 || place > kLastCardPlace)
        return;
    int card = 0;
    if (place >= kFirstSkatPlace) {
        // The skat is seen only by the declarer who took it.
        const SkatSeatView shown = Shown();
        int skatCards[2] = {};
        if (phase != TablePhase::kBidding || shown.IsHandGame() ||
            !shown.SkatCards(&skatCards[0], &skatCards[1]))
            return;
        card = skatCards[place - kFirstSkatPlace];
    } else {
        std::uint8_t row[10] = {};
        ShownHandRow(row);
        card = row[place - 1];
    }
    if (!IsCardCode(card))
        return;
    PortScope port(window);
    SetSelection(card);
    DrawCard(static_cast<std::int16_t>(card), &PlaceRect(place));
    lastSelectedRect = PlaceRect(place);
}

// ---- the timer step ----------------------------------------------------------------------------

void SkatTablePane::Idle(std::uint32_t now, int flag) {
    SkatController* skat = Skat();
    if (skat)
        AddElapsedSeconds(skat, &skat->gameClock);
    if (IsRoomScene(phase)) {
        if (!roomPanel)
            return;
        roomPanel->Idle(now, flag);
        if (phase == TablePhase::kRoom && skat && skat->gameClock != shownClockSeconds) {
            shownClockSeconds = skat->gameClock;
            roomPanel->DrawGameClock();
        }
        return;
    }
    TablePane::Idle(now, flag);
    if (skat)
        RedrawPlayerClock(skat->gameClock, &shownClockSeconds);
    const std::int32_t tick = static_cast<std::int32_t>(now);
    if (phase == TablePhase::kPlay) {
        // The trick waits its delay; never inside another wait, which would run it nested.
        if (settings && settings->body.putAwayOn && putAway &&
            AutoContinueDue(tick, settings->body.putAwayDelay * 5 - 20, TableWaitDepth() == 0))
            HandleCommand(kSkatPutAway);
        PlayIdleSounds(tick, kIdleSoundInterval, kOpponents);
    }
    LeaveWhenStarved(gaugePane);
}
