// Cost of the web requests against a local devserver: what a frame costs with 100 requests in
// flight (the window's frames, which never wait for the network), and how many requests a
// second go through the client when each frame waits for its answers (headless). Each label
// carries the count of answers that arrived, so a run that lost one shows it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backend/nimbo_web_request.h"
#include "engine/http.h"
#include "engine/network.h"
#include "engine/world.h"
#include "support/devserver_process.h"

namespace {

test_support::DevserverProcess& Server() {
  static test_support::DevserverProcess server(
      CRUMBLIX_BENCH_DEVSERVER,
      test_support::DevserverOptions().WithScript(
          R"({"paths": {"/bench": {"body": "ok", "delay": 0.05}, "/fast": {"body": "ok"}}})"));
  return server;
}

// Frames of the window while 100 requests wait on a server that answers each after 50 ms.
void FrameWith100RequestsInFlight(benchmark::State& state) {
  engine::Network::SetScripted(true);
  engine::World world(engine::WorldOptions{.stepHz = 60, .seed = 0, .settleOutsideWork = false});
  std::string url = Server().url() + "/bench";
  int answered = 0;
  int inFlight = 0;
  for (auto _ : state) {
    while (inFlight < 100) {
      ++inFlight;
      NimboWebRequest(
          url, false,
          [&](const std::string&) {
            ++answered;
            --inFlight;
          },
          [&] { --inFlight; }, 1);
    }
    world.Step();
  }
  while (inFlight > 0) world.Step();
  state.SetLabel("answers " + std::to_string(answered));
}
BENCHMARK(FrameWith100RequestsInFlight)->Unit(benchmark::kMicrosecond);

// Headless: 100 requests started in one frame, all answered in the next.
void RequestsPerSecond(benchmark::State& state) {
  engine::Network::SetScripted(true);
  engine::World world;
  std::string url = Server().url() + "/fast";
  int answered = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i)
      NimboWebRequest(
          url, false, [&](const std::string&) { ++answered; }, [] {}, 1);
    world.Step();
  }
  state.SetItemsProcessed(state.iterations() * 100);
  state.SetLabel("answers " + std::to_string(answered));
}
BENCHMARK(RequestsPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
