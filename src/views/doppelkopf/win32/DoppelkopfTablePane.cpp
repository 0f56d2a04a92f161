/*
 * Runs the person's side of a Doppelkopf deal at the table: it shows the controls for the current
 * bidding step, turns presses into moves for the rounds flow and goes where the resulting event
 * leads. Step() reads the bidding step from the controller, and the buttons, prompts and layout
 * are all chosen from it. Entering a phase is split in two: the Prepare methods set up controls
 * and state, and the Start methods then ask the seats. The game list and gameTypeRows are filled
 * together and read back by row when Play is pressed. Bidding must be settled before play is
 * entered.
 */
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "games/doppelkopf/DoppelkopfController.h"
#include "media/DeckManager.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/FourPlayerDirector.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/TableServices.h"

namespace {
// These numbers are positions in the kFourSeatNotes string list, so they must change together with
// that list.
constexpr int kReservationsPrompt = 12;
constexpr int kRequiredSoloPrompt = 13;
constexpr int kSoloPrompt = 14;
constexpr int kIBidText = 16;
constexpr int kChoicePrompt = 19;
constexpr int kPickUpPrompt = 109;
constexpr int kThrowInNote = 110; // "Player ^1 throws his cards in.  New deal."
constexpr int kMsGaveBackNote = 113;
constexpr int kMrGaveBackNote = 114;
constexpr int kMrPickedUpNote = 115;
constexpr int kMsPickedUpNote = 116;
constexpr int kNobodyPickedUpNote = 118;
constexpr int kNoSoloNote = 126;

// The highest voice of a woman (1 to 3 female, 5 to 7 male).
constexpr int kLastFemaleVoice = 3;

// Each group is moved as one unit around an anchor item named by the caller. The prompt items are
// moved with their group but are not shown with its buttons; the Draw...Prompt methods supply the
// question's text.
constexpr int kReservationGroup[] = {kDkReservationPromptItem, kDkPassButton, kDkReservationButton,
                                     kDkContinueButton};
constexpr int kYesNoGroup[] = {kDkYesNoPromptItem, kDkYesButton, kDkNoButton,
                               kDkYesNoContinueButton};
constexpr int kChoiceGroup[] = {kDkChoicePromptItem, kDkGameTypesCombo, kDkPlayButton,
                                kDkDiamondButton,    kDkHeartButton,    kDkSpadeButton,
                                kDkClubButton};
// HideControls hides exactly these items before another question shows its own. A dialogue control
// left out of this list would stay on screen when the bidding moves on.
constexpr int kDialogueItems[] = {kDkYesNoPromptItem,    kDkReservationPromptItem,
                                  kDkChoicePromptItem,   kDkGameTypesCombo,
                                  kDkReservationButton,  kDkPassButton,
                                  kDkYesButton,          kDkNoButton,
                                  kDkDiamondButton,      kDkHeartButton,
                                  kDkSpadeButton,        kDkClubButton,
                                  kDkPlayButton,         kDkContinueButton,
                                  kDkYesNoContinueButton};

// The callback is optional; with none installed the event is simply dropped.
void NotifyTable(int event) {
    if (auto& notify = GetTableServices().notifyTableEvent)
        notify(event);
}

// Seats run from 0 to 3. The throw-in and exchange seats use a value outside that range for
// "nobody", so this test also answers whether such a seat has been set.
bool IsSeat(int seat) {
    return seat >= 0 && seat < 4;
}

} // namespace

// ---- Lifetime ------------------------------------------------------------------------------

DoppelkopfTablePane::~DoppelkopfTablePane() {
    ReleaseHandPictures();
}

// The result is null when there is no controller or it belongs to another game, so callers have to
// test it before use.
DoppelkopfController* DoppelkopfTablePane::Doppelkopf() const {
    return dynamic_cast<DoppelkopfController*>(controller);
}

DoppelkopfOptions* DoppelkopfTablePane::Options() const {
    auto* game = Doppelkopf();
    return game ? game->fourSeatRules : nullptr;
}

void DoppelkopfTablePane::InitDoppelkopf(DoppelkopfController* game, Settings* gameSettings,
                                         HWND tableWindow, void* gameDocument, int phaseFlag,
                                         FoyerPane* panel, int resetClock) {
    settings = gameSettings;
    gameTypesItem = kDkGameTypesCombo;
    GetIndString(promptText, StringList::kFourSeatNotes, kIBidText);
    earlyEnd = 0;
    // -1 means "no game" in a list row and "no card chosen" in an exchange choice, so neither
    // array can be mistaken for row, code or card 0 before it is filled.
    std::fill(std::begin(gameTypeRows), std::end(gameTypeRows), std::int16_t{-1});
    std::fill(std::begin(exchangeChoice), std::end(exchangeChoice), std::int16_t{-1});
    InitGame(game, gameSettings, tableWindow, gameDocument, kMaxHandCards, phaseFlag, panel,
             resetClock);
    resultPanel.LoadPictures();
    // The suit buttons have consecutive ids starting at the diamond button, so id minus
    // kDkDiamondButton is the suit number. The loops over the suits here and below depend on that
    // numbering.
    if (window)
        for (int suit = 0; suit < 4; ++suit)
            SetItemTextFromList(window, kDkDiamondButton + suit, StringList::kTableTexts,
                                static_cast<std::int16_t>(SuitNameIndex(settings, suit)));
}

GameKind DoppelkopfTablePane::GetGameCode() {
    return GameKind::kDoppelkopf;
}
GameKind DoppelkopfTablePane::GetGameKind() {
    return GameKind::kDoppelkopf;
}

const char* DoppelkopfTablePane::KeyCharacters() {
    DoppelkopfOptions* options = Options();
    return options ? options->keys : nullptr;
}

// The double remainder brings a negative leader into 0 to 3 as well: -1 % 4 is -1 in C++, adding 4
// gives 3, and 3 % 4 stays 3. A leader of 5 becomes 1.
int DoppelkopfTablePane::Leader() {
    auto* game = Doppelkopf();
    return game ? (game->GetTrickLeader() % 4 + 4) % 4 : 0;
}

int DoppelkopfTablePane::Step() {
    auto* game = Doppelkopf();
    return game ? game->biddingPhase : 0;
}

bool DoppelkopfTablePane::IsComputerSeat(int seat) {
    auto* game = Doppelkopf();
    return game && IsSeat(seat) && game->seatIsComputer[seat];
}

// Takes the same path as a press of the button, so a computer seat's game goes through
// ContinueBidding with its remote and refusal handling.
void DoppelkopfTablePane::PressContinue() {
    DoCommand(kDkContinueButton);
}

// The bidding is ended in the flow before the phase changes, so the play phase never starts on a
// deal whose reservations are still open.
void DoppelkopfTablePane::StartPlay() {
    auto* game = Doppelkopf();
    if (!game)
        return;
    SettleReservations();
    EnterPlay();
}

void DoppelkopfTablePane::EnterPlay() {
    InvalidateTable(1);
    ClearPickUpMark();
    SetPhase(TablePhase::kPlay, 0);
}

// The bidding is over: play starts, or the deal thrown in ends (the flow books it).
void DoppelkopfTablePane::SettleReservations() {
    RoundsFlow().Apply(FourSeatMove::EndBidding());
}

void DoppelkopfTablePane::ClearPickUpMark() {
    if (window)
        CheckItem(window, kPutAwayButton, false);
}

// ---- Phases --------------------------------------------------------------------------------

// A new deal: the cards dealt (again, when flag); a required solo owed in the series' last
// round goes straight to its seat's game. False when the table went on to that game.
bool DoppelkopfTablePane::PrepareDeal(int flag) {
    auto* game = Doppelkopf();
    if (!game)
        return true;
    // Dealing again from the end of a game undoes that game first. This has to come before the
    // deal, while the table is still in the game-over phase.
    if (flag && phase == TablePhase::kGameOver)
        game->UndoLastGame();
    // keepCardsNextDeal works for one deal only: it is read and then cleared, so the deal after
    // this one is dealt normally unless flag asks otherwise.
    const bool keep = flag || keepCardsNextDeal;
    keepCardsNextDeal = 0;
    Flow().Deal(keep);
    // A result of 0 or more is the seat that owes the solo. A person gets the game list without
    // marriage and moves to the bidding phase; for a computer seat Continue is pressed at once.
    // Either way the false result tells the caller that the table has already gone elsewhere and
    // must not enter the deal phase.
    if (const int seat = EnterOwedSolo(RoundsFlow(), flag); seat >= 0) {
        if (!IsComputerSeat(seat)) {
            ShowGameChoice(false);
            SetPhase(TablePhase::kBidding, 0);
        } else {
            PressContinue();
        }
        return false;
    }
    // Row 0 is the "***" row, so no game from the previous deal stays selected.
    if (window)
        SendDlgItemMessageA(window, kDkGameTypesCombo, CB_SETCURSEL, 0, 0);
    // Without animation the buttons appear here, before the deal phase; with it StartDealQuestions
    // shows them. The two conditions exclude each other, so the buttons are reset once per deal.
    if (Step() == kDkPhaseReservations && settings && !settings->body.animationOn)
        ShowReservationButtons(true);
    return true;
}

// The buttons of the question the bidding asks.
void DoppelkopfTablePane::PrepareBidding() {
    auto* game = Doppelkopf();
    switch (Step()) {
    case kDkPhaseRequiredSolo:
        ShowRequiredSoloButtons();
        break;
    case kDkPhaseSolo:
        ShowSoloButtons();
        break;
    case kDkPhaseExchange:
        ShowPickUpButtons();
        break;
    // This step asks the person nothing, so the controls are left as they are.
    case kDkPhaseMarriage:
        break;
    default:
        // A required solo due in the last round is a solo: no marriage is offered.
        if (game)
            ShowGameChoice(game->bids[0] == kDkAnswerReservation && !game->finalSoloRound &&
                           game->HoldsBothClubsQueens(0));
        break;
    }
}

// The end of a game (or of the list): booked once here unless the table is remote or shown
// again (flag); broke: the player's cash went below zero in the pub.
void DoppelkopfTablePane::PrepareGameOver(int flag, bool* broke) {
    auto* game = Doppelkopf();
    // A remote table books nothing here and cannot start the next deal itself, so New Deal is
    // disabled and the automatic continue is stopped.
    if (!flag && remoteLink.IsRemote()) {
        if (window)
            DisableItem(window, kNewDealButton);
        DisarmAutoContinue();
    } else if (!flag && game) {
        trickWaiting = 0;
        // The flow booked the deal as its end decided it (its last trick, a claim, a give-up,
        // or the bidding's step that ended it without play).
        const bool solvent = Flow().DealBooked().solvent;
        *broke = gStoryMode && !solvent;
        // A player who is broke gets no automatic continue, so the next deal does not start by
        // itself. broke is written only in this branch; the caller has to set it to false
        // beforehand.
        if (!*broke)
            ArmAutoContinue();
    } else {
        // Reached when the result is shown again or there is no game. Nothing is booked, so
        // showing the same end twice does not count it twice.
        ArmAutoContinue();
    }
    InvalidateAll();
    if (auto& redraw = GetTableServices().redrawWindows)
        redraw(true, false);
    InvalidateHandArea();
}

// What a phase needs before the table enters it: false when the table went on elsewhere.
bool DoppelkopfTablePane::PreparePhase(TablePhase newPhase, int flag, bool* broke) {
    auto* game = Doppelkopf();
    switch (newPhase) {
    case TablePhase::kDeal:
        return PrepareDeal(flag);
    case TablePhase::kBidding:
        PrepareBidding();
        break;
    case TablePhase::kPlay:
        // flag marks a game taken up again in the middle of play. If the trick already has its
        // first card, trickWaiting is set, which also keeps menu items 1308 and 1309 disabled in
        // UpdateMenus.
        if (flag && game && game->player) {
            if (game->GetTrickCard(0) != 0)
                trickWaiting = 1;
            game->RestartAnnouncementPacing();
        }
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver:
        PrepareGameOver(flag, broke);
        break;
    case TablePhase::kSpecial:
        // Choices left from an earlier exchange would otherwise be drawn as crosses on the new
        // cards.
        std::fill(std::begin(exchangeChoice), std::end(exchangeChoice), std::int16_t{-1});
        HideControls(0);
        PlaceYesNoButtons();
        if (window) {
            ShowItem(window, kDkYesNoContinueButton);
            // Continue starts enabled only when there are no cards to give back; with an
            // exchangeCount of 3, for example, it starts disabled.
            SetItemEnabled(window, kDkYesNoContinueButton, game && game->exchangeCount == 0);
        }
        break;
    default:
        break;
    }
    return true;
}

// The questions of the deal: the reservations (their buttons shown at once with animation).
void DoppelkopfTablePane::StartDealQuestions(int flag) {
    // The buttons come before the notification and the answers, so the person's own buttons are in
    // place when the seats begin to answer.
    if (Step() == kDkPhaseReservations && settings && settings->body.animationOn)
        ShowReservationButtons(true);
    NotifyTable(13);
    if (Step() == kDkPhaseReservations)
        RunReservationAnswers(flag == 0);
}

// Only the yes/no steps ask the seats in turn. The default case is the person's game choice, which
// is announced and then waits for the Play button.
void DoppelkopfTablePane::StartBiddingQuestions(int flag) {
    switch (Step()) {
    case kDkPhaseRequiredSolo:
        NotifyTable(18);
        RunRequiredSoloAnswers(flag == 0);
        break;
    case kDkPhaseSolo:
        RunSoloAnswers(flag == 0);
        break;
    case kDkPhaseExchange:
        RunPickUpAnswers(flag == 0);
        break;
    case kDkPhaseMarriage:
        break;
    default:
        NotifyTable(11);
        break;
    }
}

// A thrown-in deal ends without the state message.
bool DoppelkopfTablePane::EndShowsStateMessage() {
    auto* game = Doppelkopf();
    return game && !IsSeat(game->throwInSeat);
}

void DoppelkopfTablePane::SetPhase(TablePhase newPhase, int flag) {
    phaseSteps.Change(newPhase, flag);
}

void DoppelkopfTablePane::Draw(const RECT* rect) {
    FourPlayerTablePane::Draw(rect);
    // During the deal the prompt is drawn only once its buttons are visible; otherwise the
    // question would stand in the box with nothing to press.
    if (phase == TablePhase::kDealing && window && Step() == kDkPhaseReservations &&
        IsWindowVisible(GetDlgItem(window, kDkPassButton)))
        DrawBidding();
}

// ---- Control groups --------------------------------------------------------------------------

void DoppelkopfTablePane::HideControls(int flag) {
    if (window)
        for (int item : kDialogueItems)
            HideItem(window, item);
    FourPlayerTablePane::HideControls(flag);
}

// fresh: the buttons of a new round (the answers enabled, Continue not yet); else the group
// is only placed and shown again as it stands.
void DoppelkopfTablePane::ShowReservationButtons(bool fresh) {
    if (!window)
        return;
    RECT box;
    GetBidBoxRect(&box);
    MoveGroup(kReservationGroup, int(std::size(kReservationGroup)), kDkReservationPromptItem,
              box.left + 9, box.top + 9, false);
    if (fresh) {
        EnableItem(window, kDkPassButton);
        EnableItem(window, kDkReservationButton);
        DisableItem(window, kDkContinueButton);
    }
    for (int item : {kDkPassButton, kDkReservationButton, kDkContinueButton})
        ShowItem(window, item);
    InvalidateTable(0);
}

void DoppelkopfTablePane::PlaceYesNoButtons() {
    if (!window)
        return;
    RECT box;
    GetBidBoxRect(&box);
    // This group is placed 9 pixels in from the right edge of the bid box, while the reservation
    // group is placed from the left; the last argument differs to match.
    MoveGroup(kYesNoGroup, int(std::size(kYesNoGroup)), kDkYesNoPromptItem, box.right - 9,
              box.top + 9, true);
}

namespace {

// An answer the rules do not offer stays visible but disabled. Continue always starts disabled
// here, whatever the two answers allow.
void ShowYesNo(HWND window, bool yes, bool no) {
    SetItemEnabled(window, kDkYesButton, yes);
    SetItemEnabled(window, kDkNoButton, no);
    DisableItem(window, kDkYesNoContinueButton);
    for (int item : {kDkYesButton, kDkNoButton, kDkYesNoContinueButton})
        ShowItem(window, item);
}

} // namespace

void DoppelkopfTablePane::ShowRequiredSoloButtons() {
    auto* game = Doppelkopf();
    if (!window || !game)
        return;
    // Everything is hidden first because the previous question's buttons share the same box.
    HideControls(0);
    PlaceYesNoButtons();
    ShowYesNo(window, OffersOwnAnswer(kDkAnswerYes), OffersOwnAnswer(kDkAnswerNo));
    InvalidateTable(0);
}

void DoppelkopfTablePane::ShowSoloButtons() {
    auto* game = Doppelkopf();
    if (!window || !game)
        return;
    HideControls(0);
    PlaceYesNoButtons();
    ShowYesNo(window, OffersOwnAnswer(kDkAnswerYes), OffersOwnAnswer(kDkAnswerNo));
    InvalidateTable(0);
}

void DoppelkopfTablePane::ShowPickUpButtons() {
    if (!window)
        return;
    HideControls(0);
    PlaceYesNoButtons();
    ShowYesNo(window, OffersOwnAnswer(kDkAnswerYes), OffersOwnAnswer(kDkAnswerNo));
    InvalidateTable(0);
}

void DoppelkopfTablePane::ShowGameChoice(bool withMarriage) {
    if (!window)
        return;
    // The list is rebuilt before its controls are shown, so the rows match what this seat may
    // choose now.
    FillGameTypes(withMarriage);
    HideControls(0);
    RECT box;
    GetChoiceBoxRect(&box);
    MoveGroupBottomLeft(kChoiceGroup, int(std::size(kChoiceGroup)), kDkGameTypesCombo,
                        box.left + 10, box.bottom - 9);
    for (int item : {kDkGameTypesCombo, kDkPlayButton, kDkDiamondButton, kDkHeartButton,
                     kDkSpadeButton, kDkClubButton}) {
        EnableItem(window, item);
        ShowItem(window, item);
    }
    // Clears a suit ticked for an earlier game, which ReadGameChoice would otherwise take as the
    // trump suit.
    for (int suit = 0; suit < 4; ++suit)
        CheckItem(window, kDkDiamondButton + suit, false);
    // Setting the selection with CB_SETCURSEL sends no selection-change notification, so
    // UpdateSuitButtons has to be called by hand. Row 0 holds code -1, so the suit buttons enabled
    // in the loop above are disabled again until a suit game is picked.
    SendDlgItemMessageA(window, kDkGameTypesCombo, CB_SETCURSEL, 0, 0);
    UpdateSuitButtons(0);
    if (TableSize() == 2) {
        PortScope port(window);
        EraseRect(&box);
        InvalRect(window, &box);
    }
    InvalidateTable(0);
}

// The scale itself is not needed, since the box methods give the new positions. Controls are only
// moved here, or also shown again for the reservations; answers already given, ticks and the
// selected game must survive a resize.
void DoppelkopfTablePane::ApplyCardScale(double) {
    if (phase == TablePhase::kPlay) {
        PlacePutAwayButton();
        return;
    }
    if (phase != TablePhase::kDeal && phase != TablePhase::kBidding)
        return;
    switch (Step()) {
    case kDkPhaseReservations:
        ShowReservationButtons(false);
        break;
    case kDkPhaseRequiredSolo:
    case kDkPhaseSolo:
    case kDkPhaseExchange:
        PlaceYesNoButtons();
        break;
    case kDkPhaseMarriage:
        break;
    // The game list is moved but not refilled, because ShowGameChoice would reset the selection
    // and the ticked suit.
    default:
        if (window) {
            RECT box;
            GetChoiceBoxRect(&box);
            MoveGroupBottomLeft(kChoiceGroup, int(std::size(kChoiceGroup)), kDkGameTypesCombo,
                                box.left + 10, box.bottom - 9);
        }
        break;
    }
}

// ---- The game list ---------------------------------------------------------------------------

void DoppelkopfTablePane::FillGameTypes(bool withMarriage) {
    auto* game = Doppelkopf();
    // Cleared before the window test, so old rows cannot be read as games even when there is no
    // combo box to fill.
    std::fill(std::begin(gameTypeRows), std::end(gameTypeRows), std::int16_t{-1});
    if (!window)
        return;
    ClearCombo(window, kDkGameTypesCombo);
    int rows = 0;
    // Adds the text and its code together, so row n of the combo belongs to gameTypeRows[n]. This
    // holds only while the combo keeps its strings in the order they are added. Codes beyond the
    // array's size are dropped from both.
    auto add = [&](int code) {
        if (rows >= kGameTypeRowCount)
            return;
        // With the deck variant the texts of codes 3 to 14 lie 20 places further on: code 5 reads
        // text 25. The stored code stays 5, so only the wording changes.
        const bool variantText = gDeckVariant && code >= 3 && code <= 14;
        char text[kStringBufferSize];
        GetIndString(text, StringList::kDoppelkopfGameTypes,
                     static_cast<std::int16_t>(code + (variantText ? 20 : 0)));
        SendDlgItemMessageA(window, kDkGameTypesCombo, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(text));
        // The "***" row is stored as -1, so pressing Play while it is selected names no game and
        // is refused.
        gameTypeRows[rows++] = static_cast<std::int16_t>(code == 1 ? -1 : code);
    };
    add(1); // "***"
    if (!game)
        return;
    if (withMarriage && game->HoldsBothClubsQueens(0))
        add(2);
    const std::uint32_t allowed = Options() ? Options()->allowedGames : 0;
    if (allowed & kWordSuitSolo)
        add(3);
    if (allowed & kWordPureSuitSolo)
        add(4);
    // The code moves up by one with every shift of the bit, whether or not that game is allowed,
    // so a forbidden game leaves a gap instead of renumbering the later ones. ReadGameCode relies
    // on the same order of game words.
    for (GameTypeWord bit = kWordUnterSolo, code = 5; bit <= kWordOberUnterKing; bit <<= 1, ++code)
        if (allowed & bit)
            add(static_cast<int>(code));
    // Offered only while nobody has thrown in yet; the exchange row below follows the same rule
    // with its own seat.
    if (game->player && game->player->IsThrowInAllowed(0) && !IsSeat(game->throwInSeat))
        add(15);
    if (game->NeedsExchange(0) && !IsSeat(game->exchangeSeat))
        add(16);
}

namespace {

// These are the codes that need a ticked suit. ReadGameCode looks them up by code - 3, so a change
// here must be matched in its table.
bool IsSuitGameCode(int code) {
    return code == 3 || code == 4 || code == 7 || code == 8;
}

} // namespace

void DoppelkopfTablePane::UpdateSuitButtons(int row) {
    if (!window)
        return;
    // CB_GETCURSEL returns -1 when nothing is selected. That, and any row outside the array,
    // becomes code -1, which disables and unticks the suit buttons.
    const int code = row >= 0 && row < kGameTypeRowCount ? gameTypeRows[row] : -1;
    const bool suitGame = IsSuitGameCode(code);
    for (int suit = 0; suit < 4; ++suit) {
        SetItemEnabled(window, kDkDiamondButton + suit, suitGame);
        if (!suitGame)
            CheckItem(window, kDkDiamondButton + suit, false);
    }
    auto* game = Doppelkopf();
    if (suitGame && game && game->player) {
        const int own = game->player->seats[0].bid.trumpSuit;
        if (own >= 0 && own <= 3)
            CheckItem(window, kDkDiamondButton + own, false);
    }
}

void DoppelkopfTablePane::ReadGameCode(int code, int checkedSuit, GameType* type) {
    // Indexed by code - 3. The two zeros hold the places of codes 5 and 6, which are solos without
    // a chosen suit and are handled further down.
    static const GameTypeWord kSuitGames[] = {kWordSuitSolo,  kWordPureSuitSolo, 0, 0,
                                              kWordSuitUnter, kWordSuitOber};
    // Suit 4 stands for "no suit" and word 0 for "no game". An unknown code leaves both as they
    // are here.
    type->trumpSuit = 4;
    type->word = 0;
    if (code == 2) {
        *type = {0, kWordMarriage};
    } else if (IsSuitGameCode(code)) {
        // Code 7 with suit 2 ticked gives {2, kWordSuitUnter}, from entry 4 of the table. With no
        // suit ticked the word stays 0, so the choice counts as incomplete.
        if (checkedSuit >= 0)
            *type = {checkedSuit, kSuitGames[code - 3]};
    } else if (code == 5 || code == 6) {
        type->word = code == 5 ? kWordUnterSolo : kWordOberSolo;
    } else if (code >= 9 && code <= 14) {
        // Codes 9 to 14 are six neighbouring bits: code 9 is kWordNoTrumps itself, and code 11 is
        // the same bit shifted by 2.
        type->word = kWordNoTrumps << (code - 9);
    } else if (code == 15) {
        type->word = kModThrowIn;
    } else if (code == 16) {
        type->word = kModExchange;
    }
}

bool DoppelkopfTablePane::ReadGameChoice(GameType* type) {
    type->trumpSuit = 4;
    type->word = 0;
    if (!window)
        return false;
    const LRESULT row = SendDlgItemMessageA(window, kDkGameTypesCombo, CB_GETCURSEL, 0, 0);
    if (row < 0 || row >= kGameTypeRowCount)
        return false;
    int checked = -1;
    // If several suits were ticked, the highest would win; DoCommand unticks the others on each
    // press, so normally there is only one.
    for (int suit = 0; suit < 4; ++suit)
        if (IsItemChecked(window, kDkDiamondButton + suit))
            checked = suit;
    ReadGameCode(gameTypeRows[row], checked, type);
    // A false result covers the "***" row and a suit game without a suit alike, and the caller
    // answers both with a beep.
    return type->word != 0;
}

// ---- Commands ----------------------------------------------------------------------------------

void DoppelkopfTablePane::NotePartnerPickedUp(int partner, bool cardsMoved) {
    auto* game = Doppelkopf();
    if (!game || !IsSeat(partner))
        return;
    // Voices 1 to 3 are female, so voice 5 selects the male wording. Without settings the female
    // wording is used.
    const bool male = settings && settings->body.playerVoices[partner] > kLastFemaleVoice;
    int note;
    if (cardsMoved)
        note = male ? kMrGaveBackNote : kMsGaveBackNote;
    else
        note = male ? kMrPickedUpNote : kMsPickedUpNote;
    char name[kStringBufferSize] = {};
    game->GetPlayerNameC(name, partner);
    NoteAlert(StringList::kFourSeatNotes, static_cast<std::int16_t>(note), name);
}

// The controller applied the exchange rule: an exchange still offered ends the deal, one
// called off leaves a normal game.
void DoppelkopfTablePane::ContinueAfterNobodyPickedUp() {
    auto* game = Doppelkopf();
    if (game && IsSeat(game->exchangeSeat))
        SetPhase(TablePhase::kGameOver, 0);
    else
        StartPlay();
}

// The person's game from the table's choice: a throw-in ends the deal, the exchange asks the
// computer seats who picks up, any other game is played.
void DoppelkopfTablePane::PlayChosenGame(const GameType& type) {
    auto* game = Doppelkopf();
    const FourSeatMove choice =
        FourSeatMove::Choice(0, static_cast<int>(type.word), type.trumpSuit);
    const FourSeatEvent* named = RoundsFlow().ApplyAndFind(choice, FourSeatEventKind::kGameNamed);
    // No kGameNamed event means the flow did not take the move. The phase and controls are
    // untouched, so the person can choose again.
    if (!named) {
        SysBeep(1);
        return;
    }
    const int partner = named->seat;
    switch (static_cast<DoppelkopfChoice>(named->value)) {
    case DoppelkopfChoice::kRefused:
        SysBeep(1);
        return;
    case DoppelkopfChoice::kThrownIn:
        SetPhase(TablePhase::kGameOver, 0);
        return;
    case DoppelkopfChoice::kNobodyPickedUp:
        NoteAlert(StringList::kFourSeatNotes, kNobodyPickedUpNote, "");
        ContinueAfterNobodyPickedUp();
        return;
    case DoppelkopfChoice::kPartnerPickedUp:
        // The number of exchanged cards decides the note: above zero it says the partner gave
        // cards back, otherwise only that he or she picked up.
        NotePartnerPickedUp(partner, game->exchangeCount > 0);
        StartPlay();
        return;
    case DoppelkopfChoice::kGameSet:
        StartPlay();
        return;
    }
}

// Continue after the seats' answers: the bidding steps, and the table follows where it leads
// (the next question, the exchange choice, play, or the end of a deal thrown in).
void DoppelkopfTablePane::ContinueBidding() {
    auto* game = Doppelkopf();
    // Stopped first, so a pending automatic continue cannot press Continue a second time for the
    // step handled here.
    DisarmAutoContinue();
    if (remoteLink.IsRemote()) {
        // The table that runs elsewhere steps the bidding once every seat has continued.
        if (window)
            DisableItem(window, kDkContinueButton);
        SendFourPlayerSeatAction(kSeatSignalReady);
        return;
    }
    // In the exchange phase Continue means handing over the chosen cards, not stepping the
    // bidding. If the hand-over fails, the phase stays and the choice can be corrected.
    if (phase == TablePhase::kSpecial) {
        if (!HandOverChosenCards()) {
            SysBeep(1);
            return;
        }
        StartPlay();
        return;
    }
    const FourSeatEvent* stepped =
        RoundsFlow().ApplyAndFind(FourSeatMove::Continue(), FourSeatEventKind::kRoundStepped);
    if (!stepped) {
        SysBeep(1);
        return;
    }
    const int partner = stepped->seat;
    switch (static_cast<DoppelkopfStep>(stepped->value)) {
    case DoppelkopfStep::kSettled:
        StartPlay();
        return;
    case DoppelkopfStep::kChooseCards:
        SetPhase(TablePhase::kSpecial, 0);
        return;
    case DoppelkopfStep::kCardsExchanged:
        if (game->exchangeCount > 0)
            NotePartnerPickedUp(partner, true);
        StartPlay();
        return;
    case DoppelkopfStep::kNobodyPickedUp:
        ContinueAfterNobodyPickedUp();
        return;
    case DoppelkopfStep::kThrownIn: {
        if (game->CountAnswers() > 1)
            NoteAlert(StringList::kFourSeatNotes, kNoSoloNote, "");
        if (settings && settings->body.animationOn) {
            char name[kStringBufferSize] = {};
            game->GetPlayerNameC(name, game->throwInSeat);
            NoteAlert(StringList::kFourSeatNotes, kThrowInNote, name);
        }
        // The bidding is ended in the flow before the game-over phase, because PrepareGameOver
        // takes the deal's result from DealBooked().
        SettleReservations();
        SetPhase(TablePhase::kGameOver, 0);
        return;
    }
    // The phase may already be kBidding; it is set again because the step has changed and the next
    // question needs its own buttons and answers.
    case DoppelkopfStep::kNextQuestion:
        SetPhase(TablePhase::kBidding, 0);
        return;
    case DoppelkopfStep::kRefused:
        SysBeep(1);
        return;
    }
}

void DoppelkopfTablePane::DoCommand(int command) {
    auto* game = Doppelkopf();
    if (!game) {
        FourPlayerTablePane::DoCommand(command);
        return;
    }
    PortScope port(window);
    switch (command) {
    case kDkContinueButton:
    case kDkYesNoContinueButton:
        ContinueBidding();
        return;
    case kDkPassButton:
    case kDkReservationButton:
        AnswerReservation(command);
        return;
    case kDkDiamondButton:
    case kDkHeartButton:
    case kDkSpadeButton:
    case kDkClubButton:
        // Makes the four buttons act as one choice by unticking the other three. The pressed
        // button's own tick is not touched here.
        if (window)
            for (int item = kDkDiamondButton; item <= kDkClubButton; ++item)
                if (item != command)
                    CheckItem(window, item, false);
        return;
    case kDkPlayButton: {
        GameType type;
        if (!ReadGameChoice(&type)) {
            SysBeep(1);
            return;
        }
        PlayChosenGame(type);
        return;
    }
    case kDkYesButton:
    case kDkNoButton:
        AnswerYesNo(command);
        return;
    case kDkGameTypesCombo:
        if (window)
            UpdateSuitButtons(static_cast<int>(
                SendDlgItemMessageA(window, kDkGameTypesCombo, CB_GETCURSEL, 0, 0)));
        return;
    default:
        FourPlayerTablePane::DoCommand(command);
        return;
    }
}

// ---- Layout and drawing ------------------------------------------------------------------------

void DoppelkopfTablePane::LayoutControls(int computeScale) {
    FourPlayerTablePane::LayoutControls(computeScale);
    // Read after the base layout, so the exchange places follow the current trick places. They
    // start 10 right and 30 down from the first one, with 5 pixels between cards: a card 70 wide
    // gives a step of 75, so place 2 lies 150 to the right of place 0.
    RECT first = trickPlaces[0];
    OffsetRect(&first, 10, 30);
    const int step = first.right - first.left + 5;
    for (int n = 0; n < kExchangePlaceCount; ++n) {
        exchangePlaces[n] = first;
        OffsetRect(&exchangePlaces[n], n * step, 0);
    }
}

int DoppelkopfTablePane::GetVisibleCardWidth(int cardWidth) {
    const int story = settings && settings->body.storyMode >= 2 ? 2 : 0;
    switch (TableSize()) {
    case 0:
        return 59 - story;
    case 1:
        // Integer arithmetic, multiplied before dividing: a width of 71 gives 284 / 9 = 31, plus 3
        // is 34, or 32 when storyMode is 2 or more.
        return 4 * cardWidth / 9 + 3 - story;
    case 2:
    case 3:
        return 80 - story;
    default:
        return 1;
    }
}

void DoppelkopfTablePane::DrawReservationPrompt() {
    DrawBoxPrompt(true, kDkReservationPromptItem, StringList::kFourSeatNotes, kReservationsPrompt);
}

void DoppelkopfTablePane::DrawRequiredSoloPrompt() {
    DrawBoxPrompt(true, kDkYesNoPromptItem, StringList::kFourSeatNotes, kRequiredSoloPrompt);
}

void DoppelkopfTablePane::DrawSoloPrompt() {
    DrawBoxPrompt(true, kDkYesNoPromptItem, StringList::kFourSeatNotes, kSoloPrompt);
}

void DoppelkopfTablePane::DrawPickUpPrompt() {
    DrawBoxPrompt(true, kDkYesNoPromptItem, StringList::kFourSeatNotes, kPickUpPrompt);
}

void DoppelkopfTablePane::DrawGameChoicePrompt() {
    // The first argument is false here because this prompt goes with the choice box; the other
    // prompts belong to the bid box.
    DrawBoxPrompt(false, kDkChoicePromptItem, StringList::kFourSeatNotes, kChoicePrompt);
}

void DoppelkopfTablePane::DrawBidding() {
    auto* game = Doppelkopf();
    if (!game || !window)
        return;
    PortScope port(window);
    TextFont(kFontArial);
    TextSize(11);
    switch (Step()) {
    case kDkPhaseReservations:
        DrawReservationPrompt();
        break;
    case kDkPhaseRequiredSolo:
        DrawRequiredSoloPrompt();
        break;
    case kDkPhaseSolo:
        DrawSoloPrompt();
        break;
    case kDkPhaseExchange:
        DrawPickUpPrompt();
        DrawSeatWord(game->exchangeSeat);
        break;
    default:
        // The marriage step also lands in this default case, so the test keeps the game prompt
        // away from steps before kDkPhaseHumanNames.
        if (Step() >= kDkPhaseHumanNames)
            DrawGameChoicePrompt();
        break;
    }
    for (int seat : Rounds().AnsweredSeats())
        DrawSeatWord(seat);
    if (DoppelkopfOptions* options = Options())
        painter.DrawGameCount(options->seriesEnd, options->seriesGameCount, game);
}

void DoppelkopfTablePane::DrawSpecialPhase() {
    auto* game = Doppelkopf();
    if (!game || !window)
        return;
    DrawExchangeLine();
    PortScope port(window);
    // Limited to the places laid out in LayoutControls, so neither loop below reads past
    // exchangePlaces.
    const int count = std::min<int>(game->exchangeCount, kExchangePlaceCount);
    for (int n = 0; n < count; ++n)
        DrawCardFace(game->exchangeCards[n], &exchangePlaces[n]);
    const std::int16_t savedPen = gPenSize;
    const COLORREF savedColour = gForeColor;
    PenSize(2, 2);
    gForeColor = RGB(0, 0, 0);
    for (int i = 0; i < count; ++i) {
        // One number covers both sources: a value below cardsPerHand is a card in the person's
        // hand, and 12 + n is exchange place n, so 13 crosses out the second exchanged card. -1
        // draws nothing.
        const int choice = exchangeChoice[i];
        if (choice >= 0 && choice < cardsPerHand && choice < kMaxHandCards)
            DrawCross(ownCardRects[choice]);
        else if (choice >= 12 && choice < 12 + count)
            DrawCross(exchangePlaces[choice - 12]);
    }
    // The pen and colour are shared by all drawing code, so they are put back. One saved size
    // serves for both width and height.
    PenSize(savedPen, savedPen);
    gForeColor = savedColour;
}

// Corner to corner both ways, inside the card's edge.
void DoppelkopfTablePane::DrawCross(const RECT& card) {
    // A RECT's right and bottom lie one past the last pixel, so 3 there and 2 at the left and top
    // leave the same margin: for 100 to 171 the cross runs from 102 to 168, two pixels inside
    // pixels 100 and 170.
    MoveTo(card.left + 2, card.top + 2);
    LineToWithPen(card.right - 3, card.bottom - 3);
    MoveTo(card.right - 3, card.top + 2);
    LineToWithPen(card.left + 2, card.bottom - 3);
}
