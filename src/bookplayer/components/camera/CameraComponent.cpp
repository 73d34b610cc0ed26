/*
 * Gives a scene its camera, fits its view to the screen and slides popups in and out. Initialize
 * makes a camera unless the 3D book or augmented reality supplies the view, and UpdateZoom sets
 * its size for the kind of scene and the orientation. OpenPopup and HidePopup prepare the canvases
 * and hand over to Slide, which moves the camera rather than the popup. Its steps raise a flag
 * that OnLateFrame takes down once per frame to place the clip window and pull the HUD's camera
 * along.
 */
#include "bookplayer/components/camera/CameraComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/controls/PhysicsRaycaster2D.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "bookplayer/popups/PopupCanvas.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/physics/touch/Picking.h"
#include "engine/render/shaders/Shader.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

using TweenUI::EaseType;

const ComponentKind<CameraComponent> kind("camera");

constexpr float FieldOfView = 45, ZoomSeconds = 0.5f, PopupSeconds = 0.5f;
constexpr char ZoomTag[] = "zoom-animate";
// Where the cameras of a hidden popup and of its HUD stand, and how much slower the latter moves.
constexpr float HiddenY = -40, HudHiddenY = -36.3f, HudLag = 1.107f;
// The share of the screen's height that a popup's window takes, and its width over its height.
constexpr float WindowHeight = 0.82857144f, WindowShape = 1.3333334f, FullScreenShape = 5.3333335f;
// How far in from each side of the screen the page's corner buttons reach, in screen heights.
constexpr float CornerButtonReach = 0.18f;

// A popup ranks above the pages and the HUD, and the HUD of popups above the popup itself.
float DepthOf(Scene::Type type) {
  using enum Scene::Type;
  return type == HUD ? 5 : type == Popup ? 7 : type == HUDPopup ? 8 : 1;
}

// The longer side over the shorter, so 1920 by 1080 and 1080 by 1920 both give 1.78. A side of 0
// counts as 1 in the division.
float ScreenShape() {
  auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
  return float(longer) / std::max(shorter, 1);
}

// With no camera it hides them.
void ShowCanvases(PopupCanvas& popupCanvas, Ref<Camera> camera) {
  for (const Ref<Canvas>& canvas : {popupCanvas.canvas, popupCanvas.fadeCanvas}) {
    canvas->SetCamera(camera);
    canvas->Object().SetActive(static_cast<bool>(camera));
  }
}

}  // namespace

float CameraComponent::WindowScale() {
  // The width left between the corner buttons, in screen heights, is compared with the window's
  // design width of about 1.105. A 16:9 screen leaves 1.418, which is capped to scale 1; a 4:3 one
  // leaves 0.973, which gives 0.88.
  float room = ScreenShape() - 2 * CornerButtonReach;
  return std::clamp(room / (WindowHeight * WindowShape), 0.5f, 1.f);
}

void CameraComponent::Initialize(Hashtable data) {
  isOrthographic = data.Get("projection", "orthographic") == "orthographic";
  initialZoom = data.GetFloat("zoom", 1);
  backgroundColor = data.Get("background", formats::Color32{}).ToColor().WithAlpha(1);

  Scene& scene = *node->scene;
  bool isAugmented = node->project->IsAugmentedReality && !node->player->arDefaultPainting &&
                     scene.type != Scene::Type::HUD;
  // An existing camera is kept when the data is read again. Returning here also skips the
  // orientation lines below.
  if (renderCamera || UsesBookCamera() || isAugmented) return;

  Ref<SceneObject> object = SceneObject::Create("_Camera", Object());
  object->SetLayer(MeshComponent::LayerOf(scene));
  renderCamera = object->AddComponent<Camera>();
  renderCamera->SetOrthographic(isOrthographic);
  renderCamera->SetFieldOfView(FieldOfView);
  renderCamera->SetBackground(backgroundColor);
  renderCamera->SetDepth(DepthOf(scene.type));
  // The camera sees nothing but its own scene's layer, and only the one on the default layer
  // clears, so the others draw over what is already there.
  renderCamera->SetLayerMask(LayerMask::Only(object->Layer()));
  renderCamera->SetClears(object->Layer() == Layers::Default);
  object->AddComponent<ColliderRaycaster>();
  raycaster = object->AddComponent<PhysicsRaycaster2D>();
  raycaster->scene = scene;

  std::string orientation = data.Get("orientation", "landscape");
  // Any word other than these two leaves the default orientation as it was.
  if (orientation == "landscape") defaultScreenOrientation = ScreenOrientation::Landscape;
  if (orientation == "portrait") defaultScreenOrientation = ScreenOrientation::Portrait;
  screenOrientation = defaultScreenOrientation;
}

bool CameraComponent::UsesBookCamera() const {
  return !renderCamera && !isOrthographic && node->player->flipBook;
}

void CameraComponent::Reset() {
  if (UsesBookCamera()) node->player->flipBook->SetCameraBackground(backgroundColor);
  zoom = initialZoom;
  screenOrientation = defaultScreenOrientation;
  // HUD scenes leave the screen's orientation alone, as they share the screen with another scene.
  // For the rest it must be set before UpdateZoom, which asks the manager for it.
  if (node->scene->type != Scene::Type::HUD && node->scene->type != Scene::Type::HUDPopup) {
    node->player->screenOrientationManager->SetOrientation(defaultScreenOrientation);
  }
  UpdateZoom(false);
  isTouchDown = false;
}

void CameraComponent::UpdatePosition() {
  if (!UsesBookCamera()) return;
  node->player->flipBook->SetCameraTarget(Object().Position(), Object().Rotation());
}

void CameraComponent::SetZoom(float value) {
  // Stores the value and compares it with the old one in a single step, so setting the same zoom
  // again costs nothing.
  if (std::exchange(zoom, value) != value) UpdateZoom(false);
}

void CameraComponent::UpdateZoom(bool animated) {
  if (!renderCamera) return;
  const Scene& scene = *node->scene;
  float size = zoom * DEFAULT_ZOOM;
  // Dividing by the scale widens the view, which makes the window smaller: at 4:3 and zoom 1 the
  // size is 17.5 / 0.88, about 19.9.
  if (scene.type == Scene::Type::Popup && !scene.fullscreen)
    size = zoom * POPUP_ZOOM / WindowScale();
  if (scene.type == Scene::Type::HUDPopup) size = zoom * HUD_POPUP_ZOOM / WindowScale();
  // Written this way round so that NaN is refused as well as zero and negative sizes.
  if (!(size > 0)) return;
  // The size is half the visible height, and in portrait the height is the longer side.
  // Multiplying by the shape keeps the design's extent across the shorter side: 14.5 becomes about
  // 25.8 high and stays 14.5 wide at 16:9.
  if (node->player->screenOrientationManager->Orientation() == ScreenOrientation::Portrait) {
    size *= ScreenShape();
  }

  // A zoom still running would overwrite the new size. The tag spares the popup's slide and fade,
  // which run on the same camera.
  TweenUI::Stop(renderCamera, ZoomTag);
  if (!animated) return renderCamera->SetOrthographicSize(size);
  TweenUI::Value(ZoomSeconds)
      ->From(renderCamera->OrthographicSize())
      ->To(size)
      ->Ease(EaseType::easeInOutQuad)
      ->OnUpdate(renderCamera.Get(), &Camera::SetOrthographicSize)
      ->Tags(ZoomTag)
      ->Start(renderCamera);
}

void CameraComponent::OpenPopup(Callback<> onComplete) {
  if (!renderCamera) return onComplete();
  PopupCanvas& popupCanvas = *node->player->popupCanvas;
  UpdateZoom(false);
  popupCanvas.SetWindowScale(node->scene->fullscreen ? 1 : WindowScale());
  ShowCanvases(popupCanvas, renderCamera);
  // Slide fades from the present alpha, so an opening popup has to start from 0 here.
  popupCanvas.fade->SetAlpha(0);
  SceneObject& eye = renderCamera->Object();
  // The camera is put at its resting place just long enough to note the world position, and then
  // moved down to where it starts.
  eye.SetLocalPosition({});
  _initialCameraPosition = eye.Position();
  eye.SetLocalPosition({0, node->scene->type == Scene::Type::HUDPopup ? HudHiddenY : HiddenY, 0});
  Slide(true, onComplete);
}

void CameraComponent::HidePopup(Callback<> onComplete) {
  if (!renderCamera) return onComplete();
  // Noted before the slide begins, while the camera is still where the open popup left it.
  _initialCameraPosition = renderCamera->Object().Position();
  Slide(false, {this, [this, onComplete] {
                  // The canvases are hidden before the caller is told, so that it may open another
                  // popup at once.
                  ShowCanvases(*node->player->popupCanvas, nullptr);
                  onComplete();
                }});
}

void CameraComponent::Slide(bool in, Callback<> onComplete) {
  _positionUpdateRequired = true;
  // A full-screen popup appears and goes without a slide.
  float seconds = node->scene->fullscreen ? 0 : PopupSeconds;
  CanvasGroup& fade = *node->player->popupCanvas->fade;
  TweenUI::Value(seconds)
      ->From(fade.Alpha())
      ->To(in ? 1 : 0)
      ->OnUpdate(&fade, &CanvasGroup::SetAlpha)
      ->Start(renderCamera);
  // The popup's own camera pulls that of its HUD along.
  if (node->scene->type == Scene::Type::HUDPopup) return;
  // Raising the camera to 0 makes the popup come down into view, and lowering it sends the popup
  // up again. This tween, not the fade, reports the end.
  TweenUI::Move(renderCamera, seconds)
      ->ToY(in ? 0 : HiddenY)
      ->Ease(in ? EaseType::easeOutCirc : EaseType::easeInCirc)
      ->OnUpdate(this, [this] { _positionUpdateRequired = true; })
      ->OnComplete(onComplete)
      ->Start();
}

// Tells the popup shaders where the window is, from -1 to 1 across the screen.
void CameraComponent::OnLateFrame() {
  if (!std::exchange(_positionUpdateRequired, false) || !renderCamera) return;
  const Scene& scene = *node->scene;
  if (scene.type == Scene::Type::HUDPopup) return;
  // The viewport runs from 0 to 1, so its middle, 0.5, becomes 0 here.
  Vec2 centre = 2.f * Vec2(renderCamera->WorldToViewport(_initialCameraPosition)) - 1.f;
  // Half the window's extent on that scale: at 16:9 a windowed popup reaches 0.62 to either side
  // and 0.83 up and down. A full-screen one reaches 3 sideways, well past the edges.
  Vec2 half = scene.fullscreen
                  ? Vec2(FullScreenShape / ScreenShape(), 1)
                  : Vec2(WindowShape / ScreenShape(), 1) * WindowHeight * WindowScale();
  Shader::Globals().SetVector("_PopupClipRect", Vec4(centre - half, centre + half));

  Ref<Scene> hud = node->project->hudPopupScene;
  if (scene.fullscreen || !hud || !hud->sceneCamera || !hud->sceneCamera->renderCamera) return;
  // With the popup's camera at -40 the HUD's stands at about -36.1, and both meet at 0, so the two
  // layers drift slightly against each other during the slide.
  hud->sceneCamera->renderCamera->Object().SetLocalPosition(renderCamera->Object().LocalPosition() /
                                                            HudLag);
}

void CameraComponent::OnEnable() {
  if (!node) return;
  ScreenOrientationManager& manager = *node->player->screenOrientationManager;
  manager.onOrientationChange.Add(this, &CameraComponent::FollowOrientation);
  // A turn of the screen while this was disabled went unheard, so the size is caught up here.
  if (screenOrientation != manager.Orientation()) UpdateZoom(false);
}

void CameraComponent::OnDisable() {
  if (!node || !node->player || !node->player->screenOrientationManager) return;
  node->player->screenOrientationManager->onOrientationChange.RemoveAllOf(this);
}

void CameraComponent::OnDestroy() {
  // Stops the slide too, whose callbacks reach into this component.
  if (renderCamera) TweenUI::Stop(renderCamera);
}

}  // namespace BookPlayer
