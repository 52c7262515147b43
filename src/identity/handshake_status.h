#pragma once

#include <cstdint>

namespace identity {

// Where the public key's delivery to the partner stands. The values are the partner's.
enum class HandshakeStatus : int32_t { NONE = 0, COMPLETED = 1, FAILED = 2, IN_PROGRESS = 9 };

const char* HandshakeStatusName(HandshakeStatus status);

}  // namespace identity
