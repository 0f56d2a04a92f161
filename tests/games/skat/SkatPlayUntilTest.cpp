// The Skat flow's own loop (PlayUntil) over seeded deals: a chooser that stops at the person's
// seat is stopped exactly when that seat's card is due (the leader of each trick, the reference
// winner of the one before, says when), every closed trick is told once before it is put away,
// a refused or missing move ends the loop with nothing changed, and a table of computer seats
// is played from the auction to one booking.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SkatAuctionReference.h"
#include "SkatSeries.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace skat_play_until {

// Seat 0 is a person's; a passed deal is played as Ramsch unless the test says otherwise.
struct LoopTable {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController c;
    SkatTableFlow flow{&c};
    explicit LoopTable(bool person, bool ramschOnPass = true) {
        settings.skatRamschOnPass = ramschOnPass ? 1 : 0;
        c.Initialize(&settings, 0);
        c.SetSeatKinds(person ? 0 : 1, 1, 1);
        flow.SetComputerSeats(!person, true, true);
    }
};

int CountEvents(const SkatTableFlow& flow, SkatFlowEventKind kind) {
    int n = 0;
    for (const SkatFlowEvent& event : flow.Events())
        n += event.kind == kind;
    return n;
}

// The move of the person at seat 0 that the flow lists first of the kind (a pass in the
// auction: the person never bids), or none.
bool FirstMove(const SkatTableFlow& flow, SkatMoveKind kind, SkatMove* move) {
    for (const SkatMove& m : flow.LegalMoves(0))
        if (m.kind == kind && (kind != SkatMoveKind::kBid || m.value == kSkatListenerPasses ||
                               m.value == kSkatBidderPasses)) {
            *move = m;
            return true;
        }
    return false;
}

// What the loop told, in order: a seat's card, or a closed trick with its cards and winner.
struct Told {
    bool trick = false;
    int seat = -1; // the card's seat, or the trick's winner
    int cards[3] = {};
};

// The computer plays every seat but the person's: it passes in the auction, and play stops
// when its card is due.
struct StopAtPerson : SkatChooser {
    std::vector<Told> told;
    SkatChoice Choose(SkatTableFlow& flow, int seat) override {
        if (seat != 0)
            return SkatChoice::Computer();
        SkatMove pass;
        if (flow.Stage() == SkatFlowStage::kAuction && FirstMove(flow, SkatMoveKind::kBid, &pass))
            return SkatChoice::Move(pass);
        return SkatChoice::Stop();
    }
    bool Moved(SkatTableFlow& flow, const SkatPlayed& played) override {
        if (played.stage == SkatFlowStage::kTrickPlay) {
            EXPECT_NE(played.card, 0);
            EXPECT_EQ(played.card,
                      FromSkatRankOrder(flow.Controller()->dealState->trickCards[played.seat]));
            told.push_back({false, played.seat, {}});
        }
        return true;
    }
    bool TrickClosed(SkatTableFlow& flow, int winner) override {
        // Told while the trick still lies on the table, taken by its winner.
        const SkatDealState& s = *flow.Controller()->dealState;
        EXPECT_TRUE(flow.Controller()->IsTrickTaken());
        EXPECT_EQ(s.trickLeader, winner);
        Told trick{true, winner, {}};
        for (int seat = 0; seat < 3; ++seat)
            trick.cards[seat] = FromSkatRankOrder(s.trickCards[seat]);
        told.push_back(trick);
        return true;
    }
};

TEST(SkatPlayUntil, StopsExactlyAtThePersonsCardAndTellsEveryTrickOnce) {
    LoopTable t(true);
    int played = 0;
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        SeedRandom(seed);
        t.flow.StartDeal(false);
        // Forehand leads the first trick.
        int leader = t.c.dealState->trickLeader;
        StopAtPerson seats;
        // The auction and the declaration: the person passes, so play stops first at its card.
        SkatPlayEnd end = t.flow.PlayUntil(seats);
        if (end == SkatPlayEnd::kGameEnd && !t.c.gameDeclared)
            continue; // the computer declarer gave its game up
        ASSERT_TRUE(t.c.gameDeclared) << "seed " << seed;
        ++played;
        const SkatDealState& s = *t.c.dealState;
        skat_series::Rules rules;
        rules.gameType = s.gameType;
        rules.trumpSuit = s.workRecord.trumpSuit;
        // The loop's moves replayed against the turn: the seats from the leader, a full trick
        // to the reference winner, who leads the next.
        int down = 0, tricks = 0;
        for (int call = 0; call < 12; ++call) {
            for (const Told& step : seats.told) {
                if (step.trick) {
                    ASSERT_EQ(down, 3) << "seed " << seed << " trick " << tricks;
                    EXPECT_EQ(step.seat, rules.Winner(leader, step.cards))
                        << "seed " << seed << " trick " << tricks;
                    leader = step.seat;
                    down = 0;
                    ++tricks;
                } else {
                    ASSERT_LT(down, 3);
                    EXPECT_EQ(step.seat, (leader + down) % 3) << "seed " << seed;
                    EXPECT_NE(step.seat, 0) << "the loop played the person's card";
                    ++down;
                }
            }
            seats.told.clear();
            if (end == SkatPlayEnd::kGameEnd)
                break;
            ASSERT_EQ(end, SkatPlayEnd::kStopped) << "seed " << seed;
            // Stopped exactly at the person's turn: every seat before it in the trick played.
            ASSERT_EQ(t.flow.SeatToMove(), 0);
            ASSERT_EQ((leader + down) % 3, 0) << "seed " << seed << " trick " << tricks;
            EXPECT_EQ(s.trickCards[0], 0);
            SkatMove card;
            ASSERT_TRUE(FirstMove(t.flow, SkatMoveKind::kCard, &card));
            ASSERT_TRUE(t.flow.Apply(card));
            ++down; // the trick it fills is told by the next call
            end = t.flow.PlayUntil(seats);
        }
        ASSERT_EQ(end, SkatPlayEnd::kGameEnd) << "seed " << seed;
        EXPECT_EQ(tricks, CountEvents(t.flow, SkatFlowEventKind::kTrickWon)) << "seed " << seed << ": a trick told twice or never";
        EXPECT_EQ(CountEvents(t.flow, SkatFlowEventKind::kBooked), 1) << "seed " << seed;
        // Called again at the game's end: nothing more is told or done.
        const std::size_t events = t.flow.Events().size();
        EXPECT_EQ(t.flow.PlayUntil(seats), SkatPlayEnd::kGameEnd);
        EXPECT_TRUE(seats.told.empty());
        EXPECT_EQ(t.flow.Events().size(), events);
    }
    EXPECT_GT(played, 100);
}

// What a refused or missing move must leave alone.
struct Snapshot {
    std::vector<std::uint8_t> deal;
    std::size_t moves = 0, events = 0;
    int bid = 0, declared = 0, toMove = -1;
    explicit Snapshot(const LoopTable& t) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(t.c.dealState);
        deal.assign(bytes, bytes + sizeof(SkatDealState));
        moves = t.flow.Auction().Moves().size();
        events = t.flow.Events().size();
        bid = t.c.bid;
        declared = t.c.gameDeclared;
        toMove = t.flow.SeatToMove();
    }
    bool operator==(const Snapshot&) const = default;
};

// Answers seat 0 with the choice given, the computer for the others.
struct AnswerPerson : SkatChooser {
    SkatChoice answer;
    SkatChoice Choose(SkatTableFlow&, int seat) override {
        return seat == 0 ? answer : SkatChoice::Computer();
    }
};

TEST(SkatPlayUntil, ARefusedOrMissingMoveEndsTheLoopWithNothingChanged) {
    LoopTable t(true);
    int cases = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        t.flow.StartDeal(false);
        AnswerPerson person;
        if (t.flow.Stage() == SkatFlowStage::kAuction && t.flow.SeatToMove() != 0) {
            // The person's auction move is due once the computer seats before it have moved.
            person.answer = SkatChoice::Stop();
            ASSERT_EQ(t.flow.PlayUntil(person), SkatPlayEnd::kStopped);
        }
        ASSERT_EQ(t.flow.SeatToMove(), 0) << "seed " << seed;
        // The computer has no move for a person's seat; a bid below the bid is refused.
        const Snapshot before(t);
        person.answer = SkatChoice::Computer();
        EXPECT_EQ(t.flow.PlayUntil(person), SkatPlayEnd::kNoMove) << "seed " << seed;
        EXPECT_TRUE(Snapshot(t) == before) << "seed " << seed;
        person.answer = SkatChoice::Move(SkatMove::Bid(0, 15));
        EXPECT_EQ(t.flow.PlayUntil(person), SkatPlayEnd::kRefused) << "seed " << seed;
        EXPECT_TRUE(Snapshot(t) == before) << "seed " << seed;
        // In the trick play: a card the person does not hold is refused, the computer has none.
        SkatMove pass;
        ASSERT_TRUE(FirstMove(t.flow, SkatMoveKind::kBid, &pass));
        StopAtPerson stop;
        person.answer = SkatChoice::Move(pass);
        t.flow.PlayUntil(person);
        if (t.flow.Stage() != SkatFlowStage::kTrickPlay) {
            // The person passed; the rest of the auction and the declaration by the computer.
            t.flow.PlayUntil(stop);
        }
        if (t.flow.Stage() != SkatFlowStage::kTrickPlay || t.flow.SeatToMove() != 0)
            continue;
        const Snapshot atCard(t);
        std::uint8_t hand[10] = {};
        t.c.CopyHand(hand, 1);
        int notHeld = 0;
        for (std::uint8_t card : hand)
            notHeld = notHeld ? notHeld : card;
        person.answer = SkatChoice::Move(SkatMove::Card(0, notHeld));
        EXPECT_EQ(t.flow.PlayUntil(person), SkatPlayEnd::kRefused) << "seed " << seed;
        EXPECT_TRUE(Snapshot(t) == atCard) << "seed " << seed;
        person.answer = SkatChoice::Computer();
        EXPECT_EQ(t.flow.PlayUntil(person), SkatPlayEnd::kNoMove) << "seed " << seed;
        EXPECT_TRUE(Snapshot(t) == atCard) << "seed " << seed;
        ++cases;
    }
    EXPECT_GT(cases, 5);
}

TEST(SkatPlayUntil, AComputerTableIsPlayedFromTheAuctionToOneBooking) {
    LoopTable t(false, false);
    int passedDeals = 0, givenUp = 0, playedOut = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SeedRandom(seed);
        t.flow.StartDeal(false);
        const int listed = SkatScoreHead(t.c.listHandle)->count;
        SkatComputerChooser computer;
        ASSERT_EQ(t.flow.PlayUntil(computer), SkatPlayEnd::kGameEnd) << "seed " << seed;
        if (t.flow.IsPassedDeal()) {
            // Every seat passed and the rules play no Ramsch: the loop's own step ended the
            // deal, booked as passed.
            ++passedDeals;
            EXPECT_EQ(t.c.declaration, static_cast<std::int16_t>(kDeclAllPassed)) << seed;
        } else if (!t.c.gameDeclared) {
            ++givenUp;
            EXPECT_TRUE(t.flow.DeclarerGaveUp()) << "seed " << seed;
        } else {
            ++playedOut;
        }
        EXPECT_EQ(SkatScoreHead(t.c.listHandle)->count, listed + 1) << "seed " << seed;
        EXPECT_EQ(CountEvents(t.flow, SkatFlowEventKind::kBooked), 1) << "seed " << seed;
        // Nothing is booked a second time.
        EXPECT_EQ(t.flow.PlayUntil(computer), SkatPlayEnd::kGameEnd);
        EXPECT_EQ(SkatScoreHead(t.c.listHandle)->count, listed + 1) << "seed " << seed;
    }
    EXPECT_GT(passedDeals, 0);
    EXPECT_GT(playedOut, 100);
    (void)givenUp;
}

// The seat's pass as the auction stands (the listener's or the bidder's), or none.
bool PassOf(const SkatTableFlow& flow, int seat, SkatMove* move) {
    for (const SkatMove& m : flow.LegalMoves(seat))
        if (m.value == kSkatListenerPasses || m.value == kSkatBidderPasses) {
            *move = m;
            return true;
        }
    return false;
}

// Every seat a person's: the auction runs on moves through the door alone.
struct PersonsTable : LoopTable {
    explicit PersonsTable(bool remote, bool ramschOnPass = false) : LoopTable(true, ramschOnPass) {
        c.SetSeatKinds(0, 0, 0);
        flow.SetComputerSeats(false, false, false);
        flow.SetBookedElsewhere(remote);
    }
};

// Middlehand bids 18, forehand holds, middlehand passes, rearhand bids 20 and forehand passes:
// by the rules rearhand has won at 20. At a table that runs its deal the last of these bids
// closes the auction (the final bid and the declarer go into the controller); at a table whose
// host runs it the bids close nothing, and the host's outcome closes it once, even before every
// bid has been heard. An outcome that is no seat, a second one, or one at a table that closes
// its own auction is refused.
TEST(SkatPlayUntil, TheLastBidOrTheHostsOutcomeClosesTheAuctionOnce) {
    for (bool remote : {false, true}) {
        PersonsTable t(remote);
        SeedRandom(11);
        t.flow.StartDeal(false);
        const SkatAuctionRoles roles = AuctionRolesOf(t.c.dealer);
        const SkatMove bids[] = {SkatMove::Bid(roles.middlehand, 18),
                                 SkatMove::Bid(roles.forehand, kSkatBidHolds),
                                 SkatMove::Bid(roles.middlehand, kSkatBidderPasses),
                                 SkatMove::Bid(roles.rearhand, 20),
                                 SkatMove::Bid(roles.forehand, kSkatListenerPasses)};
        SkatDealState& state = *t.c.dealState;
        state.finalBid = 0;
        state.declarerSeat = static_cast<std::uint8_t>(roles.forehand);
        for (const SkatMove& bid : bids) {
            EXPECT_EQ(t.flow.Stage(), SkatFlowStage::kAuction) << remote;
            EXPECT_EQ(state.finalBid, 0) << "closed before its last bid; remote " << remote;
            ASSERT_TRUE(t.flow.Apply(bid)) << remote;
        }
        EXPECT_EQ(t.flow.Auction().GetAuctionOutcome(), roles.rearhand);
        if (remote)
            EXPECT_EQ(state.finalBid, 0) << "the bids heard closed the host's auction";
        EXPECT_EQ(t.flow.Apply(SkatMove::AuctionOutcome(roles.rearhand)), remote)
            << "only a table whose host runs the deal takes the outcome from outside";
        if (!remote) {
            EXPECT_EQ(t.c.UnpackBidValue(state.finalBid), 20);
            EXPECT_EQ(state.declarerSeat, roles.rearhand);
            EXPECT_EQ(t.flow.SeatToMove(), roles.rearhand);
            continue;
        }
        // The host's outcome was taken above: closed once, at the bid heard.
        EXPECT_EQ(t.c.UnpackBidValue(state.finalBid), 20);
        EXPECT_EQ(state.declarerSeat, roles.rearhand);
        for (int wrong : {roles.forehand, 3, kSkatAuctionOpen, kSkatAuctionAllPassed})
            EXPECT_FALSE(t.flow.Apply(SkatMove::AuctionOutcome(wrong))) << wrong;
        EXPECT_EQ(state.declarerSeat, roles.rearhand) << "a second outcome changed the declarer";
        EXPECT_EQ(t.flow.SeatToMove(), roles.rearhand);

        // The host's outcome before this table heard the auction's end: middlehand's 18 alone.
        SeedRandom(11);
        t.flow.StartDeal(false);
        const int middlehand = AuctionRolesOf(t.c.dealer).middlehand;
        ASSERT_TRUE(t.flow.Apply(SkatMove::Bid(middlehand, 18)));
        for (int wrong : {3, -3, kSkatAuctionOpen})
            EXPECT_FALSE(t.flow.IsLegal(SkatMove::AuctionOutcome(wrong))) << wrong;
        EXPECT_EQ(t.flow.Stage(), SkatFlowStage::kAuction);
        ASSERT_TRUE(t.flow.Apply(SkatMove::AuctionOutcome(middlehand)));
        EXPECT_EQ(t.flow.Stage(), SkatFlowStage::kDeclaration);
        EXPECT_EQ(t.flow.SeatToMove(), middlehand);
        EXPECT_EQ(t.c.UnpackBidValue(t.c.dealState->finalBid), 18);
    }
}

// The table that speaks each computer step of the auction takes them through the loop one at a
// time, the person at seat 0 bidding and holding up to 18 (every other deal passing at once):
// a raise or an answer is one move of the seat due, a duel (the person out of it) two computer
// seats' moves, forehand alone one move; at the person's turn no step is taken and nothing
// changes. The auction ends as the rules give it with the person's limit, and its last step
// closes it into the controller.
TEST(SkatPlayUntil, TheComputerBidsStepOneAtATimeToTheRulesOutcome) {
    LoopTable t(true);
    int steps[5] = {};
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        SeedRandom(seed);
        t.flow.StartDeal(false);
        const int own = seed % 2 ? 18 : 0;
        std::int16_t limits[3] = {static_cast<std::int16_t>(own), t.c.bidLimits[1],
                                  t.c.bidLimits[2]};
        const skat_auction_reference::Result expected =
            skat_auction_reference::Reference(t.c.dealer, limits);
        for (int n = 0; t.flow.Stage() == SkatFlowStage::kAuction; ++n) {
            ASSERT_LT(n, 40) << seed;
            const SkatAuction& auction = t.flow.Auction();
            const std::size_t before = auction.Moves().size();
            const int seat = auction.SeatToMove();
            const bool alone = auction.IsForehandAlone();
            if (seat == 0) {
                EXPECT_EQ(SkatComputerBid::Play(t.flow), SkatComputerStep::kNone) << seed;
                EXPECT_EQ(auction.Moves().size(), before) << seed;
                const int code = auction.AwaitsAnswer()
                                     ? (auction.Bid() <= own ? kSkatBidHolds : kSkatListenerPasses)
                                     : (auction.Bid() < own ? 18 : kSkatBidderPasses);
                ASSERT_TRUE(t.flow.Apply(SkatMove::Bid(0, code))) << seed << " " << code;
                continue;
            }
            const int listener = auction.Listener();
            const SkatComputerStep step = SkatComputerBid::Play(t.flow);
            ++steps[static_cast<int>(step)];
            const std::size_t added = auction.Moves().size() - before;
            ASSERT_GE(added, 1u) << seed;
            EXPECT_EQ(auction.Moves()[before].seat, seat) << seed;
            switch (step) {
            case SkatComputerStep::kDuel:
                EXPECT_NE(listener, 0) << seed;
                EXPECT_FALSE(alone) << seed;
                for (std::size_t i = before; i < auction.Moves().size(); ++i)
                    EXPECT_NE(auction.Moves()[i].seat, 0) << seed;
                break;
            case SkatComputerStep::kAlone:
                EXPECT_TRUE(alone) << seed;
                EXPECT_EQ(added, 1u) << seed;
                break;
            case SkatComputerStep::kRaise:
            case SkatComputerStep::kAnswer:
                EXPECT_EQ(added, 1u) << seed;
                EXPECT_FALSE(alone) << seed;
                break;
            default:
                ADD_FAILURE() << "a computer seat due took no step; seed " << seed;
                break;
            }
        }
        EXPECT_EQ(t.flow.Auction().GetAuctionOutcome(), expected.declarer) << seed;
        EXPECT_EQ(t.c.bid, expected.declarer < 0 ? 17 : expected.bid) << seed;
        EXPECT_EQ(t.flow.Stage(), SkatFlowStage::kDeclaration) << seed;
        if (expected.declarer >= 0) {
            EXPECT_EQ(t.flow.SeatToMove(), expected.declarer) << seed;
        }
        EXPECT_EQ(SkatComputerBid::Play(t.flow), SkatComputerStep::kNone) << "no auction runs";
    }
    for (SkatComputerStep kind : {SkatComputerStep::kDuel, SkatComputerStep::kRaise,
                                  SkatComputerStep::kAnswer, SkatComputerStep::kAlone})
        EXPECT_GT(steps[static_cast<int>(kind)], 0) << static_cast<int>(kind);
}

// Every seat passes and the rules play no Ramsch: the last pass closes the auction as a passed
// deal, which is booked once, as passed (a line of the list, no value), when the loop takes the
// table's own step (seat -1); a chooser that stops there leaves the deal unbooked.
TEST(SkatPlayUntil, APassedDealIsBookedOnce) {
    PersonsTable t(false);
    SeedRandom(5);
    t.flow.StartDeal(false);
    const int listed = SkatScoreHead(t.c.listHandle)->count;
    for (int moves = 0; t.flow.Stage() == SkatFlowStage::kAuction; ++moves) {
        ASSERT_LT(moves, 3) << "three passes end the auction";
        SkatMove pass;
        ASSERT_TRUE(PassOf(t.flow, t.flow.SeatToMove(), &pass));
        ASSERT_TRUE(t.flow.Apply(pass));
    }
    EXPECT_TRUE(t.flow.IsPassedDeal());
    EXPECT_EQ(t.flow.SeatToMove(), -1);
    EXPECT_EQ(SkatScoreHead(t.c.listHandle)->count, listed) << "booked before the deal ended";
    struct StopAll : SkatChooser {
        int asked = -2;
        SkatChoice Choose(SkatTableFlow&, int seat) override {
            asked = seat;
            return SkatChoice::Stop();
        }
    } stop;
    EXPECT_EQ(t.flow.PlayUntil(stop), SkatPlayEnd::kStopped);
    EXPECT_EQ(stop.asked, -1) << "the table's own step is asked for no seat";
    EXPECT_EQ(SkatScoreHead(t.c.listHandle)->count, listed) << "booked by a chooser that stopped";
    SkatComputerChooser computer;
    EXPECT_EQ(t.flow.PlayUntil(computer), SkatPlayEnd::kGameEnd) << "the loop plays no Ramsch";
    EXPECT_EQ(t.flow.PlayUntil(computer), SkatPlayEnd::kGameEnd);
    EXPECT_EQ(SkatScoreHead(t.c.listHandle)->count, listed + 1);
    EXPECT_EQ(CountEvents(t.flow, SkatFlowEventKind::kBooked), 1);
    EXPECT_EQ(t.c.declaration, static_cast<std::int16_t>(kDeclAllPassed));
}

// A bound on the moves stops a loop that would go on, with every move before it taken.
TEST(SkatPlayUntil, ABoundOnTheMovesStopsTheLoop) {
    LoopTable t(false);
    SeedRandom(7);
    t.flow.StartDeal(false);
    SkatComputerChooser computer;
    ASSERT_EQ(t.flow.PlayUntil(computer, 0), SkatPlayEnd::kStalled);
    EXPECT_EQ(t.flow.Stage(), SkatFlowStage::kAuction);
    EXPECT_EQ(t.flow.PlayUntil(computer), SkatPlayEnd::kGameEnd);
}

// A chooser that names the bids and cards itself (the first the flow lists) and leaves the
// declaration to the computer; it keeps the move it named last, to check what the loop tells.
struct NamesBidsAndCards : SkatChooser {
    bool namedLast = false;
    SkatMove last{};
    int toldCards = 0, toldMoves = 0;
    SkatChoice Choose(SkatTableFlow& flow, int seat) override {
        namedLast = false;
        for (const SkatMove& m : flow.LegalMoves(seat))
            if (m.kind == SkatMoveKind::kBid || m.kind == SkatMoveKind::kCard) {
                namedLast = true;
                last = m;
                return SkatChoice::Move(m);
            }
        return SkatChoice::Computer();
    }
    bool Moved(SkatTableFlow&, const SkatPlayed& played) override {
        ++toldMoves;
        if (!namedLast)
            return true;
        EXPECT_EQ(played.seat, last.seat);
        EXPECT_EQ(played.card, last.kind == SkatMoveKind::kCard ? last.value : 0);
        toldCards += last.kind == SkatMoveKind::kCard;
        return true;
    }
};

// Each bid and card a chooser names is told back as named (a card with that card, a bid with
// none), all thirty cards of a game played out; a bound of N moves takes exactly N.
TEST(SkatPlayUntil, EveryNamedMoveIsToldBackAsNamedAndABoundTakesExactlyThatMany) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        LoopTable t(false);
        SeedRandom(seed);
        t.flow.StartDeal(false);
        NamesBidsAndCards chooser;
        ASSERT_EQ(t.flow.PlayUntil(chooser, 5), SkatPlayEnd::kStalled) << "seed " << seed;
        EXPECT_EQ(chooser.toldMoves, 5) << "seed " << seed;
        ASSERT_EQ(t.flow.PlayUntil(chooser), SkatPlayEnd::kGameEnd) << "seed " << seed;
        if (!t.flow.DeclarerGaveUp()) {
            EXPECT_EQ(chooser.toldCards, 30) << "seed " << seed;
        }
    }
}

} // namespace skat_play_until
