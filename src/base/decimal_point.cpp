/*
 * Sets the numeric category of the C library's locale to "C" and leaves its other categories
 * alone.
 */
#include "base/decimal_point.h"

#include <clocale>

namespace kelvaro {

void KeepDecimalPoint() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace kelvaro
