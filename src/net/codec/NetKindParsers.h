// The fields of every kind with a text, read from a received frame's text. Each answers false
// when the message must be dropped (a field too long, a number that is not one); fields missing
// at the end read as 0 or empty.
#pragma once

#include <string_view>

#include "net/codec/NetKindFields.h"
#include "net/codec/NetParsers.h"

bool ParseGameEnd(std::string_view text, GameEndFields& fields);                 // kind 1
bool ParseSeat(std::string_view text, SeatFields& fields);                       // kinds 2, 8, 9
bool ParseBidMove(std::string_view text, BidMoveFields& fields);                 // kind 3
bool ParseJoin(std::string_view text, JoinFields& fields);                       // kind 4
bool ParseDeclaration(std::string_view text, DeclarationFields& fields);         // kind 6
bool ParseCardPlay(std::string_view text, CardPlayFields& fields);               // kind 7
bool ParseTableCommand(std::string_view text, TableCommandFields& fields);       // kind 10
bool ParseNewAccount(std::string_view text, NewAccountFields& fields);           // kind 12
bool ParseAdmissionStatus(std::string_view text, AdmissionStatusFields& fields); // kind 511
bool ParseAccountResult(std::string_view text, AccountResultFields& fields);     // kind 513
bool ParseBoardEntry(std::string_view text, BoardEntryFields& fields);           // kind 515
bool ParseNumbersText(std::string_view text, NumbersTextFields& fields);         // kind 516
bool ParseTwoNumbersOnly(std::string_view text, NumbersTextFields& fields);      // kind 517
// Kind 600: false for a hand that is no card string, hands of unequal size or of more than 12
// cards.
bool ParseTableState(std::string_view text, TableStateFields& fields);
// Kinds 601 to 612 but 600: count numbers.
bool ParseTableNews(std::string_view text, TableNewsFields& fields, int count);
// Kind 613: false for more than kNewsMostRules values or fewer than the count says.
bool ParseTableRules(std::string_view text, TableRulesFields& fields);
bool ParseForwardJoin(std::string_view text, ForwardJoinFields& fields);         // kind 2500
bool ParseForwardNewAccount(std::string_view text, ForwardNewAccountFields& fields); // 2501

// The widths of the seven account details of a new account, in their order: five long, then two
// short.
inline constexpr std::size_t kAccountDetailWidths[kAccountDetailCount] = {
    kNetLongAccountWidth, kNetLongAccountWidth,  kNetLongAccountWidth, kNetLongAccountWidth,
    kNetLongAccountWidth, kNetShortAccountWidth, kNetShortAccountWidth};
