// The Skat table's play and the end of a game: seeded deals played through the pane by a plain
// policy and checked card by card against the rules of Skat (following suit, the trick's
// winner, the card values), giving up, Contra and Re, the hints, a deal played again, the game
// booked and paid, and leaving the table.
#include "views/win32/SkatTestTable.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatEarlyEnds.h"
#include "games/skat/SkatGameValues.h"
#include "records/ProgramFlags.h"
#include "records/SettingsLayout.h"
#include "tournament/DirectorRows.h"
#include "tournament/TournamentDirector.h"

namespace skat_table {
namespace {

// ---- the rules of Skat, written out here ---------------------------------------------------
// A card is suit x 8 + k: suits Diamonds, Hearts, Spades, Clubs; k 1..8 the 7, 8, 9, Ten, Jack,
// Queen, King, Ace.
int SuitOf(int card) { return (card - 1) / 8; }
int RankOf(int card) { return (card - 1) % 8 + 1; }
bool IsJack(int card) { return RankOf(card) == 5; }
int CardPoints(int card) {
    switch (RankOf(card)) {
    case 4: return 10;
    case 5: return 2;
    case 6: return 3;
    case 7: return 4;
    case 8: return 11;
    default: return 0;
    }
}

struct RulesGame {
    int type;  // kSkatNull, kSkatGrand, kSkatSuitGame, kSkatRamsch
    int trump; // the trump suit of a suit game
};

bool IsTrump(const RulesGame& g, int card) {
    if (g.type == kSkatNull)
        return false;
    return IsJack(card) || (g.type == kSkatSuitGame && SuitOf(card) == g.trump);
}
// What a card counts as when following: 4 trump, else its suit.
int FollowClass(const RulesGame& g, int card) { return IsTrump(g, card) ? 4 : SuitOf(card); }

bool IsLegal(const RulesGame& g, const std::set<int>& hand, int led, int card) {
    if (!hand.count(card))
        return false;
    if (!led)
        return true;
    const int cls = FollowClass(g, led);
    const bool canFollow = std::any_of(hand.begin(), hand.end(),
                                       [&](int c) { return FollowClass(g, c) == cls; });
    return !canFollow || FollowClass(g, card) == cls;
}

// Higher beats lower; -1 neither trump nor of the led class.
int Strength(const RulesGame& g, int card, int ledClass) {
    const int k = RankOf(card);
    if (g.type == kSkatNull)
        return SuitOf(card) == ledClass ? k : -1;
    if (IsJack(card))
        return 100 + SuitOf(card); // Clubs over Spades over Hearts over Diamonds
    static const int kOrder[9] = {0, 1, 2, 3, 6, 0, 4, 5, 7}; // 7 8 9 Q K 10 A
    if (IsTrump(g, card))
        return 50 + kOrder[k];
    return SuitOf(card) == ledClass ? kOrder[k] : -1;
}

int TrickWinner(const RulesGame& g, const int cards[3], int leader) {
    const int cls = FollowClass(g, cards[leader]);
    int best = leader;
    for (int n = 1; n < 3; ++n) {
        const int seat = (leader + n) % 3;
        if (Strength(g, cards[seat], cls) > Strength(g, cards[best], cls))
            best = seat;
    }
    return best;
}

// The bid values: suit games 9 to 12 and Grand 24 times 2 to 18, Null 23, 35, 46, 59.
std::vector<int> BidLadder() {
    std::set<int> values = {23, 35, 46, 59};
    for (int base : {9, 10, 11, 12, 24})
        for (int m = 2; m <= 18; ++m)
            values.insert(base * m);
    return {values.begin(), values.end()};
}

// The auction by the rules: middlehand bids to forehand, rearhand then to the one left; a seat
// bids or holds up to its limit, the hearing seat keeps the game at equal limits; when nobody
// bids, forehand may still open at 18. Answers the declarer (-1 a passed game) and the bid.
std::pair<int, int> RulesAuction(int dealer, const int limits[3]) {
    const std::vector<int> ladder = BidLadder();
    const int fore = (dealer + 1) % 3, middle = (dealer + 2) % 3, rear = dealer;
    int bid = 17;
    auto duel = [&](int bidder, int hearer) {
        for (;;) {
            const auto above = std::upper_bound(ladder.begin(), ladder.end(), bid);
            if (above == ladder.end())
                return hearer;
            const int v = *above;
            if (limits[bidder] < v)
                return hearer;
            if (limits[hearer] < v) {
                bid = v;
                return bidder;
            }
            bid = v;
        }
    };
    const int survivor = duel(middle, fore);
    const int winner = duel(rear, survivor);
    if (bid == 17) {
        if (limits[fore] >= 18)
            return {fore, 18};
        return {-1, 17};
    }
    return {winner, bid};
}

class SkatTablePlayTest : public SkatTableTest {
  public:
    void SetUp() override {
        SkatTableTest::SetUp();
        savedBody_ = gSettings->body;
        SetSoundSink([](const SoundSinkEntry&) { return true; });
        gSettings->body.soundOn = 1;
        gSettings->body.skatContraOn = 0;
        gSettings->body.skatIllegalCardLoses = 0;
        gSettings->body.putAwayOn = 0;
    }
    void TearDown() override {
        SetSoundSink(nullptr);
        gSettings->body = savedBody_;
        SkatTableTest::TearDown();
    }
    SettingsBody savedBody_;

    RulesGame Game() {
        const SkatDealState& s = *game->dealState;
        return {s.gameType, s.workRecord.trumpSuit};
    }
    std::set<int> Row(int seat) {
        std::set<int> cards;
        for (std::uint8_t c : HandRow(seat))
            if (c >= 1 && c <= 32)
                cards.insert(c);
        return cards;
    }
    // The cards the deal state holds for a seat, in the natural order.
    std::set<int> StateHand(int seat) {
        const SkatDealState& s = *game->dealState;
        std::set<int> cards;
        for (std::uint8_t c : s.seatRecords[seat].handPlaces)
            if (c >= 1 && c <= 32)
                cards.insert(s.gameType == kSkatNull ? c : FromSkatRankOrder(c));
        return cards;
    }
    int TrickCard(int seat) {
        int card = 0;
        game->GetTrickCard(seat, &card);
        return card;
    }
    int CountSound(int event) {
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                              [&](const Sound& s) { return s.event == event; }));
    }
    int PlaceOf(int card) {
        const std::vector<std::uint8_t> row = HandRow(0);
        for (int i = 0; i < 10; ++i)
            if (row[i] == card)
                return i + 1;
        return 0;
    }
    // Clicks a place until its card is marked for the skat.
    void MarkForSkat(int place, int card) {
        for (int click = 0; click < 2; ++click)
            if (table->skatMarks[0] != card && table->skatMarks[1] != card)
                table->PlayCardAt(0, 0, place, 1);
    }
    // A random deck (32 different cards) and dealer from the seed.
    static SkatTestDeal SeededDeal(unsigned seed) {
        SkatTestDeal deal{};
        std::vector<int> cards(32);
        for (int i = 0; i < 32; ++i)
            cards[i] = i + 1;
        std::mt19937 random(seed);
        std::shuffle(cards.begin(), cards.end(), random);
        for (int i = 0; i < 32; ++i)
            deal.deck[i] = static_cast<std::uint8_t>(cards[i]);
        deal.dealer = static_cast<int>(seed % 3);
        return deal;
    }
    // The human declares a suit game of its longest suit after taking the skat and putting
    // two cards away (the skat as found, or its first two hand cards).
    void HumanDeclares(bool skatBack) {
        std::int16_t a = 0, b = 0;
        game->GetSkatCards(&a, &b);
        putAwayCards = {a, b};
        if (skatBack) {
            MarkForSkat(11, a);
            MarkForSkat(12, b);
        } else {
            const std::vector<std::uint8_t> row = HandRow(0);
            putAwayCards = {row[0], row[1]};
            MarkForSkat(1, row[0]);
            MarkForSkat(2, row[1]);
        }
        std::set<int> kept = Row(0);
        kept.insert(a);
        kept.insert(b);
        for (int c : putAwayCards)
            kept.erase(c);
        int counts[4] = {};
        for (int c : kept)
            if (!IsJack(c))
                ++counts[SuitOf(c)];
        const int suit = static_cast<int>(std::max_element(counts, counts + 4) - counts);
        ASSERT_TRUE(Choose(kSkatGameList, gSkatGameNames[suit]));
        Click(kSkatPlay);
    }
    // A game in play at its first trick with the human to move: the human declares a suit
    // game at 18, or computer seat `declarer` holds the game at 18 (the first seeded deal in
    // which it can).
    void StartPlay(int declarer) {
        for (unsigned seed = 1000; seed < 1100; ++seed) {
            MakeTable();
            Deal(SeededDeal(seed));
            EndAuction(declarer, 18, false);
            if (declarer == 0) {
                table->SetPhase(TablePhase::kBidding, 0);
                HumanDeclares(true);
            } else {
                table->SetPhase(TablePhase::kPlay, 0);
            }
            if (table->phase == TablePhase::kPlay && !table->putAway &&
                game->dealState->trickNumber == 1 && table->IsHumansTurn()) {
                ResetAlertRecorder();
                sounds.clear();
                return;
            }
        }
        FAIL() << "no deal starts as asked";
    }
    // The human plays the first card the rules allow, and the trick is put away.
    void PlayOneTrick() {
        const SkatDealState& s = *game->dealState;
        const RulesGame g = Game();
        const int led = s.trickLeader == 0 ? 0 : TrickCard(s.trickLeader);
        const std::set<int> hand = Row(0);
        for (int c : hand)
            if (IsLegal(g, hand, led, c)) {
                table->PlayCardAt(0, 0, PlaceOf(c), 1);
                break;
            }
        ASSERT_TRUE(table->putAway);
        Click(kSkatPutAway);
    }
    std::vector<int> putAwayCards;
};

// Five hundred seeded deals, the human holding 18 at most and playing the first card the
// rules allow; every tenth deal with the misplay rule and a card that does not follow.
TEST_F(SkatTablePlayTest, SeededDealsPlayToTheirEndByTheRules) {
    int played = 0, misplays = 0, richTricks = 0;
    for (unsigned seed = 0; seed < 500; ++seed) {
        const bool ramschOnPass = seed % 2 == 0;
        const bool misplay = seed % 10 == 3;
        gSettings->body.skatRamschOnPass = ramschOnPass;
        gSettings->body.skatIllegalCardLoses = misplay;
        MakeTable();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const SkatTestDeal deal = SeededDeal(seed);
        Deal(deal);
        std::set<int> hands[3];
        for (int seat = 0; seat < 3; ++seat)
            hands[seat] = Row(seat);
        std::int16_t skatA = 0, skatB = 0;
        game->GetSkatCards(&skatA, &skatB);
        int limits[3] = {18, game->bidLimits[1], game->bidLimits[2]};
        const auto [declarer, bid] = RulesAuction(deal.dealer, limits);
        if (declarer < 0 && !ramschOnPass) {
            EndAuction(-1, 17, false);
            table->SetPhase(TablePhase::kPlay, 0);
            EXPECT_NE(table->phase, TablePhase::kPlay);
            EXPECT_EQ(AlertTexts(), std::vector<std::string>{
                                        "All players have passed. There will be a new deal."});
            continue;
        }
        EndAuction(declarer, declarer < 0 ? 17 : bid, false);
        sounds.clear();
        if (declarer == 0) {
            table->SetPhase(TablePhase::kBidding, 0);
            HumanDeclares(seed % 4 < 2);
            ASSERT_EQ(table->phase, TablePhase::kPlay);
            hands[0].insert(skatA);
            hands[0].insert(skatB);
            for (int c : putAwayCards)
                hands[0].erase(c);
        } else {
            table->SetPhase(TablePhase::kPlay, 0);
            if (table->phase != TablePhase::kPlay) {
                // The game ended at once: the computer declarer could not reach the bid (it
                // says so), or a seat claimed the rest before the human's first card.
                EXPECT_EQ(table->phase, TablePhase::kGameOver);
                ASSERT_FALSE(AlertTexts().empty());
                const std::string name = kNames[game->dealState->declarerSeat];
                if (CountSound(1565) == 1)
                    EXPECT_EQ(AlertTexts().back(), name + ": I give up! I've overbid.");
                else
                    EXPECT_NE(AlertTexts().back().find("I get all rest cards"), std::string::npos);
                continue;
            }
            if (declarer > 0) {
                std::set<int> twelve = hands[declarer];
                twelve.insert(skatA);
                twelve.insert(skatB);
                // The declarer may have led already.
                std::set<int> ten = StateHand(declarer);
                if (TrickCard(declarer))
                    ten.insert(TrickCard(declarer));
                ASSERT_EQ(ten.size(), 10u);
                for (int c : ten)
                    EXPECT_TRUE(twelve.count(c)) << c;
                putAwayCards.clear();
                for (int c : twelve)
                    if (!ten.count(c))
                        putAwayCards.push_back(c);
                hands[declarer] = ten;
            }
        }
        const RulesGame g = Game();
        const int d = game->dealState->declarerSeat;
        // The declaration's sounds: the game said by the computer declarer (or Ramsch), none
        // of a game the human declares.
        {
            const int expected = g.type == kSkatRamsch  ? 1533
                                 : g.type == kSkatGrand ? 1532
                                 : g.type == kSkatNull ? 1526 + (game->dealState->workRecord.nullVariant & 3)
                                                       : 1518 + g.trump + (gDeckVariant ? 16 : 0);
            const bool announced = g.type == kSkatRamsch || game->seatKinds[d] != 0;
            EXPECT_EQ(CountSound(expected), announced ? 1 : 0) << "game sound " << expected;
            for (const Sound& s : sounds)
                if (s.event >= 1518 && s.event <= 1533 && s.event != 1533) {
                    EXPECT_TRUE(announced);
                    EXPECT_EQ(s.seat, d);
                }
        }
        // The parties' points so far: the skat counts for the declarer.
        int partyPoints[3] = {0, 0, 0}; // declarer, defenders; in Ramsch by seat
        if (g.type != kSkatRamsch)
            for (int c : putAwayCards)
                partyPoints[0] += CardPoints(c);
        bool misplayed = false;
        int tricks = 0;
        const std::int32_t booked = SkatScoreHead(game->listHandle)->count;
        int trick[3] = {};
        int steps = 0;
        while (table->phase == TablePhase::kPlay && ++steps < 40) {
            for (int seat = 0; seat < 3; ++seat)
                trick[seat] = TrickCard(seat);
            if (table->putAway) {
                // A complete trick: every card followed by the rules, the winner by the rules (the
                // trick went to its winner with its last card: it lies as its leader began it).
                const int leader = game->LeaderOfShownTrick();
                EXPECT_EQ(game->dealState->trickLeader, TrickWinner(g, trick, leader));
                for (int n = 0; n < 3; ++n) {
                    const int seat = (leader + n) % 3;
                    ASSERT_NE(trick[seat], 0);
                    const int led = n == 0 ? 0 : trick[leader];
                    EXPECT_TRUE(IsLegal(g, hands[seat], led, trick[seat]))
                        << "seat " << seat << " card " << trick[seat];
                }
                for (int seat = 0; seat < 3; ++seat) {
                    hands[seat].erase(trick[seat]);
                    EXPECT_EQ(StateHand(seat), hands[seat]) << "seat " << seat;
                }
                EXPECT_EQ(Row(0), hands[0]);
                const int winner = TrickWinner(g, trick, leader);
                const int gain = CardPoints(trick[0]) + CardPoints(trick[1]) + CardPoints(trick[2]);
                const int party = g.type == kSkatRamsch ? winner : winner == d ? 0 : 1;
                const bool rich = g.type != kSkatRamsch && gain > 24 && partyPoints[party] < 40;
                partyPoints[party] += gain;
                ++tricks;
                const int before = CountSound(1506);
                Click(kSkatPutAway);
                EXPECT_EQ(CountSound(1506) - before, rich ? 1 : 0) << "trick worth " << gain;
                richTricks += rich;
                if (table->phase == TablePhase::kPlay) {
                    EXPECT_EQ(game->dealState->trickLeader, winner);
                }
                EXPECT_FALSE(table->putAway);
                continue;
            }
            // The human's turn: the cards before it lie in the trick.
            ASSERT_TRUE(table->IsHumansTurn());
            const int leader = game->dealState->trickLeader;
            const int led = leader == 0 ? 0 : trick[leader];
            int choice = 0;
            if (misplay && !misplayed && led)
                for (int c : hands[0])
                    if (!IsLegal(g, hands[0], led, c)) {
                        choice = c;
                        break;
                    }
            const bool wrong = choice != 0;
            if (!wrong)
                for (int c : hands[0])
                    if (IsLegal(g, hands[0], led, c)) {
                        choice = c;
                        break;
                    }
            ASSERT_NE(choice, 0);
            const int place = PlaceOf(choice);
            ASSERT_NE(place, 0);
            if (seed % 2)
                table->PlayCardAt(0, 0, place, 0); // selected first
            table->PlayCardAt(0, 0, place, 1);
            if (wrong) {
                misplayed = true;
                ++misplays;
                ASSERT_NE(table->phase, TablePhase::kPlay);
                const SkatDealState& s = *game->dealState;
                const SkatScoreRecord* last = LastSkatScoreRecord(game->listHandle);
                ASSERT_NE(last, nullptr);
                if (g.type == kSkatRamsch) {
                    // The misplayer takes every point still out, the skat's included.
                    EXPECT_EQ(s.cardPoints[1], partyPoints[1]);
                    EXPECT_EQ(s.cardPoints[2], partyPoints[2]);
                    EXPECT_EQ(s.cardPoints[0], 120 - partyPoints[1] - partyPoints[2]);
                } else if (d == 0) {
                    // The misplaying declarer loses the game.
                    EXPECT_EQ(last->won, 0);
                } else if (g.type == kSkatNull) {
                    // A defender's revoke gives the Null declarer the game, unless the bid was
                    // above the Null game's value.
                    const int value = NullGameValue(s.workRecord.nullVariant);
                    EXPECT_EQ(last->won, game->bid <= value ? 1 : 0) << "bid " << game->bid;
                    EXPECT_EQ(last->declarer, d);
                } else {
                    // The rest goes to the declarer: the defenders keep what they took, the
                    // declarer has at least the 61 of a won game (an overbid may still lose).
                    EXPECT_EQ(s.cardPoints[1], partyPoints[1]);
                    EXPECT_GE(s.cardPoints[0], 61);
                }
                break;
            }
            EXPECT_TRUE(table->putAway || table->phase != TablePhase::kPlay);
        }
        EXPECT_NE(table->phase, TablePhase::kPlay) << "the game ends";
        EXPECT_TRUE(table->phase == TablePhase::kGameOver ||
                    table->phase == TablePhase::kListOver);
        if (g.type == kSkatRamsch) {
            EXPECT_EQ(CountSound(1506), 0);
        }
        // The game is booked once; the human's suit game played out is won with 61 points.
        EXPECT_EQ(SkatScoreHead(game->listHandle)->count, booked + 1);
        if (d == 0 && g.type == kSkatSuitGame && tricks == 10) {
            const SkatScoreRecord* last = LastSkatScoreRecord(game->listHandle);
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->declarer, 0);
            EXPECT_EQ(game->dealState->cardPoints[0], partyPoints[0]);
            EXPECT_EQ(last->won != 0, partyPoints[0] >= 61) << partyPoints[0] << " points";
        }
        for (const std::string& text : AlertTexts())
            EXPECT_NE(text, "This card cannot be played. You must follow suit!");
        ++played;
    }
    EXPECT_GT(played, 400);
    EXPECT_GT(misplays, 0);
    EXPECT_GT(richTricks, 0);
}

// The player's own table ends a game early through its flow: giving up by the menu (the human
// as declarer, or as a defender against a computer declarer) and a misplay that loses book the
// values the rules give, the values the director's table books for the same games.
TEST_F(SkatTablePlayTest, AGameEndedEarlyBooksTheValueOfTheRules) {
    for (const skat_early_ends::Case& c : skat_early_ends::Cases()) {
        if (c.kind == kSkatGiveUpAll)
            continue;
        SCOPED_TRACE(c.name);
        const int declarer = c.declarerEnds ? 0 : 1;
        StartPlay(declarer);
        skat_early_ends::LayOut(*game, c, declarer);
        const std::int32_t booked = SkatScoreHead(game->listHandle)->count;
        ScriptAlertAnswers({kAnswerOk});
        table->GiveUp(0, c.kind == kSkatConcedeRest ? 1 : 0, 0);
        EXPECT_EQ(table->phase, TablePhase::kGameOver);
        ASSERT_EQ(SkatScoreHead(game->listHandle)->count, booked + 1);
        EXPECT_EQ(LastSkatScoreRecord(game->listHandle)->seatValue[declarer], c.booked);
    }
}

// Giving up asks first: OK books the human's game as lost at once, Cancel plays on.
TEST_F(SkatTablePlayTest, GivingUpAsksAndLosesTheGame) {
    for (int answer : {kAnswerOk, kAnswerCancel}) {
        StartPlay(0);
        const std::int32_t booked = SkatScoreHead(game->listHandle)->count;
        ScriptAlertAnswers({answer});
        table->GiveUp(0, 0, 0);
        ASSERT_FALSE(AlertTexts().empty());
        EXPECT_EQ(AlertTexts()[0], "Do you really want to give up the game?");
        if (answer == kAnswerCancel) {
            EXPECT_EQ(table->phase, TablePhase::kPlay);
            EXPECT_EQ(SkatScoreHead(game->listHandle)->count, booked);
            continue;
        }
        EXPECT_EQ(table->phase, TablePhase::kGameOver);
        ASSERT_EQ(SkatScoreHead(game->listHandle)->count, booked + 1);
        const SkatScoreRecord* last = LastSkatScoreRecord(game->listHandle);
        EXPECT_EQ(last->declarer, 0);
        EXPECT_EQ(last->won, 0);
        EXPECT_LT(last->seatValue[0], 0);
    }
}

// Contra for a defender, Re for the declarer after a Contra, both only in play before the
// first trick is over; without the option "Contra without bid" only a defender who bid.
TEST_F(SkatTablePlayTest, ContraIsAllowedByPhaseTrickSeatLimitAndOptions) {
    struct Row {
        const char* what;
        int declarer;
        bool option, withoutBid;
        TablePhase phase;
        int trick, contra, re, humanLimit, bid, dealer;
        bool allowed;
    };
    const Row rows[] = {
        {"a defender, at the first trick", 1, 1, 1, TablePhase::kPlay, 1, 0, 0, 17, 18, 1, true},
        {"Contra switched off", 1, 0, 1, TablePhase::kPlay, 1, 0, 0, 17, 18, 1, false},
        {"not in the declaration", 1, 1, 1, TablePhase::kBidding, 1, 0, 0, 17, 18, 1, false},
        {"after the first trick", 1, 1, 1, TablePhase::kPlay, 2, 0, 0, 17, 18, 1, false},
        {"Contra said already", 1, 1, 1, TablePhase::kPlay, 1, 1, 0, 17, 18, 1, false},
        {"a defender who did not bid", 1, 1, 0, TablePhase::kPlay, 1, 0, 0, 17, 18, 1, false},
        {"a defender who bid", 1, 1, 0, TablePhase::kPlay, 1, 0, 0, 18, 18, 1, true},
        {"the dealer of a game bid", 1, 1, 0, TablePhase::kPlay, 1, 0, 0, 17, 18, 0, true},
        {"the declarer without Contra", 0, 1, 1, TablePhase::kPlay, 1, 0, 0, 18, 18, 1, false},
        {"the declarer's Re", 0, 1, 1, TablePhase::kPlay, 1, 1, 0, 18, 18, 1, true},
        {"Re said already", 0, 1, 1, TablePhase::kPlay, 1, 1, 1, 18, 18, 1, false},
    };
    StartPlay(1);
    const TablePhase phase = table->phase;
    for (int declarer : {0, 1}) {
        game->dealState->declarerSeat = static_cast<std::uint8_t>(declarer);
        for (const Row& row : rows) {
            if (row.declarer != declarer)
                continue;
            gSettings->body.skatContraOn = row.option;
            gSettings->body.skatContraWithoutBid = row.withoutBid;
            table->phase = row.phase;
            game->dealState->trickNumber = static_cast<std::uint8_t>(row.trick);
            game->contra = static_cast<std::int16_t>(row.contra);
            game->re = static_cast<std::int16_t>(row.re);
            game->bidLimits[0] = static_cast<std::int16_t>(row.humanLimit);
            game->bid = static_cast<std::int16_t>(row.bid);
            game->dealer = static_cast<std::int16_t>(row.dealer);
            EXPECT_EQ(table->CanSayContra(), row.allowed) << row.what;
        }
    }
    table->phase = phase;
}

// Contra at the first trick is recorded and play goes on; said after it, which only the pub's
// house rule that offers Contra at any time lets the player do, the game is lost for the
// human's side; without that rule a late Contra is refused and changes nothing.
TEST_F(SkatTablePlayTest, ContraInTimeCountsAndLateContraLoses) {
    gSettings->body.skatContraOn = 1;
    gSettings->body.skatContraWithoutBid = 1;
    StartPlay(1);
    table->AskContra();
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Do you really want to Contra?"});
    EXPECT_EQ(game->contra, 1);
    EXPECT_EQ(table->phase, TablePhase::kPlay);

    StartPlay(1);
    PlayOneTrick();
    ASSERT_EQ(table->phase, TablePhase::kPlay);
    table->AskContra();
    EXPECT_EQ(game->contra, 0) << "refused without the house rule";
    EXPECT_EQ(table->phase, TablePhase::kPlay);

    struct StoryModeScope {
        std::uint8_t before = gStoryMode;
        ~StoryModeScope() { gStoryMode = before; }
    } storyMode;
    gStoryMode = 1;
    gSettings->body.pubState[1] = 1 << 1; // Contra at any time
    ResetAlertRecorder();
    table->AskContra();
    gSettings->body.pubState[1] = 0;
    ASSERT_EQ(AlertTexts().size(), 2u);
    EXPECT_EQ(AlertTexts()[1], "You have made your bid at the wrong time and have lost.");
    EXPECT_EQ(table->phase, TablePhase::kGameOver);
    const SkatScoreRecord* last = LastSkatScoreRecord(game->listHandle);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->declarer, 1);
    EXPECT_EQ(last->won, 1);
}

// The hint in the declaration marks two of the twelve cards for the skat and shows a game the
// controller accepts with them; in play it selects a card the rules allow.
TEST_F(SkatTablePlayTest, SuggestMarksTheSkatAndSelectsALegalCard) {
    EnterDeclaration(18, false);
    std::set<int> twelve = Row(0);
    std::int16_t a = 0, b = 0;
    game->GetSkatCards(&a, &b);
    twelve.insert(a);
    twelve.insert(b);
    table->Suggest();
    const int first = table->skatMarks[0], second = table->skatMarks[1];
    EXPECT_NE(first, second);
    EXPECT_TRUE(twelve.count(first) && twelve.count(second));
    EXPECT_NE(SelectedEntry(kSkatGameList), "***");
    const int word = table->ReadDeclaration();
    EXPECT_TRUE(game->CanDeclareGame(first, second, static_cast<SkatDeclarationWord>(word)));

    StartPlay(1);
    table->Suggest();
    const SkatDealState& s = *game->dealState;
    const int led = s.trickLeader == 0 ? 0 : TrickCard(s.trickLeader);
    EXPECT_TRUE(IsLegal(Game(), Row(0), led, table->selection)) << table->selection;
    EXPECT_EQ(table->phase, TablePhase::kPlay);
}

// A deal played again after its end takes its record out of the list again, and only its own:
// the game booked before it stays; Cancel keeps both.
TEST_F(SkatTablePlayTest, ReplayTakesTheFinishedGameOutOfTheList) {
    for (int answer : {kAnswerCancel, kAnswerOk}) {
        StartPlay(0);
        game->AddScoreRecord(1, 24); // an earlier game of the list, won by the seat after
        const SkatScoreHeader before = *SkatScoreHead(game->listHandle);
        table->GiveUp(0, 0, 1);
        ASSERT_EQ(table->phase, TablePhase::kGameOver);
        ASSERT_EQ(SkatScoreHead(game->listHandle)->count, before.count + 1);
        ResetAlertRecorder();
        ScriptAlertAnswers({answer});
        table->ReplayGame(1);
        EXPECT_EQ(AlertTexts(), std::vector<std::string>{
                                    "Do you want to play this game again with the same cards ?"});
        const SkatScoreHeader& after = *SkatScoreHead(game->listHandle);
        if (answer == kAnswerCancel) {
            EXPECT_EQ(table->phase, TablePhase::kGameOver);
            EXPECT_EQ(after.count, before.count + 1);
            continue;
        }
        EXPECT_EQ(table->phase, TablePhase::kDeal);
        EXPECT_EQ(after.count, before.count);
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(after.total[seat], before.total[seat]) << seat;
    }
}

// A game booked at its end, or a passed game booked, has the score list's window repainted
// after the booking: the list shows the new game at once, not the one before.
TEST_F(SkatTablePlayTest, TheScoreWindowIsRepaintedAfterTheBooking) {
    std::vector<std::pair<bool, long>> redraws; // (with the score windows, games booked then)
    TableServices services = GetTableServices();
    services.redrawWindows = [&](bool withScores, bool) {
        redraws.emplace_back(withScores, long(SkatScoreHead(game->listHandle)->count));
    };
    SetTableServices(services);
    auto repaintedWith = [&](long count) {
        return std::any_of(redraws.begin(), redraws.end(),
                           [&](const auto& r) { return r.first && r.second == count; });
    };
    StartPlay(0);
    const long before = SkatScoreHead(game->listHandle)->count;
    redraws.clear();
    table->GiveUp(0, 0, 1);
    ASSERT_EQ(table->phase, TablePhase::kGameOver);
    ASSERT_EQ(SkatScoreHead(game->listHandle)->count, before + 1);
    EXPECT_TRUE(repaintedWith(before + 1)) << "a game's end";

    // Everybody passes: the passed game is booked and the next deal follows.
    SkatFixedLimitsController* fixed = UseFixedLimits();
    fixed->limits[1] = fixed->limits[2] = 17;
    fixed->humanWorth = 17;
    gSettings->body.skatRamschOnPass = 0;
    StartAuction(0);
    const long passedBefore = SkatScoreHead(game->listHandle)->count;
    redraws.clear();
    ScriptAlertAnswers({kAnswerOk});
    Click(kSkatPass);
    ASSERT_EQ(SkatScoreHead(game->listHandle)->count, passedBefore + 1);
    EXPECT_TRUE(repaintedWith(passedBefore + 1)) << "a passed game";
}

// Leaving a league table while a table of the director still plays a pairing that is not done
// asks; Cancel keeps the table and the league as they are, OK ends the league and goes back to
// the foyer. With every pairing done nothing is asked.
TEST_F(SkatTablePlayTest, LeavingALeagueTableAsksAboutOpenPairings) {
    constexpr int kNoQuestion = 0;
    TournamentDirector* savedDirector = gDirector;
    for (int answer : {kAnswerCancel, kAnswerOk, kNoQuestion}) {
        TournamentDirector director;
        gDirector = &director;
        // A pairing of the list, done or still being played at a table of the director.
        Handle pairings = NewDirectorList(kPairingList, 1);
        ASSERT_NE(pairings, nullptr);
        PairingRow pairing = GetPairing(pairings, 0);
        pairing.flags = answer == kNoQuestion ? kPairingDone : 0;
        PutPairing(pairings, 0, pairing);
        director.lists.List(kPairingList) = pairings;
        director.tables.push_back(TableRow{});
        director.tables.back().pairing = 0;
        StartPlay(0);
        table->GiveUp(0, 0, 1);
        ASSERT_EQ(table->phase, TablePhase::kGameOver);
        const std::int32_t booked = SkatScoreHead(game->listHandle)->count;
        game->room = 1;
        gStoryMode = 1;
        gSettings->body.tableMode = kTableModeLeague;
        gDirectorRunsTables = 1;
        ResetAlertRecorder();
        if (answer != kNoQuestion)
            ScriptAlertAnswers({answer});
        table->SkatTablePane::LeaveTable();
        const std::vector<std::string> asked = {
            "Still-active pairings on the server. Do you really want to end ?"};
        EXPECT_EQ(AlertTexts(), answer == kNoQuestion ? std::vector<std::string>{} : asked);
        const bool kept = answer == kAnswerCancel;
        EXPECT_EQ(table->phase, kept ? TablePhase::kGameOver : TablePhase::kRoom);
        EXPECT_EQ(gSettings->body.tableMode, kept ? kTableModeLeague : 1);
        EXPECT_EQ(gDirectorRunsTables, kept ? 1 : 0);
        EXPECT_EQ(SkatScoreHead(game->listHandle)->count, booked);
        gDirectorRunsTables = 0;
        gStoryMode = 0;
        gSettings->body.tableMode = 1;
        table->phase = TablePhase::kNoGame;
        gDirector = savedDirector;
    }
}

// The pub's cemetery, recorded instead of shown.
class CemeteryPanel : public RoomPanel {
  public:
    void OpenCemetery(int kind) override { kinds.push_back(kind); }
    std::vector<int> kinds;
};

// A game of the pub story at a stake per point: the declarer settles the booked value with
// both opponents; an account that cannot pay ends in the cemetery.
TEST_F(SkatTablePlayTest, TheGameEndMovesTheCashOrEndsInTheCemetery) {
    struct Row {
        const char* what;
        std::int32_t cashDimes;
        bool cemetery;
    };
    const Row rows[] = {{"enough cash", 100000, false}, {"an account that cannot pay", 0, true}};
    for (const Row& row : rows) {
        StartPlay(0);
        CemeteryPanel panel;
        table->roomPanel = &panel;
        gSettings->body.storyMode = 2;
        gSettings->body.seriesEnd = 1;
        gSettings->body.tableMode = 1;
        gSettings->body.roomStake = 10;
        gSettings->body.cashDimes = row.cashDimes;
        gSettings->body.cashCents = 0;
        const std::int64_t before = std::int64_t{gSettings->body.cashDimes} * 10;
        table->GiveUp(0, 0, 1);
        const SkatScoreRecord* last = LastSkatScoreRecord(game->listHandle);
        ASSERT_NE(last, nullptr);
        ASSERT_LT(last->seatValue[0], 0) << row.what;
        const std::int64_t after =
            std::int64_t{gSettings->body.cashDimes} * 10 + gSettings->body.cashCents;
        EXPECT_EQ(after - before, 2 * std::int64_t{last->seatValue[0]} * 10) << row.what;
        if (row.cemetery) {
            // The bill stays up to be read; going on from it opens the cemetery.
            EXPECT_TRUE(panel.kinds.empty()) << row.what;
            EXPECT_EQ(table->phase, TablePhase::kGameOver) << row.what;
            table->Continue();
            EXPECT_EQ(panel.kinds, std::vector<int>{5}) << row.what;
            EXPECT_EQ(table->phase, TablePhase::kLeaving) << row.what;
        } else {
            EXPECT_TRUE(panel.kinds.empty()) << row.what;
            EXPECT_EQ(table->phase, TablePhase::kGameOver) << row.what;
        }
        table->roomPanel = &panel_;
        gSettings->body.storyMode = 0;
    }
}

// A league of 9 in room 3 at a wager of 65 to win, its ante paid at the door (the capital
// 33.41 left): the player leaves in the middle of a game, answering OK to forfeiting the
// ante. The game is given up, never paid by the point at the ante's 6500 cents, and the
// capital stays 33.41; the league is over and the table a single table again.
TEST_F(SkatTablePlayTest, LeavingALeagueInAGameForfeitsTheAnteAndNothingMore) {
    TournamentDirector* savedDirector = gDirector;
    TournamentDirector director;
    gDirector = &director;
    StartPlay(0);
    ASSERT_EQ(table->phase, TablePhase::kPlay);
    CemeteryPanel panel;
    table->roomPanel = &panel;
    game->room = 3;
    gStoryMode = 1;
    gSettings->body.storyMode = 2;
    gSettings->body.seriesEnd = 1;
    gSettings->body.tableMode = kTableModeLeague;
    gSettings->body.seriesPlayers = 9;
    gSettings->body.roomStake = 6500;
    gSettings->body.cashDimes = 334;
    gSettings->body.cashCents = 1;
    gDirectorRunsTables = 1;
    ResetAlertRecorder();
    ScriptAlertAnswers({kAnswerOk});
    table->SkatTablePane::LeaveTable();
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{
                                "By leaving now, you forfeit your ante.  Do you still want to go?"});
    EXPECT_EQ(gSettings->body.cashDimes * 10 + gSettings->body.cashCents, 3341);
    EXPECT_TRUE(panel.kinds.empty());
    EXPECT_EQ(table->phase, TablePhase::kRoom);
    EXPECT_EQ(gSettings->body.tableMode, 1);
    EXPECT_EQ(gDirectorRunsTables, 0);
    table->roomPanel = &panel_;
    gStoryMode = 0;
    gDirector = savedDirector;
}

// The Skat table's stakes are per point exactly while its series has no end of its own: a
// single table without an end rule, not a league, not a tournament, nor a table with a number
// of games. The Entry at the door reads its stake mode there; a deal of such a table has no
// pot to win, and leaving it in a game asks about giving the game up, not about an ante.
TEST_F(SkatTablePlayTest, StakesArePerPointOnlyAtATableWhoseSeriesHasNoEnd) {
    struct Case {
        int seriesEnd, tableMode;
        bool perPoint;
    };
    for (const Case& c : {Case{1, 1, true}, Case{1, kTableModeLeague, false},
                          Case{1, kTableModeTournament, false}, Case{8, 1, false}}) {
        StartPlay(0);
        ASSERT_EQ(table->phase, TablePhase::kPlay);
        game->room = 3;
        gStoryMode = 1;
        gSettings->body.storyMode = 2;
        gSettings->body.seriesEnd = static_cast<std::int16_t>(c.seriesEnd);
        gSettings->body.tableMode = static_cast<std::int16_t>(c.tableMode);
        gSettings->body.roomStake = 50;
        SCOPED_TRACE(testing::Message() << "series end " << c.seriesEnd << ", table mode " << c.tableMode);
        EXPECT_EQ(table->IsOpenSeries(), c.perPoint);
        EXPECT_EQ(table->ComputeGameMoney(50) == 0, c.perPoint);
        ResetAlertRecorder();
        ScriptAlertAnswers({kAnswerCancel});
        table->SkatTablePane::LeaveTable();
        EXPECT_EQ(AlertTexts(),
                  std::vector<std::string>{
                      c.perPoint ? "Leaving the room now means that you give up the game.  Do you still want to go?"
                                 : "By leaving now, you forfeit your ante.  Do you still want to go?"});
        EXPECT_EQ(table->phase, TablePhase::kPlay) << "Cancel stays at the table";
        gStoryMode = 0;
    }
}

// The director shows the player out of a league whose last game day is tallied: in rooms 7 and
// 8 that asks nothing and opens no cemetery.
TEST_F(SkatTablePlayTest, LeavingADecidedLeagueInRoomsSevenAndEightGoesBackToTheRoom) {
    TournamentDirector* savedDirector = gDirector;
    for (int room : {7, 8}) {
        TournamentDirector director;
        director.series.seriesMode = kLeagueMode;
        director.series.gameDays = 2;
        director.series.currentGameDay = 3;
        gDirector = &director;
        StartPlay(0);
        table->phase = TablePhase::kGameOver;
        CemeteryPanel panel;
        table->roomPanel = &panel;
        game->room = room;
        gStoryMode = 1;
        gSettings->body.storyMode = 2;
        gSettings->body.tableMode = kTableModeLeague;
        gDirectorRunsTables = 1;
        ResetAlertRecorder();
        ScriptAlertAnswers({kAnswerCancel});
        table->SkatTablePane::LeaveTable();
        EXPECT_EQ(AlertTexts(), std::vector<std::string>{}) << "room " << room;
        EXPECT_TRUE(panel.kinds.empty()) << "room " << room;
        EXPECT_EQ(table->phase, TablePhase::kRoom) << "room " << room;
        table->roomPanel = &panel_;
        gStoryMode = 0;
        gDirector = savedDirector;
    }
}

// While a nested wait runs no card is played, no trick put away and no skat taken.
TEST_F(SkatTablePlayTest, NothingIsEnteredWhileANestedWaitRuns) {
    StartPlay(1);
    int depth = 1;
    TableServices services = GetTableServices();
    services.waitDepth = [&depth] { return depth; };
    SetTableServices(services);
    const std::set<int> hand = Row(0);
    for (int place = 1; place <= 10; ++place)
        table->PlayCardAt(0, 0, place, 1);
    EXPECT_EQ(Row(0), hand);
    EXPECT_FALSE(table->putAway);
    depth = 0;
    const SkatDealState& s = *game->dealState;
    const int led = s.trickLeader == 0 ? 0 : TrickCard(s.trickLeader);
    for (int c : hand)
        if (IsLegal(Game(), hand, led, c)) {
            table->PlayCardAt(0, 0, PlaceOf(c), 1);
            break;
        }
    ASSERT_TRUE(table->putAway);
    depth = 1;
    Click(kSkatPutAway);
    EXPECT_TRUE(table->putAway);
    depth = 0;
    Click(kSkatPutAway);
    EXPECT_TRUE(!table->putAway || table->phase != TablePhase::kPlay);

    MakeTable();
    SetTableServices(services);
    Deal();
    game->bid = 18;
    table->phase = TablePhase::kDeal;
    depth = 1;
    Click(kSkatTakeSkat);
    EXPECT_EQ(table->phase, TablePhase::kDeal);
    depth = 0;
    Click(kSkatTakeSkat);
    EXPECT_EQ(table->phase, TablePhase::kBidding);
}

// A card that does not follow suit is refused and stays in the hand; a click while another
// seat's trick waits does nothing, a click while the human's own trick waits puts it away
// and goes on.
TEST_F(SkatTablePlayTest, CardEntryFollowsSuitAndWaitsForTheTrick) {
    bool refused = false, otherTrick = false, ownTrick = false;
    for (unsigned seed = 2000; seed < 2200 && !(refused && otherTrick && ownTrick); ++seed) {
        MakeTable();
        Deal(SeededDeal(seed));
        EndAuction(1, 18, false);
        table->SetPhase(TablePhase::kPlay, 0);
        while (table->phase == TablePhase::kPlay) {
            if (table->putAway) {
                const bool won = game->DidHumanWinTrick();
                if ((won && ownTrick) || (!won && otherTrick)) {
                    Click(kSkatPutAway);
                    continue;
                }
                const std::set<int> hand = Row(0);
                ResetAlertRecorder();
                const int first = HandRow(0)[0];
                table->PlayCardAt(0, 0, 1, 1);
                if (won) {
                    // The trick goes; the click selects the card for the human's lead.
                    if (table->phase != TablePhase::kPlay)
                        continue;
                    EXPECT_FALSE(table->putAway) << seed;
                    EXPECT_EQ(TrickCard(1) + TrickCard(2), 0) << seed;
                    EXPECT_EQ(Row(0), hand) << seed;
                    EXPECT_EQ(table->selection, first) << seed;
                    ownTrick = true;
                } else {
                    table->PlayCardAt(0, 0, 1, 1);
                    EXPECT_TRUE(table->putAway) << seed;
                    EXPECT_EQ(Row(0), hand) << seed;
                    otherTrick = true;
                }
                continue;
            }
            const SkatDealState& s = *game->dealState;
            const int led = s.trickLeader == 0 ? 0 : TrickCard(s.trickLeader);
            const std::set<int> hand = Row(0);
            int illegal = 0, legal = 0;
            for (int c : hand) {
                if (!IsLegal(Game(), hand, led, c) && !illegal)
                    illegal = c;
                if (IsLegal(Game(), hand, led, c) && !legal)
                    legal = c;
            }
            if (illegal && !refused) {
                ResetAlertRecorder();
                table->PlayCardAt(0, 0, PlaceOf(illegal), 1);
                EXPECT_EQ(AlertTexts(), std::vector<std::string>{
                                            "This card cannot be played. You must follow suit!"});
                EXPECT_EQ(Row(0), hand);
                EXPECT_EQ(TrickCard(0), 0);
                EXPECT_EQ(table->phase, TablePhase::kPlay);
                refused = true;
            }
            table->selection = 0;
            table->PlayCardAt(0, 0, PlaceOf(legal), 1);
            ASSERT_TRUE(table->putAway || table->phase != TablePhase::kPlay) << seed;
        }
    }
    EXPECT_TRUE(refused && otherTrick && ownTrick);
}

// The computer seats play their cards up to the human's and stop there: the seats from the
// trick's leader round to the human have played, the human's place is empty. The human's card
// lets the seats after it fill the trick, which lies complete until it is put away; Put Away
// begins the next trick, its leader the winner, and the computer seats play up to the human
// again.
TEST_F(SkatTablePlayTest, TheComputerSeatsStopAtTheHumansCardAndAtTheClosedTrick) {
    int led[3] = {};
    for (unsigned seed = 3000; seed < 3030; ++seed) {
        MakeTable();
        Deal(SeededDeal(seed));
        EndAuction(1 + static_cast<int>(seed % 2), 18, false);
        table->SetPhase(TablePhase::kPlay, 0);
        while (table->phase == TablePhase::kPlay && !game->claimActive) {
            const SkatDealState& s = *game->dealState;
            const int leader = s.trickLeader;
            ++led[leader];
            EXPECT_EQ(game->SeatToPlay(), 0) << seed;
            EXPECT_EQ(TrickCard(0), 0) << seed;
            EXPECT_EQ(TrickCard(1) != 0, leader == 1) << seed << " leader " << leader;
            EXPECT_EQ(TrickCard(2) != 0, leader != 0) << seed << " leader " << leader;
            const int cardOf[3] = {0, TrickCard(1), TrickCard(2)};
            const std::set<int> hand = Row(0);
            int legal = 0;
            for (int c : hand)
                if (!legal && IsLegal(Game(), hand, leader == 0 ? 0 : cardOf[leader], c))
                    legal = c;
            ASSERT_NE(legal, 0) << seed;
            table->selection = 0;
            table->PlayCardAt(0, 0, PlaceOf(legal), 1);
            if (table->phase != TablePhase::kPlay)
                break;
            ASSERT_TRUE(table->putAway) << seed;
            EXPECT_EQ(TrickCard(0), legal) << seed;
            for (int seat = 1; seat < 3; ++seat) {
                EXPECT_NE(TrickCard(seat), 0) << seed << " the trick lies complete";
                if (cardOf[seat])
                    EXPECT_EQ(TrickCard(seat), cardOf[seat]) << seed;
            }
            Click(kSkatPutAway);
        }
    }
    EXPECT_GT(led[0], 0);
    EXPECT_GT(led[1], 0);
    EXPECT_GT(led[2], 0);
}

} // namespace
} // namespace skat_table
