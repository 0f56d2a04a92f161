// Random finished Doppelkopf games against the reference: random legal cards through the one
// play operation, announcements whenever the tournament deadlines allow them, every kind of
// game (normal with and without a silent solo, marriage, every solo word, after an exchange),
// either deck and every extras switch. Each game's bill, money and extra points must equal
// the reference's. DOPPELKOPF_SERIES_DEALS sets the number of games (2,500 by default).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/AnnouncementDeadlines.h"
#include "engine/ReasonCodes.h"
#include "games/doppelkopf/DoppelkopfGameTable.h"
#include "games/doppelkopf/DoppelkopfReference.h"
#include "games/doppelkopf/DoppelkopfSettlement.h"

namespace {

namespace ref = doppelkopf_reference;

// The end of a trick as the table books it: the game's own booking (winner, points, the extra
// points of the normal game, the marriage's decision), after which the table takes the trick's
// cards away.
void BookTrick(DoppelkopfGameTable& game) {
    std::uint8_t changed = 0;
    game.EndTrick(&changed);
    for (auto& card : game.trickCards)
        card = 0;
}

struct Kind {
    std::string name;
    ref::Dealt dealt;
    GameTypeWord word;
    bool suitTrumps; // the word takes a trump suit
};

std::vector<Kind> Kinds() {
    std::vector<Kind> kinds = {{"normal", ref::Dealt::kNormal, kWordNormal, false},
                               {"marriage", ref::Dealt::kMarriage, kWordMarriage, false},
                               {"exchange", ref::Dealt::kExchange, kWordNormal, false}};
    for (GameTypeWord w : {kWordPureSuitSolo, kWordSuitSolo, kWordSuitUnter, kWordSuitOber})
        kinds.push_back({"solo " + std::to_string(w), ref::Dealt::kSolo, w, true});
    for (GameTypeWord w : {kWordUnterSolo, kWordOberSolo, kWordNoTrumps, kWordUnterKing,
                           kWordOberUnter, kWordUnterOber, kWordKingSolo, kWordOberUnterKing})
        kinds.push_back({"solo " + std::to_string(w), ref::Dealt::kSolo, w, false});
    return kinds;
}

class SeriesGame {
  public:
    SeriesGame(std::mt19937& random, const Kind& kind) : random_(random), kind_(kind) {}

    void Run() {
        SetRules();
        Deal();
        for (int t = 0; t < game_.GetCardsPerHand(); ++t) {
            for (int n = 0; n < kSeatCount; ++n) {
                const int seat = (game_.leader + n) % kSeatCount;
                MaybeAnnounce();
                PlayRandomCard(seat);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
            BookTrick(game_);
            notesAfterTrick_.push_back(Bonuses());
        }
        Compare();
    }

  private:
    bool Coin(int percent) { return static_cast<int>(random_() % 100) < percent; }

    void SetRules() {
        // Quiet tables, ordinary ones and tables that announce whatever they may: the last
        // bring the games that neither party wins.
        static const int kRates[3] = {4, 12, 45};
        announceRate_ = kRates[random_() % 3];
        DoppelkopfOptions& o = game_.options;
        o.withoutNines = Coin(30) ? 1 : 0;
        o.foxCaughtPoint = Coin(70);
        o.charlieLastTrickPoint = Coin(70);
        o.fortyPointTrickPoint = Coin(70);
        o.foxLastTrickPoint = Coin(50);
        o.charlieCaughtPoint = Coin(50);
        o.heartsTrickPoint = Coin(50);
        played_.switches.foxCaught = o.foxCaughtPoint;
        played_.switches.charlieLastTrick = o.charlieLastTrickPoint;
        played_.switches.fortyTrick = o.fortyPointTrickPoint;
        played_.switches.foxLastTrick = o.foxLastTrickPoint;
        played_.switches.charlieCaught = o.charlieCaughtPoint;
        played_.switches.heartsTrick = o.heartsTrickPoint;
    }

    void GiveHand(int seat, const std::vector<int>& cards) {
        SeatBlock& block = game_.seats[seat];
        for (int p = 0; p < kHandPlaces; ++p)
            block.hand[p] =
                static_cast<std::uint8_t>(p < static_cast<int>(cards.size()) ? cards[p] : 0);
        game_.SortHand(block.hand, kHandPlaces, game_.gameType.trumpSuit, game_.gameType.word, true,
                       true);
        for (auto& count : block.groupCount)
            count = 0;
        for (int p = 0; p < kHandPlaces && block.hand[p] != 0; ++p)
            ++block.groupCount[game_.GetSuitGroup(block.hand[p])];
        game_.ComputeRankStats(block);
    }

    static int Count(const std::vector<int>& hand, int card) {
        return static_cast<int>(std::count(hand.begin(), hand.end(), card));
    }

    // The seat takes every copy of the card from the other hands, giving a card that is
    // none of the kept ones in return.
    static void TakeBoth(std::vector<int>* hands, int seat, int card, std::vector<int> kept) {
        kept.push_back(card);
        for (int s = 0; s < kSeatCount; ++s)
            while (s != seat && Count(hands[s], card) > 0) {
                auto taken = std::find(hands[s].begin(), hands[s].end(), card);
                auto given = std::find_if(hands[seat].begin(), hands[seat].end(), [&](int c) {
                    return std::find(kept.begin(), kept.end(), c) == kept.end();
                });
                std::swap(*taken, *given);
            }
    }

    void Deal() {
        game_.NewDeal(false);
        const int trumpSuit = kind_.suitTrumps ? static_cast<int>(random_() % 4)
                                               : (kind_.dealt == ref::Dealt::kSolo ? 4 : 0);
        game_.gameType = {trumpSuit, kind_.word};
        std::vector<int> deck;
        for (int card = kFirstCard; card <= kLastCard; ++card) {
            const int step = RankStepOf(card);
            if (step >= 3 && !(step == 3 && game_.IsShortDeck()))
                deck.insert(deck.end(), 2, card);
        }
        std::shuffle(deck.begin(), deck.end(), random_);
        const int perHand = game_.GetCardsPerHand();
        std::vector<int> hands[kSeatCount];
        for (int s = 0; s < kSeatCount; ++s)
            hands[s].assign(deck.begin() + s * perHand, deck.begin() + (s + 1) * perHand);
        const int chosen = static_cast<int>(random_() % kSeatCount);
        if (kind_.dealt == ref::Dealt::kMarriage) {
            // The holder takes the other Club Queen for one of its cards; a strong holder also
            // both Heart Tens, leads and plays its best card in the first three tricks, so
            // that it keeps the marriage to itself.
            strongHolder_ = Coin(30);
            TakeBoth(hands, chosen, kEichelOber, {});
            if (strongHolder_)
                TakeBoth(hands, chosen, kHeartTen, {kEichelOber});
        }
        if (kind_.dealt == ref::Dealt::kExchange) {
            // The asking seat and its partner exchange three cards each.
            partner_ = (chosen + 1 + static_cast<int>(random_() % 3)) % kSeatCount;
            for (int i = 0; i < 3; ++i)
                std::swap(hands[chosen][i], hands[partner_][i]);
            game_.cardExchanged = 1;
        }
        for (int s = 0; s < kSeatCount; ++s)
            GiveHand(s, hands[s]);
        SetParties(chosen, hands);
        // Now and then the holder of both Diamond Aces has shown them.
        for (int s = 0; s < kSeatCount; ++s)
            if (Count(hands[s], kSchellenAce) == 2 && Coin(50)) {
                game_.diamondAcesSeat = static_cast<std::int16_t>(s);
                played_.bothDiamondAcesShown = true;
            }
        game_.leader = static_cast<std::int16_t>(strongHolder_ ? chosen : random_() % kSeatCount);
        game_.seatToMove = game_.leader;
        game_.trickNumber = 1;
        played_.dealt = kind_.dealt;
        played_.declarer = chosen;
        played_.exchangePartner = partner_;
    }

    // The parties as the table knows them when play starts: a soloist against three, an open
    // marriage, the pair of an exchange, or the Club Queens' holders (one seat alone when it
    // holds both).
    void SetParties(int chosen, const std::vector<int>* hands) {
        for (auto& entry : game_.partyLists)
            entry = -1;
        bool first[kSeatCount] = {};
        switch (kind_.dealt) {
        case ref::Dealt::kSolo:
        case ref::Dealt::kMarriage:
            first[chosen] = true;
            game_.declarer = chosen;
            break;
        case ref::Dealt::kExchange:
            // The seat that asked for the exchange declared it: it plays no silent solo.
            first[chosen] = first[partner_] = true;
            game_.declarer = chosen;
            break;
        case ref::Dealt::kNormal:
            for (int s = 0; s < kSeatCount; ++s) {
                first[s] = Count(hands[s], kEichelOber) > 0;
                silentSolo_ = silentSolo_ || Count(hands[s], kEichelOber) == 2;
            }
            game_.declarer = -1;
            break;
        }
        int f = 0;
        int o = 2;
        for (int s = 0; s < kSeatCount; ++s) {
            game_.seats[s].inDeclarerParty = first[s] ? 1 : 0;
            if (first[s])
                game_.partyLists[f++] = static_cast<std::int16_t>(s);
            else if (kind_.dealt != ref::Dealt::kMarriage)
                game_.partyLists[o++] = static_cast<std::int16_t>(s);
        }
    }

    // The party of a seat once it is known to the table; -1 while a marriage is open.
    int PartyOf(int seat) {
        if (game_.IsMarriageOpen())
            return -1;
        return game_.seats[seat].inDeclarerParty ? 1 : 0;
    }

    int Highest(int party) {
        int highest = -1;
        for (const ref::Announcement& a : played_.announcements)
            if (PartyOf(a.seat) == party)
                highest = std::max(highest, a.kind);
        return highest;
    }

    // Before a card: a random seat may make its party's next announcement, when the deadline
    // reference allows it with the seat's cards (counted from the marriage's decision).
    void MaybeAnnounce() {
        if (!Coin(announceRate_))
            return;
        const int seat = static_cast<int>(random_() % kSeatCount);
        const int party = PartyOf(seat);
        if (party == -1 ||
            (game_.gameType.word == kWordSuitSolo && kind_.dealt == ref::Dealt::kMarriage))
            return;
        const int own = Highest(party);
        const int call = party == 1 ? 1 : 0;
        const int kind = own == -1 ? call : std::max(own + 1, 2);
        if (kind > 5)
            return;
        const int cards = game_.CountCardsInHand(seat, kHandPlaces);
        const int decision = game_.marriageTrick != 0 ? game_.marriageTrick : 1;
        if (!announcement_rules::RuleAllows(kind, cards, decision, Highest(1 - party)))
            return;
        // Before the second Club Queen shows a silent solo, the table takes the parties for
        // those of a normal game and may refuse an announcement its guess rules out.
        const bool recorded = game_.MakeAnnouncement(seat, kind);
        if (!silentSolo_) {
            ASSERT_TRUE(recorded) << "seat " << seat << " kind " << kind;
        }
        if (recorded)
            played_.announcements.push_back({seat, kind});
    }

    void PlayRandomCard(int seat) {
        game_.seatToMove = static_cast<std::int16_t>(seat);
        std::vector<int> legal;
        for (int p = 0; p < kHandPlaces; ++p) {
            const int card = game_.seats[seat].hand[p];
            if (IsCardCode(card) && game_.IsLegalCard(seat, card))
                legal.push_back(p);
        }
        ASSERT_FALSE(legal.empty()) << "seat " << seat;
        int place = legal[random_() % legal.size()];
        if (strongHolder_ && seat == game_.declarer && game_.IsMarriageOpen())
            for (int p : legal)
                if (game_.IsCardHigher(game_.seats[seat].hand[p], game_.seats[seat].hand[place]))
                    place = p;
        game_.PlayCard(seat, place, Reason(ReasonCode::Human));
    }

    std::vector<ref::ExtraPoint> Bonuses() const {
        std::vector<ref::ExtraPoint> list;
        for (int i = 0; i < game_.bonusCount; ++i)
            list.push_back({game_.bonuses[i].seat, game_.bonuses[i].kind});
        return list;
    }

    // When the game ends every Club Queen is out and the table knows the parties: the Re party
    // first (a silent soloist alone, with the others listed or not yet), Contra second.
    void ListFinalParties(const ref::Facts& facts) {
        if (kind_.dealt == ref::Dealt::kMarriage)
            return; // the trick booking listed them
        int f = 0;
        int o = 2;
        const bool openOthers = facts.solo && kind_.dealt == ref::Dealt::kNormal && Coin(50);
        for (auto& entry : game_.partyLists)
            entry = -1;
        for (int s = 0; s < kSeatCount; ++s) {
            if (facts.re[s])
                game_.partyLists[f++] = static_cast<std::int16_t>(s);
            else if (!openOthers)
                game_.partyLists[o++] = static_cast<std::int16_t>(s);
        }
    }

    void Compare() {
        for (int t = 0; t < game_.GetCardsPerHand(); ++t) {
            const TrickRecord& r = game_.tricks[t];
            played_.tricks.push_back({{r.cards[0], r.cards[1], r.cards[2], r.cards[3]}, r.winner});
        }
        const ref::Result expected = ref::Settle(played_);
        ListFinalParties(expected.facts);
        for (int t = 0; t < game_.GetCardsPerHand(); ++t)
            EXPECT_EQ(notesAfterTrick_[t], expected.trickNotes[t])
                << "extras after trick " << t + 1;
        GameBill bill{};
        const int value = DoppelkopfSettlement(game_).SettleGame(bill);
        EXPECT_EQ(value, expected.value);
        EXPECT_EQ(bill.value, expected.value);
        std::vector<ref::Item> items;
        for (int i = 0; i < bill.itemCount; ++i)
            items.push_back({bill.items[i].kind, bill.items[i].value});
        std::sort(items.begin(), items.end());
        EXPECT_EQ(items, expected.items);
        EXPECT_EQ(Bonuses(), expected.extras);
        const std::array<int, 4> money = BookedMoney(game_, bill);
        EXPECT_EQ(money, (std::array<int, 4>{expected.money[0], expected.money[1],
                                             expected.money[2], expected.money[3]}));
        EXPECT_EQ(std::accumulate(money.begin(), money.end(), 0), 0);
        outcome_ = expected.winner;
        marriageTrick_ = game_.marriageTrick;
        solo_ = expected.facts.solo;
    }

  public:
    int outcome_ = -1;
    int marriageTrick_ = 0;
    bool solo_ = false;
    ref::PlayedGame played_;

  private:
    std::mt19937& random_;
    const Kind& kind_;
    DoppelkopfGameTable game_;
    int partner_ = -1;
    bool strongHolder_ = false;
    bool silentSolo_ = false;
    int announceRate_ = 12; // percent of the cards before which a seat tries to announce
    std::vector<std::vector<ref::ExtraPoint>> notesAfterTrick_;
};

int SeriesGames() {
    const char* text = std::getenv("DOPPELKOPF_SERIES_DEALS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 2500;
}

TEST(DoppelkopfSeries, RandomGamesSettleAsTheRulesSay) {
    std::mt19937 random(4711);
    const std::vector<Kind> kinds = Kinds();
    const int games = SeriesGames();
    int marriages[5] = {}; // decided in trick 1, 2, 3; index 0: turned into a solo
    int outcomes[3] = {};  // neither, Contra, Re
    int silentSolos = 0;
    int announced = 0;
    for (int g = 0; g < games && !::testing::Test::HasFailure(); ++g) {
        const Kind& kind = kinds[g % kinds.size()];
        SCOPED_TRACE("game " + std::to_string(g) + " " + kind.name);
        SeriesGame game(random, kind);
        game.Run();
        if (kind.dealt == ref::Dealt::kMarriage)
            ++marriages[game.marriageTrick_];
        if (kind.dealt == ref::Dealt::kNormal && game.solo_)
            ++silentSolos;
        ++outcomes[game.outcome_ + 1];
        announced += !game.played_.announcements.empty();
    }
    if (games >= 2500 && !::testing::Test::HasFailure()) {
        // The series reaches every way a marriage ends, silent solos, games nobody won.
        for (int m = 0; m < 4; ++m)
            EXPECT_GT(marriages[m], 0) << "marriage " << m;
        EXPECT_GT(silentSolos, 0);
        EXPECT_GT(outcomes[0], 0);
        EXPECT_GT(announced, games / 4);
    }
    std::printf("Doppelkopf series: %d games, neither/Contra/Re won %d/%d/%d, marriages turned "
                "%d, decided in trick 1/2/3 %d/%d/%d, silent solos %d\n",
                games, outcomes[0], outcomes[1], outcomes[2], marriages[0], marriages[1],
                marriages[2], marriages[3], silentSolos);
}

} // namespace
