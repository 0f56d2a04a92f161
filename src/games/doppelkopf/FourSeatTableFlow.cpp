// The four-seat table flow runs the Doppelkopf level of the controllers (the base of both
// lines): its body lives with that level, its words and its shape with the four-seat tables.
#include "games/doppelkopf/FourSeatTableFlow.h"

#include <algorithm>
#include <cstring>

#include "engine/ComputerPlayer.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatAnswers.h"
#include "records/SettingsLayout.h"

namespace {

// The announcement kinds a line takes through Announce: Doppelkopf 0 to 5 and its two shown
// pairs, Schafkopf's doublings 0, 1, 8 and 9.
constexpr int kHighestAnnouncementKind = 9;

} // namespace

FourSeatTableFlow::FourSeatTableFlow(DoppelkopfController* controller) {
    Attach(controller);
}

void FourSeatTableFlow::Attach(FourSeatController* controller) {
    if (controller == base)
        return;
    base = controller;
    table = dynamic_cast<DoppelkopfController*>(controller);
    MakeKeptRounds();
    BeginDeal();
}

void FourSeatTableFlow::SetRounds(FourSeatRounds* bidding) {
    roundsMaker = nullptr;
    keptRounds.reset();
    rounds = bidding;
}

void FourSeatTableFlow::KeepRoundsMadeBy(RoundsMaker maker) {
    if (!maker) {
        SetRounds(nullptr);
        return;
    }
    if (maker == roundsMaker)
        return;
    roundsMaker = maker;
    MakeKeptRounds();
}

// The deal's rounds are made afresh: a deal's rounds remember how far its questions went.
void FourSeatTableFlow::MakeKeptRounds() {
    if (!roundsMaker)
        return;
    keptRounds = table ? roundsMaker(table) : nullptr;
    rounds = keptRounds.get();
}

void FourSeatTableFlow::BeginDeal(Booking how) {
    bookingRule = how;
    BeginDeal();
}

void FourSeatTableFlow::BeginDeal() {
    ended = false;
    dealBooked = {};
    trickBegun = false;
    // A game read back while its closed trick waited to be put away: the controller ended
    // that trick already (a trick it ended is marked complete until the next one begins).
    trickClosed = base && base->trickComplete != 0 && IsTrickFull();
    closedLeader = trickClosed ? base->lastLeader : -1;
    closedWinner = trickClosed ? base->GetTrickLeader() : -1;
    // The trick that decided such a game booked it, with its money, as it closed (a trick of
    // the deal before, left in the places of a new deal, decides nothing: the hands are full).
    booked = moneyBooked = trickClosed && base->IsGameDecided() && NoCardInHand();
    lastCardAnswer = 0;
    claimingSeat = -1;
    text[0] = secondText[0] = '\0';
    events.clear();
}

void FourSeatTableFlow::Deal(bool keepCards) {
    if (base)
        base->NewDeal(keepCards);
    MakeKeptRounds();
    BeginDeal();
}

bool DealGivenHands(FourSeatController& table, const std::uint8_t* const hands[4], int cards,
                    int dealer) {
    const int width = table.handRowWidth;
    if (width <= 0 || width * kTableSeats > kDeckPlaces)
        return false;
    const int copied = cards < width ? cards : width;
    std::memset(table.dealtCards, 0, sizeof table.dealtCards);
    for (int seat = 0; seat < kTableSeats; ++seat)
        std::memcpy(table.dealtCards + seat * width, hands[seat], static_cast<std::size_t>(copied));
    table.dealer = static_cast<std::int16_t>(dealer);
    table.NewDeal(true);
    return true;
}

// ---- whose move ---------------------------------------------------------------------------

FourSeatStage FourSeatTableFlow::Stage() const {
    if (!table || !table->player)
        return base && !booked && !IsGameOver() ? FourSeatStage::kTrickPlay
                                                : FourSeatStage::kGameEnd;
    // A deal booked is over, one ended in its bidding too.
    if (booked)
        return FourSeatStage::kGameEnd;
    if (rounds && rounds->IsBidding())
        return FourSeatStage::kBidding;
    // Before play the bidding is the rounds' (ended: the deal goes unplayed) or, without
    // rounds, the controller's own.
    if (!table->playStarted)
        return rounds ? FourSeatStage::kGameEnd : FourSeatStage::kBidding;
    if (IsDealWithoutPlay(table->player->gameType.word) || IsGameOver())
        return FourSeatStage::kGameEnd;
    return FourSeatStage::kTrickPlay;
}

bool FourSeatTableFlow::InTrickPlay() const {
    return Stage() == FourSeatStage::kTrickPlay;
}

int FourSeatTableFlow::SeatToMove() const {
    switch (Stage()) {
    case FourSeatStage::kBidding:
        return rounds ? rounds->SeatToMove() : -1;
    case FourSeatStage::kTrickPlay:
        return base ? base->SeatDueInTrick() : -1;
    default:
        return -1;
    }
}

bool FourSeatTableFlow::IsComputerSeat(int seat) const {
    return base && IsSeat(seat) && base->seatIsComputer[seat] != 0;
}

bool FourSeatTableFlow::IsPersonNamingGame() const {
    return table && !table->playStarted && table->IsHumanNaming();
}

// ---- the one door -------------------------------------------------------------------------

bool FourSeatTableFlow::IsLegalCard(const FourSeatMove& move) const {
    return table && InTrickPlay() && IsSeat(move.seat) && table->CanPlayCard(move.seat, move.value);
}

bool FourSeatTableFlow::IsLegal(const FourSeatMove& move) const {
    switch (move.kind) {
    case FourSeatMoveKind::kAnswer:
        return Stage() == FourSeatStage::kBidding && rounds && rounds->IsLegal(move);
    case FourSeatMoveKind::kGameChoice:
    case FourSeatMoveKind::kExchange:
        if (DoppelkopfSteps())
            return IsBiddingStepDue(move);
        return Stage() == FourSeatStage::kBidding && rounds && rounds->IsLegal(move);
    case FourSeatMoveKind::kAsk:
    case FourSeatMoveKind::kContinue:
    case FourSeatMoveKind::kOwedSolo:
    case FourSeatMoveKind::kEndBidding:
    case FourSeatMoveKind::kRelayedAnswer:
    case FourSeatMoveKind::kRemoteAnswer:
    case FourSeatMoveKind::kReportedPass:
    case FourSeatMoveKind::kReportedReservation:
    case FourSeatMoveKind::kSettledGame:
    case FourSeatMoveKind::kStandingAnswer:
        return IsBiddingStepDue(move);
    case FourSeatMoveKind::kCard:
        return IsLegalCard(move);
    case FourSeatMoveKind::kAnnouncement:
        return table && InTrickPlay() && move.seat == 0 && table->CanAnnounce(move.value);
    case FourSeatMoveKind::kClaim:
        return table && InTrickPlay() && IsSeat(move.seat) &&
               (move.value == FourSeatMove::kClaimMade ||
                move.value == FourSeatMove::kClaimChecked ||
                move.value == FourSeatMove::kClaimNoted);
    case FourSeatMoveKind::kGiveUp:
        return table && (InTrickPlay() || IsBeforePlay()) && IsSeat(move.seat) &&
               (move.value == FourSeatMove::kGiveUpPlain ||
                move.value == FourSeatMove::kGiveUpAlone ||
                move.value == FourSeatMove::kGiveUpMisplay);
    case FourSeatMoveKind::kConcede:
        // Only to the claim a computer seat just made, and only by a person's seat.
        return table && InTrickPlay() && IsSeat(move.seat) && !IsComputerSeat(move.seat) &&
               move.value != move.seat && move.value == claimingSeat &&
               IsComputerSeat(claimingSeat);
    case FourSeatMoveKind::kAskAnnouncements:
        // Whether a seat announces is its own judgement: the asking is due whenever cards are.
        return table && InTrickPlay() && (move.value == -1 || IsSeat(move.value));
    }
    return false;
}

std::vector<FourSeatMove> FourSeatTableFlow::LegalMoves(int seat) const {
    std::vector<FourSeatMove> moves;
    const FourSeatStage stage = Stage();
    if (stage == FourSeatStage::kBidding)
        return rounds ? rounds->LegalMoves(seat) : moves;
    // A claim waiting for the person's answer is put to it whoever is to move.
    if (IsSeat(seat) && IsLegal(FourSeatMove::Concede(seat, claimingSeat)))
        moves.push_back(FourSeatMove::Concede(seat, claimingSeat));
    if (stage != FourSeatStage::kTrickPlay || !table || !IsSeat(seat) || SeatToMove() != seat)
        return moves;
    for (std::uint8_t card : table->player->seats[seat].hand) {
        const FourSeatMove move = FourSeatMove::Card(seat, card);
        const bool listed = std::any_of(moves.begin(), moves.end(), [&](const FourSeatMove& m) {
            return m.kind == move.kind && m.value == card;
        });
        if (card != 0 && !listed && IsLegal(move))
            moves.push_back(move);
    }
    for (int kind = 0; seat == 0 && kind <= kHighestAnnouncementKind; ++kind)
        if (IsLegal(FourSeatMove::Announcement(seat, kind)))
            moves.push_back(FourSeatMove::Announcement(seat, kind));
    moves.push_back(FourSeatMove::Claim(seat, FourSeatMove::kClaimMade));
    moves.push_back(FourSeatMove::GiveUp(seat, FourSeatMove::kGiveUpPlain));
    return moves;
}

bool FourSeatTableFlow::ApplyCard(const FourSeatMove& move) {
    lastCardAnswer = kHumanCardOutOfTurn;
    if (!InTrickPlay() || !IsSeat(move.seat) || table->SeatDueInTrick() != move.seat)
        return false;
    BeginTrickIfDue();
    const auto& hand = table->player->seats[move.seat].hand;
    if (move.value <= 0 ||
        std::find(std::begin(hand), std::end(hand), move.value) == std::end(hand)) {
        lastCardAnswer = 0;
        return false;
    }
    lastCardAnswer = move.secondCopy ? table->PlayHumanCopy(move.value, move.seat, true)
                                     : table->PlayHumanCard(move.value, move.seat);
    if (lastCardAnswer != 1)
        return false;
    Note(FourSeatEventKind::kCardPlayed, move.seat, move.value);
    CloseTrickIfFull();
    return true;
}

// A person's claim is checked against the cards; a computer seat claims by its own judgement
// of its cards, and the table takes its claim as made (a check of it still answers whether
// the cards take every trick left). A noted claim is recorded whatever the cards.
bool FourSeatTableFlow::ApplyClaim(const FourSeatMove& move) {
    if (!IsLegal(move))
        return false;
    const bool made = move.value == FourSeatMove::kClaimMade;
    const bool takenAsMade =
        (made && IsComputerSeat(move.seat)) || move.value == FourSeatMove::kClaimNoted;
    if (!takenAsMade && !table->CanClaimRest(move.seat))
        return false;
    Note(FourSeatEventKind::kClaimed, move.seat, move.value);
    if (move.value == FourSeatMove::kClaimChecked)
        return true;
    table->RecordClaim(false, move.seat);
    // The claim is answered: no seat gives up to it any more.
    if (claimingSeat == move.seat)
        claimingSeat = -1;
    if (made) {
        // The rest is booked to the claimer's party (against the seat the line names, or the
        // claimer's own when every seat plays on one side): the game is decided and no card
        // is played after it.
        const int against = table->RestAgainst(move.seat, -1);
        table->ClaimRest(IsSeat(against) ? against : move.seat);
        ended = true;
        BookDecidedGame();
    }
    return true;
}

bool FourSeatTableFlow::IsBeforePlay() const {
    return table && !booked && !table->playStarted;
}

// The cards not yet taken, a full trick still on the table among them, go against the seat
// that gives up; the game is decided. A deal given up before play ends as it stands.
bool FourSeatTableFlow::ApplyGiveUp(const FourSeatMove& move) {
    if (!IsLegal(move))
        return false;
    const bool done =
        IsBeforePlay() ||
        (move.value == FourSeatMove::kGiveUpMisplay
             ? table->ClaimRest(move.seat)
             : table->AwardRemainingPoints(move.seat, move.value == FourSeatMove::kGiveUpAlone));
    if (!done)
        return false;
    Note(FourSeatEventKind::kGaveUp, move.seat, move.value);
    ended = true;
    BookDecidedGame();
    return true;
}

// Giving up to a claim grants it: the rest goes against the seat the line names for a conceded
// claim (the claimer's side takes it) and the game is booked as the game it was, with its parties
// as they stood (a marriage stays a marriage with the partner it found). It is no lost solo of
// the seat that gives up: that seat played none.
bool FourSeatTableFlow::ApplyConcession(const FourSeatMove& move) {
    if (!IsLegal(move) ||
        !table->AwardRemainingPoints(table->RestAgainst(move.value, move.seat), false))
        return false;
    Note(FourSeatEventKind::kConceded, move.seat, move.value);
    claimingSeat = -1;
    ended = true;
    BookDecidedGame();
    return true;
}

bool FourSeatTableFlow::Apply(const FourSeatMove& move) {
    if (!table || !table->player)
        return false;
    switch (move.kind) {
    case FourSeatMoveKind::kAnswer:
    case FourSeatMoveKind::kGameChoice:
    case FourSeatMoveKind::kExchange:
        if (move.kind != FourSeatMoveKind::kAnswer && DoppelkopfSteps())
            return ApplyBiddingStep(move);
        if (Stage() != FourSeatStage::kBidding || !rounds || !rounds->Apply(move, events))
            return false;
        BookIfUnplayed();
        return true;
    case FourSeatMoveKind::kAsk:
    case FourSeatMoveKind::kContinue:
    case FourSeatMoveKind::kOwedSolo:
    case FourSeatMoveKind::kEndBidding:
    case FourSeatMoveKind::kRelayedAnswer:
    case FourSeatMoveKind::kRemoteAnswer:
    case FourSeatMoveKind::kReportedPass:
    case FourSeatMoveKind::kReportedReservation:
    case FourSeatMoveKind::kSettledGame:
    case FourSeatMoveKind::kStandingAnswer:
        return ApplyBiddingStep(move);
    case FourSeatMoveKind::kCard:
        return ApplyCard(move);
    case FourSeatMoveKind::kAnnouncement:
        if (!IsLegal(move) || !table->Announce(move.value))
            return false;
        Note(FourSeatEventKind::kAnnounced, move.seat, move.value);
        return true;
    case FourSeatMoveKind::kClaim:
        return ApplyClaim(move);
    case FourSeatMoveKind::kGiveUp:
        return ApplyGiveUp(move);
    case FourSeatMoveKind::kConcede:
        return ApplyConcession(move);
    case FourSeatMoveKind::kAskAnnouncements:
        if (!IsLegal(move))
            return false;
        AskComputerAnnouncements(move.value);
        return true;
    }
    return false;
}

const FourSeatEvent* FourSeatTableFlow::ApplyAndFind(const FourSeatMove& move,
                                                     FourSeatEventKind led) {
    const std::size_t told = events.size();
    return Apply(move) ? FindEvent(events, told, led) : nullptr;
}

// ---- the computer seats ---------------------------------------------------------------------

int FourSeatTableFlow::AnnouncementCount() const {
    return table && table->player
               ? std::clamp<int>(table->player->announcementCount, 0, kMaxAnnouncements)
               : 0;
}

void FourSeatTableFlow::NoteAnnouncements(int count) {
    const int now = AnnouncementCount();
    for (int i = count; i < now; ++i)
        Note(FourSeatEventKind::kAnnounced, table->player->announcements[i].seat,
             table->player->announcements[i].kind);
}

void FourSeatTableFlow::NoteComputerStep(int seat, int announcementsBefore) {
    NoteAnnouncements(announcementsBefore);
    if (IsSeat(seat) && base->GetTrickCard(seat) != 0)
        Note(FourSeatEventKind::kCardPlayed, seat, base->GetTrickCard(seat));
    if (IsSeat(claimingSeat))
        Note(FourSeatEventKind::kClaimed, claimingSeat, 1);
}

bool FourSeatTableFlow::PlayComputerMove(FourSeatPace pace) {
    if (pace == FourSeatPace::kSeatsBeforePerson)
        return !StepSeatsBeforePerson();
    if (pace == FourSeatPace::kRestOfTrick)
        return !StepRestOfTrick();
    if (!table || !table->player)
        return false;
    const FourSeatStage stage = Stage();
    if (stage == FourSeatStage::kBidding) {
        if (!rounds || !rounds->PlayComputerMove(events))
            return false;
        BookIfUnplayed();
        return true;
    }
    const int seat = SeatToMove();
    if (stage != FourSeatStage::kTrickPlay || !IsComputerSeat(seat))
        return false;
    BeginTrickIfDue();
    const int announcements = AnnouncementCount();
    if (table->PlayDueComputerSeat(text, secondText, &claimingSeat) != seat ||
        table->GetTrickCard(seat) == 0)
        return false;
    NoteComputerStep(seat, announcements);
    CloseTrickIfFull();
    return true;
}

bool FourSeatTableFlow::StepSeatsBeforePerson() {
    if (!base)
        return true;
    // A finished trick is cleared by the step before its first card, which begins the trick.
    const bool clears = base->trickComplete != 0;
    const bool done = TellComputerStep(clears, &FourSeatController::StepComputerPlay);
    if (clears)
        trickClosed = false;
    trickBegun = true;
    return done;
}

bool FourSeatTableFlow::StepRestOfTrick() {
    if (!base || IsTrickClosed())
        return true;
    // The step after the trick's last card closes it: the table shows that card first, from
    // the seat that played it.
    if (IsTrickFull()) {
        CloseTrickIfFull();
        return true;
    }
    return TellComputerStep(false, &FourSeatController::PlayRestOfTrick);
}

// Runs one of the controller's steps of the computer seats and tells the card it played (the
// seat whose place was empty before, or every place when the step clears the trick first) and
// the announcements it made.
bool FourSeatTableFlow::TellComputerStep(bool clearsFirst, ComputerStep step) {
    int cards[4];
    for (int seat = 0; seat < 4; ++seat)
        cards[seat] = clearsFirst ? 0 : base->GetTrickCard(seat);
    const int announcements = AnnouncementCount();
    const bool done = (base->*step)(text, secondText, &claimingSeat);
    int played = -1;
    for (int seat = 0; seat < 4; ++seat)
        if (cards[seat] == 0 && base->GetTrickCard(seat) != 0)
            played = seat;
    NoteComputerStep(played, announcements);
    if (played >= 0 && step == &FourSeatController::StepComputerPlay)
        CloseTrickIfFull();
    return done;
}

void FourSeatTableFlow::AskComputerAnnouncements(int skippedSeat) {
    if (!table || !table->player)
        return;
    const int announcements = AnnouncementCount();
    table->CollectAnnouncements(text, skippedSeat);
    NoteAnnouncements(announcements);
}

// ---- the tricks -----------------------------------------------------------------------------

bool FourSeatTableFlow::IsTrickFull() const {
    if (!base || !IsSeat(base->GetTrickLeader()))
        return false;
    for (int seat = 0; seat < 4; ++seat)
        if (base->GetTrickCard(seat) == 0)
            return false;
    return true;
}

bool FourSeatTableFlow::NoCardInHand() const {
    return base && std::all_of(base->hands, std::end(base->hands),
                               [](std::uint8_t card) { return card == 0; });
}

void FourSeatTableFlow::BeginTrickIfDue() {
    if (!base)
        return;
    if (IsTrickClosed()) {
        base->BeginTrick(true);
        trickClosed = false;
        trickBegun = true;
        return;
    }
    // No closed trick lies in the places (a new deal emptied them): none waits any more.
    trickClosed = false;
    if (trickBegun)
        return;
    // A trick under way (a game read back in the middle of one) was begun before.
    for (int seat = 0; seat < 4; ++seat)
        if (base->GetTrickCard(seat) != 0) {
            trickBegun = true;
            return;
        }
    base->BeginTrick(true);
    trickBegun = true;
}

void FourSeatTableFlow::CloseTrickIfFull() {
    if (!base || trickClosed || !IsTrickFull())
        return;
    closedLeader = base->GetTrickLeader();
    bool changed = false;
    base->EndTrick(&changed);
    closedWinner = table && table->player ? table->player->leader : base->GetTrickLeader();
    trickClosed = true;
    trickBegun = false;
    Note(FourSeatEventKind::kTrickWon, closedWinner, changed ? 1 : 0);
    if (IsGameOver())
        BookDecidedGame();
}

int FourSeatTableFlow::TrickWinner() const {
    return IsTrickClosed() ? closedWinner : -1;
}

void FourSeatTableFlow::PutAway() {
    if (!base)
        return;
    // A full trick read back from before its end was ended here (a game saved while it
    // waited by a table that ended tricks at Put Away).
    if (!IsGameOver())
        CloseTrickIfFull();
    if (!IsTrickClosed())
        return;
    // The trick that decided the game waits no more, but its cards stay to be read.
    if (!IsGameOver())
        base->ClearTrick();
    trickClosed = false;
}

bool FourSeatTableFlow::ClosesTrick(int seat) const {
    const int leader = base ? base->GetTrickLeader() : -1;
    return FourSeatController::PlaceInTrick(seat, leader) == kTableSeats - 1;
}

std::vector<FourSeatMove> FourSeatTableFlow::TrickCards() const {
    std::vector<FourSeatMove> cards;
    if (!base)
        return cards;
    // A leader out of range (a damaged save) still shows what lies in the trick.
    const int leader = IsTrickClosed() ? closedLeader : base->GetTrickLeader();
    const int first = IsSeat(leader) ? leader : 0;
    for (int n = 0; n < 4; ++n) {
        const int seat = (first + n) % 4;
        if (const int card = base->GetTrickCard(seat))
            cards.push_back(FourSeatMove::Card(seat, card));
    }
    return cards;
}

bool FourSeatTableFlow::IsGameOver() const {
    return ended || (base && base->IsGameDecided());
}

// ---- the deal played on by itself ------------------------------------------------------------

FourSeatChoice FourSeatComputerChooser::Choose(FourSeatTableFlow& flow, int seat) {
    return flow.Stage() == FourSeatStage::kBidding || flow.IsComputerSeat(seat)
               ? FourSeatChoice::Computer()
               : FourSeatChoice::Stop();
}

FourSeatChoice FourSeatOneComputerMove::Choose(FourSeatTableFlow&, int) {
    return moved ? FourSeatChoice::Stop() : FourSeatChoice::Computer();
}

bool FourSeatOneComputerMove::Moved(FourSeatTableFlow&, const FourSeatPlayed&) {
    moved = true;
    return false;
}

bool FourSeatOneComputerMove::Play(FourSeatTableFlow& flow) {
    FourSeatOneComputerMove one;
    flow.PlayUntil(one);
    return one.moved;
}

FourSeatChoice FourSeatScreenStep::Choose(FourSeatTableFlow&, int) {
    return stepped ? FourSeatChoice::Stop() : FourSeatChoice::Computer();
}

bool FourSeatScreenStep::Moved(FourSeatTableFlow&, const FourSeatPlayed&) {
    stepped = true;
    return false;
}

bool FourSeatScreenStep::Play(FourSeatTableFlow& flow, FourSeatPace which) {
    FourSeatScreenStep step(which);
    flow.PlayUntil(step);
    return step.stepped;
}

FourSeatPlayEnd FourSeatTableFlow::PlayUntil(FourSeatChooser& chooser, int mostMoves) {
    // At the screen's pace the trick's places are the screen's: a closed trick stays lying.
    const FourSeatPace pace = chooser.Pace();
    // A controller of neither line (a table's stand-in) takes no move through the flow but
    // the table's steps at the screen.
    if (pace == FourSeatPace::kDeal && (!table || !table->player))
        return Stage() == FourSeatStage::kGameEnd ? FourSeatPlayEnd::kGameEnd
                                                  : FourSeatPlayEnd::kNoMove;
    for (int moves = 0;;) {
        const FourSeatStage stage = Stage();
        const int seat = SeatToMove();
        if (pace == FourSeatPace::kDeal && stage != FourSeatStage::kBidding && seat < 0) {
            // No seat to move: a closed trick waits (a full trick read back before its end is
            // closed now), or the game is decided.
            if (stage == FourSeatStage::kTrickPlay)
                CloseTrickIfFull();
            const int winner = TrickWinner();
            if (winner >= 0)
                chooser.TrickClosed(*this, winner);
            if (Stage() == FourSeatStage::kGameEnd)
                return FourSeatPlayEnd::kGameEnd;
            if (winner < 0)
                return FourSeatPlayEnd::kStalled;
            PutAway();
            if (IsTrickClosed())
                return FourSeatPlayEnd::kStalled;
            continue;
        }
        const FourSeatChoice choice = chooser.Choose(*this, seat);
        if (choice.kind == FourSeatChoice::Kind::kStop)
            return FourSeatPlayEnd::kStopped;
        if (moves++ >= mostMoves)
            return FourSeatPlayEnd::kStalled;
        bool card = false;
        int movedSeat = seat;
        switch (choice.kind) {
        case FourSeatChoice::Kind::kStop:
            break;
        case FourSeatChoice::Kind::kComputer: {
            const std::size_t told = events.size();
            while (!PlayComputerMove(pace))
                if (!chooser.AskAgain(*this, seat))
                    return FourSeatPlayEnd::kNoMove;
            card = stage == FourSeatStage::kTrickPlay;
            // A screen step plays the seat whose place it finds empty (none: the seat held its
            // card back for the person's answer to its announcement).
            if (pace != FourSeatPace::kDeal) {
                const FourSeatEvent* played =
                    FindEvent(events, told, FourSeatEventKind::kCardPlayed);
                movedSeat = played ? played->seat : -1;
                card = played != nullptr;
            }
            break;
        }
        case FourSeatChoice::Kind::kMove:
            if (!Apply(choice.move))
                return FourSeatPlayEnd::kRefused;
            card =
                stage == FourSeatStage::kTrickPlay && choice.move.kind == FourSeatMoveKind::kCard;
            break;
        }
        const FourSeatPlayed played{stage, movedSeat,
                                    card && IsSeat(movedSeat) ? base->GetTrickCard(movedSeat) : 0};
        if (!chooser.Moved(*this, played))
            return FourSeatPlayEnd::kStopped;
    }
}

// ---- the end of the game ----------------------------------------------------------------------

bool FourSeatTableFlow::BookGame() {
    if (!base || booked)
        return false;
    base->EndGame();
    booked = true;
    dealBooked.gameBooked = true;
    const int declarer = table && table->player ? table->player->declarer : -1;
    Note(FourSeatEventKind::kBooked, IsSeat(declarer) ? declarer : -1,
         table ? table->bill.value : 0);
    return true;
}

template <class Settle> void FourSeatTableFlow::SettleMoney(DealBooking& done, Settle settle) {
    SettleDealMoney(base->settings, done, settle);
    moneyBooked = true;
    dealBooked.moneyBooked = true;
    dealBooked.cashChange += done.cashChange;
    dealBooked.solvent = dealBooked.solvent && done.solvent;
}

std::int32_t FourSeatTableFlow::TableStake() const {
    if (!base || !base->settings || base->IsOpenSeries())
        return 0;
    return GameMoney(*base->settings, base->room, base->settings->roomStake);
}

DealBooking FourSeatTableFlow::BookWithMoney(bool money, std::int32_t stake) {
    DealBooking done;
    done.gameBooked = BookGame();
    if (money && booked && !moneyBooked)
        SettleMoney(done, [&] { return base->BookPubCash(0, stake, false, CashCause::kGame); });
    return done;
}

DealBooking FourSeatTableFlow::BookDeal() {
    if (bookingRule == Booking::kNothing)
        return {};
    const bool money = bookingRule == Booking::kGameAndMoney;
    return BookWithMoney(money, money ? TableStake() : 0);
}

void FourSeatTableFlow::BookDecidedGame() {
    BookDeal();
}

void FourSeatTableFlow::BookIfUnplayed() {
    if (rounds && rounds->EndsUnplayed())
        BookDeal();
}

DealBooking FourSeatTableFlow::LeaveDeal(TablePhase tablePhase, int room, std::int32_t stake) {
    DealBooking done;
    if (!base)
        return done;
    // A game decided through the door (a claim, a give-up, a concession) and left before the
    // table booked it is over already: nothing is given up; it is booked as its own end books
    // it, with the game's money, once.
    if (ended && !booked)
        return BookWithMoney(true, stake);
    if (!base->LeavingGivesUpGame(tablePhase, room)) {
        SettleMoney(done, [&] { return base->SettlePubEvent(0, tablePhase, room, stake); });
        return done;
    }
    if (!booked) {
        const std::int32_t before = base->ListedGames();
        if (before < 0)
            return done;
        base->GiveUpLeftGame();
        done.gameBooked = BookGame();
        // Nothing of a game that could not be listed is settled, never the game before it.
        const std::int32_t after = base->ListedGames();
        if (after < 0 || after == before)
            moneyBooked = true;
    }
    if (!moneyBooked)
        SettleMoney(done, [&] { return base->BookPubCash(0, 0, false, CashCause::kLeaving); });
    return done;
}

// ---- the bidding at a table a person sits at ---------------------------------------------------

FourSeatChoice FourSeatAnswerListener::Choose(FourSeatTableFlow& flow, int seat) {
    if (flow.Stage() != FourSeatStage::kBidding || !flow.IsComputerSeat(seat))
        return FourSeatChoice::Stop();
    Answering(flow, seat);
    return FourSeatChoice::Computer();
}

bool FourSeatAnswerListener::Moved(FourSeatTableFlow& flow, const FourSeatPlayed& played) {
    return Answered(flow, played.seat);
}

bool FourSeatTableFlow::Ask(const FourSeatMove& move) {
    rounds->StartAsking(move.value != 0);
    return true;
}

bool FourSeatTableFlow::NextQuestion() {
    return rounds->NextQuestion(events);
}

// Refused, nothing told, when no seat owes a solo: the rounds judge it.
bool FourSeatTableFlow::NameOwedSolo() {
    const int seat = rounds->NameOwedSolo();
    if (!IsSeat(seat))
        return false;
    Note(FourSeatEventKind::kOwedSolo, seat, 0);
    return true;
}

// Always taken: the rounds end their bidding (or answer that no card is played), and the deal
// they ended unplayed is booked; the outcome is told after the step's own events and before
// the booking.
bool FourSeatTableFlow::EndBidding() {
    const bool plays = rounds->EndBidding();
    Note(FourSeatEventKind::kBiddingOver, -1, plays ? 1 : 0);
    BookIfUnplayed();
    return true;
}

// ---- the Doppelkopf bidding's own steps ---------------------------------------------------------

DoppelkopfRounds* FourSeatTableFlow::DoppelkopfSteps() const {
    return dynamic_cast<DoppelkopfRounds*>(rounds);
}

// The steps whose rule the controller judges as it takes them (the game named, the cards
// given back, the exchange's outcome) are told due by where the deal stands: before play,
// with rounds that have the step. The asking and the end of the bidding are every line's
// and are taken whenever the flow has rounds (an end asked again after the deal ended its
// bidding answers that no card is played).
bool FourSeatTableFlow::IsBiddingStepDue(const FourSeatMove& move) const {
    if (!table || !table->player || !rounds)
        return false;
    if (move.kind == FourSeatMoveKind::kAsk || move.kind == FourSeatMoveKind::kEndBidding)
        return true;
    // A seat's word is reported whenever the director asks for it (the rounds keep it).
    if (move.kind == FourSeatMoveKind::kStandingAnswer)
        return DoppelkopfSteps() && IsSeat(move.seat);
    if (booked || table->playStarted)
        return false;
    switch (move.kind) {
    case FourSeatMoveKind::kReportedPass:
    case FourSeatMoveKind::kReportedReservation:
        return IsSeat(move.seat);
    case FourSeatMoveKind::kContinue:
    case FourSeatMoveKind::kOwedSolo:
        return true;
    case FourSeatMoveKind::kSettledGame:
        return DoppelkopfSteps() && move.seat >= -1 && move.seat < 4;
    default:
        return DoppelkopfSteps() && IsSeat(move.seat);
    }
}

bool FourSeatTableFlow::ApplyBiddingStep(const FourSeatMove& move) {
    if (!IsBiddingStepDue(move))
        return false;
    bool taken = false;
    switch (move.kind) {
    case FourSeatMoveKind::kGameChoice:
        taken = ChooseGame(move);
        break;
    case FourSeatMoveKind::kExchange:
        taken = HandOverCards(move);
        break;
    case FourSeatMoveKind::kAsk:
        return Ask(move); // the asking books nothing
    case FourSeatMoveKind::kContinue:
        taken = DoppelkopfSteps() ? StepAfterRound() : NextQuestion();
        break;
    case FourSeatMoveKind::kOwedSolo:
        taken = NameOwedSolo();
        break;
    case FourSeatMoveKind::kEndBidding:
        return EndBidding(); // books the deal it ends unplayed itself
    case FourSeatMoveKind::kStandingAnswer:
        DoppelkopfSteps()->ReportSeatAnswer(move.seat);
        return true; // a word that stands books nothing
    case FourSeatMoveKind::kSettledGame:
        // The answers become those that settle on the game; then the bidding ends with it.
        return table->TakeSettledGame(move.seat,
                                      GameType{move.suit, static_cast<GameTypeWord>(move.value)},
                                      move.partner) &&
               EndBidding();
    case FourSeatMoveKind::kRelayedAnswer:
        taken = ApplyRelayed(move);
        break;
    case FourSeatMoveKind::kRemoteAnswer:
        taken = TakeRemoteAnswer(move);
        break;
    case FourSeatMoveKind::kReportedPass:
        taken = rounds->TakeReportedPass(move.seat, events);
        break;
    case FourSeatMoveKind::kReportedReservation:
        taken = rounds->TakeReportedReservation(move.seat, events);
        break;
    default:
        break;
    }
    if (!taken)
        return false; // a step refused changed nothing
    BookIfUnplayed();
    return true;
}

bool FourSeatTableFlow::StepAfterRound() {
    DoppelkopfRounds* steps = DoppelkopfSteps();
    if (!steps)
        return false;
    int partner = -1;
    const DoppelkopfStep step = steps->StepAfterRound(&partner, events);
    Note(FourSeatEventKind::kRoundStepped, partner, static_cast<int>(step));
    return true;
}

bool FourSeatTableFlow::ChooseGame(const FourSeatMove& move) {
    DoppelkopfRounds* steps = DoppelkopfSteps();
    if (!steps)
        return false;
    int partner = -1;
    const DoppelkopfChoice choice = steps->ChooseGame(move, &partner, events);
    if (choice == DoppelkopfChoice::kRefused)
        return false;
    Note(FourSeatEventKind::kGameNamed, partner, static_cast<int>(choice));
    return true;
}

bool FourSeatTableFlow::HandOverCards(const FourSeatMove& move) {
    DoppelkopfRounds* steps = DoppelkopfSteps();
    return steps && steps->HandOverCards(move, events);
}

bool FourSeatTableFlow::ApplyRelayed(const FourSeatMove& move) {
    DoppelkopfRounds* steps = DoppelkopfSteps();
    return steps && steps->ApplyRelayed(FourSeatMove::Answer(move.seat, move.value), events);
}

bool FourSeatTableFlow::TakeRemoteAnswer(const FourSeatMove& move) {
    DoppelkopfRounds* steps = DoppelkopfSteps();
    return steps && steps->TakeRemoteAnswer(move.question, move.seat, move.value, events);
}
