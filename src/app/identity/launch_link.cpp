/*
 * Keeps one launch link for the whole process, empty until SetLaunchLink replaces it.
 */
#include "app/identity/launch_link.h"

#include <utility>

namespace app {

namespace {
std::string& Link() {
  static std::string link;
  return link;
}
}  // namespace

void SetLaunchLink(std::string link) {
  Link() = std::move(link);
}

const std::string& LaunchLink() {
  return Link();
}

}  // namespace app
