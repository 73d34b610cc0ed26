/*
 * Gives the device a group in each A/B test that it may join. Its own start or `InitAbTestSignal`
 * leads to a pass once there is a connection: the server's reply fills the offered and the
 * previous groups, then the configured tests are drawn in order. Each drawn group is kept through
 * `PrefsAbTest`, where later runs find it, and announced by a signal. `_isInitialized` turns true
 * only with a good reply, so a pass that failed can be asked for again.
 */
#include "analytics/groups/AbTestsRecipient.h"

#include "analytics/groups/PrefsAbTest.h"
#include "core/app/UserPreferences.h"
#include "core/connectivity/InternetChecker.h"
#include "core/signals/AppSignals.h"
#include "core/web/WebRequestSender.h"

namespace VelmoCore::AbTest {
namespace {

using Utils::UserPrefs::UserPreferences;
using UtilsLocal::InternetConnection::InternetChecker;

struct ABTestResult {
  std::vector<std::string> device_groups, available_groups;

  ENGINE_RECORD(ABTestResult, Fields(device_groups, available_groups));
};

}  // namespace

void AbTestsRecipient::OnCreate() {
  _params = Json::Map{{"application", Application::Launch().identifier},
                      {"deviceid", UserPreferences::DeviceId()}};
  _configuration = Assets::Load<AbTestConfiguration>("AbTestConfiguration");
  _possibility = GetComponent<ICheckAbTestUsePossibility>();
  // Last, because the pass reads the parameters, the configuration and the possibility set above.
  if (_initBySelf) Initialization();
}

void AbTestsRecipient::OnEnable() {
  Signals::Get<InitAbTestSignal>().AddListener(this, &AbTestsRecipient::Initialization);
}

void AbTestsRecipient::OnDisable() { Signals::Get<InitAbTestSignal>().RemoveListenersOf(this); }

void AbTestsRecipient::Initialization() {
  if (_isInitialized) return Log::Warning("Is already Initialized");
  InternetChecker::Instance()->InvokeOnConnection(this, [this] { RunPass(); });
}

Task<> AbTestsRecipient::RunPass() {
  // An old user's flag stays as stored, false by default, which shuts out first draws but not the
  // replacements in `Draw`.
  if (!UserPreferences::IsOldUser()) PrefsAbTest::SetCanTakeAbTest(true);
  if (!co_await AskServer()) co_return;
  // A test that depends on another sees a group drawn in this same pass only if the other stands
  // earlier in the list.
  for (const AbTestProperty& test : _configuration->AbTests) Draw(test);
  PrefsAbTest::SetCanTakeAbTest(false);
  Signals::Get<AbTestInitializedSignal>().Dispatch();
}

Task<bool> AbTestsRecipient::AskServer() {
  using Reply = Utils::ResponseData<ABTestResult>;
  std::string url = _url.starts_with('/') ? Application::Launch().server + _url : _url;
  std::optional<Reply> reply;
  try {
    reply = co_await Utils::WebRequestSender::PostRequest<Reply>(
        url, Utils::RequestData{_params}.ToJsonText());
  } catch (const Utils::WebRequestError& error) {
    Log::Error("[AbTestsRecipient] {}", error.what());
    co_return false;
  }

  if (reply && reply->Error) {
    Signals::Get<SendErrorSignal>().Dispatch(
        {reply->Error->Message, "", "AbTestsRecipient", reply->Error->Code});
    // The pass goes on with no offered groups, so it draws nothing new, yet it still ends with
    // `AbTestInitializedSignal`.
    co_return true;
  }
  if (!reply || !reply->Result) {
    Log::Error("[AbTestsRecipient] The reply has no groups");
    co_return false;
  }
  _availableGroups = reply->Result->available_groups;
  _previousGroups = reply->Result->device_groups;
  // Needs `_availableGroups` from this reply, so it follows that assignment. A group no longer
  // offered must not win in `ChooseGroup`.
  std::erase_if(_previousGroups, [this](const std::string& group) { return !IsAvailable(group); });
  _isInitialized = true;
  co_return true;
}

void AbTestsRecipient::Draw(const AbTestProperty& test) {
  const std::string& name = test.AbTestName;
  std::string stored = PrefsAbTest::GetAbTestVariant(name);
  // After an error nothing is known to be available, which is no reason to give up a group.
  bool mustReplace =
      _isInitialized && test.IsMutable && PrefsAbTest::AbTestIsActive(name) && !IsAvailable(stored);
  if (!mustReplace && !MayTake(test)) return;

  std::string group = ChooseGroup(name);
  // With nothing on offer, an undrawn test gets "isNotActive" again and stays unmarked, so a later
  // pass can still draw it.
  if (group == stored) return;
  PrefsAbTest::SetAbTestActive(name);
  PrefsAbTest::SetAbTestVariant(name, group);
  Log::Info("[AbTestsRecipient] Get abtest: {} - {}", name, group);
  Signals::Get<AbTestSelectSignal>().Dispatch(name, group);
}

bool AbTestsRecipient::MayTake(const AbTestProperty& test) const {
  return test.UseAbtest && DependencyHolds(test.DependentProperty) &&
         PrefsAbTest::CanTakeAbTest() && !PrefsAbTest::AbTestIsActive(test.AbTestName) &&
         (!_possibility || _possibility->CanUseAbTest(test));
}

bool AbTestsRecipient::DependencyHolds(const DependentProperty& dependency) const {
  if (!dependency.IsDepend) return true;
  // The id is a position in the configured list, so moving tests in the asset changes what a
  // dependency points to.
  const AbTestProperty& other = _configuration->AbTests.at(dependency.DependentAbTestId);
  std::string stored = PrefsAbTest::GetAbTestVariant(other.AbTestName);
  for (size_t i = 0; i < other.AbTestVariants.size(); ++i) {
    // The id is a bit mask over the variants: 5 is binary 101, so variants 0 and 2 count, while -1
    // sets every bit and 0 none. The remainder keeps the shift below the 32 bits of the type.
    bool counts = static_cast<uint32_t>(dependency.DependentAbTestVariantId) >> i % 32 & 1;
    if (counts && stored == GroupName(other.AbTestVariants[i])) return true;
  }
  return false;
}

std::string AbTestsRecipient::ChooseGroup(const std::string& test) const {
  for (const std::string& group : _previousGroups) {
    if (group.starts_with(test)) return group;
  }
  std::vector<std::string> variants = _availableGroups;
  std::erase_if(variants, [&](const std::string& group) {
    return !group.starts_with(test) || !group.ends_with(ConstantsAbTest::PostfixAndroid) ||
           group == GroupName(test);
  });
  // `GroupName(test)` itself is never a candidate, yet no variant is drawn unless it is on offer.
  // The check for an empty list also keeps `Pick` from getting one.
  if (variants.empty() || !IsAvailable(GroupName(test))) return ConstantsAbTest::IsNotActive;
  return Random::Pick(variants);
}

bool AbTestsRecipient::IsAvailable(const std::string& group) const {
  return std::ranges::count(_availableGroups, group) > 0;
}

}  // namespace VelmoCore::AbTest
