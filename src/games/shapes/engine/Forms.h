// Every screen and popup of the shapes game is a form: a canvas object made from a template of the
// game's `FormSettings` and driven by a `Form` component. The `FormManager` keeps the active forms
// as a stack, the last activated on top, numbers their canvases 0, 1, 2 … from the bottom so that
// the top one draws over the others, tells each when it gains or loses the top place, and keeps one
// switched-off object per form name for the next opening.
//
//   FormManager& forms = *IoC::Resolve<FormManager>();
//   forms.Activate("Settings", {this, [](Form& form) { /* before it shows */ }},
//                  {this, [](Form& form) { /* once it has gone */ }});
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/pointers/EventSystem.h"
#include "kit/gamebase/AssetLists.h"
#include "kit/gamebase/Resettable.h"

namespace Shapes {

class FormManager;

enum class FormType : int32_t { Undefined = 0, Basic = 1, Dialog = 2 };

// The templates that forms are made from; each template's object name is its form's name.
class FormSettings : public GameBase::AssetList<Ref<SceneObject>> {
 public:
  using AssetList::AssetList;

  // The first of that exact name, or none.
  Ref<SceneObject> GetFormTemplate(const std::string& name) const;

 private:
  ENGINE_TYPE(FormSettings, ConfigAsset, Fields(_items));
};

// A screen or popup that the form manager shows. Each opening exposes it and each closing disposes
// it; between the two it hears `GotTop` and `LostTop` as other forms come and go above it.
class Form : public GameBase::StateComponent {
 public:
  using Handler = Callback<Form&>;

  // Only the manager calls these two.
  void Activate(FormManager& manager);
  void Deactivate(FormManager& manager);
  // Asks its manager to take it away; nothing without one.
  virtual void DeactivateSelf();

  bool Activated() const { return mActivated; }
  // Changes the state without a manager.
  void SetActivated(bool activated);
  bool Visible() const { return Object().IsActiveSelf(); }
  void SetVisible(bool visible);
  void UpdateVisibility();
  bool HasTop() const;
  bool HasFocus() const;
  bool AutoDestroy() const { return mAutoDestroy; }
  void SetAutoDestroy(bool autoDestroy) { mAutoDestroy = autoDestroy; }
  FormType Type() const { return mType; }
  FormManager* Manager() const { return mManager; }
  const Ref<Canvas>& GetCanvas() const { return mCanvas; }
  const Ref<CanvasScaler>& GetCanvasScaler() const { return mCanvasScaler; }

  // Each handler runs once, and is then dropped.
  Event<Form&> BeforeActivate, AfterDeactivate;
  // Runs `action` once, after the form has gone. Returns the form.
  Form& OnDeactivateAction(std::function<void()> action);

  virtual void GotTop() {}
  virtual void LostTop() {}
  // The back key, when this is the game scene's current form.
  virtual void BackButton() {}

 protected:
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnBeforeActivate();
  virtual void OnAfterDeactivate();
  virtual void OnShow() {}
  virtual void OnHide() {}
  void OnExpose() override;
  void OnDispose() override;

 private:
  friend class FormManager;

  FormType mType = FormType::Undefined;
  // Destroyed on closing, instead of waiting in the pool.
  bool mAutoDestroy = false;
  FormManager* mManager = nullptr;
  Ref<Canvas> mCanvas;
  Ref<CanvasScaler> mCanvasScaler;
  bool mVisible = false, mActivated = false;

  ENGINE_COMPONENT(Form, GameBase::StateComponent, Fields(mType, mAutoDestroy),
                   Operations(DeactivateSelf));
};

class FormManager {
 public:
  // A form name and the template's name that it comes from.
  using FormTemplateResolver = std::function<bool(const std::string&, std::string&)>;

  FormManager(Ref<EventSystem> eventSystem, std::shared_ptr<FormSettings> settings);
  ~FormManager();
  static std::unique_ptr<FormManager> GetInstance(Ref<EventSystem> eventSystem,
                                                  std::shared_ptr<FormSettings> settings) {
    return std::make_unique<FormManager>(std::move(eventSystem), std::move(settings));
  }

  // None when a form of that name is active already, when there is no template or pooled object
  // for it, or when its object has no `T` or canvas. The handlers run once each: `before` ahead
  // of the form's own activation, `after` once it has gone.
  Form* Activate(const std::string& name, Form::Handler before = {}, Form::Handler after = {}) {
    return Activate<Form>(name, std::move(before), std::move(after));
  }
  template <class T>
  T* Activate(const std::string& name, Form::Handler before = {}, Form::Handler after = {}) {
    return static_cast<T*>(
        Activate(name, TemplateNameOf(name), &Take<T>, std::move(before), std::move(after)));
  }
  bool Deactivate(const std::string& name);
  bool Deactivate(const Ref<SceneObject>& formObject);
  // Top first.
  void DeactivateAll();
  // Destroys the container with every form in it. Only for leaving the game.
  void DestroyAll();
  void ClearPool();

  bool Contains(const std::string& name) const { return Get(name) != nullptr; }
  Ref<SceneObject> Get(const std::string& name) const;
  template <class T>
  T* Get(const std::string& name) const {
    Ref<SceneObject> object = Get(name);
    return object ? object->GetComponent<T>().Get() : nullptr;
  }
  // The first from the bottom that has a `T`.
  template <class T>
  T* Get() const {
    for (const Ref<SceneObject>& object : mForms) {
      if (auto found = object ? object->GetComponent<T>() : nullptr) return found.Get();
    }
    return nullptr;
  }
  bool IsFormInCache(const std::string& name) const { return mPool.contains(name); }
  // From the top down.
  Ref<SceneObject> FindForm(const std::function<bool(SceneObject&)>& predicate) const;
  Ref<SceneObject> TopFormObject() const;
  Form* TopForm() const;
  // The topmost of type `Basic` or `Dialog`.
  Form* TopNormalForm() const;
  Form* TopDialogForm() const;
  int Count() const { return static_cast<int>(mForms.size()); }

  const Ref<EventSystem>& GetEventSystem() const { return mEventSystem; }
  // "UI", made on first use, kept across scenes.
  Ref<SceneObject> Container();
  Ref<SceneObject> FocusObject() const;
  void SetFocusObject(const Ref<SceneObject>& object);
  Form* FocusForm() const;

  // Raised after a form is activated, and while one is deactivated.
  Event<FormManager&, Form&> ActivateEvent, DeactivateEvent;

  void SetTemplateResolver(FormTemplateResolver resolver) {
    mTemplateResolver = std::move(resolver);
  }
  Ref<SceneObject> GetFormTemplate(const std::string& name) const;
  // Gives the active forms' canvases 0, 1, 2 … from the bottom.
  void ReorderForms();

 private:
  // The object's form of the kind asked for, or null.
  using Taker = Form* (*)(SceneObject&);
  template <class T>
  static Form* Take(SceneObject& object) {
    Ref<T> found = object.GetComponent<T>();
    return found ? found.Get() : nullptr;
  }

  std::string TemplateNameOf(const std::string& name) const;
  Form* Activate(const std::string& name, const std::string& templateName, Taker take,
                 Form::Handler before, Form::Handler after);
  Ref<SceneObject> AllocateFormObject(const std::string& name, const std::string& templateName,
                                      Taker take);

  Ref<SceneObject> mContainer;
  FormTemplateResolver mTemplateResolver;
  // Bottom first.
  std::list<Ref<SceneObject>> mForms;
  std::map<std::string, Ref<SceneObject>> mPool;
  Ref<EventSystem> mEventSystem;
  std::shared_ptr<FormSettings> mSettings;
};

}  // namespace Shapes
