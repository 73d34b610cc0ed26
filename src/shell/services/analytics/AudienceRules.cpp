// Who may take part in an A/B test. A test's `variantHandler` names one of these.
#include "analytics/backend/AnalyticsConfig.h"
#include "core/app/DeviceProperties.h"
#include "engine/device/KeyValueStore.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Vezododod::ZoltGame::Game::ABTest::GroupSettings {

struct RegionData {
  static bool IsUnitedStates() {
    // This is an exact match with the full English name, so a code such as "US" or other capitals
    // would count as outside the United States.
    return VelmoCore::Utils::DeviceData::DeviceProperties::DeviceCountry == "United States";
  }
};

}  // namespace Vezododod::ZoltGame::Game::ABTest::GroupSettings

namespace BrioGame::Game::ABTest::ABTestHandlers {

// Turns a plain yes-or-no test into the task that the A/B test interface asks for: CanGet
// completes at once with the result of Admits. CanGet is final, so a new rule overrides Admits
// alone and draws on the helpers below.
class AudienceRule : public Owner, public VezodOdod::Ravo::IAbTestVariantHandler {
  Task<bool> CanGet() final { return Completed(Admits()); }
  virtual bool Admits() const = 0;

 protected:
  // Asks whether the key exists, not what it holds.
  static bool HasUsedAttractionMenu() { return KeyValueStore::Has("last_attraction_id"); }
  static int Launches() { return UserPreferences::Instance()->Session(); }
  static bool InUnitedStates() {
    return Vezododod::ZoltGame::Game::ABTest::GroupSettings::RegionData::IsUnitedStates();
  }
};

// New here means that no attraction id is stored, however many launches there were. A user in the
// United States on the fifth launch with no id is new to this rule, yet old to
// AbTestHandlerOldUserFromUS.
class AbTestHandlerNewUser : public AudienceRule {
  bool Admits() const override { return !HasUsedAttractionMenu(); }
  ENGINE_TYPE(AbTestHandlerNewUser, AudienceRule);
};

class AbTestHandlerOldUser : public AudienceRule {
  bool Admits() const override { return HasUsedAttractionMenu(); }
  ENGINE_TYPE(AbTestHandlerOldUser, AudienceRule);
};

// Admits a launch count of exactly 1. A count of 0 is refused by this rule and by the other three
// that count launches.
class AbTestHandlerNewUserFromUS : public AudienceRule {
  bool Admits() const override { return Launches() == 1 && InUnitedStates(); }
  ENGINE_TYPE(AbTestHandlerNewUserFromUS, AudienceRule);
};

class AbTestHandlerNewUserNotFromUS : public AudienceRule {
  bool Admits() const override { return Launches() == 1 && !InUnitedStates(); }
  ENGINE_TYPE(AbTestHandlerNewUserNotFromUS, AudienceRule);
};

// Admits from a count of 2 on, so the answer for one user can change between launches.
class AbTestHandlerOldUserFromUS : public AudienceRule {
  bool Admits() const override { return Launches() > 1 && InUnitedStates(); }
  ENGINE_TYPE(AbTestHandlerOldUserFromUS, AudienceRule);
};

class AbTestHandlerOldUserNotFromUS : public AudienceRule {
  bool Admits() const override { return Launches() > 1 && !InUnitedStates(); }
  ENGINE_TYPE(AbTestHandlerOldUserNotFromUS, AudienceRule);
};

}  // namespace BrioGame::Game::ABTest::ABTestHandlers
