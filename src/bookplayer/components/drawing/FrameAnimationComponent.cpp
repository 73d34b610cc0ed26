/*
 * Holds the geometry and materials of several frames and shows one at a time by refilling a single
 * mesh. CreateMesh reads the frames once; copies share that list but have a mesh of their own.
 * SetCurrentFrame changes vertices, materials and, where there is a separate one, the collider's
 * mesh together, and Reset goes back to the default frame.
 */
#include "bookplayer/components/drawing/FrameAnimationComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/resources/MaterialPool.h"

namespace BookPlayer {
namespace {

const ComponentKind<FrameAnimationComponent> kind("frame_animation",
                                                  &BaseBehaviour::frameAnimationComponent);

}  // namespace

void FrameAnimationComponent::CreateMesh(Hashtable data) {
  ArrayList tables = ListOf(data["frames"]);
  if (!tables) return;
  std::string shader = GetShaderName(data);
  auto built = std::make_shared<std::vector<Frame>>();
  for (const Value& item : tables) {
    Hashtable table = TableOf(item);
    Frame frame;
    for (const Value& entry : ListOf(table["materials"])) {
      Hashtable material = TableOf(entry);
      frame.materials.push_back(node->player->materialPool->Register(
          *node, shader, material.Get("key", ""), material.Get("key2", "")));
    }
    for (const Value& triangles : ListOf(table["indices"])) {
      frame.indices.push_back(ItemsOf<int>(triangles));
    }
    frame.vertices = ItemsOf<Vec3>(table["vertices"]);
    frame.uv = ItemsOf<Vec2>(table["uv0"]);
    frame.uv2 = ItemsOf<Vec2>(table["uv1"]);
    RemoveGeometry(table);
    built->push_back(std::move(frame));
  }
  frames = built;
  // With 3 frames a default of 7 becomes 2; with none the upper bound stays 0, since std::clamp
  // needs its bounds in order.
  defaultFrame = std::clamp(NumberOf(data["default_frame"], 0), 0, std::max(TotalFrames() - 1, 0));
  if (frames->empty()) return;
  mesh = Mesh::Create();
  Fill(*mesh, (*frames)[defaultFrame], false);
  materials = (*frames)[defaultFrame].materials;
}

// The base copies the mesh as it stands, perhaps on another frame than the default. A new copy's
// currentFrame is still -1, so its first SetCurrentFrame refills the mesh.
void FrameAnimationComponent::Initialize(MeshComponent& original) {
  MeshComponent::Initialize(original);
  if (auto* other = dynamic_cast<FrameAnimationComponent*>(&original)) {
    frames = other->frames;
    defaultFrame = other->defaultFrame;
  }
}

void FrameAnimationComponent::Fill(Mesh& target, const Frame& frame, bool forCollider) const {
  target.SetPositions(frame.vertices);
  target.SetUvs(frame.uv);
  target.SetSecondUvs(frame.uv2.empty() ? frame.uv : frame.uv2);
  for (size_t sub = 0; sub < frame.indices.size(); ++sub) {
    std::vector<int> triangles = frame.indices[sub];
    // A collider is hit from behind as well.
    if (forCollider) {
      // Triangle 0, 1, 2 is added again as 1, 0, 2, which faces the other way. The loop reads the
      // frame's own list because the one being filled grows.
      for (size_t i = 0; i + 2 < frame.indices[sub].size(); i += 3) {
        const auto& t = frame.indices[sub];
        triangles.insert(triangles.end(), {t[i + 1], t[i], t[i + 2]});
      }
    }
    target.SetTriangles(triangles, static_cast<int>(sub));
  }
  target.SetColor(color);
}

void FrameAnimationComponent::SetCurrentFrame(int frame) {
  if (TotalFrames() == 0) return;
  frame = std::clamp(frame, 0, TotalFrames() - 1);
  if (frame == currentFrame || !mesh) return;
  currentFrame = frame;
  const Frame& shown = (*frames)[frame];
  *mesh = Mesh();
  Fill(*mesh, shown, false);
  if (meshRenderer) {
    meshRenderer->SetMesh(mesh);
    meshRenderer->SetMaterials(shown.materials);
  }
  materials = shown.materials;
  // These were cloned from the former frame's materials; MaterialsClone makes new ones when next
  // asked.
  materialsClone.clear();
  // Where both pointers are the same mesh it has just been filled, and must not be emptied.
  if (colliderMesh && colliderMesh != mesh) {
    *colliderMesh = Mesh();
    Fill(*colliderMesh, shown, true);
  }
}

void FrameAnimationComponent::CreateColliderMesh() {
  if (!frames || frames->empty() || colliderMesh) return;
  colliderMesh = Mesh::Create();
  Fill(*colliderMesh, (*frames)[currentFrame < 0 ? defaultFrame : currentFrame], true);
}

void FrameAnimationComponent::Reset() {
  MeshComponent::Reset();
  SetCurrentFrame(defaultFrame);
}

}  // namespace BookPlayer
