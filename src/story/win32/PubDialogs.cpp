#include "story/win32/PubDialogs.h"

#include "platform/Alerts.h"

// The pub's doors and dialogs open with the next part of the story; until then each tells the
// player so and changes nothing.
namespace {
void NotOpenYet() {
    ShowTextBox(nullptr, "Note", "This part of the pub is not available yet.",
                kBoxOk | kBoxIconInformation);
}
} // namespace

bool OpenRestaurant(Settings*) {
    NotOpenYet();
    return false;
}
void ShowHungerWarning(int, bool) {
    NotOpenYet();
}
void OpenCemetery(int, int) {
    NotOpenYet();
}
void ReturnFlight(double) {
    NotOpenYet();
}
