/*
 * Animates other nodes of a book, either by tracks of timed keys or by a drawing whose pieces are
 * placed anew for each frame. Initialize parses the data and Reset binds it to live nodes; a track
 * without a target is passed over, so tracks move nothing until Reset has found their nodes. Play
 * runs a tween whose value is the time, SetTime writes the tracks for that time, and SetFrame
 * shows the matching frame of the drawing. The frame on show is kept in swfData->currentFrame,
 * where -1 makes the next SetFrame place every bound piece again.
 */
#include "bookplayer/components/motion/TimelineComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/BookData.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/RenderOrderManager.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

const ComponentKind<TimelineComponent> kind("timeline");

constexpr float DegreesPerRadian = 57.29578f;

// Progress stays at 0 between two keys, so SetTime keeps the earlier key's value and jumps to the
// later one when its time comes.
float Hold(float) { return 0; }

// Changes one number of the pose and leaves the others, so that several tracks can drive different
// axes of one node. Part picks position, rotation or scale at compile time.
template <int Part, int Axis>
void WriteAxis(Node&, TimelineComponent::Pose& pose, float value) {
  if constexpr (Part == 0) pose.position[Axis] = value;
  // Keys give rotation in radians while the pose holds degrees: 3.14159 becomes about 180.
  if constexpr (Part == 1) pose.rotation[Axis] = value * DegreesPerRadian;
  if constexpr (Part == 2) pose.scale[Axis] = value;
}

// Leaves the pose as it was, so the Place that follows in SetTime puts the node back where it
// stood.
void WriteOpacity(Node& target, TimelineComponent::Pose&, float value) {
  target.SetDefaultOpacity(1);
  target.SetOpacity(value);
}

TimelineComponent::Pose PoseOf(const SceneObject& object) {
  return {object.LocalPosition(), object.LocalAngles(), object.LocalScale()};
}

void Place(SceneObject& object, const TimelineComponent::Pose& pose) {
  object.SetLocalPosition(pose.position);
  object.SetLocalAngles(pose.rotation);
  object.SetLocalScale(pose.scale);
}

}  // namespace

// The transparent comparison lets the map be searched by a string_view without building a string.
TweenUI::EaseFunction TimelineComponent::GetEasyFunction(std::string_view name) {
  using enum TweenUI::EaseType;
  static const std::map<std::string, TweenUI::EaseType, std::less<>> names = {
      {"Power0.easeNone", linear},          {"Power1.easeIn", easeInQuad},
      {"Power1.easeOut", easeOutQuad},      {"Power1.easeInOut", easeInOutQuad},
      {"Power2.easeIn", easeInCubic},       {"Power2.easeOut", easeOutCubic},
      {"Power2.easeInOut", easeInOutCubic}, {"Power3.easeIn", easeInQuart},
      {"Power3.easeOut", easeOutQuart},     {"Power3.easeInOut", easeInOutQuart},
      {"Power4.easeIn", easeInQuint},       {"Power4.easeOut", easeOutQuint},
      {"Power4.easeInOut", easeInOutQuint}, {"Sine.easeIn", easeInSine},
      {"Sine.easeOut", easeOutSine},        {"Sine.easeInOut", easeInOutSine},
      {"Expo.easeIn", easeInExpo},          {"Expo.easeOut", easeOutExpo},
      {"Expo.easeInOut", easeInOutExpo},    {"Circ.easeIn", easeInCirc},
      {"Circ.easeOut", easeOutCirc},        {"Circ.easeInOut", easeInOutCirc},
      {"Back.easeIn", easeInBack},          {"Back.easeOut", easeOutBack},
      {"Back.easeInOut", easeInOutBack},    {"Elastic.easeIn", easeInElastic},
      {"Elastic.easeOut", easeOutElastic},  {"Elastic.easeInOut", easeInOutElastic},
      {"Bounce.easeIn", easeInBounce},      {"Bounce.easeOut", easeOutBounce},
      {"Bounce.easeInOut", easeInOutBounce}};
  // Tested ahead of the table, since a name missing there would ease linearly instead of holding.
  if (name == "None") return &Hold;
  auto found = names.find(name);
  return TweenUI::GetEaseFunction(found == names.end() ? linear : found->second);
}

// SetTime passes over a track whose writer is null, yet the times of its keys still count towards
// totalTime.
TimelineComponent::Writer TimelineComponent::GetUpdateCallback(std::string_view key) {
  static const std::map<std::string, Writer, std::less<>> writers = {
      {"position.x", &WriteAxis<0, 0>}, {"position.y", &WriteAxis<0, 1>},
      {"position.z", &WriteAxis<0, 2>}, {"rotation.x", &WriteAxis<1, 0>},
      {"rotation.y", &WriteAxis<1, 1>}, {"rotation.z", &WriteAxis<1, 2>},
      {"scale.x", &WriteAxis<2, 0>},    {"scale.y", &WriteAxis<2, 1>},
      {"scale.z", &WriteAxis<2, 2>},    {"_opacity", &WriteOpacity}};
  auto found = writers.find(key);
  return found == writers.end() ? nullptr : found->second;
}

void TimelineComponent::Initialize(Hashtable data) {
  totalTime = 0;
  tracks.clear();
  // A drawing and keyed tracks exclude each other: with "swf" present the "timeline" table is not
  // read.
  if (data && data.ContainsKey("swf")) {
    node->player->assetsManager->Register<Hashtable>(
        node->scene, data.Get("swf", std::string()),
        {this, [this](Hashtable table) {
           // A missing table leaves swfData null and totalTime at 0, so SetTime and SetFrame then
           // have no drawing to show.
           swfData = table ? ReadSwf(table) : nullptr;
           if (!swfData) return;
           framesCount = swfData->framesCount;
           frameRate = swfData->frameRate;
           // 48 frames at 24 a second last 2 seconds. A rate of 0 gives a length of 0 rather than
           // a division by zero.
           totalTime = frameRate > 0 ? static_cast<float>(framesCount) / frameRate : 0;
           BindSwf();
         }});
    return;
  }
  for (const auto& [id, properties] : TableOf(data["timeline"])) {
    // Targets are found by whole-number id, so entries under any other kind of key are passed
    // over.
    if (!id.Is<int32_t>()) continue;
    for (const auto& [property, keys] : TableOf(properties)) {
      Track track{.targetId = id.As<int32_t>(), .key = property.Or(std::string())};
      track.write = GetUpdateCallback(track.key);
      for (const Value& entry : ListOf(keys)) {
        ArrayList key = ListOf(entry);
        // A key is a list of ease name, time and value; a shorter one is dropped.
        if (key.Count() < 3) continue;
        Key item{.ease = GetEasyFunction(key[0].Or(std::string_view())),
                 .time = key[1].ToFloat(),
                 .value = key[2].ToFloat()};
        // The timeline is as long as its latest key in any track: last keys at 2 and 3.5 seconds
        // make it 3.5.
        totalTime = std::max(totalTime, item.time);
        track.keys.push_back(item);
      }
      // SetTime reads keys.front() without asking, so a track with no keys must not get into the
      // list. Keys stay in the order given, and the search in SetTime counts on rising times.
      if (!track.keys.empty()) tracks.push_back(std::move(track));
    }
  }
  if (data) data.Remove("timeline");
}

// Builds the drawing with one entry per frame in each timeline, but leaves each frame's placement
// unread until GetFrame asks for it. Depths are taken here, because SetFrame needs the lowest of
// them all before it can stack the first frame.
std::unique_ptr<TimelineComponent::SwfData> TimelineComponent::ReadSwf(Hashtable table) {
  auto swf = std::make_unique<SwfData>();
  swf->framesCount = std::max(NumberOf(table["frames"], 0), 0);
  swf->frameRate = table.GetFloat("frameRate", 0);
  // Both start at the table's own maximum and spread from there: with 9 given and depths 3 and 7
  // found, the range ends as 3 to 9.
  swf->minDepth = swf->maxDepth = NumberOf(table["maxDepth"], 0);
  std::map<int, int> namesOfId;
  for (const Value& entry : ListOf(table["characters"])) {
    Hashtable character = TableOf(entry);
    if (!character) continue;
    int id = NumberOf(character["id"], 0);
    // Frame data is brought to the book's units: a width of 100 becomes 2.
    auto scaled = [&](const char* key) { return character.GetFloat(key, 0) / SwfUnitsPerUnit; };
    swf->characters.push_back(
        {scaled("width"), scaled("height"), scaled("pivotX"), scaled("pivotY")});
    for (const Value& frames : ListOf(character["timelines"])) {
      SwfTimeline timeline;
      // The character was appended just above, so its index is the last one.
      timeline.character = static_cast<int>(swf->characters.size()) - 1;
      // Counts the timelines met so far for this id: for id 7 they are named "7", "7_1", "7_2".
      // BindSwf looks for nodes by exactly these names.
      int earlier = namesOfId[id]++;
      timeline.name = earlier ? fmt::format("{}_{}", id, earlier) : std::to_string(id);
      // Depth carries over from entry to entry, also across empty ones, until an entry gives
      // another.
      int depth = 0;
      for (const Value& item : ListOf(frames)) {
        Hashtable frame = TableOf(item);
        // A piece that only clips others is not drawn.
        if (!frame || frame.ContainsKey("clipDepth")) {
          // An empty entry is still added, so that an index into the list stays equal to the frame
          // number.
          timeline.frames.emplace_back();
          continue;
        }
        if (frame.ContainsKey("depth")) depth = NumberOf(frame["depth"], depth);
        SwfFrame shown{.h = frame, .depth = static_cast<int16_t>(depth)};
        swf->minDepth = std::min(swf->minDepth, int(shown.depth));
        swf->maxDepth = std::max(swf->maxDepth, int(shown.depth));
        timeline.frames.emplace_back(shown);
      }
      swf->timelines.push_back(std::move(timeline));
    }
  }
  return swf;
}

// Fills a frame in on first use and keeps the result, so its table is read once. What the entry
// leaves out comes from the nearest earlier frame that is shown: if frames 3 and 4 are empty,
// frame 5 builds on frame 2. That frame may have to be filled in first, hence the recursion.
const TimelineComponent::SwfFrame* TimelineComponent::SwfTimeline::GetFrame(int n) {
  if (n < 0 || n >= static_cast<int>(frames.size()) || !frames[n]) return nullptr;
  SwfFrame& frame = *frames[n];
  if (frame.ready) return &frame;
  // With no earlier frame shown, these defaults stand: no offset, no turn, scale 1 and white.
  SwfFrame before;
  for (int i = n - 1; i >= 0; --i) {
    if (const SwfFrame* found = GetFrame(i)) {
      before = *found;
      break;
    }
  }
  Hashtable h = frame.h;
  // The fallback is already in the book's units, so it is multiplied by the scale before the
  // division takes it out again. With a scale of 50, an entry of 100 reads as 2.
  auto read = [&h](const char* key, float fallback, float scale = 1) {
    return h.ContainsKey(key) ? h.GetFloat(key, fallback * scale) / scale : fallback;
  };
  frame.translateX = read("translateX", before.translateX, SwfUnitsPerUnit);
  frame.translateY = read("translateY", before.translateY, SwfUnitsPerUnit);
  frame.rotate0 = read("rotate0", before.rotate0);
  frame.rotate1 = read("rotate1", before.rotate1);
  frame.scaleX = read("scaleX", before.scaleX);
  frame.scaleY = read("scaleY", before.scaleY);
  frame.color = h.Get("colorMulti", before.color);
  frame.ready = true;
  return &frame;
}

// Children that are not nodes get no entry of their own but are still descended into, so nodes
// below them are found. The starting object itself is not added.
void TimelineComponent::PopulateNodes(BaseBehaviour& at, std::map<std::string, Ref<Node>>& map) {
  for (const Ref<BaseBehaviour>& child : at.children) {
    if (!child) continue;
    if (Ref<Node> named = child.As<Node>()) map.try_emplace(named->Object().Name(), named);
    PopulateNodes(*child, map);
  }
}

// Runs both when the drawing arrives and on Reset, so the pieces get bound whichever comes last.
void TimelineComponent::BindSwf() {
  if (!swfData) return;
  std::map<std::string, Ref<Node>> named;
  PopulateNodes(*node, named);
  for (SwfTimeline& timeline : swfData->timelines) {
    auto found = named.find(timeline.name);
    // A timeline without a node of its name gets a null mesh, and SetFrame leaves it out.
    timeline.meshComponent = found == named.end() ? nullptr : found->second->meshComponent;
  }
  // No clamped frame number equals -1, so the next SetFrame cannot return early.
  swfData->currentFrame = -1;
}

// Places each bound piece for one frame. Asking again for the frame on show does nothing, which
// spares the work when several time steps fall in one frame.
void TimelineComponent::SetFrame(int frame) {
  if (!swfData || framesCount <= 0) return;
  frame = std::clamp(frame, 0, framesCount - 1);
  if (frame == swfData->currentFrame) return;
  swfData->currentFrame = frame;
  for (SwfTimeline& timeline : swfData->timelines) {
    Ref<MeshComponent> mesh = timeline.meshComponent;
    if (!mesh) continue;
    const SwfFrame* shown = timeline.GetFrame(frame);
    mesh->SetVisible(shown != nullptr);
    if (!shown) continue;
    // Turns depths into consecutive places above the parent: depth 5 with a lowest depth of 3 and
    // a parent at 10 gives 13. The lowest depth lands just above the parent.
    int order = shown->depth - swfData->minDepth + mesh->hieraryIndexParent + 1;
    // The render order is touched when the place really changes, not on each frame.
    if (order != mesh->hierarchyIndexOverride) {
      mesh->hierarchyIndexOverride = order;
      if (node->player->renderOrderManager) node->player->renderOrderManager->UpdatePosition(mesh);
    }
    mesh->Object().SetLocalPosition(Vec3(shown->translateX, shown->translateY, 0));
    const SwfCharacter& character = swfData->characters[timeline.character];
    mesh->SetSWFProperties(character.pivotX, character.pivotY, shown->rotate0, shown->rotate1,
                           shown->scaleX, shown->scaleY,
                           {shown->color.r, shown->color.g, shown->color.b, shown->color.a});
  }
}

// The first -1 forces frame 0 to be drawn even if it was the last one shown; the second lets the
// next SetFrame draw again, even for frame 0.
void TimelineComponent::OnEnable() {
  if (!swfData && tracks.empty()) return;
  if (swfData) swfData->currentFrame = -1;
  SetTime(0);
  if (swfData) swfData->currentFrame = -1;
}

void TimelineComponent::Reset() {
  BindSwf();
  for (Track& track : tracks) {
    // Targets are looked up by id here rather than in Initialize, and the key search starts over.
    track.target = node->project->Find<Node>(track.targetId);
    track.currentIndex = 0;
    // Outside 3D books the camera keeps its distance.
    if (track.target && track.target->cameraComponent && track.key == "position.z" &&
        node->scene->type != Scene::Type::Scene3D) {
      // Without a target the track is skipped by SetTime and Play, while its keys still count in
      // the length.
      track.target = nullptr;
    }
  }
}

// Works for any time, forwards or backwards, because each value is computed from the two keys
// around it and not from the value before.
void TimelineComponent::SetTime(float time) {
  currentTime = time;
  for (Track& track : tracks) {
    if (!track.target || !track.write) continue;
    const std::vector<Key>& keys = track.keys;
    if (time < keys.front().time) continue;
    // The search goes on from the last key used if that is not later than the time, else from the
    // first. Playing forwards thus takes few steps, and a jump back still finds its key.
    size_t j = track.currentIndex < keys.size() && keys[track.currentIndex].time <= time
                   ? track.currentIndex
                   : 0;
    while (j + 1 < keys.size() && keys[j + 1].time <= time) ++j;
    track.currentIndex = j;
    const Key& p = keys[j];
    float value = p.value;
    if (j + 1 < keys.size()) {
      const Key& q = keys[j + 1];
      // With linear keys of 10 at 1 second and 20 at 3 seconds, time 2 gives f = 0.5 and the value
      // 15. The next key lies after `time` and p does not, so the divisor is above zero. The clamp
      // keeps eases that swing past their ends, such as Back and Elastic, between the two values.
      float f = std::clamp(p.ease((time - p.time) / (q.time - p.time)), 0.f, 1.f);
      value = p.value + f * (q.value - p.value);
    }
    SceneObject& object = track.target->Object();
    // The pose is read afresh for each track, so a second track on the same node builds on what
    // the first has just written.
    Pose pose = PoseOf(object);
    float z = pose.position.z;
    track.write(*track.target, pose, value);
    Place(object, pose);
    // Depth affects the drawing order, so a changed z is reported to the render order manager.
    if (pose.position.z != z && node->player->renderOrderManager) {
      node->player->renderOrderManager->UpdateHierarchy(track.target);
    }
  }
  if (swfData) {
    // At 24 frames a second, time 1.5 shows frame 36. The bounds of 1e9 keep the cast within an
    // int, and a time that is not finite ends up at frame 0.
    double at = std::floor(static_cast<double>(frameRate) * time);
    int frame = std::isfinite(at) ? static_cast<int>(std::clamp(at, -1e9, 1e9))
                                  : std::numeric_limits<int>::min();
    SetFrame(std::clamp(frame, 0, std::max(framesCount - 1, 0)));
  }
}

void TimelineComponent::Play(float startTime, std::function<void()> onComplete) {
  currentTime = startTime;
  for (Track& track : tracks) {
    if (!track.target) continue;
    // Taken before the tween starts, because these are the poses and opacities that its completion
    // puts back.
    track.initial = PoseOf(track.target->Object());
    track.initialOpacity = track.target->Opacity();
  }
  if (TweenUI::Handle running = std::exchange(tween, nullptr)) running->Stop();
  // A start outside the timeline begins anew: with a length of 4, a start at 5 plays from 0.
  if (currentTime < 0 || currentTime > totalTime) currentTime = 0;
  // The tween lasts as long as the stretch it covers: from 1 to 4 it takes 3 seconds.
  auto playback = TweenUI::Value(totalTime - currentTime);
  tween = playback;
  playback->From(currentTime)
      ->To(totalTime)
      ->OnUpdate(this, [this](float value) { SetTime(value); })
      ->OnComplete(this,
                   [this, onComplete = std::move(onComplete)] {
                     // The targets are restored before the caller's callback, which therefore sees
                     // them in their starting poses.
                     for (Track& track : tracks) {
                       if (!track.target) continue;
                       Place(track.target->Object(), track.initial);
                       track.target->SetOpacity(track.initialOpacity);
                     }
                     if (onComplete) onComplete();
                   })
      ->OnFinal(this,
                [this, ended = playback.get()] {
                  // Clears the handle if it is still this playback's; one started meanwhile stays.
                  // The raw pointer avoids a playback that owns itself through its own callback.
                  if (tween.get() == ended) tween = nullptr;
                })
      ->Tags({node->scene->tweenSceneTag})
      ->Start(this);
}

// The handle is emptied before the tween is stopped, so IsPlaying is already false during the
// stop. currentTime is kept, and Resume goes on from there.
void TimelineComponent::Pause() {
  if (TweenUI::Handle running = std::exchange(tween, nullptr)) running->Stop();
}

// Rewinds the time and shows the drawing's first frame; keyed targets are not moved by this.
void TimelineComponent::Stop() {
  Pause();
  currentTime = 0;
  SetFrame(0);
}

}  // namespace BookPlayer
