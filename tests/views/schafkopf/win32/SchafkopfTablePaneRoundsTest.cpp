// The Schafkopf table's bidding as the player meets it, over many dealt hands: the person
// presses the buttons the table offers, and every pause, every spoken answer and every word on
// a name plate is taken down in order with the bidding's outcome. The trace is pinned: it was
// taken on the table that still walked the seats in its own round functions, and the table
// that asks its rounds gives the same, character for character.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "media/win32/SoundManager.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"
#include "views/schafkopf/win32/SchafkopfTableWin.h"
#include "views/win32/FourTableFixture.h"

namespace {

constexpr int kAnswerButtons[] = {
    kIPlayButton,  kNoButton,   kStockButton, kContinueButton,   kYesButton,       kAuctionNoButton,
    kWeiterButton, kGoodButton, kReadyButton, kSecretSoloButton, kFirstTrickButton};

class SchafkopfRoundsPaneTest : public FourTableTest {
  protected:
    void SetUp() override {
        FourTableTest::SetUp();
        // The pauses go into the trace where they fall.
        TableServices services = GetTableServices();
        services.waitTicks = [this](std::uint32_t ticks) {
            trace_ += "w" + std::to_string(ticks) + " ";
        };
        SetTableServices(services);
        savedDelay_ = gSettings->body.cardDelay;
        gSettings->body.cardDelay = 1; // a pause of n ticks is n card delays
        SetEventSoundObserver([this](int event, int seat) {
            trace_ += "s" + std::to_string(event) + "/" + std::to_string(seat) + " ";
        });
        SetBidWordObserver([this](int seat, const char* text) {
            trace_ += "p" + std::to_string(seat) + ":" + text + " ";
        });
    }
    void TearDown() override {
        SetEventSoundObserver(nullptr);
        SetBidWordObserver(nullptr);
        gSettings->body.cardDelay = savedDelay_;
        FourTableTest::TearDown();
    }

    bool Usable(int item) {
        HWND control = GetDlgItem(window_, item);
        return control && IsWindowVisible(control) && IsWindowEnabled(control);
    }

    // The person's game: a row of the list and a suit, at random.
    void ChooseGame(std::mt19937& random) {
        const auto rows = SendDlgItemMessageA(window_, kSoloTypesList, CB_GETCOUNT, 0, 0);
        if (rows > 0 && IsWindowEnabled(GetDlgItem(window_, kSoloTypesList))) {
            SendDlgItemMessageA(window_, kSoloTypesList, CB_SETCURSEL,
                                static_cast<WPARAM>(random() % rows), 0);
            pane_->DoCommand(kSoloTypesList);
        }
        const int suit = kDiamondButton + static_cast<int>(random() % 4);
        if (Usable(suit)) {
            CheckItem(window_, suit, true);
            pane_->DoCommand(suit);
        }
    }

    // One deal from the shuffle until play starts or the deal is void.
    void PlayDeal(std::uint32_t seed) {
        std::mt19937 random(seed);
        SchafkopfOptions options{};
        SetSchafkopfOptionDefaults(&options);
        options.partnershipMode = static_cast<std::int16_t>(random() % 3);
        options.allPassRule = static_cast<std::int16_t>(random() % 4);
        options.withPot = static_cast<std::int16_t>(random() % 2);
        options.withSuitSolo = static_cast<std::int16_t>(random() % 2);
        options.firstTrick = static_cast<std::int16_t>(random() % 2);
        options.toutGames = static_cast<std::int16_t>(random() % 2);
        options.requiredSolo = static_cast<std::int16_t>(random() % 2);
        options.requiredSoloCount = 1;
        options.allowedGames = 0x1FFF;
        // The table's start draws from the random numbers too.
        SeedRandom(static_cast<std::uint32_t>(random()));
        DoppelkopfOptions rules{};
        rules.seriesEnd = 1;
        auto game = std::make_unique<SchafkopfController>();
        ASSERT_TRUE(game->Init(&gSettings->body, &options, &rules, false));
        const std::uint8_t kinds[4] = {0, 1, 1, 1};
        game->SetSeatKinds(kinds);
        auto pane = std::make_unique<SchafkopfTableWin>();
        pane_ = pane.get();
        pane_->InitSchafkopf(game.get(), gSettings, window_, nullptr, 0, &panel_, 1);
        game->dealer = static_cast<int>(random() % 4);
        SeedRandom(static_cast<std::uint32_t>(random()));
        pane_->SetPhase(TablePhase::kDeal, 0);
        for (int step = 0; step < 30; ++step) {
            if (pane_->phase != TablePhase::kDeal && pane_->phase != TablePhase::kBidding)
                break;
            std::vector<int> usable;
            for (int item : kAnswerButtons)
                if (Usable(item))
                    usable.push_back(item);
            if (usable.empty())
                break;
            const int item = usable[random() % usable.size()];
            if (item == kReadyButton)
                ChooseGame(random);
            trace_ += "c" + std::to_string(item) + " ";
            pane_->DoCommand(item);
        }
        const SchafkopfComputerPlayer& g = *game->Game();
        trace_ += "| phase " + std::to_string(static_cast<int>(pane_->phase)) + " bids";
        for (int seat = 0; seat < 4; ++seat)
            trace_ += " " + std::to_string(game->bids[seat]);
        trace_ += " game " + std::to_string(g.gameType.word) + "/" +
                  std::to_string(g.gameType.trumpSuit) + " declarer " + std::to_string(g.declarer) +
                  " party " + std::to_string(g.partyLists[0]) + " called " +
                  std::to_string(g.calledSuit) + "\n";
        pane_->HideControls(0);
        pane_ = nullptr;
        pane.reset();
    }

    std::string trace_;
    SchafkopfTableWin* pane_ = nullptr;
    std::int16_t savedDelay_ = 0;
};

std::uint32_t Fnv(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

TEST_F(SchafkopfRoundsPaneTest, TheBiddingShowsAndSpeaksAsPinned) {
    std::mt19937 seeds(1040);
    int played = 0;
    for (int deal = 0; deal < 400; ++deal) {
        const std::size_t before = trace_.size();
        PlayDeal(seeds());
        played += trace_.find("| phase 3", before) != std::string::npos;
    }
    if (const char* path = std::getenv("SCHAFKOPF_ROUNDS_TRACE")) {
        if (FILE* file = std::fopen(path, "w")) {
            std::fputs(trace_.c_str(), file);
            std::fclose(file);
        }
    }
    EXPECT_GT(played, 100);
    EXPECT_EQ(Fnv(trace_), 2394675274u) << "trace of " << trace_.size() << " characters";
}

} // namespace
