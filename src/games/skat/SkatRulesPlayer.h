// The rules level of the Skat computer player: three seats of ten cards, the Jacks over the
// trump suit, the deck facts of Skat, and the value of a seat's contract (the matadors "with"
// or "without", the base values, the levels, the Null values). It works on the core's
// per-seat blocks in CardCode; the controller loads a seat into them first.
#pragma once

#include <cstdint>

#include "engine/ComputerPlayer.h"

class ByteOrderCursor;
struct SettingsBody;

inline constexpr int kSkatTailSize = 240; // the saved Skat fields, referenceSeat on

class SkatRulesPlayer : public ComputerPlayer {
  public:
    SkatRulesPlayer() = default;

    // Rules record answers: no short deck, no required solo, no extra points for special
    // cards, no second Heart Ten; nobody leads by rule.
    bool IsShortDeck() override { return false; }
    bool RequiredSoloRule() override { return false; }
    bool ClubUnterCaughtScores() override { return false; }
    bool DiamondAceCaughtScores() override { return false; }
    bool SecondHeartTenWins() override { return false; }
    bool ClubUnterLastTrickScores() override { return false; }
    bool DiamondAceLastTrickScores() override { return false; }
    int SoloistLeads() override { return 0; }
    // Deck facts: twelve places (the skat too), ten cards, the game phases from trick 1, the
    // end game from trick 8, three seats, two mask bits per suit.
    int GetHandCapacity() override { return 12; }
    int GetCardsPerHand() override { return 10; }
    int GetLowestRankStep() override { return 1; }
    int GetEndgameTrick() override { return 8; }
    GameKind GetLineGameKind() override { return GameKind::kSkat; }
    int GetSeatCount() override { return 3; }
    int GetMaskBitsPerSuit() override { return 2; }
    // The core's test, or the seat's trick position is the reference seat (never while no
    // reference seat is set).
    bool TestSeatFlag(int seat) override;
    // Suit games, Grand and Ramsch (word & 0x407 of 1, 2, 0x400) have the Jacks as rank trumps;
    // Null and anything else none.
    void GetTrumpRanks(GameTypeWord word, int* list, int* length) override;
    // Null hands run from the top Clubs, then Hearts and Spades (Spades first with the plain
    // order), then Diamonds, each in the Null order A K Q J 10 9 8 7; other games as the core.
    void SortHand(std::uint8_t* hand, int count, int trumpSuit, GameTypeWord word,
                  bool pullTrumpSuit, bool plainOrder) override;
    bool IsHeartTenTop(const GameType*) override { return false; }
    int GetTopCard(int group) override;
    int GetLowestTrump(int trumpSuit, GameTypeWord word) override;
    int GetLowestOfGroup(int trumpSuit, GameTypeWord word, int group) override;
    bool HasTwoCopies() override { return false; }
    int CountGroupInDeck(int group, int trumpSuit, GameTypeWord word) override;
    int NextSeat(int seat) override { return (seat + 1 + 3) % 3; }
    int PreviousSeat(int seat) override { return (seat + 2) % 3; }

    // Stores the settings, runs the core's start-up for three seats and clears the Skat fields.
    virtual void Initialize(SettingsBody* settings);

    // The Spitzen figure of the seat's contract word: matadors "with" or "without" plus one,
    // counted over the trump order (Jacks Clubs to Diamonds, then A 10 K Q 9 8 7 of the trump
    // suit); 0 for a word that is neither a suit game nor Grand.
    int CountSpitzen(int seat);
    // The figure lowered for a seat that does not know the skat yet, by its style.
    int EstimateSpitzen(int seat, int figure);
    // The value of one contract kind (word & 0x407) of the word at the running levels; the
    // figure and the levels reached go out.
    int ComputeContractValue(int kind, int seat, int* figure, int* multiplier, int word,
                             int levels, bool estimate);
    // The value of the seat's contract word; a word with two candidate kinds is resolved to
    // the dearer one (a tie keeps the suit game or Grand) and changed in place.
    int ComputeGameValue(int seat, int* figure, int* multiplier, bool estimate);

    // What the value rules read of the settings (defaults without settings: Grand 24,
    // Grand ouvert 24, Schneider at 90).
    int GrandBase() const;
    int GrandOuvertValue() const;
    int SchneiderLine() const;

    // The saved Skat fields (referenceSeat through scratchCounters), every one a 16-bit value
    // in the given order.
    void WriteTail(std::uint8_t* bytes, bool bigEndian = false) const;
    bool ReadTail(const std::uint8_t* bytes, bool bigEndian = false);
    static void TransferTailLayout(ByteOrderCursor& io);

    // --- Skat fields (reference seat through the scratch counters are saved, 240 bytes) ---
    std::int16_t referenceSeat = -1;
    std::int16_t declarerViewMasks[8] = {};
    std::int16_t shortSuitLeadCount[3][20] = {};
    std::int16_t skatPoints = 0;
    std::int16_t bidValue = 0;
    std::int16_t scratchCounters[49] = {};
    SettingsBody* skatSettings = nullptr;
    std::int16_t savedPlayedMasks[8] = {};

  private:
    bool Holds(int seat, int card) const;
    int TrumpCountOf(int seat) const;
};
