/*
 * Turns a movie type and a room scene into a clip name and a top-left corner, using constant
 * tables indexed by the type. BuildMovieName tests the type ranges from the highest down, so each
 * test needs only a lower bound. Dialog and foyer rows carry their own positions, while a figure
 * row gives only a layout element, whose corner the context's callback supplies. MoviePathOf then
 * turns such a name into a file path. Nothing is kept between calls.
 */
#include "media/MovieNames.h"

#include <array>

namespace {

// The three prefixes carry their own ':', so FigureName can append the size folder to them
// directly.
constexpr const char* kFourSeats = "Person4:";
constexpr const char* kThreeSeats = "Person3:";
constexpr const char* kBothTables = "Beide:";

// What follows a figure clip's base name: the scene digit, then "D" or "S".
enum Suffix : std::uint8_t { kNoSuffix = 0, kDigit = 1, kDigitD = 2, kDigitS = 3 };

struct FigureClip {
    const char* prefix;
    const char* clip;
    Suffix suffix;
    std::int8_t element; // the table layout element at the clip's top-left
};

// Types 0 to 22; the own seat's clips (4, 8, 11, 15) play in the first room only.
constexpr std::array<FigureClip, 23> kFigureClips = {{
    {kFourSeats, "MiLDaR", kDigit, 9},        {kFourSeats, "MiRDaR", kDigit, 10},
    {kBothTables, "MiHerrR", kDigit, 11},     {kThreeSeats, "MiLDaR", kDigitS, 9},
    {kFourSeats, "VeIchRAD", kNoSuffix, 12},  {kFourSeats, "Ve1PeR", kDigitD, 13},
    {kFourSeats, "Ve2PeR", kDigitD, 14},      {kFourSeats, "Ve3PeR", kDigitD, 15},
    {kThreeSeats, "VeIchRAS", kNoSuffix, 16}, {kThreeSeats, "Ve1PeR", kDigitS, 17},
    {kThreeSeats, "Ve2PeR", kDigitS, 18},     {kFourSeats, "AuIchRA", kNoSuffix, 19},
    {kFourSeats, "Au1PeR", kDigitD, 20},      {kFourSeats, "Au2PeR", kDigitD, 21},
    {kBothTables, "Au3PeR", kDigit, 22},      {kThreeSeats, "AuIchRAS", kNoSuffix, 19},
    {kThreeSeats, "Au1PeR", kDigitS, 20},     {kBothTables, "Red1PeR", kDigit, 23},
    {kFourSeats, "Red2PeR", kDigit, 24},      {kBothTables, "Red3PeR", kDigit, 25},
    {kBothTables, "Kop1PeR", kDigit, 26},     {kFourSeats, "Kop2PeR", kDigit, 27},
    {kBothTables, "Kop3PeR", kDigit, 28},
}};

// Types 23 to 42: the card-play clips, five kinds of clip for each of the four poses (the
// number of cards left). Type 23 + kind + 5 x pose.
struct PlayClip {
    const char* prefix;
    const char* clip; // followed by the pose's number and "R"
    std::int8_t element;
};
// The row order is the kind in the type formula, so a row moved here changes which clip a type
// plays.
constexpr std::array<PlayClip, 5> kPlayClips = {{
    {kThreeSeats, "SAu1P", 29},
    {kFourSeats, "Aus1P", 29},
    {kFourSeats, "Aus2P", 30},
    {kBothTables, "Aus3P", 31},
    {kBothTables, "Ass3P", 31},
}};
// The fourth pose is numbered 6, so types 38 to 42 yield "6" and a pose's number can't be computed
// from its index.
constexpr std::array<char, 4> kPoseNumbers = {'1', '2', '3', '6'};

struct FoyerClip {
    const char* clip;
    MoviePosition bySize[3]; // G636, G792, G1016
};
// Indexed by type less 43, then by SizeColumn: type 45 with cardSize 2 takes row 2, column 2,
// which is "Katze.sor" at top 36, left 0.
constexpr std::array<FoyerClip, 5> kFoyerClips = {{
    {"Reden.sor", {{33, 131}, {25, 183}, {33, 258}}},
    {"Reden Ende.sor", {{33, 131}, {25, 183}, {33, 258}}},
    {"Katze.sor", {{34, 0}, {27, 0}, {36, 0}}},
    {"Skelett.sor", {{34, 0}, {27, 0}, {36, 0}}},
    {"Schauen.sor", {{34, 93}, {26, 132}, {36, 183}}},
}};

struct DialogClip {
    const char* clip; // the cemetery clips (50 to 54) take their ending by language
    MoviePosition position;
};
// Indexed by type less 48. Only the first two rows hold a complete file name; BuildMovieName
// appends the rest to the others.
constexpr std::array<DialogClip, 7> kDialogClips = {{
    {"faust.sor", {9, 317}},
    {"Kopfsch\xFCtteln.sor", {32, 427}}, // the ü of Windows-1252, as the file is named
    {"WemkoMovie", {0, 0}},
    {"TrinkenMovie", {0, 0}},
    {"AusgeschiedenMovie", {0, 0}},
    {"FeiglingMovie", {0, 0}},
    {"PleiteMovie", {0, 0}},
}};

// The size folder's column: 0 G636 (small), 1 G792 (middle), 2 G1016 (large and larger).
int SizeColumn(int cardSize) {
    // The setting's values don't run in order of size, hence a switch instead of arithmetic. An
    // unknown value gets the middle column, so the result stays a valid index of 0 to 2.
    switch (cardSize) {
    case 1:
        return 0;
    case 2:
    case 3:
        return 2;
    default:
        return 1;
    }
}

constexpr const char* kSizeFolders[3] = {"G636:", "G792:", "G1016:"};

void PlaceAtElement(int element, MoviePosition* position, const MovieNameContext& context) {
    MoviePosition topLeft;
    // The corner goes into a local first, so a callback that fails can't leave a half-written
    // position with the caller.
    if (context.elementTopLeft && context.elementTopLeft(element, &topLeft))
        *position = topLeft;
}

// Needs a type of 0 to 42, which BuildMovieName ensures. Type 5 in scene 2 with cardSize 1 gives
// "Person4:G636:R3:Ve1PeR3D.sor" and element 13.
std::string FigureName(int type, int scene, const MovieNameContext& context, int* element) {
    // GetSceneDigit yields 1 to 6, so one character is enough.
    const std::string digit(1, static_cast<char>('0' + GetSceneDigit(scene)));
    const char* prefix;
    std::string clip;
    Suffix suffix;
    if (type < static_cast<int>(kFigureClips.size())) {
        const FigureClip& entry = kFigureClips[static_cast<std::size_t>(type)];
        prefix = entry.prefix;
        clip = entry.clip;
        suffix = entry.suffix;
        *element = entry.element;
    } else {
        // Remainder and quotient undo the type formula: type 30 is 7 past 23, so kind 2 and pose 1
        // give "Aus2P2R" before the scene digit.
        const PlayClip& entry = kPlayClips[static_cast<std::size_t>((type - 23) % 5)];
        prefix = entry.prefix;
        clip =
            std::string(entry.clip) + kPoseNumbers[static_cast<std::size_t>((type - 23) / 5)] + "R";
        suffix = kDigit;
        *element = entry.element;
    }
    // A clip without a digit exists for one room, so its folder is "R1" whatever the scene is.
    const bool firstRoomOnly = suffix == kNoSuffix;
    if (suffix != kNoSuffix)
        clip += digit;
    if (suffix == kDigitD)
        clip += "D";
    if (suffix == kDigitS)
        clip += "S";
    return std::string(prefix) + kSizeFolders[SizeColumn(context.cardSize)] + "R" +
           (firstRoomOnly ? std::string("1") : digit) + ":" + clip + ".sor";
}

} // namespace

int GetSceneDigit(int scene) {
    return scene >= 1 && scene <= 5 ? scene + 1 : 1;
}

bool BuildMovieName(std::string* name, MoviePosition* position, int type, int scene,
                    const MovieNameContext& context) {
    // A refused type leaves both name and position untouched.
    if (type < 0 || type > kLastMovieType)
        return false;
    if (type >= kFirstDialogMovie) {
        const DialogClip& entry = kDialogClips[static_cast<std::size_t>(type - kFirstDialogMovie)];
        *name = entry.clip;
        // Types 50 to 54 get their ending here: type 53 becomes "FeiglingMovieEng.sor" in English,
        // else "FeiglingMovie.sor".
        if (type >= kFirstCemeteryMovie)
            *name += context.english ? "Eng.sor" : ".sor";
        *position = entry.position;
        return true;
    }
    if (type >= kFirstFoyerMovie) {
        const FoyerClip& entry = kFoyerClips[static_cast<std::size_t>(type - kFirstFoyerMovie)];
        const int column = SizeColumn(context.cardSize);
        *name = std::string("Vorraum:") + kSizeFolders[column] + entry.clip;
        *position = entry.bySize[column];
        return true;
    }
    int element = 0;
    *name = FigureName(type, scene, context, &element);
    // The answer is true even if no corner was found, so a caller should give position a usable
    // value beforehand.
    PlaceAtElement(element, position, context);
    return true;
}

std::string MoviePathOf(const std::string& folder, const std::string& name) {
    std::string path = folder + name;
    // Starts behind the folder, so the colon of a drive letter there survives. The folder must
    // bring its own closing backslash, as none is inserted. "Vorraum:G636:Katze.sor" becomes
    // "Vorraum\G636\Katze.sor".
    for (std::size_t i = folder.size(); i < path.size(); ++i) {
        if (path[i] == ':')
            path[i] = '\\';
    }
    return path;
}
