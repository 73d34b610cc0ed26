#include "engine/render/gpu/Device.h"

#include <ranges>
#include <thread>

#include "engine/tasks/Time.h"

namespace engine::gpu {
namespace {

Device* current = nullptr;

// A level of a texture that has not been drawn with for this long is let go of. Sent again, a
// picture as large as the screen costs a frame or so.
constexpr double IdleSeconds = 3;

// Mesa cuts longer calls at an odd triangle, which costs it the pairs that make rectangles.
constexpr uint32_t MostIndicesInACall = 1020;

// Source and destination factors for colour, then for alpha, in the order of `BlendMode`.
constexpr GLenum BlendFactors[][4] = {
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE},
    {GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
};
// Halves premultiplied pixels as `Device::Halve` does: each pixel of the half samples the larger
// between its four nearest pixels, with weights in 256ths. Returns the new size.
Vec2Int Halved(std::vector<Color32>& pixels, Vec2Int size) {
  Vec2Int half = (size + 1) / 2;
  struct Tap {
    // The nearer of the two pixels, the other, and the other's weight.
    int low, high, weight;
  };
  auto taps = [](int from, int to) {
    std::vector<Tap> found(to);
    for (int i = 0; i < to; ++i) {
      float exact = (i + 0.5f) * from / to - 0.5f;
      int low = std::clamp(int(std::floor(exact)), 0, from - 1);
      found[i] = {low, std::min(low + 1, from - 1),
                  int(std::lround(std::clamp(exact - low, 0.f, 1.f) * 256))};
    }
    return found;
  };
  auto columns = taps(size.x, half.x), rows = taps(size.y, half.y);
  std::vector<Color32> result(size_t(half.x) * half.y);
  for (int y = 0; y < half.y; ++y) {
    auto* upper = reinterpret_cast<const uint8_t*>(&pixels[size_t(rows[y].low) * size.x]);
    auto* lower = reinterpret_cast<const uint8_t*>(&pixels[size_t(rows[y].high) * size.x]);
    auto* made = reinterpret_cast<uint8_t*>(&result[size_t(y) * half.x]);
    const int down = rows[y].weight;
    for (int x = 0; x < half.x; ++x) {
      const auto [left, right, across] = columns[x];
      for (int channel = 0; channel < 4; ++channel) {
        auto mix = [&](const uint8_t* row) {
          return row[left * 4 + channel] * (256 - across) + row[right * 4 + channel] * across;
        };
        made[x * 4 + channel] =
            uint8_t((mix(upper) * (256 - down) + mix(lower) * down + 32768) >> 16);
      }
    }
  }
  pixels = std::move(result);
  return half;
}

constexpr GLenum StencilTests[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
constexpr GLenum StencilWrites[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};

bool Switch(GLenum feature, bool on) {
  on ? glEnable(feature) : glDisable(feature);
  return on;
}

void Apply(const DrawList::State& state) {
  if (Switch(GL_BLEND, state.blend != BlendMode::Opaque)) {
    const GLenum* factors = BlendFactors[static_cast<int>(state.blend)];
    glBlendFuncSeparate(factors[0], factors[1], factors[2], factors[3]);
  }
  Switch(GL_DEPTH_TEST, state.depth != DepthMode::Off);
  glDepthMask(state.depth != DepthMode::Test);
  if (Switch(GL_STENCIL_TEST, state.stencil.IsUsed())) {
    glStencilFunc(StencilTests[static_cast<int>(state.stencil.test)], state.stencil.reference,
                  0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, StencilWrites[static_cast<int>(state.stencil.write)]);
  }
  if (Switch(GL_SCISSOR_TEST, state.clip.has_value())) {
    glScissor(state.clip->x, state.clip->y, state.clip->width, state.clip->height);
  }
  glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
}

void Clear(std::optional<Color> background, bool depthAndStencil) {
  Apply({});
  if (auto c = background) glClearColor(c->r * c->a, c->g * c->a, c->b * c->a, c->a);
  glClear((background ? GL_COLOR_BUFFER_BIT : 0) |
          (depthAndStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Send(const Program::Uniform& uniform, const float* numbers) {
  switch (uniform.type) {
    case GL_FLOAT:
    case GL_BOOL:
      return glUniform1fv(uniform.location, uniform.count, numbers);
    case GL_FLOAT_VEC2:
      return glUniform2fv(uniform.location, uniform.count, numbers);
    case GL_FLOAT_VEC3:
      return glUniform3fv(uniform.location, uniform.count, numbers);
    case GL_FLOAT_VEC4:
      return glUniform4fv(uniform.location, uniform.count, numbers);
    case GL_FLOAT_MAT4:
      return glUniformMatrix4fv(uniform.location, uniform.count, false, numbers);
    case GL_INT:
      return glUniform1i(uniform.location, RoundToInt(*numbers));
  }
}

const ShaderValue* ValueOf(std::string_view name, const Material& material) {
  const ShaderValue* value = material.FindOwn(name);
  if (!value) value = Shader::Globals().FindOwn(name);
  return value ? value : material.GetShader()->Defaults().FindOwn(name);
}

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

const DrawList::Pass* FirstScreenPass(const DrawList& list) {
  auto pass = std::ranges::find(list.passes, nullptr, &DrawList::Pass::target);
  return pass == list.passes.end() ? nullptr : &*pass;
}

// Of the vertex array and the vertex buffer that are bound.
void DescribeVertices() {
  auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                          BufferOffset(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  attribute(3, 2, GL_FLOAT, offsetof(Vertex, uv2));
}

}  // namespace

Device::Device() {
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.buffer);
  DescribeVertices();
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  current = this;
}

Device::~Device() {
  for (const Resident& resident : std::views::values(_residents)) {
    if (resident.texture.IsAlive()) {
      resident.pointer->_isWithDevice = resident.pointer->_isHalvedWithDevice = false;
    }
  }
  current = nullptr;
}

Device* Device::Current() { return current; }

void* Device::Stream::Map() {
  // One left mapped by a list that was never played.
  if (mapped) glUnmapBuffer(role);
  mapped = nullptr;
  if (room == 0) return nullptr;
  if (allocated != room) glBufferData(role, room, nullptr, GL_STREAM_DRAW);
  allocated = room;
  // A driver still drawing from the buffer gives it new memory rather than wait.
  mapped = glMapBufferRange(role, 0, room, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
  return mapped;
}

template <class Item>
void Device::Stream::Send(const PlainList<Item>& items) {
  bool written = mapped && items.data() == mapped;
  // Were the mapping's memory lost, as drivers may report here, the frame would show what the
  // buffer holds: there is nothing left to send again.
  if (mapped) glUnmapBuffer(role);
  mapped = nullptr;
  size_t bytes = items.size() * sizeof(Item);
  if (!written) {
    glBufferData(role, bytes, items.data(), GL_STREAM_DRAW);
    allocated = bytes;
  }
  // Room for a few more next time, so that a list that grows slowly fits.
  if (bytes > room) room = bytes + bytes / 8;
}

DrawList::Memory Device::MapBuffers() {
  auto* vertices = static_cast<Vertex*>(_vertices.Map());
  auto* indices = static_cast<uint32_t*>(_indices.Map());
  return {{vertices, vertices ? _vertices.room / sizeof(Vertex) : 0},
          {indices, indices ? _indices.room / sizeof(uint32_t) : 0}};
}

void Device::Play(const DrawList& list) {
  bool inMemory = std::ranges::any_of(
      list.passes, [](const auto& pass) { return !pass.target && pass.needsDepthOrStencil; });
  PlayPasses(list, inMemory);
  if (inMemory) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    _screen->CopyToBound(_screen->Size());
  }
}

Image Device::PlayAndCapture(const DrawList& list) {
  PlayPasses(list, true);
  Image image = _screen.value().Read();
  for (Color32& pixel : image.Pixels()) pixel.a = 255;
  return image;
}

void Device::PlayPasses(const DrawList& list, bool screenInMemory) {
  std::erase_if(_residents, [](const auto& entry) { return !entry.second.texture.IsAlive(); });
  // All at the start: uploading binds other framebuffers, and makes the rasteriser finish its work.
  UploadWholeTextures(list);
  for (const DrawList::Call& call : list.calls) UploadTextures(call);
  // The buffer is kept for textures that keep changing, but not at the size of a whole atlas.
  constexpr size_t MostKeptPixels = 1920 * 1200;
  if (_pixels.capacity() > MostKeptPixels) _pixels = std::vector<Color32>();
  _vertices.Send(list.vertices);
  _indices.Send(list.indices);

  for (const DrawList::Pass& pass : list.passes) {
    BeginPass(pass, screenInMemory);
    bool needsBlack = !pass.background && &pass == FirstScreenPass(list);
    Clear(needsBlack ? Color::Black : pass.background, pass.needsDepthOrStencil);
    for (const auto& call : std::span(list.calls).subspan(pass.firstCall, pass.callCount)) {
      // Nothing can be drawn with the texture that it is drawn to.
      if (!pass.target || call.state.texture != pass.target) Draw(pass, call);
    }
  }
  Apply({});
  LetGoOfIdleLevels();
}

void Device::BeginPass(const DrawList::Pass& pass, bool screenInMemory) {
  if (pass.target) {
    SurfaceOf(*pass.target, 0).BindForDrawing(pass.needsDepthOrStencil);
  } else if (screenInMemory) {
    if (!_screen || _screen->Size() != pass.size) _screen.emplace(pass.size);
    _screen->BindForDrawing(pass.needsDepthOrStencil);
  } else {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, pass.size.x, pass.size.y);
}

// A new texture is unpacked whole, which for an atlas takes as long as the rest of a frame: so all
// that a frame needs are unpacked at once, on as many threads, a bounded amount at a time. One that
// the frame draws only halved is halved there too: its full size never reaches the device, which
// for a background drawn at half its size is three quarters of its memory.
void Device::UploadWholeTextures(const DrawList& list) {
  constexpr size_t MostUnpackedPixels = 16 << 20, FewestPixelsToShare = 256 * 256;
  struct Needed {
    const Texture* texture;
    // The least reduction that the frame draws it at.
    int reduction;
  };
  std::vector<Needed> textures;
  for (const DrawList::Call& call : list.calls) {
    const Program* program = ProgramFor(call);
    if (!program) continue;
    for (const auto& sampler : program->Samplers()) {
      auto [texture, reduction] = TextureFor(sampler, call.state);
      auto resident = _residents.find(texture->InstanceId());
      bool isNew = resident == _residents.end() || resident->second.NeedsWhole(*texture, reduction);
      bool isLarge = size_t(texture->Size().x) * texture->Size().y >= FewestPixelsToShare;
      if (!isNew || !isLarge || texture->IsTarget()) continue;
      // One that is wanted larger than the halvings that it has is drawn at several sizes, as
      // while it zooms in: its full size is sent to halve them from, so that it is unpacked once.
      if (resident != _residents.end() &&
          std::ranges::any_of(resident->second.levels, &std::optional<Surface>::has_value)) {
        reduction = 0;
      }
      auto known = std::ranges::find(textures, texture, &Needed::texture);
      if (known == textures.end()) {
        textures.push_back({texture, reduction});
      } else {
        known->reduction = std::min(known->reduction, reduction);
      }
    }
  }
  bool swapsRedAndBlue = Surface::SwapsRedAndBlue();
  for (auto batch = textures.begin(); batch != textures.end();) {
    auto end = batch;
    for (size_t pixels = 0; end != textures.end() && (end == batch || pixels < MostUnpackedPixels);
         ++end) {
      pixels += size_t(end->texture->Size().x) * end->texture->Size().y;
    }
    std::vector<std::vector<Color32>> unpacked(end - batch);
    std::vector<Vec2Int> sizes(end - batch);
    std::vector<std::exception_ptr> damaged(end - batch);
    auto unpack = [&](size_t i) noexcept {
      const Texture& texture = *batch[i].texture;
      try {
        texture.ReadPremultiplied(Rect::FromCorners({}, texture.Size()), unpacked[i]);
        if (swapsRedAndBlue) Surface::SwapRedAndBlue(unpacked[i]);
        sizes[i] = texture.Size();
        for (int halving = 0; halving < batch[i].reduction; ++halving) {
          sizes[i] = Halved(unpacked[i], sizes[i]);
        }
      } catch (const DecodeError&) {
        // The texture has given up its source, and is transparent from now on: this is the only
        // time that the damage is heard of.
        damaged[i] = std::current_exception();
        unpacked[i].clear();
      } catch (const std::exception&) {
        // Unpacked again on upload, where the failure is reported.
        unpacked[i].clear();
      }
    };
    {
      std::vector<std::jthread> helpers;
      for (size_t i = 1; i < unpacked.size(); ++i) helpers.emplace_back(unpack, i);
      unpack(0);
    }
    for (size_t i = 0; i < unpacked.size(); ++i) {
      auto [texture, reduction] = batch[i];
      if (damaged[i]) {
        Guarded("uploading a texture", nullptr, [&] { std::rethrow_exception(damaged[i]); });
      }
      if (unpacked[i].empty()) {
        SurfaceOf(*texture, reduction);
      } else if (reduction == 0) {
        _unpacked[texture->InstanceId()] = std::move(unpacked[i]);
        SurfaceOf(*texture, 0);
      } else {
        Resident& resident = ResidentOf(*texture);
        resident.levels[reduction].emplace(sizes[i]).WriteInDeviceOrder({}, sizes[i], unpacked[i]);
        resident.used[reduction] = Time::RealNow();
      }
    }
    batch = end;
  }
}

void Device::UploadTextures(const DrawList::Call& call) {
  if (const Program* program = ProgramFor(call)) {
    for (const auto& sampler : program->Samplers()) {
      auto [texture, reduction] = TextureFor(sampler, call.state);
      SurfaceOf(*texture, reduction);
      _residents.at(texture->InstanceId()).used[reduction] = Time::RealNow();
    }
  }
}

void Device::Draw(const DrawList::Pass& pass, const DrawList::Call& call) {
  const Program* program = ProgramFor(call);
  if (!program) return;
  program->Use();
  SetNumbers(*program, pass, call.state);
  for (GLenum unit = GL_TEXTURE0; const auto& sampler : program->Samplers()) {
    glActiveTexture(unit++);
    auto [texture, reduction] = TextureFor(sampler, call.state);
    SurfaceOf(*texture, reduction).BindForSampling(texture->IsSmooth(), texture->Repeats());
  }
  Apply(call.state);
  for (uint32_t done = 0; done < call.indexCount; done += MostIndicesInACall) {
    glDrawElements(GL_TRIANGLES, std::min(call.indexCount - done, MostIndicesInACall),
                   GL_UNSIGNED_INT, BufferOffset((call.firstIndex + done) * sizeof(uint32_t)));
  }
}

void Device::SetNumbers(const Program& program, const DrawList::Pass& pass,
                        const DrawList::State& state) {
  constexpr size_t LargestType = 16;
  for (const Program::Uniform& uniform : program.Numbers()) {
    if (uniform.name == "worldToClip") {
      Send(uniform, &pass.worldToClip[0].x);
    } else if (uniform.name == "targetSize") {
      glUniform2f(uniform.location, pass.size.x, pass.size.y);
    } else if (uniform.name == "time") {
      glUniform1f(uniform.location, Time::Now());
    } else if (uniform.name == "alphaCutoff") {
      Send(uniform, &state.cutoff);
    } else if (uniform.name == "maskCutoff" && state.cutout) {
      Send(uniform, &state.cutout->cutoff);
    } else if (uniform.name == "maskPlace" && state.cutout) {
      // A pixel at `p` on the target is at `(p / size * 2 - 1 - offset) / scale` in the world,
      // for the view's scale and offset along each axis, and that is on the picture in
      // proportion across the mask's rectangle.
      const DrawList::Cutout& cutout = *state.cutout;
      double place[4];
      for (int axis = 0; axis < 2; ++axis) {
        double scale = pass.worldToClip[axis][axis], offset = pass.worldToClip[3][axis];
        double perUnit = (double(cutout.uvTo[axis]) - cutout.uvFrom[axis]) /
                         (double(cutout.to[axis]) - cutout.from[axis]);
        double worldPerPixel = 2 / (pass.size[axis] * scale);
        double worldAtZero = (-1 - offset) / scale;
        place[axis] = perUnit * worldPerPixel;
        place[axis + 2] = cutout.uvFrom[axis] + perUnit * (worldAtZero - cutout.from[axis]);
      }
      glUniform4f(uniform.location, place[0], place[1], place[2], place[3]);
    } else {
      _numbers.clear();
      if (const ShaderValue* value = ValueOf(uniform.name, MaterialOf(state))) {
        _numbers = value->numbers;
      }
      _numbers.resize(uniform.count * LargestType);
      Send(uniform, _numbers.data());
    }
  }
}

const Material& Device::MaterialOf(const DrawList::State& state) const {
  return state.material ? *state.material : _defaultMaterial;
}

const Program* Device::ProgramFor(const DrawList::Call& call) {
  const Material& material = MaterialOf(call.state);
  size_t keywords = 0;
  for (const std::string& keyword : material.Keywords())
    keywords += std::hash<std::string>()(keyword);
  bool tinted = call.tinted || material.MainColor() != Color::White;
  bool cutsOff = call.state.cutoff > 0;
  // Plain colour, such as a popup's darkened screen, needs no texture.
  bool solid = call.solid && !material.MainTexture() &&
               material.GetShader()->Code() == Shader::Default()->Code();

  bool cutOut = call.state.cutout.has_value();

  auto [entry, isNew] = _programs.try_emplace(
      {material.GetShader()->CodeHash(), keywords, tinted, cutsOff, solid, cutOut});
  if (isNew) {
    Guarded("compiling a shader", nullptr, [&] {
      entry->second = std::make_unique<Program>(material, tinted, cutsOff, solid, cutOut);
    });
  }
  return entry->second.get();
}

std::pair<const Texture*, int> Device::TextureFor(const Program::Uniform& sampler,
                                                  const DrawList::State& state) const {
  if (sampler.name == "_MainTex" && state.texture) return {state.texture, state.reduction};
  if (sampler.name == "_MaskTex" && state.cutout) {
    return {state.cutout->texture, state.cutout->reduction};
  }
  const ShaderValue* value = ValueOf(sampler.name, MaterialOf(state));
  return {value && value->texture ? value->texture.get() : _white.get(), 0};
}

Device::Resident& Device::ResidentOf(const Texture& texture) {
  auto [entry, isNew] = _residents.try_emplace(texture.InstanceId());
  Resident& resident = entry->second;
  if (isNew) {
    resident.texture = texture.Lifetime();
    resident.pointer = &texture;
    resident.isTarget = texture.IsTarget();
  }
  return resident;
}

Surface& Device::SurfaceOf(const Texture& texture, int reduction) {
  Resident& resident = ResidentOf(texture);
  if (texture._changed != Rect()) Upload(texture, resident);

  std::optional<Surface>& level = resident.levels[reduction];
  if (!level) {
    if (reduction == 0) {
      Upload(texture, resident);
    } else {
      Surface& larger = SurfaceOf(texture, reduction - 1);
      Halve(larger, level.emplace((larger.Size() + 1) / 2));
    }
    resident.used[reduction] = Time::RealNow();
  }
  return *level;
}

// Drawn with the default shader, which the graphics driver keeps compiled on disk between runs; a
// blit makes the software rasteriser compile shaders of its own, some 0.1 s, in every run.
void Device::Halve(Surface& larger, Surface& half) {
  static constexpr Vertex Corners[] = {{{-1, -1, 0}, {0, 0}, {}, {}},
                                       {{1, -1, 0}, {1, 0}, {}, {}},
                                       {{-1, 1, 0}, {0, 1}, {}, {}},
                                       {{1, 1, 0}, {1, 1}, {}, {}}};
  // Tinted, it keeps off the rasteriser's fast path, which rounds otherwise than a blit.
  const DrawList::Call copy{.state = {.blend = BlendMode::Opaque}, .tinted = true};
  const Program* program = ProgramFor(copy);
  if (!program) return;
  half.BindForDrawing(false);
  glViewport(0, 0, half.Size().x, half.Size().y);
  program->Use();
  SetNumbers(*program, {.size = half.Size(), .worldToClip = Mat4(1)}, copy.state);
  glActiveTexture(GL_TEXTURE0);
  larger.BindForSampling(true, false);
  Apply(copy.state);
  if (!_corners) {
    glBindVertexArray(_cornerArray.emplace());
    glBindBuffer(GL_ARRAY_BUFFER, _corners.emplace());
    glBufferData(GL_ARRAY_BUFFER, sizeof Corners, Corners, GL_STATIC_DRAW);
    DescribeVertices();
  }
  glBindVertexArray(*_cornerArray);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, std::size(Corners));
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.buffer);
}

void Device::Upload(const Texture& texture, Resident& resident) {
  Rect area = std::exchange(texture._changed, {});
  // Halvings of changed pixels are out of date; those of pixels that are only sent again are not.
  if (area != Rect()) {
    for (auto& reduced : std::span(resident.levels).subspan(1)) reduced.reset();
  }
  std::optional<Surface>& surface = resident.levels[0];
  if (!surface || surface->Size() != texture.Size()) {
    surface.emplace(texture.Size());
    resident.used[0] = Time::RealNow();
    area = Rect::FromCorners({}, texture.Size());
  }
  texture._isWithDevice = true;

  if (texture.IsTarget()) {
    surface->BindForDrawing(false);
    return Clear(Color::Clear, false);
  }
  if (auto unpacked = _unpacked.extract(texture.InstanceId())) {
    return surface->WriteInDeviceOrder(area.Min(), area.Size(), unpacked.mapped());
  }
  Guarded("uploading a texture", nullptr, [&] {
    texture.ReadPremultiplied(area, _pixels);
    surface->Write(area.Min(), area.Size(), _pixels);
  });
}

size_t Device::PixelsHeld(const Texture& texture) const {
  auto resident = _residents.find(texture.InstanceId());
  if (resident == _residents.end()) return 0;
  size_t pixels = 0;
  for (const auto& level : resident->second.levels) {
    if (level) pixels += size_t(level->Size().x) * level->Size().y;
  }
  return pixels;
}

size_t Device::BytesHeld() const {
  auto bytesOf = [](const Surface& surface) {
    return size_t(surface.Size().x) * surface.Size().y * sizeof(Color32);
  };
  size_t bytes = _vertices.allocated + _indices.allocated;
  for (const auto& [id, resident] : _residents) {
    for (const auto& level : resident.levels) {
      if (level) bytes += bytesOf(*level);
    }
  }
  if (_screen) bytes += bytesOf(*_screen);
  for (const auto& [id, pixels] : _unpacked) bytes += pixels.size() * sizeof(Color32);
  return bytes;
}

bool Device::Resident::NeedsWhole(const Texture& of, int reduction) const {
  if (levels[0]) return levels[0]->Size() != of.Size();
  // A halving is made from the next larger level that is still here.
  auto smaller = std::span(levels).subspan(1, reduction);
  return of._changed != Rect() || std::ranges::none_of(smaller, &std::optional<Surface>::has_value);
}

void Device::LetGoOfIdleLevels() {
  double now = Time::RealNow();
  for (Resident& resident : std::views::values(_residents)) {
    for (int i = resident.isTarget ? 1 : 0; i <= Texture::MostReductions; ++i) {
      if (now - resident.used[i] > IdleSeconds && resident.levels[i]) {
        resident.levels[i].reset();
        if (i == 0 && resident.texture.IsAlive()) resident.pointer->_isWithDevice = false;
      }
    }
    // A picture drawn only halved needs no more than its halvings, which may have been made
    // without its full size, or outlive it.
    if (resident.texture.IsAlive()) {
      resident.pointer->_isHalvedWithDevice = std::ranges::any_of(
          std::span(resident.levels).subspan(1), &std::optional<Surface>::has_value);
    }
  }
}

}  // namespace engine::gpu
