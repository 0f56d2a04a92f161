/*
 * Carries the Skat computer player through a game. StartGame sets up parties and evaluations,
 * PrepareSeat makes one seat the mover, ChooseAndPlayCard hands its decision to the routine of the
 * current phase, and EndTrick books the full trick and lets its winner lead. These steps share
 * leader, trickCards and trickNumber, so a trick has to be ended before the next one is led. The
 * declarer's own view of the played cards is swapped in for its decision and out again afterwards.
 * SkatPlayerCopy duplicates the player for a simulation.
 */
#include "games/skat/SkatComputerPlayer.h"

#include <algorithm>
#include <iterator>

#include "games/skat/SkatCards.h"

namespace {

// A card's place in the Null order within its suit: 7 8 9 Ten Jack Queen King Ace.
int NullRank(int card) {
    // CardCode k: 1 7, 2 8, 3 9, 4 Jack, 5 Queen, 6 King, 7 Ten, 8 Ace.
    constexpr int kRank[9] = {0, 1, 2, 3, 5, 6, 7, 4, 8};
    // Codes run in blocks of eight per suit, so the remainder gives the rank in any suit: 7 and 15
    // are both Tens and yield 4, below the 5 of the Jacks 4 and 12.
    return kRank[(card - 1) % 8 + 1];
}

} // namespace

int SkatComputerPlayer::GetTrickWinnerSoFar(int seat) {
    if (!IsSeat(leader) || seat == leader)
        return leader;
    if (!(gameType.word & (kWordNull | kWordNullHand | kWordNullOuvert | kWordNullOuvertHand)))
        return SkatPhasedPlayer::GetTrickWinnerSoFar(seat);
    const int led = trickCards[leader];
    if (!IsCardCode(led))
        return leader;
    int best = led;
    int winner = leader;
    // The walk follows playing order and stops after the asked seat, so a card lying at a later
    // seat has no say. With 9, Ten and Jack of one suit played in turn, asking for the second seat
    // names the second, asking for the third names the third.
    for (int s = NextSeat(leader), n = 0; n < 2; s = NextSeat(s), ++n) {
        const int card = trickCards[s];
        if (IsCardCode(card) && SuitOf(card) == SuitOf(led) && NullRank(card) > NullRank(best)) {
            best = card;
            winner = s;
        }
        if (s == seat)
            break;
    }
    return winner;
}

void SkatComputerPlayer::PrepareSeat(int seat) {
    if (!IsSeat(seat))
        return;
    seatToMove = static_cast<std::int16_t>(seat);
    dryRun = 0;
    diamondAcesSeat = -1;
    specialPairSeat = -1;
    watchPlaces = seats[seat].profile >= 6 ? 1 : 0;
}

void SkatComputerPlayer::ChooseAndPlayCard(int seat, std::uint8_t* claim) {
    if (claim)
        *claim = 0;
    lastRoutine = SkatPlayRoutine::kNone;
    if (!IsSeat(seat))
        return;
    // While the declarer decides, the two cards it put away count as played.
    const bool declarerSeat = seat == partyLists[0];
    // No path may leave between this swap and the one at the end, or the defenders would go on
    // judging with the skat counted as played.
    if (declarerSeat) {
        for (int k = 0; k < 8; ++k) {
            savedPlayedMasks[k] = static_cast<std::int16_t>(playedMasks[k]);
            playedMasks[k] = static_cast<std::uint16_t>(declarerViewMasks[k]);
        }
    }
    BuildGroupEvaluation(seats[seat], gameType.trumpSuit, gameType.word, seat, true);
    AnalysePartners(seat);
    // Asked before a card leaves the hand, so the claim covers the current trick as well.
    const bool takesRest = CanTakeRestWithTrumps(seat);
    if (claim)
        *claim = takesRest ? 1 : 0;
    if (trickNumber <= 3) {
        if (seat != leader)
            RunStrategyScript(seat);
        PlayOpening(seat);
    } else if (trickNumber < GetEndgameTrick()) {
        PlayMiddleGame(seat);
    } else {
        PlayEndGame(seat);
    }
    if (declarerSeat) {
        for (int k = 0; k < 8; ++k) {
            // Whatever the play added to playedMasks stays in the declarer's view, and the shared
            // masks return as they were before the decision.
            declarerViewMasks[k] = static_cast<std::int16_t>(playedMasks[k]);
            playedMasks[k] = static_cast<std::uint16_t>(savedPlayedMasks[k]);
        }
    }
}

ComputerPlayer* SkatComputerPlayer::PrepareSeatToMove(int seat) {
    PrepareSeat(seat);
    return this;
}
ComputerPlayer* SkatComputerPlayer::ChooseAndPlay(int seat, std::uint8_t* claim) {
    ChooseAndPlayCard(seat, claim);
    return this;
}
ComputerPlayer* SkatComputerPlayer::EndTrick(std::uint8_t* gameTypeChanged) {
    if (gameTypeChanged)
        *gameTypeChanged = 0;
    if (!IsSeat(leader))
        return this;
    // The seat before the leader plays last, so asking up to it takes in all three cards.
    const int winner = GetTrickWinnerSoFar(PreviousSeat(leader));
    if (!IsSeat(winner))
        return this;
    int points = 0;
    for (int seat = 0; seat < 3; ++seat)
        points += GetCardPoints(trickCards[seat]);
    ++tricksWon[winner];
    cardPoints[winner] = static_cast<std::int16_t>(cardPoints[winner] + points);
    // Tricks count from 1 and their records from 0, so this must use the number before it is
    // raised below.
    if (trickNumber >= 1 && trickNumber <= kTrickCount)
        tricks[trickNumber - 1].winner = static_cast<std::int16_t>(winner);
    leader = static_cast<std::int16_t>(winner);
    seatToMove = leader;
    ++trickNumber;
    return this;
}
void SkatComputerPlayer::StartGame(GameType type, int declarerSeat, int skatA, int skatB) {
    if (declarerSeat < 0 || declarerSeat > 2)
        return;
    gameType = type;
    declarer = declarerSeat;
    std::fill(std::begin(partyLists), std::end(partyLists), std::int16_t{-1});
    partyLists[0] = static_cast<std::int16_t>(declarerSeat);
    announcementCount = 0;
    std::fill(std::begin(announcedKinds), std::end(announcedKinds), std::int16_t{0});
    announcedKinds[declarerSeat] = 4;
    seatToMove = -1;
    std::fill(std::begin(declarerViewMasks), std::end(declarerViewMasks), std::int16_t{0});
    if (!(type.word & (kWordNull | kWordNullHand | kWordNullOuvertHand))) {
        for (int card : {skatA, skatB}) {
            if (!IsCardCode(card))
                continue;
            for (std::int16_t* masks : {declarerViewMasks, savedPlayedMasks}) {
                auto mask = static_cast<std::uint16_t>(masks[RankCodeOf(card)]);
                AddToRankMask(&mask, SuitOf(card));
                masks[RankCodeOf(card)] = static_cast<std::int16_t>(mask);
            }
        }
    }
    // Defenders are listed from entry 2 on: with declarer 1 the list begins 1, -1, 0, 2.
    // ChooseAndPlayCard knows the declarer by entry 0.
    int entry = 2;
    for (int seat = 0; seat < 3; ++seat) {
        SeatBlock& block = seats[seat];
        ComputeRankStats(block);
        block.inDeclarerParty = seat == declarerSeat ? 1 : 0;
        if (seat != declarerSeat)
            partyLists[entry++] = static_cast<std::int16_t>(seat);
        BuildEvaluation(block, kHandPlaces, type.trumpSuit, type.word, seat);
    }
}

void SkatPlayerCopy(SkatComputerPlayer* destination, const SkatComputerPlayer* source) {
    if (!destination || !source || destination == source)
        return;
    // The destination's own logs go first: after the copy nothing would point to them.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // A log the source holds too, under whichever seat, remains the source's and must not be
        // disposed of.
        bool shared = false;
        for (Handle log : source->playLogs)
            shared = shared || (log && log == destination->playLogs[seat]);
        if (!shared)
            DisposeHandle(destination->playLogs[seat]);
    }
    *destination = *source;
    // The assignment brought over the source's handles; both references to each log are cleared so
    // that it keeps a single owner.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        destination->playLogs[seat] = nullptr;
        destination->seats[seat].playLog = nullptr;
    }
}
