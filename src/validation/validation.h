#pragma once

#include <cstdint>
#include <string>

#include "records/game_table.h"
#include "records/walk_progress.h"

namespace kelvaro {

// What a run of Validate Database did.
struct ValidationResult {
  // Games whose stored score had another value than the computed one. A
  // score rewritten only in another form (" 70" as "70") is not counted.
  std::int32_t corrected = 0;
  // Why the run stopped before its end (the table could not be opened or
  // written), or empty.
  std::string error;

  bool Finished() const { return error.empty(); }
};

// Recomputes the score of every active game from its frames, in file order,
// and writes back, as a whole record, each game whose record that changes;
// deleted games are left as they are. The tables end as if every active game
// had been rewritten: the header's date of last change becomes today when
// there is one. A failed write stops the run: the record being written is
// put back as it was read, the table is closed, and the games before it stay
// corrected.
ValidationResult ValidateDatabase(GameTable& games, const WalkProgress& progress = {});

// "Database validated" and, on a line of its own, how many scores were
// corrected ("1.234 Score(s) corrected").
std::string ValidatedMessage(std::int32_t corrected);
// ValidatedMessage for a finished run; for one that stopped, why and how
// many scores were corrected before it.
std::string ValidationMessage(const ValidationResult& result);

}  // namespace kelvaro
