#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The state the session shows of the statistics: the report gate and its chosen sender, the
// sessions and the installation, the level timer, push messaging and crash reports.
nlohmann::ordered_json StatisticsStateJson();

}  // namespace app
