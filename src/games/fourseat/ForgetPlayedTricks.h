// A four-seat table that takes other seats before their first deal (a new pairing at the
// director's table) shows nothing the seats before played: no last trick, no cards played and
// no leader, as after a new deal.
#pragma once

class FourSeatController;

void ForgetPlayedTricks(FourSeatController& table);
