/*
 * Registers the command that builds the results website from the three tables. Parsing fills a
 * request with the folder, the title and the choice of days. The callback turns it into website
 * options, leaves the writing to PublishWebsite and prints the page counts and the start page from
 * the summary it returns.
 */
#include "cli/publish_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_context.h"
#include "cli/terminal_text.h"
#include "publish/made_time.h"
#include "publish/website.h"
#include "records/conventions.h"
#include "records/tables.h"

namespace kelvaro {
namespace {

struct PublishRequest {
  std::string folder;
  std::string title = kDefaultSiteTitle;
  bool allDays = false;
};

}  // namespace

void AddPublishCommand(CLI::App& app, CliContext& context) {
  CLI::App* publish = app.add_subcommand(
      "publish", "The results website (static HTML and one style sheet) into a folder, replacing the site Kelvaro wrote there before");
  auto request = std::make_shared<PublishRequest>();
  publish->add_option("DIR", request->folder, "The folder of the website (created when missing)")->required();
  // capture_default_str reads the title as it stands at this call, so the default must already be
  // in the request for the help to show it.
  publish->add_option("--title", request->title, "The title of the website")->capture_default_str()->type_name("TEXT");
  publish->add_flag("--all", request->allDays,
                    "A page for every competition day, not only for those of the ranked twelve months");
  publish->callback([&context, request] {
    context.RunOnTables([&](Tables& tables) {
      // The title is converted to the core's character set, while the folder is passed on as
      // typed. Date and time are read once, before any page is written.
      const WebsiteOptions options{FromTerminal(request->title), request->allDays, TodayText(), ClockTime()};
      const WebsiteSummary summary =
          PublishWebsite(LeagueTables{tables.Players(), tables.CompDays(), tables.Games()}, request->folder, options);
      context.Out() << "The website has " << summary.dayPages << " competition day pages and " << summary.playerPages
                    << " player pages; its start page is " << summary.index.string() << '\n';
    });
  });
}

}  // namespace kelvaro
