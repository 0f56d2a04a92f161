// The Doppelkopf table before play: the 48 (or 40) cards dealt, the seats' reservations with
// the questions that follow them (required solo, solo, marriage), the card exchange of a seat
// with few trumps, the throw-in, and the start of play once the reservations are settled.
#include <algorithm>
#include <cstring>

#include "engine/SeatBlock.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"

namespace {
constexpr int kSuitBlock = 6;             // places of one suit in a deck half
// 4 * 6 = 24 places; the two halves together fill the 48 places of hands that NewDeal lays out.
constexpr int kDeckHalf = 4 * kSuitBlock; // every card once
constexpr int kPartnerSuitEstimate = 23;  // what the table guesses of the partner's plain suits
constexpr int kKnownVoid = 100;

bool IsSeat(int seat) {
    return seat >= 0 && seat < kTableSeats;
}

// Game bits of a solo (neither the normal game nor the marriage).
bool HasSoloBits(GameTypeWord word) {
    const GameTypeWord bits = word & kGameBitsMask;
    return bits > kWordNormal && bits < kWordMarriage;
}

// Taking away 1 flips the lowest set bit and those below it, so the AND leaves 0 for a single bit:
// 8 & 7 is 0, but 12 & 11 is 8. Zero would pass that test too and is excluded first.
bool IsSingleGameBit(GameTypeWord bits) {
    return bits != 0 && (bits & (bits - 1)) == 0;
}

} // namespace

// A phase above kDkPhaseHumanNames is an earlier phase with that value added, as StepHuman does.
// The range check keeps the recursion one level deep: what is left after the subtraction lies
// below kDkPhaseHumanNames.
bool IsDoppelkopfBiddingPhase(int phase) {
    switch (phase) {
    case kDkPhaseNotStarted:
    case kDkPhaseReservations:
    case kDkPhaseRequiredSolo:
    case kDkPhaseSolo:
    case kDkPhaseMarriage:
    case kDkPhaseSettled:
    case kDkPhaseExchange:
    case kDkPhaseThrowIn:
    case kDkPhaseHumanNames:
        return true;
    default:
        // A phase in which the human said "Yes" and names its game.
        return phase > kDkPhaseHumanNames && phase < 2 * kDkPhaseHumanNames &&
               IsDoppelkopfBiddingPhase(phase - kDkPhaseHumanNames) &&
               phase - kDkPhaseHumanNames != kDkPhaseNotStarted;
    }
}

// --- the deal ---

void DoppelkopfController::NewDeal(bool keepCards) {
    stakeState = -1;
    biddingPhase = kDkPhaseReservations;
    announceStop = 0;
    bill.itemCount = 0;
    for (auto& seat : bill.listedSeats)
        seat = -1;
    for (auto& bid : bids)
        bid = 0;
    for (auto& judged : reservationJudged)
        judged = 0;
    diamondAcesSeat = specialPairSeat = -1;
    endOfGame = {};
    // Per suit a block of six places, Nine to Ace; without nines Jack to Ace and an empty sixth
    // place, which the shuffle never fills. The second half repeats the first.
    const bool shortDeck = player && player->IsShortDeck();
    // The clearing matters for the short deck, where the sixth place of each suit is not written
    // below and must read as empty.
    std::memset(hands, 0, sizeof hands);
    for (int suit = 0; suit < 4; ++suit) {
        const int lowest = shortDeck ? 4 : 3;
        // The card code is 8 * suit + step. The Ace of suit 2 is 24 and goes to place 12 + 8 - 3 =
        // 17, or to 16 in the short deck. Five steps, four suits and two halves give its 40 cards.
        for (int step = lowest; step <= 8; ++step)
            hands[kSuitBlock * suit + step - lowest] = static_cast<std::uint8_t>(8 * suit + step);
    }
    std::memcpy(hands + kDeckHalf, hands, kDeckHalf);
    if (player) {
        player->NewDeal(keepCards);
        player->SetDiamondAceSeat(-1);
        player->SetSpecialPairSeat(-1);
    }
    // The base step stands between the laying out of the deck and HandOutCards, which reads hands
    // afterwards; the three must keep this order.
    FourSeatController::NewDeal(keepCards);
    PassDealInfo();
    if (fourSeatRules)
        HandOutCards(fourSeatRules->requiredSoloCount, fourSeatRules->requiredSolos != 0);
    else
        HandOutCards(0, false);
}

// The rows are sorted (empty places last) before they are handed out.
void DoppelkopfController::HandOutCards(int requiredCount, bool requiredOn) {
    // No game is settled yet, so the hands are first evaluated with trump suit 0 and no game word.
    DealRowsToSeats(requiredCount, requiredOn, 0, kWordNone);
}

// Carries the rows of hands over into the SeatBlocks and evaluates each hand for the given trump
// suit and game. The trick is marked complete even without a player.
void DoppelkopfController::DealRowsToSeats(int requiredCount, bool requiredOn, int trumpSuit,
                                           GameTypeWord word) {
    trickComplete = 1;
    if (!player)
        return;
    // The seat after the dealer leads; the searches over the seats start from there.
    player->leader = static_cast<std::int16_t>(SeatAfterDealer(0));
    const int cards = player->GetCardsPerHand();
    for (int seat = 0; seat < kTableSeats; ++seat) {
        player->solosPlayed[seat] = soloCounts[seat];
        SeatBlock& block = player->seats[seat];
        // The first places of the row alone are read, so its cards must stand before its empty
        // places. With 10 cards a hand, the places from 10 on are set to 0.
        for (int p = 0; p < kHandPlaces; ++p)
            block.hand[p] = p < cards && p < handRowWidth ? hands[seat * handRowWidth + p] : 0;
        block.profile = seatProfiles[seat];
        // The hand and the profile must be in the block before it is evaluated.
        player->BuildEvaluation(block, cards, trumpSuit, word, seat);
        player->ComputeRankStats(block);
        // Marks a seat that still owes a required solo: with 1 required and 0 played the flag is
        // 1. NamedWord later turns it into kModSoloChoice on the seat's solo.
        block.leadFlag = requiredOn && soloCounts[seat] < requiredCount ? 1 : 0;
    }
}

void DoppelkopfController::SortHandRow(int seat) {
    SortRowPlaces(seat, handRowWidth, true);
}

void DoppelkopfController::SortRowPlaces(int seat, int count, bool emptyPlacesLast) {
    if (!IsSeat(seat) || !player)
        return;
    std::uint8_t* row = hands + seat * handRowWidth;
    // Held to the row width, so that the sort cannot reach into the row of the next seat.
    count = std::min(count, static_cast<int>(handRowWidth));
    const bool plainOrder = settings && settings->clubsSpadesOrder != 0;
    player->SortHand(row, count, player->gameType.trumpSuit, player->gameType.word, true,
                     plainOrder);
    if (settings && settings->suitsLeft) {
        // With emptyPlacesLast only the cards turn round: the empty places stay at the end.
        int cards = count;
        if (emptyPlacesLast) {
            cards = 0;
            // Counts up to the first empty place, which is enough because the sort has put the
            // empty ones last. A B C 0 0 becomes C B A 0 0; without emptyPlacesLast it would
            // become 0 0 C B A.
            while (cards < count && row[cards] != 0)
                ++cards;
        }
        std::reverse(row, row + cards);
    }
}

// The row of hands of a seat as its SeatBlock holds it, sorted for the table.
void DoppelkopfController::CopyRowFromSeat(int seat) {
    if (!IsSeat(seat) || !player)
        return;
    std::uint8_t* row = hands + seat * handRowWidth;
    // The row may be wider than the hand of the block; the places beyond it are emptied so that no
    // old card stays on show.
    for (int p = 0; p < handRowWidth; ++p)
        row[p] = p < kHandPlaces ? player->seats[seat].hand[p] : 0;
    SortHandRow(seat);
}

// --- the answers ---

void DoppelkopfController::SetSeatKinds(const std::uint8_t* kinds) {
    FourSeatController::SetSeatKinds(kinds);
}

// The seat that offers the exchange shows no answer of its own, since the question goes to the
// other three.
int DoppelkopfController::GetAnswer(int seat) {
    if (!IsSeat(seat))
        return 0;
    return seat == exchangeSeat ? 0 : bids[seat];
}

// Counts each non-zero entry of bids, the exchange seat's included, unlike GetAnswer.
int DoppelkopfController::CountAnswers() {
    int count = 0;
    for (std::int16_t bid : bids)
        count += bid != 0 ? 1 : 0;
    return count;
}

// What counts as an answer depends on the question. In the solo phases a person must have said yes
// or no, so a reservation left from the round before still reads as open; a computer seat has
// answered once its lineFlag is set.
bool DoppelkopfController::HasAnswered(int seat) {
    if (!player || !IsSeat(seat))
        return false;
    const int answer = bids[seat];
    switch (biddingPhase) {
    case kDkPhaseRequiredSolo:
    case kDkPhaseSolo:
        if (seatIsComputer[seat])
            return player->seats[seat].lineFlag != 0;
        return answer == kDkAnswerYes || answer == kDkAnswerNo;
    case kDkPhaseExchange:
        // The exchange seat asks and is not asked, so it counts as having answered.
        return seat == exchangeSeat || answer == kDkAnswerYes || answer == kDkAnswerNo;
    default:
        return player->seats[seat].lineFlag != 0;
    }
}

// Not a plain query: the hand is judged if that has not happened, and the reservation of a
// computer seat is entered in bids and in the player's marks. For a person's seat nothing is
// entered.
int DoppelkopfController::GetSeatReservation(int seat) {
    if (!player || !IsSeat(seat))
        return 0;
    const bool reserves = SeatWouldReserve(seat); // judges the hand once a deal, for every seat
    if (seatIsComputer[seat] && reserves) {
        bids[seat] = kDkAnswerReservation;
        player->reservationMarks[seat] = kDkAnswerReservation;
    }
    return SeatReservationWord(seat);
}

bool DoppelkopfController::SeatWouldReserve(int seat) {
    if (!player || !IsSeat(seat))
        return false;
    SeatBlock& block = player->seats[seat];
    // lineFlag says that the bid in the block is already judged. GetSeatGameType clears it, so the
    // next call here judges the hand afresh.
    if (!block.lineFlag) {
        player->leader = static_cast<std::int16_t>(SeatAfterDealer(0));
        player->EvaluateGameTypes(seat, block, false);
    }
    // Compares the whole word, modifiers included, with the normal game.
    return block.bid.word > kWordNormal;
}

// Before play, a person's seat has told no more than its answers, so its word is worked out from
// the phase in which it last said something other than pass or no. A judged seat, or any seat once
// play has started, shows the word of its real bid.
int DoppelkopfController::SeatReservationWord(int seat) const {
    if (!player || !IsSeat(seat))
        return 0;
    if (!playStarted && !IsJudgedSeat(seat)) {
        switch (player->seatBidPhase[seat]) {
        case kDkPhaseReservations: {
            // A person that announced a reservation and then refused a solo is read as holding a
            // marriage; until that refusal it is read as a solo.
            const bool refusedSolo =
                (biddingPhase == kDkPhaseRequiredSolo || biddingPhase == kDkPhaseSolo) &&
                bids[seat] == kDkAnswerNo;
            return static_cast<int>(refusedSolo ? kWordMarriage : kWordSuitSolo);
        }
        case kDkPhaseRequiredSolo:
            return static_cast<int>(kModSoloChoice);
        case kDkPhaseSolo:
            return static_cast<int>(kWordSuitSolo);
        default:
            return 0;
        }
    }
    return static_cast<int>(player->seats[seat].bid.word);
}

void DoppelkopfController::GetSeatGameType(int seat, GameType* type) {
    if (!player || !IsSeat(seat))
        return;
    // Called for its effect, not its result: it makes sure the bid is judged before it is copied
    // out below.
    GetSeatReservation(seat);
    player->seats[seat].lineFlag = 0;
    if (type)
        *type = player->seats[seat].bid;
}

// Takes the game the human names for seat 0. The word must hold exactly one game bit from the pure
// suit solo up to the marriage and no modifier but kModSoloChoice; on a refusal the earlier bid
// stays.
bool DoppelkopfController::SetHumanGameType(const GameType& type) {
    if (!player)
        return false;
    const GameTypeWord bits = type.word & kGameBitsMask;
    const GameTypeWord modifiers = type.word & ~kGameBitsMask;
    const bool oneGame = IsSingleGameBit(bits) && bits >= kWordPureSuitSolo &&
                         bits <= kWordMarriage && (modifiers & ~kModSoloChoice) == 0;
    if (!oneGame || type.trumpSuit < 0 || type.trumpSuit > 4)
        return false;
    // A marriage can be named only by a hand with both Queens of Clubs.
    if (bits == kWordMarriage && !HoldsBothClubsQueens(0))
        return false;
    // The caller's kModSoloChoice is accepted but not copied: NamedWord gets the bits alone and
    // sets the modifier from the seat's own leadFlag.
    player->seats[0].bid = {type.trumpSuit, NamedWord(0, bits)};
    return true;
}

// Adds kModSoloChoice to the game of a seat that owes a required solo; a marriage does not settle
// that debt and stays as it is. The caller must have checked player and seat.
GameTypeWord DoppelkopfController::NamedWord(int seat, GameTypeWord bits) const {
    return player->seats[seat].leadFlag && bits != kWordMarriage ? bits | kModSoloChoice : bits;
}

// Lets the computer's judgement answer for a person's seat, in the reservations phase before play.
// For a computer seat or in any other phase it changes nothing and returns false.
bool DoppelkopfController::TakeJudgedReservation(int seat) {
    if (!player || !IsSeat(seat) || seatIsComputer[seat] || playStarted ||
        biddingPhase != kDkPhaseReservations)
        return false;
    SeatWouldReserve(seat); // judges the hand once a deal
    SeatBlock& block = player->seats[seat];
    // The seat is to make a reservation, so a hand judged as a normal game or less has a solo
    // chosen for it.
    if ((block.bid.word & kGameBitsMask) <= kWordNormal)
        player->ChooseSolo(seat);
    // Cut down to the game bits, so modifiers of the judgement such as an exchange or a throw-in
    // are dropped before the named word is formed.
    block.bid.word = NamedWord(seat, block.bid.word & kGameBitsMask);
    reservationJudged[seat] = 1;
    TakeReservationAnswer(seat, static_cast<int>(block.bid.word));
    return true;
}

// --- the card exchange and the throw-in ---

int DoppelkopfController::DecideThrowIn(int seat, int count) {
    if (!player || !IsSeat(seat))
        return 0;
    const bool holds = player->EvaluateThrowIn(seat, count);
    bids[seat] = holds ? kDkAnswerYes : kDkAnswerNo;
    return holds ? 1 : 0;
}

// Asks the computer seats in turn from the trick leader and stops at the first that agrees. Those
// asked before it keep their no, those after it are not asked, and a person's seat is passed over.
void DoppelkopfController::FindExchangePartner(int* seat) {
    *seat = -1;
    if (!player)
        return;
    for (int n = 0; n < kTableSeats; ++n) {
        const int s = (player->leader + n) % kTableSeats;
        if (s == exchangeSeat || !seatIsComputer[s] || !DecideThrowIn(s, exchangeCount))
            continue;
        ChoosePartner(s);
        *seat = s;
        return;
    }
}

void DoppelkopfController::ChoosePartner(int seat) {
    if (!IsSeat(seat))
        return;
    partnerSeat = static_cast<std::int16_t>(seat);
    // Closes the question for the human when another seat has become the partner. The partner's
    // own yes is written after this, so it holds for seat 0 as well.
    if (seat != 0)
        bids[0] = kDkAnswerNo;
    bids[seat] = kDkAnswerYes;
}

bool DoppelkopfController::NeedsExchange(int seat) {
    return player && player->CheckExchangeNeed(seat);
}

// The exchange seat's highest trumps, at most four, go to the partner, which gives as many
// cards back.
void DoppelkopfController::ExchangeCards(std::uint8_t* cards, int* seat) {
    *seat = partnerSeat;
    if (!player || !IsSeat(exchangeSeat) || !IsSeat(partnerSeat) || exchangeSeat == partnerSeat)
        return;
    // The caller gets the trumps as they stand before the swap; cards may be null when they are
    // not wanted.
    if (cards)
        std::memcpy(cards, exchangeCards, sizeof exchangeCards);
    int returned = 0;
    player->ExchangeCards(exchangeSeat, exchangeCards, exchangeCount, partnerSeat, &returned);
    // Marks the exchange as done; ReceiveExchange refuses from then on, so the cards cannot move
    // twice.
    player->cardExchanged = 1;
    CopyRowFromSeat(exchangeSeat);
    CopyRowFromSeat(partnerSeat);
}

// A chosen card the partner holds counts as its own, even when a received card is the same:
// the hands come out the same either way, and fewer cards are taken for given back.
bool DoppelkopfController::ReceiveExchange(int, const std::uint8_t* data) {
    if (!player || !data || biddingPhase != kDkPhaseExchange || player->cardExchanged ||
        !IsSeat(exchangeSeat) || !IsSeat(partnerSeat) || exchangeSeat == partnerSeat ||
        exchangeCount < 0 || exchangeCount > 4)
        return false;
    const std::uint8_t* partnerHand = player->seats[partnerSeat].hand;
    // Each place and each received card can be matched once, so a choice that names the same card
    // twice needs two copies of it.
    bool placeUsed[kHandPlaces] = {};
    bool keptBack[4] = {};
    std::uint8_t own[4] = {};
    int ownCount = 0;
    for (int i = 0; i < exchangeCount; ++i) {
        const std::uint8_t card = data[i];
        int place = 0;
        // An empty card (0) matches neither the hand nor the received cards, so the whole choice
        // is refused below.
        while (place < kHandPlaces && (placeUsed[place] || card == 0 || partnerHand[place] != card))
            ++place;
        if (place < kHandPlaces) {
            placeUsed[place] = true;
            own[ownCount++] = card;
            continue;
        }
        int received = 0;
        while (received < exchangeCount &&
               (keptBack[received] || card == 0 || exchangeCards[received] != card))
            ++received;
        // Returned before the player or the table has been changed, so another choice can follow.
        if (received == exchangeCount)
            return false;
        keptBack[received] = true;
    }
    std::uint8_t given[4] = {};
    int givenCount = 0;
    // Say A, B, C were received and the partner chose X, B, Y with X and Y its own: B stays where
    // it was, given becomes A, C and own X, Y. Each chosen card that is not the partner's own
    // cancels one received card, so both lists have the same length.
    for (int n = 0; n < exchangeCount; ++n)
        if (!keptBack[n])
            given[givenCount++] = exchangeCards[n];
    // Every card given back leaves nothing to trade: the exchange moves no card.
    if (ownCount > 0 &&
        !player->ExchangeCardsReceive(exchangeSeat, given, ownCount, partnerSeat, own))
        return false;
    // From here on exchangeCards and exchangeCount describe the cards that really moved, not those
    // first offered.
    std::memcpy(exchangeCards, given, sizeof given);
    exchangeCount = static_cast<std::int16_t>(ownCount);
    player->cardExchanged = 1;
    CopyRowFromSeat(exchangeSeat);
    CopyRowFromSeat(partnerSeat);
    return true;
}

// Covers kDkPhaseHumanNames and the phases raised by that value. A true result also proves that
// player is set, which DeclareHumanThrowIn relies on.
bool DoppelkopfController::IsHumanNaming() const {
    return player && !seatIsComputer[0] && biddingPhase >= kDkPhaseHumanNames;
}

// Returns the partner's seat, -1 when no computer seat agrees, or kExchangeRefused when the human
// may not offer one now.
int DoppelkopfController::OfferHumanExchange() {
    if (!IsHumanNaming() || IsSeat(exchangeSeat))
        return kExchangeRefused;
    // The exchange gives the trumps of the normal game, whatever game the hand was judged for.
    SeatBlock& block = player->seats[0];
    // The judged block is kept aside because the evaluation below overwrites it. If the hand turns
    // out not to need an exchange it is put back, and the human can still name the game it was
    // judged for.
    SeatBlock judged;
    CopySeatBlock(&judged, &block);
    player->BuildEvaluation(block, kHandPlaces, 0, kWordNormal, 0);
    if (!NeedsExchange(0)) {
        CopySeatBlock(&block, &judged);
        return kExchangeRefused;
    }
    exchangeSeat = 0;
    // Must come before the search for a partner, which decides by the exchangeCount set here.
    CopyExchangeTrumps(0);
    int partner = -1;
    FindExchangePartner(&partner);
    if (!IsSeat(partner)) {
        // Under exchange rule 1 an offer nobody takes ends at once and seat 0 plays the normal
        // game. Otherwise the exchange phase opens and the offer stays.
        if (fourSeatRules && fourSeatRules->exchangeRule == 1) {
            CancelExchange();
            player->seats[0].bid = {0, kWordNormal};
        } else {
            biddingPhase = kDkPhaseExchange;
        }
        return -1;
    }
    player->seats[0].bid = {0, kWordNormal};
    std::uint8_t cards[4] = {};
    int seat = -1;
    // The partner needs no argument: FindExchangePartner has already stored it in partnerSeat
    // through ChoosePartner.
    ExchangeCards(cards, &seat);
    biddingPhase = kDkPhaseExchange;
    return partner;
}

// One throw-in a deal is accepted: once throwInSeat is a seat, a further one is refused.
// FinishReservations acts on the phase set here.
bool DoppelkopfController::DeclareHumanThrowIn() {
    if (!IsHumanNaming() || !player->IsThrowInAllowed(0) || IsSeat(throwInSeat))
        return false;
    player->gameType = {4, kModThrowIn};
    throwInSeat = 0;
    biddingPhase = kDkPhaseThrowIn;
    return true;
}

// --- the steps of the reservations ---

void DoppelkopfController::SetBid(int seat, int word) {
    if (!IsSeat(seat) || !IsAnswerWord(word))
        return;
    bids[seat] = static_cast<std::int16_t>(word);
    if (!player)
        return;
    player->reservationMarks[seat] = static_cast<std::int16_t>(word);
    // For a computer seat lineFlag stands for the given answer, which HasAnswered reads; a
    // person's seat is not marked here.
    if (seatIsComputer[seat])
        player->seats[seat].lineFlag = 1;
    // A pass or a no leaves the phase of the last positive answer in place. So a reservation
    // followed by a no to the solo question still shows kDkPhaseReservations, and
    // SeatReservationWord turns the pair into a marriage.
    if (word != kDkAnswerPass && word != kDkAnswerNo)
        player->seatBidPhase[seat] = biddingPhase;
}

// Moves the reservations on after an answer. 0 means the new biddingPhase tells what comes next; 1
// to 3 are the results of StepExchange.
int DoppelkopfController::StepBidding(int seat) {
    if (!player || !IsSeat(seat))
        return 0;
    if (biddingPhase == kDkPhaseExchange && seatIsComputer[seat])
        return StepExchange();
    if (!IsJudgedSeat(seat) && bids[seat] != 0)
        return StepHuman(seat);
    // Set before the computer seats are read, because an exchange or a throw-in found there
    // replaces it with its own phase.
    biddingPhase = kDkPhaseSettled;
    ReadComputerReservations();
    return 0;
}

// With forehand at seat 3, n = 0 gives 3 and n = 2 gives (3 + 2) % 4 = 1.
int DoppelkopfController::SeatAfterDealer(int n) const {
    return (ForehandSeat() + n) % kTableSeats;
}

// A seat that is not judged yields 0, which fails every test for a game or a modifier, so the
// searches can run over all four seats without asking who sits there.
GameTypeWord DoppelkopfController::ComputerWord(int seat) const {
    return player && IsSeat(seat) && IsJudgedSeat(seat) ? player->seats[seat].bid.word : 0;
}

// A required solo before any solo, a solo before the marriage, the exchange and the throw-in;
// each search runs from the seat after the dealer.
void DoppelkopfController::ReadComputerReservations() {
    const int first = SeatAfterDealer(0);
    for (int n = 0; n < kTableSeats; ++n) {
        const int s = (first + n) % kTableSeats;
        const GameTypeWord word = ComputerWord(s);
        if ((word & kModSoloChoice) && HasSoloBits(word)) {
            player->seatBidPhase[s] = kDkPhaseRequiredSolo;
            return;
        }
    }
    for (int n = 0; n < kTableSeats; ++n) {
        const int s = (first + n) % kTableSeats;
        if (HasSoloBits(ComputerWord(s))) {
            player->seatBidPhase[s] = kDkPhaseSolo;
            return;
        }
    }
    // The three kinds share one loop, so here the order of the seats decides and not the kind: a
    // throw-in of the first seat goes before a marriage of the second.
    for (int n = 0; n < kTableSeats; ++n) {
        const int s = (first + n) % kTableSeats;
        const GameTypeWord word = ComputerWord(s);
        if ((word & kGameBitsMask) == kWordMarriage) {
            player->seatBidPhase[s] = kDkPhaseMarriage;
            return;
        }
        if (word & kModExchange) {
            OfferExchange(s);
            return;
        }
        if (word & kModThrowIn) {
            biddingPhase = kDkPhaseThrowIn;
            throwInSeat = static_cast<std::int16_t>(s);
            player->seatBidPhase[s] = kDkPhaseThrowIn;
            return;
        }
    }
}

// Opens the exchange for a computer seat. The hand is evaluated for the normal game with trump
// suit 0 before its trumps are copied, since it may have been judged for another game.
void DoppelkopfController::OfferExchange(int seat) {
    biddingPhase = kDkPhaseExchange;
    exchangeSeat = static_cast<std::int16_t>(seat);
    SeatBlock& block = player->seats[seat];
    player->BuildEvaluation(block, kHandPlaces, 0, kWordNormal, seat);
    CopyExchangeTrumps(seat);
    player->seatBidPhase[seat] = kDkPhaseExchange;
    // The question is a new one, who takes the trumps, so the answers to the reservation questions
    // must not be read as a yes or no to it.
    for (auto& bid : bids)
        bid = 0;
    player->gameType = {0, kWordNormal};
    if (!seatIsComputer[0] && bids[0] != kDkAnswerReservation)
        player->BuildEvaluation(player->seats[0], kHandPlaces, 0, kWordNormal, 0);
}

// Fills exchangeCards with the trumps to give away, highest first. With 5 trumps held and a limit
// of 6, copied is 5 and moved is 4, so entries 4, 3, 2 and 1 of the copy go over. Without rules
// the limit is 0 and nothing moves.
void DoppelkopfController::CopyExchangeTrumps(int seat) {
    std::uint8_t trumps[kHandPlaces] = {};
    const int held = player->CopyTrumpsOut(seat, trumps);
    const int limit = fourSeatRules ? fourSeatRules->exchangeTrumpLimit : 0;
    const int copied = std::max(0, std::min(held, limit));
    // The copy rises to the highest trump; at most four of the highest move.
    const int moved = std::min(copied, 4);
    std::memset(exchangeCards, 0, sizeof exchangeCards);
    for (int i = 0; i < moved; ++i)
        exchangeCards[i] = trumps[copied - 1 - i];
    exchangeCount = static_cast<std::int16_t>(moved);
}

// Withdraws the offer and all answers to it. The phase is left as it is; that is up to the caller.
void DoppelkopfController::CancelExchange() {
    for (auto& bid : bids)
        bid = 0;
    exchangeSeat = -1;
    exchangeCount = 0;
    std::memset(exchangeCards, 0, sizeof exchangeCards);
}

// Looks from the seat after the dealer for the first yes: 2 means a computer seat is the partner,
// 1 a person's seat, 3 that nobody took the offer.
int DoppelkopfController::StepExchange() {
    for (int n = 0; n < kTableSeats; ++n) {
        const int s = SeatAfterDealer(n);
        if (s == exchangeSeat || bids[s] != kDkAnswerYes)
            continue;
        partnerSeat = static_cast<std::int16_t>(s);
        return seatIsComputer[s] ? 2 : 1;
    }
    if (fourSeatRules && fourSeatRules->exchangeRule == 1)
        CancelExchange();
    return 3;
}

int DoppelkopfController::StepHuman(int seat) {
    if (biddingPhase == kDkPhaseExchange)
        return StepExchange();
    const int answer = bids[seat];
    // Any other answer, such as a yes, sends the human on to name its game. The phase is raised
    // once only, so it still tells which question was answered and stays in the range
    // IsDoppelkopfBiddingPhase accepts.
    if (answer != kDkAnswerReservation && answer != kDkAnswerNo) {
        if (biddingPhase < kDkPhaseHumanNames)
            biddingPhase = static_cast<std::int16_t>(biddingPhase + kDkPhaseHumanNames);
        return 0;
    }
    switch (biddingPhase) {
    case kDkPhaseNotStarted:
        biddingPhase = kDkPhaseReservations;
        return 0;
    case kDkPhaseReservations: {
        int reservations = 0;
        for (std::int16_t bid : bids)
            reservations += bid == kDkAnswerReservation ? 1 : 0;
        // Two reservations or more need a question about their kind. A single one needs none: if
        // it is the human's, the human names its game, and if it is a computer seat's, the
        // reservations are settled.
        if (reservations >= 2)
            biddingPhase =
                fourSeatRules && fourSeatRules->requiredSolos ? kDkPhaseRequiredSolo : kDkPhaseSolo;
        else
            biddingPhase = answer == kDkAnswerReservation ? kDkPhaseHumanNames : kDkPhaseSettled;
        return 0;
    }
    case kDkPhaseRequiredSolo:
        // A computer seat with a required solo goes before anything the human could still say
        // after its no, so no further question is asked.
        for (int s = 0; s < kTableSeats; ++s)
            if ((ComputerWord(s) & kModSoloChoice) && HasSoloBits(ComputerWord(s))) {
                biddingPhase = kDkPhaseSettled;
                return 0;
            }
        // The no is turned back into a reservation, so HasAnswered finds the next question, about
        // a solo, still open.
        bids[seat] = kDkAnswerReservation;
        biddingPhase = kDkPhaseSolo;
        return 0;
    case kDkPhaseSolo:
        return StepHumanRefusedSolo(seat);
    default:
        // No question of this phase takes the human's answer: the phase stays.
        DebugBox("Reservation phase", biddingPhase);
        SysBeep(1);
        return 0;
    }
}

// The human plays no solo: a computer solo settles the reservations; a marriage, exchange or
// throw-in of a computer seat is read as if the human had passed; else the human names its game.
int DoppelkopfController::StepHumanRefusedSolo(int seat) {
    const int first = SeatAfterDealer(0);
    bool humanRefusedBefore = false;
    bool restep = false;
    // Looks for a computer solo in seat order, up to the first person that has not refused. A word
    // that is just a throw-in, met before any person's refusal, ends the search and is read at
    // once below.
    for (int n = 0; n < kTableSeats && !restep; ++n) {
        const int s = (first + n) % kTableSeats;
        if (!seatIsComputer[s]) {
            if (bids[s] != kDkAnswerNo)
                break;
            humanRefusedBefore = true;
            continue;
        }
        const GameTypeWord word = ComputerWord(s);
        if (word == kModThrowIn) {
            if (!humanRefusedBefore)
                restep = true;
            continue;
        }
        if (IsSoloWord(word)) {
            biddingPhase = kDkPhaseSettled;
            return 0;
        }
    }
    // With restep set the first pass returns immediately. Otherwise the nearer seat decides: a
    // computer seat with a marriage, exchange or throw-in before the first person is read, but if
    // the person comes first, it names its game.
    for (int n = 0; n < kTableSeats || restep; ++n) {
        const int s = (first + n) % kTableSeats;
        const GameTypeWord word = ComputerWord(s);
        if (restep || (seatIsComputer[s] && ((word & kGameBitsMask) == kWordMarriage ||
                                             (word & (kModExchange | kModThrowIn)) != 0))) {
            const std::int16_t saved = bids[seat];
            // With the answer at 0, StepBidding reads the computer seats instead of coming back
            // through StepHuman. The answer is put back afterwards.
            bids[seat] = 0;
            const int result = StepBidding(seat);
            bids[seat] = saved;
            return result;
        }
        if (!seatIsComputer[s]) {
            // The other answers are dropped, so the human stands as the one seat with a
            // reservation while it names its game.
            for (auto& bid : bids)
                bid = 0;
            bids[seat] = kDkAnswerReservation;
            biddingPhase = kDkPhaseHumanNames;
            return 0;
        }
    }
    return 0;
}

// --- the start of play ---

bool DoppelkopfController::TakeSettledGame(int declarer, const GameType& type, int partner) {
    if (!player || declarer < -1 || declarer >= kTableSeats || type.trumpSuit < 0 ||
        type.trumpSuit > 4)
        return false;
    // An exchange needs two different seats, because StartExchangeGame makes one party of them and
    // the other of the remaining two.
    const bool exchange = (type.word & kModExchange) != 0;
    if (exchange && (!IsSeat(declarer) || !IsSeat(partner) || partner == declarer))
        return false;
    const bool named = IsSeat(declarer) && (type.word & kGameBitsMask) > kWordNormal;
    for (int s = 0; s < kTableSeats; ++s) {
        bids[s] = kDkAnswerPass;
        player->seatBidPhase[s] = 0;
        reservationJudged[s] = 0;
    }
    exchangeSeat = -1;
    throwInSeat = -1;
    exchangeCount = 0;
    biddingPhase = kDkPhaseSettled;
    if (exchange) {
        // The exchange as it was settled: FinishReservations starts its game.
        exchangeSeat = static_cast<std::int16_t>(declarer);
        partnerSeat = static_cast<std::int16_t>(partner);
        bids[declarer] = kDkAnswerReservation;
        biddingPhase = kDkPhaseExchange;
        return true;
    }
    if (!named)
        return true;
    // The declarer answered with its game: a person's seat declares by the question it said
    // "Yes" to, a computer seat by its own word.
    bids[declarer] = kDkAnswerReservation;
    player->seats[declarer].bid = type;
    // A solo is entered under the solo phase, where SeatToDeclare looks first for a person's seat.
    // Another game, such as a marriage, is entered as a reservation and found by its last search.
    player->seatBidPhase[declarer] = HasSoloBits(type.word) ? kDkPhaseSolo : kDkPhaseReservations;
    return true;
}

// Starts play by the way the reservations ended: nobody answered, a throw-in, an exchange, or a
// declarer with a game.
void DoppelkopfController::FinishReservations() {
    if (!player)
        return;
    playStarted = 1;
    bool anyAnswer = false;
    for (std::int16_t bid : bids)
        anyAnswer = anyAnswer || bid != 0;
    if (!anyAnswer) {
        biddingPhase = kDkPhaseSettled;
        player->StartPlay(-1, false, false, -1);
    } else if (biddingPhase == kDkPhaseThrowIn) {
        // The cards are thrown in: no card is played, the end of game books the deal.
        player->gameType.word = kModThrowIn;
        return;
    } else if (biddingPhase == kDkPhaseExchange) {
        StartExchangeGame();
    } else {
        const int declarer = FindDeclarer();
        // Answers without a declarer cannot start a game, so playStarted is taken back after the
        // alert.
        if (declarer < 0) {
            StopAlert(StringList::kErrors, StringList::kProgrammingError, "Solo Err");
            playStarted = 0;
            return;
        }
        player->StartPlay(declarer, true, !seatIsComputer[declarer], -1);
    }
    // The human's row is sorted after StartPlay, because the order of the cards follows the trumps
    // of the game now set.
    SortHandRow(0);
}

void DoppelkopfController::StartExchangeGame() {
    biddingPhase = kDkPhaseSettled;
    player->StartPlay(-1, false, false, -1);
    // The modifier is added after StartPlay, which is called just as for a game without a
    // declarer.
    player->gameType.word |= kModExchange;
    int second = 2;
    for (auto& entry : player->partyLists)
        entry = -1;
    player->partyLists[0] = exchangeSeat;
    player->partyLists[1] = partnerSeat;
    for (int s = 0; s < kTableSeats; ++s) {
        const bool first = s == exchangeSeat || s == partnerSeat;
        player->seats[s].inDeclarerParty = first ? 1 : 0;
        // Places 0 and 1 hold the exchanging seat and its partner, the others follow from place 2:
        // exchange seat 1 with partner 3 gives 1, 3, 0, 2. The inDeclarerParty flags are set in
        // the same pass so that lists and flags agree.
        if (!first)
            player->partyLists[second++] = static_cast<std::int16_t>(s);
    }
    // Both seats' cards are partly known from the swap: the exchanging seat gave its trumps away,
    // and for the partner's plain suits a guess is entered.
    player->SetSuitEstimate(exchangeSeat, kKnownVoid, kTrumpGroup);
    for (int group = 0; group < 4; ++group)
        player->SetSuitEstimate(partnerSeat, kPartnerSuitEstimate, group);
    // The rows are built again from the seats' hands, so that they show the exchanged cards in the
    // order of this game.
    CopyRowFromSeat(exchangeSeat);
    CopyRowFromSeat(partnerSeat);
}

// From the trick leader: the human that said "Yes" to a (required) solo, a computer seat's
// required solo, a computer seat's solo, any seat that answered. A counted solo is the
// declarer's.
int DoppelkopfController::SeatToDeclare(bool* countsSolo) const {
    *countsSolo = false;
    const int leader = player->leader;
    // Returns the first seat from the leader on that passes the test, or -1. The searches below
    // run from the strongest claim to the weakest, so a later one matters only when those before
    // it found nobody.
    auto search = [&](auto&& test) {
        for (int n = 0; n < kTableSeats; ++n) {
            const int s = (leader + n) % kTableSeats;
            if (IsSeat(s) && test(s))
                return s;
        }
        return -1;
    };
    // seatBidPhase tells in which question a person last said something other than pass or no, so
    // a yes to either solo question is found here, ahead of the computer seats.
    int d = search([&](int s) {
        const int entry = player->seatBidPhase[s];
        return !seatIsComputer[s] && (entry == kDkPhaseRequiredSolo || entry == kDkPhaseSolo);
    });
    if (d >= 0) {
        *countsSolo = HasSoloBits(player->seats[d].bid.word);
        return d;
    }
    d = search([&](int s) {
        const GameTypeWord word = ComputerWord(s);
        return (word & kModSoloChoice) && HasSoloBits(word);
    });
    if (d < 0)
        d = search([&](int s) { return HasSoloBits(ComputerWord(s)); });
    if (d >= 0) {
        *countsSolo = true;
        return d;
    }
    // A computer seat whose word holds no game (only an exchange or a throw-in) declares none.
    d = search([&](int s) {
        return bids[s] != 0 &&
               (!seatIsComputer[s] || (ComputerWord(s) & kGameBitsMask) > kWordNormal);
    });
    *countsSolo = d >= 0 && !seatIsComputer[d] && HasSoloBits(player->seats[d].bid.word);
    return d;
}

// Must run once a deal: each call adds the declarer's solo to soloCounts again. countsSolo is true
// only together with a valid seat, so the index needs no further check.
int DoppelkopfController::FindDeclarer() {
    bool countsSolo = false;
    const int d = SeatToDeclare(&countsSolo);
    if (countsSolo)
        soloCounts[d] += 1;
    return d;
}
