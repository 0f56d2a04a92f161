// The Schafkopf table shares its controller with Doppelkopf, but no Schafkopf card may depend on
// the Doppelkopf rules record: with the defaults and with every rule switch flipped, the same
// seeded computer-only deals must be bid and played alike, byte for byte in the play logs.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfRounds.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

// The controller is declared last, so it is destroyed before the three records whose addresses
// Init receives.
struct Table {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SchafkopfOptions options{};
    SchafkopfController table;

    explicit Table(bool flipped) {
        SetDoppelkopfOptionDefaults(&rules);
        if (flipped) {
            // Each switch is inverted from its default, nonzero to 0 and 0 to 1, so the two tables
            // disagree on every rule in this list.
            for (std::int16_t* rule :
                 {&rules.announcementsOn, &rules.secondHeartTenWins, &rules.cardExchange,
                  &rules.requiredSolos, &rules.misplayLoses, &rules.diamondAcesTop,
                  &rules.specialPairTop, &rules.throwInAllowed, &rules.throwInKings,
                  &rules.throwInNines, &rules.bockOn, &rules.soloistLeads, &rules.withoutNines,
                  &rules.throwInNeedsBoth, &rules.heartsTrickPoint})
                *rule = *rule ? 0 : 1;
            // Counts move by one and masks are complemented, so these values also differ from the
            // defaults, in every bit for the masks.
            rules.exchangeRule = static_cast<std::int16_t>(rules.exchangeRule + 1);
            rules.requiredSoloCount = static_cast<std::int16_t>(rules.requiredSoloCount + 1);
            rules.bockEvents = ~rules.bockEvents;
            rules.allowedGames = ~rules.allowedGames;
        }
        // Set after the flipping and for both tables, so from here on the setup is identical and
        // only the rules record tells them apart.
        rules.seriesEnd = 1;
        SetSchafkopfOptionDefaults(&options);
        options.partnershipMode = 2;
        options.allowedGames = 0x1FFF;
        options.allPassRule = 2;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        EXPECT_TRUE(table.Init(&settings, &options, &rules, false));
        const std::uint8_t computers[4] = {1, 1, 1, 1};
        table.SetSeatKinds(computers);
        table.listGames = 0;
    }

    // Plays one seeded deal to its end and answers the four play logs as bytes.
    std::vector<std::uint8_t> PlayDeal(std::uint32_t seed, int dealer) {
        // Both tables draw from one global generator; reseeding per deal keeps the first table's
        // draws from shifting the second's cards.
        SeedRandom(seed);
        // NewDeal moves the dealer on by one, so the seat before is stored: for dealer 0, (0 + 3)
        // % 4 = 3. Adding 3 rather than subtracting 1 avoids a negative remainder.
        table.dealer = static_cast<std::int16_t>((dealer + 3) % 4);
        table.NewDeal(false);
        std::vector<FourSeatEvent> events;
        const bool plays =
            SchafkopfRounds(&table, SchafkopfBidding::kAskingOnly).PlayComputerBidding(events);
        SchafkopfComputerPlayer& game = *table.Game();
        std::vector<std::uint8_t> bytes;
        if (plays) {
            char text[kNameTextSize];
            char second[kNameTextSize];
            // Stops early once the game is decided; a computer's claim is ignored, so the cards
            // are still played out.
            for (int tricks = 0; !table.IsGameDecided() && tricks < 8; ++tricks) {
                table.BeginTrick(true);
                int seat = game.leader;
                for (int n = 0; n < 4; ++n) {
                    bool claim = false;
                    table.PlayComputerTurn(seat, text, second, &claim);
                    table.RemoveHandCard(seat);
                    table.NotePlayTime(seat, -1);
                    seat = (seat + 1) % 4;
                }
                bool changed = false;
                // The qualified name runs the base class's version even if the Schafkopf
                // controller has its own.
                table.DoppelkopfController::EndTrick(&changed);
            }
            table.EndGame();
        }
        // The game type goes in front of the logs, so a different bidding result shows even where
        // the logs agree.
        const auto* word = reinterpret_cast<const std::uint8_t*>(&game.gameType);
        bytes.insert(bytes.end(), word, word + sizeof game.gameType);
        for (Handle log : game.playLogs) {
            const auto* p = static_cast<const std::uint8_t*>(log);
            if (p)
                bytes.insert(bytes.end(), p, p + kPlayLogSize);
        }
        return bytes;
    }
};

TEST(SchafkopfRuleRecord, TheDoppelkopfRulesChangeNoSchafkopfCard) {
    Table plain(false);
    Table flipped(true);
    int differing = 0;
    for (std::uint32_t deal = 0; deal < 500; ++deal) {
        const auto a = plain.PlayDeal(deal * 7919u + 3u, static_cast<int>(deal % 4));
        const auto b = flipped.PlayDeal(deal * 7919u + 3u, static_cast<int>(deal % 4));
        // Keeps two nearly empty results from passing as equal.
        ASSERT_GT(a.size(), 4 * sizeof(PlayLog) - 1) << deal;
        // The count rises only for a mismatch; from the sixth on, deals are counted but not named.
        if (a != b && ++differing <= 5)
            ADD_FAILURE() << "deal " << deal << " is played differently";
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
