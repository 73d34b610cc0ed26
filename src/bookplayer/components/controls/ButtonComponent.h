#pragma once

#include "bookplayer/components/Roles.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/resources/ScreenOrientationManager.h"

namespace BookPlayer {

class PanelMovement;
class UITextComponent;

// The kind "button": a picture with a pressed look that, when clicked, does one of the player's
// commands: turn a page, choose who reads, switch sounds, leave the book and the like.
class ButtonComponent : public MeshComponent, public IPageButton {
 public:
  enum class Type {
    None,
    Exit,
    Contents,
    Settings,
    MainMenu,
    ReadToMe,
    ReadMyself,
    Previous,
    Next,
    Url,
    Panel,
    TogglePanel,
    SwipeLeft,
    SwipeRight,
    PopupComplete,
    PopupClose,
    Rate,
    Social,
    UITextExpand,
    UITextCollapse,
    UITextSizePlus,
    UITextSizeMinus,
  };

  void Initialize(Hashtable data) override;
  void Reset() override;

  bool Active() const { return active; }
  void SetActive(bool value);
  // Its number among the blocks of its page that light up, from 1.
  int GetKaraokeIndex();
  // Keeps an anchored button as far from the side of a wider screen as from that of a 16:9 one.
  void AutoAnchor(ScreenOrientationManager::ScreenOrientation orientation, bool animated);

  IPageButton::Step PageStep() const override {
    return type == Type::Next       ? IPageButton::Step::Next
           : type == Type::Previous ? IPageButton::Step::Previous
                                    : IPageButton::Step::None;
  }

  // A panel that the button slides closes where the button now stands, and opens by `movement`.
  void UpdatePanelMovementPosition();

  // Its pointer's press, release and click, which the 3D book also sends from its pages.
  void DownEvent(const PointerEvent& event);
  void UpEvent(const PointerEvent& event);
  void ClickEvent(const PointerEvent& event);

  // First on every click, even one that then does nothing.
  Event<> OnPointerDownAction;

  Type type = Type::None;
  std::shared_ptr<Mesh> normalMesh, activeMesh;
  Materials normalMaterials, activeMaterials, activeMaterialsClone;
  std::vector<int> linkedPanelIds;
  Vec3 movement;
  bool anchored = false, active = false, isOver = false, safeAreaEnabled = false;
  int targetScene = -1, karaokeIndex = -1, fadeType = 0;
  std::string url;
  std::vector<std::string> tags;
  Ref<PanelMovement> panelMovement;

 protected:
  void CreateMesh(Hashtable data) override;
  void CreateRenderer(Hashtable data) override;
  void SetMask(Vec4 maskRect) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Of 16:9, the shape for which books place their buttons, and half its width in world units.
  static constexpr float DesignAspect = 1.7777778f, DesignHalfWidth = 26, PortraitShift = 11.375f;
  static constexpr float AnchorSeconds = 0.2f;

  void CreateSubMesh(Hashtable data, const char* key, bool withCollider);
  void ActiveMaterialUpdated(Material& material, int index) {
    RefreshCopy(activeMaterialsClone, material, index);
  }
  void Listen();
  void EnterEvent(const PointerEvent& event);
  void ExitEvent(const PointerEvent& event);
  void Perform();
  void ChooseReader(bool readMyself);
  // On a read page or a contents page of the 3D book, the block that the finger is on lights up.
  void LightPage(bool pressed);
  // After the parent has rated the book, a page that asks for a rating gives way to the thanks.
  void RatingDone(int pageIndex);
  // The text that a text-size button changes: its own node's, or the nearest above it.
  Ref<UITextComponent> NearestText() const;
  void SwitchToContents();
  void AudioStateChange(const std::string& tag, bool on);
  void OrientationChanged(ScreenOrientationManager::ScreenOrientation orientation) {
    AutoAnchor(orientation, true);
  }
  bool IsPageScene() const;

  ENGINE_COMPONENT(ButtonComponent, MeshComponent);
};

}  // namespace BookPlayer
