// A flow seen from one seat (SkatSeatView), card by card over seeded deals played by the flow's
// own loop: each seat sees its own hand and no other seat's cards (the declarer's of an Ouvert
// game aside), the trick's cards and its leader where they lie counted from that seat, and the
// declarer so counted. Each moment is checked again later in the deal through a view bounded
// by that moment's events (a table told of the moves one by one). The expected values come from
// the dealt cards, the cards played and the rotation (seat - own + 3) % 3, never from the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Random.h"
#include "records/SettingsLayout.h"

namespace skat_seat_view {

int Rotated(int seat, int own) {
    return (seat - own + 3) % 3;
}

std::vector<int> Sorted(std::vector<int> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::vector<int> RowOf(const SkatSeatView& view, int at) {
    std::uint8_t row[10];
    std::fill(std::begin(row), std::end(row), 0xEE);
    view.HandRow(at, row);
    std::vector<int> cards;
    for (std::uint8_t card : row)
        if (card)
            cards.push_back(card);
    return Sorted(cards);
}

// A card's points by its rank in natural order (7 8 9 Ten Jack Queen King Ace).
int PointsOf(int card) {
    static const int points[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
    return card > 0 ? points[(card - 1) % 8 + 1] : 0;
}

// What a seat's table must show at one moment of the deal, from the dealt cards and the events.
struct Expected {
    std::vector<int> hands[3];
    std::vector<int> dealtSkat;
    std::vector<int> dealtDeclarer;
    int declarer = -1;
    bool declared = false;
    bool ouvert = false;
    bool hand = false;
    bool null = false;
    int defenders = 0;                      // the card points of the tricks the defenders took
    int closed = 0;                         // the tricks closed
    bool counted = false;                   // the full trick's points are in defenders
    std::vector<std::pair<int, int>> trick; // seat, card, from the leader
    std::size_t events = 0;                 // the flow's events up to this moment
    // The last trick taken (its winner told), from its leader, and its winner.
    std::vector<std::pair<int, int>> lastTrick;
    int lastWinner = -1;
    // Every trick taken so far, from its leader, and their winners.
    std::vector<std::vector<std::pair<int, int>>> taken;
    std::vector<int> takenWinners;
};

// Follows the deal from the dealt cards: the hands, less every card played; the declarer's
// with the skat taken up and the two cards it put away; the trick as it lies. Each moment is
// checked as the flow stands, and again later through a view bounded by that moment's events.
struct Watcher : SkatComputerChooser, Expected {
    std::vector<Expected> moments;
    int checks = 0;
    int boundChecks = 0;

    explicit Watcher(const SkatController& c) {
        for (int seat = 0; seat < 3; ++seat)
            hands[seat].assign(c.dealCopy + seat * 10, c.dealCopy + seat * 10 + 10);
        dealtSkat = {c.dealCopy[30], c.dealCopy[31]};
    }

    // The game declared: the declarer's hand takes the skat and gives the two put away.
    void TakeDeclaration(const SkatTableFlow& flow) {
        const SkatController& c = *flow.Controller();
        for (const SkatFlowEvent& event : flow.Events())
            if (event.kind == SkatFlowEventKind::kDeclared) {
                declarer = event.seat;
                const int word = event.value;
                hand = (word & kDeclHandGameMask) != 0;
                ouvert = (word & (kDeclOuvert | kDeclNullOuvert | kDeclNullOuvertHand)) != 0;
                null = (word & kDeclNullMask) != 0;
            }
        declared = true;
        if (declarer < 0 || hand)
            return;
        dealtDeclarer = hands[declarer];
        std::vector<int>& own = hands[declarer];
        own.insert(own.end(), dealtSkat.begin(), dealtSkat.end());
        for (int put : {static_cast<int>(c.deck[30]), static_cast<int>(c.deck[31])})
            own.erase(std::find(own.begin(), own.end(), put));
    }

    void Check(const SkatTableFlow& flow, const char* when) {
        events = flow.Events().size();
        Check(flow, *this, SkatShownBound{}, when);
        // Every earlier moment of the deal, through the view bounded by its events (the hands
        // are read up to the booking, which deals the declarer's hand out again).
        if (!flow.IsBooked())
            for (const Expected& moment : moments) {
                Check(flow, moment, SkatShownBound{moment.events, false}, "an earlier moment");
                ++boundChecks;
            }
        moments.push_back(*this);
    }

    void Check(const SkatTableFlow& flow, const Expected& e, SkatShownBound bound,
               const char* when) {
        const auto& [hands, dealtSkat, dealtDeclarer, declarer, declared, ouvert, hand, null,
                     defenders, closed, counted, trick, events, lastTrick, lastWinner, taken,
                     takenWinners] = e;
        (void)dealtSkat, (void)declared;
        for (int own = 0; own < 3; ++own) {
            SCOPED_TRACE(testing::Message() << when << ", seen from seat " << own);
            const SkatSeatView view(flow, own, bound);
            for (int seat = 0; seat < 3; ++seat) {
                const int at = Rotated(seat, own);
                const bool shown = seat == own || (ouvert && seat == declarer);
                // The booking of the last trick deals the declarer's hand out again to
                // value it: the hands are read up to the booking.
                if (!view.IsBooked()) {
                    EXPECT_EQ(RowOf(view, at), shown ? Sorted(hands[seat]) : std::vector<int>{})
                        << "hand of seat " << seat;
                    EXPECT_EQ(view.CardCount(at), static_cast<int>(hands[seat].size()))
                        << "count of seat " << seat;
                    std::uint8_t open[10];
                    view.OpenRow(at, open);
                    std::vector<int> held;
                    for (std::uint8_t card : open)
                        if (card)
                            held.push_back(card);
                    EXPECT_EQ(Sorted(held), Sorted(hands[seat])) << "open row of seat " << seat;
                }
                int card = 0;
                for (const auto& [by, put] : trick)
                    if (by == seat)
                        card = put;
                EXPECT_EQ(view.TrickCard(at), card) << "trick card of seat " << seat;
            }
            if (!trick.empty()) {
                EXPECT_EQ(view.TrickLeader(), Rotated(trick.front().first, own));
            }
            EXPECT_EQ(view.Declarer(), Rotated(declarer, own));
            // The first trick lasts until it is put away.
            EXPECT_EQ(view.InFirstTrick(), closed == 0);
            // Contra, then Re, as the seats said them.
            int said = 0, contraSeat = -1;
            for (std::size_t at = 0; at < events; ++at) {
                const SkatFlowEvent& event = flow.Events()[at];
                if (event.kind == SkatFlowEventKind::kContra && said++ == 0)
                    contraSeat = event.seat;
            }
            EXPECT_EQ(view.Contra(), said >= 1);
            EXPECT_EQ(view.Re(), said >= 2);
            if (said) {
                EXPECT_EQ(view.ContraSeat(), Rotated(contraSeat, own));
            }
            // A defender sees its party's card points: those of the tricks the defenders took
            // (a full trick is counted once it is told closed).
            if (!null && (trick.size() < 3 || counted)) {
                for (int seat = 0; seat < 3; ++seat) {
                    if (seat != declarer) {
                        EXPECT_EQ(view.CardPoints(Rotated(seat, own)), defenders)
                            << "points of seat " << seat;
                    }
                }
            }
            // The Last Trick window's trick: the one whose winner was told last.
            int last[3] = {-1, -1, -1}, lastLeader = -2, winner = -2;
            EXPECT_EQ(view.LastTrick(last, &lastLeader, &winner), !lastTrick.empty());
            for (int seat = 0; seat < 3; ++seat) {
                int card = 0;
                for (const auto& [by, put] : lastTrick)
                    if (by == seat)
                        card = put;
                EXPECT_EQ(last[Rotated(seat, own)], card) << "last trick card of seat " << seat;
            }
            EXPECT_EQ(lastLeader, lastTrick.empty() ? -1 : Rotated(lastTrick.front().first, own));
            EXPECT_EQ(winner, lastTrick.empty() ? -1 : Rotated(lastWinner, own));
            // The Cards Played window's tricks: every one taken so far, none after them.
            for (std::size_t index = 0; index <= taken.size(); ++index) {
                int cards[3] = {-1, -1, -1}, leader = -2, won = -2;
                const bool shown = view.TakenTrick(static_cast<int>(index), cards, &leader, &won);
                EXPECT_EQ(shown, index < taken.size()) << "trick " << index;
                for (int seat = 0; seat < 3; ++seat) {
                    int card = 0;
                    for (const auto& [by, put] : index < taken.size() ? taken[index] : trick)
                        if (by == seat && index < taken.size())
                            card = put;
                    EXPECT_EQ(cards[Rotated(seat, own)], card) << "trick " << index;
                }
                EXPECT_EQ(leader, index < taken.size() ? Rotated(taken[index].front().first, own)
                                                       : -1);
                EXPECT_EQ(won, index < taken.size() ? Rotated(takenWinners[index], own) : -1);
            }
            int first = 0, second = 0;
            const bool skatShown = view.SkatCards(&first, &second);
            // The two cards apart from the play, to the declarer: those it put away, or the
            // skat of a hand game.
            int laidFirst = -1, laidSecond = -1;
            const bool laid = view.CardsLaidAway(&laidFirst, &laidSecond);
            EXPECT_EQ(laid, declared && own == declarer);
            if (laid) {
                EXPECT_EQ(Sorted({laidFirst, laidSecond}),
                          hand ? Sorted(dealtSkat) : Sorted({first, second}));
            } else {
                EXPECT_EQ(laidFirst + laidSecond, 0);
            }
            EXPECT_EQ(skatShown, own == declarer && !hand);
            // The two the declarer put away: of its own cards or the skat, and in no hand.
            for (int put : {first, second}) {
                if (!skatShown)
                    break;
                EXPECT_TRUE(std::count(dealtDeclarer.begin(), dealtDeclarer.end(), put) +
                                std::count(dealtSkat.begin(), dealtSkat.end(), put) ==
                            1)
                    << "skat card " << put;
                for (const std::vector<int>& held : hands)
                    EXPECT_EQ(std::count(held.begin(), held.end(), put), 0) << put;
            }
            ++checks;
        }
    }

    bool Moved(SkatTableFlow& flow, const SkatPlayed& played) override {
        if (played.stage == SkatFlowStage::kDeclaration && flow.Controller()->gameDeclared)
            TakeDeclaration(flow);
        if (played.stage != SkatFlowStage::kTrickPlay || !played.card)
            return true;
        if (!declared)
            TakeDeclaration(flow);
        std::vector<int>& from = hands[played.seat];
        const auto at = std::find(from.begin(), from.end(), played.card);
        EXPECT_NE(at, from.end()) << "a card the seat was not dealt";
        if (at != from.end())
            from.erase(at);
        trick.emplace_back(played.seat, played.card);
        // The card that fills the trick takes it to its winner, told with it.
        // (the game's last trick books the game after it).
        const std::vector<SkatFlowEvent>& told = flow.Events();
        for (auto event = told.rbegin(); trick.size() == 3 && event != told.rend(); ++event) {
            if (event->kind == SkatFlowEventKind::kCardPlayed)
                break;
            if (event->kind == SkatFlowEventKind::kTrickWon) {
                lastTrick = trick;
                lastWinner = event->seat;
                Taken(event->seat);
            }
        }
        Check(flow, "after a card");
        return true;
    }
    // The trick that lies is taken (once, told with its last card or as it closes).
    void Taken(int winner) {
        if (taken.size() == static_cast<std::size_t>(closed)) {
            taken.push_back(trick);
            takenWinners.push_back(winner);
        }
    }
    bool TrickClosed(SkatTableFlow& flow, int winner) override {
        EXPECT_EQ(trick.size(), 3u);
        // Taken by its last card: the trick's points are its winner's party's already.
        if (winner != declarer)
            for (const auto& [by, put] : trick)
                defenders += PointsOf(put);
        counted = true;
        lastTrick = trick;
        lastWinner = winner;
        Taken(winner);
        Check(flow, "the closed trick lying");
        trick.clear();
        counted = false;
        ++closed;
        return true;
    }
};

// A table with the computer at every seat; a deal every seat passes is not played as Ramsch.
struct ComputerTable {
    SettingsBody settings = skat_hands::TableSettings(10, 10);
    SkatController c;
    SkatTableFlow flow{&c};
    ComputerTable() {
        settings.skatRamschOnPass = 0;
        c.Initialize(&settings, 0);
        c.SetSeatKinds(1, 1, 1);
        flow.SetComputerSeats(true, true, true);
    }
};

TEST(SkatSeatView, EachSeatSeesItsHandTheTrickAndTheDeclarerTurnedToItAndNoOtherCards) {
    ComputerTable table;
    SkatController& c = table.c;
    SkatTableFlow& flow = table.flow;
    int played = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SeedRandom(seed);
        flow.StartDeal(false);
        Watcher watcher(c);
        flow.PlayUntil(watcher);
        if (!watcher.declared)
            continue;
        ++played;
        EXPECT_GT(watcher.checks, 0);
        EXPECT_GT(watcher.boundChecks, 0);
    }
    EXPECT_GT(played, 40);
}

// A table told of the moves one by one has not shown the declaration before its event: the game
// is not declared there, the declarer still holds the ten cards dealt to it and nobody sees the
// skat; with the declaration's event the game is the one declared.
TEST(SkatSeatView, NoGameIsShownBeforeItsDeclarationEvent) {
    ComputerTable table;
    SkatController& c = table.c;
    SkatTableFlow& flow = table.flow;
    int declaredDeals = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SeedRandom(seed);
        flow.StartDeal(false);
        std::vector<int> dealt[3];
        for (int seat = 0; seat < 3; ++seat)
            dealt[seat] = Sorted({c.dealCopy + seat * 10, c.dealCopy + seat * 10 + 10});
        // Play stops in the first trick (the booking deals the declarer's hand out again).
        struct FirstCards : SkatComputerChooser {
            int cards = 0;
            bool Moved(SkatTableFlow&, const SkatPlayed& played) override {
                return !played.card || ++cards < 2;
            }
        } chooser;
        flow.PlayUntil(chooser);
        const std::vector<SkatFlowEvent>& events = flow.Events();
        const auto declared =
            std::find_if(events.begin(), events.end(), [](const SkatFlowEvent& event) {
                return event.kind == SkatFlowEventKind::kDeclared;
            });
        if (declared == events.end())
            continue;
        ++declaredDeals;
        const std::size_t at = static_cast<std::size_t>(declared - events.begin());
        for (int own = 0; own < 3; ++own) {
            SCOPED_TRACE(testing::Message() << "seen from seat " << own);
            const SkatSeatView before(flow, own, SkatShownBound{at, false});
            EXPECT_FALSE(before.GameDeclared());
            EXPECT_EQ(before.Declaration(), 0);
            // The skat is the declarer's alone once it has taken it up.
            int first = -1, second = -1;
            if (own != declared->seat) {
                EXPECT_FALSE(before.SkatCards(&first, &second));
                EXPECT_EQ(first + second, 0);
            }
            EXPECT_EQ(RowOf(before, 0), dealt[own]);
            const SkatSeatView with(flow, own, SkatShownBound{at + 1, false});
            EXPECT_TRUE(with.GameDeclared());
            EXPECT_EQ(with.Declaration(), SkatSeatView(flow, own).Declaration());
            EXPECT_EQ(with.Declarer(), Rotated(declared->seat, own));
        }
    }
    EXPECT_GT(declaredDeals, 10);
}

// The deal as recorded, seen from each seat: the cards as dealt turned to the seat, the
// declarer once the auction has closed, the declaration with its hand flag only once its
// event is shown, and the taken trick lying until it is put away.
TEST(SkatSeatView, TheDealAsRecordedIsTurnedToTheSeatAndShownWithItsEvents) {
    ComputerTable table;
    SkatController& c = table.c;
    SkatTableFlow& flow = table.flow;
    int declaredDeals = 0, byFirstSeat = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SeedRandom(seed);
        flow.StartDeal(false);
        std::uint8_t dealt[32];
        std::copy(std::begin(c.dealCopy), std::end(c.dealCopy), dealt);
        // Before the auction has closed no seat is the declarer of record.
        for (int own = 0; own < 3; ++own)
            EXPECT_EQ(SkatSeatView(flow, own, SkatShownBound{0, false}).RecordedDeclarer(), 0);
        // Play stops after the first trick is taken (the booking deals the hands out again).
        struct FirstTrick : SkatComputerChooser {
            int cards = 0;
            bool Moved(SkatTableFlow&, const SkatPlayed& played) override {
                return !played.card || ++cards < 4;
            }
        } chooser;
        flow.PlayUntil(chooser);
        const std::vector<SkatFlowEvent>& events = flow.Events();
        std::size_t declaredAt = events.size(), wonAt = events.size();
        for (std::size_t at = 0; at < events.size(); ++at) {
            if (events[at].kind == SkatFlowEventKind::kDeclared && declaredAt == events.size())
                declaredAt = at;
            if (events[at].kind == SkatFlowEventKind::kTrickWon && wonAt == events.size())
                wonAt = at;
        }
        if (declaredAt == events.size() || wonAt == events.size())
            continue;
        ++declaredDeals;
        const SkatFlowEvent& declared = events[declaredAt];
        byFirstSeat += declared.seat == 0;
        for (int own = 0; own < 3; ++own) {
            SCOPED_TRACE(testing::Message() << "seen from seat " << own);
            std::uint8_t cards[32];
            std::fill(std::begin(cards), std::end(cards), 0xEE);
            SkatSeatView(flow, own).DealtCards(cards);
            for (int view = 0; view < 3; ++view)
                for (int place = 0; place < 10; ++place)
                    EXPECT_EQ(cards[view * 10 + place], dealt[((own + view) % 3) * 10 + place]);
            EXPECT_EQ(cards[30], dealt[30]);
            EXPECT_EQ(cards[31], dealt[31]);

            const SkatSeatView before(flow, own, SkatShownBound{declaredAt, false});
            EXPECT_EQ(before.RecordedDeclaration(), 0);
            EXPECT_EQ(before.HandFlag(), 0);
            const SkatSeatView with(flow, own, SkatShownBound{declaredAt + 1, false});
            EXPECT_EQ(with.RecordedDeclarer(), Rotated(declared.seat, own));
            EXPECT_EQ(with.RecordedDeclaration(), declared.value & 0xFFFF);
            EXPECT_EQ(with.HandFlag(), (declared.value & kDeclHandGameMask) ? 1 : 0);

            // The first trick: not lying taken before its last card, lying taken with its
            // winner's event, put away by the table.
            EXPECT_FALSE(SkatSeatView(flow, own, SkatShownBound{wonAt - 1, false})
                             .TrickLiesTaken());
            const SkatSeatView lying(flow, own, SkatShownBound{wonAt + 1, false});
            EXPECT_TRUE(lying.TrickLiesTaken());
            EXPECT_EQ(lying.TrickNumber(), 2);
            EXPECT_FALSE(SkatSeatView(flow, own, lying.TrickPutAway()).TrickLiesTaken());
        }
        EXPECT_EQ(SkatSeatView(flow, 0).HandFlag(), c.dealState->handGame);
    }
    EXPECT_GT(declaredDeals, 10);
    EXPECT_GT(byFirstSeat, 0) << "seat 0 declared in no deal";
}

// A deal every seat passed is recorded as passed only with its booking, from every seat; a
// view of no deal records nothing.
TEST(SkatSeatView, APassedDealIsRecordedAsPassedWithItsBooking) {
    ComputerTable table;
    SkatTableFlow& flow = table.flow;
    int passed = 0;
    for (std::uint32_t seed = 1; seed <= 400 && passed < 3; ++seed) {
        SeedRandom(seed);
        flow.StartDeal(false);
        SkatComputerChooser computer;
        flow.PlayUntil(computer);
        if (!flow.IsPassedDeal() || !flow.IsBooked())
            continue;
        ++passed;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const std::size_t events = flow.Events().size();
        ASSERT_GT(events, 0u);
        for (int own = 0; own < 3; ++own) {
            const SkatSeatView before(flow, own, SkatShownBound{events - 1, false});
            const SkatSeatView booked(flow, own, SkatShownBound{events, false});
            EXPECT_EQ(before.RecordedDeclaration(), 0) << "seat " << own;
            EXPECT_EQ(booked.RecordedDeclaration(), kDeclAllPassed) << "seat " << own;
            EXPECT_EQ(booked.RecordedDeclarer(), 0) << "seat " << own;
            EXPECT_FALSE(booked.TrickLiesTaken()) << "seat " << own;
        }
    }
    EXPECT_EQ(passed, 3);
    const SkatTableFlow none;
    const SkatSeatView nothing(none, 1);
    EXPECT_EQ(nothing.RecordedDeclarer(), -1);
    EXPECT_EQ(nothing.HandFlag(), -1);
    EXPECT_FALSE(nothing.TrickLiesTaken());
}

// A view kept while the flow moves on answers as the flow's events now tell, though it was
// asked before: one bounded by the deal's start still shows no game, no card on the table and
// the hands as dealt; one without a bound shows the card just played.
TEST(SkatSeatView, AViewKeptWhileTheFlowMovesOnAnswersAsTheEventsNowTell) {
    ComputerTable table;
    SkatController& c = table.c;
    SkatTableFlow& flow = table.flow;
    int played = 0;
    for (std::uint32_t seed = 1; seed <= 20 && played < 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SeedRandom(seed);
        flow.StartDeal(false);
        std::vector<int> dealt[3];
        std::vector<SkatSeatView> atStart, live;
        for (int own = 0; own < 3; ++own) {
            dealt[own] = Sorted({c.dealCopy + own * 10, c.dealCopy + own * 10 + 10});
            atStart.emplace_back(flow, own, SkatShownBound{0, false});
            live.emplace_back(flow, own);
            EXPECT_EQ(atStart[own].CardCount(0), 10);
            EXPECT_EQ(live[own].TrickCard(0), 0);
        }
        struct FirstCard : SkatComputerChooser {
            bool Moved(SkatTableFlow&, const SkatPlayed& played) override { return !played.card; }
        } chooser;
        flow.PlayUntil(chooser);
        const std::vector<SkatFlowEvent>& events = flow.Events();
        const auto card = std::find_if(events.begin(), events.end(), [](const SkatFlowEvent& e) {
            return e.kind == SkatFlowEventKind::kCardPlayed;
        });
        if (card == events.end())
            continue;
        ++played;
        for (int own = 0; own < 3; ++own) {
            SCOPED_TRACE(testing::Message() << "seen from seat " << own);
            const int by = Rotated(card->seat, own);
            EXPECT_FALSE(atStart[own].GameDeclared());
            EXPECT_EQ(atStart[own].TrickCard(by), 0);
            EXPECT_EQ(atStart[own].CardCount(by), 10);
            EXPECT_EQ(RowOf(atStart[own], 0), dealt[own]);
            EXPECT_EQ(live[own].TrickCard(by), card->value);
            EXPECT_EQ(live[own].CardCount(by), 9);
        }
    }
    EXPECT_EQ(played, 3);
}

} // namespace skat_seat_view
