#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace NimboKit {

// A panel "SafeArea" directly under `canvas` that always covers the screen's safe area (a
// SafeAreaAdjust on an invisible rectangle that takes no taps). Interface parts that must
// stay clear of cut-outs are laid out against its edges.
engine::GameObject* AddSafeAreaPanel(engine::Transform& canvas);

}  // namespace NimboKit
