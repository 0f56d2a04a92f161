// The money of a Skat game at a pub-story table with a stake per point: seeded deals played
// through the pane to their end, one declared by the human, one by a computer seat; seat 0's
// cash against the official valuation of the game as it was played, written out here.
#include "views/win32/SkatTestTable.h"

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "records/SettingsLayout.h"

namespace skat_table {
namespace {

// Cards are suit x 8 + k: suits Diamonds, Hearts, Spades, Clubs; k 1..8 the 7, 8, 9, Ten,
// Jack, Queen, King, Ace.
constexpr int kJackRank = 5;
constexpr int kStake = 3; // cents per point

int SuitOf(int card) { return (card - 1) / 8; }
int RankOf(int card) { return (card - 1) % 8 + 1; }
int CardPoints(int card) {
    static const int kPoints[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
    return kPoints[RankOf(card)];
}

// What a played game is worth by the official rules: base value (Diamonds 9 to Clubs 12,
// Grand 24) x (matadors "with" or "without" + 1 for the game, + 1 each for Schneider (a party at
// 30 or less), Schwarz (a party without a trick), Hand, Schneider and Schwarz announced,
// Ouvert). A lost game counts twice against the declarer.
struct PlayedGame {
    int type;              // kSkatGrand or kSkatSuitGame
    int trump;             // the trump suit of a suit game
    std::uint8_t contract; // kContract... bits
    std::set<int> twelve;  // the declarer's ten cards and the skat as dealt
    int declarerPoints;    // the skat's included
    int declarerTricks;
};

int Matadors(const PlayedGame& g) {
    std::vector<int> order;
    for (int suit = 3; suit >= 0; --suit)
        order.push_back(suit * 8 + kJackRank);
    if (g.type == kSkatSuitGame)
        for (int k : {8, 4, 7, 6, 3, 2, 1}) // Ace, Ten, King, Queen, 9, 8, 7
            order.push_back(g.trump * 8 + k);
    const bool with = g.twelve.count(order[0]) != 0;
    int run = 0;
    while (run < static_cast<int>(order.size()) && (g.twelve.count(order[run]) != 0) == with)
        ++run;
    return run;
}

int OfficialValue(const PlayedGame& g) {
    static const int kSuitBase[4] = {9, 10, 11, 12};
    const int base = g.type == kSkatGrand ? 24 : kSuitBase[g.trump];
    const int defenders = 120 - g.declarerPoints;
    int levels = Matadors(g) + 1;
    levels += g.declarerPoints <= 30 || defenders <= 30;
    levels += g.declarerTricks == 0 || g.declarerTricks == 10;
    for (std::uint8_t bit : {kContractHand, kContractSchneiderAnnounced, kContractSchwarzAnnounced,
                             kContractOuvert})
        levels += (g.contract & bit) != 0;
    const int value = base * levels;
    return g.declarerPoints >= 61 ? value : -2 * value;
}

// A random deck (32 different cards) from the seed, dealt by seat 2: seat 0 is forehand.
SkatTestDeal SeededDeal(unsigned seed) {
    std::vector<int> cards(32);
    for (int i = 0; i < 32; ++i)
        cards[i] = i + 1;
    std::shuffle(cards.begin(), cards.end(), std::mt19937(seed));
    SkatTestDeal deal{};
    for (int i = 0; i < 32; ++i)
        deal.deck[i] = static_cast<std::uint8_t>(cards[i]);
    deal.dealer = 2;
    return deal;
}

class SkatTableMoneyTest : public SkatTableTest {
  public:
    void SetUp() override {
        SkatTableTest::SetUp();
        saved_ = gSettings->body;
        // The official rules: no Ramsch, Contra or doubling series, Schneider at 90, Grand 24,
        // lost hand games doubled in full.
        SettingsBody& b = gSettings->body;
        b.skatRamschOnPass = 0;
        b.skatContraOn = 0;
        b.skatDoublingTriggers = 0;
        b.skatSchneiderFrom91 = 0;
        b.skatGrandBase24 = 1;
        b.skatLostHandFull = 1;
        b.skatIllegalCardLoses = 0;
        b.putAwayOn = 0;
        // Free play: a list of its own without an end by games or balance.
        b.tableMode = 1;
        b.seriesEnd = 1;
        b.roomStake = kStake;
    }
    void TearDown() override {
        gSettings->body = saved_;
        SkatTableTest::TearDown();
    }
    static std::int64_t Cash() {
        return std::int64_t{gSettings->body.cashDimes} * 10 + gSettings->body.cashCents;
    }
    std::set<int> Row0() {
        std::set<int> cards;
        for (std::uint8_t c : HandRow(0))
            if (c >= 1 && c <= 32)
                cards.insert(c);
        return cards;
    }
    int PlaceOf(int card) {
        const std::vector<std::uint8_t> row = HandRow(0);
        for (int i = 0; i < 10; ++i)
            if (row[i] == card)
                return i + 1;
        return 0;
    }
    // The human takes the skat, puts it back as found and plays a suit game of its longest
    // suit, by the declaration's controls.
    void HumanDeclares() {
        MarkSkatAsFound();
        int counts[4] = {};
        for (int c : Row0())
            if (RankOf(c) != kJackRank)
                ++counts[SuitOf(c)];
        const int suit = static_cast<int>(std::max_element(counts, counts + 4) - counts);
        ASSERT_TRUE(Choose(kSkatGameList, gSkatGameNames[suit]));
        Click(kSkatPlay);
    }
    // The seeded deal won at 18 by the declarer and played through the pane: the human plays
    // the first card of its row the table takes and puts every trick away by the button.
    // Answers the game as played, or nothing when it did not run ten tricks (a claim, a give-up,
    // a Null game).
    std::optional<PlayedGame> PlayDeal(unsigned seed, int declarer) {
        SeedRandom(seed);
        MakeTable();
        const SkatTestDeal deal = SeededDeal(seed);
        Deal(deal);
        PlayedGame g{};
        for (int place = 0; place < 10; ++place)
            g.twelve.insert(deal.deck[declarer * 10 + place]);
        g.twelve.insert(deal.deck[30]);
        g.twelve.insert(deal.deck[31]);
        EndAuction(declarer, 18, false);
        if (declarer == 0) {
            table->SetPhase(TablePhase::kBidding, 0);
            HumanDeclares();
        } else {
            table->SetPhase(TablePhase::kPlay, 0);
        }
        const SkatDealState& s = *game->dealState;
        if (table->phase != TablePhase::kPlay || s.gameType == kSkatNull)
            return std::nullopt;
        g.type = s.gameType;
        g.trump = s.workRecord.trumpSuit;
        g.contract = s.workRecord.contractByte;
        std::int16_t skatA = 0, skatB = 0;
        game->GetSkatCards(&skatA, &skatB);
        g.declarerPoints = CardPoints(skatA) + CardPoints(skatB);
        int tricks = 0;
        for (int step = 0; step < 40 && table->phase == TablePhase::kPlay; ++step) {
            if (table->putAway) {
                int points = 0;
                for (int seat = 0; seat < 3; ++seat) {
                    int card = 0;
                    game->GetTrickCard(seat, &card);
                    points += CardPoints(card);
                }
                Click(kSkatPutAway);
                ++tricks;
                if (game->lastTrickWinner == declarer) {
                    g.declarerPoints += points;
                    ++g.declarerTricks;
                }
                continue;
            }
            if (!table->IsHumansTurn())
                return std::nullopt;
            const std::set<int> before = Row0();
            // A click selects a card after a refused one; a second click plays it.
            for (auto c = before.begin(); c != before.end() && Row0() == before; ++c)
                for (int click = 0; click < 2 && Row0() == before; ++click)
                    table->PlayCardAt(0, 0, PlaceOf(*c), 1);
        }
        if (tricks != 10 || !IsEndPhase())
            return std::nullopt;
        return g;
    }
    bool IsEndPhase() const { return table->phase == TablePhase::kGameOver; }
    SettingsBody saved_{};
};

// Seat 0's cash moves by 2 x value x stake as declarer and by value x stake against the
// declarer, signs by the result; with tournament points the declarer's value gains 50 when
// won, and a lost game costs it 50 more and gives each defender 40. Outside the story the
// cash stays.
TEST_F(SkatTableMoneyTest, AStoryGameAtAStakePerPointMovesSeatZerosCashByTheGamesValue) {
    struct Row {
        const char* what;
        int storyMode;
        bool tournamentPoints;
    };
    const Row rows[] = {{"pub story", 2, false},
                        {"pub story, tournament points", 2, true},
                        {"outside the story", 0, false}};
    for (const Row& row : rows) {
        for (const auto& [declarer, won] : {std::pair{0, true}, std::pair{0, false},
                                            std::pair{1, true}, std::pair{1, false}}) {
            const std::string at = std::string(row.what) +
                                   (declarer == 0 ? ", the human declares" : ", seat 1 declares") +
                                   (won ? " and wins" : " and loses");
            // The first seeded deal played out to the result asked for.
            std::optional<PlayedGame> played;
            std::int64_t before = 0;
            for (unsigned seed = 1; seed < 200; ++seed) {
                gSettings->body.storyMode = static_cast<std::int16_t>(row.storyMode);
                gSettings->body.skatTournamentPoints = row.tournamentPoints;
                gSettings->body.cashDimes = 100000;
                gSettings->body.cashCents = 0;
                before = Cash();
                played = PlayDeal(seed, declarer);
                if (played && (OfficialValue(*played) > 0) == won)
                    break;
                played.reset();
            }
            ASSERT_TRUE(played) << at << ": no deal played ten tricks";
            const int value = OfficialValue(*played);
            const SkatScoreRecord* last = LastSkatScoreRecord(game->listHandle);
            ASSERT_NE(last, nullptr) << at;
            EXPECT_EQ(last->seatValue[declarer], value) << at;
            std::int64_t d = value;
            if (row.tournamentPoints)
                d = value > 0 ? value + 50 : value - 50 - 40;
            const std::int64_t moved = row.storyMode != 2 ? 0
                                       : declarer == 0    ? 2 * d * kStake
                                                          : -d * kStake;
            EXPECT_EQ(Cash() - before, moved) << at << ", game value " << value;
        }
    }
}

} // namespace
} // namespace skat_table
