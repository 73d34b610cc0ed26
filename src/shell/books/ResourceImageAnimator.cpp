// Plays a run of pictures that ship with the app, such as `glow/star1` to `glow/star8`, forwards
// and, with `pinpong`, back again.
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Sprite.h"

namespace Vezododod::ZoltGame {

// Play fills the textures and starts the Frames routine; Stop ends it and takes the sprite off the
// image. Disabling the component stops it too.
class ResourceImageAnimator : public Component {
 public:
  void Play() {
    LoadImages();
    _routine.Stop();
    _routine = StartRoutine(Frames());
  }

  void Stop() {
    // Frames counts the textures once at its start, so it must end when they are cleared, or its
    // next step would index past the list.
    _routine.Stop();
    if (image) image->SetSprite(nullptr);
    textures.clear();
  }

 private:
  void OnEnable() override {
    if (playOnEnable) Play();
  }
  void OnDisable() override { Stop(); }

  void LoadImages() {
    textures.clear();
    for (int index = fromIndex; index <= toIndex; ++index) {
      std::string name = fmt::format("{}{}{}", path, imageName, index);
      std::string large = name + "@2x";
      // The "@2x" picture wins where it exists. A missing picture still takes a slot, as null, so
      // indexes 1 to 8 give eight steps.
      textures.push_back(Assets::Exists<Sprite>(large)  ? Assets::Load<Sprite>(large)
                         : Assets::Exists<Sprite>(name) ? Assets::Load<Sprite>(name)
                                                        : nullptr);
    }
  }

  Task<> Frames() {
    int count = static_cast<int>(textures.size());
    int at = 0, step = 1;
    while (count > 0) {
      if (image) image->SetSprite(textures[at]);
      co_await Seconds(animationSpeed);
      int next = at + step;
      // With three pictures and `pinpong` the order is 0, 1, 2, 2, 1, 0, 0: a turn changes only
      // the step, so an end picture holds for two intervals. Without `loop` the run ends on the
      // last picture, even with `pinpong`.
      if (next >= 0 && next < count) {
        at = next;
      } else if (!loop) {
        co_return;
      } else if (pinpong) {
        step = -step;
      } else {
        at = 0;
      }
    }
  }

  std::string path, imageName;
  int fromIndex = 0, toIndex = 0;
  Ref<UiImage> image;
  float animationSpeed = 0.1f;
  bool loop = true, pinpong = true, playOnEnable = false;
  std::vector<std::shared_ptr<Sprite>> textures;
  Task<> _routine;

  ENGINE_COMPONENT(ResourceImageAnimator, Component,
                   Fields(path, imageName, fromIndex, toIndex, image, animationSpeed, loop, pinpong,
                          playOnEnable),
                   Operations(Play, Stop));
};

}  // namespace Vezododod::ZoltGame
