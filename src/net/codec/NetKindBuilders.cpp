/*
 * Fixes, for each message kind, which fields it has and in what order. Most functions widen their
 * values and call a general builder; kinds with a longer or mixed row of fields print through
 * FormatNetMessage directly. Seats and other small values are cut to 16 bits, while ids, statuses
 * and peer tokens keep all 32. Results are passed up unchanged, and kNetFrameTooLong also reports
 * a count that is out of range.
 */
#include "net/codec/NetKindBuilders.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "net/codec/NetBuilders.h"
#include "net/codec/NetEscape.h"
#include "net/codec/NetMessage.h"
#include "tournament/GameChannel.h"
#include "tournament/GameDays.h"

namespace {

constexpr bool kEscaped = true;

// A 16-bit value as it travels: sign-extended, so -1 is "ffffffff".
std::uint32_t Net16(int value) {
    // The cast keeps the low 16 bits, so 65535 travels like -1 and 70000 becomes 4464, written
    // "1170".
    return NetNumber(static_cast<std::int16_t>(value));
}

} // namespace

// Decides the layout in BuildTableCommand: a number as third field for these sub-kinds, a text for
// the others.
bool TableCommandCarriesValue(int subKind) {
    return subKind == kCommandClaim || subKind == kCommandNewPairing;
}

// Not the opposite of TableCommandCarriesValue: a sub-kind outside both lists is still built with
// a text field.
bool TableCommandPassesText(int subKind) {
    return subKind == kCommandNone || subKind == kCommandContra || subKind == kCommandText;
}

int BuildGameEnd(NetMessage& frame, int seat, int flag) {
    return BuildTwoNumbers(frame, kNetGameEnd, Net16(seat), Net16(flag));
}

int BuildLeave(NetMessage& frame, int seat) {
    return BuildOneNumber(frame, kNetLeave, Net16(seat));
}

// Seat 2, value 18 and code -1 give "2 12 ffffffff".
int BuildBidMove(NetMessage& frame, int seat, int value, int code) {
    return BuildThreeNumbers(frame, kNetBidMove, Net16(seat), Net16(value), Net16(code));
}

int BuildJoin(NetMessage& frame, std::int32_t playerId, const char* name, const char* password) {
    return BuildNumberTwoTexts(frame, kNetJoin, kEscaped, NetNumber(playerId), name, password);
}

// The word is unsigned and is not sign-extended: 0xFFFF travels as "ffff", where a hand of -1
// would be "ffffffff".
int BuildDeclaration(NetMessage& frame, int seat, std::uint16_t word, int hand, int cards) {
    return BuildFourNumbers(frame, kNetDeclaration, Net16(seat), word, Net16(hand), Net16(cards));
}

int BuildCardPlay(NetMessage& frame, int seat, int card) {
    return BuildTwoNumbers(frame, kNetCardPlay, Net16(seat), Net16(card));
}

int BuildReady(NetMessage& frame, int seat) {
    return BuildOneNumber(frame, kNetReady, Net16(seat));
}

int BuildAcknowledge(NetMessage& frame, int seat) {
    return BuildOneNumber(frame, kNetAcknowledge, Net16(seat));
}

// The third field is always present. Sub-kinds with a value ignore the text, the others ignore the
// value, and a null text is sent as the empty mark.
int BuildTableCommand(NetMessage& frame, int seat, int subKind, std::int32_t value,
                      const char* text) {
    if (TableCommandCarriesValue(subKind))
        return BuildThreeNumbers(frame, kNetTableCommand, Net16(seat), Net16(subKind),
                                 NetNumber(value));
    return BuildTwoNumbersText(frame, kNetTableCommand, kEscaped, Net16(seat), Net16(subKind),
                               text ? text : "");
}

// Eleven fields, with the flag second, between name and password. Empty details are sent as "&&&",
// so the fields after them keep their place.
int BuildNewAccount(NetMessage& frame, const NewAccountFields& account) {
    const auto& d = account.details;
    return FormatNetMessage(frame, kNetNewAccount, "%s %" PRIx32 " %s %s %s %s %s %s %s %s %s",
                            EscapedNetString(account.name).c_str(), NetNumber(account.flag),
                            EscapedNetString(account.password).c_str(),
                            EscapedNetString(account.email).c_str(), EscapedNetString(d[0]).c_str(),
                            EscapedNetString(d[1]).c_str(), EscapedNetString(d[2]).c_str(),
                            EscapedNetString(d[3]).c_str(), EscapedNetString(d[4]).c_str(),
                            EscapedNetString(d[5]).c_str(), EscapedNetString(d[6]).c_str());
}

int BuildAdmissionStatus(NetMessage& frame, int seat, std::int32_t status) {
    return BuildTwoNumbers(frame, kNetAdmissionStatus, Net16(seat), NetNumber(status));
}

int BuildAccountResult(NetMessage& frame, std::int32_t status) {
    return BuildOneNumber(frame, kNetAccountResult, NetNumber(status));
}

int BuildBoardEntry(NetMessage& frame, std::int32_t accountId, std::int32_t number,
                    const char* name) {
    return BuildTwoNumbersText(frame, kNetBoardEntry, kEscaped, NetNumber(accountId),
                               NetNumber(number), name);
}

// The token tells the club server's later answer which peer it is for, so it goes out unchanged.
int BuildForwardJoin(NetMessage& frame, std::uint32_t peerToken, const char* name,
                     const char* password) {
    return BuildNumberTwoTexts(frame, kNetForwardJoin, kEscaped, peerToken, name, password);
}

// The received text is escaped already and is copied as it stands; a second escaping would turn
// its blanks into '_' and melt its fields into one.
int BuildForwardNewAccount(NetMessage& frame, std::uint32_t peerToken,
                           std::string_view receivedText) {
    // Keeps the size within int for the precision below. The token in front can still make the
    // text too long, which FormatNetMessage catches.
    if (receivedText.size() >= sizeof frame.text)
        return kNetFrameTooLong;
    // The precision bounds the copy, because a string_view need not end in a NUL.
    return FormatNetMessage(frame, kNetForwardNewAccount, "%" PRIx32 " %.*s", peerToken,
                            static_cast<int>(receivedText.size()), receivedText.data());
}

namespace {

// A hand as one field: two lower-case hexadecimal digits a card; an empty hand is escaped as an
// empty string.
std::string CardString(const std::uint8_t* cards, int count) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    // A null hand counts as empty whatever its count. Cards 10 and 31 give "0a1f"; the leading
    // zero stays, so each card keeps two digits.
    for (int i = 0; cards && i < count; ++i) {
        text += kDigits[cards[i] >> 4];
        text += kDigits[cards[i] & 0x0F];
    }
    return EscapedNetString(text);
}

} // namespace

int BuildTableState(NetMessage& frame, const TableStateNews& news) {
    // The three hands share one count and the fourth has its own. Both are tested before a card is
    // read, and a refusal leaves the frame untouched.
    if (news.handCards < 0 || news.handCards > kNewsMostCards || news.fourthCards < 0 ||
        news.fourthCards > kNewsMostCards)
        return kNetFrameTooLong;
    // A missing name is sent as the empty mark, so the text keeps its ten fields.
    auto name = [&](int i) { return EscapedNetString(news.names[i] ? news.names[i] : ""); };
    return FormatNetMessage(frame, kNetTableState,
                            "%" PRIx32 " %" PRIx32 " %" PRIx32 " %s %s %s %s %s %s %s",
                            NetNumber(news.flags), NetNumber(news.day), NetNumber(news.games),
                            CardString(news.hands[0], news.handCards).c_str(),
                            CardString(news.hands[1], news.handCards).c_str(),
                            CardString(news.hands[2], news.handCards).c_str(),
                            CardString(news.fourth, news.fourthCards).c_str(), name(0).c_str(),
                            name(1).c_str(), name(2).c_str());
}

namespace {

// Numbers in their order, one blank between two.
std::string NumberList(const std::int32_t* values, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // Room for a blank, eight digits and the NUL. The values 3, -1 and 16 join to "3 ffffffff
        // 10".
        char number[16];
        std::snprintf(number, sizeof number, i ? " %" PRIx32 : "%" PRIx32, NetNumber(values[i]));
        text += number;
    }
    return text;
}

} // namespace

int BuildTableNews(NetMessage& frame, std::uint32_t kind, const std::int32_t* values, int count) {
    constexpr int kMostNumbers = 8;
    // A null pointer is accepted with a count of 0, which gives an empty text.
    if (count < 0 || count > kMostNumbers || (count > 0 && !values))
        return kNetFrameTooLong;
    // Unescaped, because the blanks here separate the numbers and must survive.
    return BuildText(frame, kind, false, NumberList(values, count).c_str());
}

int BuildTableRules(NetMessage& frame, int game, const std::int32_t* values, int count) {
    if (count < 0 || count > kNewsMostRules || (count > 0 && !values))
        return kNetFrameTooLong;
    // The count goes ahead of the values: game 3 with the values 5 and 0 gives "3 2 5 0".
    const std::int32_t head[2] = {game, count};
    std::string text = NumberList(head, 2);
    // Without values the text ends after the count, as in "3 0", with no trailing blank.
    if (count > 0)
        text += " " + NumberList(values, count);
    return BuildText(frame, kNetTableRules, false, text.c_str());
}
