#include <windows.h>
#include <gtest/gtest.h>

#include "ResourceIds.h"
#include "views/fourseat/win32/FourSeatMenuItems.h"

namespace {

// Whether the item is enabled; -1 when the table leaves it alone.
int Enabled(const FourSeatMenuFacts& facts, int id) {
    for (const auto& [item, enabled] : FourSeatMenuItems(facts).States())
        if (item == id)
            return enabled ? 1 : 0;
    return -1;
}

FourSeatMenuFacts At(TablePhase phase) {
    FourSeatMenuFacts facts;
    facts.phase = phase;
    return facts;
}

TEST(FourSeatMenuItems, GameCommandsFollowThePhase) {
    const TablePhase between[] = {TablePhase::kNoGame, TablePhase::kGameOver,
                                  TablePhase::kListOver};
    for (TablePhase phase : between) {
        EXPECT_EQ(Enabled(At(phase), kMenuDoppelkopfNewDeal), 1);
        EXPECT_EQ(Enabled(At(phase), kMenuDoppelkopfSuggestion), 0);
        EXPECT_EQ(Enabled(At(phase), kMenuDoppelkopfGiveUp), 0);
    }
    EXPECT_EQ(Enabled(At(TablePhase::kPlay), kMenuDoppelkopfNewDeal), 0);
    EXPECT_EQ(Enabled(At(TablePhase::kPlay), kMenuDoppelkopfRestMine), 1);
    EXPECT_EQ(Enabled(At(TablePhase::kBidding), kMenuDoppelkopfRestMine), 0);
    EXPECT_EQ(Enabled(At(TablePhase::kNoGame), kMenuDoppelkopfLastTrick), 0);
    EXPECT_EQ(Enabled(At(TablePhase::kGameOver), kMenuDoppelkopfLastTrick), 1);
    // The manual deal only while the cards are dealt.
    EXPECT_EQ(Enabled(At(TablePhase::kDeal), kMenuManualDeal), 1);
    EXPECT_EQ(Enabled(At(TablePhase::kBidding), kMenuManualDeal), 0);
}

// A suggestion needs a card or an answer due: none while the full trick waits, none under the
// pub's house rule.
TEST(FourSeatMenuItems, TheSuggestionWaitsForAMoveAndYieldsToTheHouseRule) {
    FourSeatMenuFacts facts = At(TablePhase::kPlay);
    EXPECT_EQ(Enabled(facts, kMenuDoppelkopfSuggestion), 1);
    facts.trickWaiting = true;
    EXPECT_EQ(Enabled(facts, kMenuDoppelkopfSuggestion), 0);
    facts = At(TablePhase::kDeal);
    EXPECT_EQ(Enabled(facts, kMenuDoppelkopfSuggestion), 1);
    facts.suggestionBarred = true;
    EXPECT_EQ(Enabled(facts, kMenuDoppelkopfSuggestion), 0);
}

TEST(FourSeatMenuItems, PracticeWindowsAndTheStorysSettings) {
    FourSeatMenuFacts facts = At(TablePhase::kGameOver);
    EXPECT_EQ(Enabled(facts, kMenuDoppelkopfOldGameAgain), 0);
    EXPECT_EQ(Enabled(facts, kMenuOpenCardsSeat2), 0);
    facts.practice = true;
    EXPECT_EQ(Enabled(facts, kMenuDoppelkopfOldGameAgain), 1);
    EXPECT_EQ(Enabled(facts, kMenuOpenCardsSeat2), 1);
    EXPECT_EQ(Enabled(At(TablePhase::kListOver), kMenuDoppelkopfOldGameAgain), 0);
    // Without the story: settings and rule notes open.
    EXPECT_EQ(Enabled(facts, kMenuSettings), 1);
    EXPECT_EQ(Enabled(facts, kMenuRuleNotes), 1);
    // At a story table: the settings with their key only, no rule notes, no manual deal.
    FourSeatMenuFacts story = At(TablePhase::kDeal);
    story.storyMode = true;
    EXPECT_EQ(Enabled(story, kMenuSettings), 0);
    EXPECT_EQ(Enabled(story, kMenuRuleNotes), 0);
    EXPECT_EQ(Enabled(story, kMenuManualDeal), 0);
    story.settingsKey = true;
    EXPECT_EQ(Enabled(story, kMenuSettings), 1);
    // In the practice room the settings open and the cards may be dealt by hand.
    story.settingsKey = false;
    story.inPracticeRoom = true;
    EXPECT_EQ(Enabled(story, kMenuSettings), 1);
    EXPECT_EQ(Enabled(story, kMenuManualDeal), 1);
    EXPECT_EQ(Enabled(story, kMenuRuleNotes), -1);
}

} // namespace
