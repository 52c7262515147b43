#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

class AudioSource;

// Where sound goes: the SDL mixer in the window, or the recording null backend headless.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(const AudioSource& source) = 0;
  virtual void PlayOneShot(const std::string& clip, float volume) = 0;
  virtual void Stop(const AudioSource& source) = 0;
  virtual void SetSourceVolume(const AudioSource& source) = 0;
  virtual void SetListenerVolume(float volume) = 0;

  static AudioBackend& Current();
  static void SetCurrent(std::shared_ptr<AudioBackend> backend);
};

// One thing that happened to the sound, at a time of the run (unscaled seconds), as the
// recording backend keeps it so the output can be mixed again afterwards (RenderRecorded).
struct AudioEvent {
  enum class Kind { Play, OneShot, Stop, Volume, Listener };
  Kind kind = Kind::Play;
  double time = 0;
  int64_t source = 0;  // the source's id; 0 for one-shots and the listener
  std::string clip{};
  float volume = 1;
  bool loop = false;
  bool followsListener = true;
};

// Records the sounds played (the most recent few thousand) so tests can read them; plays nothing.
// Besides what started, it keeps the timeline of every start, stop and volume change.
class NullAudioBackend : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
  };
  void Play(const AudioSource& source) override;
  void PlayOneShot(const std::string& clip, float volume) override;
  void Stop(const AudioSource& source) override;
  void SetSourceVolume(const AudioSource& source) override;
  void SetListenerVolume(float volume) override;
  const std::vector<Played>& played() const { return played_; }
  const std::vector<AudioEvent>& timeline() const { return timeline_; }
  void Clear() {
    played_.clear();
    timeline_.clear();
  }

 private:
  static constexpr size_t kMostRecorded = 4096;
  static constexpr size_t kMostEvents = 65536;
  void Record(Played played);
  void Record(AudioEvent event);
  std::vector<Played> played_;
  std::vector<AudioEvent> timeline_;
};

// A sound on a scene object; `clip` is a sound resource name ("Sounds/swap").
class AudioSource : public Component {
 public:
  std::string clip{};
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  // Plays at its own volume whatever the listener volume is (the music under a sound switch).
  bool ignoreListenerVolume = false;

  void Play();
  void Stop();
  void PlayOneShot(const std::string& oneShotClip, float oneShotVolume = 1);
  void SetVolume(float value);
  bool isPlaying() const { return playing_; }

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool playing_ = false;
};

// The global listener volume (0 mutes everything).
class AudioListener {
 public:
  static float volume() { return volume_; }
  static void SetVolume(float value);

 private:
  static inline float volume_ = 1;
};

}  // namespace engine
