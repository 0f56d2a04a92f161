// Configuration texts: a key's value replaced in place, everything else kept.
#include "net/transport/NetConfigText.h"

#include <gtest/gtest.h>

#include "net/codec/NetworkErrors.h"

// Checks setting and reading one value in a text of key=value words, which may be parted by
// blanks, tabs or line ends. Each row compares the whole text afterwards, so a lost separator or a
// changed neighbour fails as well.
TEST(NetConfigText, SetConfigValueReplacesOnlyTheKeysValue) {
    struct Row {
        const char* before;
        const char* key;
        const char* value;
        const char* after;
    } rows[] = {
        {"IPaddr=1.2.3.4 IPport=80", "IPport", "7821", "IPaddr=1.2.3.4 IPport=7821"},
        {"IPaddr=1.2.3.4 IPport=80", "IPaddr", "127.0.0.1", "IPaddr=127.0.0.1 IPport=80"},
        {"IPaddr=0.0.0.0\tIPport=0\r\nx=1", "IPport", "7821", "IPaddr=0.0.0.0\tIPport=7821\r\nx=1"},
        {"IPport", "IPport", "5", "IPport=5"}, // a key without a value yet
    };
    for (const Row& row : rows) {
        std::string text = row.before;
        EXPECT_EQ(SetConfigValue(text, row.key, row.value), kNetOk) << row.before;
        EXPECT_EQ(text, row.after) << row.before;
    }
}

TEST(NetConfigText, MissingKeyAnswers4996AndKeepsTheText) {
    std::string text = "IPaddr=1.2.3.4";
    EXPECT_EQ(SetConfigValue(text, "IPport", "7821"), -4996);
    EXPECT_EQ(text, "IPaddr=1.2.3.4");
    // An empty key counts as missing.
    EXPECT_EQ(SetConfigValue(text, "", "1"), -4996);
}

TEST(NetConfigText, GetConfigValueReadsWholeWordsOnly) {
    // xIPport stands first on purpose: a plain substring search would answer 1 instead of 7821.
    const std::string text = "xIPport=1 IPaddr=1.2.3.4 IPport=7821";
    EXPECT_EQ(GetConfigValue(text, "IPport"), "7821");
    EXPECT_EQ(GetConfigValue(text, "IPaddr"), "1.2.3.4");
    EXPECT_EQ(GetConfigValue(text, "IP"), std::nullopt);
    // Without a '=' there is nothing to read, although SetConfigValue accepts such a key and adds
    // the '='.
    EXPECT_EQ(GetConfigValue("IPport", "IPport"), std::nullopt);
}
