/*
 * Recolours each group's sprites and turns the listed objects off, skipping unset references; the
 * former colours are not kept, so Switch works one way.
 */
#include "games/boats/props/NightMode.h"

namespace Boats {

void NightMode::Switch() {
  for (const RecolorSprites& change : changes) {
    for (const auto& sprite : change.sprites) {
      if (sprite) sprite->SetColor(change.color);
    }
  }
  for (const auto& object : switchedObjects) {
    if (object) object->SetActive(false);
  }
}

}  // namespace Boats
