// The deal-state engine's defender on lead in Grand and suit games: positions written out by
// hand (the seat's hand, the cards played before, the declarer's known voids, the contract)
// with the card the rules of the defence lead, through the entry point and step by step, and
// the claim check against Schwarz asked on the controller that plays the deal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStatePlay.h"
#include "games/skat/SkatDocumentController.h"
#include "games/skat/SkatEngineDefender.h"
#include "games/skat/SkatEngineFixtures.h"
#include "games/skat/SkatHands.h"
#include "records/SettingsLayout.h"

namespace {

using skat_engine_fixtures::DefenderInPlay;
using skat_engine_fixtures::EngineCard;
using skat_engine_fixtures::MarkPlayed;
using skat_hands::SkatOrderCards;

constexpr int kGrand = 5;
constexpr int kClubsTrump = 3;
constexpr int kSeat = 1;
// The seat leads; with the declarer at seat 2 he plays next, at seat 0 the partner does.
constexpr int kDeclarerNext = 2;
constexpr int kPartnerNext = 0;
constexpr std::uint8_t kSchwarz = kContractSchwarzAnnounced;

struct Lead {
    const char* what;
    int trumpSuit;
    int declarer;
    const char* hand;
    const char* played; // in earlier tricks
    int declarerVoids;  // suit mask
    std::uint8_t contractBits;
    bool defendersTrick;
    const char* expected; // "" when the step plays nothing
};

SkatDealState Build(const Lead& c) {
    SkatDealState state =
        DefenderInPlay(c.trumpSuit, 4, kSeat, c.declarer, kSeat, c.hand, c.contractBits);
    MarkPlayed(state, c.played);
    state.voidSuits[c.declarer] = static_cast<std::uint8_t>(c.declarerVoids);
    state.tookTrick[1] = c.defendersTrick ? 1 : 0;
    return state;
}

int Expected(const Lead& c) {
    return *c.expected ? SkatOrderCards(c.expected)[0] : 0;
}

// Runs one step on the position; answers the card it put in the trick, 0 for none.
template <typename Step> int RunStep(const Lead& c, Step step) {
    SkatController game;
    SkatDealState state = Build(c);
    DefenderPlay play(game, state, c.trumpSuit != kGrand);
    const bool played = step(play);
    EXPECT_EQ(played, state.trickCards[kSeat] != 0) << c.what;
    return state.trickCards[kSeat];
}

} // namespace

TEST(SkatEngineDefenderLead, TheEntryPointLeadsByTheRulesOfTheDefence) {
    const Lead cases[] = {
        // Aces first against a Grand when the declarer plays next; else the long Spades.
        {"grand, ace through", kGrand, kDeclarerNext, "CJ DJ HA H7 S9 S8 S7 SK D7 D8", "", 0, 0,
         false, "HA"},
        // Every Jack left is the seat's: the declarer has no trump, his void suit wins.
        {"grand, all jacks ours", kGrand, kPartnerNext, "CJ SJ SA S9 S7 H7 H8 D7 D8 D9", "HJ DJ",
         0b0100, 0, false, "SA"},
        {"grand, void suit, jacks out", kGrand, kPartnerNext, "CJ SJ SA S9 S7 H7 H8 D7 D8 D9", "HJ",
         0b0100, 0, false, "S9"},
        {"grand, three jacks", kGrand, kPartnerNext, "CJ SJ HJ HA H7 S7 S8 D7 D8 D9", "", 0, 0,
         false, "CJ"},
        {"grand, three jacks, one played", kGrand, kPartnerNext, "CJ SJ HJ HA H7 S7 S8 D7 D8 D9",
         "DJ", 0, 0, false, "HA"},
        // Diamonds with its Jack seen: played 4 + held 3 is more than 6: the Eight, not the
        // singleton Club.
        {"grand, spent suit", kGrand, kPartnerNext, "DJ D8 D7 H9 H8 H7 S9 S8 S7 C7", "DA D10 DQ D9",
         0, 0, false, "D8"},
        // Ace, Ten, King of trumps with every Jack played cover the three trumps out.
        {"suit, draw with masters", kClubsTrump, kPartnerNext, "CA C10 CK C7 H7 H8 D7 D8 D9 S7",
         "CJ SJ HJ DJ", 0, 0, false, "CA"},
        {"suit, broken top", kClubsTrump, kPartnerNext, "CA CK CQ C7 H7 H8 D7 D8 D9 S7",
         "CJ SJ HJ DJ", 0, 0, false, "S7"},
        {"suit, declarer void in trumps", kClubsTrump, kPartnerNext,
         "CA C10 CK C7 H7 H8 D7 D8 D9 S7", "CJ SJ HJ DJ", 0b1000, 0, false, "S7"},
        // With its own trump Jack last in the suit the top cards are not counted.
        {"suit, own trump jack", kClubsTrump, kPartnerNext, "CJ CA C10 CK H7 H8 D7 D8 D9 S7",
         "SJ HJ DJ", 0, 0, false, "S7"},
        // Declarer next, no void known: the long suit from the top; a Ten whose Ace is out
        // stays home and the lowest goes.
        {"suit, long suit", kClubsTrump, kDeclarerNext, "SA S8 H7 H8 H9 HQ D7 D8 C7 C8", "", 0, 0,
         false, "HQ"},
        {"suit, long suit under the ten", kClubsTrump, kDeclarerNext,
         "S10 S9 S7 H7 H8 D7 D8 C7 C8 C9", "", 0, 0, false, "S7"},
        // Partner next in a suit game: a doubleton, its master King.
        {"suit, doubleton master", kClubsTrump, kPartnerNext, "DK D7 HQ H8 H7 S9 S8 S7 C7 C8",
         "DA D10", 0, 0, false, "DK"},
        // A side suit topped by a master.
        {"grand, master king", kGrand, kPartnerNext, "SK S7 S8 H9 H8 H7 D7 D8 D9 C9", "SA S10", 0,
         0, false, "SK"},
        // Finally the low lead: a Seven that guards a Ten with the Ace out stays.
        {"suit, low lead", kClubsTrump, kPartnerNext, "D10 D7 HQ H8 H7 S9 S8 S7 C7 C8", "", 0, 0,
         false, "H7"},
    };
    for (const Lead& c : cases) {
        SkatController game;
        SkatDealState state = Build(c);
        const bool suitGame = c.trumpSuit != kGrand;
        const int card = EngineCard(
            state, kSeat, false, [&](SkatDealState& s) { return DefenderCard(game, s, suitGame); });
        EXPECT_EQ(card, Expected(c)) << c.what;
    }
}

TEST(SkatEngineDefenderLead, LeadTopAndLeadShortKeepTensWhoseAceIsOut) {
    struct Case {
        Lead lead;
        int step; // 0 DefenderLeadTop(Spades), n DefenderLeadShort(n)
    };
    const Case cases[] = {
        {{"top, ten with three", kGrand, kDeclarerNext, "S10 S9 S7 D7", "", 0, 0, false, "S7"}, 0},
        {{"top, ten with two", kGrand, kDeclarerNext, "S10 S9 D7", "", 0, 0, false, ""}, 0},
        {{"top, ten, ace gone", kGrand, kDeclarerNext, "S10 S9 D7", "SA", 0, 0, false, "S10"}, 0},
        {{"top, only the jack", kGrand, kDeclarerNext, "SJ D7", "", 0, 0, false, ""}, 0},
        {{"top, king", kGrand, kDeclarerNext, "SK S7 D7", "", 0, 0, false, "SK"}, 0},
        {{"short, bare ten passed", kGrand, kDeclarerNext, "H10 S8 D7 D8", "", 0, 0, false, "S8"},
         1},
        {{"short, ten, ace played", kGrand, kDeclarerNext, "H10 S8 D7 D8", "HA", 0, 0, false,
          "H10"},
         1},
        {{"short, declarer void", kGrand, kDeclarerNext, "H9 S8 D7 D8", "", 0b0010, 0, false, "S8"},
         1},
        {{"short, trump suit skipped", kClubsTrump, kDeclarerNext, "C9 D7 D8", "", 0, 0, false, ""},
         1},
        {{"pair, ace", kGrand, kDeclarerNext, "DA D7 H8 H9 H7", "", 0, 0, false, "DA"}, 2},
        {{"pair, ten, ace played", kGrand, kDeclarerNext, "D10 D7", "DA", 0, 0, false, "D10"}, 2},
        {{"pair, ten, ace out", kGrand, kDeclarerNext, "D10 D7 HK H8", "", 0, 0, false, "H8"}, 2},
        {{"pair, master king", kGrand, kDeclarerNext, "DK D7", "DA D10", 0, 0, false, "DK"}, 2},
        {{"pair, king, ten out", kGrand, kDeclarerNext, "DK D7", "DA", 0, 0, false, "D7"}, 2},
    };
    for (const Case& c : cases) {
        const int card = RunStep(c.lead, [&](DefenderPlay& p) {
            return c.step == 0 ? p.DefenderLeadTop(skat_defender::kSpades)
                               : p.DefenderLeadShort(c.step);
        });
        EXPECT_EQ(card, Expected(c.lead)) << c.lead.what;
    }
}

TEST(SkatEngineDefenderLead, CardOfRankGivesNothingAwayAgainstSchwarz) {
    struct Case {
        Lead lead;
        bool tenCheck;
        bool force;
    };
    const char* const longHearts = "H7 H8 H9 HQ S7 S8 S9 SQ D8 D9";
    const char* const aceTen = "HA H10 H7 S8 S9 D8 D9 DQ C8 C9";
    const Case cases[] = {
        // Without an announcement any Seven outside the trumps; the trump suit never.
        {{"plain", kClubsTrump, kPartnerNext, longHearts, "SA S10 SK", 0, 0, false, "H7"},
         false,
         false},
        {{"trump seven", kClubsTrump, kPartnerNext, "C7 D8", "", 0, 0, false, ""}, false, false},
        {{"grand seven of clubs", kGrand, kPartnerNext, "C7 D8", "", 0, 0, false, "C7"},
         false,
         false},
        // Against Schwarz without a trick: Hearts could still cost a trick, Spades are spent.
        {{"schwarz, safe suit", kClubsTrump, kPartnerNext, longHearts, "SA S10 SK", 0, kSchwarz,
          false, "S7"},
         false,
         false},
        {{"schwarz, forced", kClubsTrump, kPartnerNext, longHearts, "SA S10 SK", 0, kSchwarz, false,
          "H7"},
         false,
         true},
        // Ace, Ten and Seven: the Seven only once the King is played.
        {{"schwarz, ace ten seven", kClubsTrump, kPartnerNext, aceTen, "", 0, kSchwarz, false, ""},
         false,
         false},
        {{"schwarz, ace ten seven, king played", kClubsTrump, kPartnerNext, aceTen, "HK", 0,
          kSchwarz, false, "H7"},
         false,
         false},
        // The Ten check: the Seven below a Ten stays while the Ace is out.
        {{"ten check", kGrand, kPartnerNext, "D7 D10 H7 H8", "", 0, 0, false, "H7"}, true, false},
        {{"ten check, ace played", kGrand, kPartnerNext, "D7 D10 H7 H8", "DA", 0, 0, false, "D7"},
         true,
         false},
        {{"ten check, ace held", kGrand, kPartnerNext, "D7 D10 DA H7", "", 0, 0, false, "D7"},
         true,
         false},
        {{"no ten check", kGrand, kPartnerNext, "D7 D10 H7 H8", "", 0, 0, false, "D7"},
         false,
         false},
        // With a defenders' trick, the trump Ten beside the trump Jack is cashed first.
        {{"trick, trump ten", kClubsTrump, kPartnerNext, "CJ C10 C8 H7 H8", "", 0, kSchwarz, true,
          "C10"},
         false,
         false},
        {{"trick, three trump cards", kClubsTrump, kPartnerNext, "CJ C10 C8 C9 H7 H8", "", 0,
          kSchwarz, true, "H7"},
         false,
         false},
        {{"trick, no trump jack", kClubsTrump, kPartnerNext, "SJ C10 C8 H7 H8", "", 0, kSchwarz,
          true, "H7"},
         false,
         false},
    };
    for (const Case& c : cases) {
        const int card = RunStep(c.lead, [&](DefenderPlay& p) {
            return p.DefenderCardOfRank(c.tenCheck, skat_defender::kSevenRank, c.force);
        });
        EXPECT_EQ(card, Expected(c.lead)) << c.lead.what;
    }
}

TEST(SkatEngineDefenderLead, TrumpOrSafeAndTopCard) {
    struct Case {
        Lead lead;
        int step; // 0 DefenderTrumpOrSafe, 1 DefenderTopCard(Spades), 2 the same forced on
                  // Clubs, 3 unforced on Clubs
    };
    const Case cases[] = {
        {{"lowest trump card", kClubsTrump, kPartnerNext, "CJ C8 C7 H7", "", 0, 0, false, "C7"}, 0},
        {{"lowest jack", kClubsTrump, kPartnerNext, "SJ HJ H7", "", 0, 0, false, "HJ"}, 0},
        {{"declarer void", kGrand, kPartnerNext, "D7 H8 S9 SK", "", 0b0100, 0, false, "S9"}, 0},
        // Two Hearts held and five played: none left elsewhere.
        {{"suit spent", kGrand, kPartnerNext, "D7 H9 HK", "HA H10 HQ H8 H7", 0, 0, false, "H9"}, 0},
        {{"first card", kGrand, kPartnerNext, "D8 H9 HK", "HA H10 HQ H8", 0, 0, false, "D8"}, 0},
        {{"top ace", kGrand, kPartnerNext, "SA S7 D7", "", 0, 0, false, "SA"}, 1},
        {{"top king", kGrand, kPartnerNext, "SK S7 D7", "", 0, 0, false, ""}, 1},
        {{"top trump, forced", kClubsTrump, kPartnerNext, "CA C7 D7", "", 0, 0, false, "CA"}, 2},
        {{"top trump", kClubsTrump, kPartnerNext, "CA C7 D7", "", 0, 0, false, ""}, 3},
    };
    for (const Case& c : cases) {
        const int card = RunStep(c.lead, [&](DefenderPlay& p) {
            switch (c.step) {
            case 0:
                return p.DefenderTrumpOrSafe();
            case 1:
                return p.DefenderTopCard(skat_defender::kSpades, false);
            default:
                return p.DefenderTopCard(skat_defender::kClubs, c.step == 2);
            }
        });
        EXPECT_EQ(card, Expected(c.lead)) << c.lead.what;
    }
}

namespace {

// A suit game in Clubs at trick 7, Schwarz announced, the defenders without a trick: the
// declarer (seat 0) holds three Jacks and the Diamond Eight, which the seat's Nine beats, so
// his claim fails in Diamonds. The seat (1) leads, holding neither a Jack nor a Club.
void BuildClaimPosition(SkatController& game) {
    SkatDealState& state = *game.dealState;
    state = DefenderInPlay(kClubsTrump, 7, kSeat, 0, kSeat, "D7 D9 H7 H8", kSchwarz);
    skat_engine_fixtures::FillRecord(state, state.seatRecords[0], SkatOrderCards("CJ SJ HJ D8"));
    state.seatRecords[0].trumpSuit = kClubsTrump;
    state.seatRecords[0].contractByte = kContractSuit | kSchwarz;
    state.workRecord = state.seatRecords[0];
    skat_engine_fixtures::FillRecord(state, state.seatRecords[2], SkatOrderCards("S7 S8 HA DA"));
    MarkPlayed(state, "DJ C7 C8 C9 CQ CK C10 CA S9 SQ SK S10 SA H9 HQ HK H10 DQ DK D10");
}

std::vector<std::uint8_t> SeatsAndState(const SkatController& game) {
    std::vector<std::uint8_t> bytes(sizeof(SkatDealState) + 6);
    std::memcpy(bytes.data(), game.dealState, sizeof(SkatDealState));
    std::memcpy(bytes.data() + sizeof(SkatDealState), game.seatKinds, 3);
    std::memcpy(bytes.data() + sizeof(SkatDealState) + 3, game.strategyCodes, 3);
    return bytes;
}

} // namespace

TEST(SkatEngineDefenderLead, AgainstAnUnsafeSchwarzClaimTheSeatLeadsAnotherSuit) {
    SettingsBody settings{};
    SkatController game;
    ASSERT_TRUE(game.Initialize(&settings, 0));
    BuildClaimPosition(game);
    SkatDealState& state = *game.dealState;
    {
        DefenderPlay play(game, state, true);
        ASSERT_TRUE(play.DefenderLowLead());
    }
    // Diamonds are the suit the claim fails in: the lowest Heart, not the first card.
    EXPECT_EQ(state.trickCards[kSeat], SkatOrderCards("H7")[0]);
    EXPECT_EQ(state.claimDepth, 0);

    // Deep in nested checks the claim is not asked: the first card of the hand.
    BuildClaimPosition(game);
    state.claimDepth = 4;
    {
        DefenderPlay play(game, state, true);
        ASSERT_TRUE(play.DefenderLowLead());
    }
    EXPECT_EQ(state.trickCards[kSeat], SkatOrderCards("D7")[0]);
    EXPECT_EQ(state.claimDepth, 4);

    // With a trick for the defenders the claim does not matter either.
    BuildClaimPosition(game);
    state.tookTrick[1] = 1;
    {
        DefenderPlay play(game, state, true);
        ASSERT_TRUE(play.DefenderLowLead());
    }
    EXPECT_EQ(state.trickCards[kSeat], SkatOrderCards("D7")[0]);
}

// A director table plays on its own controller: the check is asked there, and the program's
// main Skat game is left as it was.
TEST(SkatEngineDefenderLead, TheClaimCheckUsesTheControllerThatPlaysTheDeal) {
    SettingsBody settings{};
    SkatDocumentController main;
    ASSERT_TRUE(main.Initialize(&settings, 0));
    SkatDocumentController* const was = gSkatGame;
    gSkatGame = &main;
    BuildClaimPosition(main);
    main.dealState->claimDepth = 2;
    const std::vector<std::uint8_t> mainBefore = SeatsAndState(main);

    SkatController table;
    ASSERT_TRUE(table.Initialize(&settings, 0));
    BuildClaimPosition(table);
    table.dealState->claimDepth = 1;
    const int card = EngineCard(*table.dealState, kSeat, false, [&](SkatDealState& s) {
        DefenderPlay play(table, s, true);
        return play.DefenderLowLead() ? s.trickCards[kSeat] : 0;
    });
    EXPECT_EQ(card, SkatOrderCards("H7")[0]);
    EXPECT_EQ(table.dealState->claimDepth, 1);
    EXPECT_EQ(SeatsAndState(main), mainBefore);
    gSkatGame = was;
}
