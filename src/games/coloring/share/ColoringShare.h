// Sharing a finished picture: its area is captured before anything covers it, and a grown-up who
// passes the parents' gate hands it to the share sheet as a PNG with a text and a link. The file
// lives in the cache folder until the sheet answers.
#pragma once

#include <optional>

#include "engine/device/Phone.h"
#include "engine/localization/LocalizedString.h"
#include "engine/render/Image.h"
#include "games/coloring/layout/Layout.h"
#include "kit/Config.h"
#include "ui/screens/ScreenConfiguration.h"

namespace Coloring {

// Takes the picture that a share sends.
struct IShareScreenShotCreator {
  virtual ~IShareScreenShotCreator() = default;
  virtual void CreateScreenShot() = 0;
  // None before a capture.
  virtual const Image* GetScreenShotTexture() const = 0;
};

// Captures the area between its two corners at the end of the frame. The last capture is shared
// by all, until the next or until one of them goes.
class ShareScreenShotCreator : public Component, public IShareScreenShotCreator {
 public:
  void CreateScreenShot() override { StartRoutine(Capture()); }
  const Image* GetScreenShotTexture() const override { return GetScreenShot(); }
  // None before a capture.
  static const Image* GetScreenShot() { return Shot() ? &*Shot() : nullptr; }
  // The area's lower left corner, in screen pixels from the bottom left, and its size.
  Vec2Int Corner() const { return _screenshotRect.corner; }
  Vec2Int Size() const { return _size; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { Shot().reset(); }
  Task<> Capture();
  static std::optional<Image>& Shot();

  Ref<SceneObject> _min, _max;
  Vec2Int _size{};
  struct {
    Vec2Int corner{}, size{};
  } _screenshotRect;
  // Once the capture is there.
  Event<> _screenShotCreated;

  ENGINE_COMPONENT(ShareScreenShotCreator, Component, Fields(_min, _max, _screenShotCreated),
                   Operations(CreateScreenShot));
};

// What goes with a shared picture.
class ShareContentData : public ConfigAsset {
 public:
  const LocalizedString& BodyTextTerm() const { return _bodyTextTerm; }
  const std::string& DefaultUrl() const { return _defaultUrl; }
  const std::string& AndroidUrl() const { return _androidUrl; }

 private:
  LocalizedString _bodyTextTerm;
  std::string _defaultUrl, _androidUrl;

  ENGINE_TYPE(ShareContentData, ConfigAsset, Fields(_bodyTextTerm, _defaultUrl, _androidUrl));
};

// How large a shared picture is for each class of screen, as parts of the screen's width and
// height. Kept with the sharing settings; sharing itself takes the captured area as it is.
struct ScreenTextureSizeType {
  RatioType _ratioType = RatioType::VGA;
  float _widthRatio = 1, _heightRatio = 1;

  RatioType GetRatioType() const { return _ratioType; }
  float WidthRatio() const { return _widthRatio; }
  float HeightRatio() const { return _heightRatio; }

  ENGINE_RECORD(ScreenTextureSizeType, Fields(_ratioType, _widthRatio, _heightRatio));
};

class ScreenTextureSizeData : public ConfigAsset {
 public:
  std::optional<ScreenTextureSizeType> GetTextureSizeType(RatioType ratioType) const {
    return FirstOfClass(_textureSizeTypes, ratioType);
  }

 private:
  std::vector<ScreenTextureSizeType> _textureSizeTypes;

  ENGINE_TYPE(ScreenTextureSizeData, ConfigAsset, Fields(_textureSizeTypes));
};

// Writes the creator's capture, or else the last one taken, as a PNG and opens the share sheet
// with it. With no picture to share
// (none captured, an empty area, or a file that could not be written) it opens no sheet and tells
// of a share that failed.
class ColoringShare : public Component {
 public:
  void OnClickShare();

  static constexpr const char* TargetFormat = ".png";
  static constexpr const char* PictureDefaultName = "Picture_";
  // "Picture_yy-MM-dd_hh-mm-ss.png", on a 12-hour clock.
  static std::string FileName(const std::tm& local);

 private:
  Task<> Share(std::string text, std::string link);
  // The sheet's answer, and where the picture went.
  void OnShared(Phone::ShareResult result, const std::string& shareTarget);
  void Fail(std::string_view why);

  kit::Config<ShareContentData> _shareContentData;
  Ref<IShareScreenShotCreator> _shareScreenShotCreator;
  Event<> _shareInvoked, _shareCompleted, _shareSucceeded, _shareFailed;
  Path _filePath;
  Task<> _request;

  ENGINE_COMPONENT(ColoringShare, Component,
                   Fields(_shareContentData, _shareScreenShotCreator, _shareInvoked,
                          _shareCompleted, _shareSucceeded, _shareFailed),
                   Operations(OnClickShare));
};

// Asks the parents' gate first: the first answer, or a close, decides.
class ParentalGatePassing : public Component {
 public:
  void BeginPassing();

 private:
  void OnDisable() override { StopListening(); }
  void StopListening();
  void Answered(bool passed);
  void Closed() { Answered(false); }

  VelmoCore::UI::ScreenInternalID _parentalGateId;
  Event<> _passed, _notPassed;

  ENGINE_COMPONENT(ParentalGatePassing, Component, Fields(_parentalGateId, _passed, _notPassed),
                   Operations(BeginPassing));
};

}  // namespace Coloring
