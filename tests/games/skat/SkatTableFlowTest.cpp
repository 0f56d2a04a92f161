// The flow of a Skat deal as every table drives it: seeded deals played through its one door
// with a person at seat 0 (every move it makes is one the flow calls legal, every other move
// it tries is refused and changes nothing), and the rule of Contra and Re as a table of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SkatEarlyEnds.h"
#include "SkatFlowSteps.h"
#include "SkatSeries.h"
#include "games/skat/SkatAuction.h"
#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Random.h"
#include "records/ProgramFlags.h"
#include "records/SettingsLayout.h"

namespace {

using skat_flow_steps::DeclareComputerGame;
using skat_flow_steps::PlayComputerCards;
using skat_flow_steps::PutAwayTrick;
using skat_flow_steps::RunComputerBids;

struct FlowTable {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController c;
    SkatTableFlow flow{&c};
    FlowTable() {
        settings.skatContraOn = 1;
        settings.skatRamschOnPass = 0;
        c.Initialize(&settings, 0);
        c.SetSeatKinds(0, 1, 1);
        flow.SetComputerSeats(false, true, true);
    }
};

// What a refused move must leave alone.
struct Snapshot {
    std::vector<std::uint8_t> deal;
    std::size_t moves = 0;
    std::size_t events = 0;
    int bid = 0, contra = 0, re = 0, declared = 0;
    explicit Snapshot(const FlowTable& t) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(t.c.dealState);
        deal.assign(bytes, bytes + sizeof(SkatDealState));
        moves = t.flow.Auction().Moves().size();
        events = t.flow.Events().size();
        bid = t.c.bid;
        contra = t.c.contra;
        re = t.c.re;
        declared = t.c.gameDeclared;
    }
    bool operator==(const Snapshot&) const = default;
};

// Tries the move; when the flow calls it illegal, Apply must refuse it and change nothing.
void TryRefused(FlowTable& t, const SkatMove& move, const std::string& what) {
    if (t.flow.IsLegal(move))
        return;
    const Snapshot before(t);
    EXPECT_FALSE(t.flow.Apply(move)) << what;
    EXPECT_TRUE(Snapshot(t) == before) << what << ": a refused move changed the deal";
}

// The first card the seat holds (0 none).
int FirstCardOf(SkatController& c, int seat) {
    std::uint8_t row[10] = {};
    c.CopyHand(row, seat);
    for (std::uint8_t card : row)
        if (card)
            return card;
    return 0;
}

int FirstLegalCard(FlowTable& t) {
    for (int card = 1; card <= 32; ++card)
        if (t.flow.IsLegal(SkatMove::Card(0, card)))
            return card;
    return 0;
}

TEST(SkatTableFlowTest, SeededDealsThroughTheDoorTakeLegalMovesAndRefuseTheRest) {
    int played = 0, refusedCards = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        FlowTable t;
        SeedRandom(seed);
        t.flow.StartDeal(false);
        // Seat 0 bids 18 once when it is to bid, else passes; a bid out of turn is refused.
        for (int guard = 0; guard < 40 && t.flow.Stage() == SkatFlowStage::kAuction; ++guard) {
            const int due = t.flow.SeatToMove();
            if (due != 0) {
                TryRefused(t, SkatMove::Bid(0, kSkatBidderPasses), "a pass out of turn");
                RunComputerBids(t.flow);
                continue;
            }
            const bool answer = t.flow.Auction().AwaitsAnswer();
            TryRefused(t, SkatMove::Bid(0, 17 + 1000), "a bid off the ladder");
            const int code = answer ? kSkatListenerPasses
                             : t.flow.Auction().Bid() < 18 ? 18
                                                           : kSkatBidderPasses;
            ASSERT_TRUE(t.flow.IsLegal(SkatMove::Bid(0, code))) << seed;
            ASSERT_TRUE(t.flow.Apply(SkatMove::Bid(0, code))) << seed;
        }
        ASSERT_NE(t.flow.Stage(), SkatFlowStage::kAuction) << seed;
        const int outcome = t.flow.Auction().GetAuctionOutcome();
        if (outcome <= 0)
            continue; // all passed, or seat 0 won: the computer declares no game here
        TryRefused(t, SkatMove::Declaration(0, kDeclGrand, t.c.deck[30], t.c.deck[31], false),
                   "a declaration by a seat that did not win the auction");
        EXPECT_FALSE(t.flow.IsLegal(SkatMove::TakeGame(0, false)))
            << seed << ": only the auction's winner takes the game up";
        if (!DeclareComputerGame(t.flow))
            continue;
        ++played;
        PutAwayTrick(t.flow);
        while (!t.flow.IsGameOver()) {
            PlayComputerCards(t.flow);
            if (t.flow.SeatToMove() == 0) {
                EXPECT_FALSE(t.flow.IsLegal(SkatMove::TakeGame(0, false)))
                    << seed << ": a game is taken up only before its declaration";
                for (int card = 1; card <= 32; ++card)
                    if (!t.flow.IsLegal(SkatMove::Card(0, card))) {
                        const Snapshot before(t);
                        if (!t.flow.Apply(SkatMove::Card(0, card))) {
                            ++refusedCards;
                            EXPECT_TRUE(Snapshot(t) == before) << seed << " card " << card;
                        } else {
                            ADD_FAILURE() << seed << ": an illegal card " << card << " was played";
                        }
                    }
                const int card = FirstLegalCard(t);
                ASSERT_NE(card, 0) << seed;
                ASSERT_TRUE(t.flow.Apply(SkatMove::Card(0, card))) << seed;
                PlayComputerCards(t.flow);
            } else {
                TryRefused(t, SkatMove::Card(0, FirstLegalCard(t)), "a card out of turn");
            }
            ASSERT_EQ(t.flow.SeatToMove(), -1) << seed << ": the trick is full";
            PutAwayTrick(t.flow);
        }
        // Ten tricks of three cards, each with its winner, after the declaration.
        int cards = 0, tricks = 0;
        for (const SkatFlowEvent& e : t.flow.Events()) {
            cards += e.kind == SkatFlowEventKind::kCardPlayed;
            tricks += e.kind == SkatFlowEventKind::kTrickWon;
        }
        EXPECT_EQ(cards, 3 * tricks) << seed;
        EXPECT_EQ(t.flow.Stage(), SkatFlowStage::kGameEnd) << seed;
    }
    EXPECT_GE(played, 10);
    EXPECT_GT(refusedCards, 0);
}

// The moves the flow lists for a seat, against the published rules: in the auction only the seat
// to move has any, a listener exactly its hold and its pass, a bidder every ladder value above
// the bid and its pass (forehand alone, with nobody bid, 18 or its pass); in the trick play the
// seat to move exactly the cards the follow rule allows from its hand, and no other seat a card.
TEST(SkatTableFlowTest, LegalMovesAreTheBidsAndCardsTheRulesAllow) {
    auto codesOf = [](const std::vector<SkatMove>& moves, SkatMoveKind kind) {
        std::vector<int> codes;
        for (const SkatMove& m : moves)
            if (m.kind == kind)
                codes.push_back(m.value);
        return codes;
    };
    int cardTurns = 0, answers = 0, bids = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        FlowTable t;
        SeedRandom(seed);
        t.flow.StartDeal(false);
        for (int guard = 0; guard < 40 && t.flow.Stage() == SkatFlowStage::kAuction; ++guard) {
            const int due = t.flow.SeatToMove();
            for (int seat = 0; seat < 3; ++seat) {
                if (seat != due) {
                    EXPECT_TRUE(t.flow.LegalMoves(seat).empty()) << seed << " seat " << seat;
                }
            }
            if (due != 0) {
                RunComputerBids(t.flow);
                continue;
            }
            const std::vector<int> codes = codesOf(t.flow.LegalMoves(0), SkatMoveKind::kBid);
            const int bid = t.flow.Auction().Bid();
            std::vector<int> expected;
            if (t.flow.Auction().AwaitsAnswer()) {
                expected = {kSkatBidHolds, kSkatListenerPasses};
                ++answers;
            } else {
                const bool lone = t.flow.Auction().Bidder() < 0;
                for (int i = 0; i < gBidValueCount; ++i)
                    if (gBidValues[i] > bid && (!lone || gBidValues[i] == 18))
                        expected.push_back(gBidValues[i]);
                expected.push_back(kSkatBidderPasses);
                ++bids;
            }
            EXPECT_EQ(codes, expected) << seed << " at bid " << bid;
            const int code = t.flow.Auction().AwaitsAnswer() ? kSkatListenerPasses
                             : bid < 18                      ? 18
                                                             : kSkatBidderPasses;
            ASSERT_TRUE(t.flow.Apply(SkatMove::Bid(0, code))) << seed;
        }
        if (t.flow.Auction().GetAuctionOutcome() <= 0 || !DeclareComputerGame(t.flow))
            continue;
        skat_series::Rules rules;
        rules.gameType = t.c.dealState->gameType;
        rules.trumpSuit = t.c.dealState->workRecord.trumpSuit;
        PutAwayTrick(t.flow);
        while (!t.flow.IsGameOver()) {
            PlayComputerCards(t.flow);
            if (t.flow.SeatToMove() == 0) {
                ++cardTurns;
                std::multiset<int> hand;
                std::uint8_t row[10] = {};
                t.c.CopyHand(row, 0);
                for (std::uint8_t card : row)
                    if (card)
                        hand.insert(card);
                const int leader = t.c.dealState->trickLeader;
                const int led = leader == 0 ? 0 : FromSkatRankOrder(t.c.dealState->trickCards[leader]);
                std::vector<int> expected;
                for (int card : hand)
                    if (rules.IsLegal(hand, led, card))
                        expected.push_back(card);
                std::vector<int> listed = codesOf(t.flow.LegalMoves(0), SkatMoveKind::kCard);
                std::sort(listed.begin(), listed.end());
                EXPECT_EQ(listed, expected) << seed;
                for (int seat = 1; seat < 3; ++seat)
                    EXPECT_TRUE(codesOf(t.flow.LegalMoves(seat), SkatMoveKind::kCard).empty());
                ASSERT_TRUE(t.flow.Apply(SkatMove::Card(0, listed.front()))) << seed;
                PlayComputerCards(t.flow);
            }
            PutAwayTrick(t.flow);
        }
        EXPECT_TRUE(t.flow.LegalMoves(0).empty()) << seed << ": the game is over";
    }
    EXPECT_GT(cardTurns, 50);
    EXPECT_GT(answers, 0);
    EXPECT_GT(bids, 0);
}

// The card that fills a trick takes it, whoever plays it: seeded deals played card by card
// through the door (the first legal card by the published rules). Each third card names the
// trick's winner by those rules (kTrickWon) while the trick's cards stay on the table until it
// is put away, and no card is taken before that; the tenth trick books the game, once, with
// its money, and nothing books it again.
TEST(SkatTableFlowTest, TheCardThatFillsATrickTakesItAndTheLastTrickBooksTheGame) {
    int booked = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SettingsBody settings = skat_hands::TableSettings(10, 10);
        settings.skatRamschOnPass = 1;
        settings.seriesEnd = 1;
        settings.storyMode = 2;
        settings.roomStake = 10;
        settings.cashDimes = 100000;
        SkatController c;
        SkatTableFlow flow{&c};
        c.Initialize(&settings, 0);
        c.SetSeatKinds(1, 1, 1);
        flow.SetDealMoney(true, 0);
        SeedRandom(seed);
        flow.StartDeal(false);
        RunComputerBids(flow);
        if (!DeclareComputerGame(flow))
            continue;
        skat_series::Rules rules;
        rules.gameType = c.dealState->gameType;
        rules.trumpSuit = c.dealState->workRecord.trumpSuit;
        const int listed = SkatScoreHead(c.listHandle)->count;
        const long long cash = settings.cashDimes * 10LL + settings.cashCents;
        PutAwayTrick(flow);
        for (int trick = 1; trick <= 10 && !flow.IsGameOver(); ++trick) {
            const int leader = c.dealState->trickLeader;
            int cards[3] = {};
            for (int n = 0; n < 3; ++n) {
                const int seat = flow.SeatToMove();
                ASSERT_EQ(seat, (leader + n) % 3);
                std::multiset<int> hand;
                std::uint8_t row[10] = {};
                c.CopyHand(row, seat);
                for (std::uint8_t card : row)
                    if (card)
                        hand.insert(card);
                const int led = n ? cards[leader] : 0;
                const auto legal = std::find_if(hand.begin(), hand.end(), [&](int card) {
                    return rules.IsLegal(hand, led, card);
                });
                ASSERT_NE(legal, hand.end());
                cards[seat] = *legal;
                EXPECT_FALSE(flow.IsBooked()) << "trick " << trick;
                ASSERT_TRUE(flow.Apply(SkatMove::Card(seat, cards[seat])));
                const SkatFlowEventKind last = flow.Events().back().kind;
                if (n < 2)
                    EXPECT_EQ(last, SkatFlowEventKind::kCardPlayed) << "trick " << trick;
            }
            const int winner = rules.Winner(leader, cards);
            const std::vector<SkatFlowEvent>& events = flow.Events();
            const auto won = std::find_if(events.rbegin(), events.rend(), [](const auto& e) {
                return e.kind == SkatFlowEventKind::kTrickWon;
            });
            ASSERT_NE(won, events.rend()) << "trick " << trick;
            EXPECT_EQ(won->seat, winner) << "trick " << trick;
            EXPECT_EQ(c.dealState->trickLeader, winner) << "trick " << trick;
            for (int seat = 0; seat < 3; ++seat)
                EXPECT_EQ(FromSkatRankOrder(c.dealState->trickCards[seat]), cards[seat])
                    << "trick " << trick << ": the trick stays until it is put away";
            EXPECT_EQ(flow.SeatToMove(), -1);
            EXPECT_FALSE(flow.Apply(SkatMove::Card(winner, FirstCardOf(c, winner))))
                << "trick " << trick << ": a card on the trick not put away";
            if (flow.IsGameOver())
                break;
            PutAwayTrick(flow);
            for (int seat = 0; seat < 3; ++seat)
                EXPECT_EQ(c.dealState->trickCards[seat], 0) << "put away";
        }
        ASSERT_TRUE(flow.IsGameOver());
        ASSERT_TRUE(flow.IsBooked());
        EXPECT_EQ(SkatScoreHead(c.listHandle)->count, listed + 1);
        const std::vector<SkatFlowEvent>& events = flow.Events();
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const auto& e) { return e.kind == SkatFlowEventKind::kBooked; }),
                  1);
        ASSERT_EQ(events.back().kind, SkatFlowEventKind::kBooked);
        EXPECT_EQ(events[events.size() - 2].kind, SkatFlowEventKind::kTrickWon);
        EXPECT_EQ(events.back().seat, LastSkatScoreRecord(c.listHandle)->declarer);
        EXPECT_EQ(events.back().value, c.lastBookedValue);
        // The money, once: in a declared game the declarer's value over the next seat's, times
        // the stake, twice to the player as declarer, paid once by the player as a defender.
        EXPECT_TRUE(flow.Booking().gameBooked && flow.Booking().moneyBooked);
        const long long moved = settings.cashDimes * 10LL + settings.cashCents - cash;
        EXPECT_EQ(flow.Booking().cashChange, moved);
        if (c.dealState->gameType != kSkatRamsch) {
            const SkatScoreRecord& record = *LastSkatScoreRecord(c.listHandle);
            const int declarer = record.declarer;
            const long long d =
                (record.seatValue[declarer] - record.seatValue[NextSkatSeat(declarer)]) *
                static_cast<long long>(settings.roomStake);
            EXPECT_EQ(moved, declarer == 0 ? 2 * d : -d);
        }
        SkatComputerChooser computer;
        EXPECT_EQ(flow.PlayUntil(computer), SkatPlayEnd::kGameEnd) << "played on";
        EXPECT_FALSE(flow.Apply(SkatMove::GiveUp(0, kSkatGiveUpTricks))) << "ended twice";
        EXPECT_EQ(SkatScoreHead(c.listHandle)->count, listed + 1);
        EXPECT_EQ(settings.cashDimes * 10LL + settings.cashCents - cash, moved);
        ++booked;
        flow.StartDeal(false);
        EXPECT_FALSE(flow.IsBooked()) << "a new deal";
        EXPECT_FALSE(flow.Booking().gameBooked) << "a new deal";
    }
    EXPECT_GT(booked, 6);
}

// A game ended early (given up, a misplay) is ended and booked by the move itself, once, with
// the value the rules give; a second end is refused. A flow whose deal is booked at the table
// that runs it ends the game but books nothing, and takes the reported result.
TEST(SkatTableFlowTest, AGameEndedEarlyIsBookedByTheMoveThatEndsIt) {
    for (const skat_early_ends::Case& game : skat_early_ends::Cases()) {
        for (int declarer = 0; declarer < 3; ++declarer) {
            SCOPED_TRACE(std::string(game.name) + ", declarer " + std::to_string(declarer));
            FlowTable t;
            skat_early_ends::LayOut(t.c, game, declarer);
            const int seat = game.declarerEnds ? declarer : PreviousSkatSeat(declarer);
            const int before = SkatScoreHead(t.c.listHandle)->count;
            const SkatMove end = SkatMove::GiveUp(seat, game.kind);
            EXPECT_TRUE(t.flow.IsLegal(end));
            ASSERT_TRUE(t.flow.Apply(end));
            ASSERT_EQ(SkatScoreHead(t.c.listHandle)->count, before + 1);
            EXPECT_EQ(LastSkatScoreRecord(t.c.listHandle)->seatValue[declarer], game.booked);
            EXPECT_EQ(t.flow.Stage(), SkatFlowStage::kGameEnd);
            EXPECT_TRUE(t.flow.IsBooked());
            EXPECT_FALSE(t.flow.Apply(SkatMove::GiveUp(seat, game.kind))) << "ended twice";
            EXPECT_TRUE(t.flow.LegalMoves(seat).empty());
            EXPECT_EQ(SkatScoreHead(t.c.listHandle)->count, before + 1);
            ASSERT_FALSE(t.flow.Events().empty());
            EXPECT_EQ(t.flow.Events().back().kind, SkatFlowEventKind::kBooked);
        }
    }
    // The table that runs the deal books it: here the move only ends the game.
    FlowTable t;
    skat_early_ends::LayOut(t.c, skat_early_ends::Cases()[0], 0);
    t.flow.SetBookedElsewhere(true);
    const int before = SkatScoreHead(t.c.listHandle)->count;
    ASSERT_TRUE(t.flow.Apply(SkatMove::GiveUp(0, kSkatGiveUpTricks)));
    EXPECT_TRUE(t.flow.DeclarerGaveUp());
    EXPECT_EQ(t.flow.Stage(), SkatFlowStage::kGameEnd);
    EXPECT_EQ(SkatScoreHead(t.c.listHandle)->count, before);
    EXPECT_FALSE(t.flow.IsBooked());
}

// Before its game is declared the declarer may give it up (offered as its move); a seat that
// is not to move is offered nothing, and nobody may end a game that is over.
TEST(SkatTableFlowTest, GivingUpIsOfferedToTheDeclarerBeforeItsDeclaration) {
    int tried = 0;
    for (unsigned seed = 1; seed <= 20 && tried < 3; ++seed) {
        FlowTable t;
        t.c.SetSeatKinds(1, 1, 1);
        t.flow.SetComputerSeats(true, true, true);
        SeedRandom(seed);
        t.flow.StartDeal(false);
        RunComputerBids(t.flow);
        if (t.flow.Auction().GetAuctionOutcome() < 0)
            continue;
        ++tried;
        const int declarer = t.c.dealState->declarerSeat;
        ASSERT_EQ(t.flow.Stage(), SkatFlowStage::kDeclaration);
        for (int seat = 0; seat < 3; ++seat) {
            const std::vector<SkatMove> moves = t.flow.LegalMoves(seat);
            const bool offered = std::any_of(moves.begin(), moves.end(), [](const SkatMove& m) {
                return m.kind == SkatMoveKind::kGiveUp;
            });
            EXPECT_EQ(offered, seat == declarer) << seed << " seat " << seat;
        }
        const int before = SkatScoreHead(t.c.listHandle)->count;
        ASSERT_TRUE(t.flow.Apply(SkatMove::GiveUp(declarer, kSkatGiveUpTricks))) << seed;
        EXPECT_TRUE(t.flow.DeclarerGaveUp());
        ASSERT_EQ(SkatScoreHead(t.c.listHandle)->count, before + 1);
        EXPECT_LT(LastSkatScoreRecord(t.c.listHandle)->seatValue[declarer], 0) << seed;
        EXPECT_EQ(t.c.dealState->declarerSeat, declarer) << "the auction's declarer gave up";
    }
    EXPECT_EQ(tried, 3);
}

// A seat that ends the game while the auction runs takes the game and gives it up: it is the
// declarer of the lost game booked, whoever the deal's earlier declarer was.
TEST(SkatTableFlowTest, GivingUpInTheAuctionTakesTheGameAndLosesIt) {
    for (int seat = 0; seat < 3; ++seat) {
        for (int stale = 0; stale < 3; ++stale) {
            SCOPED_TRACE(std::to_string(seat) + " after " + std::to_string(stale));
            FlowTable t;
            SeedRandom(7);
            t.flow.StartDeal(false);
            ASSERT_EQ(t.flow.Stage(), SkatFlowStage::kAuction);
            t.c.dealState->declarerSeat = static_cast<std::uint8_t>(stale);
            t.c.dealState->handGame = 1; // left over: the seat gives up a game with the skat
            const int before = SkatScoreHead(t.c.listHandle)->count;
            ASSERT_TRUE(t.flow.Apply(SkatMove::GiveUp(seat, kSkatGiveUpTricks)));
            EXPECT_TRUE(t.flow.DeclarerGaveUp());
            EXPECT_EQ(t.c.dealState->declarerSeat, seat);
            EXPECT_EQ(t.c.dealState->handGame, 0) << "the auction closed with the seat";
            ASSERT_EQ(SkatScoreHead(t.c.listHandle)->count, before + 1);
            EXPECT_EQ(LastSkatScoreRecord(t.c.listHandle)->declarer, seat);
            EXPECT_LT(LastSkatScoreRecord(t.c.listHandle)->seatValue[seat], 0);
        }
    }
}

// A claim that stands gives the claimer's side the rest: a declarer's claim makes a defender
// concede, a defender's claim makes the declarer give up. A claim the computer's play reports
// waits for the answer of the person on the other side, who concedes through the door.
TEST(SkatTableFlowTest, AClaimThatStandsGivesTheClaimersSideTheRest) {
    const skat_early_ends::Case game = skat_early_ends::Cases()[0]; // 40 : 50 in Clubs
    for (int claimer = 0; claimer < 3; ++claimer) {
        SCOPED_TRACE(claimer);
        FlowTable t;
        skat_early_ends::LayOut(t.c, game, 1);
        const int declarer = 1;
        EXPECT_EQ(t.flow.ConcedingSeatOfClaim(claimer),
                  claimer == declarer ? 2 : declarer);
        ASSERT_TRUE(t.flow.Apply(SkatMove::Claim(claimer, 0)));
        ASSERT_TRUE(t.flow.IsBooked());
        const int booked = LastSkatScoreRecord(t.c.listHandle)->seatValue[declarer];
        if (claimer == declarer)
            EXPECT_GT(booked, 0) << "the declarer takes the rest";
        else
            EXPECT_EQ(booked, skat_early_ends::ClubsValue(40)) << "the defenders take the rest";
    }
    // Reported by the computer's play: the person (seat 0) on the other side is asked; beside
    // a claiming defender against a computer declarer it is told and the claim stands.
    struct Reported {
        int declarer, claimer;
        SkatClaimAnswer answer;
    } reported[] = {
        {1, 1, SkatClaimAnswer::kAskPerson},
        {0, 2, SkatClaimAnswer::kAskPerson},
        {1, 2, SkatClaimAnswer::kStands},
    };
    for (const Reported& r : reported) {
        SCOPED_TRACE(r.claimer);
        FlowTable t;
        skat_early_ends::LayOut(t.c, game, r.declarer);
        EXPECT_EQ(t.flow.AnswerToReportedClaim(r.claimer, 0), r.answer);
        const int before = SkatScoreHead(t.c.listHandle)->count;
        const bool concedes = r.answer != SkatClaimAnswer::kPlayOn;
        ASSERT_EQ(t.flow.Apply(SkatMove::Concede(0, r.claimer)), concedes);
        EXPECT_EQ(SkatScoreHead(t.c.listHandle)->count, before + 1);
        const int booked = LastSkatScoreRecord(t.c.listHandle)->seatValue[r.declarer];
        if (r.claimer == r.declarer)
            EXPECT_GT(booked, 0) << "the declarer takes the rest";
        else
            EXPECT_EQ(booked, skat_early_ends::ClubsValue(40)) << "the defenders take the rest";
        EXPECT_EQ(t.c.claimer, r.claimer) << "the claimer is noted";
    }
    FlowTable t;
    skat_early_ends::LayOut(t.c, game, 0);
    t.c.claimActive = 1;
    EXPECT_EQ(t.flow.AnswerToReportedClaim(1, 0), SkatClaimAnswer::kPlayOn)
        << "a claim is recorded already";
    EXPECT_FALSE(t.flow.Apply(SkatMove::Concede(0, 1)));
    EXPECT_FALSE(t.flow.IsBooked());
}

// Who may claim the rest: the declarer of a declared game that is no Ramsch, when it leads to
// an empty trick or its trick waits to be put away, and no claim is recorded yet.
TEST(SkatTableFlowTest, OnlyTheDeclarerAtItsLeadOrAWaitingTrickMayClaimTheRest) {
    const skat_early_ends::Case game = skat_early_ends::Cases()[0];
    constexpr int kDeclarer = 1;
    struct Row {
        const char* what;
        int seat;
        int leader;         // the seat that leads the current trick
        int cardsInTrick;   // cards on the table, from the leader
        bool trickWaiting;  // the full trick waits for Put Away
        bool ramsch, claimed;
        bool may;
    } rows[] = {
        {"the declarer leads to an empty trick", kDeclarer, kDeclarer, 0, false, false, false, true},
        {"a defender at its lead", 2, 2, 0, false, false, false, false},
        {"a defender, its trick waiting", 0, kDeclarer, 0, true, false, false, false},
        {"the declarer in the middle of a trick", kDeclarer, kDeclarer, 1, false, false, false,
         false},
        {"the declarer before its card in a defender's trick", kDeclarer, 2, 1, false, false,
         false, false},
        {"the declarer with its trick waiting", kDeclarer, 2, 0, true, false, false, true},
        {"a claim is recorded already", kDeclarer, kDeclarer, 0, false, false, true, false},
        {"no claim in a Ramsch", kDeclarer, kDeclarer, 0, false, true, false, false},
        {"no seat", 3, kDeclarer, 0, false, false, false, false},
        {"no seat", -1, kDeclarer, 0, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FlowTable t;
        skat_early_ends::LayOut(t.c, game, kDeclarer);
        SkatDealState& state = *t.c.dealState;
        state.trickLeader = static_cast<std::uint8_t>(row.leader);
        for (int i = 0; i < row.cardsInTrick; ++i)
            state.trickCards[(row.leader + i) % 3] = static_cast<std::uint8_t>(1 + i);
        if (row.ramsch)
            state.gameType = kSkatRamsch;
        t.c.claimActive = row.claimed ? 1 : 0;
        EXPECT_EQ(t.flow.MayClaimRest(row.seat, row.trickWaiting), row.may);
    }
}

// Contra and Re at every table: Contra by a defender, then Re by the declarer, once each, in a
// declared game that is not a Ramsch, up to the end of the first trick; a defender only after
// taking part in the bidding (a bid or a hold of its own, or the dealer once somebody bid)
// unless Contra may come without a bid; nothing when Contra is off.
TEST(SkatTableFlowTest, TheRuleOfContraAndRe) {
    struct Case {
        const char* name;
        int seat;            // who asks (the declarer is seat 1, the dealer seat 2)
        int limit;           // the asking seat's limit: what it bid or held (17: nothing)
        int bid;             // the auction's final bid
        int trick;           // the trick number
        int contra, re;      // said so far
        bool contraOn, withoutBid, ramsch;
        bool allowed;
    };
    const Case cases[] = {
        {"a defender who bid, first trick", 0, 20, 20, 1, 0, 0, true, false, false, true},
        {"a defender who never bid", 0, 17, 20, 1, 0, 0, true, false, false, false},
        {"... unless Contra needs no bid", 0, 17, 20, 1, 0, 0, true, true, false, true},
        {"the dealer once somebody bid", 2, 17, 20, 1, 0, 0, true, false, false, true},
        {"after the first trick", 0, 20, 20, 2, 0, 0, true, false, false, false},
        {"a second Contra", 0, 20, 20, 1, 1, 0, true, false, false, false},
        {"Contra off", 0, 20, 20, 1, 0, 0, false, true, false, false},
        {"in Ramsch", 0, 20, 20, 1, 0, 0, true, true, true, false},
        {"the declarer before Contra", 1, 20, 20, 1, 0, 0, true, true, false, false},
        {"the declarer's Re after Contra", 1, 20, 20, 1, 1, 0, true, false, false, true},
        {"a second Re", 1, 20, 20, 1, 1, 1, true, true, false, false},
    };
    for (const Case& k : cases) {
        FlowTable t;
        t.settings.skatContraOn = k.contraOn ? 1 : 0;
        t.settings.skatContraWithoutBid = k.withoutBid ? 1 : 0;
        SeedRandom(5);
        t.c.NewDeal(false);
        t.c.dealer = 2;
        t.c.bid = static_cast<std::int16_t>(k.bid);
        t.c.EndBidding(1, false);
        t.c.gameDeclared = 1;
        t.c.dealState->gameType = k.ramsch ? kSkatRamsch : kSkatGrand;
        t.c.dealState->trickNumber = static_cast<std::uint8_t>(k.trick);
        for (int seat = 0; seat < 3; ++seat)
            t.c.bidLimits[seat] = 17;
        t.c.bidLimits[k.seat] = static_cast<std::int16_t>(k.limit);
        t.c.contra = static_cast<std::int16_t>(k.contra);
        t.c.re = static_cast<std::int16_t>(k.re);
        EXPECT_EQ(t.flow.MaySayContra(k.seat), k.allowed) << k.name;
        const int contraBefore = t.c.contra, reBefore = t.c.re;
        EXPECT_EQ(t.flow.Apply(SkatMove::Contra(k.seat)), k.allowed) << k.name;
        if (!k.allowed) {
            EXPECT_EQ(t.c.contra, contraBefore) << k.name;
            EXPECT_EQ(t.c.re, reBefore) << k.name;
            // Under the pub's house rule that offers Contra at any time it stands all the same
            // and costs the game: the seat gives it up without question, and the flow books it.
            EXPECT_FALSE(t.flow.ContraLoses(k.seat)) << k.name << ": no house rule";
            const std::uint8_t storyMode = gStoryMode;
            gStoryMode = 1;
            t.settings.pubState[1] = 1 << 1;
            const int games = SkatScoreHead(t.c.listHandle)->count;
            EXPECT_TRUE(t.flow.ContraLoses(k.seat)) << k.name;
            EXPECT_TRUE(t.flow.Apply(SkatMove::Contra(k.seat))) << k.name;
            gStoryMode = storyMode;
            EXPECT_EQ(t.c.contra, 1) << k.name;
            EXPECT_EQ(t.c.re, contraBefore ? 1 : reBefore) << k.name;
            EXPECT_EQ(t.flow.Stage(), SkatFlowStage::kGameEnd) << k.name;
            ASSERT_FALSE(t.flow.Events().empty());
            EXPECT_EQ(t.flow.Events().back().kind, SkatFlowEventKind::kBooked) << k.name;
            EXPECT_EQ(SkatScoreHead(t.c.listHandle)->count, games + 1) << k.name;
            EXPECT_FALSE(t.flow.Apply(SkatMove::GiveUp(k.seat, kSkatGiveUpTricks))) << k.name;
        }
    }
}

// A Ramsch whose result another table reports (the director's table, at which this one is a
// seat) books every seat that pays, not only the seat the report names: with "each pays" every
// seat with card points pays them, doubled when one seat took none. Seeded deals in which all
// three computer seats pass.
TEST(SkatTableFlowTest, AReportedRamschBooksEverySeatThatPays) {
    int ramsches = 0;
    for (unsigned seed = 1; seed <= 400 && ramsches < 4; ++seed) {
        SettingsBody settings = skat_hands::TableSettings(10, 10);
        settings.skatRamschOnPass = 1;
        settings.skatRamschEachPays = 1;
        settings.skatRamschCountPoints = 1;
        SkatController c;
        SkatTableFlow flow{&c};
        c.Initialize(&settings, 0);
        c.SetSeatKinds(1, 1, 1);
        flow.SetComputerSeats(true, true, true);
        flow.SetBookedElsewhere(true); // the result comes from the table that runs the deal
        SeedRandom(seed);
        flow.StartDeal(false);
        RunComputerBids(flow);
        // The end of the auction and the Ramsch as the table that runs the deal tells them.
        if (flow.Auction().GetAuctionOutcome() != kSkatAuctionAllPassed ||
            !flow.Apply(SkatMove::AuctionOutcome(kSkatAuctionAllPassed)) ||
            !flow.Apply(SkatMove::Declaration(0, 0, 0, 0, false)) ||
            c.dealState->gameType != kSkatRamsch)
            continue;
        PutAwayTrick(flow);
        while (!flow.IsGameOver()) {
            ASSERT_NE(PlayComputerCards(flow), skat_flow_steps::kNoCardPlayed) << seed;
            PutAwayTrick(flow);
        }
        int owners = 0, loser = 0;
        std::int16_t cardPoints[3];
        for (int seat = 0; seat < 3; ++seat) {
            cardPoints[seat] = c.dealState->cardPoints[seat];
            owners += cardPoints[seat] > 0;
            if (cardPoints[seat] > cardPoints[loser])
                loser = seat;
        }
        if (owners == 1)
            continue; // one seat took every trick: it wins, nobody else pays
        ++ramsches;
        // The report names the loser with what it pays.
        SkatGameResult result = c.ResultFigures();
        result.declarer = loser;
        result.value = -cardPoints[loser] * (owners == 2 ? 2 : 1);
        ASSERT_TRUE(flow.Apply(result));
        const SkatScoreHeader& head = *SkatScoreHead(c.listHandle);
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(head.total[seat], -cardPoints[seat] * (owners == 2 ? 2 : 1))
                << "seed " << seed << " seat " << seat;
    }
    EXPECT_EQ(ramsches, 4) << "deals in which every seat passed";
}

} // namespace

namespace {

// A table where every seat is a person's: the test makes every move through the door.
struct PersonsTable : FlowTable {
    explicit PersonsTable(int dealer) {
        c.SetSeatKinds(0, 0, 0);
        flow.SetComputerSeats(false, false, false);
        SeedRandom(7);
        c.NewDeal(false);
        c.dealer = static_cast<std::int16_t>(dealer);
        flow.BeginAuction();
    }
};

// One line of an auction and what every seat's table shows after it, by role: forehand (F),
// middlehand (M), rearhand (R); '-' nobody.
struct TurnRow {
    const char* what;
    std::vector<std::pair<char, int>> moves; // role, code, applied in order before the check
    char toMove, bidder, listener; // bidder and listener while the auction is open
    bool answerDue, rearhandWaits, forehandAlone;
    char outcome; // a role, 'P' all passed, '-' open
};

}  // namespace

// Whose turn it is in the auction at each stage, for every dealer and as every seat's table
// sees it, against the rules: middlehand bids to forehand while rearhand waits; the survivor
// then hears rearhand; forehand alone with nobody bid takes the game at 18 or passes. The
// seats come from the dealer by the rules (forehand after the dealer, rearhand the dealer),
// and a seat's table counts them from itself (the seat after it is 1, the one before 2).
TEST(SkatTableFlowTest, EverySeatsTableSeesTheTurnsOfTheAuctionAsTheRulesGiveThem) {
    const std::vector<TurnRow> rows = {
        {"the start", {}, 'M', 'M', 'F', false, true, false, '-'},
        {"middlehand bids 18", {{'M', 18}}, 'F', 'M', 'F', true, true, false, '-'},
        {"forehand holds", {{'M', 18}, {'F', kSkatBidHolds}}, 'M', 'M', 'F', false, true, false,
         '-'},
        {"middlehand passes: rearhand bids to forehand",
         {{'M', 18}, {'F', kSkatBidHolds}, {'M', kSkatBidderPasses}}, 'R', 'R', 'F', false,
         false, false, '-'},
        {"forehand passes: rearhand bids to middlehand",
         {{'M', 18}, {'F', kSkatListenerPasses}}, 'R', 'R', 'M', false, false, false, '-'},
        {"rearhand bids 20 to middlehand",
         {{'M', 18}, {'F', kSkatListenerPasses}, {'R', 20}}, 'M', 'R', 'M', true, false, false,
         '-'},
        {"middlehand passes: rearhand wins",
         {{'M', 18}, {'F', kSkatListenerPasses}, {'R', 20}, {'M', kSkatListenerPasses}}, '-',
         '-', '-', false, false, false, 'R'},
        {"rearhand passes: the survivor wins",
         {{'M', 18}, {'F', kSkatBidHolds}, {'M', kSkatBidderPasses}, {'R', kSkatBidderPasses}},
         '-', '-', '-', false, false, false, 'F'},
        {"nobody bids: forehand alone",
         {{'M', kSkatBidderPasses}, {'R', kSkatBidderPasses}}, 'F', '-', 'F', false, false, true,
         '-'},
        {"forehand alone takes the game at 18",
         {{'M', kSkatBidderPasses}, {'R', kSkatBidderPasses}, {'F', 18}}, '-', '-', '-', false,
         false, false, 'F'},
        {"forehand alone passes too",
         {{'M', kSkatBidderPasses}, {'R', kSkatBidderPasses}, {'F', kSkatBidderPasses}}, '-',
         '-', '-', false, false, false, 'P'},
    };
    for (int dealer = 0; dealer < 3; ++dealer) {
        const int forehand = (dealer + 1) % 3, middlehand = (dealer + 2) % 3;
        auto seatOf = [&](char role) {
            return role == 'F' ? forehand : role == 'M' ? middlehand : role == 'R' ? dealer : -1;
        };
        for (const TurnRow& row : rows) {
            SCOPED_TRACE(std::string(row.what) + ", dealer " + std::to_string(dealer));
            PersonsTable t(dealer);
            for (const auto& [role, code] : row.moves) {
                const int seat = seatOf(role);
                // Out of turn the same move is refused.
                for (int other = 0; other < 3; ++other)
                    if (other != seat)
                        EXPECT_FALSE(t.flow.Apply(SkatMove::Bid(other, code)));
                ASSERT_TRUE(t.flow.Apply(SkatMove::Bid(seat, code)));
            }
            for (int own = 0; own < 3; ++own) {
                SCOPED_TRACE("seen from seat " + std::to_string(own));
                const SkatSeatView view(t.flow, own);
                auto viewOf = [&](char role) {
                    const int seat = seatOf(role);
                    return seat < 0 ? -1 : (seat - own + 3) % 3;
                };
                EXPECT_EQ(view.AuctionSeatToMove(), viewOf(row.toMove));
                if (row.outcome == '-') { // after the end they name the last pair only
                    EXPECT_EQ(view.Bidder(), viewOf(row.bidder));
                    EXPECT_EQ(view.Listener(), viewOf(row.listener));
                }
                EXPECT_EQ(view.AwaitsAnswer(), row.answerDue);
                EXPECT_EQ(view.IsForehandAlone(), row.forehandAlone);
                EXPECT_EQ(view.IsWaiting(viewOf('R')), row.rearhandWaits);
                EXPECT_FALSE(view.IsWaiting(viewOf('F')) || view.IsWaiting(viewOf('M')));
                // The move due addresses the seat it answers or bids to; forehand alone none.
                const char counterpart = row.toMove == '-' || row.forehandAlone ? '-'
                                         : row.answerDue ? row.bidder : row.listener;
                EXPECT_EQ(view.Counterpart(), viewOf(counterpart));
                const int outcome = row.outcome == 'P'   ? kSkatAuctionAllPassed
                                    : row.outcome == '-' ? kSkatAuctionOpen
                                                         : viewOf(row.outcome);
                EXPECT_EQ(view.Outcome(), outcome);
                EXPECT_EQ(view.Stage(), row.outcome == '-' ? SkatFlowStage::kAuction
                                                           : SkatFlowStage::kDeclaration);
                EXPECT_EQ(view.Roles().forehand, viewOf('F'));
                EXPECT_EQ(view.Roles().rearhand, viewOf('R'));
            }
        }
    }
}

// A person's bid or hold through the door is what it has shown: its limit for the player
// window and for the rule that Contra needs a part in the bidding; a pass shows nothing.
TEST(SkatTableFlowTest, APersonsBidOrHoldThroughTheDoorIsItsShownLimit) {
    PersonsTable t(2); // forehand 0, middlehand 1, rearhand 2
    EXPECT_EQ(t.c.bidLimits[0], 0);
    EXPECT_EQ(t.c.bidLimits[1], 0);
    ASSERT_TRUE(t.flow.Apply(SkatMove::Bid(1, 20)));
    EXPECT_EQ(t.c.bidLimits[1], 20);
    ASSERT_TRUE(t.flow.Apply(SkatMove::Bid(0, kSkatBidHolds)));
    EXPECT_EQ(t.c.bidLimits[0], 20);
    ASSERT_TRUE(t.flow.Apply(SkatMove::Bid(1, kSkatBidderPasses)));
    EXPECT_EQ(t.c.bidLimits[1], 20) << "a pass keeps what the seat showed";
    ASSERT_TRUE(t.flow.Apply(SkatMove::Bid(2, kSkatBidderPasses)));
    EXPECT_EQ(t.c.bidLimits[2], 0);
    EXPECT_TRUE(t.c.TookPartInBidding(0));
    EXPECT_TRUE(t.c.TookPartInBidding(1));
    EXPECT_TRUE(t.c.TookPartInBidding(2)) << "the dealer with a bid made";
}

// The Null games a declarer may choose, against the rules' values (Null 23, Null Hand 35, Null
// Ouvert 46, Null Ouvert Hand 59): the hand variants only in a hand game, the others only with
// the skat taken, each only while its value reaches the bid.
TEST(SkatTableFlowTest, TheNullGamesOfferedAreThoseThatReachTheBid) {
    constexpr int kValues[4] = {23, 35, 46, 59};
    for (const bool hand : {false, true}) {
        for (int i = 1; i < gBidValueCount; ++i) {
            const int bid = gBidValues[i];
            FlowTable t;
            SeedRandom(3);
            t.c.NewDeal(false);
            t.c.bid = static_cast<std::int16_t>(bid);
            t.c.dealState->handGame = hand ? 1 : 0;
            for (int variant = 0; variant < 4; ++variant) {
                const bool handVariant = variant % 2 == 1;
                EXPECT_EQ(t.flow.OffersNullGame(variant),
                          handVariant == hand && kValues[variant] >= bid)
                    << "variant " << variant << " at " << bid << (hand ? " by hand" : "");
            }
        }
    }
}
