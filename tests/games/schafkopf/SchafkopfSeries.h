// A headless Schafkopf series: four computer seats at a controller, every deal driven through
// the table's flow and its bidding rounds as a table of four computer seats drives it (new
// deal; while the flow has a move due, that seat's computer move: the answers from the seat
// after the dealer, one bidding step and the start of play, the cards, each full trick to its
// winner; the booking) with the table's own tests around it: the series-end tests before a
// deal, the required solo after the new deal and the decided test after every trick. Every
// card, trick and game is checked against the reference rules, and the seat the flow asks
// against the order of play; a failed check is recorded with the deal.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SchafkopfReference.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/ClaimedGameReference.h"
#include "games/fourseat/SeriesEnd.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfRounds.h"
#include "platform/Random.h"
#include "platform/Ticks.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace series {

// Everything a dry run could change, as bytes: the controller's saved runs and the fields the
// runs leave out, the game object's saved region and tail, the kept tricks, the play logs and
// the game list's head and last record.
inline std::vector<std::uint8_t> Fingerprint(SchafkopfController& t) {
    std::vector<std::uint8_t> bytes;
    auto add = [&](const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    };
    std::uint8_t run[kSavedRegionSize];
    t.WriteFirstRun(run);
    add(run, kFirstRunSize);
    t.WriteSecondRun(run);
    add(run, kSecondRunSize);
    t.WriteThirdRun(run);
    add(run, kThirdRunSize);
    add(t.seatIsComputer, sizeof t.seatIsComputer);
    add(&t.restClaimed, 1);
    add(&t.potUnitsBeforeGame, 2);
    SchafkopfComputerPlayer& g = *t.Game();
    g.WriteSavedRegion(run);
    add(run, kSavedRegionSize);
    g.WriteTail(run);
    add(run, kSchafkopfTailSize);
    add(g.previousTricks, sizeof g.previousTricks);
    add(&g.dryRun, sizeof g.dryRun);
    add(&g.keepPlayLogs, sizeof g.keepPlayLogs);
    for (Handle log : g.playLogs)
        if (log)
            add(log, GetHandleSize(log));
    // Of the game list, which grows by a record a game, what a dry run could reach: its size,
    // the header with the totals and the last record. Copying it whole would make every deal
    // of a long series dearer than the one before.
    if (t.gameListHandle) {
        const std::int32_t size = GetHandleSize(t.gameListHandle);
        add(&size, sizeof size);
        add(t.gameListHandle, sizeof(GameListHeader));
        if (const GameRecord* last = LastGameRecord(t.gameListHandle))
            add(last, sizeof *last);
    }
    return bytes;
}

struct Options {
    int partnershipMode = 2;
    int allPassRule = 0;
    bool shortDeck = false;
    bool tout = false;
    bool requiredSolo = false;
    int requiredSoloCount = 1;
    bool supResup = false;
    std::int32_t bockEvents = 0;
    bool withPot = false;
    bool fox = false;
    bool runners = false;
    bool declarerLeads = false;
    bool firstTrick = false;
    int trumpSuit = 1;
    std::int32_t seriesEnd = kSeriesEndNever;
    std::int32_t seriesGameCount = 36;
    std::int32_t seriesTarget = 300;
    bool timeLimit = false;
    std::int32_t timeLimitMinutes = 100;
};

// Seat profiles the series walks through: every level of every style.
inline const int kProfiles[] = {1,  2,  3,  4,  6,  7,  8,  9,  11, 12,
                                13, 14, 16, 17, 18, 19, 21, 22, 23, 24};

// What the Schafkopf and the Doppelkopf series share: the fake clock the table's time limit
// reads, a seeded coin apart from the game's own random numbers, the deal count with the
// failures it names, the seats' profiles, the table's tests before a deal, and the list's
// totals and won and lost counts as the harness books them.
class Driver {
  public:
    explicit Driver(std::uint32_t coinSeed) : rngState(coinSeed) {
        SetMillisecondClock([this] { return clockMs; });
    }
    ~Driver() { SetMillisecondClock({}); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    std::uint32_t rng() {
        rngState = rngState * 1103515245u + 12345u;
        return rngState >> 16;
    }

    void Fail(const std::string& what) {
        if (failures.size() < maxFailures)
            failures.push_back(failPrefix + "deal " + std::to_string(deals) + ": " + what);
    }

    // A new deal: its number, and every seat a profile of the walk.
    void CountDeal(DoppelkopfController& table) {
        ++deals;
        for (int seat = 0; seat < 4; ++seat)
            table.SetSeatProfile(kProfiles[(deals + 7 * seat) % std::size(kProfiles)], seat);
    }

    enum class End { kNotOver, kByRule, kByTime, kByPoints };
    // The tests the table makes before a deal, in its order: the rule's games or target, the
    // time limit (not while required solos are missing), the point limit.
    End SeriesEnd(DoppelkopfController& table, const SeriesEndRule& rule) {
        if (IsSeriesOverByOptions(table.gameListHandle, rule, 1))
            return End::kByRule;
        bool missing = false;
        if (table.IsTimeLimitReached(&missing) && !missing)
            return End::kByTime;
        solosMissingAtTimeLimit = missing;
        return table.IsPointLimitReached() ? End::kByPoints : End::kNotOver;
    }

    // What a finished game taken back must leave as the deal found it.
    struct Before {
        GameListHeader head;
        std::int16_t soloCounts[4];
        std::int16_t dealer;
    };
    // Before the deal; the dealer after it (the deal moves it on).
    void NoteBeforeDeal(DoppelkopfController& table) {
        before.head = *GameListHead(table.gameListHandle);
        std::memcpy(before.soloCounts, table.soloCounts, sizeof before.soloCounts);
    }
    void NoteDealer(DoppelkopfController& table) { before.dealer = table.dealer; }
    void CheckTakenBack(DoppelkopfController& table) {
        const GameListHeader& head = *GameListHead(table.gameListHandle);
        if (std::memcmp(&head, &before.head, sizeof head) != 0)
            Fail("the list after taking the game back");
        if (std::memcmp(table.soloCounts, before.soloCounts, sizeof before.soloCounts) != 0)
            Fail("solo counts after taking the game back");
        if (table.dealer != before.dealer)
            Fail("dealer after taking the game back");
    }

    // A listed game into the harness's totals (sign -1: taken back): its values and what the
    // seat got besides (the pot), and a won or lost count when the game counts them.
    void Book(const GameRecord& record, const std::int32_t* besides, bool counted, int sign) {
        Mix(static_cast<std::uint32_t>(sign));
        for (int s = 0; s < 4; ++s) {
            Mix(static_cast<std::uint32_t>(record.values[s]));
            recordSums[s] += sign * (record.values[s] + (besides ? besides[s] : 0));
            if (counted)
                (IsListedSeat(record, s) ? won[s] : lost[s]) += sign;
        }
    }
    void CheckTotals(const GameListHeader& head) {
        for (int s = 0; s < 4; ++s) {
            if (head.totals[s] != recordSums[s])
                Fail("list total of seat " + std::to_string(s));
            if (head.won[s] != won[s] || head.lost[s] != lost[s])
                Fail("won and lost counts of seat " + std::to_string(s));
        }
    }

    // A fingerprint of every card played and every value booked, in order (FNV-1a): two
    // drivers of the same seeded games agree on it only when they play and book alike.
    std::uint32_t checksum = 2166136261u;
    void Mix(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            checksum ^= (word >> shift) & 0xFFu;
            checksum *= 16777619u;
        }
    }

    std::uint32_t clockMs = 0;
    std::uint32_t rngState;
    long deals = 0;
    std::vector<std::string> failures;
    std::string failPrefix;
    std::size_t maxFailures = 20;
    bool solosMissingAtTimeLimit = false;
    Before before{};
    std::int64_t recordSums[4] = {};
    int won[4] = {};
    int lost[4] = {};
};

class Series : public Driver {
  public:
    explicit Series(const Options& o, std::uint32_t seed) : Driver(12345), opts(o) {
        SeedRandom(seed);
        SetSchafkopfOptionDefaults(&options);
        options.partnershipMode = static_cast<std::int16_t>(o.partnershipMode);
        options.allPassRule = static_cast<std::int16_t>(o.allPassRule);
        options.shortDeck = o.shortDeck;
        options.toutGames = o.tout;
        options.requiredSolo = o.requiredSolo;
        options.requiredSoloCount = static_cast<std::int16_t>(o.requiredSoloCount);
        options.supResup = o.supResup;
        options.doubleRe = 1;
        options.additionalPoints = o.bockEvents;
        options.bockGames = 3;
        options.withPot = o.withPot;
        options.catchTheFox = o.fox;
        options.withLaufende = o.runners;
        options.declarerLeads = o.declarerLeads;
        options.firstTrick = o.firstTrick;
        options.trumpSuit = static_cast<std::int16_t>(o.trumpSuit);
        options.allowedGames = 0x1FFF;
        options.seriesEnd = o.seriesEnd;
        options.seriesGameCount = o.seriesGameCount;
        options.seriesTarget = o.seriesTarget;
        options.timeLimitMode = o.timeLimit ? 2 : 1;
        options.timeLimitMinutes = o.timeLimitMinutes;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        settings.individualStats = 1;
        settings.cardDelay = 0;
        rules.seriesEnd = 1;
        table = std::make_unique<SchafkopfController>();
        ok = table->Init(&settings, &options, &rules, true);
        const std::uint8_t kinds[4] = {1, 1, 1, 1};
        table->SetSeatKinds(kinds);
        table->listGames = 1;
        AttachFlow();
        // The series' deals book nothing in the flow but the games PlayOut plays (see
        // SeriesSeats): a harness that steps the cards itself books its own.
        flow.BeginDeal(FourSeatTableFlow::Booking::kNothing);
        StartStopwatch(table.get());
    }
    SchafkopfComputerPlayer& Game() { return *table->Game(); }

    // The tests the table makes before a deal; true when the series is over.
    bool SeriesOver() {
        const SeriesEndRule rule{options.seriesEnd, options.seriesGameCount, options.seriesTarget};
        return SeriesEnd(*table, rule) != End::kNotOver;
    }

    // One deal from the shuffle to the booking; false when the series ended before it. Now
    // and then a finished game is taken back and its cards dealt again, as the table's keep
    // cards deal does.
    bool PlayDeal(std::uint32_t minutesPerDeal = 0) {
        clockMs += minutesPerDeal * 60000u;
        if (SeriesOver())
            return false;
        CountDeal(*table);
        if (Deal(false) && replayEvery > 0 && rng() % replayEvery == 0) {
            CheckReplay();
            Deal(true);
        }
        return true;
    }

    std::int16_t potUnitsBefore = 0; // as the deal found it, for a game taken back

    // The deal moves through the flow as at a table of four computer seats: the rounds ask
    // every seat (the director's asking), then the cards; the series checks each step.
    bool Deal(bool keepCards) {
        NoteBeforeDeal(*table);
        potUnitsBefore = Game().potUnits;
        AttachFlow(); // a harness may have put its own table in place
        flow.Deal(keepCards);
        flow.BeginDeal(FourSeatTableFlow::Booking::kNothing);
        NoteDealer(*table);
        finalSolo = flow.Apply(FourSeatMove::OwedSolo());
        Rounds().StartQuestion();
        return PlayOut();
    }

    // The director's asking of the deal dealt through the rounds, up to the start of play, for
    // a caller that plays the cards itself; false for a void deal.
    bool BidComputerSeats() {
        AttachFlow();
        std::vector<FourSeatEvent> events;
        return Rounds().PlayComputerBidding(events);
    }

    // The flow runs the series' table and keeps each deal's rounds, as the director's flow
    // of a table of four computer seats does.
    void AttachFlow() {
        flow.KeepRoundsMadeBy(&MakeAskingRounds);
        flow.Attach(table.get());
    }
    SchafkopfRounds& Rounds() { return static_cast<SchafkopfRounds&>(*flow.Rounds()); }

    // UndoLastGame and AdjustAfterGame put the totals, counts, dealer, solo counts and pot back.
    void CheckReplay() {
        const GameRecord record = *LastGameRecord(table->gameListHandle);
        table->UndoLastGame();
        table->AdjustAfterGame(0, true);
        ++replays;
        CheckTakenBack(*table);
        if (Game().potUnits != potUnitsBefore)
            Fail("pot after taking the game back");
        const auto pots = PotShares(record);
        Book(record, pots.data(), !IsItemScoredRecord(record), -1);
    }

    // What each seat got from the pot with the listed game.
    static std::array<std::int32_t, 4> PotShares(const GameRecord& record) {
        std::array<std::int32_t, 4> pots{};
        for (int s = 0; s < 4; ++s)
            if (record.potBooked && (record.potSeat == -1 || record.potSeat == s))
                pots[s] = record.potAmount;
        return pots;
    }

    // The deal from the first answer to the booking, played on by the flow one step at a
    // time: the answer, card or full trick that is due, each checked here.
    bool PlayOut() {
        // A caller that dealt and bid itself plays the deal on through the same flow.
        AttachFlow();
        if (flow.IsBooked())
            flow.BeginDeal(FourSeatTableFlow::Booking::kNothing);
        SeriesSeats seats{*this};
        const FourSeatPlayEnd end = flow.PlayUntil(seats);
        switch (end) {
        case FourSeatPlayEnd::kGameEnd:
            break;
        case FourSeatPlayEnd::kNoMove:
            if (flow.Stage() == FourSeatStage::kBidding)
                Fail("seat " + std::to_string(flow.SeatToMove()) + " gave no answer");
            else
                Fail("seat " + std::to_string(flow.SeatToMove()) +
                     " played no card through the flow");
            return false;
        case FourSeatPlayEnd::kStalled:
            Fail("no seat to move in a trick of " + std::to_string(play.cards) + " cards");
            return false;
        default:
            return false;
        }
        if (!seats.inPlay) {
            ++voidDeals;
            return false;
        }
        CheckClaim(play.tricks);
        CheckGameEnd(play.dealt, play.tricks);
        return true;
    }

    // The seats of the series' table: the computer answers and plays each of them; the series
    // checks the game as play starts, each card before and after it, and each trick it closes.
    struct SeriesSeats : FourSeatChooser {
        explicit SeriesSeats(Series& series) : s(series) {}
        Series& s;
        bool inPlay = false;

        FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override {
            if (flow.Stage() == FourSeatStage::kBidding)
                return FourSeatChoice::Computer();
            Play& play = s.play;
            if (!inPlay) {
                inPlay = true;
                // The card that decides the game books it, as at the director's tables; a
                // deal that ends in its bidding is not played and not booked.
                flow.BeginDeal(FourSeatTableFlow::Booking::kGame);
                s.StartOfPlay();
                s.CheckTrickNumber();
                flow.PutAway();
                s.LeadTrick();
            } else if (play.cards == 4) {
                s.LeadTrick();
            }
            s.NoteBeforeBooking();
            if (seat != (play.leader + play.cards) % 4)
                s.Fail("seat " + std::to_string(seat) + " to move out of turn");
            // The trick's last card closes it in the flow: what it changes is seen from here.
            play.wordBefore = s.Game().gameType.word;
            play.soloBefore = s.SoloCountSum();
            play.eventsBefore = flow.Events().size();
            return s.BeforeCard(seat, play.leader, play.calledLed, play.tricks + 1 == play.perHand)
                       ? FourSeatChoice::Computer()
                       : FourSeatChoice::Stop();
        }
        bool Moved(FourSeatTableFlow&, const FourSeatPlayed& move) override {
            if (move.stage == FourSeatStage::kTrickPlay) {
                s.AfterCard(move.seat, move.card, s.play.leader, &s.play.ledCalled);
                ++s.play.cards;
            }
            return true;
        }
        void TrickClosed(FourSeatTableFlow& flow, int) override {
            s.EndTrick();
            // The next trick's number and probe before the flow puts this one away.
            if (!flow.IsGameOver())
                s.CheckTrickNumber();
        }
    };

    // The table's figures before each card, as the card that decides the game finds them
    // before it books the game.
    struct BeforeBooking {
        std::int32_t totals[4] = {};
        int potUnits = 0;
        int bockGames = 0;
        std::int32_t count = 0;
    } beforeBooking;
    void NoteBeforeBooking() {
        const GameListHeader& head = *GameListHead(table->gameListHandle);
        std::memcpy(beforeBooking.totals, head.totals, sizeof beforeBooking.totals);
        beforeBooking.potUnits = Game().potUnits;
        beforeBooking.bockGames = table->bockGamesLeft;
        beforeBooking.count = head.count;
    }

    // Where the deal's play stands: the hands dealt, the tricks done, the current trick.
    struct Play {
        std::vector<int> dealt[4];
        int perHand = 0;
        int tricks = 0;
        int leader = 0;
        int cards = 0; // played to the current trick
        bool calledLed = false;
        bool ledCalled = false;
        GameTypeWord wordBefore = 0; // before the current trick's last card
        int soloBefore = 0;
        std::size_t eventsBefore = 0;
    } play;
    bool finalSolo = false; // the deal is the required solo round at the series' end

    // The game the bidding started, checked before its first card.
    void StartOfPlay() {
        SchafkopfComputerPlayer& g = Game();
        play = Play{};
        if (finalSolo && !g.IsSoloGame())
            Fail("the required solo round plays no solo");
        play.perHand = g.GetCardsPerHand();
        for (int seat = 0; seat < 4; ++seat)
            for (int p = 0; p < kHandPlaces; ++p)
                if (g.seats[seat].hand[p] != 0)
                    play.dealt[seat].push_back(g.seats[seat].hand[p]);
        const skref::Game startRef = Ref();
        if (startRef.Kind() == 0x2000)
            ++firstTrickGames;
        if (startRef.Kind() == 1 && g.calledSuit < 0 && options.partnershipMode == 2 &&
            !(g.gameType.word & kModExchange))
            Fail("a Call Game without a called suit");
        if (startRef.Kind() == 1 && g.calledSuit >= 0 && g.partyLists[0] >= 0 &&
            g.HoldsCard(g.partyLists[0], g.calledSuit * 8 + 8))
            Fail("the declarer called his own Ace: " + PartyText() + " bid " +
                 std::to_string(table->biddingPhase));
        claimSeat = -1;
    }

    // A new trick before the last one is put away: its number, now and then the statistics
    // probe (the flow begins the new trick with its first card).
    void CheckTrickNumber() {
        SchafkopfComputerPlayer& g = Game();
        if (g.trickNumber != play.tricks + 1)
            Fail("trick number " + std::to_string(g.trickNumber));
        if (probeEvery > 0 && rng() % probeEvery == 0)
            CheckProbe();
    }
    // The trick's first card is due: the winner of the last leads.
    void LeadTrick() {
        play.leader = Game().leader;
        play.cards = 0;
        play.ledCalled = false;
    }

    // The full trick, closed to its winner by its last card, held against the reference.
    void EndTrick() {
        SchafkopfComputerPlayer& g = Game();
        if (play.cards != 4)
            Fail("the trick ended after " + std::to_string(play.cards) + " cards");
        const int leader = play.leader;
        int cards[4];
        for (int s = 0; s < 4; ++s)
            cards[s] = g.trickCards[s];
        const int expected = Ref().TrickWinner(cards, leader, (leader + 3) % 4);
        const GameTypeWord wordBefore = play.wordBefore;
        const int soloBefore = play.soloBefore;
        bool closed = false, changed = false;
        for (std::size_t i = play.eventsBefore; i < flow.Events().size(); ++i)
            if (flow.Events()[i].kind == FourSeatEventKind::kTrickWon) {
                closed = true;
                changed = flow.Events()[i].value != 0;
            }
        if (!closed)
            Fail("the trick's last card did not close it");
        const int tricksPlayed = ++play.tricks;
        if (g.leader != expected)
            Fail("trick " + std::to_string(tricksPlayed) + " won by " +
                 std::to_string(g.leader) + ", not " + std::to_string(expected));
        if (changed && (g.gameType.word & kGameBitsMask) == kWordSuitSolo &&
            (wordBefore & kGameBitsMask) == 0x2000) {
            ++firstTrickSolos;
            if (SoloCountSum() != soloBefore + 1)
                Fail("the 1st Trick turned Suit Solo is not counted as a solo");
        }
        play.calledLed = play.calledLed || play.ledCalled;
    }

    // The deal's first claim by a computer seat, checked against the tricks actually played.
    void CheckClaim(int tricksPlayed) {
        if (claimSeat < 0)
            return;
        SchafkopfComputerPlayer& g = Game();
        for (int i = claimTrick; i < tricksPlayed && i < kTrickCount; ++i)
            if (g.tricks[i].winner != claimSeat) {
                ++brokenClaims;
                Fail("seat " + std::to_string(claimSeat) + " claimed the rest in trick " +
                     std::to_string(claimTrick + 1) + " and lost trick " + std::to_string(i + 1) +
                     " to seat " + std::to_string(g.tricks[i].winner));
                break;
            }
    }

    std::string PartyText() {
        SchafkopfComputerPlayer& g = Game();
        std::string text = "word " + std::to_string(g.gameType.word) + " declarer " +
                           std::to_string(g.declarer) + " called " + std::to_string(g.calledSuit) +
                           " lists";
        for (std::int16_t s : g.partyLists)
            text += " " + std::to_string(s);
        text += " flags ";
        for (const SeatBlock& b : g.seats)
            text += std::to_string(b.inDeclarerParty);
        return text;
    }

    int SoloCountSum() const {
        int sum = 0;
        for (std::int16_t c : table->soloCounts)
            sum += c;
        return sum;
    }

    skref::Game Ref() {
        return {Game().gameType.trumpSuit, Game().gameType.word, options.shortDeck != 0};
    }

    std::vector<int> Hand(int seat) {
        std::vector<int> cards;
        for (std::uint8_t c : Game().seats[seat].hand)
            if (c != 0)
                cards.push_back(c);
        return cards;
    }

    // The legal cards by the reference: follow suit, and in a Call Game the called-Ace rules
    // (a hand with no card they allow may play any card that follows suit).
    std::vector<int> ReferenceLegal(int seat, int leader, bool calledLed, bool lastTrick) {
        SchafkopfComputerPlayer& g = Game();
        const skref::Game ref = Ref();
        const auto hand = Hand(seat);
        const int led = seat == leader ? 0 : g.trickCards[leader];
        std::vector<int> follows;
        for (int c : hand)
            if (ref.FollowsSuit(hand, led, c))
                follows.push_back(c);
        if (ref.Kind() != 1 || g.calledSuit < 0 || (g.gameType.word & kModExchange))
            return follows;
        const bool declarer = g.partyLists[0] == seat;
        const skref::CallSwitches sw{options.partnershipMode == 2, options.calledSuitLeadBan != 0,
                                     options.noCalledAceRules != 0, true};
        const skref::CallPosition pos{ref, g.calledSuit, hand, led, calledLed, lastTrick, declarer};
        std::vector<int> allowed;
        for (int c : follows)
            if (CallRulesAllow(pos, sw, c))
                allowed.push_back(c);
        return allowed.empty() ? follows : allowed;
    }

    // Before the seat's card: the seats before it in the trick have played, it has not; its
    // hand and the cards the reference allows it are kept for the card. False: no card is due.
    bool BeforeCard(int seat, int leader, bool calledLed, bool lastTrick) {
        SchafkopfComputerPlayer& g = Game();
        for (int n = 0; n < 4; ++n) {
            const int s = (leader + n) % 4;
            if (s == seat)
                break;
            if (g.trickCards[s] == 0)
                Fail("seat " + std::to_string(s) + " has not played before " +
                     std::to_string(seat));
        }
        if (g.trickCards[seat] != 0) {
            Fail("seat " + std::to_string(seat) + " played twice");
            return false;
        }
        cardBefore.hand = Hand(seat);
        cardBefore.legal = ReferenceLegal(seat, leader, calledLed, lastTrick);
        if (seat == 0 && suggestEvery > 0 && rng() % suggestEvery == 0)
            CheckSuggestion(cardBefore.legal);
        return true;
    }

    // The seat's card, played by the computer through the flow, held against the hand and the
    // cards allowed before it.
    void AfterCard(int seat, int card, int leader, bool* ledCalled) {
        SchafkopfComputerPlayer& g = Game();
        // A claim is held against the tricks as they are played out: the claimer must take
        // this trick and every one after it (CheckClaim, at the end of the deal).
        if (flow.LastClaimingSeat() == seat) {
            ++claims;
            if (claimSeat < 0) {
                claimSeat = seat;
                claimTrick = g.trickNumber - 1;
            }
        }
        const std::vector<int>& before = cardBefore.hand;
        const std::vector<int>& legal = cardBefore.legal;
        ++cardsPlayed;
        Mix(static_cast<std::uint32_t>(seat << 8 | card));
        if (std::find(before.begin(), before.end(), card) == before.end())
            Fail("seat " + std::to_string(seat) + " played card " + std::to_string(card) +
                 " it did not hold");
        if (std::find(legal.begin(), legal.end(), card) == legal.end())
            Fail("seat " + std::to_string(seat) + " played illegal card " + std::to_string(card) +
                 " in " + std::to_string(g.gameType.word));
        if (Hand(seat).size() != before.size() - 1)
            Fail("the hand did not lose the card");
        if (seat == leader && Game().calledSuit >= 0 && Ref().Group(card) == Game().calledSuit)
            *ledCalled = true;
    }
    struct CardBefore {
        std::vector<int> hand;
        std::vector<int> legal;
    } cardBefore;

    // Put Away through the flow, for a harness that steps the tricks itself.
    void PutAwayTrick() {
        AttachFlow();
        flow.PutAway();
    }

    // One computer seat's card through the flow, checked before and after, for a harness that
    // steps the cards itself.
    bool PlayCard(int seat, int leader, bool calledLed, bool lastTrick, bool* ledCalled) {
        if (!BeforeCard(seat, leader, calledLed, lastTrick))
            return false;
        // A caller that dealt or read the game itself plays it on through the same flow.
        AttachFlow();
        if (flow.IsBooked())
            flow.BeginDeal(FourSeatTableFlow::Booking::kNothing);
        const bool played = FourSeatOneComputerMove::Play(flow);
        // A table reports a computer seat that plays no card as a fault; so does the series.
        const int card = Game().trickCards[seat];
        if (!played || card == 0) {
            Fail("seat " + std::to_string(seat) + " played no card through the flow");
            return false;
        }
        AfterCard(seat, card, leader, ledCalled);
        return true;
    }

    int LogCount(int seat) {
        const auto* log = static_cast<const PlayLog*>(Game().playLogs[seat]);
        return log ? log->count : -1;
    }
    int LastReason(int seat) {
        const auto* log = static_cast<const PlayLog*>(Game().playLogs[seat]);
        return log && log->count > 0 ? log->entries[log->count - 1].reason : -1;
    }

    void CheckProbe() {
        const auto before = Fingerprint(*table);
        table->RunStatisticsProbe();
        if (Fingerprint(*table) != before)
            Fail("the statistics probe changed the table");
        ++probes;
    }

    void CheckSuggestion(const std::vector<int>& legal) {
        const auto before = Fingerprint(*table);
        const auto counters =
            std::vector<std::int32_t>(options.statistics, options.statistics + 22);
        int kind = 0;
        bool flag = true;
        const int card = table->SuggestCard(&kind, &flag);
        if (Fingerprint(*table) != before)
            Fail("the suggestion changed the table");
        // Told that the rest is his, the human may claim it before he plays.
        if (flag && !table->CanClaimRest(0))
            Fail("the suggestion gives seat 0 a rest the table finds insecure");
        if (std::vector<std::int32_t>(options.statistics, options.statistics + 22) != counters)
            Fail("the suggestion counted statistics");
        ++suggestions;
        if (card == 0) {
            ++emptySuggestions;
        } else if (std::find(legal.begin(), legal.end(), card) == legal.end()) {
            Fail("the suggestion " + std::to_string(card) + " is no legal card");
        }
    }

    // The game's result by the reference: party, points, tricks, runners, doublings, foxes.
    skref::Finished Finished(const std::vector<int>* dealt, int tricksPlayed, int potUnitsBefore) {
        SchafkopfComputerPlayer& g = Game();
        skref::Finished f;
        f.game = Ref();
        f.potUnits = potUnitsBefore;
        f.firstLeader = g.tricks[0].leader;
        for (int i = 0; i < tricksPlayed && i < kTrickCount; ++i) {
            const TrickRecord& r = g.tricks[i];
            if (r.winner < 0 || r.winner > 3)
                continue;
            f.tricks[r.winner] += 1;
            for (int card : r.cards)
                f.points[r.winner] += card ? skref::Points(card) : 0;
        }
        if (!(g.gameType.word & kModExchange)) {
            f.declarer = g.partyLists[0];
            f.partner = g.IsSoloGame() ? -1 : g.partyLists[1];
            std::vector<int> partyCards;
            for (int s : {f.declarer, f.partner})
                if (s >= 0)
                    partyCards.insert(partyCards.end(), dealt[s].begin(), dealt[s].end());
            f.runners = skref::Runners(f.game, partyCards);
            claimed_game::NoteDoublings(g, f);
            const int fox = skref::Card(g.gameType.trumpSuit, 'A');
            if (options.catchTheFox && f.game.IsTrump(fox))
                for (int i = 0; i < tricksPlayed && i < kTrickCount; ++i) {
                    const TrickRecord& r = g.tricks[i];
                    for (int s = 0; s < 4; ++s)
                        if (r.cards[s] == fox &&
                            g.seats[s].inDeclarerParty != g.seats[r.winner].inDeclarerParty)
                            f.foxTakers.push_back(r.winner);
                }
        }
        return f;
    }

    skref::Tariff Tariff() {
        return claimed_game::SchafkopfTariff(options, Game().WantsExtrasItem(),
                                             (Game().gameType.word & kModExchange) != 0);
    }

    void CheckGameEnd(const std::vector<int>* dealt, int tricksPlayed) {
        SchafkopfComputerPlayer& g = Game();
        const int cardsPerHand = g.GetCardsPerHand();
        const GameTypeWord word = g.gameType.word;
        const GameTypeWord bits = word & kGameBitsMask;
        const int declarer = g.partyLists[0];
        if (tricksPlayed != cardsPerHand) {
            bool early = false;
            if (bits == kWordNoTrumps)
                early = declarer >= 0 && g.tricksWon[declarer] > 0;
            if ((word & 0x10000) || bits == kWordYou)
                for (int s = 0; s < 4; ++s)
                    early = early || (s != declarer && g.tricksWon[s] > 0);
            if (!early)
                Fail("the game ended after " + std::to_string(tricksPlayed) + " tricks");
            ++earlyEnds;
        }
        int points = 0;
        for (std::int16_t p : g.cardPoints)
            points += p;
        for (int s = 0; s < 4; ++s)
            for (int c : Hand(s))
                points += skref::Points(c);
        if (points != 120)
            Fail("points taken and in hand make " + std::to_string(points));
        for (int i = 0; i < 5; ++i) {
            const int s = g.partyLists[i];
            if (s < 0 || s > 3)
                continue;
            if ((i < 2) != (g.seats[s].inDeclarerParty != 0) && !(word & kModExchange))
                Fail("seat " + std::to_string(s) +
                     "'s party flag contradicts the party lists: " + PartyText());
        }

        const std::int32_t* totalsBefore = beforeBooking.totals;
        const int potBefore = beforeBooking.potUnits;
        const int bockBefore = beforeBooking.bockGames;
        const std::int32_t countBefore = beforeBooking.count;
        const skref::Bill ref = skref::Settle(Finished(dealt, tricksPlayed, potBefore), Tariff());
        // The card that decided the game booked it in the flow.
        if (!flow.IsBooked() || !flow.DealBooked().gameBooked)
            Fail("the game was not booked at its end");
        ++games;
        GameListHeader& after = *GameListHead(table->gameListHandle);
        if (after.count != countBefore + 1)
            Fail("the game was not listed");
        const GameBill& bill = table->bill;
        std::vector<skref::Line> lines;
        for (int i = 0; i < bill.itemCount; ++i)
            lines.push_back({bill.items[i].kind, bill.items[i].value});
        std::vector<skref::Line> expected = ref.lines;
        const bool bock = bockBefore > 0;
        if (bock)
            expected.push_back({kBillBock, 0});
        if (lines != expected) {
            std::string text = "bill of word " + std::to_string(word) + ":";
            for (const auto& l : lines)
                text += " " + std::to_string(l.kind) + "/" + std::to_string(l.value);
            text += " expected";
            for (const auto& l : expected)
                text += " " + std::to_string(l.kind) + "/" + std::to_string(l.value);
            Fail(text);
        }
        // The listed seats as a set: the winners' order is the table's own.
        std::vector<int> listed(bill.listedSeats, bill.listedSeats + 3),
            refListed(ref.listed, ref.listed + 3);
        if (listed[0] != refListed[0] && ref.perOpponent == 0)
            Fail("the Ramsch's or Leaster's seat");
        std::sort(listed.begin(), listed.end());
        std::sort(refListed.begin(), refListed.end());
        if (listed != refListed)
            Fail("listed seats " + std::to_string(bill.listedSeats[0]) + "," +
                 std::to_string(bill.listedSeats[1]) + "," + std::to_string(bill.listedSeats[2]) +
                 " word " + std::to_string(word) + " declarer " + std::to_string(g.declarer) +
                 " lists " + std::to_string(g.partyLists[0]) + "," +
                 std::to_string(g.partyLists[1]) + "," + std::to_string(g.partyLists[2]) + "," +
                 std::to_string(g.partyLists[3]) + " flags " +
                 std::to_string(g.seats[0].inDeclarerParty) +
                 std::to_string(g.seats[1].inDeclarerParty) +
                 std::to_string(g.seats[2].inDeclarerParty) +
                 std::to_string(g.seats[3].inDeclarerParty));
        if (bill.value != (bock ? 2 : 1) * ref.value)
            Fail("bill value");
        if ((bill.potBooked != 0) != ref.potBooked ||
            (ref.potBooked && bill.potAmount != ref.potAmount))
            Fail("pot booking");
        if (g.potUnits != ref.potUnitsAfter)
            Fail("pot units after the game");
        // Money: the four seats and the pot sum to zero; the list moved by the values and the pot.
        const GameRecord& record = *LastGameRecord(table->gameListHandle);
        std::int64_t sum = 0;
        const auto pots = PotShares(record);
        for (int s = 0; s < 4; ++s) {
            const std::int32_t delta = after.totals[s] - totalsBefore[s];
            sum += delta;
            const int pot = pots[s];
            if (delta != record.values[s] + pot)
                Fail("seat " + std::to_string(s) + "'s total moved by more than its game");
            const int refPot =
                ref.potBooked && (ref.potSeat == -1 || ref.potSeat == s) ? ref.potAmount : 0;
            if (record.values[s] != (bock ? 2 : 1) * (ref.money[s] - refPot))
                Fail("seat " + std::to_string(s) + "'s value " + std::to_string(record.values[s]) +
                     " against " + std::to_string(ref.money[s] - refPot));
        }
        Book(record, pots.data(), !IsItemScoredRecord(record), 1);
        sum += static_cast<std::int64_t>(g.potUnits - potBefore) * 4 * options.baseStake;
        if (sum != 0)
            Fail("the seats and the pot do not sum to zero: " + std::to_string(sum));
        CheckTotals(after);
        // Bock games: an event starts bockGames afresh, never adds to them; without one they
        // run down.
        bool firstAnnounced = false, otherAnnounced = false;
        for (int i = 0; i < g.announcementCount && i < kMaxAnnouncements; ++i) {
            const int s = g.announcements[i].seat;
            if (s < 0 || s > 3)
                continue;
            (g.seats[s].inDeclarerParty ? firstAnnounced : otherAnnounced) = true;
        }
        const std::int32_t events = options.additionalPoints;
        bool schwarz = false;
        for (const auto& l : ref.lines)
            schwarz = schwarz || l.kind == kBillSchwarz;
        const bool event = ((events & 2) && schwarz) ||
                           ((events & 4) && g.IsSoloGame() && ref.listed[0] != declarer) ||
                           ((events & 8) && firstAnnounced && ref.listed[0] >= 0 &&
                            !g.seats[ref.listed[0]].inDeclarerParty) ||
                           ((events & 16) && firstAnnounced && otherAnnounced);
        const int bockExpected = event ? options.bockGames : std::max(0, bockBefore - 1);
        if (table->bockGamesLeft != bockExpected)
            Fail("bock games left " + std::to_string(table->bockGamesLeft) + ", not " +
                 std::to_string(bockExpected));
        if (event)
            ++bockEvents;
        if (bock)
            ++bockGames;
        if (g.IsSoloGame())
            ++solos;
        if (word & kModExchange)
            ++allPassed;
        for (const auto& l : ref.lines) {
            if (l.kind == 15)
                ++resupras;
            if (l.kind == 7)
                ++contras;
            if (l.kind == 8)
                ++runnerItems;
            if (l.kind == 16)
                ++extrasItems;
            if ((l.kind & 0xff) == 9)
                ++potItems;
            if (l.kind == 1)
                ++touts;
        }
    }

    Options opts;
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SchafkopfOptions options{};
    std::unique_ptr<SchafkopfController> table;
    // Every answer, card, trick and booking of the series goes through the flow.
    FourSeatTableFlow flow;
    bool ok = false;
    int probeEvery = 0;   // a probe before one trick in this many, 0 never
    int suggestEvery = 0; // a suggestion before one of seat 0's cards in this many
    int replayEvery = 0;  // a finished game taken back and dealt again, one in this many
    long voidDeals = 0, games = 0, cardsPlayed = 0;
    long replays = 0, probes = 0, suggestions = 0, emptySuggestions = 0, earlyEnds = 0,
         firstTrickSolos = 0, claims = 0;
    long brokenClaims = 0;              // deals whose claimer then lost a trick
    int claimSeat = -1, claimTrick = 0; // the deal's first claim: its seat and trick index
    long bockEvents = 0, bockGames = 0, solos = 0, allPassed = 0, resupras = 0, contras = 0,
         runnerItems = 0;
    long firstTrickGames = 0, extrasItems = 0, potItems = 0, touts = 0;
};

} // namespace series
