// The player's word on a failed network operation.
#include "net/codec/NetworkErrors.h"

#include <gtest/gtest.h>

#include "support/AlertRecorder.h"

// Feeds codes to ReportNetworkError and reads the alert recorder afterwards. Zero answers true and
// shows nothing; the listed codes answer false and raise one alert each. Four of them have a
// wording of their own, while -4996 and 1 fall back to a general line ending in the decimal code.
TEST(NetworkErrors, EachCodeShowsItsStopAlertAndZeroShowsNone) {
    ResetAlertRecorder();
    EXPECT_TRUE(ReportNetworkError(0));
    EXPECT_TRUE(RecordedAlerts().empty());
    struct Row {
        int code;
        const char* text;
    } rows[] = {
        {-4994, "The game server is not responding.  This has multiple causes: you don't have an "
                "internet connection; your firewall is blocking the communication; or the server "
                "is not online."},
        {-4993, "The maximum number of users has been reached.  Please try again later."},
        {-4981, "The Server address was not found.  Please check your entry."},
        {-1007, "OpenPlay:  The folder 'OpenPlay Modules' cannot be found."},
        {-4996, "OpenPlay Error: -4996"},
        {1, "OpenPlay Error: 1"},
    };
    for (const Row& row : rows) {
        // Clears the previous row's alert, so that the count of one and index 0 refer to this
        // code.
        ResetAlertRecorder();
        EXPECT_FALSE(ReportNetworkError(row.code));
        ASSERT_EQ(RecordedAlerts().size(), 1u) << row.code;
        EXPECT_EQ(RecordedAlerts()[0].caption, "Stop");
        EXPECT_EQ(RecordedAlerts()[0].text, row.text);
        EXPECT_EQ(RecordedAlerts()[0].style, kBoxOk | kBoxIconError);
    }
}
