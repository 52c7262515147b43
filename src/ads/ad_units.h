#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_unit.h"

class AdNetworksManager;

namespace AdNetworks {

// The units of one format: a default unit and named custom units. Calls go to the default unit
// first, then to the custom units in order.
template <class T>
class AdUnits {
 public:
  std::shared_ptr<T> _adUnit = std::make_shared<T>();
  std::vector<std::shared_ptr<T>> _adUnitsCustom;

  // An empty name, or one no custom unit has, gives the default unit.
  T* GetAdUnit(const std::string& name) const {
    if (!name.empty()) {
      for (const std::shared_ptr<T>& unit : _adUnitsCustom)
        if (unit->name() == name) return unit.get();
    }
    return _adUnit.get();
  }
  void Initialize(bool consent, AdNetworksManager* manager) {
    ForEach([&](T& unit) { unit.Initialize(consent, manager); });
  }
  void Dispose() {
    ForEach([](T& unit) { unit.Dispose(); });
  }
  void CountersReset(bool isTotal) {
    ForEach([&](T& unit) { unit.CountersReset(isTotal); });
  }
  void SetNotReadyDebug(bool value) {
    ForEach([&](T& unit) { unit.isNotReadyDebug = value; });
  }
  bool isShowing() const {
    bool showing = false;
    ForEach([&](T& unit) { showing = showing || unit.loadStatus() == LoadStatus::showing; });
    return showing;
  }
  int countersShow() const {
    return Sum([](const T& unit) { return unit.counterShow; });
  }
  int countersShowTotal() const {
    return Sum([](const T& unit) { return unit.counterShowTotal(); });
  }
  int countersClick() const {
    return Sum([](const T& unit) { return unit.counterClick; });
  }
  int countersClickTotal() const {
    return Sum([](const T& unit) { return unit.counterClickTotal(); });
  }

  template <class F>
  void ForEach(F action) const {
    action(*_adUnit);
    for (const std::shared_ptr<T>& unit : _adUnitsCustom) action(*unit);
  }

 private:
  template <class F>
  int Sum(F value) const {
    int total = 0;
    ForEach([&](const T& unit) { total += value(unit); });
    return total;
  }
};

}  // namespace AdNetworks
