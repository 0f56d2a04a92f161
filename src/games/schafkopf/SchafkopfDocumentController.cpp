/*
 * Binds the table controller to a saved-game document while leaving the flow of play to the base
 * class. AttachDocument must run before GetDescriptor can give the document's path; the deal,
 * bidding, announcement and next-game steps forward unchanged.
 */
#include "games/schafkopf/SchafkopfDocumentController.h"

#include "games/common/GameDocumentLink.h"

SchafkopfDocumentController* gSchafkopfGame = nullptr;

void SchafkopfDocumentController::GetDescriptor(char* text) {
    if (!WriteDocumentPath(document, text))
        SchafkopfController::GetDescriptor(text);
}

void SchafkopfDocumentController::NewDeal(bool keepCards) {
    SchafkopfController::NewDeal(keepCards);
}

void SchafkopfDocumentController::StartBidding() {
    SchafkopfController::StartBidding();
}

bool SchafkopfDocumentController::AnnounceGame() {
    return SchafkopfController::AnnounceGame();
}

void SchafkopfDocumentController::OnNextGame() {
    SchafkopfController::OnNextGame();
}

bool SchafkopfDocumentController::AttachDocument(SettingsBody* gameSettings,
                                                 SchafkopfOptions* schafkopfOptions,
                                                 DoppelkopfOptions* rulesRecord,
                                                 GameDocumentLink* gameDocument) {
    // Stored before Init, so the link is already set while the base initialises, and it stays set
    // when Init answers false.
    document = gameDocument;
    return SchafkopfController::Init(gameSettings, schafkopfOptions, rulesRecord, true);
}
