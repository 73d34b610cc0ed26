// What the game keeps between pictures and between runs: the chosen collection and picture, the
// chosen mode, and a mark for each picture that has been painted. The menu writes the choice and
// the picture screen reads it; both name a picture's mark alike, so the menu shows it painted.
#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "games/coloring/model/Collections.h"
#include "games/coloring/model/Strategies.h"
#include "kit/actions/Actions.h"
#include "kit/rendering/SortingChanger.h"

namespace Coloring {

// Permits when the mark of its name is set.
class PrefsFilter : public Component, public kit::IFilterBehaviour {
 public:
  // No without a name.
  bool IsPermitted() override;
  void CachePrefNameByString(std::string name) { _prefName = std::move(name); }
  void SetCondition(bool condition);

 private:
  std::optional<std::string> _prefName;

  ENGINE_COMPONENT(PrefsFilter, Component, Operations(CachePrefNameByString, SetCondition));
};

// Names a filter by one of the keys.
class PrefsKeySetter : public Component {
 public:
  void SetPrefsNameByKey() { _prefsFilter->CachePrefNameByString(_prefsKeySelector.SelectedKey()); }

 private:
  PrefsKeySelector _prefsKeySelector;
  Ref<PrefsFilter> _prefsFilter;

  ENGINE_COMPONENT(PrefsKeySetter, Component, Fields(_prefsKeySelector, _prefsFilter),
                   Operations(SetPrefsNameByKey));
};

// The mark's name of a picture: the format key with "collection_picture" for its placeholder.
struct IPaintIdHolder {
  virtual ~IPaintIdHolder() = default;
  virtual std::string GetName() const = 0;
};

std::string PaintedMarkName(const PrefsKeySelector& format, const ConfigAsset& collection,
                            const ConfigAsset& picture);

// A menu tile's picture: a tap stores it as the choice.
class SelectCollection : public Component, public kit::IAction, public IPaintIdHolder {
 public:
  void DoAction() override;
  std::string GetName() const override;
  int SelectedCollection() const { return _selectedCollection; }
  int SelectedPaint() const { return _selectedPaint; }
  // The names of the collection's asset and of the picture's.
  std::string SelectedCollectionName() const;
  std::string SelectedPaintName() const;

  bool blocker = false;

 private:
  kit::Config<ColoringCollectionHolder> _coloringCollectionHolder;
  int _selectedCollection = 0, _selectedPaint = 0;
  PrefsKeySelector _collectionIDKey, _paintIDKey, _paintFormatKey;

  ENGINE_COMPONENT(SelectCollection, Component,
                   Fields(blocker, _coloringCollectionHolder, (_selectedCollection, AtLeast(0)),
                          (_selectedPaint, AtLeast(0)), _collectionIDKey, _paintIDKey,
                          _paintFormatKey),
                   Operations(DoAction));
};

// Names the tile's filter by the tile's picture.
class PaintingConditionPrefsSetter : public Component, public kit::IAction {
 public:
  void Set();
  void DoAction() override { _prefsFilter->CachePrefNameByString(_selectCollection->GetName()); }

 private:
  void OnCreate() override { Set(); }

  Ref<PrefsFilter> _prefsFilter;
  Ref<SelectCollection> _selectCollection;

  ENGINE_COMPONENT(PaintingConditionPrefsSetter, Component, Operations(Set, DoAction));
};

// The picture in hand on the picture screen, read from the choice.
class PrefsGameplayIdHolder : public Component, public IPaintIdHolder {
 public:
  void Setup();
  std::string GetName() const override;
  // The next picture of the collection, after the last the first.
  void SetNextId();

 private:
  kit::Config<ColoringCollectionHolder> _coloringCollectionHolder;
  PrefsKeySelector _paintFormatKey;
  int _collectionId = 0, _paintId = 0;
  const tasks::TaskDataCollection* _collection = nullptr;
  tasks::TaskList _tasks;

  ENGINE_COMPONENT(PrefsGameplayIdHolder, Component,
                   Fields(_coloringCollectionHolder, _paintFormatKey),
                   Operations(Setup, SetNextId));
};

// Names its filter by the picture in hand.
class PrefsGameplayIdSetter : public Component, public kit::IAction {
 public:
  void DoAction() override {
    _prefsFilter->CachePrefNameByString(_prefsGameplayIdHolder->GetName());
  }

 private:
  Ref<PrefsFilter> _prefsFilter;
  Ref<PrefsGameplayIdHolder> _prefsGameplayIdHolder;

  ENGINE_COMPONENT(PrefsGameplayIdSetter, Component, Fields(_prefsFilter, _prefsGameplayIdHolder),
                   Operations(DoAction));
};

// Stores a number under each of its keys.
class MultipleFloatPrefsSetter : public Component, public kit::IValueSetter<float> {
 public:
  void SetValue(float value) override;

 private:
  std::vector<PrefsKeySelector> _prefsKeySelectors;

  ENGINE_COMPONENT(MultipleFloatPrefsSetter, Component, Fields(_prefsKeySelectors),
                   Operations(SetValue));
};

// Whether the picture after the one in hand is free, in its collection.
class FreePaintFilter : public Component, public kit::IFilterBehaviour {
 public:
  bool IsPermitted() override;

 private:
  kit::Config<ColoringCollectionHolder> _coloringCollectionHolder;
  int _selectedCollection = 0;
  std::vector<int> _freePaints;

  ENGINE_COMPONENT(FreePaintFilter, Component,
                   Fields(_coloringCollectionHolder, _selectedCollection, _freePaints));
};

// One mode as a person picking it reads it: "1: ExerciseStrategy - Numbers".
struct StrategyName {
  std::string label;
  int value = 0;

  bool operator==(const StrategyName&) const = default;
  ENGINE_RECORD(StrategyName, Fields(label, value));
};

// A mode button: a tap stores its mode.
class ColoringSelectStrategy : public Component, public kit::IAction {
 public:
  void DoAction() override;
  int SelectedStrategy() const { return _selectedStrategy; }
  const std::vector<StrategyName>& StrategyNames() const { return _strategyNames; }
  // Names every mode of the collection anew: its place, its kind of exercise and its values.
  void SetStrategyNames();

 private:
  void OnCreate() override { SetStrategyNames(); }

  kit::Config<ColoringStrategyCollection> _strategyCollection;
  int _selectedStrategy = 0;
  std::vector<StrategyName> _strategyNames;

  ENGINE_COMPONENT(ColoringSelectStrategy, Component,
                   Fields(_strategyCollection, (_selectedStrategy, AtLeast(0))),
                   Operations(DoAction, SetStrategyNames));
};

// Raises the button of the stored mode. It raises only; a tap lowers the others first.
class ActivateStrategyButton : public Component {
 public:
  void SelectButton();

 private:
  PrefsKeySelector _strategyIdKey;
  std::vector<Ref<ColoringSelectStrategy>> _coloringSelectStrategies;
  std::vector<Ref<kit::IRendererSorting>> _rendererSortings;
  int _targetLayer = 35;

  ENGINE_COMPONENT(ActivateStrategyButton, Component,
                   Fields(_strategyIdKey, _coloringSelectStrategies, _rendererSortings,
                          _targetLayer),
                   Operations(SelectButton));
};

}  // namespace Coloring
