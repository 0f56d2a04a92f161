/*
 * Reads a message text into the field struct of its kind. The simple kinds go through the general
 * parser of the matching shape; the longer or variable ones walk one NetFieldReader across the
 * text, and there the order of the calls is the order of the fields. Numbers arrive as unsigned
 * 32-bit values and are narrowed or made signed for the struct afterwards. The struct may be
 * partly written when the answer is false, so a caller may use it only after true.
 */
#include "net/codec/NetKindParsers.h"

#include <cstdint>
#include <string>
#include <vector>

#include "net/codec/NetKindBuilders.h"
#include "net/codec/NetParsers.h"
#include "tournament/GameChannel.h"

namespace {

// A number whose receiver takes 16 bits: its low 16 bits, so "ffffffff" is -1.
std::int16_t Narrow16(std::uint32_t value) {
    // The unsigned 16-bit step cuts off the upper half: "12345" becomes 0x2345, and "ffff" gives
    // -1 just as "ffffffff" does.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

std::int32_t Signed32(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

// A count of 0 passes too: an empty text is kept, with its fields 0 or empty.
bool Kept(int result) {
    return result != kNetMessageDropped;
}

// The account fields in their order, read by the reader where it stands.
void ReadNewAccount(NetFieldReader& reader, NewAccountFields& fields) {
    // Leaves the reader's result to the caller, so that one bad field, even one read before the
    // account, drops the whole message.
    std::uint32_t flag = 0;
    reader.Text({fields.name, kNetNameWidth});
    reader.Number(flag);
    reader.Text({fields.password, kNetNameWidth});
    reader.Text({fields.email, kNetEmailWidth});
    for (std::size_t i = 0; i < kAccountDetailCount; ++i)
        reader.Text({fields.details[i], kAccountDetailWidths[i]});
    fields.flag = Signed32(flag);
}

} // namespace

bool ParseGameEnd(std::string_view text, GameEndFields& fields) {
    std::uint32_t seat = 0, flag = 0;
    const int result = ParseTwoNumbers(text, seat, flag);
    fields = {Narrow16(seat), Narrow16(flag)};
    return Kept(result);
}

bool ParseSeat(std::string_view text, SeatFields& fields) {
    std::uint32_t seat = 0;
    const int result = ParseOneNumber(text, seat);
    fields = {Narrow16(seat)};
    return Kept(result);
}

bool ParseBidMove(std::string_view text, BidMoveFields& fields) {
    std::uint32_t seat = 0, value = 0, code = 0;
    const int result = ParseThreeNumbers(text, seat, value, code);
    fields = {Narrow16(seat), Narrow16(value), Narrow16(code)};
    return Kept(result);
}

bool ParseJoin(std::string_view text, JoinFields& fields) {
    std::uint32_t id = 0;
    const int result = ParseNumberTwoTexts(text, id, {fields.name, kNetNameWidth},
                                           {fields.password, kNetNameWidth});
    fields.playerId = Signed32(id);
    return Kept(result);
}

bool ParseDeclaration(std::string_view text, DeclarationFields& fields) {
    std::uint32_t seat = 0, word = 0, hand = 0, cards = 0;
    const int result = ParseFourNumbers(text, seat, word, hand, cards);
    // The word stays unsigned, so "ffff" is 65535 where Narrow16 would give -1. Of the cards
    // "b05", the low byte 5 is the first and the high byte 11 the second.
    fields = {Narrow16(seat), static_cast<std::uint16_t>(word), Narrow16(hand), Narrow16(cards)};
    return Kept(result);
}

bool ParseCardPlay(std::string_view text, CardPlayFields& fields) {
    std::uint32_t seat = 0, card = 0;
    const int result = ParseTwoNumbers(text, seat, card);
    fields = {Narrow16(seat), Narrow16(card)};
    return Kept(result);
}

bool ParseTableCommand(std::string_view text, TableCommandFields& fields) {
    std::uint32_t seat = 0, subKind = 0;
    NetFieldReader reader(text);
    reader.Number(seat);
    reader.Number(subKind);
    fields = {Narrow16(seat), Narrow16(subKind), 0, {}};
    // The narrowed sub-kind decides how the third field is read: in "2 3 ffffffff" it is the value
    // -1, in "2 2 ffffffff" it is a text.
    if (TableCommandCarriesValue(fields.subKind)) {
        std::uint32_t value = 0;
        reader.Number(value);
        fields.value = Signed32(value);
    } else {
        // Read even for a sub-kind that passes no text, so that an overlong field still drops the
        // message.
        reader.Text({fields.text, kNetTableTextWidth});
        if (!TableCommandPassesText(fields.subKind))
            fields.text.clear();
    }
    return Kept(reader.Result());
}

bool ParseNewAccount(std::string_view text, NewAccountFields& fields) {
    NetFieldReader reader(text);
    ReadNewAccount(reader, fields);
    return Kept(reader.Result());
}

bool ParseAdmissionStatus(std::string_view text, AdmissionStatusFields& fields) {
    std::uint32_t seat = 0, status = 0;
    const int result = ParseTwoNumbers(text, seat, status);
    fields = {Narrow16(seat), Signed32(status)};
    return Kept(result);
}

bool ParseAccountResult(std::string_view text, AccountResultFields& fields) {
    std::uint32_t status = 0;
    const int result = ParseOneNumber(text, status);
    fields = {Signed32(status)};
    return Kept(result);
}

bool ParseBoardEntry(std::string_view text, BoardEntryFields& fields) {
    std::uint32_t id = 0, number = 0;
    const int result = ParseTwoNumbersText(text, id, number, {fields.name, kNetNameWidth});
    fields.accountId = Signed32(id);
    fields.number = Signed32(number);
    return Kept(result);
}

bool ParseNumbersText(std::string_view text, NumbersTextFields& fields) {
    std::uint32_t first = 0, second = 0;
    const int result = ParseTwoNumbersText(text, first, second, {fields.text, kNetTableTextWidth});
    fields.first = Signed32(first);
    fields.second = Signed32(second);
    return Kept(result);
}

bool ParseTwoNumbersOnly(std::string_view text, NumbersTextFields& fields) {
    std::uint32_t first = 0, second = 0;
    const int result = ParseTwoNumbers(text, first, second);
    fields = {Signed32(first), Signed32(second), {}};
    return Kept(result);
}

bool ParseForwardJoin(std::string_view text, ForwardJoinFields& fields) {
    const int result = ParseNumberTwoTexts(text, fields.peerToken, {fields.name, kNetNameWidth},
                                           {fields.password, kNetNameWidth});
    return Kept(result);
}

bool ParseForwardNewAccount(std::string_view text, ForwardNewAccountFields& fields) {
    NetFieldReader reader(text);
    // The token has to be read first; the reader then stands where the kind-12 text begins, and
    // the same helper serves both kinds.
    reader.Number(fields.peerToken);
    ReadNewAccount(reader, fields.account);
    return Kept(reader.Result());
}

namespace {

// Takes lower-case digits only, unlike the numbers of a message: "0B" is no card.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A hand's field: pairs of hexadecimal digits, one a card, at most kNewsMostCards cards.
bool ReadCards(const std::string& text, std::vector<std::uint8_t>& cards) {
    // An empty string is a valid hand without cards. After a failure the vector may hold the cards
    // read up to the bad pair.
    cards.clear();
    if (text.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        cards.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return true;
}

} // namespace

bool ParseTableState(std::string_view text, TableStateFields& fields) {
    // Two digits a card, so the reader itself drops a hand with too many cards.
    constexpr std::size_t kHandWidth = 2 * kNewsMostCards;
    fields = {};
    std::uint32_t flags = 0, day = 0, games = 0;
    std::string cards[4];
    NetFieldReader reader(text);
    reader.Number(flags);
    reader.Number(day);
    reader.Number(games);
    for (std::string& hand : cards)
        reader.Text({hand, kHandWidth});
    for (std::string& name : fields.names)
        reader.Text({name, kNetNameWidth});
    fields.flags = Signed32(flags);
    fields.day = Signed32(day);
    fields.games = Signed32(games);
    // Must come before the hands are decoded: a dropped field leaves its string empty, and an
    // empty string would pass as a hand.
    if (!Kept(reader.Result()))
        return false;
    for (int hand = 0; hand < 3; ++hand)
        if (!ReadCards(cards[hand], fields.hands[hand]))
            return false;
    // The fourth hand may have a size of its own; the other three must match, and three empty ones
    // do.
    return ReadCards(cards[3], fields.fourth) && fields.hands[1].size() == fields.hands[0].size() &&
           fields.hands[2].size() == fields.hands[0].size();
}

bool ParseTableNews(std::string_view text, TableNewsFields& fields, int count) {
    fields = {};
    // The count indexes two arrays of eight, so it is checked before either is touched.
    if (count < 0 || count > static_cast<int>(fields.values.size()))
        return false;
    NetFieldReader reader(text);
    std::uint32_t values[8] = {};
    for (int i = 0; i < count; ++i)
        reader.Number(values[i]);
    for (int i = 0; i < count; ++i)
        fields.values[static_cast<std::size_t>(i)] = Signed32(values[i]);
    // Numbers missing at the end stay 0 and the message is kept, unlike in ParseTableRules.
    return Kept(reader.Result());
}

bool ParseTableRules(std::string_view text, TableRulesFields& fields) {
    fields = {};
    NetFieldReader reader(text);
    std::uint32_t game = 0, count = 0;
    reader.Number(game);
    reader.Number(count);
    // The count comes from the message and sizes the vector below, so it is limited first;
    // "ffffffff" would otherwise ask for over four billion elements.
    if (!Kept(reader.Result()) || count > static_cast<std::uint32_t>(kNewsMostRules))
        return false;
    std::vector<std::uint32_t> values(count);
    for (std::uint32_t& value : values)
        reader.Number(value);
    // Every value the count names must be there: a missing one would read as 0.
    if (reader.Result() != static_cast<int>(count) + 2)
        return false;
    fields.game = Signed32(game);
    for (std::uint32_t value : values)
        fields.values.push_back(Signed32(value));
    return true;
}
