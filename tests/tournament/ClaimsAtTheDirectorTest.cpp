// Claims, concessions and early ends at a director's table, each booked as the same deal books
// at a plain table: a table of cases over the lines (Skat at three seats, Schafkopf and
// Doppelkopf at four), the kinds of ending and seeded deals. The person at the director's table
// reaches the director only through its seat entry points; the same deal at a plain table runs
// through the line's own flow, whose moves are the director's up to the ending, and is booked
// with its money as a table in the pub books it. The rows each table books are compared: the
// game, the card points, the winners and every seat's value and total.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "ThreeSeatTableFixture.h"
#include "games/skat/PlainSkatTable.h"
#include "games/skat/SkatRestPoints.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/ClaimedGameReference.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"
#include "support/AlertRecorder.h"
#include "tournament/PlayerAdmission.h"

namespace {

enum class Line { kSkat, kSchafkopf, kDoppelkopf };

enum class Ending {
    kClaim,        // the person claims the rest and the claim is accepted
    kClaimPlayOn,  // the person's claim is refused (Skat: only checked) and the game played out
    kGiveUp,       // the person gives up the remaining tricks
    kMisplay,      // the person's table ends the game by a misplay: the rest to the other side
};

// The Skat game the person declares: Grand, Null or a suit game (its trump suit 0 Diamonds ..
// 3 Clubs).
constexpr int kGrand = skat_rest::kGrandGame;
constexpr int kNull = skat_rest::kNullGame;

// The Schafkopf game a case looks for: any the bidding makes, or a computer seat's Beg (the
// person a defender).
enum class SchafkopfGame { kAny, kBeg };

struct Case {
    Line line;
    Ending ending;
    unsigned seed; // 0: the Skat deal laid out below
    int skatGame = kGrand;
    SchafkopfGame schafkopfGame = SchafkopfGame::kAny;
};

const char* SchafkopfGameName(SchafkopfGame game) {
    return game == SchafkopfGame::kBeg ? "Beg" : "";
}

const char* SkatGameName(int game) {
    static const char* const suits[4] = {"Diamonds", "Hearts", "Spades", "Clubs"};
    return game == kGrand ? "" : game == kNull ? "Null" : suits[game];
}

SkatDeclarationWord SkatWord(int game) {
    static const SkatDeclarationWord suits[4] = {kDeclDiamonds, kDeclHearts, kDeclSpades,
                                                 kDeclClubs};
    return game == kGrand ? kDeclGrand : game == kNull ? kDeclNull : suits[game];
}

const char* LineName(Line line) {
    return line == Line::kSkat ? "Skat" : line == Line::kSchafkopf ? "Schafkopf" : "Doppelkopf";
}
const char* EndingName(Ending ending) {
    switch (ending) {
    case Ending::kClaim:
        return "Claim";
    case Ending::kClaimPlayOn:
        return "ClaimPlayedOn";
    case Ending::kGiveUp:
        return "GiveUp";
    case Ending::kMisplay:
        return "Misplay";
    }
    return "";
}

constexpr unsigned kSeedsTried = 60;
// A Beg in which the person's claim holds comes seldom.
constexpr unsigned kSeedsTriedForABeg = 400;
constexpr std::int32_t kStake = 10; // a tenth of a unit a point, as a pub's table plays for

// What a table booked for the game: the row's fields and the list's totals after it.
struct Booked {
    std::vector<int> row;
    std::vector<int> totals;
    int cardPoints = -1; // the card points counted, all seats together
    bool operator==(const Booked&) const = default;
};

std::string Text(const std::vector<int>& values) {
    std::string out;
    for (int v : values)
        out += std::to_string(v) + " ";
    return out;
}

// ---- Skat ----------------------------------------------------------------------------------

// A deal worked out by hand. The person holds the four Jacks and the Clubs Ace, Ten, King,
// Queen, Nine and Eight; the Spades Ace and the Clubs Seven lie in the skat; the defenders
// hold the rest (no Jack, no Club). Forehand alone, the person takes the game at 18, puts the
// skat back and plays a Grand: every trick is its own, whatever it leads. Played out or its
// rest claimed, the Grand is won with all 120 points and every trick: with 4, game 5,
// schneider 6, schwarz 7, times 24 = 168.
constexpr std::uint8_t kStrongHand[10] = {5, 13, 21, 29, 32, 28, 31, 30, 27, 26};
constexpr std::uint8_t kFirstDefender[10] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
constexpr std::uint8_t kSecondDefender[10] = {12, 14, 15, 16, 17, 18, 19, 20, 22, 23};
constexpr std::uint8_t kStrongSkat[2] = {24, 25}; // the Spades Ace, the Clubs Seven
constexpr int kStrongGrand = 168;

Booked SkatBooked(const SkatController& skat) {
    Booked b;
    const SkatScoreRecord* r = LastSkatScoreRecord(skat.listHandle);
    const SkatScoreHeader* h = SkatScoreHead(skat.listHandle);
    if (!r || !h)
        return b;
    b.row = {r->declarationWord, r->won, r->declarer, r->flags,
             r->seatValue[0],    r->seatValue[1], r->seatValue[2]};
    for (int seat = 0; seat < 3; ++seat) {
        b.totals.push_back(h->total[seat]);
        b.totals.push_back(h->won[seat]);
        b.totals.push_back(h->lost[seat]);
    }
    const SkatDealState& state = *skat.dealState;
    b.cardPoints = state.cardPoints[0] + state.cardPoints[1] + state.cardPoints[2];
    b.row.push_back(state.cardPoints[0]);
    b.row.push_back(state.schneiderFlag);
    b.row.push_back(state.schwarzFlag);
    return b;
}

class ClaimsAtTheDirectorTest : public ThreeSeatTableTest, public ::testing::WithParamInterface<Case> {
  protected:
    void TearDown() override {
        for (const TableRow& row : four.tables)
            delete row.controller;
        four.tables.clear();
        ThreeSeatTableTest::TearDown();
        gDirectorRunsTables = 0;
    }

    // The person (player 0) at a league table of three, forehand alone with the deal of the
    // case; it bids 18, declares the case's game with the skat put back and plays its first
    // card the rules allow. From the second trick on (a Null declarer leads only the first),
    // at its lead, it ends the game as the case says through the director's entry points. Answers the director's booking; sets the dealt
    // cards and whether the ending came.
    Booked SkatAtTheDirector(const Case& c, std::uint8_t (&dealt)[kSkatDeckSize], bool* ended) {
        StartLeague(3, 40);
        MakeHumans(1);
        Open(0);
        TableRow& row = d.tables.at(0);
        SkatController& skat = Skat(row);
        const int own = SeatOfPlayer(d, 0, 0);
        if (c.seed == 0) {
            std::uint8_t deal[kSkatDeckSize] = {};
            const std::uint8_t* hands[3] = {kStrongHand, kFirstDefender, kSecondDefender};
            for (int h = 0; h < 3; ++h)
                std::memcpy(deal + 10 * ((own + h) % 3), hands[h], 10);
            std::memcpy(deal + 30, kStrongSkat, 2);
            std::memcpy(skat.dealCopy, deal, sizeof deal);
            skat.NewDeal(true);
        } else {
            SeedRandom(c.seed);
            skat.NewDeal(false);
        }
        skat.dealer = static_cast<std::int16_t>(PreviousSkatSeat(own)); // the person leads
        skat.bidLimits[NextSkatSeat(own)] = 0;
        skat.bidLimits[PreviousSkatSeat(own)] = 0;
        RefreshTable(d, row, 0);
        std::memcpy(dealt, skat.dealCopy, sizeof dealt);
        *ended = false;
        for (int step = 0; step < 4000 && !row.game->flow.IsBooked(); ++step) {
            if (row.state == kTableTrickPlay && row.ready[own] && skat.SeatToPlay() == own &&
                !*ended && skat.dealState->trickNumber >= (c.skatGame == kNull ? 1 : 2) &&
                row.game->flow.MayClaimRest(own, false)) {
                *ended = true;
                switch (c.ending) {
                case Ending::kClaim:
                    d.SeatClaim(0, 0, 0);
                    break;
                case Ending::kClaimPlayOn:
                    d.SeatClaim(0, 0, 1);
                    break;
                case Ending::kGiveUp:
                    d.SeatGameEnded(0, 0);
                    break;
                case Ending::kMisplay:
                    d.SeatGameEnded(0, 1);
                    break;
                }
            } else if (row.state == kTableGameEnd && !row.ready[own]) {
                d.SeatReady(0);
            } else if (row.state == kTableAfterAuction && row.waiting &&
                       skat.dealState->declarerSeat == own) {
                d.SeatDeclared(0, SkatWord(c.skatGame), 0, skat.deck[30] | skat.deck[31] << 8);
            } else if (row.state < kTableGameEnd) {
                Answer(0);
            }
            if (!row.game->flow.IsBooked())
                d.TableStep(row);
        }
        EXPECT_TRUE(row.game->flow.IsBooked()) << "the game was booked at the director";
        EXPECT_EQ(skat.dealState->declarerSeat, own);
        return SkatBooked(skat);
    }

    // The same deal at a plain table, every seat a person's: the person takes the game at 18,
    // and every move of the director's deal (the declaration, the cards, the claim, the
    // give-up) is made at the plain table's flow in its order; the move or the last trick that
    // ends the game books the deal with the money it is played for.
    Booked SkatAtAPlainTable(const std::uint8_t (&dealt)[kSkatDeckSize]) {
        TableRow& row = d.tables.at(0);
        const SkatController& directors = Skat(row);
        const SkatTableFlow& directorsFlow = row.game->flow;
        PlainSkatTable plain;
        if (!plain.Start(&rules.body, dealt, directors, directorsFlow, false))
            return {};
        SkatTableFlow& flow = plain.flow;
        // The game's end books it with the money it is played for.
        flow.SetDealMoney(true, kStake);
        for (const SkatFlowEvent& event : directorsFlow.Events()) {
            plain.PutAwayFullTrick();
            bool taken = true;
            switch (event.kind) {
            case SkatFlowEventKind::kDeclared:
                taken = plain.Declare(directors, event.value);
                skat_flow_steps::PutAwayTrick(flow);
                break;
            case SkatFlowEventKind::kCardPlayed:
                taken = flow.Apply(SkatMove::Card(event.seat, event.value));
                break;
            case SkatFlowEventKind::kContra:
                taken = flow.Apply(SkatMove::Contra(event.seat));
                break;
            case SkatFlowEventKind::kClaimed:
                taken = flow.Apply(SkatMove::Claim(event.seat, event.value));
                break;
            case SkatFlowEventKind::kGaveUp:
                taken = flow.Apply(SkatMove::GiveUp(event.seat, event.value));
                break;
            default:
                break;
            }
            EXPECT_TRUE(taken) << "the plain table takes the director's move " << int(event.kind);
        }
        EXPECT_TRUE(flow.IsBooked());
        EXPECT_TRUE(flow.Booking().moneyBooked);
        return SkatBooked(plain.skat);
    }

    // ---- Schafkopf and Doppelkopf ------------------------------------------------------------

    // A league of four whose one pairing has the person at seat 0; its table opened.
    void OpenFourSeatTable(Line line) {
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        if (wanted == SchafkopfGame::kBeg)
            schafkopf.allowedGames |= kWordNoTrumps; // the computer seats may play a Beg
        fourRules.SetDefaults();
        fourRules.body.timedSave = 0;
        fourRules.body.tableMode = kLeagueMode;
        fourRules.body.seriesPlayers = 4;
        fourRules.body.gamesPerPairing = 3;
        four.InstallOptionRecords(nullptr, &fourRules, &doppelkopf, &schafkopf, nullptr);
        four.SetGameKind(static_cast<std::int8_t>(line == Line::kDoppelkopf ? 1 : 2));
        four.StartSeries();
        four.BeginPlay(1);
        Handle pairings = four.lists.List(kPairingList);
        PairingRow pairing = GetPairing(pairings, 0);
        pairing.flags = static_cast<std::uint8_t>(pairing.flags & ~(1 << kMissingShift));
        PutPairing(pairings, 0, pairing);
        person = pairing.players[0];
        four.localSeat = static_cast<std::int16_t>(person);
        std::uint8_t free[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        ASSERT_TRUE(four.OpenFourSeatTable(pairing.players[0], pairing.players[1],
                                           pairing.players[2], pairing.players[3], free, 0,
                                           pairings));
        ASSERT_FALSE(four.tables.at(0).atLocalPane);
    }
    TableRow& FourRow() { return four.tables.at(0); }
    DoppelkopfController& FourTable() {
        return *static_cast<DoppelkopfController*>(FourRow().controller);
    }
    int FirstLegalCard(int seat) {
        DoppelkopfController& table = FourTable();
        const std::uint8_t* hand = table.hands + seat * table.handRowWidth;
        for (int p = 0; p < table.handRowWidth; ++p)
            if (hand[p] && table.player->IsLegalCard(seat, hand[p]) == 1)
                return hand[p];
        return 0;
    }
    static Booked FourSeatBooked(const DoppelkopfController& table) {
        Booked b;
        if (!IsGameListSound(table.gameListHandle) || GameListHead(table.gameListHandle)->count < 1)
            return b;
        const GameRecord& game = *LastGameRecord(table.gameListHandle);
        b.row = {game.suit, game.word, game.cardPoints, game.perOpponent, game.bock, game.dealer,
                 game.itemCount};
        for (int seat = 0; seat < 4; ++seat) {
            b.row.push_back(game.values[seat]);
            b.row.push_back(game.seatPoints[seat]);
        }
        b.row.insert(b.row.end(), std::begin(game.listedSeats), std::end(game.listedSeats));
        for (int i = 0; i < game.itemCount && i < kBillMaxItems; ++i) {
            b.row.push_back(game.items[i].kind);
            b.row.push_back(game.items[i].value);
        }
        const GameListHeader& head = *GameListHead(table.gameListHandle);
        b.totals.assign(std::begin(head.totals), std::end(head.totals));
        b.cardPoints = std::accumulate(game.seatPoints, game.seatPoints + 4, 0);
        return b;
    }

    // The seed's first game: the person passes and plays its first legal card up to its turn
    // in the third trick or later at which the ending is due (a claim: once the person's
    // cards take every trick left, or for a claim refused, at the first turn where they do
    // not). atDirector: the ending goes to the director's entry point and the director plays
    // the game on; otherwise the same deal goes on at a plain table's flow on the same cards
    // from the same moves: the ending its move, the game played on there, and booked as a
    // table in the pub books it, with its money.
    Booked FourSeatGame(const Case& c, bool atDirector, bool* ended) {
        SeedRandom(c.seed);
        for (const TableRow& row : four.tables)
            delete row.controller;
        four.tables.clear();
        wanted = c.schafkopfGame;
        OpenFourSeatTable(c.line);
        *ended = false;
        bool plainTable = false;
        FourSeatTableFlow plain;
        for (int step = 0; step < 5000; ++step) {
            TableRow& row = FourRow();
            DoppelkopfController& table = FourTable();
            if (plainTable) {
                // The plain table plays the game on: the computer seats by the flow, the
                // person its first legal card, each full trick put away.
                const int due = plain.SeatToMove();
                if (plain.IsGameOver()) {
                    EXPECT_TRUE(plain.IsBooked()) << "the game's end booked it";
                    return FourSeatBooked(table);
                }
                if (due < 0) {
                    plain.PutAway();
                } else if (plain.IsComputerSeat(due)) {
                    EXPECT_TRUE(FourSeatOneComputerMove::Play(plain));
                } else {
                    EXPECT_TRUE(plain.Apply(FourSeatMove::Card(due, FirstLegalCard(due))));
                }
                continue;
            }
            if (row.state == kFourSeatReservations && !row.reported[0]) {
                four.ReceiveSeatSignal(person, 0);
            } else if (row.state == kFourSeatAfterReservations && !row.ready[0]) {
                four.SeatReady(person);
            } else if (row.state == kTableTrickPlay && row.waiting) {
                if (!IsWantedGame(table))
                    return {}; // another game: the case's ending does not come
                const bool holds = FourSeatTableFlow(&table).Apply(
                    FourSeatMove::Claim(0, FourSeatMove::kClaimChecked));
                const bool due =
                    !*ended && table.player->trickNumber >= 3 &&
                    (c.ending == Ending::kClaim         ? holds
                     : c.ending == Ending::kClaimPlayOn ? !holds
                                                        : true);
                if (!due) {
                    four.SeatPlayedCard(person, FirstLegalCard(0));
                    continue;
                }
                *ended = true;
                NoteGameClaimed(table);
                partyPointsByHand = PartyPointsTaken(table);
                SeatPointsTaken(table, seatPointsByHand);
                const FourSeatMove move =
                    c.ending == Ending::kClaim || c.ending == Ending::kClaimPlayOn
                        ? FourSeatMove::Claim(0, FourSeatMove::kClaimMade)
                        : FourSeatMove::GiveUp(0, c.ending == Ending::kGiveUp
                                                      ? FourSeatMove::kGiveUpPlain
                                                      : FourSeatMove::kGiveUpMisplay);
                if (!atDirector) {
                    plain.Attach(&table);
                    plain.BeginDeal(FourSeatTableFlow::Booking::kGameAndMoney);
                    EXPECT_EQ(plain.Apply(move), c.ending != Ending::kClaimPlayOn);
                    plainTable = true;
                    continue;
                }
                const int faults = TableFaultCount();
                if (move.kind == FourSeatMoveKind::kClaim)
                    four.SeatClaim(person, -1, 1); // the claim the person's table sends
                else
                    four.SeatGameEnded(person, move.value == FourSeatMove::kGiveUpPlain ? 0 : 1);
                EXPECT_EQ(TableFaultCount(), faults + (c.ending == Ending::kClaimPlayOn ? 1 : 0))
                    << "only a claim the cards do not make good is refused";
                if (c.ending == Ending::kClaimPlayOn)
                    four.SeatPlayedCard(person, FirstLegalCard(0));
            } else if (row.state == kTableGameEnd) {
                return FourSeatBooked(table);
            } else {
                four.IdleTick();
            }
        }
        ADD_FAILURE() << "the game did not end";
        return {};
    }

    // Whether the game in play is the one the case looks for.
    bool IsWantedGame(const DoppelkopfController& table) const {
        return wanted == SchafkopfGame::kAny ||
               ((table.player->gameType.word & kGameBitsMask) == kWordNoTrumps &&
                table.player->declarer != 0);
    }

    // The game as play made it, before the ending could change it (a claim turns an open
    // marriage or a silent solo into a solo): how it was dealt into play, for the reference.
    void NoteGameClaimed(const DoppelkopfController& table) {
        const ComputerPlayer& g = *table.player;
        const GameTypeWord bits = g.gameType.word & kGameBitsMask;
        dealtGame = {doppelkopf_reference::Dealt::kNormal, g.declarer, -1};
        if (g.cardExchanged)
            dealtGame = {doppelkopf_reference::Dealt::kExchange, table.exchangeSeat,
                         table.partnerSeat};
        else if (bits == kWordMarriage)
            dealtGame.kind = doppelkopf_reference::Dealt::kMarriage;
        else if (const_cast<ComputerPlayer&>(g).IsSoloGame() && bits != kWordNormal)
            dealtGame.kind = doppelkopf_reference::Dealt::kSolo;
    }

    // The person's claim stood: the booked game against the reference rules' valuation of the
    // dealt cards, the tricks as they fell and the rest to the person's party. Answers a text
    // of what differs (empty when nothing does).
    std::string ValuedAsTheRulesSay(Line line) {
        DoppelkopfController& table = FourTable();
        const GameRecord& record = *LastGameRecord(table.gameListHandle);
        std::vector<int> booked(std::begin(record.values), std::end(record.values));
        std::vector<int> expected(4);
        if (line == Line::kSchafkopf) {
            auto& game = static_cast<SchafkopfComputerPlayer&>(*table.player);
            const bool allPassed = (game.gameType.word & kModExchange) != 0;
            const skref::Bill ref = skref::Settle(
                claimed_game::SchafkopfClaimed(game, game.calledSuit, 0, 0,
                                               schafkopf.shortDeck != 0),
                claimed_game::SchafkopfTariff(schafkopf, game.WantsExtrasItem(), allPassed));
            std::copy(std::begin(ref.money), std::end(ref.money), expected.begin());
        } else {
            const doppelkopf_reference::Result ref =
                doppelkopf_reference::Settle(claimed_game::DoppelkopfClaimed(
                    *table.player, dealtGame.kind, dealtGame.declarer, dealtGame.partner, 0,
                    doppelkopf));
            std::copy(std::begin(ref.money), std::end(ref.money), expected.begin());
        }
        return booked == expected ? "" : "booked " + Text(booked) + "expected " + Text(expected);
    }

    // The card points the person's party has taken in the tricks played so far, counted from
    // the tricks as they fell with the cards' values (a card is its suit times 8 and its step,
    // 1 the Seven up to 8 the Ace; Ace 11, Ten 10, King 4, Queen or Ober 3, Jack or Unter 2,
    // the others none).
    static int PartyPointsTaken(const DoppelkopfController& table) {
        static constexpr int kStepPoints[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
        const ComputerPlayer& g = *table.player;
        int points = 0;
        for (int t = 0; t + 1 < g.trickNumber; ++t) {
            const TrickRecord& trick = g.tricks[t];
            if (trick.winner < 0 || trick.winner > 3 ||
                g.seats[trick.winner].inDeclarerParty != g.seats[0].inDeclarerParty)
                continue;
            for (int seat = 0; seat < 4; ++seat)
                if (trick.cards[seat] > 0) // its step: 1 the Seven .. 8 the Ace
                    points += kStepPoints[(trick.cards[seat] - 1) % 8 + 1];
        }
        return points;
    }
    // The same count for each seat, the tricks it took.
    static void SeatPointsTaken(const DoppelkopfController& table, int (&taken)[4]) {
        static constexpr int kStepPoints[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
        const ComputerPlayer& g = *table.player;
        std::fill(std::begin(taken), std::end(taken), 0);
        for (int t = 0; t + 1 < g.trickNumber; ++t) {
            const TrickRecord& trick = g.tricks[t];
            if (trick.winner < 0 || trick.winner > 3)
                continue;
            for (int seat = 0; seat < 4; ++seat)
                if (trick.cards[seat] > 0)
                    taken[trick.winner] += kStepPoints[(trick.cards[seat] - 1) % 8 + 1];
        }
    }
    // What the person's party must have once its claim stood: every card point but those the
    // other party's seats took before it (the parties as the game is booked).
    int ClaimedPartyPoints(const DoppelkopfController& table, int total) const {
        int points = total;
        for (int seat = 0; seat < 4; ++seat)
            if (table.player->seats[seat].inDeclarerParty !=
                table.player->seats[0].inDeclarerParty)
                points -= seatPointsByHand[seat];
        return points;
    }
    static int PartyPointsBooked(const DoppelkopfController& table) {
        const GameRecord& game = *LastGameRecord(table.gameListHandle);
        int points = 0;
        for (int seat = 0; seat < 4; ++seat)
            points += table.player->seats[seat].inDeclarerParty ==
                              table.player->seats[0].inDeclarerParty
                          ? game.seatPoints[seat]
                          : 0;
        return points;
    }

    struct {
        doppelkopf_reference::Dealt kind;
        int declarer;
        int partner;
    } dealtGame{};
    int partyPointsByHand = -1; // at the ending
    int seatPointsByHand[4] = {};
    Settings fourRules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    FourPlayerDirector four;
    int person = -1;
    SchafkopfGame wanted = SchafkopfGame::kAny;
};

TEST_P(ClaimsAtTheDirectorTest, EveryEndingIsBookedAsAtThePlainTable) {
    const Case c = GetParam();
    bool ended = false;
    Booked directed, plain;
    if (c.line == Line::kSkat) {
        std::uint8_t dealt[kSkatDeckSize] = {};
        directed = SkatAtTheDirector(c, dealt, &ended);
        ASSERT_FALSE(HasFatalFailure());
        if (ended)
            plain = SkatAtAPlainTable(dealt);
        if (ended && c.ending == Ending::kClaim) {
            // The person's claim stood: booked for it as the rules book the game with the
            // rest its own.
            const int own = SeatOfPlayer(d, 0, 0);
            const skat_rest::Taken before =
                skat_rest::TakenBeforeTheClaim(d.tables.at(0).game->flow, own);
            EXPECT_EQ(directed.row.at(4 + own),
                      skat_rest::ClaimBooking(dealt, own, c.skatGame, Skat(d.tables.at(0)).bid,
                                              true, before))
                << "the declarer's claim books the game with the rest its own";
        }
        if (c.seed == 0) {
            ASSERT_TRUE(ended);
            // The laid-out deal, by hand: whatever the ending, the person's Grand takes every
            // trick, but given up (no further point) or misplayed, the rest goes over.
            const int own = SeatOfPlayer(d, 0, 0);
            if (c.ending == Ending::kClaim || c.ending == Ending::kClaimPlayOn) {
                EXPECT_EQ(directed.row.at(4 + own), kStrongGrand);
                EXPECT_EQ(directed.cardPoints, 120);
            }
        }
    } else {
        // The first seed from the case's on whose deal the person comes to the ending (its
        // cards seldom take every trick left when it only plays its first card).
        Case at = c;
        const unsigned tried =
            c.schafkopfGame == SchafkopfGame::kBeg ? kSeedsTriedForABeg : kSeedsTried;
        for (; at.seed < c.seed + tried; ++at.seed) {
            directed = FourSeatGame(at, true, &ended);
            ASSERT_FALSE(HasFatalFailure());
            if (ended)
                break;
        }
        SCOPED_TRACE("seed " + std::to_string(at.seed));
        const int total = c.line == Line::kDoppelkopf ? 240 : 120;
        const bool beg = c.schafkopfGame != SchafkopfGame::kAny;
        // In a Beg (the person a defender) the person takes the rest itself, claimed or given
        // up (a defender so concedes the Beg); every other seat keeps what it took.
        if (ended && beg) {
            const GameRecord& record = *LastGameRecord(FourTable().gameListHandle);
            int others = 0;
            for (int seat = 1; seat < 4; ++seat) {
                EXPECT_EQ(record.seatPoints[seat], seatPointsByHand[seat]) << "seat " << seat;
                others += seatPointsByHand[seat];
            }
            EXPECT_EQ(record.seatPoints[0], total - others) << "the person takes the rest";
        }
        // Given up, the person's party keeps what it took and the rest goes over.
        if (ended && c.ending == Ending::kGiveUp && !beg)
            EXPECT_EQ(PartyPointsBooked(FourTable()), partyPointsByHand);
        // Claimed (or in a Beg given up), the person's party takes every point still out.
        if (ended && (c.ending == Ending::kClaim || (beg && c.ending == Ending::kGiveUp))) {
            EXPECT_EQ(PartyPointsBooked(FourTable()), ClaimedPartyPoints(FourTable(), total));
            EXPECT_EQ(ValuedAsTheRulesSay(c.line), "") << "the money by the rules";
        }
        bool plainEnded = false;
        plain = FourSeatGame(at, false, &plainEnded);
        EXPECT_EQ(plainEnded, ended) << "the same deal comes to the same turn";
        if (ended)
            EXPECT_EQ(directed.cardPoints, total) << "every card point booked";
    }
    if (!ended)
        GTEST_SKIP() << "the deal gave the person no turn for this ending";
    EXPECT_EQ(Text(directed.row), Text(plain.row)) << "the booked row";
    EXPECT_EQ(Text(directed.totals), Text(plain.totals)) << "every seat's value";
    EXPECT_EQ(directed.cardPoints, plain.cardPoints);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (Line line : {Line::kSkat, Line::kSchafkopf, Line::kDoppelkopf})
        for (Ending ending :
             {Ending::kClaim, Ending::kClaimPlayOn, Ending::kGiveUp, Ending::kMisplay}) {
            if (line == Line::kSkat)
                cases.push_back({line, ending, 0});
            for (unsigned seed : {3u, 11u, 47u})
                cases.push_back({line, ending, seed});
            // A claim in each kind of Skat game.
            if (line == Line::kSkat && ending == Ending::kClaim)
                for (unsigned seed : {3u, 11u, 47u})
                    for (int game : {kNull, static_cast<int>(seed % 4)})
                        cases.push_back({line, ending, seed, game});
            // The person's claim, and its give-up, in a computer seat's Beg.
            if (line == Line::kSchafkopf && (ending == Ending::kClaim || ending == Ending::kGiveUp))
                cases.push_back({line, ending, 3u, kGrand, SchafkopfGame::kBeg});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LinesEndingsSeeds, ClaimsAtTheDirectorTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(LineName(info.param.line)) +
                                    (info.param.line == Line::kSkat
                                         ? SkatGameName(info.param.skatGame)
                                         : SchafkopfGameName(info.param.schafkopfGame)) +
                                    EndingName(info.param.ending) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

} // namespace
