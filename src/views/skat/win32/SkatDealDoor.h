// The Skat table's door to the deal it shows, picked in one place (SkatTablePane::Deal): the
// table's own flow (a deal run here, or a host's heard over the network), or the director's
// flow at a table the director runs for the local player. Every step where the two differ --
// who deals, who answers the player's moves, who puts a trick away, who books -- is one
// operation here, so the table's steps read the same for both. The steps that run the
// computer's cards, declare its game or say Contra are in SkatTablePlay.cpp beside the rest of
// the play; the others in SkatDealDoor.cpp.
#pragma once

#include <cstdint>

#include "games/common/TablePhase.h"
#include "games/skat/SkatTableFlow.h"

class SkatController;
class SkatTablePane;
struct SkatGameResult;

class SkatDealDoor {
  public:
    explicit SkatDealDoor(SkatTablePane& pane) : pane(pane) {}
    virtual ~SkatDealDoor() = default;
    SkatDealDoor(const SkatDealDoor&) = delete;
    SkatDealDoor& operator=(const SkatDealDoor&) = delete;

    // --- the deal and its auction ---
    virtual void StartDeal(bool keep) = 0;
    // The player's bid move (a code of the auction); false when the deal does not take it.
    virtual bool TakeOwnBid(int code) = 0;
    // Whether the deal waits for another seat's move in the auction while the controls stay
    // open (a click then is no move).
    virtual bool AuctionAwaitsOthers() = 0;
    // The auction's controls opened as the deal waits for the player; false where the table
    // opens them by its own turn.
    virtual bool OpenControlsForTurn() = 0;
    // The player still waits to enter as rearhand as far as the auction has been told.
    virtual bool WaitsToEnter() = 0;

    // --- the game's start ---
    // The game enters play: no end of an earlier game's auction stays with it.
    virtual void EnterPlay() = 0;
    // The computer seats' declaration (or a Ramsch) where the table declares it; false when
    // the declarer cannot reach its bid.
    virtual bool DeclareOthersGame(const SkatSeatView& shown, bool network) = 0;
    // The player's declaration sent once the table has begun its first trick.
    virtual void SendOwnDeclaration(int word, int hand, int cards, bool network) = 0;
    // The trick emptied for the first card.
    virtual void ClearTrickForPlay(SkatController& skat) = 0;
    // Every seat passed and no Ramsch is played: the passed deal booked.
    virtual void BookPassedDeal() = 0;

    // --- the trick play ---
    // The computer seats' cards up to a person's (a complete trick put away first): the seat
    // whose card claimed the rest, -1 none.
    virtual int RunComputerCards() = 0;
    // The answers to the player's card that the table plays at once.
    virtual void AnswerOwnCard() = 0;
    // The player's card told to the table that runs the deal.
    virtual void SendOwnCard(int card) = 0;
    // The trick put away; the points it brought its winner (0 where the deal does not say).
    virtual int PutAwayTrick() = 0;
    // The host's word on the trick's winner: the seat the trick went to.
    virtual int HearTrickWinner(int seat) = 0;

    // --- moves, ends and bookings ---
    // Another seat's move as it reaches the table: false when it is not taken (refused, or a
    // card of the director's seats that the player's declaration on its way brings).
    virtual bool HearMove(const SkatMove& move) = 0;
    // A result booked by the table that runs the deal (the director's or the host's).
    virtual void HearResult(const SkatGameResult& result) = 0;
    // The player's own card, declaration or taking up of the game: false when refused.
    virtual bool MakeOwnMove(const SkatMove& move) = 0;
    // A seat ends its game (kind: the give-up's code); false when the deal refuses the
    // player's end (nothing changed).
    virtual bool SeatGivesUp(int seat, int kind, bool misplay) = 0;
    // The player's misplay that ends the game.
    virtual void EndByOwnMisplay() = 0;
    virtual void SayOwnContra(const SkatMove& contra) = 0;
    // The player's Contra at the wrong time lost the game.
    virtual void LoseByContra() = 0;
    // A claim of the remaining tricks by the seat (checkOnly: recorded, the game goes on).
    virtual void Claim(int checkOnly, int seat) = 0;
    // The player met another seat's claim: play on, or give the claimer the rest.
    virtual void PlayOnAfterClaim(int seat) = 0;
    virtual void ConcedeToClaim(int seat) = 0;
    // A replay of a finished game takes its booking back from the table's own list.
    virtual void TakeBackBooking() = 0;
    // The game left from the table: given up and booked, with the money of leaving.
    virtual DealBooking Leave(SkatController& skat, TablePhase left, int room,
                              std::int32_t money) = 0;

    // --- what the table draws from the deal ---
    // A table that runs its own deal keeps its controller's rows (seat 0's, or every seat's) in
    // the order the table lays them, so that the place a card leaves there is the place drawn.
    virtual void LayRows(bool everySeat) = 0;
    // The last trick and the last game as the deal shows them; false where the table's own
    // controller keeps them.
    virtual bool LastTrick(std::int16_t* cards, int* leader, int* winner) = 0;
    virtual bool LastGame(int* declarer, bool* won, int* points) = 0;
    virtual bool CashBooked(std::int64_t* cents) = 0;

  protected:
    // A seat's give-up as the deal hears it: the game ends early unless the declarer's side
    // gave it up.
    void HearGiveUp(int seat, int kind);
    // The end of the game as the deal shows it: early unless the declarer gave up.
    void NoteGameEnded();
    SkatTablePane& pane;
};

// The table's own flow: dealt, played and booked here (or heard from a host).
class SkatOwnDealDoor final : public SkatDealDoor {
  public:
    using SkatDealDoor::SkatDealDoor;
    void StartDeal(bool keep) override;
    bool TakeOwnBid(int code) override;
    bool AuctionAwaitsOthers() override { return false; }
    bool OpenControlsForTurn() override { return false; }
    bool WaitsToEnter() override;
    void EnterPlay() override;
    bool DeclareOthersGame(const SkatSeatView& shown, bool network) override;
    void SendOwnDeclaration(int word, int hand, int cards, bool network) override;
    void ClearTrickForPlay(SkatController& skat) override;
    void BookPassedDeal() override;
    int RunComputerCards() override; // SkatTablePlay.cpp
    void AnswerOwnCard() override;   // SkatTablePlay.cpp
    void SendOwnCard(int card) override;
    int PutAwayTrick() override;
    int HearTrickWinner(int seat) override;
    bool HearMove(const SkatMove& move) override;
    void HearResult(const SkatGameResult& result) override;
    bool MakeOwnMove(const SkatMove& move) override;
    bool SeatGivesUp(int seat, int kind, bool misplay) override;
    void EndByOwnMisplay() override;
    void SayOwnContra(const SkatMove& contra) override;
    void LoseByContra() override;
    void Claim(int checkOnly, int seat) override;
    void PlayOnAfterClaim(int seat) override;
    void ConcedeToClaim(int seat) override;
    void TakeBackBooking() override;
    DealBooking Leave(SkatController& skat, TablePhase left, int room, std::int32_t money) override;
    void LayRows(bool everySeat) override;
    bool LastTrick(std::int16_t*, int*, int*) override { return false; }
    bool LastGame(int*, bool*, int*) override { return false; }
    bool CashBooked(std::int64_t* cents) override;
};

// The director's flow at a table the director runs: the player's moves are sent there, every
// move is the director's flow's, and the table shows that flow as far as it has heard.
class SkatDirectorsDealDoor final : public SkatDealDoor {
  public:
    using SkatDealDoor::SkatDealDoor;
    void StartDeal(bool keep) override;
    bool TakeOwnBid(int code) override;
    bool AuctionAwaitsOthers() override;
    bool OpenControlsForTurn() override;
    bool WaitsToEnter() override;
    void EnterPlay() override {}
    bool DeclareOthersGame(const SkatSeatView&, bool) override { return true; }
    void SendOwnDeclaration(int, int, int, bool) override {}
    void ClearTrickForPlay(SkatController&) override {}
    void BookPassedDeal() override;
    int RunComputerCards() override;
    void AnswerOwnCard() override {}
    void SendOwnCard(int) override {}
    int PutAwayTrick() override;
    int HearTrickWinner(int seat) override;
    bool HearMove(const SkatMove& move) override;
    void HearResult(const SkatGameResult& result) override;
    bool MakeOwnMove(const SkatMove& move) override;
    bool SeatGivesUp(int seat, int kind, bool misplay) override;
    void EndByOwnMisplay() override;
    void SayOwnContra(const SkatMove& contra) override;
    void LoseByContra() override;
    void Claim(int checkOnly, int seat) override;
    void PlayOnAfterClaim(int seat) override;
    void ConcedeToClaim(int seat) override;
    void TakeBackBooking() override {}
    DealBooking Leave(SkatController& skat, TablePhase left, int room, std::int32_t money) override;
    void LayRows(bool) override {}
    bool LastTrick(std::int16_t* cards, int* leader, int* winner) override;
    bool LastGame(int* declarer, bool* won, int* points) override;
    bool CashBooked(std::int64_t*) override { return false; }

    // The table shows the director's deal as the player's seat sees it, up to the told move of
    // the kind by the seat (view), or every move so far (no seat); once it shows the booking,
    // the player's score list is the director's.
    void ShowThrough(SkatFlowEventKind kind = SkatFlowEventKind::kBooked, int seat = -1);

  private:
    bool Declare(const SkatMove& move);
    // The player's seat ends its game there (playedOut 1: a misplay, 0: given up).
    void EndOwnGame(int playedOut);
};
