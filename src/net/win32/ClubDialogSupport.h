// What the club dialogs share: their 200 ms network timer, the poll of the one request they
// wait on, the pictures they draw whole into owner-drawn items, and the refusal of a field.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

class NetworkChannel;

inline constexpr UINT_PTR kClubTimerId = 1;
inline constexpr UINT kClubTimerMilliseconds = 200;

void StartClubTimer(HWND dialog);
// A timer that cannot be stopped is answered with the system beep.
void StopClubTimer(HWND dialog);

// The program's channel when it is the network's, else null.
NetworkChannel* ClubChannel();

// What became of the request a dialog waits on, after one network step.
enum class ClubReply { Pending, Answered, TimedOut };
// One timer step of a club dialog: the network step, then, while *waiting, the request's
// answer (its status in *status, the request cancelled) or its time-out; either clears
// *waiting. A dialog that does not wait takes nothing, so that a dialog below another
// leaves the other's answer alone. A step inside a step (a box shown by the network step
// while the timer runs on) does nothing.
ClubReply StepClubRequest(bool* waiting, std::int32_t* status);

// The Stop alert of list 5100's entry with value for "^1", then the item's whole text
// selected and focused.
void RefuseClubField(HWND dialog, int item, std::int16_t message, const char* value);
inline constexpr std::int16_t kAtMost30Message = 0;   // the Login dialog's one limit
inline constexpr std::int16_t kNoMoreThanMessage = 1; // ^1 the limit
inline constexpr std::int16_t kAtLeastMessage = 2;    // ^1 the minimum
inline constexpr std::int16_t kNoAtSignMessage = 3;
inline constexpr std::int16_t kPasswordsDifferMessage = 4;
inline constexpr std::int16_t kNicknameUsedMessage = 5;
inline constexpr std::int16_t kAccountReadyMessage = 6;
inline constexpr std::int16_t kAccountMailedMessage = 7;

// Loads the program's bitmap for a dialog, drawn whole at an item's top-left; freed again.
HBITMAP LoadClubPicture(HWND dialog, int pictureId);
void ReleaseClubPicture(HBITMAP* picture);
void DrawClubPicture(LPARAM drawItem, HBITMAP picture);

// The text of an item, at most 255 characters of it.
std::size_t ClubItemText(HWND dialog, int item, char (&text)[256]);
