// Operations of the Skat table that are not built yet. Each section belongs to one piece of
// work and goes when that piece builds them.
#include "views/skat/win32/SkatTablePane.h"

#include "games/skat/SkatController.h"

// ---- phases and controls (SkatTablePane.cpp) ----
char gSkatGameNames[kSkatGameNameCount][kSkatGameNameSize] = {};
void FillSkatGameNames() {}
SkatTablePane::~SkatTablePane() = default;
void SkatTablePane::GetBounds(RECT* bounds) { Pane::GetBounds(bounds); }
void SkatTablePane::HandleCommand(int) {}
void SkatTablePane::SetPhase(TablePhase phase, int flag) { TablePane::SetPhase(phase, flag); }
void SkatTablePane::ApplySettings() {}
GameKind SkatTablePane::GetGameCode() { return GameKind::kSkat; }
GameKind SkatTablePane::GetGameKind() { return GameKind::kSkat; }
int SkatTablePane::GetPlayerCount() { return 3; }
void SkatTablePane::HideControls(int) {}
void SkatTablePane::DrawStatusBar() { TablePane::DrawStatusBar(); }
int SkatTablePane::GetSideColumnWidth() { return 0; }
int SkatTablePane::GetRoom() { return 0; }
std::uint32_t SkatTablePane::GetKindCode() { return 0x736B6174; } // 'skat'
bool SkatTablePane::IsGameRunning() { return phase != TablePhase::kNoGame; }
void SkatTablePane::GetPlayArea(RECT* rect) { TablePane::GetPlayArea(rect); }
void SkatTablePane::SetRoom(int) {}
void SkatTablePane::FinishScoreList() {}
void SkatTablePane::ToggleSorting(int) {}
bool SkatTablePane::UsesGameCountEnd() { return false; }
void SkatTablePane::RecordPlacing(int) {}
void SkatTablePane::InitGame(SkatController* controller, Settings* settings, HWND window, void*,
                             int, RoomPanel* roomPanel, int) {
    TablePane::InitTable(controller, settings, window, roomPanel);
}
void SkatTablePane::FillBidList() {}
void SkatTablePane::FillGameList() {}
void SkatTablePane::ClearSkatMarks(int) {}
void SkatTablePane::ShowDeclaration(int) {}
int SkatTablePane::ReadDeclaration() { return -1; }
void SkatTablePane::ApplyCheckBoxLinkage(int, bool) {}
void SkatTablePane::RemoveExcludedNullGames(bool, int) {}
void SkatTablePane::MarkSkatCard(int, const RECT*) {}
HWND SkatTablePane::Item(int) { return nullptr; }
void SkatTablePane::ShowItem(int, bool) {}
void SkatTablePane::EnableItem(int, bool) {}
void SkatTablePane::CheckItem(int, bool) {}
bool SkatTablePane::IsItemChecked(int) { return false; }
SkatController* SkatTablePane::Skat() { return static_cast<SkatController*>(controller); }

// ---- drawing and layout (SkatTableDraw.cpp, SkatTableLayout.cpp, SkatTableResult.cpp) ----
void SkatTablePane::LayoutControls(int) {}
void SkatTablePane::SetSelection(int card) { selection = static_cast<std::int16_t>(card); }
void SkatTablePane::Draw(const RECT*) {}
void SkatTablePane::DrawCard(std::int16_t card, const RECT* rect) { Pane::DrawCard(card, rect); }
void SkatTablePane::DrawStatusBarFrame() { TablePane::DrawStatusBarFrame(); }
void SkatTablePane::DrawPlayerBox(RECT* rect) { TablePane::DrawPlayerBox(rect); }
void SkatTablePane::DrawGauges() {}
double SkatTablePane::GetCardScale() { return 1.0; }
int SkatTablePane::GetCardOverlap() { return 0; }
int SkatTablePane::GetHandRowInset() { return 0; }
void SkatTablePane::LayoutHandFullSize() {}
void SkatTablePane::ShowTrick(int) {}
void SkatTablePane::DrawBackground(int) {}
void SkatTablePane::DrawOpponentHand(int) {}
void SkatTablePane::DrawOpponentHands() {}
void SkatTablePane::DrawOwnHand(const std::uint8_t*) {}
void SkatTablePane::DrawGameInfo(int, int) {}
void SkatTablePane::DrawResult() {}
void SkatTablePane::DrawGameCount() {}
void SkatTablePane::DrawSkatArea() {}
void SkatTablePane::DrawDeclarationCaption() {}
void SkatTablePane::DrawSortMarker() {}
void SkatTablePane::DrawLastGameNote() {}
void SkatTablePane::DrawBadgeAtTrick() {}
void SkatTablePane::GetSkatArea(RECT* rect) { SetRectEmpty(rect); }
void SkatTablePane::GetTrickCardRect(int, RECT* rect) { SetRectEmpty(rect); }
int SkatTablePane::GameNameIndex() { return 0; }
int SkatTablePane::GetSeatMovieState(int) { return 0; }
void SkatTablePane::LayoutOpponentHands() {}

// ---- the auction, the play and the game end ----
void SkatTablePane::ApplyClaim(int, int) {}
void SkatTablePane::GiveUp(int, int, int) {}
void SkatTablePane::Suggest() {}
void SkatTablePane::ReplayGame(int) {}
void SkatTablePane::LeaveTable() {}
void SkatTablePane::CompleteTrick() {}
void SkatTablePane::AskContra() {}
void SkatTablePane::ResetForDeal() {}
void SkatTablePane::DrawBidSpeech(int, const char*) {}
void SkatTablePane::DragCard(int, int, int) {}
void SkatTablePane::PlayCardAt(int, int, int, int) {}

// ---- input and menus ----
void SkatTablePane::HandleRightClick() {}
void SkatTablePane::HandleMiddleClick() {}
void SkatTablePane::HandleClick(int, int, int) {}
void SkatTablePane::HandleKey(std::int8_t) {}
void SkatTablePane::UpdateMenus() {}
int SkatTablePane::HitTest(int, int) { return 0; }
void SkatTablePane::Idle(std::uint32_t now, int flag) { TablePane::Idle(now, flag); }
