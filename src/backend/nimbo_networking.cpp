/*
 * Polls reachability in a routine on the kit's host and runs the action once, after the first
 * check that succeeds.
 */
#include "backend/nimbo_networking.h"

#include "engine/network.h"
#include "engine/routine.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"

namespace {

void Log(const char* message) {
  NimboLogger::Log(std::string("NimboNetworking: ") + message, /*isSensitiveData=*/true);
}

engine::Routine WaitRoutine(std::function<void()> action) {
  Log("Start waiting for internet connection");
  // The check comes before the wait, so with a connection already there the action runs without a
  // 5 s delay.
  while (!NimboNetworking::isInternetConnectionAvailable()) {
    Log("Check internet connection...");
    co_await engine::WaitForSecondsRealtime{NimboNetworking::kCheckInterval};
  }
  Log("Internet connection wait - OK!");
  // An empty action is allowed; the wait then only logs.
  if (action) action();
}

}  // namespace

bool NimboNetworking::isInternetConnectionAvailable() {
  return engine::Network::IsReachable();
}

void NimboNetworking::WaitInternetConnection(std::function<void()> action) {
  Coroutines::StartCoroutine(WaitRoutine(std::move(action)));
}
