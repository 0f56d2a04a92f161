#include "story/win32/PubDialogs.h"

#include "platform/Alerts.h"

int OpenEntryDialog(int, TablePane*) {
    ShowTextBox(nullptr, "Note", "This part of the pub is not available yet.",
                kBoxOk | kBoxIconInformation);
    return 0;
}
