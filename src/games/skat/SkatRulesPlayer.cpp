/*
 * Answers the deck, trump and contract-value questions of the three-seat Skat player and packs its
 * own counters into a saved block. Cards are codes of suit * 8 + k with k from 1 to 8, so most
 * deck answers are plain arithmetic. A valuation runs from ComputeGameValue through
 * ComputeContractValue to CountSpitzen and EstimateSpitzen; these read the seat's block in seats,
 * so its hand, bid word and trump suit must be loaded first. The trump tally and GetTopCard go by
 * gameType, the game in play, instead. Saving and loading share one field walk, which fixes the
 * order of the values.
 */
#include "games/skat/SkatRulesPlayer.h"

#include <algorithm>
#include <cstring>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "platform/ByteOrderCursor.h"
#include "records/SettingsLayout.h"

namespace {

constexpr int kJackCodeRank = kRankUnter; // the Jack's CardCode rank (k = 4)
// The trump suit's own cards from the top: Ace, Ten, King, Queen, 9, 8, 7 (CardCode k).
constexpr int kSuitTrumpSteps[7] = {8, 7, 6, 5, 3, 2, 1};

// Drops the flag bits such as Hand or Ouvert, so a kind can be compared with ==. A word that
// carries two kinds at once equals none of the single kinds.
int WordKind(int word) {
    return word & kWordKindMask;
}
bool HasJackTrumps(GameTypeWord word) {
    const int kind = WordKind(static_cast<int>(word));
    return kind == kWordSuit || kind == kWordGrand || kind == kWordRamsch;
}

} // namespace

void SkatRulesPlayer::Initialize(SettingsBody* gameSettings) {
    // Keeps the caller's pointer, not a copy: the record must outlive the player, and later
    // changes to it show in the next valuation.
    skatSettings = gameSettings;
    NewGame();
    bidValue = 0;
    for (auto& seat : shortSuitLeadCount)
        std::fill(std::begin(seat), std::end(seat), std::int16_t{0});
    std::fill(std::begin(scratchCounters), std::end(scratchCounters), std::int16_t{0});
}

bool SkatRulesPlayer::TestSeatFlag(int seat) {
    return ComputerPlayer::TestSeatFlag(seat) ||
           (IsSeat(referenceSeat) && GetTrickPosition(seat) == referenceSeat);
}

void SkatRulesPlayer::GetTrumpRanks(GameTypeWord word, int* list, int* length) {
    // The list must have room for four entries; unused ones read -1.
    for (int i = 0; i < 4; ++i)
        list[i] = -1;
    *length = 0;
    if (HasJackTrumps(word)) {
        list[0] = kJackCodeRank;
        *length = 1;
    }
}

void SkatRulesPlayer::SortHand(std::uint8_t* hand, int count, int trumpSuit, GameTypeWord word,
                               bool pullTrumpSuit, bool plainOrder) {
    // Null needs its own sort because its Ten ranks between the Jack and the Nine, and its Jacks
    // stay in their suits.
    if (WordKind(static_cast<int>(word)) != kWordNull) {
        ComputerPlayer::SortHand(hand, count, trumpSuit, word, pullTrumpSuit, plainOrder);
        return;
    }
    if (!hand || count <= 0)
        return;
    // The two local arrays have kHandPlaces entries, so a larger count is cut to fit.
    count = std::min(count, kHandPlaces);
    std::uint8_t left[kHandPlaces] = {};
    int cards = 0;
    for (int p = 0; p < count; ++p)
        if (IsCardCode(hand[p]))
            left[cards++] = hand[p];
    std::uint8_t sorted[kHandPlaces] = {};
    // The strongest card lands at the highest used index. Entries that are no card are dropped and
    // leave zeros at the end: 8 cards in 10 places fill 0 to 7, and places 8 and 9 become 0.
    int next = cards - 1; // filled from the top down
    const int suits[4] = {kSuitEichel, plainOrder ? kSuitGras : kSuitHerz,
                          plainOrder ? kSuitHerz : kSuitGras, kSuitSchellen};
    const int nullSteps[8] = {8, 6, 5, 4, 7, 3, 2, 1}; // A K Q J 10 9 8 7
    for (int suit : suits)
        for (int step : nullSteps)
            for (int p = 0; p < cards; ++p)
                if (left[p] == suit * 8 + step && next >= 0) {
                    sorted[next--] = left[p];
                    left[p] = 0;
                }
    std::copy(sorted, sorted + count, hand);
}

int SkatRulesPlayer::GetTopCard(int group) {
    if (group >= 0 && group < 4)
        return group * 8 + 8;
    // The top trump is the Clubs Jack; 0 stands for no card, since Null has no trumps.
    if (group == kTrumpGroup)
        return WordKind(static_cast<int>(gameType.word)) == kWordNull ? 0 : kEichelUnter;
    return 0;
}

// In a suit game the Seven of trumps is lowest, so suit 2 gives 2 * 8 + 1 = 17. In Grand and
// Ramsch only Jacks are trumps, which leaves the Diamonds Jack.
int SkatRulesPlayer::GetLowestTrump(int trumpSuit, GameTypeWord word) {
    const int kind = WordKind(static_cast<int>(word));
    if (kind == kWordSuit && trumpSuit >= 0 && trumpSuit < 4)
        return trumpSuit * 8 + 1;
    if (kind == kWordGrand || kind == kWordRamsch)
        return kSchellenUnter;
    return 0;
}

int SkatRulesPlayer::GetLowestOfGroup(int trumpSuit, GameTypeWord word, int group) {
    const bool suitGame = WordKind(static_cast<int>(word)) == kWordSuit;
    if (group == kTrumpGroup || (suitGame && group == trumpSuit))
        return GetLowestTrump(trumpSuit, word);
    return group >= 0 && group < 4 ? group * 8 + 1 : 0;
}

// The counts add up to 32 cards: 4 + 4 * 7 in Grand and Ramsch, 4 * 8 in Null, 11 + 3 * 7 in a
// suit game. There the trump group and the trump suit name the same 11 cards, so a sum must take
// only one of them.
int SkatRulesPlayer::CountGroupInDeck(int group, int trumpSuit, GameTypeWord word) {
    switch (WordKind(static_cast<int>(word))) {
    case kWordGrand:
    case kWordRamsch:
        return group == kTrumpGroup ? 4 : 7;
    case kWordNull:
        return group == kTrumpGroup ? 0 : 8;
    case kWordSuit:
        return group == kTrumpGroup || group == trumpSuit ? 11 : 7;
    default:
        return 0;
    }
}

// --- game values ---

int SkatRulesPlayer::GrandBase() const {
    return skatSettings && skatSettings->skatGrandBase24 == 0 ? 20 : 24;
}
int SkatRulesPlayer::GrandOuvertValue() const {
    return skatSettings ? skatSettings->grandOuvertValue : 24;
}
int SkatRulesPlayer::SchneiderLine() const {
    return skatSettings && skatSettings->skatSchneiderFrom91 == 1 ? 91 : 90;
}

// Searches the skat's two places as well, so a matador lying there counts for the figure. The seat
// is used as an index unchecked; CountSpitzen tests it beforehand.
bool SkatRulesPlayer::Holds(int seat, int card) const {
    const SeatBlock& block = seats[seat];
    for (int p = 0; p < kHandPlaces; ++p)
        if (block.hand[p] == card)
            return true;
    return false;
}

// Goes by the seat's own bid word and trump suit, so it works for a candidate contract before any
// game is fixed; IsTalliedTrump asks the same of the game in play.
int SkatRulesPlayer::TrumpCountOf(int seat) const {
    const SeatBlock& block = seats[seat];
    const bool suitGame = WordKind(static_cast<int>(block.bid.word)) == kWordSuit;
    int n = 0;
    for (int p = 0; p < kHandPlaces; ++p) {
        const int card = block.hand[p];
        n += IsCardCode(card) &&
             (RankCodeOf(card) == kJackCodeRank || (suitGame && SuitOf(card) == block.bid.trumpSuit));
    }
    return n;
}

void SkatRulesPlayer::GetTrumpTally(int seat, int* played, int* held) {
    *played = 0;
    *held = 0;
    if (seat < 0 || seat >= kSkatSeats || !GameHasTrumps())
        return;
    *played = CountPlayedTrumps();
    const SeatBlock& block = seats[seat];
    // Places 0 and 1 hold the skat; the hand is the ten after them.
    for (int p = 2; p < kHandPlaces; ++p)
        *held += IsTalliedTrump(block.hand[p]);
}

bool SkatRulesPlayer::IsTalliedTrump(int card) const {
    const bool suitGame = WordKind(static_cast<int>(gameType.word)) == kWordSuit;
    return IsCardCode(card) &&
           (RankCodeOf(card) == kJackCodeRank || (suitGame && SuitOf(card) == gameType.trumpSuit));
}

int SkatRulesPlayer::CountSpitzen(int seat) {
    if (!IsSeat(seat))
        return 0;
    const int kind = WordKind(static_cast<int>(seats[seat].bid.word));
    if (kind != kWordSuit && kind != kWordGrand)
        return 0;
    // The Clubs Jack decides between "with" and "without", and the run ends at the first trump
    // that differs from it. Holding the Clubs and Spades Jacks but not the Hearts Jack gives count
    // 2 and figure 3. The first pass always matches, so the figure is at least 2.
    const bool with = Holds(seat, kEichelUnter);
    int count = 0;
    for (int suit = kSuitEichel; suit >= kSuitSchellen; --suit) {
        if (Holds(seat, suit * 8 + kJackCodeRank) != with)
            return count + 1;
        ++count;
    }
    if (kind == kWordGrand)
        return count + 1;
    const int trumpSuit = seats[seat].bid.trumpSuit;
    if (trumpSuit < 0 || trumpSuit > 3)
        return count + 1;
    // Reached only when all four Jacks are alike, so count starts at 4. A run through all seven
    // cards ends at 11, for a figure of 12.
    for (int step : kSuitTrumpSteps) {
        if (Holds(seat, trumpSuit * 8 + step) != with)
            return count + 1;
        ++count;
    }
    return count + 1;
}

int SkatRulesPlayer::EstimateSpitzen(int seat, int figure) {
    if (!IsSeat(seat))
        return figure;
    const SeatBlock& block = seats[seat];
    int held = 0;
    for (int p = 0; p < kHandPlaces; ++p)
        held += IsCardCode(block.hand[p]);
    const int profile = block.profile;
    // Profiles repeat in fives: 1, 6 and 11 give style 0, while 4, 9 and 14 give style 3.
    const int style = profile > 0 ? (profile - 1) % 5 : 0;
    // Twelve cards mean the skat is already in the hand, so there is nothing left to allow for.
    // The word must be a plain suit game here, which is why ComputeContractValue swaps it in
    // first.
    if (held >= 12 || style == 0 || block.unterCount >= 2 ||
        WordKind(static_cast<int>(block.bid.word)) != kWordSuit)
        return figure;
    const int trumps = TrumpCountOf(seat);
    // A short trump holding gets a flat 2, whatever was counted: no Jack and four trumps with the
    // Ace count as "without 4", figure 5, yet yield 2.
    if (trumps <= 4)
        return 2;
    if (block.unterMask >= 4 || trumps >= 7)
        return figure;
    // For profiles 1 to 10, style 3 takes off two and the other styles left here take off one:
    // profile 4 turns a figure of 5 into 3, while profile 14 turns it into 4 further down.
    if (profile <= 10)
        return style == 3 ? figure - 2 : figure - 1;
    // Fewer than two Jacks remain possible here, so the figure stands only with exactly one Jack,
    // at least three Aces and a Ten.
    if (style == 1 || style == 2)
        return block.unterCount == 0 || block.aceCount < 3 || block.tenCount == 0 ? figure - 1
                                                                                  : figure;
    return style == 3 ? figure - 1 : figure;
}

int SkatRulesPlayer::ComputeContractValue(int kind, int seat, int* figure, int* multiplier,
                                          int word, int levels, bool estimate) {
    if (!IsSeat(seat))
        return kBidPass;
    // CountSpitzen and EstimateSpitzen read the kind from the seat's word, and a word with two
    // kinds would give figure 0. The single kind is therefore put in for the count and the old
    // word restored afterwards.
    auto spitzen = [&](int asKind) {
        SeatBlock& block = seats[seat];
        const GameTypeWord kept = block.bid.word;
        block.bid.word = static_cast<GameTypeWord>(asKind);
        int f = CountSpitzen(seat);
        if (estimate)
            f = EstimateSpitzen(seat, f);
        block.bid.word = kept;
        return f;
    };
    switch (kind) {
    case kWordSuit: {
        if (word & kWordOuvert)
            ++levels;
        *figure = spitzen(kWordSuit);
        levels += *figure;
        *multiplier = levels;
        const int trumpSuit = seats[seat].bid.trumpSuit;
        // The base runs from 9 for suit 0 to 12 for suit 3: figure 2 with Hand in suit 3 is 3 * 12
        // = 36.
        return trumpSuit >= 0 && trumpSuit < 4 ? levels * (9 + trumpSuit) : kBidPass;
    }
    case kWordGrand:
        *figure = spitzen(kWordGrand);
        levels += *figure;
        // Open Grand is priced by its own setting, not by GrandBase, and earns the extra level
        // only at 24. Seven levels give 8 * 24 = 192, whereas a setting of 36 gives 7 * 36 = 252.
        if (word & kWordOuvert) {
            if (GrandOuvertValue() == 24)
                ++levels;
            *multiplier = levels;
            return GrandOuvertValue() * levels;
        }
        *multiplier = levels;
        return levels * GrandBase();
    case kWordNull:
        *multiplier = levels;
        // Null has fixed prices that levels do not change. The first flag found decides, so the
        // order matters if a word has more than one set.
        if (word & kWordNullHand)
            return 35;
        if (word & kWordNullOuvert)
            return 46;
        if (word & kWordNullOuvertHand)
            return 59;
        return 23;
    default:
        *multiplier = levels;
        return kBidPass;
    }
}

int SkatRulesPlayer::ComputeGameValue(int seat, int* figure, int* multiplier, bool estimate) {
    *figure = 0;
    *multiplier = 0;
    if (!IsSeat(seat))
        return kBidPass;
    // A reference, so settling a two-kind word below also changes the seat's bid.
    GameTypeWord& word = seats[seat].bid.word;
    const int w = static_cast<int>(word);
    int levels = 0;
    if (w & kWordHand)
        levels += 1;
    if (w & kWordSchneider)
        levels += 2;
    // Adds to the Schneider levels: Hand, Schneider and Schwarz together start at 5, and figure 2
    // in suit 0 then makes 7 * 9 = 63.
    if (w & kWordSchwarz)
        levels += 2;
    const int kind = WordKind(w);
    const int pairedKind = kind & (kWordSuit | kWordGrand);
    // Requires Null plus exactly one of the other two kinds; a word with all three falls through
    // to kBidPass.
    if ((kind & kWordNull) && (pairedKind == kWordSuit || pairedKind == kWordGrand)) {
        int nullFigure = 0;
        int nullLevels = 0;
        const int nullValue =
            ComputeContractValue(kWordNull, seat, &nullFigure, &nullLevels, w, levels, estimate);
        const int value =
            ComputeContractValue(pairedKind, seat, figure, multiplier, w, levels, estimate);
        // Figure 2 in suit 2 is worth 22 and loses to a plain Null at 23, while in suit 3 it is
        // worth 24 and wins.
        if (value < nullValue) {
            // The call for the other kind has already written its figure and levels, so both are
            // reset once Null is chosen.
            word = static_cast<GameTypeWord>(w & ~pairedKind);
            *figure = 0;
            *multiplier = 0;
            return nullValue;
        }
        // The Null variants' flags go along with the kind, so a later call sees a word of one kind
        // only.
        word = static_cast<GameTypeWord>(
            w & ~(kWordNull | kWordNullHand | kWordNullOuvert | kWordNullOuvertHand));
        return value;
    }
    if (kind == kWordSuit || kind == kWordGrand || kind == kWordNull)
        return ComputeContractValue(kind, seat, figure, multiplier, w, levels, estimate);
    return kBidPass;
}

// --- The saved tail ----------------------------------------------------------------------------

namespace {

// Mirrors the player's saved fields by name, so WalkSkatTail accepts either. Its 1 + 8 + 60 + 1 +
// 1 + 49 = 120 values of two bytes fill the 240 of kSkatTailSize; a new field changes the saved
// layout.
struct SkatTail {
    std::int16_t referenceSeat;
    std::int16_t declarerViewMasks[8];
    std::int16_t shortSuitLeadCount[3][20];
    std::int16_t skatPoints;
    std::int16_t bidValue;
    std::int16_t scratchCounters[49];
};

// Every counter is turned in the other byte order, the bid value and all three seats' lead
// counts included: a counter left as it lies would read as another number.
template <class Level> void WalkSkatTail(Level& level, ByteOrderCursor& io) {
    io.Field(level.referenceSeat);
    io.Field(level.declarerViewMasks);
    for (auto& seatCounts : level.shortSuitLeadCount)
        io.Field(seatCounts);
    io.Field(level.skatPoints);
    io.Field(level.bidValue);
    io.Field(level.scratchCounters);
}

} // namespace

// Walks a throwaway record, so the caller's cursor handles the layout without any player's fields
// being involved.
void SkatRulesPlayer::TransferTailLayout(ByteOrderCursor& io) {
    SkatTail scratch{};
    WalkSkatTail(scratch, io);
}

void SkatRulesPlayer::WriteTail(std::uint8_t* bytes, bool bigEndian) const {
    ByteOrderCursor io(bytes, kSkatTailSize, CursorMode::kWrite, bigEndian);
    // The walk takes a non-const object because reading uses it too; the cast lets a const player
    // be the source.
    WalkSkatTail(const_cast<SkatRulesPlayer&>(*this), io);
}

bool SkatRulesPlayer::ReadTail(const std::uint8_t* bytes, bool bigEndian) {
    // Reads into a local record first, so a failed read returns false with the player's fields
    // unchanged.
    SkatTail tail{};
    ByteOrderCursor io(const_cast<std::uint8_t*>(bytes), kSkatTailSize, CursorMode::kRead,
                       bigEndian);
    WalkSkatTail(tail, io);
    if (!io.Complete())
        return false;
    referenceSeat = tail.referenceSeat;
    std::memcpy(declarerViewMasks, tail.declarerViewMasks, sizeof declarerViewMasks);
    std::memcpy(shortSuitLeadCount, tail.shortSuitLeadCount, sizeof shortSuitLeadCount);
    skatPoints = tail.skatPoints;
    bidValue = tail.bidValue;
    std::memcpy(scratchCounters, tail.scratchCounters, sizeof scratchCounters);
    return true;
}
