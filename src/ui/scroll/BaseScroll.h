#pragma once

#include "ui/scroll/BaseScrollBehaviour.h"
#include "ui/scroll/ScrollInput.h"

namespace VelmoCore::Scroll {
inline namespace Interfaces {

struct IScrollableContent {
  virtual ~IScrollableContent() = default;
  virtual void AddContent(Ref<IContentView> view) = 0;
  virtual void RemoveContent(Ref<IContentView> view) = 0;
};

}  // namespace Interfaces

// Changes a holder's views and has the list laid out anew.
class ScrollableContent : public IScrollableContent {
 public:
  ScrollableContent(Ref<IContentHolder> holder, Ref<IScrollBehaviour> behaviour)
      : _contentHolder(holder), _scrollBehaviour(behaviour) {}

  void AddContent(Ref<IContentView> view) override;
  void RemoveContent(Ref<IContentView> view) override;
  std::vector<Ref<IContentView>> GetContentViews() const {
    return _contentHolder->GetContentViews();
  }
  // Hands the holder the views of the root's children, without a layout.
  void InitContentHolder(const SceneObject& root);

 private:
  Ref<IContentHolder> _contentHolder;
  Ref<IScrollBehaviour> _scrollBehaviour;
};

// A list of objects in the world that a finger scrolls by moving or turning their common parent.
// It joins a configuration, an input, a holder and the behaviour that a subclass installs.
class BaseScroll : public Component {
 public:
  // For a list that does not initialise itself.
  void Initialize();

  // Takes the object in; one without a view is given a `ContentView`.
  void AddContent(Ref<SceneObject> item);
  // Also destroys the object.
  void RemoveContent(Ref<SceneObject> item);

  Ref<BaseScrollConfiguration> ScrollConfiguration() const { return _scrollConfiguration; }
  Ref<SceneObject> RootTransform() const { return _rootTransform; }
  Ref<ScrollInput> GetScrollInput() const { return _scrollInput; }
  Ref<IContentHolder> GetContentHolder() const { return _contentHolder; }
  Ref<IScrollBehaviour> GetScrollBehaviour() const { return _scrollBehaviour.get(); }
  Ref<IPauseScrollBehaviour> PauseScrollBehaviour() const;
  // Null before the list is initialised.
  IScrollableContent* GetScrollableContent() const { return _scrollableContent.get(); }

 protected:
  // Subclasses use the three hooks below instead.
  void OnCreate() final;
  void OnDestroy() final;

  // The place for `InstallBehaviour`.
  virtual void OnAwake() {}
  virtual void Destroyed() {}
  // The place for `SetContentRoot`.
  virtual void OnInitScrollBehaviour() {}

  template <class Behaviour>
  Ref<Behaviour> InstallBehaviour() {
    _scrollBehaviour = std::make_unique<Behaviour>();
    return static_cast<Behaviour*>(_scrollBehaviour.get());
  }
  // Has the behaviour lay out the holder's items under the root.
  void SetContentRoot() { GetScrollBehaviour()->SetContentRoot(_rootTransform, _contentHolder); }

  Ref<BaseScrollConfiguration> _scrollConfiguration;
  Ref<SceneObject> _rootTransform;
  Ref<ScrollInput> _scrollInput;

 private:
  void StopListening();
  IScrollableContent& Content() const;

  Ref<IContentHolder> _contentHolder;
  std::unique_ptr<IScrollBehaviour> _scrollBehaviour;
  std::unique_ptr<ScrollableContent> _scrollableContent;

  ENGINE_COMPONENT(BaseScroll, Component,
                   Fields(_scrollConfiguration, _rootTransform, _scrollInput),
                   Operations(Initialize, AddContent, RemoveContent));
};

}  // namespace VelmoCore::Scroll
