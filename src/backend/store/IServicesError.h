#pragma once

#include "engine/Engine.h"

namespace VezodOdod::PlayerService {

// The popups that tell the user of a fault. Each task ends when its popup is closed.
class IServicesError {
 public:
  virtual ~IServicesError() = default;

  virtual Task<> ShowSignAccountFault() = 0;
  virtual Task<> ShowServiceStartUpFault() = 0;
  virtual Task<> ShowDeleteAccountFault() = 0;
  virtual Task<> ShowProfileFault() = 0;
  virtual Task<> ShowContentServiceFault() = 0;
  virtual Task<> ShowCheckInternetConnectionWithoutError() = 0;
  virtual Task<> ShowAccountDeletionDetected() = 0;
  virtual Task<> ShowAccountNotExpired() = 0;
  virtual Task<> ShowNeedUpdateApplication() = 0;
};

}  // namespace VezodOdod::PlayerService
