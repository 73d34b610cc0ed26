// The colouring book's pages: a tile in the menu chooses one and shows what was painted on it, and
// the painting scene lays it on the canvas, outlined above it, as it was left.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/coloring/book/Backgrounds.h"
#include "games/coloring/book/Tools.h"
#include "kit/painting/PaintButtons.h"
#include "kit/painting/RidadUduzu.h"
#include "shell/services/speech/SpeechData.h"

namespace ColoringBook {

using VezodOdod::CoreFramework::RidadUduzu;
using VezodOdod::CoreFramework::RUBrush;
using VezodOdod::CoreFramework::RUColor;

// What is kept of a page once it has been painted, below the data folder: the whole canvas, to go
// on painting it, and a small picture of it, for its tile. The page's file is written first, then
// the tile's, which names the page file that it was made from; so a tile that a crash or a full
// disk left behind its page, or whose page was damaged, is told and made again from the page.
namespace PageFiles {
inline constexpr Vec2Int IconSize{440, 330};
std::optional<Path> Work(const std::string& page);
std::optional<Path> Icon(const std::string& page);
// The picture kept at `path`, if there is one of that size that can be read.
std::optional<Image> Read(const std::optional<Path>& path, Vec2Int size);
// The canvas over white paper with the lines over it, at `size`.
Image Compose(const Image& canvas, const Image& lines, Vec2Int size);
inline Image MakeIcon(const Image& canvas, const Image& lines) {
  return Compose(canvas, lines, IconSize);
}
// Keeps a page and its tile. Any thread: keepings go one at a time, and one whose `serial` is
// older than the last kept of its page is dropped, so a late worker never undoes a newer page.
// Throws `IoError` when the disk refuses; the files kept before stay as they were, or the tile
// lags behind its page.
void Keep(const Path& work, const Path& icon, uint64_t serial, const Image& canvas,
          const Image& lines);
// A number for `Keep`, larger at each call. Main thread.
uint64_t NextSerial();
// The tile of the page kept at `work`: the one kept at `icon` when it was made from that page,
// else one made anew from the page with `lines` and kept; none when no page is kept that can be
// read, and then no tile is left either.
std::optional<Image> Tile(const Path& work, const Path& icon, const std::function<Image()>& lines);
}  // namespace PageFiles

// Tapped, it makes its page the one that the painting scene opens, and its phrases the ones that
// the painting scene says. It shows the page as it was last left, or its own picture while there is
// none.
class IconButtonController : public Component {
 public:
  void Choose();
  // Chooses the page and opens it, once the tile has grown in.
  void OnButtonClick();
  void SetLoadingScene(SceneKey key) { _sceneForLoading = std::move(key); }
  bool CanTap = true;

  // The chosen page's folder in the pack, such as "pages/cat".
  static inline std::string Chosen = "pages/cat";

 private:
  void OnCreate() override;

  std::string _page;
  Ref<SpriteRenderer> _image;
  SceneKey _sceneForLoading;
  // Played by the scene's sound controller.
  std::shared_ptr<AudioClip> tapSound;
  Ref<Common::VoiceOverSpeech::SpeechDataContainer> _speechDataContainer;

  ENGINE_COMPONENT(IconButtonController, Component,
                   Fields(_page, _image, _sceneForLoading, tapSound, _speechDataContainer),
                   Operations(Choose, OnButtonClick));
};

// The tiles of a section grow in one after another when it is shown, and take taps only once grown.
// Its pictures behind them, under a parent of their own, slide in meanwhile.
class SectionOfPages : public Component {
 public:
  void ShowChildTransforms();
  // The tiles shrink away and take no more taps; the pictures behind them go with the last.
  void HideChildTransforms();
  // The pictures behind the tiles take the colour's shade, yet unseen.
  void PaintBgObject(Color colour);
  void ToggleBgObject(float alpha, float seconds);

  // Behind the section's pages.
  Color color = Color::White;
  // The shade of the pictures behind them.
  Color colorBgObjects = Color::White;

 private:
  void OnFirstFrame() override { ShowChildTransforms(); }
  void Init();

  static constexpr float GrowSeconds = 0.3f;
  // The last tile starts this much later than the first.
  static constexpr float SpreadSeconds = 0.5f;
  static constexpr float ShrinkSeconds = 0.4f;

  Ref<SceneObject> pagesContainer;
  Ref<SceneObject> bgParent;
  // The painting scene that every tile of the section opens.
  SceneKey _sceneForLoading;
  Ref<BackgroundObjectsAnimation> bgObject;
  float _delay = 0.5f;
  std::vector<Ref<canvas::Image>> _bgPaintedObjects;
  bool _isInit = false;

  ENGINE_COMPONENT(SectionOfPages, Component,
                   Fields(pagesContainer, color, colorBgObjects, bgParent, bgObject,
                          _sceneForLoading, (_delay, AtLeast(0))),
                   Operations(ShowChildTransforms, HideChildTransforms));
};

// Lays the chosen page on the canvas: a copy of the white paper or of the page as it was left,
// since the canvas paints into its texture, with the outside of the drawing shut by the page's
// mask, and the page's lines above. Once every button has found the canvas, the tool last chosen
// (or else the first) and the first colour are chosen, and the loading screen goes. Leaving, or the
// app going to the background, keeps the page.
class PageCanvas : public Component {
 public:
  void Open(const std::string& page);
  // Keeps the page and its tile at once.
  void Save() const;
  // Whether strokes are waiting to be kept, which a worker does once the canvas has rested.
  bool HasUnkept() const { return _unkept; }
  // The page as it looks: the paint over white paper, and the lines over it.
  std::shared_ptr<Texture> FullPicture() const;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPause(bool paused) override {
    if (paused) Save();
  }
  void OnDestroy() override { Save(); }
  Image Lines() const;
  void Painted();
  // Hands the page as it is now to a worker to keep.
  void KeepSoon();

  // So long after the last stroke, the page is kept while the child looks on.
  static constexpr float RestSeconds = 1.f;

  Ref<RidadUduzu> _canvas;
  Ref<SpriteRenderer> _lines;
  std::shared_ptr<Texture> _paper;
  Ref<PaletteTool> _tool;
  Ref<RUColor> _colour;
  std::string _page;
  bool _chosen = false;
  bool _unkept = false;
  float _rested = 0;
  Image _linesPicture;
  Task<> _keeping;

  ENGINE_COMPONENT(PageCanvas, Component, Fields(_canvas, _lines, _paper, _tool, _colour),
                   Operations(Save));
};

}  // namespace ColoringBook
