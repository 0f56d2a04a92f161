// The restaurant's menu tables: the stored rows, their bounds, the conversion of the German
// letters and the English texts from the string table.
#include "story/MenuTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/StringLists.h"

namespace {

// Restores the global tables after a test that changes them.
class MenuTablesTest : public ::testing::Test {
  protected:
    // The snapshot copies the raw bytes of both arrays, so a test may overwrite any field of any
    // row. It relies on drinks_ and dishes_ having the row type and row count of the globals.
    void SetUp() override {
        std::memcpy(drinks_, gDrinks, sizeof drinks_);
        std::memcpy(dishes_, gDishes, sizeof dishes_);
        language_ = gLanguageEnglish;
    }
    // gtest runs this after a failed ASSERT too, so a test that stops early still hands the stored
    // rows to the next one. Only the tables and the language flag are put back, not what
    // ConvertMenuTables itself keeps in order to convert once.
    void TearDown() override {
        std::memcpy(gDrinks, drinks_, sizeof drinks_);
        std::memcpy(gDishes, dishes_, sizeof dishes_);
        gLanguageEnglish = language_;
    }
    DrinkRecord drinks_[kDrinkRows];
    DishRecord dishes_[kDishRows];
    std::uint8_t language_ = 0;
};

// Looks relative to this source first, then in the working directory and each of its parents, so
// the tests can run from a build directory. If nothing is found the source-relative path is
// returned all the same, and the caller's failure message shows it.
std::filesystem::path RestaurantRc() {
    const std::filesystem::path rel = "resources/restaurant.rc";
    std::filesystem::path beside = std::filesystem::path(__FILE__).parent_path() / "../.." / rel;
    if (std::filesystem::exists(beside))
        return beside;
    for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / rel))
            return dir / rel;
        // The parent of a root directory is the root itself, so an absolute path never becomes
        // empty; without this check the loop would not end.
        if (dir == dir.parent_path())
            break;
    }
    return beside;
}

// The STRINGTABLE of restaurant.rc as the resource compiler reads it (octal escapes and
// doubled quotes), so the test sees the bytes the program will load.
std::map<int, std::string> ReadStringTable(const std::filesystem::path& file) {
    std::map<int, std::string> strings;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int id = 0;
        // Lines that do not start with a decimal number, such as keywords and blank lines, hold no
        // string entry.
        if (!(fields >> id))
            continue;
        std::size_t open = line.find('"');
        std::size_t close = line.rfind('"');
        // The first and the last quote bound the text, so doubled quotes inside it are still there
        // for the decoding below. With a single quote on the line both searches give the same
        // position and the line is skipped.
        if (open == std::string::npos || close <= open)
            continue;
        std::string raw = line.substr(open + 1, close - open - 1), text;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // An octal escape needs three characters after the backslash: \374 gives 3*64 + 7*8 +
            // 4 = 252, the byte 0xFC. The index moves on by 3 here and by 1 in the loop header,
            // past all four characters. A backslash with no octal digit behind it is kept as text.
            if (raw[i] == '\\' && i + 3 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7') {
                text += static_cast<char>(std::stoi(raw.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') {
                text += '"';
                ++i;
            } else {
                text += raw[i];
            }
        }
        // If an id occurs twice, the later line wins.
        strings[id] = text;
    }
    return strings;
}

// Expected values for a drink or a dish. The row is the index into the global table, so a list may
// leave rows out.
struct Row {
    int row;
    const char* name;
    int price, kcal, ml;
};

} // namespace

// Row 22 is compared with its Mac Roman byte, so the table must be unconverted here, whichever
// test ran before.
TEST_F(MenuTablesTest, DrinksHoldTheMenuRows) {
    const Row drinks[] = {
        {1, "Milch", 200, 335, 500},
        {2, "Kakao", 300, 655, 500},
        {3, "Bier", 400, 210, 500},
        {4, "Mineralwasser", 200, 0, 500},
        {5, "Apfelsaft", 300, 235, 500},
        {6, "Orangensaft", 300, 235, 500},
        {7, "Kirschsaft", 300, 235, 500},
        {8, "Kaffee", 200, 5, 250},
        {9, "Kaffee mit Milch", 250, 10, 250},
        {10, "Kaffee mit Zucker", 250, 20, 250},
        {11, "Kaffee mit Milch & Zucker", 250, 30, 250},
        {12, "Hagebuttentee", 250, 0, 250},
        {13, "Fencheltee", 250, 0, 250},
        {14, "Schwarzen Tee", 250, 0, 250},
        {15, "Schwarzen Tee mit Milch", 250, 5, 250},
        {16, "Schwarzen Tee mit Zucker", 250, 20, 250},
        {17, "Schwarzen Tee, Milch & Zucker", 250, 25, 250},
        {18, "Milch Flip", 380, 134, 1000},
        {19, "Havanna-Sommer-Drink", 400, 118, 820},
        {20, "Evas Liebe", 350, 59, 250},
        {21, "Orangenmilchshake", 350, 294, 330},
        {22, "Vitaminsto\xA7", 300, 131, 300}, // Mac Roman sharp s
        {23, "Sangria", 350, 280, 500},
        {24, "Erdbeer-Drink", 350, 80, 350},
        {25, "Longdrink Lumumba", 450, 216, 300},
    };
    EXPECT_STREQ(gDrinks[0].name, "***");
    // The braces accept only a conversion that cannot lose a value, so a field type wider than int
    // would stop the build.
    EXPECT_EQ(int{gDrinks[0].price} + gDrinks[0].kcal + gDrinks[0].ml, 0);
    for (const Row& r : drinks) {
        const DrinkRecord& d = gDrinks[r.row];
        EXPECT_STREQ(d.name, r.name) << r.row;
        EXPECT_EQ(int{d.price}, r.price) << r.row;
        EXPECT_EQ(int{d.kcal}, r.kcal) << r.row;
        EXPECT_EQ(int{d.ml}, r.ml) << r.row;
        // Only the mixed drinks come with a recipe.
        EXPECT_EQ(d.recipe[0] != '\0', r.row >= 18) << r.row;
    }
}

TEST_F(MenuTablesTest, DishesHoldTheTellingRowsAndStayInBounds) {
    // Some literals are split because a hex escape takes in every hex digit that follows: written
    // in one piece, \x86 before "berbackene" would swallow the b and the e as well.
    const Row telling[] = {
        {1, "2 Hamburger", 450, 480, 40},
        {4,
         "J\x8A"
         "gerschnitzel",
         1250, 900, 150},
        {8,
         "2 K\x8A"
         "sebr\x9A"
         "tchen",
         200, 350, 40},
        {15, "Lachs mit Kaviarsauce", 2000, 1615, 200},
        {18,
         "\x86"
         "berbackene Fischpfanne",
         1450, 1252, 300},
        {28, "Porterhouse-Steak", 1500, 890, 100},
        {47, "Orangen-Pie", 550, 500, 120},
    };
    for (const Row& r : telling) {
        const DishRecord& d = gDishes[r.row];
        EXPECT_STREQ(d.name, r.name) << r.row;
        if (r.row == 4)
            continue; // name only: its values are ours
        EXPECT_EQ(int{d.price}, r.price) << r.row;
        EXPECT_EQ(int{d.kcal}, r.kcal) << r.row;
        EXPECT_EQ(int{d.ml}, r.ml) << r.row;
    }
    EXPECT_STREQ(gDishes[0].name, "***");
    EXPECT_EQ(int{gDishes[0].price} + gDishes[0].kcal + gDishes[0].ml, 0);
    for (int row = 1; row < kDishRows; ++row) {
        const DishRecord& d = gDishes[row];
        EXPECT_NE(d.name[0], '\0') << row;
        EXPECT_EQ(int{d.price} % 10, 0) << row;
        EXPECT_GE(int{d.kcal}, 170) << row;
        EXPECT_LE(int{d.kcal}, 1615) << row;
        // The strict comparisons here and below leave each extreme to a single row: the price 200
        // to row 8, 2000 to row 15 and 300 ml to row 18, as the list above expects.
        if (row != 8) { // 8 is the cheapest
            EXPECT_GT(int{d.price}, 200) << row;
        }
        if (row != 15) { // 15 the dearest
            EXPECT_LT(int{d.price}, 2000) << row;
        }
        if (row != 18) { // 18 the most fluid
            EXPECT_LT(int{d.ml}, 300) << row;
        }
        EXPECT_GE(int{d.ml}, 40) << row;
    }
}

// In one test because the conversion happens once per run: in English it does nothing, the
// first German call converts, a second call must not convert again.
TEST_F(MenuTablesTest, ConversionTurnsTheSevenMacRomanLettersIntoWindows1252Once) {
    // From the published code charts: Mac Roman byte and the Windows-1252 byte of the letter.
    const struct {
        unsigned char mac, windows;
    } letters[] = {
        {0x80, 0xC4}, // A diaeresis
        {0x85, 0xD6}, // O diaeresis
        {0x86, 0xDC}, // U diaeresis
        {0x8A, 0xE4}, // a diaeresis
        {0x9A, 0xF6}, // o diaeresis
        {0x9F, 0xFC}, // u diaeresis
        {0xA7, 0xDF}, // sharp s
    };
    // Every byte 0x01-0xFF in the recipes of rows 1 and 2, and the seven letters in a name.
    for (int b = 1; b <= 0xFF; ++b) {
        // One recipe takes the bytes 0x01 to 0x80 at index b - 1, the other 0x81 to 0xFF at b -
        // 0x81; 0x8A, for example, lands in row 2 at index 9. Zero is left out because it would
        // end the text.
        DrinkRecord& drink = gDrinks[b <= 0x80 ? 1 : 2];
        drink.recipe[b <= 0x80 ? b - 1 : b - 0x81] = static_cast<char>(b);
    }
    // Row 1 is filled up to index 0x7F and row 2 up to 0x7E, so each terminator follows directly.
    // The recipe field must hold at least 129 bytes for this.
    gDrinks[1].recipe[0x80] = '\0';
    gDrinks[2].recipe[0x7F] = '\0';
    for (int i = 0; i < 7; ++i)
        gDishes[1].name[i] = static_cast<char>(letters[i].mac);
    gDishes[1].name[7] = '\0';
    const DrinkRecord before1 = gDrinks[1], before2 = gDrinks[2];
    const DishRecord dishBefore = gDishes[1];

    // English has to come first: it must neither change a byte nor use up the one conversion,
    // which the German call below still needs.
    gLanguageEnglish = 1;
    ConvertMenuTables();
    EXPECT_EQ(std::memcmp(&gDrinks[1], &before1, sizeof before1), 0);
    EXPECT_EQ(std::memcmp(&gDrinks[2], &before2, sizeof before2), 0);
    EXPECT_EQ(std::memcmp(&gDishes[1], &dishBefore, sizeof dishBefore), 0);

    gLanguageEnglish = 0;
    ConvertMenuTables();
    for (int b = 1; b <= 0xFF; ++b) {
        // A byte outside the list is expected back unchanged, so 0x81 stays 0x81 while 0x8A
        // becomes 0xE4.
        unsigned char expected = static_cast<unsigned char>(b);
        for (const auto& l : letters)
            if (l.mac == b)
                expected = l.windows;
        const char* recipe = b <= 0x80 ? gDrinks[1].recipe : gDrinks[2].recipe;
        // Plain char may be signed, and 0xE4 would then compare as -28; the cast keeps both sides
        // in 0 to 255.
        EXPECT_EQ(static_cast<unsigned char>(recipe[b <= 0x80 ? b - 1 : b - 0x81]), expected)
            << std::hex << b;
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(static_cast<unsigned char>(gDishes[1].name[i]), letters[i].windows) << i;
    // Rows untouched by the test show that the conversion reaches the stored names too, far beyond
    // the rows filled above.
    EXPECT_STREQ(gDrinks[22].name, "Vitaminsto\xDF");
    EXPECT_STREQ(gDishes[45].name, "Bauernfr\xFChst\xFC"
                                   "ck");

    const DishRecord converted = gDishes[1];
    ConvertMenuTables();
    EXPECT_EQ(std::memcmp(&gDishes[1], &converted, sizeof converted), 0);
}

TEST_F(MenuTablesTest, EveryRowHasItsEnglishTextInTheStringTable) {
    const std::map<int, std::string> strings = ReadStringTable(RestaurantRc());
    // With an empty map every lookup below would fail and blank the names, so the test stops here
    // and prints the path it tried.
    ASSERT_FALSE(strings.empty()) << RestaurantRc();
    ApplyEnglishMenuNames([&](int id, char* out, std::size_t size) {
        auto found = strings.find(id);
        if (found == strings.end())
            return false;
        // The text goes in as an argument, not as the format, so a percent sign in it stays
        // literal; snprintf cuts it to the field's size.
        std::snprintf(out, size, "%s", found->second.c_str());
        return true;
    });
    for (int row = 1; row < kDrinkRows; ++row) {
        EXPECT_NE(gDrinks[row].name[0], '\0') << row;
        EXPECT_EQ(gDrinks[row].recipe[0] != '\0', row >= 18) << row;
    }
    for (int row = 1; row < kDishRows; ++row)
        EXPECT_NE(gDishes[row].name[0], '\0') << row;
    EXPECT_STREQ(gDrinks[1].name, "Milk");
    EXPECT_STREQ(gDrinks[11].name, "Coffee with Milk & Sugar");
    EXPECT_STREQ(gDrinks[25].name, "Lumumba Colada");
    EXPECT_STREQ(gDishes[1].name, "2 hamburgers");
    EXPECT_STREQ(gDishes[44].name, "\xFC"
                                   "berbackener Reistopf"); // Windows-1252 u diaeresis
    EXPECT_STREQ(gDishes[48].name, "Crepes Suzette");
    EXPECT_STREQ(gDrinks[0].name, "***");
}

// Gives each string its own id as text, which shows which id fills which field. The ids checked
// fit 657 + 2 * row for a drink's name, 658 + 2 * row for its recipe and 708 + row for a dish: row
// 23's recipe is 658 + 46 = 704.
TEST_F(MenuTablesTest, AMissingEnglishStringLeavesAnEmptyText) {
    ApplyEnglishMenuNames([](int id, char* out, std::size_t size) {
        if (id == 659 || id == 704 || id == 756)
            return false; // Milk, Sangria's recipe, Crepes
        std::snprintf(out, size, "x%d", id);
        return true;
    });
    // The German name must not remain when its English string is missing, and the next row must
    // still be filled.
    EXPECT_STREQ(gDrinks[1].name, "");
    EXPECT_STREQ(gDrinks[2].name, "x661");
    EXPECT_STREQ(gDrinks[23].recipe, "");
    EXPECT_STREQ(gDrinks[24].recipe, "x706");
    EXPECT_STREQ(gDrinks[17].recipe, ""); // no recipe string is read below row 18
    EXPECT_STREQ(gDishes[48].name, "");
    EXPECT_STREQ(gDishes[47].name, "x755");
}
