#include "views/skat/win32/SkatCardsPlayedPane.h"

#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"

void SkatCardsPlayedPane::InitSide(GameController* gameController, HWND paneWindow,
                                  Settings* paneSettings) {
    Init(gameController, paneSettings, paneWindow, nullptr);
    nullLayout = 0;
    document = GetDocument();
}

// The Skat game keeps no document yet, so the Skat grid stays empty.
void* SkatCardsPlayedPane::GetDocument() {
    return nullptr;
}

int SkatCardsPlayedPane::GetSkatCard(int) {
    return 0;
}

int SkatCardsPlayedPane::GetTrickCard(int, int) {
    return 0;
}

int SkatCardsPlayedPane::GetTrickLeader(int) {
    return -1;
}

void SkatCardsPlayedPane::Draw(const RECT* rect) {
    PortScope port(window);
    EraseRect(rect);
    TextFont(kFontArial);
    TextSize(kGridTextSize);
    TextFace(0);
    WriteRowLabels(rect);
    const char* letters[kColumns] = {UnterLabel(), " 7", " 8", " 9",
                                     OberLabel(),  " K", "10", AceLabel()};
    WriteColumnLetters(letters, rect);
}
