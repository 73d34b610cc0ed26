#include "games/coloring/book/PaintPage.h"
#include "games/coloring/book/Menu.h"

#include "analytics/AppTrackZolt.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "shell/services/speech/VoiceOverSpeechPreferences.h"

namespace ColoringBook {

namespace PageFiles {

namespace {

std::optional<Path> Inside(const std::string& page, std::string_view ending) {
  return PathInside(Device::DataFolder() / "coloringbook", page + std::string(ending));
}

// `over` laid on `under`, both with plain alpha.
Color32 Over(Color32 under, Color32 over) {
  auto mix = [&](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * (255 - over.a) + b * over.a + 127) / 255);
  };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
          static_cast<uint8_t>(under.a + (255 - under.a) * over.a / 255)};
}

}  // namespace

std::optional<Path> Work(const std::string& page) { return Inside(page, ".png"); }
std::optional<Path> Icon(const std::string& page) { return Inside(page, ".icon.png"); }

std::optional<Image> Read(const std::optional<Path>& path, Vec2Int size) {
  std::error_code missing;
  if (!path || !std::filesystem::exists(*path, missing)) return {};
  try {
    Image image = Image::Decode(ReadFile(*path));
    if (image.Size() == size) return image;
    Log::Warning("[ColoringBook] '{}' is {}x{}, not {}x{}", path->string(), image.Width(),
                 image.Height(), size.x, size.y);
  } catch (const std::exception& error) {
    Log::Warning("[ColoringBook] '{}' cannot be read: {}", path->string(), error.what());
  }
  return {};
}

Image Compose(const Image& canvas, const Image& lines, Vec2Int size) {
  Image icon(size, {255, 255, 255, 255});
  Image small = canvas.IsEmpty() ? Image() : canvas.Size() == size ? canvas : canvas.Resized(size);
  Image outline = lines.IsEmpty() ? Image() : lines.Size() == size ? lines : lines.Resized(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Color32& pixel = icon.At(x, y);
      if (!small.IsEmpty()) pixel = Over(pixel, small.At(x, y));
      if (!outline.IsEmpty()) pixel = Over(pixel, outline.At(x, y));
    }
  }
  return icon;
}

}  // namespace PageFiles

void IconButtonController::OnCreate() {
  if (!_image) return;
  if (auto icon = PageFiles::Read(PageFiles::Icon(_page), PageFiles::IconSize)) {
    _image->SetSprite(Sprite::Create(Texture::Create(std::move(*icon))));
  }
}

void IconButtonController::Choose() {
  Chosen = _page;
  AppTrackZolt& tracker = AppTrackZolt::Current();
  tracker.NameOfObject = Object().Name();
  tracker.SendEventWithThreeParams(AppTrackZolt::TapOnMiniGameEvent);
}

void IconButtonController::OnButtonClick() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (!CanTap || !scenes || !scenes->IsLoadingScreenHidden) return;
  if (tapSound) tapSound->Play();
  if (_speechDataContainer) {
    Common::VoiceOverSpeech::VoiceOverSpeechPreferences::SetCurrentSpeechData(
        _speechDataContainer->CurrentSpeechDataKey());
  }
  Choose();
  MainMenuManager::IsFromColoring = true;
  // The page hides the loading screen itself, once it is up.
  scenes->LoadScene(_sceneForLoading.key, {}, {}, 0, true, false);
}

void SectionOfPages::Init() {
  if (_isInit) return;
  _isInit = true;
  if (bgParent) _bgPaintedObjects = bgParent->GetComponentsInChildren<canvas::Image>(Search::All);
  if (!pagesContainer || !_sceneForLoading) return;
  for (SceneObject& child : pagesContainer->Children()) {
    if (auto tile = child.GetComponent<IconButtonController>())
      tile->SetLoadingScene(_sceneForLoading);
  }
}

void SectionOfPages::ShowChildTransforms() {
  Init();
  if (bgParent) bgParent->SetActive(true);
  if (bgObject) {
    bgObject->Object().SetActive(true);
    bgObject->OnAnimationObjects();
  }
  if (!pagesContainer) return;
  std::vector<Ref<SceneObject>> tiles;
  for (SceneObject& child : pagesContainer->Children()) tiles.push_back(child);
  int count = std::ssize(tiles);
  for (int i = 0; i < count; ++i) {
    Ref<SceneObject> tile = tiles[i];
    Ref<IconButtonController> page = tile->GetComponent<IconButtonController>();
    Tweens::Kill(tile);
    tile->SetLocalScale({0, 0, 0});
    if (page) page->CanTap = false;
    tile->SetActive(true);
    Tweens::Scale(tile, {1, 1, 1}, GrowSeconds)
        .Delay(_delay + static_cast<float>(i) / count * SpreadSeconds)
        .Ease(Ease::OutBack)
        .OnComplete(this, [page] {
          if (page) page->CanTap = true;
        });
  }
}

void SectionOfPages::HideChildTransforms() {
  if (bgObject) bgObject->OnDisableAnimation();
  auto hideBackground = [this] {
    if (bgParent) bgParent->SetActive(false);
    if (bgObject) bgObject->Object().SetActive(false);
  };
  if (!pagesContainer) return hideBackground();
  for (SceneObject& child : pagesContainer->Children()) {
    Ref<SceneObject> tile = child;
    Tweens::Kill(tile);
    if (Ref<IconButtonController> page = tile->GetComponent<IconButtonController>())
      page->CanTap = false;
    Tweens::Scale(tile, {0, 0, 0}, ShrinkSeconds)
        .Ease(Ease::InBack)
        .OnComplete(this, [tile, hideBackground] {
          tile->SetActive(false);
          hideBackground();
        });
  }
}

void SectionOfPages::PaintBgObject(Color colour) {
  Init();
  for (Ref<canvas::Image> image : _bgPaintedObjects) {
    if (image) image->SetColor(colour.WithAlpha(0));
  }
}

void SectionOfPages::ToggleBgObject(float alpha, float seconds) {
  Init();
  for (Ref<canvas::Image> image : _bgPaintedObjects) {
    if (!image) continue;
    Tweens::Kill(image);
    Tweens::Fade(image, alpha, seconds);
  }
}

void PageCanvas::Open(const std::string& page) {
  if (!_canvas || !_paper) return;
  _page = page;
  auto left = PageFiles::Read(PageFiles::Work(page), _paper->Size());
  _canvas->SetPaintTexture(Texture::Create(left ? std::move(*left) : _paper->Pixels()));
  std::string mask = "texture:" + page + "/mask";
  if (Assets::Exists<Texture>(mask)) _canvas->SetOutAreaFromTex(Assets::Load<Texture>(mask));
  if (_lines && Assets::Exists<Sprite>(page + "/lines")) {
    _lines->SetSprite(Assets::Load<Sprite>(page + "/lines"));
  }
}

void PageCanvas::Save() const {
  if (!_canvas || _page.empty() || !_canvas->GetPaintTexture()) return;
  auto work = PageFiles::Work(_page), icon = PageFiles::Icon(_page);
  if (!work || !icon) return;
  const Image& canvas = _canvas->Pixels().Canvas();
  Image lines = Lines();
  try {
    ReplaceFile(*work, canvas.EncodePng());
    ReplaceFile(*icon, PageFiles::MakeIcon(canvas, lines).EncodePng());
  } catch (const std::exception& error) {
    Log::Warning("[ColoringBook] the page '{}' could not be kept: {}", _page, error.what());
  }
}

Image PageCanvas::Lines() const {
  if (!_lines || !_lines->GetSprite()) return {};
  const Sprite& sprite = *_lines->GetSprite();
  const Rect& rect = sprite.PixelRect();
  Image lines = sprite.GetTexture()->Pixels();
  if (rect.width > 0 && rect.height > 0) {
    lines = lines.Cropped({static_cast<int>(rect.x), static_cast<int>(rect.y)},
                          {static_cast<int>(rect.width), static_cast<int>(rect.height)});
  }
  return lines;
}

std::shared_ptr<Texture> PageCanvas::FullPicture() const {
  if (!_canvas || !_canvas->GetPaintTexture()) return {};
  const Image& canvas = _canvas->Pixels().Canvas();
  return Texture::Create(PageFiles::Compose(canvas, Lines(), canvas.Size()));
}

void PageCanvas::OnFrame() {
  if (_chosen) return;
  _chosen = true;
  Ref<PaletteTool> tool = _tool;
  std::string last = _canvas ? KeyValueStore::GetString(_canvas->Object().Name()) : "";
  if (tool && tool->Object().Parent() && !last.empty()) {
    if (Ref<SceneObject> chosen = tool->Object().Parent()->Find(last)) {
      if (auto kept = chosen->GetComponent<PaletteTool>()) tool = kept;
    }
  }
  if (tool) tool->Choose(false);
  if (_colour) _colour->Choose();
  // The tile that opened the page left the loading screen up until now.
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
}

}  // namespace ColoringBook
