// The Doppelkopf table's play and names: every game word's name with its suit, as the table
// and the score sheet show it; the voice that starts each computer game; the suggestion's
// advice texts; the style labels; and the preview of a game type, which reorders only the
// human's hand; New Deal after a series' last game.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/Alerts.h"
#include "platform/StringLists.h"
#include "platform/win32/Fonts.h"
#include "tournament/FourPlayerDirector.h"
#include "views/common/SuitNames.h"
#include "views/doppelkopf/win32/DoppelkopfCardsPlayedPane.h"
#include "views/common/DoppelkopfGameNames.h"

#include "views/win32/DoppelkopfTestTable.h"

namespace dk_table {
namespace {

// The buffer starts zeroed, so a suit for which nothing is written comes back as an empty string,
// which the tests can check for.
std::string SuitText(int suit) {
    char name[256] = {};
    GetSuitName(suit, name);
    return name;
}

// Reads one text of string list 1600 by its index. The tests compare the table's advice, style and
// bill texts through it. Callers that can get a "no text" index test for it first and put "" in
// its place.
std::string Note(int index) {
    char text[256] = {};
    GetIndString(text, 1600, static_cast<std::int16_t>(index));
    return text;
}

// Adds nothing to the base fixture; it gives these tests their own suite name while they share its
// table, game, window, options and recorded sounds.
class DoppelkopfPlayTest : public DoppelkopfTableTest {};

// Checks the names in three passes: fixed words against full expected texts, the suit games with
// all four suits for word boundaries, and unknown words for the beep and the empty name.
TEST_F(DoppelkopfPlayTest, EveryGameWordIsNamedWithItsSuitAndNothingRunsTogether) {
    // The suit's text is read from the program instead of being written into the table below, so
    // the expected names follow whatever GetSuitName gives. An empty text would make those
    // expectations meaningless, hence the assertion.
    const std::string hearts = SuitText(1);
    ASSERT_FALSE(hearts.empty());
    struct Case {
        GameTypeWord word;
        std::string name; // with the Hearts as trumps where the game has a suit
    };
    // The word 0 counts as a normal game. Adding kWordYou changes the card names, as from "Jacks
    // Solo" to "Unter Solo", but leaves names without such cards alone, as in the pure suit solo.
    // Adding kModSoloChoice changes nothing.
    const Case french[] = {
        {kWordNormal, "Normal game"},
        {0, "Normal game"},
        {kWordPureSuitSolo, "Pure " + hearts + "-Solo"},
        {kWordSuitSolo, hearts + "-Solo"},
        {kWordUnterSolo, "Jacks Solo"},
        {kWordOberSolo, "Queens Solo"},
        {kWordSuitUnter, hearts + " Jacks Solo"},
        {kWordSuitOber, hearts + " Queens Solo"},
        {kWordNoTrumps, "Ace Solo"},
        {kWordUnterKing, "Jacks Kings Solo"},
        {kWordOberUnter, "Queens Jacks Solo"},
        {kWordUnterOber, "Jacks Queens Solo"},
        {kWordKingSolo, "Kings Solo"},
        {kWordOberUnterKing, "Q-J-K Solo"},
        {kWordMarriage, "Marriage"},
        {kModExchange, "No game."},
        {kModThrowIn, "No game."},
        // A required solo is named as the solo it is.
        {kWordSuitOber | kModSoloChoice, hearts + " Queens Solo"},
        // The German-named deck's own words.
        {kWordUnterSolo | kWordYou, "Unter Solo"},
        {kWordSuitUnter | kWordYou, hearts + " Unter Solo"},
        {kWordPureSuitSolo | kWordYou, "Pure " + hearts + "-Solo"},
        {kWordOberUnterKing | kWordYou, "O-U-K Solo"},
    };
    for (const Case& c : french) {
        SCOPED_TRACE(c.word);
        char text[256] = {};
        // The count is taken before the call because it runs on through the whole test; only the
        // difference shows whether this word beeped.
        const std::uint32_t beeps = SysBeepCount();
        table->GetGameTypeName(text, c.word, 1);
        EXPECT_EQ(text, c.name);
        EXPECT_EQ(SysBeepCount(), beeps);
    }
    // Every suit reads as a word of its own in every suit game.
    for (GameTypeWord word : {kWordSuitSolo, kWordSuitUnter, kWordSuitOber, kWordPureSuitSolo})
        for (int suit = 0; suit < 4; ++suit) {
            char text[256] = {};
            table->GetGameTypeName(text, word, suit);
            const std::string name = text, suitName = SuitText(suit);
            const auto at = name.find(suitName);
            // This has to stop the test: with npos the sums below would wrap round and index
            // outside the name.
            ASSERT_NE(at, std::string::npos) << name;
            const std::size_t end = at + suitName.size();
            // The suit may end the name or be followed by a space or hyphen. In "Pure " + suit +
            // "-Solo" the suit is found at 5, name[4] is the space before it and name[end] is the
            // hyphen.
            EXPECT_TRUE(end == name.size() || name[end] == ' ' || name[end] == '-') << name;
            EXPECT_TRUE(at == 0 || name[at - 1] == ' ') << name;
        }
    // An unknown word: the table beeps and names nothing; the score sheet stays silent.
    for (GameTypeWord word : {GameTypeWord{3}, GameTypeWord{0x40000}, GameTypeWord{6}}) {
        // The call takes a pointer for this flag, but only the returned index 0 and the beep are
        // checked here.
        bool needsSuit = true;
        const std::uint32_t beeps = SysBeepCount();
        EXPECT_EQ(table->GetGameTypeTextIndex(word, &needsSuit), 0);
        EXPECT_EQ(SysBeepCount(), beeps + 1);
        // The buffer starts with "x" so that the empty result proves the function cleared it. A
        // function that returned without writing would leave "x" and fail.
        char text[256] = "x";
        DoppelkopfGameTypeName(text, word, 1);
        EXPECT_STREQ(text, "");
        EXPECT_EQ(SysBeepCount(), beeps + 1);
    }
}

// Runs each word twice, once with the human as declarer and once with seat 2, and compares the
// complete list of sounds, so an extra voice fails as much as a missing one.
TEST_F(DoppelkopfPlayTest, AComputerGameStartsWithTheVoiceOfItsWordSuitAndDeck) {
    struct Case {
        GameTypeWord word;
        int suit;
        int event; // -1: none
    };
    // In these rows the suit games have one event per suit: the pure suit solo goes from 1654 for
    // suit 0 to 1657 for suit 3. kWordYou picks another event where the name has Jacks or Queens,
    // and in the suit games, but not for the Ace or Kings solo, which stay at 1633 and 1637.
    const Case cases[] = {
        {kWordNormal, 4, 1605},          {0, 4, 1605},
        {kWordPureSuitSolo, 0, 1654},    {kWordPureSuitSolo, 3, 1657},
        {kWordPureSuitSolo | kWordYou, 2, 1660},
        {kWordSuitSolo, 1, 1608},        {kWordSuitSolo | kWordYou, 3, 1614},
        {kWordUnterSolo, 4, 1615},       {kWordUnterSolo | kWordYou, 4, 1642},
        {kWordOberSolo, 4, 1616},        {kWordOberSolo | kWordYou, 4, 1643},
        {kWordSuitUnter, 2, 1619},       {kWordSuitUnter | kWordYou, 0, 1621},
        {kWordSuitOber, 3, 1628},        {kWordSuitOber | kWordYou, 3, 1632},
        {kWordNoTrumps, 4, 1633},        {kWordNoTrumps | kWordYou, 4, 1633},
        {kWordUnterKing, 4, 1634},       {kWordUnterKing | kWordYou, 4, 1644},
        {kWordOberUnter, 4, 1635},       {kWordOberUnter | kWordYou, 4, 1645},
        {kWordUnterOber, 4, 1636},       {kWordUnterOber | kWordYou, 4, 1646},
        {kWordKingSolo, 4, 1637},        {kWordKingSolo | kWordYou, 4, 1637},
        {kWordOberUnterKing, 4, 1638},   {kWordOberUnterKing | kWordYou, 4, 1647},
        {kWordMarriage, 4, 1639},
        // The game word's mask leaves the exchange's and the required solo's marks out: the
        // game after an exchange is a normal one.
        {kModExchange | kWordNormal, 4, 1605}, {kModSoloChoice | kWordKingSolo, 4, 1637},
        {GameTypeWord{3}, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.word << " suit " << c.suit);
        for (int declarer : {0, 2}) {
            // The order is trump suit first, then word. Both this and the declarer must be in
            // place before ShowGameStart, since the voice depends on all three.
            game->player->gameType = {c.suit, c.word};
            game->player->declarer = declarer;
            // Sounds pile up in the fixture's list, so it is emptied before each start or the last
            // case's voice would be counted again.
            sounds.clear();
            table->ShowGameStart();
            // For kWordUnterSolo with declarer 2 the list becomes {1615, 2}; for a normal game
            // {1605, -1}, with no seat as speaker. With declarer 0, or with the unknown word 3, it
            // stays empty and the table must be silent.
            std::vector<Sound> expected;
            // The human's own game starts silently; the normal game's voice is the table's.
            if (declarer > 0 && c.event >= 0)
                expected.push_back({c.event, c.event == 1605 ? -1 : declarer});
            EXPECT_EQ(sounds, expected) << "declarer " << declarer;
        }
    }
}

// Needs no table: both functions work out a text index from plain numbers, and Note turns the
// index into the text that is compared.
TEST(DoppelkopfSuggestionTexts, EachKindAndTimingGivesItsAdviceAndTimingText) {
    struct Case {
        int kind, timing;
        bool marriage;
        const char* timingText; // "" for none
        const char* note;       // "" for none
    };
    const Case cases[] = {
        {1, 1, false, "(announce at the last possible moment.)", "I say: Re \n^1"},
        {1, 2, false, "(announce when playing your first card (1st trick) without waiting.)",
         "I say: Re \n^1"},
        {1, 2, true, "(announce without waiting as you play your card)", "I say: Re \n^1"},
        {1, 5, false, "(Cl. Q/Sp. Q - Convention)", "I say: Re \n^1"},
        {1, 8, false, "(right after the play of the 1st card with waiting (?\?))",
         "I say: Re \n^1"},
        {1, 8, true, "(right after it's clear and with your card (with waiting))",
         "I say: Re \n^1"},
        {1, 9, false, "(announce when playing your card to the 1st trick with waiting. (forcing))",
         "I say: Re \n^1"},
        {1, 10, false, "(announce before the play of the 1st card (H 10 convention))",
         "I say: Re \n^1"},
        {1, 3, false, "", "I say: Re \n^1"},
        {1, 0, false, "", "I say: Re \n^1"},
        {2, 1, false, "(Since you are strong, announce right away.)", "I say: no 90 \n^1"},
        {2, 2, false, "(Announcement before my partner plays.)", "I say: no 90 \n^1"},
        {2, 3, false, "(Wait as long as possible to announce.)", "I say: no 90 \n^1"},
        {2, 4, false, "", "I say: no 90 \n^1"},
        {0, 1, false, "(announce at the last possible moment.)", "I say: Contra \n^1"},
        {0, 2, false, "", "I say: Contra \n^1"},
        {0, 3, false, "",
         "I would enter a 'Silent' Contra. (Wait for your turn to play.)"},
        {3, 1, false, "", "I say: no 60"},
        {4, 0, false, "", "I say: no 30"},
        {5, 2, false, "", "I say: Schwarz"},
        {-1, 1, false, "", ""},
        {6, 1, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.kind << " t " << c.timing << " marriage "
                                        << c.marriage);
        // Index 0 stands for "no text" in both functions, so it is turned into "" and never looked
        // up in the string list.
        const int timing = DoppelkopfTimingTextIndex(c.kind, c.timing, c.marriage);
        EXPECT_EQ(timing ? Note(timing) : "", c.timingText);
        const int note = DoppelkopfAdviceNoteIndex(c.kind, c.timing);
        EXPECT_EQ(note ? Note(note) : "", c.note);
    }
}

TEST(DoppelkopfStyleNames, EachProfileCodeHasItsLabelAndOthersNone) {
    struct Case {
        int code;
        const char* label; // "" for none
    };
    // The labels in these rows repeat in steps of five with a new suffix: 1, 6 and 21 all begin
    // with "Leicht.", and 18 = 15 + 3 gives "Vors.(P-L)". The multiples of five tested here, 0, 5
    // and 25, have no label, nor has -1.
    const Case cases[] = {{0, ""},
                          {1, "Leicht."},
                          {4, "Sehr V."},
                          {5, ""},
                          {6, "Leicht.(E)"},
                          {9, "Sehr V.(E)"},
                          {12, "Normal(E-A)"},
                          {18, "Vors.(P-L)"},
                          {21, "Leicht.(P-LA)"},
                          {24, "Sehr V.(P-LA)"},
                          {25, ""},
                          {-1, ""}};
    for (const Case& c : cases) {
        // Here a negative index means "no label", unlike the suggestion texts above, where 0 does.
        const int index = DoppelkopfStyleNameIndex(c.code);
        EXPECT_EQ(index >= 0 ? Note(index) : "", c.label) << "code " << c.code;
    }
}

// Runs the preview commands one after another on the same hand and after each compares the game
// type, the other seats' rows and the human's cards with what they were at the start.
TEST_F(DoppelkopfPlayTest, APreviewReordersOnlyTheHumansHandAndKeepsTheGame) {
    // Twelve chosen cards, among them both copies of Card(0, 8), spread over all four suits, so
    // that different trumps can give visibly different orders.
    FixDoppelkopfHands(*game, {Card(0, 8), Card(0, 8), Card(1, 4), Card(1, 5), Card(2, 4),
                               Card(2, 6), Card(3, 3), Card(3, 4), Card(3, 5), Card(3, 7),
                               Card(1, 7), Card(0, 4)},
                       3);
    game->NewDeal(true);
    game->player->gameType = {0, kWordNormal};
    // Sorts the human's row for the normal game first. Without this starting order a later
    // difference could come from the first sort and not from a preview.
    game->SortHandRow(0);
    // Copies a full row of kMaxHandCards from a zeroed buffer, so slots that are not filled
    // compare equal. The bytes become ints, which a failing comparison prints as readable numbers.
    auto row = [&](int seat) {
        std::uint8_t hand[kMaxHandCards] = {};
        game->CopyHand(hand, seat); // the row the table shows
        return std::vector<int>(hand, hand + kMaxHandCards);
    };
    std::vector<int> others[4];
    for (int seat = 1; seat < 4; ++seat)
        others[seat] = row(seat);
    // The sorted copy ignores order and so holds just which cards the human has, copies included.
    // A preview that lost, doubled or swapped a card would no longer match it.
    std::vector<int> sorted = row(0);
    std::sort(sorted.begin(), sorted.end());
    bool reordered = false;
    const std::vector<int> before = row(0);
    // The hand is not put back between commands: each preview starts from the order the last one
    // left, and the checks still compare with the state before the first.
    for (int command = 1601; command <= 1624; ++command) {
        SCOPED_TRACE(command);
        table->HandleDoppelkopfCommand(command);
        EXPECT_EQ(game->player->gameType.word, kWordNormal);
        EXPECT_EQ(game->player->gameType.trumpSuit, 0);
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_EQ(row(seat), others[seat]) << "seat " << seat;
        std::vector<int> now = row(0);
        // This must come before the sort on the next line, which destroys the order being
        // compared. The flag stays set once a row differs, because some previews may well leave
        // the row as it was.
        reordered = reordered || now != before;
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, sorted);
    }
    EXPECT_TRUE(reordered) << "no preview sorted the hand its own way";
}

} // namespace
} // namespace dk_table

namespace dk_table {
namespace {

// Writes three plays straight into the trick records, draws the pane, and checks the trick numbers
// by text, place and style through the text recorder.
TEST_F(DoppelkopfPlayTest, CardsPlayedShowsBothCopiesInOneCellTheSecondFurtherRight) {
    DoppelkopfCardsPlayedPane pane;
    pane.Init(game.get(), gSettings, window, nullptr);
    // The pane draws the trick numbers only while this is set; the end of the test clears it and
    // expects none.
    game->playStarted = 1;
    for (TrickRecord& trick : game->player->tricks)
        trick = TrickRecord{};
    // Trick 1: seat 1 leads the Heart Ace; seat 0 plays the other Heart Ace in trick 3, and
    // the Club nine falls in trick 12, seat 3's.
    const int heartAce = Card(1, 8), clubNine = Card(3, 3);
    // The cards of a trick are indexed by seat, not by order of play, and tricks[0] is trick 1. So
    // cards[1] is seat 1's card whoever leads.
    game->player->tricks[0].cards[1] = static_cast<std::uint8_t>(heartAce);
    game->player->tricks[0].leader = 1;
    game->player->tricks[2].cards[0] = static_cast<std::uint8_t>(heartAce);
    game->player->tricks[2].leader = 3;
    game->player->tricks[11].cards[3] = static_cast<std::uint8_t>(clubNine);
    game->player->tricks[11].leader = 3;
    struct Seen {
        std::string text;
        int h, v, face;
    };
    std::vector<Seen> numbers;
    // Keeps texts that end in a digit and leaves out "10" and " 9", which are not trick numbers
    // here. The tricks used, 1, 3 and 12, therefore avoid 10. The cast is needed because isdigit
    // is undefined for negative char values.
    SetTextRecorder([&](const DrawnText& t) {
        if (!t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text.back())) &&
            t.text != "10" && t.text != " 9")
            numbers.push_back({t.text, t.h, t.v, t.face});
    });
    const RECT grid = {0, 0, 297, 95};
    pane.Draw(&grid);
    // The recorder holds references to this test's local variables, so it is taken off as soon as
    // the drawing is done.
    SetTextRecorder(nullptr);
    // Seat 0 is written first: its Ace takes the cell's place, seat 1's goes 17 px right.
    const std::vector<std::string> texts = [&] {
        std::vector<std::string> t;
        for (const Seen& s : numbers)
            t.push_back(s.text);
        return t;
    }();
    // Stops the test if the count is wrong, since the checks below index three entries. "3" comes
    // before "1" because seats, not tricks, set the order inside a cell.
    ASSERT_EQ(texts, (std::vector<std::string>{"3", "1", "12"}));
    // Columns are 40 px apart and follow the rank, rows are 20 px apart and follow the suit.
    // Card(1, 8) lands in column 5 and row 1, at 259, 48; Card(3, 3) in column 0 and row 3, at 59,
    // 88. The second copy of the Ace stands at 276.
    EXPECT_EQ(numbers[0].h, 59 + 40 * 5);
    EXPECT_EQ(numbers[1].h, 59 + 40 * 5 + 17);
    EXPECT_EQ(numbers[0].v, 28 + 20 * 1);
    EXPECT_EQ(numbers[2].h, 59);
    EXPECT_EQ(numbers[2].v, 28 + 20 * 3);
    // Seat styles: seat 0 plain, seat 1 underlined and italic as leader, seat 3 struck out
    // and italic as leader.
    EXPECT_EQ(numbers[0].face, 0);
    EXPECT_EQ(numbers[1].face, CardsPlayedSeatStyle(1, true));
    EXPECT_EQ(numbers[2].face, CardsPlayedSeatStyle(3, true));
    // Before play nothing but the grid.
    game->playStarted = 0;
    numbers.clear();
    // Looks for the three trick numbers by their exact text, so the grid's own labels cannot count
    // as a number that was drawn too early.
    SetTextRecorder([&](const DrawnText& t) {
        if (t.text == "1" || t.text == "3" || t.text == "12")
            numbers.push_back({t.text, t.h, t.v, t.face});
    });
    pane.Draw(&grid);
    SetTextRecorder(nullptr);
    EXPECT_TRUE(numbers.empty());
}

} // namespace
} // namespace dk_table

namespace dk_table {
namespace {

// Fills the bill and the game state by hand for each outcome, draws the panel at three table sizes
// with a recorder in place, and checks both the wording and the geometry of what was drawn.
TEST_F(DoppelkopfPlayTest, TheResultPanelNamesEachOutcomeAndEveryTextStaysInItsBox) {
    auto name = [&](int seat) {
        char text[256] = {};
        game->GetPlayerNameC(text, seat);
        return std::string(text);
    };
    struct Case {
        const char* what;
        GameTypeWord word;
        int declarer;
        std::vector<int> parties; // the party lists, declarer's side first
        int perOpponent;
        std::vector<int> listed;
        int cardPoints;
        std::vector<BillItem> items;
        std::vector<std::string> headline; // its lines
    };
    // A party list has -1 between the sides when the declarer plays alone, as in {1, -1, 0, 2, 3}.
    // The lost solo has 100 card points in the bill but shows 140, the rest of the game's 240.
    // Where neither team made its bid, the names follow the order of the listed seats: 2, then 0.
    // The long bill has fourteen items to strain the layout.
    const Case cases[] = {
        {"won game", kWordNormal, 0, {0, 2, 1, 3}, 1, {0, 2, -1}, 151,
         {{0, 1}, {2, 1}, {6, 2}},
         {"Won:  " + name(0) + " and " + name(2) + ".", "Points: 151"}},
        {"lost solo", kWordUnterSolo, 1, {1, -1, 0, 2, 3}, 1, {0, 2, 3}, 100,
         {{0, 1}, {7, 2}},
         {"Lost: " + name(1) + ".", "Points: 140"}},
        {"neither team", kWordNormal, 0, {0, 3, 1, 2}, 0, {2, 0, -1}, 0, {},
         {"Neither Team has made their bid", "Winner on points is " + name(2) + " and " +
                                                  name(0) + "."}},
        {"throw-in", kModThrowIn, -1, {}, 0, {-1, -1, -1}, 0, {},
         {"Player " + name(3) + " throws in his cards.  New deal."}},
        {"exchange nobody took", kModExchange, -1, {}, 0, {-1, -1, -1}, 0, {},
         {"Player " + name(2) + " announced 'Card Exchange,' but no one picked them up."}},
        {"bock", kWordNormal, 0, {0, 2, 1, 3}, 1, {1, 3, -1}, 130,
         {{0, 1}, {1, 1}, {17, 2}},
         {"Won:  " + name(1) + " and " + name(3) + ".", "Points: 130"}},
        {"long bill", kWordNormal, 0, {0, 2, 1, 3}, 1, {0, 2, -1}, 240,
         {{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 1}, {9, 1}, {10, 1},
          {11, 1}, {12, 1}, {13, 1}, {16, 1}},
         {"Won:  " + name(0) + " and " + name(2) + ".", "Points: 240"}},
    };
    // Touching edges count as inside, so a text may fill its box exactly.
    auto inside = [](const RECT& in, const RECT& box) {
        return in.left >= box.left && in.top >= box.top && in.right <= box.right &&
               in.bottom <= box.bottom;
    };
    for (int size : {0, 1, 2}) {
        UseTableSize(size);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at size " << size);
            ComputerPlayer& player = *game->player;
            player.gameType = {4, c.word};
            player.declarer = c.declarer;
            // The lists differ in length: the lost solo writes five entries and the next case
            // four. Filling with -1 first keeps the fifth from staying behind.
            std::fill(std::begin(player.partyLists), std::end(player.partyLists), -1);
            for (std::size_t i = 0; i < c.parties.size(); ++i)
                player.partyLists[i] = static_cast<std::int16_t>(c.parties[i]);
            // These seats are -1 except in the one case each belongs to; the headline takes its
            // player's name from them, seat 3 for the throw-in and seat 2 for the exchange.
            game->throwInSeat = c.word == kModThrowIn ? 3 : -1;
            game->exchangeSeat = c.word == kModExchange ? 2 : -1;
            GameBill& bill = game->bill;
            // Clears the items of the case before, as a shorter bill overwrites only its own first
            // entries.
            bill = GameBill{};
            bill.perOpponent = static_cast<std::int16_t>(c.perOpponent);
            for (int i = 0; i < 3; ++i)
                bill.listedSeats[i] = static_cast<std::int16_t>(c.listed[i]);
            bill.cardPoints = static_cast<std::int16_t>(c.cardPoints);
            bill.itemCount = static_cast<std::int16_t>(c.items.size());
            // The plain sum of the item values, 1 + 1 + 2 = 4 for the bock case. The same number
            // is stored in the bill and later looked for on the panel; with no items, "0" is still
            // expected.
            int value = 0;
            for (std::size_t i = 0; i < c.items.size(); ++i) {
                bill.items[i] = c.items[i];
                value += c.items[i].value;
            }
            bill.value = static_cast<std::int16_t>(value);
            std::vector<DrawnText> drawn;
            SetTextRecorder([&](const DrawnText& t) { drawn.push_back(t); });
            RECT panel;
            table->DrawResult(&panel);
            SetTextRecorder(nullptr);
            RECT billBox, seats, extras;
            // Asks the panel for its layout with the same bill and the rectangle DrawResult gave
            // back, so the boxes match the drawing just recorded.
            table->resultPanel.Boxes(bill, panel, &billBox, &seats, &extras);
            // The headline's lines, in order, above the boxes.
            std::vector<std::string> headline;
            // (The long bill rises beside the headline; the seats and extras stay below it.)
            const LONG boxesTop = std::min(seats.top, extras.top);
            // A headline line starts above the seats and extras. The bill box can reach up to that
            // height as well, so texts inside it are left out.
            for (const DrawnText& t : drawn)
                if (t.v < boxesTop && !inside(t.box, billBox))
                    headline.push_back(t.text);
            EXPECT_EQ(headline, c.headline);
            // Every text on the panel, in the headline or in one box, none over another.
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                const RECT& box = drawn[i].box;
                EXPECT_TRUE(inside(box, panel)) << drawn[i].text;
                RECT both;
                // A text at or below the boxes' top, or in the bill, must lie wholly in one box.
                // The others are headline lines and may not touch the bill beside them.
                if (drawn[i].v >= boxesTop || inside(box, billBox)) {
                    EXPECT_TRUE(inside(box, billBox) || inside(box, seats) || inside(box, extras))
                        << drawn[i].text;
                } else {
                    EXPECT_FALSE(IntersectRect(&both, &box, &billBox)) << drawn[i].text;
                }
                // Lines 13 px apart share the edge pixel of their 14-px cells, never ink.
                RECT a = box;
                // Takes one pixel off top and bottom. Cells at 0 to 14 and 13 to 27 overlap by one
                // pixel; shrunk to 1 to 13 and 14 to 26 they no longer do, while a real overlap is
                // still found.
                InflateRect(&a, 0, -1);
                // Starting at i + 1 compares each pair once and never a text with itself.
                for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                    RECT b = drawn[j].box;
                    InflateRect(&b, 0, -1);
                    EXPECT_FALSE(IntersectRect(&both, &a, &b))
                        << drawn[i].text << " and " << drawn[j].text;
                }
            }
            RECT both;
            EXPECT_FALSE(IntersectRect(&both, &seats, &extras));
            EXPECT_FALSE(IntersectRect(&both, &seats, &billBox));
            // The bill: each item's label, the bock round as "2 *", and the sum inside the box.
            auto drawnText = [&](const std::string& text) {
                return std::any_of(drawn.begin(), drawn.end(),
                                   [&](const DrawnText& t) { return t.text == text; });
            };
            EXPECT_TRUE(drawnText("Sum:"));
            EXPECT_TRUE(drawnText(std::to_string(value)));
            // The size is tested first because some cases have no items and items[2] would not
            // exist. Among the three-item bills the kind 17 then picks out the bock case.
            if (c.items.size() == 3 && c.items[2].kind == 17) {
                EXPECT_TRUE(drawnText("Bock rounds"));
                EXPECT_TRUE(drawnText("2 *"));
            }
            for (const BillItem& item : c.items) {
                if (item.kind != 17) {
                    // An item's label stands in the string list at 81 plus its kind, so kind 0 is
                    // text 81 and kind 16 is text 97. Kind 17 is checked by its own wording above.
                    EXPECT_TRUE(drawnText(Note(81 + item.kind))) << item.kind;
                }
            }
        }
    }
}

// Sets up new announcements by hand, lets the table pace them, and compares the log of waits and
// voices line by line, so both the lengths and the order count.
TEST_F(DoppelkopfPlayTest, AComputerWordIsPacedByTheStateOfItsPlayerAndARepeatHeldBack) {
    options.announceDelay = 3; // x 6 = 18 ticks of hesitation, x 2 = 6 after the answers
    // One log of the pauses and the voices, in the order the table makes them.
    std::vector<std::string> log;
    // Starts from the services in use and replaces just the waiting, which is logged instead of
    // carried out.
    TableServices services = GetTableServices();
    services.waitTicks = [&](std::uint32_t ticks) { log.push_back("wait " + std::to_string(ticks)); };
    SetTableServices(services);
    // Takes the place of the fixture's observer so that voices and waits land in one list; two
    // separate lists could not show which came first.
    SetEventSoundObserver([&](int event, int seat) {
        log.push_back("sound " + std::to_string(event) + "/" + std::to_string(seat));
    });
    struct Case {
        const char* what;
        int reWord, recordSeat, recordState;
        int mover; // the seat to move; seat 0 leads
        std::vector<AnnouncementEntry> fresh; // kind, seat, -, -, trick
        std::vector<std::string> expected;
    };
    const AnnouncementEntry re1{1, 1, 0, 0, 1};
    const AnnouncementEntry re3{1, 3, 0, 0, 1};
    // The 18 ticks of hesitation come from a Re word of 8 when the second seat is to move, or from
    // a record in state 12 or 3 whose seat is the mover. The same word before the third seat,
    // state 5, or a record on another seat give none. The 30 ticks follow the first voice, and a
    // partner's repeat waits until they are over.
    const Case cases[] = {
        {"no hesitation", 0, -1, 0, 1, {re1}, {"sound 1531/1", "wait 30", "wait 6"}},
        {"a waiting Re before the trick's second seat", 8, -1, 0, 1, {re1},
         {"wait 18", "sound 1531/1", "wait 30", "wait 6"}},
        {"a waiting Re before the third seat", 8, -1, 0, 2, {re1},
         {"sound 1531/1", "wait 30", "wait 6"}},
        {"a record on the mover in state 12", 0, 2, 12, 2, {re1},
         {"wait 18", "sound 1531/1", "wait 30", "wait 6"}},
        {"a record on the mover in state 3", 0, 2, 3, 2, {re1},
         {"wait 18", "sound 1531/1", "wait 30", "wait 6"}},
        {"a record on the mover in another state", 0, 2, 5, 2, {re1},
         {"sound 1531/1", "wait 30", "wait 6"}},
        {"a record on another seat", 0, 3, 12, 2, {re1}, {"sound 1531/1", "wait 30", "wait 6"}},
        {"the partner's repeat comes after the pause", 0, -1, 0, 1, {re1, re3},
         {"sound 1531/1", "wait 30", "sound 1531/3", "wait 6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerPlayer& player = *game->player;
        player.gameType = {4, kWordNormal};
        // Seats 1 and 3 play together, which makes seat 3's Re a repeat of its partner's.
        for (int seat = 0; seat < 4; ++seat)
            player.seats[seat].inDeclarerParty = seat == 1 || seat == 3;
        // With seat 0 leading, mover 1 is the trick's second seat and mover 2 the third.
        player.leader = 0;
        player.trickNumber = 1;
        player.seatToMove = static_cast<std::int16_t>(c.mover);
        player.reStyle = static_cast<std::int16_t>(c.reWord);
        player.contraStyleSeat = static_cast<std::int16_t>(c.recordSeat);
        player.contraStyle = static_cast<std::int16_t>(c.recordState);
        // The count goes back to 0 so that each case holds its own entries alone; the loop below
        // raises it as it adds them.
        player.announcementCount = 0;
        for (const AnnouncementEntry& entry : c.fresh)
            player.announcements[player.announcementCount++] = entry;
        log.clear();
        // Starting at 0 makes all the entries new to the table. The call moves it up to the number
        // of entries, which marks them as announced.
        int shown = 0;
        table->PaceNewAnnouncements(&shown, c.fresh.back().seat);
        EXPECT_EQ(shown, static_cast<int>(c.fresh.size()));
        EXPECT_EQ(log, c.expected);
    }
    game->player->announcementCount = 0;
    // Puts back an observer that fills the fixture's list. The one used above refers to the local
    // log, which ends with this test.
    SetEventSoundObserver([this](int event, int seat) { sounds.push_back({event, seat}); });
}

} // namespace
} // namespace dk_table

namespace dk_table {
namespace {

// A series that ends after two games: New Deal after the first deals the second; after the
// second "The End" names the first three places by the totals, and the next table is asked
// for only after that.
TEST_F(DoppelkopfPlayTest, NewDealAfterTheSeriesLastGameShowsTheEndAndAsksForANewTable) {
    options.seriesEnd = 8;
    options.seriesGameCount = 2;
    // Remembers the options of the director in use, or null if it is not a four-player one, so
    // that the last line can set up a director with them again.
    DoppelkopfOptions* keptA = AsFourPlayerDirector(gDirector) ? AsFourPlayerDirector(gDirector)->optionsA : nullptr;
    SchafkopfOptions* keptB = AsFourPlayerDirector(gDirector) ? AsFourPlayerDirector(gDirector)->optionsB : nullptr;
    ASSERT_NE(CreateDirector(nullptr, nullptr, &options, keptB), nullptr);
    std::vector<std::string> log;
    std::vector<std::function<void()>> later;
    TableServices services = GetTableServices();
    services.showTheEnd = [&](const char* a, const char* b, const char* c, int) {
        log.push_back(std::string("the end: ") + a + ", " + b + ", " + c);
    };
    // Holds the follow-up back instead of running it. The test can then see what has happened
    // before it, and start it by hand.
    services.afterCommand = [&](std::function<void()> next) { later.push_back(std::move(next)); };
    services.closeWindows = [&](bool) {
        log.push_back("close");
        return true;
    };
    services.newGame = [&](bool, bool) { log.push_back("new table"); };
    SetTableServices(services);
    MakeTable();
    auto name = [&](int seat) {
        char text[256] = {};
        game->GetPlayerNameC(text, seat);
        return std::string(text);
    };
    // The list starts empty, so after each pass the number of records equals the number of games
    // played.
    game->gameListHandle = ResetGameList(game->gameListHandle);
    const GameRecord record = {};
    for (int games = 1; games <= 2; ++games) {
        SCOPED_TRACE(games);
        ASSERT_TRUE(AppendGameRecord(&game->gameListHandle, record));
        // The places by these totals are seat 1 with 9, seat 3 with -1 and seat 0 with -3, which
        // is the order "The End" must name them in. Seat 2 with -5 is left out.
        const std::int32_t totals[4] = {-3, 9, -5, -1};
        // The totals are written after the record is added, and the head is fetched again from the
        // handle, because the call above was given the handle's address and may change it.
        std::copy(std::begin(totals), std::end(totals), GameListHead(game->gameListHandle)->totals);
        table->SetPhaseValue(TablePhase::kGameOver);
        EnableWindow(GetDlgItem(window, kNewDealButton), TRUE);
        table->HandleCommand(kNewDealButton);
        if (games == 1) {
            // One record is fewer than the series' two games, so the phase moves on to the deal
            // and none of the end-of-series services has been called.
            EXPECT_EQ(table->phase, TablePhase::kDeal) << "one game of two: the next deal";
            EXPECT_TRUE(log.empty());
            continue;
        }
        EXPECT_NE(table->phase, TablePhase::kDeal) << "two games of two: no third deal";
        EXPECT_EQ(log, (std::vector<std::string>{"the end: " + name(1) + ", " + name(3) + ", " +
                                                 name(0)}));
        // Exactly one follow-up must be waiting, and the log holds nothing but the end so far.
        // Running it adds two entries, the last of them the new table.
        ASSERT_EQ(later.size(), 1u);
        later[0]();
        EXPECT_EQ(log.size(), 3u);
        EXPECT_EQ(log.back(), "new table");
    }
    // Replaces the director that was created for the two-game series, so later tests do not run
    // with its options.
    CreateDirector(nullptr, nullptr, keptA, keptB);
}

// Shuffled deals played out with Ctrl+H's suggestion and Return at every turn of the human
// (PlayOutBySuggestion): Return plays the suggested card to the last trick, also after a change
// of size between the keys and after a press that chose another card.
TEST_F(DoppelkopfPlayTest, ReturnPlaysTheSuggestedCardAtEveryTurnOfShuffledDeals) {
    table->computerMoves = true;
    table->tablePlays = true;
    // Both counters run on over all the deals; the check after the loop needs their total.
    int turns = 0, lastTrickTurns = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A fixed seed makes the shuffle repeatable, so a failure can be run again from the seed
        // named in the trace.
        SeedRandom(seed);
        table->keepCardsNextDeal = 0;
        table->SetPhase(TablePhase::kDeal, 0);
        // Clicks through the bidding, one button a step: the first of the four that is active. The
        // break matters because a click can change the phase and the buttons. The limit of 20
        // steps ends the loop if the bidding gets nowhere.
        for (int step = 0; step < 20 && (table->phase == TablePhase::kDeal ||
                                         table->phase == TablePhase::kBidding);
             ++step) {
            for (int item : {kDkPassButton, kDkContinueButton, kDkNoButton,
                             kDkYesNoContinueButton})
                if (Active(item)) {
                    Click(item);
                    break;
                }
        }
        PlayOutBySuggestion([] {}, turns, lastTrickTurns);
        // A failed assertion in the helper returns only from the helper, so the test has to ask
        // for it and stop by itself.
        if (HasFatalFailure())
            return;
        EXPECT_NE(table->phase, TablePhase::kPlay) << "the game ends";
        // Back to size 1, since the play-out changes the size and the next seed should start from
        // the same one.
        UseTableSize(1);
    }
    // The seventh to the twelfth trick give at most six turns a deal, 72 over the twelve seeds.
    // More than 40 therefore needs at least seven deals that really reach the late tricks.
    EXPECT_GT(lastTrickTurns, 40) << "turns from the seventh trick on";
}

} // namespace
} // namespace dk_table
