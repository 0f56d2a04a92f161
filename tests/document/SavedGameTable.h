// A Schafkopf table of the series harness with the records a saved game writes and reads, as
// the program holds them: the saved-game tests save from one and read into another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "SchafkopfSeries.h"
#include "document/SavedGameFile.h"
#include "records/DirectorLists.h"
#include "records/DocumentHeader.h"
#include "records/SeriesBlock.h"

// Where the harness leaves the settings at zero, the values the program always holds (a
// read game's settings are brought into these ranges).
inline void HoldAsTheProgram(SettingsBody& settings) {
    settings.cardSet = 1;
    settings.motive = 2;
    settings.storyMode = 2;
    const std::int32_t voices[6] = {1, 2, 3, 5, 1, 1};
    std::copy(std::begin(voices), std::end(voices), settings.playerVoices);
}

// A table with its records, as the program holds them.
struct Table {
    explicit Table(std::uint32_t seed, series::Options options = {}) : series(options, seed) {
        header = FreshDocumentHeader();
        header.phase = 4;
        SetHeaderGameKind(header, GameKind::kSchafkopf);
        series.replayEvery = 0;
        block.seriesMode = 1;
        block.participantCount = 3;
        series.options.changedMark = 1; // as reading a saved game leaves them
        series.settings.grandOuvertValue = 36;
        series.settings.version = kSettingsVersion;
        HoldAsTheProgram(series.settings);
    }
    SavedGameSet Set() {
        return {&header, series.table.get(), &series.options, &series.rules,
                &block,  &series.settings,   &lists};
    }
    ByteImage Save() { return WriteGameFile(Set()); }

    series::Series series;
    DocumentHeader header{};
    SeriesBlock block{};
    DirectorLists lists;
};

// Plays the running deal to its end as the director does, from wherever play stands: the cards
// still missing from the current trick, the tricks left, and the end of the game. Nothing
// happens before play has started.
inline void PlayOnToGameEnd(series::Series& s) {
    SchafkopfComputerPlayer& g = s.Game();
    if (g.trickNumber < 1)
        return;
    // Whether a trick begun before the saving led the called suit, by the reference's groups:
    // the trick under way counts once its leader has played.
    bool calledLed = false;
    for (int t = 0; t < g.trickNumber && t < kTrickCount; ++t) {
        const TrickRecord& trick = g.tricks[t];
        if (g.calledSuit >= 0 && trick.leader >= 0 && trick.leader < 4 &&
            trick.cards[trick.leader] != 0 && s.Ref().Group(trick.cards[trick.leader]) == g.calledSuit)
            calledLed = true;
    }
    const int perHand = g.GetCardsPerHand();
    for (int guard = 0; guard < kTrickCount && !s.table->IsGameDecided(); ++guard) {
        if (g.trickNumber < 1 || g.trickNumber > perHand)
            break;
        const TrickRecord& trick = g.tricks[g.trickNumber - 1];
        int played = 0;
        for (std::int16_t card : trick.cards)
            played += card != 0 ? 1 : 0;
        if (played == 0)
            s.PutAwayTrick();
        const int leader = g.leader;
        bool ledCalled = false;
        for (int n = played; n < 4; ++n)
            if (!s.PlayCard((leader + n) % 4, leader, calledLed, g.trickNumber == perHand,
                            &ledCalled))
                return;
        calledLed = calledLed || ledCalled;
        // The flow closed the trick with its last card.
    }
    s.table->EndGame();
}

// Starts play after the bidding the table has reached: the seats that have not bid yet from
// the seat after the dealer, one bidding step, the start of play. False when nobody plays.
inline bool FinishBidding(series::Series& s, int seatsBid) {
    for (int n = seatsBid; n < 4; ++n) {
        int suit = 0;
        s.table->EvaluateAndBid((s.table->dealer + 1 + n) % 4, &suit);
    }
    s.table->StepBidding(0);
    CopyGameType(&s.table->humanGameType, &s.Game().seats[0].bid);
    return s.table->StartPlay();
}

// Deals until the bidding of one has started: the first two seats after the dealer have bid.
inline void ReachBidding(Table& t) {
    series::Series& s = t.series;
    s.PlayDeal();
    s.table->NewDeal(false);
    s.table->bids[0] = 0;
    for (int n = 0; n < 2; ++n) {
        int suit = 0;
        s.table->EvaluateAndBid((s.table->dealer + 1 + n) % 4, &suit);
    }
}

// Mid trick in the second trick of a game that some seat plays.
inline bool ReachSchafkopfMidTrick(Table& t) {
    series::Series& s = t.series;
    s.PlayDeal();
    for (int deal = 0; deal < 20; ++deal) {
        s.table->NewDeal(false);
        s.table->bids[0] = 0;
        if (!FinishBidding(s, 0))
            continue;
        SchafkopfComputerPlayer& g = s.Game();
        for (int trick = 0; trick < 2; ++trick) {
            s.PutAwayTrick();
            const int leader = g.leader;
            bool ledCalled = false;
            // The first trick's last card closes it in the flow.
            for (int n = 0; n < (trick == 0 ? 4 : 2); ++n)
                if (!s.PlayCard((leader + n) % 4, leader, false, false, &ledCalled))
                    return false;
        }
        return true;
    }
    return false;
}

// Where a Schafkopf file of this machine's order holds its rules record: after the game list,
// the controller's two runs, the game object's block and its four play logs.
inline std::size_t RulesRecordAt(const ByteImage& file) {
    std::size_t at = 4 + kDocumentHeaderSize + 8;
    auto skipHandle = [&] {
        std::int32_t length = 0;
        std::memcpy(&length, file.data() + at, 4);
        at += 4 + static_cast<std::size_t>(length);
    };
    skipHandle();
    at += kFirstRunSize + kSecondRunSize + kSavedRegionSize;
    for (int seat = 0; seat < 4; ++seat)
        skipHandle();
    return at;
}
