// The names and places of the scene movies' clips, by type, room scene and table size.
#include "media/MovieNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the clip name and screen position that BuildMovieName yields for a type, scene, card size
// and language. Build prepares the context, calls it once and returns the success flag, name and
// position together. Figure clips take their position from the elementTopLeft callback, while
// foyer and dialog clips have fixed places. The name uses colons between its parts, and
// MoviePathOf turns it into a file path.
struct Named {
    bool built = false;
    std::string name;
    MoviePosition position;
};

// Element e answers the corner (top 1000 + e, left 2000 + e), so the element shows.
Named Build(int type, int scene, int cardSize = 1, bool english = false, bool table = true) {
    MovieNameContext context;
    context.cardSize = cardSize;
    context.english = english;
    // Without a table the callback stays unset, which is how a test asks for a figure clip with no
    // element to sit on.
    if (table) {
        context.elementTopLeft = [](int element, MoviePosition* topLeft) {
            // Top and left have different bases, so a swap of the two or a wrong element number
            // shows up in the result.
            topLeft->top = 1000 + element;
            topLeft->left = 2000 + element;
            return true;
        };
    }
    Named named;
    // These values match no expected place, so finding them afterwards proves that the position
    // was not written.
    named.position = {-7, -8};
    named.built = BuildMovieName(&named.name, &named.position, type, scene, context);
    return named;
}

TEST(MovieNamesTest, TheLeftDealerInTheFourthRoomAtTheSmallTable) {
    const Named named = Build(0, 3);
    ASSERT_TRUE(named.built);
    // Scene 3 gives the digit 4, which appears both in the folder R4 and in the file name. Card
    // size 1 gives G636.
    EXPECT_EQ(named.name, "Person4:G636:R4:MiLDaR4.sor");
    // The colons become backslashes and the result is appended to a root that already ends in one.
    EXPECT_EQ(MoviePathOf("C:\\Spiel\\film\\", named.name),
              "C:\\Spiel\\film\\Person4\\G636\\R4\\MiLDaR4.sor");
    EXPECT_EQ(named.position.top, 1009);
    EXPECT_EQ(named.position.left, 2009);
}

TEST(MovieNamesTest, SceneDigitIsTheSceneAfterItOrOneOutsideTheRooms) {
    struct Case {
        int scene;
        int digit;
    } cases[] = {{-1, 1}, {0, 1}, {1, 2}, {3, 4}, {5, 6}, {6, 1}, {7, 1}, {100, 1}};
    // Scenes 0 to 5 give scene + 1. Anything else, negative or too large, falls back to 1 and so
    // to the first room.
    for (const Case& c : cases)
        EXPECT_EQ(GetSceneDigit(c.scene), c.digit) << c.scene;
    EXPECT_EQ(Build(0, 0).name, "Person4:G636:R1:MiLDaR1.sor");
    EXPECT_EQ(Build(0, 5).name, "Person4:G636:R6:MiLDaR6.sor");
    EXPECT_EQ(Build(0, 7).name, "Person4:G636:R1:MiLDaR1.sor");
}

TEST(MovieNamesTest, FigureClipsBySeatFolderRoomSuffixAndElement) {
    struct Case {
        int type;
        const char* name; // in scene 2 (digit 3) at the middle table
        int element;
    } cases[] = {
        {1, "Person4:G792:R3:MiRDaR3.sor", 10},
        {2, "Beide:G792:R3:MiHerrR3.sor", 11},
        {3, "Person3:G792:R3:MiLDaR3S.sor", 9},
        // The own seat's clips lie in the first room whatever the scene.
        {4, "Person4:G792:R1:VeIchRAD.sor", 12},
        {5, "Person4:G792:R3:Ve1PeR3D.sor", 13},
        {7, "Person4:G792:R3:Ve3PeR3D.sor", 15},
        {8, "Person3:G792:R1:VeIchRAS.sor", 16},
        {10, "Person3:G792:R3:Ve2PeR3S.sor", 18},
        {11, "Person4:G792:R1:AuIchRA.sor", 19},
        {14, "Beide:G792:R3:Au3PeR3.sor", 22},
        {15, "Person3:G792:R1:AuIchRAS.sor", 19},
        {16, "Person3:G792:R3:Au1PeR3S.sor", 20},
        {17, "Beide:G792:R3:Red1PeR3.sor", 23},
        {18, "Person4:G792:R3:Red2PeR3.sor", 24},
        {19, "Beide:G792:R3:Red3PeR3.sor", 25},
        {21, "Person4:G792:R3:Kop2PeR3.sor", 27},
        {22, "Beide:G792:R3:Kop3PeR3.sor", 28},
        {23, "Person3:G792:R3:SAu1P1R3.sor", 29},
        {24, "Person4:G792:R3:Aus1P1R3.sor", 29},
        {30, "Person4:G792:R3:Aus2P2R3.sor", 30},
        {36, "Beide:G792:R3:Aus3P3R3.sor", 31},
        {38, "Person3:G792:R3:SAu1P6R3.sor", 29},
        {42, "Beide:G792:R3:Ass3P6R3.sor", 31},
    };
    for (const Case& c : cases) {
        // Scene 2 and card size 0 account for the R3 and G792 in the expected names.
        const Named named = Build(c.type, 2, 0);
        ASSERT_TRUE(named.built) << c.type;
        EXPECT_EQ(named.name, c.name) << c.type;
        // Subtracting 1000 gives the element that was asked for. In the rows from type 23 on it
        // follows the figure before the P: 1, 2 and 3 give 29, 30 and 31, so type 38 with P6 still
        // uses 29.
        EXPECT_EQ(named.position.top, 1000 + c.element) << c.type;
        EXPECT_EQ(named.position.left, 2000 + c.element) << c.type;
    }
}

// Card size is no ascending scale: 0 stands for G792 and 1 for the smaller G636. Sizes 2 and 3
// share G1016.
TEST(MovieNamesTest, SizeFoldersFollowTheCardSize) {
    struct Case {
        int cardSize;
        const char* name;
    } cases[] = {{0, "Beide:G792:R2:Red3PeR2.sor"},
                 {1, "Beide:G636:R2:Red3PeR2.sor"},
                 {2, "Beide:G1016:R2:Red3PeR2.sor"},
                 {3, "Beide:G1016:R2:Red3PeR2.sor"}};
    for (const Case& c : cases)
        EXPECT_EQ(Build(19, 1, c.cardSize).name, c.name) << c.cardSize;
}

TEST(MovieNamesTest, WithoutATableAFigureClipKeepsThePositionItHad) {
    // The last argument leaves out the callback. The name must still be built, and the caller's
    // position must survive, so callers have to set it beforehand.
    const Named named = Build(17, 1, 1, false, false);
    ASSERT_TRUE(named.built);
    EXPECT_EQ(named.name, "Beide:G636:R2:Red1PeR2.sor");
    EXPECT_EQ(named.position.top, -7);
    EXPECT_EQ(named.position.left, -8);
}

TEST(MovieNamesTest, FoyerClipsArePlacedBySize) {
    struct Case {
        int type;
        int cardSize;
        const char* name;
        int top;
        int left;
    } cases[] = {
        {43, 1, "Vorraum:G636:Reden.sor", 33, 131},
        {43, 0, "Vorraum:G792:Reden.sor", 25, 183},
        {43, 2, "Vorraum:G1016:Reden.sor", 33, 258},
        {44, 0, "Vorraum:G792:Reden Ende.sor", 25, 183},
        {45, 1, "Vorraum:G636:Katze.sor", 34, 0},
        {46, 0, "Vorraum:G792:Skelett.sor", 27, 0},
        {46, 3, "Vorraum:G1016:Skelett.sor", 36, 0},
        {47, 1, "Vorraum:G636:Schauen.sor", 34, 93},
        {47, 0, "Vorraum:G792:Schauen.sor", 26, 132},
        {47, 2, "Vorraum:G1016:Schauen.sor", 36, 183},
    };
    for (const Case& c : cases) {
        // The scene and the table do not matter in the foyer.
        const Named named = Build(c.type, 4, c.cardSize);
        ASSERT_TRUE(named.built) << c.type;
        EXPECT_EQ(named.name, c.name) << c.type << " " << c.cardSize;
        // The callback is present here too and would give 1000 or more, so these small numbers
        // show that it was not used. Size 3 is placed like size 2.
        EXPECT_EQ(named.position.top, c.top) << c.type << " " << c.cardSize;
        EXPECT_EQ(named.position.left, c.left) << c.type << " " << c.cardSize;
    }
}

TEST(MovieNamesTest, DialogClipsHaveNoFolderAndTheCemeteryClipsALanguage) {
    struct Case {
        int type;
        bool english;
        const char* name;
        int top;
        int left;
    } cases[] = {
        {48, false, "faust.sor", 9, 317},
        {48, true, "faust.sor", 9, 317},
        {49, true, "Kopfsch\xFCtteln.sor", 32, 427},
        {50, false, "WemkoMovie.sor", 0, 0},
        {50, true, "WemkoMovieEng.sor", 0, 0},
        {51, false, "TrinkenMovie.sor", 0, 0},
        {52, true, "AusgeschiedenMovieEng.sor", 0, 0},
        {53, false, "FeiglingMovie.sor", 0, 0},
        {54, true, "PleiteMovieEng.sor", 0, 0},
    };
    for (const Case& c : cases) {
        // Scene 3 and card size 2 would put R4 and G1016 into a figure clip's name, but here
        // neither may appear. The language adds Eng before the extension for types 50 to 54 and
        // leaves type 48 alone.
        const Named named = Build(c.type, 3, 2, c.english);
        ASSERT_TRUE(named.built) << c.type;
        EXPECT_EQ(named.name, c.name) << c.type;
        // A place of 0, 0 is a real result: it has to replace the -7 and -8 that Build put in.
        EXPECT_EQ(named.position.top, c.top) << c.type;
        EXPECT_EQ(named.position.left, c.left) << c.type;
    }
    // Clip 49's ü is the single byte 0xFC: 17 bytes in all.
    EXPECT_EQ(Build(49, 0).name.size(), 17u);
}

TEST(MovieNamesTest, TypesOutsideTheTablesNameNoClip) {
    // Types run from 0 to 54, so -1 and 55 are the nearest misses on either side.
    for (int type : {-1, 55, 255}) {
        const Named named = Build(type, 1);
        EXPECT_FALSE(named.built) << type;
        // A refused type leaves the position as the caller set it.
        EXPECT_EQ(named.position.top, -7);
    }
}

} // namespace
