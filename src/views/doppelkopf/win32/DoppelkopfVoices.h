// What the seats of a Doppelkopf table say aloud: the answers before the first card
// ("Reservation" or "Pass", Yes or No to a required solo and to a solo, the card exchange and
// the answers to picking it up), the declared game as play starts and the announcements, each one
// recorded event in the seat's voice. The voices only read the controller the rounds ask; the table
// tells them when.
#pragma once

#include <functional>

class DoppelkopfController;
class DoppelkopfRounds;

class DoppelkopfVoices {
  public:
    // The events of the answers; the table's pauses between the seats go by them too.
    static constexpr int kPassSound = 1603;
    static constexpr int kReservationSound = 1604;
    static constexpr int kYesSound = 1640;
    static constexpr int kNoSound = 1641;
    static constexpr int kExchangeSound = 1648;

    // quiet: the table's idle sounds start counting afresh (around a spoken answer).
    DoppelkopfVoices(const DoppelkopfRounds& rounds, std::function<void()> quiet);

    void SayReservation(int seat) const;
    void SayRequiredSolo(int seat) const;
    void SaySolo(int seat) const;
    // A seat's answer in the question; value: the answer as the rounds tell it.
    void SayRoundAnswer(int question, int seat, int value) const;
    // The last count announcements of the play, each in its seat's voice.
    void SayAnnouncements(int count) const;
    // The game a computer seat declared, in its voice, as play starts (the normal game in no
    // seat's voice); the person's own game is not said.
    void SayGameStart() const;

  private:
    const DoppelkopfController* Game() const;
    void SayAnswer(int event, int seat) const;

    const DoppelkopfRounds& rounds;
    std::function<void()> quiet;
};
