// The Doppelkopf table's dialogue before the first card, driven by window messages on its own
// dialog: the game each scripted dialogue leaves the controller with, against the tournament
// rules written out here; the rounds' words, sounds and pauses; the rows of the game list;
// the keys and mouse buttons by phase and step; the choice of the cards given back after an
// exchange; the announcements; and the layout of the groups at the three table sizes.
#include <map>
#include <set>

#include "platform/Handles.h"
#include "platform/win32/Fonts.h"
#include "tournament/TournamentDirector.h"

#include "views/common/SuitNames.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/SideWindows.h"
#include "views/win32/DoppelkopfTestTable.h"

namespace dk_table {
namespace {

constexpr int kNine = 3, kJack = 4, kQueen = 5, kKing = 6, kTen = 7, kAce = 8;
constexpr int kDiamonds = 0, kHearts = 1, kSpades = 2, kClubs = 3;

// Both Club Queens and a strong normal hand; three plain Aces.
const std::vector<int> kQueensHand = {
    Card(kClubs, kQueen),    Card(kClubs, kQueen), Card(kSpades, kQueen), Card(kHearts, kQueen),
    Card(kDiamonds, kQueen), Card(kClubs, kJack),  Card(kHearts, kTen),   Card(kDiamonds, kAce),
    Card(kDiamonds, kTen),   Card(kClubs, kAce),   Card(kSpades, kAce),   Card(kHearts, kAce)};
// One Club Queen.
const std::vector<int> kOneQueenHand = {
    Card(kClubs, kQueen),   Card(kSpades, kQueen), Card(kHearts, kJack), Card(kDiamonds, kKing),
    Card(kDiamonds, kNine), Card(kClubs, kAce),    Card(kClubs, kTen),   Card(kSpades, kAce),
    Card(kSpades, kKing),   Card(kHearts, kAce),   Card(kHearts, kKing), Card(kHearts, kNine)};
// Six Kings and six nines, two of them trumps (the Diamond nines): a throw-in and an exchange.
const std::vector<int> kKingsHand = {
    Card(kHearts, kKing), Card(kHearts, kKing), Card(kSpades, kKing),   Card(kSpades, kKing),
    Card(kClubs, kKing),  Card(kClubs, kKing),  Card(kHearts, kNine),   Card(kHearts, kNine),
    Card(kSpades, kNine), Card(kSpades, kNine), Card(kDiamonds, kNine), Card(kDiamonds, kNine)};

// ---- The reference: who plays what, by the published tournament rules ------------------------
//
// A solo goes before every other reservation, a required solo before a voluntary one, and
// among equals the first seat from the dealer's left plays. A marriage is its announcer's
// game. Without a reservation the two Club Queens make the Re party.
enum class Kind { kNone, kSolo, kRequiredSolo, kMarriage };

struct Reference {
    int declarer = -1;
    GameTypeWord bits = kWordNormal;
    std::set<int> reParty;
};

Reference TournamentGame(int dealer, const Kind kinds[4], const GameTypeWord words[4],
                         const std::uint8_t dealt[48]) {
    for (Kind wanted : {Kind::kRequiredSolo, Kind::kSolo, Kind::kMarriage})
        for (int n = 1; n <= 4; ++n) {
            const int seat = (dealer + n) % 4;
            if (kinds[seat] == wanted)
                return {seat, words[seat], {seat}};
        }
    Reference normal;
    for (int seat = 0; seat < 4; ++seat)
        for (int p = 0; p < 12; ++p)
            if (dealt[seat * 12 + p] == kClubQueen)
                normal.reParty.insert(seat);
    return normal;
}

std::set<int> ReParty(ComputerPlayer& player) {
    std::set<int> seats;
    for (int seat = 0; seat < 4; ++seat)
        if (player.seats[seat].inDeclarerParty)
            seats.insert(seat);
    return seats;
}

// ---- Scripted dialogues ------------------------------------------------------------------------

struct Dialogue {
    const char* what;
    std::vector<int> hand;
    int dealer;
    Kind kinds[4];         // the human's (seat 0) as its buttons give it
    GameTypeWord words[4]; // the computer seats' scripted words
    std::function<void(class DoppelkopfDialogueTest&)> human;
};

class DoppelkopfDialogueTest : public DoppelkopfTableTest {
  public:
    void Press(int item) {
        ASSERT_TRUE(Active(item)) << "item " << item << " is not offered";
        Click(item);
    }
    void Choose(int code, int suit = -1) {
        ChooseRow(code);
        if (suit >= 0)
            CheckRadio(suit);
        Press(kDkPlayButton);
    }
    // The reservation answered; Continue when the table offers it (the human does not deal).
    void Pass() {
        Press(kDkPassButton);
        if (Active(kDkContinueButton))
            Click(kDkContinueButton);
    }
    // A fresh table playing a normal game: nobody reserves, the computer seats play when let.
    void StartNormalGame(const std::vector<int>& hand, int dealer, bool computerMoves = false) {
        MakeTable();
        table->computerMoves = computerMoves;
        FixHands(hand, dealer);
        for (int seat = 1; seat < 4; ++seat)
            game->reservations[seat] = {true, {0, kWordNormal}};
        Deal();
        Pass();
    }
    void Reserve() {
        Press(kDkReservationButton);
        if (Active(kDkContinueButton))
            Click(kDkContinueButton);
    }
    // The hand's places (1 to 12) of the cards, each place once.
    std::vector<int> Places(const std::vector<int>& cards) {
        std::uint8_t row[12];
        game->CopyHand(row, 0);
        std::vector<int> places;
        bool used[12] = {};
        for (int card : cards)
            for (int p = 0; p < 12; ++p)
                if (row[p] == card && !used[p]) {
                    used[p] = true;
                    places.push_back(p + 1);
                    break;
                }
        EXPECT_EQ(places.size(), cards.size());
        return places;
    }
    void Script(const Dialogue& d) {
        FixHands(d.hand, d.dealer);
        for (int seat = 1; seat < 4; ++seat)
            game->reservations[seat] = {true,
                                        {d.words[seat] == kWordNormal ? 0 : 1, d.words[seat]}};
    }
};

TEST_F(DoppelkopfDialogueTest, EachDialogueLeavesTheGameTheTournamentRulesGive) {
    options.requiredSolos = 1;
    options.requiredSoloCount = 1;
    const GameTypeWord N = kWordNormal;
    const Dialogue dialogues[] = {
        {"nobody reserves",
         kOneQueenHand,
         3,
         {Kind::kNone, Kind::kNone, Kind::kNone, Kind::kNone},
         {N, N, N, N},
         [](DoppelkopfDialogueTest& t) { t.Pass(); }},
        {"the human's solo",
         kQueensHand,
         3,
         {Kind::kSolo, Kind::kNone, Kind::kNone, Kind::kNone},
         {kWordSuitSolo, N, N, N},
         [](DoppelkopfDialogueTest& t) {
             t.Reserve();
             // "Suit Solo" without a suit beeps and leaves the choice open.
             t.ChooseRow(3);
             t.Click(kDkPlayButton);
             EXPECT_EQ(t.table->phase, TablePhase::kBidding);
             t.CheckRadio(kHearts);
             t.Press(kDkPlayButton);
         }},
        {"a required solo after a voluntary one",
         kOneQueenHand,
         0,
         {Kind::kNone, Kind::kSolo, Kind::kRequiredSolo, Kind::kNone},
         {N, kWordUnterSolo, kWordOberSolo | kModSoloChoice, N},
         [](DoppelkopfDialogueTest& t) { t.Reserve(); }},
        {"a voluntary solo before a marriage, from the dealer's left",
         kOneQueenHand,
         1,
         {Kind::kNone, Kind::kMarriage, Kind::kNone, Kind::kSolo},
         {N, kWordMarriage, N, kWordKingSolo},
         [](DoppelkopfDialogueTest& t) { t.Pass(); }},
        {"the human's marriage",
         kQueensHand,
         2,
         {Kind::kMarriage, Kind::kNone, Kind::kNone, Kind::kNone},
         {kWordMarriage, N, N, N},
         [](DoppelkopfDialogueTest& t) {
             t.Reserve();
             t.Choose(2);
         }},
    };
    for (const Dialogue& d : dialogues) {
        SCOPED_TRACE(d.what);
        MakeTable();
        Script(d);
        Deal();
        d.human(*this);
        ASSERT_EQ(table->phase, TablePhase::kPlay);
        const Reference expected = TournamentGame(d.dealer, d.kinds, d.words, game->dealtCards);
        ComputerPlayer& player = *game->player;
        EXPECT_EQ(player.gameType.word & (kGameBitsMask & ~kModSoloChoice),
                  expected.bits & (kGameBitsMask & ~kModSoloChoice));
        if (expected.declarer >= 0) {
            EXPECT_EQ(player.declarer, expected.declarer);
        }
        EXPECT_EQ(ReParty(player), expected.reParty);
        EXPECT_EQ(game->exchangeSeat, -1);
    }
}

// Exchange and throw-in, which the tournament rules lack: as the table's own rules have them.
struct ExchangeCase {
    const char* what;
    std::vector<int> hand;
    int dealer, rule;
    GameTypeWord seat1Word;
    int pickUp[4];
    std::function<void(DoppelkopfDialogueTest&)> human;
    TablePhase phase;
    GameTypeWord word; // of the game object
    int exchangeSeat, partnerSeat, throwInSeat;
};

TEST_F(DoppelkopfDialogueTest, ExchangesAndThrowInsEndAsTheTableRulesSay) {
    const GameTypeWord N = kWordNormal, X = kWordNormal | kModExchange;
    const ExchangeCase cases[] = {
        {"a computer's exchange picked up by the human",
         kQueensHand,
         3,
         0,
         X,
         {-1, -1, 0, 0},
         [](DoppelkopfDialogueTest& t) {
             t.Pass();
             t.Press(kDkYesButton);
             ASSERT_EQ(t.table->phase, TablePhase::kSpecial);
             // The three plain Aces, then a trump.
             for (int place : t.Places({Card(kClubs, kAce), Card(kSpades, kAce),
                                        Card(kHearts, kAce), Card(kClubs, kQueen)}))
                 t.table->PlayCardAt(0, 0, place, 1);
             t.Press(kDkYesNoContinueButton);
         },
         TablePhase::kPlay,
         X,
         1,
         0,
         -1},
        {"the human's Yes before seats that would pick up: the human takes the cards",
         kQueensHand,
         3,
         0,
         X,
         {-1, -1, 1, 1},
         [](DoppelkopfDialogueTest& t) {
             t.Pass();
             t.Press(kDkYesButton);
             ASSERT_EQ(t.table->phase, TablePhase::kSpecial) << "the human gives cards back";
             for (int place : t.Places({Card(kClubs, kAce), Card(kSpades, kAce),
                                        Card(kHearts, kAce), Card(kClubs, kQueen)}))
                 t.table->PlayCardAt(0, 0, place, 1);
             t.Press(kDkYesNoContinueButton);
         },
         TablePhase::kPlay,
         X,
         1,
         0,
         -1},
        {"picked up by a computer",
         kQueensHand,
         0,
         0,
         X,
         {-1, -1, 1, 0},
         [](DoppelkopfDialogueTest& t) {
             t.Pass();
             t.Press(kDkYesNoContinueButton);
         },
         TablePhase::kPlay,
         X,
         1,
         2,
         -1},
        {"nobody picks up, no game",
         kQueensHand,
         3,
         0,
         X,
         {-1, -1, 0, 0},
         [](DoppelkopfDialogueTest& t) {
             t.Pass();
             t.Press(kDkNoButton);
             t.Press(kDkYesNoContinueButton);
         },
         TablePhase::kGameOver,
         kModExchange,
         1,
         -1,
         -1},
        {"nobody picks up, a normal game",
         kQueensHand,
         3,
         1,
         X,
         {-1, -1, 0, 0},
         [](DoppelkopfDialogueTest& t) {
             t.Pass();
             t.Press(kDkNoButton);
             t.Press(kDkYesNoContinueButton);
         },
         TablePhase::kPlay,
         N,
         -1,
         -1,
         -1},
        {"the human's own exchange",
         kKingsHand,
         3,
         0,
         N,
         {-1, 0, 1, 1},
         [](DoppelkopfDialogueTest& t) {
             t.Reserve();
             t.Choose(16);
         },
         TablePhase::kPlay,
         X,
         0,
         2,
         -1},
        {"the human's own exchange nobody takes, a normal game",
         kKingsHand,
         3,
         1,
         N,
         {-1, 0, 0, 0},
         [](DoppelkopfDialogueTest& t) {
             t.Reserve();
             t.Choose(16);
         },
         TablePhase::kPlay,
         N,
         -1,
         -1,
         -1},
        {"the human throws in",
         kKingsHand,
         3,
         0,
         N,
         {-1, -1, -1, -1},
         [](DoppelkopfDialogueTest& t) {
             t.Reserve();
             t.Choose(15);
         },
         TablePhase::kGameOver,
         kModThrowIn,
         -1,
         -1,
         0},
    };
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        options.exchangeRule = static_cast<std::int16_t>(c.rule);
        MakeTable();
        FixHands(c.hand, c.dealer);
        game->reservations[1] = {true, {0, c.seat1Word}};
        game->reservations[2] = game->reservations[3] = {true, {0, N}};
        std::copy(std::begin(c.pickUp), std::end(c.pickUp), game->pickUp);
        Deal();
        c.human(*this);
        EXPECT_EQ(table->phase, c.phase);
        EXPECT_EQ(game->player->gameType.word & (kGameBitsMask | kModExchange | kModThrowIn),
                  c.word);
        EXPECT_EQ(game->exchangeSeat, c.exchangeSeat);
        if (c.partnerSeat >= 0) {
            EXPECT_EQ(game->partnerSeat, c.partnerSeat);
            EXPECT_EQ(ReParty(*game->player), (std::set<int>{c.exchangeSeat, c.partnerSeat}));
        }
        EXPECT_EQ(game->throwInSeat, c.throwInSeat);
        ExpectWholeDeck();
    }
}

TEST_F(DoppelkopfDialogueTest, ARequiredSoloDueInTheLastRoundIsNamedAndNothingAsked) {
    options.requiredSolos = 1;
    options.requiredSoloCount = 1;
    options.seriesEnd = 8; // after a number of games
    options.seriesGameCount = 1;
    // Seat 1, first from the dealer's left, owes its solo: the note names it and play starts.
    MakeTable();
    FixHands(kQueensHand, 0);
    Deal();
    ASSERT_FALSE(AlertTexts().empty());
    EXPECT_EQ(AlertTexts().front().rfind("A required Solo is being played by: ", 0), 0u);
    EXPECT_EQ(table->phase, TablePhase::kPlay);
    EXPECT_EQ(game->player->declarer, 1);
    EXPECT_TRUE(words.empty()) << "nobody was asked";
    // The human owes it: straight to the game choice, which offers no marriage.
    MakeTable();
    FixHands(kQueensHand, 3);
    Deal();
    ASSERT_EQ(table->phase, TablePhase::kBidding);
    EXPECT_TRUE(Active(kDkPlayButton));
    EXPECT_EQ(std::count(std::begin(table->gameTypeRows), std::end(table->gameTypeRows), 2), 0);
    Choose(6);
    EXPECT_EQ(table->phase, TablePhase::kPlay);
    EXPECT_EQ(game->player->declarer, 0);
    EXPECT_EQ(game->player->gameType.word & kWordOberSolo, kWordOberSolo);
}

// ---- The rounds --------------------------------------------------------------------------------

TEST_F(DoppelkopfDialogueTest, TheReservationRoundAnswersSeatBySeatFromTheLeader) {
    gSettings->body.cardDelay = 3;
    gSettings->body.soundOn = 0; // GetCardDelay(1604) is then the card delay itself
    for (int dealer = 0; dealer < 4; ++dealer) {
        SCOPED_TRACE(dealer);
        MakeTable();
        FixHands(kOneQueenHand, dealer);
        for (int seat = 1; seat < 4; ++seat)
            game->reservations[seat] = {true, {0, seat == 2 ? kWordMarriage : kWordNormal}};
        words.clear();
        sounds.clear();
        waits.clear();
        Deal();
        const int leader = (dealer + 1) % 4;
        // Before the human: the seats from the leader; the human's buttons wait.
        std::vector<Word> before;
        for (int seat = leader; seat != 0; seat = (seat + 1) % 4)
            before.push_back({seat, seat == 2 ? "Reservation" : "Pass"});
        EXPECT_EQ(words, before);
        // The four-player table's own pause after "I deal!" when a computer seat deals.
        std::vector<std::uint32_t> pauses;
        if (dealer != 3)
            pauses.push_back(3 * 6 + 40);
        pauses.push_back(18);
        for (std::size_t i = 1; i < before.size(); ++i)
            pauses.push_back(18);
        EXPECT_EQ(waits, pauses) << "the card delay before the round, then between seats";
        EXPECT_TRUE(Active(kDkPassButton));
        EXPECT_FALSE(Active(kDkContinueButton));
        // The human answers; the seats after it follow with their voices.
        Click(kDkPassButton);
        std::vector<Word> all = before;
        all.push_back({0, "Pass"});
        for (int seat = 1; seat != leader && seat < 4; ++seat)
            all.push_back({seat, seat == 2 ? "Reservation" : "Pass"});
        EXPECT_EQ(words, all);
        std::vector<Sound> voices;
        for (const Word& w : all)
            if (w.seat != 0)
                voices.push_back({w.text == "Pass" ? 1603 : 1604, w.seat});
        EXPECT_EQ(sounds, voices);
        if (dealer == 0) {
            EXPECT_NE(table->phase, TablePhase::kDeal) << "the human deals: Continue at once";
        } else {
            EXPECT_TRUE(Active(kDkContinueButton));
            EXPECT_FALSE(Active(kDkPassButton));
        }
    }
}

// The yes/no and pick-up rounds as a player meets them: the voices and pauses in their order,
// the computer seats before the human with the card delay before the round, the rest after the
// human's "No", and each seat's word on its plate (a repaint may write a word again). A seat
// with no word to say (no reservation) still speaks "Yes" to the solo question and is followed
// without a pause; the pick-up round pauses between any two computer seats.
TEST_F(DoppelkopfDialogueTest, TheYesNoAndPickUpRoundsSpeakAndPauseSeatBySeat) {
    gSettings->body.cardDelay = 3;
    gSettings->body.soundOn = 0; // every answer's delay is then the card delay: 18 ticks
    std::vector<std::string> trace;
    std::map<int, std::string> plates;
    TableServices services = GetTableServices();
    services.waitTicks = [&](std::uint32_t ticks) {
        trace.push_back("wait " + std::to_string(ticks));
    };
    SetTableServices(services);
    SetEventSoundObserver([&](int event, int seat) {
        trace.push_back("sound " + std::to_string(event) + " " + std::to_string(seat));
    });
    SetSeatWordObserver([&](int seat, const char* text) { plates[seat] = text; });
    using Plates = std::map<int, std::string>;
    struct Case {
        const char* what;
        int dealer;
        GameTypeWord words[4];
        int pickUp[4];
        std::vector<std::string> round;  // after Continue: the computer seats before the human
        Plates roundPlates;
        std::vector<std::string> finish; // after the human's "No": the rest of the round
        Plates finishPlates;
    };
    const GameTypeWord N = kWordNormal;
    const Case cases[] = {
        {"do you play solo? (the human and seat 2 reserved)",
         1,
         {0, N, kWordMarriage, N},
         {-1, -1, -1, -1},
         {"wait 18", "sound 1641 2", "wait 18", "sound 1640 3"},
         {{2, "No"}},
         {"sound 1640 1"},
         {{0, "No"}}},
        {"pick up the cards? (seat 3 asks, seat 2 picks up)",
         2,
         {0, N, N, N | kModExchange},
         {-1, 0, 1, -1},
         {"wait 18", "sound 1648 3"},
         {{3, "Card Exchange"}},
         {"sound 1641 1", "wait 18", "sound 1640 2"},
         {{0, "No"}, {1, "No"}, {2, "Yes"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeTable();
        FixHands(kQueensHand, c.dealer);
        for (int seat = 1; seat < 4; ++seat) {
            game->reservations[seat] = {true, {0, c.words[seat]}};
            game->pickUp[seat] = c.pickUp[seat];
        }
        Deal();
        Press(c.words[2] == kWordMarriage ? kDkReservationButton : kDkPassButton);
        trace.clear();
        plates.clear();
        Press(kDkContinueButton);
        ASSERT_EQ(table->phase, TablePhase::kBidding);
        EXPECT_EQ(trace, c.round);
        EXPECT_EQ(plates, c.roundPlates);
        EXPECT_TRUE(Active(kDkNoButton));
        trace.clear();
        plates.clear();
        Press(kDkNoButton);
        // The pick-up ends the round at once and play starts with pauses of its own.
        const std::size_t rest = std::min(trace.size(), c.finish.size());
        EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + rest), c.finish);
        for (const auto& [seat, word] : c.finishPlates)
            EXPECT_EQ(plates[seat], word) << "seat " << seat;
    }
    EXPECT_EQ(game->partnerSeat, 2);
    EXPECT_EQ(table->phase, TablePhase::kPlay);
}

// A "Yes" to "Do you play Solo?" settles the question: nobody after the human is asked and the
// game choice follows at once.
TEST_F(DoppelkopfDialogueTest, TheHumansYesToASoloGoesStraightToItsGame) {
    options.requiredSolos = 0;
    MakeTable();
    FixHands(kQueensHand, 2); // seat 3 leads; seats 1 and 2 come after the human
    game->reservations[1] = {true, {0, kWordNormal}};
    game->reservations[2] = {true, {0, kWordMarriage}};
    game->reservations[3] = {true, {0, kWordNormal}};
    Deal();
    Press(kDkReservationButton);
    Press(kDkContinueButton);
    ASSERT_EQ(game->biddingPhase, kDkPhaseSolo);
    Press(kDkYesButton);
    EXPECT_EQ(game->biddingPhase, kDkPhaseSolo + kDkPhaseHumanNames);
    EXPECT_TRUE(Active(kDkPlayButton)) << "the game choice is offered";
}

TEST_F(DoppelkopfDialogueTest, ReservationButtonsComeBeforeTheDealWithoutAnimationsAfterItWith) {
    for (int animate : {0, 1}) {
        SCOPED_TRACE(animate);
        gSettings->body.animationOn = static_cast<std::int16_t>(animate);
        gSettings->body.soundOn = 1;
        MakeTable();
        FixHands(kOneQueenHand, 3);
        // A repaint while the cards are dealt (the window grew just before) must not paint
        // the table over a box that already stands: the prompt is drawn with it.
        int promptsWhileDealing = 0;
        SetTextRecorder([&](const DrawnText& text) {
            if (table->phase == TablePhase::kDealing && text.text == "Reservations?")
                ++promptsWhileDealing;
        });
        Deal();
        SetTextRecorder(nullptr);
        ASSERT_NE(table->buttonsAtDeal, -1) << "the deal was drawn";
        EXPECT_EQ(table->buttonsAtDeal, animate ? 0 : 1);
        EXPECT_EQ(promptsWhileDealing > 0, animate == 0);
        EXPECT_TRUE(Active(kDkPassButton));
    }
}

// Ctrl+H at the reservation question names the button that answers it: "Pass" for a plain
// hand of one Club Queen, "Reservation" with its game for six Kings and six nines (a throw-in).
TEST_F(DoppelkopfDialogueTest, TheSuggestionAtTheReservationQuestionNamesItsAnswer) {
    const struct {
        const std::vector<int>* hand;
        const char* answer;
    } cases[] = {{&kOneQueenHand, "Game: Pass"}, {&kKingsHand, "Game: Reservation ("}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        MakeTable();
        FixHands(*c.hand, 3);
        Deal();
        ASSERT_TRUE(Active(kDkPassButton)) << "the reservation question waits";
        ResetAlertRecorder();
        table->Suggest();
        ASSERT_EQ(RecordedAlerts().size(), 1u);
        EXPECT_EQ(RecordedAlerts()[0].text.rfind(c.answer, 0), 0u) << RecordedAlerts()[0].text;
        EXPECT_TRUE(Active(kDkPassButton)) << "the question still waits for the player's answer";
    }
    ResetAlertRecorder();
}

// ---- The game list -----------------------------------------------------------------------------

TEST_F(DoppelkopfDialogueTest, TheGameListOffersTheRowsTheRulesAndTheHandAllow) {
    struct Case {
        const char* what;
        std::vector<int> hand;
        std::uint32_t allowed;
        bool reserved, throwIn, exchange;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"every solo, both Club Queens",
         kQueensHand,
         0x1ffe,
         true,
         true,
         true,
         {-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"both Queens without a reservation: no marriage",
         kQueensHand,
         0x1ffe,
         false,
         true,
         true,
         {-1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"suit solos and Jacks only", kOneQueenHand, 4 | 2 | 8, true, false, false, {-1, 3, 4, 5}},
        {"throw-in and exchange for the weak hand",
         kKingsHand,
         4,
         true,
         true,
         true,
         {-1, 3, 15, 16}},
        {"neither allowed", kKingsHand, 4, true, false, false, {-1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        options.allowedGames = c.allowed;
        options.throwInAllowed = c.throwIn;
        options.cardExchange = c.exchange;
        MakeTable();
        FixHands(c.hand, 3);
        game->NewDeal(true);
        game->bids[0] = c.reserved ? kDkAnswerReservation : kDkAnswerPass;
        table->ShowGameChoice(c.reserved);
        std::vector<int> rows;
        for (std::int16_t code : table->gameTypeRows)
            if (code != -1 || rows.empty())
                rows.push_back(code);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(SendDlgItemMessageA(window, kDkGameTypesCombo, CB_GETCOUNT, 0, 0),
                  static_cast<LRESULT>(c.rows.size()));
    }
}

TEST_F(DoppelkopfDialogueTest, EachRowAndSuitReadsItsGame) {
    options.allowedGames = 0x1ffe;
    MakeTable();
    FixHands(kQueensHand, 3);
    game->NewDeal(true);
    table->ShowGameChoice(true);
    struct Case {
        int code, suit;
        GameType type; // word 0: no game
    };
    const Case cases[] = {
        {-1, -1, {4, 0}},
        {2, -1, {0, kWordMarriage}},
        {3, -1, {4, 0}}, // a suit game without its suit
        {3, kSpades, {kSpades, kWordSuitSolo}},
        {4, kClubs, {kClubs, kWordPureSuitSolo}},
        {5, -1, {4, kWordUnterSolo}},
        {6, -1, {4, kWordOberSolo}},
        {7, kDiamonds, {kDiamonds, kWordSuitUnter}},
        {8, kHearts, {kHearts, kWordSuitOber}},
        {9, -1, {4, kWordNoTrumps}},
        {10, -1, {4, kWordUnterKing}},
        {11, -1, {4, kWordOberUnter}},
        {12, -1, {4, kWordUnterOber}},
        {13, -1, {4, kWordKingSolo}},
        {14, -1, {4, kWordOberUnterKing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ChooseRow(c.code);
        const bool suitGame = c.code == 3 || c.code == 4 || c.code == 7 || c.code == 8;
        EXPECT_EQ(IsItemEnabled(window, kDkHeartButton), suitGame);
        if (c.suit >= 0)
            CheckRadio(c.suit);
        GameType read;
        EXPECT_EQ(table->ReadGameChoice(&read), c.type.word != 0);
        if (c.type.word) {
            EXPECT_EQ(read.word, c.type.word);
            EXPECT_EQ(read.trumpSuit, c.type.trumpSuit);
        }
        for (int suit = 0; suit < 4; ++suit)
            CheckItem(window, kDkDiamondButton + suit, false);
    }
}

// ---- Keys and mouse buttons --------------------------------------------------------------------

class RecordingTable : public DoppelkopfTestTable {
  public:
    void DoCommand(int command) override { commands.push_back(command); }
    std::vector<int> commands;
};

constexpr int kStepItems[] = {kDkContinueButton, kDkPassButton,  kDkReservationButton,
                              kDkDiamondButton,  kDkHeartButton, kDkSpadeButton,
                              kDkClubButton,     kDkPlayButton,  kDkYesNoContinueButton,
                              kDkNoButton,       kDkYesButton,   kDkGameTypesCombo};

class DoppelkopfInputTest : public DoppelkopfDialogueTest {
  protected:
    void UseRecordingTable() {
        gDkTable = nullptr;
        delete table;
        recording = new RecordingTable;
        table = recording;
        gDkTable = table;
        table->InitDoppelkopf(game.get(), gSettings, window, nullptr, 0, &panel_, 1);
        FixHands(kQueensHand, 3);
        game->NewDeal(true);
    }
    // The step with every item of the dialogue shown and enabled (none when off).
    void At(TablePhase phase, int step, bool itemsOn = true) {
        table->SetPhaseValue(phase);
        game->biddingPhase = static_cast<std::int16_t>(step);
        table->ShowGameChoice(false);
        for (int item : kStepItems) {
            if (itemsOn)
                ShowItem(window, item);
            else
                HideItem(window, item);
            EnableItem(window, item);
        }
        SendDlgItemMessageA(window, kDkGameTypesCombo, CB_SETCURSEL, 1, 0);
        recording->commands.clear();
    }
    RecordingTable* recording = nullptr;
};

TEST_F(DoppelkopfInputTest, EveryKeyPressesTheItemOfItsPhaseAndStep) {
    UseRecordingTable();
    // The default keys "4682vgjnfwkhpkn-+": 4 v, 5 g, 6 j, 7 n, 8 f, 9 w, 10 k, 11 h, 12 p,
    // 13 k (Clubs, after Diamonds), 15 -, 16 +.
    struct Case {
        TablePhase phase;
        int step;
        char key;
        std::vector<int> commands; // what ran
    };
    using enum TablePhase;
    const Case cases[] = {
        {kDeal, 1, 'v', {kDkReservationButton}},
        {kDeal, 1, 'g', {kDkPassButton}},
        {kDeal, 1, 'w', {kDkContinueButton}},
        {kDeal, 1, '\r', {kDkContinueButton}},
        {kDeal, 1, 3, {kDkContinueButton}},
        {kDeal, 1, 'j', {}},
        {kDeal, 1, 'f', {}},
        {kBidding, 2, 'j', {kDkYesButton}},
        {kBidding, 4, 'n', {kDkNoButton}},
        {kBidding, 32, 'w', {kDkYesNoContinueButton}},
        {kBidding, 32, '\r', {kDkYesNoContinueButton}},
        {kBidding, 2, 'v', {}},
        {kBidding, 8, 'j', {}},
        {kBidding, 8, '\r', {}},
        {kBidding, 128, 'k', {kDkDiamondButton}},
        {kBidding, 128, 'h', {kDkHeartButton}},
        {kBidding, 128, 'p', {kDkSpadeButton}},
        {kBidding, 128, 'f', {kDkPlayButton}},
        {kBidding, 128, '\r', {kDkPlayButton}},
        {kBidding, 128, '+', {kDkGameTypesCombo}},
        {kBidding, 128, '-', {kDkGameTypesCombo}},
        {kBidding, 128, 'j', {}},
        {kBidding, 130, 'w', {}},
        {kSpecial, 1, 'w', {kDkYesNoContinueButton}},
        {kSpecial, 1, '\r', {kDkYesNoContinueButton}},
        {kSpecial, 1, 'f', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.phase) << " step " << c.step << " key " << int(c.key));
        At(c.phase, c.step);
        Key(c.key);
        EXPECT_EQ(recording->commands, c.commands);
        // Hidden items take no key.
        At(c.phase, c.step, false);
        Key(c.key);
        EXPECT_TRUE(recording->commands.empty());
    }
    // The list keys step the selection one row; 'k' toggles Diamonds, not Clubs.
    At(kBidding, 128);
    Key('+');
    EXPECT_EQ(SendDlgItemMessageA(window, kDkGameTypesCombo, CB_GETCURSEL, 0, 0), 2);
    Key('-');
    Key('-');
    EXPECT_EQ(SendDlgItemMessageA(window, kDkGameTypesCombo, CB_GETCURSEL, 0, 0), 0);
    Key('k');
    EXPECT_TRUE(IsItemChecked(window, kDkDiamondButton));
    EXPECT_FALSE(IsItemChecked(window, kDkClubButton));
}

TEST_F(DoppelkopfInputTest, MouseButtonsPressTheStepsDefaultAndNo) {
    UseRecordingTable();
    struct Case {
        TablePhase phase;
        int step;
        std::vector<int> hidden; // of the shown items
        std::vector<int> right, middle;
    };
    using enum TablePhase;
    const Case cases[] = {
        {kDeal, 1, {}, {kDkReservationButton}, {kDkPassButton}},
        {kDeal, 1, {kDkReservationButton}, {kDkContinueButton}, {kDkPassButton}},
        {kBidding, 2, {kDkPassButton}, {kDkYesNoContinueButton}, {kDkNoButton}},
        {kBidding, 32, {kDkPassButton, kDkNoButton}, {kDkYesNoContinueButton}, {}},
        {kBidding, 8, {}, {}, {}},
        {kBidding, 128, {}, {kDkPlayButton}, {}},
        {kSpecial, 1, {}, {kDkYesNoContinueButton}, {}},
        {kNoGame, 1, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.phase) << " step " << c.step);
        At(c.phase, c.step);
        for (int item : c.hidden)
            HideItem(window, item);
        SendMessageA(window, WM_RBUTTONDOWN, 0, 0);
        EXPECT_EQ(recording->commands, c.right);
        recording->commands.clear();
        SendMessageA(window, WM_MBUTTONDOWN, 0, 0);
        EXPECT_EQ(recording->commands, c.middle);
    }
}

TEST_F(DoppelkopfInputTest, ARemoteAnswerForAnotherStepIsShownAndApplied) {
    MakeTable();
    FixHands(kQueensHand, 3);
    game->NewDeal(true);
    game->biddingPhase = kDkPhaseSolo;
    ResetAlertRecorder();
    table->ApplyRemoteAnswer(2, 2, kDkPhaseRequiredSolo);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_NE(RecordedAlerts()[0].text.find("backQuest"), std::string::npos);
    EXPECT_EQ(game->bids[2], kDkAnswerYes);
    table->ApplyRemoteAnswer(3, 'x', kDkPhaseSolo);
    EXPECT_EQ(game->bids[3], kDkAnswerNo);
    EXPECT_EQ(RecordedAlerts().size(), 1u) << "the current step shows nothing";
    // Flagged seats: "A" enables the step's Continue.
    table->SetPhaseValue(TablePhase::kBidding);
    ShowItem(window, kDkYesNoContinueButton);
    DisableItem(window, kDkYesNoContinueButton);
    table->ApplyRemoteAnswer(0x8001, 'A', kDkPhaseRequiredSolo);
    EXPECT_TRUE(Active(kDkYesNoContinueButton));
    game->biddingPhase = kDkPhaseReservations;
    table->ApplyRemoteAnswer(1, 1, kDkPhaseReservations);
    EXPECT_EQ(game->bids[1], kDkAnswerPass);
    table->ApplyRemoteAnswer(1, 'R', kDkPhaseReservations);
    EXPECT_EQ(game->bids[1], kDkAnswerReservation);
}

// ---- The cards given back after picking up ------------------------------------------------------

TEST_F(DoppelkopfDialogueTest, TheHumanGivesItsPlainCardsFirstAndExactlyThoseChosen) {
    MakeTable();
    FixHands(kQueensHand, 3);
    game->reservations[1] = {true, {0, kWordNormal | kModExchange}};
    game->reservations[2] = game->reservations[3] = {true, {0, kWordNormal}};
    game->pickUp[2] = game->pickUp[3] = 0;
    Deal();
    Pass();
    Click(kDkYesButton);
    ASSERT_EQ(table->phase, TablePhase::kSpecial);
    ASSERT_EQ(game->exchangeCount, 4) << "seat 1 gives its four highest trumps";
    const std::vector<int> received(game->exchangeCards, game->exchangeCards + 4);
    const std::vector<int> seat1Before = Hand(1), humanBefore = Hand(0);
    std::uint8_t row[12];
    game->CopyHand(row, 0);
    auto place = [&](int card) {
        for (int p = 0; p < 12; ++p)
            if (row[p] == card)
                return p + 1;
        return 0;
    };
    const int trump = place(Card(kClubs, kQueen));
    const int aces[] = {place(Card(kClubs, kAce)), place(Card(kSpades, kAce)),
                        place(Card(kHearts, kAce))};
    const int firstPlace = 13;
    EXPECT_EQ(table->HitTest((table->exchangePlaces[0].left + table->exchangePlaces[0].right) / 2,
                             (table->exchangePlaces[0].top + table->exchangePlaces[0].bottom) / 2),
              firstPlace);
    auto beeps = [] { return SysBeepCount(); };
    // A press that may start a drag chooses nothing.
    table->PlayCardAt(0, 0, aces[0], 0);
    EXPECT_EQ(std::count(std::begin(table->exchangeChoice), std::end(table->exchangeChoice), -1),
              4);
    // While plain cards are left: trumps and received cards are refused.
    std::uint32_t before = beeps();
    table->PlayCardAt(0, 0, trump, 1);
    table->PlayCardAt(0, 0, firstPlace, 1);
    EXPECT_EQ(beeps(), before + 2);
    for (int ace : aces)
        table->PlayCardAt(0, 0, ace, 1);
    EXPECT_FALSE(Active(kDkYesNoContinueButton));
    // Then one received card, by a click on its place; the choice is full and Continue
    // offered; a fifth beeps.
    const RECT& at = table->exchangePlaces[0];
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((at.left + at.right) / 2, (at.top + at.bottom) / 2));
    EXPECT_TRUE(Active(kDkYesNoContinueButton));
    before = beeps();
    table->PlayCardAt(0, 0, trump, 1);
    EXPECT_EQ(beeps(), before + 1);
    // Choosing a chosen card again takes it back.
    table->PlayCardAt(0, 0, firstPlace, 1);
    EXPECT_FALSE(Active(kDkYesNoContinueButton));
    table->PlayCardAt(0, 0, firstPlace + 1, 1);
    ASSERT_TRUE(Active(kDkYesNoContinueButton));
    Click(kDkYesNoContinueButton);
    ASSERT_EQ(table->phase, TablePhase::kPlay);
    // The human keeps received cards 0, 2, 3 and gives its three Aces; received card 1 stays
    // with seat 1.
    std::vector<int> human = humanBefore, seat1 = seat1Before;
    for (int card : {Card(kClubs, kAce), Card(kSpades, kAce), Card(kHearts, kAce)}) {
        human.erase(std::find(human.begin(), human.end(), card));
        seat1.push_back(card);
    }
    for (int n : {0, 2, 3}) {
        human.push_back(received[n]);
        seat1.erase(std::find(seat1.begin(), seat1.end(), received[n]));
    }
    std::sort(human.begin(), human.end());
    std::sort(seat1.begin(), seat1.end());
    EXPECT_EQ(Hand(0), human);
    EXPECT_EQ(Hand(1), seat1);
    ExpectWholeDeck();
}

// ---- Announcements -----------------------------------------------------------------------------

TEST_F(DoppelkopfDialogueTest, SauIsRefusedUnlessTheAceIsPlayableNowAndTheStrictPubRuleLoses) {
    options.diamondAcesTop = 1;
    options.announcementsOn = 1;
    // Both Diamond Aces with the human.
    std::vector<int> sauHand = kQueensHand;
    *std::find(sauHand.begin(), sauHand.end(), Card(kDiamonds, kTen)) = Card(kDiamonds, kAce);
    const std::string sorry = "Sorry.  You can't announce that!";
    auto refused = [&] {
        const auto texts = AlertTexts();
        return !texts.empty() && texts.back() == sorry;
    };
    auto playFrom = [&](int dealer) {
        MakeTable();
        FixHands(sauHand, dealer);
        for (int seat = 1; seat < 4; ++seat)
            game->reservations[seat] = {true, {0, kWordNormal}};
        Deal();
        Pass();
        ASSERT_EQ(table->phase, TablePhase::kPlay);
        ResetAlertRecorder();
    };
    // Seat 1 leads: not the human's turn, so the Ace may not go now.
    playFrom(0);
    table->Announce(6);
    EXPECT_TRUE(refused());
    EXPECT_TRUE(table->played.empty());
    EXPECT_EQ(game->diamondAcesSeat, -1);
    // The human leads; during a wait, refused; then the Sau is noted and the Ace played.
    playFrom(3);
    gWaitDepth = 1;
    table->Announce(6);
    gWaitDepth = 0;
    EXPECT_TRUE(refused());
    EXPECT_TRUE(table->played.empty());
    ResetAlertRecorder();
    table->Announce(6);
    EXPECT_FALSE(refused());
    EXPECT_EQ(game->diamondAcesSeat, 0);
    EXPECT_EQ(table->played, std::vector<int>{Card(kDiamonds, kAce)});
    // The Supersau card is not the human's: refused.
    table->Announce(7);
    EXPECT_TRUE(refused());

    // Re by F5 with a key: the human holds both Club Queens, so it is the Re party.
    playFrom(3);
    gKeyFlags.function[4] = 1;
    const int before = game->player->announcementCount;
    Key('x');
    gKeyFlags.function[4] = 0;
    ASSERT_GT(game->player->announcementCount, before);
    EXPECT_EQ(game->player->announcements[before].kind, 1);
    EXPECT_EQ(game->player->announcements[before].seat, 0);
    // A press of F5 alone: the party's next, no 90; a key typed while it is still held adds
    // nothing and plays no card.
    const int afterRe = game->player->announcementCount;
    table->PressAnnounceKey();
    ASSERT_EQ(game->player->announcementCount, afterRe + 1);
    EXPECT_EQ(game->player->announcements[afterRe].kind, 2);
    gKeyFlags.function[4] = 1;
    Key('x');
    gKeyFlags.function[4] = 0;
    EXPECT_EQ(game->player->announcementCount, afterRe + 1);
    EXPECT_TRUE(table->played.empty());
    // In the pub with the strict rule an announcement that may not be made loses the game.
    FixHands(kQueensHand, 3);
    playFrom(3);
    gStoryMode = 1;
    gSettings->body.pubState[1] = 2;
    table->Announce(7);
    ASSERT_FALSE(AlertTexts().empty());
    EXPECT_EQ(AlertTexts().back(), "You have made your bid at the wrong time and have lost.");
    EXPECT_EQ(table->gaveUp, std::vector<int>{0});
    gSettings->body.pubState[1] = 0;
    gStoryMode = 0;
}

// ---- The human's card and the menus -----------------------------------------------------------

TEST_F(DoppelkopfDialogueTest, TheDiamondAceAsksForSauOnceAndOnlyWhenItMayBeSaid) {
    options.diamondAcesTop = 1;
    std::vector<int> sauHand = kQueensHand;
    *std::find(sauHand.begin(), sauHand.end(), Card(kDiamonds, kTen)) = Card(kDiamonds, kAce);
    const std::string question = "Would you say 'Sau'??";
    struct Case {
        int answer;       // to the question
        int sauSeat;      // afterwards
    };
    for (const Case& c : {Case{kAnswerOk, 0}, Case{kAnswerCancel, -1}}) {
        SCOPED_TRACE(c.answer);
        StartNormalGame(sauHand, 3);
        ASSERT_EQ(table->phase, TablePhase::kPlay);
        ResetAlertRecorder();
        ScriptAlertAnswers({c.answer});
        bool redraw = false;
        EXPECT_TRUE(table->DoppelkopfTablePane::HumanPlaysCard(Card(kDiamonds, kAce), &redraw,
                                                               false));
        ASSERT_FALSE(AlertTexts().empty());
        EXPECT_EQ(AlertTexts().front(), question);
        EXPECT_EQ(game->diamondAcesSeat, c.sauSeat);
        EXPECT_EQ(game->GetTrickCard(0), Card(kDiamonds, kAce));
    }
    // A card out of turn asks nothing and stays in the hand.
    StartNormalGame(sauHand, 0);
    ResetAlertRecorder();
    bool redraw = true;
    EXPECT_FALSE(
        table->DoppelkopfTablePane::HumanPlaysCard(Card(kDiamonds, kAce), &redraw, false));
    EXPECT_FALSE(redraw);
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_EQ(game->diamondAcesSeat, -1);
}

TEST_F(DoppelkopfDialogueTest, ACardNotFollowingSuitStaysOrUnderTheRuleEndsTheGame) {
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        options.misplayLoses = static_cast<std::int16_t>(rule);
        StartNormalGame(kQueensHand, 0, true);
        ASSERT_EQ(table->phase, TablePhase::kPlay);
        // Seats 1 to 3 have played; the human is to follow.
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_NE(game->GetTrickCard(seat), 0) << "seat " << seat;
        EXPECT_NE(table->turnStartTick, 0);
        int wrong = 0;
        for (int card : Hand(0))
            if (game->player->IsLegalCard(0, card) != 1)
                wrong = card;
        ASSERT_NE(wrong, 0) << "the hand follows suit with every card";
        ResetAlertRecorder();
        bool redraw = true;
        EXPECT_FALSE(table->DoppelkopfTablePane::HumanPlaysCard(wrong, &redraw, false));
        ASSERT_FALSE(AlertTexts().empty());
        if (rule) {
            EXPECT_EQ(AlertTexts().back(),
                      "Since you've not followed suit, the remaining tricks go to your "
                      "opponent(s).");
            EXPECT_EQ(table->phase, TablePhase::kGameOver);
        } else {
            EXPECT_EQ(AlertTexts().back(), "This card cannot be played. You must follow suit!");
            EXPECT_EQ(table->phase, TablePhase::kPlay);
            EXPECT_EQ(game->GetTrickCard(0), 0);
            EXPECT_EQ(Hand(0).size(), 12u);
        }
    }
}

TEST_F(DoppelkopfDialogueTest, MenuItemsFollowThePhaseAndTheAnnouncementsTheirOrder) {
    HMENU menu = CreateMenu();
    std::vector<int> ids = {704};
    for (auto [first, last] : {std::pair{1201, 1211}, std::pair{1301, 1309},
                               std::pair{1402, 1414}, std::pair{1601, 1624}})
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    for (int id : ids)
        AppendMenuA(menu, MF_STRING, id, "item");
    HMENU kept = GetMenu(gMainWindow);
    SetMenu(gMainWindow, menu);
    auto on = [&](int id) { return !(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED); };
    options.announcementsOn = 1;
    options.allowedGames = kWordSuitSolo | kWordUnterSolo | kWordNoTrumps;
    // Choosing the game: the previews of the allowed types only, no announcement, no hints.
    MakeTable();
    FixHands(kQueensHand, 3);
    for (int seat = 1; seat < 4; ++seat)
        game->reservations[seat] = {true, {0, kWordNormal}};
    Deal();
    table->UpdateMenus();
    for (int id = 1601; id <= 1624; ++id) {
        const bool allowed = (id >= 1601 && id <= 1604) || id == 1609 || id == 1619;
        EXPECT_EQ(on(id), allowed) << id;
    }
    // The preview items read as the table names the games, with the suit names in use.
    auto label = [&](int id) {
        char text[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND);
        return std::string(text);
    };
    auto suitName = [](int suit) {
        char text[256] = {};
        GetSuitName(suit, text);
        return std::string(text);
    };
    EXPECT_EQ(label(1601), suitName(0) + "-Solo");
    EXPECT_EQ(label(1606), "Pure " + suitName(1) + "-Solo");
    EXPECT_EQ(label(1609), "Jacks Solo");
    EXPECT_EQ(label(1614), suitName(3) + " Jacks Solo");
    EXPECT_EQ(label(1617), suitName(2) + " Queens Solo");
    EXPECT_EQ(label(1624), "Q-J-K Solo");
    for (int id : {1301, 1302, 1303, 1304, 1305, 1306, 1308, 1309, 1407})
        EXPECT_FALSE(on(id)) << id;
    EXPECT_TRUE(on(1405));
    EXPECT_TRUE(on(704));
    // Play, the human of the Re party (both Club Queens): Re, then no 90 to Schwarz; never
    // Contra. After Re the party goes on from no 90.
    Pass();
    ASSERT_EQ(table->phase, TablePhase::kPlay);
    table->UpdateMenus();
    const int published[] = {1302, 1303, 1304, 1305, 1306};
    for (int id : published)
        EXPECT_TRUE(on(id)) << id;
    EXPECT_FALSE(on(1301));
    EXPECT_TRUE(on(1407));
    for (int id = 1601; id <= 1624; ++id)
        EXPECT_FALSE(on(id)) << id;
    table->Announce(1);
    table->UpdateMenus();
    EXPECT_FALSE(on(1302));
    EXPECT_TRUE(on(1303));
    // The room: no game items but the way back; leaving: nothing of the game or windows.
    table->SetPhaseValue(TablePhase::kRoom);
    table->UpdateMenus();
    for (int id : {1201, 1204, 1207, 1210, 1301, 1302, 1303, 1403, 1405, 1414})
        EXPECT_FALSE(on(id)) << id;
    EXPECT_TRUE(on(1211));
    table->SetPhaseValue(TablePhase::kLeaving);
    EnableMenuItem(menu, 1402, MF_BYCOMMAND | MF_ENABLED);
    table->UpdateMenus();
    for (int id : {1201, 1205, 1211, 1402, 1405, 1414})
        EXPECT_FALSE(on(id)) << id;
    // Outside the story the series windows have nothing to show without the director's series;
    // in a league the director runs, its pairings (game days, rounds) and standings open.
    table->SetPhaseValue(TablePhase::kNoGame);
    table->UpdateMenus();
    for (int id : {1408, 1409, 1410, 1411})
        EXPECT_FALSE(on(id)) << id;
    TournamentDirector* const savedDirector = gDirector;
    TournamentDirector director;
    gDirector = &director;
    director.series.seriesMode = kLeagueMode;
    director.series.pairingCount = 12;
    director.lists.List(kPairingList) = NewHandle(2);
    director.lists.List(kStandingsList) = NewHandle(2);
    gDirectorRunsTables = 1;
    for (int slot : {kPairingsSlot, kLeagueTableSlot, kTournamentSlot})
        SetScorePaneMaker(slot, [](GameKind, HWND) -> ScoreSheetPane* { return nullptr; });
    table->UpdateMenus();
    EXPECT_TRUE(on(1408));
    EXPECT_TRUE(on(1409));
    EXPECT_TRUE(on(1410));
    EXPECT_FALSE(on(1411));
    gDirectorRunsTables = 0;
    DisposeHandle(director.lists.List(kPairingList));
    director.lists.List(kPairingList) = nullptr;
    for (int slot : {kPairingsSlot, kLeagueTableSlot, kTournamentSlot})
        SetScorePaneMaker(slot, nullptr);
    DisposeHandle(director.lists.List(kStandingsList));
    director.lists.List(kStandingsList) = nullptr;
    gDirector = savedDirector;
    SetMenu(gMainWindow, kept);
    DestroyMenu(menu);
}

// ---- Words and voices --------------------------------------------------------------------------

TEST_F(DoppelkopfDialogueTest, EachStepWritesAndSpeaksTheSeatsAnswer) {
    struct Case {
        int step;
        GameTypeWord value; // seat 2's
        const char* word;   // "" none
        int sound;          // of the step's voice, 0 none
    };
    const Case cases[] = {
        {1, kWordNormal, "Pass", 1603},
        {1, kWordMarriage, "Reservation", 1604},
        {1, kWordKingSolo, "Reservation", 1604},
        {2, kWordNormal, "", 1641},
        {2, kWordOberSolo | kModSoloChoice, "Yes", 1640},
        {2, kWordMarriage, "No", 1641},
        {4, kWordUnterSolo, "Yes", 1640},
        {4, kWordMarriage, "No", 1641},
        {4, kWordNormal | kModExchange, "No", 1641},
        {4, kModThrowIn, "No", 1641},
        {8, kWordMarriage, "Marriage", 0},
        {8, kWordNormal, "", 0},
    };
    MakeTable();
    FixHands(kQueensHand, 3);
    game->NewDeal(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " value " << c.value);
        game->biddingPhase = static_cast<std::int16_t>(c.step);
        game->reservations[2] = {true, {0, c.value}};
        game->GetSeatReservation(2); // the seat answers; the table only reads its word
        words.clear();
        sounds.clear();
        table->DrawSeatWord(2);
        if (c.step == 1)
            table->Voices().SayReservation(2);
        else if (c.step == 2)
            table->Voices().SayRequiredSolo(2);
        else if (c.step == 4)
            table->Voices().SaySolo(2);
        const std::vector<Word> word =
            c.word[0] ? std::vector<Word>{{2, c.word}} : std::vector<Word>{};
        const std::vector<Sound> sound =
            c.sound ? std::vector<Sound>{{c.sound, 2}} : std::vector<Sound>{};
        EXPECT_EQ(words, word);
        EXPECT_EQ(sounds, sound);
    }
    // The pick-up step: the seat that asked, then the answers.
    game->biddingPhase = kDkPhaseExchange;
    game->exchangeSeat = 1;
    for (int seat = 1; seat < 4; ++seat)
        game->reservations[seat] = {true, {0, kWordNormal}};
    game->bids[2] = kDkAnswerYes;
    game->bids[3] = kDkAnswerNo;
    words.clear();
    for (int seat = 1; seat < 4; ++seat)
        table->DrawSeatWord(seat);
    EXPECT_EQ(words, (std::vector<Word>{{1, "Card Exchange"}, {2, "Yes"}, {3, "No"}}));
}

// ---- Layout ------------------------------------------------------------------------------------

TEST_F(DoppelkopfDialogueTest, GroupsLieInsideTheirBoxesAtEverySize) {
    auto rectOf = [&](int item) {
        RECT rect;
        GetItemRectInClient(window, item, &rect);
        return rect;
    };
    auto inside = [](const RECT& in, const RECT& box) {
        return in.left >= box.left && in.top >= box.top && in.right <= box.right &&
               in.bottom <= box.bottom;
    };
    auto apart = [](const RECT& a, const RECT& b) {
        RECT both;
        return !IntersectRect(&both, &a, &b);
    };
    for (int size : {0, 1, 2}) {
        SCOPED_TRACE(size);
        MakeTable();
        UseTableSize(size);
        FixHands(kQueensHand, 3);
        game->NewDeal(true);
        RECT bid, choice, play;
        table->GetBidBoxRect(&bid);
        table->GetChoiceBoxRect(&choice);
        table->GetPlayArea(&play);
        struct Group {
            std::function<void()> show;
            const RECT& box;
            std::vector<int> items;
        };
        const Group groups[] = {
            {[&] { table->ShowReservationButtons(true); },
             bid,
             {kDkReservationPromptItem, kDkPassButton, kDkReservationButton, kDkContinueButton}},
            {[&] { table->ShowSoloButtons(); },
             bid,
             {kDkYesNoPromptItem, kDkYesButton, kDkNoButton, kDkYesNoContinueButton}},
            {[&] { table->ShowGameChoice(true); },
             choice,
             {kDkChoicePromptItem, kDkGameTypesCombo, kDkPlayButton, kDkDiamondButton,
              kDkHeartButton, kDkSpadeButton, kDkClubButton}},
        };
        for (const Group& g : groups) {
            g.show();
            for (std::size_t i = 0; i < g.items.size(); ++i) {
                const RECT r = rectOf(g.items[i]);
                EXPECT_TRUE(inside(r, g.box)) << "item " << g.items[i];
                for (const RECT& card : table->ownCardRects)
                    EXPECT_TRUE(apart(r, card)) << "item " << g.items[i] << " covers a card";
                for (std::size_t j = i + 1; j < g.items.size(); ++j)
                    EXPECT_TRUE(apart(r, rectOf(g.items[j])))
                        << g.items[i] << " and " << g.items[j];
            }
        }
        // Twelve cards, in at most two rows, inside the window.
        std::set<LONG> rows;
        RECT client;
        GetClientRect(window, &client);
        for (const RECT& card : table->ownCardRects) {
            EXPECT_TRUE(inside(card, client));
            rows.insert(card.top);
        }
        EXPECT_LE(rows.size(), 2u);
        // The prompts' texts lie in their boxes, the seats' words on their plates.
        std::vector<DrawnText> drawn;
        SetTextRecorder([&](const DrawnText& text) { drawn.push_back(text); });
        auto drawnBox = [&](const char* text) {
            for (const DrawnText& d : drawn)
                if (d.text == text)
                    return d.box;
            ADD_FAILURE() << "\"" << text << "\" was not drawn";
            return RECT{0, 0, 0, 0};
        };
        struct Prompt {
            int step;
            const char* text;
            const RECT& box;
        };
        for (const Prompt& p :
             {Prompt{1, "Reservations?", bid}, Prompt{4, "Do you play Solo?", bid},
              Prompt{32, "Pick up the cards?", bid}, Prompt{128, "What do you play?", choice}}) {
            drawn.clear();
            game->biddingPhase = static_cast<std::int16_t>(p.step);
            table->DrawBidding();
            EXPECT_TRUE(inside(drawnBox(p.text), p.box)) << p.text;
        }
        // The longest word, "Card Exchange", too: every line of it on the plate.
        for (int step : {kDkPhaseReservations, kDkPhaseExchange}) {
            game->biddingPhase = static_cast<std::int16_t>(step);
            for (int seat = 1; seat < 4; ++seat) {
                SCOPED_TRACE(step);
                drawn.clear();
                table->transientBoxCount = 0;
                game->exchangeSeat = static_cast<std::int16_t>(seat);
                game->GetSeatReservation(seat);
                table->DrawSeatWord(seat);
                ASSERT_GT(table->transientBoxCount, 0);
                // The plate the word went on, kept to be cleared with the trick.
                const RECT plate = table->transientBoxes[table->transientBoxCount - 1];
                ASSERT_FALSE(drawn.empty());
                std::string shown;
                for (const DrawnText& d : drawn) {
                    EXPECT_TRUE(inside(d.box, plate)) << "seat " << seat << " " << d.text;
                    shown += (shown.empty() ? "" : " ") + d.text;
                }
                if (step == kDkPhaseExchange) {
                    EXPECT_EQ(shown, "Card Exchange");
                }
                for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
                    EXPECT_TRUE(apart(drawn[i].box, drawn[i + 1].box)) << "lines overlap";
            }
        }
        game->exchangeSeat = -1;
        game->biddingPhase = kDkPhaseReservations;
        SetTextRecorder(nullptr);
        for (const RECT& place : table->exchangePlaces) {
            EXPECT_TRUE(inside(place, play));
            for (const RECT& card : table->ownCardRects)
                EXPECT_TRUE(apart(place, card));
        }
    }
}

} // namespace
} // namespace dk_table
