#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Surface.h"

namespace engine::gpu {

// Plays draw lists on the current OpenGL context. It owns everything that lives in that context,
// so that textures and shaders need none and may outlive it.
class Device {
 public:
  Device();
  Device(const Device&) = delete;
  ~Device();

  // Null while there is none.
  static Device* Current();

  // The vertex and index buffers, mapped for the next list to be written into, each with the room
  // that the last list needed and a little more; empty until a list has been played. The next
  // `Play` gives them back, and sends a list that did not fit.
  DrawList::Memory MapBuffers();
  // Passes without a target go to the window.
  void Play(const DrawList& list);
  // They go to memory instead, and come back as a picture. The list must have such a pass.
  Image PlayAndCapture(const DrawList& list);
  // Premultiplied.
  Image Read(const Texture& target) { return SurfaceOf(target, 0).Read(); }
  // Those that it holds of a texture, at its full size and halved.
  size_t PixelsHeld(const Texture& texture) const;
  // In bytes, of all that it holds: the surfaces of textures and targets and their halvings, the
  // stand-in for the window, pixels waiting to be sent, and the buffers of vertices and indices.
  size_t BytesHeld() const;

 private:
  // A texture's surface, and those of its halvings that have been needed. One that no draw has
  // used for a while is let go of, and made again when it is needed again; a target's own
  // surface is all there is of its pixels, so that one stays.
  struct Resident {
    Life texture;
    // Valid while `texture` is alive.
    const Texture* pointer = nullptr;
    bool isTarget = false;
    std::array<std::optional<Surface>, Texture::MostReductions + 1> levels;
    // In real seconds, since it was made or last drawn with.
    std::array<double, Texture::MostReductions + 1> used{};
    // The texels that the full-size level holds, when it holds only those that were drawn:
    // in a large atlas of which a frame shows a few pictures at full size, the rest is sent
    // only halved, if at all. Nothing is halved from such a part.
    std::optional<Rect> part;
    int partsMade = 0;

    // Whether drawing `of` at `reduction`, reading `area` of its texels at full size (none when
    // it may read anywhere), needs its pixels unpacked and sent, there being no level that
    // holds them or to halve from.
    bool NeedsWhole(const Texture& of, int reduction, const std::optional<Rect>& area) const;
  };

  // A buffer of the vertex array, which a list may be written straight into.
  struct Stream {
    GLenum role;
    GlBuffer buffer;
    // In bytes: what the next mapping holds, and what the buffer holds now.
    size_t room = 0, allocated = 0;
    void* mapped = nullptr;

    void* Map();
    // Sends `items` unless they were written into the mapping.
    template <class Item>
    void Send(const PlainList<Item>& items);
  };

  void PlayPasses(const DrawList& list, bool screenInMemory);
  void BeginPass(const DrawList::Pass& pass, bool screenInMemory);
  void UploadWholeTextures(const DrawList& list);
  void UploadTextures(const DrawList::Call& call);
  // The texels that `call` reads of `texture` at full size, when it reads it in a way that a
  // part of it can stand in for.
  std::optional<Rect> AreaRead(const DrawList::Call& call, const Texture& texture,
                               const Program::Uniform& sampler) const;
  void DropPart(Resident& resident);
  void Draw(const DrawList::Pass& pass, const DrawList::Call& call);
  void SetNumbers(const Program& program, const DrawList::Pass& pass, const DrawList::State& state);

  const Material& MaterialOf(const DrawList::State& state) const;
  // Of the texture that a call draws, when it draws it at full size from a part.
  const Rect* PartOf(const DrawList::State& state) const;
  // Null when it does not compile.
  const Program* ProgramFor(const DrawList::Call& call);
  // With the number of times that it is halved.
  std::pair<const Texture*, int> TextureFor(const Program::Uniform& sampler,
                                            const DrawList::State& state) const;
  Resident& ResidentOf(const Texture& texture);
  Surface& SurfaceOf(const Texture& texture, int reduction);
  void Halve(Surface& larger, Surface& half);
  void Upload(const Texture& texture, Resident& resident);
  void LetGoOfIdleLevels();

  GlVertexArray _vertexArray;
  Stream _vertices{GL_ARRAY_BUFFER}, _indices{GL_ELEMENT_ARRAY_BUFFER};
  // A rectangle over the whole target, for halving textures.
  std::optional<GlVertexArray> _cornerArray;
  std::optional<GlBuffer> _corners;
  Material _defaultMaterial;
  std::shared_ptr<Texture> _white = Texture::Create(Image({1, 1}, {}));
  // By the shader's code, its keywords, and whether it is tinted and cuts off.
  std::map<std::tuple<size_t, size_t, bool, bool, bool, bool>, std::unique_ptr<Program>> _programs;
  std::unordered_map<uint64_t, Resident> _residents;
  // Stands in for the window, which has no depth or stencil buffer, in frames that need them.
  std::optional<Surface> _screen;
  std::vector<Color32> _pixels;
  // In the device's channel order, by the texture's id, until uploaded.
  std::unordered_map<uint64_t, std::vector<Color32>> _unpacked;
  std::vector<float> _numbers;
};

}  // namespace engine::gpu
