// Colouring in: a tap fills a picture with the chosen colour, or a brush paints on it.
#include <array>
#include <map>

#include "bookplayer/Player.h"
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/actions/touch/KeepPageStill.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/MaterialPool.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Chooses the colour of every colouring action, for as long as the app runs.
class SetColorAction : public BaseAction {
 public:
  // Shared by all colouring actions and read at the moment of a tap or a brush segment, so a new
  // choice changes later fills and strokes and leaves earlier ones as they are.
  static inline formats::Color32 selectedColor{255, 255, 255, 255};

 private:
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _color = data.Get("color", formats::Color32{255, 255, 255, 255});
  }

  void Start() override {
    BaseAction::Start();
    // Stored before Complete(), so whatever follows from completion already finds the new colour.
    selectedColor = _color;
    Complete();
  }

  formats::Color32 _color{255, 255, 255, 255};
};

// Chooses the brush, in screen pixels and a hardness from 0 to 10; a page that has one starts
// with the default brush.
class SetBrushAction : public BaseAction {
 public:
  static constexpr float DefaultRadius = 50, DefaultHardness = 5;
  // Paint reads both values afresh for each segment, so a change takes effect in the middle of a
  // stroke.
  static inline float Radius = DefaultRadius, Hardness = DefaultHardness;

 private:
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    // A value of -1 means "not given", and Start skips it. With a radius of 20 and no hardness,
    // the brush becomes 20 wide in radius and keeps the hardness it had.
    _radius = data.GetFloat("radius", -1);
    _hardness = data.GetFloat("hardness", -1);
  }

  void Awake() override {
    BaseAction::Awake();
    Radius = DefaultRadius;
    Hardness = DefaultHardness;
  }

  void Start() override {
    if (_radius >= 0) Radius = _radius;
    if (_hardness >= 0) Hardness = _hardness;
    BaseAction::Start();
  }

  float _radius = -1, _hardness = -1;
};

// Makes colouring pages of its "objects". A tap fills what it touched ("unique") or all of them
// with the chosen colour in a quarter of a second; with "brush" the finger paints instead.
class ColoringAction : public BaseAction {
  static constexpr float FillSeconds = 0.25f;
  // Bounds the rows of a paint layer that Scan can record. A layer is half as high as its picture,
  // so 2048 rows cover pictures up to 4096 pixels high; rows beyond that are clipped.
  static constexpr int ScanRows = 2048;
  static constexpr char BrushKeyword[] = "BRUSH", Layer[] = "_AnimationTex";

  // The paint layers of the pictures, by the instance of their texture, shared by all brushes.
  static inline std::optional<std::map<uint64_t, std::shared_ptr<Texture>>> brushTextures;
  // Made once by the first filling action that awakes, then used by the others. ResetAction leaves
  // it alone, unlike the paint layers.
  static inline std::shared_ptr<Texture> animationTexture;

  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _unique = data.Get("unique", false);
    _brush = data.Get("brush", false);
  }

  void Awake() override {
    BaseAction::Awake();
    // The map has to exist before the loop below, because LayerOf returns null without it.
    if (_brush && !brushTextures) brushTextures.emplace();
    if (!_brush && !animationTexture) animationTexture = MakeAnimationTexture();
    _materials.clear();
    std::shared_ptr<Shader> shader = MaterialPool::FindShader("Coloring");
    for (const Ref<Node>& node : targetNodes) {
      if (!node || !node->meshComponent) continue;
      for (const auto& material : node->meshComponent->MaterialsClone()) {
        if (!material) continue;
        if (shader) material->SetShader(shader);
        // Old and new colour both start white, so the page looks uncoloured whatever the
        // transition value is, and the first fill blends from white.
        material->SetColor("_Color", Color::White);
        material->SetColor("_OldColor", Color::White);
        material->SetKeyword(BrushKeyword, _brush);
        // One texture slot serves both modes: a brush puts the paint layer of this picture there,
        // a fill the shared spread.
        material->SetTexture(Layer, _brush ? LayerOf(*material) : animationTexture);
        _materials.push_back(material);
      }
      if (_brush) ProjectOntoScreen(*node);
    }
  }

  void Start() override {
    // Drops listeners left from an earlier Start, so a second Start does not register them twice
    // and run each handler twice.
    StopPlaying();
    for (const Ref<Node>& node : targetNodes) {
      if (!node || !node->meshComponent) continue;
      node->meshComponent->AddEvent(PointerEventType::Click, this, &ColoringAction::Tapped);
      node->meshComponent->AddEvent(PointerEventType::Down, this, &ColoringAction::Pressed);
      node->meshComponent->AddEvent(PointerEventType::Drag, this, &ColoringAction::Dragged);
    }
    _listening = true;
  }

  void StopPlaying() override {
    TweenUI::Stop(this);
    // The exchange makes a repeated call stop here, and listeners are removed just when Start has
    // added them.
    if (!std::exchange(_listening, false)) return;
    for (const Ref<Node>& node : targetNodes) {
      if (!node || !node->meshComponent) continue;
      node->meshComponent->RemoveEvent(PointerEventType::Click, this, &ColoringAction::Tapped);
      node->meshComponent->RemoveEvent(PointerEventType::Down, this, &ColoringAction::Pressed);
      node->meshComponent->RemoveEvent(PointerEventType::Drag, this, &ColoringAction::Dragged);
    }
  }

  void ResetAction() override {
    // Drops the layers of all brushes, not just those of this action. With _materials empty as
    // well, a tap that fills everything fires "Start" and "Complete" without colouring until Awake
    // gathers the materials again.
    brushTextures.reset();
    _materials.clear();
    _brushingNode = nullptr;
    BaseAction::ResetAction();
  }

  // --- Filling ---

  void Tapped(const PointerEvent& event) {
    // In brush mode Pressed has already painted a dot for the same touch.
    if (_brush) return;
    InvokeRelations("Start");
    Color chosen = SetColorAction::selectedColor.ToColor();
    std::vector<std::shared_ptr<Material>> driven;
    if (_unique) {
      // Takes the object that was under the finger when it went down. This branch does not compare
      // colours, so tapping with the same colour plays the fill again.
      Ref<Node> node =
          event.pressHit.object ? event.pressHit.object->GetComponent<Node>() : nullptr;
      if (node && node->meshComponent) {
        for (const auto& material : node->meshComponent->MaterialsClone()) {
          if (material) driven.push_back(material);
        }
      }
    } else {
      // All these materials are filled together, so the first one speaks for the rest. One 8-bit
      // step in a channel is about 0.0039, or 1.5e-5 squared, far above the 1e-10 limit; just an
      // equal colour ends here, without "Changed".
      Vec4 difference = _materials.empty() ? Vec4()
                                           : _materials.front()->GetVector("_Color") -
                                                 Vec4(chosen.r, chosen.g, chosen.b, chosen.a);
      if (_materials.empty() || glm::dot(difference, difference) < 1e-10f) {
        return InvokeRelations("Complete");
      }
      driven = _materials;
    }
    // The order matters: the current colour must be copied to _OldColor before _Color is
    // overwritten, and the transition goes back to 0 so that the new colour does not show at once.
    for (const auto& material : driven) {
      material->SetFloat("_Transition", 0);
      material->SetVector("_OldColor", material->GetVector("_Color"));
      material->SetColor("_Color", chosen);
    }
    // The callback holds its own copy of the list, so the materials stay alive and the same ones
    // are driven even if _materials is cleared during the fill.
    TweenUI::Value(FillSeconds)
        ->OnUpdate(this,
                   [driven](float t) {
                     for (const auto& material : driven) material->SetFloat("_Transition", t);
                   })
        ->Tags({scene->tweenSceneTag})
        ->Start(this);
    // Both relations fire as soon as the fill begins, not when it ends.
    InvokeRelations("Changed");
    InvokeRelations("Complete");
  }

  // A fill that spreads from the middle of a picture outwards.
  static std::shared_ptr<Texture> MakeAnimationTexture() {
    constexpr int Side = 64;
    Image spread({Side, Side});
    for (int y = 0; y < Side; ++y) {
      for (int x = 0; x < Side; ++x) {
        // Dividing by 0.7071, the distance from the middle to a corner, maps the middle to 0 and
        // the corners to 1. Pixel (32, 32) gets level 3 and pixel (0, 0) gets 251.
        float d = glm::length(Vec2(x + 0.5f, y + 0.5f) / float(Side) - 0.5f) / 0.7071f;
        auto level = static_cast<uint8_t>(std::clamp(d, 0.f, 1.f) * 255);
        spread.At(x, y) = {level, level, level, 255};
      }
    }
    return Texture::Create(std::move(spread));
  }

  // --- Painting ---

  std::shared_ptr<Texture> LayerOf(const Material& material) const {
    const std::shared_ptr<Texture>& picture = material.MainTexture();
    if (!picture || !brushTextures) return nullptr;
    // The reference points into the map, so filling it below also stores the new layer. Pictures
    // that use the same texture instance share one layer, even across actions.
    std::shared_ptr<Texture>& layer = (*brushTextures)[picture->InstanceId()];
    if (!layer) {
      // At least one pixel each way, or a picture one pixel high would get an empty layer: 1025 by
      // 1 gives 512 by 1.
      Vec2Int half = glm::max(picture->Size() / 2, Vec2Int(1));
      layer = Texture::Create(Image(half, {255, 255, 255, 255}));
      layer->SetSmooth(false);
    }
    return layer;
  }

  Ref<Camera> SceneCamera() const {
    return scene->sceneCamera ? scene->sceneCamera->renderCamera : nullptr;
  }

  // Gives each vertex its place on the screen as a fraction of the screen size: (480, 270) on 1920
  // by 1080 becomes (0.25, 0.25). It runs in Awake and so records where node and camera stand at
  // that time.
  void ProjectOntoScreen(Node& node) {
    Ref<Camera> camera = SceneCamera();
    const std::shared_ptr<Mesh>& mesh = node.meshComponent->mesh;
    if (!camera || !mesh) return;
    Mat4 toWorld = node.Object().LocalToWorld();
    Vec2 screen(Screen::Width(), Screen::Height());
    std::vector<Vec2> uvs;
    for (const Vertex& vertex : mesh->Vertices()) {
      uvs.push_back(Vec2(camera->WorldToScreen(toWorld * Vec4(vertex.position, 1))) / screen);
    }
    mesh->SetSecondUvs(uvs);
  }

  // Prefers the camera that saw the press, then the one of the current hit, then the scene's. The
  // result can still be null, which Paint checks.
  Ref<Camera> CameraOf(const PointerEvent& event) const {
    if (event.pressHit.camera) return event.pressHit.camera;
    return event.hit.camera ? event.hit.camera : SceneCamera();
  }

  void Pressed(const PointerEvent& event) {
    if (!_brush) return;
    Ref<Node> node = event.hit.object ? event.hit.object->GetComponent<Node>() : nullptr;
    if (!node || !node->meshComponent) return;
    _brushingNode = node;
    // A segment with equal ends paints a round dot, so a touch without movement leaves a mark too.
    Paint(*node, event.position, event.position, CameraOf(event));
    _brushPoint = event.position;
  }

  void Dragged(const PointerEvent& event) {
    if (!_brush || !_brushingNode || !_brushingNode->meshComponent) return;
    KeepPageStill(*scene);
    // Keeps to the node that was pressed, even when the finger has moved over another one. Each
    // segment starts where the last ended, which leaves no gaps between events.
    Paint(*_brushingNode, _brushPoint, event.position, CameraOf(event));
    _brushPoint = event.position;
  }

  struct Stroke {
    Vec2 a, direction;
    Vec2 b;
    float lengthSquared;

    float DistanceTo(Vec2 p) const {
      float ds = glm::dot(p - a, p - a), de = glm::dot(p - b, p - b);
      // Beyond an end the distance is taken to that end, which rounds the stroke off; otherwise it
      // is the distance to the line. From (0, 0) to (100, 0), the point (130, 40) is 50 away and
      // (50, 30) is 30 away. A stroke of no length always returns here, so its zero direction is
      // not used.
      if (ds >= lengthSquared && de <= ds) return std::sqrt(de);
      if (de >= lengthSquared && ds <= de) return std::sqrt(ds);
      Vec2 along = p - a;
      return std::abs(direction.x * along.y - direction.y * along.x);
    }
  };

  // Where a triangle's edge meets one row of the layer: the column there and the matching screen
  // point.
  struct Edge {
    int u;
    Vec2 point;
  };

  void Paint(Node& node, Vec2 from, Vec2 to, Ref<Camera> camera) {
    float radius = SetBrushAction::Radius;
    if (radius < 1 || !camera) return;
    float hardness = std::clamp(SetBrushAction::Hardness / 10, 0.f, 1.f);
    MeshComponent& meshComponent = *node.meshComponent;
    const std::shared_ptr<Mesh>& mesh = meshComponent.mesh;
    if (!mesh || !meshComponent.meshRenderer) return;
    float length = glm::length(to - from);
    Stroke stroke{from, length > 0.00001f ? (to - from) / length : Vec2(0), to, length * length};

    Mat4 toWorld = node.Object().LocalToWorld();
    std::vector<Vec2> screen;
    // Projected again for each segment, so the brush meets the picture where it is on the screen
    // now.
    for (const Vertex& vertex : mesh->Vertices()) {
      screen.push_back(camera->WorldToScreen(toWorld * Vec4(vertex.position, 1)));
    }
    const auto& materials = meshComponent.meshRenderer->Materials();
    formats::Color32 target = SetColorAction::selectedColor;
    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
      if (sub >= static_cast<int>(materials.size()) || !materials[sub]) continue;
      std::shared_ptr<Texture> layer = LayerOf(*materials[sub]);
      if (!layer) continue;
      Image& pixels = layer->Edit();
      Vec2 size(pixels.Width(), pixels.Height());
      std::span<const int> triangles = mesh->Triangles(sub);
      for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        std::array<int, 3> corner{triangles[t], triangles[t + 1], triangles[t + 2]};
        if (std::ranges::all_of(
                corner, [&](int i) { return stroke.DistanceTo(screen[i]) > 1.5f * radius; })) {
          continue;
        }
        // Starts as an empty range: if no edge crosses a row inside the layer, low stays above
        // high and the loop below does not run.
        int low = ScanRows - 1, high = 0;
        for (int e = 0; e < 3; ++e) {
          int s = corner[e], f = corner[(e + 1) % 3];
          Scan(mesh->Vertices()[s].uv * size, screen[s], mesh->Vertices()[f].uv * size, screen[f],
               low, high);
        }
        high = std::min(high, pixels.Height() - 1);
        for (int row = low; row <= high; ++row) {
          Edge left = _start[row], right = _end[row];
          // Which array holds the left side depends on the winding of the triangle, so the two
          // ends are put in order here.
          if (left.u > right.u) std::swap(left, right);
          int span = right.u - left.u;
          Vec2 step = span > 0 ? (right.point - left.point) / float(span) : Vec2(0);
          Vec2 point = left.point;
          int u = left.u;
          // Columns left of the layer are skipped, and the screen point advances with them. From u
          // = -3 it moves three steps, so it still belongs to column 0.
          if (u < 0) {
            point += step * float(-u);
            u = 0;
          }
          int end = std::min(right.u, pixels.Width() - 1);
          for (; u < end; ++u, point += step) {
            float d = stroke.DistanceTo(point);
            if (d >= radius) continue;
            // Strength falls towards the rim. With radius 50 and hardness 0.5, the centre gets 0.5
            // and a point 25 away gets 0.5 / 0.6 * 0.5, about 0.42. The 1.1 keeps the divisor at
            // 0.1 or more, and the floor of 0.2 lets the softest brush still leave paint.
            float k = std::clamp(std::max(hardness, 0.2f) *
                                     std::clamp((1 - d / radius) / (1.1f - hardness), 0.f, 1.f),
                                 0.f, 1.f);
            Color32& pixel = pixels.At(u, row);
            auto mix = [k](uint8_t p, uint8_t goal) {
              return static_cast<uint8_t>(p + (float(goal) - p) * k);
            };
            pixel = {mix(pixel.r, target.r), mix(pixel.g, target.g), mix(pixel.b, target.b),
                     mix(pixel.a, target.a)};
          }
        }
      }
    }
  }

  // One edge of a triangle into the rows it crosses: those going up start spans, the others end
  // them.
  void Scan(Vec2 su, Vec2 sp, Vec2 eu, Vec2 ep, int& low, int& high) {
    // The array must be chosen before the swap below, which erases the direction of the edge.
    std::array<Edge, ScanRows>& rows = su.y <= eu.y ? _start : _end;
    if (su.y > eu.y) {
      std::swap(su, eu);
      std::swap(sp, ep);
    }
    int vLow = static_cast<int>(std::nearbyint(su.y)),
        vHigh = static_cast<int>(std::nearbyint(eu.y));
    if (vLow == vHigh) return;
    float rowsCrossed = float(vHigh - vLow);
    Vec2 pointStep = (ep - sp) / rowsCrossed;
    float uStep = (eu.x - su.x) / rowsCrossed;
    int first = std::max(vLow, 0), last = std::min(vHigh, ScanRows - 1);
    // When rows below 0 are clipped, point and column start as many steps further on. An edge from
    // row -4 begins at row 0, four steps in.
    Vec2 point = sp + pointStep * float(first - vLow);
    float u = su.x + uStep * float(first - vLow);
    for (int row = first; row <= last; ++row, point += pointStep, u += uStep) {
      rows[row] = {static_cast<int>(std::nearbyint(u)), point};
    }
    if (first <= last) {
      low = std::min(low, first);
      high = std::max(high, last);
    }
  }

  bool _unique = false, _brush = false, _listening = false;
  std::vector<std::shared_ptr<Material>> _materials;
  Ref<Node> _brushingNode;
  Vec2 _brushPoint;
  // Scratch space reused for each triangle; just the rows from low to high belong to the current
  // one.
  std::array<Edge, ScanRows> _start{}, _end{};
};

namespace {

const ActionKind<ColoringAction> coloring("Coloring");
const ActionKind<SetColorAction> setColor("SetColor");
const ActionKind<SetBrushAction> setBrush("SetBrush");

}  // namespace

}  // namespace BookPlayer
