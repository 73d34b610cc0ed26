/*
 * Sorts the screen into a class by its width over height, and picks a background and a button
 * layout to suit. ScreenRatio publishes itself on creation, and UIColoringConfigure reads the
 * class from that instance, so Configure must run while one exists.
 */
#include "games/coloring/layout/Layout.h"

#include "core/extensions/NDebug.h"
#include "engine/device/Device.h"

namespace Coloring {

RatioType ScreenRatio::ClassOf(Vec2 screen) {
  float ratio = screen.x / screen.y;
  // The order needs HDPlusRatio to be the larger bound, or HD could not be reached.
  if (ratio >= HDPlusRatio) return RatioType::HD_PLUS;
  if (ratio >= HDRatio) return RatioType::HD;
  return RatioType::VGA;
}

void ScreenRatio::OnCreate() {
  _instance = this;
  _type = ClassOf(Screen::Size());
}

void ScreenRatio::OnDestroy() {
  // A newer instance may have taken the place already, and must not be cleared by an older one.
  if (_instance == this) _instance = nullptr;
}

void AspectRatioBackground::OnCreate() {
  const AspectRatioAssetReference* entry = ForThisScreen(_backgrounds);
  if (!entry) {
    Log::Error("[AspectRatioBackground] No background for this shape of screen");
    return;
  }
  StartRoutine(Show(entry->Value()));
}

Task<> AspectRatioBackground::Show(AssetKey<Sprite> key) {
  _load = Delivery::LoadAsset(key);
  std::shared_ptr<Sprite> sprite = co_await _load.Completion();
  // Either may be missing after the wait, and the old picture then stays.
  if (_renderer && sprite) _renderer->SetSprite(sprite);
}

std::optional<UIObjectPositionData> UiObjectsData::GetUIObjectPositionData(
    RatioType ratioType) const {
  return FirstOfClass(_uiObjectPositionData, ratioType);
}

void UIColoringConfigure::Configure() {
  _ratioType = ScreenRatio::Instance()->Type();
  std::optional<UIObjectPositionData> data = _uiObjectsData->GetUIObjectPositionData(_ratioType);
  if (!data) {
    NDebug::LogError("[UIColoringConfigure] No layout for this shape of screen");
    return;
  }
  _frame->SetLocalScale(data->FrameSize());
  float inset = data->WidthPaintButton();
  // An inset of 40 sets the left offset to 40 and the right to -40, which brings both sides in
  // equally; the vertical offsets are kept.
  _rectPaintButtons->SetOffsetMin({inset, _rectPaintButtons->OffsetMin().y});
  _rectPaintButtons->SetOffsetMax({-inset, _rectPaintButtons->OffsetMax().y});
}

}  // namespace Coloring
