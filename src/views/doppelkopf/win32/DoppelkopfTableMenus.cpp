// The Doppelkopf table's menu items: what may be chosen in each phase, the announcements
// the human's party may still make, and the game types a preview may show.
#include "games/doppelkopf/DoppelkopfController.h"
#include "platform/StringLists.h"
#include "platform/win32/Menus.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"

namespace {

constexpr int kHousePartyAnnouncements = 1 << 1;
constexpr int kSkatSmallCardsItem = 704;

// The game type each preview item shows, in menu order (1601 on); the suit items come four
// in a row.
constexpr GameTypeWord kPreviewWords[24] = {
    kWordSuitSolo,  kWordSuitSolo,  kWordSuitSolo,      kWordSuitSolo,  kWordPureSuitSolo,
    kWordPureSuitSolo, kWordPureSuitSolo, kWordPureSuitSolo, kWordUnterSolo, kWordOberSolo,
    kWordSuitUnter, kWordSuitUnter, kWordSuitUnter,     kWordSuitUnter, kWordSuitOber,
    kWordSuitOber,  kWordSuitOber,  kWordSuitOber,      kWordNoTrumps,  kWordUnterKing,
    kWordOberUnter, kWordUnterOber, kWordKingSolo,      kWordOberUnterKing};

} // namespace

GameTypeWord PreviewGameWord(int command) {
    return command >= 1601 && command <= 1624 ? kPreviewWords[command - 1601] : 0;
}

GameType PreviewGameTypeOf(int command) {
    // The suit items come four in a row: 1601 to 1608 and 1611 to 1618.
    const int n = command - 1601;
    const bool suitItem = (n >= 0 && n < 8) || (n >= 10 && n < 18);
    return GameType{suitItem ? (n < 8 ? n : n - 10) % 4 : 4,
                    PreviewGameWord(command)};
}

// The preview items read as the table names the games, with the suit names of the moment.
void DoppelkopfTablePane::NamePreviewItems(HMENU menu) {
    for (int id = 1601; id <= 1624; ++id) {
        const GameType type = PreviewGameTypeOf(id);
        char name[kStringBufferSize] = {};
        GetGameTypeName(name, type.word, type.trumpSuit);
        MENUITEMINFOA item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING;
        item.dwTypeData = name;
        SetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &item);
    }
}

void DoppelkopfTablePane::UpdateMenus() {
    HMENU menu = gMainWindow ? GetMenu(gMainWindow) : nullptr;
    auto* game = Doppelkopf();
    if (!menu || !settings)
        return;
    auto enable = [&](int id, bool on) { SetMenuItemEnabled(menu, id, on); };
    auto range = [&](int first, int last, bool on) {
        for (int id = first; id <= last; ++id)
            enable(id, on);
    };
    if (phase == TablePhase::kLeaving) {
        range(1201, 1211, false);
        range(1402, 1414, false);
        return;
    }
    NamePreviewItems(menu);
    const bool choosing = phase == TablePhase::kDeal || phase == TablePhase::kBidding;
    const std::uint32_t allowed = Options() ? Options()->allowedGames : 0;
    for (int id = 1601; id <= 1624; ++id)
        enable(id, choosing && (allowed & PreviewGameWord(id)) != 0);
    const bool playing = phase == TablePhase::kPlay;
    enable(1407, playing);
    ComputerPlayer* player = game ? game->player : nullptr;
    enable(1308, playing && !trickWaiting && player && player->CanShowDiamondAces(0));
    enable(1309, playing && !trickWaiting && player && player->CanShowSpecialPair(0));
    enable(kSkatSmallCardsItem, true);
    if (phase == TablePhase::kRoom) {
        enable(1201, false);
        range(1204, 1210, false);
        range(1403, 1414, false);
        enable(1211, true);
        range(1301, 1306, false);
        return;
    }
    enable(1405, true);
    enable(1210, gStoryMode != 0);
    enable(1211, gStoryMode != 0);
    range(1301, 1306, false);
    if (gStoryMode && (settings->body.pubState[1] & kHousePartyAnnouncements) && player) {
        // The pub's rule: a wrong announcement loses, so every one is offered.
        const bool reParty = player->seats[0].inDeclarerParty != 0;
        enable(1301, !reParty);
        enable(1302, reParty);
        range(1303, 1306, true);
    } else if (playing && player && Options() && Options()->announcementsOn) {
        // Items 1301 to 1306 are the kinds 0 (Contra) to 5 (Schwarz); the game says which of
        // them the human's party may still make.
        for (int kind = 0; kind <= 5; ++kind)
            enable(1301 + kind, game->IsAnnouncementOpen(0, kind));
    }
    FourPlayerTablePane::UpdateMenus();
}
