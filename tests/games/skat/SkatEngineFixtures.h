// Deal-state fixtures for the engine's card tests: a seat's hand by card names, cards already
// played, and the trick so far, set up the way the controller leaves the state before it asks
// the engine for a card.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStatePlay.h"
#include "games/skat/SkatHands.h"

namespace skat_engine_fixtures {

// The card as the game's records hold it: natural order in Null, SkatRankOrder otherwise.
inline int Held(const SkatDealState& state, int skatCard) {
    return state.gameType == kSkatNull ? FromSkatRankOrder(skatCard) : skatCard;
}

// Fills a record with the named cards, sorted, with counts and masks describing them.
inline void FillRecord(const SkatDealState& state, SkatSeatRecord& record,
                       const std::vector<int>& skatCards) {
    const std::uint8_t trump = record.trumpSuit;
    record = SkatSeatRecord{};
    record.trumpSuit = trump;
    std::vector<int> held;
    for (int card : skatCards)
        held.push_back(Held(state, card));
    std::sort(held.begin(), held.end());
    for (std::size_t p = 0; p < held.size(); ++p)
        record.handPlaces[p] = static_cast<std::uint8_t>(held[p]);
    for (int card : skatCards) {
        const int suit = (card - 1) / 8;
        ++record.suitCount[suit];
        const std::uint8_t bit = static_cast<std::uint8_t>(1 << suit);
        switch (card & 7) {
        case 0:
            record.jackMask |= bit;
            ++record.jackCount;
            break;
        case 7:
            record.aceMask |= bit;
            ++record.aceCount;
            break;
        case 6:
            record.tenMask |= bit;
            ++record.tenCount;
            break;
        default:
            break;
        }
    }
}

// Marks cards (SkatRankOrder names) as played and gone, as the trick cards of the game did.
inline void MarkPlayed(SkatDealState& state, const std::string& names) {
    for (int card : skat_hands::SkatOrderCards(names)) {
        state.cardOperand = static_cast<std::uint8_t>(Held(state, card));
        MarkCardGone(state);
    }
}

// A state in play: gameType, trick number, the handled seat and the trick's leader; the handled
// seat's hand in its working record (the declarer's in workRecord).
inline SkatDealState InPlay(int gameType, int trickNumber, int seat, int leader, bool declarer,
                            const std::string& hand) {
    SkatDealState state{};
    state.workRecordPlace = kWorkRecordPlace;
    state.secondRecordPlace = kSecondRecordPlace;
    state.gameType = static_cast<std::uint8_t>(gameType);
    state.trickNumber = static_cast<std::uint8_t>(trickNumber);
    state.handledSeat = static_cast<std::uint8_t>(seat);
    state.trickLeader = static_cast<std::uint8_t>(leader);
    state.declarerSeat = static_cast<std::uint8_t>(declarer ? seat : NextEngineSeat(seat));
    state.nullLeadSuit = 7;
    SkatSeatRecord& record = declarer ? state.workRecord : state.secondWorkRecord;
    record.trumpSuit = kNoSkatTrumpSuit;
    FillRecord(state, record, skat_hands::SkatOrderCards(hand));
    return state;
}

// A defender to move in a Grand (trumpSuit 5) or a suit game: the seat's hand in its seat
// record and in secondWorkRecord, the declarer's trump suit and contract byte (kContractSuit or
// kContractGrand with any announcement bits) in the declarer's seat record and in workRecord.
inline SkatDealState DefenderInPlay(int trumpSuit, int trickNumber, int seat, int declarer,
                                    int leader, const std::string& hand,
                                    std::uint8_t extraContractBits = 0) {
    const bool grand = trumpSuit > 3;
    SkatDealState state =
        InPlay(grand ? kSkatGrand : kSkatSuitGame, trickNumber, seat, leader, false, hand);
    state.declarerSeat = static_cast<std::uint8_t>(declarer);
    state.seatRecords[seat] = state.secondWorkRecord;
    SkatSeatRecord& declared = state.seatRecords[declarer];
    declared.trumpSuit = static_cast<std::uint8_t>(trumpSuit);
    declared.contractByte =
        static_cast<std::uint8_t>((grand ? kContractGrand : kContractSuit) | extraContractBits);
    state.workRecord = declared;
    return state;
}

// Puts a card into the trick place of a seat (and marks it played), as the controller does.
inline void PutInTrick(SkatDealState& state, int seat, const std::string& name) {
    const int card = skat_hands::SkatOrderCards(name)[0];
    state.trickCards[seat] = static_cast<std::uint8_t>(card);
    if (state.gameType == kSkatNull)
        state.trickCardsNatural[seat] = static_cast<std::uint8_t>(FromSkatRankOrder(card));
    MarkPlayed(state, name);
}

// A random deal in play at trick 1: seat s holds deck places 10s..10s+9 as the game's records
// hold them; the two skat cards are gone (not played).
inline SkatDealState RandomDeal(std::mt19937& random, int gameType, int declarer) {
    std::vector<int> deck(32);
    for (int i = 0; i < 32; ++i)
        deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), random);
    SkatDealState state = InPlay(gameType, 1, declarer, 0, false, "");
    state.declarerSeat = static_cast<std::uint8_t>(declarer);
    for (int seat = 0; seat < 3; ++seat) {
        std::vector<int> cards(deck.begin() + seat * 10, deck.begin() + seat * 10 + 10);
        state.seatRecords[seat].trumpSuit = kNoSkatTrumpSuit;
        FillRecord(state, state.seatRecords[seat], cards);
    }
    for (int i = 30; i < 32; ++i) {
        state.cardOperand = static_cast<std::uint8_t>(Held(state, deck[i]));
        MarkCardGone(state);
    }
    std::memset(state.playedByRank, 0, sizeof state.playedByRank);
    state.jacksPlayed = 0;
    state.secondWorkRecord = SkatSeatRecord{};
    return state;
}

// Suit counts, Jack mask and Jack count still describe the places; the hand has no gap.
inline void ExpectCountsDescribePlaces(const SkatSeatRecord& record, bool natural) {
    int jackMask = 0, jacks = 0;
    for (int suit = 0; suit < 4; ++suit) {
        int n = 0;
        for (int p = 0; p < kSkatRecordPlaces; ++p)
            n += record.Places()[p] != 0 && (record.Places()[p] - 1) / 8 == suit;
        EXPECT_EQ(record.suitCount[suit], n) << "suit " << suit;
    }
    for (int p = 0; p < kSkatRecordPlaces; ++p) {
        const int card = record.Places()[p];
        if (p >= 2 && card == 0) {
            for (int q = p; q < kSkatRecordPlaces; ++q)
                EXPECT_EQ(record.Places()[q], 0) << "a gap in the hand";
        }
        if (card != 0 && ((natural ? ToSkatRankOrder(card) : card) & 7) == 0) {
            jackMask |= 1 << ((card - 1) / 8);
            ++jacks;
        }
    }
    EXPECT_EQ(record.jackMask & 0x0F, jackMask);
    EXPECT_EQ(record.jackCount, jacks);
}

// One engine card for a seat, as the controller asks for it: the seat's record is copied into
// its working record, the entry point plays, the record is copied back. Checks that exactly one
// card left the record and lies in the seat's trick place, that it passed the follow rule, and
// that nothing outside what a card choice may write changed. Answers the card (SkatRankOrder).
inline int EngineCard(SkatDealState& state, int seat, bool declarer,
                      const std::function<int(SkatDealState&)>& entry) {
    SkatSeatRecord& work = declarer ? state.workRecord : state.secondWorkRecord;
    work = state.seatRecords[seat];
    state.handledSeat = static_cast<std::uint8_t>(seat);
    const SkatDealState before = state;
    const int card = entry(state);
    EXPECT_TRUE(card >= 1 && card <= 32) << "answer " << card << " at trick "
                                         << int(state.trickNumber);
    if (card < 1 || card > 32)
        return 0;
    EXPECT_EQ(state.trickCards[seat], card);
    EXPECT_TRUE(FollowsSuitRule(before, declarer ? before.workRecord : before.secondWorkRecord,
                                card));
    const int held = Held(state, card);
    std::multiset<int> was;
    const SkatSeatRecord& old = declarer ? before.workRecord : before.secondWorkRecord;
    std::multiset<int> left;
    for (int p = 0; p < kSkatRecordPlaces; ++p) {
        if (old.Places()[p])
            was.insert(old.Places()[p]);
        if (work.Places()[p])
            left.insert(work.Places()[p]);
    }
    if (was.count(held) == 0) {
        ADD_FAILURE() << "the card " << held << " was not in the record";
        return 0;
    }
    was.erase(was.find(held));
    EXPECT_EQ(was, left) << "the record lost another card than " << held;
    ExpectCountsDescribePlaces(work, state.gameType == kSkatNull);
    // Everything a card choice may not write is as it was.
    SkatDealState allowed = before;
    (declarer ? allowed.workRecord : allowed.secondWorkRecord) = work;
    allowed.trickCards[seat] = state.trickCards[seat];
    allowed.trickCardsNatural[seat] = state.trickCardsNatural[seat];
    std::memcpy(allowed.goneByRank, state.goneByRank, sizeof state.goneByRank);
    std::memcpy(allowed.playedByRank, state.playedByRank, sizeof state.playedByRank);
    std::memcpy(allowed.voidSuits, state.voidSuits, sizeof state.voidSuits);
    allowed.jacksGone = state.jacksGone;
    allowed.jacksPlayed = state.jacksPlayed;
    allowed.cardOperand = state.cardOperand;
    allowed.lastTrickPlace = state.lastTrickPlace;
    allowed.pointsParty = state.pointsParty;
    allowed.overtakeMark = state.overtakeMark;
    allowed.nullLeadSuit = state.nullLeadSuit;
    EXPECT_EQ(std::memcmp(&allowed, &state, sizeof state), 0) << "a byte outside the card";
    state.seatRecords[seat] = work;
    return card;
}

// A random card of the seat that follows suit, played straight from its seat record.
inline int RandomLegalCard(SkatDealState& state, int seat, std::mt19937& random) {
    state.handledSeat = static_cast<std::uint8_t>(seat);
    SkatSeatRecord& record = state.seatRecords[seat];
    std::vector<int> legal;
    for (int i = 0; i < kSkatHandPlaces; ++i)
        if (record.handPlaces[i] &&
            FollowsSuitRule(state, record,
                            state.gameType == kSkatNull ? ToSkatRankOrder(record.handPlaces[i])
                                                        : record.handPlaces[i]))
            legal.push_back(i);
    if (legal.empty())
        return 0;
    PlayHandCard(state, record, legal[random() % legal.size()]);
    return state.trickCards[seat];
}

// The seat that takes the completed trick (Jacks trumps outside Null, by suit in Null).
inline int TrickWinner(const SkatDealState& state) {
    auto strength = [&](int card) {
        const int suit = (card - 1) / 8;
        const int ledSuit = (state.trickCards[state.trickLeader] - 1) / 8;
        if (state.gameType == kSkatNull)
            return suit == ledSuit ? (FromSkatRankOrder(card) - 1) % 8 : -1;
        const bool ledJack = (state.trickCards[state.trickLeader] & 7) == 0;
        if ((card & 7) == 0)
            return 20 + suit;
        return suit == ledSuit && !ledJack ? card & 7 : -1;
    };
    int winner = state.trickLeader;
    for (int seat = 0; seat < 3; ++seat)
        if (strength(state.trickCards[seat]) > strength(state.trickCards[winner]))
            winner = seat;
    return winner;
}

// What the other seats learn from a card played after the lead: the led group it did not show.
inline void NoteVoid(SkatDealState& state, int seat) {
    const int led = state.trickCards[state.trickLeader];
    const int own = state.trickCards[seat];
    if (seat == state.trickLeader)
        return;
    const bool isNull = state.gameType == kSkatNull;
    const bool ledJack = !isNull && (led & 7) == 0;
    const bool ownJack = !isNull && (own & 7) == 0;
    if (ledJack ? !ownJack : (ownJack || (own - 1) / 8 != (led - 1) / 8))
        state.voidSuits[seat] |= static_cast<std::uint8_t>(ledJack ? 0x20 : 1 << ((led - 1) / 8));
}

// Plays out a deal: chooser(seat) answers whether the engine plays that seat (and with which
// entry); the other seats play random legal cards.
inline void PlayOut(SkatDealState& state, std::mt19937& random,
                    const std::function<bool(int)>& engineSeat, bool declarerRecordForEngine,
                    const std::function<int(SkatDealState&)>& entry) {
    for (int trick = 1; trick <= 10; ++trick) {
        state.trickNumber = static_cast<std::uint8_t>(trick);
        for (int n = 0; n < 3; ++n) {
            const int seat = (state.trickLeader + n) % 3;
            const int card = engineSeat(seat)
                                 ? EngineCard(state, seat, declarerRecordForEngine, entry)
                                 : RandomLegalCard(state, seat, random);
            if (card == 0)
                return;
            NoteVoid(state, seat);
        }
        const int winner = TrickWinner(state);
        state.pointsParty = static_cast<std::uint8_t>(winner);
        state.lastTrickPlace = 2;
        CountTrickPoints(state);
        std::memset(state.trickCards, 0, sizeof state.trickCards);
        std::memset(state.trickCardsNatural, 0, sizeof state.trickCardsNatural);
        state.trickLeader = static_cast<std::uint8_t>(winner);
    }
}

} // namespace skat_engine_fixtures
