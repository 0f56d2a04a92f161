/*
 * Tests the scripts that choose a card for a seat on lead, from library bytes up to whole deals. A
 * small assembler turns readable library text into bytes, Install offers chosen libraries through
 * the resource source, and the game loads them from there. A run at the first trick leaves a
 * record index and a group map in the seat block, and later runs work from these; the interpreter
 * tests set them by hand at trick 2 instead. The loaded handles are globals, so the fixture frees
 * them after each test. The last tests run random bytes and compare the game image around each
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/CardNames.h"
#include "engine/ReasonCodes.h"
#include "engine/RuleHarness.h"
#include "engine/StrategyLibraries.h"
#include "engine/TestLevel.h"
#include "platform/LibraryResources.h"
#include "support/AlertRecorder.h"

namespace {

using card_names::Card;
using card_names::Cards;

// --- the generator: readable test libraries to library bytes ---

struct TestLibrary {
    std::int16_t id = 0;
    std::vector<std::uint8_t> bytes;
    // Indexes follow the order of the record lines, from 0, and are what a seat's strategyIndex
    // holds.
    std::map<std::string, int> records; // record name to index
};

// The included text must consist of string literals, since it stands here as the initializer of
// the array.
const char kLibraryText[] =
#include "engine/StrategyTestLibraries.inc"
    ;

// Empty parts between two separators are kept, but an empty part after the last separator is lost:
// "a|b|" gives two parts, while "a|b| " gives three.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// Runs of blanks count as one separator, and blank text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Translates the code words of a record one by one, in the order they are written. An operand is
// taken from the words after its keyword, so a missing one throws out_of_range instead of giving
// short code. For example "count 1 >= 2" becomes the four bytes 66, 1, 72, 2, and "group 1"
// becomes 50, 1.
std::vector<std::uint8_t> AssembleCode(const std::string& text) {
    static const std::map<std::string, int> simple = {{"end", 0},   {"none", 100}, {"stop", 101},
                                                      {"go", 63},   {"if", 60},    {"then", 61},
                                                      {"else", 62}, {"@", 64}};
    static const std::map<std::string, int> comparisons = {{"==", 'C'}, {"!=", 'D'}, {">", 'E'},
                                                           {"<", 'F'},  {"<=", 'G'}, {">=", 'H'}};
    const std::vector<std::string> words = Words(text);
    std::vector<std::uint8_t> code;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // Values are cut to one byte without a check, so 256 would be written as 0.
        auto push = [&](int byte) { code.push_back(static_cast<std::uint8_t>(byte)); };
        if (simple.count(w)) {
            push(simple.at(w));
        } else if (w[0] == '#') {
            // A raw byte in decimal; it lets a test write codes that have no word of their own,
            // such as those of the malformed records.
            push(std::stoi(w.substr(1)));
        } else if (w == "group") {
            push(50);
            // Moving i here skips the operand in the loop; w still refers to the keyword, as the
            // word list does not change.
            push(std::stoi(words.at(++i)));
        } else if (w == "played") {
            const int card = Card(words.at(++i));
            push('A');
            push(RankStepOf(card));
            // The suit is written one higher than its number, so that a 0 byte is never a suit.
            // The condition-at-end case counts on this: it expects a 0 to be reported as a wrong
            // suit.
            push(SuitOf(card) + 1);
        } else if (w == "count") {
            push('B');
            push(std::stoi(words.at(++i)));
            // An unknown comparison word throws here, so a record with a bad comparison has to
            // spell its bytes out as numbers.
            push(comparisons.at(words.at(++i)));
            push(std::stoi(words.at(++i)));
        } else if (w.size() > 1 && w[1] == '-') {
            // A dash in second place marks a card name such as E-A; the size test keeps one-digit
            // numbers away from w[1].
            push(Card(w));
        } else {
            push(std::stoi(w));
        }
    }
    return code;
}

// One record into the library bytes: pattern and groups, and a code that may run on into the
// next record's head.
void AssembleRecord(TestLibrary& library, const std::vector<std::string>& fields) {
    // The index is the number of names so far, so names must be unique within a library: a
    // repeated name would not raise the count, and the following record would get the same index
    // again.
    const int index = static_cast<int>(library.records.size());
    library.records[Words(fields.at(0)).at(0)] = index;
    const std::size_t base = static_cast<std::size_t>(index) * kStrategyRecordSize;
    // The block only grows here. Bytes that the code of the record before has already written into
    // this head stay, except where the pattern and groups below overwrite them; new bytes are 0,
    // which is also the code for "end".
    if (library.bytes.size() < base + kStrategyRecordSize)
        library.bytes.resize(base + kStrategyRecordSize, 0);
    const std::vector<std::string> pattern = Words(fields.at(1));
    const std::vector<std::string> groups = Words(fields.at(2));
    // Place p of the pattern belongs to place p of the groups, so the two lists must be equally
    // long and fit the record's places.
    if (pattern.size() != groups.size() || pattern.size() > kStrategyPlaces)
        throw std::invalid_argument("pattern and groups of " + fields.at(0));
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        library.bytes[base + kStrategyPatternOffset + p] =
            static_cast<std::uint8_t>(pattern[p] == "*" ? kStrategyAnyCard : Card(pattern[p]));
        library.bytes[base + kStrategyGroupOffset + p] =
            static_cast<std::uint8_t>(std::stoi(groups[p]));
    }
    const std::vector<std::uint8_t> code = AssembleCode(fields.at(3));
    if (code.size() > kStrategyCodeLength)
        throw std::invalid_argument("code of " + fields.at(0));
    // The code may reach past this record's own size. For the last record nothing else would make
    // room for it, so the block is extended once more.
    if (library.bytes.size() < base + kStrategyCodeOffset + code.size())
        library.bytes.resize(base + kStrategyCodeOffset + code.size(), 0);
    std::copy(code.begin(), code.end(), library.bytes.begin() + base + kStrategyCodeOffset);
}

// Reads the text line by line: "library" opens a library with its name and id, "record" adds to
// the open one, and "count" and "size" overrule what finish would write. A count, size or record
// line therefore has to follow its library line, and the overrules end with the library.
std::map<std::string, TestLibrary> AssembleLibraries() {
    std::map<std::string, TestLibrary> libraries;
    // Points into the map; it stays valid while further libraries are added, because std::map does
    // not move its elements.
    TestLibrary* current = nullptr;
    // -2 means "not set" rather than -1, so that a library can be given a count of -1.
    int count = -2; // the count to write when set by a line
    int size = -1;
    auto finish = [&]() {
        // The first library line closes nothing, as no library is open yet.
        if (!current)
            return;
        // A library without records still needs its two count bytes.
        if (current->bytes.size() < 2)
            current->bytes.resize(2, 0);
        const int written = count != -2 ? count : static_cast<int>(current->records.size());
        // The count is stored low byte first: 300 becomes 44, 1 and -1 becomes 255, 255.
        current->bytes[0] = static_cast<std::uint8_t>(written & 0xff);
        current->bytes[1] = static_cast<std::uint8_t>((written >> 8) & 0xff);
        // Applied after the count is written, so a size may cut off records, or even the count
        // itself, while the count still speaks of them. A size of 0 is valid, hence the test
        // against -1.
        if (size >= 0)
            current->bytes.resize(static_cast<std::size_t>(size));
    };
    for (const std::string& line : Split(kLibraryText, '\n')) {
        const std::vector<std::string> words = Words(line);
        // A line starting with # is a comment; within a record's code the same sign marks a raw
        // byte.
        if (words.empty() || words[0][0] == '#')
            continue;
        if (words[0] == "library") {
            // Closes the library before, with its own count and size, before these are reset for
            // the new one.
            finish();
            current = &libraries[words.at(1)];
            current->id = static_cast<std::int16_t>(std::stoi(words.at(2)));
            count = -2;
            size = -1;
        } else if (words[0] == "count") {
            count = std::stoi(words.at(1));
        } else if (words[0] == "size") {
            size = std::stoi(words.at(1));
        } else if (words[0] == "record") {
            // What follows the word "record" splits into name, pattern, groups and code. Since
            // Split drops an empty last part, a record without code needs at least a blank after
            // its last bar, or fields.at(3) throws.
            std::vector<std::string> fields = Split(line.substr(line.find("record") + 6), '|');
            AssembleRecord(*current, fields);
        }
    }
    // No library line follows the last library, so it is closed here.
    finish();
    return libraries;
}

// Assembled on first use and then shared by the tests, which read it but never change it.
const std::map<std::string, TestLibrary>& Libraries() {
    static const std::map<std::string, TestLibrary> libraries = AssembleLibraries();
    return libraries;
}

// --- fixture ---

class StrategyTest : public ::testing::Test {
  protected:
    // The game type is set before a test gives out hands, because GiveHand sorts and groups the
    // cards by it.
    void SetUp() override {
        game.NewDeal(false);
        game.gameType = {0, kWordNormal};
        game.declarer = -1;
        ResetAlertRecorder();
    }
    void TearDown() override {
        // Both the loaded handles and the resource source outlive the fixture, so without these
        // two calls the next test would start with this one's libraries.
        game.FreeStrategyLibraries();
        SetLibraryResourceSource({});
    }
    // Offers the named libraries as the library resources and loads them.
    void Install(std::vector<std::string> names) {
        // Copies of the libraries, captured by value below, because the source is still asked
        // after Install has returned. If two of them share an id, the one named first is served.
        std::vector<TestLibrary> offered;
        for (const std::string& name : names)
            offered.push_back(Libraries().at(name));
        SetLibraryResourceSource([offered](std::int16_t id, std::vector<std::uint8_t>* bytes) {
            for (const TestLibrary& library : offered)
                if (library.id == id) {
                    *bytes = library.bytes;
                    return true;
                }
            // An id that was not offered is reported as absent, which the loader treats
            // differently from a damaged library.
            return false;
        });
        // Loading keeps handles that are already held, so the old libraries must go first or a
        // second Install would have no effect.
        game.FreeStrategyLibraries();
        game.LoadStrategyLibraries();
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const AlertBox& box : RecordedAlerts())
            texts.push_back(box.text);
        return texts;
    }
    TestLevel game;
};

// --- the matcher ---

TEST_F(StrategyTest, PatternsNeedBothCopiesAndSuitsOfTheRunLengths) {
    Install({"patterns"});
    const int seat = 1;
    // 16 is the lowest profile that gets a library.
    game.seats[seat].profile = 16;
    struct Case {
        const char* hand;
        int record; // -1 no match
        std::vector<int> map;
    };
    const Case cases[] = {
        {"E-O E-O S-9 S-K H-9 H-K G-9 G-K G-10 E-9 E-K E-10", 0, {-1, -1, -1, -1, -1}},
        // One Eichel Ober; Gras of exactly two cards (Ace, Ten), then Eichel of exactly one
        // card, a Ten.
        {"E-O S-9 S-K S-10 S-A H-10 H-9 H-K H-A G-10 G-A E-10", 1, {2, 3, -1, -1, -1}},
        // The single suit's card is a King: the record fails, no other suit is tried.
        {"E-O S-9 S-K S-10 S-A H-10 H-9 H-K H-A G-10 G-A E-K", -1, {}},
        // Gras of two cards with the wrong ranks.
        {"E-O S-9 S-K S-10 S-A H-10 H-9 H-K H-A G-K G-A E-10", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        game.GiveHand(seat, Cards(c.hand));
        std::int16_t index = -1;
        // Filled with 7, which no expected map contains, so an entry the matcher fails to write
        // shows up. Groups without a suit must come back as -1. In the second case group 0 becomes
        // suit 2 (Gras) and group 1 suit 3 (Eichel).
        std::int16_t map[5] = {7, 7, 7, 7, 7};
        const bool matched = game.MatchStrategyRecord(seat, gStrategyLibrary, &index, map);
        EXPECT_EQ(matched, c.record >= 0);
        if (c.record >= 0) {
            EXPECT_EQ(index, c.record);
            EXPECT_EQ(std::vector<int>(map, map + 5), c.map);
        }
    }
}

TEST_F(StrategyTest, OnlySeatsAboveProfile15OutsideSolosGetALibrary) {
    Install({"lead-lowest-trump", "marriage-lead"});
    ASSERT_NE(gStrategyLibrary, nullptr);
    ASSERT_NE(gMarriageStrategyLibrary, nullptr);
    // 15 and 16 are the two sides of the limit.
    game.seats[0].profile = 15;
    game.seats[1].profile = 16;
    EXPECT_EQ(game.GetStrategyLibrary(0), nullptr);
    EXPECT_EQ(game.GetStrategyLibrary(1), gStrategyLibrary);
    game.gameType = {0, kWordMarriage};
    EXPECT_EQ(game.GetStrategyLibrary(1), gMarriageStrategyLibrary);
    // The marriage library serves only while marriageTrick is unset; after that the same seat
    // falls back to the normal one.
    game.marriageTrick = 2; // decided
    EXPECT_EQ(game.GetStrategyLibrary(1), gStrategyLibrary);
    game.gameType = {4, kWordUnterSolo};
    EXPECT_EQ(game.GetStrategyLibrary(1), nullptr);
    // Loading again keeps the handles held.
    const Handle held = gStrategyLibrary;
    game.LoadStrategyLibraries();
    EXPECT_EQ(gStrategyLibrary, held);
}

// --- the interpreter ---

class ScriptTest : public StrategyTest {
  protected:
    void SetUp() override {
        StrategyTest::SetUp();
        // Comes after the base SetUp, which prepares the deal and clears the alert recorder.
        Install({"scripts"});
        // Seat 1 led the Herz Ace in the first trick and leads the second.
        game.GiveHand(kSeat, Cards("E-O S-9 S-K G-U H-9 H-K H-K G-9 G-K E-9 E-K"));
        // The Ace is entered both in the trick record and in the played masks, since it is no
        // longer in the hand. The stop-keeps-card case expects it as the choice.
        game.tricks[0].cards[kSeat] = static_cast<std::int16_t>(Card("H-A"));
        AddToRankMask(&game.playedMasks[RankCodeOf(Card("H-A"))], kSuitHerz);
        game.trickNumber = 2;
        game.leader = kSeat;
        game.seatToMove = kSeat;
        SeatBlock& block = game.seats[kSeat];
        block.profile = 16;
        // Only group 0 has a suit; the -1 of the other entries is what the count-no-entry case
        // needs.
        for (auto& entry : block.strategyGroupMap)
            entry = -1;
        block.strategyGroupMap[0] = kSuitHerz;
    }
    // Puts the named record into the seat block and runs it; leader, profile and trick stay as the
    // test has set them. An unknown name throws.
    int Run(const std::string& record) {
        game.seats[kSeat].strategyIndex =
            static_cast<std::int16_t>(Libraries().at("scripts").records.at(record));
        return game.RunStrategyScript(kSeat);
    }
    static constexpr int kSeat = 1;
};

TEST_F(ScriptTest, InstructionsChooseTheirCards) {
    struct Case {
        const char* record;
        bool schellenAcePlayed;
        const char* card; // "" no card
    };
    const Case cases[] = {
        {"played-card-skipped", false, "G-A"},
        {"unheld-card", false, "E-A"}, // not held: the caller checks
        {"then-branch", true, "E-A"},
        {"else-branch", false, "E-A"},
        {"optional-64", true, "E-A"},
        {"count", false, "E-A"},           // three Herz cards
        {"count-no-entry", false, "H-K"},  // no second group in the map
        {"stop-keeps-card", false, "H-A"}, // the played card stays the choice
        {"none", false, ""},
        {"continue-at-top", false, ""},
        {"continue-in-branch", true, "E-A"},
        {"lowest-herz", false, "H-9"},
        {"lowest-trump", false, "S-9"},
        {"missing-group", false, ""}, // Schellen are trumps: no card of group 0
        // The trump play by value walks the trump suit down from the Ace past the Obers and
        // Unters: the King before the Nine.
        {"trump-by-value", false, "S-K"},
        {"group-card-ends-branch", true, "H-9"},
        {"into-next-head", false, "G-A"},
        {"to-position-24", false, ""}, // the code area ends there
        {"beyond-end", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // The cases share one game, so the Schellen Ace marked by an earlier case has to be
        // cleared before this one decides about it.
        game.playedMasks[RankCodeOf(Card("S-A"))] = 0;
        if (c.schellenAcePlayed)
            AddToRankMask(&game.playedMasks[RankCodeOf(Card("S-A"))], kSuitSchellen);
        ResetAlertRecorder();
        // An empty card name stands for 0, the script's answer for "no card".
        EXPECT_EQ(Run(c.record), std::string(c.card).empty() ? 0 : Card(c.card));
        // Scripts that reach the end of the code area or lack a group entry end quietly; a message
        // is for malformed code only.
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// The number in a message is the byte that was found: 61 and 50 are what AssembleCode writes for
// "then" and "group". The then-branch record has no else part, so it runs cleanly while its
// condition holds, as in the test above, and complains only when it fails.
TEST_F(ScriptTest, MalformedCodeShowsItsMessageWithItsNumber) {
    struct Case {
        const char* record;
        std::vector<std::string> messages;
        const char* card;
    };
    // After a bad suit, group, comparison or letter the condition fails and the else branch
    // runs; every other fault ends the script without a card.
    const Case cases[] = {
        {"bad-suit", {" wrong Farbe bei If : 8"}, "E-A"},
        {"bad-group", {" wrong Farbe bei If : 5"}, "E-A"},
        {"bad-comparison", {" wrong vergleich : 3"}, "E-A"},
        {"bad-letter", {" wrong interpretationsbedingung : 90"}, "E-A"},
        {"missing-then", {" wrong then code fehlt : 32"}, ""},
        {"then-branch", {" wrong else code fehlt : 61"}, ""}, // Schellen Ace not played
        {"bad-group-card", {" code fehlt : 50"}, ""},
        {"bad-code", {" wrong interpretationscode : 55"}, ""},
        // A condition in the last bytes reads no further than the code area: no suit, no
        // marker.
        {"condition-at-end", {" wrong Farbe bei If : 0", " wrong else code fehlt : 0"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Messages are compared as a whole list, so those of the case before must be gone.
        ResetAlertRecorder();
        EXPECT_EQ(Run(c.record), std::string(c.card).empty() ? 0 : Card(c.card));
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(ScriptTest, NoCardWithoutARecordOffLeadOrForARecordTheLibraryLacks) {
    game.seats[kSeat].strategyIndex = -1;
    EXPECT_EQ(game.RunStrategyScript(kSeat), 0);
    // The unheld-card record gives E-A when run on lead by a profile 16 seat, so the 0 here comes
    // from the seat being off lead alone.
    game.leader = 0;
    EXPECT_EQ(Run("unheld-card"), 0);
    // The lead is given back so that the next step can fail only through its index.
    game.leader = kSeat;
    game.seats[kSeat].strategyIndex = 999; // from an older library in a saved game
    EXPECT_EQ(game.RunStrategyScript(kSeat), 0);
    game.seats[kSeat].profile = 15; // a record kept from a stronger profile is not used
    EXPECT_EQ(Run("unheld-card"), 0);
    EXPECT_TRUE(RecordedAlerts().empty());
}

// --- at the table ---

// The reference rules of the normal game the deals here are played in.
const reference::Game& NormalGame() {
    // Relies on the normal game being the first entry of AllGames.
    static const reference::Game normal = reference::AllGames().front();
    return normal;
}

// Plays a deal to its end: each seat plays its scripted card when it has one, else its first
// legal card.
void PlayDeal(TestLevel& game) {
    // Expects a fresh deal at trick 1 with the leader to move. The first legal place is the
    // fallback, so the deal goes on whether or not a script has an answer.
    for (int trick = 0; trick < game.GetCardsPerHand(); ++trick) {
        for (int n = 0; n < 4; ++n) {
            const int seat = game.seatToMove;
            if (!game.PlayStrategyCard(seat)) {
                game.PlayCard(seat, rule_harness::LegalPlaces(game, NormalGame()).front(), 1);
            }
            game.seatToMove = static_cast<std::int16_t>(game.NextSeat(seat));
        }
        // Clears the trick, raises the trick number and gives the move to the winner, replacing
        // the seat set by the inner loop.
        game.FinishTrick();
    }
}

TEST_F(StrategyTest, AStrongSeatOnLeadPlaysItsScriptedCardAWeakerOneNever) {
    Install({"lead-lowest-trump"});
    // A fixed seed gives the same deals on each run, so a failing deal number can be repeated.
    std::mt19937 random(1645);
    for (int deal = 0; deal < 40; ++deal) {
        SCOPED_TRACE(deal);
        game.Deal(random, 0, kWordNormal, deal % 4);
        const int leader = game.leader;
        for (int seat = 0; seat < 4; ++seat)
            game.seats[seat].profile = static_cast<std::int16_t>(seat == leader ? 16 : 15);
        // Collected before the play, because the played card leaves the hand.
        std::vector<int> trumps;
        for (std::uint8_t card : game.seats[leader].hand)
            if (card != 0 && game.IsTrump(card))
                trumps.push_back(card);
        // Without a trump the script has nothing to choose, so such a deal proves nothing.
        if (trumps.empty())
            continue;
        ASSERT_TRUE(game.PlayStrategyCard(leader));
        const int played = game.trickCards[leader];
        const auto* log = static_cast<const PlayLog*>(game.playLogs[leader]);
        // The card just played is the last entry in the log, and its reason must name the
        // strategy.
        EXPECT_EQ(log->entries[log->count - 1].reason, Reason(ReasonCode::Strategy));
        // The lowest trump: every other trump beats it.
        for (int other : trumps)
            if (other != played) {
                EXPECT_TRUE(game.IsCardHigher(other, played)) << other << " " << played;
            }
        // The other three seats are both weaker and off lead; with leader 3 they are 0, 1 and 2.
        for (int n = 1; n < 4; ++n) {
            const int seat = (leader + n) % 4;
            game.seatToMove = static_cast<std::int16_t>(seat);
            EXPECT_EQ(game.RunStrategyScript(seat), 0);
        }
    }
}

TEST_F(StrategyTest, DamagedLibrariesAreRefusedOnceAndTheDealPlaysOn) {
    // One damaged library per set, so the expected message list holds exactly one line with that
    // library's id.
    const std::vector<std::vector<std::string>> sets = {
        {"too-short"}, {"negative-count"}, {"records-missing"}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set[0]);
        ResetAlertRecorder();
        Install(set);
        game.LoadStrategyLibraries(); // refused once only
        const std::int16_t id = Libraries().at(set[0]).id;
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"Damaged strategy library, id " + std::to_string(id)});
        EXPECT_EQ(gStrategyLibrary, nullptr);
        EXPECT_EQ(gMarriageStrategyLibrary, nullptr);
        std::mt19937 random(7);
        game.Deal(random, 0, kWordNormal, 0);
        // Profile 16 makes each seat ask for a library, so the missing handle is met throughout
        // the deal.
        for (auto& block : game.seats)
            block.profile = 16;
        PlayDeal(game);
        // Twelve tricks from trick 1 leave the number at 13.
        EXPECT_EQ(game.trickNumber, 13);
        for (const auto& block : game.seats)
            EXPECT_EQ(block.hand[0], 0);
    }
}

TEST_F(StrategyTest, AMissingLibraryIsSilent) {
    // With no names given, the source answers false for any id.
    Install({});
    EXPECT_EQ(gStrategyLibrary, nullptr);
    EXPECT_TRUE(RecordedAlerts().empty());
}

// The loader and the interpreter over random library bytes: under the sanitizers any read
// outside a library fails the test.
TEST_F(StrategyTest, RandomLibraryBytesAreReadWithinTheirBlocks) {
    std::mt19937 random(2145);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Sizes from 0 to 299 include blocks too short for the count.
        std::vector<std::uint8_t> bytes(random() % 300);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random() % 4 == 0 ? random() % 120 : random());
        // About half of the blocks get a count that fits their size, in whole records, so that
        // random code also gets past a check of the count.
        if (bytes.size() >= 2 && random() % 2 == 0) {
            const auto count = static_cast<int>(bytes.size() / kStrategyRecordSize);
            bytes[0] = static_cast<std::uint8_t>(count);
            bytes[1] = 0;
        }
        // The id is ignored, so the same bytes are served for whichever library is asked for.
        SetLibraryResourceSource([bytes](std::int16_t, std::vector<std::uint8_t>* out) {
            *out = bytes;
            return true;
        });
        game.FreeStrategyLibraries();
        game.LoadStrategyLibraries();
        game.Deal(random, 0, kWordNormal, static_cast<int>(random() % 4));
        for (auto& block : game.seats)
            block.profile = 16;
        for (int seat = 0; seat < 4; ++seat) {
            game.RunStrategyScript(seat);
            // Indexes from 0 to 7 may lie beyond the records of the block, and the run at trick 2
            // has to cope with that.
            game.seats[seat].strategyIndex = static_cast<std::int16_t>(random() % 8);
        }
        game.trickNumber = 2;
        // Only the leader is run, because off lead the script answers 0 at once.
        game.RunStrategyScript(game.leader);
        // Messages are expected from random code and are not checked; they are dropped so that
        // they do not pile up.
        ResetAlertRecorder();
    }
}

// At every position of random deals the script only sets the seat's record and group map.
TEST_F(StrategyTest, RunningAScriptChangesOnlyTheSeatsRecordAndGroupMap) {
    Install({"scripts"});
    std::mt19937 random(2146);
    for (int deal = 0; deal < 30; ++deal) {
        game.Deal(random, 0, kWordNormal, deal % 4);
        for (auto& block : game.seats)
            block.profile = 16;
        for (int trick = 0; trick < 12; ++trick) {
            for (int n = 0; n < 4; ++n) {
                const int seat = game.seatToMove;
                SeatBlock& block = game.seats[seat];
                const std::vector<std::uint8_t> before = rule_harness::Image(game);
                // The two fields a run may set are saved, then put back after it, so that any
                // remaining difference in the image is a change the script must not make.
                const std::int16_t index = block.strategyIndex;
                std::int16_t map[5];
                std::memcpy(map, block.strategyGroupMap, sizeof map);
                game.RunStrategyScript(seat);
                block.strategyIndex = index;
                std::memcpy(block.strategyGroupMap, map, sizeof map);
                EXPECT_TRUE(rule_harness::Image(game) == before) << deal << " " << trick;
                // Then the seat's first legal card, and the script at trick 1 keeps its record.
                game.RunStrategyScript(seat);
                game.PlayCard(seat, rule_harness::LegalPlaces(game, NormalGame()).front(), 1);
                game.seatToMove = static_cast<std::int16_t>(game.NextSeat(seat));
            }
            game.FinishTrick();
        }
        // The scripts library also holds malformed records, so alerts may appear here and are not
        // part of the check.
        ResetAlertRecorder();
    }
}

} // namespace
