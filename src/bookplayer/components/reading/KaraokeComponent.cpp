/*
 * Lights the words of a text in time with the node's sound by writing a range of word numbers into
 * its materials. OnFrame follows the AudioComponent: it notes when the sound starts or stops, then
 * looks for the word that covers the current time. UpdateMaterial sends the range either to the
 * two shared page materials or to the node's own mesh.
 */
#include "bookplayer/components/reading/KaraokeComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/components/reading/AudioComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"

namespace BookPlayer {
namespace {

const ComponentKind<KaraokeComponent> kind("karaoke", &BaseBehaviour::karaokeComponent);

}  // namespace

void KaraokeComponent::Initialize(Hashtable data) {
  formats::Color32 given = data.Get("highlight_color", formats::Color32{255, 255, 255, 255});
  // The highlight is opaque whatever alpha the book gives.
  given.a = 255;
  highlightColor = given.ToColor();

  Value timings = data["timings"];
  if (Hashtable byLocale = TableOf(timings)) {
    const std::string& locale = node->player->locale;
    timings = byLocale[byLocale.ContainsKey(locale) ? locale : "default"];
  }
  for (const Value& entry : ListOf(timings)) {
    Hashtable word = TableOf(entry);
    // A word's number is its place in the list, so the entries must stand in the order of the
    // text.
    items.push_back({.index = static_cast<int>(items.size()),
                     .from = word.GetFloat("from"),
                     .to = word.GetFloat("to")});
  }
  data.Remove("timings");
}

void KaraokeComponent::Reset() {
  isPlaying = false;
  currentItem.reset();
  onComplete = nullptr;
  // An empty range lights no word.
  UpdateMaterial(0, 0);
}

void KaraokeComponent::OnFrame() {
  const Ref<AudioComponent>& audio = node->audioComponent;
  if (!audio || node->scene->IsPaused()) return;
  bool playing = audio->IsPlaying();
  // The frame on which the sound starts or stops only records the change. The callback is taken
  // out before it is called, so it can set a new one without losing it.
  if (playing != isPlaying) {
    isPlaying = playing;
    if (!playing && onComplete) std::exchange(onComplete, nullptr)();
    return;
  }
  if (!playing || audio->IsPaused()) return;

  float t = audio->GetTime();
  // The end is exclusive, so where one word ends at 1.2 and the next begins there, 1.2 belongs to
  // the next.
  auto contains = [t](const Item& item) { return item.from <= t && t < item.to; };
  if (!currentItem || !contains(*currentItem)) {
    auto found = std::ranges::find_if(items, contains);
    currentItem = found == items.end() ? std::nullopt : std::optional(*found);
  }
  // In a gap between words, Fill leaves the lit words as they are, while Word goes on with -1 and
  // lights none.
  if (!currentItem && highlightType == HighlightType::Fill) return;
  int i = currentItem ? currentItem->index : -1;
  // For word 2, Fill lights [0, 3) and Word lights [2, 3).
  highlightType == HighlightType::Fill ? UpdateMaterial(0, i + 1) : UpdateMaterial(i, i + 1);
}

// Counts from 1 through the scene's direct children, where texts and buttons each take a number: a
// text after one button and one other text gets 3.
int KaraokeComponent::ComputeKaraokeIndex() const {
  int index = 1;
  for (const Ref<BaseBehaviour>& child : node->scene->children) {
    if (!child) continue;
    if (child->karaokeComponent) {
      if (child->karaokeComponent.Get() == this) break;
      ++index;
    } else if (child->buttonComponent) {
      ++index;
    }
  }
  return index;
}

void KaraokeComponent::UpdateMaterial(int from, int to) {
  auto write = [&](Material& material) {
    material.SetColor("_HighlightColor", highlightColor);
    material.SetFloat("_From", static_cast<float>(from));
    material.SetFloat("_To", static_cast<float>(to));
  };
  Scene& scene = *node->scene;
  if (scene.type == Scene::Type::ReadPage) {
    // The number is worked out once and kept, so the order of the blocks should be settled before
    // the first update.
    if (karaokeIndex < 0) karaokeIndex = ComputeKaraokeIndex();
    for (const auto& page : {scene.LeftPage(), scene.RightPage()}) {
      if (!page) continue;
      write(*page);
      // Texts on a read page share its materials, and this number says which block the range is
      // meant for.
      page->SetFloat("_Index", static_cast<float>(karaokeIndex));
    }
    return;
  }
  if (!node->meshComponent) return;
  for (const auto& material : node->meshComponent->MaterialsClone()) {
    if (material) write(*material);
  }
}

}  // namespace BookPlayer
