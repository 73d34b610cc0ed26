#include "content/packs/DownloadableGame.h"
#include "ui/screens/BaseScreen.h"

namespace VelmoCore::UI {

using namespace Common::ContentPackDownload;

// Tells the parents that a download does not fit on the device.
class DiskSpaceAlertScreen : public BaseScreen {
 public:
  void OnRepeat() { Signals::Get<RepeatDiskSpaceAlert>().Dispatch(); }
  void OnClose() { Signals::Get<CloseDiskSpaceAlert>().Dispatch(); }

 private:
  ENGINE_COMPONENT(DiskSpaceAlertScreen, BaseScreen, Operations(OnRepeat, OnClose));
};

}  // namespace VelmoCore::UI
