// The Skat rules level's answers to the core's questions: deck and table facts that differ from
// the four-seat game, the counts that know a Skat seat holds each card once, the strategy
// libraries, and the played-card marks the Skat card play reads. The card-play rules of the
// Skat line keep the core's answers here until the Skat card play replaces them.
#include <algorithm>
#include <iterator>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatRulesPlayer.h"
#include "platform/LibraryResources.h"

namespace {

constexpr std::int16_t kSkatLibraryIds[4] = {1000, 1010, 1030, 1040};
// Program-wide, like the core's libraries: every Skat game object shares them.
Handle gSkatStrategyLibraries[4] = {};

int Kind(GameTypeWord word) {
    return static_cast<int>(word) & kWordKindMask;
}

void MarkPlayed(std::int16_t* masks, int card) {
    auto mask = static_cast<std::uint16_t>(masks[RankCodeOf(card)]);
    AddToRankMask(&mask, SuitOf(card));
    masks[RankCodeOf(card)] = static_cast<std::int16_t>(mask);
}

} // namespace

void SkatRulesPlayer::NewDeal(bool) {
    TrickGameCore::NewDeal(true);
}

void SkatRulesPlayer::CountSureTricks(const std::uint8_t* cards, int count,
                                      const std::uint16_t* masks, std::int16_t* entry,
                                      const SeatBlock& block, int trumpSuit, GameTypeWord word) {
    const int suit = count > 0 ? SuitOf(cards[0]) : -1;
    if (block.lineFlag == 0 && count != 0 && seatToMove != -1 && suit >= 0 && declarer >= 0 &&
        declarer < kSeatCount && seatEstimates[declarer].voidEstimate[suit] == 100) {
        entry[0] = static_cast<std::int16_t>(count);
        entry[2] = static_cast<std::int16_t>(count);
        return;
    }
    ComputerPlayer::CountSureTricks(cards, count, masks, entry, block, trumpSuit, word);
}

void SkatRulesPlayer::EstimateSureTrumpTricks(int seat, int* sure, int* probable, int* held,
                                              int* rounds) {
    ComputerPlayer::EstimateSureTrumpTricks(seat, sure, probable, held, rounds);
    const int kind = Kind(gameType.word);
    if (!IsSeat(seat) || (kind != kWordGrand && kind != kWordRamsch) ||
        !IsProfileAbove15(seats[seat]))
        return;
    int jacks = 0;
    for (std::uint8_t card : seats[seat].hand)
        jacks += IsCardCode(card) && RankCodeOf(card) == kRankUnter;
    if (jacks == 4)
        *sure = 4;
    else if (jacks == 3 && *sure == 1)
        *sure = 3;
}

bool SkatRulesPlayer::IsSoloType(const GameType& type) {
    return Kind(type.word) != kWordRamsch;
}

bool SkatRulesPlayer::IsSoloGame() {
    return Kind(gameType.word) != kWordRamsch;
}

TrickGameCore* SkatRulesPlayer::LoadStrategyLibraries() {
    for (int i = 0; i < 4; ++i)
        if (!gSkatStrategyLibraries[i])
            gSkatStrategyLibraries[i] = GetLibraryResource(kSkatLibraryIds[i]);
    return this;
}

TrickGameCore* SkatRulesPlayer::FreeStrategyLibraries() {
    for (Handle& library : gSkatStrategyLibraries) {
        DisposeHandle(library);
        library = nullptr;
    }
    return ComputerPlayer::FreeStrategyLibraries();
}

int SkatRulesPlayer::CountGroupOut(int group) {
    if (IsSeat(seatToMove) && group >= 0 && group < kGroupCount &&
        seatEstimates[NextSeat(seatToMove)].voidEstimate[group] == 100 &&
        seatEstimates[PreviousSeat(seatToMove)].voidEstimate[group] == 100)
        return 0;
    return ComputerPlayer::CountGroupOut(group);
}

void SkatRulesPlayer::PlayCard(int seat, int place, int reason) {
    if (!IsSeat(seat)) {
        ComputerPlayer::PlayCard(seat, place, reason);
        return;
    }
    std::uint8_t before[kHandPlaces];
    std::copy(std::begin(seats[seat].hand), std::end(seats[seat].hand), before);
    ComputerPlayer::PlayCard(seat, place, reason);
    // The card that left the hand (none on a refused place or a dry run).
    for (std::uint8_t card : before) {
        if (!IsCardCode(card) ||
            std::find(std::begin(seats[seat].hand), std::end(seats[seat].hand), card) !=
                std::end(seats[seat].hand))
            continue;
        MarkPlayed(declarerViewMasks, card);
        if (seat == partyLists[0])
            MarkPlayed(savedPlayedMasks, card);
        break;
    }
}

// --- card play: slot 143 leads by the out ratio; 140 and 149 keep the core's answers ---

bool SkatRulesPlayer::DiscardByLine(int seat, int number) {
    return ComputerPlayer::DiscardByLine(seat, number);
}
bool SkatRulesPlayer::ThrowOffTenOrAce(int seat) {
    return LeadByOutRatio(seat, true);
}
bool SkatRulesPlayer::ThrowOffMiddlePoints(int seat) {
    return ComputerPlayer::ThrowOffMiddlePoints(seat);
}
