#include "document/StagedPlayCheck.h"

#include <algorithm>
#include <iterator>

#include "engine/CardCodes.h"
#include "engine/ComputerPlayer.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"

namespace {

constexpr GameTypeWord kGameWords[] = {
    kWordNone,      kWordNormal,        kWordPureSuitSolo, kWordSuitSolo,
    kWordUnterSolo, kWordOberSolo,      kWordSuitUnter,    kWordSuitOber,
    kWordNoTrumps,  kWordUnterKing,     kWordOberUnter,    kWordUnterOber,
    kWordKingSolo,  kWordOberUnterKing, kWordMarriage,     kWordYou};
constexpr GameTypeWord kModifierBits = kModSoloChoice | kModExchange | kModThrowIn;

// A game word of the Schafkopf table: no game, or one game bit, with any modifiers. A game
// names its trump suit, or none (4) where its trumps take in no suit (the person's own choice of
// a Wenz names none); without a game the table marks the suit as none (-1, or 255 where the
// human's choice is kept).
bool IsKnownGameType(const GameType& type) {
    if (type.word & ~(kGameBitsMask | kModifierBits))
        return false;
    const GameTypeWord bits = type.word & kGameBitsMask;
    if (bits & (bits - 1))
        return false;
    const bool suit = type.trumpSuit >= 0 && type.trumpSuit <= 3;
    const bool suitless =
        bits != kWordNone && !IsSuitTrumpGame(bits) && type.trumpSuit == kNoTrumpSuit;
    return suit || suitless ||
           (bits == kWordNone && (type.trumpSuit == -1 || type.trumpSuit == 255));
}

// The cards a seat holds: its first places hold cards, the rest are empty; -1 otherwise.
int CountHeld(const SeatBlock& block) {
    int held = 0;
    while (held < kHandPlaces && IsCardCode(block.hand[held]))
        ++held;
    for (int place = held; place < kHandPlaces; ++place)
        if (block.hand[place] != kNoCard)
            return -1;
    return held;
}

// The rank masks and counts are the hand's cards, whatever the game.
bool AreRanksFromCards(const SeatBlock& block, int held) {
    std::uint16_t masks[8] = {};
    std::int16_t counts[8] = {};
    for (int place = 0; place < held; ++place) {
        const int card = block.hand[place];
        AddToRankMask(&masks[RankCodeOf(card)], SuitOf(card));
        ++counts[RankCodeOf(card)];
    }
    return block.aceMask == masks[kRankAce] && block.tenMask == masks[kRankTen] &&
           block.oberMask == masks[kRankOber] && block.unterMask == masks[kRankUnter] &&
           block.kingMask == masks[kRankKing] && block.aceCount == counts[kRankAce] &&
           block.tenCount == counts[kRankTen] && block.oberCount == counts[kRankOber] &&
           block.unterCount == counts[kRankUnter] && block.kingCount == counts[kRankKing];
}

// Whether the hand lies as some evaluation of the seat's cards leaves it: sorted for one of
// the games the table knows, in any suit, and split by that game's groups.
bool IsLaidOutForSomeGame(TrickGameCore& game, const SeatBlock& block, int held) {
    for (GameTypeWord word : kGameWords)
        for (int suit = 0; suit < 4; ++suit)
            if (game.IsHandLaidOutFor(block, held, {suit, word}))
                return true;
    return false;
}

// The hands lie as the card play finds them: in play the table has evaluated every hand for
// the game played (the declarer's may stay as it was for its bid or for the human's choice,
// which the start of play does not evaluate again); in the bidding a seat that bid a game
// holds the evaluation of that game, and a seat without a game the evaluation of the last game
// it weighed.
bool AreGroupsFromCards(SchafkopfComputerPlayer& game, const SchafkopfController& table, int seat,
                        int held) {
    const SeatBlock& block = game.seats[seat];
    if (game.trickNumber >= 1)
        return game.IsHandLaidOutFor(block, held, game.gameType) ||
               (seat == game.declarer && (game.IsHandLaidOutFor(block, held, block.bid) ||
                                          game.IsHandLaidOutFor(block, held, table.humanGameType)));
    if ((block.bid.word & kGameBitsMask) != kWordNone)
        return game.IsHandLaidOutFor(block, held, block.bid);
    return IsLaidOutForSomeGame(game, block, held);
}

struct PlayedCards {
    int bySeat[kSeatCount] = {};
    int tricksBegun = 0; // the tricks holding a card, all before the first empty one
};

// The tricks so far: all full up to the last one begun, whose cards run from its leader; the
// tricks after it are empty.
bool ReadTricks(const TrickGameCore& game, PlayedCards* played) {
    bool ended = false;
    for (int t = 0; t < kTrickCount; ++t) {
        const TrickRecord& trick = game.tricks[t];
        int cards = 0;
        for (std::int16_t card : trick.cards)
            cards += card != kNoCard ? 1 : 0;
        if (cards == 0) {
            ended = true;
            continue;
        }
        if (ended || trick.leader < 0 || trick.leader >= kSeatCount)
            return false;
        for (int n = 0; n < kSeatCount; ++n) {
            const bool holds = trick.cards[(trick.leader + n) % kSeatCount] != kNoCard;
            if (holds != (n < cards))
                return false;
        }
        if (cards < kSeatCount)
            ended = true;
        for (int seat = 0; seat < kSeatCount; ++seat)
            played->bySeat[seat] += trick.cards[seat] != kNoCard ? 1 : 0;
        ++played->tricksBegun;
    }
    return true;
}

// The trick under way and the seats at it: the trick number is the last trick begun (or the
// next one once it has ended), the leader leads it (or won the one that ended), and the
// trick's cards on the table are its cards (or none once the next has begun).
bool IsTrickInStep(const TrickGameCore& game, const PlayedCards& played) {
    // Until the first card of the deal there is no seat to move.
    const int lowestMover = played.tricksBegun == 0 ? -1 : 0;
    if (game.seatToMove < lowestMover || game.seatToMove >= kSeatCount)
        return false;
    const int last = played.tricksBegun;
    if (last == 0) {
        for (std::int16_t card : game.trickCards)
            if (card != kNoCard)
                return false;
        return game.trickNumber == 0 || game.trickNumber == 1;
    }
    // No more tricks are begun than a hand holds: the last trick's leader played a card in each
    // (the tricks before it are full), and its cards played and held make one hand.
    const TrickRecord& trick = game.tricks[last - 1];
    bool onTable = true;
    bool cleared = true;
    bool full = true;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        onTable = onTable && game.trickCards[seat] == trick.cards[seat];
        cleared = cleared && game.trickCards[seat] == kNoCard;
        full = full && trick.cards[seat] != kNoCard;
    }
    // The trick under way has not ended yet: the tricks won are the ones before it.
    if (game.trickNumber == last) {
        int won = 0;
        for (std::int16_t count : game.tricksWon)
            won += count;
        return onTable && game.leader == trick.leader && won == last - 1;
    }
    if (game.trickNumber == last + 1 && full)
        return (onTable || cleared) && game.leader == trick.winner;
    return false;
}

// The cards each seat played, in trick order, are its play log's entries.
bool DoLogsMatch(const TrickGameCore& game, const PlayedCards& played) {
    if (!game.keepPlayLogs)
        return true;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto* log = static_cast<const PlayLog*>(game.playLogs[seat]);
        if (!log)
            continue;
        if (log->count != played.bySeat[seat])
            return false;
        int entry = 0;
        for (int t = 0; t < played.tricksBegun; ++t) {
            const int card = game.tricks[t].cards[seat];
            if (card == kNoCard)
                continue;
            if (PlayLogCard(log->entries[entry++]) != card)
                return false;
        }
    }
    return true;
}

// The group counts split the hand: the card play finds a group's places from the counts before
// it.
bool AreGroupsWhole(const SeatBlock& block, int held) {
    int places = 0;
    for (std::int16_t count : block.groupCount) {
        if (count < 0)
            return false;
        places += count;
    }
    return places == held;
}

// The party lists name seats (an empty place is -1), once a card is played each seat at most
// once (a new deal fills them with seat 0), and each announcement names a seat, a kind and a
// trick of the deal: the card play indexes the seats' records with them.
bool ArePartiesSound(const TrickGameCore& game, bool playBegun) {
    bool listed[kSeatCount] = {};
    for (std::int16_t seat : game.partyLists) {
        if (seat == -1)
            continue;
        if (seat < 0 || seat >= kSeatCount || (playBegun && listed[seat]))
            return false;
        listed[seat] = true;
    }
    // Each seat's own flag of the declaring party is a flag, and says the side the lists put
    // the seat on (the first two places are the declaring party's).
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int flag = game.seats[seat].inDeclarerParty;
        if (flag != 0 && flag != 1)
            return false;
    }
    if (playBegun)
        for (int place = 0; place < 5; ++place) {
            const int seat = game.partyLists[place];
            if (seat >= 0 && seat < kSeatCount &&
                game.seats[seat].inDeclarerParty != (place < 2 ? 1 : 0))
                return false;
        }
    for (int i = 0; i < game.announcementCount; ++i) {
        const AnnouncementEntry& entry = game.announcements[i];
        const bool kind = (entry.kind >= 0 && entry.kind <= 5) || entry.kind == 8 || entry.kind == 9;
        if (!kind || entry.seat < 0 || entry.seat >= kSeatCount || entry.trick < 0 ||
            entry.trick > kTrickCount)
            return false;
    }
    return true;
}

// The guesses of the seats' voids are shares (0 to 100, 100 a known void): the card play
// weighs splits by them.
bool AreVoidEstimatesShares(const TrickGameCore& game) {
    for (const SeatEstimate& estimate : game.seatEstimates)
        for (std::int16_t share : estimate.voidEstimate)
            if (share < 0 || share > 100)
                return false;
    return true;
}

// The extra points noted so far each name a seat and a kind (every kind is a bit).
bool AreBonusesNoted(const TrickGameCore& game) {
    for (int i = 0; i < game.bonusCount && i < kMaxBonuses; ++i)
        if (game.bonuses[i].seat < 0 || game.bonuses[i].seat >= kSeatCount ||
            game.bonuses[i].kind <= 0)
            return false;
    return true;
}

// The tricks that have ended name their winner, and no seat has won more tricks than a hand
// holds cards.
bool AreTrickCountsSound(const TrickGameCore& game, int perHand) {
    for (int t = 0; t + 1 < game.trickNumber && t < kTrickCount; ++t)
        if (game.tricks[t].cards[0] != kNoCard &&
            (game.tricks[t].winner < 0 || game.tricks[t].winner >= kSeatCount))
            return false;
    for (std::int16_t won : game.tricksWon)
        if (won < 0 || won > perHand)
            return false;
    return true;
}

// Once a card is played the game object plays a game: its word holds a game bit.
bool IsGameForPhase(const TrickGameCore& game, bool playBegun) {
    return !playBegun || (game.gameType.word & kGameBitsMask) != kWordNone;
}

// The seats' held cards; false when a hand's places do not hold its cards first.
bool CountAllHeld(const TrickGameCore& game, int* held, int* cards) {
    *cards = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        held[seat] = CountHeld(game.seats[seat]);
        if (held[seat] < 0)
            return false;
        *cards += held[seat];
    }
    return true;
}

// In a trick under way the seat whose card is due holds a card the game lets it play: the card
// play of a computer seat, and a person's, needs one (the game's own legality decides).
bool HasSeatDueALegalCard(ComputerPlayer& game) {
    const int perHand = game.GetCardsPerHand();
    if (game.trickNumber < 1 || game.trickNumber > perHand || game.trickNumber > kTrickCount)
        return true;
    const TrickRecord& trick = game.tricks[game.trickNumber - 1];
    int cards = 0;
    for (std::int16_t card : trick.cards)
        cards += card != kNoCard ? 1 : 0;
    if (cards == kSeatCount)
        return true; // the full trick waits to be closed
    const int seat = cards == 0 ? game.leader : (trick.leader + cards) % kSeatCount;
    if (seat < 0 || seat >= kSeatCount)
        return false;
    for (int place = 0; place < perHand && place < kHandPlaces; ++place) {
        const int card = game.seats[seat].hand[place];
        if (IsCardCode(card) && game.IsLegalCard(seat, card) == 1)
            return true;
    }
    return false;
}

// Before play each seat's game, as its evaluation or its choice left it, is one the rules let
// it bid (SchafkopfComputerBase::IsBidWordAllowed, as the solo in play is held to it): a solo
// of the allowed games, and with a call game an Ace the seat may call with its cards under the
// rules (ListCallableSuits). The bidding goes on from these bids: a game the rules do not have
// would be played as it stands.
bool AreBidsOfRules(const SchafkopfController& table, SchafkopfComputerPlayer& game) {
    if (table.playStarted || game.trickNumber >= 1 || !table.schafkopfRules)
        return true;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const SeatBlock& block = game.seats[seat];
        const GameTypeWord bits = block.bid.word & kGameBitsMask;
        const bool solo = bits > kWordNormal && bits != kWordSuitSolo && bits <= kWordOberUnterKing;
        if (solo && !game.IsBidWordAllowed(bits))
            return false;
        const SchafkopfCall& call = game.seatCalls[seat];
        if (bits != kWordNormal || call.suit < 0)
            continue;
        bool suits[4] = {};
        bool blank = false;
        if (call.suit > 3 || !game.ListCallableSuits(block, suits, &blank) || !suits[call.suit])
            return false;
    }
    return true;
}

} // namespace

bool AreHandsLaidOut(const TrickGameCore& game) {
    for (const SeatBlock& block : game.seats) {
        const int held = CountHeld(block);
        if (held < 0 || !AreGroupsWhole(block, held))
            return false;
    }
    return true;
}

bool IsTrickStateSound(TrickGameCore& game) {
    PlayedCards played;
    int held[kSeatCount];
    int cards = 0;
    if (!ReadTricks(game, &played) || !CountAllHeld(game, held, &cards) ||
        !AreVoidEstimatesShares(game) || !AreBonusesNoted(game))
        return false;
    for (int seat = 0; seat < kSeatCount; ++seat)
        cards += played.bySeat[seat];
    if (cards == 0)
        return true; // before the first deal
    const int perHand = game.GetCardsPerHand();
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (held[seat] + played.bySeat[seat] != perHand ||
            !AreRanksFromCards(game.seats[seat], held[seat]) ||
            !AreGroupsWhole(game.seats[seat], held[seat]))
            return false;
    const bool playBegun = played.tricksBegun > 0;
    return IsTrickInStep(game, played) && DoLogsMatch(game, played) &&
           ArePartiesSound(game, playBegun) && AreTrickCountsSound(game, perHand) &&
           IsGameForPhase(game, playBegun);
}

bool IsFourSeatPlayStateSound(TrickGameCore& game) {
    // A game of the four-seat tables: no game or one game bit, with any modifiers, and a trump
    // suit, none (4) or not yet known (-1).
    auto known = [](const GameType& type) {
        const GameTypeWord bits = type.word & kGameBitsMask;
        return !(type.word & ~(kGameBitsMask | kModifierBits)) && !(bits & (bits - 1)) &&
               type.trumpSuit >= -1 && type.trumpSuit <= kNoTrumpSuit;
    };
    if (!known(game.gameType))
        return false;
    for (const SeatBlock& block : game.seats)
        if (!known(block.bid))
            return false;
    if (!IsTrickStateSound(game))
        return false;
    // Each hand lies as the table evaluated it: in play for the game played, before it for
    // the game or the seat's own bid.
    for (const SeatBlock& block : game.seats) {
        const int held = CountHeld(block);
        const bool forGame = game.IsHandLaidOutFor(block, held, game.gameType);
        if (!forGame && (game.trickNumber >= 1 || !game.IsHandLaidOutFor(block, held, block.bid)))
            return false;
    }
    return true;
}

bool IsDoppelkopfPlayStateSound(DoppelkopfController& table) {
    return table.player && IsFourSeatPlayStateSound(*table.player) && table.IsGameOfRules() &&
           HasSeatDueALegalCard(*table.player);
}

bool IsPlayStateSound(SchafkopfController& table) {
    SchafkopfComputerPlayer& game = *table.Game();
    if (!IsKnownGameType(game.gameType) || !IsKnownGameType(table.humanGameType))
        return false;
    for (const SeatBlock& block : game.seats)
        if (!IsKnownGameType(block.bid))
            return false;
    int held[kSeatCount];
    int cards = 0;
    if (!IsTrickStateSound(game) || !CountAllHeld(game, held, &cards))
        return false;
    for (const TrickRecord& trick : game.tricks)
        for (std::int16_t card : trick.cards)
            cards += card != kNoCard ? 1 : 0;
    if (cards == 0)
        return true; // before the first deal
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (!AreRanksFromCards(game.seats[seat], held[seat]) ||
            !AreGroupsFromCards(game, table, seat, held[seat]))
            return false;
    return table.IsGameOfRules() && AreBidsOfRules(table, game) && HasSeatDueALegalCard(game);
}
