// A Skat table bound to its own game document, with the records a saved game writes and reads,
// played headless in the table's order (the deal, the computer auction, the declaration, card
// by card, the end of each trick, the scoring). The cursor says which step comes next; a table
// read from a file goes on from the cursor of the table that saved it. Every card is checked
// against the follow rule written out in the Skat series.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SavedGameTable.h"
#include "document/GameDocument.h"
#include "games/skat/SkatAuction.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDocumentController.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatSeries.h"
#include "platform/Random.h"

namespace saved_skat {

enum class Step { kDeal, kAuction, kDeclare, kCard };

struct Cursor {
    Step step = Step::kDeal;
    int cardsInTrick = 0;
    int gamesEnded = 0;
    bool operator==(const Cursor&) const = default;
};

class SkatTable {
  public:
    explicit SkatTable(std::uint32_t seed) {
        settings = skat_hands::TableSettings(10, 10);
        settings.skatRamschOnPass = 1;
        settings.skatContraOn = 1;
        settings.cardDelay = 0;
        settings.grandOuvertValue = 36;
        settings.version = kSettingsVersion;
        settings.tableMode = 1;
        settings.seriesEnd = 1;
        HoldAsTheProgram(settings);
        header().phase = 0;
        document.Reset(&table, nullptr, nullptr, nullptr);
        SeedRandom(seed);
        table.AttachDocument(&settings, &document, 0);
        table.SetSeatKinds(1, 1, 1);
        document.SetGameKind(GameKind::kSkat);
        block.seriesMode = 1;
        block.participantCount = 3;
    }
    SkatTable(const SkatTable&) = delete;
    SkatTable& operator=(const SkatTable&) = delete;

    DocumentHeader& header() { return document.header; }
    SavedGameSet Set() {
        SavedGameSet set{&document.header, nullptr, &schafkopf, &rules, &block, &settings, &lists};
        set.skat = &table;
        return set;
    }
    // The phase the table pane stands in at the cursor.
    TablePhase Phase() const {
        switch (cursor.step) {
        case Step::kDeal:
            return listEnded ? TablePhase::kListOver
                   : cursor.gamesEnded ? TablePhase::kGameOver
                                       : TablePhase::kNoGame;
        case Step::kAuction:
        case Step::kDeclare:
            return TablePhase::kBidding;
        case Step::kCard:
            break;
        }
        return TablePhase::kPlay;
    }
    ByteImage Save() { return document.Encode(Set(), Phase()); }
    // Reads the file and commits it (with Shift); the cursor is the saving table's.
    ReadOutcome Open(const ByteImage& file, const Cursor& from, bool shift = true) {
        StagedGame staged;
        const ReadOutcome outcome = GameDocument::Decode(file, Set(), &staged);
        if (outcome == ReadOutcome::kRead) {
            document.Commit(staged, Set(), shift, "Skat.dat");
            cursor = from;
            listEnded = header().phase == SavedTablePhase(TablePhase::kListOver);
        }
        return outcome;
    }

    // One step of the table. A claim is said at the start of the third trick of every suit
    // game or Grand by the seat after the leader; a list ends after every second game.
    void Step() {
        SkatDocumentController& c = table;
        SkatDealState& s = *c.dealState;
        switch (cursor.step) {
        case Step::kDeal:
            listEnded = false;
            c.NewDeal(false);
            cursor.step = Step::kAuction;
            return;
        case Step::kAuction:
            auctionOutcome = RunComputerAuction(c);
            cursor.step = Step::kDeclare;
            return;
        case Step::kDeclare:
            if (!c.DeclareGame(c.deck[30], c.deck[31], 0)) {
                c.ScoreGame(true, false);
                EndOfGame();
                return;
            }
            cursor.step = Step::kCard;
            cursor.cardsInTrick = 0;
            return;
        case Step::kCard:
            break;
        }
        if (cursor.cardsInTrick == 0) {
            if (c.IsGameOver()) {
                c.EndGame();
                EndOfGame();
                return;
            }
            c.BeginTurn(true);
            if (s.trickNumber == 3 && (s.gameType == kSkatSuitGame || s.gameType == kSkatGrand))
                c.RecordClaim(false, (s.trickLeader + 1) % 3);
        }
        const int seat = c.SeatToPlay();
        if (seat < 0) {
            // A trick already complete (a file read mid-trick may hold one): it ends now.
            c.CompleteTrick();
            cursor.cardsInTrick = 0;
            ++stalls;
            return;
        }
        const skat_series::Rules follow{s.gameType, s.workRecord.trumpSuit};
        const std::multiset<int> hand = skat_series::RecordCards(c, seat);
        const int leader = s.trickLeader;
        const int led = seat == leader ? 0 : FromSkatRankOrder(s.trickCards[leader]);
        std::uint8_t claim = 0;
        c.PlayComputerSeatCard(seat, &claim);
        const int card = FromSkatRankOrder(s.trickCards[seat]);
        if (!follow.IsLegal(hand, led, card))
            ++faults;
        cards.push_back(card);
        if (++cursor.cardsInTrick == 3) {
            c.CompleteTrick();
            cursor.cardsInTrick = 0;
        }
    }
    void Steps(int count) {
        for (int n = 0; n < count; ++n)
            Step();
    }

    SettingsBody settings{};
    SchafkopfOptions schafkopf{};
    DoppelkopfOptions rules{};
    SeriesBlock block{};
    DirectorLists lists;
    GameDocument document;
    SkatDocumentController table;
    Cursor cursor;
    bool listEnded = false;
    int auctionOutcome = 0; // the declarer the last auction gave, negative when all passed
    std::vector<int> cards; // every card played, in order
    int faults = 0;         // cards against the follow rule
    int stalls = 0;         // card steps that found the trick complete

  private:
    void EndOfGame() {
        cursor.step = Step::kDeal;
        ++cursor.gamesEnded;
        if (cursor.gamesEnded % 2 == 0) {
            table.NewGameList();
            listEnded = true;
        }
    }
};

// A table played from its seed for the given number of steps.
inline std::unique_ptr<SkatTable> PlayedTable(std::uint32_t seed, int steps) {
    auto table = std::make_unique<SkatTable>(seed);
    table->Steps(steps);
    return table;
}

// A read that was accepted: committed into a table of its own and played on through the end
// of its game and the next, with nothing but legal cards.
inline int PlayOnAcceptedFaults(StagedGame& staged, const Cursor& cursor) {
    SkatTable played(21);
    CommitGameFile(staged, played.Set(), true);
    // The table goes on where the file says: a file saved in play goes on at the saving
    // table's cursor; in another phase the table waits for the next deal.
    played.cursor = cursor;
    if (played.header().phase != SavedTablePhase(TablePhase::kPlay))
        played.cursor = Cursor{};
    played.Steps(120);
    return played.faults;
}

inline void PlayOnAccepted(StagedGame& staged, const Cursor& cursor, const std::string& what) {
    EXPECT_EQ(PlayOnAcceptedFaults(staged, cursor), 0) << what;
}

} // namespace saved_skat
