/*
 * Keeps five lists of callbacks under shared subscription ids and plays them back when the engine
 * calls the matching event method. Sub adds an entry to each list under a single id, Unsub takes
 * that id out of all five, and each event method hands its list to Relay. The relay depth is
 * shared by the five lists, so Remove can tell when a pass is under way.
 */
#include "kit/routines/mono_events.h"

#include <string>

#include "engine/game_object.h"
#include "engine/world.h"
#include "kit/scene_search.h"

MonoEvents* MonoEvents::instance() {
  if (MonoEvents* recorded = _instance.get()) return recorded;
  if (!engine::World::Exists()) return nullptr;
  if (MonoEvents* found = NimboKit::FindActiveComponent<MonoEvents>()) {
    _instance = found;
    return found;
  }
  engine::GameObject* object = engine::GameObject::Create("MonoEvents");
  MonoEvents* created = object->AddComponent<MonoEvents>();
  object->name = "MonoEvents_" + std::to_string(object->GetInstanceID());
  engine::GameObject::DontDestroyOnLoad(object);
  _instance = created;
  return created;
}

MonoEvents::Subscription MonoEvents::Sub(Action update, Action fixedUpdate, BoolAction pause,
                                         BoolAction focus, Action quit) {
  Subscription id = nextSubscription_++;
  _update.push_back({id, std::move(update)});
  _fixedUpdate.push_back({id, std::move(fixedUpdate)});
  _pause.push_back({id, std::move(pause)});
  _focus.push_back({id, std::move(focus)});
  _applicationQuit.push_back({id, std::move(quit)});
  return id;
}

template <class F>
void MonoEvents::Remove(std::vector<Entry<F>>& list, Subscription subscription) {
  // Erasing during a pass would shift the indices Relay is walking, and the entry after the erased
  // one would be skipped.
  if (relayDepth_ > 0) {
    for (auto& entry : list) {
      if (entry.id == subscription) entry.action = nullptr;
    }
  } else {
    std::erase_if(list, [&](const Entry<F>& entry) { return entry.id == subscription; });
  }
}

void MonoEvents::Unsub(Subscription subscription) {
  Remove(_update, subscription);
  Remove(_fixedUpdate, subscription);
  Remove(_pause, subscription);
  Remove(_focus, subscription);
  Remove(_applicationQuit, subscription);
}

// Entries emptied during a pass are still counted until their own list is next relayed, as are
// empty callbacks given to Sub.
MonoEvents::Counts MonoEvents::counts() const {
  return {_update.size(), _fixedUpdate.size(), _pause.size(), _focus.size(), _applicationQuit.size()};
}

template <class F, class... Args>
void MonoEvents::Relay(std::vector<Entry<F>>& list, Args... args) {
  ++relayDepth_;
  for (size_t i = 0; i < list.size(); ++i) {
    F action = list[i].action;  // a copy: the callback may grow the list and move its entries
    if (action) action(args...);
  }
  --relayDepth_;
  // Walking backwards keeps the indices still to visit valid: when entry 1 of three is erased, old
  // entry 2 moves into its place and has already been checked.
  for (size_t i = list.size(); i-- > 0;) {
    if (!list[i].action) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void MonoEvents::Update() {
  Relay(_update);
}
void MonoEvents::FixedUpdate() {
  Relay(_fixedUpdate);
}
void MonoEvents::OnApplicationPause(bool paused) {
  Relay(_pause, paused);
}
void MonoEvents::OnApplicationFocus(bool focused) {
  Relay(_focus, focused);
}
void MonoEvents::OnApplicationQuit() {
  Relay(_applicationQuit);
}
