/*
 * Turns a test's stored group into an event that other components can react to. The lookup in
 * `InvokeByButton` is reached by a direct call, at the first frame, or through the signal that
 * ends a drawing pass, depending on the two flags.
 */
#include "analytics/groups/AbTestConfiguration.h"
#include "analytics/groups/PrefsAbTest.h"

namespace VelmoCore::AbTest {

struct AbTestVariant {
  std::string AbTestVariantName;
  Event<> OnRightAbTestVariant;

  ENGINE_RECORD(AbTestVariant, Fields(AbTestVariantName, OnRightAbTestVariant));
};

// Raises the event of the variant that was drawn, or else that of the default one.
class AbTestVariantInvoker : public Component {
 public:
  void InvokeByButton() {
    std::string stored = PrefsAbTest::GetAbTestVariant(TestName());
    bool matched = false;
    for (const AbTestVariant& variant : Variants) {
      // Variants are listed without the platform suffix that stored groups carry, so "Shop_a"
      // matches "Shop_a_android".
      if (GroupName(variant.AbTestVariantName) != stored) continue;
      matched = true;
      variant.OnRightAbTestVariant();
    }
    // The cast turns a negative index into a huge one, so -1 means that no default event is
    // raised.
    if (!matched && static_cast<size_t>(IdDefaultVariant) < Variants.size()) {
      Variants[IdDefaultVariant].OnRightAbTestVariant();
    }
  }

  void CheckData() override {
    // Both a missing configuration and an index outside its tests, negative ones included, end
    // here; `TestName` depends on this before it indexes.
    if (!Configuration || static_cast<size_t>(IdAbTest) >= Configuration->AbTests.size()) {
      throw std::runtime_error("IdAbTest is no test of the Configuration");
    }
  }

 private:
  void OnFirstFrame() override {
    if (!InitBySelf) return;
    // Without this check a test that is already active would wait for a signal that may have been
    // raised earlier.
    if (!WaitInitAbTest || PrefsAbTest::AbTestIsActive(TestName())) return InvokeByButton();
    Signals::Get<AbTestInitializedSignal>().AddListener(this,
                                                        &AbTestVariantInvoker::InvokeByButton);
  }

  const std::string& TestName() {
    CheckData();
    return Configuration->AbTests[IdAbTest].AbTestName;
  }

  std::vector<AbTestVariant> Variants;
  std::shared_ptr<AbTestConfiguration> Configuration;
  // Indices into the configuration's tests, and into `Variants`.
  int IdAbTest = 0, IdDefaultVariant = 0;
  bool WaitInitAbTest = false;
  bool InitBySelf = false;

  ENGINE_COMPONENT(AbTestVariantInvoker, Component,
                   Fields(Variants, Configuration, IdAbTest, IdDefaultVariant, WaitInitAbTest,
                          InitBySelf),
                   Operations(InvokeByButton));
};

}  // namespace VelmoCore::AbTest
