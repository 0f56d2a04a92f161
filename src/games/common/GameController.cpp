/*
 * Gives the table controllers their shared base: player names kept in the linked settings, a
 * stopwatch in whole seconds, and neutral answers for the game operations. Init links the settings
 * first; until then the name calls copy nothing. Reading a name goes through NameSlot, which
 * checks the seat and picks the slot, while setting one addresses the slot directly.
 * StartStopwatch must come before AddElapsedSeconds, as both share the last reading. The remaining
 * operations mostly do nothing or return a constant, which a derived controller replaces where its
 * game needs more.
 */
#include "games/common/GameController.h"

#include <cstring>

#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/Ticks.h"
#include "records/ProgramFlags.h"
#include "records/SettingsLayout.h"

namespace {
// 255 characters: the most a length byte can express, and one less than the buffer so that a
// terminator fits.
constexpr int kMaxNameLength = kNameTextSize - 1;

// The seat's own slot, or the other of seats 2 and 3 while the Skat table is open (it names
// its seats in the other order).
int NameSlotIndex(int seat) {
    // 5 - seat exchanges the two: 2 gives 3, and 3 gives 2.
    if (!gFourPlayerTableOpen && (seat == 2 || seat == 3))
        return 5 - seat;
    return seat;
}

} // namespace

std::uint32_t GetDateTime() {
    return SystemMilliseconds() / 1000;
}

void StartStopwatch(GameController* controller) {
    controller->stopwatchSeconds = GetDateTime();
}

void AddElapsedSeconds(GameController* controller, std::int32_t* counter) {
    // One reading both closes this interval and opens the next, so no second is lost or counted
    // twice between calls. With the last reading at 100 and now at 130, the counter grows by 30.
    const std::uint32_t now = GetDateTime();
    *counter += static_cast<std::int32_t>(now - controller->stopwatchSeconds);
    controller->stopwatchSeconds = now;
}

// Keeps the pointer, so the settings must outlive the controller. A stopwatch left at 0 would make
// the first AddElapsedSeconds add the whole time since system start.
void GameController::Init(SettingsBody* gameSettings) {
    settings = gameSettings;
    stopwatchSeconds = 0;
}

// The answer points into the settings themselves, not to a copy. Only a bad seat raises the alert,
// and only with refuse set; missing settings give null silently.
char* GameController::NameSlot(int seat, bool refuse) {
    if (seat < 0 || seat >= kNameSeatCount) {
        if (refuse)
            StopAlert(StringList::kErrors, StringList::kProgrammingError, "Play 1");
        return nullptr;
    }
    if (!settings)
        return nullptr;
    return settings->playerNames[NameSlotIndex(seat)];
}

void GameController::GetPlayerNameC(char* name, int seat) {
    const char* slot = NameSlot(seat, true);
    // On null the caller's buffer stays as it was, so a caller that may meet this case has to fill
    // it beforehand.
    if (!slot)
        return;
    const std::size_t length = strnlen(slot, kMaxNameLength);
    std::memcpy(name, slot, length);
    name[length] = '\0';
}

// Writes no terminator: byte 0 holds the length and the text follows, up to 256 bytes together.
void GameController::GetPlayerName(std::uint8_t* name, int seat) {
    const char* slot = NameSlot(seat, true);
    if (!slot)
        return;
    const std::size_t length = strnlen(slot, kMaxNameLength);
    name[0] = static_cast<std::uint8_t>(length);
    std::memcpy(name + 1, slot, length);
}

// Setting writes the seat's own slot: the swap is how the Skat table reads the names.
void GameController::SetPlayerNameC(const char* name, int seat) {
    if (seat < 0 || seat >= kNameSeatCount) {
        StopAlert(StringList::kErrors, StringList::kProgrammingError, "Play 1");
        return;
    }
    if (!settings)
        return;
    // With the Skat table open, a name set for seat 2 is therefore read back through seat 3.
    char* slot = settings->playerNames[seat];
    const std::size_t length = strnlen(name, kMaxNameLength);
    std::memcpy(slot, name, length);
    slot[length] = '\0';
}

void GameController::SetPlayerName(const std::uint8_t* name, int seat) {
    char text[kNameTextSize];
    const std::size_t length = name[0] < kMaxNameLength ? name[0] : kMaxNameLength;
    std::memcpy(text, name + 1, length);
    text[length] = '\0';
    // The terminated copy lets both setters share one seat check and one write; a zero byte inside
    // the name ends it early.
    SetPlayerNameC(text, seat);
}

void GameController::GetDescriptor(char* text) {
    std::strcpy(text, "...");
}
int GameController::GetOwnGameKind() {
    return 255;
}

// Without settings the series counts as open. Otherwise it needs seriesEnd 1 and a table mode
// other than league or tournament.
bool GameController::IsOpenSeries() {
    if (!settings)
        return true;
    return settings->seriesEnd == 1 && settings->tableMode != kTableModeLeague &&
           settings->tableMode != kTableModeTournament;
}

void GameController::NewDeal(bool) {}
void GameController::StartBidding() {}
bool GameController::AnnounceGame() {
    return false;
}
void GameController::OnNextGame() {}
void GameController::SetSeatProfile(int, int) {}
void GameController::ApplySettings(SettingsBody*) {}
void GameController::NewSeries() {}
void GameController::Shuffle() {}
// Leaves the seat unwritten, so a caller that reads it must set it first.
void GameController::GetDealer(int*) {}
void GameController::AdvanceDealer() {}
int GameController::GetTrickLeader() {
    return 0;
}
void GameController::SetTrickLeader(int) {}
int GameController::GetDeclarer() {
    return 0;
}
bool GameController::DecideRe() {
    return false;
}
bool GameController::DecideContra() {
    return false;
}
bool GameController::IsHandGame() {
    return false;
}
void GameController::CopyHand(std::uint8_t*, int) {}
int GameController::GetTrickNumber() {
    return -1;
}
bool GameController::IsGameDecided() {
    return false;
}
void GameController::ChooseDeclarerCard() {}
void GameController::ChooseOtherCard() {}
bool GameController::PlayComputerSeat() {
    return false;
}
bool GameController::PlayComputerSeatCard() {
    return false;
}

// The director's flag counts even when no settings are linked.
bool GameController::IsRemoteTable(int) {
    return (settings && settings->networkGame) || gDirectorRunsTables;
}

void GameController::ClearTrick() {}

// Reports success without a move; clearing the flag gives the caller a defined value.
bool GameController::PlayComputerTurns(bool* moved) {
    *moved = false;
    return true;
}

int GameController::PlayLocalHumanCard() {
    return 0;
}
int GameController::SpareQuery() {
    return 0;
}
void GameController::PlayNetworkCard() {}
bool GameController::DidHumanWinTrick() {
    return false;
}
void GameController::CompleteTrick() {}
int GameController::ProposeCard() {
    return -1;
}
// False comes with the seat left unwritten.
bool GameController::CheckFinalSoloRound(int*) {
    return false;
}
int GameController::GetLastGameValue() {
    return -1;
}
bool GameController::DidHumanWinLastGame() {
    return false;
}
bool GameController::AwardRemainingPoints(int, bool) {
    return false;
}
bool GameController::ClaimRest(int) {
    return false;
}
void GameController::RecordClaim(bool, int) {}
void GameController::BookResult(int, int) {}
void GameController::SpareAction() {}
void GameController::ScoreDeclarerGame() {}
void GameController::EndGame() {}
void GameController::BookPassedGame() {}
void GameController::NewGameList() {}
void GameController::AddScoreRecord(int, int) {}
void GameController::BookGame() {}
int GameController::GetBidValue() {
    return -1;
}
