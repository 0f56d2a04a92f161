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

using DirectorFetch = std::function<void(TournamentDirector&, int seat, Handle*)>;

// The director keeps its lists: the caller gets a copy of its own. No copy, no list: the
// director's handle must never reach a caller that disposes of it.
Handle CopyOf(Handle kept) {
    Handle copy = kept;
    if (!kept || HandToHand(&copy) != kNoErr)
        return nullptr;
    return copy;
}

Handle Fetch(bool isCopy, const DirectorFetch& fromDirector) {
    TournamentDirector* d = gDirector;
    if (!d)
        return nullptr;
    // Only the director that runs the tables here has the lists: this program never sits at
    // another host's table, whose lists would come over the channel.
    if (!gDirectorRunsTables)
        return nullptr;
    Handle list = nullptr;
    fromDirector(*d, d->localSeat, &list);
    return isCopy ? list : CopyOf(list);
}

constexpr bool kAlreadyACopy = true;
constexpr bool kDirectorsOwn = false;

int TakeJoinAnswer(TournamentDirector& d, int seat, std::int32_t refusal) {
    if (seat < 0)
        d.series.started = 1;
    d.localSeat = static_cast<std::int16_t>(seat);
    if (refusal != 0)
        return ShowJoinError(d, refusal);
    return kJoinSeated;
}

} // namespace

Handle FetchPlayerList() {
    return Fetch(kDirectorsOwn,
                 [](TournamentDirector& d, int seat, Handle* out) {
                     d.FetchParticipants(seat, out);
                 });
}

Handle FetchScoreSheet() {
    return Fetch(kAlreadyACopy,
                 [](TournamentDirector& d, int seat, Handle* out) {
                     d.FetchSeatScoreList(seat, out);
                 });
}

Handle FetchResultList() {
    return Fetch(kDirectorsOwn,
                 [](TournamentDirector& d, int seat, Handle* out) { d.FetchStandings(seat, out); });
}

Handle FetchPairingTable(int minimumRows) {
    return Fetch(kDirectorsOwn,
                 [minimumRows](TournamentDirector& d, int seat, Handle* out) {
                     d.FetchPairingDisplay(seat, minimumRows, out);
                 });
}

Handle FetchGameDayTable(int day) {
    return Fetch(kDirectorsOwn,
                 [day](TournamentDirector& d, int seat, Handle* out) {
                     d.FetchGameDayDisplay(seat, day, out);
                 });
}

Handle FetchGameSetup() {
    return Fetch(kDirectorsOwn,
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
