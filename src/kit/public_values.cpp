/*
 * Owns the three maps behind the templates in the header and the operations on them that need no
 * value type.
 */
#include "kit/public_values.h"

#include <stdexcept>

std::map<std::string, std::any>& PublicValues::_dict() {
  // A local static is built on first use, so initializers of other static objects may call in
  // whatever order they run.
  static std::map<std::string, std::any> values;
  return values;
}

std::map<std::string, std::any>& PublicValues::_dictDefaults() {
  static std::map<std::string, std::any> defaults;
  return defaults;
}

std::map<std::string, PublicValues::WrappedDelegate>& PublicValues::_delegateDict() {
  static std::map<std::string, WrappedDelegate> delegates;
  return delegates;
}

void PublicValues::Add(const std::string& key, WrappedDelegate callback) {
  // emplace does not replace an existing entry, so after the throw the first callback is still in
  // place.
  if (!_delegateDict().emplace(key, std::move(callback)).second)
    throw std::invalid_argument("PublicValues: a callback for '" + key + "' is already added");
}

bool PublicValues::HasKey(const std::string& key) {
  return _dict().count(key) > 0;
}

void PublicValues::Clear() {
  _dict().clear();
  _dictDefaults().clear();
  _delegateDict().clear();
}
