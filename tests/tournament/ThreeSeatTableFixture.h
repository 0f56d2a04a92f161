// A league director whose relays are recorded, with helpers that make players human, open
// their tables and answer for a human seat as a script.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatScoreList.h"
#include "records/ProgramFlags.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"

struct Relay {
    std::string kind;
    int player;
    int a, b, c;
};

class RecordingDirector : public FourPlayerDirector {
  public:
    std::vector<Relay> relays;
    std::vector<std::shared_ptr<ThreeSeatGame>> games; // every game's auction, kept
    int maxState = 0;
    int badDeals = 0; // a table state relay whose hands or dealer were not the seat's view
    int badCards = 0; // a card relay not matching the trick
    int badWinners = 0;

    bool TableStep(TableRow& row) override {
        if (row.game && (games.empty() || games.back() != row.game) &&
            std::find(games.begin(), games.end(), row.game) == games.end())
            games.push_back(row.game);
        const bool done = FourPlayerDirector::TableStep(row);
        maxState = std::max<int>(maxState, row.state);
        return done;
    }
    int TellBid(int p, int view, int code) override {
        relays.push_back({"bid", p, view, code, 0});
        return 0;
    }
    int TellTableState(int p, const std::uint8_t* const hands[3], const std::uint8_t*, int dealer,
                       const char* const[3], int only, int flag, int, int games) override {
        relays.push_back({"deal", p, dealer, flag, games});
        const int table = FindTableOfPlayer(*this, p);
        const int seat = SeatOfPlayer(*this, table, p);
        auto* skat = dynamic_cast<SkatController*>(tables[table].controller);
        for (int view = 0; view < 3; ++view) {
            std::uint8_t hand[10];
            skat->CopyHand(hand, ViewToSeat(seat, view));
            badDeals += !std::equal(hand, hand + 10, hands[view]);
        }
        badDeals += dealer != SeatToView(seat, skat->dealer);
        (void)only;
        return 0;
    }
    int TellCardPlayed(int p, int seat, int card, int receiver) override {
        relays.push_back({"card", p, seat, card, receiver});
        const int table = FindTableOfPlayer(*this, p);
        auto* skat = dynamic_cast<SkatController*>(tables[table].controller);
        badCards += receiver != SeatOfPlayer(*this, table, p) || seat == receiver ||
                    FromSkatRankOrder(skat->dealState->trickCards[seat]) != card;
        return 0;
    }
    int TellTrickWinner(int p, int seat, int receiver) override {
        relays.push_back({"trick", p, seat, receiver, 0});
        const int table = FindTableOfPlayer(*this, p);
        auto* skat = dynamic_cast<SkatController*>(tables[table].controller);
        badWinners += skat->dealState->trickLeader != seat;
        return 0;
    }
    int TellDeclaration(int p, int a, int word, int b, int seat, int receiver) override {
        relays.push_back({"declaration", p, word, seat, receiver});
        (void)a, (void)b;
        return 0;
    }
    int TellGameResult(int p, const std::int32_t* v) override {
        relays.push_back({"result", p, v[0], v[1], v[2]}); // declarer view, value, doubling
        return 0;
    }
    int TellPairingEnded(int p) override {
        relays.push_back({"pairing end", p, 0, 0, 0});
        return 0;
    }
    int TellStartNextGame(int p) override {
        relays.push_back({"next", p, 0, 0, 0});
        return 0;
    }
    int TellInfo(int p, int type, const void* data) override {
        // A claim's word holds its flag in the low three bits and the seat's view from bit 8.
        const std::int32_t word = *static_cast<const std::int32_t*>(data);
        relays.push_back({"info", p, type, type == 1 ? word & 7 : word, type == 1 ? word >> 8 : 0});
        return 0;
    }
    int TellSeatLeft(int p, int seat, int receiver) override {
        relays.push_back({"left", p, seat, receiver, 0});
        return 0;
    }
    int TellGameEnded(int p, int seat, int receiver, int flag) override {
        relays.push_back({"ended", p, seat, receiver, flag});
        return 0;
    }
    int TellNoPairing(int p) override {
        relays.push_back({"no pairing", p, 0, 0, 0});
        return 0;
    }

    std::vector<Relay> Of(const std::string& kind) const {
        std::vector<Relay> out;
        for (const Relay& r : relays)
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }
};

// The view of the seat a bid move of the seat addresses (0 for forehand alone).
inline int CounterpartView(const SkatAuction& a, int seat) {
    const int other = a.AwaitsAnswer() ? a.Bidder() : a.Listener();
    return other < 0 || a.Bidder() < 0 ? 0 : SeatToView(seat, other);
}

class ThreeSeatTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        rules.body.skatRamschOnPass = 0;
        rules.body.timedSave = 0;
        d.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
        LoadBidLadder(rules.body.grandOuvertValue);
        // The program runs the director's tables so; the controllers read it.
        savedRuns = gDirectorRunsTables;
        gDirectorRunsTables = 1;
    }
    void TearDown() override {
        ClearTables(d);
        gDirectorRunsTables = savedRuns;
    }

    // A league of players at Skat tables, its participants completed by computer players.
    void StartLeague(int players, int gamesPerPairing) {
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = static_cast<std::int16_t>(players);
        rules.body.gamesPerPairing = static_cast<std::int16_t>(gamesPerPairing);
        d.SetGameKind(0);
        d.StartSeries();
        d.series.gamesPerPairing = static_cast<std::int16_t>(gamesPerPairing);
        d.BeginPlay(1);
    }

    // Players 0 .. humans - 1 join in person: named participants, connected, their pairing
    // seats no longer the computer's.
    void MakeHumans(int humans) {
        Handle participants = d.lists.List(kParticipantList);
        SetParticipantCounts(participants, humans, TotalParticipants(participants));
        for (int p = 0; p < humans; ++p) {
            ParticipantRow row = GetParticipant(participants, p);
            row.style = kJoinedHumanStyle;
            PutParticipant(participants, p, row);
            ConnectedPlayerRow player;
            player.participant = static_cast<std::int16_t>(p);
            d.connectedPlayers.push_back(player);
        }
        Handle pairings = d.lists.List(kPairingList);
        for (int i = 0; i < ListCount(pairings); ++i) {
            PairingRow row = GetPairing(pairings, i);
            for (int seat = 0; seat < 3; ++seat) {
                const auto bit = static_cast<std::uint8_t>(1 << (kMissingShift + seat));
                row.flags = static_cast<std::uint8_t>(row.players[seat] < humans ? row.flags & ~bit
                                                                                 : row.flags | bit);
            }
            PutPairing(pairings, i, row);
        }
    }

    // Opens the pairing's table and starts its first game.
    TableRow& Open(int pairing) {
        const PairingRow row = GetPairing(d.lists.List(kPairingList), pairing);
        d.OpenThreeSeatTable(row.players[0], row.players[1], row.players[2], nullptr, pairing,
                             d.lists.List(kPairingList));
        RefreshAllTables(d, static_cast<int>(d.tables.size()) - 1);
        return d.tables.back();
    }

    // Opens the table of the first pairing that seats the players a and b first.
    void OpenTableOf(int a, int b) {
        Handle pairings = d.lists.List(kPairingList);
        for (int i = 0; i < ListCount(pairings); ++i) {
            const PairingRow row = GetPairing(pairings, i);
            if (row.players[0] == a && row.players[1] == b) {
                Open(i);
                return;
            }
        }
    }

    static SkatController& Skat(TableRow& row) {
        return *dynamic_cast<SkatController*>(row.controller);
    }

    // One answer of a human player, as its table asks: bids and holds up to 23, declares a
    // Grand with the skat put away, plays the first card taken, says ready and acknowledges,
    // and leaves a finished pairing.
    void Answer(int p) {
        const int t = FindTableOfPlayer(d, p);
        if (t < 0)
            return;
        TableRow& row = d.tables[t];
        const int seat = SeatOfPlayer(d, t, p);
        SkatController& skat = Skat(row);
        switch (row.state) {
        case kTableAuction: {
            const SkatAuction& a = row.game->flow.Auction();
            if (a.SeatToMove() != seat)
                return;
            const int next = gBidValues[SkatAuction::LadderIndexOf(a.Bid()) + 1];
            const int view = CounterpartView(a, seat);
            if (a.AwaitsAnswer())
                SeatBidMove(d, p, view, a.Bid() <= 23 ? kSkatBidHolds : kSkatListenerPasses);
            else
                SeatBidMove(d, p, view, next <= 23 ? next : kSkatBidderPasses);
            return;
        }
        case kTableAfterAuction:
            if (row.waiting && skat.dealState->declarerSeat == seat)
                d.SeatDeclared(p, kDeclGrand, 0, skat.deck[30] | skat.deck[31] << 8);
            return;
        case kTableTrickPlay:
            if (!row.ready[seat])
                d.SeatReady(p);
            else if (skat.SeatToPlay() == seat)
                for (int i = 0; i < 10 && skat.SeatToPlay() == seat; ++i)
                    if (skat.deck[seat * 10 + i])
                        d.SeatPlayedCard(p, skat.deck[seat * 10 + i]);
            return;
        case kTableGameEnd:
            if (!row.ready[seat])
                d.SeatReady(p);
            else if (!row.acknowledged[seat])
                d.SeatAcknowledged(p);
            return;
        default:
            MarkSeatGone(d, t, p);
        }
    }

    Settings rules;
    RecordingDirector d;
    std::uint8_t savedRuns = 0;
};
