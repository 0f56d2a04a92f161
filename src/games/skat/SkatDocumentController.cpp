/*
 * Runs each step of the deal through the base controller first and then copies the outcome into
 * the linked document. While no document is linked, the deal steps do no more than the base does.
 * Attaching sets the link before the controller is initialised and passes on the list handle last,
 * after initialisation.
 */
#include "games/skat/SkatDocumentController.h"

#include "games/common/GameDocumentLink.h"
#include "games/skat/SkatDealState.h"

SkatDocumentController* gSkatGame = nullptr;

void SkatDocumentController::GetDescriptor(char* text) {
    if (!WriteDocumentPath(document, text))
        SkatController::GetDescriptor(text);
}

void SkatDocumentController::NewDeal(bool keepCards) {
    SkatController::NewDeal(keepCards);
    if (!document)
        return;
    document->SetDeckOrder(dealCopy);
    document->SetGameRunning(0);
}

void SkatDocumentController::EndBidding(int declarer, bool handGame) {
    SkatController::EndBidding(declarer, handGame);
    if (!document)
        return;
    document->SetDeclarer(declarer);
    document->SetBidValues(bidLimits);
}

bool SkatDocumentController::DeclareGame(int cardA, int cardB, SkatDeclarationWord word) {
    const bool declared = SkatController::DeclareGame(cardA, cardB, word);
    // Both the base's consent and a link are needed, so a refused declaration leaves the
    // document's word and skat cards alone.
    if (declared && document) {
        document->SetDeclarationWord(word);
        document->SetSkatCards(ToEngineCard(cardA), ToEngineCard(cardB));
    }
    return declared;
}

void SkatDocumentController::OnNextGame() {
    SkatController::OnNextGame();
    if (document)
        document->SetGameRunning(1);
}

void SkatDocumentController::CompleteTrick() {
    // The number must be read before the base runs, since completing the trick moves it on; -1
    // stands in while there is no deal state.
    const int trick = dealState ? dealState->trickNumber : -1;
    SkatController::CompleteTrick();
    // A trick the base did not complete leaves the number where it was.
    if (!document || !dealState || dealState->trickNumber == trick)
        return;
    document->SetTrickEntry(trick, dealState->trickCards, dealState->trickLeader);
}

void SkatDocumentController::AttachDocument(SettingsBody* gameSettings,
                                            GameDocumentLink* gameDocument, std::int32_t value) {
    document = gameDocument;
    Initialize(gameSettings, 1);
    attachValue = value;
    if (document)
        document->SetRecordHandle(listHandle);
}
