/*
 * Builds the small controls of the consent dialogs out of engine objects: a switch row, a text box
 * and a link button, plus helpers to find the canvas and record an address to open. A tap on a
 * switch goes from its button to Toggle, which flips the value, redraws and then notifies
 * onValueChanged.
 */
#include "consent/consent_widgets.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "kit/nimbo_logger.h"
#include "kit/service_trace.h"
#include "popups/popup_parts.h"

namespace NimboUserConsent {

namespace {
constexpr engine::Vector2 kTrack{72, 36};
constexpr engine::Color kOn = engine::Color::FromHex(0x5cb85c);
constexpr engine::Color kOff = engine::Color::FromHex(0xb9a89a);
}  // namespace

void ConsentSwitch::SetIsOnWithoutNotify(bool value) {
  isOn = value;
  ShowValue();
}

// The picture is updated before the callback, so a handler already sees the new state on screen.
void ConsentSwitch::Toggle() {
  isOn = !isOn;
  ShowValue();
  if (onValueChanged) onValueChanged(isOn);
}

void ConsentSwitch::ShowValue() {
  if (track) track->color = isOn ? kOn : kOff;
  // The knob's centre stops half a track height from the end: 72 / 2 - 36 / 2 = 18, so it sits at
  // 18 when on and -18 when off.
  if (knob)
    knob->transform().localPosition.x = isOn ? kTrack.x / 2 - kTrack.y / 2 : -kTrack.x / 2 + kTrack.y / 2;
}

ConsentSwitch* AddConsentSwitch(const char* name, engine::Transform& parent, const std::string& caption,
                                engine::Vector2 at, float width) {
  engine::GameObject* row = game::AddChild(name, parent, at);
  engine::Text* label = popups::AddLabel("Caption", row->transform(), caption, 24, {-kTrack.x / 2 - 8, 0});
  label->bold = true;
  label->color = popups::kChocolate;
  label->outlineColor = engine::Color::clear();
  label->alignment = engine::TextAlignment::Left;
  label->size = {width - kTrack.x - 24, 40};
  // Replaces the x given to AddLabel, so that the box starts at the row's left edge. For a width
  // of 400 the box is 304 wide with its centre at -48, reaching from -200 to 104; the track starts
  // at 128, leaving a gap of 24.
  label->transform().localPosition.x = -width / 2 + label->size.x / 2;
  // Named after its row ("AdsToggleSwitch"), so a tap can name it alone.
  std::string switchName = std::string(name) + "Switch";
  engine::Button* button = popups::AddPictureButton(switchName.c_str(), row->transform(), "", kTrack,
                                                    {width / 2 - kTrack.x / 2, 0}, {});
  auto* image = button->gameObject()->GetComponent<engine::Image>();
  // Half the height as radius gives the track round ends.
  image->cornerRadius = kTrack.y / 2;
  auto* toggle = row->AddComponent<ConsentSwitch>();
  toggle->track = image;
  // The knob is 30 across in a track 36 high, which leaves a rim of 3 above and below, and also at
  // the end where it rests.
  engine::Image* knob = game::AddImage("Knob", button->transform(), "", {kTrack.y - 6, kTrack.y - 6}, {0, 0});
  knob->color = engine::Color::white();
  knob->cornerRadius = (kTrack.y - 6) / 2;
  // Lets a tap on the knob reach the button beneath it.
  knob->raycastTarget = false;
  toggle->knob = knob;
  button->AddListener([toggle] { toggle->Toggle(); });
  // The knob was created in the middle; this moves it to its side and colours the track.
  toggle->ShowValue();
  return toggle;
}

engine::Text* AddTextBox(const char* name, engine::Transform& parent, const std::string& words,
                         float fontSize, engine::Vector2 at, engine::Vector2 size) {
  engine::Text* text = popups::AddLabel(name, parent, words, fontSize, at);
  text->size = size;
  text->alignment = engine::TextAlignment::Left;
  text->color = popups::kChocolate;
  text->outlineColor = engine::Color::clear();
  return text;
}

// An empty `onClick` gives a button without a listener. Button and label share one size, so the
// tap area matches the text box.
engine::Button* AddLinkButton(const char* name, engine::Transform& parent, const std::string& words,
                              float fontSize, engine::Vector2 at, engine::Vector2 size,
                              std::function<void()> onClick) {
  engine::GameObject* object = game::AddChild(name, parent, at);
  auto* button = object->AddComponent<engine::Button>();
  button->size = size;
  if (onClick) button->AddListener(std::move(onClick));
  engine::Text* text = popups::AddLabel("Label", object->transform(), words, fontSize, {0, 0});
  text->size = size;
  text->color = engine::Color::FromHex(0x2f6fb0);
  text->outlineColor = engine::Color::clear();
  return button;
}

engine::Transform* ActiveCanvas() {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  return canvas ? &canvas->transform() : nullptr;
}

void OpenAddress(const std::string& address) {
  NimboLogger::Log("###UserConsent: open " + address, true);
  NimboKit::TraceServiceCall(
      {{"event", "service"}, {"service", "browser"}, {"call", "openUrl"}, {"url", address}});
}

}  // namespace NimboUserConsent
