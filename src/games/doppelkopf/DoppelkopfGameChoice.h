// The fifth Doppelkopf level: the game flow the controller asks for. It chooses a solo a seat
// must play, starts the play (game, declarer, parties, first leader, the seats' announcement
// strength), makes a seat the seat to act, chooses and plays a computer seat's card, and books
// a finished trick with its extra points and the marriage's decision. In a solo the phase
// operations hand the seat to the soloist's or the defenders' routine of the solo's group;
// any other game keeps the normal game's phases.
#pragma once

#include <cstdint>

#include "games/doppelkopf/DoppelkopfCardPlay.h"

// The phase of a trick: opening (tricks 1 to 3), middle (up to the end-game trick), end.
enum class DoppelkopfPlayPhase { kOpening, kMiddle, kEnd };

class DoppelkopfGameChoice : public DoppelkopfCardPlay {
  public:
    DoppelkopfGameChoice() = default;

    // --- the controller's hooks, in the engine's order ---
    // Makes the seat's bid a solo it must play: its own choice when that is a solo, else a
    // suit solo in the suit with the most plain cards; the word carries the lead bit 0x4000.
    ComputerPlayer* ChooseSolo(int seat) override;
    // The seat to act: the seat to move, no dry run, open knowledge of the hand places for a
    // skilled seat, its group evaluation for the current game; the human of the Kontra party
    // who signals by waiting starts the announcement clock.
    ComputerPlayer* PrepareSeatToMove(int seat) override;
    // Chooses and plays exactly one card of the seat into the current trick; claim is set when
    // the seat's trumps take every remaining trick. A seat that shows both Aces of Diamonds
    // (or both special cards) plays one of them first. When no routine plays, the lowest legal
    // card is played (ReasonCode::Lowest).
    ComputerPlayer* ChooseAndPlay(int seat, std::uint8_t* claim) override;
    // Books the full trick: winner, points, the extra points of the normal game, the trick
    // record, the next leader; decides an open marriage. changed tells that the parties or
    // the game changed. The trick's cards stay for the controller's party inference.
    ComputerPlayer* EndTrick(std::uint8_t* changed) override;
    // Fixes the game, declarer, parties and first leader once the reservations are settled.
    // Without a declarer the normal game is played. partySeat is not read.
    ComputerPlayer* StartPlay(int declarerSeat, bool someoneDeclares, bool reevaluate,
                              int partySeat) override;
    // The finished game's bill (a GameBill) by the tournament scoring, and one item of it.
    ComputerPlayer* SettleGame(void* bill) override;
    ComputerPlayer* AddBillItem(void* bill, int kind, int value) override;
    // The same operations under the names of the table's flow.
    void SetSeatToAct(int seat) { PrepareSeatToMove(seat); }
    void ChooseAndPlayCard(int seat, std::uint8_t* claim) { ChooseAndPlay(seat, claim); }

    // --- the phase operations: the solo dispatch in front of the normal game's ---
    bool PlayOpeningPhase(int seat) override;
    bool PlayMiddlePhase(int seat) override;
    bool PlayEndPhase(int seat) override;

    DoppelkopfPlayGroup GetPlayGroup();
    DoppelkopfPlayPhase GetPhase(int trick);
    // The seat's role for the fall-back count.
    DoppelkopfRole GetRole(int seat);

    // The computer cards the dispatcher chose, and the fall-backs among them, by group, phase,
    // role and the routine that ended without a card; kept over the deals of this object.
    CardFallbackCounts fallbackCounts{kDoppelkopfFallbackNames};

  private:
    bool PlayPhase(int seat, DoppelkopfPlayPhase phase);
    // The solo's routine of the seat's role in the phase; false (and a debug report) for a
    // solo word of no group.
    bool PlaySoloPhase(int seat, DoppelkopfPlayPhase phase);
    // Plays a shown pair's card when the seat shows both Aces of Diamonds or both special
    // cards now; a pair whose card is not played marks nothing.
    bool ShowPair(int seat);
    bool ShowPairCard(int seat, int card, std::int16_t* pairSeat);
    void StartWaitingClock(int seat);
    // Trick booking.
    void BookTrickExtras(int winner, int points);
    void AddExtraPoint(int seat, int kind);
    void DecideMarriage(int winner, std::uint8_t* changed);
    // The first party as listed, the others in seat order into the second party.
    void SetParties(int first, int second);
    void SetAnnounceStrength(int seat);
    int LongestSuitForSolo(SeatBlock& block, int seat);
};
