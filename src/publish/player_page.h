#pragma once

#include <string>
#include <vector>

#include "export/league_figures.h"
#include "records/player_table.h"

namespace kelvaro {

class Ranking;
struct RankEntry;
struct SiteContext;

// The page of one player: the statistics of the statistics dialog, the
// player's place in the ranking with its twelve counted days, the
// development chart with its figures, and every game of the player (latest
// first, the best and the worst marked). `ranking` is the league's, `rank`
// the player's entry in it.
std::string PlayerPage(const SiteContext& site, const PlayerEntry& player, PlayerFigures& figures,
                       const std::vector<NamedDay>& days, const Ranking& ranking, const RankEntry& rank);

}  // namespace kelvaro
