/*
 * Sets and reads single values in a text of blank-separated words. Both functions end a value at
 * the same four characters, so a value must hold none of them to be read back whole.
 */
#include "net/transport/NetConfigText.h"

#include <algorithm>

#include "net/codec/NetworkErrors.h"

namespace {

constexpr std::string_view kValueEnds = " \n\r\t";

} // namespace

int SetConfigValue(std::string& config, std::string_view key, std::string_view value) {
    const std::size_t keyAt = config.find(key);
    if (key.empty() || keyAt == std::string::npos)
        return kNetConfigKeyMissing;
    std::size_t restAt = config.find_first_of(kValueEnds, keyAt);
    if (restAt == std::string::npos)
        restAt = config.size();
    std::string edited = config.substr(0, keyAt);
    edited.append(key).append("=").append(value).append(config, restAt);
    config = std::move(edited);
    return kNetOk;
}

std::optional<std::string> GetConfigValue(std::string_view config, std::string_view key) {
    std::size_t at = 0;
    while (at < config.size()) {
        // The last word may have no end character; the search then gives npos, which is brought
        // down to the text's size.
        const std::size_t wordEnd = std::min(config.find_first_of(kValueEnds, at), config.size());
        const std::string_view word = config.substr(at, wordEnd - at);
        // The strict size test keeps word[key.size()] inside the word. With the key "IPport", the
        // word "IPport=3000" gives "3000", and "IPport=" gives an empty text rather than nothing.
        if (word.size() > key.size() && word.substr(0, key.size()) == key &&
            word[key.size()] == '=')
            return std::string(word.substr(key.size() + 1));
        at = wordEnd + 1;
    }
    return std::nullopt;
}
