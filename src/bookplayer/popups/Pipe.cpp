/*
 * Runs a puzzle of turned picture tiles as a popup. PipePopup gathers the sounds and the picture,
 * fills the shared board through Create and then activates it. Activation starts a timer that
 * leads to Shuffle, which turns the tiles and later opens the board to taps. A tap turns one tile,
 * and when that tile lands upright it asks the board whether the game is won. Deactivating the
 * board ends its tweens and destroys its tiles, so a new game needs Create again before
 * activation.
 */
#include "bookplayer/popups/Pipe.h"

#include <cmath>

#include "bookplayer/Player.h"
#include "bookplayer/model/BookData.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/popups/PopupCanvas.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/AudioManager.h"
#include "engine/tween/Tweens.h"

namespace BookPlayer {
namespace {

const PopupKind<PipePopup> kind("pipe");

// In seconds. TapsAfter counts from the start of Shuffle and has to cover ShuffleSpread plus the
// 0.25 of a turn, or a tile could be tapped while it is still being shuffled.
constexpr float ShuffleDelay = 1.5f, ShuffleSpread = 0.5f, TapsAfter = 0.75f;
// In steps of the book's render order.
constexpr int BoardOrder = 5;
// The window's size, which no puzzle exceeds.
constexpr int MostWidth = 1024, MostHeight = 768;

// A quarter turn about the view axis, from where the tile stands now.
Tween Turn(SceneObject& tile, float to, float seconds) {
  Ref<SceneObject> object = &tile;
  return Tweens::Value<float>(&tile, tile.LocalAngles().z, to, seconds,
                              [object](float z) { object->SetLocalAngles({0, 0, z}); });
}

Tween Swell(SceneObject& tile, float seconds) {
  return Tweens::Scale(&tile, Vec3(1.1f, 1.1f, 1), seconds).Loops(2, LoopType::BackAndForth);
}

// Whole numbers, from an array of them or from a list of numbers of any kind.
std::vector<int> NumbersOf(const Value& value) {
  if (value.Is<std::vector<int32_t>>()) return value.As<std::vector<int32_t>>();
  std::vector<int> numbers;
  for (const Value& item : ListOf(value)) numbers.push_back(NumberOf(item));
  return numbers;
}

}  // namespace

void Pipe::Create(std::shared_ptr<Texture> image, int columns, int rows, int width, int height,
                  const std::vector<int>& fixed, Callback<> complete) {
  onComplete = std::move(complete);
  pieces.clear();
  if (columns < 1 || rows < 1) {
    Log::Warning("A pipe puzzle of {} by {} tiles has none", columns, rows);
    return;
  }
  // Exceeding either limit replaces both sizes: 1100 by 500 becomes 1024 by 768.
  if (width > MostWidth || height > MostHeight) width = MostWidth, height = MostHeight;
  board->SetSize(Vec2(float(width), float(height)));
  int cellW = width / columns, cellH = height / rows;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      // With 4 columns, the tile at i = 1, j = 2 has number 7. `fixed` is matched against this
      // number.
      int number = i * columns + j + 1;
      Ref<SceneObject> tile = SceneObject::Create(fmt::format("Tile{}", number), &board->Object());
      tile->SetLayer(board->Object().Layer());
      auto& rect = *tile->AddComponent<RectTransform>();
      rect.SetSize(Vec2(float(cellW), float(cellH)));
      // The position is the tile's centre measured from the board's middle: with a width of 400
      // and 4 columns, the centres lie at -150, -50, 50 and 150.
      rect.SetAnchoredPosition(Vec2(cellW / 2.f + float(cellW * j) - width / 2.f,
                                    cellH / 2.f + float(cellH * i) - height / 2.f));
      auto& picture = *tile->AddComponent<RawImage>();
      picture.SetTexture(image);
      picture.SetUvRect(Rect(float(j) / columns, float(i) / rows, 1.f / columns, 1.f / rows));
      Ref<PipePiece> piece = tile->AddComponent<PipePiece>();
      piece->pipe = this;
      piece->isStatic = std::ranges::find(fixed, number) != fixed.end();
      pieces.push_back(piece);
    }
  }
  interactable = false;
}

void Pipe::OnEnable() {
  interactable = false;
  // The call belongs to this component, so the Kill in OnDisable also stops a shuffle that has not
  // begun yet.
  Tweens::DelayedCall(ShuffleDelay, this, &Pipe::Shuffle);
}

// Static tiles stay as they were created. A tile may draw a turn of 0 and remain upright; its
// `valid` flag stays false, so it can still be tapped away from there.
void Pipe::Shuffle() {
  std::vector<Ref<PipePiece>> order = pieces;
  Random::Shuffle(order);
  float delay = 0;
  for (const Ref<PipePiece>& piece : order) {
    if (piece->isStatic) continue;
    SceneObject& tile = piece->Object();
    Swell(tile, 0.12f).Delay(delay);
    Turn(tile, float(Random::Range(0, 4) * 90), 0.25f).Delay(delay);
    // The divisor counts the static tiles too, so the last start comes before ShuffleSpread: 10
    // tiles give steps of 0.05 and a last start of at most 0.45.
    delay += ShuffleSpread / float(order.size());
  }
  Tweens::DelayedCall(TapsAfter, this, [this] { interactable = true; });
}

void Pipe::CheckCompletion() {
  if (!onComplete) return;
  for (const Ref<PipePiece>& piece : pieces) {
    // The angle is tested, not the `valid` flag, so that tiles which the shuffle left upright
    // count without a tap.
    if (!piece->isStatic && !piece->IsValid()) return;
  }
  interactable = false;
  // Emptying onComplete first makes later calls return at the top, so the win is reported once.
  // With a victory sound the callback is handed to the player of that sound instead of being
  // called here.
  Callback<> complete = std::exchange(onComplete, {});
  if (!victoryAudio) return complete();
  _victoryAudioSource = player->audioManager->PlaySoundShot(victoryAudio, 1, complete);
}

void Pipe::SetSortingOrder(int sortingOrder) {
  if (pipeCanvas) pipeCanvas->SetOrder(sortingOrder);
}

void Pipe::OnDisable() {
  if (_victoryAudioSource) _victoryAudioSource->Object().Destroy();
  Tweens::Kill(this);
  // The turns and swells are bound to the tile objects, not to the board, so they are ended one by
  // one while `pieces` still lists them.
  for (const Ref<PipePiece>& piece : pieces) {
    if (piece) Tweens::Kill(&piece->Object());
  }
  pieces.clear();
  for (SceneObject& child : board->Object().Children()) child.Destroy();
}

bool PipePiece::IsValid() const {
  int d = static_cast<int>(std::nearbyint(Object().LocalAngles().z));
  // Adding 2 before the remainder lets angles just below a full turn pass: 359 gives 1 and 0 gives
  // 2, while 90 gives 92 and fails.
  return (std::abs(d) + 2) % 360 < 4;
}

void PipePiece::OnPointerClick(PointerEvent&) {
  if (!pipe || !pipe->interactable || inAnimate || isStatic || valid) return;
  SceneObject& tile = Object();
  tile.SetAsLastSibling();
  _rotationAudioSource = pipe->player->audioManager->PlaySoundShot(pipe->rotationAudio);
  inAnimate = true;
  Turn(tile, tile.LocalAngles().z + 90, 0.25f);
  // The swell's two passes of 0.13 seconds outlast the turn of 0.25, so IsValid reads the final
  // angle. A tile found upright stays locked through `valid`.
  Swell(tile, 0.13f).OnComplete(this, [this] {
    inAnimate = false;
    valid = IsValid();
    if (!valid) return;
    _matchAudioSource = pipe->player->audioManager->PlaySoundShot(pipe->matchAudio);
    pipe->CheckCompletion();
  });
}

void PipePiece::OnDisable() {
  for (Ref<AudioSource>* source : {&_rotationAudioSource, &_matchAudioSource}) {
    if (*source) (*source)->Object().Destroy();
  }
}

Ref<Pipe> PipePopup::Board() const { return scene->player->popupCanvas->GetBoard<Pipe>(); }

void PipePopup::Initialize() {
  AssetsManager& assets = *scene->player->assetsManager;
  auto sound = [&](const char* key, std::shared_ptr<AudioClip>& into) {
    assets.Register<AudioClip>(scene, GetAudioKey(scene->data[key]),
                               {this, [&into](std::shared_ptr<AudioClip> clip) { into = clip; }});
  };
  sound("victory_audio", victoryAudio);
  sound("match_audio", matchAudio);
  sound("rotation_audio", rotationAudio);
  renderOrder5 = MakeRenderOrder(BoardOrder, {this, [this](int order) {
                                                if (Ref<Pipe> board = Board()) {
                                                  board->SetSortingOrder(order);
                                                }
                                              }});
  assets.Register<Texture>(scene, scene->data.Get("image", ""),
                           {this, [this](std::shared_ptr<Texture> texture) {
                              // The callback runs again when the resource is released, with its
                              // asset already cleared, so the texture can be null. Without
                              // repeating, the outer tiles do not pick up colour from the opposite
                              // edge of the picture.
                              if (texture) texture->SetRepeats(false);
                              image = texture;
                            }});
}

void PipePopup::PreparePlaying() {
  Ref<Pipe> board = Board();
  if (!board) return;
  const Hashtable& data = scene->data;
  board->player = scene->player;
  board->victoryAudio = victoryAudio;
  board->matchAudio = matchAudio;
  board->rotationAudio = rotationAudio;
  board->Create(image, NumberOf(data["columns"]), NumberOf(data["rows"]), NumberOf(data["width"]),
                NumberOf(data["height"]), NumbersOf(data["empty_cells"]),
                {this, &PipePopup::PopupComplete});
  // Activation comes last because OnEnable starts the shuffle timer. A refused size leaves
  // `pieces` empty and the board inactive.
  if (!board->pieces.empty()) board->Object().SetActive(true);
}

void PipePopup::StopPlaying() {
  if (Ref<Pipe> board = Board()) board->Object().SetActive(false);
}

}  // namespace BookPlayer
