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
class MatchCard;

// The scene "popup" "match_game": a memory game of pairs of pictures.
class MatchGamePopup : public BasePopup {
 public:
  enum class WinCondition { All, One };

  // One face of the cards, of which the grid holds pairs.
  struct Card {
    bool winning = false;
    std::shared_ptr<Texture> image;
    std::shared_ptr<AudioClip> matchAudio, audio1, audio2;
  };

  void Initialize() override;
  void PreparePlaying() override;
  void StopPlaying() override;
  void UpdateRenderOrder(int sortingOrder) override;

  std::shared_ptr<AudioClip> victoryAudio, matchAudio, rotationAudio;
  std::shared_ptr<Texture> backgroundTexture, backside;
  std::vector<std::shared_ptr<Card>> cards;
  // The cards' place in the book's drawing order, over the game's background.
  std::unique_ptr<RenderOrder> renderOrder30;

 private:
  ENGINE_COMPONENT(MatchGamePopup, BasePopup);
};

// The board of the memory game. It lives, inactive, in the player's popup canvas.
class MatchGame : public Component {
 public:
  // Deals a new game; the cards show themselves when the board is activated.
  void Create(const std::vector<std::shared_ptr<MatchGamePopup::Card>>& faces,
              Callback<> onComplete);
  void FlipCard(MatchCard& card);
  void CheckWinCondition(const MatchCard& card);
  void GameComplete();
  // Of the cards, and of the background under them.
  void SetSortingOrder(int sortingOrder);
  void SetBackgroundSortingOrder(int sortingOrder);

  Ref<Player> player;
  Ref<RawImage> background;
  Ref<Canvas> board, backgroundCanvas;
  int columns = 1, rows = 1, padding = 1;
  float cardWidth = 0, cardHeight = 0;
  MatchGamePopup::WinCondition winCondition = MatchGamePopup::WinCondition::All;
  std::shared_ptr<AudioClip> victoryAudio, matchAudio, rotationAudio;
  std::shared_ptr<Texture> backgroundTexture, backside;
  // Cards take taps; false during the preview and while a pair is checked.
  bool interactable = false, won = false;
  std::vector<Ref<MatchCard>> cards;
  Ref<MatchCard> openCard;
  Callback<> onComplete;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CheckPair(MatchCard& card);
  Ref<AudioSource> Play(std::shared_ptr<AudioClip> clip);

  std::vector<Ref<AudioSource>> _sources;

  ENGINE_COMPONENT(MatchGame, Component, Fields(background, board, backgroundCanvas));
};

// One card of the grid. It turns about its upright axis and lifts towards the child as it turns.
class MatchCard : public MeshGraphic, public PointerClickHandler {
 public:
  void FlipTo(bool frontSide, Callback<> onComplete = {});
  void Flip(Callback<> onComplete = {});
  bool IsFrontSide() const { return frontSide; }
  float Rotation() const { return rotation; }
  void SetRotation(float value);
  float Distance() const { return distance; }
  void SetDistance(float value);

  Ref<MatchGame> matchGame;
  int cardIndex = 0;
  bool winning = false;
  std::shared_ptr<Texture> backImage, frontImage;
  std::shared_ptr<AudioClip> audio1, audio2, matchAudio;
  bool animationPlaying = false, frontSide = false, showFrontImage = false;

 private:
  void OnPointerClick(PointerEvent& event) override;
  void OnDisable() override;
  void BuildMesh(Mesh& mesh) override;

  float rotation = 0, distance = 0;

  ENGINE_COMPONENT(MatchCard, MeshGraphic);
};

}  // namespace BookPlayer
