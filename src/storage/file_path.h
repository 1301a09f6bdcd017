#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvaro {

// The system names its files the DOS way ("DATEN\\GAMES.DBF"). On this
// platform a name is looked up component by component, each component
// matched without regard to case when there is no exact match, so that files
// copied from a DOS disk ("daten/games.dbf") are found. Components that do
// not exist yet are kept as given. In a relative name '\\' separates
// components, as in the DOS names; an absolute path is a path of this
// system, where '\\' is an ordinary character of a file name.
std::string ResolvePath(std::string_view dosName);

// The entry of `folder` called `name`: the exact name when it exists, else
// the first whose name differs only in case, else the name as given. The
// folder is taken as it is.
std::filesystem::path FindInFolder(const std::filesystem::path& folder, std::string_view name);

// The file can be opened for reading and writing (it is opened and closed
// at once); a file that exists but cannot be opened that way counts as
// missing.
bool FileExists(std::string_view fileName);

}  // namespace kelvaro
