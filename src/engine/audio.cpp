/*
 * Passes sound requests from sources and the global listener to one replaceable backend, which by
 * default only records them. AudioSource decides whether a request counts (clip, mute, active
 * state) and remembers in playing_ whether a Stop is owed. The recording backend keeps two bounded
 * lists: the sounds started, and a timeline of every change.
 */
#include "engine/audio.h"

#include <algorithm>
#include <utility>

#include "engine/time.h"

namespace engine {

namespace {
// A function-local static is made on first use, so callers during static initialisation get a
// backend too.
std::shared_ptr<AudioBackend>& CurrentBackend() {
  static std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
  return backend;
}
}  // namespace

AudioBackend& AudioBackend::Current() {
  return *CurrentBackend();
}

// Null installs a fresh recording backend, which keeps the pointer non-null for Current() to
// dereference.
void AudioBackend::SetCurrent(std::shared_ptr<AudioBackend> backend) {
  CurrentBackend() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

// At 4096 entries the oldest 2048 go at once, so the costly shift of the vector happens rarely.
void NullAudioBackend::Record(Played played) {
  // Headless bots play for hours: only the most recent sounds are kept.
  if (played_.size() >= kMostRecorded) played_.erase(played_.begin(), played_.begin() + kMostRecorded / 2);
  played_.push_back(std::move(played));
}

void NullAudioBackend::Record(AudioEvent event) {
  if (timeline_.size() >= kMostEvents)
    timeline_.erase(timeline_.begin(), timeline_.begin() + kMostEvents / 2);
  // The time is stamped here, replacing whatever the caller left in the event.
  event.time = Time::unscaledTime();
  timeline_.push_back(std::move(event));
}

void NullAudioBackend::Play(const AudioSource& source) {
  Record(Played{source.clip, source.volume, source.loop});
  Record(AudioEvent{.kind = AudioEvent::Kind::Play,
                    .source = source.GetInstanceID(),
                    .clip = source.clip,
                    .volume = source.volume,
                    .loop = source.loop,
                    .followsListener = !source.ignoreListenerVolume});
}

void NullAudioBackend::PlayOneShot(const std::string& clip, float volume) {
  Record(Played{clip, volume, false});
  Record(AudioEvent{.kind = AudioEvent::Kind::OneShot, .clip = clip, .volume = volume});
}

void NullAudioBackend::Stop(const AudioSource& source) {
  Record(AudioEvent{.kind = AudioEvent::Kind::Stop, .source = source.GetInstanceID()});
}

void NullAudioBackend::SetSourceVolume(const AudioSource& source) {
  Record(AudioEvent{.kind = AudioEvent::Kind::Volume,
                    .source = source.GetInstanceID(),
                    .volume = source.volume,
                    .followsListener = !source.ignoreListenerVolume});
}

void NullAudioBackend::SetListenerVolume(float volume) {
  Record(AudioEvent{.kind = AudioEvent::Kind::Listener, .volume = volume});
}

void AudioSource::Play() {
  if (clip.empty() || !isActiveAndEnabled()) return;
  // Set even when muted: playing_ means that Play was accepted, not that the backend was told.
  playing_ = true;
  if (!mute) AudioBackend::Current().Play(*this);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  AudioBackend::Current().Stop(*this);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float oneShotVolume) {
  if (oneShotClip.empty() || mute || !isActiveAndEnabled()) return;
  // One-shots are scaled by the source's volume (0.5 * 0.8 gives 0.4) and leave playing_ alone, so
  // Stop does not reach them.
  AudioBackend::Current().PlayOneShot(oneShotClip, oneShotVolume * volume);
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  // An idle source needs no message, since the next Play hands over the stored volume.
  if (playing_) AudioBackend::Current().SetSourceVolume(*this);
}

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

// If OnDisable already stopped the sound, playing_ is false and this second Stop does nothing.
void AudioSource::OnDestroy() {
  Stop();
}

void AudioListener::SetVolume(float value) {
  volume_ = std::clamp(value, 0.0f, 1.0f);
  AudioBackend::Current().SetListenerVolume(volume_);
}

}  // namespace engine
