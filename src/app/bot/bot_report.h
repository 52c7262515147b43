#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/bot_summary.h"
#include "app/bot/bot_swaps.h"
#include "app/bot/png_file.h"

namespace app {

struct BotReportContext {
  BotPolicy policy = BotPolicy::Random;
  uint64_t seed = 1;
  int32_t games = 0;
  int32_t threads = 1;
};

// The designer's page: a Markdown table of every level asked for (missing ones named as such).
std::string BotReportMarkdown(const std::vector<BotLevelSummary>& summaries, const BotReportContext& context);
// The chart: win rate per level as bars on top, the three star score thresholds per level below.
RgbPicture BotReportChart(const std::vector<BotLevelSummary>& summaries);
// Writes DIR/report.md and DIR/winrate.png, making DIR when needed; an error message on failure.
std::optional<std::string> WriteBotReport(const std::filesystem::path& folder,
                                          const std::vector<BotLevelSummary>& summaries,
                                          const BotReportContext& context);

}  // namespace app
