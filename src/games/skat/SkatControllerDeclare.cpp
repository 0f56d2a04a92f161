// The Skat controller between the auction and the first trick: the declarer takes the skat and
// puts two cards away (or plays from the hand) and declares, the defenders may say Contra and
// the declarer Re, and the computer player is set up for the game.
#include <algorithm>
#include <cstring>
#include <vector>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStateChoice.h"
#include "records/ProgramFlags.h"
#include "records/SettingsLayout.h"

namespace {

constexpr int kFirstPlayerCode = 14; // codes from here on declare with the computer player

bool IsPlainCard(int card) {
    return card >= 1 && card <= 32;
}
int SuitOfCard(int card) {
    // Each suit takes eight numbers in a row: 1 to 8 give 0, 9 to 16 give 1, and card 17 gives 16
    // / 8 = 2.
    return (card - 1) / 8;
}
// k of a card in SkatRankOrder: 6 Ten, 7 Ace, 8 Jack.
int SkatK(int card) {
    // Card 15 gives 14 % 8 + 1 = 7, the Ace of suit 1. In natural order the same sum would name
    // another rank.
    return (card - 1) % 8 + 1;
}

// What a seat holds, counted from its ten places in SkatRankOrder.
struct HandCounts {
    int aces = 0, tens = 0, jacks = 0;
    int plain[4] = {}; // cards of each suit without its Jack
    bool jackOf[4] = {};
};

// The record must be in SkatRankOrder, so this cannot be used on records already turned for a
// Null. Empty places are passed over.
HandCounts CountHand(const SkatSeatRecord& record) {
    HandCounts counts;
    for (std::uint8_t card : record.handPlaces) {
        if (!IsPlainCard(card))
            continue;
        const int suit = SuitOfCard(card);
        switch (SkatK(card)) {
        case 8:
            ++counts.jacks;
            counts.jackOf[suit] = true;
            // This goes on with the next card and so skips the suit count below: a Jack is no
            // member of its suit here, while Aces and Tens are.
            continue;
        case 7:
            ++counts.aces;
            break;
        case 6:
            ++counts.tens;
            break;
        default:
            break;
        }
        ++counts.plain[suit];
    }
    return counts;
}

// Two Jacks and five other cards of the trump suit make 7. A trump suit outside 0 to 3 leaves the
// Jacks alone, as fits a Grand.
int TrumpsHeld(const SkatSeatRecord& record, int trumpSuit) {
    const HandCounts counts = CountHand(record);
    return counts.jacks + (trumpSuit >= 0 && trumpSuit < 4 ? counts.plain[trumpSuit] : 0);
}

} // namespace

// --- checks and answers ---

bool SkatController::CanDeclareGame(int cardA, int cardB, SkatDeclarationWord word) const {
    // Tests without changing anything, so DeclareGame can ask first and refuse with the deal
    // intact. Both cards are given in natural order.
    if (!dealState || !IsValidDeclarationWord(word))
        return false;
    // The word must name a game. Ramsch is not in this list, since DeclareGame sets it itself when
    // nobody has bid.
    if (!(word & (kDeclDiamonds | kDeclHearts | kDeclSpades | kDeclClubs | kDeclGrand |
                  kDeclNullMask)))
        return false;
    if (!IsPlainCard(cardA) || !IsPlainCard(cardB) || cardA == cardB)
        return false;
    const int skatA = deck[30];
    const int skatB = deck[31];
    // From the hand nothing may be exchanged, so the two cards must be the skat as it lies, in
    // either order.
    if (word & kDeclHandGameMask)
        return (cardA == skatA && cardB == skatB) || (cardA == skatB && cardB == skatA);
    const int declarer = dealState->declarerSeat;
    if (!IsSeat(declarer))
        return false;
    // At a Null the record already holds natural numbers; otherwise each place must be converted
    // before it is compared with the card asked for.
    const bool natural = dealState->gameType == kSkatNull;
    auto holds = [&](int card) {
        if (card == skatA || card == skatB)
            return true;
        for (std::uint8_t place : dealState->seatRecords[declarer].handPlaces)
            if (IsPlainCard(place) && (natural ? place : FromSkatRankOrder(place)) == card)
                return true;
        return false;
    };
    return holds(cardA) && holds(cardB);
}

int SkatController::GetDeclarer() {
    return dealState ? dealState->declarerSeat : 0;
}

// The field is more than a flag: 0 is a game with the skat taken, 1 a hand game and 7 a
// declaration given up. That is why it is compared with 1 here.
bool SkatController::IsHandGame() {
    return dealState && dealState->handGame == 1;
}

bool SkatController::IsGiveUp() const {
    return dealState && dealState->handGame == 7;
}

void SkatController::ClearTrickPlaces() {
    if (!dealState)
        return;
    SkatDealState& state = *dealState;
    std::memset(state.goneByRank, 0, sizeof state.goneByRank);
    std::memset(state.playedByRank, 0, sizeof state.playedByRank);
    std::memset(state.trickCards, 0, sizeof state.trickCards);
    state.jacksGone = 0;
    state.jacksPlayed = 0;
}

// A nonzero first trick place means that the cards lie there in SkatRankOrder and need converting.
// Otherwise the deck's skat places are read, which are natural already.
void SkatController::GetSkat(int* cardA, int* cardB) {
    if (dealState && dealState->trickCards[0]) {
        *cardA = FromSkatRankOrder(dealState->trickCards[0]);
        *cardB = FromSkatRankOrder(dealState->trickCards[1]);
        return;
    }
    *cardA = deck[30];
    *cardB = deck[31];
}

// --- the declaration ---

bool SkatController::DeclareGame(int cardA, int cardB, SkatDeclarationWord word) {
    // Three ways lead through here: Ramsch when nobody bid, a declaration from outside, and one
    // the computer makes. They meet again at the declaration word. The result is true once the
    // game is set up for the first trick.
    if (!dealState || !IsSeat(dealState->declarerSeat))
        return false;
    SkatDealState& state = *dealState;
    SkatSeatRecord& work = state.workRecord;
    const int d = state.declarerSeat;
    const bool nobodyBid = state.finalBid <= kBidPassValue;
    // Seat kind 0 is a person. At a remote table a computer seat's declaration also counts as
    // coming from outside, unless the word carries kNoDeclarerMark.
    const bool fromOutside =
        !nobodyBid && (seatKinds[d] == 0 || (IsRemoteTable(0) && !(word & kNoDeclarerMark)));
    // A declaration from a person or a peer is checked before anything changes: a refusal
    // leaves the deal as it was, and is never taken for a computer's give-up.
    if (fromOutside && !CanDeclareGame(cardA, cardB, word))
        return false;
    // The computer's branch looks at the first trick place to see whether cards were put away, so
    // leftovers from an earlier trick must be gone by then.
    ClearTrickPlaces();
    state.cardPoints[0] = 0;
    // This brings in the contract from the bidding, which the computer's choice starts from.
    work = state.seatRecords[d];
    bool naturalDone = false;
    if (nobodyBid) {
        word = kDeclRamsch;
        work.contractByte = 0;
    } else if (fromOutside) {
        state.handGame = (word & kDeclHandGameMask) ? 1 : 0;
        // The order matters: the game type is taken from the contract parsed here, and PutAwaySkat
        // reads the contract and the trump suit.
        ParseDeclarationWord(word, &work.contractByte, &work.nullVariant, &work.trumpSuit);
        GameTypeFromContract(state);
        PutAwaySkat(cardA, cardB);
    } else {
        ComputerDeclare(d, deck[30], deck[31]);
        // A give-up also returns false but leaves handGame at 7, so IsGiveUp tells it from a
        // refused declaration. The game is not marked as declared.
        if (state.handGame == 7) {
            declaration = 0;
            return false;
        }
        // After a computer's Null the work record is already in natural order. The flag keeps
        // later steps from converting it a second time.
        naturalDone = state.gameType == kSkatNull;
        // In a hand game with no cards in the trick places the skat stays as it lies. Otherwise
        // those places name the cards put away, and the deck's skat is brought into line with
        // them.
        if (state.handGame == 1 && !state.trickCards[0]) {
            cardA = deck[30];
            cardB = deck[31];
        } else {
            cardA = FromSkatRankOrder(state.trickCards[0]);
            cardB = FromSkatRankOrder(state.trickCards[1]);
            deck[30] = static_cast<std::uint8_t>(cardA);
            deck[31] = static_cast<std::uint8_t>(cardB);
        }
        // A hand game says so in its word, as a person's does.
        word = MakeDeclarationWord(work.contractByte, work.nullVariant, work.trumpSuit,
                                   state.handGame == 1);
    }
    declaration = static_cast<std::int16_t>(word);
    // A computer's Null put-away leaves the skat in its record's count.
    if (naturalDone)
        DropWorkRecordSkat(state, true);
    else
        work.skatPlaces[0] = work.skatPlaces[1] = 0;
    state.seatRecords[d] = work;
    GameTypeFromContract(state);
    // The declarer's row shows the ten cards it plays with.
    if (!nobodyBid) {
        // The put-away cards have left the record, so the row is built anew from it and filled up
        // with 0 if short. At Ramsch there is no declarer and the row stays as dealt.
        std::vector<int> row;
        for (std::uint8_t card : work.handPlaces)
            if (IsPlainCard(card))
                row.push_back(naturalDone ? card : FromSkatRankOrder(card));
        for (int place = 0; place < 10; ++place)
            deck[d * 10 + place] =
                static_cast<std::uint8_t>(place < static_cast<int>(row.size()) ? row[place] : 0);
    }

    const bool contraOn = settings && settings->skatContraOn;
    // This is done while the work record is still the declarer's and the hands are in
    // SkatRankOrder, because DecideContra reads the trump suit from the one and counts the other.
    if (!IsRemoteTable(0) && !contra && contraOn && state.gameType != kSkatRamsch) {
        auto ask = [&](int seat) { return seatKinds[seat] != 0 && DecideContra(seat); };
        // Seat 0 is asked last: declarer 0 has 1 then 2 asked, declarer 1 has 2 then 0, and
        // declarer 2 has 1 then 0. The second is asked only if the first stays silent.
        if (d == 0) {
            if (!ask(1))
                ask(2);
        } else if (!ask(d == 1 ? 2 : 1)) {
            ask(0);
        }
    }

    state.reserved129 = 255;
    std::memset(state.voidSuits, 0, sizeof state.voidSuits);
    // Entry 0 is left alone: it was cleared at the start of the declaration and may now hold the
    // points put away, which SetUpPlayerForGame passes on.
    state.cardPoints[1] = state.cardPoints[2] = 0;
    std::memset(state.tookTrick, 0, sizeof state.tookTrick);
    state.trickNumber = 1;
    std::memset(state.playedByRank, 0, sizeof state.playedByRank);
    state.seatRecords[d] = work;
    // At a Null all three records are turned to natural order by way of the work record. A
    // computer declarer's is skipped because it has been turned already.
    if (state.gameType == kSkatNull) {
        for (int seat = 0; seat < kSkatSeats; ++seat) {
            if (seat == d && naturalDone)
                continue;
            work = state.seatRecords[seat];
            ToNaturalSorted(state);
            state.seatRecords[seat] = work;
        }
    }
    if (state.gameType == kSkatRamsch) {
        // Nobody takes the skat at Ramsch, so its two cards are marked as gone here. MarkCardGone
        // reads its card from cardOperand, in SkatRankOrder.
        for (int place : {30, 31}) {
            state.cardOperand = static_cast<std::uint8_t>(ToSkatRankOrder(deck[place]));
            MarkCardGone(state);
        }
    }
    for (SkatSeatRecord& record : state.seatRecords)
        record.skatPlaces[0] = record.skatPlaces[1] = 0;
    // The Null loop has used the work record for other seats. It must be the declarer's again, as
    // SetUpPlayerForGame takes the contract from it.
    work = state.seatRecords[d];
    gameDeclared = 1;
    // Ramsch has no put-away cards, and the zeros tell the player so.
    if (state.gameType == kSkatRamsch)
        SetUpPlayerForGame(0, 0);
    else
        SetUpPlayerForGame(cardA, cardB);
    return true;
}

// Expects the declarer's hand in the work record in SkatRankOrder, with contract and trump suit
// set. The two cards come in natural order, and the caller has checked that the declarer holds
// them.
void SkatController::PutAwaySkat(int cardA, int cardB) {
    if (!dealState || !IsSeat(dealState->declarerSeat))
        return;
    SkatDealState& state = *dealState;
    SkatSeatRecord& work = state.workRecord;
    const int d = state.declarerSeat;
    // The deal state keeps every card it marks and every trick place in SkatRankOrder, Null
    // included; the record is turned to the natural order only after the declaration.
    const int a = ToSkatRankOrder(cardA);
    const int b = ToSkatRankOrder(cardB);
    for (int card : {a, b}) {
        state.cardOperand = static_cast<std::uint8_t>(card);
        MarkCardGone(state);
    }
    // The two cards are laid down like a trick that ends at place 1, so that CountTrickPoints can
    // count them for party 0.
    state.trickCards[0] = static_cast<std::uint8_t>(a);
    state.trickCards[1] = static_cast<std::uint8_t>(b);
    state.trickCards[2] = 0;
    state.lastTrickPlace = 1;
    state.pointsParty = 0;
    CountTrickPoints(state);

    // Ten hand cards and the two of the skat make twelve; taking out the chosen two leaves ten. In
    // a hand game the chosen two are the skat itself, so the hand comes out unchanged.
    std::vector<int> twelve;
    for (std::uint8_t card : work.handPlaces)
        if (IsPlainCard(card))
            twelve.push_back(card);
    for (int place : {30, 31}) {
        const int card = ToSkatRankOrder(deck[place]);
        // A skat card that is already in the record is not added again, as a duplicate would
        // outlast the removal below.
        if (IsPlainCard(card) && std::find(twelve.begin(), twelve.end(), card) == twelve.end())
            twelve.push_back(card);
    }
    for (int card : {a, b}) {
        const auto found = std::find(twelve.begin(), twelve.end(), card);
        if (found != twelve.end())
            twelve.erase(found);
    }
    // Suits are blocks of eight numbers, so plain ascending order also groups the hand by suit.
    std::sort(twelve.begin(), twelve.end());
    for (int place = 0; place < kSkatHandPlaces; ++place)
        work.handPlaces[place] =
            static_cast<std::uint8_t>(place < static_cast<int>(twelve.size()) ? twelve[place] : 0);
    for (int place = 0; place < 10; ++place)
        deck[d * 10 + place] = static_cast<std::uint8_t>(
            place < static_cast<int>(twelve.size()) ? FromSkatRankOrder(twelve[place]) : 0);
    // The deck's skat is overwritten only now because the old two cards were needed above to make
    // up the twelve.
    deck[30] = static_cast<std::uint8_t>(cardA);
    deck[31] = static_cast<std::uint8_t>(cardB);

    work.skatPlaces[0] = work.skatPlaces[1] = 0;
    // The counts in the record come from the hand before the exchange, so they are taken again for
    // the new ten cards. Trump figures are left out at a Null, which has no trumps.
    SortWorkRecord(state);
    CountSuitsAcesTens(state);
    CountJacks(state);
    if (!IsNullContract(work.contractByte)) {
        MarkTrumpAceTen(state);
        work.trumpCount = static_cast<std::uint8_t>(TrumpsHeld(work, work.trumpSuit));
    }
}

// Puts the skat into the work record, converted to SkatRankOrder, and lets the evaluator for the
// seat's strategy code choose. The answer is read from the work record and from handGame and
// gameType.
void SkatController::ComputerDeclare(int seat, int skatA, int skatB) {
    if (!dealState || !IsSeat(seat))
        return;
    SkatDealState& state = *dealState;
    state.workRecord.skatPlaces[0] = static_cast<std::uint8_t>(ToSkatRankOrder(skatA));
    state.workRecord.skatPlaces[1] = static_cast<std::uint8_t>(ToSkatRankOrder(skatB));
    const bool ramschOnPass = settings && settings->skatRamschOnPass;
    const int code = strategyCodes[seat];
    if (code >= kFirstPlayerCode)
        PlayerDeclareGame(state, ramschOnPass, code, seat);
    else
        ChooseDeclaredGame(*this, state, ramschOnPass, code, seat);
}

// Keeps a hand game from the bidding, or evaluates again with the skat. While the value stays
// below the final bid it falls back step by step: a new evaluation aimed at the bid, a Null, lower
// play styles, the contract of the bidding, and at last giving up.
void SkatController::PlayerDeclareGame(SkatDealState& state, bool ramschOnPass, int code,
                                       int seat) {
    if (&state != dealState || !player || !IsSeat(seat))
        return;
    SkatSeatRecord& r = state.workRecord;
    state.handGame = 0;
    const int bidding = r.contractByte;
    // A Null bid from the hand stands. The skat leaves the record, and the trick places stay
    // empty, which DeclareGame reads as a skat left lying.
    if ((bidding & kContractNullChosen) && (r.nullVariant & kNullHand)) {
        state.handGame = 1;
        state.gameType = kSkatNull;
        DropWorkRecordSkat(state, false);
        ToNaturalSorted(state);
        return;
    }
    // A suit game or Grand bid from the hand also stands as it is, but the record stays in
    // SkatRankOrder.
    if (!(bidding & kContractNullChosen) && (bidding & kContractHand) && (bidding & 3)) {
        state.handGame = 1;
        state.gameType = (bidding & kContractSuit) ? kSkatSuitGame : kSkatGrand;
        return;
    }
    // The evaluation below writes over these fields of the same work record, and the later
    // fallbacks still need the values from the bidding.
    const int keptTrump = r.trumpSuit;
    const int keptStyle = r.playStyle;
    const int keptVariant = r.nullVariant;
    const int keptLimit = UnpackBidValue(r.bidLimit);
    const int finalBid = UnpackBidValue(state.finalBid);
    // The value follows the contract now in the work record, so it must be asked for again after
    // each change of contract.
    auto valueNow = [&] { return UnpackBidValue(ComputeDeclaredValue(seat)); };

    PlayerBidEvaluation(state, ramschOnPass, code, seat);
    DropNullOuvert(*this, state, finalBid);
    // Noted before StripHandAfterSkat takes the hand mark away, since the record does not show it
    // afterwards.
    const bool nullOuvertHand =
        (r.contractByte & kContractNullChosen) && r.nullVariant == kNullOuvertHand;
    StripHandAfterSkat(r);
    int value = valueNow();
    // Null Ouvert is worth 59 from the hand and 46 once the skat is taken. With a final bid of up
    // to 46 the open Null still covers it.
    if (finalBid <= 46 && nullOuvertHand) {
        r.contractByte = kContractNullChosen | kContractNullBit;
        r.nullVariant = kNullOuvert;
        r.bidLimit = PackBidValue(46);
        value = 46;
    }
    if (value < finalBid) {
        LoadSeatBlock(1, seat);
        int cautious = 0;
        const int word = player->EvaluateBid(seat, player->seats[seat], false, true,
                                             ramschOnPass, &cautious, finalBid, true);
        r.contractByte = static_cast<std::uint8_t>(word & 0xFF);
        StoreSeatBlockContract(1, seat);
        StripHandAfterSkat(r);
        // If no contract came back, the old value stays. It is below the bid, so the next fallback
        // gets its turn.
        if (r.contractByte)
            value = valueNow();
    }
    // Open to a seat that bid on a Null. A final bid of 20 with style 3 gives a plain Null, worth
    // 23. A bid of 24 is too high for that and needs Null Ouvert at 46, with style 2 or lower.
    if (value < finalBid && IsNullContract(bidding)) {
        if (finalBid <= 23 && keptStyle <= 3) {
            r.contractByte = kContractNullChosen | kContractNullBit;
            r.nullVariant = kNullPlain;
            value = valueNow();
        } else if (finalBid <= 46 && keptStyle <= 2) {
            r.contractByte = kContractNullChosen | kContractNullBit;
            r.nullVariant = kNullOuvert;
            value = valueNow();
        }
    }
    if (value < finalBid) {
        // A seat whose limit was no more than 18 gives up here without trying the lower styles.
        // PlayerBidEvaluation gives that same limit to a cautious hand.
        if (keptLimit <= 18) {
            GiveUpDeclaration(state);
            return;
        }
        value = JudgeAtLowerStyles(*this, state, ramschOnPass, code, seat, finalBid, value);
    }
    if (value < finalBid) {
        // The last resort is the contract the seat bid on, with its old Null variant and trump
        // suit. If that falls short as well, the declaration is given up.
        value = ReturnToBiddingContract(*this, state, seat, bidding, keptVariant, keptTrump,
                                        value);
        if (value < finalBid) {
            GiveUpDeclaration(state);
            return;
        }
    }
    // Reached only with a value that covers the final bid, so cards are put away for a contract
    // that can stand.
    PutAwayForContract(state, code);
}

// Advises seat 0. A word of -1 asks for a game and its cards; with another word the game is given
// and only the cards are sought. If a pointer or the deal is missing, the outputs are left as they
// were.
void SkatController::SuggestDeclaration(int* cardA, int* cardB, int* word) {
    if (!dealState || !player || !cardA || !cardB || !word)
        return;
    SkatDealState& state = *dealState;
    // The hint works on copies of everything it touches: the deal is left byte for byte.
    const SkatDealState savedState = state;
    // The seat blocks, the player's fields and the exact game value lie outside the deal state, so
    // they need copies of their own.
    SeatBlock savedSeats[kSeatCount];
    std::memcpy(savedSeats, player->seats, sizeof savedSeats);
    const GameType savedType = player->gameType;
    const std::int16_t savedToMove = player->seatToMove;
    const std::int16_t savedValue = exactGameValue;

    SkatSeatRecord& r = state.workRecord;
    const bool hand = state.handGame == 1;
    const bool ramschOnPass = settings && settings->skatRamschOnPass;
    const int code = strategyCodes[0];
    r = state.seatRecords[0];
    state.cardPoints[0] = 0;
    // In a hand game the declarer has not seen the skat, so the hint does not put it into the
    // record either.
    if (!hand) {
        r.skatPlaces[0] = static_cast<std::uint8_t>(ToSkatRankOrder(deck[30]));
        r.skatPlaces[1] = static_cast<std::uint8_t>(ToSkatRankOrder(deck[31]));
    }
    int asked = *word;
    if (asked == -1) {
        if (!hand) {
            // Without these marks PlayerDeclareGame cannot stop early at a hand game from the
            // bidding, and judges all twelve cards instead.
            r.contractByte = static_cast<std::uint8_t>(r.contractByte & ~kContractHand);
            r.nullVariant = static_cast<std::uint8_t>(r.nullVariant & ~kNullHand);
        }
        if (code >= kFirstPlayerCode)
            PlayerDeclareGame(state, ramschOnPass, code, 0);
        else
            ChooseDeclaredGame(*this, state, ramschOnPass, code, 0);
        if (state.handGame != 7) {
            *word = MakeDeclarationWord(r.contractByte, r.nullVariant, r.trumpSuit,
                                        state.handGame == 1);
        } else {
            // No game reaches the bid: the hint still names the hand's best trump suit, and
            // the cards to put away for it.
            state = savedState;
            // Restoring the state has undone the give-up and the changed contract, and the record
            // starts again from the seat's bidding hand.
            r = state.seatRecords[0];
            CountSuitsAcesTens(state);
            CountJacks(state);
            ChooseTrumpSuit(state);
            // With asked no longer -1 the next block runs as if the person had named this suit,
            // and finds its two cards.
            asked = MakeDeclarationWord(kContractSuit, 0, r.trumpSuit, false);
            *word = asked;
        }
    }
    if (asked != -1) {
        r = state.seatRecords[0];
        state.cardPoints[0] = 0;
        if (!hand) {
            r.skatPlaces[0] = static_cast<std::uint8_t>(ToSkatRankOrder(deck[30]));
            r.skatPlaces[1] = static_cast<std::uint8_t>(ToSkatRankOrder(deck[31]));
        }
        state.gameType = kSkatGrand;
        // The evaluation runs first for what it notes about the hand. The contract it finds is
        // then replaced by the one asked for, so the parsing has to follow it.
        if (code >= kFirstPlayerCode)
            PlayerBidEvaluation(state, ramschOnPass, code, 0);
        else
            EvaluateHandForBid(*this, state, ramschOnPass, code, 0);
        state.handGame = 0;
        const auto given = static_cast<SkatDeclarationWord>(asked);
        ParseDeclarationWord(given, &r.contractByte, &r.nullVariant, &r.trumpSuit);
        if (hand) {
            // Nothing is put away from the hand: the skat stays as it lies.
        } else if (given & kDeclGrand) {
            DiscardForGrand(state, code);
        } else if (given & kDeclNullMask) {
            // The Null discard works in natural order, so the two cards it leaves in the skat
            // places need no conversion at the end.
            ToNaturalSorted(state);
            DiscardByNullMarks(state);
        } else {
            DiscardForSuitGame(state, code);
        }
    }
    // Tells a Null that was asked for from one the evaluator chose; the latter is known by the
    // game type. In both cases the skat places are natural.
    const bool nullWord = (*word & kDeclNullMask) != 0 && asked != -1;
    if (hand) {
        *cardA = deck[30];
        *cardB = deck[31];
    } else if (nullWord || (asked == -1 && state.gameType == kSkatNull)) {
        *cardA = r.skatPlaces[0];
        *cardB = r.skatPlaces[1];
    } else {
        *cardA = FromSkatRankOrder(r.skatPlaces[0]);
        *cardB = FromSkatRankOrder(r.skatPlaces[1]);
    }
    // The results are out by now. They had to be read first, because r refers to the work record
    // inside this state and changes with it.
    state = savedState;
    std::memcpy(player->seats, savedSeats, sizeof savedSeats);
    player->gameType = savedType;
    player->seatToMove = savedToMove;
    exactGameValue = savedValue;
}

// --- Contra and Re ---

bool SkatController::DecideContra(int seat) {
    // The answer is whether Contra stands, not whether this seat has just said it. A seat that may
    // not speak returns the present state unchanged.
    if (!dealState || !IsSeat(seat))
        return false;
    const SkatDealState& state = *dealState;
    const SkatSeatRecord& r = state.seatRecords[seat];
    const bool withoutBid = settings && settings->skatContraWithoutBid;
    if ((!TookPartInBidding(seat) && !withoutBid) || state.gameType == kSkatNull ||
        state.gameType == kSkatRamsch)
        return contra != 0;
    const HandCounts counts = CountHand(r);
    bool says = false;
    if (state.gameType == kSkatGrand) {
        // Against a Grand all three counts must be met: three Aces, two Jacks and two Tens.
        says = counts.aces >= 3 && counts.jacks >= 2 && counts.tens >= 2;
    } else if (state.gameType == kSkatSuitGame) {
        // Seven trumps are enough alone; six need an Ace of any suit. Two Jacks, four more trumps
        // and one Ace say Contra, the same hand without the Ace does not. The trump suit comes
        // from the work record, which must be the declarer's.
        const int n = TrumpsHeld(r, state.workRecord.trumpSuit);
        says = n > 6 || (n == 6 && counts.aces > 0);
    }
    if (says) {
        contra = 1;
        contraSeat = static_cast<std::int16_t>(seat);
    }
    return contra != 0;
}

bool SkatController::DecideRe() {
    if (!dealState)
        return false;
    const SkatDealState& state = *dealState;
    // A hand game answers Re whatever the cards. With the skat taken it needs a suit game and at
    // least eight trumps, so such a Grand gets no Re.
    bool says = state.handGame == 1;
    if (!says && state.gameType == kSkatSuitGame && IsSeat(state.declarerSeat))
        says = TrumpsHeld(state.seatRecords[state.declarerSeat], state.workRecord.trumpSuit) > 7;
    re = says ? 1 : 0;
    return says;
}

bool SkatController::TookPartInBidding(int seat) const {
    if (!IsSeat(seat))
        return false;
    // This goes by the limit the hand would have allowed, not by bids spoken. The dealer also
    // counts as soon as there was a bid at all.
    return bidLimits[seat] > kBidPassValue || (bid > kBidPassValue && dealer == seat);
}

bool SkatController::MaySayContra(int seat) {
    if (!IsSeat(seat) || !dealState || !settings || !settings->skatContraOn)
        return false;
    const SkatDealState& state = *dealState;
    // The first trick lasts until it is put away: taken by its last card, it still lies there.
    const bool firstTrick = state.trickNumber == 1 || (state.trickNumber == 2 && IsTrickTaken());
    if (state.gameType == kSkatRamsch || !firstTrick || IsGameOver())
        return false;
    // The declarer can only answer: Re needs a Contra before it and may be said once.
    if (seat == state.declarerSeat)
        return contra && !re;
    // One Contra serves both defenders, so the second has nothing left to say.
    if (contra)
        return false;
    return settings->skatContraWithoutBid || TookPartInBidding(seat);
}

bool SkatController::ContraAtAnyTime() const {
    // The house rules of the pub: the second word of its state, in effect at a story table.
    constexpr std::int16_t kHouseContraAtAnyTime = 1 << 1;
    return gStoryMode && settings && (settings->pubState[1] & kHouseContraAtAnyTime) != 0;
}

// One entry for both words: the first call says Contra, and a call while Contra stands says Re.
// Only the seat number is checked here; MaySayContra holds the rules on who may speak and when.
bool SkatController::DeclareContra(int seat) {
    if (!IsSeat(seat))
        return false;
    if (contra) {
        re = 1;
        return true;
    }
    contra = 1;
    contraSeat = static_cast<std::int16_t>(seat);
    // A declarer in seat 1 or 2 answers at once. Seat 0 is left to answer by a second call.
    if (dealState && dealState->declarerSeat != 0)
        DecideRe();
    return true;
}

// --- the computer player's start ---

void SkatController::SetUpPlayerForGame(int cardA, int cardB) {
    // Expects the declarer's record in the work record and, at a Null, all seat records in natural
    // order, as DeclareGame leaves them.
    if (!dealState || !player)
        return;
    SkatDealState& state = *dealState;
    player->trickNumber = 1;
    player->leader = state.trickLeader;
    const bool nullGame = state.gameType == kSkatNull;
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        SeatBlock& block = player->seats[seat];
        const SkatSeatRecord& record = state.seatRecords[seat];
        for (int p = 0; p < kSkatHandPlaces; ++p) {
            int card = record.handPlaces[p];
            // The player's codes are made from SkatRankOrder, so the natural cards of a Null are
            // turned back first.
            if (nullGame)
                card = ToSkatRankOrder(card);
            block.hand[p] = static_cast<std::uint8_t>(ToPlayerCardCode(card));
        }
        // The block has room for the skat behind the hand. Clearing these two places keeps cards
        // from an earlier evaluation out of the game.
        block.hand[10] = block.hand[11] = 0;
        block.profile = static_cast<std::int16_t>(StrengthOfStrategyCode(strategyCodes[seat]));
    }
    const SkatSeatRecord& work = state.workRecord;
    GameType type;
    type.word = state.gameType == kSkatRamsch
                    ? kWordRamsch
                    : ContractWordOfDeclared(work.contractByte, work.nullVariant);
    // Suits are 0 to 3, so 4 says that no suit is trump.
    type.trumpSuit = state.gameType == kSkatSuitGame ? work.trumpSuit : 4;
    player->skatPoints = state.cardPoints[0];
    auto playerCard = [](int natural) {
        // Zero, as passed for Ramsch, stays zero instead of going through the conversions.
        return IsPlainCard(natural) ? ToPlayerCardCode(ToSkatRankOrder(natural)) : 0;
    };
    // Another kind of player keeps the fields set above but gets no StartGame call.
    if (auto* computer = dynamic_cast<SkatComputerPlayer*>(player))
        computer->StartGame(type, state.declarerSeat, playerCard(cardA), playerCard(cardB));
}
