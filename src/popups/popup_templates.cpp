/*
 * Ties popup names to the functions that build them, so that an opener needs only a name.
 * Registration stores builders and creates no objects; a builder runs when its template is
 * instantiated and gets the parent to build under. The banners share one builder and differ in
 * name, words and dimming.
 */
#include "popups/popup_templates.h"

#include "engine/game_object.h"
#include "engine/resources.h"
#include "popups/banner_popups.h"
#include "popups/booster_popups.h"
#include "popups/end_popups.h"
#include "popups/player_texts.h"
#include "popups/settings_popups.h"
#include "popups/transition.h"

namespace popups {

namespace {

// The lambda keeps the two pointers, not copies of the text, so pass string literals or constants
// that live as long as the program.
void RegisterBanner(const char* name, const char* wordsKey, bool dims) {
  engine::Resources::RegisterTemplate(name, [name, wordsKey, dims](engine::Transform* parent) {
    // The words are looked up at each build, so a text source set after registration still counts.
    return BuildBannerPopup(name, parent, PlayerText(wordsKey), dims);
  });
}

}  // namespace

void RegisterPopupTemplates() {
  engine::Resources::RegisterTemplate(kTargetPopup,
                                      [](engine::Transform* parent) { return BuildTargetPopup(parent); });
  RegisterBanner(kCompletedPopup, "txt_completed", true);
  RegisterBanner(kPlus5MovesPopup, "txt_plus_five_moves_banner", true);
  RegisterBanner(kAmazingPopup, "txt_amazing", false);
  RegisterBanner(kExcellentPopup, "txt_excellent", false);
  RegisterBanner(kGreatPopup, "txt_great", false);
  RegisterBanner(kNoMatchesPopup, "txt_no_more_matches", true);
  engine::Resources::RegisterTemplate(kWinPopup,
                                      [](engine::Transform* parent) { return BuildWinPopup(parent); });
  engine::Resources::RegisterTemplate(kLosePopup,
                                      [](engine::Transform* parent) { return BuildLosePopup(parent); });
  engine::Resources::RegisterTemplate(kSettingsPopup,
                                      [](engine::Transform* parent) { return BuildSettingsPopup(parent); });
  RegisterBoosterPopupTemplates();
  RegisterTransitionTemplate();
}

// Kept by hand beside RegisterPopupTemplates: a popup registered there directly needs its name
// added here too.
std::vector<std::string> PopupTemplateNames() {
  std::vector<std::string> names = {kTargetPopup,    kCompletedPopup, kPlus5MovesPopup, kAmazingPopup,
                                    kExcellentPopup, kGreatPopup,     kWinPopup,        kLosePopup,
                                    kNoMatchesPopup, kSettingsPopup};
  for (std::string& name : BoosterPopupTemplateNames()) names.push_back(std::move(name));
  return names;
}

}  // namespace popups
