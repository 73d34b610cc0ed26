#include "bookplayer/components/Roles.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace BookPlayer {

// The kind "orrin_prefab": places the app's receiver of a book's messages under its node while the
// node is enabled, so that "SendMessage" reaches the app. It draws nothing.
class OrrinPrefabComponent : public MeshComponent, public ITemplateHolder {
 public:
  // Whatever "path" says, this is the template placed.
  static constexpr std::string_view TemplateName = "BookEditorAPIHandler";

  void Initialize(Hashtable data) override {
    MeshComponent::Initialize(data);
    path = data.Get("path", "");
  }

  Ref<SceneObject> Instance() const override { return instance; }

  std::string path;
  Ref<SceneObject> instance;

 protected:
  void CreateMesh(Hashtable) override {}
  void CreateRenderer(Hashtable) override {}

  void OnEnable() override {
    MeshComponent::OnEnable();
    // Placed in the next frame, as a load would be; a message meanwhile finds nobody.
    _placing = true;
  }

  void OnDisable() override {
    MeshComponent::OnDisable();
    _placing = false;
    if (Ref<SceneObject> placed = std::exchange(instance, nullptr)) placed->Destroy();
  }

 private:
  void OnFrame() override {
    if (!std::exchange(_placing, false) || instance) return;
    if (!Assets::Exists(Template::Kind, TemplateName)) return;
    instance =
        engine::Instantiate(TemplateName, {.parent = Object(), .position = {}, .rotation = {}});
    if (!instance) return;
    instance->SetLocalPosition(Vec3(0));
    instance->SetLocalScale(Vec3(1));
    instance->SetLocalRotation(Quat(1, 0, 0, 0));
  }

  bool _placing = false;

  ENGINE_COMPONENT(OrrinPrefabComponent, MeshComponent);
};

namespace {

const ComponentKind<OrrinPrefabComponent> kind("orrin_prefab");

}  // namespace

}  // namespace BookPlayer
