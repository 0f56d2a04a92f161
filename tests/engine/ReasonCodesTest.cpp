// The shared reason codes against the texts the card-selection hints show for them: every
// named code has its text, and the table lists each code once, inside the text list's range.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ReasonCodes.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"

namespace {

std::string ReasonTextOf(int code) {
    char text[kStringBufferSize];
    GetIndString(text, StringList::kReasons, static_cast<std::int16_t>(code));
    return text;
}

TEST(ReasonCodes, EveryNamedCodeHasItsTextInsideTheTextList) {
    std::set<int> seen;
    for (ReasonCode code : kReasonCodes) {
        const int n = Reason(code);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, kLastReasonCode);
        EXPECT_TRUE(seen.insert(n).second) << "code " << n << " listed twice";
        EXPECT_FALSE(ReasonTextOf(n).empty()) << "code " << n << " has no text";
    }
    // The hints window explains codes up to the last one: its text is the list's last.
    EXPECT_FALSE(ReasonTextOf(kLastReasonCode).empty());
    EXPECT_TRUE(ReasonTextOf(kLastReasonCode + 1).empty());
}

// A few names against their texts, so that a renumbered name shows.
TEST(ReasonCodes, NamesStandForTheirTexts) {
    const struct {
        ReasonCode code;
        const char* text;
    } cases[] = {
        {ReasonCode::Lowest, "Play the lowest card."},
        {ReasonCode::SureWinner, "Play a sure winner."},
        {ReasonCode::OverplaySureWinner, "Over play with a sure winner."},
        {ReasonCode::TakeTrick, "Try to take the trick."},
        {ReasonCode::Human, "The human player has played this card."},
        {ReasonCode::PointLead, "I really want to lead a card with this point value."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReasonTextOf(Reason(c.code)), c.text) << Reason(c.code);
    EXPECT_NE(ReasonTextOf(Reason(ReasonCode::ShowParty)).find("show my partner"),
              std::string::npos);
    EXPECT_NE(ReasonTextOf(Reason(ReasonCode::Strategy)).find("strategy"), std::string::npos);
}

} // namespace
