// What the Doppelkopf table draws about the seats and around the hand: the player box's
// lines by seat, phase and room, the stakes in the story; the marks beside the own hand by
// phase and trick; the information line's suit mark and the solo's name on its plate; the
// crosses over the chosen exchange cards.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/fourseat/GameList.h"
#include "platform/StringLists.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "records/ProgramFlags.h"
#include "views/win32/DoppelkopfTestTable.h"
#include "views/win32/TableFixture.h"

namespace dk_table {
namespace {

// A picture drawn alone, to be found again on the table.
std::unique_ptr<Surface> PictureAlone(HBITMAP picture) {
    RECT bounds;
    GetPictureBounds(picture, &bounds);
    auto alone = std::make_unique<Surface>(bounds.right, bounds.bottom);
    alone->Begin();
    DrawPicture(picture, &bounds);
    alone->End();
    return alone;
}

class DoppelkopfDrawTest : public DoppelkopfTableTest {
  public:
    std::string Name(int seat) {
        char text[256] = {};
        game->GetPlayerNameC(text, seat);
        return text;
    }
    // A normal game in play: seats 0 and 2 the Re party (seat 0 its first), seat 1 a known
    // Contra seat; seat 3's side is not yet known to anyone.
    void SetGame() {
        ComputerPlayer& player = *game->player;
        player.gameType = {4, kWordNormal};
        player.declarer = 0;
        const std::int16_t parties[5] = {0, 2, 1, -1, -1};
        std::memcpy(player.partyLists, parties, sizeof parties);
        for (int seat = 0; seat < 4; ++seat)
            player.seats[seat].inDeclarerParty = seat == 0 || seat == 2;
        const std::int16_t points[4] = {10, 20, 30, 40};
        std::memcpy(player.cardPoints, points, sizeof points);
        std::memset(player.playedCounts, 0, sizeof player.playedCounts);
        player.playedCounts[0][kTrumpGroup] = 2;
        player.playedCounts[1][kTrumpGroup] = 1;
        player.playedCounts[3][kTrumpGroup] = 2;
        player.seats[1].profile = 7;  // level 1, normal
        player.seats[0].profile = player.seats[2].profile = 0; // no profile: no label
        game->soloCounts[1] = 2;
        game->dealer = 3;
        if (!game->gameListHandle)
            game->gameListHandle = ResetGameList(game->gameListHandle);
        GameListHead(game->gameListHandle)->totals[1] = -12;
    }
};

TEST_F(DoppelkopfDrawTest, ThePlayerBoxListsTheSeatsFiguresByPhaseAndRoom) {
    SetGame();
    using enum TablePhase;
    struct Case {
        const char* what;
        int seat;
        TablePhase phase;
        int room;
        bool story;
        std::vector<std::string> lines; // base lines 20, 35, ... from the box's top
    };
    // A normal game with nines holds 26 trumps; five of them are out.
    const Case cases[] = {
        {"a Contra seat whose partner is not known", 1, kPlay, 1, false,
         {Name(1), "Solos: 2", "Game points: 20", "Partner Card Points: ", "Current Balance: -12",
          "Playing strength: Normal(E)", "Trumps:   5/26"}},
        {"a Re seat: its partner's points", 2, kPlay, 1, false,
         {Name(2), "Solos: 0", "Game points: 30", "Partner Card Points: 10", "Current Balance: 0",
          "Playing strength: ", "Trumps:   5/26"}},
        {"the declarer: no partner line", 0, kPlay, 1, false,
         {Name(0), "Solos: 0", "Game points: 10", "Current Balance: 0", "Playing strength: ",
          "Trumps:   5/26"}},
        {"after the game: no trumps", 2, kGameOver, 1, false,
         {Name(2), "Solos: 0", "Game points: 30", "Partner Card Points: 10", "Current Balance: 0",
          "Playing strength: "}},
        {"a private pub room hides the figures", 2, kPlay, 5, true,
         {Name(2), "Solos: 0", "Game points: ---", "Partner Card Points: ---",
          "Current Balance: ---", "Playing strength: ", "Trumps: ---"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gStoryMode = c.story ? 1 : 0;
        game->SetRoom(c.room);
        table->SetPhaseValue(c.phase);
        table->HidePlayerBox();
        std::vector<DrawnText> drawn;
        SetTextRecorder([&](const DrawnText& t) { drawn.push_back(t); });
        table->ShowPlayerBox(4 + c.seat);
        SetTextRecorder(nullptr);
        const RECT box = table->playerBoxRect;
        ASSERT_GT(box.right - box.left, 0);
        std::vector<std::string> lines;
        for (const DrawnText& t : drawn) {
            EXPECT_EQ(t.h, box.left + 14) << t.text;
            EXPECT_EQ(t.v, box.top + 20 + 15 * static_cast<int>(lines.size())) << t.text;
            EXPECT_EQ(t.font, kFontArial);
            EXPECT_EQ(t.size, 10);
            EXPECT_LE(t.box.right, box.right) << t.text;
            lines.push_back(t.text);
        }
        EXPECT_EQ(lines, c.lines);
    }
    // The human in the story: its cash and the room's wager 20 px under the last line.
    gStoryMode = 1;
    game->SetRoom(2);
    gSettings->body.roomStake = 250;
    table->SetPhaseValue(kGameOver);
    table->HidePlayerBox();
    std::vector<DrawnText> drawn;
    SetTextRecorder([&](const DrawnText& t) { drawn.push_back(t); });
    table->ShowPlayerBox(4);
    SetTextRecorder(nullptr);
    gStoryMode = 0;
    ASSERT_EQ(drawn.size(), 7u);
    const RECT box = table->playerBoxRect;
    EXPECT_EQ(drawn[5].text.rfind("Stakes:", 0), 0u) << drawn[5].text;
    EXPECT_EQ(drawn[5].v, box.top + 20 + 15 * 4 + 20);
    EXPECT_EQ(drawn[6].text, "my wager:    2.50");
    EXPECT_EQ(drawn[6].v, drawn[5].v + 15);
    table->HidePlayerBox();
}

TEST_F(DoppelkopfDrawTest, TheMarksBesideTheHandFollowTheSizePhaseAndTrick) {
    SetGame();
    struct Case {
        const char* what;
        int size;
        TablePhase phase;
        int step;
        int trick;
        bool left, right; // 3210 left of the hand, 3211 right of it
    };
    using enum TablePhase;
    const Case cases[] = {
        {"first trick at the large size", 2, kPlay, 0, 1, true, true},
        {"a later trick", 2, kPlay, 0, 2, true, false},
        {"the human naming its game", 2, kBidding, kDkPhaseHumanNames, 0, true, true},
        {"the reservations", 2, kBidding, kDkPhaseReservations, 0, true, false},
        {"the middle size has none", 0, kPlay, 0, 1, false, false},
        {"the small size has none", 1, kPlay, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseTableSize(c.size);
        table->SetPhaseValue(c.phase);
        game->biddingPhase = static_cast<std::int16_t>(c.step);
        game->player->trickNumber = static_cast<std::int16_t>(c.trick);
        RECT client;
        GetClientRect(window, &client);
        Surface surface(client.right, client.bottom);
        surface.Begin();
        table->DrawDecorations();
        surface.End();
        const RECT& first = table->ownCardRects[0];
        const RECT& sixth = table->ownCardRects[5];
        for (int which = 0; which < 2; ++which) {
            const std::int16_t id = static_cast<std::int16_t>(3210 + which);
            HBITMAP picture = static_cast<HBITMAP>(GetResource(kPictType, id));
            ASSERT_NE(picture, nullptr);
            RECT bounds;
            GetPictureBounds(picture, &bounds);
            const auto alone = PictureAlone(picture);
            ReleaseResource(picture, kPictureResource);
            // Left: centred between the pane's edge and the hand; right: 45 px right of the
            // first row's last card; both 30 px below the cards' top.
            const int left = which == 0 ? (first.left - bounds.right) / 2 : sixth.right + 45;
            const bool there = surface.SameAs(*alone, left, first.top + 30, 0, 0, bounds.right,
                                              bounds.bottom);
            EXPECT_EQ(there, which == 0 ? c.left : c.right) << id;
        }
    }
}

TEST_F(DoppelkopfDrawTest, TheInformationLineMarksTheSuitAndTheSoloStandsOnItsPlate) {
    SetGame();
    table->SetPhaseValue(TablePhase::kPlay);
    struct Case {
        const char* what;
        GameTypeWord word;
        int suit, declarer, trick;
        bool mark;  // the trump suit's picture and four blanks before the name
        bool plate; // the game's name on the declarer's plate
    };
    const Case cases[] = {
        {"a suit solo in the French deck", kWordSuitSolo, 2, 1, 1, true, true},
        {"the same with the German-named deck", kWordSuitSolo | kWordYou, 2, 1, 1, false, true},
        {"a pure suit solo of Hearts", kWordPureSuitSolo, 1, 3, 1, true, true},
        {"a solo without a suit in trick 2", kWordUnterSolo, 4, 2, 2, false, false},
        {"the marriage in trick 1", kWordMarriage, 4, 2, 1, false, true},
        {"the human's own solo", kWordSuitSolo, 0, 0, 1, true, false},
        {"a normal game", kWordNormal, 0, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case on a table of its own: the name the case before wrote on a plate is gone.
        ClearTransientBoxes(table);
        ComputerPlayer& player = *game->player;
        player.gameType = {c.suit, c.word};
        player.declarer = c.declarer;
        player.trickNumber = static_cast<std::int16_t>(c.trick);
        player.partyLists[0] = static_cast<std::int16_t>(c.declarer);
        char name[256] = {};
        table->GetGameTypeName(name, c.word, c.suit);
        RECT client;
        GetClientRect(window, &client);
        Surface surface(client.right, client.bottom);
        std::vector<DrawnText> drawn;
        SetTextRecorder([&](const DrawnText& t) { drawn.push_back(t); });
        surface.Begin();
        table->DrawGameInfo(0, 0);
        surface.End();
        SetTextRecorder(nullptr);
        ASSERT_GE(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].text, "Game: ");
        const std::string blanks = c.mark ? "    " : "";
        EXPECT_EQ(drawn[1].text.rfind(blanks + name, 0), 0u) << drawn[1].text;
        // The mark stands in the blanks, its bottom on the base line.
        const int suit = c.suit & 3;
        HBITMAP picture = table->pictures.SmallGameInfo(suit);
        ASSERT_NE(picture, nullptr);
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        const auto alone = PictureAlone(picture);
        const bool marked = surface.SameAs(*alone, drawn[1].h, drawn[1].v - bounds.bottom + 1, 0,
                                           0, bounds.right, bounds.bottom);
        EXPECT_EQ(marked, c.mark);
        RECT plate;
        table->GetElementRect(36 + c.declarer, &plate);
        const bool onPlate = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText& t) {
            return t.text == name && t.h >= plate.left && t.h < plate.right &&
                   t.v >= plate.top && t.v <= plate.bottom + 5;
        });
        EXPECT_EQ(onPlate, c.plate);
    }
    // A speech box on the table keeps the plate free.
    ComputerPlayer& player = *game->player;
    player.gameType = {2, kWordSuitSolo};
    player.declarer = 1;
    player.trickNumber = 1;
    RECT speech = {10, 10, 50, 30};
    table->RecordTransientBox(&speech);
    char name[256] = {};
    table->GetGameTypeName(name, kWordSuitSolo, 2);
    std::vector<DrawnText> drawn;
    SetTextRecorder([&](const DrawnText& t) { drawn.push_back(t); });
    table->DrawGameInfo(0, 0);
    SetTextRecorder(nullptr);
    for (const DrawnText& t : drawn)
        EXPECT_NE(t.text, name) << "the line only";
    table->transientBoxCount = 0;
}

// After the name the parties, the announcements and the special cards are written in size 9,
// the bock round and the claim in size 10, whatever the table's size; each piece starts where
// the one before it ended.
TEST_F(DoppelkopfDrawTest, TheInformationLineWritesItsPiecesInSizesNineAndTen) {
    SetGame();
    table->SetPhaseValue(TablePhase::kPlay);
    ComputerPlayer& player = *game->player;
    player.gameType = {4, kWordMarriage};
    player.declarer = 2;
    player.trickNumber = 3;
    player.announcementCount = 1;
    player.announcements[0].kind = 1; // Re
    player.announcements[0].seat = 2;
    game->bockGamesLeft = 1;
    game->diamondAcesSeat = 3;
    game->claimMade = 1;
    game->claimSeat = 0;
    for (int size : {0, 2}) {
        SCOPED_TRACE(size);
        UseTableSize(size);
        std::vector<DrawnText> drawn;
        SetTextRecorder([&](const DrawnText& t) { drawn.push_back(t); });
        table->DrawGameInfo(0, 0);
        SetTextRecorder(nullptr);
        char name[256] = {};
        table->GetGameTypeName(name, kWordMarriage, 4);
        ASSERT_GE(drawn.size(), 6u);
        const int small = size >= 2 ? 12 : 10;
        const struct {
            const char* starts;
            int size;
        } pieces[] = {{"Game: ", small}, {name, small}, {" (", 9},
                      {", Bock", 10},    {", Sau", 9},  {", Rest mine", 10}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(drawn[i].text.rfind(pieces[i].starts, 0), 0u) << drawn[i].text;
            EXPECT_EQ(drawn[i].size, pieces[i].size) << drawn[i].text;
            if (i > 0) {
                EXPECT_EQ(drawn[i].h, drawn[i - 1].cell.right) << drawn[i].text;
                EXPECT_EQ(drawn[i].v, drawn[0].v) << drawn[i].text;
            }
        }
        EXPECT_NE(drawn[2].text.find(", Re"), std::string::npos) << "the announcement in size 9";
    }
    game->bockGamesLeft = 0;
    game->diamondAcesSeat = -1;
    game->claimMade = 0;
}

TEST_F(DoppelkopfDrawTest, EachCardChosenToGoBackIsCrossedOwnOrReceived) {
    UseTableSize(1);
    game->exchangeCount = 2;
    game->exchangeCards[0] = static_cast<std::uint8_t>(Card(0, 5));
    game->exchangeCards[1] = static_cast<std::uint8_t>(Card(1, 6));
    table->SetPhaseValue(TablePhase::kSpecial);
    RECT client;
    GetClientRect(window, &client);
    Surface surface(client.right, client.bottom);
    // Black on three points of each diagonal; a card face has ink here and there, never on
    // all six.
    auto crossed = [&](const RECT& card) {
        auto black = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (surface.At(x + dx, y + dy) == 0)
                        return true;
            return false;
        };
        const int w = card.right - card.left - 5, h = card.bottom - card.top - 5;
        for (int q = 1; q <= 3; ++q) {
            if (!black(card.left + 2 + w * q / 4, card.top + 2 + h * q / 4) ||
                !black(card.right - 3 - w * q / 4, card.top + 2 + h * q / 4))
                return false;
        }
        return true;
    };
    struct Case {
        std::vector<int> choice;
        std::vector<bool> own;      // own places 0 to 11 crossed
        std::vector<bool> received; // exchange places 0 and 1 crossed
    };
    const Case cases[] = {
        {{-1, -1}, {}, {false, false}},
        {{3, 13}, {}, {false, true}},
        {{12, 7}, {}, {true, false}},
    };
    for (const Case& c : cases) {
        table->exchangeChoice[0] = static_cast<std::int16_t>(c.choice[0]);
        table->exchangeChoice[1] = static_cast<std::int16_t>(c.choice[1]);
        surface.Clear(RGB(1, 2, 3));
        surface.Begin();
        table->Draw(&client);
        surface.End();
        for (int place = 0; place < 12; ++place) {
            const bool chosen = place == c.choice[0] || place == c.choice[1];
            EXPECT_EQ(crossed(table->ownCardRects[place]), chosen) << "own place " << place;
        }
        for (int n = 0; n < 2; ++n)
            EXPECT_EQ(crossed(table->exchangePlaces[n]), c.received[n]) << "exchange place " << n;
    }
    std::fill(std::begin(table->exchangeChoice), std::end(table->exchangeChoice), -1);
}

} // namespace
} // namespace dk_table
