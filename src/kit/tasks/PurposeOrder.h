// The purposes that tasks share, and the rules by which a task's reports count against its
// purposes.
#pragma once

#include "kit/tasks/TaskData.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule::inline Data {

// Met by a report whose identifiers share a value with the expected ones.
class MatchByIdentifiers : public TaskPurpose {
 public:
  bool Passed(Ref<ITaskPurposeData> data) override {
    return _correctlyData.Compare(data->GetData<IObjectIdentifier>().Identifiers());
  }

 private:
  IdentifiersData _correctlyData;

  ENGINE_TYPE(MatchByIdentifiers, TaskPurpose, Fields(_correctlyData));
};

// Counts the reports that count; the task is done after as many as it has purposes.
class CountedPurposeOrderModifier : public PurposeOrderModifier {
 public:
  void SetValue(Ref<TaskActionPurposeCollection> collection) override {
    _collection = collection;
    _passedCount = 0;
  }
  bool IsPassed() override {
    return std::cmp_greater_equal(_passedCount, _collection->TaskActionPurposes().size());
  }

 protected:
  TaskPurpose& PurposeAt(int index) const;

  Ref<TaskActionPurposeCollection> _collection;
  int _passedCount = 0;

 private:
  ENGINE_TYPE(CountedPurposeOrderModifier, PurposeOrderModifier);
};

// Any purpose, in any order, as often as it likes.
class DefaultPurposeOrderModifier : public CountedPurposeOrderModifier {
 public:
  bool CheckPurpose(Ref<ITaskPurposeData> data) override;

 private:
  ENGINE_TYPE(DefaultPurposeOrderModifier, CountedPurposeOrderModifier);
};

// The first right action ends the task.
class AnyCompletedPurposeOrderModifier : public PurposeOrderModifier {
 public:
  void SetValue(Ref<TaskActionPurposeCollection> collection) override {
    _collection = collection;
    _passed = false;
  }
  bool CheckPurpose(Ref<ITaskPurposeData> data) override;
  bool IsPassed() override { return _passed; }

 private:
  Ref<TaskActionPurposeCollection> _collection;
  bool _passed = false;

  ENGINE_TYPE(AnyCompletedPurposeOrderModifier, PurposeOrderModifier);
};

// The purposes in their order.
class SequencedPurposeOrderModifier : public CountedPurposeOrderModifier {
 public:
  bool CheckPurpose(Ref<ITaskPurposeData> data) override;

 private:
  ENGINE_TYPE(SequencedPurposeOrderModifier, CountedPurposeOrderModifier);
};

// The purposes in their order, in rounds, until more than `repeatCount` have been met: the task is
// done after the smallest multiple of the purposes' number above it. -1 repeats for ever.
class RepeatableSequencedPurposeOrderModifier : public CountedPurposeOrderModifier {
 public:
  void SetValue(Ref<TaskActionPurposeCollection> collection) override {
    CountedPurposeOrderModifier::SetValue(collection);
    _taskRepeatedCount = 0;
  }
  // Without a purpose to ask, answers no.
  bool CheckPurpose(Ref<ITaskPurposeData> data) override;
  void SetRepeatCount(int count) { _repeatCount = count; }

 private:
  int _repeatCount = -1;
  int _taskRepeatedCount = 0;

  ENGINE_TYPE(RepeatableSequencedPurposeOrderModifier, CountedPurposeOrderModifier,
              Fields((_repeatCount, AtLeast(-1))), Operations(SetRepeatCount));
};

// Ignores the purposes: right is whatever identifiers it was last given, in the same order.
class DynamicPurposeOrderModifier : public CountedPurposeOrderModifier,
                                    public kit::IValueSetter<Ref<IObjectIdentifier>> {
 public:
  using CountedPurposeOrderModifier::SetValue;
  void SetValue(Ref<IObjectIdentifier> correct) override { _correctIdentifier = correct; }
  Ref<IObjectIdentifier> GetCorrectId() const { return _correctIdentifier; }
  bool CheckPurpose(Ref<ITaskPurposeData> data) override;

 private:
  Ref<IObjectIdentifier> _correctIdentifier;

  ENGINE_TYPE(DynamicPurposeOrderModifier, CountedPurposeOrderModifier);
};

}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule::inline Data
