// The Schafkopf bidding rounds: the seats asked in turn from the leader with the person where it
// sits, the answers a person is offered in each question, answers out of turn or not offered
// refused without a trace, and the computer-only bidding through the rounds giving exactly the
// bids, game and declarer of the controller's whole-bidding path.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "SchafkopfControllerTable.h"
#include "SchafkopfReference.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfRounds.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

using skref::Card;

struct RoundsTable : schafkopf_test::ControllerTable {
    using ControllerTable::ControllerTable;

    // Hands holding the named cards, filled from the rest of the deck in order; the dealer
    // given, so the seat after it leads.
    void DealWith(std::vector<std::vector<int>> hands, int dealer) {
        std::vector<int> rest;
        for (int card : skref::Game{options.trumpSuit, 1, options.shortDeck != 0}.Deck()) {
            bool given = false;
            for (const auto& hand : hands)
                given = given || std::find(hand.begin(), hand.end(), card) != hand.end();
            if (!given)
                rest.push_back(card);
        }
        std::memset(table->dealtCards, 0, sizeof table->dealtCards);
        for (int seat = 0; seat < 4; ++seat) {
            while (hands[seat].size() < 8) {
                hands[seat].push_back(rest.front());
                rest.erase(rest.begin());
            }
            for (std::size_t p = 0; p < 8; ++p)
                table->dealtCards[seat * 12 + p] = static_cast<std::uint8_t>(hands[seat][p]);
        }
        table->dealer = dealer;
        table->NewDeal(true);
    }

    // What an answer refused must leave as it was.
    struct Snapshot {
        std::array<int, 4> bids{};
        int phase = 0, first = 0, pot = 0, human = 0;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        Snapshot s;
        for (int seat = 0; seat < 4; ++seat)
            s.bids[seat] = table->bids[seat];
        s.phase = table->biddingPhase;
        s.first = table->firstPlayerSeat;
        s.pot = table->Game()->potUnits;
        s.human = static_cast<int>(table->humanGameType.word);
        return s;
    }
};

// A Call Game hand for seat 0: two Obers, Herz trumps, Gras and Eichel without their Aces.
const std::vector<int> kCallHand = {Card(3, 'O'), Card(2, 'O'), Card(1, 'U'), Card(1, 'A'),
                                    Card(1, 'K'), Card(2, '7'), Card(3, '8'), Card(3, '9')};

bool Offers(const std::vector<FourSeatMove>& moves, const FourSeatMove& move) {
    return std::any_of(moves.begin(), moves.end(), [&](const FourSeatMove& m) {
        return m.kind == move.kind && m.value == move.value && m.suit == move.suit &&
               m.seat == move.seat;
    });
}

TEST(SchafkopfRounds, AskingGoesFromTheLeaderWithThePersonInItsPlace) {
    // Dealer 1: seat 2 leads, the person (seat 0) answers third, seat 1 (the dealer) last.
    RoundsTable t(2);
    t.options.withPot = 1;
    t.DealWith({kCallHand, {}, {}, {}}, 1);
    SchafkopfRounds rounds(t.table.get());
    EXPECT_EQ(rounds.SeatToMove(), -1) << "nobody is asked before the question is put";
    rounds.StartQuestion();
    EXPECT_EQ(rounds.SeatOrder(), (std::array<int, 4>{2, 3, 0, 1}));
    std::vector<FourSeatEvent> events;
    // A computer seat's answer is its own: no move of it comes through the door.
    ASSERT_EQ(rounds.SeatToMove(), 2);
    EXPECT_TRUE(rounds.LegalMoves(2).empty());
    EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(2, kBidNo), events));
    EXPECT_EQ(t.table->bids[2], kBidNotAsked);
    std::vector<int> asked;
    while (rounds.IsComputerSeat(rounds.SeatToMove())) {
        asked.push_back(rounds.SeatToMove());
        ASSERT_TRUE(rounds.PlayComputerMove(events));
    }
    EXPECT_EQ(asked, (std::vector<int>{2, 3}));
    ASSERT_EQ(rounds.SeatToMove(), 0);
    EXPECT_FALSE(rounds.PlayComputerMove(events)) << "the person's answer is not the computer's";
    for (int seat : {2, 3})
        EXPECT_NE(t.table->bids[seat], kBidNotAsked);
    EXPECT_EQ(t.table->bids[1], kBidNotAsked);

    // The person does not deal: "I play" and No, no "Stock".
    const auto moves = rounds.LegalMoves(0);
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_TRUE(Offers(moves, FourSeatMove::Answer(0, kBidIPlay)));
    EXPECT_TRUE(Offers(moves, FourSeatMove::Answer(0, kBidNo)));
    EXPECT_TRUE(rounds.LegalMoves(1).empty()) << "seat 1 is not to move";

    // Refused, and nothing changes: another seat's answer, a word of another question, Stock.
    const auto before = t.Take();
    for (const FourSeatMove& move :
         {FourSeatMove::Answer(1, kBidNo), FourSeatMove::Answer(0, kBidGood),
          FourSeatMove::Answer(0, kBidStock), FourSeatMove::Answer(0, kBidYes),
          FourSeatMove::Choice(0, 4, 2)}) {
        EXPECT_FALSE(rounds.IsLegal(move));
        EXPECT_FALSE(rounds.Apply(move, events));
    }
    EXPECT_TRUE(t.Take() == before);
    EXPECT_EQ(rounds.SeatToMove(), 0);

    events.clear();
    ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, kBidNo), events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, FourSeatEventKind::kAnswered);
    EXPECT_EQ(t.table->bids[0], kBidNo);
    ASSERT_EQ(rounds.SeatToMove(), 1);
    events.clear();
    ASSERT_TRUE(rounds.PlayComputerMove(events));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].seat, 1);
    EXPECT_EQ(events[1].kind, FourSeatEventKind::kRoundOver);
    EXPECT_EQ(events[1].value, kPhaseAsking);
    EXPECT_EQ(rounds.SeatToMove(), -1);
    EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(0, kBidIPlay), events)) << "answered once";
}

TEST(SchafkopfRounds, TheDealerIsOfferedStockAndPaysIntoThePot) {
    RoundsTable t(2);
    t.options.withPot = 1;
    t.DealWith({{}, {}, {}, {}}, 0); // seat 1 leads, the person answers last
    SchafkopfRounds rounds(t.table.get());
    rounds.StartQuestion();
    std::vector<FourSeatEvent> events;
    while (rounds.PlayComputerMove(events)) {
    }
    ASSERT_EQ(rounds.SeatToMove(), 0);
    EXPECT_TRUE(Offers(rounds.LegalMoves(0), FourSeatMove::Answer(0, kBidStock)));
    const int pot = t.Game().potUnits;
    ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, kBidStock), events));
    EXPECT_EQ(t.table->bids[0], kBidStock);
    EXPECT_EQ(t.Game().potUnits, pot + 1);
    EXPECT_EQ(rounds.SeatToMove(), -1);
}

TEST(SchafkopfRounds, ThePersonCallsOnlyAnAceItMayCall) {
    // All pass with forced games: the Eichel-Ober holder (the person) must call an Ace.
    RoundsTable t(2, 1);
    t.DealWith({kCallHand, {}, {}, {}}, 3);
    for (int seat = 0; seat < 4; ++seat)
        t.table->SetBid(seat, kBidNo);
    SchafkopfRounds rounds(t.table.get());
    std::vector<FourSeatEvent> events;
    rounds.StartQuestion();
    ASSERT_TRUE(rounds.NextQuestion(events));
    ASSERT_EQ(rounds.Question(), kPhaseCallAce);
    ASSERT_EQ(rounds.SeatToMove(), 0);
    // Gras and Eichel: held without their Aces; no Schellen card, and Herz is trumps.
    const auto moves = rounds.LegalMoves(0);
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_TRUE(Offers(moves, FourSeatMove::Choice(0, kWordNormal, 2)));
    EXPECT_TRUE(Offers(moves, FourSeatMove::Choice(0, kWordNormal, 3)));
    const auto before = t.Take();
    EXPECT_FALSE(rounds.Apply(FourSeatMove::Choice(0, kWordNormal, 0), events));
    EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(0, kAnswerSecretSolo), events))
        << "playing alone is for two-card partners";
    EXPECT_TRUE(t.Take() == before);
    ASSERT_TRUE(rounds.Apply(FourSeatMove::Choice(0, kWordNormal, 3), events));
    EXPECT_EQ(rounds.SeatToMove(), -1);
    ASSERT_TRUE(rounds.NextQuestion(events));
    EXPECT_FALSE(rounds.IsBidding());
    ASSERT_TRUE(rounds.StartPlay());
    EXPECT_EQ(t.Game().calledSuit, 3);
    EXPECT_EQ(t.Game().partyLists[0], 0);
}

// "I play" is offered only with a game to name after it: the Call Game while nobody before said
// "I play" and the person can call an Ace, else a solo the rules allow. Four persons, seat 2
// leading; seat 2 says "I play" or passes, seat 3 passes, then the person at seat 0 answers.
TEST(SchafkopfRounds, IPlayIsOfferedOnlyWithAGameToName) {
    // Only trumps and Herz: no suit to call an Ace in.
    const std::vector<int> kNoCall = {Card(3, 'O'), Card(2, 'O'), Card(1, 'O'), Card(0, 'O'),
                                      Card(1, 'A'), Card(1, 'K'), Card(1, '9'), Card(1, '8')};
    const struct {
        const char* what;
        std::int32_t allowed;
        bool toutGames;
        bool callable;
        bool otherPlays;
        bool offered;
    } cases[] = {
        {"no solo allowed, the Call Game open", 0, false, true, false, true},
        {"no solo allowed, another said I play", 0, false, true, true, false},
        {"no solo allowed, no Ace to call", 0, false, false, false, false},
        {"the Wenz allowed, another said I play", 8, false, true, true, true},
        {"the Beg allowed, no Ace to call", 128, false, false, false, true},
        {"no solo allowed but Tout games: You", 0, true, false, true, true},
        {"every game allowed", 0x1FFF, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoundsTable t(2);
        t.options.allowedGames = c.allowed;
        t.options.toutGames = c.toutGames ? 1 : 0;
        t.DealWith({c.callable ? kCallHand : kNoCall, {}, {}, {}}, 1);
        std::memset(t.table->seatIsComputer, 0, sizeof t.table->seatIsComputer);
        SchafkopfRounds rounds(t.table.get());
        rounds.StartQuestion();
        std::vector<FourSeatEvent> events;
        ASSERT_EQ(rounds.SeatToMove(), 2);
        ASSERT_TRUE(
            rounds.Apply(FourSeatMove::Answer(2, c.otherPlays ? kBidIPlay : kBidNo), events));
        ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(3, kBidNo), events));
        ASSERT_EQ(rounds.SeatToMove(), 0);
        EXPECT_EQ(Offers(rounds.LegalMoves(0), FourSeatMove::Answer(0, kBidIPlay)), c.offered);
        EXPECT_TRUE(Offers(rounds.LegalMoves(0), FourSeatMove::Answer(0, kBidNo)));
        const auto before = t.Take();
        EXPECT_EQ(rounds.Apply(FourSeatMove::Answer(0, kBidIPlay), events), c.offered);
        if (!c.offered) {
            EXPECT_TRUE(t.Take() == before) << "a refused I play changes nothing";
        }
    }
}

TEST(SchafkopfRounds, TheRequiredSoloIsAskedOfAPersonWhoOwesOne) {
    // Seats 0 and 2 said "I play" with required solos on; seat 1 leads.
    for (const bool owes : {true, false}) {
        SCOPED_TRACE(owes);
        RoundsTable t(2);
        t.options.requiredSolo = 1;
        t.options.requiredSoloCount = 1;
        // Only the person may owe one: no computer seat plays a required solo now.
        for (int seat = 0; seat < 4; ++seat)
            t.table->soloCounts[seat] = seat == 0 && owes ? 0 : 1;
        t.DealWith({kCallHand, {}, {}, {}}, 0);
        for (int seat = 0; seat < 4; ++seat)
            t.table->SetBid(seat, seat == 0 || seat == 2 ? kBidIPlay : kBidNo);
        t.table->StepBidding(0);
        ASSERT_EQ(t.table->biddingPhase, kPhaseRequiredSolo);
        SchafkopfRounds rounds(t.table.get());
        rounds.StartQuestion();
        std::vector<FourSeatEvent> events;
        while (rounds.PlayComputerMove(events)) {
        }
        ASSERT_FALSE(rounds.IsRoundStopped());
        ASSERT_EQ(rounds.SeatToMove(), 0);
        EXPECT_EQ(rounds.OwesRequiredSolo(0), owes);
        EXPECT_FALSE(rounds.OwesRequiredSolo(1)) << "seat 1 owes none and passed";
        const auto moves = rounds.LegalMoves(0);
        if (owes) {
            EXPECT_EQ(moves.size(), 2u);
            EXPECT_TRUE(Offers(moves, FourSeatMove::Answer(0, kBidYes)));
            EXPECT_TRUE(Offers(moves, FourSeatMove::Answer(0, kBidNoRequiredSolo)));
            ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, kBidYes), events));
            EXPECT_TRUE(rounds.IsRoundStopped());
            for (int seat = 1; seat < 4; ++seat)
                EXPECT_EQ(t.table->bids[seat], kBidNo) << "a Yes makes every other seat pass";
        } else {
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_TRUE(Offers(moves, FourSeatMove::Answer(0, kAnswerNone)));
            EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(0, kBidYes), events));
            ASSERT_TRUE(rounds.Apply(FourSeatMove::Answer(0, kAnswerNone), events));
            EXPECT_EQ(t.table->bids[0], kBidIPlay) << "letting the question pass answers nothing";
        }
    }
}

// The person's answers, chosen at random from those offered, through every question until
// play starts: every offered answer is taken, every seat answers in the order from the leader,
// with two-card partners the first "I play" ends the asking, and in the naming questions a
// computer seat takes the play exactly when its game outranks every game named before it.
TEST(SchafkopfRounds, RandomDialoguesKeepTheOrderAndTheRules) {
    std::mt19937 random(104);
    int namings = 0, takeovers = 0;
    for (int deal = 0; deal < 600; ++deal) {
        SCOPED_TRACE(deal);
        const int mode = static_cast<int>(random() % 3);
        RoundsTable t(mode, static_cast<int>(random() % 4));
        t.options.withSuitSolo = static_cast<std::int16_t>(random() % 2);
        t.options.requiredSolo = static_cast<std::int16_t>(random() % 3 == 0);
        t.options.toutGames = static_cast<std::int16_t>(random() % 2);
        t.options.withPot = static_cast<std::int16_t>(random() % 2);
        // Now and then no solo allowed, or one alone: a person who says "I play" must still
        // have a game to name or give way.
        const std::int32_t alone = std::int32_t{1} << (random() % 13);
        t.options.allowedGames = random() % 3 == 0 ? 0 : random() % 2 ? alone : 0x1FFF;
        t.table->dealer = static_cast<int>(random() % 4);
        SeedRandom(static_cast<std::uint32_t>(random()));
        t.table->NewDeal(false);
        SchafkopfRounds rounds(t.table.get());
        std::vector<FourSeatEvent> events;
        for (int step = 0; rounds.IsBidding() && step < 20; ++step) {
            rounds.StartQuestion();
            const int question = rounds.Question();
            const auto order = rounds.SeatOrder();
            for (int n = 0; rounds.SeatToMove() >= 0; ++n) {
                const int seat = rounds.SeatToMove();
                if (question != kPhaseCallAce) {
                    ASSERT_EQ(seat, order[n]) << "question " << question;
                }
                if (rounds.IsComputerSeat(seat)) {
                    const bool naming = (question == kPhaseNameGame || question == kPhaseNamed ||
                                         question == kPhaseWait) &&
                                        t.table->bids[seat] == kBidIPlay && rounds.MayNameNow(seat);
                    const bool takes = naming && rounds.WouldTakePlay(seat);
                    const int bidBefore = t.table->bids[seat];
                    events.clear();
                    ASSERT_TRUE(rounds.PlayComputerMove(events));
                    // A seat that passed (or was never asked) names nothing.
                    if (question != kPhaseAsking && question != kPhaseRequiredSolo &&
                        (bidBefore == kBidNo || bidBefore == kBidNotAsked)) {
                        EXPECT_EQ(t.table->bids[seat], bidBefore);
                        EXPECT_EQ(events[0].kind, FourSeatEventKind::kAnswered);
                    }
                    if (naming) {
                        ++namings;
                        takeovers += takes;
                        EXPECT_EQ(events[0].kind, takes ? FourSeatEventKind::kGameChosen
                                                        : FourSeatEventKind::kAnswered);
                        EXPECT_EQ(t.table->bids[seat], takes ? kBidIPlay : kBidGood);
                    }
                    continue;
                }
                const auto moves = rounds.LegalMoves(seat);
                ASSERT_FALSE(moves.empty()) << "question " << question;
                const auto before = t.Take();
                EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(seat, 9999), events));
                EXPECT_TRUE(t.Take() == before);
                ASSERT_TRUE(rounds.Apply(moves[random() % moves.size()], events));
            }
            if (question == kPhaseAsking && mode == 1) {
                // The first "I play" ends the asking: nobody after it was asked.
                bool played = false;
                for (int seat : order) {
                    if (played) {
                        EXPECT_EQ(t.table->bids[seat], kBidNotAsked);
                    }
                    played = played || t.table->bids[seat] == kBidIPlay;
                }
            }
            rounds.NextQuestion(events);
        }
        ASSERT_FALSE(rounds.IsBidding()) << "the bidding ends";
        rounds.StartPlay();
    }
    EXPECT_GT(namings, 50);
    EXPECT_GT(takeovers, 5);
    EXPECT_LT(takeovers, namings);
}

// What the bidding of a deal left: the answers, the game, the declarer and the parties.
struct BidOutcome {
    bool plays = false;
    std::array<int, 4> bids{}, parties{}, soloCounts{};
    int phase = 0, first = 0, declarer = 0, called = 0, pot = 0;
    GameType game{}, human{};
    bool operator==(const BidOutcome& o) const {
        return plays == o.plays && bids == o.bids && parties == o.parties &&
               soloCounts == o.soloCounts && phase == o.phase && first == o.first &&
               declarer == o.declarer && called == o.called && pot == o.pot &&
               game.word == o.game.word && game.trumpSuit == o.game.trumpSuit &&
               human.word == o.human.word && human.trumpSuit == o.human.trumpSuit;
    }
};

// The director's asking as the controller's own operations, in the order the director has
// always taken them: every seat from the one after the dealer weighs its hand and answers, the
// bidding steps once and play starts. False for a void deal.
bool AskEverySeat(SchafkopfController& table) {
    table.OpenComputerBidding();
    for (int n = 0; n < 4; ++n) {
        int suit = 0;
        table.EvaluateAndBid((table.dealer + 1 + n) % 4, &suit);
    }
    table.CloseComputerBidding();
    return table.StartPlay();
}

// The table's road: while the flow's rounds have a move due, the computer's; the bidding ends
// with the game chosen (the declarer, or -1 for a void deal) and the flow then waits for the
// first card or ends the deal.
bool AskThroughTheFlow(SchafkopfRounds& rounds, FourSeatTableFlow& flow) {
    rounds.StartQuestion();
    for (int moves = 0; flow.Stage() == FourSeatStage::kBidding; ++moves) {
        EXPECT_LT(moves, 5) << "four answers and one step";
        if (moves >= 5 || !FourSeatOneComputerMove::Play(flow))
            return false;
    }
    const SchafkopfComputerPlayer& g = *rounds.Controller()->Game();
    const bool plays = flow.Stage() == FourSeatStage::kTrickPlay;
    EXPECT_EQ(flow.SeatToMove(), plays ? int{g.leader} : -1);
    if (!plays)
        EXPECT_FALSE(FourSeatOneComputerMove::Play(flow)) << "nothing is due after a void deal";
    // The computer seats answered once each, from the seat after the dealer.
    std::vector<int> answered;
    std::vector<FourSeatEvent> chosen;
    for (const FourSeatEvent& e : flow.Events()) {
        if (e.kind == FourSeatEventKind::kAnswered)
            answered.push_back(e.seat);
        if (e.kind == FourSeatEventKind::kGameChosen)
            chosen.push_back(e);
    }
    std::vector<int> order;
    for (int n = 1; n <= 4; ++n) {
        const int seat = (rounds.Controller()->dealer + n) % 4;
        if (rounds.IsComputerSeat(seat))
            order.push_back(seat);
    }
    EXPECT_EQ(answered, order);
    EXPECT_EQ(chosen.size(), 1u) << "the bidding chooses one game";
    if (chosen.size() == 1 && plays) {
        EXPECT_EQ(chosen[0].seat, int{g.declarer});
        EXPECT_EQ(chosen[0].value, static_cast<int>(g.gameType.word));
    } else if (chosen.size() == 1) {
        EXPECT_EQ(chosen[0].seat, -1);
    }
    return plays;
}

// One deal of a random table: four computer seats, or a person (seat `person`) who passed
// before the asking as a director's table takes it; bid by the controller's operations in the
// director's order, or by the rounds (every other deal through the flow as a table drives it).
BidOutcome BidDeal(std::uint32_t seed, bool throughRounds) {
    std::mt19937 random(seed);
    const int mode = static_cast<int>(random() % 3);
    RoundsTable t(mode, static_cast<int>(random() % 4));
    SchafkopfOptions& o = t.options;
    o.shortDeck = static_cast<std::int16_t>(random() % 4 == 0);
    o.trumpSuit = static_cast<std::int16_t>(random() % 2);
    o.withSuitSolo = static_cast<std::int16_t>(random() % 2);
    o.firstTrick = static_cast<std::int16_t>(random() % 2);
    o.requiredSolo = static_cast<std::int16_t>(random() % 3 == 0);
    o.toutGames = static_cast<std::int16_t>(random() % 2);
    o.withPot = static_cast<std::int16_t>(random() % 2);
    o.allowedGames = static_cast<std::int32_t>(random() & 0x1FFF);
    const int person = random() % 3 == 0 ? static_cast<int>(random() % 4) : -1;
    std::uint8_t kinds[4] = {1, 1, 1, 1};
    if (person >= 0)
        kinds[person] = 0;
    t.table->SetSeatKinds(kinds);
    for (int seat = 0; seat < 4; ++seat)
        t.table->SetSeatProfile(static_cast<int>(random() % 15) + 1, seat);
    t.table->dealer = static_cast<int>(random() % 4);
    SeedRandom(static_cast<std::uint32_t>(random()));
    t.table->NewDeal(false);
    BidOutcome out;
    if (throughRounds) {
        // The flow keeps the deal's rounds, as at the director's tables.
        FourSeatTableFlow flow(t.table.get());
        flow.KeepRoundsMadeBy(&MakeAskingRounds);
        auto& rounds = static_cast<SchafkopfRounds&>(*flow.Rounds());
        std::vector<FourSeatEvent> events;
        if (person >= 0) {
            EXPECT_TRUE(rounds.Apply(FourSeatMove::Answer(person, kBidNo), events));
            EXPECT_FALSE(rounds.Apply(FourSeatMove::Answer(person, kBidNo), events))
                << "a person passes once";
        }
        if (seed % 2) {
            out.plays = AskThroughTheFlow(rounds, flow);
        } else {
            out.plays = rounds.PlayComputerBidding(events);
        }
        EXPECT_FALSE(rounds.IsBidding());
    } else {
        if (person >= 0)
            t.table->SetBid(person, kBidNo);
        out.plays = AskEverySeat(*t.table);
    }
    const SchafkopfComputerPlayer& g = t.Game();
    for (int seat = 0; seat < 4; ++seat) {
        out.bids[seat] = t.table->bids[seat];
        out.parties[seat] = g.partyLists[seat];
        out.soloCounts[seat] = t.table->soloCounts[seat];
    }
    out.phase = t.table->biddingPhase;
    out.first = t.table->firstPlayerSeat;
    out.declarer = g.declarer;
    out.called = g.calledSuit;
    out.pot = g.potUnits;
    out.game = g.gameType;
    out.human = t.table->humanGameType;
    return out;
}

TEST(SchafkopfRounds, ComputerBiddingThroughTheRoundsIsTheWholePathsBidding) {
    std::mt19937 seeds(4242);
    int played = 0, solos = 0;
    for (int deal = 0; deal < 3000; ++deal) {
        const std::uint32_t seed = seeds();
        const BidOutcome whole = BidDeal(seed, false);
        const BidOutcome rounds = BidDeal(seed, true);
        ASSERT_TRUE(whole == rounds) << "deal " << deal << " seed " << seed;
        played += whole.plays;
        solos += whole.plays && (whole.game.word & kGameBitsMask) > kWordNormal;
    }
    // The deals reach every kind of outcome.
    EXPECT_GT(played, 1500);
    EXPECT_GT(solos, 100);
}

// What the person's answer says on its plate: "I play", a pass as "Weiter", the dealer's pass
// into the pot while nobody plays, Yes or No to the required solo, and in the naming questions
// "Good", the named game, or nothing yet.
TEST(SchafkopfRounds, ThePersonsAnswerSaysWhatTheRulesMakeOfIt) {
    using S = SchafkopfSaying;
    const struct {
        int question, dealer, bid, firstPlayer;
        S said;
    } cases[] = {
        {kPhaseAsking, 3, kBidIPlay, -1, S::kIPlay},
        {kPhaseAsking, 3, kBidNo, -1, S::kWeiter},
        {kPhaseAsking, 0, kBidNo, -1, S::kPot},
        {kPhaseAsking, 0, kBidNo, 2, S::kWeiter},
        {kPhaseRequiredSolo, 3, kBidYes, 2, S::kYes},
        {kPhaseRequiredSolo, 3, kBidNoRequiredSolo, 2, S::kNo},
        {kPhaseRequiredSolo, 3, kBidNo, 2, S::kNothing},
        {kPhaseNameGame, 3, kBidGood, 2, S::kGood},
        {kPhaseNameGame, 3, kBidReady, 0, S::kGame},
        {kPhaseNameGame, 3, kBidIPlay, 0, S::kBlank},
        {kPhaseNameGame, 3, kBidNo, 2, S::kNothing},
        {kPhaseStartPlay, 3, kBidIPlay, 0, S::kNothing},
    };
    for (const auto& c : cases) {
        RoundsTable t(2);
        t.options.withPot = 1;
        t.DealWith({kCallHand, {}, {}, {}}, c.dealer);
        t.table->humanGameType = {0, kWordSuitSolo};
        t.table->biddingPhase = static_cast<std::int16_t>(c.question);
        t.table->bids[0] = static_cast<std::int16_t>(c.bid);
        t.table->firstPlayerSeat = c.firstPlayer;
        SchafkopfRounds rounds(t.table.get());
        EXPECT_EQ(rounds.Saying(0), c.said)
            << "question " << c.question << " dealer " << c.dealer << " bid " << c.bid;
    }
}

// The advice to "Do you want to play?": a hand of every Ober and Unter plays a solo whoever
// spoke before, and so does a hand of the lowest cards (a Beg); a Call Game hand plays only
// while no seat before said "I play".
TEST(SchafkopfRounds, TheAdviceToTheAskingFollowsTheHandAndTheSeatsBefore) {
    const std::vector<int> soloHand = {Card(3, 'O'), Card(2, 'O'), Card(1, 'O'), Card(0, 'O'),
                                       Card(3, 'U'), Card(2, 'U'), Card(1, 'U'), Card(0, 'U')};
    const std::vector<int> begHand = {Card(3, '7'), Card(3, '8'), Card(2, '7'), Card(2, '8'),
                                      Card(0, '7'), Card(0, '8'), Card(0, '9'), Card(1, '7')};
    const struct {
        const std::vector<int>* hand;
        bool iPlayBefore;
        bool advises;
    } cases[] = {
        {&soloHand, false, true},  {&soloHand, true, true}, {&kCallHand, false, true},
        {&kCallHand, true, false}, {&begHand, true, true},
    };
    for (const auto& c : cases) {
        RoundsTable t(2);
        t.DealWith({*c.hand, {}, {}, {}}, 1); // seats 2 and 3 answer before the person
        t.table->biddingPhase = kPhaseAsking;
        t.table->bids[2] = c.iPlayBefore ? kBidIPlay : kBidNo;
        SchafkopfRounds rounds(t.table.get());
        EXPECT_EQ(rounds.AdvisesIPlay(0), c.advises) << c.iPlayBefore;
    }
}

} // namespace
