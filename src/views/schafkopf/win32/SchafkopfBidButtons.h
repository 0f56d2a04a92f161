// The buttons of the Schafkopf bidding in the table window: which of the asking's, the
// required solo's, the game choice's and the called Ace's buttons show and take a click, the
// answers the rounds offer the person as enabled buttons, and the suit the person checked.
// The table places each group in its box and tells the buttons what the rules allow; the
// buttons hold nothing but the window.
#pragma once

#include <windows.h>

#include <vector>

struct FourSeatMove;

class SchafkopfBidButtons {
  public:
    explicit SchafkopfBidButtons(HWND window) : window(window) {}

    // Every button and prompt of the bidding hidden.
    void HideAll() const;
    // "I play", "No", "Continue" and, with a pot, "Stock"; all disabled unless enabled.
    void ShowAsk(bool enabled, bool withPot) const;
    void ShowContinue(bool enabled) const;
    // "Yes", "No" and "Weiter"; not enabled: Yes and No only while the person owes an answer.
    void ShowAuction(bool enabled, bool owes) const;
    // The game choice: the list (disabled) and "Ready" shown, the suits unchecked, the list's
    // first row; then, once the list is filled, the rule's suits and "Good": by the called
    // Ace, no suit and "Good", otherwise the suits and the list's row 14.
    void OpenChoice() const;
    void FinishChoice(bool germanCall) const;
    // The call of an Ace: the callable suits; with two-card partners "Secret Solo", and
    // "1st Trick" where the rules offer it or no Ace can be called.
    void ShowCallAce(const bool callable[4], bool twoCardPartners, bool firstTrickRule) const;
    // The person's buttons of the answers the rounds offer (the others stay as they are).
    void EnableAnswers(const std::vector<FourSeatMove>& moves) const;
    void DisableAskAnswers() const;
    void DisableAuctionAnswers() const;
    void DisableChoice() const;
    // The suits of a game-type code: enabled for a game with a suit (the own bid's suit
    // unchecked), else disabled and unchecked.
    void EnableSuitsFor(int code, int ownSuit) const;
    // A suit button clicked: the other suits unchecked.
    void CheckOnly(int suitButton) const;
    // The first suit checked (0 Diamonds to 3 Clubs); -1 for none.
    int CheckedSuit() const;

  private:
    HWND window;
};
