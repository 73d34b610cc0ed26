// A list's items, and what holds them.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace VelmoCore::Scroll {
inline namespace Interfaces {

// A component of an item, through which the list tells it what is happening.
struct IContentView {
  // Brings the item `id` to the centre in so many seconds, and then makes the last call.
  using TapHandler = Callback<int, float, Ease, Callback<>>;

  virtual void SetIdOfObject(int id) = 0;
  virtual void OnStartScroll() = 0;
  virtual void OnEndScroll() = 0;
  virtual void OnCenterPosition() = 0;
  // Called again whenever the list is laid out anew.
  virtual void SubscribeToTap(TapHandler handler) = 0;
  virtual Ref<SceneObject> GetTransform() = 0;
};

struct IContentHolder {
  virtual void AddContent(Ref<IContentView> view) = 0;
  virtual void RemoveContent(Ref<IContentView> view) = 0;
  virtual std::vector<Ref<IContentView>> GetContentViews() = 0;
};

}  // namespace Interfaces

// The view of an item that has none of its own. It only logs.
class ContentView : public Component, public IContentView {
 public:
  void SetIdOfObject(int id) override;
  void OnStartScroll() override { Log::Debug("Start Scroll Move"); }
  void OnEndScroll() override { Log::Debug("End Scroll Move"); }
  void OnCenterPosition() override;
  void SubscribeToTap(TapHandler) override { Log::Debug("On Tap"); }
  Ref<SceneObject> GetTransform() override { return Object(); }

 private:
  int _objectIdentifier = 0;

  ENGINE_COMPONENT(ContentView, Component);
};

// Keeps the views, beginning with those of the objects that the scene lists.
class ContentHolder : public Component, public IContentHolder {
 public:
  void AddContent(Ref<IContentView> view) override { Views().push_back(view); }
  void RemoveContent(Ref<IContentView> view) override;
  std::vector<Ref<IContentView>> GetContentViews() override { return Views(); }

 private:
  std::vector<Ref<IContentView>>& Views();

  std::vector<Ref<SceneObject>> _contents;
  std::vector<Ref<IContentView>> _contentViewList;
  bool _isFilled = false;

  ENGINE_COMPONENT(ContentHolder, Component, Fields(_contents));
};

}  // namespace VelmoCore::Scroll
