#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// The system names its files the DOS way ("DATEN\\GAMES.DBF"). On this
// platform a name is looked up component by component, with '\\' taken as
// a separator and each component matched without regard to case when there
// is no exact match, so that files copied from a DOS disk ("daten/games.dbf")
// are found. Components that do not exist yet are kept as given.
std::string ResolvePath(std::string_view dosName);

// The file can be opened for reading and writing (it is opened and closed
// at once); a file that exists but cannot be opened that way counts as
// missing.
bool FileExists(std::string_view fileName);

}  // namespace kelvaro
