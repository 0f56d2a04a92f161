/*
 * Holds the drinks and dishes as fixed rows of name, price and nutrition, and rewrites their texts
 * in place. In German, ConvertMenuTables swaps seven Mac Roman letters for their Windows-1252
 * codes; in English, ApplyEnglishMenuNames overwrites names and recipes with strings from the
 * caller's lookup. Both work on the same two global tables and leave price, kcal and ml alone.
 * Once the English texts are in, the German ones are gone from memory, since no copy is kept.
 */
#include "story/MenuTables.h"

#include <cstring>

#include "platform/StringLists.h"

// Stored in Mac Roman: \x80 Ä, \x85 Ö, \x86 Ü, \x8A ä, \x9A ö, \x9F ü, \xA7 ß. A literal is
// split after each such byte so that the next letter is not read as part of the escape.
DrinkRecord gDrinks[kDrinkRows] = {
    {"***", 0, 0, 0, ""},
    {"Milch", 200, 335, 500, ""},
    {"Kakao", 300, 655, 500, ""},
    {"Bier", 400, 210, 500, ""},
    {"Mineralwasser", 200, 0, 500, ""},
    {"Apfelsaft", 300, 235, 500, ""},
    {"Orangensaft", 300, 235, 500, ""},
    {"Kirschsaft", 300, 235, 500, ""},
    {"Kaffee", 200, 5, 250, ""},
    {"Kaffee mit Milch", 250, 10, 250, ""},
    {"Kaffee mit Zucker", 250, 20, 250, ""},
    {"Kaffee mit Milch & Zucker", 250, 30, 250, ""},
    {"Hagebuttentee", 250, 0, 250, ""},
    {"Fencheltee", 250, 0, 250, ""},
    {"Schwarzen Tee", 250, 0, 250, ""},
    {"Schwarzen Tee mit Milch", 250, 5, 250, ""},
    {"Schwarzen Tee mit Zucker", 250, 20, 250, ""},
    {"Schwarzen Tee, Milch & Zucker", 250, 25, 250, ""},
    {"Milch Flip", 380, 134, 1000,
     "Ein Liter kalte Milch mit zwei Eigelb, Zucker und einer Prise Muskat kr\x8A"
     "ftig aufschlagen und sofort servieren."},
    {"Havanna-Sommer-Drink", 400, 118, 820,
     "Ananassaft, Orangensaft und Zitronensaft mit Grenadine und viel zersto\xA7"
     "enem Eis "
     "sch\x9F"
     "tteln, mit einer Orangenscheibe garnieren."},
    {"Evas Liebe", 350, 59, 250,
     "Apfelsaft mit Mineralwasser auff\x9F"
     "llen, einen Spritzer Zitrone und ein Blatt Minze dazu."},
    {"Orangenmilchshake", 350, 294, 330,
     "Frisch gepresster Orangensaft mit kalter Milch, Vanilleeis und etwas Honig im Mixer "
     "aufsch\x8A"
     "umen."},
    {"Vitaminsto\xA7", 300, 131, 300,
     "Karottensaft, Orangensaft und ein L\x9A"
     "ffel Sanddorn, gut verr\x9F"
     "hrt und eiskalt getrunken."},
    {"Sangria", 350, 280, 500,
     "Rotwein mit Orangen- und Zitronenst\x9F"
     "cken, Zucker und einem Schuss Brandy ziehen lassen, mit Eis servieren."},
    {"Erdbeer-Drink", 350, 80, 350,
     "P\x9F"
     "rierte Erdbeeren mit Buttermilch und einem Teel\x9A"
     "ffel Zucker verquirlen."},
    {"Longdrink Lumumba", 450, 216, 300,
     "Kalter Kakao mit einem Schuss Rum im hohen Glas, obenauf ein H\x8A"
     "ubchen Sahne."},
};

// The row position is part of the data, because ApplyEnglishMenuNames works out the string number
// from it: Lachs mit Kaviarsauce in row 15 gets string 708 + 15 = 723. Moving or inserting a row
// without the strings would pair an English name with another dish's price.
DishRecord gDishes[kDishRows] = {
    {"***", 0, 0, 0},
    {"2 Hamburger", 450, 480, 40},
    {"2 Cheeseburger", 490, 560, 40},
    {"Wienerschnitzel", 1150, 820, 100},
    {"J\x8A"
     "gerschnitzel",
     1250, 900, 150},
    {"Zigeunerschnitzel", 1250, 880, 150},
    {"Deftige Erbseneintopf", 650, 520, 250},
    {"Linseneintopf", 600, 480, 250},
    {"2 K\x8A"
     "sebr\x9A"
     "tchen",
     200, 350, 40},
    {"1 Bauerplatte", 950, 760, 60},
    {"1 Pizza Tonno", 850, 780, 60},
    {"1 Pizza Hawai", 880, 800, 80},
    {"kleine Salat", 350, 170, 60},
    {"gro\xA7"
     "en Salat",
     680, 320, 120},
    {"Geschnetzelte Rindsleber", 990, 640, 120},
    {"Lachs mit Kaviarsauce", 2000, 1615, 200},
    {"Matjeshering mit Zwiebeln", 890, 560, 80},
    {"Fischertopf", 1190, 720, 250},
    {"\x86"
     "berbackene Fischpfanne",
     1450, 1252, 300},
    {"Pikanter Fischsalat", 920, 480, 120},
    {"Pizza frutti di mare", 1090, 860, 80},
    {"Schweinefilet Piccata", 1390, 760, 120},
    {"Schweinebraten", 1290, 980, 150},
    {"Kasseler Florentine", 1240, 870, 160},
    {"Schweinesteak auf Toast", 790, 690, 60},
    {"Mexikanische Rouladen", 1320, 1040, 150},
    {"Schnitzel, indische Art", 1180, 880, 160},
    {"Roastbeef", 1490, 820, 90},
    {"Porterhouse-Steak", 1500, 890, 100},
    {"Rindfleisch mit Zwiebelgem\x9F"
     "se",
     1280, 840, 180},
    {"Bratwurst mit Beilagen", 890, 950, 90},
    {"Rindfleisch, chinesisch", 1220, 720, 200},
    {"Chinakohlrouladen", 970, 540, 220},
    {"Sauerbraten", 1380, 930, 160},
    {"Leber-Apfel-Spie\xA7"
     "e",
     1060, 710, 140},
    {"Kasserolle mit Gem\x9F"
     "se",
     890, 450, 220},
    {"Lebergulasch", 1030, 690, 190},
    {"Cordon bleu", 1420, 1080, 100},
    {"Schnitzel a la Holstein", 1260, 1020, 80},
    {"Kalbs geschnetzeltes", 1360, 780, 180},
    {"Thunfischsalat", 940, 560, 120},
    {"Wurstgulasch", 720, 860, 180},
    {"Chiligulasch", 820, 790, 240},
    {"Hacksteak mit Spiegelei", 1130, 1120, 60},
    {"\x86"
     "berbackener Reistopf",
     980, 840, 170},
    {"Bauernfr\x9F"
     "hst\x9F"
     "ck",
     880, 1010, 60},
    {"Gebackene H\x8A"
     "hnchenbrust",
     1190, 760, 90},
    {"Orangen-Pie", 550, 500, 120},
    {"Eierkuchen mit F\x9F"
     "llung",
     760, 640, 110},
};

namespace {

// Only the German letters differ in a way the menu shows; every other byte stays.
char WindowsLetter(char macRoman) {
    // The cast matters where char is signed: byte 0x80 would then be -128 and match no case. None
    // of the seven results is itself a case, so a letter already converted passes through
    // unchanged.
    switch (static_cast<unsigned char>(macRoman)) {
    case 0x80:
        return '\xC4';
    case 0x85:
        return '\xD6';
    case 0x86:
        return '\xDC';
    case 0x8A:
        return '\xE4';
    case 0x9A:
        return '\xF6';
    case 0x9F:
        return '\xFC';
    case 0xA7:
        return '\xDF';
    default:
        return macRoman;
    }
}

// Works in place, since each letter is one byte in both encodings and the text keeps its length. N
// comes from the array, so the same code serves a name of 30 bytes and a recipe of 195, and a text
// without a NUL ends at the array's end.
template <std::size_t N> void ConvertText(char (&text)[N]) {
    for (char& c : text) {
        if (c == '\0')
            break;
        c = WindowsLetter(c);
    }
}

template <std::size_t N> void LoadText(const MenuStringLookup& lookup, int id, char (&text)[N]) {
    // Cleared first so that a lookup that answers true but writes nothing leaves an empty text,
    // not the old one.
    text[0] = '\0';
    // Cleared again on failure, because the lookup may have written part of a text before giving
    // up.
    if (!lookup(id, text, N))
        text[0] = '\0';
    // Ends the text even if the lookup filled all N bytes without a NUL.
    text[N - 1] = '\0';
}

} // namespace

void ConvertMenuTables() {
    // Converting twice would turn the converted letters into others, so only the first call
    // in German counts.
    static bool converted = false;
    // An English call leaves the flag unset, so a later call in German still converts.
    if (converted || gLanguageEnglish)
        return;
    converted = true;
    for (DrinkRecord& drink : gDrinks) {
        ConvertText(drink.name);
        ConvertText(drink.recipe);
    }
    for (DishRecord& dish : gDishes)
        ConvertText(dish.name);
}

void ApplyEnglishMenuNames(const MenuStringLookup& lookup) {
    // Row 0 is skipped and keeps its "***". Names and recipes alternate in the string numbers: row
    // 18 takes 693 and 694, row 25 takes 707 and 708, and the dishes follow at 709.
    for (int row = 1; row < kDrinkRows; ++row) {
        LoadText(lookup, 657 + 2 * row, gDrinks[row].name);
        if (row >= kFirstDrinkWithRecipe)
            LoadText(lookup, 658 + 2 * row, gDrinks[row].recipe);
    }
    for (int row = 1; row < kDishRows; ++row)
        LoadText(lookup, 708 + row, gDishes[row].name);
}
