/*
 * Builds the settings row for choosing a language and the list that covers the panel while a
 * choice is open. The row's wide button carries a LanguageChangerButton and the arrow a
 * LanguageChangerDropdown. Arrow and cover both call Toggle, the options call Choose, and the list
 * object is shown or hidden only when the dropdown answers through onListShown.
 */
#include "popups/language_pickers.h"

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/render.h"
#include "localization/language_changers.h"
#include "localization/localizators.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"

namespace popups {

namespace {

using engine::Vector2;

constexpr Vector2 kNameButton{250, 64};
constexpr Vector2 kArrowButton{72, 64};
constexpr Vector2 kOption{176, 52};
constexpr int kOptionRows = 6;

// The list over the panel: a dimmed cover that closes it, and one button per language.
engine::GameObject* AddLanguageList(engine::Transform& panel, Vector2 panelSize,
                                    NimboLocalization::LanguageChangerDropdown& dropdown) {
  engine::GameObject* list = engine::GameObject::Create("LanguageList", &panel);
  engine::Button* cover =
      AddPictureButton("Cover", list->transform(), "", panelSize, {0, 0}, [&dropdown] { dropdown.Toggle(); });
  auto* shade = cover->gameObject()->GetComponent<engine::Image>();
  shade->color = engine::Color::FromHex(0x3b1024, 0.85f);
  shade->cornerRadius = 28;
  std::vector<std::string> names = NimboLocalization::EnabledLanguageNames();
  // Rounds up, so a part-filled column still counts: 13 names give (13 + 5) / 6 = 3 columns.
  int columns = (static_cast<int>(names.size()) + kOptionRows - 1) / kOptionRows;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    int column = i / kOptionRows, row = i % kOptionRows;
    // Centres the grid on the panel. Two columns sit at x -96 and 96, and six rows run from y 165
    // down to -165 in steps of 66.
    Vector2 at{(static_cast<float>(column) - (static_cast<float>(columns) - 1) / 2) * (kOption.x + 16),
               (static_cast<float>(kOptionRows) - 1) / 2 * (kOption.y + 14) -
                   static_cast<float>(row) * (kOption.y + 14)};
    std::string name = "Option " + std::to_string(i);
    // The button passes on its index in `names`, so Choose has to count the languages in this same
    // order.
    AddButton(name.c_str(), list->transform(), names[static_cast<size_t>(i)], at, kOption, kBlueButton,
              [&dropdown, i] {
                PlayCue("ButtonClickAudio");
                dropdown.Choose(i);
              });
  }
  list->SetActive(false);
  return list;
}

}  // namespace

void AddLanguagePickers(engine::Transform& panel, Vector2 panelSize, Vector2 at) {
  engine::GameObject* row = engine::GameObject::Create("LanguageRow", &panel);
  row->transform().localPosition = {at.x, at.y, 0};
  engine::Text* title = AddLabel("Title", row->transform(), PlayerText("txt_language"), 24, {0, 36});
  title->bold = true;
  NimboLocalization::LocalizeText(*title, "txt_language");

  // Centres the pair with a gap of 8: the name button spans -165 to 85, the arrow 93 to 165.
  float nameX = -kArrowButton.x / 2 - 4, arrowX = kNameButton.x / 2 + 4;
  engine::Button* name = AddButton("LanguageChangerButton", row->transform(), "", {nameX, -18}, kNameButton,
                                   kBlueButton, [] { PlayCue("ButtonClickAudio"); });
  auto* changer = name->gameObject()->AddComponent<NimboLocalization::LanguageChangerButton>();
  changer->_text = LabelOf(*name);

  // The handler is empty because the dropdown it must toggle can only be added once the button
  // exists; the listener follows below.
  engine::Button* arrow = AddButton("LanguageChangerDropdown", row->transform(), "▾", {arrowX, -18},
                                    kArrowButton, kOrangeButton, [] {});
  auto* dropdown = arrow->gameObject()->AddComponent<NimboLocalization::LanguageChangerDropdown>();
  engine::GameObject* list = AddLanguageList(panel, panelSize, *dropdown);
  // Holds a Ref because the callback may outlive the list.
  dropdown->onListShown = [list = engine::Ref<engine::GameObject>(list)](bool shown) {
    if (!list) return;
    list->transform().SetAsLastSibling();  // over everything else on the panel
    list->SetActive(shown);
  };
  arrow->AddListener([dropdown] {
    PlayCue("ButtonClickAudio");
    dropdown->Toggle();
  });
}

}  // namespace popups
