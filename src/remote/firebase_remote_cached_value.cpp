/*
 * Keeps a remote value and its copy in the preference store in step. The constructor starts a
 * routine that waits for the update and caches the new value even if nobody reads it; Value() may
 * get there first and does the same through TakeUpdatedValue. Both work on one State, which the
 * routine holds weakly.
 */
#include "remote/firebase_remote_cached_value.h"

#include <type_traits>

#include "engine/player_prefs.h"
#include "engine/routine.h"
#include "kit/routines/coroutines.h"
#include "remote/firebase_remote_config_controller.h"

namespace {

// Gives "speed_cached" for the key "speed". It must match CacheKey() in the class, and a changed
// suffix would lose what players already have stored.
template <class T>
std::string CacheKeyOf(const typename FirebaseRemoteCachedValue<T>::State& state) {
  return state._key + "_cached";
}

// The type chosen here for each T must be the one ReadCache asks for; a switch goes in as 1 or 0
// and comes back as "not 0".
template <class T>
void WriteCache(const typename FirebaseRemoteCachedValue<T>::State& state) {
  const std::string key = CacheKeyOf<T>(state);
  if constexpr (std::is_same_v<T, int>) {
    engine::PlayerPrefs::SetInt(key, state._value);
  } else if constexpr (std::is_same_v<T, float>) {
    engine::PlayerPrefs::SetFloat(key, state._value);
  } else if constexpr (std::is_same_v<T, bool>) {
    engine::PlayerPrefs::SetInt(key, state._value ? 1 : 0);
  } else {
    engine::PlayerPrefs::SetString(key, state._value);
  }
}

template <class T>
T ReadCache(const typename FirebaseRemoteCachedValue<T>::State& state) {
  const std::string key = CacheKeyOf<T>(state);
  if constexpr (std::is_same_v<T, int>) {
    return engine::PlayerPrefs::GetInt(key, state._defValue);
  } else if constexpr (std::is_same_v<T, float>) {
    return engine::PlayerPrefs::GetFloat(key, state._defValue);
  } else if constexpr (std::is_same_v<T, bool>) {
    return engine::PlayerPrefs::GetInt(key, state._defValue ? 1 : 0) != 0;
  } else {
    return engine::PlayerPrefs::GetString(key, state._defValue);
  }
}

// A key the service does not know gives _defValue, and that is cached too, replacing an older
// cached value.
template <class T>
void TakeUpdatedValue(typename FirebaseRemoteCachedValue<T>::State& state) {
  state._value = FirebaseRemoteConfigController::GetValue<T>(state._key, state._defValue);
  // An override is for this run only.
  if (!FirebaseRemoteConfigController::HasLocalOverride(state._key)) WriteCache<T>(state);
}

template <class T>
engine::Routine UpdateWhenRemoteIs(std::weak_ptr<typename FirebaseRemoteCachedValue<T>::State> weak) {
  co_await engine::NextFrame{};
  while (!FirebaseRemoteConfigController::IsUpdated()) {
    // The weak pointer does not keep the state alive, so without this check the routine would go
    // on polling for a value that is gone.
    if (weak.expired()) co_return;
    co_await engine::WaitForSeconds{FirebaseRemoteCachedValue<T>::kCheckSeconds};
  }
  if (auto state = weak.lock()) TakeUpdatedValue<T>(*state);
}

}  // namespace

template <class T>
FirebaseRemoteCachedValue<T>::FirebaseRemoteCachedValue(std::string key, T defValue)
    : state_(std::make_shared<State>(State{std::move(key), defValue, defValue, false})) {
  Coroutines::StartCoroutine(UpdateWhenRemoteIs<T>(state_));
}

template <class T>
T FirebaseRemoteCachedValue<T>::Value() {
  State& state = *state_;
  // Once set, the value is fixed for the life of this object: later calls neither ask the
  // controller nor write the cache again.
  if (state.IsSet) return state._value;
  // Returns without setting IsSet, so a later call looks again once the overrides are cleared.
  if (FirebaseRemoteConfigController::HasLocalOverride(state._key))
    return FirebaseRemoteConfigController::GetValue<T>(state._key, state._defValue);
  if (FirebaseRemoteConfigController::IsUpdated()) {
    TakeUpdatedValue<T>(state);
    state.IsSet = true;
    return state._value;
  }
  if (engine::PlayerPrefs::HasKey(CacheKeyOf<T>(state))) return ReadCache<T>(state);
  return state._defValue;
}

// The member bodies live in this file, so a new T needs a line here and one in the header to link;
// it also needs its own branch in WriteCache and ReadCache unless it is stored as a string.
template class FirebaseRemoteCachedValue<int>;
template class FirebaseRemoteCachedValue<float>;
template class FirebaseRemoteCachedValue<bool>;
template class FirebaseRemoteCachedValue<std::string>;
