// The Doppelkopf questions before the first card, seat by seat from the trick leader.
#include "games/doppelkopf/DoppelkopfRounds.h"

#include "games/doppelkopf/DoppelkopfController.h"
#include "records/OptionRecordLayouts.h"

namespace {

// Four seats numbered 0 to 3; the seat arithmetic below wraps around with this count.
constexpr int kRoundSeats = 4;
constexpr int kRoundExchangeTaken = 2;   // the exchange step: a computer seat picked up
constexpr int kRoundExchangeRefused = 3; // the exchange step: nobody picked up
// Under this exchange rule a refused exchange still leads to a game. With another rule value, or
// with no rules set, StepComputerTable ends the deal instead.
constexpr int kRoundPlayRefusedExchange = 1;

bool IsRoundSeat(int seat) {
    return seat >= 0 && seat < kRoundSeats;
}

FourSeatEvent RoundEvent(FourSeatEventKind kind, int seat, int value) {
    return {kind, seat, value};
}

// Whether a computer seat's word settles the question at once: a required solo in the
// required-solo question, any solo in the solo question.
bool ComputerWordSettles(int question, GameTypeWord word) {
    // The required solo is a flag bit inside the word, so it is tested with a mask and not by
    // comparing the whole word.
    if (question == kDkPhaseRequiredSolo)
        return (word & kModSoloChoice) != 0;
    // Both ends are excluded and the test relies on the numeric order of the words: a normal game
    // and a marriage do not settle the solo question, whatever lies between them does.
    return word > kWordNormal && word < kWordMarriage;
}

} // namespace

bool DoppelkopfRounds::IsAnswerQuestion(int question) {
    return question == kDkPhaseReservations || question == kDkPhaseRequiredSolo ||
           question == kDkPhaseSolo || question == kDkPhaseExchange;
}

bool DoppelkopfRounds::IsBidding() const {
    if (!table_ || !table_->player || table_->playStarted)
        return false;
    // These two phases end the asking even while the table has not yet marked play as started.
    const int question = Question();
    if (question == kDkPhaseSettled || question == kDkPhaseThrowIn)
        return false;
    // ended_ belongs to the question it was set in. When the table has moved on to another
    // question, the old mark no longer holds up the bidding.
    return !(IsCountCurrent() && ended_);
}

int DoppelkopfRounds::Question() const {
    return table_ ? static_cast<int>(table_->biddingPhase) : static_cast<int>(kDkPhaseNotStarted);
}

// A seat that answered the reservations was judged for this deal (a new deal clears the
// marks): with none judged the count belongs to an earlier deal.
bool DoppelkopfRounds::IsCountCurrent() const {
    // A count taken for another question is stale at once. The fields are left as they are here;
    // Follow is what resets them.
    if (question_ != Question())
        return false;
    // Only the reservations can follow an earlier deal's count without the question number
    // changing, so only they need the look at the seats' marks. With nothing counted there is
    // nothing stale to find.
    if (question_ != kDkPhaseReservations || asked_ == 0)
        return true;
    // One mark is enough. After four answers asked_ is 4; when a new deal has cleared all four
    // marks, the count reads as stale and the asking starts at the leader again.
    for (int seat = 0; seat < kRoundSeats; ++seat)
        if (table_->player->seats[seat].lineFlag)
            return true;
    return false;
}

int DoppelkopfRounds::Asked() const {
    // A stale count reads as 0 without being changed, so the const queries give the right seat
    // even before Follow has run.
    return IsCountCurrent() ? asked_ : 0;
}

bool DoppelkopfRounds::RoundOver() const {
    // Two ways to finish: four answers, or fewer with a settling one. If the second seat says
    // "Yes" to the solo question, asked_ is 2 and the round is over.
    return Asked() >= kRoundSeats || (IsCountCurrent() && settled_);
}

void DoppelkopfRounds::Follow() {
    // A current count is kept, so calling this before each answer costs nothing. It has to run
    // before a seat's reservation is judged: the new mark would make the count of the last deal
    // look current.
    if (IsCountCurrent())
        return;
    // unplayed_ is left alone here, because the end of a deal must outlast a change of question;
    // only Restart clears it.
    question_ = Question();
    asked_ = 0;
    settled_ = ended_ = false;
}

bool DoppelkopfRounds::EndsUnplayed() const {
    if (!table_ || !table_->player)
        return false;
    // Three sources: unplayed_ from the person's choice or the table's step, ended_ from a table
    // that steps itself, and a started game whose word stands for a deal without play.
    return unplayed_ || (IsCountCurrent() && ended_) ||
           (table_->playStarted && IsDealWithoutPlay(table_->player->gameType.word));
}

void DoppelkopfRounds::Restart() {
    // Unlike Follow this resets even a current count, and unplayed_ with it.
    question_ = Question();
    asked_ = 0;
    settled_ = ended_ = unplayed_ = false;
}

void DoppelkopfRounds::StartAsking(bool personsPassed) {
    // Neither Restart nor Follow touches this mark, so it holds until it is set again.
    PassedPersons(personsPassed);
    Restart();
}

int DoppelkopfRounds::SeatToMove() const {
    // IsBidding comes first because it checks the table, which Leader uses without a check of its
    // own.
    if (!IsBidding() || !IsAnswerQuestion(Question()) || RoundOver())
        return -1;
    // With leader 2 and two answers counted, (2 + 2) % 4 makes seat 0 the next to answer.
    return (Leader() + Asked()) % kRoundSeats;
}

int DoppelkopfRounds::Leader() const {
    // The second addition and modulo bring a negative leader into range: -1 % 4 is -1, plus 4 is
    // 3. The table must be set.
    return (table_->GetTrickLeader() % kRoundSeats + kRoundSeats) % kRoundSeats;
}

std::vector<int> DoppelkopfRounds::AnsweredSeats() const {
    std::vector<int> seats;
    if (!table_ || !table_->player)
        return seats;
    for (int n = 0; n < kRoundSeats; ++n) {
        const int seat = (Leader() + n) % kRoundSeats;
        // The marks come from the table and not from asked_, so answers taken through
        // ApplyRelayed, which are not counted, show up too. The list stops at the first gap: with
        // leader 1 and seats 1, 2 and 0 answered it holds 1 and 2.
        if (!table_->HasAnswered(seat))
            break;
        seats.push_back(seat);
    }
    return seats;
}

std::vector<FourSeatMove> DoppelkopfRounds::AnswersOf(int seat) const {
    std::vector<FourSeatMove> moves;
    // Whose turn it is and who plays the seat are not looked at here; LegalMoves adds both tests.
    if (!IsBidding() || !IsRoundSeat(seat))
        return moves;
    auto offer = [&](bool allowed, int word) {
        if (allowed)
            moves.push_back(FourSeatMove::Answer(seat, word));
    };
    switch (Question()) {
    case kDkPhaseReservations:
        offer(true, kDkAnswerPass);
        offer(true, kDkAnswerReservation);
        break;
    case kDkPhaseRequiredSolo:
        // "Yes" only while the seat still owes a required solo.
        offer(!table_->HasRequiredSolos(seat), kDkAnswerYes);
        // "No" stays open to every seat, so the list is not empty in this question.
        offer(true, kDkAnswerNo);
        break;
    case kDkPhaseSolo:
        // "No" says the reservation is something else than a solo: a marriage, a throw-in or
        // an exchange; with none of them the reservation can only be a solo.
        offer(true, kDkAnswerYes);
        offer(table_->HoldsBothClubsQueens(seat) || table_->player->IsThrowInAllowed(seat) ||
                  table_->NeedsExchange(seat),
              kDkAnswerNo);
        break;
    case kDkPhaseExchange:
        // The asking seat gets no answer to choose from, so it has no legal move even when it is
        // due. PlayComputerMove shows its exchange instead.
        offer(seat != table_->exchangeSeat, kDkAnswerYes);
        offer(seat != table_->exchangeSeat, kDkAnswerNo);
        break;
    // Other phases offer nothing, which IsLegal and ApplyRelayed turn into a refusal.
    default:
        break;
    }
    return moves;
}

std::vector<FourSeatMove> DoppelkopfRounds::LegalMoves(int seat) const {
    // The range is tested first because SeatToMove answers -1 when nobody is due: a seat of -1
    // would match it and then index seatIsComputer.
    if (!IsRoundSeat(seat) || seat != SeatToMove() || table_->seatIsComputer[seat])
        return {};
    return AnswersOf(seat);
}

bool DoppelkopfRounds::IsLegal(const FourSeatMove& move) const {
    if (move.kind != FourSeatMoveKind::kAnswer)
        return false;
    for (const FourSeatMove& legal : LegalMoves(move.seat))
        if (legal.value == move.value)
            return true;
    return false;
}

void DoppelkopfRounds::NoteAnswered(int seat, int value, bool done,
                                    std::vector<FourSeatEvent>& events) {
    // Counted before RoundOver is asked, so that the fourth answer itself closes the round.
    ++asked_;
    settled_ = settled_ || done;
    events.push_back(RoundEvent(FourSeatEventKind::kAnswered, seat, value));
    // For the reservations the seat must have been judged before this call: with no mark set the
    // count would read 0 and the end of the round would not be reported. If the fourth answer also
    // settles the question, the event names that seat and not -1.
    if (RoundOver())
        events.push_back(RoundEvent(FourSeatEventKind::kRoundOver, done ? seat : -1, question_));
}

// The answer's word goes to the controller. Where the table's word is read from the seat's
// reservation the seat is judged as a computer seat's would be (its answered mark); a "Yes"
// that settles the question needs no word. Answers the event's value; settles: the answer
// ends the question.
int DoppelkopfRounds::Answer(const FourSeatMove& move, bool* settles) {
    const int seat = move.seat;
    const int question = Question();
    // The bid is set first, so that the word read back below reflects this answer.
    table_->SetBid(seat, move.value);
    *settles = question != kDkPhaseReservations && move.value == kDkAnswerYes;
    // A reservation does not settle its question: all four seats are heard.
    if (question == kDkPhaseReservations)
        return table_->GetSeatReservation(seat);
    if (*settles)
        return question == kDkPhaseExchange ? kDkAnswerYes : table_->SeatReservationWord(seat);
    // The reservation is read in the pick-up question too, although its word is not shown there,
    // because reading it gives the seat its answered mark.
    const int word = table_->GetSeatReservation(seat);
    return question == kDkPhaseExchange ? kDkAnswerNo : word;
}

bool DoppelkopfRounds::Apply(const FourSeatMove& move, std::vector<FourSeatEvent>& events) {
    if (!IsLegal(move))
        return false;
    // After the legality test, so a refused move changes nothing, and before Answer, which marks
    // the seat and could thereby revive the count of an earlier deal.
    Follow();
    bool settles = false;
    const int shown = Answer(move, &settles);
    NoteAnswered(move.seat, shown, settles, events);
    return true;
}

bool DoppelkopfRounds::ApplyRelayed(const FourSeatMove& move, std::vector<FourSeatEvent>& events) {
    if (move.kind != FourSeatMoveKind::kAnswer)
        return false;
    bool offered = false;
    // AnswersOf rather than LegalMoves: neither the turn nor a computer seat stands in the way.
    for (const FourSeatMove& answer : AnswersOf(move.seat))
        offered = offered || answer.value == move.value;
    if (!offered)
        return false;
    bool settles = false;
    const int shown = Answer(move, &settles);
    // The answer is reported without NoteAnswered: asked_ and settled_ stay as they are and no
    // kRoundOver follows, since the order is kept elsewhere.
    events.push_back(RoundEvent(FourSeatEventKind::kAnswered, move.seat, shown));
    return true;
}

// The pick-up question: the asking seat only shows its exchange; any other seat decides, and
// the first that picks up is the partner and ends the round.
void DoppelkopfRounds::AnswerPickUp(int seat, std::vector<FourSeatEvent>& events) {
    // The asking seat takes its turn in the count but cannot settle the question, so the round
    // goes on to the next seat.
    if (seat == table_->exchangeSeat) {
        NoteAnswered(seat, table_->SeatReservationWord(seat), false, events);
        return;
    }
    const bool picksUp = table_->DecideThrowIn(seat, table_->exchangeCount) != 0;
    // A seat that picks up also settles the round, so no later seat is asked and no second partner
    // is chosen.
    if (picksUp)
        table_->ChoosePartner(seat);
    NoteAnswered(seat, picksUp ? kDkAnswerYes : kDkAnswerNo, picksUp, events);
}

bool DoppelkopfRounds::EverySeatComputer() const {
    for (int seat = 0; seat < kRoundSeats; ++seat)
        if (!table_->seatIsComputer[seat])
            return false;
    return true;
}

bool DoppelkopfRounds::PlayComputerMove(std::vector<FourSeatEvent>& events) {
    // One call takes at most one step, either a single answer or a single step of the table. False
    // means that nothing was done, for instance because a person is due.
    if (!table_ || !table_->player || !IsBidding())
        return false;
    // The count has to be moved to the current question before the due seat is worked out and
    // judged.
    Follow();
    const int seat = SeatToMove();
    // No seat is due when the round is over or the phase is not one the seats answer. The table
    // steps on by itself only if no person is there to do it, or if the persons passed beforehand.
    if (seat < 0) {
        if (!personsPassed_ && !EverySeatComputer())
            return false;
        StepComputerTable(events);
        return true;
    }
    const int question = question_;
    // The asking seat in the card exchange is let through even when a person holds it, because it
    // has nothing to decide.
    if (!table_->seatIsComputer[seat] &&
        !(question == kDkPhaseExchange && seat == table_->exchangeSeat))
        return personsPassed_ && CountPassedPerson(seat, events);
    if (question == kDkPhaseExchange) {
        AnswerPickUp(seat, events);
        return true;
    }
    // Read before NoteAnswered, since this marks the seat as judged for the deal.
    const auto word = static_cast<GameTypeWord>(table_->GetSeatReservation(seat));
    const bool settles = question != kDkPhaseReservations && ComputerWordSettles(question, word);
    NoteAnswered(seat, static_cast<int>(word), settles, events);
    return true;
}

// The person's hand is judged as every seat's is when the reservations are read; nobody asks it
// to pick up, so its answer there stays unset.
bool DoppelkopfRounds::CountPassedPerson(int seat, std::vector<FourSeatEvent>& events) {
    if (question_ == kDkPhaseReservations) {
        NoteAnswered(seat, table_->GetSeatReservation(seat), false, events);
        return true;
    }
    // Only the event and the count record this "No"; no bid is set at the table.
    if (question_ == kDkPhaseExchange) {
        NoteAnswered(seat, kDkAnswerNo, false, events);
        return true;
    }
    // In the required-solo and solo questions the seat is not counted, so PlayComputerMove answers
    // false and the round stands still.
    return false;
}

// Every seat answered where no person sits: the reservations are read (the next question
// may be the card exchange), or the exchange is stepped, and the chosen game starts.
void DoppelkopfRounds::StepComputerTable(std::vector<FourSeatEvent>& events) {
    if (question_ != kDkPhaseExchange) {
        table_->StepBidding(0);
        // The exchange needs a round of its own, so the count is reset and the next calls ask the
        // seats. From another phase the game starts at once, without a further round.
        if (table_->biddingPhase == kDkPhaseExchange) {
            Follow();
            return;
        }
        StartChosenGame(events);
        return;
    }
    const int answer = table_->StepBidding(table_->exchangeSeat);
    if (answer == kRoundExchangeTaken) {
        // Both are filled by the exchange and not used afterwards; the call is made for its effect
        // on the table.
        std::uint8_t cards[4] = {};
        int partner = -1;
        table_->ExchangeCards(cards, &partner);
    } else if (answer != kRoundExchangeRefused ||
               !table_->fourSeatRules || table_->fourSeatRules->exchangeRule !=
                                             kRoundPlayRefusedExchange) {
        // Nobody picked up and the rules end the deal.
        ended_ = true;
        // Seat -1 and word 0 report that no game was chosen. While the question stays the same,
        // ended_ also keeps the next PlayComputerMove from stepping the table again.
        events.push_back(RoundEvent(FourSeatEventKind::kGameChosen, -1, 0));
        return;
    }
    StartChosenGame(events);
}

void DoppelkopfRounds::StartChosenGame(std::vector<FourSeatEvent>& events) {
    table_->FinishReservations();
    // Finishing may change the phase. The count is moved over before ended_ is set below, as a
    // later Follow would clear the mark and IsCountCurrent would ignore it.
    Follow();
    if (!table_->playStarted) {
        ended_ = true;
        events.push_back(RoundEvent(FourSeatEventKind::kGameChosen, -1, 0));
        return;
    }
    // A throw-in is credited to the seat that threw its cards in, not to the declarer.
    const bool throwIn = table_->biddingPhase == kDkPhaseThrowIn;
    events.push_back(RoundEvent(FourSeatEventKind::kGameChosen,
                           throwIn ? table_->throwInSeat : table_->player->declarer,
                           static_cast<int>(table_->player->gameType.word)));
}

bool DoppelkopfRounds::TakeRemoteAnswer(int question, int seat, int answer,
                                        std::vector<FourSeatEvent>& events) {
    if (!table_ || !IsRoundSeat(seat))
        return false;
    // The question passed in decides, not the table's own, so a late answer is still taken for the
    // question it belongs to. The round's count is not touched.
    if (question == kDkPhaseReservations) {
        table_->TakeReservationAnswer(seat, answer);
        // The event carries the word read back from the table, not the number that arrived.
        events.push_back(
            RoundEvent(FourSeatEventKind::kAnswered, seat, table_->GetSeatReservation(seat)));
        return true;
    }
    if ((question != kDkPhaseRequiredSolo && question != kDkPhaseSolo) ||
        (answer != kDkAnswerYes && answer != kDkAnswerNo))
        return false;
    table_->SetBid(seat, answer);
    events.push_back(RoundEvent(FourSeatEventKind::kAnswered, seat, answer));
    return true;
}

int DoppelkopfRounds::ReportSeatAnswer(int seat) {
    return table_ ? table_->GetSeatReservation(seat) : 0;
}

// ---- the table's steps between the rounds ---------------------------------------------------

int DoppelkopfRounds::NameOwedSolo() {
    int seat = -1;
    // The seat is range-checked before it is used as an index below.
    if (!table_ || !table_->CheckFinalSoloRound(&seat) || !IsRoundSeat(seat))
        return -1;
    // A person has to name the solo itself and gets the phase for that; for a computer seat the
    // bidding begins from its start.
    table_->EnterBiddingPhase(table_->seatIsComputer[seat] ? kDkPhaseNotStarted
                                                           : kDkPhaseHumanNames);
    return seat;
}

bool DoppelkopfRounds::TakeReportedPass(int seat, std::vector<FourSeatEvent>& events) {
    if (!table_ || !IsRoundSeat(seat))
        return false;
    table_->SetBid(seat, kDkAnswerPass);
    events.push_back(RoundEvent(FourSeatEventKind::kAnswered, seat, kDkAnswerPass));
    return true;
}

bool DoppelkopfRounds::TakeReportedReservation(int seat, std::vector<FourSeatEvent>& events) {
    if (!table_ || !table_->TakeJudgedReservation(seat))
        return false;
    // Read only after the controller has taken the reservation, so the word is the one the hand
    // was judged for.
    events.push_back(
        RoundEvent(FourSeatEventKind::kAnswered, seat, table_->SeatReservationWord(seat)));
    return true;
}

DoppelkopfStep DoppelkopfRounds::StepAfterRound(int* partner, std::vector<FourSeatEvent>& events) {
    *partner = -1;
    if (!table_ || !table_->player)
        return DoppelkopfStep::kNextQuestion;
    const int answer = table_->StepBidding(0);
    // The phase reached is looked at first: the step's answer is used only if the table is now in
    // the card exchange.
    switch (table_->biddingPhase) {
    case kDkPhaseSettled:
        return DoppelkopfStep::kSettled;
    case kDkPhaseThrowIn:
        events.push_back(RoundEvent(FourSeatEventKind::kGameChosen, table_->throwInSeat, 0));
        return DoppelkopfStep::kThrownIn;
    case kDkPhaseExchange:
        break;
    default:
        return DoppelkopfStep::kNextQuestion;
    }
    switch (answer) {
    case 0:
        return DoppelkopfStep::kNextQuestion;
    case 1:
        return DoppelkopfStep::kChooseCards;
    case kRoundExchangeTaken: {
        std::uint8_t cards[4] = {};
        table_->ExchangeCards(cards, partner);
        return DoppelkopfStep::kCardsExchanged;
    }
    // With exchangeSeat still 0 to 3 the deal is marked unplayed; with -1 it is not, and a game
    // can follow.
    default:
        // An exchange still offered ends the deal; one called off leaves a normal game.
        unplayed_ = IsRoundSeat(table_->exchangeSeat);
        return DoppelkopfStep::kNobodyPickedUp;
    }
}

bool DoppelkopfRounds::HandOverCards(const FourSeatMove& move, std::vector<FourSeatEvent>& events) {
    // The controller is called last, so a move of another kind never reaches the exchange, and a
    // refusal leaves no event behind.
    if (!table_ || move.kind != FourSeatMoveKind::kExchange ||
        !table_->ReceiveExchange(move.seat, move.cards))
        return false;
    events.push_back(RoundEvent(FourSeatEventKind::kAnswered, move.seat, move.value));
    return true;
}

DoppelkopfChoice DoppelkopfRounds::ChooseGame(const FourSeatMove& move, int* partner,
                                              std::vector<FourSeatEvent>& events) {
    *partner = -1;
    if (!table_ || move.kind != FourSeatMoveKind::kGameChoice)
        return DoppelkopfChoice::kRefused;
    const auto word = static_cast<GameTypeWord>(move.value);
    // The throw-in and the exchange are sorted out first, because each has its own call at the
    // controller and may end the deal.
    if (word == kModThrowIn) {
        if (!table_->DeclareHumanThrowIn())
            return DoppelkopfChoice::kRefused;
        events.push_back(RoundEvent(FourSeatEventKind::kGameChosen, move.seat, move.value));
        unplayed_ = true;
        return DoppelkopfChoice::kThrownIn;
    }
    if (word == kModExchange) {
        // Three results share this number: the refusal value, a seat from 0 to 3 that picked up,
        // or another value for nobody. The refusal is tested first, so that partner stays -1 and
        // no event is sent.
        const int seat = table_->OfferHumanExchange();
        if (seat == kExchangeRefused)
            return DoppelkopfChoice::kRefused;
        events.push_back(RoundEvent(FourSeatEventKind::kGameChosen, move.seat, move.value));
        *partner = seat;
        if (IsRoundSeat(seat))
            return DoppelkopfChoice::kPartnerPickedUp;
        // As in StepAfterRound, an exchange still on offer ends the deal.
        unplayed_ = IsRoundSeat(table_->exchangeSeat);
        return DoppelkopfChoice::kNobodyPickedUp;
    }
    if (!table_->SetHumanGameType(GameType{move.suit, word}))
        return DoppelkopfChoice::kRefused;
    events.push_back(RoundEvent(FourSeatEventKind::kGameChosen, move.seat, move.value));
    return DoppelkopfChoice::kGameSet;
}

bool DoppelkopfRounds::EndBidding() {
    if (!table_)
        return false;
    table_->FinishReservations();
    // Started play alone is not enough: a thrown-in deal can also be marked as started, so
    // EndsUnplayed is asked as well.
    return table_->playStarted && !EndsUnplayed();
}
