// The Skat rules level's answers to the core's questions: deck and table facts that differ from
// the four-seat game, the counts that know a Skat seat holds each card once, the strategy
// libraries, and the played-card marks the Skat card play reads. The card-play rules of the
// Skat line keep the core's answers here until the Skat card play replaces them.
#include <algorithm>
#include <iterator>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatRulesPlayer.h"
#include "platform/LibraryResources.h"

namespace {

constexpr std::int16_t kSkatLibraryIds[4] = {1000, 1010, 1030, 1040};
// Program-wide, like the core's libraries: every Skat game object shares them.
Handle gSkatStrategyLibraries[4] = {};

int SlotKind(GameTypeWord word) {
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
    // The short-suit lead counts are compared with the tricks a seat has led in this game:
    // each deal starts them again, so that a game is played alike whatever the games before
    // it (a count left from an earlier game or series would switch the rule off or on).
    for (auto& seat : shortSuitLeadCount)
        std::fill(std::begin(seat), std::end(seat), std::int16_t{0});
    std::fill(std::begin(scratchCounters), std::end(scratchCounters), std::int16_t{0});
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
    const int kind = SlotKind(gameType.word);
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
    return SlotKind(type.word) != kWordRamsch;
}

bool SkatRulesPlayer::IsSoloGame() {
    return SlotKind(gameType.word) != kWordRamsch;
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

// --- card play: slot 143 leads by the out ratio; 140 discards under a guarded Ten, 149 smears
// before the declarer's last trumps ---

// A defender discards low from a long side suit that guards its Ten (the Ace not held), and
// only a card below the rank limit (CardCode step less one); the core's discard from an Ace
// suit wins when its card is worth no more points.
bool SkatRulesPlayer::DiscardByLine(int seat, int number) {
    if (!IsSeat(seat) || seat == partyLists[0])
        return false;
    const bool suitGame = (gameType.word & kSkatGameMask) == kWordSuit;
    int choice = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if ((suitGame && suit == gameType.trumpSuit) || seats[seat].groupCount[suit] <= 2 ||
            !Holds(seat, suit * 8 + kCodeTenStep) || Holds(seat, suit * 8 + kCodeAceStep) ||
            AreSuitEstimatesBelow(suit, 50))
            continue;
        const int low = seats[seat].hand[GetGroupStart(seat, suit)];
        if (choice == 0 || RankStepOf(low) < RankStepOf(choice))
            choice = low;
    }
    if (choice == 0)
        return false;
    const int mover = seatToMove;
    int acePlace = -1, aceReason = -1;
    const int aceCard =
        DryRunCard(mover, [&] { return DiscardFromAceSuit(seat, false); }, &acePlace, &aceReason);
    const int own = Reason(ReasonCode::LowestCandidate);
    if (!aceCard || acePlace < 0)
        return PlayCardIfHeld(seat, choice, own);
    if (((choice - 1) & 7) >= number)
        return false;
    if (GetCardPoints(choice) < GetCardPoints(aceCard))
        return PlayCardIfHeld(seat, choice, own);
    return PlayRuleCard(mover, acePlace, aceReason);
}
bool SkatRulesPlayer::ThrowOffTenOrAce(int seat) {
    return LeadByOutRatio(seat, true);
}
// A strong defender last on the trick smears its Ten, then its Ace, while the declarer's
// trumps would take every trick left but about one.
bool SkatRulesPlayer::ThrowOffMiddlePoints(int seat) {
    const int declarerSeat = partyLists[0];
    if (!IsSeat(seat) || !IsSeat(declarerSeat) || seat == declarerSeat ||
        !IsSeatToMoveAbove15() || GetTrickPosition(seat) != 3)
        return false;
    int tricksLeft = 0;
    for (std::uint8_t card : seats[seat].hand)
        tricksLeft += IsCardCode(card) ? 1 : 0;
    const int trumps = EstimateSuitCount(declarerSeat, kTrumpGroup);
    if (trumps <= 1 || tricksLeft - 1 - trumps > 1)
        return false;
    return ThrowOffRank(seat, kCodeTenStep, true) || ThrowOffRank(seat, 0, true);
}
