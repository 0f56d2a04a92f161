// Seat actions at a director's table with two human seats: Contra and Re, an accepted claim,
// a player leaving, refused actions that change nothing; and automatic play of missing games.
#include "ThreeSeatTableFixture.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "games/skat/SkatEarlyEnds.h"
#include "games/skat/SkatOfficialValues.h"

namespace {

// What a refused action must leave alone.
struct TableSnapshot {
    TableRow row;
    std::size_t moves = 0;
    std::vector<std::uint8_t> deal;
    int bid = 0, declared = 0, declaration = 0, contra = 0, re = 0, games = 0;
    std::vector<std::uint8_t> deck;

    explicit TableSnapshot(const TableRow& table) : row(table) {
        const auto& skat = *dynamic_cast<const SkatController*>(table.controller);
        moves = table.game->flow.Auction().Moves().size();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(skat.dealState);
        deal.assign(bytes, bytes + sizeof(SkatDealState));
        deck.assign(std::begin(skat.deck), std::end(skat.deck));
        bid = skat.bid;
        declared = skat.gameDeclared;
        declaration = skat.declaration;
        contra = skat.contra;
        re = skat.re;
        games = SkatScoreHead(skat.listHandle)->count;
    }
    bool operator==(const TableSnapshot& o) const {
        const auto same = [](const std::uint8_t* a, const std::uint8_t* b) {
            return std::memcmp(a, b, 4) == 0;
        };
        return row.state == o.row.state && row.waiting == o.row.waiting &&
               row.endMarker == o.row.endMarker && row.givenUp == o.row.givenUp &&
               same(row.ready, o.row.ready) && same(row.acknowledged, o.row.acknowledged) &&
               same(row.gone, o.row.gone) && moves == o.moves && deal == o.deal && deck == o.deck &&
               bid == o.bid && declared == o.declared && declaration == o.declaration &&
               contra == o.contra && re == o.re && games == o.games;
    }
};

class TwoHumansTest : public ThreeSeatTableTest {
  protected:
    // A league table of the humans 0 and 1 and a computer.
    void SetUpTable() {
        rules.body.skatContraOn = 1;
        StartLeague(6, 3);
        MakeHumans(2);
        OpenTableOf(0, 1);
        ASSERT_EQ(d.tables.size(), 1u);
        for (int p = 0; p < 2; ++p)
            seat[p] = SeatOfPlayer(d, 0, p);
        computer = 3 - seat[0] - seat[1];
    }

    // Plays on until a suit game or Grand is in play (passed deals are dealt anew).
    void PlayToTrickPlay() {
        for (int i = 0; i < 2000; ++i) {
            TableRow& row = d.tables[0];
            if (row.state == kTableTrickPlay && Skat(row).dealState->gameType != kSkatRamsch)
                return;
            if (row.state != kTableTrickPlay) {
                Answer(0);
                Answer(1);
            }
            d.TableStep(d.tables[0]);
        }
        FAIL() << "no game came into play";
    }

    int seat[2] = {};
    int computer = 0;
};

TEST_F(TwoHumansTest, ContraThenReAreToldToTheOtherHumanOnce) {
    SetUpTable();
    PlayToTrickPlay();
    TableRow& row = d.tables[0];
    const int declarer = Skat(row).dealState->declarerSeat;
    // The humans by role: a defender says Contra; the declarer (when human) says Re.
    const int defender = seat[0] != declarer ? 0 : 1;
    const int faults = TableFaultCount();
    if (declarer != computer) {
        d.SeatContra(1 - defender, 0); // the declarer first: refused
        EXPECT_EQ(Skat(row).contra, 0);
    }
    d.relays.clear();
    d.SeatContra(defender, 0);
    EXPECT_EQ(Skat(row).contra, 1);
    const std::vector<Relay> told = d.Of("info");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].player, 1 - defender);
    EXPECT_EQ(told[0].a, 5);
    EXPECT_EQ(told[0].b, SeatToView(seat[1 - defender], seat[defender]));
    d.SeatContra(defender, 0); // twice: refused
    if (declarer != computer) {
        d.SeatContra(1 - defender, 0);
        EXPECT_EQ(Skat(row).re, 1);
        EXPECT_EQ(d.Of("info").size(), 2u);
        EXPECT_EQ(TableFaultCount(), faults + 2);
    } else {
        EXPECT_EQ(TableFaultCount(), faults + 1);
    }
}

// A Contra the rules do not allow now (a second one of the same defender) is refused and
// reported: the game goes on, nothing is booked or told.
TEST_F(TwoHumansTest, AContraTheRulesDoNotAllowIsRefusedAndChangesNothing) {
    SetUpTable();
    PlayToTrickPlay();
    TableRow& row = d.tables[0];
    const int declarer = Skat(row).dealState->declarerSeat;
    const int defender = seat[0] != declarer ? 0 : 1;
    const int games = SkatScoreHead(Skat(row).listHandle)->count;
    d.SeatContra(defender, 0);
    ASSERT_EQ(row.state, kTableTrickPlay);
    const int contra = Skat(row).contra;
    d.relays.clear();
    const int faults = TableFaultCount();
    d.SeatContra(defender, 0);
    EXPECT_EQ(row.state, kTableTrickPlay);
    EXPECT_EQ(Skat(row).contra, contra);
    EXPECT_EQ(SkatScoreHead(Skat(row).listHandle)->count, games) << "nothing booked";
    EXPECT_EQ(TableFaultCount(), faults + 1) << "the refusal is reported";
    EXPECT_TRUE(d.relays.empty()) << "nothing is told";
}

TEST_F(TwoHumansTest, AnAcceptedClaimEndsTheGameAndIsBooked) {
    SetUpTable();
    PlayToTrickPlay();
    TableRow& row = d.tables[0];
    d.relays.clear();
    const int games = SkatScoreHead(Skat(row).listHandle)->count;
    d.SeatClaim(0, 0, 0);
    const std::vector<Relay> told = d.Of("info");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].player, 1);
    EXPECT_EQ(told[0].a, 1);
    EXPECT_EQ(told[0].b, 0) << "accepted";
    EXPECT_EQ(told[0].c, SeatToView(seat[1], seat[0]));
    EXPECT_EQ(row.state, kTableGameEnd);
    // The claimer's side takes the rest, as at the player's own table: a declarer's claim
    // makes the defender after it concede, a defender's claim makes the declarer give up.
    const int declarer = Skat(row).dealState->declarerSeat;
    EXPECT_EQ(row.endMarker, seat[0] == declarer ? (seat[0] + 1) % 3 : declarer);
    EXPECT_EQ(row.waiting, 0);
    EXPECT_EQ(SkatScoreHead(Skat(row).listHandle)->count, games + 1) << "booked as it ends";
    EXPECT_TRUE(d.Of("result").empty()) << "told once the seats are ready";
    d.TableStep(row);
    EXPECT_EQ(SkatScoreHead(Skat(row).listHandle)->count, games + 1);
    EXPECT_EQ(d.Of("result").size(), 2u) << "both humans hear the result";
    // The next deal waits for both acknowledgements.
    d.SeatAcknowledged(0);
    d.TableStep(row);
    EXPECT_EQ(row.state, kTableGameEnd);
    d.SeatAcknowledged(1);
    d.TableStep(row);
    EXPECT_EQ(row.state, kTableAuction);
}

// A game a seat ends early at the director's table (its game end message: given up, flag 0,
// or a misplay, flag 1) books the value the rules give, the value the player's own table books
// for the same game: both end it through the table's flow.
class EarlyEndTest : public TwoHumansTest, public ::testing::WithParamInterface<int> {};

TEST_P(EarlyEndTest, AGameEndedEarlyBooksWhatThePlayersOwnTableBooks) {
    const skat_early_ends::Case game = skat_early_ends::Cases()[GetParam()];
    SCOPED_TRACE(game.name);
    SetUpTable();
    PlayToTrickPlay();
    TableRow& row = d.tables[0];
    SkatController& skat = Skat(row);
    // Player 0 ends the game: as its declarer, or as a defender against the computer.
    const int declarer = game.declarerEnds ? seat[0] : computer;
    skat_early_ends::LayOut(skat, game, declarer);
    const int games = SkatScoreHead(skat.listHandle)->count;
    d.SeatGameEnded(0, game.kind);
    ASSERT_EQ(row.state, kTableGameEnd);
    ASSERT_EQ(SkatScoreHead(skat.listHandle)->count, games + 1);
    EXPECT_EQ(LastSkatScoreRecord(skat.listHandle)->seatValue[declarer], game.booked);
    d.SeatGameEnded(0, game.kind);
    d.TableStep(row);
    EXPECT_EQ(SkatScoreHead(skat.listHandle)->count, games + 1) << "booked once";
    const std::vector<Relay> results = d.Of("result");
    ASSERT_EQ(results.size(), 2u) << "both humans hear the result once";
    EXPECT_EQ(results[0].b, game.booked) << "the player's table books what the director booked";
}

// A player who leaves its table in the trick play gives up the remaining tricks through the
// table's flow: the game is booked as that give-up books it (the list a single table keeps).
TEST_P(EarlyEndTest, ALeaverInTrickPlayBooksWhatItsGiveUpBooks) {
    const skat_early_ends::Case game = skat_early_ends::Cases()[GetParam()];
    if (game.kind != kSkatGiveUpTricks)
        GTEST_SKIP() << "a leaver gives up the remaining tricks";
    SCOPED_TRACE(game.name);
    SetUpTable();
    PlayToTrickPlay();
    TableRow& row = d.tables[0];
    const int pairing = row.pairing;
    SkatController& skat = Skat(row);
    const int declarer = game.declarerEnds ? seat[0] : computer;
    skat_early_ends::LayOut(skat, game, declarer);
    const int games = SkatScoreHead(skat.listHandle)->count;
    d.series.seriesMode = kSingleTableMode;
    d.SeatLeft(0);
    ASSERT_TRUE(d.tables.empty());
    const std::vector<Handle>& results = d.lists.Results(kPairingList);
    ASSERT_GT(static_cast<int>(results.size()), pairing);
    Handle list = results[static_cast<std::size_t>(pairing)];
    ASSERT_TRUE(IsSkatScoreListSound(list)) << "the single table's list is kept";
    ASSERT_EQ(SkatScoreHead(list)->count, games + 1) << "the game left is booked once";
    EXPECT_EQ(LastSkatScoreRecord(list)->seatValue[declarer], game.booked);
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyEndTest,
                         ::testing::Range(0, static_cast<int>(skat_early_ends::Cases().size())));

TEST_F(TwoHumansTest, ALeaverIsToldToTheOtherHumanAndItsTableGoes) {
    SetUpTable();
    PlayToTrickPlay();
    const int pairing = d.tables[0].pairing;
    d.relays.clear();
    d.SeatLeft(1);
    EXPECT_TRUE(d.tables.empty());
    const std::vector<Relay> told = d.Of("left");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].player, 0);
    EXPECT_EQ(told[0].a, seat[1]);
    EXPECT_EQ(told[0].b, seat[0]);
    ASSERT_EQ(d.connectedPlayers.size(), 1u);
    EXPECT_EQ(d.connectedPlayers[0].participant, 0);
    EXPECT_EQ(GetPairing(d.lists.List(kPairingList), pairing).flags & kPairingDone, 0)
        << "a league pairing stays open";
}

TEST_F(TwoHumansTest, RefusedActionsChangeNothing) {
    SetUpTable();
    // Step until a human is to bid or answer.
    for (int i = 0; i < 20; ++i) {
        const int due = d.tables[0].game->flow.Auction().SeatToMove();
        if (due == seat[0] || due == seat[1])
            break;
        d.TableStep(d.tables[0]);
    }
    TableRow& row = d.tables[0];
    const SkatAuction& a = row.game->flow.Auction();
    const int dueSeat = a.SeatToMove();
    ASSERT_TRUE(dueSeat == seat[0] || dueSeat == seat[1]);
    const int due = dueSeat == seat[0] ? 0 : 1;
    const int idle = 1 - due;
    const int view = CounterpartView(a, dueSeat);
    const int wrongView = view == 1 ? 2 : 1;
    const int code = a.AwaitsAnswer() ? kSkatBidHolds : 18;
    const int wrongCode = a.AwaitsAnswer() ? 18 : kSkatBidHolds;
    const int card = Skat(row).deck[dueSeat * 10];
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"a player without a table", [&] { SeatBidMove(d, 7, view, code); }},
        {"a view outside 0-2", [&] { SeatBidMove(d, due, 3, code); }},
        {"a code below 14", [&] { SeatBidMove(d, due, view, 13); }},
        {"code 15", [&] { SeatBidMove(d, due, view, 15); }},
        {"a value off the ladder", [&] { SeatBidMove(d, due, view, 19); }},
        {"the wrong kind of move", [&] { SeatBidMove(d, due, view, wrongCode); }},
        {"the wrong seat addressed", [&] { SeatBidMove(d, due, wrongView, code); }},
        {"out of turn", [&] { SeatBidMove(d, idle, SeatToView(seat[idle], dueSeat), 18); }},
        {"a computer seat's player", [&] { d.SeatReady(row.players[computer]); }},
        {"a card in the auction", [&] { d.SeatPlayedCard(due, card); }},
        {"a declaration in the auction", [&] { d.SeatDeclared(due, kDeclGrand, 1, 0); }},
        {"Contra in the auction", [&] { d.SeatContra(due, 0); }},
        {"a claim flag of 2", [&] { d.SeatClaim(due, 0, 2); }},
        {"a game end flag of 5", [&] { d.SeatGameEnded(due, 5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TableSnapshot before(row);
        const int faults = TableFaultCount();
        d.relays.clear();
        c.act();
        EXPECT_GT(TableFaultCount(), faults);
        EXPECT_TRUE(TableSnapshot(row) == before);
        EXPECT_TRUE(d.relays.empty());
    }
    // In trick play: a card out of turn, a card the seat does not hold, a declaration.
    PlayToTrickPlay();
    TableRow& play = d.tables[0];
    SkatController& skat = Skat(play);
    const int toMove = skat.SeatToPlay();
    const int waitingHuman = toMove == seat[0] ? 1 : 0;
    const int otherCard = skat.deck[((toMove + 1) % 3) * 10 + 9] ? skat.deck[((toMove + 1) % 3) * 10 + 9]
                                                                 : skat.deck[((toMove + 1) % 3) * 10 + 8];
    const struct {
        const char* name;
        std::function<void()> act;
    } playCases[] = {
        {"out of turn", [&] { d.SeatPlayedCard(waitingHuman, skat.deck[seat[waitingHuman] * 10 + 9]); }},
        {"a card not held", [&] { d.SeatPlayedCard(toMove == seat[0] ? 0 : 1, otherCard); }},
        {"a declaration in play", [&] { d.SeatDeclared(0, kDeclGrand, 1, 0); }},
    };
    for (const auto& c : playCases) {
        SCOPED_TRACE(c.name);
        if (toMove == computer && std::string(c.name) == "a card not held")
            continue;
        const TableSnapshot before(play);
        const int faults = TableFaultCount();
        c.act();
        EXPECT_GT(TableFaultCount(), faults);
        EXPECT_TRUE(TableSnapshot(play) == before);
    }
}

// The missing games of a league day, played by the computer: every pairing of the day booked
// from its totals alone, the standings holding each player's one table; later days untouched.
TEST_F(ThreeSeatTableTest, MissingGamesOfADayAreTalliedAndBooked) {
    StartLeague(6, 2);
    d.TallyMissingGames(1, -1, true);
    EXPECT_EQ(d.tallying, 0);
    EXPECT_EQ(d.autoPlayController, nullptr);
    Handle pairings = d.lists.List(kPairingList);
    Handle standings = d.lists.List(kStandingsList);
    int dayOne = 0;
    for (int i = 0; i < ListCount(pairings); ++i) {
        const PairingRow row = GetPairing(pairings, i);
        const Handle result = i < static_cast<int>(d.lists.Results(kPairingList).size())
                                  ? d.lists.Results(kPairingList)[i]
                                  : nullptr;
        if (row.day != 1) {
            EXPECT_EQ(row.flags & kPairingDone, 0) << "pairing " << i;
            EXPECT_EQ(result, nullptr);
            continue;
        }
        ++dayOne;
        EXPECT_EQ(row.flags & kPairingDone, kPairingDone);
        ASSERT_EQ(GetHandleSize(result), kSkatScoreHeaderSize) << "the header alone";
        const SkatScoreHeader& head = *SkatScoreHead(result);
        EXPECT_EQ(head.count, 0);
        for (int seat = 0; seat < 3; ++seat)
            for (int s = 0; s < ListCount(standings); ++s) {
                const StandingsRow st = GetStanding(standings, s);
                if (st.player != row.players[seat])
                    continue;
                EXPECT_EQ(+st.tables, 1);
                EXPECT_EQ(st.plainTotalSum, head.total[seat]);
                EXPECT_EQ(st.tournamentTotalSum, head.tournamentTotal[seat]);
            }
    }
    EXPECT_EQ(dayOne, 2);
}

// Automatic play adds up exactly the games its own score list booked.
TEST_F(ThreeSeatTableTest, AutomaticPlayAddsTheTotalsOfItsGames) {
    StartLeague(6, 1);
    const std::uint8_t styles[3] = {9, 14, 19};
    std::int32_t plain[3] = {5, 0, -5}, tournament[3] = {};
    ASSERT_TRUE(d.PlayComputerGame(styles, 6, plain, tournament, false));
    Handle list = d.autoPlayController->listHandle;
    const SkatScoreHeader& head = *SkatScoreHead(list);
    EXPECT_LE(head.count, 6) << "a passed deal is not booked";
    std::int32_t sums[3] = {5, 0, -5};
    for (int g = 0; g < head.count; ++g)
        for (int seat = 0; seat < 3; ++seat)
            sums[seat] += SkatScoreRecordAt(list, g)->seatValue[seat];
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(plain[seat], sums[seat]);
        EXPECT_EQ(tournament[seat], head.tournamentTotal[seat]);
    }
}

} // namespace

// A player's own table runs ahead of the director's ticks (the director's step of the player's
// table waits while a sound or an animation plays there): the auction is over at the player's
// table, and the director has not yet stepped its own to the declaration. The player's
// declaration is taken all the same, and a suit game the player then gives up is booked by the
// rule of a given-up game: the declarer's value doubled against it, with the game's name in the
// score list.
class PlayerAheadTest : public ThreeSeatTableTest {
  protected:
    void SetUpTable() {
        StartLeague(6, 30);
        MakeHumans(1);
        for (int i = 0; i < ListCount(d.lists.List(kPairingList)) && d.tables.empty(); ++i)
            if (GetPairing(d.lists.List(kPairingList), i).players[0] == 0 ||
                GetPairing(d.lists.List(kPairingList), i).players[1] == 0 ||
                GetPairing(d.lists.List(kPairingList), i).players[2] == 0)
                Open(i);
        ASSERT_EQ(d.tables.size(), 1u);
        seat = SeatOfPlayer(d, 0, 0);
    }

    // The player bids and holds up to 30; true once the auction is over with the player as
    // the declarer and the director's table still in its auction state.
    bool AuctionWonAhead() {
        for (int i = 0; i < 400; ++i) {
            TableRow& row = d.tables[0];
            SkatTableFlow& flow = row.game->flow;
            if (row.state == kTableAuction && flow.Stage() == SkatFlowStage::kDeclaration &&
                Skat(row).bid >= 18 && Skat(row).dealState->declarerSeat == seat)
                return true;
            const SkatAuction& a = flow.Auction();
            if (row.state == kTableAuction && a.SeatToMove() == seat) {
                const int next = gBidValues[SkatAuction::LadderIndexOf(a.Bid()) + 1];
                const int view = CounterpartView(a, seat);
                if (a.AwaitsAnswer())
                    SeatBidMove(d, 0, view, a.Bid() <= 30 ? kSkatBidHolds : kSkatListenerPasses);
                else
                    SeatBidMove(d, 0, view, next <= 30 ? next : kSkatBidderPasses);
                continue;
            }
            if (row.state == kTableAfterAuction && row.waiting &&
                Skat(row).dealState->declarerSeat == seat) {
                // A game the player won at a tick of the director: given up at once.
                d.SeatGameEnded(0, 0);
            } else if (row.state != kTableAuction) {
                Answer(0);
            }
            d.TableStep(d.tables[0]);
        }
        return false;
    }

    int seat = 0;
};

TEST_F(PlayerAheadTest, ADeclarationAheadOfTheDirectorIsTakenAndAGivenUpSuitGameBooksByTheRule) {
    SetUpTable();
    ASSERT_TRUE(AuctionWonAhead()) << "no deal gave the player the game";
    TableRow& row = d.tables[0];
    SkatController& skat = Skat(row);
    const int bid = skat.bid;
    std::vector<int> twelve(skat.dealCopy + seat * 10, skat.dealCopy + seat * 10 + 10);
    twelve.push_back(skat.dealCopy[30]);
    twelve.push_back(skat.dealCopy[31]);
    const int faults = TableFaultCount();
    d.SeatDeclared(0, kDeclClubs, 0, skat.deck[30] | skat.deck[31] << 8);
    EXPECT_EQ(TableFaultCount(), faults) << "the declaration was refused";
    ASSERT_EQ(row.state, kTableTrickPlay);
    ASSERT_TRUE(skat.gameDeclared);
    const int points = skat.dealState->cardPoints[0];
    const int games = SkatScoreHead(skat.listHandle)->count;
    d.SeatGameEnded(0, 0);
    for (int i = 0; i < 4 && d.Of("result").empty(); ++i)
        d.TableStep(row);
    ASSERT_EQ(SkatScoreHead(skat.listHandle)->count, games + 1) << "booked once";
    const SkatScoreRecord& booked = *LastSkatScoreRecord(skat.listHandle);
    skat_official::Contract clubs;
    clubs.trumpSuit = 3;
    const int expected =
        skat_official::RefBooking(twelve, clubs, {points > 60 ? 62 : 59, true, true}, bid);
    EXPECT_EQ(booked.seatValue[seat], expected) << "bid " << bid;
    EXPECT_EQ(booked.declarationWord & kDeclClubs, kDeclClubs) << "the game's name";
    const std::vector<Relay> results = d.Of("result");
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back().b, expected) << "the player's table books what the director booked";
}
