// The computer player's bid evaluation (strategy codes above 13) with hands by card names:
// known hands at styles 2 and 3 (codes 20 and 21), the ratings' edge hands, the Grand strength
// in closed form, the choice among cautious suits and the lowest suit after the skat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatHands.h"

namespace {

using skat_hands::PlayerCards;

struct Player {
    SkatComputerPlayer p;
    SeatBlock& block;
    Player(int code, const std::string& hand, bool forehand = false) : block(p.seats[1]) {
        p.Initialize(nullptr);
        std::memset(block.hand, 0, sizeof block.hand);
        int place = 0;
        for (int card : PlayerCards(hand))
            block.hand[place++] = static_cast<std::uint8_t>(card);
        block.profile = static_cast<std::int16_t>(SkatController::StrengthOfStrategyCode(code));
        p.ComputeRankStats(block);
        p.leader = forehand ? 1 : 0;
    }
    int Evaluate(int* cautious, bool afterSkat = false, int bid = 17) {
        return p.EvaluateBid(1, block, false, afterSkat, false, cautious, bid, false);
    }
    // The class of one candidate as EvaluateBid rates it (suit 0..3, 4 Grand).
    int Rate(int suit, int* word) {
        const GameType type = suit < 4 ? GameType{suit, kWordSuit} : GameType{4, kWordGrand};
        p.gameType = type;
        block.bid = type;
        p.BuildEvaluation(block, kHandPlaces, type.trumpSuit, type.word, 1);
        int cautious = 0;
        const int cls = suit < 4 ? p.RateSuitGame(1, block, false, false, &cautious)
                                 : p.RateGrandGame(1, block, false, false, &cautious);
        *word = static_cast<int>(block.bid.word);
        return cls;
    }
    int SumE() {
        std::int16_t sum[4];
        TrickGameCore::SumGroupEvaluation(sum, block.groupEval);
        return sum[0];
    }
};

} // namespace

TEST(SkatBidEvaluationTest, KnownHandsBidAsSkatPracticeDoes) {
    for (int code : {20, 21}) {
        {
            Player grand(code, "CJ SJ HJ DJ CA C10 SA S10 HA H10");
            int cautious = -1;
            EXPECT_EQ(grand.Evaluate(&cautious) & kWordKindMask, kWordGrand) << code;
        }
        {
            Player hearts(code, "CJ DJ HA HK HQ H9 H8 SA S7 D8");
            int cautious = -1;
            EXPECT_EQ(hearts.Evaluate(&cautious) & kWordKindMask, kWordSuit) << code;
            EXPECT_EQ(hearts.block.bid.trumpSuit, 1) << code;
        }
        {
            Player pass(code, "C10 CK CQ S10 SK SQ H10 HK HQ D10");
            int cautious = -1;
            EXPECT_EQ(pass.Evaluate(&cautious), 0) << code;
            EXPECT_EQ(cautious, 0) << code;
        }
    }
}

TEST(SkatBidEvaluationTest, EdgeRatingsOfSuitGames) {
    {
        // Six trumps with four Jacks and the trump Ace, two side suits, two sure side tricks.
        Player p(25, "CJ SJ HJ DJ CA C7 HA H7 SA S7");
        int word = 0;
        const int cls = p.Rate(3, &word);
        ASSERT_EQ(p.block.groupCount[kTrumpGroup], 6);
        ASSERT_EQ(p.SumE(), 2);
        EXPECT_EQ(word, 1);
        EXPECT_EQ(cls, 16);
    }
    {
        // Ten trumps with the Club Jack and the trump Ace at forehand: Grand ouvert.
        Player p(20, "CJ SJ HJ DJ CA C10 CK CQ C9 C8", true);
        int word = 0;
        EXPECT_EQ(p.Rate(3, &word), 8);
        EXPECT_EQ(word, 122);
        Player behind(20, "CJ SJ HJ DJ CA C10 CK CQ C9 C8", false);
        EXPECT_EQ(behind.Rate(3, &word), 8);
        EXPECT_EQ(word, 26);
    }
}

TEST(SkatBidEvaluationTest, AGrandWithAClassOutranksTheStrongestSuit) {
    // Ten Hearts trumps rate the suit at class 8; Grand rates 16 and still wins. (No hand rates
    // Grand at 24 beside a suit at 8: a suit of ten trumps always lifts Grand to 16 or 8, or
    // leaves it nothing: a search over every such hand at codes of each group found none.)
    const char* hand = "SJ HJ DJ HA H10 HK HQ H9 H8 H7";
    int word = 0;
    Player hearts(20, hand);
    ASSERT_EQ(hearts.Rate(1, &word), 8);
    Player grand(20, hand);
    ASSERT_EQ(grand.Rate(4, &word), 16);
    const int grandWord = word;
    Player p(20, hand);
    int cautious = -1;
    EXPECT_EQ(p.Evaluate(&cautious), grandWord);
    EXPECT_EQ(p.block.bid.trumpSuit, kTrumpGroup);
}

TEST(SkatBidEvaluationTest, GrandStrengthFromJacksAndSuits) {
    const struct {
        const char* hand;
        double strength;
    } rows[] = {
        {"CJ SJ HJ DJ H7 H8 H9 S7 S8 S9", 5.0},
        {"CJ SJ HJ DJ HA SA D7 D8 D9 C7", 7.0},
        {"CJ SJ HJ H7 H8 H9 S7 S8 S9 D7", 4.0},
        {"CJ SJ DJ H7 H8 H9 S7 S8 S9 D7", 3.6},
        {"CJ SJ H7 H8 H9 S7 S8 S9 D7 D8", 2.5},
        {"HJ DJ H7 H8 H9 S7 S8 S9 D7 D8", 2.0},
        {"CJ H7 H8 H9 S7 S8 S9 D7 D8 D9", 1.0},
        {"DJ H7 H8 H9 S7 S8 S9 D7 D8 D9", 0.5},
        // Per suit: a blank Ten, Ace and Ten, Ace-Ten-King, Ace-King over a 9, Ace-Queen-King,
        // a long Ace.
        {"H10 SA S10 D7 D8 D9 C7 C8 C9 CQ", 2.5},
        {"HA H10 HK S7 S8 S9 D7 D8 D9 DQ", 2.5},
        {"HA HK H9 S7 S8 S9 D7 D8 D9 DQ", 1.1},
        {"HA HK HQ S7 S8 S9 D7 D8 D9 DQ", 1.5},
        {"H10 HK HQ S7 S8 S9 D7 D8 D9 DQ", 1.0},
        {"HA H7 H8 H9 HQ S7 S8 S9 D7 D8", 2.5},
    };
    for (const auto& row : rows) {
        Player p(20, row.hand);
        EXPECT_DOUBLE_EQ(p.p.RateGrandStrength(p.block), row.strength) << row.hand;
    }
}

TEST(SkatBidEvaluationTest, AmongCautiousSuitsTheTenWithoutItsAceStays) {
    Player p(20, "CJ H10 H7 H8 SA S7 S8 D7 D8 C7");
    int classes[5] = {0, 32, 32, 0, 0};
    p.p.PickAmongCautiousSuits(1, p.block, 0, classes);
    EXPECT_EQ(classes[1], 32);
    EXPECT_EQ(classes[2], 0);
    // With one cautious suit nothing changes.
    int single[5] = {0, 32, 0, 0, 0};
    p.p.PickAmongCautiousSuits(1, p.block, 0, single);
    EXPECT_EQ(single[1], 32);
}

TEST(SkatBidEvaluationTest, AfterTheSkatOnlySuitsThatReachTheBid) {
    // Jack figure 3 (with two): Hearts would be 30 at most, so a bid of 33 leaves only Spades
    // and Clubs, and neither is playable here.
    const char* hand = "CJ SJ H10 HK HQ H9 H8 H7 S7 S8 D7 D8";
    {
        Player p(20, hand);
        int cautious = 0;
        EXPECT_EQ(SkatRulesPlayer::CountJackFigure(p.block), 3);
        EXPECT_EQ(p.Evaluate(&cautious, true, 18), 1);
        EXPECT_EQ(p.block.bid.trumpSuit, 1);
    }
    {
        Player p(20, hand);
        int cautious = 0;
        EXPECT_EQ(p.Evaluate(&cautious, true, 33), 0);
    }
}

TEST(SkatBidEvaluationTest, JackFigureAndSideCounts) {
    const struct {
        const char* hand;
        int figure, aceless, losers, weakFours;
    } rows[] = {
        {"CJ SJ HJ DJ HA H10 H7 S7 S8 S9", 5, 3, 3, 0},
        {"CJ HJ HA HK H7 H8 S7 S8 S9 SQ", 2, 4, 5, 1},
        {"HJ DJ HA S7 S8 S9 SQ D7 D8 C7", 3, 7, 7, 1},
        {"DJ HA H10 SA SK S7 CA C7 C8 C9", 4, 0, 3, 1},
    };
    for (const auto& row : rows) {
        Player p(20, row.hand);
        int word = 0;
        p.Rate(4, &word); // Grand: the suit counts without the Jacks
        EXPECT_EQ(SkatRulesPlayer::CountJackFigure(p.block), row.figure) << row.hand;
        EXPECT_EQ(SkatRulesPlayer::CountAcelessCards(p.block), row.aceless) << row.hand;
        EXPECT_EQ(SkatRulesPlayer::CountSideLosers(p.block), row.losers) << row.hand;
        EXPECT_EQ(SkatRulesPlayer::CountWeakFourCardSuits(p.block), row.weakFours) << row.hand;
    }
}

TEST(SkatBidEvaluationTest, OfFiveTrumpSuitsTheLowestIsPlayedWithoutTheSkat) {
    const struct {
        const char* hand;
        int code;
        int word, trumpSuit;
    } rows[] = {
        // Clubs and Hearts both five trumps: Clubs is rated first, Hearts is played.
        {"CJ SJ CA CK C9 HA HK H9 D7 D8", 20, 1, 1},
        // A mechanical player keeps the first.
        {"CJ SJ CA CK C9 HA HK H9 D7 D8", 19, 1, 3},
        // Six Clubs against five Hearts: the longer suit stays.
        {"CJ SJ CA CK C9 C8 HA HK H9 D7", 20, -1, 3},
    };
    for (const auto& row : rows) {
        Player p(row.code, row.hand);
        int cautious = 0;
        const int word = p.Evaluate(&cautious);
        if (row.word >= 0) {
            EXPECT_EQ(word, row.word) << row.hand;
        }
        EXPECT_EQ(p.block.bid.trumpSuit, row.trumpSuit) << row.hand << " word " << word;
    }
}

// Grand needs Jacks to draw the opponents' trumps: for a hand without a Jack no rule of the
// Grand table turns on the seat alone, so a Jackless hand rates Grand the same at forehand
// and behind (the table reads forehand only beside a Jack or a sure trump, which such a hand
// cannot have). Seeded Jackless hands at the three strength groups.
TEST(SkatBidEvaluationTest, AJacklessHandRatesGrandAlikeAtForehandAndBehind) {
    std::vector<std::string> deck;
    for (const char* suit : {"C", "S", "H", "D"})
        for (const char* rank : {"7", "8", "9", "10", "Q", "K", "A"})
            deck.push_back(std::string(suit) + rank);
    std::mt19937 draws(95);
    int grands = 0;
    for (int n = 0; n < 400; ++n) {
        std::shuffle(deck.begin(), deck.end(), draws);
        std::string hand;
        for (int k = 0; k < 10; ++k)
            hand += (k ? " " : "") + deck[k];
        for (int code : {19, 24, 30}) {
            int word[2] = {}, cls[2] = {};
            for (const bool forehand : {false, true}) {
                Player p(code, hand, forehand);
                cls[forehand] = p.Rate(4, &word[forehand]);
            }
            EXPECT_EQ(cls[1], cls[0]) << hand << " code " << code;
            EXPECT_EQ(word[1], word[0]) << hand << " code " << code;
            grands += cls[0] != 0;
        }
    }
    // Long side suits still make a Jackless Grand now and then; the figure keeps the sample
    // from being one the table answers nothing for.
    std::printf("Jackless Grands behind: %d of 1200 ratings\n", grands);
}

// The Grand table counts a plain suit's sure tricks with the odds that the cards still out
// split, and trumps do not enter them: a hand without a Jack but with two Ace-Ten suits of
// four (three cards out of each, split two and one three times in four) counts four tricks in
// each, E = 8, and less one for each long Ace suit still five. Key 8 then rates Grand, Jacks or
// not; the table gives a Jackless hand a Grand here, which the opponents' four Jacks mostly
// beat.
TEST(SkatBidEvaluationTest, TwoLongAceTenSuitsRateAGrandWithoutAJack) {
    for (int code : {15, 30}) {
        Player p(code, "CA C10 CQ C7 SK H7 DA D10 DK D8");
        int word = 0;
        EXPECT_EQ(p.Rate(4, &word), 24) << code;
        EXPECT_EQ(word, 2) << code;
        EXPECT_EQ(p.SumE(), 8) << code;
        // The same hand with a Jack for the King of Spades rates the same Grand.
        Player q(code, "CA C10 CQ C7 SJ H7 DA D10 DK D8");
        EXPECT_EQ(q.Rate(4, &word), 24) << code;
    }
}
