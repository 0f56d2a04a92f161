#include "games/skat/SkatComputerPlayer.h"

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
void SkatComputerPlayer::StartGame() {}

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
