// The last resort of the four-seat card dispatchers: the lowest legal card of the seat.
#include "games/fourseat/FourSeatComputerPlayer.h"

#include "engine/EngineServices.h"
#include "engine/ReasonCodes.h"

namespace {

constexpr int kLegal = 1;        // IsLegalCard's answer for a card the seat may play
constexpr int kTrumpRanks = 100; // above every rank within a group

} // namespace

int FourSeatComputerPlayer::CountCardsHeld(int seat) {
    if (!IsSeat(seat))
        return 0;
    int count = 0;
    for (int p = 0; p < GetHandCapacity() && p < kHandPlaces; ++p)
        count += IsCardCode(seats[seat].hand[p]) ? 1 : 0;
    return count;
}

int FourSeatComputerPlayer::RankInGroup(int card) {
    const int group = GetSuitGroup(card);
    int below = 0;
    for (int other = kFirstCard; other <= kLastCard; ++other)
        if (other != card && GetSuitGroup(other) == group && IsCardHigher(card, other))
            ++below;
    return below;
}

int FourSeatComputerPlayer::FindLowestLegalCard(int seat) {
    if (!IsSeat(seat))
        return 0;
    int best = 0;
    int bestKey = 0;
    for (int p = 0; p < CountHandPlaces(); ++p) {
        const int card = seats[seat].hand[p];
        if (!IsCardCode(card) || IsLegalCard(seat, card) != kLegal)
            continue;
        // Every plain card ranks below every trump.
        const int key = (IsTrump(card) ? kTrumpRanks : 0) + RankInGroup(card);
        if (best == 0 || key < bestKey) {
            best = card;
            bestKey = key;
        }
    }
    return best;
}

bool FourSeatComputerPlayer::PlayLowestLegalCard(int seat) {
    const int card = FindLowestLegalCard(seat);
    if (card == 0) {
        DebugBox("No legal card", seat);
        return false;
    }
    for (int p = 0; p < CountHandPlaces(); ++p)
        if (seats[seat].hand[p] == card)
            return PlayRuleCard(seat, p, Reason(ReasonCode::Lowest));
    return false;
}

int FourSeatComputerPlayer::CountCardsPlayed(int seat, int held) {
    if (dryRun) {
        DebugBox("Dry run left on", seat);
        EndDryRun(seat, 0);
    }
    return held - CountCardsHeld(seat);
}

void FourSeatComputerPlayer::FallBackUnlessPlayed(int seat, int played) {
    if (played == 0)
        PlayLowestLegalCard(seat);
    else if (played != 1)
        DebugBox("Cards played in one move", played);
}

int FourSeatComputerPlayer::GetCompleteTrickWinner() {
    bool complete = IsSeat(leader) && trickNumber >= 1 && trickNumber <= kTrickCount;
    for (int s = 0; complete && s < kSeatCount; ++s)
        complete = IsCardCode(trickCards[s]);
    if (!complete) {
        DebugBox("End of an incomplete trick", trickNumber);
        return -1;
    }
    const int winner = GetTrickWinnerSoFar(PreviousSeat(leader));
    if (!IsSeat(winner)) {
        DebugBox("Trick winner", winner);
        return -1;
    }
    return winner;
}

bool FourSeatComputerPlayer::SetUpSeatToAct(int seat) {
    if (!IsSeat(seat)) {
        DebugBox("Seat to act", seat);
        return false;
    }
    seatToMove = static_cast<std::int16_t>(seat);
    dryRun = 0;
    // A skilled seat reads the other hands' group sizes from the places cards came from.
    watchPlaces = seats[seat].profile >= 6 ? 1 : 0;
    BuildGroupEvaluation(seats[seat], gameType.trumpSuit, gameType.word, seat, true);
    return true;
}
