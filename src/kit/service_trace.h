#pragma once

#include <functional>
#include <nlohmann/json.hpp>

namespace NimboKit {

// Where the recording stand-ins of services we do not have yet write what they were told
// ("setHasUserConsent", "logEvent" ...): the sim's session trace, or nowhere.
using ServiceTraceSink = std::function<void(nlohmann::ordered_json entry)>;

void SetServiceTraceSink(ServiceTraceSink sink);
// Hands `entry` to the sink, when there is one. Main thread only.
void TraceServiceCall(nlohmann::ordered_json entry);

}  // namespace NimboKit
