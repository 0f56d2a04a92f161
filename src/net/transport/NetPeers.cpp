#include "net/transport/NetPeers.h"

#include <cstring>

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
    do
        token = ++gLastPeerToken;
    while (token == 0 || token == kNetClientEndpoint);
    return token;
}

} // namespace

PeerRecord* AdmitPeerRecord() {
    std::int32_t count = gPeerCount.load();
    do {
        if (count >= gMaxPeers + kNewcomerSlots)
            return nullptr;
    } while (!gPeerCount.compare_exchange_weak(count, count + 1));
    auto* record = new PeerRecord;
    record->token = NextPeerToken();
    return record;
}

void ForgetPeerRecord(PeerRecord* record) {
    --gPeerCount;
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
    if (record->closed)
        return false;
    record->closed = true;
    --gPeerCount;
    return true;
}

void UnlinkPeer(PeerRecord* record) {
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
    gHostEndpoint = 0;
    gClientEndpoint = 0;
    gHostClosing = false;
    gClientClosing = false;
}
