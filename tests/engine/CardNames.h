// Cards by name in tests: a suit letter (S Schellen, H Herz, G Gras, E Eichel), a dash and a
// rank (7, 8, 9, U, O, K, 10, A), e.g. "E-O" for the Ober of Eichel.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace card_names {

// The card named by a suit letter out of `suits` (in the engine's suit order), a dash and a rank
// out of `ranks` (from the Seven up).
inline int CardNamed(const std::string& name, const std::string& suits,
                     const char* const (&ranks)[8]) {
    const auto dash = name.find('-');
    if (dash != 1 || suits.find(name[0]) == std::string::npos)
        throw std::invalid_argument("card name " + name);
    const int suit = static_cast<int>(suits.find(name[0]));
    for (int step = 1; step <= 8; ++step)
        if (name.substr(2) == ranks[step - 1])
            return suit * 8 + step;
    throw std::invalid_argument("card name " + name);
}

// The cards of a list of names apart by blanks, each read by `card`.
template <class Read> std::vector<int> CardsNamed(const std::string& names, Read card) {
    std::istringstream in(names);
    std::vector<int> cards;
    for (std::string name; in >> name;)
        cards.push_back(card(name));
    return cards;
}

inline int Card(const std::string& name) {
    static const char* const ranks[] = {"7", "8", "9", "U", "O", "K", "10", "A"};
    return CardNamed(name, "SHGE", ranks);
}

inline std::vector<int> Cards(const std::string& names) {
    return CardsNamed(names, Card);
}

} // namespace card_names
