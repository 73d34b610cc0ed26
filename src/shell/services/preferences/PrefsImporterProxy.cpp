// Takes over, once, what the predecessor app has left in "user-prefs".
#include "analytics/local/UserPreferencesAnalytics.h"
#include "core/app/UserPreferences.h"
#include "engine/delivery/Downloads.h"
#include "engine/device/Device.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Utils::Importers {

using VelmoCore::Analytics::UserPreferencesAnalytics;
using FrameworkPreferences = VelmoCore::Utils::UserPrefs::UserPreferences;
using Texts = std::vector<std::string>;

// The predecessor's values, as they are when this is made.
struct UserPreferencesFromBrio {
  bool CanShowSecondRate() const { return SecondRate; }
  // The count must exceed 7, so session 8 is the first that qualifies.
  bool CanShowThirdRate() const { return ThirdRate && Session > SessionsBeforeThirdRate; }

  static constexpr int SessionsBeforeThirdRate = 7;

  // Must stay the first data member: those below are initialised from it in the order of
  // declaration.
  std::shared_ptr<const Prefs::Data> store = Prefs::Load("user-prefs");
  int Session = store->Get("app-session", 0);
  std::string DeviceId = store->Get("device-id", "");
  Texts AppAllVersions = store->Get("appAllVersions", Texts());
  // A missing launch time counts as now.
  int LaunchFirstTime = store->Get("launch_first_time", UserPreferences::UnixTimeNow());
  bool IsSetUserProperties = store->Get("setUserProperties", false);
  Texts PropertyNames = store->Get("UserOptionalProperty_Keys", Texts());
  formats::ValueArray PropertyValues =
      store->Get("UserOptionalProperty_Values", formats::ValueArray());
  std::string UserEmail = store->Get("user_email", "");
  bool IsSignedIn = store->Get("user_sign_in", false);
  bool SecondRate = store->Get("show_native_second_rate", true);
  bool ThirdRate = store->Get("show_native_third_rate", true);
};

// Copies the old values into members when it is made, so that `Import` can delete the files they
// came from and still write them to the new places.
class PrefsBrioImporter {
 public:
  explicit PrefsBrioImporter(UserPreferences& preferences) : _actualPreferences(preferences) {}

  // The flag is true until it is cleared, so on a new installation the old session count has to
  // decide. It falls back to 0, which means no import; a count of 1 is not enough either, while 2
  // is.
  bool NeedToImport() const {
    return _actualPreferences->IsNeedToImportFromBrio() && _brioPreferences.Session > 1;
  }

  // Empties the persistent data folder. The stores that are open write their files anew.
  void Import() const {
    const UserPreferencesFromBrio& old = _brioPreferences;
    Log::Info("vers start import");
    for (const std::string& version : old.AppAllVersions) {
      Log::Info("vers _brioPreferences.AppAllVersions{}", version);
    }
    // Must come before the setters below, or the files they write would be deleted with the old
    // ones.
    EmptyDataFolder();
    Delivery::ClearCache();

    FrameworkPreferences::SetSession(old.Session);
    FrameworkPreferences::SetIsOldUser(true);
    FrameworkPreferences::SetAppAllVersions(old.AppAllVersions);
    for (const std::string& version : FrameworkPreferences::AppAllVersions()) {
      Log::Info("vers {}", version);
    }

    _actualPreferences->SetUserEmail(old.UserEmail);
    _actualPreferences->SetIsSignedIn(old.IsSignedIn);
    // 0 is the one value that may lower the progress, and listeners of `OnTutorialStepComplete`
    // are told of it.
    _actualPreferences->SetTutorialStepsComplete(0);
    ImportAnalytics();
    ImportRates();

    _actualPreferences->SetUserUpdatedFromBrio(true);
    _actualPreferences->SetIsNeedToImportFromBrio(false);
    // The preference setters above change memory only, so this is what brings their values to
    // disk.
    _actualPreferences->Save();
  }

 private:
  static void EmptyDataFolder() {
    // The entries are gathered before the first is removed, because deleting while a directory is
    // being iterated gives no guarantee of what the iterator still returns. `remove_all` takes
    // subfolders with their contents.
    std::vector<Path> entries(std::filesystem::directory_iterator(Device::DataFolder()), {});
    for (const Path& entry : entries) remove_all(entry);
  }

  void ImportAnalytics() const {
    const UserPreferencesFromBrio& old = _brioPreferences;
    UserPreferencesAnalytics analytics;
    analytics.SetAppAllVersions(old.AppAllVersions);
    analytics.SetLaunchFirstTime(old.LaunchFirstTime);
    analytics.SetIsSetUserProperties(old.IsSetUserProperties);
    analytics.SaveUserProperty(old.PropertyNames, old.PropertyValues.items);
  }

  void ImportRates() const {
    // A store of its own, which `UserPreferences::Save` does not cover, hence the separate save
    // below.
    std::shared_ptr<Prefs::Data> rates = Prefs::Load("user-prefs-rates");
    rates->Set("is_rate_shown_second_time", _brioPreferences.CanShowSecondRate());
    rates->Set("is_rate_shown_third_time", _brioPreferences.CanShowThirdRate());
    rates->Save();
  }

  Ref<UserPreferences> _actualPreferences;
  UserPreferencesFromBrio _brioPreferences;
};

// Imports if need be, and counts the launch. It must come before `StartApp`, which raises the very
// counter by which the predecessor is recognised.
class PrefsImporterProxy : public Component {
 public:
  // Waits for `OnCreate` to finish and then raises `_completed`, so it may be called before or
  // after the import. The token ends the wait if the component is destroyed first.
  Task<> CompleteImport() {
    co_await Until([this] { return _importCompleted; }, DestroyToken());
    _completed();
  }

 private:
  void OnCreate() override {
    // Made even when nothing is to be imported, since its copy of the old session count is what
    // answers the question. It must be made before anything raises that count.
    PrefsBrioImporter importer(*_userPreferences);
    Log::Info("vers need import{}", importer.NeedToImport() ? "True" : "False");
    if (importer.NeedToImport()) importer.Import();
    // Saved with the counter: were the flag lost, our own third launch would look like the
    // predecessor's data, and empty the folder.
    _userPreferences->SetIsNeedToImportFromBrio(false);
    // This setter saves "user-prefs" at once and so takes the flag along, whose own setter only
    // changes memory. The count starts at 0, so a first launch stores 1.
    _userPreferences->SetSession(_userPreferences->Session() + 1);
    // Reached whether or not there was an import, so those waiting in `CompleteImport` go on in
    // both cases.
    _importCompleted = true;
  }

  Ref<UserPreferences> _userPreferences;
  Event<> _completed;
  bool _importCompleted = false;

  ENGINE_COMPONENT(PrefsImporterProxy, Component, Fields(_userPreferences, _completed),
                   Operations(CompleteImport));
};

}  // namespace Utils::Importers
