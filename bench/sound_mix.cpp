// Cost of the software mix on the audio thread: a second of output with many voices over the
// music, through the limiter. A fixed number of iterations keeps the hash of the output in
// the label the same on every run.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sound_mix.h"

#include "state_hash.h"

namespace {

constexpr int kRate = 44100;

std::shared_ptr<const engine::SoundClip> Load(const std::string& file) {
  std::optional<engine::SoundClip> clip =
      engine::LoadWavClip(std::string(CRUMBLIX_BENCH_RESOURCES) + "/Sounds/" + file);
  return clip ? std::make_shared<const engine::SoundClip>(std::move(*clip)) : nullptr;
}

void SecondOfBurst(benchmark::State& state) {
  auto music = Load("Music/play.wav");
  auto explosion = Load("bombExplode.wav");
  if (!music || !explosion) {
    state.SkipWithError("the game's sounds were not found");
    return;
  }
  const auto voices = static_cast<int>(state.range(0));
  StateHash hash;
  std::vector<float> buffer(1024);
  for (auto _ : state) {
    engine::SoundMix mix(kRate);
    mix.Start(music, 1, true, false, 1);
    for (int voice = 0; voice < voices; ++voice) mix.Start(explosion, 1, false, true, 0);
    for (int block = 0; block < kRate / 1024; ++block) mix.Render(buffer);
    hash.Add(mix.rawPeak());
    hash.Add(buffer.back());
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * kRate);
  state.SetLabel(hash.Label());
}
BENCHMARK(SecondOfBurst)->Arg(1)->Arg(8)->Arg(31)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
