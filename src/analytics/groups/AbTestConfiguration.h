// The tests in which the device draws its own group from those that the server offers.
#pragma once

#include <string>
#include <vector>

#include "core/signals/Signals.h"

namespace VelmoCore::AbTest {

struct ConstantsAbTest {
  static constexpr const char* IsNotActive = "isNotActive";
  static constexpr const char* AbTestPrefix = "ABTest_";
  static constexpr const char* AbTestIsInit = "_isInit";
  static constexpr const char* PostfixAndroid = "_android";
  static constexpr const char* PostfixIos = "_ios";
};

// The name under which the server knows a test or a variant.
inline std::string GroupName(const std::string& baseName) {
  return baseName + ConstantsAbTest::PostfixAndroid;
}

// Ties a test to some variants of another.
struct DependentProperty {
  bool IsDepend = false;
  // An index into the configuration's tests.
  int DependentAbTestId = 0;
  // A bit for each of that test's variants.
  int DependentAbTestVariantId = 0;

  ENGINE_RECORD(DependentProperty, Fields(IsDepend, DependentAbTestId, DependentAbTestVariantId));
};

struct AbTestProperty {
  std::string AbTestName;
  bool UseAbtest = false;
  // Its group is drawn again once the server no longer offers it.
  bool IsMutable = false;
  // Each begins with the test's name.
  std::vector<std::string> AbTestVariants;
  AbTest::DependentProperty DependentProperty;

  ENGINE_RECORD(AbTestProperty,
                Fields(AbTestName, UseAbtest, IsMutable, AbTestVariants, DependentProperty));
};

class AbTestConfiguration : public ConfigAsset {
 public:
  // Has no effect.
  bool EnableLog = false;
  std::vector<AbTestProperty> AbTests;

  ENGINE_TYPE(AbTestConfiguration, ConfigAsset, Fields(EnableLog, AbTests));
};

struct InitAbTestSignal : ASignal<> {};
// A test's name and its new group.
struct AbTestSelectSignal : ASignal<std::string, std::string> {};
// A drawing pass has finished.
struct AbTestInitializedSignal : ASignal<> {};

}  // namespace VelmoCore::AbTest
