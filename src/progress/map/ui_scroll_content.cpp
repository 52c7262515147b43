/*
 * Adds up the heights of the pictures that are set, skipping empty references, and stores the
 * total with the top margin as the content's size.
 */
#include "progress/map/ui_scroll_content.h"

#include "engine/render.h"

namespace progress {

float UIScrollContent::ContentHeight() const {
  float height = 0;
  for (const auto& image : images)
    if (const engine::Image* picture = image.get()) height += picture->size.y;
  return height + kTopMargin;
}

void UIScrollContent::Start() {
  size = {engine::Canvas::kReferenceWidth, ContentHeight()};
}

}  // namespace progress
