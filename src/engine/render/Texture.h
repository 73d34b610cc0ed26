#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/render/Image.h"
#include "engine/tasks/Worker.h"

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
  // From PNG, JPEG or WebP. Only the file is kept until the pixels are needed, so a picture that
  // is not drawn costs no more than its file. Throws `DecodeError` for what is not such a file.
  static std::shared_ptr<Texture> Decode(ByteView encoded);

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
  // returned. Without a device a target reads as transparent. A pack's texture or a file's is
  // unpacked for this and kept so from then on; one that turns out damaged throws `DecodeError`
  // once, and is transparent after that.
  const Image& Pixels() const;
  // Starts unpacking a picture file on a worker, so that the frame that first draws it finds the
  // pixels ready; they are let go of once the device has its copy, as ever. Nothing happens when
  // they are in memory, with the device (whole, or in the halvings that it is drawn at), or on
  // their way. A frame that needs them sooner waits for them rather than show the picture
  // unfinished or missing.
  void DecodeAhead() const;
  // Whether it can be drawn as it was last drawn without unpacking anything on the main thread:
  // its pixels are in memory, unpacked ahead, or with the device.
  bool IsReadyToDraw() const;
  // Whether every pixel is opaque, which spares blending. Worked out once, from the file's header
  // where that is enough, or else from the pixels, which then wait in memory for the device.
  bool IsOpaque() const;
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
  // For the device. Pixels that were unpacked only for it are let go of.
  void ReadPremultiplied(const Rect& area, std::vector<Color32>& pixels) const;
  // Each row in turn, from the bottom, so that a large one need not be in memory whole.
  void ReadPremultipliedRows(const std::function<void(std::span<const Color32>)>& take) const;
  // Straight pixels from `_source`.
  Image Unpack() const;
  // A damaged source is heard of once: the texture is transparent from then on.
  void GiveUpSource() const;

  Vec2Int _size;
  // What the pixels can be made again from, so that they need not stay in memory: a pack's
  // premultiplied LZF, or a picture file.
  mutable Bytes _source;
  mutable bool _sourceIsFile = false;
  mutable Image _image;
  // `_image` was unpacked from `_source` only until the device has a copy.
  mutable bool _imageIsForDevice = false;
  mutable std::optional<WorkAhead<Image>> _ahead;
  // The device holds the full-size pixels, or halvings of them: set and cleared by it.
  mutable bool _isWithDevice = false, _isHalvedWithDevice = false;
  mutable std::optional<bool> _isOpaque;
  // What the device has yet to be sent.
  mutable Rect _changed;
  bool _isTarget = false, _isEdited = false, _smooth = true, _repeats = false;
};

}  // namespace engine
