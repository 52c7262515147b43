/*
 * Plays back scripted answers through delayed actions. Each action owns copies of the source and
 * the callback, so later script edits do not change a pending answer.
 */
#include "identity/simulated_identifier_sources.h"

#include <utility>

#include "kit/routines/coroutines.h"

namespace identity {

void SimulatedIdentifierSources::Later(const SimulatedIdentifier& source, Answer answer) {
  Coroutines::ActionDelayed(
      [source, answer = std::move(answer)] {
        if (source.value)
          answer(true, *source.value);
        else
          answer(false, source.error);
      },
      static_cast<float>(source.delaySeconds));
}

}  // namespace identity
