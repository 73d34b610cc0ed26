#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/components/reading/UITextComponent.h"
#include "bookplayer/model/Node.h"

namespace BookPlayer {

// Tells the graph when the text box of its "object" expands ("Expanded"), collapses ("Collapsed")
// and has faded back in ("Complete"), for as long as it is started.
class UITextStateAction : public BaseAction {
  Ref<UITextComponent> Text() const {
    return targetNode ? targetNode->Object().GetComponent<UITextComponent>() : nullptr;
  }

  void Start() override {
    Listen(false);
    Listen(true);
    BaseAction::Start();
  }

  void StopPlaying() override { Listen(false); }

  void Listen(bool on) {
    Ref<UITextComponent> text = on ? Text() : std::exchange(_text, nullptr);
    if (!text) return;
    if (on) {
      _text = text;
      text->onCollapse.Add(this, &UITextStateAction::Collapsed);
      text->onExpand.Add(this, &UITextStateAction::Expanded);
      text->onCompleteAnimation.Add(this, &UITextStateAction::Completed);
    } else {
      text->onCollapse.Remove(this, &UITextStateAction::Collapsed);
      text->onExpand.Remove(this, &UITextStateAction::Expanded);
      text->onCompleteAnimation.Remove(this, &UITextStateAction::Completed);
    }
  }

  void Collapsed() { InvokeRelations("Collapsed"); }
  void Expanded() { InvokeRelations("Expanded"); }
  // It goes on listening.
  void Completed() { InvokeRelations("Complete"); }

  Ref<UITextComponent> _text;
};

namespace {

const ActionKind<UITextStateAction> uiTextState("UITextState");

}  // namespace

}  // namespace BookPlayer
