/*
 * Stores and reads the player's choices and the painted marks through AutoPrefsProxy. A tile's
 * SelectCollection saves two indices; PrefsGameplayIdHolder::Setup reads them back and must run
 * before its other methods, which use the collection found there. Both build the mark's name with
 * PaintedMarkName, and a PrefsFilter given that name reads or writes the mark. The mode is chosen
 * in the same way, by an index under one key.
 */
#include "games/coloring/menu/Progress.h"

#include "core/storage/AutoPrefs.h"

namespace Coloring {

static AutoPrefsProxy& Prefs() { return *AutoPrefsProxy::Instance; }

bool PrefsFilter::IsPermitted() { return _prefName && Prefs().GetPrefData<bool>(*_prefName); }

void PrefsFilter::SetCondition(bool condition) {
  // Without a name nothing is stored.
  if (_prefName) Prefs().SavePrefData(*_prefName, condition);
}

std::string PaintedMarkName(const PrefsKeySelector& format, const ConfigAsset& collection,
                            const ConfigAsset& picture) {
  std::string name = format.SelectedKey();
  std::string both = collection.Name() + "_" + picture.Name();
  // A format "done_{0}" with collection "Pets" and picture "Cat" gives "done_Pets_Cat". Only the
  // first placeholder is filled; a key without one comes back unchanged, the same for every
  // picture.
  if (size_t at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, both);
  return name;
}

std::string SelectCollection::GetName() const {
  const tasks::TaskDataCollection& collection =
      *_coloringCollectionHolder->TaskDataCollections().at(_selectedCollection);
  // The index counts in TaskDatas here but in GetTasks in PrefsGameplayIdHolder, so both must keep
  // one order for the names to agree. An index past the end throws from at().
  return PaintedMarkName(_paintFormatKey, collection, *collection.TaskDatas().at(_selectedPaint));
}

std::string SelectCollection::SelectedCollectionName() const {
  return _coloringCollectionHolder->TaskDataCollections().at(_selectedCollection)->Name();
}

std::string SelectCollection::SelectedPaintName() const {
  const tasks::TaskDataCollection& collection =
      *_coloringCollectionHolder->TaskDataCollections().at(_selectedCollection);
  return collection.TaskDatas().at(_selectedPaint)->Name();
}

void SelectCollection::DoAction() {
  if (blocker) return;
  // These keys must be the ones the collection holder gives, because the picture screen reads the
  // choice through that holder.
  Prefs().SavePrefData(_collectionIDKey.SelectedKey(), _selectedCollection);
  Prefs().SavePrefData(_paintIDKey.SelectedKey(), _selectedPaint);
}

void PaintingConditionPrefsSetter::Set() {
  _prefsFilter = GetComponent<PrefsFilter>();
  // The filter sits on this object, the picture's choice on its parent. DoAction uses both
  // unchecked.
  if (Ref<SceneObject> parent = Object().Parent()) {
    _selectCollection = parent->GetComponent<SelectCollection>();
  }
}

void PrefsGameplayIdHolder::Setup() {
  const auto& collections = _coloringCollectionHolder->TaskDataCollections();
  // The collection comes first, as its task count is the size given for the picture's index.
  _collectionId = StoredIndex(_coloringCollectionHolder->CollectionIdKey(), collections.size());
  _collection = collections[_collectionId].get();
  _tasks = collections[_collectionId]->GetTasks();
  _paintId = StoredIndex(_coloringCollectionHolder->PaintIdKey(), _tasks.size());
}

std::string PrefsGameplayIdHolder::GetName() const {
  return PaintedMarkName(_paintFormatKey, *_collection, *_tasks.at(_paintId));
}

void PrefsGameplayIdHolder::SetNextId() {
  // Of three pictures, index 2 goes to 3 and so back to 0. The comparison is between signed and
  // unsigned, hence cmp_greater_equal.
  if (std::cmp_greater_equal(++_paintId, _tasks.size())) _paintId = 0;
  Prefs().SavePrefData(_coloringCollectionHolder->PaintIdKey().SelectedKey(), _paintId);
}

void MultipleFloatPrefsSetter::SetValue(float value) {
  for (const PrefsKeySelector& key : _prefsKeySelectors) {
    // Stored as a double, the type ScrollPositionHolder also uses for its number.
    Prefs().SavePrefData(key.SelectedKey(), static_cast<double>(value));
  }
}

bool FreePaintFilter::IsPermitted() {
  const auto& collections = _coloringCollectionHolder->TaskDataCollections();
  int collection = StoredIndex(_coloringCollectionHolder->CollectionIdKey(), collections.size());
  if (collection != _selectedCollection) return false;
  size_t count = collections[collection]->GetTasks().size();
  size_t next = StoredIndex(_coloringCollectionHolder->PaintIdKey(), count) + 1;
  // Wraps as SetNextId does: of five pictures, index 1 asks about 2 and index 4 about 0. Nothing
  // is stored here.
  return std::ranges::count(_freePaints, next < count ? next : 0) > 0;
}

void ColoringSelectStrategy::DoAction() {
  // ActivateStrategyButton reads the mode by its own selector, which must lead to this same key.
  Prefs().SavePrefData(_strategyCollection->StrategyIdKey(), _selectedStrategy);
}

void ColoringSelectStrategy::SetStrategyNames() {
  _strategyNames.clear();
  if (!_strategyCollection) return;
  const std::vector<ColoringStrategyData>& patterns = _strategyCollection->GameStrategyPatterns();
  for (size_t index = 0; index < patterns.size(); ++index) {
    const ColoringStrategyData& pattern = patterns[index];
    // A strategy that is missing or is no Owner gets an empty kind in its label but keeps its
    // place, so that values still match the indices.
    auto* strategy = dynamic_cast<const Owner*>(pattern.exerciseStrategy.get());
    const auto& starts = pattern.paintColorButtonStartValueOccurenceData;
    _strategyNames.push_back(
        {fmt::format("{}: {} - {}", index, strategy ? Types::Of(*strategy).name : "",
                     starts ? starts->ValuesData().Name() : ""),
         static_cast<int>(index)});
  }
}

void ActivateStrategyButton::SelectButton() {
  int stored = Prefs().GetPrefData<int>(_strategyIdKey.SelectedKey());
  for (size_t button = 0; button < _coloringSelectStrategies.size(); ++button) {
    // Buttons and sortings are paired by place; a button without a sorting is passed over. The
    // loop goes on after a match, so all buttons of the stored mode are raised.
    if (_coloringSelectStrategies[button]->SelectedStrategy() == stored &&
        button < _rendererSortings.size() && _rendererSortings[button]) {
      _rendererSortings[button]->SetOrder(_targetLayer);
    }
  }
}

}  // namespace Coloring
