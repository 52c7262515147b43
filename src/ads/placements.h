#pragma once

#include <map>
#include <string>

// The placement text the mediation service gets with every show: the remote "max_placement"
// once the remote values arrived, with the custom placements after a "|".
class Placements {
 public:
  static constexpr const char* kInvalid = "max_placement_invalid";

  void Retrieve();
  bool isRetrieved() const { return _isRetrieved; }
  std::string Get() const;
  void AddPlacementCustom(const std::string& placement, std::string identifier);

 private:
  std::string _placementCurrent;
  bool _isRetrieved = false;
  std::map<std::string, std::string> _placementsCustom;
};
