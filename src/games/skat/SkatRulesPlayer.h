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

    // A new deal keeps the tricks of the last one for the Last Trick window.
    void NewDeal(bool keepTricks) override;
    // A Skat seat holds a suit's cards once, so a counted suit the declarer is known void in is
    // all sure tricks for a defender; otherwise the core's count.
    void CountSureTricks(const std::uint8_t* cards, int count, const std::uint16_t* playedMasks,
                         std::int16_t* entry, const SeatBlock& block, int trumpSuit,
                         GameTypeWord word) override;
    // The core's estimate; a strong seat in Grand or Ramsch counts four Jacks as 4 sure tricks,
    // and three Jacks as 3 where the core saw 1.
    void EstimateSureTrumpTricks(int seat, int* sure, int* probable, int* held,
                                 int* rounds) override;
    bool IsSoloType(const GameType& type) override; // every game but Ramsch
    bool StartStrategy() override { return true; }
    // The Skat strategy libraries ('LIB ' 1000, 1010, 1030, 1040), each fetched once.
    TrickGameCore* LoadStrategyLibraries() override;
    TrickGameCore* FreeStrategyLibraries() override;
    void TrackAnnouncementTiming(int) override {}
    void ObserveNormalGameCard(int) override {}
    bool IsSoloGame() override; // every game but Ramsch
    bool IsMarriageOpen() override { return false; }
    // None once both seats other than the seat to move are known void; else the core's count.
    int CountGroupOut(int group) override;
    Handle GetStrategyLibrary(int) override { return nullptr; }
    int GetDeclarerBidValue() override { return bidValue; }
    void ObserveAfterCard(int) override {}
    // The core's play, then the card marked as the declarer sees it (and in the declarer's
    // own save area when the declarer plays it).
    void PlayCard(int seat, int place, int reason) override;
    int GetLowTrumpLimit() override { return 9; }
    void ShowClubQueen(int, int*, int*) override {}
    // No special cards, no Fox, no pairs to show in Skat.
    bool GetTrickSpecialPoints(int*) override { return false; }
    bool IsTrickWorthContesting(const void*, const void*) override { return false; }
    bool IsSpecialCard(int) override { return false; }
    bool GetHeldSpecials(int*) override { return false; }
    bool ShouldPlaySpecialNow(int*) override { return false; }
    int GetFoxCard(int) override { return 0; }
    int GetClubUnterCard(int) override { return 0; }
    int GetSpecialCard(int) override { return 0; }
    bool CanShowDiamondAces(int) override { return false; }
    bool CanShowSpecialPair(int) override { return false; }

    // The Skat versions of the core's card-play rules (SkatTrumpRules.cpp, SkatSideSuitRules.cpp,
    // SkatOutRatioLeads.cpp); the discard by line is the defender's discard from a long Ten
    // suit and the middle points its smear before the declarer's trumps take the rest
    // (SkatRulesPlayerSlots.cpp).
    int GetPointTarget(int seat) override;
    int RateCardRole(int card) override;
    bool PlayTrumpSuitByValue(int seat, bool fromTop) override;
    bool PlayMostLikelyWinner(int seat, bool defensive) override;
    bool LeadMiddleTrump(int seat, bool flag, bool lowest) override;
    bool DiscardByLine(int seat, int number) override;
    bool ThrowOffTenOrAce(int seat) override; // LeadByOutRatio with the flag set
    bool ChooseSideSuitCard(int seat, bool flag) override;
    bool PlayHighSideCard(int seat) override;
    bool ThrowOffMiddlePoints(int seat) override;
    int ReplaceCardChoiceNext(int seat, int card, int bestCard) override;

    // Stores the settings, runs the core's start-up for three seats and clears the Skat fields.
    virtual void Initialize(SettingsBody* settings);
    // The number of plain suits (Jacks left out) in which the seat holds a card.
    virtual int CountPlainSuitsHeld(int seat);
    // How strong the block's hand is for Grand, from its Jacks and its Aces and Tens per suit.
    virtual double RateGrandStrength(const SeatBlock& block);
    // The contract word the seat bids for and plays (0: none); see SkatBidEvaluation.cpp.
    virtual int EvaluateBid(int seat, SeatBlock& block, bool ignored, bool afterSkat,
                            bool ramschOnPass, int* cautious, int bid, bool retry);
    // Three places of the Skat line's table kept for its own use: the first answers true,
    // the others do nothing.
    virtual bool ReservedAnswerTrue() { return true; }
    virtual void ReservedHookA() {}
    virtual void ReservedHookB() {}
    // The Ten or Ace of the suit least out goes (the flag lets the Ten under an Ace and a
    // long Ace suit go too); see SkatOutRatioLeads.cpp.
    virtual bool LeadByOutRatio(int seat, bool flag);
    // A defender before the declarer in Grand leads an Ace-Ten suit, or a long suit it is
    // master in; false for any other seat.
    bool LeadAceTenAgainstGrand(int seat);
    // Whether the other seat is likely void in the group by the seat's reading.
    bool IsSuitLikelyVoid(int seat, int other, int group);
    // What the declarer has shown of its side suits in the completed tricks: how many side
    // suits it played cards of and how many such cards, a mask of those suits (the low bit of
    // each suit's two), and how many side suits it is known void in.
    void CountDeclarerSideCards(int* suitsShown, int* suitsVoid, int* cardsShown, int* suitMask);

    // The bid evaluation's steps (on the seat's block; the candidate is the block's bid).
    int RateSuitGame(int seat, SeatBlock& block, bool afterSkat, bool ramschOnPass,
                     int* cautious);
    int RateGrandGame(int seat, SeatBlock& block, bool afterSkat, bool ramschOnPass,
                      int* cautious);
    void PickAmongCautiousSuits(int seat, SeatBlock& block, int lowestSuit, int* classes);
    static int CountAcelessCards(const SeatBlock& block);
    static int CountSideHonourPoints(const SeatBlock& block);
    static int CountSideLosers(const SeatBlock& block);
    static int CountJackFigure(const SeatBlock& block);
    static int CountWeakFourCardSuits(const SeatBlock& block);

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

    // The table's player box: the trumps played in the tricks so far and the trumps the seat
    // still holds (the skat put away does not count); both 0 in a game without trumps.
    void GetTrumpTally(int seat, int* played, int* held);
    // Whether the card (a CardCode) counts as a trump in the tally: a Jack, or in a suit game a
    // card of the trump suit. Asked only of a game with trumps.
    bool IsTalliedTrump(int card) const;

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
    // The low trump play of a seat in second place that starts below the Ace and the Ten.
    bool StartsTrumpWalkAtKing(int seat);
};
