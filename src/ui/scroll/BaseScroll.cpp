/*
 * Wires a scrolling list together and keeps its items in step with the layout. The subclass
 * installs a behaviour in `OnAwake`; `Initialize` then finds or adds a holder, connects the
 * input's three events to that behaviour and lets the subclass set the content root. Later
 * additions and removals go through the holder first and end in a new layout.
 */
#include "ui/scroll/BaseScroll.h"

namespace VelmoCore::Scroll {

void ScrollableContent::AddContent(Ref<IContentView> view) {
  _contentHolder->AddContent(view);
  _scrollBehaviour->UpdateContent();
}

void ScrollableContent::RemoveContent(Ref<IContentView> view) {
  _contentHolder->RemoveContent(view);
  _scrollBehaviour->UpdateContent();
}

void ScrollableContent::InitContentHolder(const SceneObject& root) {
  for (Ref<SceneObject> child : root.Children()) {
    if (auto view = child->GetComponent<IContentView>()) _contentHolder->AddContent(view);
  }
}

void BaseScroll::OnCreate() {
  OnAwake();
  if (_scrollConfiguration->SelfInitialize()) Initialize();
}

void BaseScroll::Initialize() {
  if (!PauseScrollBehaviour()) throw std::logic_error("A list needs a behaviour that can pause");
  _contentHolder = GetComponent<IContentHolder>();
  if (!_contentHolder) _contentHolder = Object().AddComponent<ContentHolder>();
  IScrollBehaviour* behaviour = _scrollBehaviour.get();
  _scrollableContent = std::make_unique<ScrollableContent>(_contentHolder, behaviour);
  // Children are gathered only into an empty holder, so initialising again does not add them
  // twice.
  if (_scrollableContent->GetContentViews().empty()) {
    _scrollableContent->InitContentHolder(*_rootTransform);
  }

  // This comes before `OnInitScrollBehaviour`, because the layout started there reads the
  // configuration.
  behaviour->SetScrollConfiguration(_scrollConfiguration);
  // Without this, a second `Initialize` would connect the same handlers again.
  StopListening();
  _scrollInput->BeginScrollHandler.Add(behaviour, &IScrollBehaviour::OnBeginScroll);
  _scrollInput->ContinueScrollHandler.Add(behaviour, &IScrollBehaviour::OnContinueScroll);
  _scrollInput->EndScrollHandler.Add(behaviour, &IScrollBehaviour::OnEndScroll);
  OnInitScrollBehaviour();
}

void BaseScroll::OnDestroy() {
  StopListening();
  // A pause of true stops the running move without completing it.
  if (auto pause = PauseScrollBehaviour()) pause->OnPauseScroll(true);
  Destroyed();
}

void BaseScroll::StopListening() {
  if (!_scrollInput || !_scrollBehaviour) return;
  _scrollInput->BeginScrollHandler.RemoveAllOf(_scrollBehaviour.get());
  _scrollInput->ContinueScrollHandler.RemoveAllOf(_scrollBehaviour.get());
  _scrollInput->EndScrollHandler.RemoveAllOf(_scrollBehaviour.get());
}

Ref<IPauseScrollBehaviour> BaseScroll::PauseScrollBehaviour() const {
  return GetScrollBehaviour().As<IPauseScrollBehaviour>();
}

IScrollableContent& BaseScroll::Content() const {
  if (!_scrollableContent) throw std::logic_error("The list has not been initialised");
  return *_scrollableContent;
}

void BaseScroll::AddContent(Ref<SceneObject> item) {
  item->SetParent(_rootTransform);
  Ref<IContentView> view = item->GetComponent<IContentView>();
  if (!view) view = item->AddComponent<ContentView>();
  Content().AddContent(view);
}

void BaseScroll::RemoveContent(Ref<SceneObject> item) {
  item->SetParent({});
  Content().RemoveContent(item->GetComponent<IContentView>());
  // Destroyed last, since the removal above still needs the object's view.
  item->Destroy();
}

}  // namespace VelmoCore::Scroll
