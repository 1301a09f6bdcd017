#pragma once

#include <string>

#include "generator/synthetic_random.h"

namespace kelvaro {

// Names and places of a synthetic league, in the ANSI character set
// (Windows-1252) the tables hold in memory; some carry letters beyond ASCII
// ("Müller", "Jørgensen") so that the code page conversion is exercised.

struct PersonName {
  std::string firstname;
  std::string name;
  bool male = true;
};

PersonName RandomPersonName(SyntheticRandom& random);

// The club's home alley on most days, another one now and then.
std::string RandomFacility(SyntheticRandom& random);
std::string RandomLane(SyntheticRandom& random);

}  // namespace kelvaro
