// Settings with its Stakes and Additional Settings, opened from the menu and driven through
// their controls: one working copy, committed by OK and dropped by Cancel.
#include <gtest/gtest.h>

#include <cstring>

#include "ResourceIds.h"
#include "media/win32/ExtensionManager.h"
#include "platform/Alerts.h"
#include "shell/win32/DrivenDialogs.h"
#include "shell/win32/PreferenceDialogs.h"
#include "story/win32/RoomPanel.h"

namespace {

constexpr int b = kRecordB;

class SettingsDialogsTest : public DrivenDialogs {
  protected:
    void TearDown() override {
        gCurrentRoom = 1;
        DrivenDialogs::TearDown();
    }
    std::vector<int> ChangedInMemory() {
        WritePreferences();
        return ChangedOffsets();
    }
    // Settings runs the sub-dialog, then ends with OK or Cancel.
    void OpenSubDialog(int button, int subTemplate, Driver sub, int end) {
        drivers[subTemplate] = std::move(sub);
        drivers[kSettingsDialog] = [button, end](HWND dialog) {
            Press(dialog, button);
            Press(dialog, end);
        };
        Command(kMenuSettings);
    }
    // The file as Settings' own OK leaves it (it stores the human's voice as 2 or 5): what a
    // sub-dialog changes beyond that is the sub-dialog's.
    void BaselineAfterSettingsOk() {
        drivers[kSettingsDialog] = [](HWND dialog) { Press(dialog, IDOK); };
        Command(kMenuSettings);
        before = ReadFile();
    }
};

void Set(HWND dialog, int item, bool on) {
    CheckItem(dialog, item, on);
}

// A deck manager whose figures have genders: player 1 a woman, player 2 a man.
class GenderedFigures : public ExtensionManager {
  public:
    int GetFigureGender(int seat) override { return seat == 1 ? 1 : seat == 2 ? 2 : 0; }
};

} // namespace

TEST_F(SettingsDialogsTest, OkStoresPlayersRulesAndTableMode) {
    drivers[kSettingsDialog] = [](HWND dialog) {
        Click(dialog, kSettingsGermanCall);
        Click(dialog, kSettingsAllPassRamsch);
        Click(dialog, kSettingsTrumpHearts);
        for (int item : {kSettingsDoubleRe, kSettingsSupResup, kSettingsMisplayLoses,
                         kSettingsWithPot, kSettingsShortDeck, kSettingsCallAnyAce})
            Set(dialog, item, true);
        Set(dialog, kSettingsLeadCalledSuit, true);
        Choose(dialog, kSettingsSuggestionStyle, 5);
        Choose(dialog, kSettingsPlayer1Style, 0);
        Choose(dialog, kSettingsPlayer2Style, 15);
        Choose(dialog, kSettingsPlayer3Style, 8);
        const char* names[] = {"Anna", "Bert", "Carl", "Dora"};
        const int fields[] = {kSettingsYourName, kSettingsPlayer1Name, kSettingsPlayer2Name,
                              kSettingsPlayer3Name};
        for (int i = 0; i < 4; ++i)
            Type(dialog, fields[i], names[i]);
        Set(dialog, kSettingsFemale, false);
        Choose(dialog, kSettingsPlayer1Voice, 4);
        Choose(dialog, kSettingsPlayer2Voice, 0);
        Choose(dialog, kSettingsPlayer3Voice, 2);
        Click(dialog, kSettingsPractice);
        Press(dialog, IDOK);
    };
    Command(kMenuSettings);
    const Bytes file = ReadFile();
    EXPECT_EQ(I16(file, b + 22), 2);
    EXPECT_EQ(I16(file, b + 50), 2);
    EXPECT_EQ(I16(file, b + 52), 1);
    EXPECT_EQ(I16(file, b + 26), 1);
    EXPECT_EQ(I16(file, b + 28), 1);
    EXPECT_EQ(I16(file, b + 40), 1);
    EXPECT_EQ(I16(file, b + 696), 1);
    EXPECT_EQ(I16(file, b + 698), 1);
    EXPECT_EQ(I16(file, b + 708), 0) << "leading the called suit is allowed";
    EXPECT_EQ(I16(file, b + 712), 1);
    // Style list entry v stands for level (v - 1) / 4 and style (v - 1) % 4 + 1: code 5 x level +
    // style.
    EXPECT_EQ(I16(file, b + 42), 7);
    EXPECT_EQ(I16(file, b + 44), 1);
    EXPECT_EQ(I16(file, b + 46), 19);
    EXPECT_EQ(I16(file, b + 48), 11);
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[4]), "Anna");
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[4 + 3 * 256]), "Dora");
    const int voices[] = {5, 6, 1, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(I32(file, 1716 + 4 * i), voices[i]) << i;
    EXPECT_EQ(I16(file, 1556), 4);
    EXPECT_EQ(I32(file, 1608), 1);
    ExpectChangesOnlyIn({{4, 1027},
                         {1556, 1557},
                         {1608, 1611},
                         {1716, 1731},
                         {b + 22, b + 29},
                         {b + 34, b + 55},
                         {b + 64, b + 79},
                         {b + 84, b + 91},
                         {b + 94, b + 95},
                         {b + 696, b + 713}});
}

TEST_F(SettingsDialogsTest, PartnerCardsFollowTheTrumpSuitOfThisOk) {
    struct Case {
        int trumpRadio;
        int position; // 1 to 14
        int code;     // suit x 8 + step (Ace 8, 10 7, King 6, 9 3, 8 2, 7 1); Diamonds 0, Hearts 1
    };
    for (const Case& c : {Case{kSettingsTrumpHearts, 9, 16}, Case{kSettingsTrumpDiamonds, 9, 8},
                          Case{kSettingsTrumpHearts, 14, 9}, Case{kSettingsTrumpDiamonds, 11, 6},
                          Case{kSettingsTrumpHearts, 1, 29}, Case{kSettingsTrumpDiamonds, 8, 4}}) {
        SchafkopfOptionsRecord()->trumpSuit =
            c.trumpRadio == kSettingsTrumpHearts ? 0 : 1; // the other suit before
        drivers[kSettingsDialog] = [&](HWND dialog) {
            Click(dialog, kSettingsTwoCards);
            Click(dialog, c.trumpRadio);
            Choose(dialog, kSettingsPartnerCard1, c.position - 1);
            Choose(dialog, kSettingsPartnerCard2, 1); // Gras Ober
            Press(dialog, IDOK);
        };
        Command(kMenuSettings);
        const Bytes file = ReadFile();
        EXPECT_EQ(I16(file, b + 700), c.code) << c.trumpRadio << " " << c.position;
        EXPECT_EQ(I16(file, b + 702), 21);
    }
}

TEST_F(SettingsDialogsTest, PartnerCardTable) {
    EXPECT_EQ(PartnerCardIndex(16, 1), 9);
    EXPECT_EQ(PartnerCardIndex(16, 0), 0)
        << "the Hearts Ace is no partner card with Diamonds trump";
    EXPECT_EQ(PartnerCardIndex(30, 0), 0);
    EXPECT_EQ(PartnerCardIndex(0, 1), 0);
    EXPECT_EQ(PartnerCardCode(0, 0), 0);
    EXPECT_EQ(PartnerCardCode(15, 1), 0);
}

TEST_F(SettingsDialogsTest, StyleListAndProfileCodes) {
    for (int v = 1; v <= 16; ++v) {
        const int code = 5 * ((v - 1) / 4) + (v - 1) % 4 + 1;
        EXPECT_EQ(StyleCodeForIndex(v), code) << v;
        EXPECT_EQ(StyleIndexForCode(code), v) << v;
    }
    for (int room : {5, 6, 7, 8}) {
        gCurrentRoom = static_cast<std::int16_t>(room);
        int entries = 0;
        std::string first;
        drivers[kSettingsDialog] = [&](HWND dialog) {
            entries = static_cast<int>(
                SendDlgItemMessageA(dialog, kSettingsSuggestionStyle, CB_GETCOUNT, 0, 0));
            char text[256] = "";
            SendDlgItemMessageA(dialog, kSettingsSuggestionStyle, CB_GETLBTEXT, 0,
                                reinterpret_cast<LPARAM>(text));
            first = text;
            Choose(dialog, kSettingsSuggestionStyle, 0);
            Press(dialog, IDOK);
        };
        Command(kMenuSettings);
        EXPECT_EQ(entries, 12);
        EXPECT_EQ(first, "Mechanical (Expert)");
        EXPECT_EQ(I16(ReadFile(), b + 42), 6);
    }
    gCurrentRoom = 4;
    EXPECT_EQ(StyleListOffset(), 0);
}

TEST_F(SettingsDialogsTest, AStyleOutsideTheListShowsNoneAndIsKept) {
    SchafkopfOptionsRecord()->opponentStyles[0] = 5; // style 0 is not in the list
    int selection = 0;
    drivers[kSettingsDialog] = [&](HWND dialog) {
        selection = static_cast<int>(
            SendDlgItemMessageA(dialog, kSettingsPlayer1Style, CB_GETCURSEL, 0, 0));
        Press(dialog, IDOK);
    };
    Command(kMenuSettings);
    EXPECT_EQ(selection, CB_ERR);
    EXPECT_EQ(I16(ReadFile(), b + 44), 5);
}

// A radio group with none checked keeps what the record holds.
TEST_F(SettingsDialogsTest, RadioGroupsWithNoneCheckedKeepTheirFields) {
    SchafkopfOptions* options = SchafkopfOptionsRecord();
    options->trumpSuit = 1;
    options->allPassRule = 2;
    options->partnershipMode = 2;
    drivers[kSettingsDialog] = [](HWND dialog) {
        for (int item : {kSettingsTrumpDiamonds, kSettingsTrumpHearts, kSettingsAllPassNewDeal,
                         kSettingsAllPassForced, kSettingsAllPassRamsch, kSettingsAllPassLeasters,
                         kSettingsFixedPartners, kSettingsTwoCards, kSettingsGermanCall})
            Set(dialog, item, false);
        Press(dialog, IDOK);
    };
    Command(kMenuSettings);
    const Bytes file = ReadFile();
    EXPECT_EQ(I16(file, b + 52), 1);
    EXPECT_EQ(I16(file, b + 50), 2);
    EXPECT_EQ(I16(file, b + 22), 2);
}

TEST_F(SettingsDialogsTest, LeagueModeBecomesPractice) {
    gSettings->body.tableMode = 2;
    gSettings->body.seriesEnd = 8;
    drivers[kSettingsDialog] = [](HWND dialog) { Press(dialog, IDOK); };
    Command(kMenuSettings);
    EXPECT_EQ(I16(ReadFile(), 1556), 4);
    EXPECT_EQ(I32(ReadFile(), 1608), 1);
}

TEST_F(SettingsDialogsTest, VoiceAgainstFigureGenderIsNoted) {
    ExtensionManager* real = gDeckManager;
    GenderedFigures figures;
    gDeckManager = &figures;
    drivers[kSettingsDialog] = [](HWND dialog) {
        Type(dialog, kSettingsPlayer1Name, "Eva");
        Type(dialog, kSettingsPlayer2Name, "Max");
        Choose(dialog, kSettingsPlayer1Voice, 3); // 1.Male for the woman
        Choose(dialog, kSettingsPlayer2Voice, 0); // 1.Female for the man
        Choose(dialog, kSettingsPlayer3Voice, 5);
        Press(dialog, IDOK);
    };
    Command(kMenuSettings);
    gDeckManager = real;
    ASSERT_EQ(RecordedAlerts().size(), 2u);
    EXPECT_EQ(RecordedAlerts()[0].text,
              "The figure of Eva is a woman, but you gave her a man's voice.");
    EXPECT_EQ(RecordedAlerts()[1].text,
              "The figure of Max is a man, but you gave him a woman's voice.");
    EXPECT_EQ(I32(ReadFile(), 1720), 5) << "the voice stays";
}

TEST_F(SettingsDialogsTest, CancelDropsEverythingTheSubDialogsChanged) {
    for (int end : {IDCANCEL, IDOK}) {
        OpenSubDialog(
            kSettingsMore, kAdditionalSettingsDialog,
            [](HWND dialog) {
                Click(dialog, kAdditionalEndAfterGames);
                Type(dialog, kAdditionalGameCount, "12");
                Set(dialog, kAdditionalCatchTheFox, true);
                Press(dialog, IDOK);
            },
            end);
        if (end == IDCANCEL) {
            EXPECT_TRUE(ChangedInMemory().empty());
            EXPECT_EQ(gDialogAccepted, 0);
            continue;
        }
        const Bytes file = ReadFile();
        EXPECT_EQ(I32(file, b + 72), 8);
        EXPECT_EQ(I32(file, b + 76), 12);
        EXPECT_EQ(I16(file, b + 62), 3);
        EXPECT_EQ(I16(file, b + 710), 1);
    }
}

TEST_F(SettingsDialogsTest, StakesOkStoresEveryField) {
    BaselineAfterSettingsOk();
    OpenSubDialog(
        kSettingsStakes, kStakesDialog,
        [](HWND dialog) {
            Type(dialog, kStakesCurrency, "Taler");
            const int items[] = {kStakesBase,   kStakesSchneider,     kStakesSchwarz,
                                 kStakesSolo,   kStakesSoloSchneider, kStakesSoloSchwarz,
                                 kStakesBeg,    kStakesYou,           kStakesLaufende,
                                 kStakesRamsch, kStakesNoTrick,       kStakesShootTheMoon};
            for (int i = 0; i < 12; ++i)
                Type(dialog, items[i], std::to_string(100 + i).c_str());
            Type(dialog, kStakesLaufendeFrom, "4");
            Type(dialog, kStakesSoloLaufendeFrom, "1");
            Set(dialog, kStakesWithLaufende, true);
            Press(dialog, IDOK);
        },
        IDOK);
    const Bytes file = ReadFile();
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(I16(file, b + 358 + 2 * i), 100 + i) << i;
    EXPECT_EQ(I32(file, b + 380), 111);
    EXPECT_EQ(I16(file, b + 692), 4);
    EXPECT_EQ(I16(file, b + 694), 1);
    EXPECT_EQ(I16(file, b + 92), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[b + 102]), "Taler");
    ExpectChangesOnlyIn({{b + 92, b + 93}, {b + 102, b + 383}, {b + 692, b + 695}});
}

TEST_F(SettingsDialogsTest, StakesDefaultGivesTheTariffsOfAFreshStart) {
    OpenSubDialog(
        kSettingsStakes, kStakesDialog,
        [](HWND dialog) {
            for (int item = kStakesLaufende; item <= kStakesShootTheMoon; ++item) {
                if (item != kStakesCurrency)
                    Type(dialog, item, "5");
            }
            Press(dialog, kStakesDefault);
            Press(dialog, IDOK);
        },
        IDOK);
    const Bytes file = ReadFile();
    const int tariffs[] = {10, 10, 10, 50, 10, 10, 30, 50, 10, 20, 40};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(I16(file, b + 358 + 2 * i), tariffs[i]) << i;
    EXPECT_EQ(I32(file, b + 380), 70);
    EXPECT_EQ(I16(file, b + 692), 3);
    EXPECT_EQ(I16(file, b + 694), 2);
}

TEST_F(SettingsDialogsTest, RefusedStakesChangeNothing) {
    struct Case {
        int item;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {kStakesBase, "1x", "Please enter a number here, not '1x'."},
        {kStakesSchwarz, "1000",
         "The stakes must be between 0 and 999. The following value is wrong: 1000"},
        {kStakesShootTheMoon, "-1",
         "The stakes must be between 0 and 999. The following value is wrong: -1"},
        {kStakesLaufendeFrom, "0",
         "Running trumps count from 1 to 6. The following value is wrong: 0"},
        {kStakesSoloLaufendeFrom, "7",
         "Running trumps count from 1 to 6. The following value is wrong: 7"},
    };
    for (const Case& c : cases) {
        bool stayed = false;
        ResetAlertRecorder();
        OpenSubDialog(
            kSettingsStakes, kStakesDialog,
            [&](HWND dialog) {
                Type(dialog, kStakesCurrency, "Taler");
                Type(dialog, kStakesSchneider, "99");
                Set(dialog, kStakesWithLaufende, true);
                Type(dialog, c.item, c.text);
                Press(dialog, IDOK);
                stayed = StaysOpen(dialog);
                Press(dialog, IDCANCEL);
            },
            IDOK);
        EXPECT_TRUE(stayed) << c.item;
        ASSERT_EQ(RecordedAlerts().size(), 1u) << c.item;
        EXPECT_EQ(RecordedAlerts()[0].text, c.message);
        const Bytes file = ReadFile();
        for (const auto& range : {std::pair{b + 92, b + 93}, std::pair{b + 102, b + 383},
                                  std::pair{b + 692, b + 695}}) {
            for (int offset = range.first; offset <= range.second; ++offset) {
                EXPECT_EQ(file[offset], before[offset]) << c.item << " byte " << offset;
            }
        }
    }
}

TEST_F(SettingsDialogsTest, RefusedAdditionalSettingsChangeNothing) {
    struct Case {
        int item;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {kAdditionalPointTarget, "-1", "The number '-1' must be positive (> 0)."},
        {kAdditionalMinutes, "0", "The number '0' must be positive (> 0)."},
        {kAdditionalGameCount, "0", "The number '0' must be positive (> 0)."},
        {kAdditionalRequiredSoloCount, "5",
         "You cannot set a larger number of required solos than the number of total games."},
        {kAdditionalPointTarget, "abc", "Please enter a number here, not 'abc'."},
    };
    for (const Case& c : cases) {
        bool stayed = false;
        ResetAlertRecorder();
        OpenSubDialog(
            kSettingsMore, kAdditionalSettingsDialog,
            [&](HWND dialog) {
                Set(dialog, kAdditionalCatchTheFox, true);
                Type(dialog, kAdditionalGameCount, "3");
                Type(dialog, c.item, c.text);
                Press(dialog, IDOK);
                stayed = StaysOpen(dialog);
                Press(dialog, IDCANCEL);
            },
            IDOK);
        EXPECT_TRUE(stayed) << c.item;
        ASSERT_EQ(RecordedAlerts().size(), 1u) << c.item;
        EXPECT_EQ(RecordedAlerts()[0].text, c.message);
        const Bytes file = ReadFile();
        for (int offset : {b + 30, b + 38, b + 62, b + 76, b + 80, b + 88, b + 710}) {
            EXPECT_EQ(I16(file, offset), I16(before, offset)) << c.item << " offset " << offset - b;
        }
    }
}

TEST_F(SettingsDialogsTest, AdditionalStoresSeriesTimeAndSolos) {
    BaselineAfterSettingsOk();
    OpenSubDialog(
        kSettingsMore, kAdditionalSettingsDialog,
        [](HWND dialog) {
            Click(dialog, kAdditionalEndAtPoints);
            Type(dialog, kAdditionalPointTarget, "250");
            Type(dialog, kAdditionalGameCount, "20");
            Click(dialog, kAdditionalTimeLimit);
            Type(dialog, kAdditionalMinutes, "45");
            Set(dialog, kAdditionalToutGames, false);
            for (int item = kAdditionalQueensSolo; item <= kAdditionalJacksWithSuit; ++item)
                Set(dialog, item,
                    item == kAdditionalJacksSolo || item == kAdditionalBeg ||
                        item == kAdditionalQueensJacksKings);
            Press(dialog, IDOK);
        },
        IDOK);
    const Bytes file = ReadFile();
    EXPECT_EQ(I32(file, b + 72), 4);
    EXPECT_EQ(I32(file, b + 80), 250);
    EXPECT_EQ(I32(file, b + 76), 20);
    EXPECT_EQ(I32(file, b + 84), 2);
    EXPECT_EQ(I32(file, b + 88), 45);
    EXPECT_EQ(I16(file, b + 30), 0);
    EXPECT_EQ(I32(file, b + 68) & 0x1FFE, 8 | 128 | 4096); // Jacks, Beg, Queens-Jacks-Kings
    ExpectChangesOnlyIn({{b + 30, b + 31},
                         {b + 34, b + 35},
                         {b + 38, b + 39},
                         {b + 62, b + 63},
                         {b + 68, b + 91},
                         {b + 710, b + 711}});
}

TEST_F(SettingsDialogsTest, OtherGameKindsOnlyBeep) {
    const std::uint32_t beeps = SysBeepCount();
    OpenSettingsDialog(gMainWindow, GameKind::kSkat, -1);
    EXPECT_EQ(SysBeepCount(), beeps + 1);
    EXPECT_TRUE(presented.empty());
    EXPECT_EQ(gDialogAccepted, 0);
}

TEST_F(SettingsDialogsTest, OfficialRulesSetTheirRulesInOneOk) {
    SchafkopfOptions* options = SchafkopfOptionsRecord();
    options->seriesEnd = 8;
    options->allowedGames = 0x1F1F;
    options->requiredSolo = 1;
    options->calledSuitLeadBan = 1;
    bool moreLocked = false;
    drivers[kSettingsDialog] = [&](HWND dialog) {
        Click(dialog, kSettingsGermanCall); // official rules belong to German call
        Click(dialog, kSettingsOfficialRules);
        moreLocked =
            !IsItemEnabled(dialog, kSettingsMore) && !IsItemEnabled(dialog, kSettingsTrumpDiamonds);
        Press(dialog, IDOK);
    };
    Command(kMenuSettings);
    EXPECT_TRUE(moreLocked);
    const Bytes file = ReadFile();
    EXPECT_EQ(I16(file, b + 24), 1);
    EXPECT_EQ(I16(file, b + 26), 1); // with Double/Re
    EXPECT_EQ(I16(file, b + 28), 1); // with sup/resup
    EXPECT_EQ(I16(file, b + 52), 1); // Hearts
    EXPECT_EQ(I16(file, b + 50), 0); // new deal
    EXPECT_EQ(I32(file, b + 68), 13);
    EXPECT_EQ(I32(file, b + 72), 1);
    EXPECT_EQ(I32(file, b + 76), 24);
    EXPECT_EQ(I32(file, b + 84), 1);
    EXPECT_EQ(I16(file, b + 34), 0);
    EXPECT_EQ(I16(file, b + 708), 0);
    EXPECT_EQ(I16(file, b + 698), 0); // no "Call any Ace"
}

TEST_F(SettingsDialogsTest, FixedPartnersDropTheSolosAndCatchTheFox) {
    SchafkopfOptions* options = SchafkopfOptionsRecord();
    options->partnershipMode = 2;
    options->allowedGames = 0x1F1F;
    options->requiredSolo = 1;
    options->catchTheFox = 0;
    bool callLocked = false;
    drivers[kSettingsDialog] = [&](HWND dialog) {
        Click(dialog, kSettingsFixedPartners);
        callLocked = !IsItemEnabled(dialog, kSettingsCallAnyAce) &&
                     !IsItemEnabled(dialog, kSettingsAllPassNewDeal) &&
                     !IsItemEnabled(dialog, kSettingsPartnerCard1);
        Press(dialog, IDOK);
    };
    Command(kMenuSettings);
    EXPECT_TRUE(callLocked);
    const Bytes file = ReadFile();
    EXPECT_EQ(I16(file, b + 22), 0);
    EXPECT_EQ(I32(file, b + 68), 0);
    EXPECT_EQ(I16(file, b + 34), 0);
    EXPECT_EQ(I16(file, b + 710), 1);
}
