// A Doppelkopf table with the records a saved Doppelkopf game writes and reads, as the program
// holds them: four computer seats deal and play from the program's random numbers, and a test
// stops them at any moment a player can save at.
#pragma once

#include <memory>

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
    // From wherever the questions stand: play starts (true) or the deal ends without play.
    bool Settle() {
        const int phase = table->biddingPhase;
        if (phase == kDkPhaseThrowIn) {
            table->FinishReservations();
            return false;
        }
        if (phase == kDkPhaseExchange) {
            int partner = -1;
            table->FindExchangePartner(&partner);
            const int taken = table->StepBidding(0);
            if (taken == 2) {
                std::uint8_t cards[4] = {};
                int seat = -1;
                table->ExchangeCards(cards, &seat);
            } else if (taken == 3 && rules.exchangeRule != 1) {
                return false;
            }
        }
        table->FinishReservations();
        return table->playStarted != 0;
    }
    // The cards of the current trick from the one given on; false once the rest was claimed.
    bool PlayTrick(int from, int to) {
        if (from == 0)
            table->BeginTrick(true);
        const int leader = G().leader;
        char text[kNameTextSize];
        char second[kNameTextSize];
        for (int n = from; n < to; ++n) {
            const int seat = (leader + n) % 4;
            bool claim = false;
            for (int tries = 0; tries < 3 && !table->PlayComputerTurn(seat, text, second, &claim);
                 ++tries) {
            }
            table->RemoveHandCard(seat);
            if (table->restClaimed)
                return false;
        }
        return true;
    }
    void EndTrick() {
        bool changed = false;
        table->DoppelkopfController::EndTrick(&changed);
    }
    // The cards of the current trick so far.
    int CardsInTrick() {
        ComputerPlayer& g = G();
        if (g.trickNumber < 1 || g.trickNumber > kTrickCount)
            return 0;
        int cards = 0;
        for (std::int16_t card : g.tricks[g.trickNumber - 1].cards)
            cards += card != 0 ? 1 : 0;
        return cards;
    }
    // Plays from where play stands to the end of the game and books it.
    void PlayOut() {
        for (int guard = 0; guard <= kTrickCount && !table->IsGameDecided(); ++guard) {
            const int cards = CardsInTrick();
            if (cards == 4 || !PlayTrick(cards, 4))
                break;
            EndTrick();
        }
        table->EndGame(0, 1);
    }
    // A whole deal, as the director plays it.
    void PlayDeal() {
        Deal(4);
        table->StepBidding(0);
        if (Settle())
            PlayOut();
        else
            table->EndGame(0, 1);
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
