/*
 * Runs a stack of named forms and the life of each form on it. FormManager::Activate takes an
 * object from the pool or copies a template, puts it at the back of mForms, which is the top, and
 * then has the form run its hooks; Deactivate undoes this and pools or destroys the object. The
 * object's name is the key for both the stack and the pool, and a form's place in the stack
 * decides its canvas order. Form keeps separate flags for being activated and being visible, so
 * that hooks run on changes only.
 */
#include "games/shapes/engine/Forms.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/render/view/Camera.h"

namespace Shapes {

// The first form with the name wins; empty entries are passed over.
Ref<SceneObject> FormSettings::GetFormTemplate(const std::string& name) const {
  for (const Ref<SceneObject>& form : *this) {
    if (form && form->Name() == name) return form;
  }
  return nullptr;
}

// --- Form ---

void Form::Activate(FormManager& manager) {
  // The manager is stored even when the form is active already, since Deactivate obeys only the
  // manager stored here.
  mManager = &manager;
  if (mActivated) return;
  // Set before the hooks run, so a hook that calls Activate again returns at the check above.
  mActivated = true;
  OnBeforeActivate();
  OnActivate();
}

void Form::Deactivate(FormManager& manager) {
  if (mManager != &manager || !mActivated) return;
  mActivated = false;
  OnDeactivate();
  OnAfterDeactivate();
}

// Runs the same hooks as Activate and Deactivate but leaves the manager's stack alone.
// DeactivateSelf is the way to take the form off it.
void Form::SetActivated(bool activated) {
  if (activated == mActivated) return;
  mActivated = activated;
  if (activated) {
    OnBeforeActivate();
    OnActivate();
  } else {
    OnDeactivate();
    OnAfterDeactivate();
  }
}

void Form::SetVisible(bool visible) {
  if (visible == Visible()) return;
  Object().SetActive(visible);
  UpdateVisibility();
}

void Form::UpdateVisibility() {
  bool active = Object().IsActiveSelf();
  // Compares with the last state reported, so OnShow and OnHide run once a change however often
  // this is called.
  if (active == mVisible) return;
  mVisible = active;
  if (active) {
    OnShow();
  } else {
    OnHide();
  }
}

bool Form::HasTop() const { return mManager && mManager->TopForm() == this; }
bool Form::HasFocus() const { return mManager && mManager->FocusForm() == this; }

void Form::OnBeforeActivate() {
  if (!BeforeActivate.HasListeners()) return;
  BeforeActivate(*this);
  // Handlers serve one activation only. A pooled form would otherwise call those of its earlier
  // use again.
  BeforeActivate.RemoveAll();
}

void Form::OnAfterDeactivate() {
  if (!AfterDeactivate.HasListeners()) return;
  AfterDeactivate(*this);
  AfterDeactivate.RemoveAll();
}

// The action runs after the next deactivation and is then dropped with the other handlers. An
// empty action is ignored.
Form& Form::OnDeactivateAction(std::function<void()> action) {
  if (action) AfterDeactivate.Add(this, [action = std::move(action)](Form&) { action(); });
  return *this;
}

void Form::DeactivateSelf() {
  if (mManager) mManager->Deactivate(&Object());
}

void Form::OnExpose() {
  StateComponent::OnExpose();
  // Both flags start false so that a form back from the pool goes through its activation and show
  // hooks again.
  mVisible = false;
  mActivated = false;
  mCanvas = GetComponent<Canvas>();
  mCanvasScaler = GetComponent<CanvasScaler>();
  if (!mCanvasScaler) mCanvasScaler = Object().AddComponent<CanvasScaler>();
}

void Form::OnDispose() {
  // A form destroyed while it shows leaves the stack first; a disposed one is never pooled.
  if (mManager && mActivated) mManager->Deactivate(&Object());
  mManager = nullptr;
  mCanvas = nullptr;
  mCanvasScaler = nullptr;
  BeforeActivate.RemoveAll();
  AfterDeactivate.RemoveAll();
  StateComponent::OnDispose();
}

// --- FormManager ---

FormManager::FormManager(Ref<EventSystem> eventSystem, std::shared_ptr<FormSettings> settings)
    : mEventSystem(std::move(eventSystem)), mSettings(std::move(settings)) {}

FormManager::~FormManager() {
  // Forms that outlive their manager must not call back into it.
  for (const Ref<SceneObject>& object : mForms) {
    if (Form* form = object ? Take<Form>(*object) : nullptr) form->mManager = nullptr;
  }
}

std::string FormManager::TemplateNameOf(const std::string& name) const {
  std::string templateName;
  // The resolver's answer counts only when it returns true; otherwise the form's own name serves
  // as the template name.
  if (mTemplateResolver && mTemplateResolver(name, templateName)) return templateName;
  return name;
}

Ref<SceneObject> FormManager::Container() {
  if (!mContainer) {
    mContainer = SceneObject::Create("UI");
    mContainer->KeepAcrossScenes();
  }
  return mContainer;
}

Ref<SceneObject> FormManager::GetFormTemplate(const std::string& name) const {
  return mSettings ? mSettings->GetFormTemplate(name) : nullptr;
}

Ref<SceneObject> FormManager::AllocateFormObject(const std::string& name,
                                                 const std::string& templateName, Taker take) {
  // The pool is searched by form name, not template name. The entry is removed before it is used,
  // and one whose object is gone falls through to a new copy.
  if (auto pooled = mPool.find(name); pooled != mPool.end()) {
    Ref<SceneObject> object = pooled->second;
    mPool.erase(pooled);
    if (object) {
      Form* form = take(*object);
      // A pooled object without the form that was asked for is destroyed and the call fails, with
      // no second try from the template.
      if (!form) {
        object->Destroy();
        return nullptr;
      }
      object->SetActive(true);
      form->Expose();
      return object;
    }
  }
  Ref<SceneObject> original = GetFormTemplate(templateName);
  // The template is checked before copying, so no object is made that would then lack the wanted
  // form.
  if (!original || !take(*original)) return nullptr;
  // The copy is active whatever its template is, and its creation exposes the form.
  Ref<SceneObject> object = Instantiate(original, Container());
  object->SetActive(true);
  return object;
}

Form* FormManager::Activate(const std::string& name, const std::string& templateName, Taker take,
                            Form::Handler before, Form::Handler after) {
  if (Contains(name) || !Container()) return nullptr;
  Ref<SceneObject> object = AllocateFormObject(name, templateName, take);
  if (!object) return nullptr;
  Form* form = take(*object);
  if (!form || !form->GetCanvas()) return nullptr;
  // Read before the new form joins mForms, as TopForm would return the new form afterwards.
  Form* previousTop = TopForm();

  Canvas& canvas = *form->GetCanvas();
  // Also taken before the form joins: with forms at orders 0 and 1, the new one gets 2 and draws
  // above them.
  canvas.SetOrder(Count());
  if (canvas.Mode() == CanvasMode::Camera) canvas.SetCamera(Camera::Main());
  object->SetParent(Container(), Keep::World);
  // Get and Deactivate find the form by this name, and it becomes the pool key later.
  object->SetName(name);
  mForms.push_back(object);
  // Handlers must be in place before form->Activate, which fires the first kind and clears it.
  if (before) form->BeforeActivate.Add(before);
  if (after) form->AfterDeactivate.Add(after);
  form->Activate(*this);
  // The object became active during allocation, without SetVisible, so this call is what brings
  // about OnShow.
  form->UpdateVisibility();
  if (previousTop) previousTop->LostTop();
  form->GotTop();
  ActivateEvent(*this, *form);
  return form;
}

bool FormManager::Deactivate(const std::string& name) {
  Ref<SceneObject> object = Get(name);
  return object && Deactivate(object);
}

bool FormManager::Deactivate(const Ref<SceneObject>& formObject) {
  if (!formObject) return false;
  Form* form = Take<Form>(*formObject);
  auto place = std::ranges::find(mForms, formObject);
  if (!form || place == mForms.end()) return false;
  // Removed before any callback, so that TopForm gives the form beneath, and a nested call for the
  // same object finds nothing and returns false.
  mForms.erase(place);

  form->LostTop();
  // The form on top hears it again even when it was on top all along.
  if (Form* top = TopForm()) top->GotTop();
  DeactivateEvent(*this, *form);
  // Noted while the form is still shown, because hiding it may alter the selection that FocusForm
  // starts from.
  bool focused = FocusForm() == form;
  form->SetVisible(false);
  form->Deactivate(*this);
  if (focused) SetFocusObject(nullptr);

  // The callbacks above may have disposed the form, in which case it must not enter the pool.
  if (!form->Disposed()) {
    // The pool holds one object a name, so a second of the same name is destroyed rather than
    // replacing the first.
    if (form->AutoDestroy() || mPool.contains(formObject->Name())) {
      formObject->Destroy();
    } else {
      formObject->SetActive(false);
      form->Dispose();
      mPool[formObject->Name()] = formObject;
    }
  }
  // Closes the gap: when the middle of orders 0, 1 and 2 leaves, the last moves to 1.
  ReorderForms();
  return true;
}

void FormManager::DeactivateAll() {
  while (Ref<SceneObject> top = TopFormObject()) {
    // Deactivate leaves the entry in place when the object has no Form. Without the pop, the loop
    // would meet it again forever.
    if (!Deactivate(top)) mForms.pop_back();
  }
}

void FormManager::DestroyAll() {
  if (mContainer) mContainer->Destroy();
  mForms.clear();
  mPool.clear();
}

void FormManager::ClearPool() {
  for (auto& [name, object] : mPool) {
    if (object) object->Destroy();
  }
  mPool.clear();
}

Ref<SceneObject> FormManager::Get(const std::string& name) const {
  for (const Ref<SceneObject>& object : mForms) {
    if (object && object->Name() == name) return object;
  }
  return nullptr;
}

// Searches from the top of the stack down, so the topmost match is returned.
Ref<SceneObject> FormManager::FindForm(const std::function<bool(SceneObject&)>& predicate) const {
  for (auto it = mForms.rbegin(); it != mForms.rend(); ++it) {
    if (*it && predicate(**it)) return *it;
  }
  return nullptr;
}

Ref<SceneObject> FormManager::TopFormObject() const {
  return mForms.empty() ? nullptr : mForms.back();
}

Form* FormManager::TopForm() const {
  Ref<SceneObject> top = TopFormObject();
  return top ? Take<Form>(*top) : nullptr;
}

Form* FormManager::TopNormalForm() const {
  Ref<SceneObject> found = FindForm([](SceneObject& object) {
    Form* form = Take<Form>(object);
    return form && (form->Type() == FormType::Basic || form->Type() == FormType::Dialog);
  });
  return found ? Take<Form>(*found) : nullptr;
}

Form* FormManager::TopDialogForm() const {
  Ref<SceneObject> found = FindForm([](SceneObject& object) {
    Form* form = Take<Form>(object);
    return form && form->Type() == FormType::Dialog;
  });
  return found ? Take<Form>(*found) : nullptr;
}

Ref<SceneObject> FormManager::FocusObject() const {
  return mEventSystem ? mEventSystem->Selected() : nullptr;
}

void FormManager::SetFocusObject(const Ref<SceneObject>& object) {
  if (!mEventSystem) return;
  // An inactive object is treated like none: the selection is cleared.
  mEventSystem->Select(object && object->IsActive() ? object : nullptr);
}

Form* FormManager::FocusForm() const {
  Ref<SceneObject> focus = FocusObject();
  if (!focus) return nullptr;
  // The selected object is often a control inside a form, so the form is looked for among its
  // parents.
  Ref<Form> form = focus->GetComponentInParent<Form>(Search::All);
  return form ? form.Get() : nullptr;
}

void FormManager::ReorderForms() {
  int order = 0;
  for (const Ref<SceneObject>& object : mForms) {
    Form* form = object ? Take<Form>(*object) : nullptr;
    // Entries without a form or canvas use up no number, so the orders of the others stay
    // consecutive from 0.
    if (!form || !form->GetCanvas()) continue;
    form->GetCanvas()->SetOrder(order++);
  }
}

}  // namespace Shapes
