/*
 * Edits one Skat deal in place, as small steps that share SkatDealState instead of passing results
 * around. Playing a card copies it to the trick, marks it gone, lowers the record's counts and
 * masks, then closes the gap in the places. The analysis functions work on workRecord and build on
 * one another: suits and Jacks are counted first, then trumps chosen, then the trump Ace and Ten
 * marked. Several operands travel in state bytes, so cardOperand, pointsParty and lastTrickPlace
 * must be set just before the call that reads them. Rank tests expect Skat order, so Null records
 * are converted around them.
 */
#include "games/skat/SkatDealState.h"

#include <algorithm>
#include <cstring>

#include "games/skat/SkatCards.h"
#include "platform/Alerts.h"
#include "platform/ByteOrderCursor.h"

namespace {

bool IsCard(int card) {
    return card >= 1 && card <= 32;
}
// Eight numbers to a suit: 1..8 give 0, 9..16 give 1, 25..32 give 3. Check IsCard first, since 0
// gives -1.
int SuitOfCard(int card) {
    return (card - 1) >> 3;
}
// k & 7 of a card: 0 is the Jack in SkatRankOrder (the Ace in NaturalRankOrder).
int RankByte(int card) {
    return card & 7;
}
// The IsCard test matters because an empty place, 0, also has rank byte 0 and would pass for a
// Jack.
bool IsSkatJack(int card) {
    return IsCard(card) && RankByte(card) == 0;
}
bool IsSeat(int seat) {
    return seat >= 0 && seat < 3;
}

// Takes the card out of places 0..11 at the place: the later places close up.
void ClosePlace(SkatSeatRecord& record, int place) {
    std::uint8_t* places = record.Places();
    for (int p = place; p < kSkatRecordPlaces - 1; ++p)
        places[p] = places[p + 1];
    // The row keeps its length, so the freed last place has to be emptied or the last card would
    // stand there twice.
    places[kSkatRecordPlaces - 1] = 0;
}

// Takes a card leaving the record out of the rank masks and counts (Skat order: Jack, Ace,
// Ten), the trump suit's mark included, so that they keep describing the places.
void ForgetRank(SkatSeatRecord& record, int skatCard) {
    const int suit = SuitOfCard(skatCard);
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << suit);
    // The 0x10 mark goes only with the trump suit's own card; losing a side Ace leaves the trump
    // Ace's mark standing.
    const std::uint8_t trumpBit = suit == record.trumpSuit ? 0x10 : 0;
    auto forget = [&](std::uint8_t& mask, std::uint8_t& count) {
        // The count drops only if the mask held the card, so a card that was never counted changes
        // nothing.
        if (mask & bit) {
            mask &= static_cast<std::uint8_t>(~(bit | trumpBit));
            if (count > 0)
                --count;
        }
    };
    switch (RankByte(skatCard)) {
    case 0:
        forget(record.jackMask, record.jackCount);
        break;
    case 7:
        forget(record.aceMask, record.aceCount);
        break;
    case 6:
        forget(record.tenMask, record.tenCount);
        break;
    default:
        break;
    }
}

// Stops at zero, as a byte lowered below it would wrap to 255. A suit outside 0..3 is ignored.
void LowerSuitCount(SkatSeatRecord& record, int suit) {
    if (suit >= 0 && suit < 4 && record.suitCount[suit] > 0)
        --record.suitCount[suit];
}

int CardsOfSuit(const std::uint8_t* places, int from, int to, int suit) {
    int n = 0;
    for (int p = from; p < to; ++p)
        n += IsCard(places[p]) && SuitOfCard(places[p]) == suit;
    return n;
}

// Each flag runs over the four suits, so one reading must fit them all: a record with one suit
// counted over twelve places and another over the hand alone is refused if both skat places hold
// cards of those suits.
bool CountsAgree(const SkatSeatRecord& record) {
    bool all = true;
    bool hand = true;
    for (int suit = 0; suit < 4; ++suit) {
        all = all && record.suitCount[suit] == CardsOfSuit(record.Places(), 0, 12, suit);
        hand = hand && record.suitCount[suit] == CardsOfSuit(record.Places(), 2, 12, suit);
    }
    // After the put-away the two cards in the skat places no longer count.
    return all || hand;
}

bool PlacesInRange(const SkatSeatRecord& record) {
    for (int p = 0; p < kSkatRecordPlaces; ++p)
        if (record.Places()[p] > kSkatEmptyPlace)
            return false;
    return true;
}

} // namespace

// Ranks 1 to 3 fall to the default and score nothing. A suit adds up to 30, which gives the 120
// points of a deal. Card 7 scores 11 and card 8, the Jack, scores 2.
int SkatCardPoints(int card) {
    if (!IsCard(card))
        return 0;
    switch (RankByte(card)) {
    case 0:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    case 6:
        return 10;
    case 7:
        return 11;
    default:
        return 0;
    }
}

void TransferDealState(SkatDealState& state, ByteOrderCursor& io) {
    io.Bytes(reinterpret_cast<std::uint8_t*>(&state), kSkatDealStateSize);
}

bool IsDealStateConsistent(const SkatDealState& state) {
    const int type = state.gameType;
    if (type > kSkatRamsch && type != kSkatUndeclared)
        return false;
    if (state.trickNumber > 11)
        return false;
    if (!IsSeat(state.trickLeader) || !IsSeat(state.declarerSeat) || !IsSeat(state.handledSeat))
        return false;
    // Indexed by card number, 1..32. Only the seat records are entered here: working records are
    // copies of seats, so their cards would show up as duplicates.
    bool seen[33] = {};
    for (const SkatSeatRecord& record : state.seatRecords) {
        if (!PlacesInRange(record) || !CountsAgree(record))
            return false;
        for (int p = 0; p < kSkatRecordPlaces; ++p) {
            const int card = record.Places()[p];
            if (!IsCard(card))
                continue;
            if (seen[card])
                return false;
            seen[card] = true;
        }
    }
    for (const SkatSeatRecord* record : {&state.workRecord, &state.secondWorkRecord})
        if (!PlacesInRange(*record) || !CountsAgree(*record))
            return false;
    for (int seat = 0; seat < 3; ++seat)
        if (state.trickCards[seat] > 32 || state.trickCardsNatural[seat] > 32)
            return false;
    // The bytes are added as int, so the sum can't wrap before it is compared.
    return state.cardPoints[0] + state.cardPoints[1] + state.cardPoints[2] <= 120;
}

// The bytes go into a local state first, so a refused one leaves the caller's untouched. The
// buffer must hold at least 250 bytes.
bool ReadDealState(SkatDealState& state, const std::uint8_t* bytes) {
    SkatDealState read;
    std::memcpy(&read, bytes, sizeof read);
    if (!IsDealStateConsistent(read))
        return false;
    state = read;
    return true;
}

// --- card operations ---

int TrickPointsSoFar(SkatDealState& state) {
    if (!IsSeat(state.handledSeat))
        return 0;
    // CountTrickPoints adds into the state, so the declarer's total, trick mark and the party byte
    // are saved, used as scratch and put back. With 7 and 14 on the table the answer is 11 + 10 =
    // 21.
    const std::uint8_t points = state.cardPoints[0];
    const std::uint8_t took = state.tookTrick[0];
    const std::uint8_t party = state.pointsParty;
    state.cardPoints[0] = 0;
    state.trickCards[state.handledSeat] = 1; // a seven: no points
    // Takes in all three trick places. Unlike the saved bytes, this one stays at 2 afterwards.
    state.lastTrickPlace = 2;
    state.pointsParty = 0;
    CountTrickPoints(state);
    state.pointsParty = party;
    state.tookTrick[0] = took;
    const int answer = state.cardPoints[0];
    state.cardPoints[0] = points;
    // The handled seat's place ends up empty, so call this before that seat has played, or its
    // card is lost from the trick.
    state.trickCards[state.handledSeat] = 0;
    return answer;
}

int PlayHandCard(SkatDealState& state, SkatSeatRecord& record, int handIndex) {
    return PlayCardAtPlace(state, record, handIndex + 2);
}

// Returns the card as the record held it, or 0 with nothing changed when the place, the seat or
// the card is not valid. The record passed in is the one altered; a working copy still has to be
// copied back.
int PlayCardAtPlace(SkatDealState& state, SkatSeatRecord& record, int place) {
    if (place < 0 || place >= kSkatRecordPlaces || !IsSeat(state.handledSeat))
        return 0;
    const int card = record.Places()[place];
    if (!IsCard(card))
        return 0;
    // MarkCardGone takes its card from cardOperand, so this overwrites whatever place or card was
    // there.
    state.cardOperand = static_cast<std::uint8_t>(card);
    MarkCardGone(state);
    const int seat = state.handledSeat;
    // In Null the record holds natural order, so that number is kept apart and the trick gets the
    // converted one.
    if (state.gameType == kSkatNull) {
        state.trickCardsNatural[seat] = static_cast<std::uint8_t>(card);
        state.trickCards[seat] = static_cast<std::uint8_t>(ToSkatRankOrder(card));
    } else {
        state.trickCards[seat] = static_cast<std::uint8_t>(card);
    }
    LowerSuitCount(record, SuitOfCard(card));
    // Reads the trick's copy, which is in Skat order in every game, so it must follow the store
    // above.
    ForgetRank(record, state.trickCards[seat]);
    ClosePlace(record, place);
    return card;
}

// The hand is ascending, so the search runs from the end for the highest Jack and from the start
// for the lowest. The record must be in Skat order. Returns 0 if the hand has no Jack.
int PlayJack(SkatDealState& state, SkatSeatRecord& record, bool highest) {
    for (int n = 0; n < kSkatHandPlaces; ++n) {
        const int index = highest ? kSkatHandPlaces - 1 - n : n;
        const int card = record.handPlaces[index];
        // Playing it takes it out of jackMask and jackCount.
        if (IsSkatJack(card))
            return PlayHandCard(state, record, index);
    }
    return 0;
}

int CountGone(const SkatDealState& state, bool goneTable, int suit) {
    const std::uint8_t* table = goneTable ? state.goneByRank : state.playedByRank;
    int n = 0;
    for (int k = 0; k < 8; ++k)
        n += (table[k] >> suit) & 1;
    return n;
}

int CountGoneExceptJack(const SkatDealState& state, bool goneTable, int suit) {
    const std::uint8_t* table = goneTable ? state.goneByRank : state.playedByRank;
    return CountGone(state, goneTable, suit) - ((table[0] >> suit) & 1);
}

// Converts only the places; suit counts, masks and rank counts stay as they were.
void RecordToNaturalOrder(SkatDealState& state, bool first) {
    SkatSeatRecord& record = first ? state.workRecord : state.secondWorkRecord;
    for (int p = 0; p < kSkatRecordPlaces; ++p)
        record.Places()[p] = static_cast<std::uint8_t>(FromSkatRankOrder(record.Places()[p]));
}

// A tie goes to the later suit, and the 11 written over the pick lets the next call find another.
// From {3, 1, 1, 9} it returns 2 and leaves {3, 1, 11, 9}; the next call returns 1.
int PickSmallestOfFour(std::uint8_t* numbers) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (numbers[i] <= numbers[best])
            best = i;
    // 8 and 9 are marks of suits already done, larger than any count: keep them.
    if (numbers[best] != 8 && numbers[best] != 9)
        numbers[best] = 11;
    return best;
}

// Suits lie in ascending order in a sorted row, so the sum of counts is the index just past the
// suit. Counts {3, 2, 4, 1} give 5 for suit 1. It is a hand index only while the counts leave out
// the skat.
int RecordSuitEnd(const SkatSeatRecord& record, int suit) {
    int end = 0;
    for (int s = 0; s <= suit && s < 4; ++s)
        end += record.suitCount[s];
    return end;
}

int SuitEnd(const SkatDealState& state, int suit, int start) {
    return start + RecordSuitEnd(state.workRecord, suit);
}

// The 2 skips the skat places, turning a hand index into a place.
int SecondSuitEnd(const SkatDealState& state, int suit) {
    return 2 + RecordSuitEnd(state.secondWorkRecord, suit);
}

// The Jack has the highest number of its suit, so it can only be the suit's last card.
int RecordSuitEndNoJack(const SkatSeatRecord& record, int suit) {
    const int end = RecordSuitEnd(record, suit);
    if (end >= 1 && end <= kSkatHandPlaces) {
        const int last = record.handPlaces[end - 1];
        // The suit test covers an empty suit: the card before its end then belongs to an earlier
        // suit, whose Jack must not shorten this one.
        if (IsSkatJack(last) && SuitOfCard(last) == suit)
            return end - 1;
    }
    return end;
}

// Returns the rank byte, or 0 without a card. Marking twice leaves the masks alike but raises the
// Jack counters again, so call it once per card.
int MarkCardGone(SkatDealState& state) {
    const int card = state.cardOperand;
    if (!IsCard(card))
        return 0;
    const int k = RankByte(card);
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << SuitOfCard(card));
    state.goneByRank[k] |= bit;
    state.playedByRank[k] |= bit;
    if (k == 0) {
        ++state.jacksGone;
        ++state.jacksPlayed;
    }
    return k;
}

// Here cardOperand is a zero-based place and pointsParty the suit to lower. Masks and rank counts
// are not touched.
void RemoveWorkCard(SkatDealState& state) {
    if (state.cardOperand >= kSkatRecordPlaces)
        return;
    LowerSuitCount(state.workRecord, state.pointsParty);
    ClosePlace(state.workRecord, state.cardOperand);
}

// Here cardOperand is one-based, 1..12. The card goes to place 0 and leaves its suit's count, as a
// put-away card no longer belongs to the hand.
void MoveWorkCardToSkat(SkatDealState& state) {
    const int p = state.cardOperand;
    if (p < 1 || p > kSkatRecordPlaces)
        return;
    std::uint8_t* places = state.workRecord.Places();
    const std::uint8_t card = places[p - 1];
    if (IsCard(card))
        LowerSuitCount(state.workRecord, SuitOfCard(card));
    // Runs downwards so no card is overwritten before it has moved. With operand 5, indexes 0..3
    // move to 1..4, so a second card chosen from among them must be looked for one place higher.
    for (int q = p - 2; q >= 0; --q)
        places[q + 1] = places[q];
    places[0] = card;
}

// Learns from the handled seat's answer to the lead, so it needs both cards already in trickCards.
// The leader shows nothing and is skipped.
void NoteVoidAfterCard(SkatDealState& state) {
    const int seat = state.handledSeat;
    if (!IsSeat(seat) || !IsSeat(state.trickLeader) || seat == state.trickLeader)
        return;
    const int led = state.trickCards[state.trickLeader];
    const int own = state.trickCards[seat];
    if (!IsCard(led) || !IsCard(own))
        return;
    const int ledSuit = SuitOfCard(led);
    if (state.gameType == kSkatNull) {
        if (SuitOfCard(own) != ledSuit)
            state.voidSuits[seat] |= static_cast<std::uint8_t>(1 << ledSuit);
        return;
    }
    const int trumpSuit = state.workRecord.trumpSuit;
    auto isTrump = [&](int card) { return IsSkatJack(card) || SuitOfCard(card) == trumpSuit; };
    if (!isTrump(led)) {
        // A Jack doesn't follow its printed suit: with trump suit 3, card 8 played on card 7 marks
        // suit 0 void, though both are of suit 0.
        if (isTrump(own) || SuitOfCard(own) != ledSuit)
            state.voidSuits[seat] |= static_cast<std::uint8_t>(1 << ledSuit);
    } else if (!isTrump(own) && trumpSuit < 4 && state.gameType == kSkatSuitGame) {
        // Only a suit game has a trump suit to be void in; in Grand and Ramsch the working
        // record's trump byte is not the game's.
        state.voidSuits[seat] |= static_cast<std::uint8_t>(1 << trumpSuit);
    }
}

// --- hand analysis of workRecord ---

int CountTrickPoints(SkatDealState& state) {
    // The clamp keeps the conversion mark 22 from reading past the three trick places.
    const int last = std::min<int>(state.lastTrickPlace, 2);
    int points = 0;
    for (int p = 0; p <= last; ++p)
        points += SkatCardPoints(state.trickCards[p]);
    // A party of 3 or more gets no credit; the points are only returned. Otherwise the trick
    // counts as taken even when it is worth nothing.
    if (state.pointsParty < 3) {
        state.cardPoints[state.pointsParty] =
            static_cast<std::uint8_t>(state.cardPoints[state.pointsParty] + points);
        state.tookTrick[state.pointsParty] = 1;
    }
    return points;
}

void SortWorkRecord(SkatDealState& state) {
    std::uint8_t* places = state.workRecord.Places();
    // An empty first place means no skat is held, so both skat places stay out of the sort.
    // Otherwise all twelve are sorted together and the skat cards mix with the hand.
    const int from = places[0] == 0 ? 2 : 0;
    // Ascending, the empty places after the cards.
    std::sort(places + from, places + kSkatRecordPlaces, [](std::uint8_t a, std::uint8_t b) {
        if (a == 0 || b == 0)
            return a != 0 && b == 0;
        return a < b;
    });
}

// Needs Skat order, where 7 is the Ace and 6 the Ten. Clearing the masks also wipes the 0x10 trump
// marks, so MarkTrumpAceTen has to run afterwards.
void CountSuitsAcesTens(SkatDealState& state) {
    SkatSeatRecord& record = state.workRecord;
    record.aceMask = record.tenMask = 0;
    record.aceCount = record.tenCount = 0;
    for (int suit = 0; suit < 4; ++suit)
        record.suitCount[suit] = 0;
    for (int p = 0; p < kSkatRecordPlaces; ++p) {
        const int card = record.Places()[p];
        if (!IsCard(card))
            continue;
        const std::uint8_t bit = static_cast<std::uint8_t>(1 << SuitOfCard(card));
        ++record.suitCount[SuitOfCard(card)];
        if (RankByte(card) == 7) {
            record.aceMask |= bit;
            ++record.aceCount;
        } else if (RankByte(card) == 6) {
            record.tenMask |= bit;
            ++record.tenCount;
        }
    }
}

void CountJacks(SkatDealState& state) {
    SkatSeatRecord& record = state.workRecord;
    record.jackMask = 0;
    record.jackCount = 0;
    for (int p = 0; p < kSkatRecordPlaces; ++p) {
        const int card = record.Places()[p];
        if (IsSkatJack(card)) {
            record.jackMask |= static_cast<std::uint8_t>(1 << SuitOfCard(card));
            ++record.jackCount;
        }
    }
}

void DropWorkRecordSkat(SkatDealState& state, bool naturalOrder) {
    SkatSeatRecord& record = state.workRecord;
    // Emptied before counting, so the two cards drop out of the counts made below.
    record.skatPlaces[0] = record.skatPlaces[1] = 0;
    // The masks read the cards in the Skat order whatever order the places hold.
    std::uint8_t* places = record.Places();
    if (naturalOrder)
        for (int p = 0; p < kSkatRecordPlaces; ++p)
            places[p] = static_cast<std::uint8_t>(ToSkatRankOrder(places[p]));
    CountSuitsAcesTens(state);
    CountJacks(state);
    // Turned back only after both counts have read the ranks.
    if (naturalOrder)
        for (int p = 0; p < kSkatRecordPlaces; ++p)
            places[p] = static_cast<std::uint8_t>(FromSkatRankOrder(places[p]));
}

// Needs fresh suit and Jack counts. Jacks are trumps whatever the suit, so they are left out of
// the comparison and added back in the total. Counts {4, 3, 1, 2} with suit 0's Jack compare as 3,
// 3, 1, 2; the tie goes to the later suit, 1, with 1 + 3 = 4 trumps.
void ChooseTrumpSuit(SkatDealState& state) {
    SkatSeatRecord& record = state.workRecord;
    int numbers[4];
    for (int suit = 0; suit < 4; ++suit)
        numbers[suit] = record.suitCount[suit] - ((record.jackMask >> suit) & 1);
    int best = 0;
    for (int suit = 1; suit < 4; ++suit)
        if (numbers[suit] >= numbers[best])
            best = suit;
    record.trumpSuit = static_cast<std::uint8_t>(best);
    record.trumpCount = static_cast<std::uint8_t>(record.jackCount + numbers[best]);
}

void MarkTrumpAceTen(SkatDealState& state) {
    SkatSeatRecord& record = state.workRecord;
    // Grand's 5 names no suit, so there is nothing to mark.
    if (record.trumpSuit > 3)
        return;
    if (record.aceMask & (1 << record.trumpSuit))
        record.aceMask |= 0x10;
    if (record.tenMask & (1 << record.trumpSuit))
        record.tenMask |= 0x10;
}

void RecordToSkatOrder(SkatDealState& state) {
    // The callers mark a deliberate conversion by setting lastTrickPlace to 22 first.
    if (state.lastTrickPlace != kWorkRecordPlace)
        SysBeep(1);
    std::uint8_t* places = state.workRecord.Places();
    for (int p = 0; p < kSkatRecordPlaces; ++p)
        places[p] = static_cast<std::uint8_t>(ToSkatRankOrder(places[p]));
}

void WorkRecordToNatural(SkatDealState& state) {
    RecordToNaturalOrder(state, true);
}

void GameTypeFromContract(SkatDealState& state) {
    state.gameType = GameTypeOfContract(state.workRecord.contractByte);
}
