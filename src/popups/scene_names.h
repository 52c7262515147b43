#pragma once

namespace popups {

// The scenes the popups and scene changes lead to.
inline constexpr const char* kMapScene = "MapScene";
inline constexpr const char* kPlayScene = "PlayScene";

}  // namespace popups
