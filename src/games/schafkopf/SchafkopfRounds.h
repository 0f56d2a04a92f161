// The Schafkopf bidding rounds: whose answer is due to the question the controller's bidding
// asks ("Do you want to play?", "Required Solo?", "What do you play?", "Continue?", the call of
// an Ace), what a person may answer, and a computer seat's answer by its own judgement. The
// seats answer from the leader (the seat after the dealer), a person's seat where it sits in
// that order. The rules stay the controller's: the rounds only call them in turn.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/CardCodes.h"
#include "games/fourseat/FourSeatFlowTypes.h"

class SchafkopfController;

// How far the seats of a table are asked.
enum class SchafkopfBidding : std::uint8_t {
    // The table a person plays at: every question in turn, each seat answering in its place.
    kDialogue,
    // The director's tables and the computer-only games: every seat answers the first question
    // only (a person's "No" comes before the asking, when the director asks its persons); the
    // bidding then steps once and the first seat that plays takes its own game.
    kAskingOnly,
};

// A person's answers beyond the controller's answer words.
inline constexpr int kAnswerNone = 0;         // the person has no answer to the question
inline constexpr int kAnswerSecretSolo = 256; // two-card partners: alone, without calling
inline constexpr int kAnswerFirstTrick = 512; // two-card partners: the first trick decides

// What a seat's answer to the question asked now says, as the table tells it on the seat's
// plate: its "I play", its "Weiter" (a pass, or an "I play" that yields to a game said before
// or that its two partner cards make a solo of), the dealer's pot, "Yes" or "No" to the
// required solo, "Good" (gives way), or its game by name. kBlank: the plate shows nothing yet
// (the own seat's game not named); kNothing: nothing to tell.
enum class SchafkopfSaying : std::uint8_t {
    kNothing, kBlank, kIPlay, kWeiter, kPot, kYes, kNo, kGood, kGame,
};

class SchafkopfRounds final : public FourSeatRounds {
  public:
    explicit SchafkopfRounds(SchafkopfController* controller,
                             SchafkopfBidding bidding = SchafkopfBidding::kDialogue);

    bool IsBidding() const override;
    int Question() const override;
    int SeatToMove() const override;
    bool IsLegal(const FourSeatMove& move) const override;
    std::vector<FourSeatMove> LegalMoves(int seat) const override;
    bool Apply(const FourSeatMove& move, std::vector<FourSeatEvent>& events) override;
    // Asking only, once every seat answered (no seat to move): the bidding steps once and the
    // game the seats chose starts; told as kGameChosen (seat: the declarer, -1 and value 0
    // when the deal goes unplayed).
    bool PlayComputerMove(std::vector<FourSeatEvent>& events) override;
    // The table's "Continue": the controller steps its bidding to the next question.
    bool NextQuestion(std::vector<FourSeatEvent>& events) override;
    // The director's asking: the question is started (StartQuestion). Asking only, the persons
    // always count as having answered before it, whatever personsPassed says.
    void StartAsking(bool personsPassed) override;
    // Asking only: the person's "No" (Apply's only answer there); false at a table in dialogue.
    bool TakeReportedPass(int seat, std::vector<FourSeatEvent>& events) override;
    // The start of play found no game: nobody plays. A table whose order another keeps deals a
    // deal all passed again instead, unbooked.
    bool EndsUnplayed() const override { return unplayed; }

    // The table puts the controller's current question to the seats: they answer from the
    // leader. Call it once as a question opens (a new deal, a step of the bidding).
    void StartQuestion();
    // The seat that owes a required solo due at the series' end: a person names it, the
    // asking skipped; a computer seat chose its solo as it was found owing it.
    int NameOwedSolo() override;
    // Once the bidding is over: play starts; false for a void deal (nobody played).
    bool StartPlay();
    bool EndBidding() override { return StartPlay(); }
    // Every seat a computer seat (or, asking only, the persons passed before): the whole
    // bidding and the start of play; false for a void deal or when a person's answer is due.
    bool PlayComputerBidding(std::vector<FourSeatEvent>& events);

    SchafkopfController* Controller() const { return controller; }
    bool IsComputerSeat(int seat) const;
    // The seats in the order they answer, from the leader.
    std::array<int, 4> SeatOrder() const;
    // The seat that answers after this one; -1 after the last.
    int NextInOrder(int seat) const;
    // The round ended before every seat answered (a two-card "I play", a required solo's
    // "Yes", the called Ace).
    bool IsRoundStopped() const { return stopped; }

    // Reads for the table's words and voices (only a hand not weighed yet is weighed).
    // The seat's game word as the bidding stands, and its suit.
    GameTypeWord SeatGame(int seat, int* suit = nullptr) const;
    // In the naming questions: whether the seats before this one let its game be known
    // (computer seats, and persons who passed, named their game, or gave way while games are
    // named).
    bool MayNameNow(int seat) const;
    // Whether the seat's game outranks every game named before it, so that it takes the play.
    bool WouldTakePlay(int seat) const;
    // Whether a seat before this one, from the leader, said "I play".
    bool SaidIPlayBefore(int seat) const;
    // In "Required Solo?": whether the seat still owes a required solo and may answer Yes or No
    // (it did not pass in the asking).
    bool OwesRequiredSolo(int seat) const;
    // The game the seats before the person named last (0: none): the person's list of games
    // offers only games above it.
    GameTypeWord BestGameBefore(int seat) const;
    // What the seat's answer says now (seat 0: the table's own seat, which names its game by
    // its own choice; the others name theirs only when it would take the play).
    SchafkopfSaying Saying(int seat) const;
    // Whether the person at the seat would have a game to name after its "I play": the Call
    // Game while no seat before it said "I play" and it can call an Ace, or a game the rules
    // allow it. Without one its "I play" is no answer: it could name nothing and not give way.
    bool HasGameToName(int seat) const;
    // The answer the seat is advised to give to "Do you want to play?": "I play" with a hand
    // for a solo, and with a Call Game only while no seat before it said "I play".
    bool AdvisesIPlay(int seat) const;

  private:
    int Leader() const;
    int PositionOf(int seat) const;
    bool IsPerson(int seat) const;
    bool IsNamingQuestion() const;
    std::vector<FourSeatMove> PersonsMoves(int seat) const;
    void AddGameChoices(int seat, std::vector<FourSeatMove>& moves) const;
    void AddCallChoices(int seat, std::vector<FourSeatMove>& moves) const;
    void AnswerAsComputer(int seat, std::vector<FourSeatEvent>& events);
    void NameAsComputer(int seat, std::vector<FourSeatEvent>& events);
    void ApplyPersonsMove(const FourSeatMove& move, std::vector<FourSeatEvent>& events);
    // The answer is in: the next seat is to move; the round's end is told.
    void Advance(std::vector<FourSeatEvent>& events);
    void PassPersonsAsked();
    bool StepAskedTable(std::vector<FourSeatEvent>& events);

    SchafkopfController* controller = nullptr;
    SchafkopfBidding bidding = SchafkopfBidding::kDialogue;
    int question = -1;    // the controller's phase the round asks
    int position = 4;     // the seat to move in SeatOrder(); 4: every seat answered
    bool stopped = false; // the round ended early
    bool over = false;    // asking only: the bidding stepped, play may start
    bool played = false;  // asking only: the stepped bidding started a game
    bool unplayed = false; // the start of play found no game: the deal ends unplayed
};
