/*
 * Keeps painted pages on disk and brings them back. The menu tile paints its kept picture and,
 * when tapped, leaves its page name in a static for the painting scene, which reads it while it is
 * created. There the page is laid on the canvas, strokes mark it as unkept, and after a rest a
 * worker writes it; pausing or leaving writes it at once. Both ways go through one locked function
 * that orders them by serial number. The tile is matched to its page by a hash of the page file,
 * so both sides must hash the same bytes.
 */
#include "games/coloring/book/PaintPage.h"
#include "games/coloring/book/Menu.h"
#include "games/coloring/book/Sounds.h"

#include <map>
#include <mutex>

#include "analytics/AppTrackZolt.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "engine/render/PngText.h"
#include "engine/tasks/Worker.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "shell/services/speech/VoiceOverSpeechPreferences.h"

namespace ColoringBook {

namespace PageFiles {

namespace {

// For the page "pages/cat" the endings give coloringbook/pages/cat.png and
// coloringbook/pages/cat.icon.png below the data folder. The result may be none, so callers test
// it before they touch the disk.
std::optional<Path> Inside(const std::string& page, std::string_view ending) {
  return PathInside(Device::DataFolder() / "coloringbook", page + std::string(ending));
}

// `over` laid on `under`, both with plain alpha.
Color32 Over(Color32 under, Color32 over) {
  auto mix = [&](uint8_t a, uint8_t b) {
    // Adding 127 before the division rounds to the nearest value instead of down. Black at alpha
    // 128 over white gives (255 * 127 + 0 + 127) / 255 = 127.
    return static_cast<uint8_t>((a * (255 - over.a) + b * over.a + 127) / 255);
  };
  // The colours are mixed by the alpha of `over` alone, which fits an opaque `under`. Compose
  // starts from opaque white, and there the alpha stays 255 + 0 = 255 through both layers.
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
          static_cast<uint8_t>(under.a + (255 - under.a) * over.a / 255)};
}

}  // namespace

std::optional<Path> Work(const std::string& page) { return Inside(page, ".png"); }
std::optional<Path> Icon(const std::string& page) { return Inside(page, ".icon.png"); }

// A missing, unreadable or wrongly sized file all give none, and PageCanvas::Open then starts from
// the paper. The error code keeps the existence test from throwing.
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
  // Resized only when the sizes differ, so FullPicture, which asks for the canvas's own size, gets
  // its paint pixel for pixel. An empty canvas stays empty and is skipped below.
  Image small = canvas.IsEmpty() ? Image() : canvas.Size() == size ? canvas : canvas.Resized(size);
  Image outline = lines.IsEmpty() ? Image() : lines.Size() == size ? lines : lines.Resized(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Color32& pixel = icon.At(x, y);
      // Paint goes down before the lines, so that the outline stays visible over it.
      if (!small.IsEmpty()) pixel = Over(pixel, small.At(x, y));
      if (!outline.IsEmpty()) pixel = Over(pixel, outline.At(x, y));
    }
  }
  return icon;
}

namespace {

// The tile's note of the page file that it was made from.
constexpr std::string_view MadeFrom = "page";

// A file that is there but fails to read gives none, just as a missing one does. For Tile this
// means that an unreadable page also loses its icon.
std::optional<Bytes> ReadIfThere(const Path& path) {
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return {};
  try {
    return ReadFile(path);
  } catch (const std::exception& error) {
    Log::Warning("[ColoringBook] '{}' cannot be read: {}", path.string(), error.what());
    return {};
  }
}

// The error code is dropped on purpose: a file that is already gone is no error, and a failed
// removal must not stop the menu from showing its tiles.
void RemoveIfThere(const Path& path) {
  std::error_code failed;
  std::filesystem::remove(path, failed);
}

struct Keepings {
  // Held for the whole of a keeping, both file writes included, so that a page and its tile from
  // two keepings cannot mix.
  std::mutex mutex;
  // The serial of the keeping last done, by page file.
  std::map<Path, uint64_t> kept;
};

// Made at the first call, which the language guards even when a worker and the main thread arrive
// together.
Keepings& TheKeepings() {
  static Keepings keepings;
  return keepings;
}

}  // namespace

uint64_t NextSerial() {
  // A plain counter without a lock, so it must stay on one thread; KeepSoon therefore draws its
  // number before the worker starts. The first number is 1, above the 0 that a page not yet kept
  // has in the map.
  static uint64_t serial = 0;
  return ++serial;
}

void Keep(const Path& work, const Path& icon, uint64_t serial, const Image& canvas,
          const Image& lines) {
  Keepings& keepings = TheKeepings();
  std::lock_guard lock(keepings.mutex);
  // A page not seen before gets 0 here and passes. If Save with serial 5 finishes before a worker
  // that holds serial 4, the worker finds 5 > 4 and leaves the newer files alone.
  if (keepings.kept[work] > serial) return;
  // Both pictures are encoded before either file is replaced, so a failure to encode leaves the
  // two files untouched.
  Bytes page = canvas.EncodePng();
  // The hash is taken of the very bytes that are written as the page file, because Tile hashes
  // that file as it reads it back.
  Bytes tile = PngText::With(MakeIcon(canvas, lines).EncodePng(), MadeFrom, Sha256(page));
  ReplaceFile(work, page);
  ReplaceFile(icon, tile);
  // Reached only when both files were replaced; a throw above leaves the earlier serial standing.
  keepings.kept[work] = serial;
}

// Tries the kept tile first, then a new one made from the page, and gives none when the page
// cannot be had. With none, the button keeps the picture that it was set up with.
std::optional<Image> Tile(const Path& work, const Path& icon, const std::function<Image()>& lines) {
  std::optional<Bytes> page = ReadIfThere(work);
  if (!page) {
    RemoveIfThere(icon);
    return {};
  }
  std::string made = Sha256(*page);
  if (std::optional<Bytes> tile = ReadIfThere(icon);
      tile && PngText::Read(*tile, MadeFrom) == made) {
    try {
      Image image = Image::Decode(*tile);
      // A tile of another size falls through and is made again, so a change of IconSize renews old
      // tiles when they are next shown.
      if (image.Size() == IconSize) return image;
    } catch (const std::exception& error) {
      Log::Warning("[ColoringBook] '{}' cannot be read: {}", icon.string(), error.what());
    }
  }
  Image canvas;
  try {
    canvas = Image::Decode(*page);
  } catch (const std::exception& error) {
    // The page opens on fresh paper, and so does its tile.
    Log::Warning("[ColoringBook] '{}' cannot be read: {}", work.string(), error.what());
    RemoveIfThere(icon);
    return {};
  }
  // `lines` is called only here, so the page's lines are not loaded from the pack while the kept
  // tile still fits.
  Image image = MakeIcon(canvas, lines ? lines() : Image());
  // Failing to write the tile is only logged: the picture is already made and is still returned,
  // and the next call can try again.
  try {
    ReplaceFile(icon, PngText::With(image.EncodePng(), MadeFrom, made));
  } catch (const std::exception& error) {
    Log::Warning("[ColoringBook] the tile of '{}' could not be kept: {}", work.string(),
                 error.what());
  }
  return image;
}

}  // namespace PageFiles

namespace {

// The lines of a page as they stand in the pack, cut from the sheet they were put on.
Image LinesOf(const std::shared_ptr<Sprite>& sprite) {
  if (!sprite || !sprite->GetTexture()) return {};
  const Rect& rect = sprite->PixelRect();
  Image lines = sprite->GetTexture()->Pixels();
  // A rect without width or height means no cut, and the whole texture is taken.
  if (rect.width > 0 && rect.height > 0) {
    lines = lines.Cropped({static_cast<int>(rect.x), static_cast<int>(rect.y)},
                          {static_cast<int>(rect.width), static_cast<int>(rect.height)});
  }
  return lines;
}

}  // namespace

void IconButtonController::OnCreate() {
  if (!_image) return;
  auto work = PageFiles::Work(_page), icon = PageFiles::Icon(_page);
  if (!work || !icon) return;
  std::string page = _page;
  auto lines = [page] {
    std::string key = page + "/lines";
    // A page without lines in the pack gives an empty image, which Compose skips, so its tile
    // shows the paint alone.
    return Assets::Exists<Sprite>(key) ? LinesOf(Assets::Load<Sprite>(key)) : Image();
  };
  if (auto tile = PageFiles::Tile(*work, *icon, lines)) {
    _image->SetSprite(Sprite::Create(Texture::Create(std::move(*tile))));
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
  // Taps are refused while the tile grows or shrinks, and while a loading screen is up, so a
  // second tap does not start another load.
  if (!CanTap || !scenes || !scenes->IsLoadingScreenHidden) return;
  if (tapSound && SoundController::instance) SoundController::instance->PlaySound(tapSound, 1);
  if (_speechDataContainer) {
    Common::VoiceOverSpeech::VoiceOverSpeechPreferences::SetCurrentSpeechData(
        _speechDataContainer->CurrentSpeechDataKey());
  }
  // Must come before the scene is loaded, since PageCanvas opens whatever page is in Chosen when
  // it is created.
  Choose();
  MainMenuManager::IsFromColoring = true;
  // The page hides the loading screen itself, once it is up.
  scenes->LoadScene(_sceneForLoading.key, {}, {}, 0, true, false);
}

void SectionOfPages::Init() {
  // The public methods that use the pictures call this themselves, so they work even before the
  // section's first frame; the later calls do nothing.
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
  // Gathered first because the delay of each tile depends on how many there are.
  std::vector<Ref<SceneObject>> tiles;
  for (SceneObject& child : pagesContainer->Children()) tiles.push_back(child);
  int count = std::ssize(tiles);
  for (int i = 0; i < count; ++i) {
    Ref<SceneObject> tile = tiles[i];
    Ref<IconButtonController> page = tile->GetComponent<IconButtonController>();
    // A shrink still under way would go on pulling the tile to zero against the new growth.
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
  // Each tile calls this when it has shrunk. They all start together and take equally long, and
  // hiding what is already hidden changes nothing.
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
    // Alpha 0 keeps the new shade unseen until ToggleBgObject fades it in.
    if (image) image->SetColor(colour.WithAlpha(0));
  }
}

void SectionOfPages::ToggleBgObject(float alpha, float seconds) {
  Init();
  for (Ref<canvas::Image> image : _bgPaintedObjects) {
    if (!image) continue;
    // An older fade would otherwise work on the same alpha as the new one.
    Tweens::Kill(image);
    Tweens::Fade(image, alpha, seconds);
  }
}

void PageCanvas::OnCreate() {
  Open(IconButtonController::Chosen);
  if (!_canvas) return;
  // Added after Open, so that laying the page on the canvas is not taken for a stroke.
  _canvas->Painting.Add(this, &PageCanvas::Painted);
  _canvas->Touched.Add(this, &PageCanvas::Painted);
}

void PageCanvas::Painted() {
  _unkept = true;
  // Each stroke starts the wait again, so a page is not handed to a worker in the middle of steady
  // painting.
  _rested = 0;
}

void PageCanvas::Open(const std::string& page) {
  if (!_canvas || !_paper) return;
  _page = page;
  _unkept = false;
  // The kept picture must have the paper's size; one of another size is passed over and the page
  // starts on fresh paper.
  auto left = PageFiles::Read(PageFiles::Work(page), _paper->Size());
  _canvas->SetPaintTexture(Texture::Create(left ? std::move(*left) : _paper->Pixels()));
  std::string mask = "texture:" + page + "/mask";
  if (Assets::Exists<Texture>(mask)) _canvas->SetOutAreaFromTex(Assets::Load<Texture>(mask));
  if (_lines && Assets::Exists<Sprite>(page + "/lines")) {
    _lines->SetSprite(Assets::Load<Sprite>(page + "/lines"));
  }
  // Taken once the sprite is set and held from then on, so keeping a page needs no further reading
  // of the sprite's texture.
  _linesPicture = Lines();
}

void PageCanvas::Save() const {
  if (!_canvas || _page.empty() || !_canvas->GetPaintTexture()) return;
  auto work = PageFiles::Work(_page), icon = PageFiles::Icon(_page);
  if (!work || !icon) return;
  // Errors end here in the log, as this also runs while the component is being destroyed. Drawing
  // a new serial makes a worker that is still waiting with an older one drop its page.
  try {
    PageFiles::Keep(*work, *icon, PageFiles::NextSerial(), _canvas->Pixels().Canvas(),
                    _linesPicture);
  } catch (const std::exception& error) {
    Log::Warning("[ColoringBook] the page '{}' could not be kept: {}", _page, error.what());
  }
}

void PageCanvas::KeepSoon() {
  // Cleared before the copy is taken, so that strokes made while the worker is busy set it again
  // and lead to another keeping.
  _unkept = false;
  if (!_canvas || _page.empty() || !_canvas->GetPaintTexture()) return;
  auto work = PageFiles::Work(_page), icon = PageFiles::Icon(_page);
  if (!work || !icon) return;
  _keeping =
      RunOnWorker([work = *work, icon = *icon, serial = PageFiles::NextSerial(),
                   canvas = _canvas->Pixels().Canvas(), lines = _linesPicture, page = _page] {
        try {
          PageFiles::Keep(work, icon, serial, canvas, lines);
        } catch (const std::exception& error) {
          Log::Warning("[ColoringBook] the page '{}' could not be kept: {}", page, error.what());
        }
      });
}

Image PageCanvas::Lines() const { return _lines ? LinesOf(_lines->GetSprite()) : Image(); }

std::shared_ptr<Texture> PageCanvas::FullPicture() const {
  if (!_canvas || !_canvas->GetPaintTexture()) return {};
  const Image& canvas = _canvas->Pixels().Canvas();
  return Texture::Create(PageFiles::Compose(canvas, _linesPicture, canvas.Size()));
}

void PageCanvas::OnFrame() {
  // The time is added only while something is unkept. KeepSoon clears the flag, so one rest gives
  // one keeping.
  if (_unkept && (_rested += Time::RealDelta()) >= RestSeconds) KeepSoon();
  // The rest runs on the first frame only, by when the other components have been created.
  if (_chosen) return;
  _chosen = true;
  Ref<PaletteTool> tool = _tool;
  // The last brush is stored under the name of the canvas object, so renaming that object forgets
  // the choice.
  std::string last = _canvas ? KeyValueStore::GetString(_canvas->Object().Name()) : "";
  // The tool of that brush; pages kept before brushes were named kept the tool's own name.
  if (tool && tool->Object().Parent() && !last.empty()) {
    auto tools = tool->Object().Parent()->GetComponentsInChildren<PaletteTool>();
    auto byBrush = std::ranges::find(tools, last, &PaletteTool::BrushName);
    auto byName =
        std::ranges::find_if(tools, [&](auto& each) { return each->Object().Name() == last; });
    // A match by brush wins over one by object name; with neither, the tool set in the scene
    // stays.
    if (byBrush != tools.end()) {
      tool = *byBrush;
    } else if (byName != tools.end()) {
      tool = *byName;
    }
  }
  if (tool) tool->Choose(false);
  if (_colour) _colour->Choose();
  // The tile that opened the page left the loading screen up until now.
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
}

}  // namespace ColoringBook
