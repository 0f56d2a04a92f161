// A seeded play-out of one Schafkopf deal on the game object alone: the deal comes from a seed,
// the game and its declarer are chosen by the caller, and each seat is either the computer
// player at a PlayerProfileCode or a random-legal player (a card drawn uniformly from the cards
// IsLegalCard answers 1 for, by the play-out's own generator, played like the human's card).
// Every card is checked for legality; a computer card that no routine of the card play chose
// (the dispatcher's last resort) is counted. The same seed gives the same deal whatever the
// seats are, so a seat can be swapped on the same deals.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "../doppelkopf/DoppelkopfCardOrder.h"
#include "../doppelkopf/DoppelkopfTable.h"
#include "engine/ReasonCodes.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "records/OptionRecordLayouts.h"
#include "SchafkopfReference.h"
#include "settings/OptionRecords.h"
#include "support/AlertRecorder.h"

namespace playout {

// A seat of the play-out: the computer at the profile, or a random-legal player.
struct SeatKind {
    int profile = 11;
    bool random = false;
    int conventions = -1; // -1 as the rules record says; 0 without, 1 with the profile's style
};
inline SeatKind Computer(int profile) {
    return {profile, false};
}
inline SeatKind ComputerWithConventions(int profile, bool on) {
    return {profile, false, on ? 1 : 0};
}
inline SeatKind RandomLegal() {
    return {0, true};
}

// The Ramsch and the Leaster differ only in their settlement (the all-passed rule of the deal).
enum class AllPassed { kRamsch = 2, kLeaster = 3 };

struct Setup {
    std::uint32_t seed = 1;
    GameTypeWord word = kModExchange | kWordNormal;
    int declarer = -1;   // -1: nobody declares (the all-passed game, or a Call Game's parties)
    int calledSuit = -1; // a Call Game's called suit (its Ace marks the partner), -1 none
    int leader = 0;
    bool shortDeck = false;
    int trumpSuit = 1;
    int gameSuit = -1; // the suit of the game type; -1: the trump suit (4: a suitless solo)
    AllPassed allPassed = AllPassed::kRamsch;
    SeatKind seats[4] = {};
};

struct Result {
    int cardPoints[4] = {};
    int tricksWon[4] = {};
    int computerCards = 0;
    int fallbacks = 0; // computer cards that no card routine chose
    // The same two counts for the cards of the partner games (Call Game, 1st Trick).
    int partnerGameCards = 0;
    int partnerGameFallbacks = 0;
    bool complete = false;
    std::vector<std::string> failures;
};

// The game object that notes whether the phase routines played the seat's card.
class CountingPlayer : public SchafkopfComputerPlayer {
  public:
    int fallbacks = 0;
    int partnerGameCards = 0;
    int partnerGameFallbacks = 0;
    using SchafkopfComputerPlayer::GetPlayLog;
    using SchafkopfComputerPlayer::IsCardInHand;

    void PlayOpeningPhase(int seat) override {
        Count(seat, [&] { Base::PlayOpeningPhase(seat); });
    }
    void PlayMiddlePhase(int seat) override {
        Count(seat, [&] { Base::PlayMiddlePhase(seat); });
    }
    void PlayEndPhase(int seat) override {
        Count(seat, [&] { Base::PlayEndPhase(seat); });
    }

  private:
    using Base = SchafkopfComputerPlayer;
    template <class F> void Count(int seat, F run) {
        const int before = trickCards[seat];
        const bool partnerGame = GetPlayGroup() == SchafkopfPlayGroup::kPartnerGame;
        run();
        const bool fellBack = !IsCardCode(trickCards[seat]) || trickCards[seat] == before;
        fallbacks += fellBack ? 1 : 0;
        if (partnerGame) {
            ++partnerGameCards;
            partnerGameFallbacks += fellBack ? 1 : 0;
        }
    }
};

// The hands of the seed: the deck of the game shuffled by the seed, dealt in equal parts.
inline std::vector<std::vector<int>> DealHands(std::uint32_t seed, bool shortDeck) {
    skref::Game ref{1, kWordNormal, shortDeck};
    std::vector<int> deck = ref.Deck();
    std::mt19937 random(seed);
    std::shuffle(deck.begin(), deck.end(), random);
    const int per = static_cast<int>(deck.size()) / 4;
    std::vector<std::vector<int>> hands(4);
    for (int s = 0; s < 4; ++s)
        hands[s].assign(deck.begin() + s * per, deck.begin() + (s + 1) * per);
    return hands;
}

class Playout {
  public:
    explicit Playout(const Setup& s) : setup(s), random(s.seed * 2654435761u + 17u) {
        SetSchafkopfOptionDefaults(&options);
        options.partnershipMode = 2;
        options.trumpSuit = static_cast<std::int16_t>(s.trumpSuit);
        options.shortDeck = s.shortDeck ? 1 : 0;
        options.allPassRule = static_cast<std::int16_t>(s.allPassed);
        game.NewGameWithOptions(&options);
    }

    CountingPlayer& Game() { return game; }

    // Deals and starts the play; the caller may then change the position before Run.
    void Start() {
        game.NewDeal(false);
        const auto hands = DealHands(setup.seed, setup.shortDeck);
        const int cards = game.GetCardsPerHand();
        game.leader = static_cast<std::int16_t>(setup.leader);
        game.seatToMove = game.leader;
        for (int seat = 0; seat < 4; ++seat) {
            SeatBlock& block = game.seats[seat];
            for (int p = 0; p < kHandPlaces; ++p)
                block.hand[p] = static_cast<std::uint8_t>(p < cards ? hands[seat][p] : 0);
            block.profile = static_cast<std::int16_t>(
                setup.seats[seat].random ? 11 : setup.seats[seat].profile);
            game.BuildEvaluation(block, cards, setup.trumpSuit, kWordNone, seat);
            game.ComputeRankStats(block);
        }
        game.calledSuit = -1;
        game.gameType = {setup.gameSuit >= 0 ? setup.gameSuit : setup.trumpSuit, setup.word};
        for (auto& entry : game.partyLists)
            entry = -1;
        if (setup.word & kModExchange) {
            game.allPassRuleOfDeal = static_cast<std::int16_t>(setup.allPassed);
            game.StartPlay(-1, false, false, -1);
        } else {
            game.partyLists[0] = static_cast<std::int16_t>(setup.declarer);
            if (setup.calledSuit >= 0) {
                // A Call Game as the table starts it: the call copied, the declarer's party
                // marked by the called Ace, and no declarer field.
                game.calledSuit = static_cast<std::int16_t>(setup.calledSuit);
                game.calledRank = 8;
                game.StartPlay(-1, false, false, setup.declarer);
            } else {
                game.StartPlay(setup.declarer, true, true, -1);
            }
        }
    }

    // The seat on turn plays one card; a full trick is booked. False after a failed check or
    // at the end of the deal.
    bool PlayNext(Result& result) {
        if (game.trickNumber > game.GetCardsPerHand() || !result.failures.empty())
            return false;
        int seat = game.leader;
        while (IsCardCode(game.trickCards[seat]) && seat != (game.leader + 3) % 4)
            seat = (seat + 1) % 4;
        if (!PlayOne(seat, result))
            return false;
        if (seat == (game.leader + 3) % 4) {
            if (setup.calledSuit >= 0 &&
                RefGame().Group(game.trickCards[game.leader]) == setup.calledSuit)
                calledSuitLed = true;
            std::uint8_t changed = 0;
            game.EndTrick(&changed);
            for (auto& card : game.trickCards)
                card = 0;
        }
        return true;
    }

    // The seat whose card is next.
    int SeatOnTurn() {
        int seat = game.leader;
        while (IsCardCode(game.trickCards[seat]) && seat != (game.leader + 3) % 4)
            seat = (seat + 1) % 4;
        return seat;
    }

    // Plays the deal to its end; answers the result.
    Result Run() {
        Result result;
        const int cards = game.GetCardsPerHand();
        while (game.trickNumber <= cards && PlayNext(result)) {
        }
        if (!result.failures.empty())
            return result;
        int points = 0;
        int tricks = 0;
        for (int s = 0; s < 4; ++s) {
            result.cardPoints[s] = game.cardPoints[s];
            result.tricksWon[s] = game.tricksWon[s];
            points += game.cardPoints[s];
            tricks += game.tricksWon[s];
        }
        if (points != 120 || tricks != cards)
            Fail(result, "points " + std::to_string(points) + " tricks " + std::to_string(tricks));
        for (int s = 0; s < 4; ++s)
            for (int p = 0; p < kHandPlaces; ++p)
                if (game.seats[s].hand[p] != 0)
                    Fail(result, "card left in hand of seat " + std::to_string(s));
        result.fallbacks = game.fallbacks;
        result.partnerGameCards = game.partnerGameCards;
        result.partnerGameFallbacks = game.partnerGameFallbacks;
        result.complete = result.failures.empty();
        return result;
    }

  private:
    void Fail(Result& result, const std::string& what) {
        if (result.failures.size() < 10)
            result.failures.push_back("seed " + std::to_string(setup.seed) + " trick " +
                                      std::to_string(game.trickNumber) + ": " + what);
    }

    std::vector<int> LegalCards(int seat) {
        std::vector<int> legal;
        for (int p = 0; p < kHandPlaces; ++p) {
            const int card = game.seats[seat].hand[p];
            if (IsCardCode(card) && game.IsLegalCard(seat, card) == 1)
                legal.push_back(card);
        }
        return legal;
    }

  public:
    bool PlayOne(int seat, Result& result) {
        game.seatToMove = static_cast<std::int16_t>(seat);
        const std::vector<int> legal = LegalCards(seat);
        if (legal.empty()) {
            Fail(result, "no legal card for seat " + std::to_string(seat));
            return false;
        }
        const std::vector<int> reference = ReferenceLegal(seat);
        if (setup.seats[seat].random) {
            const int card = legal[std::uniform_int_distribution<int>(
                0, static_cast<int>(legal.size()) - 1)(random)];
            for (int p = 0; p < kHandPlaces; ++p)
                if (game.seats[seat].hand[p] == card) {
                    game.PlayCard(seat, p, Reason(ReasonCode::Human));
                    break;
                }
        } else {
            std::uint8_t claim = 0;
            game.SetSeatToAct(seat);
            game.ChooseAndPlayCard(seat, &claim);
            ++result.computerCards;
        }
        const int played = game.trickCards[seat];
        if (std::find(legal.begin(), legal.end(), played) == legal.end() ||
            std::find(reference.begin(), reference.end(), played) == reference.end()) {
            Fail(result, "seat " + std::to_string(seat) + " played " + std::to_string(played) +
                             ", not a legal card");
            return false;
        }
        return true;
    }

  private:
    // The game as declared: its suit (a solo may name another than the options' suit) and word.
    skref::Game RefGame() const {
        return {setup.gameSuit >= 0 ? setup.gameSuit : setup.trumpSuit, game.gameType.word,
                setup.shortDeck};
    }

    // The cards the published rules allow the seat, worked out apart from the game object:
    // follow the led group, and in a Call Game the called-Ace rules of the options.
    std::vector<int> ReferenceLegal(int seat) {
        const skref::Game ref = RefGame();
        std::vector<int> hand;
        for (int p = 0; p < kHandPlaces; ++p)
            if (IsCardCode(game.seats[seat].hand[p]))
                hand.push_back(game.seats[seat].hand[p]);
        const int led = seat == game.leader ? 0 : game.trickCards[game.leader];
        std::vector<int> follows;
        for (int c : hand)
            if (ref.FollowsSuit(hand, led, c))
                follows.push_back(c);
        if (setup.calledSuit < 0 || ref.Kind() != 1)
            return follows;
        const skref::CallSwitches sw{options.partnershipMode == 2, options.calledSuitLeadBan != 0,
                                     options.noCalledAceRules != 0, true};
        const skref::CallPosition pos{ref,
                                      setup.calledSuit,
                                      hand,
                                      led,
                                      calledSuitLed,
                                      game.trickNumber == game.GetCardsPerHand(),
                                      seat == setup.declarer};
        std::vector<int> allowed;
        for (int c : follows)
            if (skref::CallRulesAllow(pos, sw, c))
                allowed.push_back(c);
        return allowed.empty() ? follows : allowed;
    }

    bool calledSuitLed = false;
    Setup setup;
    std::mt19937 random;
    SchafkopfOptions options{};
    CountingPlayer game;
};

inline Result Play(const Setup& setup) {
    Playout p(setup);
    p.Start();
    return p.Run();
}

// --- the Doppelkopf game object ---

// A Doppelkopf deal on the game object alone: dealt from a seed (or given by hand) from either
// deck, the game word with its marriage holder or soloist, the table's switches, the seats
// as computer players at a profile or random-legal players. Earlier cards go through the game
// object's PlayCard as the human's card does, so the knowledge of the seats is what play
// produced; announcements are made as a seat makes them.
struct DoppelkopfSetup {
    std::uint32_t seed = 1;
    bool withoutNines = false;
    GameTypeWord word = kWordNormal; // normal, marriage (0x2000) or a solo word
    int holder = -1;                 // the marriage holder or the soloist
    int soloSuit = kSuitSchellen;    // a suit solo's trump suit
    int leader = 0;
    std::vector<std::vector<int>> hands; // by hand (sorted by the game object); empty: by seed
    SeatKind seats[4] = {Computer(11), Computer(11), Computer(11), Computer(11)};
    // the switches of the rules record
    bool foxCaught = true;
    bool foxLastTrick = false;
    bool charlieLastTrick = true;
    bool charlieCaught = false;
    bool secondHeartTenWins = false;
};

// The hands of the seed: the double deck (without nines when asked) shuffled by the seed,
// dealt in equal parts.
inline std::vector<std::vector<int>> DealDoppelkopfHands(std::uint32_t seed, bool withoutNines) {
    std::vector<int> deck = dk::Deck(withoutNines);
    std::mt19937 shuffle(seed);
    std::shuffle(deck.begin(), deck.end(), shuffle);
    const int per = static_cast<int>(deck.size()) / 4;
    std::vector<std::vector<int>> hands(4);
    for (int s = 0; s < 4; ++s)
        hands[s].assign(deck.begin() + s * per, deck.begin() + (s + 1) * per);
    return hands;
}

class DoppelkopfPlayout {
  public:
    explicit DoppelkopfPlayout(const DoppelkopfSetup& s) : setup(s), random(s.seed * 7919u + 3u) {
        DoppelkopfOptions& o = table.options;
        o.withoutNines = s.withoutNines ? 1 : 0;
        o.foxCaughtPoint = s.foxCaught ? 1 : 0;
        o.foxLastTrickPoint = s.foxLastTrick ? 1 : 0;
        o.charlieLastTrickPoint = s.charlieLastTrick ? 1 : 0;
        o.charlieCaughtPoint = s.charlieCaught ? 1 : 0;
        o.secondHeartTenWins = s.secondHeartTenWins ? 1 : 0;
    }

    DoppelkopfComputerPlayer& Game() { return table.game; }
    dk::Table<>& Table() { return table; }

    // Deals and starts the play.
    void Start() {
        DoppelkopfComputerPlayer& g = table.game;
        std::vector<std::vector<int>> hands = setup.hands;
        if (hands.empty()) {
            hands = DealDoppelkopfHands(setup.seed, setup.withoutNines);
            if (setup.word == kWordMarriage && setup.holder >= 0)
                GiveClubQueensTo(hands, setup.holder);
        }
        const bool solo = setup.word != kWordNormal && setup.word != kWordMarriage;
        const GameType type = {solo ? setup.soloSuit : kSuitSchellen, setup.word};
        // A solo's hands are sorted and counted for the solo, as the controller has them.
        table.Deal(solo ? type : GameType{kSuitSchellen, kWordNormal}, hands, setup.leader);
        // The deal clears the seats' profiles and styles: they are set after it, as the
        // controller sets them.
        for (int seat = 0; seat < 4; ++seat) {
            g.seats[seat].profile =
                static_cast<std::int16_t>(setup.seats[seat].random ? 1 : setup.seats[seat].profile);
            g.seats[seat].usesProfileStyle = setup.seats[seat].conventions >= 0 ? 1 : 0;
            g.InitSeatStyle(seat);
            if (setup.seats[seat].conventions == 0)
                g.seats[seat].styleLead[0] = 0;
        }
        if (setup.word == kWordNormal || setup.holder < 0)
            g.StartPlay(-1, false, false, -1);
        else
            table.Declare(setup.holder, type, false);
    }

    // The seat whose card is next.
    int SeatOnTurn() {
        const DoppelkopfComputerPlayer& g = table.game;
        int seat = g.leader;
        for (int n = 0; n < 3 && IsCardCode(g.trickCards[seat]); ++n)
            seat = (seat + 1) % 4;
        return seat;
    }
    bool Over() { return table.game.trickNumber > table.game.GetCardsPerHand(); }

    // The cards the published rules let the seat on turn play.
    std::vector<int> LegalCards() {
        const int seat = SeatOnTurn();
        const DoppelkopfComputerPlayer& g = table.game;
        const std::vector<int> hand = table.Hand(seat);
        const int led = seat == g.leader ? 0 : g.trickCards[g.leader];
        const doppelkopf_reference::CardOrder order(g.gameType.word & kGameBitsMask,
                                                    g.gameType.trumpSuit, {}, false);
        std::vector<int> legal;
        for (int card : hand)
            if (order.MayPlay(hand, led, card))
                legal.push_back(card);
        return legal;
    }

    // The seat on turn plays the card as the human's card is played; a full trick is booked.
    // False when the card is not one it may play.
    bool Play(int card) {
        const int seat = SeatOnTurn();
        const std::vector<int> legal = LegalCards();
        if (std::find(legal.begin(), legal.end(), card) == legal.end())
            return false;
        DoppelkopfComputerPlayer& g = table.game;
        g.seatToMove = static_cast<std::int16_t>(seat);
        for (int p = 0; p < kHandPlaces; ++p)
            if (g.seats[seat].hand[p] == card) {
                g.PlayCard(seat, p, Reason(ReasonCode::Human));
                break;
            }
        BookIfFull();
        return true;
    }
    bool Play(const std::string& names) {
        for (int card : dk::Cards(names))
            if (!Play(card))
                return false;
        return true;
    }
    // The seat makes the announcement when it may.
    bool Announce(int seat, int kind) {
        DoppelkopfComputerPlayer& g = table.game;
        return g.MayAnnounce(seat, kind, nullptr) && g.MakeAnnouncement(seat, kind);
    }
    // Makes the seat on turn the seat to move, as the table does before its card.
    int Prepare() {
        const int seat = SeatOnTurn();
        table.game.SetSeatToAct(seat);
        table.game.AnalysePartners(seat);
        return seat;
    }

    // The seat on turn plays its card: the computer's choice or a random legal card. False
    // (with the reason in failure) when the computer's card was not legal.
    bool PlayNext() {
        const int seat = SeatOnTurn();
        const std::vector<int> legal = LegalCards();
        if (legal.empty()) {
            failure = "no legal card";
            return false;
        }
        if (setup.seats[seat].random)
            return Play(legal[std::uniform_int_distribution<int>(
                0, static_cast<int>(legal.size()) - 1)(random)]);
        const int card = table.Move(seat);
        if (std::find(legal.begin(), legal.end(), card) == legal.end()) {
            failure = "seat " + std::to_string(seat) + " played " + std::to_string(card);
            return false;
        }
        BookIfFull();
        return true;
    }

    // Plays the deal to its end; answers the card points per seat, or an empty list (with the
    // reason in failure) when a card was not legal, a hand kept a card or the points do not
    // add up to 240.
    std::vector<int> Run() {
        while (!Over())
            if (!PlayNext())
                return {};
        DoppelkopfComputerPlayer& g = table.game;
        std::vector<int> points(4);
        int total = 0;
        for (int s = 0; s < 4; ++s) {
            points[s] = g.cardPoints[s];
            total += points[s];
            if (!table.Hand(s).empty())
                failure = "a card left in the hand of seat " + std::to_string(s);
        }
        if (total != 240)
            failure = "card points " + std::to_string(total);
        return failure.empty() ? points : std::vector<int>{};
    }

    std::string failure;

  private:
    void BookIfFull() {
        DoppelkopfComputerPlayer& g = table.game;
        const int first = g.leader;
        if (!IsCardCode(g.trickCards[(first + 3) % 4]))
            return;
        std::uint8_t changed = 0;
        g.EndTrick(&changed);
        table.ClearTrick(first);
    }
    static void GiveClubQueensTo(std::vector<std::vector<int>>& hands, int holder) {
        const int queen = dk::Card("C-Q");
        for (int s = 0; s < 4; ++s)
            for (int& card : hands[s])
                if (card == queen && s != holder)
                    for (int& mine : hands[holder])
                        if (mine != queen) {
                            std::swap(card, mine);
                            break;
                        }
    }

    DoppelkopfSetup setup;
    std::mt19937 random;
    dk::Table<> table;
};

// What a card rule may change of a game object: its saved region and the seats' play logs.
template <class Game> std::vector<std::uint8_t> GameImage(Game& g) {
    std::vector<std::uint8_t> image(kSavedRegionSize);
    g.WriteSavedRegion(image.data());
    for (int seat = 0; seat < 4; ++seat) {
        const auto* log = static_cast<const std::uint8_t*>(g.playLogs[seat]);
        if (log)
            image.insert(image.end(), log, log + kPlayLogSize);
    }
    return image;
}

// Runs the rule in a dry run of the game object and puts the dry-run fields back: answers
// whether the rule would play; the card it recorded goes to card.
template <class Game, class Rule> bool DryRunRule(Game& g, int seat, Rule rule, int* card) {
    const auto savedIndex = g.dryRunIndex;
    const auto savedReason = g.dryRunReason;
    const auto saved = g.BeginDryRun();
    const bool would = rule();
    *card = g.trickCards[seat];
    g.EndDryRun(seat, saved);
    g.dryRunIndex = savedIndex;
    g.dryRunReason = savedReason;
    return would;
}

// The first debug report recorded, empty without one.
inline std::string FirstAlert() {
    const auto& alerts = RecordedAlerts();
    return alerts.empty() ? std::string() : alerts[0].caption + ": " + alerts[0].text;
}

// Mean and 95% interval half-width of a list of differences.
struct Interval {
    double mean = 0.0;
    double half = 0.0;
};
inline Interval MeanInterval(const std::vector<double>& values) {
    Interval result;
    const double n = static_cast<double>(values.size());
    if (values.size() < 2)
        return result;
    double sum = 0.0;
    for (double v : values)
        sum += v;
    result.mean = sum / n;
    double squares = 0.0;
    for (double v : values)
        squares += (v - result.mean) * (v - result.mean);
    const double deviation = std::sqrt(squares / (n - 1.0));
    result.half = 1.96 * deviation / std::sqrt(n);
    return result;
}

} // namespace playout
