/*
 * Flips the icon's state, even without an image to show it on.
 */
#include "popups/audio/sprite_swapper.h"

namespace popups {

void SpriteSwapper::SwapSprite() {
  m_swapped = !m_swapped;
  if (engine::Image* image = m_image.get()) image->sprite = m_swapped ? disabledSprite : enabledSprite;
}

}  // namespace popups
