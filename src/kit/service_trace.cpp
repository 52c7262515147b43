/*
 * Keeps one process-wide sink and forwards each entry to it, dropping entries while none is set.
 */
#include "kit/service_trace.h"

namespace NimboKit {

namespace {
ServiceTraceSink& Sink() {
  static ServiceTraceSink sink;
  return sink;
}
}  // namespace

void SetServiceTraceSink(ServiceTraceSink sink) {
  Sink() = std::move(sink);
}

void TraceServiceCall(nlohmann::ordered_json entry) {
  if (Sink()) Sink()(std::move(entry));
}

}  // namespace NimboKit
