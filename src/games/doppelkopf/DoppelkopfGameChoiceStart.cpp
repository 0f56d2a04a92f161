// Around the card play: the solo a seat must play, the start of play once the reservations are
// settled, and the booking of a finished trick with its extra points and the marriage's
// decision.
#include <cmath>

#include "engine/EngineServices.h"
#include "games/doppelkopf/DoppelkopfGameChoice.h"
#include "games/doppelkopf/DoppelkopfSettlement.h"
#include "games/fourseat/GameBill.h"
#include "records/OptionRecordLayouts.h"

namespace {

constexpr int kMarriageTricks = 3; // the tricks in which a marriage finds its partner
constexpr int kRichTrick = 40;     // card points of a trick that scores an extra point

} // namespace

// --- the solo a seat must play ---

ComputerPlayer* DoppelkopfGameChoice::ChooseSolo(int seat) {
    if (!IsSeat(seat))
        return this;
    SeatBlock& block = seats[seat];
    EvaluateGameTypes(seat, block, true);
    const GameTypeWord bits = GameBits(block.bid.word);
    if (bits == kWordNone || bits == kWordNormal || bits == kWordMarriage) {
        const int suit = LongestSuitForSolo(block, seat);
        block.bid = {suit, kWordSuitSolo};
        BuildEvaluation(block, kHandPlaces, suit, kWordSuitSolo, seat);
    }
    block.bid.word |= kModSoloChoice;
    return this;
}

// The suit with the most plain cards, read from the hand as a Diamonds suit solo: the plain
// Diamonds are its trumps without the Queens, Jacks and Heart Tens. On equal lengths the lower
// suit wins, so a hand of no plain cards plays Diamonds.
int DoppelkopfGameChoice::LongestSuitForSolo(SeatBlock& block, int seat) {
    BuildEvaluation(block, kHandPlaces, kSuitSchellen, kWordSuitSolo, seat);
    int length[4];
    length[kSuitSchellen] = block.groupCount[kTrumpGroup] - block.oberCount - block.unterCount -
                            CopiesInRankMask(block.tenMask, kSuitHerz);
    for (int suit = kSuitHerz; suit <= kSuitEichel; ++suit)
        length[suit] = block.groupCount[suit];
    int best = kSuitSchellen;
    for (int suit = kSuitHerz; suit <= kSuitEichel; ++suit)
        if (length[suit] > length[best])
            best = suit;
    return best;
}

// --- the start of play ---

ComputerPlayer* DoppelkopfGameChoice::StartPlay(int declarerSeat, bool someoneDeclares,
                                                bool reevaluate, int) {
    if (someoneDeclares && !IsSeat(declarerSeat)) {
        DebugBox("Declarer", declarerSeat);
        someoneDeclares = false;
    }
    if (someoneDeclares) {
        gameType = seats[declarerSeat].bid;
        for (int s = 0; s < kSeatCount; ++s)
            if (s != declarerSeat || reevaluate)
                BuildEvaluation(seats[s], kHandPlaces, gameType.trumpSuit, gameType.word, s);
        declarer = declarerSeat;
        if (GameBits(gameType.word) == kWordMarriage) {
            // The partner shows in the first tricks: until then only the holder is listed.
            SetParties(declarerSeat, -1);
            for (int i = 1; i < 5; ++i)
                partyLists[i] = -1;
        } else {
            SetParties(declarerSeat, -1);
            if (GameBits(gameType.word) == kWordNoTrumps)
                for (int s = 0; s < kSeatCount; ++s)
                    SetSuitEstimate(s, 100, kTrumpGroup);
            if ((gameType.word & kModSoloChoice) || SoloistLeads()) {
                leader = static_cast<std::int16_t>(declarerSeat);
                seatToMove = leader;
            }
        }
    } else {
        gameType = {kSuitSchellen, kWordNormal};
        declarer = -1;
        for (int s = 0; s < kSeatCount; ++s)
            BuildEvaluation(seats[s], kHandPlaces, gameType.trumpSuit, gameType.word, s);
        // The Clubs-Queen holders are the Re party; nobody knows it yet.
        for (int s = 0; s < kSeatCount; ++s)
            seats[s].inDeclarerParty = CopiesInRankMask(seats[s].oberMask, kSuitEichel) > 0;
        for (auto& entry : partyLists)
            entry = -1;
    }
    trickNumber = 1;
    for (int s = 0; s < kSeatCount; ++s)
        SetAnnounceStrength(s);
    return this;
}

void DoppelkopfGameChoice::SetParties(int first, int second) {
    partyLists[0] = static_cast<std::int16_t>(first);
    partyLists[1] = static_cast<std::int16_t>(second);
    int entry = 2;
    for (int s = 0; s < kSeatCount; ++s) {
        const bool inFirst = s == first || s == second;
        seats[s].inDeclarerParty = inFirst ? 1 : 0;
        if (!inFirst)
            partyLists[entry++] = static_cast<std::int16_t>(s);
    }
    for (; entry < 5; ++entry)
        partyLists[entry] = -1;
}

// Ten times the seat's strength for announcing, cut toward zero; below 10 the seat's style
// moves it one step: the mechanical and normal styles lower it, the cautious ones raise it.
void DoppelkopfGameChoice::SetAnnounceStrength(int seat) {
    SeatBlock& block = seats[seat];
    int strength = static_cast<int>(std::trunc(RateAnnounceStrength(seat, false) * 10.0));
    if (strength < 10) {
        const int style = ProfileStyle(block.profile);
        if (style == 1 || style == 2)
            --strength;
        else if (style == 3 || style == 4)
            ++strength;
    }
    block.loserCount = static_cast<std::int16_t>(strength);
}

// --- the end of a trick ---

ComputerPlayer* DoppelkopfGameChoice::EndTrick(std::uint8_t* changed) {
    if (changed)
        *changed = 0;
    const int winner = GetCompleteTrickWinner();
    if (winner < 0)
        return this;
    ++tricksWon[winner];
    const int points = CountTrickPoints(true);
    if (!IsSoloGame())
        BookTrickExtras(winner, points);
    cardPoints[winner] = static_cast<std::int16_t>(cardPoints[winner] + points);
    tricks[trickNumber - 1].winner = static_cast<std::int16_t>(winner);
    leader = static_cast<std::int16_t>(winner);
    seatToMove = leader;
    if (IsMarriageOpen())
        DecideMarriage(winner, changed);
    pauseSeen = 0;
    announcedAfterPause = 0;
    ++trickNumber;
    return this;
}

// In the order the bill lists them: four plain Hearts, a rich trick, and in the last trick
// the winner's own Jack of Clubs (Charlie) and its own Ace of Diamonds (the Fox) while no seat
// has shown both Aces of Diamonds. A caught Fox or Charlie is counted when the game is settled.
void DoppelkopfGameChoice::BookTrickExtras(int winner, int points) {
    const bool heartsScores = rules && rules->heartsTrickPoint != 0;
    const bool richScores = rules && rules->fortyPointTrickPoint != 0;
    bool allHearts = true;
    for (int s = 0; s < kSeatCount; ++s)
        allHearts = allHearts && GetSuitGroup(trickCards[s]) == kSuitHerz;
    if (heartsScores && allHearts)
        AddExtraPoint(winner, kExtraHeartsTrick);
    if (richScores && points >= kRichTrick)
        AddExtraPoint(winner, kExtraFortyPoints);
    if (trickNumber != GetCardsPerHand())
        return;
    const int own = trickCards[winner];
    if (ClubUnterLastTrickScores() && own == kEichelUnter)
        AddExtraPoint(winner, kExtraCharlieLastTrick);
    if (DiamondAceLastTrickScores() && own == kSchellenAce && diamondAcesSeat == -1)
        AddExtraPoint(winner, kExtraFoxLastTrick);
}

// --- the settlement ---

ComputerPlayer* DoppelkopfGameChoice::SettleGame(void* bill) {
    if (bill)
        DoppelkopfSettlement(*this).SettleGame(*static_cast<GameBill*>(bill));
    return this;
}

ComputerPlayer* DoppelkopfGameChoice::AddBillItem(void* bill, int kind, int value) {
    if (bill)
        DoppelkopfSettlement(*this).AddBillItem(*static_cast<GameBill*>(bill), kind, value);
    return this;
}

void DoppelkopfGameChoice::AddExtraPoint(int seat, int kind) {
    DoppelkopfSettlement(*this).AddExtraPoint(seat, kind);
}

// The first trick of the first three that another seat than the marriage holder takes makes
// that seat its partner, and the game is played as a normal game from then on. A holder who
// takes the first three tricks plays a suit solo once the fourth trick is booked, whoever
// takes it.
void DoppelkopfGameChoice::DecideMarriage(int winner, std::uint8_t* changed) {
    const int holder = declarer;
    if (!IsSeat(holder)) {
        DebugBox("Marriage holder", holder);
        return;
    }
    if (trickNumber <= kMarriageTricks) {
        if (winner == holder)
            return;
        marriageTrick = trickNumber;
        SetParties(holder, winner);
        declarer = -1;
    } else {
        gameType.word = kWordSuitSolo;
        SetParties(holder, -1);
    }
    if (changed)
        *changed = 1;
}
