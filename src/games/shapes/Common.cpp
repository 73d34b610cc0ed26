/*
 * Shared helpers for the shapes scenes, built around a pool that files objects under their names.
 * TrailManager draws its trails from such a pool and hands each back once it is neither playing
 * nor tied to a source. The platform switch and the text conversions stand alone and keep no state
 * between calls, apart from the objects they switch.
 */
#include "games/shapes/Common.h"

#include <sys/utsname.h>

#include <cctype>
#include <cmath>

#include "kit/gamebase/Resettable.h"

namespace Shapes::Settings {

// The first match in list order wins, and empty entries are skipped. The cast matters because
// std::tolower is undefined for negative char values.
Ref<SceneObject> TemplateCatalog::Find(const std::string& typeName) const {
  auto same = [&](const std::string& name) {
    return std::ranges::equal(name, typeName, [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) ==
             std::tolower(static_cast<unsigned char>(b));
    });
  };
  for (const Ref<SceneObject>& item : *this) {
    if (item && same(item->Name())) return item;
  }
  return {};
}

}  // namespace Shapes::Settings

namespace Shapes::Common {

namespace {

// Only the object's own components: its children have owners of their own.
template <class Visit>
void ForEachResettable(SceneObject& object, Visit visit) {
  for (const auto& component : object.GetComponents<GameBase::ResettableComponent>()) {
    visit(*component);
  }
}

}  // namespace

Ref<SceneObject> ObjectPool::Allocate(const std::string& typeName) {
  Ref<SceneObject> original = mTemplates ? mTemplates->Find(typeName) : nullptr;
  if (!original) return {};
  Ref<SceneObject> object;
  // The free list is keyed by the exact spelling, so "Circle" and "circle" share a template but
  // not their freed objects.
  auto& free = mPool[typeName];
  // Objects destroyed while they lay in the pool read as null and are dropped here until a live
  // one turns up.
  while (!free.empty() && !object) {
    object = free.back();
    free.pop_back();
  }
  bool reused = static_cast<bool>(object);
  if (!object) object = Instantiate(original, Ref<SceneObject>(&Object()));
  if (!object) return {};
  // Free files the object under its current name, so it must carry the requested one and keep it
  // while in use.
  object->SetName(typeName);
  if (!object->IsActiveSelf()) object->SetActive(true);
  // A reused object was disposed by Free, so its parts are exposed again before the caller gets
  // it.
  if (reused) {
    ForEachResettable(*object, [](GameBase::ResettableComponent& part) {
      if (part.Disposed()) part.Expose();
    });
  }
  return object;
}

void ObjectPool::Free(const Ref<SceneObject>& object) {
  // Parentage is the test for ownership: an object moved under another parent is no longer taken
  // back.
  if (!object || object->Parent().Get() != &Object()) return;
  mPool[object->Name()].push_back(object);
  if (object->IsActiveSelf()) object->SetActive(false);
  ForEachResettable(*object, [](GameBase::ResettableComponent& part) {
    if (!part.Disposed()) part.Dispose();
  });
}

PlatformType PlatformDependencies::GetPlatformType() {
#if defined(__APPLE__)
  return PlatformType::Ios;
#else
  return PlatformType::Android;
#endif
}

void PlatformDependencies::DisableAllObjects() {
  for (PlatformData& data : platforms) {
    for (const Ref<SceneObject>& object : data.objects) {
      if (object) object->SetActive(false);
    }
  }
}

void PlatformDependencies::SelectPlatform(PlatformType platform) {
  // All go off first, so an object listed for two platforms still ends up on. Only the first entry
  // for the platform is used; without one everything stays off.
  DisableAllObjects();
  for (PlatformData& data : platforms) {
    if (data.platform != platform) continue;
    for (const Ref<SceneObject>& object : data.objects) {
      if (object) object->SetActive(true);
    }
    return;
  }
}

std::string Misc::ColorToHex(Color color) {
  auto byte = [](float channel) {
    // Channels outside 0 to 1 are clamped, then rounded: 0.5 becomes 127.5, then 128, written as
    // "80".
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color Misc::HexToColor(std::string_view hex) {
  auto channel = [&](size_t at) {
    int value = 0;
    // A missing or unreadable pair leaves 0, so "FF80" gives full red, about 0.502 green and no
    // blue. The digits must start at the first character.
    if (at + 2 <= hex.size()) std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
    return static_cast<float>(value) / 255;
  };
  return Color(channel(0), channel(2), channel(4), 1);
}

std::string Misc::GetOperationSystemInfo(const std::string& description) {
  size_t slash = description.find('/');
  if (slash == std::string::npos || slash < 2) return description;
  // The character before the slash goes too: "Linux 6.1 / x" becomes "Linux 6.1".
  return description.substr(0, slash - 1);
}

std::string Misc::GetOperationSystemInfo() {
  utsname name{};
  if (uname(&name) != 0) return "";
  return GetOperationSystemInfo(std::string(name.sysname) + " " + name.release + " / " +
                                name.version);
}

}  // namespace Shapes::Common

namespace Shapes::Trails {

bool Trail::IsPlaying() const {
  return mParticleSystem && (mParticleSystem->IsPlaying() || mParticleSystem->ParticleCount() > 0);
}

void Trail::Play() {
  if (mParticleSystem) mParticleSystem->Play();
}

void Trail::Stop() {
  if (mParticleSystem) mParticleSystem->Stop();
}

void Trail::OnLateFrame() {
  // Once the source is gone the trail stays where it was, and its last particles fade there.
  if (mSource) Object().SetPosition(mSource->Position());
}

// The caller must set a source or start the trail before the manager's next frame, or an idle
// trail goes straight back to the pool.
Trail* TrailManager::CreateTrail(const std::string& typeName) {
  Ref<SceneObject> object = mPool ? mPool->Allocate(typeName) : nullptr;
  if (!object) return nullptr;
  Ref<Trail> trail = object->GetComponent<Trail>();
  if (!trail) {
    mPool->Free(object);
    return nullptr;
  }
  mTrails.push_back(trail);
  return trail.Get();
}

void TrailManager::OnFrame() {
  // Going backwards keeps the indexes still to be visited valid after an erase. The object is
  // freed before the erase, which would invalidate the reference to its entry.
  for (int i = static_cast<int>(mTrails.size()) - 1; i >= 0; --i) {
    Ref<Trail>& trail = mTrails[i];
    if (!trail) {
      mTrails.erase(mTrails.begin() + i);
    } else if (!trail->IsBusy()) {
      if (mPool) mPool->Free(Ref<SceneObject>(&trail->Object()));
      mTrails.erase(mTrails.begin() + i);
    }
  }
}

}  // namespace Shapes::Trails
