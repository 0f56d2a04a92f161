#include "tournament/SeatRequests.h"

#include <cstring>
#include <functional>

#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/DisplayBlocks.h"
#include "tournament/GameChannel.h"
#include "tournament/OwnRules.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/TournamentDirector.h"

namespace {

// The channel's block kinds.
enum BlockKind : int {
    kGameSetupBlock = 1,
    kScoreSheetBlock = 2,
    kResultListBlock = 3,
    kGameDayBlock = 4,
    kPairingBlock = 5,
    kPlayerListBlock = 6,
};

using DirectorFetch = std::function<void(TournamentDirector&, int seat, Handle*)>;

// The director keeps its lists: the caller gets a copy of its own. No copy, no list: the
// director's handle must never reach a caller that disposes of it.
Handle CopyOf(Handle kept) {
    Handle copy = kept;
    if (!kept || HandToHand(&copy) != kNoErr)
        return nullptr;
    return copy;
}

Handle Fetch(BlockKind kind, int argument, bool isCopy, const DirectorFetch& fromDirector) {
    TournamentDirector* d = gDirector;
    if (!d)
        return nullptr;
    Handle list = nullptr;
    if (gDirectorRunsTables) {
        fromDirector(*d, d->localSeat, &list);
        return isCopy ? list : CopyOf(list);
    }
    if (!gNetworkTableActive || !d->channel)
        return nullptr;
    if (d->channel->FetchBlock(d->localSeat, kind, argument, &list) != 0)
        return nullptr;
    return list;
}

constexpr bool kAlreadyACopy = true;
constexpr bool kDirectorsOwn = false;
constexpr int kNoArgument = 0;

// The host's series as this program plays it: the director takes its schedule, the settings
// its rules. The own rules are saved only once, so a second join keeps the first copy.
void ApplyGameSetup(TournamentDirector& d, const GameSetupBlock& block) {
    if (d.rules) {
        if (!d.ownRules)
            d.ownRules = CopyOwnRules(d.rules->body);
        PutGameSetupRules(block, d.rules->body);
    }
    d.series.seriesMode = block.seriesMode;
    d.series.gamesPerPairing = block.gamesPerPairing;
    d.series.currentGameDay = block.currentGameDay;
    d.series.gameDays = block.gameDays;
    d.series.pairingCount = block.pairingCount;
    d.series.playerCount = block.playerCountAgain;
}

int TakeJoinAnswer(TournamentDirector& d, int seat, std::int32_t refusal) {
    if (seat < 0)
        d.series.started = 1;
    d.localSeat = static_cast<std::int16_t>(seat);
    if (refusal != 0)
        return ShowJoinError(d, refusal);
    if (!gNetworkTableActive)
        return kJoinSeated;
    Handle setup = FetchGameSetup();
    if (!setup)
        return kJoinSeated;
    if (GetHandleSize(setup) >= static_cast<std::int32_t>(sizeof(GameSetupBlock))) {
        GameSetupBlock block;
        std::memcpy(&block, setup, sizeof block);
        ApplyGameSetup(d, block);
    }
    DisposeHandle(setup);
    return kJoinSeated;
}

} // namespace

Handle FetchPlayerList() {
    return Fetch(kPlayerListBlock, kNoArgument, kDirectorsOwn,
                 [](TournamentDirector& d, int seat, Handle* out) {
                     d.FetchParticipants(seat, out);
                 });
}

Handle FetchScoreSheet() {
    return Fetch(kScoreSheetBlock, kNoArgument, kAlreadyACopy,
                 [](TournamentDirector& d, int seat, Handle* out) {
                     d.FetchSeatScoreList(seat, out);
                 });
}

Handle FetchResultList() {
    return Fetch(kResultListBlock, kNoArgument, kDirectorsOwn,
                 [](TournamentDirector& d, int seat, Handle* out) { d.FetchStandings(seat, out); });
}

Handle FetchPairingTable(int minimumRows) {
    return Fetch(kPairingBlock, minimumRows, kDirectorsOwn,
                 [minimumRows](TournamentDirector& d, int seat, Handle* out) {
                     d.FetchPairingDisplay(seat, minimumRows, out);
                 });
}

Handle FetchGameDayTable(int day) {
    return Fetch(kGameDayBlock, day, kDirectorsOwn,
                 [day](TournamentDirector& d, int seat, Handle* out) {
                     d.FetchGameDayDisplay(seat, day, out);
                 });
}

Handle FetchGameSetup() {
    return Fetch(kGameSetupBlock, kNoArgument, kDirectorsOwn,
                 [](TournamentDirector& d, int seat, Handle* out) { d.FetchGameSetup(seat, out); });
}

Handle gGameSetup = nullptr;

void RefreshGameSetup() {
    if (gGameSetup) {
        DisposeHandle(gGameSetup);
        gGameSetup = nullptr;
    }
    gGameSetup = FetchGameSetup();
}

int SendJoinRequest(const char* name, const char* password) {
    TournamentDirector* d = gDirector;
    if (!d || !d->channel)
        return kJoinNotSent;
    GameChannel& channel = *d->channel;
    int seat = -1;
    std::int32_t refusal = 0;
    if (channel.GetKind() == kNetworkChannelKind) {
        // The host answers later; a request that never left is no wait for an answer.
        const int sent = channel.SendJoin(&seat, &refusal, name, password);
        return sent == 0 ? kJoinAwaitsHost : kJoinNotSent;
    }
    if (channel.SendJoin(&seat, &refusal, name, password) != 0)
        return kJoinNotSent;
    return TakeJoinAnswer(*d, seat, refusal);
}
