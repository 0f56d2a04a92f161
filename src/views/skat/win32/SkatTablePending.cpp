// Operations of the Skat table that are not built yet. Each section belongs to one piece of
// work and goes when that piece builds them.
#include "views/skat/win32/SkatTablePane.h"

#include "games/skat/SkatController.h"

// ---- phases and controls (SkatTablePane.cpp) ----
void SkatTablePane::ScoreGameEnd() { ShowGameOver(); }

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

// ---- input and menus ----
void SkatTablePane::HandleRightClick() {}
void SkatTablePane::HandleMiddleClick() {}
void SkatTablePane::HandleClick(int, int, int) {}
void SkatTablePane::HandleKey(std::int8_t) {}
void SkatTablePane::UpdateMenus() {}
int SkatTablePane::HitTest(int, int) { return 0; }
void SkatTablePane::Idle(std::uint32_t now, int flag) { TablePane::Idle(now, flag); }
