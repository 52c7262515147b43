#pragma once

#include <memory>
#include <string>

// A remote value that a run offline still reads as the last value the game got: every value
// read after the remote configuration updated is kept in the preference store under
// key + "_cached" (an int as an int, a float as a float, a switch as 1 or 0, a text as a
// string). Reading gives, in this order: the value taken since the update; the updated value
// (taken now); the cached value; the default. A local override wins over all of these and is
// not cached. T is int, float, bool or std::string.
//
// Made, it starts a routine (through Coroutines, so a world must exist for it) that a frame
// later looks every 0.15 s of game time whether the remote configuration has updated, and then
// caches the new value.
template <class T>
class FirebaseRemoteCachedValue {
 public:
  static constexpr float kCheckSeconds = 0.15f;

  FirebaseRemoteCachedValue(std::string key, T defValue);

  T Value();
  bool IsSet() const { return state_->IsSet; }
  const std::string& key() const { return state_->_key; }
  std::string CacheKey() const { return state_->_key + "_cached"; }

  struct State {
    std::string _key;
    T _defValue;
    T _value;
    bool IsSet = false;  // _value holds the updated value
  };

 private:
  // Shared with the update routine, which ends by itself once the value is gone.
  std::shared_ptr<State> state_;
};

extern template class FirebaseRemoteCachedValue<int>;
extern template class FirebaseRemoteCachedValue<float>;
extern template class FirebaseRemoteCachedValue<bool>;
extern template class FirebaseRemoteCachedValue<std::string>;
