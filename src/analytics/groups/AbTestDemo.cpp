/*
 * Displays the group of one test on a label and replaces it with typed text. The label is filled
 * at creation and again after a drawing pass, which may change the group.
 */
#include "analytics/groups/AbTestConfiguration.h"
#include "analytics/groups/PrefsAbTest.h"
#include "engine/text/ITextSource.h"

namespace VelmoCore::AbTest {

// Shows a test's group, and lets a developer type another.
class AbTestDemo : public Component {
 public:
  void SetAbTestVariant(Ref<ITextSource> field) {
    PrefsAbTest::SetAbTestVariant(_abTestName, field->ShownText());
    // Reads the group back through `PrefsAbTest` instead of echoing the typed text.
    Show();
  }

 private:
  void OnCreate() override {
    Signals::Get<AbTestInitializedSignal>().AddListener(this, &AbTestDemo::Show);
    Show();
  }

  void Show() { _label->SetText(PrefsAbTest::GetAbTestVariant(_abTestName)); }

  std::string _abTestName;
  Ref<ITextSource> _label;

  ENGINE_COMPONENT(AbTestDemo, Component, Fields(_abTestName, _label),
                   Operations(SetAbTestVariant));
};

}  // namespace VelmoCore::AbTest
