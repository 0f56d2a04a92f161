// The solo without trumps rated by a solid long suit, and the top versions of the card play.
#include "games/doppelkopf/DoppelkopfComputerPlayer.h"

namespace {

constexpr int kSkilledProfile = 15; // a profile above it rates by the long suit
constexpr int kNoLevel = -1;

} // namespace

int DoppelkopfComputerPlayer::EvaluateNoTrumpGame(SeatBlock& block, const GameType& candidate,
                                                  bool forced, int seat) {
    const GameType current = gameType;
    gameType = candidate;
    BuildEvaluation(block, kHandPlaces, candidate.trumpSuit, candidate.word, seat);
    int level = kNoLevel;
    int length = 0;
    int suit = 0;
    if (block.profile > kSkilledProfile && IsLongSuitSolid(block, forced, &length, &suit) &&
        TestSeatFlag(seat))
        level = RateLongSuitGame(block, seat, length, suit);
    if (level == kNoLevel)
        level = DoppelkopfGameChoice::EvaluateNoTrumpGame(block, candidate, forced, seat);
    gameType = current;
    return level;
}

// A = the Aces beside the long suit, P and T the side points and the Tens among them; a
// required solo that is due accepts more side points.
int DoppelkopfComputerPlayer::RateLongSuitGame(const SeatBlock& block, int seat, int length,
                                               int suit) {
    int aces = 0;
    for (int other = kSuitSchellen; other <= kSuitEichel; ++other)
        if (other != suit)
            aces += CopiesInRankMask(block.aceMask, other);
    int tens = 0;
    int kings = 0;
    const int points = CountSidePoints(block, suit, &tens, &kings);
    const bool due = IsRequiredSoloDue(block, seat);
    switch (length) {
    case 5:
        if (aces > 3)
            return 16;
        if (aces < 3)
            return kNoLevel;
        if (points > 14 && (tens == 1   ? points > 20
                            : tens == 2 ? points > 26
                            : tens == 3 ? points > 32
                                        : true))
            return 24;
        return 8;
    case 6:
        if (aces > 2)
            return 16;
        if (aces < 2)
            return kNoLevel;
        if (points > 7 && (tens != 1 || points > 13))
            return points < 13 || (due && points <= 42) ? 24 : kNoLevel;
        return 8;
    case 7:
        if (aces > 1)
            return 16;
        if (aces == 0)
            return kNoLevel;
        if (points <= 0)
            return 8;
        return points < 9 || (due && points <= 37) ? 24 : kNoLevel;
    case 8:
        if (aces > 0)
            return 8;
        return points < 3 || (due && points <= 32) ? 32 : kNoLevel;
    case 9:
    case 10:
    case 11:
    case 12:
        return 8;
    default:
        return kNoLevel;
    }
}

bool DoppelkopfComputerPlayer::IsLongSuitSolid(const SeatBlock& block, bool flag, int* length,
                                               int* suit) {
    int longSuit = kSuitSchellen;
    for (int s = kSuitHerz; s <= kSuitEichel; ++s)
        if (block.groupCount[s] > block.groupCount[longSuit])
            longSuit = s;
    const int n = block.groupCount[longSuit];
    if (length)
        *length = n;
    if (suit)
        *suit = longSuit;
    const int style = ProfileStyle(block.profile) - 1; // 0 mechanical .. 3 very cautious
    const int aces = CopiesInRankMask(block.aceMask, longSuit);
    const int tens = CopiesInRankMask(block.tenMask, longSuit);
    const int kings = CopiesInRankMask(block.kingMask, longSuit);
    switch (n) {
    case 5:
        if (aces < 2)
            return false;
        if (tens == 0)
            return flag;
        if (tens == 2 || flag)
            return true;
        return style <= 2 && (style == 0 || kings > 0);
    case 6:
    case 7: {
        const int d = n == 6 ? 2 : 3;
        if (aces < 2)
            return false;
        if (tens == 0)
            return flag;
        return tens == 2 || flag || style < d || (kings > 0 && (kings == 2 || style != 3));
    }
    case 8:
        return aces > 0 && (flag || (aces == 2 && (tens > 0 || style != 3)));
    case 9:
        if (aces == 2)
            return true;
        if (aces == 0)
            return false;
        return flag || !(tens == 0 || (tens == 1 && style == 3));
    case 10:
        return aces > 0;
    case 11:
    case 12:
        return true;
    default:
        return false;
    }
}

int DoppelkopfComputerPlayer::CountSidePoints(const SeatBlock& block, int suit, int* tens,
                                              int* kings) {
    int t = 0;
    int k = 0;
    int points = 0;
    const int suitGroup = GetSuitGroup(CardOfRank(suit, kRankAce));
    for (int p = 0; p < kHandPlaces; ++p) {
        const int card = block.hand[p];
        if (!IsCardCode(card))
            continue;
        const int group = GetSuitGroup(card);
        const int rank = RankCodeOf(card);
        if (group == suitGroup || rank == kRankAce)
            continue;
        if (rank == kRankTen && block.groupEval[group][0] >= 2)
            continue;
        points += GetCardPoints(card);
        t += rank == kRankTen ? 1 : 0;
        k += rank == kRankKing ? 1 : 0;
    }
    if (tens)
        *tens = t;
    if (kings)
        *kings = k;
    return points;
}

// The open marriage's rules are not written yet.
bool DoppelkopfComputerPlayer::PlayOpenMarriage(int seat) {
    return DoppelkopfGameChoice::PlayOpenMarriage(seat);
}

// The skilled Re seat's signal leads come in front of the level below once they are written.
bool DoppelkopfComputerPlayer::LeadNormalGame() {
    return DoppelkopfGameChoice::LeadNormalGame();
}
