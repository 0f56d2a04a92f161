// String lists read from the program's string table, and alert texts built from them.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Alerts.h"
#include "platform/StringLists.h"
#include "support/AlertRecorder.h"

// The text comes back raw: the ^1 placeholder is not yet replaced, and the umlaut in the second
// case is the single byte 0xFC.
TEST(StringTable, ListEntriesLoadThroughTheListMap) {
    struct Case {
        std::int16_t list;
        std::int16_t index;
        const char* text;
    };
    for (Case c : {Case{192, 4, "Programming error: ^1"}, Case{1500, 1, "M\xFCller"},
                   Case{1700, 91, "Cents"},
                   Case{1253, 0, "Your settings cannot be saved (File:*.prf not writeable)"}}) {
        char text[kStringBufferSize];
        GetIndString(text, c.list, c.index);
        EXPECT_STREQ(text, c.text) << c.list << "," << c.index;
    }
}

TEST(StringTable, AnIdWithoutAnEntryGivesAnEmptyText) {
    char text[kStringBufferSize];
    // Filled first, so that a lookup which merely leaves the buffer alone fails: the missing entry
    // has to overwrite the old text.
    std::strcpy(text, "left over");
    GetIndString(text, 1601, 69); // the explanations end at 68
    EXPECT_STREQ(text, "");
}

TEST(StringTable, AlertsShowTheEntryWithTheirValues) {
    ResetAlertRecorder();
    StopAlert(192, 4, "File not open");
    // An empty value still takes up room: ^1 becomes two spaces, which with the entry's own space
    // after the colon makes three.
    NoteAlert(192, 4, "");
    ASSERT_EQ(RecordedAlerts().size(), 2u);
    EXPECT_EQ(RecordedAlerts()[0].text, "Programming error: File not open");
    EXPECT_EQ(RecordedAlerts()[1].text, "Programming error:   ");
}
