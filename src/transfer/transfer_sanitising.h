#pragma once

#include <optional>

#include "transfer/transfer_file.h"

namespace kelvaro {

// Puts what a transfer file carries into a form that every dBase reader
// reads, before it is imported. Old installations may have written values
// that other readers refuse (dbfread stops at the first impossible date),
// so a file is not refused for them; only a competition day whose date is
// not a date of the calendar (eight digits YYYYMMDD) leaves nothing
// sensible to store, and makes the file damaged (nothing). Otherwise the
// number of values it changed:
//   - a date of birth that is not DD.MM.YYYY of a calendar date: empty;
//   - a round that is not one or two digits (after leading blanks): empty,
//     so that it takes part in no round;
//   - a score that is not digits: the score computed from the frames;
//   - a control byte (0x01-0x1F, 0x7F; 0x1A ends a file for some readers)
//     in a text: a blank.
// The record numbers are left alone: the import replaces them.
std::optional<int> SanitiseTransferContents(TransferContents& contents);

}  // namespace kelvaro
