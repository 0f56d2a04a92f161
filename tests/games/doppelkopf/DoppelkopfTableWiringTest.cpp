// The Doppelkopf table builds the Doppelkopf computer player, and a dry run of the table puts
// the whole of it back.
#include <gtest/gtest.h>

#include "games/doppelkopf/DoppelkopfComputerPlayer.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

// The using-declaration lifts RunRestoring into the public part, so the test can start a dry run
// directly on the controller.
class WiredTable : public DoppelkopfController {
  public:
    using DoppelkopfController::RunRestoring;
};

TEST(DoppelkopfTableWiring, TheTablePlaysWithTheDoppelkopfComputerPlayerAndRestoresAllOfIt) {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SetDoppelkopfOptionDefaults(&rules);
    WiredTable table;
    ASSERT_TRUE(table.Init(&settings, &rules, false, true));
    auto* game = dynamic_cast<DoppelkopfComputerPlayer*>(table.player);
    ASSERT_NE(game, nullptr);
    // One counted card and trick 3 are the state to be kept. The dry run counts under other keys
    // and sets trick 9, so anything left over would show as a total of 2 or as trick 9.
    game->fallbackCounts.CountCard(0, 0, 0, 1, true);
    game->trickNumber = 3;
    table.RunRestoring(
        [](DoppelkopfController& t, void*) {
            auto& g = static_cast<DoppelkopfComputerPlayer&>(*t.player);
            g.fallbackCounts.CountCard(1, 2, 1, 2, true);
            g.trickNumber = 9;
        },
        nullptr);
    // The state has to come back into the same object, because the pointer taken before the dry
    // run is still used below.
    EXPECT_EQ(table.player, game);
    EXPECT_EQ(game->trickNumber, 3);
    EXPECT_EQ(game->fallbackCounts.TotalCards(), 1u);
    EXPECT_EQ(game->fallbackCounts.Fallbacks(0, 0, 0, 1), 1u);
}

} // namespace
