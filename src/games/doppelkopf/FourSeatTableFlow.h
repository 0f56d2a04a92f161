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
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/FourSeatChooser.h"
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
    // flow starts with the trick play.
    FourSeatRounds* Rounds() const { return rounds; }
    // The flow keeps rounds of its own, as a table whose order another keeps does (the
    // director's tables, the computer-only games): the maker makes the line's rounds over the
    // controller as the flow deals (and when it takes another controller), and the flow keeps
    // them as its rounds for the whole deal, so that every door answers to them. Made now when
    // the flow kept none from this maker; no maker: the flow keeps no rounds.
    using RoundsMaker = std::unique_ptr<FourSeatRounds> (*)(DoppelkopfController* controller);
    void KeepRoundsMadeBy(RoundsMaker maker);
    // How the flow books the game that its end decides (its last trick, a claim, a give-up or
    // a concession through the door, the bidding's step that ends the deal without play): the
    // controller's end of the game once (settled, listed, counted), then, at a table in the
    // pub, the game's money once, at what the game is worth at the table (GameMoney of the
    // controller's settings and room at the settings' stake; nothing in an open series). A
    // table another runs books nothing here: its director does.
    enum class Booking : std::uint8_t { kGame, kGameAndMoney, kNothing };
    // A new deal: nothing booked, no events. Its end is booked by the rule given, and so are
    // the ends of the deals after it until another is given (kGame until the first).
    void BeginDeal(Booking how);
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
    // seat's (seat 0) and a claim is judged when it is made; so is a step of the bidding whose
    // rule the controller judges as it takes it (a game named, cards given back, a Continue,
    // an owed solo): it is told due while the deal is before play and the rounds have the step.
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
    // and a concession to a computer seat's claim decide the game as well. The card that fills
    // the trick closes it, and the move that decides the game books it (see the tricks and the
    // end of the game below). kAskAnnouncements asks the computer seats from the trick's
    // leader whether they announce (before a person's card, after its announcement), each by
    // its own judgement; taken whenever cards are due, and what they say is told as events.
    bool Apply(const FourSeatMove& move);
    int LastCardAnswer() const { return lastCardAnswer; }
    // --- the bidding at a table a person sits at ---
    // The computer seats answer the question in turn, each by its own judgement, through
    // PlayUntil with a FourSeatAnswerListener as the chooser: until a person's answer is due,
    // the round is over or the listener stops them; the listener hears of each answer before
    // and after it is given. A director that reports the seats' words in its own order has
    // each seat's word stand through the door (kStandingAnswer) and reads it from the
    // controller.

    // --- the computer seats ---
    // A computer seat's move comes through PlayUntil: FourSeatOneComputerMove (below) for a
    // table that shows each move with a pause, FourSeatScreenStep (below) for the table's own
    // steps at the screen.
    // The words the last computer seat spoke with its card (texts of the controller's name
    // size), and the seat that claimed the rest with it (-1 none, or the claim was answered:
    // noted, made or conceded through the door).
    const char* LastText() const { return text; }
    const char* LastSecondText() const { return secondText; }
    int LastClaimingSeat() const { return claimingSeat; }

    // --- the tricks ---
    // The card that fills a trick (through Apply, or a computer seat's through the flow's own
    // moves; the rest of the trick's step after it) closes it here: the trick goes to its
    // winner, who leads next, and kTrickWon tells the winner and whether the trick changed the
    // game's type (a marriage decided, a lone Call Game turned solo). The closed trick lies on
    // the table, its cards readable, until it is put away; no seat is to move meanwhile. The
    // trick that decides the game books it.
    // The winner of the closed trick that waits on the table to be put away; -1 when none waits.
    int TrickWinner() const;
    // Put Away: the closed trick's places are emptied, so that the next trick can be led; the
    // trick that decided the game waits no more but stays readable with the decided game. No
    // rule is asked.
    void PutAway();
    // Whether the seat's card is the last of the current trick (the seat before its leader).
    bool ClosesTrick(int seat) const;
    // The cards down in the current trick, each as its seat's card move, in the order they
    // were played from the trick's leader (seat 0 first when the leader is no seat); a closed
    // trick keeps the order it was played in until it is put away.
    std::vector<FourSeatMove> TrickCards() const;
    // The game is decided: every trick played, the rest claimed (an accepted claim through the
    // door included) or ended early by its rule.
    bool IsGameOver() const;
    // Every trick of the started game with every seat the computer's, up to the decided game;
    // a trick under way is played on. Stops, leaving the trick as it stands, at a seat that is
    // no computer's or a computer seat that plays no card.
    void PlayComputerTricks() {
        FourSeatComputerChooser computer;
        PlayUntil(computer);
    }

    // --- the deal played on by itself ---
    // The one loop of a table whose moves come without a screen (the director's tables, the
    // computer-only games, the benchmarks and matches): while the game is not decided, the
    // chooser answers for the seat due (the bidding's, then the cards'); a closed trick is told
    // to it and put away, the trick that decides the game left lying. Stops when the chooser
    // stops, when a seat gives no move or the door refuses one (nothing changed then), or after
    // mostMoves moves (answers and cards; a deal that goes on longer has stalled). A closed
    // trick waiting when it is called is told first. A chooser of the screen's pace
    // (FourSeatChooser::Pace) has the computer's cards taken by the table's steps at the
    // screen instead: a closed trick is left lying, and a step that finds no seat left to play
    // ends play as kNoMove.
    FourSeatPlayEnd PlayUntil(FourSeatChooser& chooser, int mostMoves = kMostDealMoves);
    // More moves than a deal at a table of four takes: the bidding's and every card.
    static constexpr int kMostDealMoves = 32 + 4 * 12;

    // --- the end of the game: booked once a deal, by the rule BeginDeal gave ---
    // What the deal's booking did, whichever of its ends booked it.
    const DealBooking& DealBooked() const { return dealBooked; }
    // The player leaves the table in the phase in the room. A game in play that leaving gives
    // up is given up, ended and booked here, once, and its money settled as the leaving's (a
    // game booked already has only its money settled, if that is still due); any other
    // leaving settles its own money (the penalty of leaving before play, a series' pot). A game
    // decided through the door and not booked yet is booked as its end books it, not given up.
    DealBooking LeaveDeal(TablePhase tablePhase, int room, std::int32_t stake);
    bool IsBooked() const { return booked; }

    // --- what happened ---
    const std::vector<FourSeatEvent>& Events() const { return events; }
    // Applies the move and answers the first event of the kind it led to (where a step of the
    // bidding went, the owed solo's seat); null when the door refused the move or the move told
    // no such event. The event is the flow's until its next step.
    const FourSeatEvent* ApplyAndFind(const FourSeatMove& move, FourSeatEventKind led);

  private:
    static bool IsSeat(int seat) { return seat >= 0 && seat < 4; }
    // Rounds of the caller's own; the flow keeps none of its own from then on.
    void SetRounds(FourSeatRounds* bidding);
    // The deal booked by the flow's rule now; a deal booked already books nothing. Answers
    // what this call did.
    DealBooking BookDeal();
    // The flow's rounds when they are Doppelkopf's; null otherwise.
    DoppelkopfRounds* DoppelkopfSteps() const;
    // The bidding's steps through the door; false (nothing changed) when the rounds do not
    // take the step. After a step taken, the deal it ended without play is booked.
    bool ApplyBiddingStep(const FourSeatMove& move);
    bool IsBiddingStepDue(const FourSeatMove& move) const;
    // The Doppelkopf bidding's own steps: false when the rounds are not Doppelkopf's.
    bool ChooseGame(const FourSeatMove& move);
    bool HandOverCards(const FourSeatMove& move);
    bool StepAfterRound();
    bool ApplyRelayed(const FourSeatMove& move);
    bool TakeRemoteAnswer(const FourSeatMove& move);
    // The steps every line's rounds have.
    bool Ask(const FourSeatMove& move);
    bool NextQuestion();
    bool NameOwedSolo();
    bool EndBidding();
    // With a maker: the rounds the flow keeps are made anew over the controller.
    void MakeKeptRounds();
    bool InTrickPlay() const;
    // The deal is not booked and its play has not started (its bidding, or its end before play).
    bool IsBeforePlay() const;
    // Every place of the current trick holds a card (its leader a seat).
    bool IsTrickFull() const;
    // Every card of the deal is played.
    bool NoCardInHand() const;
    // A closed trick lies on the table.
    bool IsTrickClosed() const { return trickClosed && IsTrickFull(); }
    // Before a card: a trick not yet begun is begun (its checks; a closed trick's places
    // emptied first).
    void BeginTrickIfDue();
    // After a card: a full trick is closed to its winner, and the game it decides is booked.
    void CloseTrickIfFull();
    // The game decided by a move through the door is booked by the flow's rule.
    void BookDecidedGame();
    // The deal the rounds' last step ended without play is booked by the flow's rule.
    void BookIfUnplayed();
    // The controller's end of the game, once; false when the deal was booked already.
    bool BookGame();
    // The game booked (unless booked already), then its money at the stake when asked, once.
    DealBooking BookWithMoney(bool money, std::int32_t stake);
    // What the game is worth at the table.
    std::int32_t TableStake() const;
    bool IsLegalCard(const FourSeatMove& move) const;
    bool ApplyCard(const FourSeatMove& move);
    bool ApplyClaim(const FourSeatMove& move);
    bool ApplyGiveUp(const FourSeatMove& move);
    bool ApplyConcession(const FourSeatMove& move);
    // The move of the computer seat that is due, as PlayUntil's chooser asks it; false when
    // the seat to move is a person's or nobody's, or the seat played no card. At the screen's
    // pace, the table's step; false when none was left.
    bool PlayComputerMove(FourSeatPace pace);
    // The table's steps at the screen: true when none is left.
    bool StepSeatsBeforePerson();
    bool StepRestOfTrick();
    // kAskAnnouncements: the computer seats from the trick's leader are asked whether they
    // announce, but the skipped seat (-1 none); what they say is told and LastText holds it.
    void AskComputerAnnouncements(int skippedSeat);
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
    bool trickClosed = false; // the flow closed the full trick that lies on the table
    bool trickBegun = false;  // the current trick's checks ran
    int closedLeader = -1;    // the seat that led the closed trick
    int closedWinner = -1;
    Booking bookingRule = Booking::kGame;
    DealBooking dealBooked;
    int lastCardAnswer = 0;
    int claimingSeat = -1;
    char text[kNameTextSize] = {};
    char secondText[kNameTextSize] = {};
    std::vector<FourSeatEvent> events;
};

// The computer makes the move that is due (a seat's answer in the bidding, its card in the
// trick play) and play stops after it: a table that shows each move with a pause, a test that
// checks each one. A closed trick waiting is put away first, as PlayUntil puts it away.
class FourSeatOneComputerMove : public FourSeatChooser {
  public:
    bool moved = false;
    FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override;
    bool Moved(FourSeatTableFlow& flow, const FourSeatPlayed& played) override;
    // One move through the flow's loop; false when the computer made none (the seat to move
    // is a person's or nobody's, the game is decided, or the seat played no card).
    static bool Play(FourSeatTableFlow& flow);
};

// One of the table's own steps at the screen (FourSeatPace), seat 0 the person, through the
// flow's loop: the computer's once, and play stops after it, so that the table shows the card.
class FourSeatScreenStep : public FourSeatChooser {
  public:
    explicit FourSeatScreenStep(FourSeatPace which) : pace(which) {}
    // A computer seat took the step; more may be left.
    bool stepped = false;
    FourSeatPace Pace() const override { return pace; }
    FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override;
    bool Moved(FourSeatTableFlow& flow, const FourSeatPlayed& played) override;
    // One step through the flow's loop; true when a seat took it, false when none is left
    // (before the person: the person is to play; after its card: the trick is closed) or the
    // table is remote.
    static bool Play(FourSeatTableFlow& flow, FourSeatPace which);

  private:
    FourSeatPace pace;
};

// Deals the given hands as they lie, without a shuffle or a random number drawn: the first
// `cards` of each seat's hand (as many as a hand row of the controller holds), the dealer the
// seat given. A deal that comes from elsewhere (told by the table that runs it) is dealt so.
// False, dealing nothing, when the controller's hand rows do not fit its deck.
bool DealGivenHands(FourSeatController& table, const std::uint8_t* const hands[4], int cards,
                    int dealer);
