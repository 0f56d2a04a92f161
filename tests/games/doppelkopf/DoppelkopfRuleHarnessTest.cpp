// The Doppelkopf card rules on live positions: random positions of normal games, decided and
// open marriages and every solo (both decks, every profile, the extra-point switches on and
// off), where each routine either plays exactly one legal card of the seat to move or leaves
// the game object as it found it, and a dry run changes only the dry-run fields. The two
// end-game trump operations never play for a seat without a trump or one that follows a plain
// lead; the void routines and the last opponent's trump follow always play where asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../schafkopf/SchafkopfPlayout.h"
#include "engine/TrickGameCore.h"
#include "support/AlertRecorder.h"

namespace {

using G = DoppelkopfComputerPlayer;
using Situation = bool (*)(G&, int seat);

bool Leads(G& g, int seat) {
    return seat == g.leader;
}
bool Follows(G& g, int seat) {
    return seat != g.leader && g.CanFollowSuit(seat);
}
bool Void(G& g, int seat) {
    return seat != g.leader && !g.CanFollowSuit(seat);
}
bool Anywhere(G&, int) {
    return true;
}
bool FollowsTrump(G& g, int seat) {
    return Follows(g, seat) && g.IsTrump(g.trickCards[g.leader]);
}
bool FollowsPlain(G& g, int seat) {
    return Follows(g, seat) && !g.IsTrump(g.trickCards[g.leader]);
}
int Led(G& g) {
    return g.trickCards[g.leader];
}

struct Routine {
    const char* name;
    Situation asked; // the dispatcher asks it only here
    std::function<bool(G&, int seat, int best)> run;
    bool slot = false;     // one of the two end-game trump operations
    bool mustPlay = false; // always plays where asked
};

std::vector<Routine> Routines() {
    return {
        {"LeadNormalGame", Leads, [](G& g, int, int) { return g.LeadNormalGame(); }},
        {"DoppelkopfCardPlay::LeadNormalGame", Leads,
         [](G& g, int, int) { return g.DoppelkopfCardPlay::LeadNormalGame(); }},
        {"LeadEndPhase", Leads, [](G& g, int, int) { return g.LeadEndPhase(); }},
        {"LeadSingletonBeforePartner", Leads,
         [](G& g, int s, int) { return g.LeadSingletonBeforePartner(s); }},
        {"FollowMiddlePhase", Follows,
         [](G& g, int, int b) { return g.FollowMiddlePhase(Led(g), b); }},
        {"FollowEndPhase", Follows, [](G& g, int, int b) { return g.FollowEndPhase(Led(g), b); }},
        {"FollowNormalGame", Follows,
         [](G& g, int, int b) { return g.FollowNormalGame(Led(g), b); }},
        {"PlayVoidEndPhase", Void, [](G& g, int, int b) { return g.PlayVoidEndPhase(b); }},
        // Its callers ask it on their lead or on a trump lead.
        {"PlayLowestStrongTrump", [](G& g, int s) { return Leads(g, s) || FollowsTrump(g, s); },
         [](G& g, int s, int b) { return g.PlayLowestStrongTrump(s, b); }},
        // The slots with the flag their callers pass: set when the seat follows the led group.
        {"PlayTrumpTwoTricksLeft", Anywhere,
         [](G& g, int s, int b) { return g.PlayTrumpTwoTricksLeft(s, b, Follows(g, s)); }, true},
        {"PlayTrumpEndGame", Anywhere,
         [](G& g, int s, int b) { return g.PlayTrumpEndGame(s, b, Follows(g, s)); }, true},
        {"ConsiderEndTrumpPair", Anywhere,
         [](G& g, int s, int b) { return g.ConsiderEndTrumpPair(s, b, Follows(g, s)); }},
        {"KeepTrumpForPointTarget", Anywhere,
         [](G& g, int s, int b) { return g.KeepTrumpForPointTarget(s, b); }},
        {"PlayTrumpKeepCharlie", Anywhere,
         [](G& g, int s, int) { return g.PlayTrumpKeepCharlie(s); }},
        // The follow and void routines every game shares.
        {"FollowLedGroup", Follows, [](G& g, int, int) { return g.FollowLedGroup(Led(g)); }},
        {"FollowPlainSuit", FollowsPlain, [](G& g, int, int) { return g.FollowPlainSuit(Led(g)); }},
        {"FollowTrumpLeadCard", FollowsTrump,
         [](G& g, int, int) { return g.FollowTrumpLeadCard(Led(g)); }},
        {"FollowTrumpForPartner", FollowsTrump,
         [](G& g, int s, int b) { return g.FollowTrumpForPartner(b, g.GetTrickPosition(s) != 4); }},
        {"FollowTrumpAgainstOpponents", FollowsTrump,
         [](G& g, int, int b) { return g.FollowTrumpAgainstOpponents(b); }},
        {"FollowTrumpAsLastOpponent", FollowsTrump,
         [](G& g, int, int b) { return g.FollowTrumpAsLastOpponent(b); }, false, true},
        {"PlayWhenVoid", Void, [](G& g, int, int b) { return g.PlayWhenVoid(b); }, false, true},
        {"DiscardNoTrumpDefender", Void,
         [](G& g, int, int b) { return g.DiscardNoTrumpDefender(b); }, false, true},
        {"DiscardForDeclarerLead", Void,
         [](G& g, int s, int) { return g.DiscardForDeclarerLead(s); }},
        // The solo defence and the open marriage.
        {"LeadAsSoloDefender", Leads, [](G& g, int, int) { return g.LeadAsSoloDefender(); }},
        {"FollowSuitSoloDefender", Follows,
         [](G& g, int, int b) { return g.FollowSuitSoloDefender(Led(g), b); }},
        {"PlayVoidSuitSoloDefender", Void,
         [](G& g, int, int b) { return g.PlayVoidSuitSoloDefender(b); }, false, true},
        {"PlayOpenMarriage", Anywhere, [](G& g, int s, int) { return g.PlayOpenMarriage(s); }},
        {"DoppelkopfCardPlay::PlayOpenMarriage", Anywhere,
         [](G& g, int s, int) { return g.DoppelkopfCardPlay::PlayOpenMarriage(s); }},
    };
}

using playout::FirstAlert;

std::vector<std::uint8_t> Image(G& g) {
    return playout::GameImage(g);
}

// The kinds of game a position is taken from.
enum class Kind { kNormalOrDecided, kOpenMarriage, kSolo };

constexpr GameTypeWord kSoloWords[] = {
    kWordPureSuitSolo, kWordSuitSolo,  kWordUnterSolo, kWordOberSolo,
    kWordSuitUnter,    kWordSuitOber,  kWordNoTrumps,  kWordUnterKing,
    kWordOberUnter,    kWordUnterOber, kWordKingSolo,  kWordOberUnterKing,
};

// A random position of the kind, the same for the same number: the seat on turn prepared as
// the table prepares it. Null when the deal gives no such position. Normal games and marriages
// decided for a partner; marriages still open in their first three tricks; every solo word.
std::unique_ptr<playout::DoppelkopfPlayout> SetUpPosition(unsigned number,
                                                          Kind kind = Kind::kNormalOrDecided) {
    std::mt19937 random(number);
    playout::DoppelkopfSetup setup;
    setup.seed = 5000 + number;
    setup.withoutNines = random() % 2 == 0;
    const bool marriage =
        kind == Kind::kOpenMarriage || (kind == Kind::kNormalOrDecided && number % 3 == 2);
    const bool solo = kind == Kind::kSolo;
    setup.word = solo ? kSoloWords[number % 12] : marriage ? kWordMarriage : kWordNormal;
    // Only the suit solos have a trump suit.
    const GameTypeWord suitSolos =
        kWordPureSuitSolo | kWordSuitSolo | kWordSuitUnter | kWordSuitOber;
    setup.soloSuit = (setup.word & suitSolos) != 0 ? static_cast<int>(random() % 4) : kNoTrumpSuit;
    setup.holder = marriage || solo ? static_cast<int>(random() % 4) : -1;
    setup.leader = static_cast<int>(random() % 4);
    for (auto& seat : setup.seats)
        seat = playout::Computer(1 + static_cast<int>(random() % 25));
    setup.foxCaught = random() % 2 == 0;
    setup.foxLastTrick = random() % 3 == 0;
    setup.charlieLastTrick = random() % 2 == 0;
    setup.charlieCaught = random() % 3 == 0;
    setup.secondHeartTenWins = random() % 2 == 0;
    auto keep = std::make_unique<playout::DoppelkopfPlayout>(setup);
    playout::DoppelkopfPlayout& p = *keep;
    p.Start();
    const int cards = 4 * p.Game().GetCardsPerHand();
    // Most positions lie in the last tricks, where the end-game rules are asked.
    int stop = random() % 3 == 0 ? static_cast<int>(random() % cards)
                                 : cards - 1 - static_cast<int>(random() % 16);
    if (kind == Kind::kOpenMarriage)
        stop = static_cast<int>(random() % 12);
    for (int n = 0; n < stop; ++n) {
        const auto legal = p.LegalCards();
        if (legal.empty() || !p.Play(legal[random() % legal.size()]))
            return nullptr;
        if (n % 7 == 3)
            p.Announce(p.SeatOnTurn(), p.Game().seats[p.SeatOnTurn()].inDeclarerParty ? 1 : 0);
    }
    G& g = p.Game();
    const bool open = marriage && g.marriageTrick == 0;
    const bool wanted = kind == Kind::kSolo           ? g.IsSoloGame()
                        : kind == Kind::kOpenMarriage ? open && !g.IsSoloGame()
                                                      : !g.IsSoloGame() && !open;
    if (p.Over() || !wanted)
        return nullptr;
    p.Prepare();
    return keep;
}

struct HarnessCounts {
    int positions = 0;
    int asked = 0;
    int plays = 0;
};

void RunHarness(Kind kind, unsigned count, HarnessCounts* counts) {
    const auto routines = Routines();
    int& positions = counts->positions;
    int& asked = counts->asked;
    int& plays = counts->plays;
    for (unsigned number = 0; number < count; ++number) {
        SCOPED_TRACE("position " + std::to_string(number));
        bool counted = false;
        for (const Routine& routine : routines) {
            SCOPED_TRACE(routine.name);
            ResetAlertRecorder();
            const auto p = SetUpPosition(number, kind);
            if (!p)
                break;
            positions += counted ? 0 : 1;
            counted = true;
            G& g = p->Game();
            const int seat = g.seatToMove;
            if (!routine.asked(g, seat))
                continue;
            ++asked;
            const auto legal = p->LegalCards();
            const int best = g.GetBestCardSoFar();
            const int led = seat == g.leader ? 0 : Led(g);
            const bool holdsTrump = g.seats[seat].groupCount[kTrumpGroup] > 0;
            const bool followsPlain = led != 0 && !g.IsTrump(led) && g.CanFollowSuit(seat);
            // The dry run: only the dry-run fields change, and the recorded card is legal.
            const auto before = Image(g);
            int recorded = 0;
            const bool would = playout::DryRunRule(
                g, seat, [&] { return routine.run(g, seat, best); }, &recorded);
            ASSERT_TRUE(Image(g) == before) << "the dry run changed the game";
            if (would) {
                ASSERT_NE(std::find(legal.begin(), legal.end(), recorded), legal.end()) << recorded;
            }
            // The real run.
            const auto hand = p->Table().Hand(seat);
            const bool played = routine.run(g, seat, best);
            EXPECT_TRUE(RecordedAlerts().empty()) << FirstAlert();
            if (!played) {
                EXPECT_FALSE(routine.mustPlay) << "declined where it always plays";
                EXPECT_FALSE(would) << "the dry run played where the real run did not";
                EXPECT_TRUE(Image(g) == before) << "a declining routine changed the game";
                continue;
            }
            EXPECT_TRUE(would) << "the real run played where the dry run did not";
            ++plays;
            const int card = g.trickCards[seat];
            ASSERT_NE(std::find(legal.begin(), legal.end(), card), legal.end()) << card;
            ASSERT_EQ(p->Table().Hand(seat).size(), hand.size() - 1);
            if (routine.slot) {
                EXPECT_TRUE(holdsTrump) << "a trump slot played without a trump";
                EXPECT_FALSE(followsPlain) << "a trump slot played on a plain lead";
            }
        }
    }
}

TEST(DoppelkopfRuleHarness, EveryRoutinePlaysOneLegalCardOrChangesNothing) {
    HarnessCounts c;
    RunHarness(Kind::kNormalOrDecided, 400, &c);
    std::printf("positions %d, routines asked %d, cards played %d\n", c.positions, c.asked,
                c.plays);
    EXPECT_GT(c.positions, 250);
    EXPECT_GT(c.asked, 2500);
    EXPECT_GT(c.plays, 300);
}

TEST(DoppelkopfRuleHarness, OpenMarriagesAndEverySoloKeepTheSameContract) {
    for (const Kind kind : {Kind::kOpenMarriage, Kind::kSolo}) {
        HarnessCounts c;
        RunHarness(kind, 240, &c);
        std::printf("%s: positions %d, routines asked %d, cards played %d\n",
                    kind == Kind::kSolo ? "solos" : "open marriages", c.positions, c.asked,
                    c.plays);
        EXPECT_GT(c.positions, 100);
        EXPECT_GT(c.plays, 300);
    }
}

// A damaged saved game may carry a trick number outside the deal: every routine declines and
// leaves the game as it is (the sanitizer build watches the reads).
TEST(DoppelkopfRuleHarness, ADamagedTrickNumberDeclinesEveryRoutine) {
    const auto routines = Routines();
    for (const int trick : {0, -3, 13, 200}) {
        for (const Routine& routine : routines) {
            SCOPED_TRACE(std::string(routine.name) + " trick " + std::to_string(trick));
            ResetAlertRecorder();
            std::unique_ptr<playout::DoppelkopfPlayout> p;
            for (unsigned number = 0; !p; ++number)
                p = SetUpPosition(number);
            G& g = p->Game();
            g.trickNumber = static_cast<std::int16_t>(trick);
            const auto before = Image(g);
            EXPECT_FALSE(routine.run(g, g.seatToMove, g.GetBestCardSoFar()));
            EXPECT_TRUE(Image(g) == before);
            EXPECT_TRUE(RecordedAlerts().empty()) << FirstAlert();
        }
    }
}

} // namespace
