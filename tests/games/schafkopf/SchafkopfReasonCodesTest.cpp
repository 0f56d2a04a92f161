// The Schafkopf line's reason codes: its own table beside the shared one and Skat's names every
// text the card-selection hints show, each code once; and every reason the computer player logs
// while it plays is a named code with its text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ReasonCodes.h"
#include "games/schafkopf/SchafkopfReasonCodes.h"
#include "games/skat/SkatReasonCodes.h"
#include "match/DuplicateMatch.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"

namespace {

std::string ReasonTextOf(int code) {
    char text[kStringBufferSize];
    GetIndString(text, StringList::kReasons, static_cast<std::int16_t>(code));
    return text;
}

// The codes of the line: the shared ones and its own.
std::set<int> LineCodes() {
    std::set<int> codes;
    for (ReasonCode code : kReasonCodes)
        codes.insert(Reason(code));
    for (SchafkopfReason code : kSchafkopfReasonCodes)
        codes.insert(Reason(code));
    return codes;
}

// The codes of every line: the Schafkopf line's and Skat's own.
std::set<int> AllCodes() {
    std::set<int> codes = LineCodes();
    for (SkatReason code : kSkatReasonCodes)
        codes.insert(Reason(code));
    return codes;
}

TEST(SchafkopfReasonCodes, TheLineNamesEveryTextOnceAndEachOwnCodeHasItsText) {
    for (SchafkopfReason code : kSchafkopfReasonCodes) {
        const int n = Reason(code);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, kLastReasonCode);
        EXPECT_FALSE(ReasonTextOf(n).empty()) << "code " << n << " has no text";
    }
    EXPECT_EQ(ReasonTextOf(Reason(SchafkopfReason::CalledAce)), "I must follow the called Ace.");
    EXPECT_NE(ReasonTextOf(Reason(SchafkopfReason::SecondLowest)).find("second lowest"),
              std::string::npos);
    // No line's code takes another's number, and together the tables leave no text unnamed.
    const std::set<int> codes = AllCodes();
    EXPECT_EQ(codes.size(), std::size(kReasonCodes) + std::size(kSchafkopfReasonCodes) +
                                std::size(kSkatReasonCodes));
    for (int n = 1; n <= kLastReasonCode; ++n)
        EXPECT_EQ(codes.count(n), 1u) << "text " << 3000 + n << " has no name";
}

// Bidding, calling and play as at the table, over every game group the match reaches.
TEST(SchafkopfReasonCodes, EveryReasonTheComputerLogsIsNamedAndExplained) {
    duplicate::Match match;
    ASSERT_TRUE(match.ok);
    const duplicate::Result r =
        match.Run(duplicate::Opponent{"level0", false, duplicate::kLevelZero}, 200, 3);
    ASSERT_EQ(r.failures, 0);
    const std::set<int> codes = LineCodes();
    long cards = 0;
    for (const auto& [group, figures] : r.groups) {
        for (const auto& [reason, count] : figures.reasons) {
            cards += count;
            EXPECT_EQ(codes.count(reason), 1u) << group << ": reason " << reason;
            EXPECT_FALSE(ReasonTextOf(reason).empty()) << group << ": reason " << reason;
        }
    }
    EXPECT_GT(cards, r.testedCards / 2);
}

} // namespace
