#include "engine/object.h"

namespace engine {

namespace {
int64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<ObjectLife>()) {}

Object::~Object() {
  life_->alive = false;
}

}  // namespace engine
