/*
 * Makes copies of a template node on request and removes them again. Start opens the gate and
 * StopPlaying closes it; in between, Instantiate builds a node from the template's data, puts an
 * InstantiatedObject on it and hands that component copies of the motions that drive the template.
 * The component starts those motions on its first frame and stops them when it is destroyed. Maker
 * and copy refer to each other, so a copy that goes through Remove ends by calling Forget, while a
 * reset empties the list itself and removes the copies at once.
 */
#include "bookplayer/Player.h"
#include "bookplayer/actions/motion/TemplateMotion.h"
#include "bookplayer/actions/touch/Touches.h"
#include "bookplayer/components/drawing/FrameAnimationComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/components/drawing/ParticlesComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

class InstantiateAction;

// A copy of the template, which runs copies of the template's own motions from its first frame.
class InstantiatedObject : public Component, public IInstance {
 public:
  void SetPosition(Vec3 world) override { Object().SetPosition(world); }
  void Remove() override;
  void InstantRemove();

  Ref<Node> node;
  Ref<InstantiateAction> action;
  std::vector<ActionPtr> actions;

 private:
  void OnFirstFrame() override {
    for (const ActionPtr& copy : actions) copy->Start();
  }
  void OnDestroy() override {
    for (const ActionPtr& copy : actions) copy->StopPlaying();
  }

  ENGINE_COMPONENT(InstantiatedObject, Component);
};

// Puts copies of its "object" where a finger asks, under "parent" or the page; with "unique" the
// template itself is never seen. The oldest of more than ten goes.
class InstantiateAction : public BaseAction, public IInstantiator {
 public:
  static constexpr size_t MostCopies = 10;

  // Compares addresses only, and drops null entries on the way.
  void Forget(const InstantiatedObject& copy) {
    std::erase_if(_objects, [&copy](const Ref<InstantiatedObject>& each) {
      return !each || each.Get() == &copy;
    });
  }

 private:
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _parentId = NumberOf(data["parent"], -1);
    _unique = data.Get("unique", false);
  }

  void Prepare() override {
    BaseAction::Prepare();
    _parent = _parentId >= 0 ? project->Find<BaseBehaviour>(_parentId) : nullptr;
    if (!_parent) _parent = scene;
  }

  bool TargetsTemplate(const BaseAction& other) const {
    return targetNode &&
           (other.targetNode == targetNode ||
            std::ranges::find(other.targetNodes, targetNode) != other.targetNodes.end());
  }

  void Awake() override {
    BaseAction::Awake();
    if (!_unique || !targetNode) return;
    // Clearing autoStart keeps the template's actions from starting by themselves; a relation can
    // still start them.
    targetNode->SetVisible(false);
    for (const Ref<BaseAction>& other : scene->allSceneActions) {
      if (other && TargetsTemplate(*other)) other->autoStart = false;
    }
  }

  void Start() override {
    BaseAction::Start();
    _active = true;
  }

  // Only bars new copies. Those already made stay until Remove or ResetAction.
  void StopPlaying() override { _active = false; }

  void ResetAction() override {
    BaseAction::ResetAction();
    // The list is emptied before the loop, so nothing that a removal sets off can change what is
    // being walked.
    for (const Ref<InstantiatedObject>& copy : std::exchange(_objects, {})) {
      if (copy) copy->InstantRemove();
    }
  }

  Ref<IInstance> Instantiate(Vec3 world) override {
    if (!_parent || !targetNode || !_active) return nullptr;
    Node& original = *targetNode;
    // A clone, because "components" is replaced below and the template's own data must stay as it
    // is.
    Hashtable table = original.data.Clone();
    // A copy of particles builds them from the template's own data.
    if (Ref<MeshComponent> mesh = original.meshComponent; mesh && !original.particlesComponent) {
      const char* kind = mesh.As<FrameAnimationComponent>() ? "frame_animation" : "mesh";
      table.Set("components", Hashtable{{kind, mesh->CopyForm()}});
    }
    // Without "unique" the template is visible up to here; the first copy hides it as well.
    original.SetVisible(false);
    Ref<Node> copy = _parent->CreateChild<Node>(table);
    copy->Reset();
    _parent->instantiatedChildren.push_back(copy);

    Ref<InstantiatedObject> made = copy->Object().AddComponent<InstantiatedObject>();
    made->node = copy;
    made->action = this;
    copy->SetVisible(true);
    copy->Object().SetPosition(world);
    if (original.meshComponent && copy->meshComponent) {
      copy->meshComponent->SetRendererSortingOrder(original.meshComponent->RendererSortingOrder());
    }
    for (const Ref<BaseAction>& other : scene->allSceneActions) {
      if (!other || !TargetsTemplate(*other) || !other.As<ITemplateMotion>()) continue;
      ActionPtr motion = other->Copy();
      // Without relations, a copied motion cannot set off what the template's motion leads to.
      motion->relations.clear();
      // The ids go before Prepare and Awake, so that neither can use them to reach the template.
      // The copy is then set as the only target by hand.
      motion->targetObjectId = -1;
      motion->targetObjectIds.clear();
      motion->Prepare();
      motion->Awake();
      motion->targetNode = copy;
      motion->targetNodes = {copy};
      made->actions.push_back(std::move(motion));
    }
    _objects.push_back(made);
    // The eleventh copy brings the size to 11, so the front one, the oldest, is told to go. It
    // leaves the list only when the second step of Remove calls Forget.
    if (_objects.size() > MostCopies) {
      if (Ref<InstantiatedObject> oldest = _objects.front()) oldest->Remove();
    }
    return made;
  }

  int _parentId = -1;
  bool _unique = false, _active = false;
  Ref<BaseBehaviour> _parent;
  std::vector<Ref<InstantiatedObject>> _objects;
};

void InstantiatedObject::Remove() {
  // Its particles stop first, and go with it a moment later.
  TweenUI::Delay(0, this, [this] {
    for (const ActionPtr& copy : actions) {
      if (copy->type == "Particle" && copy->targetNode && copy->targetNode->particlesComponent) {
        copy->targetNode->particlesComponent->Stop();
      }
    }
  })->Start(this);
  TweenUI::Delay(0, this, [this] {
    // Taken first, since InstantRemove destroys the object that this component belongs to.
    Ref<InstantiateAction> maker = action;
    InstantRemove();
    if (maker) maker->Forget(*this);
  })->Start(this);
}

void InstantiatedObject::InstantRemove() {
  // Ends the delayed steps of a Remove still under way, for instance when a reset comes in
  // between.
  TweenUI::Stop(this);
  if (node && node->parent)
    std::erase(node->parent->instantiatedChildren, Ref<BaseBehaviour>(node));
  Object().Destroy();
}

namespace {

const ActionKind<InstantiateAction> instantiate("Instantiate");

}  // namespace

}  // namespace BookPlayer
