#pragma once

#include <vector>

#include "bookplayer/model/BookData.h"

namespace BookPlayer {

class AudioComponent;
class BaseComponent;
class ButtonComponent;
class CameraComponent;
class FrameAnimationComponent;
class KaraokeComponent;
class MaskComponent;
class MazeComponent;
class MeshComponent;
class Node;
class ParticlesComponent;
class Player;
class Project;
class Scene;
class TapZoneComponent;

// What the project, its scenes and their nodes share: a table of book data, the components and
// children built from it, and a place in the tree.
class BaseBehaviour : public Component {
 public:
  // Builds a `Project`, a `Scene` or a `Node` below this. Its object is inactive meanwhile, so the
  // engine's hooks come after every `Initialize`; a scene then stays inactive.
  template <class T>
  Ref<T> CreateChild(Hashtable table) {
    auto child = std::make_unique<T>();
    Ref<T> created = child.get();
    Build(std::move(child), std::move(table));
    return created;
  }

  // Builds the components and child nodes of `data`.
  virtual void Initialize();
  // Puts all at and below it back to what the data says, and destroys instantiated children.
  virtual void Reset();

  // Every descendant that was built from data, each before its own.
  std::vector<Ref<BaseBehaviour>> ChildrenEnumerator() const;

  // Euler angles in degrees as the book counts them, which is not as the engine does.
  Vec3 LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Vec3 angles);

  int id = 0;
  Hashtable data = nullptr;
  Ref<Player> player;
  Ref<Project> project;
  // For a scene, itself.
  Ref<Scene> scene;
  Ref<BaseBehaviour> parent;
  std::vector<Ref<BaseBehaviour>> children;
  // Copies that actions have added.
  std::vector<Ref<BaseBehaviour>> instantiatedChildren;

  std::vector<Ref<BaseComponent>> components;
  // The last of its components that is a `MeshComponent`.
  Ref<MeshComponent> meshComponent;
  Ref<CameraComponent> cameraComponent;
  // A kind names its own of these in its `ComponentKind`.
  Ref<FrameAnimationComponent> frameAnimationComponent;
  Ref<AudioComponent> audioComponent;
  Ref<KaraokeComponent> karaokeComponent;
  Ref<ParticlesComponent> particlesComponent;
  Ref<TapZoneComponent> tapZoneComponent;
  Ref<ButtonComponent> buttonComponent;
  Ref<MazeComponent> mazeComponent;
  Ref<MaskComponent> maskComponent;

 protected:
  void CreateNodes(const ArrayList& tables);

 private:
  void Build(std::unique_ptr<BaseBehaviour> child, Hashtable table);
  void CreateComponent(const std::string& kind, const Hashtable& table);

  Vec3 _localRotation;

  ENGINE_COMPONENT(BaseBehaviour, Component);
};

}  // namespace BookPlayer
