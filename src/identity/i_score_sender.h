#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace identity {

using CustomStats = std::vector<std::pair<std::string, std::string>>;  // in the order given

// Turns each level result into one report request to the partner backend.
class IScoreSender {
 public:
  virtual ~IScoreSender() = default;
  virtual void Init() = 0;
  virtual void OnApplicationPause(bool pause) = 0;
  virtual void SubmitScore(int32_t score, bool isNewRecord) = 0;
  virtual void SubmitAmount(int32_t amount, bool isNewRecord) = 0;
  virtual void SubmitScoreAmount(int32_t score, int32_t amount, bool isNewRecord) = 0;
  virtual void SubmitCustomStats(const CustomStats& stats, bool isNewRecord) = 0;
  virtual void SubmitScoreCooldown(int32_t score, bool isNewRecord) = 0;
  virtual void SubmitAmountCooldown(int32_t amount, bool isNewRecord) = 0;
  virtual void SubmitScoreCooldownForced(bool isNewRecord) = 0;
  virtual void SubmitScoreAmountCooldownForced(int32_t amount, bool isNewRecord) = 0;
};

}  // namespace identity
