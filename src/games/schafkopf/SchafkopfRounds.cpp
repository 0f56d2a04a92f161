/*
 * Puts one bidding question at a time to the four seats and turns each answer into calls on the
 * controller, which holds the bids, the phase and the game. StartQuestion copies the controller's
 * phase and picks the first seat due; in dialogue, Apply and PlayComputerMove each take one answer
 * and Advance moves on, until the seats run out or an answer stops the round. NextQuestion then
 * steps the controller and opens the next round, and StartPlay closes the bidding. With
 * kAskingOnly there is one question, persons can only pass, and PlayComputerMove also starts the
 * play.
 */
#include "games/schafkopf/SchafkopfRounds.h"

#include <algorithm>

#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfGameChoice.h"
#include "records/OptionRecordLayouts.h"

namespace {

constexpr int kSchafkopfSeats = 4;
constexpr int kTwoCardPartners = 1;
constexpr GameTypeWord kRequiredSoloNow = 0x4000; // the lead bit of a required solo played now

bool SameMove(const FourSeatMove& a, const FourSeatMove& b) {
    return a.kind == b.kind && a.seat == b.seat && a.value == b.value && a.suit == b.suit;
}

} // namespace

SchafkopfRounds::SchafkopfRounds(SchafkopfController* table, SchafkopfBidding kind)
    : controller(table), bidding(kind) {}

// ---- Reads -------------------------------------------------------------------------------------

int SchafkopfRounds::Leader() const {
    if (!controller)
        return 0;
    // The game's own leader counts only in dialogue and once a game exists; otherwise the forehand
    // seat opens the order.
    if (bidding == SchafkopfBidding::kAskingOnly || !controller->Game())
        return controller->ForehandSeat();
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // remainder: a leader of -1 gives -1 + 4 = 3, and a leader of 4 gives 0.
    return (controller->Game()->leader % kSchafkopfSeats + kSchafkopfSeats) % kSchafkopfSeats;
}

std::array<int, 4> SchafkopfRounds::SeatOrder() const {
    const int leader = Leader();
    // With leader 2 the order is 2, 3, 0, 1.
    return {leader, (leader + 1) % kSchafkopfSeats, (leader + 2) % kSchafkopfSeats,
            (leader + 3) % kSchafkopfSeats};
}

int SchafkopfRounds::PositionOf(int seat) const {
    const auto order = SeatOrder();
    for (int n = 0; n < kSchafkopfSeats; ++n)
        if (order[n] == seat)
            return n;
    return -1;
}

int SchafkopfRounds::NextInOrder(int seat) const {
    const int n = PositionOf(seat);
    // The test n >= 0 also covers a seat that is not in the order, so -1 means either "last" or
    // "no such seat".
    return n >= 0 && n + 1 < kSchafkopfSeats ? SeatOrder()[n + 1] : -1;
}

bool SchafkopfRounds::IsComputerSeat(int seat) const {
    return controller && seat >= 0 && seat < kSchafkopfSeats &&
           controller->seatIsComputer[seat] != 0;
}

// Not the plain opposite of IsComputerSeat: for a seat outside 0 to 3, or without a controller,
// both are false.
bool SchafkopfRounds::IsPerson(int seat) const {
    return controller && seat >= 0 && seat < kSchafkopfSeats &&
           controller->seatIsComputer[seat] == 0;
}

bool SchafkopfRounds::IsNamingQuestion() const {
    const int phase = Question();
    return phase == kPhaseNameGame || phase == kPhaseNamed || phase == kPhaseWait;
}

bool SchafkopfRounds::IsBidding() const {
    if (!controller || controller->playStarted)
        return false;
    // An asking-only table ends its bidding by its own flag, set in NextQuestion, and not by the
    // controller's phase.
    if (bidding == SchafkopfBidding::kAskingOnly)
        return !over;
    return controller->biddingPhase != kPhaseStartPlay;
}

int SchafkopfRounds::Question() const {
    return controller ? int{controller->biddingPhase} : int{kPhaseNotStarted};
}

int SchafkopfRounds::SeatToMove() const {
    // A question the rounds were not started on has nobody to ask yet.
    if (!IsBidding() || stopped || position >= kSchafkopfSeats || Question() != question)
        return -1;
    // The position counts answers, not seats: with leader 2, position 1 means seat 3 is to move.
    return SeatOrder()[position];
}

GameTypeWord SchafkopfRounds::SeatGame(int seat, int* suit) const {
    return controller ? controller->SeatGameWord(seat, suit) : 0;
}

bool SchafkopfRounds::MayNameNow(int seat) const {
    if (!controller)
        return false;
    const int phase = Question();
    for (int other : SeatOrder()) {
        if (other == seat)
            return true;
        const int bid = controller->GetBid(other);
        // "Good" lets the later seats through only in kPhaseNameGame; in the other naming phases a
        // person's "Good" holds them back.
        const bool passOver = IsComputerSeat(other) || bid == kBidNo || bid == kBidReady ||
                              (bid == kBidGood && phase == kPhaseNameGame);
        if (!passOver)
            return false;
    }
    return false;
}

bool SchafkopfRounds::WouldTakePlay(int seat) const {
    // A lower rank is a higher game. The comparison is strict, so on equal ranks the earlier seat
    // keeps the play.
    return GameTypeRank(SeatGame(seat)) < LowestEarlierBidRank(seat, controller);
}

bool SchafkopfRounds::OwesRequiredSolo(int seat) const {
    return controller && !controller->HasRequiredSolos(seat) && controller->GetBid(seat) != kBidNo;
}

bool SchafkopfRounds::SaidIPlayBefore(int seat) const {
    if (!controller)
        return false;
    for (int other : SeatOrder()) {
        if (other == seat)
            return false;
        if (controller->GetBid(other) == kBidIPlay)
            return true;
    }
    return false;
}

// Reads the bids and game words as they stand and changes no bid itself, so the answer for a seat
// can differ from one call to the next as other seats answer.
SchafkopfSaying SchafkopfRounds::Saying(int seat) const {
    if (!controller || seat < 0 || seat >= kSchafkopfSeats)
        return SchafkopfSaying::kNothing;
    const GameTypeWord word = SeatGame(seat);
    const int bid = controller->GetBid(seat);
    switch (Question()) {
    case kPhaseAsking: {
        if (word == 0 || bid == kBidNo)
            return controller->MayPutInPot(seat) ? SchafkopfSaying::kPot : SchafkopfSaying::kWeiter;
        const bool partnerCards =
            controller->Game() && controller->Game()->IsPartnerCardsSolo(seat);
        const bool callAfterOther = controller->firstPlayerSeat >= 0 &&
                                    controller->firstPlayerSeat != seat && word == kWordNormal;
        return partnerCards || callAfterOther ? SchafkopfSaying::kWeiter : SchafkopfSaying::kIPlay;
    }
    case kPhaseRequiredSolo:
        if (bid == kBidNo || word == 0)
            return SchafkopfSaying::kNothing;
        return (word & kModSoloChoice) ? SchafkopfSaying::kYes : SchafkopfSaying::kNo;
    case kPhaseNameGame:
    case kPhaseNamed:
    case kPhaseWait:
        break;
    default:
        return SchafkopfSaying::kNothing;
    }
    // The same test opens NameAsComputer, so a seat's plate stays empty for as long as the seat
    // could not name a game there.
    if (bid == kBidNotAsked || bid == kBidNo || !MayNameNow(seat))
        return SchafkopfSaying::kNothing;
    // Seat 0 is told by its stored bid alone. For the others the plate is worked out from their
    // game word, whatever they have stored, and shows the game only if it would take the play.
    if (seat == 0)
        return bid == kBidGood    ? SchafkopfSaying::kGood
               : bid == kBidReady ? SchafkopfSaying::kGame
                                  : SchafkopfSaying::kBlank;
    return WouldTakePlay(seat) ? SchafkopfSaying::kGame : SchafkopfSaying::kGood;
}

bool SchafkopfRounds::HasGameToName(int seat) const {
    if (!controller || !IsPerson(seat))
        return false;
    // The game list the person meets in the naming questions, before any game is named there:
    // its first row, "***", names no game.
    std::int16_t rows[kMaxSoloTypeRows];
    // kWordNone as the floor leaves out what other seats have named, so this asks what the rules
    // and the hand allow, not what is still high enough. An empty list gives false as well.
    const int count =
        ListSoloTypes(kWordNone, SoloTypeChoiceFor(controller, controller->schafkopfRules), rows);
    return std::any_of(rows, rows + count, [](std::int16_t row) { return row != kSoloTypeNone; });
}

bool SchafkopfRounds::AdvisesIPlay(int seat) const {
    if (!controller)
        return false;
    GameType type{0, 0};
    controller->GetSeatGameType(seat, &type);
    return type.word == kWordNormal ? !SaidIPlayBefore(seat) : type.word > kWordNormal;
}

GameTypeWord SchafkopfRounds::BestGameBefore(int seat) const {
    GameTypeWord best = 0;
    if (!controller)
        return best;
    for (int other : SeatOrder()) {
        if (other == seat)
            break;
        const int bid = controller->GetBid(other);
        // Each hit overwrites the one before, so the result is the word of the nearest earlier
        // seat that neither passed nor gave way; no ranks are compared here. Only that word sets
        // the floor of the list in AddGameChoices.
        if (bid != kBidGood && bid != kBidNo)
            best = SeatGame(other);
    }
    return best;
}

// ---- What a person may answer ------------------------------------------------------------------

std::vector<FourSeatMove> SchafkopfRounds::LegalMoves(int seat) const {
    // Every move accepted by IsLegal comes from here, so this check also guarantees a controller
    // and a valid seat to PersonsMoves and to the code that applies the move.
    if (!controller || !IsPerson(seat))
        return {};
    if (bidding == SchafkopfBidding::kAskingOnly) {
        // The director asks its persons before the computer seats answer; they may only pass
        // (a required solo marked for the person included, as the director takes it).
        if (IsBidding() && controller->GetBid(seat) != kBidNo)
            return {FourSeatMove::Answer(seat, kBidNo)};
        return {};
    }
    if (seat != SeatToMove())
        return {};
    return PersonsMoves(seat);
}

std::vector<FourSeatMove> SchafkopfRounds::PersonsMoves(int seat) const {
    std::vector<FourSeatMove> moves;
    const SchafkopfOptions* options = controller->schafkopfRules;
    switch (Question()) {
    case kPhaseAsking:
        if (HasGameToName(seat))
            moves.push_back(FourSeatMove::Answer(seat, kBidIPlay));
        moves.push_back(FourSeatMove::Answer(seat, kBidNo));
        // "Stock" is the dealer's: the seat answers last.
        if (options && options->withPot && Leader() == (seat + 1) % kSchafkopfSeats)
            moves.push_back(FourSeatMove::Answer(seat, kBidStock));
        break;
    case kPhaseRequiredSolo:
        if (OwesRequiredSolo(seat)) {
            moves.push_back(FourSeatMove::Answer(seat, kBidYes));
            moves.push_back(FourSeatMove::Answer(seat, kBidNoRequiredSolo));
        } else {
            // A person who owes nothing still gets one move. Without it SeatToMove would stay on
            // this seat and the round could not go on.
            moves.push_back(FourSeatMove::Answer(seat, kAnswerNone));
        }
        break;
    case kPhaseNameGame:
    case kPhaseNamed:
        // "Good" is offered only if the controller lets the seat give way; otherwise a game has to
        // be chosen.
        if (controller->MayGiveWay(seat))
            moves.push_back(FourSeatMove::Answer(seat, kBidGood));
        AddGameChoices(seat, moves);
        break;
    case kPhaseCallAce:
        AddCallChoices(seat, moves);
        break;
    default:
        // kPhaseWait also ends up here, so a person acknowledges that question with the empty
        // answer.
        moves.push_back(FourSeatMove::Answer(seat, kAnswerNone));
        break;
    }
    return moves;
}

// The games the person's list offers: above the last game named before it, each suit game in
// every suit.
void SchafkopfRounds::AddGameChoices(int seat, std::vector<FourSeatMove>& moves) const {
    const SchafkopfOptions* options = controller->schafkopfRules;
    std::int16_t rows[kMaxSoloTypeRows];
    const int count =
        ListSoloTypes(BestGameBefore(seat), SoloTypeChoiceFor(controller, options), rows);
    for (int i = 0; i < count; ++i) {
        const SoloTypeInfo* info = FindSoloType(rows[i]);
        if (!info)
            continue;
        // A game without a suit is tried once, with suit 0, so it is not listed four times.
        // SoloTypeGame has the last word on each pair of row and suit, and a refused pair adds no
        // move.
        for (int suit = 0; suit < (info->takesSuit ? 4 : 1); ++suit) {
            GameType game{};
            if (SoloTypeGame(rows[i], suit, options, &game))
                moves.push_back(
                    FourSeatMove::Choice(seat, static_cast<int>(game.word), game.trumpSuit));
        }
    }
}

// The Aces the person may call, and with two-card partners playing alone or "1st Trick".
void SchafkopfRounds::AddCallChoices(int seat, std::vector<FourSeatMove>& moves) const {
    bool suits[4] = {};
    bool blank = false;
    controller->ListCallableSuits(seat, suits, &blank);
    bool anySuit = false;
    for (int suit = 0; suit < 4; ++suit) {
        anySuit = anySuit || suits[suit];
        if (suits[suit])
            moves.push_back(FourSeatMove::Choice(seat, static_cast<int>(kWordNormal), suit));
    }
    const SchafkopfOptions* options = controller->schafkopfRules;
    if (options && options->partnershipMode == kTwoCardPartners) {
        moves.push_back(FourSeatMove::Answer(seat, kAnswerSecretSolo));
        // "1st Trick" is offered even with the option off when no Ace can be called, which leaves
        // another way out than playing alone.
        if (options->firstTrick || !anySuit)
            moves.push_back(FourSeatMove::Answer(seat, kAnswerFirstTrick));
    }
}

bool SchafkopfRounds::IsLegal(const FourSeatMove& move) const {
    // The move has to match a listed one in kind, seat, value and suit, so a move made by hand
    // needs the same suit field that FourSeatMove::Answer or Choice would set.
    for (const FourSeatMove& legal : LegalMoves(move.seat))
        if (SameMove(legal, move))
            return true;
    return false;
}

// ---- Moves -------------------------------------------------------------------------------------

void SchafkopfRounds::StartQuestion() {
    // SeatToMove compares this copy with the controller's phase. If the controller moves on by
    // another path, no seat is due until StartQuestion runs again.
    question = Question();
    stopped = false;
    over = false;
    played = false;
    unplayed = false;
    position = 0;
    if (!controller)
        return;
    if (bidding == SchafkopfBidding::kAskingOnly) {
        // The controller's bidding is opened first, because PassPersonsAsked already evaluates
        // hands and makes bids for persons at the front of the order.
        controller->OpenComputerBidding();
        PassPersonsAsked();
        return;
    }
    switch (question) {
    case kPhaseAsking:
    case kPhaseRequiredSolo:
    case kPhaseNameGame:
    case kPhaseNamed:
    case kPhaseWait:
        break;
    case kPhaseCallAce: {
        // Only the person who plays calls: the first person from the leader.
        position = kSchafkopfSeats;
        const auto order = SeatOrder();
        for (int n = 0; n < kSchafkopfSeats; ++n)
            if (IsPerson(order[n])) {
                position = n;
                break;
            }
        break;
    }
    default:
        position = kSchafkopfSeats; // the table steps on by itself
        break;
    }
}

void SchafkopfRounds::StartAsking(bool personsPassed) {
    (void)personsPassed;
    StartQuestion();
}

bool SchafkopfRounds::TakeReportedPass(int seat, std::vector<FourSeatEvent>& events) {
    return bidding == SchafkopfBidding::kAskingOnly &&
           Apply(FourSeatMove::Answer(seat, kBidNo), events);
}

int SchafkopfRounds::NameOwedSolo() {
    int seat = -1;
    if (!controller || !controller->CheckFinalSoloRound(&seat) || seat < 0 ||
        seat >= kSchafkopfSeats)
        return -1;
    if (IsPerson(seat)) {
        // The phase has to be entered before StartQuestion, which copies it and picks the first
        // seat from it. For a computer seat no question is opened and only the seat is returned.
        controller->EnterBiddingPhase(kPhaseNameGame);
        StartQuestion();
    }
    return seat;
}

// Asking only: the persons answered before (or say nothing); their hands are weighed where
// they sit in the order, as the computer seats' are.
void SchafkopfRounds::PassPersonsAsked() {
    const auto order = SeatOrder();
    // Stops at the next computer seat or at 4. If persons fill the whole order, StartQuestion
    // alone brings the position to 4, and no kRoundOver event is sent.
    while (position < kSchafkopfSeats && IsPerson(order[position])) {
        int suit = 0;
        controller->EvaluateAndBid(order[position], &suit);
        ++position;
    }
}

void SchafkopfRounds::Advance(std::vector<FourSeatEvent>& events) {
    ++position;
    // Persons are skipped before the end is tested. With a computer seat at position 2 and a
    // person at 3, the position goes 2, 3, 4 and the end is told at once, not a call later.
    if (bidding == SchafkopfBidding::kAskingOnly)
        PassPersonsAsked();
    if (stopped || position >= kSchafkopfSeats)
        events.push_back({FourSeatEventKind::kRoundOver, -1, question});
}

bool SchafkopfRounds::PlayComputerMove(std::vector<FourSeatEvent>& events) {
    const int seat = SeatToMove();
    // With no seat due, a table in dialogue gets false here, which ends a caller's loop. An
    // asking-only table gets true once, for starting the play, and false after that.
    if (seat < 0)
        return StepAskedTable(events);
    if (!IsComputerSeat(seat))
        return false;
    if (bidding == SchafkopfBidding::kDialogue && IsNamingQuestion())
        NameAsComputer(seat, events);
    else
        AnswerAsComputer(seat, events);
    Advance(events);
    return true;
}

// The asking and the required-solo question (and every seat's one answer at a table that asks
// only the first question).
void SchafkopfRounds::AnswerAsComputer(int seat, std::vector<FourSeatEvent>& events) {
    int suit = 0;
    // EvaluateAndBid also settles the seat's bid, so GetBid must be read after it, both for the
    // test below and for the event.
    const GameTypeWord word = controller->EvaluateAndBid(seat, &suit);
    if (bidding == SchafkopfBidding::kDialogue) {
        const SchafkopfOptions* options = controller->schafkopfRules;
        if (question == kPhaseAsking && options && options->partnershipMode == kTwoCardPartners &&
            controller->GetBid(seat) == kBidIPlay)
            stopped = true; // with two-card partners the first "I play" ends the asking
        if (question == kPhaseRequiredSolo && (word & kRequiredSoloNow)) {
            controller->SetBid(seat, kBidYes); // plays its required solo now: the others pass
            stopped = true;
        }
    }
    events.push_back({FourSeatEventKind::kAnswered, seat, controller->GetBid(seat)});
}

// The naming questions: a computer seat that may name its game takes the play with a game
// above every game named before it, else it gives way ("Good").
void SchafkopfRounds::NameAsComputer(int seat, std::vector<FourSeatEvent>& events) {
    int suit = 0;
    // The hand is evaluated before the bid is read, since the bid decides whether the seat may
    // name at all.
    const GameTypeWord word = controller->EvaluateAndBid(seat, &suit);
    const int bid = controller->GetBid(seat);
    if (bid == kBidNotAsked || bid == kBidNo || !MayNameNow(seat)) {
        events.push_back({FourSeatEventKind::kAnswered, seat, bid});
        return;
    }
    if (controller->NameComputerGame(seat, word))
        events.push_back({FourSeatEventKind::kGameChosen, seat, static_cast<int>(word)});
    else
        events.push_back({FourSeatEventKind::kAnswered, seat, kBidGood});
}

bool SchafkopfRounds::Apply(const FourSeatMove& move, std::vector<FourSeatEvent>& events) {
    if (!IsLegal(move))
        return false;
    if (bidding == SchafkopfBidding::kAskingOnly) {
        // No Advance here: a person's pass takes no turn in the asking-only order, and moving the
        // position would skip a computer seat.
        controller->SetBid(move.seat, kBidNo);
        events.push_back({FourSeatEventKind::kAnswered, move.seat, kBidNo});
        return true;
    }
    ApplyPersonsMove(move, events);
    Advance(events);
    return true;
}

void SchafkopfRounds::ApplyPersonsMove(const FourSeatMove& move,
                                       std::vector<FourSeatEvent>& events) {
    const int seat = move.seat;
    const SchafkopfOptions* options = controller->schafkopfRules;
    if (move.kind == FourSeatMoveKind::kGameChoice) {
        // A choice in the call phase names the suit of the called Ace, while in the naming phases
        // it is the game itself. The call ends the round at once, as only one person is asked.
        if (question == kPhaseCallAce) {
            SchafkopfCall call;
            call.suit = static_cast<std::int16_t>(move.suit);
            call.calledAceMissing = 0;
            call.rank = 8;
            controller->CallAceAsDeclarer(seat, call);
            stopped = true;
        } else {
            controller->NameHumanGame(seat, GameType{static_cast<std::int16_t>(move.suit),
                                                     static_cast<GameTypeWord>(move.value)});
        }
        events.push_back({FourSeatEventKind::kGameChosen, seat, move.value});
        return;
    }
    switch (move.value) {
    case kBidIPlay:
        controller->SetBid(seat, kBidIPlay);
        stopped = options && options->partnershipMode == kTwoCardPartners;
        break;
    case kBidStock:
        // "Stock" is a No that pays into the pot.
        controller->SetBid(seat, kBidNo);
        controller->SetBid(seat, kBidStock);
        break;
    case kBidYes:
        controller->SetBid(seat, kBidYes);
        stopped = true;
        break;
    // The two answers above the controller's bid words need their own cases, since the default
    // would store 256 or 512 as a bid.
    case kAnswerSecretSolo:
        controller->PlaySecretSolo();
        stopped = true;
        break;
    case kAnswerFirstTrick:
        controller->PlayFirstTrick(seat);
        stopped = true;
        break;
    // Nothing is stored, so the event below reports the bid the seat already had.
    case kAnswerNone:
        break;
    default: // No, No to the required solo, Good
        controller->SetBid(seat, move.value);
        break;
    }
    events.push_back({FourSeatEventKind::kAnswered, seat, controller->GetBid(seat)});
}

bool SchafkopfRounds::NextQuestion(std::vector<FourSeatEvent>& events) {
    (void)events;
    if (!IsBidding())
        return false;
    if (bidding == SchafkopfBidding::kAskingOnly) {
        // Setting the flag makes IsBidding false, so a second call returns false and the
        // controller's bidding is closed only once.
        controller->CloseComputerBidding();
        over = true;
        return true;
    }
    // Call this when no seat is to move; the position is not checked here. The step comes before
    // StartQuestion, so that the new phase is the one copied.
    controller->StepBidding(0);
    StartQuestion();
    return true;
}

bool SchafkopfRounds::StartPlay() {
    if (!controller)
        return false;
    const bool started = controller->StartPlay();
    const SchafkopfComputerPlayer* game = controller->Game();
    // The game is read after the start, so this judges what the controller ended up with. No game,
    // or one with the kModExchange bit, counts as passed by all.
    const bool allPassed = !game || (game->gameType.word & kModExchange) != 0;
    // In dialogue any failed start leaves the deal unplayed. Asking only, a failed start after all
    // passed does not set the flag, so EndsUnplayed stays false.
    unplayed = !started && !(bidding == SchafkopfBidding::kAskingOnly && allPassed);
    return started;
}

// Asking only, once every seat answered: the bidding steps once and the game the seats chose
// starts (none: the deal goes unplayed), told as the game chosen.
bool SchafkopfRounds::StepAskedTable(std::vector<FourSeatEvent>& events) {
    if (bidding != SchafkopfBidding::kAskingOnly || !IsBidding() || Question() != question ||
        position < kSchafkopfSeats)
        return false;
    // The bidding is closed before the play starts, and the over flag it sets keeps this function
    // from running twice for one deal.
    NextQuestion(events);
    played = StartPlay();
    const SchafkopfComputerPlayer* game = controller->Game();
    if (played && game)
        events.push_back({FourSeatEventKind::kGameChosen, game->declarer,
                          static_cast<int>(game->gameType.word)});
    else
        events.push_back({FourSeatEventKind::kGameChosen, -1, 0});
    return true;
}

bool SchafkopfRounds::PlayComputerBidding(std::vector<FourSeatEvent>& events) {
    StartQuestion();
    while (PlayComputerMove(events)) {
    }
    if (bidding == SchafkopfBidding::kAskingOnly)
        return over && played;
    // The loop stops both for a person's turn and for a finished round; a seat still to move tells
    // the first case, and the bidding is then left where it stands.
    if (SeatToMove() >= 0)
        return false;
    NextQuestion(events);
    return StartPlay();
}
