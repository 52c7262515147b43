// Cost of a headless frame of the engine: components, tweens and routines.
// Every case runs a fixed number of iterations, so the state hash in the label is the same
// on every run: a changed hash means the frames no longer play the same.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/world.h"

#include "state_hash.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class Ticker : public engine::Component {
 public:
  int64_t updates = 0;
  void Update() override { ++updates; }
};

class Host : public engine::Component {};

constexpr int64_t kFrames = 1000;

// Objects spread on a grid, each bobbing on its own endless yoyo; returns their components.
std::vector<Ticker*> MakeAnimatedObjects(int count) {
  std::vector<Ticker*> tickers;
  tickers.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    GameObject* object = GameObject::Create("cookie");
    Vector3 home{static_cast<float>(i % 100), static_cast<float>(i / 100), 0};
    object->transform().localPosition = home;
    float seconds = 0.3f + 0.05f * static_cast<float>(i % 7);
    engine::tween::Move(object->transform(), home + Vector3{0, 0.5f, 0}, seconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    tickers.push_back(object->AddComponent<Ticker>());
  }
  return tickers;
}

void FrameWithAnimatedObjects(benchmark::State& state) {
  engine::World world;
  std::vector<Ticker*> tickers = MakeAnimatedObjects(static_cast<int>(state.range(0)));
  world.Step();  // runs every Start, so the timed frames are all steady ones
  for (auto _ : state) world.Step();

  StateHash hash;
  double positionSum = 0;
  for (Ticker* ticker : tickers) {
    Vector3 at = ticker->transform().position();
    hash.Add(at.x);
    hash.Add(at.y);
    positionSum += static_cast<double>(at.x) + static_cast<double>(at.y);
    hash.Add(static_cast<uint64_t>(ticker->updates));
  }
  state.SetLabel(hash.Label());
  state.counters["positionSum"] = positionSum;
  state.counters["tweens"] = static_cast<double>(world.tweens().activeCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithAnimatedObjects)
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

engine::Routine WaitTwoFrames(int64_t& finishedFrameSum) {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  finishedFrameSum += engine::Time::frameCount();
}

// Starts the routines and steps until the last one has ended and been freed.
void StartAndFinishRoutines(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  int64_t finishedFrameSum = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) host->StartCoroutine(WaitTwoFrames(finishedFrameSum));
    while (world.routines().liveCount() > 0) {
      world.Step();
      ++frames;
    }
  }
  StateHash hash;
  hash.Add(static_cast<uint64_t>(finishedFrameSum));
  hash.Add(static_cast<uint64_t>(frames));
  state.SetLabel(hash.Label());
  state.counters["framesPerBatch"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(StartAndFinishRoutines)->Arg(10'000)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
