// The configuration text of an endpoint: blank-separated "key=value" words, among them
// "IPaddr" (the host's address) and "IPport" (its port).
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kConfigPortKey = "IPport";
inline constexpr std::string_view kConfigAddressKey = "IPaddr";

// Replaces the value behind the key (up to the next blank, tab, line end or the end) and keeps
// everything else: 'key=old' becomes 'key=new'. Answers 0, or kNetConfigKeyMissing and leaves
// the text as it was.
int SetConfigValue(std::string& config, std::string_view key, std::string_view value);

// The value behind "key=", or nothing when the text has no such word.
std::optional<std::string> GetConfigValue(std::string_view config, std::string_view key);
