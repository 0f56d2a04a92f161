// The Doppelkopf game object on a table of the tests: the rules record of a fresh installation,
// hands given by name, the start of play, cards played as the table plays them and tricks
// booked as the controller books them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/CardNames.h"
#include "engine/ReasonCodes.h"
#include "games/doppelkopf/DoppelkopfComputerPlayer.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"

namespace dk {

// Cards by their Doppelkopf names: a suit letter (D Diamonds, H Hearts, S Spades, C Clubs), a
// dash and a rank (9, J, Q, K, 10, A), e.g. "C-Q" for the Queen of Clubs.
inline int Card(const std::string& name) {
    static const char* const ranks[] = {"7", "8", "9", "J", "Q", "K", "10", "A"};
    return card_names::CardNamed(name, "DHSC", ranks);
}

inline std::vector<int> Cards(const std::string& names) {
    return card_names::CardsNamed(names, Card);
}

// The 48 cards (40 without nines): every card from the nine (or Jack) to the Ace twice.
inline std::vector<int> Deck(bool withoutNines) {
    std::vector<int> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int step = withoutNines ? 4 : 3; step <= 8; ++step) {
            deck.push_back(suit * 8 + step);
            deck.push_back(suit * 8 + step);
        }
    return deck;
}

template <class Player = DoppelkopfComputerPlayer> class Table {
  public:
    Table() {
        SetDoppelkopfOptionDefaults(&options);
        options.requiredSolos = 0;
        game.NewGame();
        game.AttachRules(&options);
        for (int seat = 0; seat < 4; ++seat) {
            game.seats[seat].profile = 6;
            game.InitSeatStyle(seat);
        }
    }

    // A new deal: the hands (sorted and counted for the game type), the first leader, the
    // trick number 1. Parties and declarer are left to the caller or to StartPlay.
    void Deal(const GameType& type, const std::vector<std::vector<int>>& hands, int leader) {
        game.NewDeal(false);
        game.gameType = type;
        for (int seat = 0; seat < 4; ++seat)
            GiveHand(seat, hands[seat]);
        game.leader = static_cast<std::int16_t>(leader);
        game.seatToMove = game.leader;
        game.trickNumber = 1;
    }
    void DealShuffled(std::mt19937& random, const GameType& type, int leader) {
        std::vector<int> deck = Deck(options.withoutNines != 0);
        std::shuffle(deck.begin(), deck.end(), random);
        const int per = static_cast<int>(deck.size()) / 4;
        std::vector<std::vector<int>> hands(4);
        for (int s = 0; s < 4; ++s)
            hands[s].assign(deck.begin() + s * per, deck.begin() + (s + 1) * per);
        Deal(type, hands, leader);
    }
    void GiveHand(int seat, const std::vector<int>& cards) {
        SeatBlock& block = game.seats[seat];
        for (int p = 0; p < kHandPlaces; ++p)
            block.hand[p] =
                static_cast<std::uint8_t>(p < static_cast<int>(cards.size()) ? cards[p] : 0);
        game.SortHand(block.hand, kHandPlaces, game.gameType.trumpSuit, game.gameType.word, true,
                      true);
        for (auto& count : block.groupCount)
            count = 0;
        for (int p = 0; p < kHandPlaces && block.hand[p] != 0; ++p)
            ++block.groupCount[game.GetSuitGroup(block.hand[p])];
        game.ComputeRankStats(block);
    }
    std::vector<int> Hand(int seat) const {
        std::vector<int> cards;
        for (std::uint8_t card : game.seats[seat].hand)
            if (card != 0)
                cards.push_back(card);
        return cards;
    }
    // The declarer's bid becomes the game, as the table starts play after the reservations.
    void Declare(int seat, const GameType& bid, bool reevaluate = false) {
        game.seats[seat].bid = bid;
        game.StartPlay(seat, true, reevaluate, -1);
    }

    // The trick with the given cards, from the leader on, booked as the controller books it;
    // answers the winner. The cards are put into the trick as they lie, so that a fixture can
    // show a trick without whole hands behind it.
    int BookTrick(const std::string& fromLeader, std::uint8_t* changed = nullptr) {
        const std::vector<int> cards = Cards(fromLeader);
        const int first = game.leader;
        for (int i = 0; i < 4; ++i) {
            const int seat = (first + i) % 4;
            game.trickCards[seat] = static_cast<std::int16_t>(cards[i]);
            game.tricks[game.trickNumber - 1].cards[seat] = static_cast<std::int16_t>(cards[i]);
        }
        game.tricks[game.trickNumber - 1].leader = static_cast<std::int16_t>(first);
        std::uint8_t flag = 0;
        game.EndTrick(changed ? changed : &flag);
        ClearTrick(first);
        return game.leader;
    }
    // After the game object booked a trick: the controller's party inference, then the cards
    // leave the trick.
    void ClearTrick(int trickLeader) {
        game.InferPartiesAfterTrick(trickLeader, game.leader);
        game.FindTrumpTrickEvidence(trickLeader, game.leader);
        for (auto& card : game.trickCards)
            card = 0;
    }

    // The cards of the current trick from the leader on, each played as the human's card is.
    void PlayBefore(int leader, const std::string& names) {
        int seat = leader;
        for (int card : Cards(names)) {
            game.seatToMove = static_cast<std::int16_t>(seat);
            for (int p = 0; p < kHandPlaces; ++p)
                if (game.seats[seat].hand[p] == card) {
                    game.PlayCard(seat, p, Reason(ReasonCode::Human));
                    break;
                }
            seat = (seat + 1) % 4;
        }
    }

    // The computer seat plays its card; answers the card it put into the trick.
    int Move(int seat, std::uint8_t* claim = nullptr) {
        game.SetSeatToAct(seat);
        std::uint8_t flag = 0;
        game.ChooseAndPlayCard(seat, claim ? claim : &flag);
        return game.trickCards[seat];
    }

    // The reason of the seat's last logged card, -1 without one.
    int LastReason(int seat) const {
        const auto* log = static_cast<const PlayLog*>(game.playLogs[seat]);
        return log && log->count > 0 ? log->entries[log->count - 1].reason : -1;
    }

    DoppelkopfOptions options{};
    Player game;
};

} // namespace dk
