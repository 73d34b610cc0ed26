#pragma once

#include <map>
#include <optional>

#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/model/BaseBehaviour.h"
#include "bookplayer/resources/RenderOrder.h"
#include "engine/render/Material.h"

namespace BookPlayer {

class BasePopup;
class HUDPanel;

// A page, a menu, a heads-up display or a popup: a tree of nodes and the actions that move them.
class Scene : public BaseBehaviour, public IRenderOrder {
 public:
  enum class Type { MainMenu, Contents, HUD, HUDPopup, Scene3D, Scene2D, ReadPage, Popup, Video };
  enum class Filter { All, ReadToMe, ReadMySelf, RateBefore, RateAfter };
  enum class Transition { None, Default, Fade, ScreenFlip };

  // The resource tag of the pictures that the 3D book shows on its pages.
  static constexpr const char* PageTag = "page";

  void Initialize() override;
  void Reset() override;

  // The play cycle, in the order in which a switch drives it.
  void InitChildren();
  void PreparePlaying();
  void AwakeActions();
  void StartPlaying();
  void StopPlaying();
  void StopTweens();

  // A page is paused while a popup lies over it.
  bool IsPaused() const { return _paused; }
  void SetPaused(bool paused);

  // The first of its actions that is a `T` and passes the test.
  template <class T>
  Ref<T> FindAction(auto test) const {
    for (const Ref<BaseAction>& action : allSceneActions) {
      if (Ref<T> match = action.As<T>(); match && test(*match)) return match;
    }
    return {};
  }

  void HideHUDPanels();
  // Numbers the meshes depth first, which orders those of one layer and depth.
  void UpdateHierarchyOrder();

  // A text, or the entry for the player's locale, even an empty one, in a table of them.
  std::optional<std::string> GetLocale(const Value& value) const;
  bool ExistsInLocale() const;
  // Neither a menu, a display nor a popup.
  bool CanBePage() const;
  bool LiesInFlipBook() const;

  // Null without a 3D book.
  std::shared_ptr<Material> LeftPage();
  std::shared_ptr<Material> RightPage();

  int VirtualRenderOrder() const override;
  int SortingOrder() const override { return _sortingOrder; }
  void SetSortingOrder(int order) override { _sortingOrder = order; }
  int RendererSortingOrder() const override { return _rendererSortingOrder; }
  void SetRendererSortingOrder(int order) override;

  Type type = Type::MainMenu;
  Filter filter = Filter::All;
  Transition transition = Transition::Default;
  bool fullscreen = false;
  // None for a scene of every locale.
  std::optional<std::vector<std::string>> locales;
  // Whether it may be a page.
  bool isEnabled = true;

  Ref<CameraComponent> sceneCamera;
  Ref<BasePopup> popup;
  std::vector<Ref<HUDPanel>> hudPanels;

  // Those at the top; and all of them, each before those nested in it.
  std::vector<Ref<BaseAction>> actions, allSceneActions;
  // Tweens with either tag stop with the scene. Those of its actions also pause with it.
  std::string tweenTag, tweenSceneTag;

  // By node id.
  std::map<int, std::vector<std::shared_ptr<Material>>> defaultArTextureMaterials;
  std::shared_ptr<Texture> defaultArTexture;

 private:
  friend class Project;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  std::vector<Ref<BaseAction>> ParseActions(const Hashtable& table, Ref<BaseAction> parent);
  void PrepareActions();
  void ResetActions();
  void FindCamera();
  void RegisterDefaultPainting();
  void RegisterPageTextures();
  void RegisterPopupButtons();
  void CreatePopup();

  std::vector<ActionPtr> _ownedActions;
  // The node tables, while they are kept back.
  std::optional<ArrayList> _childNodes;
  std::shared_ptr<Material> _leftPage, _rightPage;
  bool _paused = false;
  int _sortingOrder = 0, _rendererSortingOrder = 0;

  ENGINE_COMPONENT(Scene, BaseBehaviour);
};

}  // namespace BookPlayer
