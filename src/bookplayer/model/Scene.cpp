/*
 * Builds one scene of a book from its table and runs it through its play cycle. Initialize reads
 * the settings, builds the nodes or keeps their tables back for InitChildren, parses the actions
 * and registers textures, which are handed over through callbacks. A switch then drives the cycle,
 * and each step is passed on to the actions or to the popup, if there is one. The steps of the
 * cycle go to the top actions alone, while frames and pauses go to `allSceneActions`, nested ones
 * included.
 */
#include "bookplayer/model/Scene.h"

#include "bookplayer/Player.h"
#include "bookplayer/actions/BookActions.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/hud/HUD.h"
#include "bookplayer/hud/HUDPanel.h"
#include "bookplayer/model/BaseAddon.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "bookplayer/popups/BasePopup.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/RenderOrderManager.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

// One that fails must hold up neither the others nor the switch that asked.
template <class T>
void TellEach(const std::vector<Ref<T>>& listeners, const char* place, auto call) {
  // The list is walked in place, so a listener that changed it would invalidate the loop.
  // PreparePlaying and HideHUDPanels pass a copy, which cannot change under it.
  for (const Ref<T>& listener : listeners) {
    if (listener) Guarded(place, listener.Get(), [&] { std::invoke(call, *listener); });
  }
}

void Tell(const Ref<BasePopup>& popup, void (BasePopup::*method)()) {
  if (popup) Guarded("a popup", popup.Get(), [&] { std::invoke(method, *popup); });
}

// Numbers run in preorder through the shared counter, and a node without a mesh uses one up too.
// If A holds A1 and is followed by B, A gets 0, A1 gets 1 with parent 0, and B gets 2. The scene's
// direct children also get parent 0, since the scene itself has no number.
void NumberChildren(const BaseBehaviour& parent, int parentIndex, int& counter) {
  for (const Ref<BaseBehaviour>& child : parent.children) {
    int index = counter++;
    if (child->meshComponent) {
      child->meshComponent->hierarchyIndex = index;
      child->meshComponent->hieraryIndexParent = parentIndex;
    }
    NumberChildren(*child, index, counter);
  }
}

}  // namespace

void Scene::Initialize() {
  tweenTag = fmt::format("scene-{}", id);
  tweenSceneTag = tweenTag + "-actions";
  type = Choose(data["type"],
                {{"contents", Type::Contents},
                 {"hud", Type::HUD},
                 {"hud_popup", Type::HUDPopup},
                 {"scene3d", Type::Scene3D},
                 {"scene2d", Type::Scene2D},
                 {"read_page", Type::ReadPage},
                 {"popup", Type::Popup},
                 {"video", Type::Video}},
                Type::MainMenu);
  filter = Choose(data["filter"],
                  {{"READ_TO_ME", Filter::ReadToMe},
                   {"READ_MYSELF", Filter::ReadMySelf},
                   {"RATE_BEFORE", Filter::RateBefore},
                   {"RATE_AFTER", Filter::RateAfter}},
                  Filter::All);
  transition = Choose(data["transition"],
                      {{"fade", Transition::Fade}, {"screen_flip", Transition::ScreenFlip}},
                      Transition::Default);
  // Only a popup can be fullscreen; for other types the setting is ignored.
  fullscreen = type == Type::Popup && data.Get("fullscreen", false);
  if (ListOf(data["locales"])) locales = ItemsOf<std::string>(data["locales"]);

  // The node tables must leave `data` before BaseBehaviour::Initialize runs, so that it finds none
  // to build. The actions are still parsed now, but InitChildren prepares them once their nodes
  // exist.
  if (player->postInitializeScenes) {
    _childNodes = ListOf(data["nodes"]);
    data.Remove("nodes");
  }
  BaseBehaviour::Initialize();
  FindCamera();
  actions = ParseActions(data, nullptr);

  RegisterDefaultPainting();
  if (LiesInFlipBook()) RegisterPageTextures();
  RegisterPopupButtons();
  CreatePopup();

  // A name "Cover" on a Scene2D gives "Cover (Scene2D)", and without a name it is just
  // "(Scene2D)".
  std::string name = data.Get("name", "");
  Object().SetName(fmt::format("{}{}({})", name, name.empty() ? "" : " ", EnumName(type)));
}

void Scene::InitChildren() {
  if (!_childNodes) return;
  // The exchange empties `_childNodes` before any node is made, so a second call returns at once
  // and cannot build the nodes twice.
  CreateNodes(*std::exchange(_childNodes, std::nullopt));
  FindCamera();
  UpdateHierarchyOrder();
  PrepareActions();
}

void Scene::FindCamera() {
  // Of several cameras the last one visited wins. With none, `sceneCamera` keeps its value, so
  // calling this again after the nodes are built is harmless.
  for (const Ref<BaseBehaviour>& node : ChildrenEnumerator()) {
    if (node->cameraComponent) sceneCamera = node->cameraComponent;
  }
}

// Calls itself for nested actions and returns one level of them. `_ownedActions` owns the actions
// of all levels; the other lists only refer to them. An entry for which no action can be created
// is skipped along with everything nested in it.
std::vector<Ref<BaseAction>> Scene::ParseActions(const Hashtable& table, Ref<BaseAction> holder) {
  std::vector<Ref<BaseAction>> parsed;
  for (const Hashtable& entry : ItemsOf<Hashtable>(table["actions"])) {
    ActionPtr owned = BaseAction::Create(entry.Get("type", ""), *this);
    if (!owned) continue;
    BaseAction& action = *_ownedActions.emplace_back(std::move(owned));
    action.id = entry.Get("id", 0);
    action.autoStart = entry.Get("autostart", false);
    action.parent = holder;
    // An action whose Initialize fails is still registered and listed. Its nested actions are not
    // parsed yet, so Initialize cannot use `actions`.
    Guarded("Initialize", &action, [&] { action.Initialize(entry); });

    project->references[action.id] = action;
    parsed.push_back(action);
    allSceneActions.push_back(action);
    // This comes after the action has joined `allSceneActions`, which keeps each holder ahead of
    // its nested actions there.
    action.actions = ParseActions(entry, action);
  }
  return parsed;
}

void Scene::RegisterDefaultPainting() {
  if (!project->IsAugmentedReality || !player->arDefaultPainting) return;
  auto paint = [this](std::shared_ptr<Texture> texture) {
    defaultArTexture = texture;
    // Only materials already in the map are reached here. One that joins later has to take
    // `defaultArTexture` itself.
    for (const auto& [node, materials] : defaultArTextureMaterials) {
      for (const auto& material : materials) {
        if (material) material->SetTexture("_ARTex", texture);
      }
    }
  };
  player->assetsManager->Register<Texture>(this, fmt::format("{}-ar-paint-default", id),
                                           {this, paint});
}

void Scene::RegisterPageTextures() {
  using Picture = std::shared_ptr<Texture>;
  // Gives the asset key for the player's locale, or an empty one when the table has no text for
  // it.
  auto keyOf = [this](const char* name) { return GetLocale(data[name]).value_or(""); };
  // `show` is called only in a 3D book, which is when there are page materials.
  auto use = [&](const char* name, auto show) {
    auto deliver = [this, show](Picture texture) {
      if (texture) texture->SetRepeats(false);
      if (player->flipBook) show(texture);
    };
    if (player->assetsManager->Register<Texture>(this, keyOf(name), {this, deliver})) {
      player->assetsManager->SetResourceTag(keyOf(name), PageTag);
    }
  };

  auto usePage = [&](const char* name, auto page) {
    // The page material is asked for on delivery, so registering a picture does not by itself
    // clone a page.
    use(name, [this, page](Picture texture) {
      Material& material = *(this->*page)();
      material.SetTextureScale(Vec2(1));
      material.SetMainTexture(texture);
    });
  };
  usePage("left_page", &Scene::LeftPage);
  usePage("right_page", &Scene::RightPage);

  // Karaoke and active pictures lie over the text, so without a text none of them is registered
  // and the pages keep their shader.
  if (keyOf("text").empty()) return;
  const char* shader = keyOf("karaoke").empty()  ? "FlipBook/PageText"
                       : keyOf("active").empty() ? "FlipBook/PageKaraoke"
                                                 : "FlipBook/PageKaraokeActive";
  // One picture spans both pages.
  auto useOverlay = [&](const char* name, const char* property, bool smooth,
                        std::vector<std::pair<const char*, float>> numbers) {
    // The callback may run after this method has returned, so it copies what it needs. `shader`
    // and `property` point to string literals, which outlive it.
    use(name, [=, this](Picture texture) {
      if (texture) texture->SetSmooth(smooth);
      for (auto [page, left] : {std::pair(LeftPage(), 0.f), std::pair(RightPage(), 0.5f)}) {
        // Each overlay sets the same shader, so the pictures may arrive in any order.
        page->SetShader(Assets::Load<Shader>(shader));
        page->SetTexture(property, texture);
        // Each page shows half the width: the left one from 0 to 0.5, the right one from 0.5 to 1.
        page->SetTextureScale({0.5f, 1}, property);
        page->SetTextureOffset({left, 0}, property);
        for (auto [number, value] : numbers) page->SetFloat(number, value);
      }
    });
  };
  useOverlay("text", "_TextTex", true, {});
  useOverlay("karaoke", "_KaraokeTex", false, {{"_Index", 1}, {"_From", 0}, {"_To", 0}});
  useOverlay("active", "_ActiveTex", true, {{"_Active", -1}});
}

// Needs `allSceneActions` filled, so it runs after ParseActions. Each popup that an action here
// can open has its button picture registered under this scene, not under the popup's.
void Scene::RegisterPopupButtons() {
  for (const Ref<BaseAction>& action : allSceneActions) {
    Ref<PopupAction> opener = action.As<PopupAction>();
    if (!opener || opener->sceneId < 0) continue;
    int popupId = opener->sceneId;
    auto show = [this, popupId](std::shared_ptr<Texture> texture) {
      if (player->hud->popupButtons) player->hud->popupButtons->SetTexture(popupId, texture);
    };
    // That scene may not have been built yet.
    for (const Value& entry : ListOf(project->data["scenes"])) {
      Hashtable table = TableOf(entry);
      if (table["id"] != Value(popupId)) continue;
      player->assetsManager->Register<Texture>(this, table.Get("popup-button", ""), {this, show});
      break;
    }
  }
}

// Without a known popup kind `popup` stays null, and Player::ShowPopup then refuses the scene.
void Scene::CreatePopup() {
  const PopupMaker* make = Kinds<PopupMaker>::Find(data.Get("popup", ""));
  if (!make) return;
  popup = (*make)(Object());
  // Set before Initialize, so that the popup can already reach its scene there.
  popup->scene = this;
  Tell(popup, &BasePopup::Initialize);
}

void Scene::PrepareActions() { TellEach(actions, "Prepare", &BaseAction::Prepare); }

void Scene::Reset() {
  BaseBehaviour::Reset();
  Tell(popup, &BasePopup::Reset);
  ResetActions();
}

void Scene::ResetActions() {
  TellEach(actions, "ResetAction", &BaseAction::ResetAction);
  // The numbers are made afresh before the render order is updated, in case the reset has changed
  // the tree.
  UpdateHierarchyOrder();
  for (const Ref<BaseBehaviour>& node : children) player->renderOrderManager->UpdateHierarchy(node);
}

// Everything goes back to its starting state before anything is shown, and the render order is
// updated only after visibility and the popup are settled. Addons come last and find the scene
// ready.
void Scene::PreparePlaying() {
  Reset();
  // Opening a popup must not clear the buttons, as their passed marks belong to the page below it.
  if (CanBePage() && player->hud->popupButtons) player->hud->popupButtons->ResetAll();
  Node::UpdateChildrenVisibility(*this);
  Tell(popup, &BasePopup::PreparePlaying);
  player->renderOrderManager->UpdateAll();
  TellEach(std::vector(player->addons), "SceneInitialize",
           [this](BaseAddon& addon) { addon.SceneInitialize(*this); });
}

void Scene::AwakeActions() { TellEach(actions, "Awake", &BaseAction::Awake); }

void Scene::StartPlaying() {
  TellEach(actions, "AutoStart", &BaseAction::AutoStart);
  Tell(popup, &BasePopup::StartPlaying);
}

void Scene::StopPlaying() {
  ResetActions();
  Tell(popup, &BasePopup::StopPlaying);
  // Popups show their hints on a display of their own, so the hint has to be hidden there.
  Ref<HUD> hud = type == Type::Popup || type == Type::HUDPopup ? player->popupHud : player->hud;
  if (hud && hud->hint) hud->hint->Hide();
  StopTweens();
}

void Scene::StopTweens() { TweenUI::Stop(TweenUI::TagList{tweenTag, tweenSceneTag}); }

void Scene::OnFrame() { TellEach(allSceneActions, "Update", &BaseAction::Update); }

void Scene::SetPaused(bool paused) {
  // Repeated calls with the same value stop here, so an action is not paused twice. The flag
  // changes before the actions are told, so IsPaused already gives them the new answer.
  if (std::exchange(_paused, paused) == paused) return;
  TellEach(allSceneActions, "Pause", paused ? &BaseAction::Pause : &BaseAction::Unpause);
}

void Scene::HideHUDPanels() {
  if (hudPanels.empty() || !project->hudScene) return;
  TellEach(std::vector(project->hudScene->hudPanels), "Hide", &HUDPanel::Hide);
}

void Scene::UpdateHierarchyOrder() {
  int counter = 0;
  NumberChildren(*this, 0, counter);
}

std::optional<std::string> Scene::GetLocale(const Value& value) const {
  Hashtable byLocale = TableOf(value);
  // The first string wins: the value itself, then the locale's entry, then the default. With "en"
  // and "default" entries, a player set to "fr" gets the default.
  for (const Value& text : {value, byLocale[player->locale], byLocale["default"]}) {
    if (text.Is<std::string>()) return text.As<std::string>();
  }
  return std::nullopt;
}

bool Scene::ExistsInLocale() const {
  // No list admits every locale, but an empty list admits none.
  return !locales || std::ranges::count(*locales, player->locale) > 0;
}

bool Scene::CanBePage() const {
  return type != Type::MainMenu && type != Type::HUD && type != Type::HUDPopup &&
         type != Type::Popup;
}

bool Scene::LiesInFlipBook() const {
  return type == Type::Contents || type == Type::Scene3D || type == Type::ReadPage;
}

std::shared_ptr<Material> Scene::LeftPage() {
  // Each scene draws on its own clone, so its pictures and shader leave the default pages alone.
  // Null is not remembered: a call made before there is a 3D book does not prevent a later one
  // from cloning.
  if (!_leftPage && player->flipBook) _leftPage = player->flipBook->DefaultPages().left->Clone();
  return _leftPage;
}

std::shared_ptr<Material> Scene::RightPage() {
  if (!_rightPage && player->flipBook) _rightPage = player->flipBook->DefaultPages().right->Clone();
  return _rightPage;
}

int Scene::VirtualRenderOrder() const {
  return type == Type::Popup ? BasePopup::POPUP_RENDER_ORDER * IRenderOrder::Step : 0;
}

void Scene::SetRendererSortingOrder(int order) {
  // The popup hears of changes only. The order starts at 0, so a first call with 0 does not reach
  // it.
  if (std::exchange(_rendererSortingOrder, order) != order && popup) {
    popup->UpdateRenderOrder(order);
  }
}

void Scene::OnEnable() {
  // Relies on `type` being set already; at its initial value, MainMenu, a popup would not be
  // registered.
  if (type != Type::Popup) return;
  player->renderOrderManager->Register(this);
  player->renderOrderManager->UpdatePosition(this);
}

void Scene::OnDisable() {
  if (type == Type::Popup) player->renderOrderManager->UnRegister(this);
  // Lets go of the materials, so a later delivery of the default picture no longer paints them.
  defaultArTextureMaterials.clear();
}

}  // namespace BookPlayer
