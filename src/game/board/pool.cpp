/*
 * Hands out inactive copies of a template and grows when none is free. Get restores the holder if
 * needed, drops references to destroyed copies, then searches on from _pointer, where the last
 * search stopped. A copy counts as taken only once its caller activates it, so two calls with no
 * activation between them return the same copy.
 */
#include "game/board/pool.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/resources.h"

namespace game {

namespace {

const engine::Vector3 kParked{-10000, -10000, -10000};

// The template's own object name: the last part of its resource name.
std::string TemplateObjectName(const std::string& resource) {
  size_t slash = resource.rfind('/');
  return slash == std::string::npos ? resource : resource.substr(slash + 1);
}

}  // namespace

Pool::Pool(std::string original, int32_t initialSize)
    : m_Original(std::move(original)), initialSize_(std::max(initialSize, 0)) {
  EnsureHolder();
}

void Pool::EnsureHolder() {
  if (_parent) return;
  _pool.clear();
  _pointer = 0;
  std::string name = "Pool_" + TemplateObjectName(m_Original) + "_" +
                     std::to_string(engine::Random::Shared().Range(0, 10000));
  _parent = engine::GameObject::Create(name);
  engine::GameObject::DontDestroyOnLoad(_parent.get());
  for (int32_t k = 0; k < initialSize_; ++k) CreateCopy();
}

engine::GameObject* Pool::CreateCopy() {
  engine::GameObject* copy = engine::Resources::Instantiate(m_Original, &_parent->transform());
  if (!copy) return nullptr;
  copy->name = TemplateObjectName(m_Original);
  copy->transform().SetPosition(kParked);
  copy->SetActive(false);
  _pool.emplace_back(copy);
  // Points at the new copy, so Get can return it without another search.
  _pointer = static_cast<int32_t>(_pool.size()) - 1;
  return copy;
}

engine::GameObject* Pool::Get() {
  EnsureHolder();
  std::erase_if(_pool, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
  _pointerIncrement = 0;
  if (_pool.empty() && !CreateCopy()) return nullptr;
  auto size = static_cast<int32_t>(_pool.size());
  if (_pointer >= size) _pointer = 0;
  while (_pool[static_cast<size_t>(_pointer)]->activeSelf()) {
    _pointer = (_pointer + 1) % size;
    // A full round found no free copy, so the pool grows by one. With three active copies and
    // _pointer at 2, the walk visits 2, 0 and 1, then CreateCopy sets _pointer to 3.
    if (++_pointerIncrement >= size) {
      if (!CreateCopy()) return nullptr;
      break;
    }
  }
  return _pool[static_cast<size_t>(_pointer)].get();
}

void Pool::FreeAll() {
  for (auto& copy : _pool) {
    if (copy) copy->SetActive(false);
  }
}

void Pool::Dispose() {
  for (auto& copy : _pool) {
    if (copy) engine::GameObject::Destroy(copy.get());
  }
  _pool.clear();
  _pointer = 0;
}

}  // namespace game
