// A Doppelkopf table with the records a saved Doppelkopf game writes and reads, as the program
// holds them: four computer seats deal and play from the program's random numbers, and a test
// stops them at any moment a player can save at.
#pragma once

#include <memory>

#include "DoppelkopfComputerPlay.h"
#include "SavedGameTable.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "platform/Random.h"
#include "settings/OptionRecords.h"

struct DkTable {
    explicit DkTable(std::uint32_t seed, bool shortDeck = false) : clock(seed) {
        SeedRandom(seed);
        SetDoppelkopfOptionDefaults(&rules);
        rules.changedMark = 1; // as reading a saved game leaves it
        rules.withoutNines = shortDeck;
        rules.cardExchange = 1;
        rules.exchangeTrumpLimit = 3;
        rules.throwInAllowed = 1;
        rules.throwInKings = 4;
        rules.throwInNines = 4;
        rules.bockOn = 1;
        rules.bockEvents = 2 | 4 | 16 | 32;
        rules.bockGames = 2;
        rules.allowedGames = 0x1fff | kWordMarriage;
        SetSchafkopfOptionDefaults(&recordB);
        recordB.changedMark = 1;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        settings.individualStats = 1;
        settings.grandOuvertValue = 36;
        settings.version = kSettingsVersion;
        HoldAsTheProgram(settings);
        header = FreshDocumentHeader();
        header.phase = 4;
        SetHeaderGameKind(header, GameKind::kDoppelkopf);
        block.seriesMode = 1;
        block.participantCount = 3;
        table = std::make_unique<DoppelkopfController>();
        table->Init(&settings, &rules, true, true);
        const std::uint8_t kinds[4] = {1, 1, 1, 1};
        table->SetSeatKinds(kinds);
        table->listGames = 1;
        StartStopwatch(table.get());
    }

    SavedGameSet Set() {
        return {&header, nullptr, &recordB, &rules, &block, &settings, &lists, table.get()};
    }
    ByteImage Save() { return WriteGameFile(Set()); }
    ComputerPlayer& G() { return *table->player; }

    // A new deal and the first seats' reservations.
    void Deal(int seatsAsked) {
        table->NewDeal(false);
        for (int n = 0; n < seatsAsked; ++n)
            table->GetSeatReservation((table->dealer + 1 + n) % 4);
    }
    // The rest of the seats' reservations and the first step of the questions.
    void AskRest(int seatsAsked) {
        for (int n = seatsAsked; n < 4; ++n)
            table->GetSeatReservation((table->dealer + 1 + n) % 4);
        table->StepBidding(0);
    }
    bool Settle() { return dk_play::Settle(*table); }
    bool PlayTrick(int from, int to) { return dk_play::PlayTrick(*table, from, to); }
    void EndTrick() { dk_play::EndTrick(*table); }
    // Plays from where play stands to the end of the game and books it.
    void PlayOut() {
        dk_play::PlayToDecision(*table);
        table->EndGame();
    }
    // Deals until a deal's game starts, at most 20 deals (the ones nobody plays are booked).
    // The flag that play started stays from the last deal's game: each deal is asked anew.
    bool DealUntilPlayed() {
        for (int deal = 0; deal < 20; ++deal) {
            Deal(4);
            table->StepBidding(0);
            if (Settle())
                return true;
            table->EndGame();
        }
        return false;
    }
    // A whole deal, as the director plays it.
    void PlayDeal() {
        Deal(4);
        table->StepBidding(0);
        if (Settle())
            PlayOut();
        else
            table->EndGame();
    }

    series::Driver clock; // the fake clock the seats' play times read
    std::unique_ptr<DoppelkopfController> table;
    DoppelkopfOptions rules{};
    SchafkopfOptions recordB{};
    SettingsBody settings{};
    DocumentHeader header{};
    SeriesBlock block{};
    DirectorLists lists;
};

// Mid trick in the fourth trick (three ended) of a game some deal reaches, after a whole deal.
inline bool ReachDkMidTrick(DkTable& t) {
    t.PlayDeal();
    if (!t.DealUntilPlayed())
        return false;
    for (int trick = 0; trick < 3; ++trick) {
        if (!t.PlayTrick(0, 4))
            return false;
        t.EndTrick();
    }
    return t.PlayTrick(0, 2);
}
