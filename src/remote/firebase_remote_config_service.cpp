/*
 * Turns a dependency status into the name that the initializer puts in its error log. The views
 * point at literals, so they stay valid for the whole run.
 */
#include "remote/firebase_remote_config_service.h"

std::string_view ToName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enum. With no default case, compilers can warn when a new
  // status lacks a name.
  return "UnavailableOther";
}
