// The settlement of a finished Doppelkopf game: which party won by its card points and the
// announcements of both parties, and the bill of game points the game list turns into money.
// It is made on the table's game object and reads only its fields (the parties, the card
// points and tricks per seat, the trick records, the announcements and the extra points), so a
// finished game can be settled from any state a table or a saved game leaves behind.
#pragma once

#include <cstdint>

class ComputerPlayer;
struct GameBill;

// What an item of a Doppelkopf bill stands for; the table shows kind k with string 1081 + k.
// Values are game points.
enum DoppelkopfBillItemKind : std::int16_t {
    kDkWon = 0,               // 1
    kDkAgainstClubQueens = 1, // 1: the party without the Club Queens won
    kDkUnder90 = 2,           // 1 each: the losers took fewer than 90, 60, 30 points, no trick
    kDkUnder60 = 3,
    kDkUnder30 = 4,
    kDkSchwarz = 5,
    kDkReAnnounced = 6,     // 2
    kDkContraAnnounced = 7, // 2
    kDkNo90Announced = 8,   // 1 for each party that announced the level (merged into one item)
    kDkNo60Announced = 9,
    kDkNo30Announced = 10,
    kDkSchwarzAnnounced = 11,
    kDk120AgainstNo90 = 12, // 1 each: the winners reached what the losers' level denied them
    kDk90AgainstNo60 = 13,
    kDk60AgainstNo30 = 14,
    kDk30AgainstSchwarz = 15,
    kDkExtraPoints = 16, // the balance of the extra points, negative included
};

// The kinds of the extra points in the game object's list (a bit each).
enum DoppelkopfExtraKind : std::int16_t {
    kExtraFoxCaught = 1,        // a trick holding the other party's Diamond Ace
    kExtraFoxLastTrick = 2,     // the last trick won with a Diamond Ace
    kExtraCharlieLastTrick = 4, // the last trick won with the Club Jack
    kExtraCharlieCaught = 8,    // a trick holding the other party's Club Jack
    kExtraFortyPoints = 16,     // a trick worth 40 card points or more
    kExtraHeartsTrick = 32,     // a trick of four plain Hearts
};

class DoppelkopfSettlement {
  public:
    explicit DoppelkopfSettlement(ComputerPlayer& game) : game_(game) {}

    // Fills the bill and answers its value. A game with no party able to play (a throw-in,
    // an exchange nobody took) gives an empty bill.
    int SettleGame(GameBill& bill);
    // Appends one item; a bill that holds 20 items (or a damaged count) refuses it with a
    // debug report.
    bool AddBillItem(GameBill& bill, int kind, int value);
    // Enters the extra points of the Diamond Aces and Club Jacks caught by the other party.
    void CollectCaughtCards();
    // Enters one extra point of the seat; the list holds 14, more than one game can earn: a
    // full list or a damaged count (put back within the list) gives a debug report.
    void AddExtraPoint(int seat, int kind);
    // The card points a party needs with the announcement levels a (first party) and b
    // (second party): -1 nothing, 0 Contra, 1 Re, 2 no 90 .. 5 Schwarz.
    static int PartyTarget(bool firstParty, int a, int b);
    // The listed party's items for the losers' low points: P is the listed party's points.
    void AddUnderItems(GameBill& bill, int points);
    // The items for points reached against the other party's levels 2 up to level.
    void AddAgainstBidItems(GameBill& bill, int level, int points);
    // The balance of the extra points of the listed party against the others; none in a solo.
    void AddExtraPointsItem(GameBill& bill);
    static int SumBillItems(const GameBill& bill);

  private:
    struct Parties {
        int first[2] = {-1, -1};
        int second[3] = {-1, -1, -1};
    };
    // The party lists with every seat outside 0..3 and every repeated seat dropped (a debug
    // report when one was); answers false when the first party has no seat.
    bool ReadParties(Parties& parties);
    // Settles the game as the solo of the first party's first seat when the other seats do
    // not form a party of two against two (Doppelkopf has no other split but the solo), and
    // makes the second party the seats outside the first in every game.
    void CompleteParties(Parties& parties);
    int ReadLevel(bool firstParty) const;
    int ClampedBonusCount();
    bool IsListed(const GameBill& bill, int seat) const;
    bool TookTrick(const int* seats, int count) const;
    bool ReachesTarget(bool firstParty, int points) const;
    void StartBill(GameBill& bill, bool firstParty);
    void AddPartyCallItems(GameBill& bill);
    // The items of announced levels 2 up to level; merged into an item of the same kind the
    // bill already holds when merge is set (the second party's levels on the winner's bill).
    void AddLevelItems(GameBill& bill, int level, bool merge);
    void SettleWinner(GameBill& bill, bool firstParty);
    void SettleNeither(GameBill& bill);
    void BuildPartyBill(GameBill& bill, bool firstParty);
    int PartyPoints(bool firstParty) const;

    ComputerPlayer& game_;
    Parties parties_;
    int firstLevel_ = -1;
    int secondLevel_ = -1;
    bool solo_ = false;
};
