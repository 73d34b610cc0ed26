/*
 * Builds the palette's items, arranges them in a ring and settles the scrolling list on one of
 * them. Colours are read from text and copied from a template, then laid out and numbered by the
 * selector. The list counts the whole steps it has scrolled and turns them into an item index,
 * which it hands to the selector as an id; the selector then lets the chosen item set up the
 * canvas. A tap takes the same path, but chooses its item at once and moves the list to it
 * meanwhile.
 */
#include "games/coloring/book/Palette.h"

#include <cctype>

#include "analytics/AppTrackZolt.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "games/coloring/book/Sounds.h"

namespace ColoringBook {

int ArrangementObjects::ItemInSlot(int freeObjectId, int count, int slot) {
  // With ten items and item 2 free, slot 6 holds (2 + 10 - 6 + 6) % 10 = 2 and slot 0 holds item
  // 6. Adding `count` keeps the sum from going below zero. With four items the free one lands in
  // slot 6 % 4 = 2. `count` must not be 0.
  return (freeObjectId + count - ChosenSlot % count + slot) % count;
}

std::vector<Ref<RectTransform>> ArrangementObjects::Items() const {
  if (!childs.empty()) return childs;
  std::vector<Ref<RectTransform>> items;
  for (SceneObject& child : Object().Children()) items.push_back(RectTransform::Of(child));
  return items;
}

void ArrangementObjects::OnArrangement() {
  std::vector<Ref<RectTransform>> items = Items();
  int count = std::ssize(items);
  // Down means falling y: with a spacing of 100 and a start of 0, slot 6 lies at -600.
  float step = direction == DirectionOfArrangement::Down ? -spacing : spacing;
  for (int slot = 0; slot < count; ++slot) {
    const Ref<RectTransform>& item = items[ItemInSlot(freeObjectId, count, slot)];
    // A missing entry leaves its slot empty; the others do not close up.
    if (!item) continue;
    item->SetAnchoredPosition({item->AnchoredPosition().x, startPoint + step * slot});
  }
}

void PaletteSelector::InitObjects() {
  // Starts afresh because PaletteColors calls this again once the copies have replaced the
  // template.
  paintsObjects.clear();
  if (!paintingObjectsContainer) return;
  for (const Ref<RectTransform>& entry : paintingObjectsContainer->Items()) {
    auto item = entry ? entry->GetComponent<PaletteItem>() : nullptr;
    if (!item) continue;
    // Ids count only the entries that carry a PaletteItem. Snaping passes its index among all
    // entries as an id, so the two agree only while every entry carries one.
    item->SetId(std::ssize(paintsObjects));
    paintsObjects.push_back(item);
  }
}

void PaletteSelector::ShowCurrent(int id) {
  _current = id;
  for (int i = 0; i < std::ssize(paintsObjects); ++i) {
    // An id that fits no item, such as -1, clears all the marks and leaves the canvas as it was.
    if (paintsObjects[i]) paintsObjects[i]->OnToggleChange(i == id);
  }
  // Raised after the items are updated, and also when the same id is chosen again.
  onChangePaints();
}

std::vector<BrushColorToggleController::Entry> BrushColorToggleController::ReadPalette(
    std::string_view text) {
  std::vector<Entry> entries;
  auto hex = [](char digit) -> int {
    if (std::isdigit(static_cast<unsigned char>(digit))) return digit - '0';
    digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : -1;
  };
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line break: substr then takes all that is left, and the empty view
    // ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

    // Skipping the dot lets a line be written as a style class: ".Red { background-color: #FF8000;
    // }" gives the name "red".
    size_t first = line.find_first_not_of(" \t\r.");
    size_t hash = line.find('#');
    if (first == std::string_view::npos || hash == std::string_view::npos ||
        line.size() < hash + 7) {
      continue;
    }
    std::string_view word = line.substr(first, line.find_first_of(" \t{", first) - first);
    int digits[6];
    bool read = true;
    // A character that is no hex digit reads as -1 and spoils the whole line, which is then passed
    // over.
    for (int i = 0; i < 6; ++i) read &= (digits[i] = hex(line[hash + 1 + i])) >= 0;
    if (word.empty() || !read) continue;
    Entry entry{std::string(word), {}};
    for (char& letter : entry.name) {
      letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    float rgb[3];
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
    for (int i = 0; i < 3; ++i) rgb[i] = (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.f;
    entry.colour = {rgb[0], rgb[1], rgb[2], 1};
    entries.push_back(std::move(entry));
  }
  return entries;
}

void BrushColorToggleController::SetupColors(std::string_view text) {
  for (const Entry& entry : ReadPalette(text)) {
    auto copy = Instantiate(Ref<BrushColorToggleController>(*this), {.parent = Object().Parent()});
    copy->_ColorName = entry.name;
    copy->_Color = entry.colour;
    if (auto graphic = copy->GetComponent<Graphic>()) graphic->SetColor(entry.colour);
    // Each copy goes before the last one, so colours a, b, c end up as c, b, a and then the
    // template.
    copy->Object().SetAsFirstSibling();
    copy->Object().SetLocalScale({1, 1, 1});
    copy->Object().SetName(entry.name);
  }
}

void PaletteItem::OnCreate() {
  // The resting place is read only once. Read again while the item is chosen, it would already be
  // shifted, and the item would creep further left.
  if (std::exchange(isInit, true)) return;
  _rectTransform = RectTransform::Of(Object());
  startPosition = _rectTransform->AnchoredPosition().x;
  endPosition = startPosition - ChosenShift;
}

void PaletteItem::OnToggleChange(bool isSelected) {
  if (selected) selected->SetActive(isSelected);
  Vec2 position = _rectTransform->AnchoredPosition();
  // Only x changes, as y belongs to the arrangement. Both places come from OnCreate, so that must
  // have run first.
  _rectTransform->SetAnchoredPosition({isSelected ? endPosition : startPosition, position.y});
  if (!isSelected) return;
  // Looked up at the first choice and then kept, so items that are never chosen do not search the
  // scene.
  if (!LineConfig) LineConfig = FindComponent<RidadUduzu>();
  if (LineConfig) Configure(*LineConfig);
}

void PaletteItem::OnPointerClick(PointerEvent&) {
  // The list only starts to move here; the choice on the next line does not wait for it to arrive.
  if (parentForSelect) parentForSelect->MoveToObjectByTransform(_rectTransform, CentreSeconds);
  if (_selector) _selector->ShowCurrent(_id);
  if (tapSound && SoundController::instance) SoundController::instance->PlaySound(tapSound, 1);
}

namespace {

// Shows `texture` whole in the image of `item`'s first child.
void ShowInFirstChild(SceneObject& item, const std::shared_ptr<Texture>& texture, bool dropText) {
  if (item.ChildCount() == 0 || !texture) return;
  Ref<SceneObject> icon = item.Child(0);
  if (dropText) {
    if (auto text = icon->GetComponent<Text>()) text->DestroyComponentNow();
  }
  if (auto image = icon->GetComponent<canvas::Image>()) image->SetSprite(Sprite::Create(texture));
}

}  // namespace

void ChangeLineTextureOnClickController::SetupIcon() { ShowInFirstChild(Object(), Texture, true); }

void ChangeStickerOnClick::SetupIcon() { ShowInFirstChild(Object(), Texture, false); }

void ChangeLineTextureOnClickController::Configure(RidadUduzu& canvas) {
  // Prepared for this canvas once and reused at later choices of the same pattern.
  if (!m_Pixels) m_Pixels = canvas.PreReadTex(Texture);
  canvas.UseWipe(VezodOdod::CoreFramework::DrawMode::Pattern, m_Pixels, PatternBrushSize);
  canvas.SetColor({1, 1, 1, 1});
}

void ChangeStickerOnClick::Configure(RidadUduzu& canvas) {
  canvas.SetColor({1, 1, 1, 1});
  canvas.UsePaster(Texture, true);
}

void PaletteColors::OnCreate() {
  if (!_template) return;
  _template->SetupColors(_colors);
  // Taken before the template goes, since it is reached through it.
  Ref<SceneObject> content = _template->Object().Parent();
  // Gone at once, so that the layout and the numbering below no longer find it among the children.
  _template->Object().DestroyNow();
  if (!content) return;
  if (auto arrangement = content->GetComponent<ArrangementObjects>()) arrangement->OnArrangement();
  if (auto colours = GetComponent<PaletteSelector>()) colours->InitObjects();
}

void Snaping::Init() {
  _scrollRect = GetComponent<ScrollView>();
  _infiniteScroll = GetComponent<VelmoCore::Scroll::UI::UiScrollBase>();
  if (!_scrollRect) return;
  _scrollRect->SetEnabled(false);
  if (_infiniteScroll) _infiniteScroll->SetEnabled(false);
  _content = _scrollRect->Content();
  InitObjects();
  // Until this has run, OnFrame and OnEnable do nothing, so the list neither snaps nor chooses
  // anew while it is asleep.
  Tweens::DelayedCall(ListWakeSeconds, this, [this] {
    _scrollRect->SetEnabled(true);
    if (_infiniteScroll) {
      _infiniteScroll->SetEnabled(true);
      _infiniteScroll->SetOffset(_distanceStep);
      _infiniteScroll->Init();
    }
    _isInitialized = true;
  });
}

void Snaping::InitObjects() {
  auto arrangement = _content ? _content->GetComponent<ArrangementObjects>() : nullptr;
  if (arrangement) {
    _objects = arrangement->Items();
    _distanceStep = arrangement->Spacing();
    _currentDistance = 0;
    // The arrangement puts this item in the chosen slot, so the count of steps starts from it with
    // the content at 0.
    _currentId = arrangement->FreeObjectId();
  } else if (_content) {
    // Without an arrangement the step stays 0, so UpdateId counts nothing.
    _objects.clear();
    for (SceneObject& child : _content->Object().Children()) {
      _objects.push_back(RectTransform::Of(child));
    }
  }
  if (isSelected) SetSelectedObjectsInCenter(_currentId, objectType);
}

void Snaping::OnEnable() {
  // Shown again, the palette gives the canvas its own item anew, as another may have set it up
  // meanwhile.
  if (_isInitialized) SetSelectedObjectsInCenter(_currentId, objectType);
}

void Snaping::SetSelectedObjectsInCenter(int id, ObjectType type) {
  if (type == ObjectType::Default) return;
  if (auto items = GetComponent<PaletteSelector>()) items->ShowCurrent(id);
}

void Snaping::UpdateId() {
  if (!_content || _distanceStep <= 0) return;
  // A tapped item is reached with an overshoot, which passes its step.
  float y = _content->AnchoredPosition().y;
  // The step must be passed, not just reached: with steps of 100 from 0, y = 100 counts nothing
  // and y = 101 counts one. One call moves by one step at most, so y = 250 takes two frames to
  // count as 2.
  if (y > _currentDistance + _distanceStep) {
    _currentDistance += _distanceStep;
    ++_stepCounterId;
  } else if (y < _currentDistance - _distanceStep) {
    _currentDistance -= _distanceStep;
    --_stepCounterId;
  }
  int count = std::ssize(_objects);
  // The remainder keeps its sign, so scrolling back can leave a value from -(count - 1) to 0.
  if (count > 0) _stepCounterId %= count;
}

void Snaping::OnFrame() {
  if (!_isInitialized || !_scrollRect) return;
  UpdateId();
  int count = std::ssize(_objects);
  // Waits until the finger is off and the list is slow. `_isAnmation` starts true, so nothing
  // snaps before the first drag or tap.
  if (count == 0 || std::abs(_scrollRect->Velocity().y) >= SnapSpeed || _isdraging || _isAnmation) {
    return;
  }
  // Not cleared when the spring ends, so the list snaps once and then rests until a drag, or the
  // end of a tap's move, clears it.
  _isAnmation = true;
  _scrollRect->StopMovement();
  _selectTween.Kill();
  _selectTween =
      Tweens::AnchoredMoveY(_content, _currentDistance, SnapSeconds).Ease(Ease::OutElastic);
  // Adding `count` covers steps back: from item 0, one step back among ten gives (-1 + 0 + 10) %
  // 10 = 9.
  int chosen = (_stepCounterId + _currentId + count) % count;
  // A tap has already made its own sound, so only a drag that changed the choice clicks here.
  if (_draggedSinceSnap && chosen != _currentId && SoundController::instance) {
    SoundController::instance->OnDefaultTapSound();
  }
  _draggedSinceSnap = false;
  _currentId = chosen;
  SetSelectedObjectsInCenter(_currentId, objectType);
  // The steps are now part of `_currentId` and would be counted twice if kept. `_currentDistance`
  // stays, as the base for the next ones.
  _stepCounterId = 0;
}

void Snaping::OnBeginDrag(PointerEvent&) {
  _selectTween.Kill();
  // Lets OnFrame snap again after the finger lifts, even if the last spring was cut short.
  _isAnmation = false;
  _isdraging = true;
  _draggedSinceSnap = true;
  AppTrackZolt::Current().SendEventWithThreeParams("color_scroll");
}

void Snaping::MoveToObjectByTransform(Ref<RectTransform> target, float duration) {
  if (!_content || !target) return;
  // Holds off snapping during the move, while UpdateId goes on counting the steps passed.
  _isAnmation = true;
  _isdraging = false;
  _selectTween.Kill();
  if (_scrollRect) _scrollRect->StopMovement();
  // The content moves against the item: one at y = -600 is centred with the content at 600. When
  // the move ends, the flag is cleared and OnFrame settles on the step that was counted.
  _selectTween = Tweens::AnchoredMoveY(_content, -target->AnchoredPosition().y, duration)
                     .Ease(Ease::OutBack)
                     .OnComplete(this, [this] { _isAnmation = false; });
}

}  // namespace ColoringBook
