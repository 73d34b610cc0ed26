#pragma once

#include "engine/canvas/graphics/RawImage.h"
#include "webapp/crosspromo/AdData.h"

namespace VelmoCore::Advertising {

// One ad of a panel: its icon, and a tap that goes to the store flow.
class AdPanelIcon : public Component {
 public:
  void InitIcon(const AdContainer& ad) {
    _ad = ad;
    Show();
  }
  void PressIcon() { Signals::Get<OpenAppStore>().Dispatch(_ad); }
  const AdContainer& Ad() const { return _ad; }

 private:
  void Show();

  Ref<RawImage> _rawImage;
  ImagePropertyType _imageType = ImagePropertyType::icon;
  AdContainer _ad;

  ENGINE_COMPONENT(AdPanelIcon, Component, Fields(_rawImage, _imageType), Operations(PressIcon));
};

}  // namespace VelmoCore::Advertising
