/*
 * Edits one line of text from the keyboard while focused, and draws it through a label that slides
 * to keep the caret in view. `OnFrame` sends typed text and keys to `Type`, `Erase` and
 * `SetCaretPosition`; changes of text go through `SetTextSilently`, which ends in `Show`. Text is
 * stored as UTF-8, but the caret and the limits count decoded characters. Listeners run in the
 * midst of this and may destroy the field, hence the checks of `IsAlive`.
 */
#include "engine/canvas/controls/TextField.h"

#include "engine/base/Strings.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/device/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/pointers/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

constexpr char32_t MaskDot = U'•';
constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1.1;
// Keeps a careless paste from stalling the app.
constexpr size_t LongestText = 4096;

bool IsControl(char32_t character) {
  return character < U' ' || (character >= 0x7f && character < 0xa0);
}

}  // namespace

void TextField::CheckData() {
  if (!_label) throw std::runtime_error("a text field needs a label");
}

void TextField::SetText(std::string text) {
  std::string old = _text;
  SetTextSilently(std::move(text));
  // The listener gets a copy, which stays intact if it sets the text again.
  if (_text != old) ValueChanged(std::string(_text));
}

void TextField::SetTextSilently(std::string text) {
  std::u32string characters = DecodeUtf8(text);
  if (_characterLimit > 0) characters = characters.substr(0, _characterLimit);
  _text = EncodeUtf8(characters);
  // Brings the caret back within a shorter text, and redraws.
  SetCaretPosition(_caret);
}

void TextField::Type(std::string_view typed) {
  if (_readOnly) return;
  std::u32string text = DecodeUtf8(_text);
  size_t limit = _characterLimit > 0 ? _characterLimit : LongestText;
  int caret = _caret;
  for (char32_t character : DecodeUtf8(typed)) {
    if (text.size() >= limit) break;
    if (IsControl(character)) continue;
    Entry entry{text, caret, character};
    // The filter may replace the character, or drop it by setting it to zero.
    _filter(entry);
    if (entry.character) text.insert(caret++, 1, entry.character);
  }
  // Set before the text, because `SetText` draws the caret and then calls listeners. Typing "xy"
  // at 1 in "ab" gives "axyb" with the caret at 3, and one `ValueChanged`.
  _caret = caret;
  SetText(EncodeUtf8(text));
}

void TextField::Erase(int position) {
  std::u32string text = DecodeUtf8(_text);
  // Backspace at the start passes -1 and Delete at the end passes the length; both stop here.
  if (_readOnly || position < 0 || position >= std::ssize(text)) return;
  _caret = position;
  SetText(EncodeUtf8(text.erase(position, 1)));
}

void TextField::SetMasked(bool masked) {
  _masked = masked;
  Show();
}

void TextField::SetCaretPosition(int position) {
  _caret = Clamp(position, 0, std::ssize(DecodeUtf8(_text)));
  // Restarts the blink, so the caret is lit right after it moves.
  _blinkStart = Time::RealNow();
  Show();
}

void TextField::Focus() {
  if (!Responds()) return;
  if (auto events = EventSystem::Current()) events->Select(Object());
  OnSelected(true);
}

void TextField::Unfocus() {
  auto events = EventSystem::Current();
  if (events && events->Selected() == &Object()) events->Select({});
  if (IsAlive()) OnSelected(false);
}

void TextField::FocusNext() {
  auto fields = FindComponents<TextField>();
  std::erase_if(fields, [](const auto& each) { return !each->Responds() || each->_readOnly; });
  size_t index = std::ranges::find(fields, Ref(this)) - fields.begin();
  // This field is not in the list if it is read-only or does not respond; then the focus stays.
  if (index == fields.size()) return;
  Ref<TextField> next = fields[(index + 1) % fields.size()];
  // Without this the next field could see the same Tab in its own `OnFrame` and pass the focus on
  // again.
  next->_tabbedFrame = Time::Frame();
  next->Focus();
}

void TextField::OnSelected(bool selected) {
  selected = selected && Responds();
  // Makes repeated calls harmless, so `EditEnded` and `FocusChanged` are raised once for each
  // change.
  if (std::exchange(_isFocused, selected) == selected) return;
  if (_caretBar) _caretBar->Object().DestroyNow();
  if (selected) {
    SceneObject& bar = *SceneObject::Create("Caret", _label->Object());
    bar.AddComponent<RectTransform>();
    _caretBar = bar.AddComponent<UiImage>();
    _caretBar->SetRaycastTarget(false);
  }
  SetCaretPosition(INT32_MAX);
  if (!selected) EditEnded(std::string(_text));
  FocusChanged(selected);
}

void TextField::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // Before the focus slides the label.
  std::optional<Vec2> point = _label->GetRect().ScreenToLocal(event.position);
  Focus();
  if (_isFocused && point) SetCaretPosition(_label->Layout().CaretAt(*point));
}

void TextField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void TextField::OnDisable() {
  Selectable::OnDisable();
  Unfocus();
}

void TextField::OnFrame() {
  if (!_isFocused || _tabbedFrame == Time::Frame()) return;
  if (!IsInteractable()) return Unfocus();
  if (_caretBar) {
    // Lit for the first half of each period, 0.55 of 1.1 seconds.
    bool lit = std::fmod(Time::RealNow() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2;
    _caretBar->SetColor(lit && !_readOnly ? _label->GetColor() : Color::Clear);
  }

  // A listener may have destroyed the field, or taken the keyboard from it.
  auto typed = [&](Key key) { return IsAlive() && _isFocused && Input::WasKeyTyped(key); };
  if (!Input::TypedText().empty()) Type(Input::TypedText());
  if (typed(Key::Paste)) Type(Clipboard::Text());
  if (typed(Key::Backspace)) Erase(_caret - 1);
  if (typed(Key::Delete)) Erase(_caret);
  if (typed(Key::Left)) SetCaretPosition(_caret - 1);
  if (typed(Key::Right)) SetCaretPosition(_caret + 1);
  if (typed(Key::Home)) SetCaretPosition(0);
  if (typed(Key::End)) SetCaretPosition(INT32_MAX);
  if (typed(Key::Tab)) FocusNext();
  if (typed(Key::Enter)) {
    Submitted(std::string(_text));
    if (IsAlive()) Unfocus();
  }
}

void TextField::Show() {
  if (_placeholder) _placeholder->SetEnabled(_text.empty());
  if (!_label) return;
  _label->SetTags(false);
  _label->SetWrap(false);
  // One dot for each character, so caret positions hold for the masked text too.
  _label->SetText(_masked ? EncodeUtf8(std::u32string(DecodeUtf8(_text).size(), MaskDot)) : _text);

  // Measured after the label has its new text. Without focus the start of the text is brought into
  // view.
  Rect caret = _label->Layout().Caret(_isFocused ? _caret : 0);
  SlideLabel(caret);
  if (!_caretBar) return;
  // The bar is a child of the label, so it moves along when the label slides.
  Vec2 low = caret.Min() - _label->GetRect().LocalRect().Center();
  _caretBar->GetRect().SetOffsets(low, low + Vec2(CaretWidth, caret.height));
}

// As little as shows the caret, and never so far that room is wasted at the other end.
void TextField::SlideLabel(const Rect& caret) {
  RectTransform& rect = _label->GetRect();
  Rect box = rect.LocalRect(), text = _label->Layout().Area();
  float right = box.Max().x - CaretWidth;
  // Starts from the current slide and first removes wasted room, then fits the caret, which
  // therefore wins. With a box from 0 to 100 and text from 0 to 150, the slide may be -52 to 0; a
  // caret at 120 then needs -22 or less, so a slide of 0 becomes -22.
  float slide = Clamp(_slide, std::min(right - text.Max().x, 0.f), std::max(box.x - text.x, 0.f));
  slide = Clamp(slide, box.x - caret.x, right - caret.x);
  if (box.width <= CaretWidth) slide = 0;
  // Only the difference is added, which keeps the position that the label had before any slide as
  // its base.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(slide - _slide, 0));
  _slide = slide;
}

}  // namespace engine
