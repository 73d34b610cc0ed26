/*
 * Tests a report against the purposes and, when it is right, advances the state that `IsPassed`
 * reads. `SetValue` has to come first, as it gives the collection and clears the progress.
 */
#include "kit/tasks/PurposeOrder.h"

#include <algorithm>

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule::inline Data {

TaskPurpose& CountedPurposeOrderModifier::PurposeAt(int index) const {
  TaskPurpose* purpose = _collection->TaskActionPurposes().at(index).GetTaskPurpose();
  if (!purpose) EmptyReference::Throw(typeid(TaskPurpose*));
  return *purpose;
}

bool DefaultPurposeOrderModifier::CheckPurpose(Ref<ITaskPurposeData> data) {
  for (int index = 0; std::cmp_less(index, _collection->TaskActionPurposes().size()); ++index) {
    // Leaves at the first match, so a report counts once even when it meets several purposes.
    if (PurposeAt(index).Passed(data)) return ++_passedCount, true;
  }
  return false;
}

bool AnyCompletedPurposeOrderModifier::CheckPurpose(Ref<ITaskPurposeData> data) {
  for (ActionsPurposeData& purpose : _collection->TaskActionPurposes()) {
    if (!purpose.GetTaskPurpose()) EmptyReference::Throw(typeid(TaskPurpose*));
    if ((_passed = purpose.GetTaskPurpose()->Passed(data))) return true;
  }
  return false;
}

bool SequencedPurposeOrderModifier::CheckPurpose(Ref<ITaskPurposeData> data) {
  if (!PurposeAt(_collection->CurrentIndex()).Passed(data)) return false;
  return ++_passedCount, true;
}

bool RepeatableSequencedPurposeOrderModifier::CheckPurpose(Ref<ITaskPurposeData> data) {
  if (!_collection || _collection->IsOutOfRange()) return false;
  TaskPurpose* purpose =
      _collection->TaskActionPurposes()[_collection->CurrentIndex()].GetTaskPurpose();
  if (!purpose || !purpose->Passed(data)) return false;
  ++_passedCount;
  // A round that is met starts the next, until the repeats are used up.
  if ((_repeatCount == -1 || _taskRepeatedCount < _repeatCount) && IsPassed()) _passedCount = 0;
  // Counts right reports, not rounds, and rises after the test above has used its old value. With
  // 2 purposes and a repeat count of 2, the second report resets `_passedCount` to 0, the third
  // finds 2 < 2 false, and the fourth leaves it at 2: done.
  ++_taskRepeatedCount;
  return true;
}

bool DynamicPurposeOrderModifier::CheckPurpose(Ref<ITaskPurposeData> data) {
  if (!std::ranges::equal(data->GetData<IObjectIdentifier>().Identifiers(),
                          _correctIdentifier->Identifiers())) {
    return false;
  }
  // The purposes still matter for their number: with 3 of them, 3 right reports finish the task.
  return ++_passedCount, true;
}

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule::inline Data
