#pragma once

#include <string>

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/graphics/Text.h"

namespace engine {

// One line of text to type into. It has the keyboard from a press on it until Enter, or a press
// elsewhere; Tab goes on to the next field.
//
// `label` shows the text, and slides sideways to keep the caret in its place, so its parent should
// have a `RectMask`. `placeholder` shows while there is no text.
class TextField : public Selectable, public SelectionHandler {
 public:
  // A character that is about to be typed or pasted.
  struct Entry {
    const std::u32string& text;
    int position;
    // The filter may change it, or refuse it by setting it to 0.
    char32_t character;
  };

  const std::string& GetText() const { return _text; }
  // Only the character limit applies to these.
  void SetText(std::string text);
  void SetTextSilently(std::string text);
  // Puts text in at the caret, as if it were typed.
  void Type(std::string_view text);
  void SetFilter(Callback<Entry&> filter) { _filter = std::move(filter); }

  // Whether it shows a dot for each character.
  bool IsMasked() const { return _masked; }
  void SetMasked(bool masked);
  bool IsReadOnly() const { return _readOnly; }
  void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
  // 0 for none.
  void SetCharacterLimit(int limit) { _characterLimit = limit; }
  Ref<Text> Label() const { return _label; }
  Ref<Graphic> Placeholder() const { return _placeholder; }

  bool IsFocused() const { return _isFocused; }
  void Focus();
  void Unfocus();
  // In characters.
  int CaretPosition() const { return _caret; }
  void SetCaretPosition(int position);

  void OnPointerDown(PointerEvent& event) override;
  void OnSelected(bool selected) override;
  void CheckData() override;

  Event<const std::string&> ValueChanged;
  // On Enter; and after that, whenever it loses the keyboard.
  Event<const std::string&> Submitted, EditEnded;
  Event<bool> FocusChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFrame() override;
  void OnRectChanged() override { Show(); }
  void Erase(int position);
  void FocusNext();
  void Show();
  void SlideLabel(const Rect& caret);

  std::string _text;
  Ref<Text> _label;
  Ref<Graphic> _placeholder;
  bool _masked = false, _readOnly = false;
  int _characterLimit = 0;
  Callback<Entry&> _filter;

  bool _isFocused = false;
  int _caret = 0;
  // Exists while it has the keyboard.
  Ref<Graphic> _caretBar;
  double _blinkStart = 0;
  float _slide = 0;
  // The frame in which Tab led here, whose keys belong to the field before.
  int64_t _tabbedFrame = 0;

  ENGINE_COMPONENT(TextField, Selectable,
                   Fields(_text, _label, _placeholder, _masked, _readOnly, _characterLimit,
                          ValueChanged, Submitted, EditEnded, FocusChanged),
                   Operations(SetText, SetMasked, Focus, Unfocus));
};

}  // namespace engine
