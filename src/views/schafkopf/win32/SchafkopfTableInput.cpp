// The Schafkopf table's menus, keys and mouse buttons.
#include "views/schafkopf/win32/SchafkopfTablePane.h"

#include <utility>

#include "ResourceIds.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "platform/PubRooms.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Input.h"
#include "platform/win32/Menus.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "views/common/win32/SideWindows.h"

namespace {

// The pub's house rules (second word of the pub state).
constexpr int kHouseAnnounceAnyTime = 1 << 1;
// The rules are single bits of one word and are tested separately: a word of 6 has both this rule
// and the one above in force.
constexpr int kHouseNoSuggestion = 1 << 2;

// The line's own bidding keys: characters of the option record's key string (the others are
// the four-seat table's).
constexpr int kKeyIPlay = 4;
constexpr int kKeyGood = 5;
// These numbers are positions in the key string, not key codes, so changing one makes the command
// listen to a different character of the player's setting.
constexpr int kKeyReady = 8;

// The key codes the suit buttons and "Weiter" go by; the table maps them to their items.
constexpr int kDiamondKeyCode = 105; // 105 to 108
// This code differs from the item's own number, so it has to pass through MapKeyToCommand, which
// turns it into kWeiterButton.
constexpr int kWeiterKeyCode = 110;

void Enable(HMENU menu, std::initializer_list<int> ids, bool flag) {
    for (int id : ids)
        SetMenuItemEnabled(menu, id, flag);
}

} // namespace

// ---- Menus -------------------------------------------------------------------------------------

void SchafkopfTablePane::UpdateMenus() {
    // Without a main window or a menu there is nothing to update, and the method leaves quietly.
    HMENU menu = gMainWindow ? GetMenu(gMainWindow) : nullptr;
    if (!menu)
        return;
    if (phase == TablePhase::kLeaving) {
        UpdateSettingsItem(menu);
        // The reception: no game, no table to act on; nothing of the last game stays open.
        Enable(menu,
               {kMenuSuggestion,     kMenuSuperSmallCards, kMenuNewDeal,       kMenuOldGameAgain,
                kMenuRestMine,       kMenuGiveUp,          kMenuNextPairing,   kMenuNextGameDay,
                kMenuReception,      kMenuMealBreak,       kMenuContra,        kMenuRe,
                kMenuSupra,          kMenuResupra,         kMenuPlayRating,    kMenuLastTrick,
                kMenuCardsPlayed,    kMenuScore,           kMenuHints,         kMenuManualDeal,
                kMenuGameDayResults, kMenuLeagueTable,     kMenuTournament,    kMenuServer,
                kMenuOpenCardsSeat1, kMenuOpenCardsSeat2,  kMenuOpenCardsSeat3},
               false);
        // Leaves here so that none of the steps below can enable an item of the finished game
        // again.
        return;
    }
    // "Super Small Cards" switches the pictures and "Show Rule Notes" the notes, whatever is
    // played.
    SetMenuItemEnabled(menu, kMenuSuperSmallCards, true);
    SetMenuItemEnabled(menu, kMenuRuleNotes, true);
    SetMenuItemEnabled(menu, kMenuHints, phase == TablePhase::kPlay);
    // The play rating shows the long-run counters, whatever the table is doing.
    SetMenuItemEnabled(menu, kMenuPlayRating, true);
    // In the room the game's items are greyed and the meal break is enabled. Super Small Cards and
    // the play rating are missing from the list on purpose of the lines above, which enable them
    // for this phase too.
    if (phase == TablePhase::kRoom) {
        Enable(menu,
               {// Game
                kMenuSuggestion, kMenuNewDeal, kMenuOldGameAgain, kMenuRestMine, kMenuGiveUp,
                kMenuNextPairing, kMenuNextGameDay, kMenuReception,
                // Windows
                kMenuLastTrick, kMenuCardsPlayed, kMenuScore, kMenuManualDeal, kMenuHints,
                kMenuGameDayResults, kMenuLeagueTable, kMenuTournament, kMenuServer,
                kMenuOpenCardsSeat1, kMenuOpenCardsSeat2, kMenuOpenCardsSeat3,
                // Announce
                kMenuContra, kMenuRe, kMenuSupra, kMenuResupra},
               false);
        SetMenuItemEnabled(menu, kMenuMealBreak, true);
        UpdateSettingsItem(menu);
    } else {
        UpdateGameMenus();
    }
    // A window item whose window has nothing to show yet stays greyed rather than open nothing.
    if (phase == TablePhase::kRoom)
        Enable(menu,
               {kMenuNextPairing, kMenuNextGameDay, kMenuGameDayResults, kMenuLeagueTable,
                kMenuTournament, kMenuServer},
               false);
    else
        commands.EnableSeriesItems(menu);
    // This loop has to come last. It takes items away and enables none, so it overrules what was
    // set above: the play rating was enabled for every phase but is greyed again if its window is
    // not available.
    for (int id : {kMenuPlayRating, kMenuLastTrick, kMenuCardsPlayed, kMenuScore, kMenuHints,
                   kMenuOpenCardsSeat1, kMenuOpenCardsSeat2, kMenuOpenCardsSeat3})
        if (!SideWindowAvailable(id))
            SetMenuItemEnabled(menu, id, false);
}

// The settings stay with the pub's host, who opens them with F4 held down.
void SchafkopfTablePane::UpdateSettingsItem(HMENU menu) {
    // In the practice room the settings are open without F4. Elsewhere story mode needs the key,
    // which is function[3] because the array counts from 0; outside story mode the item is
    // enabled.
    if (GetRoom() == kPracticeRoom)
        SetMenuItemEnabled(menu, kMenuSettings, true);
    else
        SetMenuItemEnabled(menu, kMenuSettings, !gStoryMode || gKeyFlags.function[3]);
}

void SchafkopfTablePane::UpdateGameMenus() {
    HMENU menu = gMainWindow ? GetMenu(gMainWindow) : nullptr;
    // Without settings the items keep the state they had, since the house rules and the table mode
    // are read from there.
    if (!menu || !settings)
        return;
    auto* game = Schafkopf();
    SchafkopfComputerPlayer* computer = game ? game->Game() : nullptr;
    const int houseRules = settings->body.pubState[1];
    // Every phase other than "no game" and "game over" counts as running, so dealing and bidding
    // do too and New Deal is greyed during them.
    const bool running = phase != TablePhase::kNoGame && phase != TablePhase::kGameOver;
    const bool practice = settings->body.tableMode == kTableModePractice;

    // Game
    SetMenuItemEnabled(menu, kMenuNewDeal, !running);
    // The house rule applies in story mode alone and outweighs the phase. Otherwise a suggestion
    // is offered while a game runs, except when a finished trick waits to be put away outside
    // dealing and bidding.
    if (gStoryMode && (houseRules & kHouseNoSuggestion))
        SetMenuItemEnabled(menu, kMenuSuggestion, false);
    else
        SetMenuItemEnabled(menu, kMenuSuggestion,
                           (running && !trickWaiting) || phase == TablePhase::kDeal ||
                               phase == TablePhase::kBidding);
    // Repeating a deal needs practice mode, and a deal that is either running or just over.
    SetMenuItemEnabled(menu, kMenuOldGameAgain,
                       (running || phase == TablePhase::kGameOver) && practice);
    SetMenuItemEnabled(menu, kMenuRestMine,
                       phase == TablePhase::kPlay && (!game || game->MayClaimRest(0)));
    SetMenuItemEnabled(menu, kMenuGiveUp, phase == TablePhase::kPlay);
    Enable(menu, {kMenuReception, kMenuMealBreak}, gStoryMode != 0);

    // Announce: the doublings the controller lets the person say now.
    const bool anyTime = gStoryMode && (houseRules & kHouseAnnounceAnyTime);
    // Pairs each menu item with the announcement kind CanAnnounce expects. The kinds are not
    // consecutive, so they cannot be derived from the item's place in the list.
    const std::pair<int, int> doublings[] = {
        {kMenuContra, 0}, {kMenuRe, 1}, {kMenuSupra, 8}, {kMenuResupra, 9}};
    // With the house rule in force the four items are enabled without asking the controller;
    // otherwise it must be play and the controller must allow that kind.
    for (const auto& [item, kind] : doublings)
        SetMenuItemEnabled(menu, item,
                           anyTime || (phase == TablePhase::kPlay && game && game->CanAnnounce(kind)));

    // Windows
    SetMenuItemEnabled(menu, kMenuLastTrick, phase != TablePhase::kNoGame);
    SetMenuItemEnabled(menu, kMenuCardsPlayed, phase != TablePhase::kNoGame && practice);
    SetMenuItemEnabled(menu, kMenuScore, true);
    Enable(menu, {kMenuOpenCardsSeat1, kMenuOpenCardsSeat2, kMenuOpenCardsSeat3},
           phase != TablePhase::kNoGame && practice);
    // In the pub the cards cannot be dealt by hand, apart from the practice room.
    if (gStoryMode && GetRoom() != kPracticeRoom) {
        SetMenuItemEnabled(menu, kMenuManualDeal, false);
    } else {
        // Tricks count from 1.
        const bool firstTrick =
            phase == TablePhase::kPlay && computer && computer->trickNumber == 1;
        // Besides the deal phase, the first trick still allows it unless GermanCall holds. Without
        // a computer player the trick number is unknown and firstTrick stays false.
        SetMenuItemEnabled(menu, kMenuManualDeal,
                           phase == TablePhase::kDeal || (firstTrick && !GermanCall()));
    }

    UpdateSettingsItem(menu);
}

// ---- Keys --------------------------------------------------------------------------------------

int SchafkopfTablePane::MapKeyToCommand(int code) {
    // Codes 105 to 108 map to the four suit buttons in order, so 107 gives kDiamondButton + 2.
    // This relies on the buttons having consecutive numbers.
    if (code >= kDiamondKeyCode && code < kDiamondKeyCode + 4)
        return kDiamondButton + code - kDiamondKeyCode;
    // The buttons listed here are their own key codes and come back unchanged; what this table
    // does not know goes to the four-player table.
    switch (code) {
    case kWeiterKeyCode:
        return kWeiterButton;
    case kIPlayButton:
    case kNoButton:
    case kGoodButton:
    case kSoloTypesList:
    case kReadyButton:
    case kContinueButton:
    case kYesButton:
    case kAuctionNoButton:
    case kStockButton:
        return code;
    default:
        return FourPlayerTablePane::MapKeyToCommand(code);
    }
}

namespace {

} // namespace

const char* SchafkopfTablePane::KeyCharacters() {
    auto* game = Schafkopf();
    // Null when there is no Schafkopf game or it has no rules, so a caller has to expect that.
    return game && game->schafkopfRules ? game->schafkopfRules->keys : nullptr;
}

void SchafkopfTablePane::HandleKey(std::int8_t signedKey) {
    HidePlayerBox(); // play going on by the keys closes a player box as a click would
    // The key arrives signed; a character above 127 would be negative and match nothing, so -28 is
    // turned into 228.
    const int key = static_cast<std::uint8_t>(signedKey);
    auto* game = Schafkopf();
    const int bidding = game ? game->biddingPhase : 0;
    bool done = false;
    // The key is offered to the items of the current bidding phase first. Codes such as kKeyIPlay
    // are looked up in the key string, which lets the same character mean different things in
    // different phases.
    if (phase == TablePhase::kDeal && bidding == kPhaseAsking) {
        done = PressKeyedItem(
            key, {{kKeyIPlay, kIPlayButton}, {kKeyNo, kNoButton}, {kKeyContinue, kContinueButton}},
            kContinueButton);
    } else if (phase == TablePhase::kBidding) {
        switch (bidding) {
        case kPhaseRequiredSolo:
            done = PressKeyedItem(
                key,
                {{kKeyYes, kYesButton}, {kKeyNo, kAuctionNoButton}, {kKeyContinue, kWeiterKeyCode}},
                kWeiterKeyCode);
            break;
        case kPhaseCallAce:
            // No list of solo types belongs to calling an Ace, so -1 is passed where the default
            // case gives soloTypesItem.
            done = ChooseGameByKey(key, kDiamondKeyCode, {kKeyReady, kReadyButton}, -1);
            break;
        case kPhaseWait:
            done = PressKeyedItem(key, {}, kContinueButton);
            break;
        default:
            // "Good" is tried first and just in the two naming phases. If it takes the key, the ||
            // stops there and the same key cannot also choose a game.
            done = ((bidding == kPhaseNameGame || bidding == kPhaseNamed) &&
                    PressButtonByKey(key, kKeyGood, kGoodButton)) ||
                   ChooseGameByKey(key, kDiamondKeyCode, {kKeyReady, kReadyButton}, soloTypesItem);
            break;
        }
    }
    // A key that nothing above took goes on to the four-player table with its original signed
    // value.
    if (!done)
        FourPlayerTablePane::HandleKey(signedKey);
}

// ---- Mouse buttons -----------------------------------------------------------------------------

void SchafkopfTablePane::AnswerRightClick() {
    auto* game = Schafkopf();
    const int bidding = game ? game->biddingPhase : 0;
    switch (phase) {
    case TablePhase::kDeal:
        if (bidding == kPhaseAsking)
            PressFirstItem({kIPlayButton, kNoButton, kContinueButton});
        break;
    case TablePhase::kBidding:
        // A required solo is answered with "Yes" or else "Weiter"; in the other bidding phases the
        // click goes to the ready button.
        if (bidding == kPhaseRequiredSolo)
            PressFirstItem({kYesButton, kWeiterKeyCode});
        else
            PressFirstItem({kReadyButton});
        break;
    default:
        break;
    }
}

// The middle button says "No" to the asking.
void SchafkopfTablePane::HandleMiddleClick() {
    auto* game = Schafkopf();
    // Requires the asking phase, so the middle button cannot decline anything later in the
    // bidding.
    if (phase == TablePhase::kDeal && game && game->biddingPhase == kPhaseAsking)
        PressFirstItem({kNoButton});
}
