/*
 * Turns a node's table into a drawn mesh and then keeps its order, opacity, collider and mask up
 * to date. Initialize either reads the table or copies a live component that CopyForm has
 * registered. Materials start as those of the pool; changes meant for this mesh alone go through
 * MaterialsClone, which swaps in private copies that last until Reset. Opacity is written into the
 * mesh's vertex colours, and the collider is made when it is first wanted. The scratch vectors and
 * the map of originals are shared by the whole file.
 */
#include "bookplayer/components/drawing/MeshComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/drawing/PictureRenderer.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/MaterialPool.h"
#include "bookplayer/resources/RenderOrderManager.h"

namespace BookPlayer {
namespace {

using Color32 = engine::Color32;

const ComponentKind<MeshComponent> kind("mesh");

constexpr char MaskKeyword[] = "MASK", MaskRect[] = "_MaskRect";
// A mesh's depth orders it within its step of "render_order" over this range around zero.
constexpr double DepthRange = 100;

// A span from GetColorsArray or GetVerticesArray points into these, so use it at once: the next
// call or ClearCache may overwrite or free what it shows.
std::vector<Color32> colorsCache;
std::vector<Vec3> verticesCache;
// By instance id, as a 64-bit integer: a kind of value that no book file can hold.
std::map<int64_t, Ref<MeshComponent>> originals;

// 0.5 gives 127, and 1.7 gives 255. The limits come before the conversion because a float outside
// the byte's range has no defined result.
uint8_t AlphaByte(float opacity) { return opacity > 0 ? std::min(opacity, 1.f) * 255 : 0; }

// From the picture's own coordinates to those of the painted page.
void MapOntoPage(std::vector<Vec2>& uvs, const Hashtable& paint, Vec2 pageSize) {
  Vec2 size = paint.Get("size", Vec2()), scale = paint.Get("scale", Vec2());
  Vec2 position = paint.Get("position", Vec2());
  float angle = glm::radians(paint.GetFloat("angle"));
  float cos = std::cos(angle), sin = std::sin(angle);
  for (Vec2& uv : uvs) {
    // The far edge lands on the last pixel, size - 1, and y counts downwards until it is flipped
    // back below. For size 101 by 51, uv 1, 0 is pixel 100, 50; unturned, at scale 1 and position
    // 100, 50 on a page of 400 by 400, it ends as 0.5, 0.75.
    Vec2 pixel = (size - 1.f) * Vec2(uv.x, 1 - uv.y);
    Vec2 turned(cos * pixel.x - sin * pixel.y, sin * pixel.x + cos * pixel.y);
    uv = (position + scale * turned) / pageSize;
    uv.y = 1 - uv.y;
  }
}

}  // namespace

// --- Building ---

void MeshComponent::Initialize(Hashtable data) {
  // The order below matters: the common keys set the colour and autoFill that CreateMesh uses, the
  // renderer needs the finished mesh and materials, and the geometry can leave the table only once
  // it has been read.
  if (Ref<MeshComponent> original = OriginalOf(data)) return Initialize(*original);
  ReadCommonKeys(data);
  CreateMesh(data);
  CreateRenderer(data);
  SetRendererSortingOrder(sortingOrder);
  RemoveGeometry(data);
}

// The mesh is cloned because each component writes its own opacity into the vertex colours, while
// the materials stay shared until MaterialsClone is called.
void MeshComponent::Initialize(MeshComponent& m) {
  defaultOpacity = initialOpacity = m.initialOpacity;
  color = m.color;
  clipping = m.clipping;
  renderOrder = m.renderOrder;
  sortingOrder = m.sortingOrder;
  hierarchyIndexOverride = m.hierarchyIndexOverride;
  hierarchyIndex = m.hierarchyIndex;
  materials = m.materials;
  if (m.mesh) {
    mesh = m.mesh->Clone();
    mesh->SetColor(color);
  }
  CreateRenderer(nullptr);
  SetRendererSortingOrder(sortingOrder);
  Object().SetLayer(m.Object().Layer());
  // A masked original passes its mask on. This has to follow CreateRenderer, which would otherwise
  // put the shared materials back over the masked copies, and needs clipping to be set already.
  for (const auto& copy : m.materialsClone) {
    if (copy->HasKeyword(MaskKeyword)) MeshComponent::SetMask(copy->GetVector(MaskRect));
  }
}

// The table carries nothing but the instance id, which OriginalOf looks up later. Entries whose
// component is gone are dropped first, so the map does not keep growing.
Hashtable MeshComponent::CopyForm() {
  std::erase_if(originals, [](const auto& entry) { return !entry.second; });
  originals[InstanceId()] = this;
  return {{"original", static_cast<int64_t>(InstanceId())}};
}

Ref<MeshComponent> MeshComponent::OriginalOf(Hashtable data) {
  auto found = originals.find(data.Get<int64_t>("original", 0));
  // A table with further keys beside "original" is read as an ordinary one, as is one whose id is
  // not in the map.
  return data.Count() == 1 && found != originals.end() ? found->second : nullptr;
}

void MeshComponent::ReadCommonKeys(Hashtable data) {
  defaultOpacity = initialOpacity = data.GetFloat("opacity", 1);
  formats::Color32 given = data.Get("color", formats::Color32{255, 255, 255, 255});
  color = {given.r, given.g, given.b, AlphaByte(defaultOpacity)};
  sortingOrder = renderOrder = node->data.Get("render_order", 0);
  clipping = data.Get("clipping", false);
  autoFill = data.Get<Hashtable>("augmented_paint", nullptr).Get("autofill", false);
  Object().SetLayer(LayerOf(*node->scene));
}

// A table with "materials" at its top serves every language. Otherwise the player's locale is
// tried, then "default", and at last the table itself.
Hashtable MeshComponent::LocaleTable(Hashtable data) const {
  if (data.ContainsKey("materials")) return data;
  const std::string& locale = node->player->locale;
  return data.Get(data.ContainsKey(locale) ? locale : "default", data);
}

// A popup scene outranks painting, and arDefaultPainting outranks autoFill: "Default" with
// "augmented_paint" and autofill becomes DefaultARPaintAutoFill, or DefaultARPaintDefault if the
// player paints by default.
std::string MeshComponent::GetShaderName(Hashtable data) const {
  std::string name = data.Get("shader", "Default");
  if (node->scene->type == Scene::Type::Popup) return name + "Popup";
  if (!data.ContainsKey("augmented_paint")) return name;
  return name + "ARPaint" +
         (node->player->arDefaultPainting ? "Default"
          : autoFill                      ? "AutoFill"
                                          : "");
}

MeshComponent::Materials MeshComponent::ReadMaterials(Hashtable table,
                                                      Callback<Material&, int> onUpdate) {
  Materials read;
  std::string shader = GetShaderName(table);
  for (const Value& item : table.Get<ArrayList>("materials", nullptr)) {
    Hashtable entry = item.Or<Hashtable>(nullptr);
    // The size before the push is this material's own index, which onUpdate gets back to know
    // which one has changed.
    read.push_back(node->player->materialPool->Register<int>(*node, shader, entry.Get("key", ""),
                                                             entry.Get("key2", ""), onUpdate,
                                                             static_cast<int>(read.size())));
  }
  if (table.ContainsKey("augmented_paint") && node->player->arDefaultPainting) {
    node->scene->defaultArTextureMaterials[node->id] = read;
  }
  return read;
}

std::shared_ptr<Mesh> MeshComponent::ReadMesh(Hashtable table) const {
  auto read = Mesh::Create();
  read->SetPositions(ItemsOf<Vec3>(table["vertices"]));
  std::vector<Vec2> uvs = ItemsOf<Vec2>(table["uv0"]), secondUvs = ItemsOf<Vec2>(table["uv1"]);
  if (Hashtable paint = table.Get<Hashtable>("augmented_paint", nullptr)) {
    // Only the second set is moved onto the page; the first still addresses the picture itself.
    MapOntoPage(secondUvs, paint, node->scene->data.Get("augmented_paint_size", Vec2(1)));
  }
  read->SetUvs(uvs);
  read->SetSecondUvs(secondUvs.empty() ? uvs : secondUvs);
  read->SetColor(color);
  int subMesh = 0;
  for (const Value& triangles : table.Get<ArrayList>("indices", nullptr)) {
    read->SetTriangles(ItemsOf<int>(triangles), subMesh++);
  }
  return read;
}

void MeshComponent::RemoveGeometry(Hashtable table) {
  if (!table) return;
  for (const char* key : {"vertices", "uv0", "uv1", "indices"}) table.Remove(key);
}

void MeshComponent::CreateMesh(Hashtable data) {
  if (data.Count() == 0) return;
  // A width without vertices asks for a plain quad centred on the pivot: 4 by 2 with pivot 1, 0
  // spans -1, -1 to 3, 1. Its material is made here and not taken from the pool.
  if (data.ContainsKey("width") && !data.ContainsKey("vertices")) {
    Vec2 half = Vec2(data.GetFloat("width"), data.GetFloat("height")) / 2.f;
    Vec2 pivot = data.Get("pivot", Vec2());
    materials = {std::make_shared<Material>(MaterialPool::FindShader(GetShaderName(data)))};
    mesh = Mesh::CreateQuad(Rect::FromCorners(pivot - half, pivot + half));
    return mesh->SetColor(color);
  }
  Hashtable table = LocaleTable(data);
  if (table.ContainsKey("materials")) materials = ReadMaterials(table);
  mesh = ReadMesh(table);
}

void MeshComponent::CreateRenderer(Hashtable) {
  // Without both there is no renderer, which is why the other methods check meshRenderer before
  // using it.
  if (materials.empty() || !mesh) return;
  meshRenderer = Object().AddComponent<PictureRenderer>();
  meshRenderer->SetOrder(rendererSortingOrder);
  meshRenderer->SetMaterials(materials);
  meshRenderer->SetMesh(mesh);
}

// Returns to the state after loading: no collider users, no order shifts, and the pool's materials
// in place of the private copies. An override of -1 means that hierarchyIndex counts.
void MeshComponent::Reset() {
  hierarchyIndexOverride = -1;
  shiftSortingOrder = 0;
  colliderReferenceCount = 0;
  defaultOpacity = initialOpacity;
  EnableCollider(false);
  SetRendererSortingOrder(renderOrder);
  if (materialsClone.empty()) return;
  materialsClone.clear();
  if (meshRenderer) meshRenderer->SetMaterials(materials);
}

void MeshComponent::OnEnable() {
  if (node) node->player->renderOrderManager->Register(this);
}

void MeshComponent::OnDisable() {
  if (node && node->player) {
    if (auto manager = node->player->renderOrderManager) manager->UnRegister(this);
  }
  // Undoes what SetSWFProperties did to the shape and empties the store, so that the next timeline
  // saves the vertices afresh. The store is filled only where there is a mesh, so none is checked
  // for here.
  if (!_swfOriginalVertices.empty()) mesh->SetPositions(std::exchange(_swfOriginalVertices, {}));
}

void MeshComponent::OnDestroy() {
  if (meshCollider) meshCollider->DestroyComponent();
}

// --- Drawing order ---

int MeshComponent::LayerOf(const Scene& scene) {
  constexpr int PopupLayer = 9, HudLayer = 10, HudPopupLayer = 11;
  switch (scene.type) {
    case Scene::Type::Popup:
      return PopupLayer;
    case Scene::Type::HUD:
      return HudLayer;
    case Scene::Type::HUDPopup:
      return HudPopupLayer;
    default:
      return Layers::Default;
  }
}

Ref<Scene> MeshComponent::GetScene() const { return node->scene; }

// Adds up the local depths of the object and all its parents, leaving their scale and rotation
// out.
float MeshComponent::GetZ(const SceneObject& object) {
  float z = object.LocalPosition().z;
  for (Ref above = object.Parent(); above; above = above->Parent()) z += above->LocalPosition().z;
  return z;
}

int MeshComponent::VirtualRenderOrder() const {
  // Depth 0 gives 0.5, -25 gives 0.75, and -50 or less gives 1, so a smaller z is drawn later.
  // With render order 2 and no shift, depth -25 makes the layer 2.75, which is multiplied by Step
  // before the hierarchy index is added. The sum is made in doubles so that large orders cannot
  // overflow an int.
  double nearness = 1 - std::clamp(GetZ(Object()) / DepthRange + 0.5, 0.0, 1.0);
  double layer = double(shiftSortingOrder) + renderOrder + nearness;
  return Saturated(std::trunc(layer * Step) +
                   (hierarchyIndexOverride != -1 ? hierarchyIndexOverride : hierarchyIndex));
}

void MeshComponent::SetRendererSortingOrder(int order) {
  rendererSortingOrder = order;
  if (meshRenderer) meshRenderer->SetOrder(order);
}

// --- Being seen and touched ---

void MeshComponent::UpdateVisibility(bool nodeVisible, float opacity) {
  // The renderer shows only if the node and SetVisible both allow it. rendererEnabled keeps the
  // node's half of the answer, so that SetVisible can apply it later.
  visible = nodeVisible && opacity != 0;
  if (meshRenderer) {
    rendererEnabled = visible;
    meshRenderer->SetEnabled(visible && internalVisible);
  }
  EnableCollider(visible && colliderReferenceCount > 0);
  // Two opacities of 0.5 make 0.25 and a byte of 63. The vertex colours are written again only
  // when this byte changes.
  uint8_t alpha = AlphaByte(defaultOpacity * opacity);
  if (mesh && std::exchange(color.a, alpha) != alpha) mesh->SetColor(color);
}

void MeshComponent::SetVisible(bool value) {
  if (std::exchange(internalVisible, value) == value) return;
  if (meshRenderer) meshRenderer->SetEnabled(rendererEnabled && value);
  EnableCollider(colliderReferenceCount > 0 && rendererEnabled && value);
}

bool MeshComponent::VisibleInHierarchy() const {
  return node->Visible() && meshRenderer && meshRenderer->IsEnabled();
}

// Counts those who need the collider; a negative count is stored as 0. A component without a
// renderer, such as a tap zone, can still have its collider switched on.
void MeshComponent::SetColliderReferenceCount(int count) {
  if (count == colliderReferenceCount) return;
  colliderReferenceCount = std::max(count, 0);
  EnableCollider(count > 0 && (!meshRenderer || meshRenderer->IsEnabled()) && node->Visible() &&
                 node->Opacity() != 0 && visible);
}

void MeshComponent::EnableCollider(bool wanted) {
  // Made on first demand, so a mesh that nobody needs to touch never gets one.
  if (wanted && !meshCollider) CreateCollider();
  if (meshCollider) meshCollider->SetEnabled(wanted);
}

void MeshComponent::CreateCollider() {
  if (meshCollider) return;
  CreateColliderMesh();
  Ref<MeshCollider> collider = Object().AddComponent<MeshCollider>();
  collider->SetMesh(colliderMesh);
  collider->SetEnabled(false);
  meshCollider = collider;
}

// Colliders are hit from both sides and follow their mesh, so the one that is shown serves.
void MeshComponent::CreateColliderMesh() {
  if (!colliderMesh) colliderMesh = mesh;
}

// --- Materials ---

const MeshComponent::Materials& MeshComponent::MaterialsClone() {
  if (!materialsClone.empty() || materials.empty()) return materialsClone;
  for (const auto& pooled : materials) {
    materialsClone.push_back(pooled ? pooled->Clone() : std::make_shared<Material>());
  }
  if (meshRenderer) meshRenderer->SetMaterials(materialsClone);
  // The scene's list must name the copies now drawn, or changes made through it would go to
  // materials no longer shown here.
  auto& painted = node->scene->defaultArTextureMaterials;
  if (painted.contains(node->id)) painted[node->id] = materialsClone;
  return materialsClone;
}

void MeshComponent::MaterialUpdated(Material& material, int index) {
  if (material.MainTexture()) TextureLoaded(material, index);
  // A copy does not follow the material it was cloned from, so a texture that arrives later has to
  // be passed on to it.
  RefreshCopy(materialsClone, material, index);
}

void MeshComponent::RefreshCopy(const Materials& copies, const Material& delivered, int index) {
  if (index < 0 || index >= std::ssize(copies) || !copies[index]) return;
  Material& copy = *copies[index];
  auto isSame = [&](const char* name) {
    return copy.GetTexture(name) == delivered.GetTexture(name);
  };
  // The copy is replaced whole, but only if one of the two textures differs; an update with the
  // same pictures leaves the values set on it, such as its mask, alone.
  if (!isSame("_MainTex") || !isSame("_SecondTex")) copy = delivered;
}

void MeshComponent::SetMask(Vec4 maskRect) {
  if (!clipping) return;
  // Private copies are needed here, since a mask on a pooled material would clip whatever else
  // draws with it.
  for (const auto& copy : MaterialsClone()) {
    copy->SetKeyword(MaskKeyword, true);
    copy->SetVector(MaskRect, maskRect);
  }
}

void MeshComponent::RemoveMask() {
  // Reads the field and not MaterialsClone(), so that no copies are made just to clear a mask.
  for (const auto& copy : materialsClone) copy->SetKeyword(MaskKeyword, false);
}

// --- Timelines ---

void MeshComponent::SetSWFProperties(float pivotX, float pivotY, float rotate0, float rotate1,
                                     float scaleX, float scaleY, Color32 frameColor) {
  if (!mesh) return;
  // Each call starts from the saved shape, so that successive frames do not add up. With pivot 1,
  // 1, scale 2, 1 and no rotation, vertex 3, 2 moves to 4, 1.
  if (_swfOriginalVertices.empty()) _swfOriginalVertices = mesh->Positions();
  std::span<Vec3> placed = GetVerticesArray(_swfOriginalVertices.size());
  std::ranges::transform(_swfOriginalVertices, placed.begin(), [&](Vec3 vertex) {
    float x = vertex.x - pivotX, y = vertex.y - pivotY;
    return Vec3(x * scaleX - y * rotate1, y * scaleY - x * rotate0, 0);
  });
  mesh->SetPositions(placed);
  // 255 leaves the other factor as it is, and 128 by 128 gives 64. The field color is not changed,
  // so tints do not build up either.
  auto times = [](int a, int b) { return static_cast<uint8_t>(a * b / 255); };
  mesh->SetColor({times(frameColor.r, color.r), times(frameColor.g, color.g),
                  times(frameColor.b, color.b), times(frameColor.a, color.a)});
}

std::span<Color32> MeshComponent::GetColorsArray(size_t count, Color32 color) {
  colorsCache.assign(count, color);
  return colorsCache;
}

std::span<Vec3> MeshComponent::GetVerticesArray(size_t count) {
  verticesCache.resize(count);
  return verticesCache;
}

// Assigning new vectors gives the memory back, where clear() would keep their capacity.
void MeshComponent::ClearCache() {
  colorsCache = std::vector<Color32>();
  verticesCache = std::vector<Vec3>();
}

}  // namespace BookPlayer
