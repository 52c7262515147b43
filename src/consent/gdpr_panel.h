#pragma once

#include <functional>
#include <vector>

#include "consent/consent_widgets.h"
#include "consent/gdpr_data.h"
#include "engine/component.h"
#include "engine/object.h"

namespace NimboUserConsent {

// One line of the partner links; a tap opens it when it is an address.
class GdprLinkButton : public engine::Component {
 public:
  bool isLink = false;
  engine::Ref<engine::Text> t;
  void Initilize(const std::string& text);
  void OnClick();
};

// The in-house consent dialog ("GDPRPanel"): the main text with the advertising and analytics
// switches and "AcceptButton" on page 0, the partners' privacy links on page 1
// ("PartnersButton" turns to it, "BackButton" back).
class GDPRPanel : public engine::Component {
 public:
  engine::Ref<ConsentSwitch> _toggleAnalytics, _toggleAds;
  engine::Ref<engine::Text> _textMain, _textAnalytics, _textAds;
  engine::Ref<engine::GameObject> _rectTransformParent;  // holds the link buttons
  engine::Ref<engine::GameObject> _pageMain, _pageLinks;
  std::function<void(bool isAds, bool isAnalytics)> _onConsent;
  std::function<void(int page)> _onPage;

  void ShowPanel(const GdprData& texts, std::function<void(bool, bool)> onConsent);
  void SetTexts(const GdprData& texts);
  void SetPage(int page);
  void Accept();
};

}  // namespace NimboUserConsent
