// The trick play, the claims, the player boxes and the bid as one seat's table shows them
// (SkatSeatView): seeded deals of the computer seats, card by card and seen from every seat,
// live and through views bounded by earlier moments. The trick's winner, the trumps and the
// claims are worked out here from the dealt cards, the cards played and the rules of the game
// (and a full search of the last tricks), never from the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"
#include "SkatTrickReference.h"

namespace skat_seat_view_play {

int Rotated(int seat, int own) {
    return (seat - own + 3) % 3;
}

using namespace skat_reference;

// A table with the computer at every seat; a deal every seat passes is not played as Ramsch.
struct ComputerTable {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController c;
    SkatTableFlow flow{&c};
    explicit ComputerTable(bool seat0Computer = true) {
        settings.skatRamschOnPass = 0;
        c.Initialize(&settings, 0);
        c.SetSeatKinds(seat0Computer ? 1 : 0, 1, 1);
        flow.SetComputerSeats(seat0Computer, true, true);
    }
};

// One moment of the deal as the cards tell it.
struct Moment {
    std::size_t events = 0;
    int winner = -1;     // the trick's winner so far, -1 no card on the table
    bool full = false;   // the trick lies complete
    int played = 0;      // trumps played in the tricks so far
    int held[3] = {};    // trumps in each seat's hand
};

// Follows the deal from the dealt cards: the hands less the cards played, the declarer's with
// the skat taken up and the two it put away; the trick as it lies.
struct Follower : SkatComputerChooser {
    std::vector<int> hands[3];
    std::vector<std::pair<int, int>> trick;
    Position game; // the declared game's kind and trump suit
    bool declared = false;
    int declarer = -1;
    int trumpsPlayed = 0;
    std::vector<Moment> moments;
    int checks = 0;

    explicit Follower(const SkatController& c) {
        for (int seat = 0; seat < 3; ++seat)
            hands[seat].assign(c.dealCopy + seat * 10, c.dealCopy + seat * 10 + 10);
    }

    void TakeDeclaration(const SkatTableFlow& flow) {
        const SkatController& c = *flow.Controller();
        int word = 0;
        for (const SkatFlowEvent& event : flow.Events())
            if (event.kind == SkatFlowEventKind::kDeclared) {
                declarer = event.seat;
                word = event.value;
            }
        declared = true;
        const SkatSeatView view(flow, 0);
        game.kind = view.GameType() == kSkatNull    ? kNull
                    : view.GameType() == kSkatGrand ? kGrand
                                                    : kSuit;
        game.trumpSuit = view.TrumpSuit();
        if (declarer < 0 || (word & kDeclHandGameMask))
            return;
        std::vector<int>& own = hands[declarer];
        own.push_back(c.dealCopy[30]);
        own.push_back(c.dealCopy[31]);
        for (int put : {static_cast<int>(c.deck[30]), static_cast<int>(c.deck[31])})
            own.erase(std::find(own.begin(), own.end(), put));
    }

    Moment Now(const SkatTableFlow& flow) const {
        Moment now;
        now.events = flow.Events().size();
        now.winner = WinnerOf(game, trick);
        now.full = trick.size() == 3;
        now.played = trumpsPlayed;
        for (int seat = 0; seat < 3; ++seat)
            now.held[seat] = static_cast<int>(
                std::count_if(hands[seat].begin(), hands[seat].end(),
                              [&](int card) { return IsTrump(game, card); }));
        return now;
    }

    void Check(const SkatTableFlow& flow, const Moment& e, SkatShownBound bound, bool live) {
        for (int own = 0; own < 3; ++own) {
            SCOPED_TRACE(testing::Message() << (live ? "live" : "an earlier moment")
                                            << ", seen from seat " << own);
            const SkatSeatView view(flow, own, bound);
            const int winner = view.TrickWinner();
            const int expected = e.winner < 0 ? -1 : Rotated(e.winner, own);
            // A trick under way that the deal has played on from is not judged.
            if (live || e.full || winner >= 0) {
                EXPECT_EQ(winner, expected);
            }
            for (int seat = 0; seat < 3; ++seat) {
                int played = -1, held = -1;
                view.TrumpTally(Rotated(seat, own), &played, &held);
                EXPECT_EQ(played, e.played) << "played, seat " << seat;
                // As the flow stands the trumps held are the computer player's count in its
                // own blocks; a bounded view counts the seat's hand.
                if (view.IsBounded()) {
                    EXPECT_EQ(held, e.held[seat]) << "held by seat " << seat;
                }
            }
            ++checks;
        }
    }

    void Check(const SkatTableFlow& flow) {
        if (flow.IsBooked())
            return;
        const Moment now = Now(flow);
        Check(flow, now, SkatShownBound{}, true);
        Check(flow, now, SkatShownBound{now.events, false}, true);
        for (const Moment& moment : moments)
            Check(flow, moment, SkatShownBound{moment.events, false}, false);
        moments.push_back(now);
    }

    bool Moved(SkatTableFlow& flow, const SkatPlayed& played) override {
        if (played.stage != SkatFlowStage::kTrickPlay || !played.card)
            return true;
        if (!declared)
            TakeDeclaration(flow);
        if (trick.size() == 3)
            trick.clear();
        std::vector<int>& from = hands[played.seat];
        const auto at = std::find(from.begin(), from.end(), played.card);
        EXPECT_NE(at, from.end()) << "a card the seat was not dealt";
        if (at != from.end())
            from.erase(at);
        trick.emplace_back(played.seat, played.card);
        trumpsPlayed += IsTrump(game, played.card);
        Check(flow);
        return true;
    }
    bool TrickClosed(SkatTableFlow& flow, int winner) override {
        EXPECT_EQ(WinnerOf(game, trick), winner);
        Check(flow);
        return true;
    }
};

TEST(SkatSeatViewTrickPlay, TheTricksWinnerAndTheTrumpTallyFollowTheCardsSeenFromEverySeat) {
    ComputerTable table;
    int deals = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SeedRandom(seed);
        table.flow.StartDeal(false);
        Follower follower(table.c);
        // Before the first card nothing lies on the table.
        EXPECT_EQ(SkatSeatView(table.flow, 1).TrickWinner(), -1);
        table.flow.PlayUntil(follower);
        if (!follower.declared)
            continue;
        ++deals;
        EXPECT_GT(follower.checks, 0);
    }
    EXPECT_GT(deals, 25);
}

// Asks every seat's view about the claims before each card at and after the seventh trick,
// then lets the computer play on.
struct ClaimAsker : SkatComputerChooser {
    Follower* follower = nullptr;
    int asked = 0, secureAtLead = 0, secureAndHolds = 0;

    SkatChoice Choose(SkatTableFlow& flow, int seat) override {
        if (flow.Stage() == SkatFlowStage::kTrickPlay && follower->declared &&
            flow.Controller()->dealState->trickNumber >= 7 && !flow.IsBooked())
            Ask(flow);
        return SkatComputerChooser::Choose(flow, seat);
    }

    void Ask(const SkatTableFlow& flow) {
        const Follower& f = *follower;
        // A full trick lying is put away before the next card.
        const bool lead = f.trick.empty() || f.trick.size() == 3;
        int group[3] = {-2, -2, -2};
        bool secure[3] = {}, declarerHolds[3] = {}, defenderHolds[3] = {};
        for (int own = 0; own < 3; ++own) {
            const SkatSeatView view(flow, own);
            secure[own] = view.ClaimIsSecure(&group[own]);
            declarerHolds[own] = view.ClaimHolds(Rotated(f.declarer, own));
            defenderHolds[own] = view.ClaimHolds(Rotated((f.declarer + 1) % 3, own));
        }
        // The same deal from every seat: the same answers.
        for (int own = 1; own < 3; ++own) {
            EXPECT_EQ(secure[own], secure[0]);
            EXPECT_EQ(declarerHolds[own], declarerHolds[0]);
            EXPECT_EQ(defenderHolds[own], defenderHolds[0]);
            if (!secure[0]) {
                EXPECT_EQ(group[own], group[0]);
            }
        }
        if (!secure[0]) {
            EXPECT_TRUE((group[0] >= 0 && group[0] <= 3) || group[0] == 28) << group[0];
        }
        ++asked;
        // The claim check's suit tests are made for the declarer's own lead in a suit game or
        // Grand: a claim they call secure there is made whatever the defenders play.
        const bool atLead = lead && flow.SeatToMove() == f.declarer;
        if (f.game.kind == kNull || !atLead || !secure[0])
            return;
        Position p;
        p.kind = f.game.kind;
        p.trumpSuit = f.game.trumpSuit;
        p.declarer = f.declarer;
        p.leader = f.declarer;
        for (int seat = 0; seat < 3; ++seat)
            p.hands[seat] = f.hands[seat];
        ++secureAtLead;
        secureAndHolds += ClaimHolds(p);
    }
};

// The claim questions change nothing: the deal asked all along is played on exactly as the same
// deal never asked.
TEST(SkatSeatViewTrickPlay, TheClaimsAnswerAlikeFromEverySeatAndLeaveTheDealAsItWas) {
    // The first table made loads what every table shares: the twins are made after it.
    const ComputerTable first;
    int deals = 0, questions = 0, secureAtLead = 0, holding = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Twin tables, each made and dealt from the same seed.
        SeedRandom(seed);
        ComputerTable asked;
        asked.flow.StartDeal(false);
        Follower follower(asked.c);
        ClaimAsker asker;
        asker.follower = &follower;
        // The follower keeps the cards; the asker asks before each move.
        struct Both : SkatComputerChooser {
            Follower* f;
            ClaimAsker* a;
            SkatChoice Choose(SkatTableFlow& flow, int seat) override {
                return a->Choose(flow, seat);
            }
            bool Moved(SkatTableFlow& flow, const SkatPlayed& played) override {
                return f->Moved(flow, played);
            }
            bool TrickClosed(SkatTableFlow& flow, int winner) override {
                return f->TrickClosed(flow, winner);
            }
        } both;
        both.f = &follower;
        both.a = &asker;
        asked.flow.PlayUntil(both);
        SeedRandom(seed);
        ComputerTable quiet;
        quiet.flow.StartDeal(false);
        SkatComputerChooser computer;
        quiet.flow.PlayUntil(computer);
        const std::vector<SkatFlowEvent>& a = asked.flow.Events();
        const std::vector<SkatFlowEvent>& q = quiet.flow.Events();
        ASSERT_EQ(a.size(), q.size());
        for (std::size_t at = 0; at < a.size(); ++at) {
            EXPECT_EQ(a[at].kind, q[at].kind) << "event " << at;
            EXPECT_EQ(a[at].seat, q[at].seat) << "event " << at;
            EXPECT_EQ(a[at].value, q[at].value) << "event " << at;
        }
        deals += asker.asked > 0;
        questions += asker.asked;
        secureAtLead += asker.secureAtLead;
        holding += asker.secureAndHolds;
    }
    EXPECT_GT(deals, 20);
    EXPECT_GT(questions, 100);
    EXPECT_GT(secureAtLead, 0);
    EXPECT_EQ(holding, secureAtLead);
}

// What each seat's hand was worth in the auction: a computer seat bids up to it, so its worth
// is its limit; a person's hand is worth what the computer would bid with the same cards. The
// bid of the game is the highest bid said; whether the computer plays a seat, counted from the
// viewer.
TEST(SkatSeatViewTrickPlay, HandWorthTheGamesBidAndComputerSeatsCountedFromTheViewer) {
    int bidDeals = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ComputerTable computers;
        ComputerTable person(false);
        SeedRandom(seed);
        computers.flow.StartDeal(false);
        SeedRandom(seed);
        person.flow.StartDeal(false);
        for (int own = 0; own < 3; ++own) {
            const SkatSeatView all(computers.flow, own);
            const SkatSeatView mixed(person.flow, own);
            for (int seat = 0; seat < 3; ++seat) {
                const int at = Rotated(seat, own);
                EXPECT_EQ(all.HandWorth(at), all.SeatLimit(at)) << "seat " << seat;
                EXPECT_EQ(mixed.HandWorth(at), all.SeatLimit(at)) << "seat " << seat;
                EXPECT_TRUE(all.IsComputerSeat(at));
                EXPECT_EQ(mixed.IsComputerSeat(at), seat != 0) << "seat " << seat;
            }
        }
        // The auction of the computer seats, up to the declaration.
        struct Auction : SkatComputerChooser {
            bool Moved(SkatTableFlow& flow, const SkatPlayed&) override {
                return flow.Stage() == SkatFlowStage::kAuction;
            }
        } auction;
        computers.flow.PlayUntil(auction);
        int highest = 0;
        for (const SkatAuctionMove& move : computers.flow.Auction().Moves())
            if (move.code >= 18)
                highest = std::max(highest, move.code);
        if (highest == 0)
            continue;
        ++bidDeals;
        for (int own = 0; own < 3; ++own)
            EXPECT_EQ(SkatSeatView(computers.flow, own).GameBid(), highest);
    }
    EXPECT_GT(bidDeals, 10);
}

} // namespace skat_seat_view_play
