// The Doppelkopf game object as the table owns it: the top of the Doppelkopf chain. It rates a
// hand for the solo without trumps by its long suit, and holds the top versions of the open
// marriage's card and of the normal game's lead.
#pragma once

#include "games/doppelkopf/DoppelkopfGameChoice.h"

class DoppelkopfComputerPlayer : public DoppelkopfGameChoice {
  public:
    DoppelkopfComputerPlayer() = default;

    // The hand's level for the solo without trumps (0, 8, 16, 24, 32). A skilled seat that
    // leads and holds a solid long suit is rated by its length, the Aces beside it and the side
    // points; every other hand, and every case those rules leave open, by the shared
    // evaluator. The current game type is put back afterwards.
    int EvaluateNoTrumpGame(SeatBlock& block, const GameType& candidate, bool forced,
                            int seat) override;
    bool PlayOpenMarriage(int seat) override;
    bool LeadNormalGame() override;

    // Whether the hand's long suit (the plain suit with the most cards, the first of equal
    // ones) runs by itself; its length and suit go out. flag is the evaluators' common flag.
    bool IsLongSuitSolid(const SeatBlock& block, bool flag, int* length, int* suit);
    // The card points of the cards outside the suit that may be lost: every card of another
    // group but the Aces and the Tens of groups with at least two sure tricks; the Tens and
    // Kings among them go out.
    int CountSidePoints(const SeatBlock& block, int suit, int* tens, int* kings);

  protected:
    // The steps of the skilled Re seat's lead: the Queen that shows the party in the first
    // tricks (with "Re" on a strong hand), the answer to the partner's announcement, and the
    // top trump of a hand of trumps.
    bool LeadQueenSignal(int seat);
    bool AnswerPartnerAnnouncement(int seat);
    bool LeadTopOfAllTrumps(int seat);
    // Whether the hand carries "Re" with its Queen signal, by its trumps and outside Aces.
    bool CarriesReWithSignal(int seat);
    // The open marriage's signals: of a seat that is not the holder, and of the holder.
    bool MarriageSeatSignal(int seat);
    bool MarriageHolderSignal(int seat);
    bool MayShowSpadeQueen(int seat);
    bool PlayHolderStyleCard(int seat);
    // The card the leader of a finished trick led was the card.
    bool LedInTrick(int number, int card);
    bool HolderTookTrickWithQueen(int number);

  private:
    // The level by the long suit, -1 where the shared evaluator decides.
    int RateLongSuitGame(const SeatBlock& block, int seat, int length, int suit);
};
