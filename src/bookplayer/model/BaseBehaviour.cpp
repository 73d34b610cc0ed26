/*
 * Turns tables of book data into a tree of objects with components and child nodes, and can put
 * that tree back to its data. `Build` makes the object, fills in its links and calls `Initialize`,
 * which creates components first and then child nodes, each by way of `Build` again.
 */
#include "bookplayer/model/BaseBehaviour.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/RenderOrderManager.h"
#include "ui/widgets/QuaternionExtensions.h"

namespace BookPlayer {
namespace {

// Depth first: for children B and C, where B has a child D, the order is B, D, C. Instantiated
// copies are left out.
void AppendDescendants(const BaseBehaviour& parent, std::vector<Ref<BaseBehaviour>>& all) {
  for (const Ref<BaseBehaviour>& child : parent.children) {
    all.push_back(child);
    AppendDescendants(*child, all);
  }
}

}  // namespace

void BaseBehaviour::Build(std::unique_ptr<BaseBehaviour> owned, Hashtable table) {
  BaseBehaviour& child = *owned;
  std::string name = table.Get("name", "");
  Ref<SceneObject> object =
      SceneObject::Create(name.empty() ? ShortName(typeid(child)) : name, Object());
  // Must come before `AddComponent`, or the engine's hooks could run before the fields below are
  // set.
  object->SetActive(false);
  object->AddComponent(std::move(owned));

  // All of these are set before `Initialize`, because the children built there copy player,
  // project and scene from this object.
  Ref<Scene> childScene = dynamic_cast<Scene*>(&child);
  child.id = table.Get("id", 0);
  child.data = table;
  child.parent = this;
  child.player = player;
  child.project = project;
  child.scene = childScene ? childScene : scene;
  child.Initialize();

  // The project is no entry of its own table.
  if (project && project.Get() != &child) project->references.try_emplace(child.id, child);
  if (!childScene) object->SetActive(true);
}

void BaseBehaviour::Initialize() {
  if (Hashtable kinds = TableOf(data["components"])) {
    for (const auto& [kind, value] : kinds) {
      if (!value.IsNull()) CreateComponent(kind.ToString(), TableOf(value));
    }
    // The component has its own copy of the geometry by now.
    kinds.Remove("mesh");
  }
  CreateNodes(ListOf(data["nodes"]));
}

void BaseBehaviour::CreateComponent(const std::string& kind, const Hashtable& table) {
  const ComponentMaker* make = Kinds<ComponentMaker>::Find(kind);
  // An unknown kind is logged and skipped; the rest of the object is still built.
  if (!make) return Log::Error("Unknown component: {}", kind);

  Ref<BaseComponent> component = (*make)(*this);
  if (auto mesh = component.As<MeshComponent>()) meshComponent = mesh;
  if (auto camera = component.As<CameraComponent>()) cameraComponent = camera;
  // Null when the owner is a project or a scene.
  component->node = dynamic_cast<Node*>(this);
  components.push_back(component);
  Guarded("Initialize", component.Get(), [&] { component->Initialize(table); });
}

void BaseBehaviour::CreateNodes(const ArrayList& tables) {
  for (const Hashtable& table : ItemsOf<Hashtable>(tables)) {
    children.push_back(CreateChild<Node>(table));
  }
}

void BaseBehaviour::Reset() {
  // Whatever the data leaves out falls back to the origin, a scale of 1 and no rotation.
  Object().SetLocalPosition(data.Get("position", Vec3(0)));
  Object().SetLocalScale(data.Get("scale", Vec3(1)));
  SetLocalRotation(data.Get("rotation", Vec3(0)));

  for (const Ref<BaseComponent>& component : components) {
    Guarded("Reset", component.Get(), [&] { component->Reset(); });
  }
  for (const Ref<BaseBehaviour>& child : children) child->Reset();
  if (meshComponent) player->renderOrderManager->UpdatePosition(meshComponent);

  // The list is emptied before the first copy is destroyed, so nothing can meet a half-destroyed
  // list through this object.
  for (const Ref<BaseBehaviour>& copy : std::exchange(instantiatedChildren, {})) {
    if (copy) copy->Object().Destroy();
  }
}

std::vector<Ref<BaseBehaviour>> BaseBehaviour::ChildrenEnumerator() const {
  std::vector<Ref<BaseBehaviour>> all;
  AppendDescendants(*this, all);
  return all;
}

void BaseBehaviour::SetLocalRotation(Vec3 angles) {
  using namespace QuaternionExtensions;
  // The book's own angles are kept, as the engine is given converted ones.
  _localRotation = angles;
  Object().SetLocalAngles(ThreeJs2OrrinEuler(angles, RotSeq::xyz));
}

}  // namespace BookPlayer
