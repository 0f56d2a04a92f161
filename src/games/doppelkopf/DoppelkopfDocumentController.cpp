/*
 * Runs the base controller's steps and mirrors their results into the linked document. NewDeal and
 * OnNextGame call the base first, then write the header if a document is linked; GetDescriptor
 * asks the document first and falls back to the base.
 */
#include "games/doppelkopf/DoppelkopfDocumentController.h"

#include "games/common/GameDocumentLink.h"

DoppelkopfDocumentController* gDoppelkopfGame = nullptr;

void DoppelkopfDocumentController::GetDescriptor(char* text) {
    if (!WriteDocumentPath(document, text))
        DoppelkopfController::GetDescriptor(text);
}

void DoppelkopfDocumentController::NewDeal(bool keepCards) {
    DoppelkopfController::NewDeal(keepCards);
    if (!document)
        return;
    // The base has to deal first, because the order written here is read from the controller's
    // dealtCards.
    document->SetDeckOrder(dealtCards);
    document->SetGameRunning(0);
}

void DoppelkopfDocumentController::StartBidding() {
    DoppelkopfController::StartBidding();
}

bool DoppelkopfDocumentController::AnnounceGame() {
    return DoppelkopfController::AnnounceGame();
}

void DoppelkopfDocumentController::OnNextGame() {
    DoppelkopfController::OnNextGame();
    if (document)
        document->SetGameRunning(1);
}

void DoppelkopfDocumentController::EndTrick(bool* changed) {
    DoppelkopfController::EndTrick(changed);
}

bool DoppelkopfDocumentController::AttachDocument(SettingsBody* gameSettings,
                                                  DoppelkopfOptions* rules,
                                                  GameDocumentLink* gameDocument) {
    // Set before Init, so that an override running during it already sees the link.
    document = gameDocument;
    if (!Init(gameSettings, rules, true, true))
        return false;
    if (document)
        document->SetRecordHandle(gameListHandle);
    return true;
}
