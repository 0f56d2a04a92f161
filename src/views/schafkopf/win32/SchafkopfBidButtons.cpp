/*
 * Shows, enables and checks the bidding's controls in one window, group by group. The controls
 * themselves hold the state: nothing is remembered here, and CheckedSuit reads the person's suit
 * back from the buttons. Showing and enabling are separate steps, so a button can be visible yet
 * dead until EnableAnswers wakes it for an offered move. For the game choice OpenChoice comes
 * first and FinishChoice second. Suits are addressed as kDiamondButton + suit, so the four suit
 * buttons need consecutive ids in the order Diamonds, Hearts, Spades, Clubs.
 */
#include "views/schafkopf/win32/SchafkopfBidButtons.h"

#include "ResourceIds.h"
#include "games/fourseat/FourSeatFlowTypes.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfGameChoice.h"
#include "platform/win32/DialogItems.h"

namespace {
// HideAll reaches only what is listed here, so a new bidding control has to be added or it stays
// on screen.
constexpr int kBidItems[] = {
    kAskPromptItem, kAuctionPromptItem, kChoicePromptItem, kSoloTypesList,   kIPlayButton,
    kNoButton,      kStockButton,       kYesButton,        kAuctionNoButton, kDiamondButton,
    kHeartButton,   kSpadeButton,       kClubButton,       kReadyButton,     kContinueButton,
    kWeiterButton,  kGoodButton,        kSecretSoloButton, kFirstTrickButton};

// The list's row preselected where a game is named freely.
constexpr int kFreeChoiceRow = 14;
} // namespace

void SchafkopfBidButtons::HideAll() const {
    if (window)
        for (int item : kBidItems)
            HideItem(window, item);
}

void SchafkopfBidButtons::ShowAsk(bool enabled, bool withPot) const {
    // Only the false case touches the enabled state; with true the buttons keep whatever state
    // they had.
    if (!enabled)
        for (int item : {kIPlayButton, kNoButton, kStockButton, kContinueButton})
            DisableItem(window, item);
    ShowItem(window, kIPlayButton);
    ShowItem(window, kNoButton);
    ShowItem(window, kContinueButton);
    if (withPot) {
        ShowItem(window, kStockButton);
    } else {
        // Hidden explicitly, as an earlier asking with a pot may have left the button showing.
        HideItem(window, kStockButton);
    }
}

void SchafkopfBidButtons::ShowContinue(bool enabled) const {
    if (!enabled)
        DisableItem(window, kContinueButton);
    ShowItem(window, kContinueButton);
}

void SchafkopfBidButtons::ShowAuction(bool enabled, bool owes) const {
    if (!enabled) {
        // SetItemEnabled works both ways, so a person who owes nothing gets both answers disabled
        // even if they were live before.
        SetItemEnabled(window, kYesButton, owes);
        SetItemEnabled(window, kAuctionNoButton, owes);
        DisableItem(window, kWeiterButton);
    }
    ShowItem(window, kYesButton);
    ShowItem(window, kAuctionNoButton);
    ShowItem(window, kWeiterButton);
}

void SchafkopfBidButtons::OpenChoice() const {
    for (int item :
         {kSoloTypesList, kReadyButton, kDiamondButton, kHeartButton, kSpadeButton, kClubButton})
        ShowItem(window, item);
    DisableItem(window, kSoloTypesList);
    EnableItem(window, kReadyButton);
    // A check left from an earlier choice would otherwise be read by CheckedSuit as this one's
    // suit.
    for (int suit = 0; suit < 4; ++suit)
        CheckItem(window, kDiamondButton + suit, false);
    // FinishChoice changes only this button's visibility, so "Good" is still disabled after both
    // calls.
    DisableItem(window, kGoodButton);
    SendDlgItemMessageA(window, kSoloTypesList, CB_SETCURSEL, 0, 0);
}

void SchafkopfBidButtons::FinishChoice(bool germanCall) const {
    if (germanCall) {
        for (int suit = 0; suit < 4; ++suit)
            DisableItem(window, kDiamondButton + suit);
        ShowItem(window, kGoodButton);
    } else {
        // Rows count from 0, so this is the fifteenth, and the list must be filled before the call
        // or there is no such row to select. Setting the row by message sends no selection-change
        // notice, so the suit buttons are enabled directly below.
        SendDlgItemMessageA(window, kSoloTypesList, CB_SETCURSEL, kFreeChoiceRow, 0);
        for (int suit = 0; suit < 4; ++suit)
            EnableItem(window, kDiamondButton + suit);
        HideItem(window, kGoodButton);
    }
}

void SchafkopfBidButtons::ShowCallAce(const bool callable[4], bool twoCardPartners,
                                      bool firstTrickRule) const {
    ShowItem(window, kReadyButton);
    for (int suit = 0; suit < 4; ++suit) {
        ShowItem(window, kDiamondButton + suit);
        CheckItem(window, kDiamondButton + suit, false);
    }
    const bool anySuit = callable[0] || callable[1] || callable[2] || callable[3];
    if (twoCardPartners) {
        ShowItem(window, kSecretSoloButton);
        EnableItem(window, kSecretSoloButton);
        // With no callable suit all four suit buttons end up disabled, so "1st Trick" is offered
        // even when firstTrickRule is false.
        if (firstTrickRule || !anySuit) {
            ShowItem(window, kFirstTrickButton);
            EnableItem(window, kFirstTrickButton);
        }
    } else {
        for (int item : {kSecretSoloButton, kFirstTrickButton}) {
            HideItem(window, item);
            DisableItem(window, item);
        }
    }
    EnableItem(window, kReadyButton);
    for (int suit = 0; suit < 4; ++suit)
        SetItemEnabled(window, kDiamondButton + suit, callable[suit]);
}

// Only adds: a button whose answer is not among the moves is not disabled, so a round has to start
// from disabled buttons. Moves of another kind, and answers without a row in the table, match
// nothing. An answer of kBidStock, for instance, enables kStockButton but does not show it.
void SchafkopfBidButtons::EnableAnswers(const std::vector<FourSeatMove>& moves) const {
    static constexpr int kButtons[][2] = {{kBidIPlay, kIPlayButton},
                                          {kBidNo, kNoButton},
                                          {kBidStock, kStockButton},
                                          {kBidYes, kYesButton},
                                          {kBidNoRequiredSolo, kAuctionNoButton}};
    if (!window)
        return;
    for (const FourSeatMove& move : moves)
        for (const auto& button : kButtons)
            if (move.kind == FourSeatMoveKind::kAnswer && move.value == button[0])
                EnableItem(window, button[1]);
}

// "Continue" is left out on purpose of the set: its state is unchanged by this call.
void SchafkopfBidButtons::DisableAskAnswers() const {
    if (window)
        for (int item : {kIPlayButton, kNoButton, kStockButton})
            DisableItem(window, item);
}

// "Weiter" keeps its state; only the two answers are closed.
void SchafkopfBidButtons::DisableAuctionAnswers() const {
    if (window) {
        DisableItem(window, kYesButton);
        DisableItem(window, kAuctionNoButton);
    }
}

void SchafkopfBidButtons::DisableChoice() const {
    if (window)
        for (int item : {kDiamondButton, kHeartButton, kSpadeButton, kClubButton, kGoodButton,
                         kReadyButton, kSoloTypesList})
            DisableItem(window, item);
}

// The rows of the game-type list whose games are played in a suit, with and without Tout.
void SchafkopfBidButtons::EnableSuitsFor(int code, int ownSuit) const {
    if (!window)
        return;
    // The two ranges include both ends and depend on the numeric order of the codes, so a code
    // inserted inside either one counts as a suit game.
    const bool suitGame = code == kSoloTypeSuitTout ||
                          (code >= kSoloTypeSuitJacksTout && code <= kSoloTypeSuit) ||
                          (code >= kSoloTypeSuitJacks && code <= kSoloTypePureSuit);
    for (int suit = 0; suit < 4; ++suit) {
        SetItemEnabled(window, kDiamondButton + suit, suitGame);
        // Keeps CheckedSuit from reporting a suit for a game that has none.
        if (!suitGame)
            CheckItem(window, kDiamondButton + suit, false);
    }
    // The other suits keep their checks: with ownSuit 2 only Spades is cleared. An ownSuit outside
    // 0 to 3 clears nothing.
    if (suitGame && ownSuit >= 0 && ownSuit <= 3)
        CheckItem(window, kDiamondButton + ownSuit, false);
}

// The clicked button's own check is not touched, so it must already be right. An id outside the
// four suits would clear them all.
void SchafkopfBidButtons::CheckOnly(int suitButton) const {
    if (window)
        for (int item = kDiamondButton; item <= kClubButton; ++item)
            if (item != suitButton)
                CheckItem(window, item, false);
}

// The lowest suit wins if several are checked: Hearts and Clubs together give 1. Without a window
// the answer is -1.
int SchafkopfBidButtons::CheckedSuit() const {
    for (int suit = 0; suit < 4; ++suit)
        if (window && IsItemChecked(window, kDiamondButton + suit))
            return suit;
    return -1;
}
