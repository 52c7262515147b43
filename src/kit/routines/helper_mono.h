#pragma once

#include "kit/singleton_mono.h"

// Hosts the routines that Coroutines starts for code that is not a component.
class HelperMono : public SingletonMono<HelperMono> {
 public:
  static constexpr const char* kName = "HelperMono";
};
