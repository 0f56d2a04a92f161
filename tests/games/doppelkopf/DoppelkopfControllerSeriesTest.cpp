// Headless Doppelkopf series at the table controller: deal, reservations (required solo, solo,
// marriage, card exchange, throw-in), play and the end of game through the table's flow (the
// reservations through its rounds, as the table's; see Reserve for the person's), with seat
// 0 either a computer seat or a scripted human that answers at random,
// tries illegal cards and wrong announcements, and misplays now and then; at eager tables a
// random seat says whatever the deadlines allow. After every reservation step, card, trick and
// game the table's invariants are checked (legal cards, trick winners, the extra points after
// every trick, the bill, the money, the list, the solo counts and the bock games against the
// references); a failure names the option set, its seed and the deal. DOPPELKOPF_SERIES_DEALS sets
// the deals per option set; DOPPELKOPF_SERIES_SET runs the one option set of that name. With
// DOPPELKOPF_SERIES_DEALS set the run also prints where the computer seats' cards still fell back
// to the lowest legal card, by game group, phase, role and routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnnouncementDeadlines.h"
#include "games/doppelkopf/DoppelkopfCardOrder.h"
#include "games/doppelkopf/DoppelkopfComputerPlayer.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfReference.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/DoppelkopfFlowSteps.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/ClaimedGameReference.h"
#include "games/fourseat/SeriesEnd.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/schafkopf/SchafkopfSeries.h"
#include "platform/Random.h"
#include "platform/Ticks.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

namespace ref = doppelkopf_reference;

constexpr int kBockItem = 17; // the bill item that doubles a bock game

struct OptionSet {
    const char* name;
    bool human;
    bool shortDeck;
    int exchangeLimit; // 0: no exchange
    int exchangeRule;
    bool throwIn;
    bool throwInNeedsBoth;
    bool requiredSolos;
    bool soloistLeads;
    std::int32_t bockEvents;
    std::int32_t seriesEnd;
    bool timeLimit;
    bool extras;
    // Percent of the cards before which a random seat makes its party's next announcement
    // when the deadlines allow it: eager tables bring the games that neither party wins.
    int eagerAnnouncements = 0;
};

const OptionSet kSets[] = {
    {"computers", false, false, 3, 0, true, true, false, false, 0, kSeriesEndNever, false, true},
    {"computers short deck", false, true, 2, 1, true, false, true, true, 2 | 4 | 16 | 32,
     kSeriesEndGames, false, false},
    {"computers exchange", false, false, 4, 1, false, false, true, false, 4 | 16, kSeriesEndTarget,
     false, true},
    {"computers time", false, false, 1, 0, true, false, true, false, 2 | 32, kSeriesEndNever, true,
     true},
    {"human", true, false, 3, 0, true, true, false, false, 2 | 4 | 16 | 32, kSeriesEndNever, false,
     true},
    {"human short deck", true, true, 4, 1, true, false, true, true, 16, kSeriesEndGames, false,
     false},
    {"human exchange", true, false, 2, 1, true, false, false, false, 4, kSeriesEndTarget, false,
     true, 12},
    {"eager announcers", false, false, 0, 0, false, false, false, false, 16, kSeriesEndNever, false,
     true, 45},
    {"eager human short deck", true, true, 3, 0, true, true, false, false, 2 | 16, kSeriesEndNever,
     false, true, 30},
};

class Series : public series::Driver {
  public:
    Series(const OptionSet& set, std::uint32_t seed) : Driver(seed), set_(set) {
        failPrefix = std::string(set.name) + " seed " + std::to_string(seed) + " ";
        maxFailures = 10;
        SeedRandom(seed);
        SetDoppelkopfOptionDefaults(&rules);
        rules.withoutNines = set.shortDeck;
        rules.cardExchange = set.exchangeLimit > 0;
        rules.exchangeTrumpLimit = static_cast<std::int16_t>(set.exchangeLimit);
        rules.exchangeRule = static_cast<std::int16_t>(set.exchangeRule);
        rules.throwInAllowed = set.throwIn;
        rules.throwInNeedsBoth = set.throwInNeedsBoth;
        // Low bars, so that throw-ins happen.
        rules.throwInKings = 4;
        rules.throwInNines = 4;
        rules.requiredSolos = set.requiredSolos;
        rules.requiredSoloCount = 1;
        rules.soloistLeads = set.soloistLeads;
        rules.bockOn = set.bockEvents != 0;
        rules.bockEvents = set.bockEvents;
        rules.bockGames = 2;
        rules.allowedGames = 0x1fff | kWordMarriage;
        rules.seriesEnd = set.seriesEnd;
        rules.seriesGameCount = 24;
        rules.seriesTarget = 40;
        rules.timeLimitMode = set.timeLimit ? 2 : 1;
        rules.timeLimitMinutes = 30;
        rules.diamondAcesTop = set.extras;
        rules.specialPairTop = set.extras;
        // With the extras on, each series draws its own switches: most tables count the
        // tournament ones, about half the house ones.
        rules.foxCaughtPoint = set.extras && Coin(70);
        rules.charlieLastTrickPoint = set.extras && Coin(70);
        rules.fortyPointTrickPoint = set.extras && Coin(70);
        rules.foxLastTrickPoint = set.extras && Coin(50);
        rules.charlieCaughtPoint = set.extras && Coin(50);
        rules.heartsTrickPoint = set.extras && Coin(50);
        rules.secondHeartTenWins = set.extras;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        settings.individualStats = 1;
        table = std::make_unique<DoppelkopfController>();
        ok = table->Init(&settings, &rules, true, true);
        const std::uint8_t kinds[4] = {set.human ? std::uint8_t{0} : std::uint8_t{1}, 1, 1, 1};
        table->SetSeatKinds(kinds);
        // The questions before play go through the flow's rounds (see Reserve for the
        // scripted person's answers).
        flow.KeepRoundsMadeBy(&MakeDialogueRounds);
        flow.Attach(table.get());
        // The deal is booked as it ends, as at the director's tables (the flow's first rule):
        // by its last trick, by the move that ends the game early, or by the step that ends
        // it without play.
        StartStopwatch(table.get());
    }

    ComputerPlayer& G() { return *table->player; }
    std::uint32_t Rng() { return rng(); }
    bool Coin(int percent) { return static_cast<int>(Rng() % 100) < percent; }

    bool SeriesOver() {
        const SeriesEndRule rule{rules.seriesEnd, rules.seriesGameCount, rules.seriesTarget};
        const End end = SeriesEnd(*table, rule);
        if (end == End::kByRule && rules.seriesEnd == kSeriesEndGames && rules.requiredSolos)
            for (int s = 0; s < 4; ++s)
                if (!table->HasRequiredSolos(s))
                    Fail("the series ended with seat " + std::to_string(s) + " owing a solo");
        if (end == End::kByTime)
            ++paths["series end by time"];
        else if (end != End::kNotOver)
            ++paths[end == End::kByRule && rules.seriesEnd == kSeriesEndGames
                        ? "series end by games"
                        : "series end by points"];
        return end != End::kNotOver;
    }

    bool PlayDeal() {
        clockMs += 3u * 60000u;
        if (SeriesOver())
            return false;
        CountDeal(*table);
        Deal(false);
        if (Coin(10) && lastListed_) {
            CheckReplay();
            Deal(true);
        }
        return true;
    }

    std::int16_t bockBeforeDeal_ = 0; // as the deal found it, for a game taken back
    // The games listed and the bock games left once the deal is dealt, before the flow books it.
    std::int32_t listedBeforeDeal_ = 0;
    int bockAfterDealing_ = 0;

    void Deal(bool keepCards) {
        NoteBeforeDeal(*table);
        bockBeforeDeal_ = table->bockGamesLeft;
        flow.Deal(keepCards);
        listedBeforeDeal_ = GameListHead(table->gameListHandle)->count;
        bockAfterDealing_ = table->bockGamesLeft;
        NoteDealer(*table);
        CheckCards("the deal");
        finalSoloist_ = -1;
        if (table->CheckFinalSoloRound(&finalSoloist_))
            ++paths["final-round solo"];
        lastListed_ = false;
        said_.clear();
        notesAfterTrick_.clear();
        // Now and then the human holding the marriage plays its best cards while the marriage
        // is open, so that it keeps the marriage to itself.
        strongHolder_ = Coin(30);
        const bool plays = Human() ? Reserve() : ReserveThroughFlow();
        if (plays)
            PlayOut();
        EndGame(plays);
    }

    // Every card once in the seats' hands; 12 (10) a hand.
    void CheckCards(const char* when) {
        int seen[33] = {};
        const int perHand = rules.withoutNines ? 10 : 12;
        for (int s = 0; s < 4; ++s) {
            int n = 0;
            for (std::uint8_t c : G().seats[s].hand)
                if (c != 0) {
                    ++n;
                    if (c <= 32)
                        ++seen[c];
                }
            if (n != perHand)
                Fail(std::string(when) + ": seat " + std::to_string(s) + " holds " +
                     std::to_string(n));
        }
        for (int c = 1; c <= 32; ++c) {
            const int step = (c - 1) % 8 + 1;
            const int expected = step >= (rules.withoutNines ? 4 : 3) ? 2 : 0;
            if (seen[c] != expected)
                Fail(std::string(when) + ": card " + std::to_string(c) + " held " +
                     std::to_string(seen[c]) + " times");
        }
    }

    void CheckStep() {
        if (!IsDoppelkopfBiddingPhase(table->biddingPhase))
            Fail("phase " + std::to_string(table->biddingPhase));
        for (std::int16_t bid : table->bids)
            if (bid < 0 || bid > 3)
                Fail("answer " + std::to_string(bid));
    }

    bool Human() const { return set_.human; }

    // A table with a person in seat 0: the questions before play go through the flow's rounds
    // as the table runs them (the computer seats answer as the rounds ask them, the scripted
    // person through the door when its turn comes; one owing the last solos keeps its
    // reservation), and so do each step after a round, the game the person names and the
    // cards it gives back, and the pick-up question (see Exchange). True when a game is played.
    bool Reserve() {
        if (!AnswerReservations())
            return false;
        if (Coin(5)) {
            const std::int16_t bids[4] = {table->bids[0], table->bids[1], table->bids[2],
                                          table->bids[3]};
            if (flow.Apply(FourSeatMove::Answer(0, 4 + static_cast<int>(Rng() % 3))) ||
                flow.Apply(FourSeatMove::Answer(5, 1)))
                Fail("a bad answer was taken");
            if (std::memcmp(bids, table->bids, sizeof bids) != 0)
                Fail("a bad answer changed the answers");
        }
        CheckStep();
        for (int steps = 0; steps < 8; ++steps) {
            int partner = -1;
            const DoppelkopfStep step = dk_flow_steps::Continue(flow, &partner);
            CheckStep();
            const int phase = table->biddingPhase;
            if (step == DoppelkopfStep::kSettled) {
                Start();
                return table->playStarted != 0;
            }
            if (step == DoppelkopfStep::kThrownIn) {
                ++paths["throw-in"];
                flow.Apply(FourSeatMove::EndBidding());
                if (G().trickNumber != 0 || G().gameType.word != kModThrowIn)
                    Fail("a throw-in started play");
                return false;
            }
            if (phase == kDkPhaseExchange)
                return Exchange();
            if (phase == kDkPhaseRequiredSolo || phase == kDkPhaseSolo) {
                // In the last round of required solos the seat owing one plays it: the human
                // says Yes when it owes it, else No.
                const bool yes = finalSoloist_ < 0 ? Coin(30) : finalSoloist_ == 0;
                AnswerYesNo(yes ? kDkAnswerYes : kDkAnswerNo);
                continue;
            }
            if (phase >= kDkPhaseHumanNames) {
                NameHumanGame();
                Start();
                return true;
            }
            Fail("reservations stopped in phase " + std::to_string(phase));
            return false;
        }
        Fail("the reservations did not settle");
        return false;
    }

    // A required-solo or solo question: the seats answer as the rounds ask them, the person
    // through the door. The scripted person's wish is not always one the table offers (a Yes
    // to a required solo it does not owe, a No with nothing but a solo reserved): the door
    // refuses it and the person then gives the answer the table does offer, as a player can
    // only click what is shown. After a computer seat's solo settled the question the person
    // is asked nothing.
    void AnswerYesNo(int word) {
        flow.Apply(FourSeatMove::Ask());
        AnswerComputerSeats();
        const bool offered =
            flow.SeatToMove() == 0 && flow.IsLegal(FourSeatMove::Answer(0, word));
        if (flow.Apply(FourSeatMove::Answer(0, word)) != offered)
            Fail("the door and the answers it offers disagree");
        if (!offered) {
            const int other = word == kDkAnswerYes ? kDkAnswerNo : kDkAnswerYes;
            if (flow.SeatToMove() != 0 || !flow.Apply(FourSeatMove::Answer(0, other)))
                return;
            ++paths["answer the table offers instead"];
        }
        AnswerComputerSeats();
    }

    // The seats answer the question until the person is asked (the seat that asks for the card
    // exchange, the person's seat too, only shows its reservation).
    void AnswerComputerSeats() {
        for (int seat = flow.SeatToMove(); seat >= 0 && (seat != 0 || flow.LegalMoves(0).empty());
             seat = flow.SeatToMove())
            if (!FourSeatOneComputerMove::Play(flow)) {
                Fail("seat " + std::to_string(seat) + " gave no answer");
                return;
            }
    }

    // The reservations question, seat by seat from the trick leader; false when it stopped.
    bool AnswerReservations() {
        flow.Apply(FourSeatMove::Ask());
        for (int moves = 0; flow.SeatToMove() >= 0; ++moves) {
            const int seat = flow.SeatToMove();
            if (moves >= 4 || flow.Stage() != FourSeatStage::kBidding) {
                Fail("the reservations asked seat " + std::to_string(seat) + " again");
                return false;
            }
            if (table->seatIsComputer[seat]) {
                if (!FourSeatOneComputerMove::Play(flow)) {
                    Fail("seat " + std::to_string(seat) + " gave no reservation");
                    return false;
                }
                continue;
            }
            const bool reserves = seat == finalSoloist_ || Coin(20);
            if (!flow.Apply(FourSeatMove::Answer(
                    seat, reserves ? kDkAnswerReservation : kDkAnswerPass))) {
                Fail("the person's reservation was refused");
                return false;
            }
        }
        return true;
    }

    // The person's game through the rounds: two games at once and a marriage without both
    // Clubs Queens are refused, then one of the twelve solos or the marriage is played.
    void NameHumanGame() {
        auto choose = [&](GameTypeWord word, int suit) {
            int partner = -1;
            return dk_flow_steps::NameGame(
                flow, FourSeatMove::Choice(0, static_cast<int>(word), suit), &partner);
        };
        if (choose(kWordNormal | kWordSuitSolo, 0) != DoppelkopfChoice::kRefused)
            Fail("two games named at once were taken");
        if (!table->HoldsBothClubsQueens(0) &&
            choose(kWordMarriage, 0) != DoppelkopfChoice::kRefused)
            Fail("a marriage without both Clubs Queens was taken");
        // One of the twelve solo words, 2 to 4096; the last required solos are no marriage.
        const GameTypeWord word = table->HoldsBothClubsQueens(0) && finalSoloist_ != 0 && Coin(50)
                                      ? kWordMarriage
                                      : GameTypeWord{1} << (1 + Rng() % 12);
        // A suit for the solos that take one, 4 (none) for the others, Diamonds in a marriage.
        const bool suited = word == kWordPureSuitSolo || word == kWordSuitSolo ||
                            word == kWordSuitUnter || word == kWordSuitOber;
        const int suit = suited ? static_cast<int>(Rng() % 4) : word == kWordMarriage ? 0 : 4;
        if (choose(word, suit) != DoppelkopfChoice::kGameSet)
            Fail("the human's game was refused");
    }

    void Start() {
        flow.Apply(FourSeatMove::EndBidding());
        CheckStart();
    }

    // The game the reservations started, checked before its first card.
    void CheckStart() {
        if (!table->playStarted) {
            Fail("no declarer for the reservations");
            return;
        }
        CheckCards("the start of play");
        silentSoloDealt_ = false;
        for (int s = 0; s < 4; ++s)
            silentSoloDealt_ =
                silentSoloDealt_ ||
                (!G().IsSoloGame() && (G().gameType.word & kGameBitsMask) == kWordNormal &&
                 table->HoldsBothClubsQueens(s));
        const GameTypeWord bits = G().gameType.word & kGameBitsMask;
        dealt_ = {ref::Dealt::kNormal, G().declarer, -1};
        claimer_ = -1;
        if (G().cardExchanged) {
            dealt_ = {ref::Dealt::kExchange, table->exchangeSeat, table->partnerSeat};
        } else if (bits == kWordMarriage) {
            ++paths["marriage"];
            dealt_.kind = ref::Dealt::kMarriage;
        } else if (G().IsSoloGame() && bits != kWordNormal) {
            ++paths["solo word " + std::to_string(bits)];
            dealt_.kind = ref::Dealt::kSolo;
        }
    }

    // How the game was dealt into play, for the settlement reference.
    struct DealtGame {
        ref::Dealt kind;
        int declarer;
        int partner;
    } dealt_{};

    // A table of four computer seats: the reservations, the card exchange and the start of
    // play move through the flow's rounds as the table's do, one seat's answer (or the step
    // after a round) at a time; the series checks each step. True when cards are played.
    bool ReserveThroughFlow() {
        flow.Apply(FourSeatMove::Ask());
        const std::size_t eventsBefore = flow.Events().size();
        BiddingSeats seats{*this};
        switch (flow.PlayUntil(seats, kMaxBiddingMoves + 1)) {
        case FourSeatPlayEnd::kStalled:
            Fail("the reservations did not settle");
            return false;
        case FourSeatPlayEnd::kNoMove:
            Fail("seat " + std::to_string(flow.SeatToMove()) + " gave no answer in phase " +
                 std::to_string(table->biddingPhase));
            return false;
        default:
            break;
        }
        const bool exchange = seats.exchange;
        if (table->biddingPhase == kDkPhaseThrowIn) {
            ++paths["throw-in"];
            if (G().trickNumber != 0 || G().gameType.word != kModThrowIn)
                Fail("a throw-in started play");
            return false;
        }
        if (exchange) {
            // The pick-up round ends early only when a seat picks up.
            bool taken = false;
            for (std::size_t i = eventsBefore; i < flow.Events().size(); ++i) {
                const FourSeatEvent& e = flow.Events()[i];
                taken = taken || (e.kind == FourSeatEventKind::kRoundOver &&
                                  e.value == kDkPhaseExchange && e.seat >= 0);
            }
            ++paths[taken ? "exchange taken" : "exchange refused"];
            if (!taken && rules.exchangeRule != 1)
                return false;
            CheckCards("the exchange");
        }
        CheckStart();
        return table->playStarted != 0;
    }
    static constexpr int kMaxBiddingMoves = 24;

    // The computer seats answer while the bidding lasts, each step checked; the card exchange's
    // count is checked as its round begins.
    struct BiddingSeats : FourSeatChooser {
        explicit BiddingSeats(Series& series) : s(series) {}
        Series& s;
        bool exchange = false;

        FourSeatChoice Choose(FourSeatTableFlow& flow, int) override {
            if (flow.Stage() != FourSeatStage::kBidding)
                return FourSeatChoice::Stop();
            if (!exchange && s.table->biddingPhase == kDkPhaseExchange) {
                exchange = true;
                s.CheckExchangeCount();
            }
            return FourSeatChoice::Computer();
        }
        bool Moved(FourSeatTableFlow&, const FourSeatPlayed&) override {
            s.CheckStep();
            return true;
        }
    };

    void CheckExchangeCount() {
        // A seat without trumps may ask too: then no card moves.
        if (table->exchangeCount == 0)
            ++paths["exchange without trumps"];
        if (table->exchangeCount < 0 || table->exchangeCount > 4 ||
            table->exchangeCount > rules.exchangeTrumpLimit)
            Fail("exchange count " + std::to_string(table->exchangeCount));
    }

    // The pick-up question at a table with a person: the seats answer as the rounds ask them,
    // from the trick leader, the person through the door when its turn comes. The first seat
    // that picks up ends the round, the person's "Yes" too: no seat after it is asked. The step
    // after it and the cards the person gives back go through the rounds.
    bool Exchange() {
        CheckExchangeCount();
        // The person's answer is drawn whether its turn comes or not.
        const int word = Coin(40) ? kDkAnswerYes : kDkAnswerNo;
        flow.Apply(FourSeatMove::Ask());
        AnswerComputerSeats();
        if (flow.SeatToMove() == 0) {
            if (!flow.Apply(FourSeatMove::Answer(0, word)))
                Fail("the person's answer to the pick-up was refused");
            AnswerComputerSeats();
        }
        if (flow.SeatToMove() >= 0) {
            Fail("the pick-up round stopped at seat " + std::to_string(flow.SeatToMove()));
            return false;
        }
        int partner = -1;
        const DoppelkopfStep step = dk_flow_steps::Continue(flow, &partner);
        CheckStep();
        if (step == DoppelkopfStep::kCardsExchanged) {
            ++paths["exchange taken"];
        } else if (step == DoppelkopfStep::kChooseCards) {
            // The human gives back as many cards: first one it does not hold, then its lowest.
            FourSeatMove bad{FourSeatMoveKind::kExchange, 0, table->exchangeCount};
            const auto handBefore =
                std::vector<std::uint8_t>(G().seats[0].hand, G().seats[0].hand + 12);
            if (table->exchangeCount > 0 && flow.Apply(bad))
                Fail("cards not held were taken in the exchange");
            if (std::vector<std::uint8_t>(G().seats[0].hand, G().seats[0].hand + 12) != handBefore)
                Fail("a refused exchange changed the hand");
            FourSeatMove give{FourSeatMoveKind::kExchange, 0, table->exchangeCount};
            for (int i = 0; i < table->exchangeCount; ++i)
                give.cards[i] = G().seats[0].hand[i];
            if (!flow.Apply(give))
                Fail("the human's cards were refused");
            ++paths["exchange taken by the human"];
        } else if (step == DoppelkopfStep::kNobodyPickedUp) {
            ++paths["exchange refused"];
            if (rules.exchangeRule != 1)
                return false;
        } else {
            Fail("the exchange went on to step " + std::to_string(static_cast<int>(step)));
            return false;
        }
        CheckCards("the exchange");
        Start();
        return table->playStarted != 0;
    }

    std::vector<int> Hand(int seat) {
        std::vector<int> cards;
        for (std::uint8_t c : G().seats[seat].hand)
            if (c != 0)
                cards.push_back(c);
        return cards;
    }

    std::string GameText() {
        return "word " + std::to_string(G().gameType.word) + " suit " +
               std::to_string(G().gameType.trumpSuit) + " trick cards " +
               std::to_string(G().trickCards[0]) + "," + std::to_string(G().trickCards[1]) + "," +
               std::to_string(G().trickCards[2]) + "," + std::to_string(G().trickCards[3]);
    }

    std::string PartyText() {
        std::string text = "word " + std::to_string(G().gameType.word) + " declarer " +
                           std::to_string(G().declarer) + " marriage trick " +
                           std::to_string(G().marriageTrick) + " claimed " +
                           std::to_string(table->restClaimed) + " lists";
        for (std::int16_t s : G().partyLists)
            text += " " + std::to_string(s);
        text += " flags ";
        for (const SeatBlock& b : G().seats)
            text += std::to_string(b.inDeclarerParty);
        return text;
    }

    // The card order of the game now, shown pairs included.
    ref::CardOrder Order() {
        const ref::CardOrder::Shown shown{G().diamondAcesSeat >= 0, G().specialPairSeat >= 0,
                                          rules.specialTopCard};
        ref::CardOrder order(G().gameType.word & kGameBitsMask, G().gameType.trumpSuit, shown,
                             rules.secondHeartTenWins != 0);
        if (!order.Known())
            Fail("game word " + std::to_string(G().gameType.word) + " unknown to the reference");
        return order;
    }

    // Whether the hand (as it was before the card) may play the card to the trick.
    bool Legal(const std::vector<int>& hand, int seat, int leader, int card) {
        return Order().MayPlay(hand, seat == leader ? 0 : G().trickCards[leader], card);
    }

    // The announcements the table lists, with the cards the seat held when it made them and the
    // trick the deadlines count from.
    struct Said {
        int seat;
        int kind;
        int cards;
        int decision;
    };
    std::vector<Said> said_;
    int handsBefore_[4] = {};
    int listedBefore_ = 0;

    void BeforeAnnouncing() {
        for (int s = 0; s < 4; ++s)
            handsBefore_[s] = static_cast<int>(Hand(s).size());
        listedBefore_ = G().announcementCount;
    }
    void AfterAnnouncing() {
        for (int i = listedBefore_; i < G().announcementCount && i < kMaxAnnouncements; ++i) {
            const AnnouncementEntry& e = G().announcements[i];
            // The deadlines count the cards of a 12-card hand.
            if (e.seat >= 0 && e.seat < 4)
                said_.push_back({e.seat, e.kind, handsBefore_[e.seat] + 12 - G().GetCardsPerHand(),
                                 G().marriageTrick > 0 ? G().marriageTrick : 1});
        }
    }

    // Each announcement by the deadlines; with the parties known (a game played out) the party
    // calls also as late replies to the other party's levels, else only the levels.
    void CheckAnnouncements(const ref::Facts* facts) {
        int highest[2] = {-1, -1}; // Contra, Re
        for (const Said& a : said_) {
            if (a.kind < 0 || a.kind > 5)
                continue;
            const int party = facts ? (facts->re[a.seat] ? 1 : 0) : -1;
            if (party < 0 && a.kind <= 1)
                continue;
            const int other = party < 0 ? -1 : highest[1 - party];
            if (!announcement_rules::RuleAllows(a.kind, a.cards, a.decision, other))
                Fail("seat " + std::to_string(a.seat) + " announced kind " +
                     std::to_string(a.kind) + " holding " + std::to_string(a.cards) +
                     " cards (decision trick " + std::to_string(a.decision) + ")");
            if (party >= 0)
                highest[party] = std::max(highest[party], a.kind);
        }
    }

    std::vector<std::uint8_t> Fingerprint() {
        std::vector<std::uint8_t> bytes(kFirstRunSize + kSecondRunSize + kSavedRegionSize);
        table->WriteFirstRun(bytes.data());
        table->WriteSecondRun(bytes.data() + kFirstRunSize);
        G().WriteSavedRegion(bytes.data() + kFirstRunSize + kSecondRunSize);
        return bytes;
    }

    // Now and then, before a trick: the statistics probe changes nothing.
    void ProbeNowAndThen() {
        if (Coin(5)) {
            const auto print = Fingerprint();
            table->RunStatisticsProbe();
            if (Fingerprint() != print)
                Fail("the statistics probe changed the table");
        }
    }

    // The cards played on by the flow: each seat's card as PlayCard chooses it, each trick
    // held against the reference as it closes.
    void PlayOut() {
        // The trick before is put away; the flow begins this one with its first card.
        if (!flow.IsGameOver()) {
            ProbeNowAndThen();
            flow.PutAway();
        }
        PlaySeats seats{*this};
        switch (flow.PlayUntil(seats)) {
        case FourSeatPlayEnd::kGameEnd:
            break;
        case FourSeatPlayEnd::kNoMove:
            AfterAnnouncing();
            Fail("seat " + std::to_string(flow.SeatToMove()) + " played no card");
            return;
        case FourSeatPlayEnd::kRefused:
            Fail("a legal card was refused");
            Fail("seat " + std::to_string(flow.SeatToMove()) + " played no card");
            return;
        case FourSeatPlayEnd::kStalled:
            Fail("no seat to move after " + std::to_string(seats.tricks) + " tricks");
            return;
        case FourSeatPlayEnd::kStopped:
            return; // a seat out of turn, or the person's misplay ended the game
        }
        if (!table->restClaimed && seats.tricks != (rules.withoutNines ? 10 : 12))
            Fail(std::to_string(seats.tricks) + " tricks");
    }

    // The seats of the series' table as the flow asks them: the order of play, the card each
    // one plays, the trick each card closes.
    struct PlaySeats : FourSeatChooser {
        explicit PlaySeats(Series& series) : s(series) {}
        Series& s;
        int tricks = 0;
        int claimer = -1;
        int leader = 0;
        int cardsDown = 0; // in the current trick
        std::size_t eventCount = 0;
        std::vector<int> before; // the hand of the seat to play
        int calls = 0;

        FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override {
            if (cardsDown == 0) {
                leader = s.G().leader;
                eventCount = flow.Events().size();
            }
            // While the flow has a seat to move, that seat's card: in the order of play.
            if (seat != (leader + cardsDown) % 4) {
                s.Fail("seat " + std::to_string(seat) + " to move as card " +
                       std::to_string(cardsDown + 1) + " of a trick led by " +
                       std::to_string(leader));
                return FourSeatChoice::Stop();
            }
            s.EagerAnnouncement();
            before = s.Hand(seat);
            if (!s.table->seatIsComputer[seat])
                return s.ChoosePersonsCard(seat, leader, before);
            calls = 0;
            s.BeforeAnnouncing();
            return FourSeatChoice::Computer();
        }
        bool AskAgain(FourSeatTableFlow&, int) override {
            if (++calls >= 3)
                return false;
            ++s.paths["wait for the human"];
            return true;
        }
        bool Moved(FourSeatTableFlow& flow, const FourSeatPlayed& move) override {
            if (s.table->seatIsComputer[move.seat]) {
                s.AfterAnnouncing();
                if (flow.LastClaimingSeat() == move.seat && claimer < 0)
                    claimer = move.seat;
            }
            s.CheckCard(move.seat, move.card, leader, before);
            ++cardsDown;
            return !s.table->restClaimed;
        }
        void TrickClosed(FourSeatTableFlow& flow, int) override {
            cardsDown = 0;
            int cards[4];
            for (int seat = 0; seat < 4; ++seat)
                cards[seat] = s.G().trickCards[seat];
            const int winner = s.Order().Winner(cards, leader);
            // The trick's last card closed it: the flow told the winner and the change.
            bool closed = false, changed = false;
            for (std::size_t i = eventCount; i < flow.Events().size(); ++i)
                if (flow.Events()[i].kind == FourSeatEventKind::kTrickWon) {
                    closed = flow.Events()[i].seat == s.G().leader;
                    changed = flow.Events()[i].value != 0;
                }
            if (!closed)
                s.Fail("the trick's last card did not close it to its winner");
            // The trick that decided the game booked it: the list shows the settled game's
            // extras then, checked with the bill (CheckExtras).
            if (!flow.IsBooked())
                s.notesAfterTrick_.push_back(s.Bonuses());
            ++tricks;
            if (s.G().leader != winner)
                s.Fail("trick " + std::to_string(tricks) + " taken by " +
                       std::to_string(s.G().leader) + ", not " + std::to_string(winner) + " in " +
                       s.GameText());
            if (changed && s.G().marriageTrick > 0)
                ++s.paths["marriage decided in trick " + std::to_string(s.G().marriageTrick)];
            else if (changed && (s.G().gameType.word & kGameBitsMask) == kWordSuitSolo)
                ++s.paths["marriage turned solo"];
            if (claimer >= 0 && !flow.IsGameOver()) {
                ++s.paths["claim"];
                // The computer seat's claim goes through the table's door, as a table takes it.
                if (!flow.Apply(FourSeatMove::Claim(claimer, 0)) || !s.table->restClaimed)
                    s.Fail("the claim of seat " + std::to_string(claimer) + " was not taken");
                else
                    s.claimer_ = claimer;
            }
            if (!flow.IsGameOver())
                s.ProbeNowAndThen();
        }
    };

    // The table's list of extra points as it stands.
    std::vector<ref::ExtraPoint> Bonuses() {
        std::vector<ref::ExtraPoint> list;
        for (int i = 0; i < G().bonusCount && i < kMaxBonuses; ++i)
            list.push_back({G().bonuses[i].seat, G().bonuses[i].kind});
        return list;
    }

    // The highest announcement made so far by a seat of the party (1 the first).
    int Highest(int party) {
        int highest = -1;
        for (int i = 0; i < G().announcementCount && i < kMaxAnnouncements; ++i) {
            const AnnouncementEntry& e = G().announcements[i];
            if (e.kind <= 5 && e.seat >= 0 && e.seat < 4 &&
                (G().seats[e.seat].inDeclarerParty != 0) == (party == 1))
                highest = std::max<int>(highest, e.kind);
        }
        return highest;
    }

    // At an eager table a random seat makes its party's next announcement, when the deadline
    // reference allows it with the seat's cards, straight on the game: the table must settle
    // whatever the parties said. Before the second Clubs Queen shows a silent solo the game
    // takes the parties for a normal game's and may refuse one.
    void EagerAnnouncement() {
        if (!Coin(set_.eagerAnnouncements) || G().IsMarriageOpen() ||
            (dealt_.kind == ref::Dealt::kMarriage &&
             (G().gameType.word & kGameBitsMask) == kWordSuitSolo))
            return;
        const int seat = static_cast<int>(Rng() % 4);
        const int party = G().seats[seat].inDeclarerParty ? 1 : 0;
        const int own = Highest(party);
        const int kind = own == -1 ? party : std::max(own + 1, 2);
        const int cards = static_cast<int>(Hand(seat).size()) + 12 - G().GetCardsPerHand();
        const int decision = G().marriageTrick > 0 ? G().marriageTrick : 1;
        if (kind > 5 || !announcement_rules::RuleAllows(kind, cards, decision, Highest(1 - party)))
            return;
        BeforeAnnouncing();
        if (G().MakeAnnouncement(seat, kind))
            ++paths["eager announcement"];
        else if (!silentSoloDealt_)
            Fail("seat " + std::to_string(seat) + " was refused kind " + std::to_string(kind) +
                 " the deadlines allow, in " + PartyText());
        AfterAnnouncing();
    }

    // The person's card, with what the person does before it: the table's check of its turn,
    // now and then an announcement through the door, a suggestion, a misplay (the rest claimed
    // against it: the game ends), a card the rules refuse; then a legal card.
    FourSeatChoice ChoosePersonsCard(int seat, int leader, const std::vector<int>& before) {
        char text[kNameTextSize];
        char second[kNameTextSize];
        bool added = false;
        BeforeAnnouncing();
        table->CheckHumanTurn(&added);
        AfterAnnouncing();
        if (Coin(10)) {
            const int kind = static_cast<int>(Rng() % 8);
            const int count = G().announcementCount;
            BeforeAnnouncing();
            const bool made = flow.Apply(FourSeatMove::Announcement(0, kind));
            AfterAnnouncing();
            if (made && kind <= 5) {
                if (G().announcementCount != count + 1)
                    Fail("an announcement taken but not listed");
                ++paths["human announcement " + std::to_string(kind)];
            }
        }
        if (Coin(3)) {
            const auto print = Fingerprint();
            int kind = 0, advice = 0;
            bool claim = false;
            const int card = table->ProposeHumanCard(&kind, text, second, &advice, &claim);
            if (Fingerprint() != print)
                Fail("the suggestion changed the table");
            if (card != 0 && !Legal(before, seat, leader, card))
                Fail("the suggestion is no legal card");
            // Timing advice comes only with Contra, Re or no 90, for a profile above 9,
            // as one of the style codes.
            const bool advised = kind >= 0 && kind <= 2 && G().seats[0].profile > 9;
            if (advice < 0 || advice > 12 || (advice != 0 && !advised))
                Fail("advice " + std::to_string(advice) + " with kind " + std::to_string(kind) +
                     ", profile " + std::to_string(G().seats[0].profile));
            if (advice != 0)
                ++paths["suggestion with advice"];
            if (kind >= 0)
                ++paths["suggestion with announcement"];
        }
        if (Coin(2) && G().trickNumber > 1) {
            ++paths["misplay"];
            // The rest goes against the person through the door, which books the game.
            if (!flow.Apply(FourSeatMove::GiveUp(0, FourSeatMove::kGiveUpMisplay)))
                Fail("the person's misplay was refused");
            return FourSeatChoice::Stop();
        }
        std::vector<int> legal, illegal;
        for (int c : before)
            (Legal(before, seat, leader, c) ? legal : illegal).push_back(c);
        if (!illegal.empty() && Coin(20)) {
            if (flow.Apply(FourSeatMove::Card(seat, illegal[Rng() % illegal.size()])))
                Fail("an illegal card was taken");
            if (Hand(seat) != before)
                Fail("a refused card left the hand");
        }
        int card = legal[Rng() % legal.size()];
        if (strongHolder_ && G().IsMarriageOpen() && G().declarer == seat)
            for (int c : legal)
                if (G().IsCardHigher(c, card))
                    card = c;
        return FourSeatChoice::Move(FourSeatMove::Card(seat, card));
    }

    // The card the seat played, held against its hand before and the rules.
    void CheckCard(int seat, int card, int leader, const std::vector<int>& before) {
        if (card == 0) {
            Fail("seat " + std::to_string(seat) + " played no card");
            return;
        }
        Mix(static_cast<std::uint32_t>(seat << 8 | card));
        if (std::find(before.begin(), before.end(), card) == before.end())
            Fail("seat " + std::to_string(seat) + " played a card it did not hold");
        else if (!Legal(before, seat, leader, card))
            Fail("seat " + std::to_string(seat) + " played illegal card " + std::to_string(card) +
                 " in " + GameText());
    }

    void EndGame(bool played) {
        ComputerPlayer& g = G();
        const std::int32_t countBefore = listedBeforeDeal_;
        const int bockBefore = bockAfterDealing_;
        const GameTypeWord word = g.gameType.word;
        const bool withoutPlay = !played || IsDealWithoutPlay(word);
        if (!withoutPlay) {
            int points = 0;
            for (std::int16_t p : g.cardPoints)
                points += p;
            if (points != 240)
                Fail("card points " + std::to_string(points));
            for (int i = 0; i < 5; ++i) {
                const int s = g.partyLists[i];
                if (s >= 0 && s < 4 && (i < 2) != (g.seats[s].inDeclarerParty != 0))
                    Fail("the party flags contradict the lists: " + PartyText());
            }
        }
        // A claimed rest is settled by the reference too (the cards still held to the
        // claimer's party); a misplay's is not.
        const bool settledByReference = !withoutPlay && (!table->restClaimed || claimer_ >= 0);
        ref::Result expected;
        if (settledByReference) {
            expected = ref::Settle(PlayedGame());
            CheckAnnouncements(&expected.facts);
        } else {
            CheckAnnouncements(nullptr);
        }
        const int thrower = table->throwInSeat;
        if (!flow.IsBooked() || !flow.DealBooked().gameBooked)
            Fail("the deal was not booked at its end");
        lastListed_ = true;
        GameListHeader& after = *GameListHead(table->gameListHandle);
        if (after.count != countBefore + 1) {
            Fail("the game was not listed");
            return;
        }
        const GameRecord& record = *LastGameRecord(table->gameListHandle);
        int sum = 0;
        for (int s = 0; s < 4; ++s)
            sum += record.values[s];
        Book(record, nullptr, !IsDealWithoutPlay(static_cast<GameTypeWord>(record.word)), 1);
        CheckTotals(after);
        if (sum != 0)
            Fail("the game's values sum to " + std::to_string(sum));
        if (settledByReference) {
            CheckBill(expected, bockBefore > 0, record);
            CheckExtras(expected);
            if (expected.winner == -1)
                ++paths["neither party won"];
            if (dealt_.kind == ref::Dealt::kNormal && expected.facts.solo)
                ++paths["silent solo"];
        }
        if (withoutPlay && word == kModThrowIn && rules.throwInPenalty)
            for (int s = 0; s < 4; ++s)
                if (record.values[s] != (s == thrower ? -3 : 1))
                    Fail("the throw-in books " + std::to_string(record.values[s]) + " for seat " +
                         std::to_string(s));
        if (withoutPlay) {
            if (table->bockGamesLeft != bockBefore || record.bock)
                Fail("a deal without play changed the bock games");
            return;
        }
        if (bockBefore > 0) {
            ++paths["bock game"];
            const BillItem& last = table->bill.items[table->bill.itemCount - 1];
            if (last.kind != kBockItem || table->bill.value != 2 * last.value)
                Fail("the bock game is not doubled");
        }
        if (settledByReference)
            CheckBockGames(expected, bockBefore);
        if (g.IsSoloGame() && g.declarer >= 0 && g.declarer < 4)
            ++solos_[g.declarer];

        for (int s = 0; s < 4; ++s)
            if (table->soloCounts[s] != solos_[s])
                Fail("solo count of seat " + std::to_string(s) + ": " +
                     std::to_string(table->soloCounts[s]) + ", counted " +
                     std::to_string(solos_[s]) + " word " + std::to_string(g.gameType.word));
        for (int i = 0; i < g.announcementCount && i < kMaxAnnouncements; ++i)
            ++paths["announcement " + std::to_string(g.announcements[i].kind)];
    }

    // The game as the table played it (up to a computer seat's claim), for the settlement
    // reference.
    ref::PlayedGame PlayedGame() {
        return claimed_game::DoppelkopfClaimed(G(), dealt_.kind, dealt_.declarer, dealt_.partner,
                                               claimer_, rules);
    }

    // The bill's items (the bock item aside), its value and each seat's money as the reference
    // settles the game, doubled in a bock game.
    void CheckBill(const ref::Result& expected, bool bock, const GameRecord& record) {
        std::vector<ref::Item> items;
        for (int i = 0; i < table->bill.itemCount; ++i)
            if (table->bill.items[i].kind != kBockItem)
                items.push_back({table->bill.items[i].kind, table->bill.items[i].value});
        std::sort(items.begin(), items.end());
        const int factor = bock ? 2 : 1;
        std::string text;
        for (const ref::Item& i : items)
            text += " " + std::to_string(i.kind) + "/" + std::to_string(i.value);
        text += " expected";
        for (const ref::Item& i : expected.items)
            text += " " + std::to_string(i.kind) + "/" + std::to_string(i.value);
        if (items != expected.items)
            Fail("bill items" + text);
        if (table->bill.value != factor * expected.value)
            Fail("bill value " + std::to_string(table->bill.value) + text);
        for (int s = 0; s < 4; ++s)
            if (record.values[s] != factor * expected.money[s])
                Fail("seat " + std::to_string(s) + " booked " + std::to_string(record.values[s]) +
                     ", not " + std::to_string(factor * expected.money[s]) + text);
        ++paths["bill held against the reference"];
    }

    // An event of the rules' bock events starts their bock games afresh; else they run down.
    void CheckBockGames(const ref::Result& expected, int bockBefore) {
        constexpr int kHearts = 1; // Schellen 0, Herz 1, Gras 2, Eichel 3
        const std::int32_t on = rules.bockEvents;
        bool schwarz = false;
        for (const ref::Item& i : expected.items)
            schwarz = schwarz || i.kind == ref::kUnderSchwarz;
        const ref::Facts& f = expected.facts;
        const bool reSaid = f.reLevel != -1;
        bool heartsTrick = false;
        const ref::CardOrder order = Order();
        for (int t = 0; t < G().GetCardsPerHand(); ++t) {
            bool hearts = true;
            for (std::int16_t card : G().tricks[t].cards)
                hearts = hearts && card != 0 && order.Group(card) == kHearts;
            heartsTrick = heartsTrick || hearts;
        }
        const bool event = ((on & 2) && schwarz) || ((on & 4) && f.solo && !expected.listsRe) ||
                           ((on & 16) && reSaid && (f.contraLevel != -1 || !expected.listsRe)) ||
                           ((on & 32) && heartsTrick);
        const int left = event ? rules.bockGames : std::max(0, bockBefore - 1);
        if (table->bockGamesLeft != left)
            Fail("bock games left " + std::to_string(table->bockGamesLeft) + ", not " +
                 std::to_string(left) + " in " + GameText());
        if (event)
            ++paths["bock event"];
    }

    // The extra points the table listed after every trick, and those of the settled game.
    void CheckExtras(const ref::Result& expected) {
        const std::size_t tricks = std::min(notesAfterTrick_.size(), expected.trickNotes.size());
        for (std::size_t t = 0; t < tricks; ++t)
            if (notesAfterTrick_[t] != expected.trickNotes[t])
                Fail("the extras after trick " + std::to_string(t + 1) + " in " + GameText());
        if (Bonuses() != expected.extras)
            Fail("the extras of the settled game in " + GameText());
    }

    void CheckReplay() {
        const GameRecord record = *LastGameRecord(table->gameListHandle);
        const bool wasSolo = G().IsSoloGame() && !IsDealWithoutPlay(G().gameType.word) &&
                             G().declarer >= 0 && G().declarer < 4;
        const int declarer = G().declarer;
        table->UndoLastGame();
        table->AdjustAfterGame(0, true);
        ++paths["replay"];
        CheckTakenBack(*table);
        if (table->bockGamesLeft != bockBeforeDeal_)
            Fail("bock games after taking the game back");
        Book(record, nullptr, !IsDealWithoutPlay(static_cast<GameTypeWord>(record.word)), -1);
        if (wasSolo)
            --solos_[declarer];
    }

    const OptionSet& set_;
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    std::unique_ptr<DoppelkopfController> table;
    // The cards, tricks and bookings go through the table's flow, and the reservations
    // through the rounds it keeps for each deal (at a table of four computer seats every
    // question before play).
    FourSeatTableFlow flow;
    bool ok = false;
    bool lastListed_ = false;
    int claimer_ = -1; // the computer seat whose claim of the rest ended the deal
    int solos_[4] = {};
    int finalSoloist_ = -1; // the seat owing the last required solos, -1 none
    bool strongHolder_ = false;
    bool silentSoloDealt_ = false; // a seat of a normal game holds both Clubs Queens
    std::vector<std::vector<ref::ExtraPoint>> notesAfterTrick_;
    std::map<std::string, long> paths;
};

// The dispatcher's fall-backs summed over the series of a run: each series keeps its own game
// object, so the counts are added when a series ends.
struct FallbackTally {
    static constexpr int kGroups = CardFallbackCounts::kMaxGroups;
    static constexpr int kPhases = CardFallbackCounts::kPhases;
    static constexpr int kRoles = CardFallbackCounts::kMaxRoles;
    static constexpr int kRoutines = CardFallbackCounts::kMaxRoutines;
    long fallbacks[kGroups][kPhases][kRoles][kRoutines] = {};
    long cards[kGroups] = {};

    void Add(const CardFallbackCounts& counts) {
        for (int g = 0; g < counts.Groups(); ++g) {
            cards[g] += static_cast<long>(counts.CardsOfGroup(g));
            for (int p = 0; p < kPhases; ++p)
                for (int r = 0; r < kRoles; ++r)
                    for (int x = 0; x < kRoutines; ++x)
                        fallbacks[g][p][r][x] += static_cast<long>(counts.Fallbacks(g, p, r, x));
        }
    }

    // The cells the card rules cover: every seat of every game with a group.
    static bool Covered(int g, int) { return g != static_cast<int>(DoppelkopfPlayGroup::kNone); }
    long Sum(bool covered) const {
        long sum = 0;
        for (int g = 0; g < kGroups; ++g)
            for (int p = 0; p < kPhases; ++p)
                for (int r = 0; r < kRoles; ++r)
                    if (Covered(g, r) == covered)
                        for (int x = 0; x < kRoutines; ++x)
                            sum += fallbacks[g][p][r][x];
        return sum;
    }
    // A line per waiting cell that fell back.
    void PrintWaiting() const {
        const CardFallbackCounts names(kDoppelkopfFallbackNames);
        for (int g = 0; g < names.Groups(); ++g)
            for (int r = 0; r < kRoles; ++r) {
                if (Covered(g, r))
                    continue;
                long sum = 0;
                for (int p = 0; p < kPhases; ++p)
                    for (int x = 0; x < kRoutines; ++x)
                        sum += fallbacks[g][p][r][x];
                if (sum > 0)
                    std::printf("waiting: %s | %s | %ld fall-backs\n", names.GroupName(g),
                                names.RoleName(r), sum);
            }
    }

    // A line per group with cards, then a line per cell that fell back.
    void Print() const {
        const CardFallbackCounts names(kDoppelkopfFallbackNames);
        for (int g = 0; g < names.Groups(); ++g) {
            long sum = 0;
            for (const auto& phase : fallbacks[g])
                for (const auto& role : phase)
                    for (long n : role)
                        sum += n;
            if (cards[g] > 0)
                std::printf("fall-backs in %s: %ld of %ld computer cards\n", names.GroupName(g),
                            sum, cards[g]);
        }
        for (int g = 0; g < names.Groups(); ++g) {
            for (int p = 0; p < kPhases; ++p)
                for (int r = 0; r < kRoles; ++r)
                    for (int x = 0; x < kRoutines; ++x)
                        if (fallbacks[g][p][r][x] > 0)
                            std::printf("fall-back %s | %s | %s | %s | %ld\n", names.GroupName(g),
                                        CardFallbackCounts::PhaseName(p), names.RoleName(r),
                                        names.RoutineName(x), fallbacks[g][p][r][x]);
        }
    }
};

int DealsPerSet() {
    const char* text = std::getenv("DOPPELKOPF_SERIES_DEALS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 200;
}

TEST(DoppelkopfControllerSeries, OptionSetsKeepTheTablesInvariants) {
    const int perSet = DealsPerSet();
    std::map<std::string, long> paths;
    FallbackTally tally;
    const char* only = std::getenv("DOPPELKOPF_SERIES_SET");
    for (const OptionSet& set : kSets) {
        if (only && std::string(only) != set.name)
            continue;
        int played = 0;
        std::uint32_t checksum = 2166136261u; // the set's series, in order
        for (std::uint32_t seed = 1; played < perSet && seed < 1000; ++seed) {
            Series series(set, seed * 7919u);
            ASSERT_TRUE(series.ok);
            while (played < perSet && series.PlayDeal())
                ++played;
            checksum = (checksum ^ series.checksum) * 16777619u;
            for (const std::string& failure : series.failures)
                ADD_FAILURE() << failure;
            for (const auto& [path, count] : series.paths)
                paths[path] += count;
            tally.Add(static_cast<DoppelkopfComputerPlayer&>(series.G()).fallbackCounts);
            if (!series.failures.empty())
                return;
        }
        std::printf("Doppelkopf series set %s: %d deals, checksum %08x\n", set.name, played,
                    checksum);
    }
    for (const auto& [path, count] : paths)
        std::printf("Doppelkopf series path %s: %ld\n", path.c_str(), count);
    tally.Print();
    tally.PrintWaiting();
    EXPECT_EQ(tally.Sum(true), 0) << "a seat the card rules cover fell back";
    if (perSet < 2000 || only)
        return;
    // The long run over every option set reaches every path.
    std::vector<std::string> expected = {"marriage",
                                         "marriage decided in trick 1",
                                         "marriage decided in trick 2",
                                         "marriage decided in trick 3",
                                         "marriage turned solo",
                                         "final-round solo",
                                         "exchange taken",
                                         "exchange taken by the human",
                                         "exchange refused",
                                         "throw-in",
                                         "claim",
                                         "misplay",
                                         "bock game",
                                         "bock event",
                                         "replay",
                                         "silent solo",
                                         "neither party won",
                                         "eager announcement",
                                         "series end by games",
                                         "series end by points",
                                         "series end by time",
                                         "bill held against the reference",
                                         "suggestion with advice"};
    for (int kind = 0; kind <= 5; ++kind) {
        expected.push_back("announcement " + std::to_string(kind));
        expected.push_back("human announcement " + std::to_string(kind));
    }
    for (int bit = 1; bit <= 12; ++bit)
        expected.push_back("solo word " + std::to_string(1 << bit));
    for (const std::string& path : expected)
        EXPECT_GT(paths[path], 0) << path;
}

} // namespace
