// The Skat controller's deal: the new deal with its redeal rule, the seats' hands for the
// computer player, every seat's bid limit, the end of the auction, and the order in which a
// hand is shown.
#include <algorithm>
#include <array>
#include <cstring>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateChoice.h"
#include "games/skat/SkatHandOrder.h"
#include "games/skat/SkatRulesPlayer.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace {

// A seat with this strategy code has its bid limit worked out with the two skat cards in its
// record. It lies below 14, so the seat goes through EvaluateHandForBid.
constexpr int kCodeSkatInView = 7;
constexpr int kFirstPlayerCode = 14; // codes from here on bid with the computer player

} // namespace

// Values in range and without a repeat over a whole deck's places mean that each card is there
// exactly once. The array has one entry more than the deck because cards count from 1.
bool SkatController::IsDealCopyComplete() const {
    bool seen[kSkatDeckSize + 1] = {};
    for (std::uint8_t card : dealCopy) {
        // The range is tested first, so a damaged byte such as 200 is refused before it can index
        // the array.
        if (card < 1 || card > kSkatDeckSize || seen[card])
            return false;
        seen[card] = true;
    }
    return true;
}

// With keepCards the deal copy is dealt again, otherwise the cards are shuffled. The resets stand
// inside the loop because a deal passed by all seats may start over from the top.
void SkatController::NewDeal(bool keepCards) {
    for (;;) {
        reported = 0;
        conceded = 0;
        claimActive = 0;
        claimPointsOut = 0;
        claimDeclarerPoints = 0;
        // Seats count from 0, so -1 is what marks "no seat" here and in the fields like it.
        claimer = -1;
        contraSeat = -1;
        settlementMode = -1;
        overbidSteps = 0;
        std::fill(std::begin(bidLimits), std::end(bidLimits), std::int16_t{0});
        std::fill(std::begin(lastTrickCards), std::end(lastTrickCards), std::int16_t{0});
        contra = 0;
        re = 0;
        bid = kBidPassValue;
        gameDeclared = 0;
        declaration = 0;
        for (int place = 0; place < kSkatDeckSize; ++place)
            deck[place] = static_cast<std::uint8_t>(place + 1);
        // A deal copy that is not one whole deck (a damaged file, a deal set by hand) cannot
        // be dealt again: the table deals afresh instead.
        if (keepCards && !IsDealCopyComplete())
            keepCards = false;
        // A repeated deal keeps the dealer where it is, and counts as a further game only at a
        // remote table.
        if (keepCards) {
            std::memcpy(deck, dealCopy, sizeof deck);
            if (IsRemoteTable(0))
                ++gamesCount;
        } else {
            ++gamesCount;
            AdvanceDealer();
            Shuffle();
        }
        // Without a deal state or a player the cards lie in the deck, but no records are filled
        // and the bid limits stay at 0.
        if (!dealState || !player)
            return;
        SkatDealState& state = *dealState;
        // This wipes the seat records too, so it has to come before the hands are copied in.
        std::memset(&state, 0, sizeof state);
        state.spare16 = 2;
        state.workRecordPlace = kWorkRecordPlace;
        state.secondRecordPlace = kSecondRecordPlace;
        // Seat 0 has deck places 0 to 9, seat 1 has 10 to 19 and seat 2 has 20 to 29; places 30
        // and 31 are the skat.
        for (int seat = 0; seat < kSkatSeats; ++seat)
            std::memcpy(state.seatRecords[seat].handPlaces, deck + seat * 10, 10);
        player->NewDeal(keepCards);
        player->diamondAcesSeat = -1;
        player->specialPairSeat = -1;
        // The player's two seat-kind flags: a computer seat plays by its profile's style.
        for (int seat = 0; seat < kSkatSeats; ++seat) {
            const std::int16_t computer = seatKinds[seat] != 0 ? 1 : 0;
            player->seats[seat].usesProfileStyle = computer;
            player->seats[seat].momentTiming = computer;
        }
        // GiveHandToPlayer expects the records in the deck's natural order. ComputeBidLimits
        // leaves them in SkatRankOrder, so the hands must be given first.
        for (int seat = 0; seat < kSkatSeats; ++seat)
            GiveHandToPlayer(seat);
        state.grandBase24 = settings && settings->skatGrandBase24 != 0;
        ComputeBidLimits();
        // Computer seats that would all pass deal again, most of the time: the next dealer
        // deals, as if the passed deal had never been.
        const bool anyComputer = seatKinds[0] || seatKinds[1] || seatKinds[2];
        const bool ramschOnPass = settings && settings->skatRamschOnPass;
        // The masked number lies in 0 to 255: 162 of these values are above 93 and 120 are above
        // 135, so a redeal is likelier when a pass leads to Ramsch. One computer seat is enough
        // for the rule, but all three limits, a person's included, must be a pass.
        if (!keepCards && anyComputer && (Random() & 255) > (ramschOnPass ? 93 : 135) &&
            state.seatRecords[0].bidLimit == kBidPassValue &&
            state.seatRecords[1].bidLimit == kBidPassValue &&
            state.seatRecords[2].bidLimit == kBidPassValue) {
            // The next round of the loop counts the game and calls AdvanceDealer again, so both
            // are set back by one first.
            dealer = static_cast<std::int16_t>(PreviousSkatSeat(dealer));
            --gamesCount;
            keepCards = false;
            continue;
        }
        break;
    }
    lastTrickWinner = -1;
    lastTrickLeader = -1;
}

// Each card goes from natural order to SkatRankOrder and then to the player's own code, so the
// record must still be as dealt. ComputeRankStats comes last, when the block has its hand and
// profile.
bool SkatController::GiveHandToPlayer(int seat) {
    if (!IsSeat(seat) || !player || !dealState)
        return false;
    const SkatSeatRecord& record = dealState->seatRecords[seat];
    SeatBlock& block = player->seats[seat];
    for (int p = 0; p < kSkatRecordPlaces; ++p)
        block.hand[p] =
            static_cast<std::uint8_t>(ToPlayerCardCode(ToSkatRankOrder(record.Places()[p])));
    block.profile = static_cast<std::int16_t>(StrengthOfStrategyCode(strategyCodes[seat]));
    player->ComputeRankStats(block);
    return true;
}

// Evaluates each seat in turn in the shared work record, persons included, then copies the result
// back. The record keeps the packed limit and bidLimits the plain number.
void SkatController::ComputeBidLimits() {
    if (!dealState)
        return;
    SkatDealState& state = *dealState;
    SkatSeatRecord& work = state.workRecord;
    declaration = 0;
    // PlayerBidEvaluation finds the dealer again as the seat before this one, so it is set before
    // the loop.
    state.trickLeader = static_cast<std::uint8_t>(NextSkatSeat(dealer));
    const bool ramschOnPass = settings && settings->skatRamschOnPass;
    // Starts the work record afresh from the seat's record, dropping what an earlier evaluation
    // left there. The skat places are written either way, with deck places 30 and 31 or with
    // zeros.
    auto load = [&](int seat, bool withSkat) {
        work = state.seatRecords[seat];
        work.playStyle = static_cast<std::uint8_t>(playStyles[seat]);
        work.skatPlaces[0] = withSkat ? deck[30] : 0;
        work.skatPlaces[1] = withSkat ? deck[31] : 0;
        state.gameWon = withSkat ? 0 : 2;
        state.lastTrickPlace = kWorkRecordPlace;
        RecordToSkatOrder(state);
        state.gameType = kSkatGrand;
    };
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        const int code = strategyCodes[seat];
        load(seat, code == kCodeSkatInView);
        if (code >= kFirstPlayerCode)
            PlayerBidEvaluation(state, ramschOnPass, code, seat);
        else
            EvaluateHandForBid(*this, state, ramschOnPass, code, seat);
        if (code == kCodeSkatInView) {
            // This seat bids as if it had seen the skat, and keeps the rest of its judgement
            // of the hand alone.
            const std::uint8_t kept = work.bidLimit;
            // Loading overwrites the work record, which is why the limit was saved. The seat's own
            // record is not written back yet, so this second load still finds the hand as dealt.
            load(seat, false);
            EvaluateHandForBid(*this, state, ramschOnPass, code, seat);
            work.bidLimit = kept;
        }
        // The contract found here stays in the seat's record, and DeclareGame starts from it if
        // this seat wins the auction.
        state.seatRecords[seat] = work;
        bidLimits[seat] = static_cast<std::int16_t>(UnpackBidValue(work.bidLimit));
    }
}

// Works on the work record, which the caller must have loaded in SkatRankOrder. Bidding, declaring
// and the hint share it. A state other than the controller's own is left untouched.
void SkatController::PlayerBidEvaluation(SkatDealState& state, bool ramschOnPass, int code,
                                         int seat) {
    (void)code;
    if (!player || &state != dealState || !IsSeat(seat))
        return;
    SkatSeatRecord& work = state.workRecord;
    SortWorkRecord(state);
    CountSuitsAcesTens(state);
    CountJacks(state);
    ChooseTrumpSuit(state);
    MarkTrumpAceTen(state);
    LoadSeatBlock(1, seat);
    int cautious = 0;
    const int word = player->EvaluateBid(seat, player->seats[seat], false, false, ramschOnPass,
                                         &cautious, kBidPassValue, false);
    work.contractByte = static_cast<std::uint8_t>(word & 0xFF);
    StoreSeatBlockContract(1, seat);
    // A Null can still take the place of the game found above, so the value is worked out after
    // this step. The seat before the trick leader is the dealer.
    EvaluateNullGame(state, PreviousSkatSeat(state.trickLeader), seat, ramschOnPass);
    ComputeDeclaredValue(seat);
    if (work.contractByte & kContractNullBit)
        work.contractByte = static_cast<std::uint8_t>(work.contractByte | kContractNullChosen);
    // A cautious hand goes no further than 18, the lowest bid in Skat, unless it has chosen a
    // Null.
    if (cautious && !(work.contractByte & kContractNullChosen))
        work.bidLimit = PackBidValue(18);
}

// The cards wait in the deal copy until NewDeal is called with keepCards, which also checks that
// they make one deck. The caller must supply 32 cards; a dealer that is no seat leaves the present
// one.
void SkatController::SetManualDeal(const std::uint8_t* cards, int dealerSeat) {
    std::copy(cards, cards + kSkatDeckSize, std::begin(dealCopy));
    if (IsSeat(dealerSeat))
        dealer = static_cast<std::int16_t>(dealerSeat);
}

void SkatController::OpenTable(bool clearClock, bool keep) {
    if (clearClock)
        gameClock = 0;
    if (!keep)
        doublingGames = 0;
}

// When nobody has bid, seat 0 stands in as declarer so that the number can index the records.
// DeclareGame knows that case by the final bid being no higher than a pass.
void SkatController::EndBidding(int declarer, bool handGame) {
    if (!dealState)
        return;
    SkatDealState& state = *dealState;
    state.gameType = kSkatUndeclared;
    state.finalBid = PackBidValue(bid);
    if (player)
        player->bidValue = bid;
    state.handGame = handGame ? 1 : 0;
    state.declarerSeat = static_cast<std::uint8_t>(IsSeat(declarer) ? declarer : 0);
    state.trickLeader = static_cast<std::uint8_t>(NextSkatSeat(dealer));
}

// --- the hand as shown ---

namespace {

// The seat's cards in NaturalRankOrder, from its record (a declared Null's record already
// holds that order).
void HeldRow(const SkatSeatRecord& record, bool nullDeclared, std::uint8_t* row) {
    // Empty places are skipped and the cards close up, so the end of a short row keeps what the
    // caller put there. LayHandForDisplay passes a row of zeros.
    int place = 0;
    for (std::uint8_t card : record.handPlaces)
        if (card >= 1 && card <= 32 && place < 10)
            row[place++] = static_cast<std::uint8_t>(nullDeclared ? card : FromSkatRankOrder(card));
}

} // namespace

// The cards are read from the seat's record and only the seat's row in the deck is rewritten, so
// sorting for the eye does not touch the record.
void SkatController::LayHandForDisplay(int seat, bool byRank) {
    if (!IsSeat(seat) || !dealState)
        return;
    const SkatDealState& state = *dealState;
    const SkatHandOrder order = SkatHandOrderFor(settings, byRank, seat == 0, gameDeclared != 0,
                                                 state.gameType, state.workRecord.trumpSuit);
    if (order.keepsPlaces)
        return;
    std::uint8_t held[10] = {};
    HeldRow(state.seatRecords[seat], order.nullDeclared, held);
    const std::array<std::uint8_t, 10> laid = OrderSkatHandRow(held, order);
    std::copy(laid.begin(), laid.end(), deck + seat * 10);
}
