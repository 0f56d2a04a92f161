// The flow of one deal at a four-seat table (Doppelkopf, and Schafkopf, whose controller is a
// Doppelkopf one): the bidding rounds (the line's FourSeatRounds: a table pane's own, set on
// the flow, or rounds the flow keeps for each deal), the trick play and the booking at the end.
// The table on the screen, the director's tables and the computer-only games drive a deal
// through this one object: it answers where the deal stands and whose move is due, takes a
// person's card, announcement or claim through one door (Apply), plays the computer seats'
// cards itself and tells what happened as events.
//
// The flow keeps no copy of the game: the controller holds the deal, the trick and the bill;
// every rule is the controller's (the flow only calls its operations).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/common/GameController.h"
#include "games/common/PubMoney.h"
#include "games/common/TablePhase.h"
#include "games/fourseat/FourSeatFlowTypes.h"

class DoppelkopfController;
class FourSeatController;

class FourSeatTableFlow {
  public:
    FourSeatTableFlow() = default;
    explicit FourSeatTableFlow(DoppelkopfController* controller);

    // The controller whose deals the flow runs; a new one starts a new deal's flow. A
    // four-seat controller of neither line (a table's stand-in) has its tricks, its end and
    // its booking run here; it takes no person's move.
    void Attach(FourSeatController* controller);
    DoppelkopfController* Controller() const { return table; }
    // The line's bidding rounds; null: the bidding is the controller's own business and the
    // flow starts with the trick play. Rounds set here are the caller's (a table pane's own);
    // the flow keeps none of its own from then on.
    void SetRounds(FourSeatRounds* bidding);
    FourSeatRounds* Rounds() const { return rounds; }
    // The flow keeps rounds of its own, as a table whose order another keeps does (the
    // director's tables, the computer-only games): the maker makes the line's rounds over the
    // controller as the flow deals (and when it takes another controller), and the flow keeps
    // them as its rounds for the whole deal, so that every door answers to them. Made now when
    // the flow kept none from this maker.
    using RoundsMaker = std::unique_ptr<FourSeatRounds> (*)(DoppelkopfController* controller);
    void KeepRoundsMadeBy(RoundsMaker maker);
    // A new deal: nothing booked, no events.
    void BeginDeal();
    // Deals the controller's cards (the same cards again when keepCards) and begins the deal's
    // flow: the one door through which a table, the director or a computer-only game deals.
    void Deal(bool keepCards);

    // --- whose move ---
    FourSeatStage Stage() const;
    // The seat whose answer or card is due; -1 for none (a full trick waits to be completed).
    int SeatToMove() const;
    // The seats the controller plays; the others' moves come through Apply.
    bool IsComputerSeat(int seat) const;
    // --- the person's game choice (the table shows the choice box for it) ---
    // The table's person holds the only reservation and names its game: from its step after
    // the reservations until play starts.
    bool IsPersonNamingGame() const;

    // --- the one door for a person's move ---
    // Whether the move is allowed now; changes nothing. An announcement is the table's own
    // seat's (seat 0) and a claim is judged when it is made.
    bool IsLegal(const FourSeatMove& move) const;
    // The moves the seat may make now, each one IsLegal takes: in the bidding the rounds';
    // in the trick play its playable cards, the announcements the game allows it now, its
    // claim of the rest and its give-up. None for a seat not to move, but a person's seat
    // the claim of a computer seat waits for: its concession.
    std::vector<FourSeatMove> LegalMoves(int seat) const;
    // Applies the move. A card not allowed or out of turn, or any move not allowed, is
    // refused (false) and changes nothing; LastCardAnswer tells the controller's answer to the
    // last card (1 taken, kHumanCardOutOfTurn, 0 or the line's refusal code). A person's claim
    // (kClaimMade) holds only when the claimer's cards take every trick left; a computer
    // seat's is taken as made, as the table takes it. An accepted claim decides the game (the
    // controller's claimed rest): the remaining points go against the seat the line names
    // (RestAgainst: the claimer's opponents). kClaimChecked only checks the cards; both answer
    // whether the claim holds. kClaimNoted records the claim and the game goes on. A give-up
    // and a concession to a computer seat's claim decide the game as well.
    bool Apply(const FourSeatMove& move);
    int LastCardAnswer() const { return lastCardAnswer; }

    // --- the computer seats ---
    // The move of the computer seat that is due (a table that shows each move with a pause);
    // false when the seat to move is a person's or nobody's, or the seat played no card.
    bool PlayComputerMove();
    // The computer seats due play their cards, up to a person's card or the full trick;
    // answers the cards played, or kNoCardPlayed when a computer seat played none.
    int PlayComputerCards();
    static constexpr int kNoCardPlayed = -1;
    // The words the last computer seat spoke with its card (texts of the controller's name
    // size), and the seat that claimed the rest with it (-1 none, or the claim was answered:
    // noted, made or conceded through the door).
    const char* LastText() const { return text; }
    const char* LastSecondText() const { return secondText; }
    int LastClaimingSeat() const { return claimingSeat; }
    // The table's own steps at the screen, seat 0 the person: the computer seats before it
    // in the trick, one a call (true when none is left, or the table is remote), and after
    // its card the rest of the trick, one a call (true when the trick is full).
    bool StepSeatsBeforePerson();
    bool StepRestOfTrick();
    // Before a person's card: the computer seats from the trick's leader are asked whether
    // they announce, but the skipped seat (-1 none).
    void AskComputerAnnouncements(int skippedSeat = -1);

    // --- the tricks ---
    // A new trick: the places emptied (clear) and the trick's checks.
    void BeginTrick(bool clear = true);
    // The full trick to its winner, who leads next; answers the winner. gameChanged: the
    // trick changed the game's type (a marriage decided, a lone Call Game turned solo).
    int CompleteTrick(bool* gameChanged = nullptr);
    // Whether the seat's card is the last of the current trick (the seat before its leader).
    bool ClosesTrick(int seat) const;
    // The cards down in the current trick, each as its seat's card move, in the order they
    // were played from the trick's leader (seat 0 first when the leader is no seat); a trick
    // that decided the game stays readable until it is cleared.
    std::vector<FourSeatMove> TrickCards() const;
    // The game is decided: every trick played, the rest claimed (an accepted claim through the
    // door included) or ended early by its rule.
    bool IsGameOver() const;
    // Every trick of the started game with every seat the computer's, up to the decided game;
    // a trick under way is played on. Stops, leaving the trick as it stands, at a seat that is
    // no computer's or a computer seat that plays no card.
    void PlayComputerTricks();

    // --- the end of the game: booked once a deal ---
    // The controller's end of the game (settled, listed, counted), once; false when the deal
    // was booked already.
    bool BookGame();
    // The same with the game's money, as a table in the pub books its deal: the game booked
    // (unless it was booked already), then its money settled, each once a deal. The stake is
    // what the game is worth at the table (GameMoney of the table's settings and room).
    // Answers what it did; a second call books nothing.
    DealBooking BookDeal(std::int32_t stake);
    // The player leaves the table in the phase in the room. A game in play that leaving gives
    // up is given up, ended and booked here, once, and its money settled as the leaving's (a
    // game booked already has only its money settled, if that is still due); any other
    // leaving settles its own money (the penalty of leaving before play, a series' pot). A game
    // decided through the door and not booked yet is booked as its end books it, not given up.
    DealBooking LeaveDeal(TablePhase tablePhase, int room, std::int32_t stake);
    bool IsBooked() const { return booked; }

    // --- what happened ---
    const std::vector<FourSeatEvent>& Events() const { return events; }

  private:
    static bool IsSeat(int seat) { return seat >= 0 && seat < 4; }
    // With a maker: the rounds the flow keeps are made anew over the controller.
    void MakeKeptRounds();
    bool InTrickPlay() const;
    // Some card of the current trick is down and a place is still empty.
    bool IsTrickUnderWay() const;
    bool IsLegalCard(const FourSeatMove& move) const;
    bool ApplyCard(const FourSeatMove& move);
    bool ApplyClaim(const FourSeatMove& move);
    bool ApplyGiveUp(const FourSeatMove& move);
    bool ApplyConcession(const FourSeatMove& move);
    // Tells the announcements the controller's list gained since count, and the card and the
    // claim of a computer seat's step.
    void NoteAnnouncements(int count);
    void NoteComputerStep(int seat, int announcementsBefore);
    using ComputerStep = bool (FourSeatController::*)(char*, char*, int*);
    bool TellComputerStep(bool clearsFirst, ComputerStep step);
    int AnnouncementCount() const;
    // Settles the deal's money by the call given, once: what it moved and whether the player
    // can still pay go into done.
    template <class Settle> void SettleMoney(DealBooking& done, Settle settle);
    void Note(FourSeatEventKind kind, int seat, int value) {
        events.push_back({kind, seat, value});
    }

    FourSeatController* base = nullptr;
    DoppelkopfController* table = nullptr; // the same controller, when it is a line's
    FourSeatRounds* rounds = nullptr;
    RoundsMaker roundsMaker = nullptr;
    std::unique_ptr<FourSeatRounds> keptRounds; // the deal's rounds that the maker made
    bool booked = false;
    bool ended = false; // a claim, a give-up or a concession through the door ended the game
    bool moneyBooked = false;
    int lastCardAnswer = 0;
    int claimingSeat = -1;
    char text[kNameTextSize] = {};
    char secondText[kNameTextSize] = {};
    std::vector<FourSeatEvent> events;
};

// Deals the given hands as they lie, without a shuffle or a random number drawn: the first
// `cards` of each seat's hand (as many as a hand row of the controller holds), the dealer the
// seat given. A deal that comes from elsewhere (told by the table that runs it) is dealt so.
// False, dealing nothing, when the controller's hand rows do not fit its deck.
bool DealGivenHands(FourSeatController& table, const std::uint8_t* const hands[4], int cards,
                    int dealer);
