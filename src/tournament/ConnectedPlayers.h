// The players present at the director (the local player and those who joined over the
// network) and the announcement board that tells the remote players who is there.
#pragma once

#include <cstdint>
#include <vector>

#include "tournament/GameChannel.h"

inline constexpr int kPlayerNameBytes = 29; // at most 27 characters and the NUL

struct ConnectedPlayerRow {
    std::int32_t joinState = 0;         // 0 a local join, 1 a hosted join, 12 one with a value
    std::int16_t participant = -1;      // index in the participant list, -1 not yet
    std::int16_t unused = -1;
    std::int16_t seatKind = 0;          // 0 a remote player, non-zero the local player
    std::int32_t unused2 = 0;
    std::int32_t serverValue = 0;       // given by the club server's answer
    char name[kPlayerNameBytes] = {};   // empty after a local join
    std::int32_t clubId = -1;           // -1 none
    std::int32_t unused3 = 0;
    PeerEndpoint endpoint = 0;
};

struct BoardEntry {
    std::int32_t value = 0;
    char name[kPlayerNameBytes] = {};
    std::int32_t clubId = 0;
};

using ConnectedPlayerList = std::vector<ConnectedPlayerRow>;
using AnnouncementBoard = std::vector<BoardEntry>;
