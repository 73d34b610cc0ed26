#pragma once

#include "bookplayer/popups/BasePopup.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "ui/layout/AnimatedLayoutGroups.h"
#include "ui/lists/CustomScrollRect.h"

namespace BookPlayer {

class Player;
class JigsawPiece;

// The board of the jigsaw: the picture, faint, where the pieces belong, and a tray of pieces below
// it, or the pieces laid around the picture. It lives, inactive, in the player's popup canvas.
class Jigsaw : public Component {
 public:
  // Pieces snap home from closer than this on both axes.
  static constexpr float SnapDistance = 92;

  void Create(Ref<Scene> scene, std::shared_ptr<Texture> picture, const Hashtable& data,
              const std::vector<std::shared_ptr<Material>>& atlasMaterials, Callback<> onComplete);
  void CheckCompletion();
  // After a piece has left the tray, the row glides right so that no empty room opens at its end.
  void FillTray();
  // Centres a side of the pieces laid around the picture.
  static void AlignLine(std::vector<Ref<JigsawPiece>>& line, bool horizontal);
  // Of the play area and the tray, which are drawn over the picture behind them.
  void SetSortingOrder(int sortingOrder);
  void SetPictureSortingOrder(int sortingOrder);

  Ref<Player> player;
  Ref<RectTransform> board, panelContent;
  Ref<RawImage> image;
  Ref<Canvas> jigsawCanvas, pictureCanvas, trayCanvas;
  std::shared_ptr<AudioClip> pickAudio, matchAudio, rotationAudio;
  // The tray's scroll list, whose content is `panelContent`, and its row of pieces, which glides
  // into place once the child has begun to move them.
  Ref<CustomScrollRect> panelScrollRect;
  Ref<AnimatedHorizontalLayoutGroup> panelHorizontalLayout;
  bool placeAround = false;
  // The tray has narrowed to a short row of pieces, or the time to do so is over.
  bool sizeUpdated = false;
  std::vector<Ref<JigsawPiece>> pieces;
  Callback<> onComplete;

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

  // The picture's look for "background_mode" "white".
  std::shared_ptr<Material> _whiteImage;

  ENGINE_COMPONENT(Jigsaw, Component,
                   Fields(board, panelContent, panelScrollRect, panelHorizontalLayout, image,
                          jigsawCanvas, pictureCanvas, trayCanvas));
};

// One piece: a quad of the atlas that shows its part of the picture.
class JigsawPiece : public MeshGraphic,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
 public:
  Ref<Jigsaw> jigsaw;
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv0, uv1;
  int x = 0, y = 0, width = 0, height = 0;
  bool placed = false, onPanel = true, dragging = false, dragPick = true;
  // Lifted from its place around the picture during this drag.
  bool picked = false;
  Vec2 initialPosition, sizeOnPanel;

 private:
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnDisable() override;
  void BuildMesh(Mesh& mesh) override;

  RectTransform& Rect() const { return *Object().GetComponent<RectTransform>(); }
  std::optional<Vec2> InParent(Vec2 screen) const;
  void Settle(Vec2 to);
  void Sound(const std::shared_ptr<AudioClip>& clip, Ref<AudioSource>& source);

  Ref<AudioSource> _pickAudioSource, _matchAudioSource, _rotationAudioSource;
  // The way to a resting place, during which no drag begins; and the way back down into the tray.
  Tween _moveBack, _backToTray;

  ENGINE_COMPONENT(JigsawPiece, MeshGraphic);
};

// The scene "popup" "jigsaw".
class JigsawPopup : public BasePopup {
 public:
  void Initialize() override;
  void PreparePlaying() override;
  void StopPlaying() override;
  void UpdateRenderOrder(int sortingOrder) override;

  std::string jigsawType;
  Hashtable data = nullptr;
  std::shared_ptr<Texture> image;
  std::vector<std::shared_ptr<Texture>> atlases;
  std::vector<std::shared_ptr<Material>> atlasMaterials;
  std::shared_ptr<AudioClip> pickAudio, matchAudio, rotationAudio;
  // The picture's place in the book's drawing order, and the tray's.
  std::unique_ptr<RenderOrder> renderOrder5, renderOrder10;

 private:
  Ref<Jigsaw> Board() const;

  ENGINE_COMPONENT(JigsawPopup, BasePopup);
};

}  // namespace BookPlayer
