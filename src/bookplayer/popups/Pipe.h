#pragma once

#include "bookplayer/popups/BasePopup.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/Texture.h"

namespace BookPlayer {

class Player;
class PipePiece;

// The board of the turning-tiles puzzle: a picture cut into a grid of tiles that are turned by
// quarter turns until all stand upright. It lives, inactive, in the player's popup canvas.
class Pipe : public Component {
 public:
  // Lays out a new game; `fixed` numbers cells from 1 in rows from the bottom left. The shuffle
  // starts when the board is activated.
  void Create(std::shared_ptr<Texture> image, int columns, int rows, int width, int height,
              const std::vector<int>& fixed, Callback<> onComplete);
  // Reports the win once, when every tile stands upright.
  void CheckCompletion();
  void SetSortingOrder(int sortingOrder);

  Ref<Player> player;
  Ref<RectTransform> board;
  Ref<Canvas> pipeCanvas;
  std::shared_ptr<AudioClip> victoryAudio, matchAudio, rotationAudio;
  // Tiles take taps; false while they are shuffled and once the puzzle is solved.
  bool interactable = false;
  Callback<> onComplete;
  std::vector<Ref<PipePiece>> pieces;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Shuffle();

  Ref<AudioSource> _victoryAudioSource;

  ENGINE_COMPONENT(Pipe, Component, Fields(board, pipeCanvas));
};

// One tile of the board.
class PipePiece : public Component, public PointerClickHandler {
 public:
  // Upright by its angle alone, rounded to whole degrees: within two of it.
  bool IsValid() const;

  Ref<Pipe> pipe;
  bool isStatic = false, inAnimate = false, valid = false;

 private:
  void OnPointerClick(PointerEvent& event) override;
  void OnDisable() override;

  Ref<AudioSource> _rotationAudioSource, _matchAudioSource;

  ENGINE_COMPONENT(PipePiece, Component);
};

// The scene "popup" "pipe".
class PipePopup : public BasePopup {
 public:
  void Initialize() override;
  void PreparePlaying() override;
  void StopPlaying() override;

  std::shared_ptr<Texture> image;
  std::shared_ptr<AudioClip> victoryAudio, matchAudio, rotationAudio;
  // The board's place in the book's drawing order.
  std::unique_ptr<RenderOrder> renderOrder5;

 private:
  Ref<Pipe> Board() const;

  ENGINE_COMPONENT(PipePopup, BasePopup);
};

}  // namespace BookPlayer
