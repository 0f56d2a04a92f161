#include "games/skat/SkatComputerPlayer.h"

#include <algorithm>
#include <iterator>

#include "games/skat/SkatCards.h"

bool SkatEvaluatingPlayer::DecideTrumpLead(int) {
    return false;
}

bool SkatTacticalPlayer::ChooseCard(int) {
    return false;
}
bool SkatTacticalPlayer::LeadInEndGame(int) {
    return false;
}
bool SkatTacticalPlayer::LeadAgainstGrand(int) {
    return false;
}
bool SkatTacticalPlayer::FollowAgainstGrand(int) {
    return false;
}
bool SkatTacticalPlayer::RuffOrDiscard(int) {
    return false;
}
bool SkatTacticalPlayer::PlayWhenVoid(int) {
    return false;
}

bool SkatPhasedPlayer::PlayOpening(int) {
    return false;
}
bool SkatPhasedPlayer::PlayMiddleGame(int) {
    return false;
}
bool SkatPhasedPlayer::PlayEndGame(int) {
    return false;
}

int SkatComputerPlayer::GetTrickWinnerSoFar(int seat) {
    return SkatPhasedPlayer::GetTrickWinnerSoFar(seat);
}
ComputerPlayer* SkatComputerPlayer::PrepareSeatToMove(int seat) {
    return SkatPhasedPlayer::PrepareSeatToMove(seat);
}
ComputerPlayer* SkatComputerPlayer::ChooseAndPlay(int seat, std::uint8_t* claim) {
    return SkatPhasedPlayer::ChooseAndPlay(seat, claim);
}
ComputerPlayer* SkatComputerPlayer::EndTrick(std::uint8_t* gameTypeChanged) {
    return SkatPhasedPlayer::EndTrick(gameTypeChanged);
}
bool SkatComputerPlayer::PlayOpening(int seat) {
    return SkatPhasedPlayer::PlayOpening(seat);
}
bool SkatComputerPlayer::PlayMiddleGame(int seat) {
    return SkatPhasedPlayer::PlayMiddleGame(seat);
}
bool SkatComputerPlayer::PlayEndGame(int seat) {
    return SkatPhasedPlayer::PlayEndGame(seat);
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
        bool shared = false;
        for (Handle log : source->playLogs)
            shared = shared || (log && log == destination->playLogs[seat]);
        if (!shared)
            DisposeHandle(destination->playLogs[seat]);
    }
    *destination = *source;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        destination->playLogs[seat] = nullptr;
        destination->seats[seat].playLog = nullptr;
    }
}
