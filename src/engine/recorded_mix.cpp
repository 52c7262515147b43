/*
 * Replays a recorded timeline offline: it renders sound up to an event's time, applies the event
 * to the SoundMix, and goes on to the next, so a change is heard from its own moment onwards.
 * Events must be in time order, since rendering never goes back. The peaks are read from the mix
 * after the tail.
 */
#include "engine/recorded_mix.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/resources.h"
#include "engine/sound_mix.h"

namespace engine {

namespace {

// Music loops for ever: after the last event, a recorded mix plays on only this long.
constexpr double kTailSeconds = 3;

// Failures are cached as well: a clip that cannot be found or read keeps its null pointer, so its
// file is tried once per render.
class ClipCache {
 public:
  std::shared_ptr<const SoundClip> Get(const std::string& name) {
    auto [at, added] = clips_.try_emplace(name);
    if (added) {
      if (auto path = Resources::SoundPath(name))
        if (auto clip = LoadWavClip(*path)) at->second = std::make_shared<const SoundClip>(std::move(*clip));
    }
    return at->second;
  }

 private:
  std::map<std::string, std::shared_ptr<const SoundClip>> clips_;
};

void Apply(SoundMix& mix, ClipCache& clips, const AudioEvent& event) {
  switch (event.kind) {
    case AudioEvent::Kind::Play:
      mix.Start(clips.Get(event.clip), event.volume, event.loop, event.followsListener, event.source);
      break;
    case AudioEvent::Kind::OneShot:
      // A one-shot ignores the event's own loop, listener and source fields and passes fixed
      // values instead.
      mix.Start(clips.Get(event.clip), event.volume, false, true, 0);
      break;
    case AudioEvent::Kind::Stop:
      mix.Stop(event.source);
      break;
    case AudioEvent::Kind::Volume:
      mix.SetVolume(event.source, event.volume, event.followsListener);
      break;
    case AudioEvent::Kind::Listener:
      mix.SetListenerVolume(event.volume);
      break;
  }
}

}  // namespace

RecordedMix RenderRecorded(const std::vector<AudioEvent>& timeline, int rate) {
  SoundMix mix(rate);
  ClipCache clips;
  std::vector<float> buffer;
  double start = timeline.empty() ? 0 : timeline.front().time;
  size_t rendered = 0;  // output frames so far
  auto renderUntil = [&](double seconds) {
    // Counted from the first event instead of adding up gaps, so rounding down does not
    // accumulate: at rate 22050, an event 0.5 s after the start falls on frame 11025. Events at
    // the same time render nothing between them.
    auto until = static_cast<size_t>(std::max(0.0, seconds - start) * rate);
    if (until <= rendered) return;
    buffer.resize(until - rendered);
    mix.Render(buffer);
    rendered = until;
  };
  for (const AudioEvent& event : timeline) {
    renderUntil(event.time);
    Apply(mix, clips, event);
  }
  // An empty timeline still renders the tail: 3 seconds, or 66150 frames at rate 22050.
  double end = (timeline.empty() ? 0 : timeline.back().time) + kTailSeconds;
  // The one-shots still sounding play out; looping music stops with the tail.
  renderUntil(end);
  return {.peak = mix.peak(), .rawPeak = mix.rawPeak(), .seconds = static_cast<double>(rendered) / rate};
}

}  // namespace engine
