#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/Image.h"

namespace engine {

namespace gpu {
class Device;
}

// A picture that can be drawn with. It reaches the graphics device when it is first drawn, so it
// can be made and used without one. Main thread only: on a worker, decode an `Image`.
class Texture : public Asset, public Owner {
 public:
  static constexpr std::string_view Kind = "texture";
  // The padding of atlases keeps neighbours apart through this many halvings.
  static constexpr int MostReductions = 3;

  // These throw `std::invalid_argument` for a size without pixels.
  static std::shared_ptr<Texture> Create(Image image);
  // For a camera to draw to. It starts transparent.
  static std::shared_ptr<Texture> CreateTarget(Vec2Int size);
  static std::shared_ptr<Texture> FromCompressed(Vec2Int size, Bytes premultipliedLzf);
  // From PNG, JPEG or WebP; throws `DecodeError`.
  static std::shared_ptr<Texture> Decode(ByteView encoded) {
    return Create(Image::Decode(encoded));
  }

  Vec2Int Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  bool IsTarget() const { return _isTarget; }

  // Whether it mixes neighbouring pixels (the default) or shows them as squares.
  bool IsSmooth() const { return _smooth; }
  void SetSmooth(bool smooth) { _smooth = smooth; }
  bool Repeats() const { return _repeats; }
  void SetRepeats(bool repeats) { _repeats = repeats; }

  // For a target this reads back from the device, which is slow, and replaces what an earlier call
  // returned. Without a device a target reads as transparent.
  const Image& Pixels() const;
  // The pixels, to be changed before the next frame is drawn; their number must stay. Naming the
  // area that will change spares the rest from being sent to the device again. Not for a target.
  Image& Edit() { return Edit(Rect::FromCorners({}, _size)); }
  Image& Edit(const Rect& area);
  // Replaces the picture, which may have another size.
  void SetPixels(Image image);

  // Whether halved copies may stand in for it. They would lag behind one that keeps changing.
  bool IsReducible() const { return _smooth && !_isTarget && !_isEdited; }

 private:
  friend class gpu::Device;

  explicit Texture(Vec2Int size);
  void ReadPremultiplied(const Rect& area, std::vector<Color32>& pixels) const;

  Vec2Int _size;
  // A pack's texture stays compressed until somebody asks for its pixels.
  Bytes _compressed;
  mutable Image _image;
  // What the device has yet to be sent.
  mutable Rect _changed;
  bool _isTarget = false, _isEdited = false, _smooth = true, _repeats = false;
};

}  // namespace engine
