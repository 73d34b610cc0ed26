#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace TextureExtension {

// A copy whose pixels can be read and edited, also of a pack's texture or a camera's target.
inline std::shared_ptr<Texture> DeCompress(const Texture& source) {
  std::shared_ptr<Texture> copy = Texture::Create(source.Pixels());
  copy->SetName("Extensions_readableText");
  return copy;
}

}  // namespace TextureExtension
