// Saved games whose play state could not have come about under their own rules: each is a real
// save with one field changed, and the reader refuses it as it refuses a damaged file, with
// the running game left as it was. Real saves at every step of whole deals still read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SavedDoppelkopfTable.h"
#include "SavedGameReads.h"
#include "SavedGameTable.h"
#include "SavedSkatTable.h"
#include "platform/Random.h"

namespace contradictions {

// The seat that bid a game of its own in the bidding; -1 when none did.
int BiddingSeat(Table& t) {
    for (int seat = 0; seat < 4; ++seat)
        if (t.series.table->bids[seat] == kBidIPlay)
            return seat;
    return -1;
}

// Reads the damaged file against a live table in play: refused as damaged, the live table and
// the program's random numbers untouched.
template <class Live>
void ExpectRefused(const ByteImage& damaged, Live& live) {
    const ByteImage before = live.Save();
    SeedRandom(99);
    const int draw = Random();
    SeedRandom(99);
    StagedGame staged;
    EXPECT_EQ(ReadGameFile(damaged, live.Set(), &staged), ReadOutcome::kDamaged);
    EXPECT_EQ(Random(), draw);
    EXPECT_EQ(live.Save(), before);
}

struct SchafkopfCase {
    const char* name;
    series::Options options;
    bool bidding; // saved in the bidding, else mid trick
    std::function<bool(Table&)> damage; // false when the deal has nothing to change
};

series::Options ShortDeck() {
    series::Options o;
    o.shortDeck = true;
    return o;
}

series::Options TwoCards() {
    series::Options o;
    o.partnershipMode = 1;
    return o;
}

series::Options WithPot() {
    series::Options o;
    o.withPot = true;
    return o;
}

// A bidding saved in the German call with no seat that plays, turned to a question that comes
// only once one does.
std::function<bool(Table&)> NoSeatPlaysIn(SchafkopfPhase phase) {
    return [phase](Table& t) {
        SchafkopfController& c = *t.series.table;
        for (const std::int16_t answer : c.bids)
            if (answer == kBidIPlay || answer == kBidYes)
                return false;
        c.biddingPhase = phase;
        return true;
    };
}

TEST(SavedContradictionsTest, SchafkopfPlayStatesTheRulesCannotGiveAreRefused) {
    const SchafkopfCase cases[] = {
        {"a seat's bid names a game its bidding did not weigh (the Call Game's word 512)",
         {},
         true,
         [](Table& t) {
             const int seat = BiddingSeat(t);
             if (seat < 0 || t.series.Game().seats[seat].bid.word != kWordNormal)
                 return false;
             t.series.Game().seats[seat].bid.word = kWordOberUnter;
             return true;
         }},
        {"the Call Game's trump suit apart from the rules' (short deck, mid trick)",
         ShortDeck(),
         false,
         [](Table& t) {
             GameType& type = t.series.Game().gameType;
             if (type.word != kWordNormal)
                 return false;
             type.trumpSuit = type.trumpSuit == 2 ? 3 : 2;
             return true;
         }},
        {"fixed partners in the rules of a German call saved in the bidding",
         {},
         true,
         [](Table& t) {
             t.series.options.partnershipMode = 0;
             return true;
         }},
        {"a pot beyond what a bill books",
         WithPot(),
         false,
         [](Table& t) {
             t.series.Game().potUnits = static_cast<std::int16_t>(t.series.Game().MostPotUnits() + 1);
             return true;
         }},
        {"a seat's answer that is no answer of the bidding",
         {},
         false,
         [](Table& t) {
             t.series.table->bids[1] = 0xFF;
             return true;
         }},
        {"a seat's No turned into \"I play\" in the bidding",
         {},
         true,
         [](Table& t) {
             for (int seat = 0; seat < 4; ++seat)
                 if (t.series.table->bids[seat] == kBidNo) {
                     t.series.table->bids[seat] = kBidIPlay;
                     return true;
                 }
             return false;
         }},
        {"a solo's word with the Call Game's declarer and parties (short deck, mid trick)",
         ShortDeck(),
         false,
         [](Table& t) {
             GameType& type = t.series.Game().gameType;
             if (type.word != kWordNormal)
                 return false;
             type.word = kWordPureSuitSolo;
             return true;
         }},
        {"a solo's trump suit apart from the suit the other hands were sorted for",
         TwoCards(),
         false,
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             if (g.declarer < 0 || g.gameType.trumpSuit < 0 || g.gameType.trumpSuit > 3 ||
                 (g.gameType.word & kGameBitsMask) != kWordPureSuitSolo)
                 return false;
             g.gameType.trumpSuit = (g.gameType.trumpSuit + 1) % 4;
             return true;
         }},
        {"the dealer moved in the bidding, so that a seat answered before its turn",
         {},
         true,
         [](Table& t) {
             SchafkopfController& c = *t.series.table;
             c.dealer = static_cast<std::int16_t>((c.dealer + 3) % 4);
             return true;
         }},
        {"a seat's call naming a Ten (the bidding calls Aces; short deck)",
         ShortDeck(),
         true,
         [](Table& t) {
             for (SchafkopfCall& call : t.series.Game().seatCalls)
                 if (call.suit >= 0 && call.rank == 8) {
                     call.rank = 7;
                     return true;
                 }
             return false;
         }},
        {"the partner cards in the rules of a German call saved while its seats are asked",
         {},
         true,
         [](Table& t) {
             bool called = false;
             for (const SchafkopfCall& call : t.series.Game().seatCalls)
                 called = called || call.suit >= 0;
             if (!called || t.series.table->biddingPhase != kPhaseAsking)
                 return false;
             t.series.options.partnershipMode = 1;
             return true;
         }},
        {"a party listed while the seats are asked",
         {},
         true,
         [](Table& t) {
             if (t.series.table->biddingPhase != kPhaseAsking)
                 return false;
             t.series.Game().partyLists[2] = 0;
             return true;
         }},
        {"the bidding not yet started while seats have answered",
         {},
         true,
         [](Table& t) {
             SchafkopfController& c = *t.series.table;
             bool answered = false;
             for (const std::int16_t answer : c.bids)
                 answered = answered || (answer != kBidNotAsked && answer != kBidNo);
             if (!answered)
                 return false;
             c.biddingPhase = kPhaseNotStarted;
             return true;
         }},
        {"a seat's call of a suit naming no rank (short deck)",
         ShortDeck(),
         true,
         [](Table& t) {
             for (SchafkopfCall& call : t.series.Game().seatCalls)
                 if (call.suit >= 0) {
                     call.rank = -1;
                     return true;
                 }
             return false;
         }},
        {"the bidding not yet started while the seats hold their cards",
         {},
         true,
         [](Table& t) {
             SchafkopfController& c = *t.series.table;
             for (std::int16_t& answer : c.bids)
                 if (answer != kBidNotAsked && answer != kBidNo)
                     answer = kBidNo;
             c.biddingPhase = kPhaseNotStarted;
             return true;
         }},
        {"the game named before play in the German call while no seat plays", {}, true,
         NoSeatPlaysIn(kPhaseNamed)},
        {"the game waited for before play in the German call while no seat plays", {}, true,
         NoSeatPlaysIn(kPhaseWait)},
        {"the game called with an Ace before play in the German call while no seat plays", {}, true,
         NoSeatPlaysIn(kPhaseCallAce)},
        {"the required solos asked under rules without them",
         {},
         true,
         [](Table& t) {
             if (t.series.table->biddingPhase != kPhaseAsking)
                 return false;
             t.series.table->biddingPhase = kPhaseRequiredSolo;
             return true;
         }},
        {"a bidding phase that is no phase (8 and 32 at once)",
         {},
         true,
         [](Table& t) {
             t.series.table->biddingPhase = kPhaseNameGame | kPhaseWait;
             return true;
         }},
        {"a seat's declaring-party flag of 12",
         {},
         false,
         [](Table& t) {
             t.series.Game().seats[1].inDeclarerParty = 12;
             return true;
         }},
    };
    for (const SchafkopfCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool damaged = false;
        for (std::uint32_t seed = 201; seed < 300 && !damaged; ++seed) {
            Table first(seed, c.options);
            if (c.bidding)
                ReachBidding(first);
            else if (!ReachSchafkopfMidTrick(first))
                continue;
            {
                Table second(3, c.options);
                StagedGame sound;
                ASSERT_EQ(ReadGameFile(first.Save(), second.Set(), &sound), ReadOutcome::kRead);
            }
            if (!c.damage(first))
                continue;
            damaged = true;
            Table live(7, c.options);
            ASSERT_TRUE(ReachSchafkopfMidTrick(live));
            ExpectRefused(first.Save(), live);
        }
        EXPECT_TRUE(damaged) << "no deal had the field to change";
    }
}

// A seat whose hand holds two cards of one group with different ranks after its first card:
// their places are the ones to swap. False when none does.
bool SwapTwoOfAGroup(ComputerPlayer& g, DoppelkopfController& table) {
    for (int seat = 0; seat < 4; ++seat) {
        SeatBlock& b = g.seats[seat];
        for (int p = 0; p + 1 < kHandPlaces && b.hand[p + 1] != 0; ++p) {
            std::int16_t counts[kGroupCount] = {};
            g.ComputeTrumpStats(&b.hand[p], 2, g.gameType.trumpSuit, g.gameType.word, counts);
            const bool oneGroup = std::find(std::begin(counts), std::end(counts), 2) != std::end(counts);
            if (!oneGroup || b.hand[p] == b.hand[p + 1])
                continue;
            std::swap(b.hand[p], b.hand[p + 1]);
            (void)table;
            return true;
        }
    }
    return false;
}

TEST(SavedContradictionsTest, DoppelkopfPlayStatesTheRulesCannotGiveAreRefused) {
    struct Case {
        const char* name;
        std::function<bool(DkTable&)> damage;
    } cases[] = {
        {"a solo's game word with the normal game's declarer and parties",
         [](DkTable& t) {
             GameType& type = t.G().gameType;
             if (type.word != kWordNormal || t.G().declarer != -1)
                 return false;
             type.word = kWordOberSolo;
             return true;
         }},
        {"a seat's answer of 0xFF", [](DkTable& t) {
             t.table->bids[1] = 0xFF;
             return true;
         }},
        {"a hand out of its sorted order",
         [](DkTable& t) { return SwapTwoOfAGroup(t.G(), *t.table); }},
        {"13 extra points counted where none was noted",
         [](DkTable& t) {
             if (t.G().bonusCount != 0)
                 return false;
             t.G().bonusCount = 13;
             return true;
         }},
        {"a guess of a seat's void of 10240 (a share of 100 at most)",
         [](DkTable& t) {
             t.G().seatEstimates[0].voidEstimate[kTrumpGroup] = 10240;
             return true;
         }},
        {"a seat's declaring-party flag of 12",
         [](DkTable& t) {
             t.G().seats[1].inDeclarerParty = 12;
             return true;
         }},
        {"two group counts moved, their sum kept",
         [](DkTable& t) {
             SeatBlock& b = t.G().seats[2];
             for (int from = 0; from < kGroupCount; ++from)
                 if (b.groupCount[from] > 0) {
                     b.groupCount[from] -= 1;
                     b.groupCount[(from + 1) % kGroupCount] += 1;
                     return true;
                 }
             return false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool damaged = false;
        for (std::uint32_t seed = 301; seed < 340 && !damaged; ++seed) {
            SCOPED_TRACE(seed);
            DkTable first(seed);
            if (!ReachDkMidTrick(first))
                continue;
            {
                DkTable second(3);
                StagedGame sound;
                ASSERT_EQ(ReadGameFile(first.Save(), second.Set(), &sound), ReadOutcome::kRead);
            }
            if (!c.damage(first))
                continue;
            damaged = true;
            DkTable live(5);
            ASSERT_TRUE(ReachDkMidTrick(live));
            ExpectRefused(first.Save(), live);
        }
        EXPECT_TRUE(damaged) << "no deal had the field to change";
    }
}

// Before play: a computer seat's "Reservation" without a game of its own beyond the normal one
// (play would find no declarer); in play: the trick number taken back by one after a trick
// ended, so that the ended trick would be played and counted again.
TEST(SavedContradictionsTest, DoppelkopfAnswersAndTrickNumbersOutOfStepAreRefused) {
    DkTable live(5);
    ASSERT_TRUE(ReachDkMidTrick(live));
    bool reserved = false;
    for (std::uint32_t seed = 301; seed < 340 && !reserved; ++seed) {
        DkTable first(seed);
        first.PlayDeal();
        first.Deal(4);
        first.table->StepBidding(0);
        for (int seat = 1; seat < 4 && !reserved; ++seat)
            if (first.table->bids[seat] == kDkAnswerPass &&
                first.G().seats[seat].bid.word <= kWordNormal) {
                first.table->bids[seat] = kDkAnswerReservation;
                reserved = true;
            }
        if (reserved)
            ExpectRefused(first.Save(), live);
    }
    EXPECT_TRUE(reserved) << "no deal had a seat without a reservation";
    // Settled before play with no reservation anywhere, yet a seat answered No.
    bool settled = false;
    for (std::uint32_t seed = 301; seed < 340 && !settled; ++seed) {
        DkTable first(seed);
        first.PlayDeal();
        first.Deal(4);
        first.table->StepBidding(0);
        bool any = false;
        for (int seat = 0; seat < 4; ++seat)
            any = any || first.G().seats[seat].bid.word > kWordNormal ||
                  first.table->bids[seat] != kDkAnswerPass;
        if (any || first.table->playStarted)
            continue;
        settled = true;
        first.table->bids[2] = kDkAnswerNo;
        ExpectRefused(first.Save(), live);
    }
    EXPECT_TRUE(settled) << "no deal was settled without a reservation";
    // A trick its leader won: the trick on the table, its leader leading, looks like the trick
    // under way but for the counts of tricks won.
    bool taken = false;
    for (std::uint32_t seed = 301; seed < 360 && !taken; ++seed) {
        DkTable ended(seed);
        if (!ReachDkMidTrick(ended) || !ended.PlayTrick(2, 4)) // the fourth trick's last cards
            continue;
        const int leader = ended.G().leader;
        ended.EndTrick();
        if (ended.G().leader != leader)
            continue;
        taken = true;
        DkTable second(3);
        StagedGame sound;
        ASSERT_EQ(ReadGameFile(ended.Save(), second.Set(), &sound), ReadOutcome::kRead);
        ended.G().trickNumber -= 1;
        ExpectRefused(ended.Save(), live);
    }
    EXPECT_TRUE(taken) << "no deal had a trick won by its leader";
}

// A settled Doppelkopf game (after its bill) whose seat answer is no answer: the next deal
// would not start.
TEST(SavedContradictionsTest, ASettledDoppelkopfGameWithAnAnswerOfNoAnswerIsRefused) {
    DkTable first(311);
    first.PlayDeal();
    first.PlayDeal();
    first.table->bids[1] = 0xFF;
    DkTable live(5);
    ASSERT_TRUE(ReachDkMidTrick(live));
    ExpectRefused(first.Save(), live);
}

// Every step of whole Doppelkopf deals reads back: each reservation, each card, each trick's
// end and the end of the game.
TEST(SavedContradictionsTest, EveryStepOfRealDoppelkopfDealsReads) {
    for (const bool shortDeck : {false, true}) {
        DkTable t(401 + (shortDeck ? 1 : 0), shortDeck);
        int saves = 0;
        auto check = [&](const std::string& moment) {
            DkTable second(3, shortDeck);
            StagedGame staged;
            EXPECT_EQ(ReadGameFile(t.Save(), second.Set(), &staged), ReadOutcome::kRead) << moment;
            ++saves;
        };
        for (int deal = 0; deal < 6; ++deal) {
            t.Deal(0);
            for (int n = 0; n < 4; ++n) {
                t.table->GetSeatReservation((t.table->dealer + 1 + n) % 4);
                check("deal " + std::to_string(deal) + " reservation " + std::to_string(n));
            }
            t.table->StepBidding(0);
            check("deal " + std::to_string(deal) + " questions");
            if (!t.Settle()) {
                t.table->EndGame();
                continue;
            }
            check("deal " + std::to_string(deal) + " settled");
            for (int trick = 0; trick < kTrickCount && !t.table->IsGameDecided(); ++trick) {
                bool claimed = false;
                for (int n = 0; n < 4 && !claimed; ++n) {
                    claimed = !t.PlayTrick(n, n + 1);
                    check("deal " + std::to_string(deal) + " trick " + std::to_string(trick) +
                          " card " + std::to_string(n));
                }
                if (claimed)
                    break;
                t.EndTrick();
                check("deal " + std::to_string(deal) + " trick end " + std::to_string(trick));
            }
            t.table->EndGame();
            check("deal " + std::to_string(deal) + " over");
        }
        EXPECT_GT(saves, 100);
    }
}

// Every step of whole Schafkopf deals reads back, under each partnership mode, the short deck,
// the required solos and the pot: each seat's answer, the start of play, each card, each
// trick's end and the end of the game.
TEST(SavedContradictionsTest, EveryStepOfRealSchafkopfDealsReads) {
    series::Options required;
    required.requiredSolo = true;
    series::Options fixed;
    fixed.partnershipMode = 0;
    for (const series::Options& options : {series::Options{}, TwoCards(), ShortDeck(), WithPot(),
                                           required, fixed}) {
        Table t(501 + options.partnershipMode, options);
        series::Series& s = t.series;
        int saves = 0;
        auto check = [&](const std::string& moment) {
            Table second(3, options);
            StagedGame staged;
            EXPECT_EQ(ReadGameFile(t.Save(), second.Set(), &staged), ReadOutcome::kRead) << moment;
            ++saves;
        };
        for (int deal = 0; deal < 8; ++deal) {
            const std::string name = "deal " + std::to_string(deal);
            s.table->NewDeal(false);
            s.table->bids[0] = 0;
            for (int n = 0; n < 4; ++n) {
                int suit = 0;
                s.table->EvaluateAndBid((s.table->dealer + 1 + n) % 4, &suit);
                check(name + " answer " + std::to_string(n));
            }
            if (!FinishBidding(s, 4)) {
                s.table->EndGame();
                continue;
            }
            check(name + " play starts");
            SchafkopfComputerPlayer& g = s.Game();
            bool calledLed = false;
            for (int trick = 0; trick < kTrickCount && !s.table->IsGameDecided(); ++trick) {
                s.PutAwayTrick();
                const int leader = g.leader;
                bool ledCalled = false;
                for (int n = 0; n < 4; ++n) {
                    if (!s.PlayCard((leader + n) % 4, leader, calledLed,
                                    g.trickNumber == g.GetCardsPerHand(), &ledCalled))
                        break;
                    check(name + " trick " + std::to_string(trick) + " card " + std::to_string(n));
                }
                calledLed = calledLed || ledCalled;
                // The flow closed the trick with its last card.
                check(name + " trick end " + std::to_string(trick));
            }
            s.table->EndGame();
            check(name + " over");
        }
        EXPECT_GT(saves, 100);
    }
}

// Skat: a Ramsch in play whose card points are not the tricks', whose game object holds a
// trump suit, or whose declarer's record plays other trumps.
TEST(SavedContradictionsTest, SkatPlayStatesTheRulesCannotGiveAreRefused) {
    using saved_skat::SkatTable;
    using saved_skat::Step;
    const struct {
        const char* name;
        void (*damage)(SkatTable& t);
    } cases[] = {
        {"a seat's card points 18 up", [](SkatTable& t) { t.table.dealState->cardPoints[1] += 18; }},
        {"a trump suit in the Ramsch's game word",
         [](SkatTable& t) { t.table.player->gameType.trumpSuit = 3; }},
        {"the declarer's record with trumps other than the game's",
         [](SkatTable& t) {
             SkatDealState& s = *t.table.dealState;
             SkatSeatRecord& record = s.seatRecords[s.declarerSeat % 3];
             record.trumpSuit = static_cast<std::uint8_t>((s.workRecord.trumpSuit + 1) % 4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool damaged = false;
        for (std::uint32_t seed = 3; seed < 80 && !damaged; ++seed) {
            SkatTable t(seed);
            for (int steps = 0; steps < 400; ++steps) {
                t.Step();
                const SkatDealState& s = *t.table.dealState;
                if (t.cursor.step == Step::kCard && t.cursor.cardsInTrick == 1 &&
                    s.trickNumber >= 3 && s.gameType == kSkatRamsch)
                    break;
            }
            const SkatDealState& s = *t.table.dealState;
            if (t.cursor.step != Step::kCard || s.gameType != kSkatRamsch || s.trickNumber < 3)
                continue;
            SkatTable reader(5);
            StagedGame sound;
            ASSERT_EQ(GameDocument::Decode(t.Save(), reader.Set(), &sound), ReadOutcome::kRead);
            c.damage(t);
            damaged = true;
            SkatTable live(17);
            live.Steps(30);
            const ByteImage before = live.Save();
            StagedGame staged;
            EXPECT_EQ(GameDocument::Decode(t.Save(), live.Set(), &staged), ReadOutcome::kDamaged);
            EXPECT_EQ(live.Save(), before);
        }
        EXPECT_TRUE(damaged) << "no table reached a Ramsch in play";
    }
}

} // namespace contradictions
// Games played out and booked at the table read back at their end, among them marriages
// booked without their declarer.
TEST(SavedContradictionsTest, DoppelkopfGamesBookedAtTheirEndRead) {
    int read = 0;
    for (std::uint32_t seed = 1; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        DkTable t(seed);
        t.PlayDeal();
        t.Deal(4);
        t.table->StepBidding(0);
        if (!t.Settle())
            continue;
        dk_play::PlayToDecision(*t.table);
        const std::uint8_t atTheTable[4] = {0, 1, 1, 1};
        t.table->SetSeatKinds(atTheTable);
        t.table->PassDealInfo();
        t.table->EndGame();
        DkTable second(3);
        StagedGame staged;
        EXPECT_EQ(ReadGameFile(t.Save(), second.Set(), &staged), ReadOutcome::kRead);
        ++read;
    }
    EXPECT_GT(read, 200);
}

namespace contradictions {

// The rule record changed under a Call Game in play (mid trick in its second trick): a record
// that could not have given the play so far is refused; one that could have is read.
struct RuleRecordCase {
    const char* name;
    bool refused;
    std::function<bool(Table&)> change; // false when the deal has nothing to change
    series::Options options = {};
};

series::Options FixedPartners() {
    series::Options o;
    o.partnershipMode = 0;
    return o;
}

// In the Call Game in play, by the reference's groups: whether the declarer led the second
// trick with the called suit that the first trick had not led, while he still held a card of
// another group.
bool DeclarerLedTheCalledSuitFirst(Table& t) {
    SchafkopfComputerPlayer& g = t.series.Game();
    const skref::Game ref = t.series.Ref();
    const int declarer = g.partyLists[0];
    const TrickRecord& first = g.tricks[0];
    const TrickRecord& second = g.tricks[1];
    if (g.gameType.word != kWordNormal || g.calledSuit < 0 || second.leader != declarer ||
        ref.Group(first.cards[first.leader]) == g.calledSuit ||
        ref.Group(second.cards[declarer]) != g.calledSuit)
        return false;
    for (const int card : t.series.Hand(declarer))
        if (ref.Group(card) != g.calledSuit)
            return true;
    return false;
}

TEST(SavedContradictionsTest, RuleRecordsThatCouldNotHaveGivenThePlayInProgressAreRefused) {
    const RuleRecordCase cases[] = {
        {"fixed partners in the rules of a German call in play",
         true,
         [](Table& t) {
             if (t.series.Game().gameType.word != kWordNormal || t.series.Game().calledSuit < 0)
                 return false;
             t.series.options.partnershipMode = 0;
             return true;
         }},
        {"the lead ban switched on after the declarer led the called suit before it was led",
         true,
         [](Table& t) {
             if (!DeclarerLedTheCalledSuitFirst(t))
                 return false;
             t.series.options.calledSuitLeadBan = 1;
             return true;
         }},
        // The ban could have held in a game whose declarer has not led the called suit.
        {"the lead ban switched on in a Call Game whose declarer led another suit",
         false,
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             const TrickRecord& second = g.tricks[1];
             if (g.gameType.word != kWordNormal || g.calledSuit < 0 ||
                 second.leader != g.partyLists[0] ||
                 t.series.Ref().Group(second.cards[second.leader]) == g.calledSuit)
                 return false;
             t.series.options.calledSuitLeadBan = 1;
             return true;
         }},
        // With fixed partners the holder of the Eichel Ober plays with the seat across.
        {"fixed partners sitting side by side",
         true,
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             const int first = g.partyLists[0];
             if (g.gameType.word != kWordNormal || first < 0)
                 return false;
             const int across = g.partyLists[1], beside = (first + 1) % 4;
             g.partyLists[1] = static_cast<std::int16_t>(beside);
             std::replace(g.partyLists + 2, g.partyLists + 4, static_cast<std::int16_t>(beside),
                          static_cast<std::int16_t>(across));
             g.seats[beside].inDeclarerParty = 1;
             g.seats[across].inDeclarerParty = 0;
             return true;
         },
         FixedPartners()},
        // A solo in play is the game its declarer bid, among the games the rules allow.
        // Only the declarer still holds Obers, so that the other hands lie as they would for
        // the Suit Unter: the game word alone tells the games apart.
        {"a Suit Solo in play turned into a Suit Unter its declarer did not bid (two cards)",
         true,
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             GameType& type = g.gameType;
             if ((type.word & kGameBitsMask) != kWordSuitSolo || g.declarer < 0)
                 return false;
             for (int seat = 0; seat < 4; ++seat)
                 for (const int card : t.series.Hand(seat))
                     if (seat != g.declarer && (card == 5 || card == 13 || card == 21 || card == 29))
                         return false;
             type.word = (type.word & ~kGameBitsMask) | kWordSuitUnter;
             return true;
         },
         TwoCards()},
        {"the solo in play taken off the rules' allowed games",
         true,
         [](Table& t) {
             const GameTypeWord bits = t.series.Game().gameType.word & kGameBitsMask;
             if (bits <= kWordNormal || bits == kWordSuitSolo || bits > kWordOberUnterKing)
                 return false;
             t.series.options.allowedGames &= ~static_cast<std::int32_t>(bits);
             return true;
         }},
        // The partner cards name the parties of a Call Game too: a switch to them reads.
        {"the partner cards in the rules of a German call in play",
         false,
         [](Table& t) {
             if (t.series.Game().gameType.word != kWordNormal || t.series.Game().calledSuit < 0)
                 return false;
             t.series.options.partnershipMode = 1;
             return true;
         }},
    };
    for (const RuleRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool changed = false;
        for (std::uint32_t seed = 201; seed < 3000 && !changed; ++seed) {
            Table first(seed, c.options);
            if (!ReachSchafkopfMidTrick(first))
                continue;
            {
                Table second(3, c.options);
                StagedGame sound;
                ASSERT_EQ(ReadGameFile(first.Save(), second.Set(), &sound), ReadOutcome::kRead);
            }
            if (!c.change(first))
                continue;
            changed = true;
            if (c.refused) {
                Table live(7, c.options);
                ASSERT_TRUE(ReachSchafkopfMidTrick(live));
                ExpectRefused(first.Save(), live);
            } else {
                Table second(3, c.options);
                StagedGame staged;
                EXPECT_EQ(ReadGameFile(first.Save(), second.Set(), &staged), ReadOutcome::kRead);
            }
        }
        EXPECT_TRUE(changed) << "no deal had the field to change";
    }
}

} // namespace contradictions

// ---- The rules record against the bidding it was saved in --------------------------------------

namespace contradictions {

// The bidding of a deal as the player's table asks it: seat 0 a person who takes, at each of
// its questions, the answer the pick number points to among those offered; the computer seats
// answer in turn; each round over, the table steps to its next question.
class DialogueBidding {
  public:
    DialogueBidding(SchafkopfController& table, bool person)
        : table_(table), rounds_(&table, SchafkopfBidding::kDialogue) {
        const std::uint8_t kinds[4] = {static_cast<std::uint8_t>(person ? 0 : 1), 1, 1, 1};
        table_.SetSeatKinds(kinds);
        rounds_.StartQuestion();
    }
    // One answer or one step to the next question; false once the bidding is over (or the
    // person has no answer to give).
    bool Step(std::uint32_t pick) {
        if (!rounds_.IsBidding())
            return false;
        std::vector<FourSeatEvent> events;
        const int seat = rounds_.SeatToMove();
        if (seat < 0)
            return rounds_.NextQuestion(events);
        if (table_.seatIsComputer[seat])
            return rounds_.PlayComputerMove(events);
        const std::vector<FourSeatMove> moves = rounds_.LegalMoves(seat);
        return !moves.empty() && rounds_.Apply(moves[pick % moves.size()], events);
    }
    bool PersonToMove() const {
        const int seat = rounds_.SeatToMove();
        return seat >= 0 && !table_.seatIsComputer[seat];
    }
    bool Over() const { return !rounds_.IsBidding(); }

  private:
    SchafkopfController& table_;
    SchafkopfRounds rounds_;
};

// The pick of the person's answer at the n-th step of a deal.
std::uint32_t PersonsPick(std::uint32_t seed, int step) {
    return seed * 7u + static_cast<std::uint32_t>(step) * 3u;
}

// Plays the bidding on from the question saved to its end, every seat by the computer (the
// person's answers so far stand), and the game to its end; answers the card faults of the
// harness.
std::string BidAndPlayOn(Table& t, std::uint32_t seed, int step) {
    DialogueBidding bidding(*t.series.table, false);
    for (int n = step; n < 60 && bidding.Step(PersonsPick(seed, n)); ++n) {
    }
    if (!bidding.Over() || !t.series.table->StartPlay())
        return {};
    PlayOnToGameEnd(t.series);
    std::string faults;
    for (const std::string& failure : t.series.failures)
        for (const char* card : {"illegal card", "did not hold", "played twice", "no card for"})
            if (failure.find(card) != std::string::npos)
                faults += failure + "; ";
    return faults;
}

// A save at one question of the bidding: the rules it was played under, the seed and the
// step, and the file.
struct BiddingSave {
    series::Options options;
    bool withSuitSolo = false;
    std::uint32_t seed = 0;
    int step = 0;
    int phase = 0;
    bool personAsked = false;
    ByteImage file;
};

// A table of the rules, a deal played before, the next deal dealt.
void DealUnderRules(Table& t, bool withSuitSolo) {
    t.series.options.withSuitSolo = static_cast<std::int16_t>(withSuitSolo);
    t.series.PlayDeal();
    t.series.table->NewDeal(false);
}

// One save for each question the bidding reaches under the rules (the person's own questions
// apart from the computer seats'), over the seeds.
std::vector<BiddingSave> SavesAtEachQuestion(const series::Options& options, bool withSuitSolo) {
    std::vector<BiddingSave> saves;
    auto known = [&](int phase, bool person) {
        for (const BiddingSave& s : saves)
            if (s.phase == phase && s.personAsked == person)
                return true;
        return false;
    };
    for (std::uint32_t seed = 401; seed < 460; ++seed) {
        Table t(seed, options);
        DealUnderRules(t, withSuitSolo);
        DialogueBidding bidding(*t.series.table, true);
        for (int step = 0; step < 60 && !bidding.Over(); ++step) {
            const int phase = t.series.table->biddingPhase;
            const bool person = bidding.PersonToMove();
            if (!known(phase, person))
                saves.push_back({options, withSuitSolo, seed, step, phase, person, t.Save()});
            if (!bidding.Step(PersonsPick(seed, step)))
                break;
        }
    }
    return saves;
}

std::string SaveName(const BiddingSave& s) {
    return "mode " + std::to_string(s.options.partnershipMode) +
           (s.withSuitSolo ? " with suit solo" : "") +
           (s.options.requiredSolo ? " with required solos" : "") + ", phase " +
           std::to_string(s.phase) + (s.personAsked ? " (the person asked)" : "") + ", seed " +
           std::to_string(s.seed) + " step " + std::to_string(s.step);
}

// Opens the file against a live table in play: refused as damaged with the live table as it
// was, or (strict false) accepted and played on without a box and without a card fault.
void ExpectRefusedOrPlaysOn(const ByteImage& file, const BiddingSave& save,
                            const SchafkopfOptions& rules, bool strict) {
    Table live(7);
    ASSERT_TRUE(ReachSchafkopfMidTrick(live));
    const ByteImage before = live.Save();
    ResetAlertRecorder();
    StagedGame staged;
    const ReadOutcome outcome = ReadGameFile(file, live.Set(), &staged);
    EXPECT_EQ(live.Save(), before);
    if (outcome != ReadOutcome::kRead) {
        EXPECT_EQ(outcome, ReadOutcome::kDamaged);
        return;
    }
    EXPECT_FALSE(strict) << "the rules contradict the bidding saved, yet the file was taken";
    Table scratch(1, save.options);
    CommitGameFile(staged, scratch.Set(), true);
    EXPECT_EQ(scratch.series.options.partnershipMode, rules.partnershipMode);
    gSchafkopfComputerPlayer = live.series.table->Game();
    const std::string faults = BidAndPlayOn(scratch, save.seed, save.step);
    EXPECT_EQ(faults, "");
    for (const AlertBox& box : RecordedAlerts())
        ADD_FAILURE() << "a box while the game played on: " << box.caption << " " << box.text;
}

// A change of the rules record in a file saved during the bidding: strict when the bidding
// saved is one the changed rules can never reach.
struct RulesChange {
    const char* name;
    std::function<bool(const BiddingSave&, SchafkopfOptions&)> change; // false: not this save
    std::function<bool(const BiddingSave&)> strict;
};

bool IsPastTheAsking(const BiddingSave& s) {
    return s.phase != kPhaseNotStarted && s.phase != kPhaseFixedPartners &&
           s.phase != kPhasePartnerCards;
}

TEST(SavedContradictionsTest, RulesTheSavedBiddingContradictsAreRefused) {
    series::Options callGame;
    series::Options twoCards;
    twoCards.partnershipMode = 1;
    series::Options fixed;
    fixed.partnershipMode = 0;
    series::Options required;
    required.requiredSolo = true;
    std::vector<BiddingSave> saves;
    for (const auto& [options, withSuitSolo] :
         {std::pair{callGame, false}, std::pair{twoCards, true}, std::pair{twoCards, false},
          std::pair{fixed, false}, std::pair{required, false}}) {
        const std::vector<BiddingSave> more = SavesAtEachQuestion(options, withSuitSolo);
        saves.insert(saves.end(), more.begin(), more.end());
    }
    // The German call's questions, the asking and those past it, were met.
    for (int phase : {kPhaseAsking, kPhaseNameGame, kPhaseNamed}) {
        bool met = false;
        for (const BiddingSave& s : saves)
            met = met || (s.options.partnershipMode == 2 && s.phase == phase);
        EXPECT_TRUE(met) << "no German call deal met phase " << phase;
    }
    const RulesChange changes[] = {
        {"the partnership mode 2 made 0 (fixed partners)",
         [](const BiddingSave& s, SchafkopfOptions& r) {
             return s.options.partnershipMode == 2 && (r.partnershipMode = 0, true);
         },
         [](const BiddingSave& s) { return IsPastTheAsking(s); }},
        {"the partnership mode 2 made 1 (two partner cards, no suit solo)",
         [](const BiddingSave& s, SchafkopfOptions& r) {
             return s.options.partnershipMode == 2 && (r.partnershipMode = 1, true);
         },
         [](const BiddingSave& s) { return s.phase == kPhaseAsking || s.phase == kPhaseWait; }},
        {"the partnership mode 1 made 0",
         [](const BiddingSave& s, SchafkopfOptions& r) {
             return s.options.partnershipMode == 1 && (r.partnershipMode = 0, true);
         },
         [](const BiddingSave& s) { return IsPastTheAsking(s) || s.phase == kPhasePartnerCards; }},
        {"the partnership mode 1 made 2",
         [](const BiddingSave& s, SchafkopfOptions& r) {
             return s.options.partnershipMode == 1 && (r.partnershipMode = 2, true);
         },
         [](const BiddingSave& s) { return s.phase == kPhasePartnerCards; }},
        {"the partnership mode 0 made 2",
         [](const BiddingSave& s, SchafkopfOptions& r) {
             return s.options.partnershipMode == 0 && (r.partnershipMode = 2, true);
         },
         [](const BiddingSave& s) { return s.phase == kPhaseFixedPartners; }},
        {"the suit solo of the partner cards taken away",
         [](const BiddingSave& s, SchafkopfOptions& r) {
             return s.options.partnershipMode == 1 && s.withSuitSolo && (r.withSuitSolo = 0, true);
         },
         [](const BiddingSave& s) { return s.phase == kPhaseAsking || s.phase == kPhaseWait; }},
        {"the required solos taken away",
         [](const BiddingSave& s, SchafkopfOptions& r) {
             return s.options.requiredSolo && (r.requiredSolo = 0, true);
         },
         [](const BiddingSave& s) { return s.phase == kPhaseRequiredSolo; }},
    };
    for (const RulesChange& c : changes) {
        SCOPED_TRACE(c.name);
        int changed = 0;
        int strict = 0;
        for (const BiddingSave& s : saves) {
            SCOPED_TRACE(SaveName(s));
            SchafkopfOptions rules{};
            const std::size_t at = RulesRecordAt(s.file);
            ASSERT_LE(at + sizeof rules, s.file.size());
            std::memcpy(&rules, s.file.data() + at, sizeof rules);
            // Unchanged, the save opens and plays on.
            ExpectRefusedOrPlaysOn(s.file, s, rules, false);
            if (!c.change(s, rules))
                continue;
            ++changed;
            strict += c.strict(s) ? 1 : 0;
            ByteImage file = s.file;
            std::memcpy(file.data() + at, &rules, sizeof rules);
            ExpectRefusedOrPlaysOn(file, s, rules, c.strict(s));
        }
        EXPECT_GT(changed, 0) << "no save had the rules to change";
        EXPECT_GT(strict, 0) << "no save that the change contradicts";
    }
}

} // namespace contradictions
