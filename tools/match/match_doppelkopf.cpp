// The duplicate match of the Doppelkopf computer player (scripts/match.sh). A game scores the
// tested seat's game points (a soloist's threefold).
#include "match/MatchProgram.h"

int main(int argc, char** argv) {
    return duplicate::RunMatchProgram<duplicate::DoppelkopfMatch>(argc, argv, "doppelkopf_match",
                                                                  "doppelkopf-");
}
