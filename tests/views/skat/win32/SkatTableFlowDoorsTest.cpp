// One Skat deal through the three doors of its flow: the player's table (its buttons and
// clicks), a table the director hosts (its steps and the seat handlers a remote player's
// messages reach) and the flow alone, without any table. The same deal with the same player's
// moves (seat 0 passes at its first word and plays its lowest legal card) must give the same
// declaration, the same tricks card by card and the same booking in all three.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <random>
#include <vector>

#include "games/skat/SkatChooser.h"
#include "games/skat/SkatTableFlow.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "views/win32/SkatTestTable.h"

namespace {

using skat_table::SkatTableTest;

constexpr int kComputerCode = 26; // every computer seat plays the same strategy
constexpr int kDealer = 1;        // the player is middlehand

// What a door leaves of the deal: the flow's report (declaration, cards, trick winners) and
// the score list's last record.
struct DealOutcome {
    std::vector<SkatFlowEvent> events;
    int declarer = -1;
    int declaration = 0;
    std::int16_t values[3] = {};
    std::int32_t totals[3] = {};
};

std::vector<SkatFlowEvent> PlayEvents(const std::vector<SkatFlowEvent>& all) {
    std::vector<SkatFlowEvent> kept;
    for (const SkatFlowEvent& e : all)
        if (e.kind == SkatFlowEventKind::kCardPlayed || e.kind == SkatFlowEventKind::kTrickWon ||
            e.kind == SkatFlowEventKind::kDeclared)
            kept.push_back(e);
    return kept;
}

DealOutcome OutcomeOf(const SkatController& skat, const SkatTableFlow& flow) {
    DealOutcome out;
    out.events = PlayEvents(flow.Events());
    if (const SkatScoreRecord* last = LastSkatScoreRecord(skat.listHandle)) {
        out.declarer = last->declarer;
        out.declaration = last->declarationWord;
        std::memcpy(out.values, last->seatValue, sizeof out.values);
    }
    if (const SkatScoreHeader* head = SkatScoreHead(skat.listHandle))
        std::memcpy(out.totals, head->total, sizeof out.totals);
    return out;
}

// The player's card: the lowest legal one.
int LowestLegalCard(SkatController& skat, int seat) {
    for (int card = 1; card <= 32; ++card)
        if (skat.CanPlayCard(seat, card))
            return card;
    return 0;
}

std::vector<std::uint8_t> SeededDeck(unsigned seed) {
    std::vector<std::uint8_t> deck(kSkatDeckSize);
    for (int i = 0; i < kSkatDeckSize; ++i)
        deck[i] = static_cast<std::uint8_t>(i + 1);
    std::mt19937 random(seed);
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

void UseComputerCodes(SkatController& skat) {
    for (int seat = 0; seat < 3; ++seat)
        skat.SetSeatProfile(kComputerCode, seat);
}

// --- the flow alone ---
DealOutcome PlayAlone(const std::vector<std::uint8_t>& deck, SettingsBody* rules) {
    SkatController skat;
    EXPECT_TRUE(skat.Initialize(rules, 0));
    skat.SetSeatKinds(0, 1, 1);
    UseComputerCodes(skat);
    SkatTableFlow flow(&skat);
    flow.SetComputerSeats(false, true, true);
    skat.SetManualDeal(deck.data(), kDealer);
    flow.StartDeal(true);
    // The player passes and plays its lowest legal card; a passed deal is not played.
    struct Player : SkatChooser {
        SkatController& skat;
        explicit Player(SkatController& table) : skat(table) {}
        SkatChoice Choose(SkatTableFlow& f, int seat) override {
            if (seat < 0)
                return SkatChoice::Stop();
            if (seat != 0)
                return SkatChoice::Computer();
            if (f.Stage() == SkatFlowStage::kAuction)
                return SkatChoice::Move(SkatMove::Bid(
                    0, f.Auction().AwaitsAnswer() ? kSkatListenerPasses : kSkatBidderPasses));
            if (f.Stage() == SkatFlowStage::kTrickPlay)
                return SkatChoice::Move(SkatMove::Card(0, LowestLegalCard(skat, 0)));
            return SkatChoice::Stop();
        }
    } player(skat);
    if (flow.PlayUntil(player) != SkatPlayEnd::kGameEnd)
        return {};
    // The last trick booked the game.
    return OutcomeOf(skat, flow);
}

class SkatTableFlowDoorsTest : public SkatTableTest {
  protected:
    void SetUp() override {
        SkatTableTest::SetUp();
        gSettings->body.skatContraOn = 0;
        gSettings->body.skatRamschOnPass = 0;
        gSettings->body.putAwayOn = 0;
    }

    // --- the player's table ---
    DealOutcome PlayAtTheTable(const std::vector<std::uint8_t>& deck) {
        MakeTable();
        UseComputerCodes(*game);
        game->SetManualDeal(deck.data(), kDealer);
        table->SetPhase(TablePhase::kDeal, 1);
        for (int guard = 0; guard < 20 && table->phase == TablePhase::kDeal; ++guard)
            table->HandleCommand(kSkatPass);
        for (int guard = 0; guard < 200 && table->phase == TablePhase::kPlay; ++guard) {
            if (table->putAway) {
                table->HandleCommand(kSkatPutAway);
                continue;
            }
            if (!table->IsHumansTurn())
                break;
            const int card = LowestLegalCard(*game, 0);
            std::uint8_t row[10] = {};
            table->ShownHandRow(row);
            int place = 0;
            for (int i = 0; i < 10; ++i)
                if (row[i] == card)
                    place = i + 1;
            if (!place)
                break;
            table->PlayCardAt(0, 0, place, 1);
        }
        EXPECT_EQ(table->phase, TablePhase::kGameOver);
        return OutcomeOf(*game, table->Flow());
    }

    // --- a table the director hosts, the player remote at seat 0 ---
    DealOutcome PlayAtAHostedTable(const std::vector<std::uint8_t>& deck) {
        Settings rules;
        rules.SetDefaults();
        rules.body = gSettings->body;
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = 4;
        rules.body.gamesPerPairing = 1;
        rules.body.timedSave = 0;
        FourPlayerDirector d;
        d.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
        const std::uint8_t runs = gDirectorRunsTables;
        gDirectorRunsTables = 1;
        d.SetGameKind(0);
        d.StartSeries();
        d.series.gamesPerPairing = 1;
        d.BeginPlay(1);
        JoinInPerson(d, 0);
        DealOutcome out;
        Handle pairings = d.lists.List(kPairingList);
        for (int i = 0; i < ListCount(pairings); ++i)
            if (GetPairing(pairings, i).players[0] == 0) {
                d.OpenThreeSeatTable(0, GetPairing(pairings, i).players[1],
                                     GetPairing(pairings, i).players[2], nullptr, i, pairings);
                break;
            }
        if (d.tables.size() == 1) {
            TableRow& row = d.tables[0];
            SkatController& skat = *dynamic_cast<SkatController*>(row.controller);
            UseComputerCodes(skat);
            skat.SetManualDeal(deck.data(), kDealer);
            skat.NewDeal(true);
            RefreshTable(d, row, 1);
            PlayHostedGame(d, row, skat);
            out = OutcomeOf(skat, row.game->flow);
        }
        ClearTables(d);
        gDirectorRunsTables = runs;
        return out;
    }

    // Player 0 joins in person: its pairing seats are no longer the computer's.
    static void JoinInPerson(TournamentDirector& d, int player) {
        Handle participants = d.lists.List(kParticipantList);
        ParticipantRow row = GetParticipant(participants, player);
        row.style = kJoinedHumanStyle;
        PutParticipant(participants, player, row);
        SetParticipantCounts(participants, 1, TotalParticipants(participants));
        ConnectedPlayerRow connected;
        connected.participant = static_cast<std::int16_t>(player);
        d.connectedPlayers.push_back(connected);
        Handle pairings = d.lists.List(kPairingList);
        for (int i = 0; i < ListCount(pairings); ++i) {
            PairingRow pairing = GetPairing(pairings, i);
            for (int seat = 0; seat < 3; ++seat) {
                const auto bit = static_cast<std::uint8_t>(1 << (kMissingShift + seat));
                pairing.flags = static_cast<std::uint8_t>(
                    pairing.players[seat] == player ? pairing.flags & ~bit : pairing.flags | bit);
            }
            PutPairing(pairings, i, pairing);
        }
    }

    // The remote player's messages, as its table would send them, until the game is booked.
    static void PlayHostedGame(TournamentDirector& d, TableRow& row, SkatController& skat) {
        const int games = SkatScoreHead(skat.listHandle)->count;
        for (int step = 0; step < 400 && SkatScoreHead(skat.listHandle)->count == games;
             ++step) {
            switch (row.state) {
            case kTableAuction: {
                const SkatAuction& a = row.game->flow.Auction();
                if (a.SeatToMove() == 0) {
                    const int other = a.AwaitsAnswer() ? a.Bidder() : a.Listener();
                    SeatBidMove(d, 0, other < 0 ? 0 : SeatToView(0, other),
                                a.AwaitsAnswer() ? kSkatListenerPasses : kSkatBidderPasses);
                }
                break;
            }
            case kTableTrickPlay:
                if (!row.ready[0])
                    d.SeatReady(0);
                else if (skat.SeatToPlay() == 0)
                    d.SeatPlayedCard(0, LowestLegalCard(skat, 0));
                break;
            case kTableGameEnd:
                if (!row.ready[0])
                    d.SeatReady(0);
                break;
            default:
                break;
            }
            d.TableStep(row);
        }
    }
};

TEST_F(SkatTableFlowDoorsTest, OneDealGivesTheSameTricksAndBookingThroughEveryDoor) {
    int played = 0;
    for (unsigned seed = 1; seed < 80 && played < 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<std::uint8_t> deck = SeededDeck(seed);
        const DealOutcome alone = PlayAlone(deck, &gSettings->body);
        if (alone.events.empty())
            continue; // all passed, or the computer declarer gave up: no play to compare
        ++played;
        // The declaration, then tricks of three cards, each with its winner.
        ASSERT_EQ((alone.events.size() - 1) % 4, 0u);
        const DealOutcome table = PlayAtTheTable(deck);
        const DealOutcome hosted = PlayAtAHostedTable(deck);
        // A computer seat that can take the rest says so at the player's table, whose player
        // then gives up: that game ends at the claim, with the same cards up to it.
        if (table.events.size() < alone.events.size()) {
            for (std::size_t i = 0; i < table.events.size(); ++i) {
                EXPECT_EQ(table.events[i].seat, alone.events[i].seat) << "event " << i;
                EXPECT_EQ(table.events[i].value, alone.events[i].value) << "event " << i;
            }
            --played;
        }
        for (const DealOutcome* door : {&table, &hosted}) {
            if (door == &table && table.events.size() < alone.events.size())
                continue;
            ASSERT_EQ(door->events.size(), alone.events.size());
            for (std::size_t i = 0; i < alone.events.size(); ++i) {
                EXPECT_EQ(door->events[i].kind, alone.events[i].kind) << "event " << i;
                EXPECT_EQ(door->events[i].seat, alone.events[i].seat) << "event " << i;
                EXPECT_EQ(door->events[i].value, alone.events[i].value) << "event " << i;
            }
            EXPECT_EQ(door->declarer, alone.declarer);
            EXPECT_EQ(door->declaration, alone.declaration);
            for (int seat = 0; seat < 3; ++seat) {
                EXPECT_EQ(door->values[seat], alone.values[seat]) << "seat " << seat;
                EXPECT_EQ(door->totals[seat], alone.totals[seat]) << "seat " << seat;
            }
        }
    }
    EXPECT_EQ(played, 3);
}

} // namespace
