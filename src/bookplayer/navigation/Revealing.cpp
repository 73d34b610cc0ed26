/*
 * Tilts the topmost meshes of a 3D scene between flat and upright, one after another, while each
 * fades together with the meshes below it. The three public functions collect their entries afresh
 * through VisibleNodes and store nothing between calls. PrepareRevealing has to come before
 * RevealObjects, which takes the flat, transparent pose as its start.
 */
#include "bookplayer/navigation/Revealing.h"

#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/model/TweenRotate.h"

namespace BookPlayer {
namespace {

constexpr float FlatDegrees = -90;
constexpr float FadeSeconds = 0.1f, TurnSeconds = 0.2f, SquashSeconds = 0.15f;
// What the last object is given to get there.
constexpr float SettleSeconds = 0.25f;
constexpr float LongestConcealStep = 0.25f;
constexpr Vec3 Squash{0.85f, 1.15f, 1};

// A mesh with none above it, and the meshes below it, which move with it.
struct VisibleNode {
  void Show(float opacity) const {
    for (const Ref<Node>& child : children) child->meshComponent->UpdateVisibility(true, opacity);
    node->meshComponent->UpdateVisibility(true, opacity);
  }

  Ref<Node> node;
  float order = 0;
  std::vector<Ref<Node>> children;
};

// Visits the visible meshes below `parent` that have no other between it and them.
void ForEachTopMesh(const BaseBehaviour& parent, const std::function<void(Node&)>& visit) {
  for (const Ref<BaseBehaviour>& child : parent.children) {
    Ref<Node> node = child.As<Node>();
    // A hidden or fully transparent node is skipped with everything below it.
    if (!node || !node->visible || node->opacity == 0) continue;
    node->meshComponent ? visit(*node) : ForEachTopMesh(*node, visit);
  }
}

void CollectMeshes(const Node& parent, std::vector<Ref<Node>>& meshes) {
  ForEachTopMesh(parent, [&](Node& node) {
    meshes.push_back(node);
    CollectMeshes(node, meshes);
  });
}

// An empty mesh with others below it counts as a group and takes their mean depth: children at z 2
// and 4 give 3.
float DepthOf(const VisibleNode& entry) {
  if (!entry.node->meshComponent->IsEmpty() || entry.children.empty()) {
    return entry.node->Object().Position().z;
  }
  float sum = 0;
  for (const Ref<Node>& child : entry.children) sum += child->Object().Position().z;
  return sum / static_cast<float>(entry.children.size());
}

// From back to front.
std::vector<VisibleNode> VisibleNodes(const Scene& scene) {
  std::vector<VisibleNode> entries;
  if (scene.type != Scene::Type::Scene3D) return entries;
  ForEachTopMesh(scene, [&](Node& node) {
    VisibleNode& entry = entries.emplace_back(node);
    CollectMeshes(node, entry.children);
    // One step of sorting order outweighs ten units of depth, and a greater z lies further back.
    // Order 1 at z 3 gives 7, which comes before order 0 at z -8, which gives 8.
    entry.order =
        static_cast<float>(node.meshComponent->RendererSortingOrder()) * 10 - DepthOf(entry);
  });
  std::ranges::sort(entries, [](const VisibleNode& a, const VisibleNode& b) {
    return std::strong_order(a.order, b.order) < 0;
  });
  return entries;
}

// The entry is captured by value, so its references outlast the list it came from.
void Fade(const VisibleNode& entry, float from, float to, float delay) {
  TweenUI::Value(FadeSeconds, delay)
      ->From(from)
      ->To(to)
      ->OnUpdate(entry.node.Get(), [entry](float opacity) { entry.Show(opacity); })
      ->Start();
}

void Bounce(Node& node, float delay) {
  TweenUI::Scale(node, SquashSeconds, delay)
      ->To(node.data.Get("scale", Vec3(1)) * Squash)
      ->PingPong()
      ->Start();
}

}  // namespace

void PrepareRevealing(const Scene& scene) {
  for (const VisibleNode& entry : VisibleNodes(scene)) {
    Vec3 angles = entry.node->LocalRotation();
    entry.node->SetLocalRotation({FlatDegrees, angles.y, angles.z});
    entry.Show(0);
  }
}

Task<> RevealObjects(Ref<Scene> scene) {
  std::vector<VisibleNode> entries = VisibleNodes(*scene);
  if (entries.empty()) co_return;
  // Starting one step below zero gives the first object no delay. Four objects start at 0, 0.25,
  // 0.5 and 0.75 seconds, so the last starts within a second however many there are.
  float step = 1 / static_cast<float>(entries.size()), delay = -step;
  for (const VisibleNode& entry : entries) {
    delay += step;
    Fade(entry, 0, 1, delay);
    // The pose comes from the node's data, as PrepareRevealing has overwritten the current
    // rotation.
    Vec3 upright = entry.node->data.Get("rotation", Vec3(0));
    TweenRotate::Rotate(entry.node, TurnSeconds, delay)->To(upright)->Start();
    Bounce(*entry.node, delay);
  }
  co_await Seconds(delay + SettleSeconds);
}

Task<> ConcealObjects(Ref<Scene> scene) {
  std::vector<VisibleNode> entries = VisibleNodes(*scene);
  if (entries.empty()) co_return;
  float count = static_cast<float>(entries.size());
  // The delays count down over the back-to-front list, so the front object folds first. Two
  // objects have a step of 0.25, not 0.5, and start at 0.25 and 0 seconds.
  float step = std::min(1 / count, LongestConcealStep), delay = step * count;
  for (const VisibleNode& entry : entries) {
    // The floor of zero keeps rounding from making the last delay negative.
    delay = std::max(delay - step, 0.f);
    // The fade starts 0.1 seconds into the turn and lasts 0.1, so both end together at 0.2.
    Fade(entry, entry.node->opacity, 0, delay + FadeSeconds);
    TweenRotate::Rotate(entry.node, TurnSeconds, delay)->ToX(FlatDegrees)->Start();
    Bounce(*entry.node, delay);
  }
  co_await Seconds(step * count + SettleSeconds);
}

}  // namespace BookPlayer
