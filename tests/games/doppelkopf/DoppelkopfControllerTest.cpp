// The Doppelkopf table controller's edge cases: the short deck's layout, a throw-in that never
// starts play and its penalty, the refusals of bad answers, games and exchange cards, the
// announcements of the current trick, an open marriage ended by a misplay, a silent solo shown
// or claimed, the exchange partner and an exchange without trumps, the suggestion, the
// human's game and list counters, and the human's own exchange, throw-in and cards given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "games/doppelkopf/DoppelkopfCardOrder.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfTable.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

struct Table {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    std::unique_ptr<DoppelkopfController> table = std::make_unique<DoppelkopfController>();

    explicit Table(bool shortDeck = false, bool countsStatistics = false) {
        Init(shortDeck, countsStatistics);
    }
    // A table on a controller of the test's own (one that scripts the computer's answers).
    explicit Table(std::unique_ptr<DoppelkopfController> controller)
        : table(std::move(controller)) {
        Init(false, false);
    }
    void Init(bool shortDeck, bool countsStatistics) {
        SeedRandom(42);
        SetDoppelkopfOptionDefaults(&rules);
        rules.withoutNines = shortDeck;
        rules.requiredSolos = 0;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        rules.seriesEnd = 1;
        settings.individualStats = 1;
        table->Init(&settings, &rules, countsStatistics, true);
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        table->SetSeatKinds(kinds);
    }
    ComputerPlayer& G() { return *table->player; }

    // The computer seats play the rest of the trick after the cards already on the table,
    // up to the seat given (-1: to the trick's end).
    void ComputersFinishTrickUpTo(int stop) {
        char text[kNameTextSize];
        char second[kNameTextSize];
        for (int n = 0; n < 4; ++n) {
            const int seat = (G().leader + n) % 4;
            if (seat == stop)
                return;
            if (G().trickCards[seat] != 0)
                continue;
            bool claim = false;
            table->PlayComputerTurn(seat, text, second, &claim);
            table->RemoveHandCard(seat);
        }
    }

    // A normal game in which seat 0, dealt both Clubs Queens, has led one of them and taken
    // the first trick with it; the trick's cards still lie on the table. False when none of
    // the deals tried gives that.
    bool SeatZeroWonTheFirstTrickWithAClubsQueen() {
        for (int deal = 0; deal < 400; ++deal) {
            table->dealer = 2; // seat 0 leads
            table->NewDeal(false);
            if (!table->HoldsBothClubsQueens(0))
                continue;
            table->FinishReservations();
            if (G().leader != 0 || G().gameType.word != kWordNormal)
                continue;
            table->BeginTrick(true);
            if (table->PlayHumanCard(kEichelOber, 0) != 1)
                return false;
            ComputersFinishTrickUpTo(-1);
            bool changed = false;
            table->DoppelkopfController::EndTrick(&changed);
            if (G().leader == 0)
                return true;
        }
        return false;
    }
};

TEST(DoppelkopfController, ShortDeckLeavesTheSixthAndTwelfthPlaceOfEveryRowEmpty) {
    for (bool shortDeck : {false, true}) {
        Table t(shortDeck);
        for (int deal = 0; deal < 20; ++deal) {
            t.table->NewDeal(false);
            int cards = 0;
            for (int place = 0; place < 48; ++place) {
                const bool hole = place % 6 == 5;
                if (shortDeck) {
                    ASSERT_EQ(t.table->dealtCards[place] == 0, hole) << place;
                }
                cards += t.table->dealtCards[place] != 0;
            }
            EXPECT_EQ(cards, shortDeck ? 40 : 48);
            for (int seat = 0; seat < 4; ++seat) {
                int held = 0;
                for (std::uint8_t c : t.G().seats[seat].hand)
                    held += c != 0;
                EXPECT_EQ(held, shortDeck ? 10 : 12);
            }
        }
    }
}

// The thrower pays one to each other seat; the deal is no bock game, moves no won or lost count
// and taking it back restores the list's header byte for byte.
TEST(DoppelkopfController, ThrowInStartsNoPlayAndBooksOnlyThePenalty) {
    Table t;
    t.table->NewDeal(false);
    t.table->bockGamesLeft = 2;
    const GameListHeader before = *GameListHead(t.table->gameListHandle);
    t.table->biddingPhase = kDkPhaseThrowIn;
    t.table->throwInSeat = 2;
    t.table->SetBid(2, kDkAnswerReservation);
    t.table->FinishReservations();
    EXPECT_EQ(t.G().trickNumber, 0);
    EXPECT_EQ(t.G().gameType.word, kModThrowIn);
    t.table->EndGame();
    const GameRecord& record = *LastGameRecord(t.table->gameListHandle);
    EXPECT_EQ(record.values[0], 1);
    EXPECT_EQ(record.values[1], 1);
    EXPECT_EQ(record.values[2], -3);
    EXPECT_EQ(record.values[3], 1);
    EXPECT_EQ(record.bock, 0);
    EXPECT_EQ(t.table->bockGamesLeft, 2);
    const GameListHeader& after = *GameListHead(t.table->gameListHandle);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(after.won[s], 0);
        EXPECT_EQ(after.lost[s], 0);
    }
    t.table->UndoLastGame();
    t.table->AdjustAfterGame(0, true);
    EXPECT_EQ(std::memcmp(GameListHead(t.table->gameListHandle), &before, sizeof before), 0);
    EXPECT_EQ(t.table->bockGamesLeft, 2);
}

// An exchange nobody takes ends the deal without a game unless the rule lets play go on.
TEST(DoppelkopfController, RefusedExchangeEndsTheDealWithAnEmptyBill) {
    Table t;
    t.table->NewDeal(false);
    t.table->biddingPhase = kDkPhaseExchange;
    t.table->exchangeSeat = 1;
    t.rules.exchangeRule = 0;
    EXPECT_EQ(t.table->StepBidding(1), 3);
    t.table->EndGame();
    EXPECT_EQ(t.table->bill.itemCount, 0);
    EXPECT_EQ(LastGameRecord(t.table->gameListHandle)->word, static_cast<int>(kModExchange));
    EXPECT_EQ(t.table->soloCounts[0] + t.table->soloCounts[1] + t.table->soloCounts[2] +
                  t.table->soloCounts[3],
              0);
}

TEST(DoppelkopfController, BadAnswersGamesAndExchangeCardsChangeNothing) {
    Table t;
    t.table->NewDeal(false);
    for (auto [seat, answer] : {std::pair{-1, 1}, {4, 1}, {0, 4}, {0, -1}}) {
        t.table->SetBid(seat, answer);
        for (std::int16_t bid : t.table->bids)
            EXPECT_EQ(bid, 0) << seat << " " << answer;
    }
    const GameType before = t.G().seats[0].bid;
    for (GameType bad :
         {GameType{0, kWordSuitSolo | kWordOberSolo}, GameType{0, 0}, GameType{0, kWordNormal},
          GameType{7, kWordSuitSolo}, GameType{0, kWordSuitSolo | kModExchange}}) {
        EXPECT_FALSE(t.table->SetHumanGameType(bad)) << bad.word;
        EXPECT_EQ(t.G().seats[0].bid.word, before.word);
    }
    if (!t.table->HoldsBothClubsQueens(0)) {
        EXPECT_FALSE(t.table->SetHumanGameType({0, kWordMarriage}));
    }
    EXPECT_TRUE(t.table->SetHumanGameType({2, kWordSuitSolo}));

    t.table->exchangeSeat = 1;
    t.table->partnerSeat = 0;
    t.table->exchangeCount = 2;
    t.table->exchangeCards[0] = t.G().seats[1].hand[11];
    t.table->exchangeCards[1] = t.G().seats[1].hand[10];
    std::uint8_t hands[96];
    std::memcpy(hands, t.G().seats[0].hand, 12);
    std::memcpy(hands + 12, t.G().seats[1].hand, 12);
    t.table->biddingPhase = kDkPhaseExchange;
    const std::uint8_t notHeld[4] = {0, 0, 0, 0};
    EXPECT_FALSE(t.table->ReceiveExchange(0, notHeld));
    EXPECT_EQ(std::memcmp(hands, t.G().seats[0].hand, 12), 0);
    EXPECT_EQ(std::memcmp(hands + 12, t.G().seats[1].hand, 12), 0);
    const std::uint8_t given[4] = {t.G().seats[0].hand[0], t.G().seats[0].hand[1], 0, 0};
    EXPECT_TRUE(t.table->ReceiveExchange(0, given));
}

TEST(DoppelkopfController, IsAnnouncedLooksOnlyAtTheCurrentTrick) {
    Table t;
    t.table->NewDeal(false);
    ComputerPlayer& g = t.G();
    g.trickNumber = 3;
    g.announcementCount = 2;
    g.announcements[0] = {};
    g.announcements[0].seat = 1;
    g.announcements[0].trick = 2;
    g.announcements[1] = {};
    g.announcements[1].seat = 2;
    g.announcements[1].trick = 3;
    EXPECT_FALSE(t.table->IsAnnounced(1));
    EXPECT_TRUE(t.table->IsAnnounced(2));
    g.seats[1].inDeclarerParty = g.seats[2].inDeclarerParty = 1;
    EXPECT_FALSE(t.table->IsRepeatedAnnouncement());
    g.announcements[0].trick = 3;
    EXPECT_TRUE(t.table->IsRepeatedAnnouncement());
}

// The announce key says the next announcement of the seat's party.
TEST(DoppelkopfController, EachPartyAnnouncesItsNextLevel) {
    struct Case {
        bool re;
        int highest, kind;
    };
    const Case cases[] = {
        {true, -1, 1}, {true, 0, 1},  {true, 1, 2},   {true, 2, 3},  {true, 3, 4},
        {true, 4, 5},  {true, 5, -1}, {false, -1, 0}, {false, 0, 2}, {false, 1, -1},
        {false, 2, 3}, {false, 4, 5}, {false, 5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextAnnouncementKind(c.re, c.highest), c.kind)
            << (c.re ? "Re" : "Contra") << " at " << c.highest;
}

// A seat calls only its own party's word (Re or Contra), and only while it still holds eleven
// of its twelve cards: before its first card the call is open, after its second card it comes
// at the wrong time (no call having been made at the table).
TEST(DoppelkopfController, ASeatCallsItsOwnWordUntilItsSecondCard) {
    int checked = 0;
    for (int deal = 0; deal < 200 && checked < 8; ++deal) {
        Table t;
        SeedRandom(static_cast<std::uint32_t>(1000 + deal));
        t.table->dealer = 2; // seat 0 leads
        t.table->NewDeal(false);
        t.table->FinishReservations();
        if (!t.table->playStarted || t.G().gameType.word != kWordNormal || t.G().leader != 0)
            continue;
        const bool re = t.G().seats[0].inDeclarerParty != 0;
        const int own = re ? 1 : 0;
        const int other = re ? 0 : 1;
        EXPECT_EQ(t.table->NextAnnouncement(0), own) << deal;
        EXPECT_FALSE(t.table->IsAnnouncementAtWrongTime(0, own)) << deal;
        EXPECT_TRUE(t.table->IsAnnouncementOpen(0, own)) << deal;
        EXPECT_FALSE(t.table->IsAnnouncementOpen(0, other)) << deal;

        FourSeatTableFlow flow;
        flow.Attach(t.table.get());
        int cardsOfSeatZero = 0;
        for (int moves = 0; moves < 16 && cardsOfSeatZero < 2; ++moves) {
            const int seat = flow.SeatToMove();
            if (seat < 0) {
                flow.PutAway();
            } else if (seat != 0) {
                ASSERT_TRUE(FourSeatOneComputerMove::Play(flow)) << deal;
            } else {
                bool played = false;
                for (const FourSeatMove& move : flow.LegalMoves(0))
                    if (!played && move.kind == FourSeatMoveKind::kCard)
                        played = flow.Apply(move);
                ASSERT_TRUE(played) << deal;
                ++cardsOfSeatZero;
            }
        }
        if (t.G().announcementCount != 0)
            continue; // a call at the table moves the last moment on
        EXPECT_EQ(cardsOfSeatZero, 2) << deal;
        EXPECT_TRUE(t.table->IsAnnouncementAtWrongTime(0, own)) << deal;
        EXPECT_FALSE(t.table->IsAnnouncementOpen(0, own)) << deal;
        EXPECT_EQ(t.table->NextAnnouncement(0), -1) << deal;
        ++checked;
    }
    EXPECT_EQ(checked, 8);
}

// A misplay during an open marriage turns it into the holder's Suit Solo, counted once; the
// points still out go to the holder when another seat misplays.
TEST(DoppelkopfController, MisplayInAnOpenMarriageMakesTheHoldersSolo) {
    Table t;
    t.table->NewDeal(false);
    ComputerPlayer& g = t.G();
    g.gameType = {0, kWordMarriage};
    g.declarer = 2;
    g.marriageTrick = 0;
    g.trickNumber = 2;
    g.cardPoints[2] = 30;
    g.tricksWon[2] = 1;
    EXPECT_TRUE(t.table->ClaimRest(0));
    EXPECT_EQ(g.gameType.word, kWordSuitSolo);
    EXPECT_EQ(g.cardPoints[2], 240);
    EXPECT_EQ(t.table->soloCounts[2], 1);
    EXPECT_EQ(g.partyLists[0], 2);
    EXPECT_EQ(g.partyLists[1], -1);
    EXPECT_TRUE(t.table->IsGameDecided());
}

} // namespace

namespace {

// Seat 0 holds the other Clubs Queen and declared nothing: it plays a silent solo against the
// three others, which the table counts once.
void ExpectSilentSoloOfSeatZero(Table& t) {
    ComputerPlayer& g = t.G();
    EXPECT_EQ(g.gameType.word, kWordSuitSolo);
    EXPECT_EQ(g.declarer, 0);
    const std::int16_t lists[5] = {0, -1, 1, 2, 3};
    EXPECT_EQ(std::memcmp(g.partyLists, lists, sizeof lists), 0)
        << g.partyLists[0] << " " << g.partyLists[1] << " " << g.partyLists[2] << " "
        << g.partyLists[3] << " " << g.partyLists[4];
    EXPECT_EQ(t.table->soloCounts[0], 1);
    EXPECT_EQ(t.table->soloCounts[1] + t.table->soloCounts[2] + t.table->soloCounts[3], 0);
}

// The second Clubs Queen shows the silent solo: a partner the seats had inferred for seat 0
// leaves the first party's list.
TEST(DoppelkopfController, SecondClubsQueenShowsTheSilentSoloAlone) {
    Table t;
    ASSERT_TRUE(t.SeatZeroWonTheFirstTrickWithAClubsQueen());
    t.table->BeginTrick(true);
    t.G().partyLists[1] = 1;
    ASSERT_EQ(t.table->PlayHumanCard(kEichelOber, 0), 1);
    ExpectSilentSoloOfSeatZero(t);
}

// A claim right after the trick with the first Clubs Queen (its cards still on the table)
// finds the holder of both and makes its silent solo, counted once.
TEST(DoppelkopfController, ClaimAfterTheFirstClubsQueenMakesTheHoldersSolo) {
    Table t;
    ASSERT_TRUE(t.SeatZeroWonTheFirstTrickWithAClubsQueen());
    t.table->RecordClaim(true, 1);
    t.table->ClaimRest(0);
    ExpectSilentSoloOfSeatZero(t);
    int points = 0;
    for (std::int16_t p : t.G().cardPoints)
        points += p;
    EXPECT_EQ(points, 240);
}

} // namespace

namespace {

// Who takes an offered exchange is asked from the seat after the dealer, also for a dealer
// read as negative (counted back from seat 0).
TEST(DoppelkopfController, ExchangePartnerIsTheFirstTakerAfterTheDealer) {
    const struct {
        int dealer;
        int partner;
    } cases[] = {{0, 1}, {2, 3}, {-1, 1}, {-2, 3}};
    for (const auto& c : cases) {
        Table t;
        t.table->NewDeal(false);
        t.table->biddingPhase = kDkPhaseExchange;
        t.table->exchangeSeat = 2;
        t.table->dealer = static_cast<std::int16_t>(c.dealer);
        t.table->bids[0] = kDkAnswerNo;
        t.table->bids[1] = t.table->bids[3] = kDkAnswerYes;
        EXPECT_EQ(t.table->StepBidding(1), 2) << c.dealer;
        EXPECT_EQ(t.table->partnerSeat, c.partner) << c.dealer;
    }
}

// A seat without a trump may ask for the exchange: the partner, human or computer, takes it
// and no card moves; play starts with the pair as the first party.
TEST(DoppelkopfController, ExchangeWithoutTrumpsGoesThroughWithNoCardMoving) {
    for (int partner : {0, 3}) {
        Table t;
        t.table->NewDeal(false);
        t.table->biddingPhase = kDkPhaseExchange;
        t.table->exchangeSeat = 1;
        t.table->partnerSeat = static_cast<std::int16_t>(partner);
        t.table->bids[partner] = kDkAnswerYes;
        t.table->exchangeCount = 0;
        std::memset(t.table->exchangeCards, 0, sizeof t.table->exchangeCards);
        std::uint8_t hands[4][kHandPlaces];
        for (int s = 0; s < 4; ++s)
            std::memcpy(hands[s], t.G().seats[s].hand, kHandPlaces);
        if (partner == 0) {
            const std::uint8_t none[4] = {};
            EXPECT_TRUE(t.table->ReceiveExchange(0, none));
        } else {
            std::uint8_t cards[4] = {1, 1, 1, 1};
            int seat = -1;
            t.table->ExchangeCards(cards, &seat);
            EXPECT_EQ(seat, partner);
        }
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(std::memcmp(hands[s], t.G().seats[s].hand, kHandPlaces), 0)
                << "partner " << partner << " seat " << s;
        EXPECT_EQ(t.G().cardExchanged, 1);
        t.table->FinishReservations();
        EXPECT_TRUE(t.table->playStarted);
        EXPECT_TRUE(t.G().gameType.word & kModExchange);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(t.G().seats[s].inDeclarerParty != 0, s == 1 || s == partner) << s;
    }
}

} // namespace

namespace {

std::vector<std::uint8_t> TableBytes(Table& t) {
    std::vector<std::uint8_t> bytes(kFirstRunSize + kSecondRunSize + kSavedRegionSize);
    t.table->WriteFirstRun(bytes.data());
    t.table->WriteSecondRun(bytes.data() + kFirstRunSize);
    t.G().WriteSavedRegion(bytes.data() + kFirstRunSize + kSecondRunSize);
    return bytes;
}

// Seat 0 follows the first trick of a normal game holding a single card of the led suit (by
// the reference card order): that card is the only one it may play, so it is the suggestion,
// whatever the profile. Timing advice comes only for a profile above 9 and with a Contra, Re
// or no 90 (a style code); the suggestion leaves the table as it was.
TEST(DoppelkopfController, SuggestionFollowsWithTheOnlyCardOfTheLedSuit) {
    for (int profile : {4, 14}) {
        Table t;
        bool found = false;
        for (int deal = 0; deal < 200 && !found; ++deal) {
            t.table->dealer = 3; // seat 1 leads
            t.table->NewDeal(false);
            t.table->FinishReservations();
            if (t.G().leader != 1 || t.G().gameType.word != kWordNormal)
                continue;
            t.table->SetSeatProfile(profile, 0);
            t.table->BeginTrick(true);
            t.ComputersFinishTrickUpTo(0);
            const doppelkopf_reference::CardOrder order(kWordNormal, 0, {},
                                                        t.rules.secondHeartTenWins != 0);
            const int led = order.Group(t.G().trickCards[1]);
            std::vector<int> following;
            for (std::uint8_t c : t.G().seats[0].hand)
                if (c != 0 && order.Group(c) == led)
                    following.push_back(c);
            if (following.size() != 1)
                continue;
            found = true;
            const auto before = TableBytes(t);
            int kind = 0, advice = -1;
            bool claim = true;
            char text[kNameTextSize];
            char second[kNameTextSize];
            EXPECT_EQ(t.table->ProposeHumanCard(&kind, text, second, &advice, &claim), following[0])
                << "profile " << profile;
            EXPECT_EQ(TableBytes(t), before);
            const bool advised = profile > 9 && kind >= 0 && kind <= 2;
            EXPECT_EQ(advice != 0, advised) << "kind " << kind << " advice " << advice;
            EXPECT_TRUE(advice >= 0 && advice <= 12) << advice;
        }
        EXPECT_TRUE(found) << "profile " << profile;
    }
}

} // namespace

namespace {

// Seat 0 plays a solo that a claim ends: all points to the soloist (the claim of seat 1 goes
// against seat 1's side) or to the others. The human's game counters count the game, the solo
// at the table, its own solo, and only a won one as won, own solo won and won in the first
// party; the balance takes seat 0's value.
TEST(DoppelkopfController, HumansSoloCountsInItsStatistics) {
    const struct {
        int claimAgainst;
        bool won;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        Table t(false, true);
        t.table->NewDeal(false);
        t.table->biddingPhase = kDkPhaseSolo;
        t.table->SetBid(0, kDkAnswerYes);
        ASSERT_TRUE(t.table->SetHumanGameType({2, kWordSuitSolo}));
        t.table->FinishReservations();
        ASSERT_EQ(t.G().declarer, 0);
        t.table->BeginTrick(true);
        t.table->ClaimRest(c.claimAgainst);
        t.table->EndGame();
        const std::int32_t* games = t.rules.statistics;
        const std::int32_t expected[7] = {1, c.won, 1, c.won, 1, 0, c.won};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(games[i], expected[i]) << "counter " << i << " won " << c.won;
        EXPECT_EQ(t.rules.humanBalance, LastGameRecord(t.table->gameListHandle)->values[0]);
        EXPECT_EQ(t.rules.humanBalance > 0, c.won);
    }
}

} // namespace

namespace {

// At the end of a list the human's place (the seat of the key among the values, the first
// place included) counts in the counters of the list's kind: a series, a tournament or a
// league; a key not among the values counts the list only.
TEST(DoppelkopfController, ListPlaceCountsInTheCountersOfItsKind) {
    const std::int32_t values[4] = {50, 20, -10, -60};
    const struct {
        int listKind;
        std::int32_t key;
        int listCounter;  // in the game counters
        int placeCounter; // in the game counters, -1: the league places
        int place;
    } cases[] = {{1, 50, 11, 12, 0}, {1, -10, 11, 12, 2}, {8, 50, 16, 17, 0}, {8, -60, 16, 17, 3},
                 {3, 50, 21, -1, 0}, {3, 20, 21, -1, 1},  {1, 7, 11, 12, -1}};
    for (const auto& c : cases) {
        Table t(false, true);
        EXPECT_EQ(t.table->CountGameStatistics(values, c.key, c.listKind, true), c.place);
        std::int32_t games[22] = {};
        std::int32_t places[4] = {};
        games[c.listCounter] = 1;
        if (c.place >= 0)
            (c.placeCounter >= 0 ? games[c.placeCounter + c.place] : places[c.place]) = 1;
        EXPECT_EQ(std::memcmp(t.rules.statistics, games, sizeof games), 0)
            << c.listKind << " " << c.key;
        EXPECT_EQ(std::memcmp(t.rules.placeStatistics, places, sizeof places), 0)
            << c.listKind << " " << c.key;
    }
}

// At a series' end the seats are placed by the list's totals, highest first, equal totals in
// the order of the seats; the human's place is answered and counted as a series place.
TEST(DoppelkopfController, ListEndPlacesTheSeatsByTheirTotals) {
    const struct {
        std::int32_t totals[4];
        std::int32_t places[4];
        int humanPlace;
    } cases[] = {{{5, 20, 20, -3}, {1, 2, 0, 3}, 2},
                 {{20, 20, 5, -3}, {0, 1, 2, 3}, 0},
                 {{-8, -8, -8, -8}, {0, 1, 2, 3}, 0},
                 {{-9, 0, 7, 3}, {2, 3, 1, 0}, 3}};
    for (const auto& c : cases) {
        Table t(false, true);
        GameListHeader* head = GameListHead(t.table->gameListHandle);
        ASSERT_NE(head, nullptr);
        std::copy(std::begin(c.totals), std::end(c.totals), head->totals);
        std::int32_t places[4] = {};
        EXPECT_EQ(t.table->FinishList(true, places), c.humanPlace);
        EXPECT_TRUE(std::equal(std::begin(places), std::end(places), std::begin(c.places)))
            << places[0] << places[1] << places[2] << places[3];
        EXPECT_EQ(t.rules.statistics[11], 1);                // the series' lists
        EXPECT_EQ(t.rules.statistics[12 + c.humanPlace], 1); // the human's place
    }
}

} // namespace

namespace {

// Seat 0 holds six Kings and six nines, its only trumps the two Diamond nines: it may throw in
// and ask for the exchange. Seat 1 holds three trumps (Heart Ten, Clubs Queen, Diamond Ace);
// seat 2's only plain cards are two Aces.
const char* const kExchangeDeal[4] = {
    "H-K H-K S-K S-K C-K C-K H-9 H-9 S-9 S-9 D-9 D-9",
    "H-10 C-Q D-A H-A C-A C-A S-10 S-10 C-10 C-10 C-9 C-9",
    "H-A S-A H-10 C-Q S-Q S-Q H-Q H-Q D-Q D-Q C-J C-J",
    "D-J D-J D-K D-K D-10 D-10 D-A H-J H-J S-J S-J S-A",
};

std::vector<int> Sorted(std::vector<int> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

// One computer seat takes an offered exchange, the others refuse it.
class ScriptedTaker : public DoppelkopfController {
  public:
    int taker = -1;
    int DecideThrowIn(int seat, int) override {
        bids[seat] = seat == taker ? kDkAnswerYes : kDkAnswerNo;
        return seat == taker ? 1 : 0;
    }
};

// Cards that moved from one seat to another.
struct Move {
    int from, to;
    const char* cards;
};

struct ExchangeTable : Table {
    ScriptedTaker& script;
    explicit ExchangeTable(int taker, int exchangeRule = 0)
        : Table(std::make_unique<ScriptedTaker>()), script(static_cast<ScriptedTaker&>(*table)) {
        script.taker = taker;
        rules.cardExchange = 1;
        rules.throwInAllowed = 1;
        rules.exchangeRule = static_cast<std::int16_t>(exchangeRule);
        for (int seat = 0; seat < 4; ++seat) {
            const std::vector<int> cards = dk::Cards(kExchangeDeal[seat]);
            for (int p = 0; p < 12; ++p)
                table->dealtCards[seat * 12 + p] = static_cast<std::uint8_t>(cards[p]);
        }
        table->dealer = 3; // seat 0 leads, seat 1 is asked first
        table->NewDeal(true);
        table->biddingPhase = kDkPhaseHumanNames; // the human reserved alone and names its game
    }
    std::vector<int> Hand(int seat) {
        std::vector<int> cards;
        for (std::uint8_t card : G().seats[seat].hand)
            if (card != 0)
                cards.push_back(card);
        return Sorted(cards);
    }
    // Seat 1 asked for the exchange and offers its three trumps; the human took it.
    void HumanTookSeatOnesExchange() {
        table->biddingPhase = kDkPhaseExchange;
        table->exchangeSeat = 1;
        table->partnerSeat = 0;
        table->exchangeCount = 3;
        const std::vector<int> offered = dk::Cards("H-10 C-Q D-A");
        std::copy(offered.begin(), offered.end(), table->exchangeCards);
    }
    // The chosen cards by name, as many places as exchangeCards has.
    static std::vector<std::uint8_t> Chosen(const char* names) {
        const std::vector<int> cards = dk::Cards(names);
        std::vector<std::uint8_t> chosen(4);
        std::copy(cards.begin(), cards.end(), chosen.begin());
        return chosen;
    }
    // The deal's hands, changed by the cards that moved from one seat to another.
    void ExpectHands(const std::vector<Move>& moves) {
        std::vector<int> hands[4];
        for (int seat = 0; seat < 4; ++seat)
            hands[seat] = dk::Cards(kExchangeDeal[seat]);
        for (const Move& move : moves)
            for (int card : dk::Cards(move.cards)) {
                auto& source = hands[move.from];
                source.erase(std::find(source.begin(), source.end(), card));
                hands[move.to].push_back(card);
            }
        int seen[33] = {};
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(Hand(seat), Sorted(hands[seat])) << "seat " << seat;
            EXPECT_EQ(Hand(seat).size(), 12u) << "seat " << seat;
            for (int card : Hand(seat))
                ++seen[card];
        }
        for (int card : dk::Deck(false))
            EXPECT_EQ(seen[card], 2) << "card " << card;
    }
};

// The human's two trumps go to the first seat from the leader that takes them, which gives its
// two best plain cards (its only Aces); play starts with the two as the first party.
TEST(DoppelkopfController, HumansExchangeGoesToTheFirstTakerAndPlaysAsItsParty) {
    ExchangeTable t(2);
    EXPECT_EQ(t.table->OfferHumanExchange(), 2);
    EXPECT_EQ(t.table->exchangeSeat, 0);
    EXPECT_EQ(t.table->exchangeCount, 2);
    EXPECT_EQ(t.table->biddingPhase, kDkPhaseExchange);
    EXPECT_EQ(t.G().cardExchanged, 1);
    t.ExpectHands({{0, 2, "D-9 D-9"}, {2, 0, "H-A S-A"}});
    t.table->FinishReservations();
    EXPECT_TRUE(t.G().gameType.word & kModExchange);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(t.G().seats[s].inDeclarerParty != 0, s == 0 || s == 2) << s;
}

// Nobody takes the human's exchange: under rule 0 the deal ends with the exchange still
// offered, under rule 1 the exchange is off and a normal game is played. No card moves.
TEST(DoppelkopfController, HumansExchangeNobodyTakesEndsTheDealOrIsCalledOff) {
    for (int rule : {0, 1}) {
        ExchangeTable t(-1, rule);
        EXPECT_EQ(t.table->OfferHumanExchange(), -1) << rule;
        t.ExpectHands({});
        if (rule == 0) {
            EXPECT_EQ(t.table->biddingPhase, kDkPhaseExchange);
            EXPECT_EQ(t.table->exchangeSeat, 0);
            t.table->EndGame();
            EXPECT_EQ(LastGameRecord(t.table->gameListHandle)->word,
                      static_cast<int>(kModExchange));
            continue;
        }
        EXPECT_EQ(t.table->exchangeSeat, -1);
        EXPECT_EQ(t.table->exchangeCount, 0);
        for (std::int16_t bid : t.table->bids)
            EXPECT_EQ(bid, kDkAnswerPass);
        t.table->FinishReservations();
        EXPECT_TRUE(t.table->playStarted);
        EXPECT_EQ(t.G().gameType.word & (kGameBitsMask | kModExchange), kWordNormal);
    }
}

// The human's throw-in ends the deal without a card played: it pays one to each other seat.
TEST(DoppelkopfController, HumansThrowInEndsTheDealWithThePenalty) {
    ExchangeTable t(-1);
    ASSERT_TRUE(t.table->DeclareHumanThrowIn());
    EXPECT_EQ(t.table->throwInSeat, 0);
    EXPECT_EQ(t.table->biddingPhase, kDkPhaseThrowIn);
    EXPECT_EQ(t.G().gameType.word, kModThrowIn);
    t.ExpectHands({});
    t.table->EndGame();
    const auto* values = LastGameRecord(t.table->gameListHandle)->values;
    EXPECT_EQ(std::vector<int>(values, values + 4), (std::vector<int>{-3, 1, 1, 1}));
}

// The human's exchange and throw-in are refused outside the naming of its game, for a computer
// seat 0, when the rules or the hand allow none, or when a seat asked or threw in already;
// nothing changes then.
TEST(DoppelkopfController, HumansExchangeAndThrowInRefusedChangeNothing) {
    const struct {
        const char* what;
        std::function<void(ExchangeTable&)> change;
        bool exchangeRefused, throwInRefused;
    } cases[] = {
        {"still asking for reservations",
         [](ExchangeTable& t) { t.table->biddingPhase = kDkPhaseReservations; }, true, true},
        {"seat 0 a computer",
         [](ExchangeTable& t) {
             const std::uint8_t kinds[4] = {1, 1, 1, 1};
             t.table->SetSeatKinds(kinds);
         },
         true, true},
        {"no exchange in the rules", [](ExchangeTable& t) { t.rules.cardExchange = 0; }, true,
         false},
        {"no throw-in in the rules", [](ExchangeTable& t) { t.rules.throwInAllowed = 0; }, false,
         true},
        {"more trumps than the limit", [](ExchangeTable& t) { t.rules.exchangeTrumpLimit = 1; },
         true, false},
        {"an exchange offered already", [](ExchangeTable& t) { t.table->exchangeSeat = 1; }, true,
         false},
        {"a seat threw in already", [](ExchangeTable& t) { t.table->throwInSeat = 2; }, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExchangeTable t(2);
        c.change(t);
        const std::vector<std::uint8_t> before = TableBytes(t);
        if (c.exchangeRefused) {
            EXPECT_EQ(t.table->OfferHumanExchange(), kExchangeRefused);
            EXPECT_EQ(TableBytes(t), before);
        }
        if (c.throwInRefused) {
            EXPECT_FALSE(t.table->DeclareHumanThrowIn());
            EXPECT_EQ(TableBytes(t), before);
        }
    }
}

// Seat 1 asks, the human takes its three trumps and chooses three cards to give: its own move
// to seat 1, a received card chosen stays with seat 1, which gives one card less.
TEST(DoppelkopfController, ReceivedCardGivenBackStaysWithTheAskingSeat) {
    const struct {
        const char* chosen;
        std::vector<Move> moves;
        const char* moved; // exchangeCards after
    } cases[] = {
        {"H-K S-K C-K", {{1, 0, "H-10 C-Q D-A"}, {0, 1, "H-K S-K C-K"}}, "H-10 C-Q D-A"},
        {"H-K C-Q S-K", {{1, 0, "H-10 D-A"}, {0, 1, "H-K S-K"}}, "H-10 D-A"},
        {"D-A H-10 C-Q", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        ExchangeTable t(-1);
        t.HumanTookSeatOnesExchange();
        const std::vector<std::uint8_t> chosen = ExchangeTable::Chosen(c.chosen);
        ASSERT_TRUE(t.table->ReceiveExchange(0, chosen.data()));
        t.ExpectHands(c.moves);
        const std::vector<int> moved = dk::Cards(c.moved);
        EXPECT_EQ(std::vector<int>(t.table->exchangeCards,
                                   t.table->exchangeCards + t.table->exchangeCount),
                  moved);
        EXPECT_EQ(t.G().cardExchanged, 1);
    }
}

// A card neither held nor received, a received card chosen twice, a card missing, the wrong
// phase, no partner or a second hand-over: refused, and nothing changes.
TEST(DoppelkopfController, CardsGivenBackRefusedChangeNothing) {
    const struct {
        const char* what;
        const char* chosen;
        std::function<void(ExchangeTable&)> change;
    } cases[] = {
        {"a card neither held nor received", "H-K S-K C-A", [](ExchangeTable&) {}},
        {"a received card chosen twice", "H-K C-Q C-Q", [](ExchangeTable&) {}},
        {"a card missing", "H-K S-K", [](ExchangeTable&) {}},
        {"before the exchange", "H-K S-K C-K",
         [](ExchangeTable& t) { t.table->biddingPhase = kDkPhaseReservations; }},
        {"no partner", "H-K S-K C-K", [](ExchangeTable& t) { t.table->partnerSeat = -1; }},
        {"the asking seat its own partner", "H-K S-K C-K",
         [](ExchangeTable& t) { t.table->partnerSeat = 1; }},
        {"handed over already", "H-K S-K C-K", [](ExchangeTable& t) { t.G().cardExchanged = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExchangeTable t(-1);
        t.HumanTookSeatOnesExchange();
        c.change(t);
        const std::vector<std::uint8_t> chosen = ExchangeTable::Chosen(c.chosen);
        const std::vector<std::uint8_t> before = TableBytes(t);
        EXPECT_FALSE(t.table->ReceiveExchange(0, chosen.data()));
        EXPECT_EQ(TableBytes(t), before);
    }
}

// What the other seats are told of a person's answer before it names its game: "Reservation"
// shows as a solo, a "No" to the (required) solo after it as the marriage it then holds; "Yes"
// to the required solo as the required solo, to the solo as a solo. Once the hand is judged
// for the person, or once play has started, the seat's own game; a seat off the table, none.
TEST(DoppelkopfController, APersonsAnswerIsToldAsTheGameItStandsFor) {
    struct Case {
        const char* what;
        int answeredIn; // the question the person said "Reservation" or "Yes" to
        int phase;      // the question now asked
        std::int16_t answer;
        bool judged, started;
        int word;
    } cases[] = {
        {"reserved", kDkPhaseReservations, kDkPhaseReservations, kDkAnswerReservation, false,
         false, static_cast<int>(kWordSuitSolo)},
        {"refused the solo", kDkPhaseReservations, kDkPhaseSolo, kDkAnswerNo, false, false,
         static_cast<int>(kWordMarriage)},
        {"refused the required solo", kDkPhaseReservations, kDkPhaseRequiredSolo, kDkAnswerNo,
         false, false, static_cast<int>(kWordMarriage)},
        {"took the solo", kDkPhaseReservations, kDkPhaseSolo, kDkAnswerYes, false, false,
         static_cast<int>(kWordSuitSolo)},
        {"no at the marriage", kDkPhaseReservations, kDkPhaseMarriage, kDkAnswerNo, false, false,
         static_cast<int>(kWordSuitSolo)},
        {"yes to the required solo", kDkPhaseRequiredSolo, kDkPhaseRequiredSolo, kDkAnswerYes,
         false, false, static_cast<int>(kModSoloChoice)},
        {"yes to the solo", kDkPhaseSolo, kDkPhaseSolo, kDkAnswerYes, false, false,
         static_cast<int>(kWordSuitSolo)},
        {"passed", kDkPhaseNotStarted, kDkPhaseReservations, kDkAnswerPass, false, false, 0},
        {"judged", kDkPhaseReservations, kDkPhaseSolo, kDkAnswerNo, true, false,
         static_cast<int>(kWordKingSolo)},
        {"playing", kDkPhaseReservations, kDkPhaseSolo, kDkAnswerNo, false, true,
         static_cast<int>(kWordKingSolo)},
    };
    Table t;
    DoppelkopfController& table = *t.table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.G().seats[0].bid = {0, kWordKingSolo};
        t.G().seatBidPhase[0] = static_cast<std::int16_t>(c.answeredIn);
        table.biddingPhase = static_cast<std::int16_t>(c.phase);
        table.bids[0] = c.answer;
        table.reservationJudged[0] = c.judged ? 1 : 0;
        table.playStarted = c.started ? 1 : 0;
        EXPECT_EQ(table.SeatReservationWord(0), c.word);
    }
    // A computer seat is told by its own word, whatever question it answered.
    table.playStarted = 0;
    t.G().seats[2].bid = {1, kWordMarriage};
    t.G().seatBidPhase[2] = kDkPhaseReservations;
    EXPECT_EQ(table.SeatReservationWord(2), static_cast<int>(kWordMarriage));
    for (int seat : {-1, 4})
        EXPECT_EQ(table.SeatReservationWord(seat), 0) << seat;
}

// A game the host's bidding settled is taken as its answers: a named game is the declarer's
// reservation of that game, the normal game is nobody's; a declarer off the table, a suit past
// the last or an exchange without two seats is refused and changes nothing.
TEST(DoppelkopfController, ASettledGameIsTakenAsTheAnswersThatSettleIt) {
    Table t;
    DoppelkopfController& table = *t.table;
    ASSERT_TRUE(table.TakeSettledGame(1, GameType{2, kWordSuitSolo}));
    EXPECT_EQ(table.biddingPhase, kDkPhaseSettled);
    EXPECT_EQ(table.bids[1], kDkAnswerReservation);
    EXPECT_EQ(t.G().seats[1].bid.word, kWordSuitSolo);
    EXPECT_EQ(t.G().seatBidPhase[1], kDkPhaseSolo);
    for (int seat : {0, 2, 3})
        EXPECT_EQ(table.bids[seat], kDkAnswerPass) << seat;

    ASSERT_TRUE(table.TakeSettledGame(2, GameType{0, kWordNormal}));
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(table.bids[seat], kDkAnswerPass) << seat;
        EXPECT_EQ(t.G().seatBidPhase[seat], 0) << seat;
    }

    struct Refused {
        int declarer, suit;
        GameTypeWord word;
        int partner;
    } refused[] = {{4, 0, kWordSuitSolo, -1},   {-2, 0, kWordSuitSolo, -1},
                   {1, 5, kWordSuitSolo, -1},   {1, -1, kWordSuitSolo, -1},
                   {1, 0, kModExchange, -1},    {1, 0, kModExchange, 1},
                   {-1, 0, kModExchange, 2}};
    table.bids[3] = kDkAnswerYes;
    table.biddingPhase = kDkPhaseSolo;
    for (const Refused& r : refused) {
        SCOPED_TRACE(testing::Message() << r.declarer << " " << r.suit << " " << r.word);
        EXPECT_FALSE(table.TakeSettledGame(r.declarer, GameType{r.suit, r.word}, r.partner));
        EXPECT_EQ(table.bids[3], kDkAnswerYes);
        EXPECT_EQ(table.biddingPhase, kDkPhaseSolo);
    }
}

} // namespace
