// The Skat controller bound to the saved-game document: made at start-up, it attaches through
// its initialisation (the main table's: it counts the statistics) and hands its score list to
// the document. After the deal, the auction, the declaration, the game's first card and each
// trick it tells the document, so that a save made at any moment carries the deal as it stands.
#pragma once

#include <cstdint>

#include "games/skat/SkatController.h"

class GameDocumentLink;

class SkatDocumentController : public SkatController {
  public:
    // The linked document's file, else the base's text.
    void GetDescriptor(char* text) override;

    // The base's deal, then the deal's 32 cards into the document and the game not running.
    void NewDeal(bool keepCards) override;
    // The base's end of the auction, then the declarer as given (a marker bit included) and the
    // three seats' bid values.
    void EndBidding(int declarer, bool handGame) override;
    // The base's declaration, then the word and the two skat cards in the deal state's order;
    // a refused declaration changes nothing, the document included.
    bool DeclareGame(int cardA, int cardB, SkatDeclarationWord word) override;
    // The game's first card: the game is running.
    void OnNextGame() override;
    // The base's end of the trick, then the trick under the number it was played as (a trick
    // that breaks a claim ends the game, which moves the number on to 11), with its winner.
    void CompleteTrick() override;

    // Links the document, initialises the controller, keeps the value (start-up passes 0) and
    // hands the score list to the document.
    virtual void AttachDocument(SettingsBody* settings, GameDocumentLink* document,
                                std::int32_t value);

    GameDocumentLink* document = nullptr; // not owned
    std::int32_t attachValue = 0;
};

extern SkatDocumentController* gSkatGame;
