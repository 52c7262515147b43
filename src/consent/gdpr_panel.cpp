/*
 * Fills the consent dialog, turns its two pages and hands the player's two answers to a callback.
 * ShowPanel stores the callback, activates the dialog, sets the texts and opens page 0; Accept
 * reads the switches, closes the dialog and then reports. The partner links arrive as one text,
 * which SetTexts cuts into lines, each a button that opens its address when tapped.
 */
#include "consent/gdpr_panel.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"

namespace NimboUserConsent {

void GdprLinkButton::Initilize(const std::string& text) {
  // Only the start is tested, and OnClick opens the whole text, so an address must stand alone on
  // its line.
  isLink = text.starts_with("https://") || text.starts_with("http://");
  if (t) t->text = text;
}

void GdprLinkButton::OnClick() {
  if (isLink && t) OpenAddress(t->text);
}

void GDPRPanel::ShowPanel(const GdprData& texts, std::function<void(bool, bool)> onConsent) {
  _onConsent = std::move(onConsent);
  gameObject()->SetActive(true);
  SetTexts(texts);
  SetPage(0);
}

void GDPRPanel::SetTexts(const GdprData& texts) {
  if (auto text = texts.GetString("main_text"); text && _textMain) _textMain->text = *text;
  if (auto text = texts.GetString("analytics_text"); text && _textAnalytics) _textAnalytics->text = *text;
  if (auto text = texts.GetString("ads_text"); text && _textAds) _textAds->text = *text;
  engine::GameObject* parent = _rectTransformParent.get();
  if (!parent) return;
  // One button per line, each time the dialog is shown.
  std::vector<engine::Transform*> old = parent->transform().children();
  for (engine::Transform* child : old) engine::GameObject::Destroy(child->gameObject());
  std::string links = texts.GetString("links_to_partners").value_or("");
  constexpr float kLineHeight = 23;
  float y = 260;
  for (size_t from = 0;;) {
    // Splits at "\n" and drops a trailing "\r". For example "a\r\n\r\nb" gives "a", an empty line
    // and "b" at y 260, 237 and 214; the empty piece still gets a button, which keeps the gap.
    size_t end = links.find('\n', from);
    std::string piece = links.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (!piece.empty() && piece.back() == '\r') piece.pop_back();
    engine::Button* button =
        AddLinkButton("LinkButton", parent->transform(), piece, 15, {0, y}, {440, kLineHeight}, {});
    auto* line = button->gameObject()->AddComponent<GdprLinkButton>();
    line->t = button->transform().Find("Label")->gameObject()->GetComponent<engine::Text>();
    line->Initilize(piece);
    if (!line->isLink) line->t->color = popups::kChocolate;
    button->AddListener([line] { line->OnClick(); });
    button->gameObject()->SetActive(true);
    y -= kLineHeight;
    if (end == std::string::npos) break;
    from = end + 1;
  }
}

void GDPRPanel::SetPage(int page) {
  if (_pageMain) _pageMain->SetActive(page == 0);
  if (_pageLinks) _pageLinks->SetActive(page != 0);
  if (_onPage) _onPage(page);
}

void GDPRPanel::Accept() {
  // A missing switch counts as a refusal.
  bool ads = _toggleAds && _toggleAds->isOn;
  bool analytics = _toggleAnalytics && _toggleAnalytics->isOn;
  // Taking the callback out of the member first makes a second Accept report nothing. A moved-from
  // std::function has no specified content, hence the explicit nullptr.
  auto onConsent = std::move(_onConsent);
  _onConsent = nullptr;
  if (auto* popup = gameObject()->GetComponent<popups::Popup>()) {
    popup->Close();
  } else {
    gameObject()->SetActive(false);
  }
  if (onConsent) onConsent(ads, analytics);
}

}  // namespace NimboUserConsent
