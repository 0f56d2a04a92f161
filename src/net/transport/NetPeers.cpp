/*
 * Keeps the records of a host's peers: a limited admission, a linked list of those taken in, and
 * their removal. A record counts in gPeerCount and under its address from AdmitPeerRecord on. Both
 * counts are given back once, by ForgetPeerRecord for a record that was not listed or by
 * MarkPeerGone for a listed one, which UnlinkPeer then frees.
 */
#include "net/transport/NetPeers.h"

#include <cstring>
#include <map>
#include <mutex>

TransportEndpoint gHostEndpoint = 0;
TransportEndpoint gClientEndpoint = 0;
bool gHostClosing = false;
bool gClientClosing = false;
PeerRecord* gPeerList = nullptr;
std::atomic<std::int32_t> gPeerCount{0};
std::int32_t gMaxPeers = 0;
std::int32_t gNextPeerNumber = 1;
char gHostGameName[kHostGameNameSize] = "";

namespace {

std::atomic<PeerEndpoint> gLastPeerToken{0};

PeerEndpoint NextPeerToken() {
    PeerEndpoint token = 0;
    // When the counter wraps around it must not yield 0 or the client endpoint's value. Neither
    // reset below sets it back, so a new hosting does not start the tokens over.
    do
        token = ++gLastPeerToken;
    while (token == 0 || token == kNetClientEndpoint);
    return token;
}

// The records each address holds, from their admission until they are gone: the worker admits,
// the main thread lets go.
std::mutex sDoorLock;
std::map<std::uint32_t, std::int32_t> sHeldByAddress;

void LeaveTheDoor(std::uint32_t address) {
    std::lock_guard<std::mutex> guard(sDoorLock);
    const auto held = sHeldByAddress.find(address);
    if (held != sHeldByAddress.end() && --held->second <= 0)
        sHeldByAddress.erase(held);
}

void ClearTheDoor() {
    std::lock_guard<std::mutex> guard(sDoorLock);
    sHeldByAddress.clear();
}

} // namespace

PeerRecord* AdmitPeerRecord(std::uint32_t address) {
    {
        std::lock_guard<std::mutex> guard(sDoorLock);
        std::int32_t& held = sHeldByAddress[address];
        // One address may hold less than the whole: with gMaxPeers at 4 and kNewcomerSlots at 8,
        // say, eight records per address and twelve in all.
        if (held >= gMaxPeers + kNewcomerSlots / 2) {
            // The lookup has just made an entry of 0 for a new address; a refusal takes it out
            // again so that the map does not grow with refused callers.
            if (held == 0)
                sHeldByAddress.erase(address);
            return nullptr;
        }
        std::int32_t count = gPeerCount.load();
        // The count is lowered elsewhere without this lock, so it may change in between; a failed
        // exchange reloads it and the limit is tested again.
        do {
            if (count >= gMaxPeers + kNewcomerSlots) {
                if (held == 0)
                    sHeldByAddress.erase(address);
                return nullptr;
            }
        } while (!gPeerCount.compare_exchange_weak(count, count + 1));
        ++held;
    }
    auto* record = new PeerRecord;
    record->token = NextPeerToken();
    record->address = address;
    return record;
}

void ForgetPeerRecord(PeerRecord* record) {
    --gPeerCount;
    LeaveTheDoor(record->address);
    delete record;
}

void ListPeer(PeerRecord* record, TransportEndpoint endpoint) {
    record->next = gPeerList;
    gPeerList = record;
    record->peerNumber = gNextPeerNumber++;
    record->endpoint = endpoint;
    record->closed = false;
}

bool MarkPeerGone(PeerRecord* record) {
    // A second call returns false and leaves the counts alone, so a peer reported gone twice frees
    // one place only.
    if (record->closed)
        return false;
    record->closed = true;
    --gPeerCount;
    LeaveTheDoor(record->address);
    return true;
}

void UnlinkPeer(PeerRecord* record) {
    // Walking the links rather than the records lets the head be removed like any other record.
    for (PeerRecord** link = &gPeerList; *link; link = &(*link)->next) {
        if (*link == record) {
            *link = record->next;
            break;
        }
    }
    delete record;
}

PeerRecord* FindPeerByToken(PeerEndpoint token) {
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next) {
        if (peer->token == token)
            return peer;
    }
    return nullptr;
}

bool IsPeerEndpoint(TransportEndpoint endpoint) {
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next) {
        if (peer->endpoint == endpoint)
            return true;
    }
    return false;
}

int ResetPeerNumbering() {
    gPeerCount = 0;
    ClearTheDoor();
    gNextPeerNumber = 1;
    return 0;
}

void ForgetTransportState() {
    while (gPeerList) {
        PeerRecord* next = gPeerList->next;
        delete gPeerList;
        gPeerList = next;
    }
    gPeerCount = 0;
    ClearTheDoor();
    gHostEndpoint = 0;
    gClientEndpoint = 0;
    gHostClosing = false;
    gClientClosing = false;
}
