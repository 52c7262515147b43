/*
 * Finds device shapes by exact name, joins their names for messages and applies one to the
 * engine's screen and application state.
 */
#include "kit/screen_shapes.h"

#include "engine/application.h"

namespace NimboKit {

const ScreenShape* FindScreenShape(std::string_view name) {
  for (const ScreenShape& shape : kScreenShapes) {
    if (shape.name == name) return &shape;
  }
  return nullptr;
}

std::string ScreenShapeNames() {
  std::string names;
  for (const ScreenShape& shape : kScreenShapes) {
    // Empty only before the first name, so no separator leads the list.
    if (!names.empty()) names += ", ";
    names += shape.name;
  }
  return names;
}

void UseScreenShape(const ScreenShape& shape) {
  engine::Screen::SetSize(shape.width, shape.height);
  engine::Screen::SetSafeAreaInsets(shape.safeArea);
  engine::Screen::SetDpi(shape.dpi);
  // A shape holds no orientation, so none is passed.
  engine::Screen::SetOrientation(std::nullopt);
  engine::Application::SetDeviceModel(std::string(shape.deviceModel));
}

}  // namespace NimboKit
