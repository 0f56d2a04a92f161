// Everything a dry run of the Skat table can change, to be put back byte for byte: the deal
// state, the whole computer player with its play logs' bytes, and the controller's run and
// play fields (seat kinds and strategy codes among them). The pane's helpers and the claim
// check's simulations play real moves between taking it and putting it back.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "platform/Handles.h"

class SkatPlaySnapshot {
  public:
    explicit SkatPlaySnapshot(SkatController& controller)
        : live(controller), state(*controller.dealState),
          player(*static_cast<SkatComputerPlayer*>(controller.player)),
          fallbacks(controller.playFallbacks) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(&controller.dealCopy);
        const auto* last = reinterpret_cast<const std::uint8_t*>(&controller.reservedBytes) +
                           sizeof controller.reservedBytes;
        run.assign(first, last);
        std::memcpy(seatKinds, controller.seatKinds, sizeof seatKinds);
        std::memcpy(strategyCodes, controller.strategyCodes, sizeof strategyCodes);
        conceded = controller.conceded;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Handle log = player.playLogs[seat];
            const std::int32_t size = GetHandleSize(log);
            if (log && size > 0)
                logs[seat].assign(static_cast<const std::uint8_t*>(log),
                                  static_cast<const std::uint8_t*>(log) + size);
        }
    }
    SkatPlaySnapshot(const SkatPlaySnapshot&) = delete;
    SkatPlaySnapshot& operator=(const SkatPlaySnapshot&) = delete;
    ~SkatPlaySnapshot() {
        // The copy shares the live play logs: it must not dispose of them.
        for (int seat = 0; seat < kSeatCount; ++seat) {
            player.playLogs[seat] = nullptr;
            player.seats[seat].playLog = nullptr;
        }
    }

    void Restore() {
        *live.dealState = state;
        auto& game = *static_cast<SkatComputerPlayer*>(live.player);
        game = player;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Handle log = game.playLogs[seat];
            if (log && GetHandleSize(log) == static_cast<std::int32_t>(logs[seat].size()))
                std::memcpy(log, logs[seat].data(), logs[seat].size());
        }
        std::memcpy(&live.dealCopy, run.data(), run.size());
        std::memcpy(live.seatKinds, seatKinds, sizeof seatKinds);
        std::memcpy(live.strategyCodes, strategyCodes, sizeof strategyCodes);
        live.conceded = conceded;
        live.playFallbacks = fallbacks;
    }

  private:
    SkatController& live;
    SkatDealState state;
    SkatComputerPlayer player;
    CardFallbackCounts fallbacks;
    std::vector<std::uint8_t> run;
    std::uint8_t seatKinds[kSkatSeats] = {};
    std::uint8_t strategyCodes[kSkatSeats] = {};
    std::uint8_t conceded = 0;
    std::vector<std::uint8_t> logs[kSeatCount];
};
