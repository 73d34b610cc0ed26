#pragma once

#include "core/storage/Prefs.h"

namespace VelmoCore::UI::Rate {

// What the rate flow remembers between sessions.
//
//   RatePrefs::ShowQueue.Set(RatePrefs::ShowQueue() - 1);
class RatePrefs {
 public:
  static Prefs::Data& Store() { return Prefs::ForTheRun("user-prefs-rates"); }

  template <class T>
  struct Entry {
    std::string_view key;

    T operator()() const { return Store().Get<T>(key, T()); }
    // Saves at once.
    void Set(T value) const {
      Store().Set(key, value);
      Store().Save();
    }
  };

  static constexpr Entry<int> GameEnterCount{"mini_game_enter_count"};
  // Popups that are due.
  static constexpr Entry<int> ShowQueue{"show_queue"};
  static constexpr Entry<bool> IsStarDiscarded{"is_star_discarded"};
  static constexpr Entry<bool> IsStarShown{"is_star_shown"};
  static constexpr Entry<bool> IsRateShownFirstTime{"is_rate_shown_first_time"};
  static constexpr Entry<bool> IsRateShownSecondTime{"is_rate_shown_second_time"};
  static constexpr Entry<bool> IsRateShownThirdTime{"is_rate_shown_third_time"};
  static constexpr Entry<int> NativeRateShowCount{"native_rate_show_count"};

  // Empty: all versions of the app share one `NativeRateShowCount`.
  static std::string GetPrefsUniquePostfix() { return {}; }
};

}  // namespace VelmoCore::UI::Rate
