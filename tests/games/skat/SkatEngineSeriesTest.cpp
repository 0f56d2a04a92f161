// The deal-state engine's card routes in the headless series: chosen suit, Grand and Null
// contracts and Ramsch at codes 9 to 18 (every play style), and games the auction of three
// such seats decides. Around every engine turn the controller shows the deal state before and
// after; a card the route played must have left the handled working record alone and lie in
// its trick place, follow the series' own follow rule, be marked in the gone and played tables
// and Jack counts, leave the void marks true and the record's counts and masks agreeing with
// its places, and no byte outside what a route may write may have changed; the overtake mark
// changes only where a defender follows the declarer's trump lead in second place. A route
// that played any card must have needed no fall-back. The default run plays about 2,500
// games; SKAT_SERIES_GAMES asks for more. The engine's defenders are measured against
// random-legal ones on the same deals; with SKAT_ENGINE_STRENGTH_DEALS also the engine's
// declarer and Ramsch seat.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SkatSeries.h"

namespace {

using skat_series::ChosenContract;
using skat_series::GamesWanted;
using skat_series::Options;
using skat_series::Rules;
using skat_series::Series;

constexpr int kRoutes = static_cast<int>(SkatCardRoute::kCount);
const char* const kRouteNames[kRoutes] = {"none",
                                          "player",
                                          "DeclarerNullCard",
                                          "DeclarerGrandCard",
                                          "DeclarerSuitCard",
                                          "DefenderNullCard",
                                          "DefenderCard",
                                          "RamschCard"};

bool IsDeclarerRoute(SkatCardRoute route) {
    return route == SkatCardRoute::kDeclarerNullCard ||
           route == SkatCardRoute::kDeclarerGrandCard || route == SkatCardRoute::kDeclarerSuitCard;
}

// The record a route plays from: the declarer's working record, or the second one.
std::size_t HandledRecordOffset(SkatCardRoute route) {
    return IsDeclarerRoute(route) ? offsetof(SkatDealState, workRecord)
                                  : offsetof(SkatDealState, secondWorkRecord);
}
const SkatSeatRecord& HandledRecord(const SkatDealState& s, SkatCardRoute route) {
    return IsDeclarerRoute(route) ? s.workRecord : s.secondWorkRecord;
}

// Records hold the natural order in Null, the Skat order otherwise.
int NaturalOf(const SkatDealState& s, int recordCard) {
    return s.gameType == kSkatNull ? recordCard : FromSkatRankOrder(recordCard);
}
int SkatOrderOf(const SkatDealState& s, int recordCard) {
    return s.gameType == kSkatNull ? ToSkatRankOrder(recordCard) : recordCard;
}

std::multiset<int> HandOf(const SkatDealState& s, const SkatSeatRecord& r) {
    std::multiset<int> hand;
    for (std::uint8_t card : r.handPlaces)
        if (card >= 1 && card <= 32)
            hand.insert(NaturalOf(s, card));
    return hand;
}

// A void mark is wrong while the hand holds a card of the suit: in Null any, otherwise one
// beside the suit's Jack (the Jacks are trumps).
bool HoldsSuit(const SkatDealState& s, const SkatSeatRecord& r, int suit) {
    for (int card : HandOf(s, r))
        if (skat_series::SuitOf(card) == suit &&
            (s.gameType == kSkatNull || skat_series::KOf(card) != 5))
            return true;
    return false;
}

// Suit counts over the twelve places or over the hand alone (a put-away skat no longer
// counts); the Jack, Ace and Ten masks and counts read from the places in Skat order, with or
// without the skat places.
std::string RecordFault(const SkatDealState& s, const SkatSeatRecord& r) {
    for (int p = 2; p + 1 < kSkatRecordPlaces; ++p)
        if (!r.Places()[p] && r.Places()[p + 1])
            return "a gap among the hand places";
    bool countsOver[2] = {true, true}, masksOver[2] = {true, true};
    for (int from : {0, 2}) {
        const bool skatToo = from == 0;
        for (int suit = 0; suit < 4; ++suit) {
            int n = 0;
            for (int p = from; p < kSkatRecordPlaces; ++p)
                n += r.Places()[p] && (r.Places()[p] - 1) / 8 == suit;
            countsOver[skatToo ? 0 : 1] = countsOver[skatToo ? 0 : 1] && r.suitCount[suit] == n;
        }
        const std::uint8_t masks[3] = {r.jackMask, r.aceMask, r.tenMask};
        const std::uint8_t counts[3] = {r.jackCount, r.aceCount, r.tenCount};
        const int ranks[3] = {0, 7, 6};
        for (int k = 0; k < 3; ++k) {
            int mask = 0, n = 0;
            for (int p = from; p < kSkatRecordPlaces; ++p) {
                const int card = r.Places()[p] ? SkatOrderOf(s, r.Places()[p]) : 0;
                if (card && (card & 7) == ranks[k]) {
                    mask |= 1 << (card - 1) / 8;
                    ++n;
                }
            }
            masksOver[skatToo ? 0 : 1] =
                masksOver[skatToo ? 0 : 1] && (masks[k] & 0x0F) == mask && counts[k] == n;
        }
    }
    if (!countsOver[0] && !countsOver[1])
        return "suit counts disagree with the places";
    if (!masksOver[0] && !masksOver[1]) {
        std::string fault = "Jack, Ace or Ten masks disagree with the places:";
        for (int p = 0; p < kSkatRecordPlaces; ++p)
            fault += " " + std::to_string(r.Places()[p]);
        const int masks[3][2] = {
            {r.jackMask, r.jackCount}, {r.aceMask, r.aceCount}, {r.tenMask, r.tenCount}};
        for (const auto& mask : masks)
            fault += ", " + std::to_string(mask[0]) + "/" + std::to_string(mask[1]);
        return fault;
    }
    return {};
}

// The gone and played tables by rank byte (the card's k & 7 in the records' order) hold every
// card played so far (natural; the skat may be marked too, as its seat knows it), the gone
// table all the played one.
std::string TablesFault(const SkatDealState& s, const std::vector<int>& played) {
    std::uint8_t expected[8] = {};
    for (int card : played) {
        const int own = s.gameType == kSkatNull ? card : ToSkatRankOrder(card);
        expected[own & 7] |= static_cast<std::uint8_t>(1 << skat_series::SuitOf(card));
    }
    for (int k = 0; k < 8; ++k) {
        if ((s.playedByRank[k] & expected[k]) != expected[k])
            return "a played card missing from the played table at rank byte " + std::to_string(k);
        if ((s.goneByRank[k] & s.playedByRank[k]) != s.playedByRank[k])
            return "a played card not gone at rank byte " + std::to_string(k);
    }
    return {};
}

// No seat's void mark names a suit it holds (the handled seat's hand is in its working record
// while the route plays).
std::string VoidFault(const SkatDealState& s, int handledSeat, const SkatSeatRecord* handled) {
    for (int seat = 0; seat < 3; ++seat) {
        const SkatSeatRecord& r = seat == handledSeat && handled ? *handled : s.seatRecords[seat];
        for (int suit = 0; suit < 4; ++suit)
            if ((s.voidSuits[seat] >> suit & 1) && HoldsSuit(s, r, suit))
                return "seat " + std::to_string(seat) + " marked void in suit " +
                       std::to_string(suit) + " it holds";
    }
    return {};
}

// What a route may write: its working record, the trick places, the gone and played tables
// and Jack counts, the void marks, the operand bytes, overtakeMark and nullLeadSuit.
bool MayWrite(std::size_t at, SkatCardRoute route) {
    auto in = [&](std::size_t from, std::size_t size) { return at >= from && at < from + size; };
    const std::size_t record = HandledRecordOffset(route);
    return in(offsetof(SkatDealState, cardOperand), 3) || in(record, sizeof(SkatSeatRecord)) ||
           in(offsetof(SkatDealState, goneByRank), 16) ||
           in(offsetof(SkatDealState, trickCards), 9) ||
           in(offsetof(SkatDealState, jacksGone), 2) ||
           at == offsetof(SkatDealState, overtakeMark) ||
           at == offsetof(SkatDealState, nullLeadSuit);
}

// The first fault of an engine turn (empty: none). A turn that played no card leaves the
// state as it was.
std::string EngineTurnFault(SkatCardRoute route, const SkatDealState& before,
                            const SkatDealState& after, const Rules& rules,
                            const std::vector<int>& playedBefore) {
    const int seat = before.handledSeat;
    if (seat > 2 || after.handledSeat != seat)
        return "the handled seat";
    const bool null = before.gameType == kSkatNull;
    const bool playedCard = null ? after.trickCardsNatural[seat] != 0 : after.trickCards[seat] != 0;
    if (!playedCard)
        return std::memcmp(&before, &after, sizeof before) == 0 ? std::string{}
                                                                : "no card, yet bytes changed";
    if (before.trickCards[seat] || (null && before.trickCardsNatural[seat]))
        return "the trick place was taken";
    const auto* b = reinterpret_cast<const std::uint8_t*>(&before);
    const auto* a = reinterpret_cast<const std::uint8_t*>(&after);
    for (std::size_t at = 0; at < sizeof before; ++at)
        if (a[at] != b[at] && !MayWrite(at, route))
            return "byte " + std::to_string(at) + " changed";
    // Exactly one hand card left, the others in their order, the skat places as they were.
    const SkatSeatRecord& was = HandledRecord(before, route);
    const SkatSeatRecord& is = HandledRecord(after, route);
    if (std::memcmp(was.skatPlaces, is.skatPlaces, 2) != 0)
        return "the skat places changed";
    std::vector<int> left(was.handPlaces, was.handPlaces + kSkatHandPlaces);
    const int trickCard = null ? after.trickCardsNatural[seat] : after.trickCards[seat];
    const auto gone = std::find(left.begin(), left.end(), trickCard);
    if (gone == left.end())
        return "the trick card " + std::to_string(trickCard) + " was not in the hand";
    left.erase(gone);
    left.push_back(0);
    if (!std::equal(left.begin(), left.end(), is.handPlaces))
        return "the hand is not the old one less the trick card";
    if (null && after.trickCards[seat] && after.trickCards[seat] != ToSkatRankOrder(trickCard))
        return "the Null trick places disagree";
    if (!null && after.trickCardsNatural[seat] != before.trickCardsNatural[seat])
        return "a Null trick place written outside Null";
    for (int other = 0; other < 3; ++other)
        if (other != seat && (after.trickCards[other] != before.trickCards[other] ||
                              after.trickCardsNatural[other] != before.trickCardsNatural[other]))
            return "another seat's trick place changed";
    const int leader = before.trickLeader;
    const int led = seat == leader ? 0 : FromSkatRankOrder(before.trickCards[leader]);
    if (!rules.IsLegal(HandOf(before, was), led, NaturalOf(before, trickCard)))
        return "card " + std::to_string(NaturalOf(before, trickCard)) + " breaks the follow rule";
    std::vector<int> played = playedBefore;
    played.push_back(NaturalOf(before, trickCard));
    for (const std::string& fault :
         {TablesFault(after, played), VoidFault(after, seat, &is), RecordFault(after, is)})
        if (!fault.empty())
            return fault;
    // The card and nothing else joins both tables; a Jack (in Null an Ace) both Jack counts.
    const int jack = (trickCard & 7) == 0;
    if (after.jacksPlayed != before.jacksPlayed + jack ||
        after.jacksGone != before.jacksGone + jack)
        return "the Jack counts";
    for (int k = 0; k < 8; ++k) {
        const int bit = k == (trickCard & 7) ? 1 << (trickCard - 1) / 8 : 0;
        if ((before.playedByRank[k] & bit) ||
            after.playedByRank[k] != (before.playedByRank[k] | bit))
            return "the played table at rank byte " + std::to_string(k);
        if (after.goneByRank[k] != (before.goneByRank[k] | bit))
            return "the gone table at rank byte " + std::to_string(k);
    }
    return {};
}

// Per route: turns, cards played and faults, over one series.
struct RouteTally {
    long turns[kRoutes] = {};
    long cards[kRoutes] = {};
};

// The overtake mark is the defender's note that it went over the declarer's trump lead in
// second place holding Jacks: no other turn may change it.
std::string OvertakeMarkFault(SkatCardRoute route, const SkatDealState& before,
                              const SkatDealState& after) {
    if (after.overtakeMark == before.overtakeMark)
        return {};
    const int seat = before.handledSeat;
    const int declarer = before.declarerSeat;
    const int led = before.trickCards[before.trickLeader];
    const int trumpSuit = declarer <= 2 ? before.seatRecords[declarer].trumpSuit : -1;
    const bool trumpSuitLead = led >= 1 && led <= 32 && (led & 7) != 0 && (led - 1) / 8 == trumpSuit;
    if (route != SkatCardRoute::kDefenderCard || before.gameType != kSkatSuitGame ||
        before.trickLeader != declarer || seat != NextEngineSeat(declarer) || !trumpSuitLead ||
        before.secondWorkRecord.jackCount == 0 || after.overtakeMark == 0)
        return "the overtake mark changed outside a defender's turn after a trump lead";
    return {};
}

// Checks every engine turn of the series and, after every card of any kind, the void marks,
// the tables and the seat records as the controller keeps them.
void WatchSeries(Series& series, RouteTally& tally) {
    series.c.engineTurnObserver = [&series, &tally](SkatCardRoute route,
                                                    const SkatDealState& before,
                                                    const SkatDealState& after) {
        const int r = static_cast<int>(route);
        ++tally.turns[r];
        const int seat = before.handledSeat;
        if (seat <= 2 && (after.trickCards[seat] || after.trickCardsNatural[seat]))
            ++tally.cards[r];
        std::string fault = EngineTurnFault(route, before, after, series.rules, series.playedCards);
        if (fault.empty())
            fault = OvertakeMarkFault(route, before, after);
        if (!fault.empty())
            series.Fail(std::string(kRouteNames[r]) + " at trick " +
                        std::to_string(before.trickNumber) + ": " + fault);
    };
    series.afterCard = [](Series& s, int, int trick) {
        const SkatDealState& state = *s.c.dealState;
        std::string fault = VoidFault(state, -1, nullptr);
        if (fault.empty())
            fault = TablesFault(state, s.playedCards);
        for (int seat = 0; seat < 3 && fault.empty(); ++seat)
            fault = RecordFault(state, state.seatRecords[seat]);
        if (!fault.empty())
            s.Fail("after a card of trick " + std::to_string(trick) + ": " + fault);
    };
}

// Suit and Grand games declared by seat 0: each trump suit, Grand
// with and without the Hand, and the Schneider, Schwarz and Ouvert announcements.
const ChosenContract kSuitAndGrand[] = {
    {0, kDeclDiamonds},
    {0, kDeclHearts},
    {0, kDeclSpades},
    {0, kDeclClubs},
    {0, kDeclGrand},
    {0, kDeclGrand | kDeclHand},
    {0, kDeclHearts | kDeclHand},
    {0, kDeclClubs | kDeclHand | kDeclSchneider},
    {0, kDeclGrand | kDeclHand | kDeclSchneider | kDeclSchwarz},
    {0, kDeclGrand | kDeclHand | kDeclSchneider | kDeclSchwarz | kDeclOuvert},
    {0, kDeclSpades | kDeclHand | kDeclSchneider | kDeclSchwarz | kDeclOuvert},
};
// The four Null games by every seat, both sides the engine's.
const ChosenContract kNullGames[] = {
    {0, kDeclNull}, {1, kDeclNullHand}, {2, kDeclNullOuvert}, {0, kDeclNullOuvertHand},
    {1, kDeclNull}, {2, kDeclNullHand}, {0, kDeclNullOuvert}, {1, kDeclNullOuvertHand},
    {2, kDeclNull}, {0, kDeclNullHand}, {1, kDeclNullOuvert}, {2, kDeclNullOuvertHand},
};

Options EngineOptions(const char* name) {
    return {name, false, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 10, false, true, 0, false, 0};
}

TEST(SkatSeries, EngineRoutesKeepTheDealState) {
    const int total = GamesWanted();
    struct Family {
        Options options;
        int games;
    };
    Options suit = EngineOptions("engine: suit and Grand games");
    suit.chosenContracts = kSuitAndGrand;
    suit.chosenContractCount = static_cast<int>(std::size(kSuitAndGrand));
    const Options auction = EngineOptions("engine: games of the auction");
    Options null = EngineOptions("engine: Null games");
    null.chosenContracts = kNullGames;
    null.chosenContractCount = static_cast<int>(std::size(kNullGames));
    Options ramsch = EngineOptions("engine: Ramsch");
    ramsch.ramschOnPass = true;
    ramsch.chosenRamsch = true;
    const Family families[] = {
        {suit, total / 2}, {auction, total / 4}, {null, total / 4}, {ramsch, total / 4}};
    std::uint32_t seed = 6100u;
    for (const Family& family : families) {
        Series series(family.options, seed++);
        RouteTally tally;
        WatchSeries(series, tally);
        for (int n = 0; n < family.games && series.Ok(); ++n)
            series.PlayGame(true);
        for (const std::string& failure : series.failures)
            ADD_FAILURE() << failure;
        EXPECT_EQ(series.c.engineRefusals, 0) << family.options.name;
        std::printf("%s: %d games, Null %d Grand %d suit %d Ramsch %d, %d refusals\n",
                    family.options.name, series.games, series.played[kSkatNull],
                    series.played[kSkatGrand], series.played[kSkatSuitGame],
                    series.played[kSkatRamsch], series.c.engineRefusals);
        for (int r = 0; r < kRoutes; ++r) {
            if (!tally.turns[r])
                continue;
            const std::uint32_t fallbacks = series.c.playFallbacks.FallbacksOfRoutine(r);
            std::printf("  %-18s %7ld turns, %7ld engine cards, %7u fall-backs\n", kRouteNames[r],
                        tally.turns[r], tally.cards[r], fallbacks);
            // A route that chooses chooses every card.
            if (tally.cards[r]) {
                EXPECT_EQ(fallbacks, 0u) << kRouteNames[r];
            }
        }
    }
}

// The checks of an engine turn on one real state (seat 0's turn to follow in a Clubs game,
// taken from the series): a card played through the state's own operation passes; each wrong
// write is named.
TEST(SkatSeries, EngineTurnChecksNameEachWrongWrite) {
    static const ChosenContract kClubs[] = {{0, kDeclClubs}};
    Options options = EngineOptions("checks");
    options.chosenContracts = kClubs;
    options.chosenContractCount = 1;
    options.randomLegalSeats = 6;
    Series series(options, 6200u);
    SkatDealState before{};
    std::vector<int> played;
    bool taken = false;
    series.c.engineTurnObserver = [&](SkatCardRoute route, const SkatDealState& state,
                                      const SkatDealState&) {
        if (!taken && route == SkatCardRoute::kDeclarerSuitCard && state.trickLeader != 0 &&
            state.trickNumber >= 2) {
            before = state;
            played = series.playedCards;
            taken = true;
        }
    };
    for (int n = 0; n < 20 && !taken; ++n)
        series.PlayGame(true);
    ASSERT_TRUE(taken);
    const Rules rules = series.rules;
    ASSERT_EQ(rules.gameType, kSkatSuitGame);
    const std::multiset<int> hand = HandOf(before, before.workRecord);
    const int led = FromSkatRankOrder(before.trickCards[before.trickLeader]);
    int legalPlace = -1, illegalPlace = -1;
    for (int p = 0; p < kSkatHandPlaces; ++p) {
        const int card = before.workRecord.handPlaces[p];
        if (!card)
            continue;
        if (!rules.IsLegal(hand, led, FromSkatRankOrder(card)))
            illegalPlace = illegalPlace < 0 ? p : illegalPlace;
        else if (legalPlace < 0)
            legalPlace = p;
    }
    ASSERT_GE(legalPlace, 0);
    auto play = [&](int place) {
        SkatDealState after = before;
        PlayHandCard(after, after.workRecord, place);
        return after;
    };
    const SkatDealState good = play(legalPlace);
    EXPECT_EQ(EngineTurnFault(SkatCardRoute::kDeclarerSuitCard, before, good, rules, played), "");
    EXPECT_EQ(EngineTurnFault(SkatCardRoute::kDeclarerSuitCard, before, before, rules, played), "");
    const int suit = skat_series::SuitOf(FromSkatRankOrder(good.trickCards[0]));
    const struct {
        const char* what;
        std::function<void(SkatDealState&)> spoil;
        const char* fault;
    } kCases[] = {
        {"a spare byte", [](SkatDealState& s) { s.spare134[0] ^= 1; }, "byte"},
        {"a seat record", [](SkatDealState& s) { s.seatRecords[1].playStyle ^= 1; }, "byte"},
        {"the defender's working record",
         [](SkatDealState& s) { s.secondWorkRecord.trumpCount ^= 1; }, "byte"},
        {"the played table",
         [&](SkatDealState& s) { std::memcpy(s.playedByRank, before.playedByRank, 8); },
         "played table"},
        {"the Jack count", [](SkatDealState& s) { ++s.jacksPlayed; }, "Jack counts"},
        {"a void of a held suit",
         [&](SkatDealState& s) {
             for (int held = 0; held < 4; ++held)
                 if (HoldsSuit(s, s.workRecord, held))
                     s.voidSuits[0] |= static_cast<std::uint8_t>(1 << held);
         },
         "marked void"},
        {"the suit count", [&](SkatDealState& s) { ++s.workRecord.suitCount[suit]; },
         "suit counts"},
        {"the Ace mask", [](SkatDealState& s) { s.workRecord.aceMask ^= 1; }, "masks"},
        {"a second card gone", [](SkatDealState& s) { s.workRecord.handPlaces[0] = 0; }, "hand"},
        {"the skat places", [](SkatDealState& s) { s.workRecord.skatPlaces[0] ^= 1; },
         "skat places"},
        {"another trick place", [](SkatDealState& s) { s.trickCards[1] ^= 1; }, "another seat"},
    };
    for (const auto& row : kCases) {
        SkatDealState spoilt = good;
        row.spoil(spoilt);
        EXPECT_NE(EngineTurnFault(SkatCardRoute::kDeclarerSuitCard, before, spoilt, rules, played)
                      .find(row.fault),
                  std::string::npos)
            << row.what;
    }
    if (illegalPlace >= 0) {
        EXPECT_NE(EngineTurnFault(SkatCardRoute::kDeclarerSuitCard, before, play(illegalPlace),
                                  rules, played)
                      .find("follow rule"),
                  std::string::npos);
    }
    SkatDealState refusedButWritten = before;
    refusedButWritten.overtakeMark ^= 1;
    EXPECT_NE(
        EngineTurnFault(SkatCardRoute::kDeclarerSuitCard, before, refusedButWritten, rules, played),
        "");
}

// The 95% interval of a mean over per-deal differences.
struct Interval {
    double mean, low, high;
};
Interval IntervalOf(const std::vector<double>& differences) {
    const double n = static_cast<double>(differences.size());
    double sum = 0.0, squares = 0.0;
    for (double d : differences) {
        sum += d;
        squares += d * d;
    }
    const double mean = sum / n;
    const double variance = (squares - sum * mean) / (n > 1 ? n - 1 : 1);
    const double half = 1.96 * std::sqrt(variance / n);
    return {mean, mean - half, mean + half};
}

// Plays each deal twice from the same seed, dealer and random-legal generator, every seat at
// code 14 (the engine's) except the random-legal seats of each run (a bit per seat); prints and
// answers the 95% interval of the per-deal difference of what seat 0 takes (the declarer's
// card points with the skat, in Ramsch its own), first run less second, times sign.
Interval SameDealsDifference(Options options, int deals, unsigned randomFirst,
                             unsigned randomSecond, int sign, const char* what) {
    options.codes[0] = 14;
    options.codeCount = 1;
    options.randomLegalSeats = randomFirst;
    Series first(options, 7100u);
    options.randomLegalSeats = randomSecond;
    Series second(options, 7100u);
    std::vector<double> differences;
    for (int n = 0; n < deals; ++n) {
        int taken[2] = {};
        Series* both[2] = {&first, &second};
        for (int k = 0; k < 2; ++k) {
            both[k]->c.dealer = static_cast<std::int16_t>(n % 3);
            both[k]->randomSeats.seed(93000u + static_cast<std::uint32_t>(n));
            SeedRandom(92000u + static_cast<std::uint32_t>(n));
            both[k]->PlayGame(true);
            taken[k] = both[k]->lastPoints[0];
        }
        EXPECT_TRUE(first.Ok() && second.Ok());
        EXPECT_EQ(std::memcmp(first.c.dealCopy, second.c.dealCopy, sizeof first.c.dealCopy), 0)
            << "deal " << n << " differs";
        if (!first.Ok() || !second.Ok())
            break;
        differences.push_back(sign * (taken[0] - taken[1]));
    }
    const Interval figure = IntervalOf(differences);
    std::printf("%s, %s over %d deals: %.2f card points (95%% interval %.2f to %.2f)\n",
                options.name, what, deals, figure.mean, figure.low, figure.high);
    return figure;
}

// The engine's defenders of suit and Grand games against the engine's declarer take more card
// points than random-legal defenders in their seats on the same deals and contracts.
TEST(SkatSeries, EngineDefendersTakeMoreThanRandomLegalOnes) {
    const char* text = std::getenv("SKAT_ENGINE_STRENGTH_DEALS");
    const int deals = text && std::atoi(text) > 0 ? std::atoi(text) : 2000;
    Options suit = EngineOptions("suit and Grand defenders");
    suit.chosenContracts = kSuitAndGrand;
    suit.chosenContractCount = static_cast<int>(std::size(kSuitAndGrand));
    const Interval defenders = SameDealsDifference(
        suit, deals, 0, 6, -1, "engine defenders (code 14) against random-legal ones");
    EXPECT_GT(defenders.low, 0.0);
}

// Enough deals for the intervals to show the differences, few enough for the default run.
constexpr int kDefaultStrengthDeals = 600;

// The strength figures (SKAT_ENGINE_STRENGTH_DEALS sets the deals; 2,000 for the published
// figures): an engine declarer of suit and Grand games takes more card points than a
// random-legal one against random-legal defenders; an engine seat in Ramsch fewer than a
// random-legal seat in its place.
TEST(SkatSeries, EngineStrengthAgainstRandomLegalSeats) {
    const char* text = std::getenv("SKAT_ENGINE_STRENGTH_DEALS");
    const int deals = text && std::atoi(text) > 0 ? std::atoi(text) : kDefaultStrengthDeals;
    Options suit = EngineOptions("suit and Grand declarer");
    suit.chosenContracts = kSuitAndGrand;
    suit.chosenContractCount = static_cast<int>(std::size(kSuitAndGrand));
    const Interval declarer = SameDealsDifference(
        suit, deals, 6, 7, 1, "engine declarer (code 14) against a random-legal one");
    Options ramsch = EngineOptions("Ramsch seat");
    ramsch.ramschOnPass = true;
    ramsch.chosenRamsch = true;
    const Interval seat = SameDealsDifference(
        ramsch, deals, 6, 7, 1, "engine seat (code 14) against a random-legal one");
    EXPECT_GT(declarer.low, 0.0);
    EXPECT_LT(seat.high, 0.0);
}

} // namespace
