#include "views/schafkopf/win32/SchafkopfTablePane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>

#include "games/doppelkopf/FourSeatAnswers.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/schafkopf/SchafkopfController.h"
#include "media/DeckManager.h"
#include "media/win32/MovieList.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Menus.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/TableMenuItems.h"
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/FourSeatRatingPane.h"

namespace {
constexpr int kYesText = 6;              // list 1600
constexpr int kNoText = 7;               // list 1600
constexpr int kAuctionPrompt = 13;       // list 1600 "Required Solo?"
constexpr int kChoicePrompt = 19;        // list 1600 "What do you play?"
constexpr int kIPlayText = 1;            // list 1700
constexpr int kAskPrompt = 3;            // list 1700 "Do you want to play?"
constexpr int kGoodText = 5;             // list 1700
constexpr int kContinueText = 6;         // list 1700
constexpr int kContinuePrompt = 65;      // list 1700 "Continue?"
constexpr int kCallAcePrompt = 66;       // list 1700 "I call following Ace:"
constexpr int kPotText = 93;             // list 1700
constexpr int kAnnounceSoloPrompt = 101; // list 1700 "Announce Solo?"

// The groups that share a box move their hidden members along, so that each keeps the
// template's layout whichever of them was placed last.
constexpr int kAskGroup[] = {kAskPromptItem, kIPlayButton, kNoButton, kStockButton,
                             kContinueButton};
constexpr int kContinueGroup[] = {kAskPromptItem, kIPlayButton, kNoButton, kStockButton,
                                  kContinueButton};
constexpr int kAuctionGroup[] = {kAuctionPromptItem, kYesButton, kAuctionNoButton, kWeiterButton};
constexpr int kChoiceGroup[] = {kChoicePromptItem, kSoloTypesList,   kReadyButton, kDiamondButton,
                                kHeartButton,      kSpadeButton,     kClubButton,  kGoodButton,
                                kSecretSoloButton, kFirstTrickButton};
constexpr int kCallGroup[] = {kChoicePromptItem, kReadyButton, kDiamondButton,    kHeartButton,
                              kSpadeButton,      kClubButton,  kSecretSoloButton, kFirstTrickButton,
                              kSoloTypesList,    kGoodButton};

void NotifyTable(int event) {
    if (auto& notify = GetTableServices().notifyTableEvent)
        notify(event);
}

// The table's side of the computer seats' answers as the flow plays them: what it reads
// before an answer, and how it shows, speaks and waits after one (false: the round stopped
// there).
class ShownAnswers : public FourSeatAnswerListener {
  public:
    using Before = std::function<void(int)>;
    using After = std::function<bool(int)>;
    explicit ShownAnswers(After after, Before before = {})
        : after(std::move(after)), before(std::move(before)) {}
    void Answering(FourSeatTableFlow&, int seat) override {
        if (before)
            before(seat);
    }
    bool Answered(FourSeatTableFlow&, int seat) override { return after(seat); }

  private:
    After after;
    Before before;
};

void RedrawAll(bool withScoreSlots, bool withDirectorSlots) {
    if (auto& redraw = GetTableServices().redrawWindows)
        redraw(withScoreSlots, withDirectorSlots);
}

BidObserver& BidObserverSlot() {
    static BidObserver observer;
    return observer;
}

void Report(int seat, const char* text) {
    if (auto& observer = BidObserverSlot())
        observer(seat, text);
}

} // namespace

void SetBidWordObserver(BidObserver observer) {
    BidObserverSlot() = std::move(observer);
}

// ---- Lifetime ------------------------------------------------------------------------------

SchafkopfTablePane::~SchafkopfTablePane() = default;

SchafkopfController* SchafkopfTablePane::Schafkopf() const {
    return dynamic_cast<SchafkopfController*>(controller);
}

void SchafkopfTablePane::InitSchafkopf(SchafkopfController* game, Settings* gameSettings,
                                       HWND tableWindow, void* gameDocument, int phaseFlag,
                                       FoyerPane* panel, int resetClock) {
    settings = gameSettings;
    soloTypesItem = kSoloTypesList;
    earlyEnd = 0;
    InitGame(game, gameSettings, tableWindow, gameDocument, 8, phaseFlag, panel, resetClock);
    AfterInit();
}

void SchafkopfTablePane::AfterInit() {}

GameKind SchafkopfTablePane::GetGameCode() {
    return GameKind::kSchafkopf;
}
GameKind SchafkopfTablePane::GetGameKind() {
    return GameKind::kSchafkopf;
}
// The counters are kept in the Schafkopf rules record: a controller of another line has none.
PlayRatingPane* SchafkopfTablePane::MakeRatingPane() {
    return Schafkopf() ? new (std::nothrow) SchafkopfRatingPaneWin : nullptr;
}

void SchafkopfTablePane::ApplySettings() {
    if (auto* game = Schafkopf())
        game->SetOptions(game->schafkopfRules);
    commands.ApplySettings(kDiamondButton);
    AfterInit();
    InitTableExtras();
}

// ---- Helpers ---------------------------------------------------------------------------------

int SchafkopfTablePane::Leader() {
    auto* game = Schafkopf();
    return game && game->Game() ? (game->Game()->leader % 4 + 4) % 4 : 0;
}

bool SchafkopfTablePane::IsComputerSeat(int seat) {
    return seat != 0;
}

bool SchafkopfTablePane::GermanCall() {
    auto* game = Schafkopf();
    return game && game->schafkopfRules && game->schafkopfRules->partnershipMode == 2;
}

void SchafkopfTablePane::PressContinue() {
    DoCommand(kContinueButton);
}

void SchafkopfTablePane::HideControls(int flag) {
    Buttons().HideAll();
    FourPlayerTablePane::HideControls(flag);
}

void SchafkopfTablePane::EraseChoiceBoxAtLargeSize() {
    if (TableSize() != 2 || !window)
        return;
    RECT box;
    GetChoiceBoxRect(&box);
    PortScope port(window);
    EraseRect(&box);
    InvalRect(window, &box);
}

// ---- Control groups ----------------------------------------------------------------------------

void SchafkopfTablePane::ShowAskButtons(bool enabled) {
    if (!window)
        return;
    RECT box;
    GetBidBoxRect(&box);
    MoveGroup(kAskGroup, int(std::size(kAskGroup)), kAskPromptItem, box.left + 9, box.top + 9,
              false);
    auto* game = Schafkopf();
    Buttons().ShowAsk(enabled, game && game->schafkopfRules && game->schafkopfRules->withPot);
    EnableGameTypes(0);
}

void SchafkopfTablePane::ShowContinueButton(bool enabled) {
    if (!window)
        return;
    HideControls(0);
    RECT box;
    GetBidBoxRect(&box);
    MoveGroup(kContinueGroup, int(std::size(kContinueGroup)), kAskPromptItem, box.left + 9,
              box.top + 9, false);
    Buttons().ShowContinue(enabled);
    InvalidateTable(0);
    replayAnswers = 1;
    continuePromptDepth = 0;
}

void SchafkopfTablePane::ShowAuctionButtons(bool enabled) {
    if (!window)
        return;
    HideControls(0);
    RECT box;
    GetBidBoxRect(&box);
    MoveGroup(kAuctionGroup, int(std::size(kAuctionGroup)), kAuctionPromptItem, box.right - 9,
              box.top + 9, true);
    // Not enabled: Yes and No stay open to a person who owes a required solo.
    Buttons().ShowAuction(enabled, !enabled && Rounds().OwesRequiredSolo(0));
    InvalidateTable(0);
}

void SchafkopfTablePane::ShowChoiceControls() {
    if (!window)
        return;
    HideControls(0);
    ExcludeWindowClip();
    RECT box;
    GetChoiceBoxRect(&box);
    MoveGroupBottomLeft(kChoiceGroup, int(std::size(kChoiceGroup)), kSoloTypesList, box.left + 10,
                        box.bottom - 9);
    Buttons().OpenChoice();
    EnableGameTypes(0);
    Buttons().FinishChoice(GermanCall());
    RestoreClip();
    EraseChoiceBoxAtLargeSize();
    InvalidateTable(0);
}

void SchafkopfTablePane::ShowCallAceControls() {
    if (!window)
        return;
    HideControls(0);
    RECT box;
    GetChoiceBoxRect(&box);
    MoveGroup(kCallGroup, int(std::size(kCallGroup)), kChoicePromptItem, box.left + 35,
              box.top + 20, false);
    bool suits[4] = {false, false, false, false};
    bool blank = false;
    auto* game = Schafkopf();
    if (game)
        game->ListCallableSuits(0, suits, &blank);
    const SchafkopfOptions* rules = game ? game->schafkopfRules : nullptr;
    Buttons().ShowCallAce(suits, rules && rules->partnershipMode == 1, rules && rules->firstTrick);
    EraseChoiceBoxAtLargeSize();
    InvalidateTable(0);
}

void SchafkopfTablePane::ApplyCardScale(double) {
    if (phase == TablePhase::kPlay) {
        PlacePutAwayButton();
        return;
    }
    auto* game = Schafkopf();
    if (!game || (phase != TablePhase::kDeal && phase != TablePhase::kBidding))
        return;
    switch (game->biddingPhase) {
    case kPhaseAsking:
        ShowAskButtons(true);
        break;
    case kPhaseRequiredSolo:
        ShowAuctionButtons(true);
        break;
    case kPhaseCallAce:
        ShowCallAceControls();
        break;
    case kPhaseWait:
        ShowContinueButton(true);
        break;
    default:
        ShowChoiceControls();
        break;
    }
}

// ---- Phases
// --------------------------------------------------------------------------------------

// What a phase needs before the table enters it: false when the table went on elsewhere.
// A new deal: dealt (or the same cards again), or a required solo due at the series' end that
// skips the asking; false when the table went on from there.
bool SchafkopfTablePane::PrepareDeal(int flag) {
    auto* game = Schafkopf();
    const bool keep = flag || keepCardsNextDeal;
    keepCardsNextDeal = 0;
    Flow().Deal(keep);
    if (flag && phase == TablePhase::kGameOver)
        game->UndoLastGame();
    // A person's owed solo goes straight to its naming; a computer seat's comes with the
    // bidding the table's Continue steps through.
    if (const int seat = EnterOwedSolo(RoundsFlow(), flag); seat >= 0) {
        if (Rounds().IsComputerSeat(seat))
            DoCommand(kContinueButton);
        else
            SetPhase(TablePhase::kBidding, 0);
        return false;
    }
    if (window)
        SendDlgItemMessageA(window, kSoloTypesList, CB_SETCURSEL, 0, 0);
    if (game->biddingPhase == kPhaseAsking)
        ShowAskButtons(false);
    return true;
}

// The controls of the bidding's next question.
void SchafkopfTablePane::ShowQuestion(int flag) {
    switch (Schafkopf()->biddingPhase) {
    case kPhaseRequiredSolo:
        ShowAuctionButtons(false);
        break;
    case kPhaseCallAce:
        ShowCallAceControls();
        break;
    case kPhaseNameGame:
        ShowChoiceControls();
        break;
    case kPhaseWait:
        Flow().Apply(FourSeatMove::Ask());
        ShowContinueButton(false);
        break;
    default:
        if (flag) {
            EnableGameTypes(0);
            RunAskRound(false);
        }
        ShowChoiceControls();
        break;
    }
}

bool SchafkopfTablePane::PreparePhase(TablePhase newPhase, int flag, bool* broke) {
    auto* game = Schafkopf();
    switch (newPhase) {
    case TablePhase::kDeal:
        if (game && !PrepareDeal(flag))
            return false;
        break;
    case TablePhase::kBidding:
        if (game)
            ShowQuestion(flag);
        break;
    case TablePhase::kPlay:
        if (flag) {
            std::uint8_t cards[4] = {0, 0, 0, 0};
            int leader = 0;
            GetTrickState(cards, &leader);
            if (cards[0])
                trickWaiting = 1;
        } else if (TableSize() == 2 && window) {
            RECT play, strip;
            GetPlayArea(&play);
            GetClientRect(window, &strip);
            strip.left = ownCardRects[std::min<int>(7, cardsPerHand - 1)].right;
            strip.top = play.bottom;
            EraseRect(&strip);
            InvalRect(window, &strip);
        }
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver:
        if (!flag) {
            if (remoteLink.IsRemote()) {
                if (window)
                    DisableItem(window, kNewDealButton);
                DisarmAutoContinue();
            } else if (game) {
                // The flow booked the deal as its end decided it (its last trick, a claim, a
                // give-up, or the start of play that found no game).
                const DealBooking booked = Flow().DealBooked();
                *broke = gStoryMode && !booked.solvent;
                // What the game booked, for the foyer's short text beside the room's name.
                if (gStoryMode && settings)
                    std::snprintf(statusTexts[4], kStatusTextSize, "%+.2f",
                                  static_cast<double>(NotedDealAmount(booked.cashChange)) / 100.0);
                if (!*broke)
                    ArmAutoContinue();
            }
        } else {
            ArmAutoContinue();
        }
        InvalidateTable(settings && settings->body.soundOn == 0 ? 1 : 0);
        RedrawAll(true, false);
        if (window) {
            RECT hand;
            GetHandBounds(&hand);
            EraseRect(&hand);
        }
        break;
    default:
        break;
    }
    return true;
}

// The questions of the deal: the asking, or the step past a deal whose partners stand.
void SchafkopfTablePane::StartDealQuestions(int) {
    auto* game = Schafkopf();
    if (!game)
        return;
    NotifyTable(12);
    if (game->biddingPhase == kPhaseAsking) {
        RunAskRound(GetActiveWindow() != nullptr);
    } else if (game->biddingPhase == kPhaseFixedPartners ||
               game->biddingPhase == kPhasePartnerCards) {
        PressContinue();
    }
}

void SchafkopfTablePane::StartBiddingQuestions(int flag) {
    auto* game = Schafkopf();
    if (!game)
        return;
    if (game->biddingPhase == kPhaseRequiredSolo) {
        NotifyTable(16);
        RunAuctionRound(!flag);
        // A person who owes no required solo has nothing to answer: the others go on.
        if (game->HasRequiredSolos(0) && Flow().Apply(FourSeatMove::Answer(0, kAnswerNone)))
            FinishAuctionRound();
    } else if (game->biddingPhase != kPhaseCallAce && game->biddingPhase != kPhaseWait) {
        NotifyTable(11);
        RunChoiceRound(!flag);
    }
}

// A solo game's play draws the strip below the play area again, across the window.
void SchafkopfTablePane::GetSoloPlayArea(RECT* area) {
    RECT play;
    GetPlayArea(&play);
    GetClientRect(window, area);
    area->top = play.bottom;
}

void SchafkopfTablePane::SetPhase(TablePhase newPhase, int flag) {
    phaseSteps.Change(newPhase, flag);
}

// ---- Prompts
// ---------------------------------------------------------------------------------------

void SchafkopfTablePane::DrawBidding() {
    auto* game = Schafkopf();
    if (!game || !window)
        return;
    PortScope port(window);
    TextFont(kFontArial);
    TextSize(11);
    switch (game->biddingPhase) {
    case kPhaseAsking:
        DrawAskPrompt();
        break;
    case kPhaseRequiredSolo:
        DrawAuctionPrompt();
        break;
    case kPhaseCallAce:
        DrawCallAcePrompt();
        break;
    case kPhaseNameGame:
    case kPhaseNamed:
        DrawChoicePrompt();
        break;
    case kPhaseWait:
        DrawContinuePrompt();
        break;
    default:
        break;
    }
    for (int seat : Rounds().SeatOrder()) {
        if (!game->HasAnswered(seat))
            break;
        ShowBidWord(seat);
    }
    SchafkopfOptions* options = game->schafkopfRules;
    if (options)
        painter.DrawGameCount(options->seriesEnd, options->seriesGameCount, game);
}

void SchafkopfTablePane::DrawAskPrompt() {
    RECT box, item, play;
    GetBidBoxRect(&box);
    DrawBoxPicture(pictures.BidBox(), box);
    GetItemRectInClient(window, kAskPromptItem, &item);
    GetPlayArea(&play);
    if (TableSize() <= 1 && play.bottom < item.bottom)
        return;
    char text[kStringBufferSize];
    GetIndString(text, StringList::kGameNames, GermanCall() ? kAskPrompt : kAnnounceSoloPrompt);
    PromptStyle();
    MoveTo(item.left, item.bottom - 3);
    DrawString(text, false);
}

void SchafkopfTablePane::DrawAuctionPrompt() {
    DrawBoxPrompt(true, kAuctionPromptItem, StringList::kFourSeatNotes, kAuctionPrompt);
}

void SchafkopfTablePane::DrawChoicePrompt() {
    DrawBoxPrompt(false, kChoicePromptItem, StringList::kFourSeatNotes, kChoicePrompt);
}

void SchafkopfTablePane::DrawCallAcePrompt() {
    DrawBoxPrompt(false, kChoicePromptItem, StringList::kGameNames, kCallAcePrompt);
}

void SchafkopfTablePane::DrawContinuePrompt() {
    DrawBoxPrompt(true, kAskPromptItem, StringList::kGameNames, kContinuePrompt);
    if (continuePromptDepth > 0)
        return;
    ++continuePromptDepth;
    auto* game = Schafkopf();
    if (game && !remoteLink.IsRemote()) {
        for (int seat : Rounds().SeatOrder()) {
            if (replayAnswers)
                AnswerInTurn(seat);
            ShowBidWord(seat);
            if (replayAnswers && game->GetBid(seat) != kBidNo) {
                Voices().SayBidWord(seat, game->GetBid(seat));
                BidWait(6);
            }
        }
    }
    replayAnswers = 0;
    --continuePromptDepth;
    if (window)
        EnableItem(window, kContinueButton);
}

// ---- The answers on the plates
// ---------------------------------------------------------------------

void SchafkopfTablePane::ShowBidWord(int seat) {
    auto* game = Schafkopf();
    if (!game || !window || seat < 0 || seat > 3)
        return;
    PortScope port(window);
    TextFont(kFontArial);
    TextSize(10);
    int suit = 0;
    const GameTypeWord t = Rounds().SeatGame(seat, &suit);
    const SchafkopfSaying said = Rounds().Saying(seat);
    const int question = game->biddingPhase;
    if (said == SchafkopfSaying::kNothing ||
        (question != kPhaseAsking && question != kPhaseRequiredSolo && question != kPhaseWait &&
         TableWaitDepth() > 0))
        return;
    char text[kStringBufferSize] = {};
    switch (said) {
    case SchafkopfSaying::kIPlay:
    case SchafkopfSaying::kWeiter:
    case SchafkopfSaying::kPot:
        GetIndString(text, StringList::kGameNames,
                     said == SchafkopfSaying::kIPlay  ? kIPlayText
                     : said == SchafkopfSaying::kPot ? kPotText
                                                      : kContinueText);
        break;
    case SchafkopfSaying::kYes:
    case SchafkopfSaying::kNo:
        GetIndString(text, StringList::kFourSeatNotes,
                     said == SchafkopfSaying::kYes ? kYesText : kNoText);
        break;
    case SchafkopfSaying::kGood:
        GetIndString(text, StringList::kGameNames, kGoodText);
        break;
    case SchafkopfSaying::kGame:
        FormatGameType(text, t, suit, nullptr);
        break;
    default:
        break;
    }
    const bool asked = question == kPhaseAsking || question == kPhaseRequiredSolo;
    DrawNamePlateText((asked ? 32 : 36) + seat, text, true);
    Report(seat, text);
}

// ---- Game names --------------------------------------------------------------------------------

int SchafkopfTablePane::GameTypeNameIndex(GameTypeWord word, bool* needsSuit) {
    auto* game = Schafkopf();
    return ::GameTypeNameIndex(word, needsSuit, game ? game->schafkopfRules : nullptr);
}

void SchafkopfTablePane::FormatGameType(char* text, GameTypeWord word, int suit,
                                        const int* calledSuit) {
    auto* game = Schafkopf();
    ::FormatGameType(text, word, suit, calledSuit, game ? game->schafkopfRules : nullptr);
}

// ---- The rounds
// ----------------------------------------------------------------------------------------

void SchafkopfTablePane::RunAskRound(bool withSounds) {
    auto* game = Schafkopf();
    if (!game || remoteLink.IsRemote())
        return;
    Flow().Apply(FourSeatMove::Ask());
    BidWait(6);
    ShownAnswers shown([&](int seat) {
        ShowBidWord(seat);
        if (withSounds)
            Voices().SayAskAnswer(seat);
        if (Rounds().IsRoundStopped()) {
            BidWait(10);
            return false;
        }
        if (Rounds().IsComputerSeat(Rounds().NextInOrder(seat)))
            BidWait(6);
        return true;
    });
    if (GoOnIfStopped(shown))
        return;
    EnablePersonsAnswers();
}

void SchafkopfTablePane::FinishAskRound() {
    auto* game = Schafkopf();
    if (!game || remoteLink.IsRemote())
        return;
    ShownAnswers shown([&](int seat) {
        ShowBidWord(seat);
        Voices().SayAskAnswer(seat);
        if (Rounds().NextInOrder(seat) >= 0)
            BidWait(6);
        if (!Rounds().IsRoundStopped())
            return true;
        BidWait(10);
        return false;
    });
    if (GoOnIfStopped(shown))
        return;
    Buttons().DisableAskAnswers();
    if (game->dealer != 0 || game->biddingPhase != kPhaseAsking) {
        if (window)
            EnableItem(window, kContinueButton);
    } else {
        PressContinue();
    }
}

void SchafkopfTablePane::RunAuctionRound(bool withSounds) {
    auto* game = Schafkopf();
    if (!game || remoteLink.IsRemote())
        return;
    Flow().Apply(FourSeatMove::Ask());
    BidWait(6);
    bool nextAnswers = false;
    ShownAnswers shown(
        [&](int seat) {
            const GameTypeWord w = Rounds().SeatGame(seat);
            ShowBidWord(seat);
            if (withSounds)
                Voices().SayAuctionAnswer(seat);
            if (static_cast<std::uint16_t>(w) > 1 && nextAnswers)
                BidWait(6);
            return !Rounds().IsRoundStopped();
        },
        // Read before the seat answers: its "Yes" makes every other seat pass.
        [&](int seat) {
            const int next = Rounds().NextInOrder(seat);
            nextAnswers = Rounds().IsComputerSeat(next) && game->GetBid(next) != kBidNo;
        });
    if (GoOnIfStopped(shown))
        return;
    EnablePersonsAnswers();
    if (window && !game->HasRequiredSolos(0))
        EnableItem(window, kWeiterButton);
}

void SchafkopfTablePane::FinishAuctionRound() {
    auto* game = Schafkopf();
    if (!game || remoteLink.IsRemote())
        return;
    Buttons().DisableAuctionAnswers();
    BidWait(6);
    ShownAnswers shown([&](int seat) {
        const GameTypeWord w = Rounds().SeatGame(seat);
        ShowBidWord(seat);
        Voices().SayAuctionAnswer(seat);
        if (static_cast<std::uint16_t>(w) > 1 && Rounds().NextInOrder(seat) >= 0)
            BidWait(6);
        return !Rounds().IsRoundStopped();
    });
    if (GoOnIfStopped(shown))
        return;
    if (window)
        EnableItem(window, kWeiterButton);
}

void SchafkopfTablePane::RunChoiceRound(bool withSounds) {
    auto* game = Schafkopf();
    if (!game || remoteLink.IsRemote())
        return;
    Flow().Apply(FourSeatMove::Ask());
    // The seats before the person settle their games as the question opens (the table's
    // first picture of the question names them already); the round then speaks them in turn.
    const std::size_t told = Flow().Events().size();
    ShownAnswers settled([](int) { return true; });
    Flow().PlayUntil(settled);
    const std::vector<FourSeatEvent> events(Flow().Events().begin() + told, Flow().Events().end());
    auto open = [&](int seat) {
        const int bid = game->GetBid(seat);
        return bid != kBidGood && bid != kBidNo;
    };
    BidWait(6);
    for (const FourSeatEvent& event : events) {
        if (event.kind == FourSeatEventKind::kRoundOver)
            continue;
        const int seat = event.seat;
        ShowBidWord(seat);
        if (open(seat))
            EnableGameTypes(Rounds().SeatGame(seat));
        if (withSounds)
            Voices().SayBidWord(seat, game->GetBid(seat));
        const int next = Rounds().NextInOrder(seat), after = Rounds().NextInOrder(next);
        if (Rounds().IsComputerSeat(next) &&
            (open(next) || (Rounds().IsComputerSeat(after) && open(after))))
            BidWait(6);
    }
    if (!window)
        return;
    const auto moves = Rounds().LegalMoves(0);
    SetItemEnabled(window, kGoodButton,
                   std::any_of(moves.begin(), moves.end(), [](const FourSeatMove& move) {
                       return move.kind == FourSeatMoveKind::kAnswer && move.value == kBidGood;
                   }));
    if (GermanCall())
        EnableItem(window, kSoloTypesList);
}

void SchafkopfTablePane::FinishChoiceRound(bool clear) {
    auto* game = Schafkopf();
    if (clear)
        Buttons().DisableChoice();
    if (!game || remoteLink.IsRemote())
        return;
    const bool named = game->biddingPhase == kPhaseNamed;
    if (!named)
        BidWait(6);
    ShownAnswers shown([&](int seat) {
        ShowBidWord(seat);
        const int bid = game->GetBid(seat);
        Voices().SayBidWord(seat, bid);
        if (!named && bid != kBidNo)
            BidWait(6);
        return true;
    });
    Flow().PlayUntil(shown);
    if (!named)
        BidWait(6);
}

// The computer seats answer, shown as the table shows them, up to the person's turn; a round
// they stopped goes on to the next question.
bool SchafkopfTablePane::GoOnIfStopped(FourSeatAnswerListener& shown) {
    Flow().PlayUntil(shown);
    if (!Rounds().IsRoundStopped())
        return false;
    PressContinue();
    return true;
}

// The person's buttons of the question, by the answers the rounds offer it now.
void SchafkopfTablePane::EnablePersonsAnswers() {
    if (window)
        Buttons().EnableAnswers(Rounds().LegalMoves(0));
}

// In the "Continue?" question the seats settle their games as the table shows them: the seat
// whose turn it is answers first.
void SchafkopfTablePane::AnswerInTurn(int seat) {
    if (Rounds().SeatToMove() != seat)
        return;
    if (Rounds().IsComputerSeat(seat))
        FourSeatOneComputerMove::Play(Flow());
    else
        Flow().Apply(FourSeatMove::Answer(seat, kAnswerNone));
}

SchafkopfVoices SchafkopfTablePane::Voices() {
    return SchafkopfVoices(Rounds(), [this] { ResetIdleSounds(); });
}

SchafkopfBidButtons SchafkopfTablePane::Buttons() const {
    return SchafkopfBidButtons(window);
}

// The flow the table shows keeps the rounds of the deal (made afresh as it deals, those of a
// table a person plays at); a table without a Schafkopf controller gets rounds over no table,
// which ask nobody.
// A deal taken anew during one of the table's pauses brings other rounds: the table asks for
// them again after a pause rather than holding on to them.
FourSeatTableFlow& SchafkopfTablePane::RoundsFlow() {
    FourSeatTableFlow& flow = Flow();
    flow.KeepRoundsMadeBy(&MakeDialogueRounds);
    return flow;
}

SchafkopfRounds& SchafkopfTablePane::Rounds() {
    FourSeatTableFlow& flow = RoundsFlow();
    if (auto* dealt = dynamic_cast<SchafkopfRounds*>(flow.Rounds()))
        return *dealt;
    static SchafkopfRounds none{nullptr};
    return none;
}

// ---- The human's choice
// ------------------------------------------------------------------------------

void SchafkopfTablePane::EnableGameTypes(GameTypeWord) {}

void SchafkopfTablePane::UpdateSuitButtons(int code) {
    auto* game = Schafkopf();
    const int ownSuit = game && game->Game() ? game->Game()->seats[0].bid.trumpSuit : -1;
    Buttons().EnableSuitsFor(code, ownSuit);
}

int SchafkopfTablePane::SelectedSoloType() {
    return 0;
}

bool SchafkopfTablePane::ReadGameType(GameType* type) {
    type->trumpSuit = 4;
    type->word = 0;
    int code = SelectedSoloType();
    if (code <= 0) {
        if (GermanCall())
            return false;
        code = kSoloTypeSuit;
    }
    if (code < kSoloTypeCall || code > kLastSoloType)
        return false;
    int checked = -1;
    for (int suit = 0; suit < 4; ++suit)
        if (window && IsItemChecked(window, kDiamondButton + suit))
            checked = suit;
    auto* game = Schafkopf();
    return SoloTypeGame(code, checked, game ? game->schafkopfRules : nullptr, type);
}

bool SchafkopfTablePane::ReadSuit(SchafkopfCall* call) {
    call->suit = 4;
    call->calledAceMissing = 0;
    call->rank = 8;
    const int suit = Buttons().CheckedSuit();
    if (suit >= 0)
        call->suit = static_cast<std::int16_t>(suit);
    return suit >= 0;
}

// ---- The buttons
// -----------------------------------------------------------------------------------------

void SchafkopfTablePane::DoCommand(int command) {
    auto* game = Schafkopf();
    if (!game) {
        FourPlayerTablePane::DoCommand(command);
        return;
    }
    PortScope port(window);
    switch (command) {
    case kIPlayButton:
    case kNoButton:
    case kStockButton:
        PressAskButton(command);
        return;
    case kGoodButton:
        if (!AnswerAsPerson(FourSeatMove::Answer(0, kBidGood)))
            return;
        if (window)
            DisableItem(window, kGoodButton);
        ShowBidWord(0);
        FinishChoiceRound(true);
        PressContinue();
        return;
    case kDiamondButton:
    case kHeartButton:
    case kSpadeButton:
    case kClubButton:
        Buttons().CheckOnly(command);
        return;
    case kSoloTypesList:
        if (window)
            UpdateSuitButtons(static_cast<int>(
                SendDlgItemMessageA(window, kSoloTypesList, CB_GETCURSEL, 0, 0) + 1));
        return;
    case kReadyButton:
        PressReady();
        return;
    case kContinueButton:
    case kWeiterButton:
        GoOnToNextQuestion();
        return;
    case kYesButton:
    case kAuctionNoButton:
        if (RefuseDuringWait() || !AnswerAsPerson(FourSeatMove::Answer(
                                      0, command == kYesButton ? kBidYes : kBidNoRequiredSolo)))
            return;
        Buttons().DisableAuctionAnswers();
        if (command == kYesButton) {
            PressContinue();
        } else {
            ShowBidWord(0);
            FinishAuctionRound();
        }
        return;
    case kSecretSoloButton:
    case kFirstTrickButton:
        if (AnswerAsPerson(FourSeatMove::Answer(
                0, command == kSecretSoloButton ? kAnswerSecretSolo : kAnswerFirstTrick)))
            PressContinue();
        return;
    default:
        FourPlayerTablePane::DoCommand(command);
        return;
    }
}

// "I play", "No" or "Stock": the person's answer to the asking; the seats after it answer.
void SchafkopfTablePane::PressAskButton(int command) {
    if (RefuseDuringWait())
        return;
    const int word = command == kIPlayButton ? kBidIPlay
                     : command == kNoButton  ? kBidNo
                                             : kBidStock;
    if (!AnswerAsPerson(FourSeatMove::Answer(0, word)))
        return;
    Buttons().DisableAskAnswers();
    // With two-card partners the person's "I play" ends the asking.
    if (Rounds().IsRoundStopped()) {
        PressContinue();
        return;
    }
    ShowBidWord(0);
    FinishAskRound();
    ArmAutoContinue();
}

// "Continue" and "Weiter": the next question, or play once the bidding is over (a void deal
// ends the game).
void SchafkopfTablePane::GoOnToNextQuestion() {
    auto* game = Schafkopf();
    if (!Flow().Apply(FourSeatMove::Continue()) && game->biddingPhase != kPhaseStartPlay)
        return;
    if (game->biddingPhase != kPhaseStartPlay) {
        SetPhase(TablePhase::kBidding, 0);
        return;
    }
    const FourSeatEvent* over =
        RoundsFlow().ApplyAndFind(FourSeatMove::EndBidding(), FourSeatEventKind::kBiddingOver);
    if (over && over->value != 0) {
        InvalidateAll();
        SetPhase(TablePhase::kPlay, 0);
    } else {
        SetPhase(TablePhase::kGameOver, 0);
    }
}

// "Ready": the called Ace, or the person's named game; after "Good" only the next question.
void SchafkopfTablePane::PressReady() {
    auto* game = Schafkopf();
    if (game->biddingPhase == kPhaseCallAce) {
        SchafkopfCall call;
        if (!ReadSuit(&call)) {
            SysBeep(2);
            return;
        }
        if (AnswerAsPerson(FourSeatMove::Choice(0, static_cast<int>(kWordNormal), call.suit)))
            PressContinue();
        return;
    }
    if (game->GetBid(0) == kBidGood) {
        PressContinue();
        return;
    }
    GameType type;
    if (!ReadGameType(&type)) {
        SysBeep(2);
        return;
    }
    if (!AnswerAsPerson(FourSeatMove::Choice(0, static_cast<int>(type.word), type.trumpSuit)))
        return;
    ShowBidWord(0);
    FinishChoiceRound(true);
    PressContinue();
}

// The person's answer through the flow's door: one that is not the person's to give now (a
// computer seat is still answering, or the answer is not offered) changes nothing.
bool SchafkopfTablePane::AnswerAsPerson(const FourSeatMove& move) {
    if (Flow().Apply(move))
        return true;
    if (!RefuseDuringWait())
        SysBeep(2);
    return false;
}
