/*
 * Draws the people, alleys and lanes of a synthetic league from fixed lists. The public functions
 * take their random numbers from the caller's generator, and Pick turns one draw into a list entry
 * converted to the tables' character set. The result depends on the order of the draws and on the
 * length and order of the lists, so a change to either gives different leagues for the same seed.
 */
#include "generator/league_names.h"

#include <array>
#include <string_view>

namespace kelvaro {
namespace {

// The lists are written in UTF-8 here and handed out in Windows-1252. They
// use only letters up to U+00FF, which Windows-1252 holds at the same code.
std::string Windows1252FromUtf8(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // A byte of the form 110xxxxx opens a two-byte sequence; the bounds test keeps a cut-off one
    // from reading past the end.
    if ((byte & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[++i]);
      // Five bits of the first byte and six of the second make the code: "ü" is C3 BC, which gives
      // 0xC0 | 0x3C = 0xFC.
      text += static_cast<char>(((byte & 0x1F) << 6) | (next & 0x3F));
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text;
}

// N comes from the list itself, so the index always fits the array.
template <std::size_t N>
std::string Pick(SyntheticRandom& random, const std::array<std::string_view, N>& list) {
  return Windows1252FromUtf8(list[random.Below(N)]);
}

// The size must match the number of names: with too few, the rest of the array would be empty
// strings, and some players would be drawn without a first name.
constexpr std::array<std::string_view, 40> kMaleFirstnames = {
    "Anton",  "Bernd",   "Björn",  "Christian", "Daniel",  "Dieter", "Erik",   "François", "Frank",  "Georg",
    "Günter", "Hans",    "Jan",    "Jens",      "Jörg",    "José",   "Jürgen", "Karl",     "Klaus",  "Lars",
    "Luca",   "Lukas",   "Markus", "Martin",    "Mats",    "Michael", "Niklas", "Olaf",    "Ole",    "Peter",
    "Piotr",  "Rainer",  "René",   "Sören",     "Stefan",  "Thomas", "Tobias", "Uwe",      "Werner", "Wolfgang"};

constexpr std::array<std::string_view, 40> kFemaleFirstnames = {
    "Anna",   "Åsa",     "Bärbel",  "Birgit",  "Chloé",  "Claudia", "Doris",  "Elke",    "Eva",    "Franziska",
    "Gabriele", "Heike", "Hélène",  "Ines",    "Inès",   "Ingrid",  "Jördis", "Julia",   "Karin",  "Katrin",
    "Laura",  "Lena",    "Maria",   "Marit",   "Monika", "Nicole",  "Petra",  "Renate",  "Sabine", "Sandra",
    "Silke",  "Sophie",  "Susanne", "Tanja",   "Ursula", "Ute",     "Vera",   "Wiebke",  "Zoë",    "Greta"};

constexpr std::array<std::string_view, 60> kFamilyNames = {
    "Müller",  "Schmidt",  "Schneider", "Fischer", "Weber",     "Meyer",   "Wagner",    "Becker",  "Schulz",
    "Hoffmann", "Schäfer", "Koch",      "Bauer",   "Richter",   "Klein",   "Wolf",      "Schröder", "Neumann",
    "Schwarz", "Zimmermann", "Braun",   "Krüger",  "Hofmann",   "Hartmann", "Lange",    "Schmitt", "Werner",
    "Krause",  "Meier",    "Lehmann",   "Jørgensen", "Sørensen", "Nielsen", "Hansen",   "Larsen",  "Andersson",
    "Öberg",   "Lindström", "Dubois",   "Lefèvre", "García",    "Muñoz",   "Berger",    "Brandt",  "Vogel",
    "Fuchs",   "Jäger",    "Groß",      "Köhler",  "König",     "Peters",  "Scholz",    "Möller",  "Keller",
    "Frank",   "Graf",     "Roth",      "Beck",    "Lorenz",    "Baumann"};

constexpr std::array<std::string_view, 4> kAwayFacilities = {"Strike Arena", "Bowlingtreff Süd", "Bowling am Stadtpark",
                                                             "Sportpark Nord"};

constexpr std::array<std::string_view, 6> kLanes = {"1-2", "3-4", "5-6", "7-8", "9-10", "11-12"};

}  // namespace

// One draw each for sex, first name and family name, in separate statements so that their order is
// fixed.
PersonName RandomPersonName(SyntheticRandom& random) {
  PersonName person;
  person.male = random.Chance(0.6);
  person.firstname = person.male ? Pick(random, kMaleFirstnames) : Pick(random, kFemaleFirstnames);
  person.name = Pick(random, kFamilyNames);
  return person;
}

std::string RandomFacility(SyntheticRandom& random) {
  // The second draw happens only for the one day in five away from home. The home alley is plain
  // ASCII and needs no conversion.
  return random.Chance(0.8) ? std::string("Bowlingcenter Am Rhein") : Pick(random, kAwayFacilities);
}

std::string RandomLane(SyntheticRandom& random) { return Pick(random, kLanes); }

}  // namespace kelvaro
