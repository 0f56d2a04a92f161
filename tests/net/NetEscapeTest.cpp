// The escaping of strings, in place and on copies, and what arrives of each.
#include "net/codec/NetEscape.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(NetEscape, InPlaceEscapingAndItsUndoing) {
    struct Case {
        const char* original;
        const char* escaped;
        const char* arrives;
    };
    const Case cases[] = {
        {"", "&&&", ""},
        {"a_b c", "a_b_c", "a b c"},
        {"M\xFC"
         "ller",
         "M_ller", "M ller"},
        {"tab\there\n", "tab_here_", "tab here "},
        {"&&&", "&&&", ""}, // an own name of three ampersands cannot be told from empty
        {"&&&&", "&&&&", "&&&&"},
        {"Sepp", "Sepp", "Sepp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.original);
        char buffer[16] = {};
        std::strcpy(buffer, c.original);
        EXPECT_EQ(EscapeNetString(buffer), 0);
        EXPECT_STREQ(buffer, c.escaped);
        EXPECT_EQ(EscapedNetString(c.original), c.escaped);
        EXPECT_EQ(UnescapeNetString(buffer), 0);
        EXPECT_STREQ(buffer, c.arrives);
        EXPECT_EQ(UnescapedNetString(c.escaped), c.arrives);
    }
}
