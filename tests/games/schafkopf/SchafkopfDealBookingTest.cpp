// A four-seat deal's end in the pub, as the table's flow books it: the game into the list and
// its money into the player's cash, each once a deal, and a game left in play given up and
// booked once. The money is the rule of an open series: seat 0's value of the game times the
// room's stake (50 hundredths a point here), the penalty of leaving before play 100 points.
#include <gtest/gtest.h>

#include <vector>

#include "games/doppelkopf/FourSeatAnswers.h"
#include "games/doppelkopf/DoppelkopfFlowSteps.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "records/ProgramFlags.h"
#include "SchafkopfSeries.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/schafkopf/SchafkopfRounds.h"
#include "support/AlertRecorder.h"

namespace {

constexpr long long kStakeCents = 50;

struct HeardBooking {
    long long cents;
    CashCause cause;
    bool operator==(const HeardBooking&) const = default;
};
std::vector<HeardBooking> gDealBookingsHeard;

// The table plays on after the game's end: nothing is left to book.
bool PlayOnAtTheEnd(FourSeatTableFlow& flow) {
    FourSeatComputerChooser computer;
    return flow.PlayUntil(computer) == FourSeatPlayEnd::kGameEnd;
}

// A Schafkopf table in the pub's third room with 1000.00 of cash, its seats the computer's
// until the test gives seat 0 to a person.
struct PubDeal : series::Series {
    explicit PubDeal(std::uint32_t seed) : Series(series::Options{0}, seed) {
        gStoryMode = 1;
        settings.roomStake = kStakeCents;
        SetCash(100000);
        gDealBookingsHeard.clear();
        gCashBookingListener = [](std::int64_t cents, CashCause cause) {
            gDealBookingsHeard.push_back({cents, cause});
        };
    }
    ~PubDeal() {
        gStoryMode = 0;
        gCashBookingListener = nullptr;
    }
    void SetCash(long long cents) {
        settings.cashDimes = static_cast<std::int32_t>(cents / 10);
        settings.cashCents = static_cast<std::int16_t>(cents % 10);
    }
    long long Cash() const { return settings.cashDimes * 10LL + settings.cashCents; }
    std::int32_t Listed() const { return GameListHead(table->gameListHandle)->count; }
    long long SeatZerosMoney() const {
        return LastGameRecord(table->gameListHandle)->values[0] * kStakeCents;
    }

    // Deals until a game is bid; the deal's flow books afresh, as a table in the pub books:
    // the game with its money (or, as the director's tables book it, without).
    void StartGame(FourSeatTableFlow::Booking how = FourSeatTableFlow::Booking::kGameAndMoney) {
        for (int tries = 0; tries < 50; ++tries) {
            table->NewDeal(false);
            flow.BeginDeal(how);
            if (BidComputerSeats())
                break;
        }
    }
    // A game decided by the seat's giving up through the door (the remaining points to the
    // other side), which books it.
    bool GivenUpGame(int seat) {
        StartGame();
        return flow.Apply(FourSeatMove::GiveUp(seat, FourSeatMove::kGiveUpPlain));
    }
    // A game under way: seat 0 a person's, the computers before it and its first card played.
    void GameInPlay(FourSeatTableFlow::Booking how = FourSeatTableFlow::Booking::kGameAndMoney) {
        StartGame(how);
        table->seatIsComputer[0] = 0;
        char text[kNameTextSize];
        char second[kNameTextSize];
        int claimant = -1;
        while (!table->StepComputerPlay(text, second, &claimant)) {
        }
        table->PlayHumanCard(ReferenceLegal(0, Game().leader, false, false).front(), 0);
    }
};

// A later call of the same deal: no game booked, no money moved. A leaving after the game's
// end settles the leaving's own money (ownMoney), of which none is due in an open series.
void ExpectNothingMore(const DealBooking& again, const char* what, bool ownMoney = false) {
    EXPECT_FALSE(again.gameBooked) << what;
    EXPECT_EQ(again.moneyBooked, ownMoney) << what;
    EXPECT_EQ(again.cashChange, 0) << what;
    EXPECT_TRUE(again.solvent) << what;
}

} // namespace

// The game's end books the game and its money in one step; the table played on after it or a
// leaving books nothing more.
TEST(SchafkopfDealBooking, BooksTheGameAndItsMoneyOnceADeal) {
    for (const std::uint32_t seed : {12u, 13u, 21u}) {
        const int giver = static_cast<int>(seed % 4);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        PubDeal t(seed);
        t.StartGame();
        const std::int32_t listed = t.Listed();
        const long long cash = t.Cash();
        ASSERT_TRUE(t.flow.Apply(FourSeatMove::GiveUp(giver, FourSeatMove::kGiveUpPlain)));
        const DealBooking booked = t.flow.DealBooked();
        ASSERT_EQ(t.Listed(), listed + 1);
        EXPECT_TRUE(booked.gameBooked);
        EXPECT_TRUE(booked.moneyBooked);
        EXPECT_TRUE(booked.solvent);
        const long long money = t.SeatZerosMoney();
        ASSERT_NE(money, 0);
        EXPECT_EQ(booked.cashChange, money);
        EXPECT_EQ(t.Cash(), cash + money);
        EXPECT_EQ(gDealBookingsHeard, (std::vector<HeardBooking>{{money, CashCause::kGame}}));
        EXPECT_TRUE(PlayOnAtTheEnd(t.flow));
        ExpectNothingMore(t.flow.LeaveDeal(TablePhase::kGameOver, 3, 0), "then left", true);
        EXPECT_EQ(t.flow.DealBooked().cashChange, money) << "booked again";
        EXPECT_EQ(t.Listed(), listed + 1);
        EXPECT_EQ(t.Cash(), cash + money);
    }
}

// The booking answers whether the player can still pay: a loss that takes the cash to
// exactly nothing leaves it solvent, a tenth less is broke; the broke answer comes once.
TEST(SchafkopfDealBooking, AnswersTheBrokePlayerOnce) {
    // A deal that seat 0 loses, found by booking it once.
    std::uint32_t losing = 0;
    long long loss = 0;
    for (std::uint32_t seed = 12; seed < 40 && !losing; ++seed) {
        PubDeal probe(seed);
        probe.GivenUpGame(0);
        if (probe.SeatZerosMoney() < 0) {
            losing = seed;
            loss = -probe.SeatZerosMoney();
        }
    }
    ASSERT_NE(losing, 0u) << "no deal seat 0 loses";
    for (const long long shortBy : {0LL, 10LL}) {
        SCOPED_TRACE(shortBy);
        PubDeal t(losing);
        t.SetCash(loss - shortBy);
        ASSERT_TRUE(t.GivenUpGame(0));
        const DealBooking booked = t.flow.DealBooked();
        EXPECT_EQ(booked.cashChange, -loss);
        EXPECT_EQ(booked.solvent, shortBy == 0);
        EXPECT_EQ(t.Cash(), -shortBy);
        EXPECT_TRUE(PlayOnAtTheEnd(t.flow));
        EXPECT_EQ(t.Cash(), -shortBy) << "played on";
        EXPECT_EQ(t.flow.DealBooked().cashChange, -loss);
    }
}

// Leaving a game in play gives it up: the flow ends it and books it once, with the game's
// money as the leaving's, never the game before it; neither the game's end nor a second
// leaving books it again. A game the flow booked already is not listed again: only its money
// is settled, once. Leaving before play pays the penalty and books no game.
TEST(SchafkopfDealBooking, LeavingMidDealBooksTheGameOnce) {
    for (const bool bookedBefore : {false, true}) {
        SCOPED_TRACE(bookedBefore);
        PubDeal t(12);
        ASSERT_TRUE(t.GivenUpGame(1)); // an earlier game, paid at its end
        // A game booked already was booked without its money, as the director's tables book.
        t.GameInPlay(bookedBefore ? FourSeatTableFlow::Booking::kGame
                                  : FourSeatTableFlow::Booking::kGameAndMoney);
        const std::int32_t listed = t.Listed();
        const long long cash = t.Cash();
        gDealBookingsHeard.clear();
        if (bookedBefore) {
            ASSERT_TRUE(t.flow.Apply(FourSeatMove::GiveUp(0, FourSeatMove::kGiveUpPlain)));
            ASSERT_TRUE(t.flow.IsBooked());
        }
        const DealBooking left = t.flow.LeaveDeal(TablePhase::kPlay, 3, 0);
        ASSERT_EQ(t.Listed(), listed + 1);
        EXPECT_EQ(left.gameBooked, !bookedBefore);
        EXPECT_TRUE(left.moneyBooked);
        const long long money = t.SeatZerosMoney();
        ASSERT_NE(money, 0);
        EXPECT_EQ(left.cashChange, money);
        EXPECT_EQ(t.Cash(), cash + money);
        EXPECT_EQ(gDealBookingsHeard, (std::vector<HeardBooking>{{money, CashCause::kLeaving}}));
        ExpectNothingMore(t.flow.LeaveDeal(TablePhase::kPlay, 3, 0), "left again");
        EXPECT_TRUE(PlayOnAtTheEnd(t.flow));
        EXPECT_EQ(t.Listed(), listed + 1);
        EXPECT_EQ(t.Cash(), cash + money);
    }
    {
        // A game that cannot be listed settles nothing: never the game before it.
        InstallAlertRecorder();
        PubDeal t(12);
        ASSERT_TRUE(t.GivenUpGame(1));
        t.GameInPlay();
        const std::int32_t listed = t.Listed();
        const long long cash = t.Cash();
        FailNextAllocations(1);
        const DealBooking left = t.flow.LeaveDeal(TablePhase::kPlay, 3, 0);
        EXPECT_EQ(t.Listed(), listed);
        EXPECT_EQ(left.cashChange, 0);
        EXPECT_TRUE(PlayOnAtTheEnd(t.flow));
        EXPECT_EQ(t.Cash(), cash) << "nor later, at its end";
    }
    PubDeal t(12);
    t.StartGame();
    const std::int32_t listed = t.Listed();
    const DealBooking left = t.flow.LeaveDeal(TablePhase::kDeal, 3, 0);
    EXPECT_FALSE(left.gameBooked);
    EXPECT_EQ(left.cashChange, -100 * kStakeCents);
    EXPECT_EQ(t.Listed(), listed);
}

// Leaving gives the game up only where all four hold: a room with stakes (2 to 8), a series
// that pays after every game, the bidding or the play (phases 2, 3 and 6), and the cards
// already in play. A game given up is listed and its money settled as the leaving's; every
// other leaving lists no game (before play it pays the penalty of the deal).
TEST(SchafkopfDealBooking, LeavingGivesUpTheGameOnlyInAStakedRoomOfAnOpenSeriesInPlay) {
    enum SeriesKind { kOpen, kGameCount, kLeague };
    const struct {
        int room;
        SeriesKind series;
        TablePhase phase;
        bool inPlay;
        bool givesUp;
    } cases[] = {
        {3, kOpen, TablePhase::kPlay, true, true},
        {2, kOpen, TablePhase::kPlay, true, true},
        {8, kOpen, TablePhase::kPlay, true, true},
        {1, kOpen, TablePhase::kPlay, true, false},
        {9, kOpen, TablePhase::kPlay, true, false},
        {3, kGameCount, TablePhase::kPlay, true, false},
        {3, kLeague, TablePhase::kPlay, true, false},
        {3, kOpen, TablePhase::kBidding, true, true},
        {3, kOpen, TablePhase::kSpecial, true, true},
        {3, kOpen, TablePhase::kDeal, true, false},
        {3, kOpen, TablePhase::kGameOver, true, false},
        {3, kOpen, TablePhase::kFinished, true, false},
        {3, kOpen, TablePhase::kPlay, false, false},
        {3, kOpen, TablePhase::kBidding, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << ", series " << c.series
                                        << ", phase " << static_cast<int>(c.phase)
                                        << (c.inPlay ? ", in play" : ", before play"));
        PubDeal t(12);
        if (c.series == kGameCount) {
            t.options.seriesEnd = kSeriesEndGames;
            t.options.seriesGameCount = 30;
        } else if (c.series == kLeague) {
            t.settings.tableMode = kTableModeLeague;
        }
        if (c.inPlay) {
            t.GameInPlay();
        } else {
            // Dealt, the questions not yet asked.
            t.table->NewDeal(false);
            t.flow.BeginDeal(FourSeatTableFlow::Booking::kGameAndMoney);
        }
        ASSERT_EQ(t.table->playStarted != 0, c.inPlay);
        const std::int32_t listed = t.Listed();
        const long long cash = t.Cash();
        EXPECT_EQ(t.table->LeavingGivesUpGame(c.phase, c.room), c.givesUp);
        const DealBooking left = t.flow.LeaveDeal(c.phase, c.room, 0);
        EXPECT_EQ(left.gameBooked, c.givesUp);
        ASSERT_EQ(t.Listed(), listed + (c.givesUp ? 1 : 0));
        if (c.givesUp) {
            EXPECT_EQ(t.Cash(), cash + t.SeatZerosMoney());
            EXPECT_EQ(gDealBookingsHeard.back().cause, CashCause::kLeaving);
        }
    }
}

namespace {

// Plays the deal with seat 0 a person's until the person's claim of the rest holds (checked
// at each of its leads, then made); false when the game ended without one. The computers
// play their own cards, the person its first legal one.
bool PlayToAHeldClaim(PubDeal& t) {
    t.StartGame();
    t.table->seatIsComputer[0] = 0;
    FourSeatTableFlow& flow = t.flow;
    while (!flow.IsGameOver()) {
        flow.PutAway();
        for (int n = 0; n < 4; ++n) {
            const int seat = flow.SeatToMove();
            if (seat < 0)
                return false;
            if (flow.IsComputerSeat(seat)) {
                if (!FourSeatOneComputerMove::Play(flow))
                    return false;
                continue;
            }
            if (n == 0 && flow.Apply(FourSeatMove::Claim(0, FourSeatMove::kClaimChecked)))
                return flow.Apply(FourSeatMove::Claim(0, FourSeatMove::kClaimMade));
            bool played = false;
            for (const FourSeatMove& move : flow.LegalMoves(0))
                if (move.kind == FourSeatMoveKind::kCard && (played = flow.Apply(move)))
                    break;
            if (!played)
                return false;
        }
    }
    return false;
}

} // namespace

// The person's claim decides the game and the flow books it with its money; the player leaves
// at once, before the table has shown the game's end (still in play) or after it (the game
// over). Either way the claimed game is listed once with the values of the claim, and its
// money moves once; neither the leaving nor the game's end after it books anything more.
TEST(SchafkopfDealBooking, LeavingRightAfterAClaimBooksTheClaimedGameOnce) {
    int deals = 0;
    for (std::uint32_t seed = 12; seed < 200 && deals < 3; ++seed) {
        // The claimed game as its own end books it, from the same deal.
        std::vector<std::int32_t> claimedValues;
        long long claimedMoney = 0;
        {
            PubDeal reference(seed);
            if (!PlayToAHeldClaim(reference))
                continue;
            const GameRecord& record = *LastGameRecord(reference.table->gameListHandle);
            claimedValues.assign(record.values, record.values + 4);
            claimedMoney = reference.SeatZerosMoney();
        }
        ++deals;
        for (const TablePhase phase : {TablePhase::kPlay, TablePhase::kGameOver}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", left in phase "
                                            << static_cast<int>(phase));
            PubDeal t(seed);
            const std::int32_t listed = t.Listed();
            const long long cash = t.Cash();
            ASSERT_TRUE(PlayToAHeldClaim(t));
            EXPECT_TRUE(t.flow.IsBooked()) << "the claim booked the game";
            const DealBooking left = t.flow.LeaveDeal(phase, 3, 0);
            EXPECT_TRUE(PlayOnAtTheEnd(t.flow));
            ASSERT_EQ(t.Listed(), listed + 1) << "the claimed game is listed once";
            const GameRecord& record = *LastGameRecord(t.table->gameListHandle);
            EXPECT_EQ(std::vector<std::int32_t>(record.values, record.values + 4), claimedValues)
                << "listed as claimed, not as given up";
            EXPECT_EQ(left.cashChange, 0);
            EXPECT_EQ(t.flow.DealBooked().cashChange, claimedMoney);
            EXPECT_EQ(t.Cash(), cash + claimedMoney);
            // The money moves once (a game worth nothing to seat 0 moves none).
            EXPECT_EQ(gDealBookingsHeard.size(), claimedMoney != 0 ? 1u : 0u);
            ExpectNothingMore(t.flow.LeaveDeal(phase, 3, 0), "left again",
                              phase == TablePhase::kGameOver);
            EXPECT_EQ(t.Listed(), listed + 1);
        }
    }
    EXPECT_EQ(deals, 3) << "deals whose person claims the rest";
}

// A deal nobody plays (every seat passed, no game for an all-passed deal) ends as the start
// of play finds no game: the flow books it there, once, at the table a person plays at (its
// questions asked one by one); a table whose order another keeps deals it again, unbooked.
// A deal with a game is booked by nothing before its play.
TEST(SchafkopfDealBooking, TheStartOfPlayThatFindsNoGameBooksTheDeal) {
    for (const bool dialogue : {true, false}) {
        SCOPED_TRACE(dialogue ? "a person's table" : "a table another runs");
        int unplayed = 0, played = 0;
        for (std::uint32_t seed = 1; seed < 80 && (unplayed < 2 || played < 3); ++seed) {
            series::Series t(series::Options{}, seed);
            t.flow.KeepRoundsMadeBy(dialogue ? &MakeDialogueRounds : &MakeAskingRounds);
            t.flow.Attach(t.table.get());
            t.flow.BeginDeal(FourSeatTableFlow::Booking::kGame);
            t.flow.Deal(false);
            SchafkopfRounds& rounds = t.Rounds();
            const std::int32_t listed = GameListHead(t.table->gameListHandle)->count;
            rounds.StartQuestion();
            std::vector<FourSeatEvent> events;
            for (int question = 0; question < 8 && rounds.IsBidding(); ++question) {
                while (t.flow.Stage() == FourSeatStage::kBidding &&
                       FourSeatOneComputerMove::Play(t.flow)) {
                }
                if (dialogue)
                    rounds.NextQuestion(events);
            }
            const bool plays = dialogue ? dk_flow_steps::EndBidding(t.flow)
                                        : t.flow.Stage() == FourSeatStage::kTrickPlay;
            const std::int32_t listedNow = GameListHead(t.table->gameListHandle)->count;
            if (plays) {
                ++played;
                EXPECT_FALSE(t.flow.IsBooked()) << seed;
                EXPECT_EQ(listedNow, listed) << seed;
                continue;
            }
            ++unplayed;
            EXPECT_EQ(t.flow.Stage(), FourSeatStage::kGameEnd) << seed;
            EXPECT_EQ(t.flow.DealBooked().gameBooked, dialogue) << seed;
            EXPECT_EQ(listedNow, listed + (dialogue ? 1 : 0)) << seed;
            if (dialogue) {
                FourSeatComputerChooser computer;
                EXPECT_EQ(t.flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd) << seed;
                EXPECT_EQ(GameListHead(t.table->gameListHandle)->count, listed + 1)
                    << "booked once, seed " << seed;
            }
        }
        EXPECT_EQ(unplayed, 2);
        EXPECT_GE(played, 3);
    }
}

// A deal given up before its play ends there and is booked as it stands, once.
TEST(SchafkopfDealBooking, AGiveUpBeforePlayBooksTheDeal) {
    series::Series t(series::Options{}, 7);
    t.flow.KeepRoundsMadeBy(&MakeDialogueRounds);
    t.flow.Attach(t.table.get());
    t.flow.BeginDeal(FourSeatTableFlow::Booking::kGame);
    t.flow.Deal(false);
    t.Rounds().StartQuestion();
    const std::int32_t listed = GameListHead(t.table->gameListHandle)->count;
    ASSERT_EQ(t.flow.Stage(), FourSeatStage::kBidding);
    EXPECT_TRUE(t.flow.Apply(FourSeatMove::GiveUp(0, FourSeatMove::kGiveUpPlain)));
    EXPECT_TRUE(t.flow.DealBooked().gameBooked);
    EXPECT_EQ(t.flow.Stage(), FourSeatStage::kGameEnd);
    EXPECT_EQ(GameListHead(t.table->gameListHandle)->count, listed + 1);
    EXPECT_FALSE(t.flow.Apply(FourSeatMove::GiveUp(0, FourSeatMove::kGiveUpPlain)));
    EXPECT_TRUE(PlayOnAtTheEnd(t.flow));
    EXPECT_EQ(GameListHead(t.table->gameListHandle)->count, listed + 1) << "booked once";
}

// The computer seats' answers at a table a person sits at: the flow plays them from the seat
// after the dealer up to the person's seat (seat 0), telling its listener of each before and
// after; a listener that stops after an answer leaves the next seat to answer.
TEST(SchafkopfDealBooking, TheComputerSeatsAnswerUpToThePersonsTurn) {
    struct Heard : FourSeatAnswerListener {
        std::vector<int> before, after;
        int answers = 99;
        void Answering(FourSeatTableFlow&, int seat) override { before.push_back(seat); }
        bool Answered(FourSeatTableFlow&, int seat) override {
            after.push_back(seat);
            return static_cast<int>(after.size()) < answers;
        }
    };
    for (const std::uint32_t seed : {3u, 4u, 5u, 6u}) {
        for (const int answers : {99, 1}) {
            series::Series t(series::Options{}, seed);
            t.flow.KeepRoundsMadeBy(&MakeDialogueRounds);
            t.flow.Attach(t.table.get());
            const std::uint8_t seats[4] = {0, 1, 1, 1};
            t.table->SetSeatKinds(seats);
            t.flow.Deal(false);
            t.flow.Apply(FourSeatMove::Ask());
            std::vector<int> expected;
            for (int seat = (t.table->dealer + 1) % 4; seat != 0; seat = (seat + 1) % 4)
                expected.push_back(seat);
            if (answers == 1 && expected.size() > 1)
                expected.resize(1);
            Heard heard;
            heard.answers = answers;
            EXPECT_EQ(t.flow.PlayUntil(heard), FourSeatPlayEnd::kStopped) << seed;
            EXPECT_EQ(heard.before, expected) << seed;
            EXPECT_EQ(heard.after, expected) << seed;
            const int next = expected.empty() ? 0 : (expected.back() + 1) % 4;
            EXPECT_EQ(t.flow.SeatToMove(), next) << seed;
        }
    }
}

// The Doppelkopf bidding's own steps asked of a Schafkopf table's flow through the door are
// refused: no event, the question, the seat to move and the bids as they were,
// nothing booked; so is an owed solo where no seat owes one.
TEST(SchafkopfDealBooking, TheDoppelkopfStepsAreRefusedAtASchafkopfTable) {
    series::Series t(series::Options{}, 11);
    t.flow.KeepRoundsMadeBy(&MakeDialogueRounds);
    t.flow.Attach(t.table.get());
    t.flow.BeginDeal(FourSeatTableFlow::Booking::kGame);
    t.flow.Deal(false);
    t.flow.Apply(FourSeatMove::Ask());
    const int question = t.table->biddingPhase;
    const int due = t.flow.SeatToMove();
    ASSERT_EQ(t.flow.Stage(), FourSeatStage::kBidding);
    std::int16_t bids[4];
    for (int seat = 0; seat < 4; ++seat)
        bids[seat] = static_cast<std::int16_t>(t.table->GetBid(seat));

    FourSeatMove give{FourSeatMoveKind::kExchange, 0, 1};
    give.cards[0] = t.table->hands[0];
    for (const FourSeatMove& move :
         {give, FourSeatMove::Choice(0, static_cast<int>(kWordNormal), 0),
          FourSeatMove::Relayed(due, kBidNo), FourSeatMove::Remote(question, due, kBidNo)}) {
        SCOPED_TRACE(static_cast<int>(move.kind));
        EXPECT_FALSE(t.flow.IsLegal(move));
        EXPECT_FALSE(t.flow.Apply(move));
    }
    // The owed solo is judged as it is taken: nobody owes one in this series.
    EXPECT_FALSE(t.flow.Apply(FourSeatMove::OwedSolo()));
    EXPECT_EQ(t.table->biddingPhase, question);
    EXPECT_EQ(t.flow.SeatToMove(), due);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(t.table->GetBid(seat), bids[seat]) << seat;
    EXPECT_FALSE(t.flow.IsBooked());
    EXPECT_TRUE(t.flow.Events().empty());
}

// The owed solo of the series' last round, through the door: the rounds judge whether a seat
// owes one (the first seat from the dealer's left short of its required solos, with fewer
// games left than solos owed). A deal nobody owes one in refuses it and records nothing, the
// asking as it was; the person who owes it names its game, the asking skipped; a computer seat
// that owes it says "I play" and the others pass, the asking left to the table's Continue.
TEST(SchafkopfDealBooking, TheOwedSoloIsTakenOnlyWhereASeatOwesIt) {
    series::Options owing;
    owing.requiredSolo = true;
    owing.requiredSoloCount = 1;
    owing.seriesEnd = kSeriesEndGames;
    owing.seriesGameCount = 2;
    series::Options enoughLeft = owing;
    enoughLeft.seriesGameCount = 36;
    struct Case {
        const char* what;
        series::Options options;
        bool personAtSeat0;
        int owes; // the seat that owes it (the dealer's left: the dealer is set before it), -1 none
    };
    const Case cases[] = {
        {"no required solos", series::Options{}, true, -1},
        {"games enough left", enoughLeft, true, -1},
        {"the person owes it", owing, true, 0},
        {"a computer seat owes it", owing, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        series::Series t(c.options, 11);
        if (c.personAtSeat0) {
            const std::uint8_t computers[4] = {0, 1, 1, 1};
            t.table->SetSeatKinds(computers);
        }
        t.flow.KeepRoundsMadeBy(&MakeDialogueRounds);
        t.flow.Attach(t.table.get());
        t.flow.BeginDeal(FourSeatTableFlow::Booking::kGame);
        t.flow.Deal(false);
        if (c.owes >= 0)
            t.table->dealer = static_cast<std::int16_t>((c.owes + 3) % 4);
        const int question = t.table->biddingPhase;
        std::int16_t bids[4];
        for (int seat = 0; seat < 4; ++seat)
            bids[seat] = static_cast<std::int16_t>(t.table->GetBid(seat));
        const int owes = c.owes;

        const FourSeatEvent* owed =
            t.flow.ApplyAndFind(FourSeatMove::OwedSolo(), FourSeatEventKind::kOwedSolo);
        EXPECT_FALSE(t.flow.IsBooked());
        if (owes < 0) {
            EXPECT_EQ(owed, nullptr);
            EXPECT_TRUE(t.flow.Events().empty());
            EXPECT_EQ(t.table->biddingPhase, question);
            for (int seat = 0; seat < 4; ++seat)
                EXPECT_EQ(t.table->GetBid(seat), bids[seat]) << seat;
            continue;
        }
        ASSERT_NE(owed, nullptr);
        EXPECT_EQ(owed->seat, owes);
        EXPECT_EQ(t.flow.Events().size(), 1U);
        EXPECT_EQ(t.table->GetBid(owes), kBidIPlay);
        for (int k = 1; k < 4; ++k)
            EXPECT_EQ(t.table->GetBid((owes + k) % 4), kBidNo) << (owes + k) % 4;
        EXPECT_EQ(t.table->biddingPhase, c.personAtSeat0 ? kPhaseNameGame : question);
    }
}
