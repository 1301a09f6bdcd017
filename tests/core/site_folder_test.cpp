// The folder of a results website: what Kelvaro replaces, removes and
// leaves alone, and what a failure leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "file_faults.h"
#include "publish/site_folder.h"
#include "storage/replacing_file.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempDir;

// The stream is a temporary and closes at the end of the statement, so the text is in the file
// before the next line reads it. The folder must exist already.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Writes a site of these files (each holding its name and the text) and
// moves it into place.
void Publish(const fs::path& folder, const std::vector<std::string>& files, const std::string& text) {
  // Without the Commit below, this object's destructor would drop what was written, so an
  // exception on the way leaves the folder's old pages in place.
  SiteFolder site(folder);
  site.CheckNames(files);
  // Name and text together show a later check both which page it reads and which publication wrote
  // it.
  for (const std::string& name : files) site.Write(name, name + " " + text);
  site.Commit();
}

// Gives the names in the order of the manifest and skips its lines starting with '#'. A missing
// manifest gives an empty list, since the stream then has no lines.
std::vector<std::string> Listed(const fs::path& folder) {
  std::vector<std::string> names;
  std::ifstream in(folder / SiteFolder::kManifest);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("#")) names.push_back(line);
  }
  return names;
}

// Catches FileError alone: another exception leaves this function and fails the test. The text for
// success differs from the messages looked for, so a missing error shows up in the comparison.
std::string MessageOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const FileError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(SiteFolder, AMissingFolderIsCreatedAndItsManifestListsTheFiles) {
  // The relative paths of these tests rely on TempDir making its own folder the current one.
  TempDir dir;
  Publish("club/site", {"index.html", "kelvaro.css"}, "one");
  EXPECT_EQ(ReadText("club/site/index.html"), "index.html one");
  EXPECT_EQ(Listed("club/site"), (std::vector<std::string>{"index.html", "kelvaro.css"}));
  // The staging folder holds the new pages until the moves and must be gone after a Commit.
  EXPECT_FALSE(fs::exists(fs::path("club/site") / SiteFolder::kStaging));
}

TEST(SiteFolder, ANewSiteReplacesAndRemovesOnlyTheFilesKelvaroWrote) {
  TempDir dir;
  Publish("site", {"index.html", "kelvaro.css", "day-95030001.html", "player-95010001.html"}, "one");
  WriteText("site/notes.txt", "mine");
  fs::create_directory("site/photos");
  WriteText("site/photos/team.jpg", "jpeg");

  Publish("site", {"index.html", "kelvaro.css", "day-95030002.html", "player-95010001.html"}, "two");
  EXPECT_EQ(ReadText("site/index.html"), "index.html two");
  EXPECT_EQ(ReadText("site/player-95010001.html"), "player-95010001.html two");
  EXPECT_EQ(ReadText("site/day-95030002.html"), "day-95030002.html two");
  // The old manifest names this page and the new site lacks it, so it is removed. The notes and
  // the photos were in no manifest and therefore stay.
  EXPECT_FALSE(fs::exists("site/day-95030001.html"));
  EXPECT_EQ(ReadText("site/notes.txt"), "mine");
  EXPECT_EQ(ReadText("site/photos/team.jpg"), "jpeg");
  // The manifest is sorted by name, not kept in the order in which the pages were written.
  EXPECT_EQ(Listed("site"),
            (std::vector<std::string>{"day-95030002.html", "index.html", "kelvaro.css", "player-95010001.html"}));
}

TEST(SiteFolder, AFailureBeforeTheMovesLeavesTheOldSiteAsItWas) {
  TempDir dir;
  Publish("site", {"index.html", "day-95030001.html"}, "old");
  // Kept as a whole text, so that a change in the lines Listed skips would be noticed as well.
  const std::string manifest = ReadText(fs::path("site") / SiteFolder::kManifest);
  {
    SiteFolder site("site");
    // These pages go to the staging folder. The end of the block destroys the site without a
    // Commit, which must remove that folder and touch nothing else.
    site.Write("index.html", "new");
    site.Write("day-95030002.html", "new");
    // The writing stops here (a full disk, a failed page): no Commit.
  }
  EXPECT_EQ(ReadText("site/index.html"), "index.html old");
  EXPECT_EQ(ReadText("site/day-95030001.html"), "day-95030001.html old");
  EXPECT_FALSE(fs::exists("site/day-95030002.html"));
  EXPECT_EQ(ReadText(fs::path("site") / SiteFolder::kManifest), manifest);
  EXPECT_FALSE(fs::exists(fs::path("site") / SiteFolder::kStaging));
}

TEST(SiteFolder, PagesThatDidNotReachTheDiskReplaceNothing) {
  TempDir dir;
  Publish("site", {"index.html", "day-95030001.html"}, "old");
  {
    // The rule sees each file call and decides its fate: an empty FileFault lets it through, one
    // with an error number makes it fail. It matches the sync of the staging folder itself, which
    // must come before the first move, or a power cut could leave moved pages without their
    // contents. The faults start after the old site is complete and end with the block.
    const testing::FileFaults faults([](int, const FileCall& call) {
      return call.kind == FileCall::Kind::Sync && call.path.ends_with(SiteFolder::kStaging) ? FileFault{EIO}
                                                                                            : FileFault{};
    });
    // The new site leaves out the day page, so this also checks that no old page is removed before
    // the sync has succeeded.
    const std::string message = MessageOf([] { Publish("site", {"index.html"}, "new"); });
    EXPECT_EQ(message,
              "Cannot write into the folder " + fs::absolute("site").string() + ": " + std::strerror(EIO) + ".");
  }
  EXPECT_EQ(ReadText("site/index.html"), "index.html old");
  EXPECT_EQ(ReadText("site/day-95030001.html"), "day-95030001.html old");
  EXPECT_EQ(Listed("site"), (std::vector<std::string>{"day-95030001.html", "index.html"}));
}

TEST(SiteFolder, AnOldPageThatCouldNotBeRemovedStaysListed) {
  TempDir dir;
  Publish("site", {"index.html", "day-95030001.html"}, "old");
  {
    // Only the removal of the outdated page fails; the new pages have their way into the folder
    // free.
    const testing::FileFaults faults([](int, const FileCall& call) {
      return call.kind == FileCall::Kind::Remove && call.path.ends_with("day-95030001.html") ? FileFault{EIO}
                                                                                             : FileFault{};
    });
    // Called without MessageOf: a page that cannot be removed must not raise an error, because the
    // new site is already in place by then.
    Publish("site", {"index.html"}, "new");
  }
  EXPECT_EQ(ReadText("site/index.html"), "index.html new");
  // The page is not part of the new site but stays in the manifest. Dropped from it, the file
  // would count as somebody else's, and a later site with that page would be refused.
  EXPECT_EQ(Listed("site"), (std::vector<std::string>{"day-95030001.html", "index.html"}));
  // The next site may write that page again, or remove it.
  Publish("site", {"index.html", "day-95030001.html"}, "newer");
  EXPECT_EQ(ReadText("site/day-95030001.html"), "day-95030001.html newer");
  Publish("site", {"index.html"}, "newest");
  EXPECT_FALSE(fs::exists("site/day-95030001.html"));
}

TEST(SiteFolder, AFileKelvaroDidNotWriteIsNeverReplaced) {
  TempDir dir;
  fs::create_directory("site");
  // There is no manifest yet, so nothing in this folder counts as written by Kelvaro, whatever its
  // name.
  WriteText("site/index.html", "the club's own start page");
  const std::string message = MessageOf([] { Publish("site", {"index.html", "kelvaro.css"}, "new"); });
  EXPECT_NE(message.find("holds index.html, which Kelvaro did not write"), std::string::npos) << message;
  EXPECT_EQ(ReadText("site/index.html"), "the club's own start page");
  // One foreign file stops the whole publication: the other page is not written either, although
  // its name is free.
  EXPECT_FALSE(fs::exists("site/kelvaro.css"));
  EXPECT_FALSE(fs::exists(fs::path("site") / SiteFolder::kManifest));
}

TEST(SiteFolder, AManifestListsNothingButSiteFilesForRemoval) {
  TempDir dir;
  fs::create_directory("site");
  // Lies beside the site folder, exactly where the manifest's "../outside.txt" leads.
  WriteText("outside.txt", "keep");
  WriteText("site/notes.txt", "keep");
  WriteText("site/day-1.html", "old page");
  // A manifest is a plain text that anyone can edit, so a name in it is not enough for a removal.
  // Of these four, only day-1.html also has the form of a page name; the paths and notes.txt are
  // passed over.
  WriteText(fs::path("site") / SiteFolder::kManifest, "../outside.txt\nnotes.txt\n/etc/hostname\nday-1.html\n");
  Publish("site", {"index.html"}, "new");
  EXPECT_EQ(ReadText("outside.txt"), "keep");
  EXPECT_EQ(ReadText("site/notes.txt"), "keep");
  EXPECT_FALSE(fs::exists("site/day-1.html"));
}

TEST(SiteFolder, RefusesAFileAFolderItCannotWriteAndASecondWriter) {
  TempDir dir;
  WriteText("site.html", "a file");
  EXPECT_NE(MessageOf([] { SiteFolder site("site.html"); }).find("is a file, not a folder"), std::string::npos);
  // The parent is a file, so creating the folder fails, unlike the case above, where the path
  // itself is the file.
  EXPECT_NE(MessageOf([] { SiteFolder site("site.html/inside"); }).find("Cannot create the folder"),
            std::string::npos);

  // Root may write into any folder of a disk, but not into /sys.
  fs::path readOnly = "/sys";
  if (::geteuid() != 0) {
    readOnly = "locked";
    fs::create_directory(readOnly);
    // Replaces the whole mode: the folder can be listed and entered, but no file can be created in
    // it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_NE(MessageOf([&] { SiteFolder site(readOnly); }).find("Cannot write into the folder " + readOnly.string()),
            std::string::npos);

  // Must stay alive while the second one is constructed, since its claim on the folder is what the
  // second one runs into, even within one process.
  SiteFolder first("site");
  EXPECT_NE(MessageOf([] { SiteFolder second("site"); }).find("Another Kelvaro is writing a website into"),
            std::string::npos);
}

TEST(ReplacingFile, TheOldFileStaysUntilTheNewOneIsComplete) {
  TempDir dir;
  WriteText("list.csv", "old");
  {
    // Writes go to a second, hidden file in the same folder. The end of the block without a Commit
    // has to delete that file again.
    ReplacingFile file("list.csv");
    file.Stream() << "new";
    EXPECT_EQ(ReadText("list.csv"), "old");
  }
  EXPECT_EQ(ReadText("list.csv"), "old");
  // A default directory_iterator is the end, so the distance is the number of entries, hidden ones
  // included.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);  // DATEN and list.csv
  ReplacingFile file("list.csv");
  file.Stream() << "new";
  file.Commit();
  EXPECT_EQ(ReadText("list.csv"), "new");
  // The new file takes the old one's place with its own permissions, and a private temporary file
  // would shut out other users, for example a web server.
  EXPECT_EQ(fs::status("list.csv").permissions() & fs::perms::others_read, fs::perms::others_read);
  // The missing folder is reported by the constructor, before there is a stream to write to.
  EXPECT_NE(MessageOf([] { ReplacingFile missing("no/such/folder/list.csv"); }).find("Cannot write no/such/folder/list.csv"),
            std::string::npos);
}

TEST(ReplacingFile, AFailureKeepsTheOldFileSaysWhyAndLeavesNoHiddenFile) {
  using Kind = FileCall::Kind;
  // One failing step of the replacement and the reason expected in the message. A disk that stores
  // fewer bytes than asked gives no error number, yet must be reported like ENOSPC.
  struct Case {
    Kind kind;
    FileFault fault;
    std::string cause;
  };
  const Case cases[] = {
      {Kind::Write, FileFault{ENOSPC}, "the disk is full"},
      // The disk fills up in the middle: one byte stored, then nothing.
      {Kind::Write, FileFault{0, 1}, "the disk is full"},
      {Kind::Sync, FileFault{EIO}, std::strerror(EIO)},
      {Kind::Rename, FileFault{EACCES}, std::strerror(EACCES)},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh folder, so a leftover of one cannot disturb the count of entries in
    // the next.
    TempDir dir;
    WriteText("list.csv", "old");
    // Set at the first call of the tested kind. That call gets the case's fault, and later ones of
    // the same kind store nothing: with FileFault{0, 1}, one byte of "new text" is stored and the
    // retry for the other seven makes no progress.
    bool stored = false;
    const testing::FileFaults faults([&](int, const FileCall& call) {
      if (call.kind != c.kind) return FileFault{};
      // A short write is followed by writes that store nothing.
      if (stored) return FileFault{0, 0};
      stored = true;
      return c.fault;
    });
    const std::string message = MessageOf([] {
      ReplacingFile file("list.csv");
      file.Stream() << "new text";
      file.Commit();
    });
    EXPECT_EQ(message, "Cannot write list.csv: " + c.cause + ".");
    EXPECT_EQ(ReadText("list.csv"), "old") << c.cause;
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2) << c.cause;  // DATEN, list.csv
  }
}

}  // namespace
}  // namespace kelvaro
