#include "engine/render/gpu/Device.h"

#include <functional>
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
// Halves premultiplied pixels a row at a time, as they come, as `Device::Halve` does: each pixel of
// the half samples the larger between its four nearest pixels, with weights in 256ths. A row of
// the half needs only the last two rows.
class RowHalver {
 public:
  using Take = std::function<void(std::span<const Color32>)>;

  RowHalver(Vec2Int size, Take take)
      : _size(size),
        _half((size + 1) / 2),
        _columns(Taps(size.x, _half.x)),
        _rows(Taps(size.y, _half.y)),
        _take(std::move(take)),
        _made(_half.x) {}

  Vec2Int Half() const { return _half; }

  void Add(std::span<const Color32> row) {
    std::swap(_previous, _current);
    _current.assign(row.begin(), row.end());
    for (; _next < _half.y && _rows[_next].high == _added; ++_next) {
      const Tap& tap = _rows[_next];
      Mix(tap.low == _added ? _current : _previous, _current, tap.weight);
      _take(_made);
    }
    ++_added;
  }

 private:
  struct Tap {
    // The nearer of the two pixels, the other, and the other's weight.
    int low, high, weight;
  };

  static std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> found(to);
    for (int i = 0; i < to; ++i) {
      float exact = (i + 0.5f) * from / to - 0.5f;
      int low = std::clamp(int(std::floor(exact)), 0, from - 1);
      found[i] = {low, std::min(low + 1, from - 1),
                  int(std::lround(std::clamp(exact - low, 0.f, 1.f) * 256))};
    }
    return found;
  }

  void Mix(const std::vector<Color32>& upperRow, const std::vector<Color32>& lowerRow, int down) {
    auto* upper = reinterpret_cast<const uint8_t*>(upperRow.data());
    auto* lower = reinterpret_cast<const uint8_t*>(lowerRow.data());
    auto* made = reinterpret_cast<uint8_t*>(_made.data());
    for (int x = 0; x < _half.x; ++x) {
      const auto [left, right, across] = _columns[x];
      for (int channel = 0; channel < 4; ++channel) {
        auto mix = [&](const uint8_t* row) {
          return row[left * 4 + channel] * (256 - across) + row[right * 4 + channel] * across;
        };
        made[x * 4 + channel] =
            uint8_t((mix(upper) * (256 - down) + mix(lower) * down + 32768) >> 16);
      }
    }
  }

  Vec2Int _size, _half;
  std::vector<Tap> _columns, _rows;
  Take _take;
  std::vector<Color32> _previous, _current, _made;
  int _added = 0, _next = 0;
};

// Halves the rows that go through it `times` times over, into `result`.
class Halvings {
 public:
  Halvings(Vec2Int size, int times, std::vector<Color32>& result) {
    std::vector<Vec2Int> sizes{size};
    for (int i = 0; i < times; ++i) sizes.push_back((sizes.back() + 1) / 2);
    _size = sizes.back();
    result.reserve(size_t(_size.x) * _size.y);
    // From the last, which keeps what it makes, to the first.
    for (int i = times - 1; i >= 0; --i) {
      RowHalver::Take take = [&result](std::span<const Color32> row) {
        result.insert(result.end(), row.begin(), row.end());
      };
      if (!_stages.empty()) {
        take = [next = _stages.back().get()](std::span<const Color32> row) { next->Add(row); };
      }
      _stages.push_back(std::make_unique<RowHalver>(sizes[i], std::move(take)));
    }
    std::ranges::reverse(_stages);
  }

  Vec2Int Size() const { return _size; }
  void Add(std::span<const Color32> row) { _stages.front()->Add(row); }

 private:
  Vec2Int _size;
  // The first halving first.
  std::vector<std::unique_ptr<RowHalver>> _stages;
};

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
// for a background drawn at half its size is three quarters of its memory. Of a large atlas of
// which the frame draws only a few pictures at full size, only the texels around them are sent at
// that size, and the halvings that the frame draws are made there from the whole.
void Device::UploadWholeTextures(const DrawList& list) {
  constexpr size_t MostUnpackedPixels = 16 << 20, FewestPixelsToShare = 256 * 256;
  // Each costs the texture's unpacking again.
  constexpr int MostParts = 3;
  struct Needed {
    const Texture* texture;
    // The least reduction that the frame draws it at, and the least of those above 0.
    int reduction, halving = 0;
    // What the frame reads of it at full size, unless a part cannot stand in for that.
    std::optional<Rect> area;
    bool whole = false;
  };
  std::vector<Needed> textures;
  for (const DrawList::Call& call : list.calls) {
    const Program* program = ProgramFor(call);
    if (!program) continue;
    for (const auto& sampler : program->Samplers()) {
      auto [texture, reduction] = TextureFor(sampler, call.state);
      bool isLarge = size_t(texture->Size().x) * texture->Size().y >= FewestPixelsToShare;
      if (!isLarge || texture->IsTarget()) continue;
      std::optional<Rect> area = reduction == 0 ? AreaRead(call, *texture, sampler) : std::nullopt;
      auto resident = _residents.find(texture->InstanceId());
      bool isNew = resident == _residents.end();
      if (!isNew && !resident->second.NeedsWhole(*texture, reduction, area)) continue;
      // One that is wanted larger than the halvings that it has is drawn at several sizes, as
      // while it zooms in: its full size is sent to halve them from, so that it is unpacked once.
      // A part that no longer holds what is drawn grows to hold it too, a few times at most.
      const Resident* held = isNew ? nullptr : &resident->second;
      bool grows = held && held->part && reduction == 0;
      if (grows && area && held->partsMade < MostParts) {
        area = Rect::FromCorners(min(area->Min(), held->part->Min()),
                                 max(area->Max(), held->part->Max()));
      } else if (grows || (held && std::ranges::any_of(std::span(held->levels).subspan(1),
                                                       &std::optional<Surface>::has_value))) {
        reduction = 0;
        area.reset();
      }
      auto known = std::ranges::find(textures, texture, &Needed::texture);
      if (known == textures.end()) {
        textures.push_back({texture, reduction});
        known = textures.end() - 1;
      }
      known->reduction = std::min(known->reduction, reduction);
      if (reduction > 0) {
        known->halving = known->halving ? std::min(known->halving, reduction) : reduction;
      } else if (!area) {
        known->whole = true;
      } else {
        known->area = known->area ? Rect::FromCorners(min(known->area->Min(), area->Min()),
                                                      max(known->area->Max(), area->Max()))
                                  : area;
      }
    }
  }
  // A part is worth it only where it leaves three quarters of the texture out: one that later has
  // to grow costs the whole texture's unpacking again on that frame, as the park's tour showed.
  for (Needed& needed : textures) {
    Vec2 size = needed.texture->Size();
    if (needed.reduction > 0 || needed.whole ||
        (needed.area && needed.area->width * needed.area->height * 4 > size.x * size.y)) {
      needed.area.reset();
    }
  }
  bool swapsRedAndBlue = Surface::SwapsRedAndBlue();
  for (auto batch = textures.begin(); batch != textures.end();) {
    auto end = batch;
    for (size_t pixels = 0; end != textures.end() && (end == batch || pixels < MostUnpackedPixels);
         ++end) {
      pixels += size_t(end->texture->Size().x) * end->texture->Size().y;
    }
    std::vector<std::vector<Color32>> unpacked(end - batch), parts(end - batch);
    std::vector<Vec2Int> sizes(end - batch);
    std::vector<std::exception_ptr> damaged(end - batch);
    auto unpack = [&](size_t i) noexcept {
      const Texture& texture = *batch[i].texture;
      const std::optional<Rect>& area = batch[i].area;
      try {
        // A halving alone, and a part with the halving that goes with it, are made from one row
        // at a time as it is unpacked.
        if (!area && batch[i].reduction > 0) {
          Halvings halvings(texture.Size(), batch[i].reduction, unpacked[i]);
          texture.ReadPremultipliedRows([&](std::span<const Color32> row) { halvings.Add(row); });
          if (swapsRedAndBlue) Surface::SwapRedAndBlue(unpacked[i]);
          sizes[i] = halvings.Size();
          return;
        }
        if (area) {
          Vec2Int corner = area->Min(), size = area->Size();
          parts[i].resize(size_t(size.x) * size.y);
          std::optional<Halvings> halvings;
          if (batch[i].halving) halvings.emplace(texture.Size(), batch[i].halving, unpacked[i]);
          int row = 0;
          texture.ReadPremultipliedRows([&](std::span<const Color32> texels) {
            if (row >= corner.y && row < corner.y + size.y) {
              std::ranges::copy(texels.subspan(corner.x, size.x),
                                &parts[i][size_t(row - corner.y) * size.x]);
            }
            ++row;
            if (halvings) halvings->Add(texels);
          });
          if (swapsRedAndBlue) Surface::SwapRedAndBlue(parts[i]);
          if (swapsRedAndBlue) Surface::SwapRedAndBlue(unpacked[i]);
          if (halvings) sizes[i] = halvings->Size();
          return;
        }
        texture.ReadPremultiplied(Rect::FromCorners({}, texture.Size()), unpacked[i]);
        if (swapsRedAndBlue) Surface::SwapRedAndBlue(unpacked[i]);
        sizes[i] = texture.Size();
      } catch (const DecodeError&) {
        // The texture has given up its source, and is transparent from now on: this is the only
        // time that the damage is heard of.
        damaged[i] = std::current_exception();
        unpacked[i].clear();
        parts[i].clear();
      } catch (const std::exception&) {
        // Unpacked again on upload, where the failure is reported.
        unpacked[i].clear();
        parts[i].clear();
      }
    };
    {
      std::vector<std::jthread> helpers;
      for (size_t i = 1; i < unpacked.size(); ++i) helpers.emplace_back(unpack, i);
      unpack(0);
    }
    for (size_t i = 0; i < unpacked.size(); ++i) {
      const auto& [texture, reduction, halving, area, whole] = batch[i];
      if (damaged[i]) {
        Guarded("uploading a texture", nullptr, [&] { std::rethrow_exception(damaged[i]); });
      }
      Resident& resident = ResidentOf(*texture);
      if (area && !parts[i].empty()) {
        DropPart(resident);
        resident.levels[0].emplace(area->Size()).WriteInDeviceOrder({}, area->Size(), parts[i]);
        resident.part = area;
        ++resident.partsMade;
        resident.used[0] = Time::RealNow();
        parts[i] = std::vector<Color32>();
        if (halving && !unpacked[i].empty()) {
          resident.levels[halving].emplace(sizes[i]).WriteInDeviceOrder({}, sizes[i], unpacked[i]);
          resident.used[halving] = Time::RealNow();
        }
      } else if (unpacked[i].empty() || area) {
        if (reduction == 0) DropPart(resident);
        SurfaceOf(*texture, reduction);
      } else if (reduction == 0) {
        DropPart(resident);
        _unpacked[texture->InstanceId()] = std::move(unpacked[i]);
        SurfaceOf(*texture, 0);
      } else {
        resident.levels[reduction].emplace(sizes[i]).WriteInDeviceOrder({}, sizes[i], unpacked[i]);
        resident.used[reduction] = Time::RealNow();
      }
      unpacked[i] = std::vector<Color32>();
    }
    batch = end;
  }
}

std::optional<Rect> Device::AreaRead(const DrawList::Call& call, const Texture& texture,
                                     const Program::Uniform& sampler) const {
  // Bilinear filtering reads a texel beyond the edge of what it shows.
  constexpr float Margin = 2;
  if (sampler.name != "_MainTex" || call.state.texture != &texture || call.solid ||
      !(call.uvMin.x <= call.uvMax.x) || !texture.IsReducible() || texture.Repeats() ||
      texture._sourceIsFile) {
    return std::nullopt;
  }
  // Other shaders may read the texture elsewhere than at their coordinates.
  const Material& material = MaterialOf(call.state);
  if (material.GetShader()->Code() != Shader::Default()->Code()) return std::nullopt;
  const ShaderValue* tiling = ValueOf("_MainTexTiling", material);
  if (tiling && tiling->numbers != std::vector<float>{1, 1, 0, 0}) return std::nullopt;
  Vec2 size = texture.Size();
  Vec2 from = glm::clamp(floor(call.uvMin * size) - Margin, Vec2(0), size);
  Vec2 to = glm::clamp(ceil(call.uvMax * size) + Margin, Vec2(0), size);
  if (!(from.x < to.x && from.y < to.y)) return std::nullopt;
  return Rect::FromCorners(from, to);
}

void Device::DropPart(Resident& resident) {
  if (!resident.part) return;
  resident.part.reset();
  resident.levels[0].reset();
}

void Device::UploadTextures(const DrawList::Call& call) {
  if (const Program* program = ProgramFor(call)) {
    for (const auto& sampler : program->Samplers()) {
      auto [texture, reduction] = TextureFor(sampler, call.state);
      // A part that does not hold what the call reads is replaced by the whole.
      if (auto resident = _residents.find(texture->InstanceId());
          reduction == 0 && resident != _residents.end() && resident->second.part) {
        auto area = AreaRead(call, *texture, sampler);
        const Rect& part = *resident->second.part;
        if (!area || area->Intersection(part) != *area) DropPart(resident->second);
      }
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
    } else if (uniform.name == "_MainTexTiling" && PartOf(state)) {
      // The part's texels are where they are in the whole, moved to its corner.
      const Rect& part = *PartOf(state);
      Vec2 scale = Vec2(state.texture->Size()) / part.Size(), shift = -part.Min() / part.Size();
      std::array<float, 4> tiling{1, 1, 0, 0};
      if (const ShaderValue* value = ValueOf(uniform.name, MaterialOf(state))) {
        std::copy_n(value->numbers.begin(), std::min<size_t>(4, value->numbers.size()),
                    tiling.begin());
      }
      glUniform4f(uniform.location, tiling[0] * scale.x, tiling[1] * scale.y,
                  tiling[2] * scale.x + shift.x, tiling[3] * scale.y + shift.y);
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

const Rect* Device::PartOf(const DrawList::State& state) const {
  if (!state.texture || state.reduction != 0) return nullptr;
  auto resident = _residents.find(state.texture->InstanceId());
  return resident == _residents.end() || !resident->second.part ? nullptr : &*resident->second.part;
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
      if (reduction == 1) DropPart(resident);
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
  DropPart(resident);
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

bool Device::Resident::NeedsWhole(const Texture& of, int reduction,
                                  const std::optional<Rect>& area) const {
  if (levels[0] && !part) return levels[0]->Size() != of.Size();
  if (reduction == 0) return !levels[0] || !area || area->Intersection(*part) != *area;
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
        if (i == 0) resident.part.reset();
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
