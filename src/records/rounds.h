#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// The one comparison of the rounds of games ("RNr"), used wherever games
// are grouped, ordered or matched by round.
//
// A stored round is a number when it is one or two digits after leading
// blanks and does not start with 0: "1", " 1" (dBase numbers are
// right-aligned, as other tools write them) and "10". Any other text ("01",
// "0", "", "1 ", "+1", "AB") names no round: it takes part in no round of
// the ranking and is shown as stored.

// The round's number, 1 to 99; 0 for a text that names no round.
int RoundNumber(std::string_view stored);

// Negative, 0 or positive as round a comes before, is the same as, or comes
// after round b. Texts of one or two digits go by their value, so that
// round 10 follows round 9; a text with a leading zero ("01", naming no
// round) is a group of its own right after the round of its value. Other
// texts ("", "AB") come last, by their bytes. Two texts are the same round
// when they name the same round number (" 1" and "1") or are equal.
int CompareRounds(std::string_view a, std::string_view b);

// The round as lists show it: its number ("1" for " 1"), any other text as
// stored.
std::string RoundText(std::string_view stored);

// Whether a typed search criterion finds a stored round: an empty text
// finds every game; digits after leading blanks, leading zeros allowed
// ("03", " 3"), find the round of their number; any text finds a round
// stored exactly as typed.
bool RoundMatches(std::string_view stored, std::string_view typed);

// A round as the game dialog takes it: one or two digits naming a round
// from 1 to 99, stored without leading blanks or zeros ("01" becomes "1");
// nothing for any other text.
std::optional<std::string> EnteredRound(std::string_view typed);

}  // namespace kelvaro
