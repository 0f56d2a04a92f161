// The names of the Schafkopf games as the table writes them: the texts of the game-type list's
// rows and the games' names with their suits.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "games/schafkopf/SchafkopfController.h"
#include "media/DeckManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "records/OptionRecordLayouts.h"
#include "settings/Settings.h"
#include "views/schafkopf/SchafkopfGameTypes.h"

namespace {

constexpr GameTypeWord kT = 0x10000; // Tout

// The row texts: list 2750, 30 entries higher for the German-named deck; every row has one.
TEST(SchafkopfGameTypeList, EveryRowHasATextOfItsOwnForEitherDeck) {
    const std::int16_t saved = gDeckVariant;
    char text[kStringBufferSize];
    for (int variant : {0, 1}) {
        gDeckVariant = static_cast<std::int16_t>(variant);
        std::set<std::string> texts;
        for (int code = 1; code <= 26; ++code) {
            EXPECT_EQ(SoloTypeTextIndex(code), code + 30 * variant);
            GetIndString(text, StringList::kSoloTypes,
                         static_cast<std::int16_t>(SoloTypeTextIndex(code)));
            EXPECT_NE(text[0], '\0') << code;
            EXPECT_TRUE(texts.insert(text).second) << text;
        }
    }
    gDeckVariant = 0;
    GetIndString(text, StringList::kSoloTypes, 26);
    EXPECT_STREQ(text, "Beg");
    GetIndString(text, StringList::kSoloTypes, 4);
    EXPECT_STREQ(text, "Suit Solo Tout");
    gDeckVariant = saved;
    EXPECT_EQ(SoloTypeTextIndex(0), 0);
    EXPECT_EQ(SoloTypeTextIndex(27), 0);
}


// Names are read with no settings, so the suits carry the deck's own names.
class SchafkopfGameNames : public testing::Test {
  protected:
    void SetUp() override {
        savedSettings = gSettings;
        savedVariant = gDeckVariant;
        gSettings = nullptr;
        SetSysBeepSilent(true);
        options.partnershipMode = 2;
        options.allPassRule = 0;
    }
    void TearDown() override {
        gSettings = savedSettings;
        gDeckVariant = savedVariant;
    }
    std::string Name(GameTypeWord word, int suit, int called = -1) {
        char out[kStringBufferSize];
        return FormatGameType(out, word, suit, called >= 0 ? &called : nullptr, &options);
    }
    SchafkopfOptions options{};
    Settings* savedSettings = nullptr;
    std::int16_t savedVariant = 0;
};

// Two words run together when a small letter meets a capital or a digit, or a blank doubles.
bool ReadsRight(const std::string& text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ')
        return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const unsigned char a = text[i - 1], b = text[i];
        if (std::islower(a) && (std::isupper(b) || std::isdigit(b)))
            return false;
        if (a == ' ' && b == ' ')
            return false;
    }
    return true;
}

TEST_F(SchafkopfGameNames, NamedGamesWithTheirSuits) {
    gDeckVariant = 0;
    EXPECT_EQ(Name(4, 1), "Hearts Solo");
    EXPECT_EQ(Name(2, 1), "Pure Hearts Solo");
    EXPECT_EQ(Name(32, 3), "Clubs Jacks Solo");
    EXPECT_EQ(Name(64, 0), "Diamonds Queens Solo");
    EXPECT_EQ(Name(4 | kT, 2), "Spades-Schwarz");
    EXPECT_EQ(Name(2 | kT, 2), "Straight Spades-Schwarz");
    EXPECT_EQ(Name(32 | kT, 1), "Hearts-Jacks-Schwarz");
    EXPECT_EQ(Name(8, 4), "Jacks Solo");
    EXPECT_EQ(Name(4096 | kT, 4), "Queens-Jacks-Kings-Schwarz");
    EXPECT_EQ(Name(128, 4), "Beg");
    EXPECT_EQ(Name(0x20000, 1), "You");
    EXPECT_EQ(Name(0x24000, 1), "You");
    EXPECT_EQ(Name(0x4004, 1), "Hearts Solo"); // the solo-choice bit names no game
    EXPECT_EQ(Name(1, 1), "Call Game");
    EXPECT_EQ(Name(1, 1, 3), "Call Game Clubs");
    EXPECT_EQ(Name(0x2000, 1), "1st Trick");
    EXPECT_EQ(Name(0, 4), "Continue");
    options.partnershipMode = 1;
    EXPECT_EQ(Name(1, 1), "2-Cards-Partners");
    options.allPassRule = 2;
    EXPECT_EQ(Name(0x8000, 1), "Ramsch");
    options.allPassRule = 3;
    EXPECT_EQ(Name(0x8000, 1), "Leaster");
    gDeckVariant = 1;
    EXPECT_EQ(Name(4, 3), "Acorns Solo");
    EXPECT_EQ(Name(2, 2), "Straight Leaves Solo");
    EXPECT_EQ(Name(64 | kT, 0), "Bells-Queens-Schwarz");
    options.partnershipMode = 2;
    EXPECT_EQ(Name(1, 1, 2), "Call Game Leaves");
}

TEST_F(SchafkopfGameNames, EveryGameSuitAndCalledSuitReadsRight) {
    std::vector<GameTypeWord> words = {0x20000, 0x24000, 0x2000}; // the Call Game is below
    // The plain games: the solos, the Beg and the Call Game.
    for (GameTypeWord word : {4, 8, 16, 2048, 512, 256, 1024, 4096, 32, 64, 2, 128, 1}) {
        words.push_back(word);
        if (word != 1 && word != 128) // no Tout Call Game or Tout Beg
            words.push_back(word | kT);
    }
    char suitName[kStringBufferSize];
    for (int variant : {0, 1}) {
        gDeckVariant = static_cast<std::int16_t>(variant);
        std::set<std::string> names;
        for (GameTypeWord word : words)
            for (int suit = 0; suit < 4; ++suit)
                for (int called = -1; called < 4; ++called) {
                    const std::string name = Name(word, suit, called);
                    EXPECT_TRUE(ReadsRight(name))
                        << '"' << name << "\" word " << std::hex << word << " variant " << variant;
                    bool needsSuit = false;
                    GameTypeNameIndex(word, &needsSuit, &options);
                    const int shown = needsSuit && word != 0x2000 ? suit
                                      : word == 1 && called >= 0  ? called
                                                                  : -1;
                    if (shown >= 0) {
                        GetIndString(suitName, 1501,
                                     static_cast<std::int16_t>((variant ? 161 : 11) + shown));
                        EXPECT_NE(name.find(suitName), std::string::npos) << name;
                    }
                    if ((word & kT) && !(word & 0x20000)) {
                        EXPECT_NE(name.find("Schwarz"), std::string::npos) << name;
                    }
                    if (called == -1)
                        names.insert(name);
                }
        // Every game (and suit, for the suit games) has a name of its own.
        std::size_t expected = 0;
        for (GameTypeWord word : words) {
            bool needsSuit = false;
            GameTypeNameIndex(word, &needsSuit, &options);
            expected += needsSuit && word != 0x2000 ? 4 : 1;
        }
        EXPECT_EQ(names.size(), expected - 1) << "variant " << variant; // You twice
    }
}

TEST_F(SchafkopfGameNames, UnknownWordBeepsAndIsNamedEmpty) {
    const std::uint32_t beeps = SysBeepCount();
    bool needsSuit = true;
    EXPECT_EQ(GameTypeNameIndex(4 | 8, &needsSuit, &options), 0);
    EXPECT_FALSE(needsSuit);
    EXPECT_EQ(SysBeepCount(), beeps + 1);
    EXPECT_EQ(Name(32 | 2048, 1), "");
    EXPECT_EQ(SysBeepCount(), beeps + 2);
    // Bits outside the game bits name no game of their own: the word reads as no game.
    EXPECT_EQ(Name(0x40000, 1), "Continue");
    // Ramsch and Leaster need the rule that makes them; under any other rule no name.
    options.allPassRule = 1;
    EXPECT_EQ(Name(0x8000, 1), "");
}

} // namespace
