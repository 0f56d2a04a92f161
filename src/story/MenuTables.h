// The restaurant's menu: the built-in tables of drinks and dishes, their conversion from the
// Mac Roman letters they are stored in, and their English texts from the string table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Packed: the records keep the stored layout, 231 and 36 bytes.
#pragma pack(push, 1)
// One drink. Texts are NUL-terminated; price in cents, energy in kcal, fluid in ml.
struct DrinkRecord {
    char name[30];
    std::int16_t price;
    std::int16_t kcal;
    std::int16_t ml;
    char recipe[195];
};
static_assert(sizeof(DrinkRecord) == 231);
static_assert(offsetof(DrinkRecord, price) == 30);
static_assert(offsetof(DrinkRecord, recipe) == 36);

// One dish, in the same units.
struct DishRecord {
    char name[30];
    std::int16_t price;
    std::int16_t kcal;
    std::int16_t ml;
};
static_assert(sizeof(DishRecord) == 36);
#pragma pack(pop)

inline constexpr int kDrinkRows = 26; // row 0 "***" stands for no choice
inline constexpr int kDishRows = 49;
inline constexpr int kFirstDrinkWithRecipe = 18;

extern DrinkRecord gDrinks[kDrinkRows];
extern DishRecord gDishes[kDishRows];

// Turns the seven German letters of the names and recipes from Mac Roman into Windows-1252,
// once; with gLanguageEnglish already set the tables stay as they are (the English texts
// replace them later).
void ConvertMenuTables();

// Loads string id into out (size bytes); false when the string table has no such entry.
using MenuStringLookup = std::function<bool(int id, char* out, std::size_t size)>;

// Gives drink rows 1-25 their English names (657 + 2 x row) and the recipes of rows 18-25
// (658 + 2 x row), dish rows 1-48 their English names (708 + row). A missing string leaves
// an empty text.
void ApplyEnglishMenuNames(const MenuStringLookup& lookup);
