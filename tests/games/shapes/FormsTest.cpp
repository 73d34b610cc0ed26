/*
 * Opens and closes forms through the form manager and checks their order numbers, the top form,
 * the pool of closed forms and the focus. SetUp loads one scene of inactive templates, and the
 * tests open copies of them by name under "UI". DiaryForm writes its callbacks into one list
 * shared by its instances, so a test clears the list right before the steps whose callbacks it
 * compares. Children of "UI" are counted after a short run, which gives destroyed objects time to
 * go.
 */
#include "games/shapes/FormsFixture.h"

namespace Shapes {
namespace {

// Writes down what it hears, in order.
class DiaryForm : public Form {
 public:
  // Static, so that the callbacks of several forms land in one list and their order across forms
  // can be compared. It outlives a test, hence the clearing in SetUp.
  static inline std::vector<std::string> diary;

 private:
  void Note(const char* what) { diary.push_back(Object().Name() + " " + what); }
  void OnActivate() override { Note("activate"); }
  void OnDeactivate() override { Note("deactivate"); }
  void OnShow() override { Note("show"); }
  void OnHide() override { Note("hide"); }
  void GotTop() override { Note("got top"); }
  void LostTop() override { Note("lost top"); }
  void OnExpose() override {
    Form::OnExpose();
    Note("expose");
  }
  void OnDispose() override {
    Form::OnDispose();
    Note("dispose");
  }

  ENGINE_COMPONENT(DiaryForm, Form);
};

// A second form type, so that a typed call can ask an object for a form it does not have.
class OtherForm : public Form {
  ENGINE_COMPONENT(OtherForm, Form);
};

class FormsTest : public FormsFixture {
 protected:
  void SetUp() override {
    DiaryForm::diary.clear();
    LoadForms(R"(
      - name: Templates
        active: false
        children:
          - {name: A, components: [Canvas, DiaryForm: {mType: Basic}]}
          - {name: B, components: [Canvas, DiaryForm: {mType: Dialog}]}
          - {name: C, components: [Canvas, DiaryForm]}
          - {name: Once, components: [Canvas, DiaryForm: {mAutoDestroy: true}]}
          - {name: Plain, components: [DiaryForm]}
          - name: Other
            components: [Canvas, OtherForm]
            children: [{name: Field}]
      - {name: Input, components: [EventSystem]}
    )");
  }
  // For open forms only: Get gives null for a closed one and the result is used unchecked.
  int OrderOf(const std::string& name) const {
    return manager->Get<Form>(name)->GetCanvas()->Order();
  }
};

TEST_F(FormsTest, FormsAreNumberedFromTheBottomAndTheTopHearsWhenItIsTopAgain) {
  ASSERT_TRUE(manager->Activate("A"));
  ASSERT_TRUE(manager->Activate("B"));
  ASSERT_TRUE(manager->Activate("C"));
  EXPECT_EQ(OrderOf("A"), 0);
  EXPECT_EQ(OrderOf("B"), 1);
  EXPECT_EQ(OrderOf("C"), 2);
  EXPECT_EQ(Get("UI/C").Parent()->Name(), "UI");

  DiaryForm::diary.clear();
  // Closing the middle form leaves no gap in the numbers: C moves from 2 to 1 and A stays at 0.
  EXPECT_TRUE(manager->Deactivate("B"));
  EXPECT_EQ(OrderOf("A"), 0);
  EXPECT_EQ(OrderOf("C"), 1);
  // B is told that it lost the top although C stood above it, and C hears that it is top again.
  // Both notes come before B hides.
  EXPECT_EQ(DiaryForm::diary, (std::vector<std::string>{"B lost top", "C got top", "B hide",
                                                        "B deactivate", "B dispose"}));
  EXPECT_FALSE(manager->Deactivate("B"));
}

TEST_F(FormsTest, TheTopKindsSkipFormsOfOtherTypes) {
  manager->Activate("A");
  manager->Activate("B");
  manager->Activate("C");
  // C sets no mType and is the top of all, but the two narrower queries look past it. B, a Dialog,
  // answers both; once it closes, the Basic A is the top normal form and no dialog is left.
  EXPECT_EQ(manager->TopForm(), manager->Get<Form>("C"));
  EXPECT_EQ(manager->TopNormalForm(), manager->Get<Form>("B"));
  EXPECT_EQ(manager->TopDialogForm(), manager->Get<Form>("B"));
  manager->Deactivate("B");
  EXPECT_EQ(manager->TopNormalForm(), manager->Get<Form>("A"));
  EXPECT_EQ(manager->TopDialogForm(), nullptr);
}

TEST_F(FormsTest, AnActiveNameIsRefusedAndTakesNoHandlers) {
  int before = 0, after = 0;
  Form::Handler countBefore{&Get("Input"), [&](Form&) { ++before; }};
  Form::Handler countAfter{&Get("Input"), [&](Form&) { ++after; }};
  ASSERT_TRUE(manager->Activate("A", countBefore, countAfter));
  EXPECT_EQ(before, 1);
  // The refused call must not keep its handlers. If it did, the close that follows would raise
  // after to 2.
  EXPECT_EQ(manager->Activate("A", countBefore, countAfter), nullptr);
  manager->Deactivate("A");
  EXPECT_EQ(after, 1);

  // Handlers run once: the next opening without them hears nothing of them.
  ASSERT_TRUE(manager->Activate("A"));
  manager->Deactivate("A");
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
}

TEST_F(FormsTest, AClosedFormWaitsInThePoolAndComesBackExposed) {
  Form* first = manager->Activate("A");
  manager->Deactivate("A");
  EXPECT_TRUE(manager->IsFormInCache("A"));
  EXPECT_FALSE(Get("UI/A").IsActiveSelf());
  EXPECT_TRUE(first->Disposed());

  // Cleared here so that the list holds the reopening alone, without the first opening and its
  // close.
  DiaryForm::diary.clear();
  Form* again = manager->Activate("A");
  EXPECT_EQ(again, first);
  EXPECT_FALSE(again->Disposed());
  EXPECT_FALSE(manager->IsFormInCache("A"));
  EXPECT_EQ(DiaryForm::diary,
            (std::vector<std::string>{"A expose", "A activate", "A show", "A got top"}));

  manager->Deactivate("A");
  manager->ClearPool();
  // The objects leave the scene a moment after ClearPool, so the children are counted after a
  // short run.
  RunFor(0.02f);
  EXPECT_FALSE(manager->IsFormInCache("A"));
  EXPECT_EQ(Get("UI").Children().size(), 0u);
}

TEST_F(FormsTest, OnlyOneObjectANameWaitsAndAnAutoDestroyedOneNever) {
  manager->Activate("Once");
  manager->Deactivate("Once");
  EXPECT_FALSE(manager->IsFormInCache("Once"));

  // A second "A" made while the first waits is destroyed on closing.
  manager->Activate("A");
  manager->Deactivate("A");
  manager->Activate("A");
  manager->Deactivate("A");
  EXPECT_EQ(manager->Get("A"), nullptr);
  RunFor(0.02f);
  // The one child is A: its second opening took the waiting object back out of the pool, and Once
  // was destroyed on closing.
  EXPECT_EQ(Get("UI").Children().size(), 1u);
}

TEST_F(FormsTest, WhatCannotBeAFormIsRefused) {
  EXPECT_EQ(manager->Activate("Missing"), nullptr);
  // No canvas to number.
  EXPECT_EQ(manager->Activate("Plain"), nullptr);
  EXPECT_EQ(manager->Activate<DiaryForm>("Other"), nullptr);
  // The refusal above leaves nothing open under this name, so the same template still opens for
  // its own type.
  EXPECT_NE(manager->Activate<OtherForm>("Other"), nullptr);
  EXPECT_EQ(manager->Get<OtherForm>(), manager->Get<OtherForm>("Other"));
}

TEST_F(FormsTest, ClosingTheFocusedFormClearsTheFocus) {
  manager->Activate("A");
  manager->Activate<OtherForm>("Other");
  // Field is a child of the form's object, so FocusForm has to find the form that holds the
  // focused object.
  manager->SetFocusObject(&Get("UI/Other/Field"));
  EXPECT_EQ(manager->FocusForm(), manager->Get<Form>("Other"));
  manager->Deactivate("A");
  EXPECT_TRUE(manager->FocusObject());
  manager->Deactivate("Other");
  EXPECT_FALSE(manager->FocusObject());
}

TEST_F(FormsTest, AFormDestroyedWhileItShowsLeavesTheStack) {
  manager->Activate("A");
  manager->Activate("B");
  DiaryForm::diary.clear();
  // Destroyed without Deactivate, so the manager has to drop the form by itself: A becomes the top
  // and the dead object must not wait in the pool.
  Get("UI/B").DestroyNow();
  EXPECT_EQ(manager->TopForm(), manager->Get<Form>("A"));
  EXPECT_FALSE(manager->IsFormInCache("B"));
  EXPECT_EQ(OrderOf("A"), 0);
  EXPECT_EQ(DiaryForm::diary.front(), "B lost top");
}

}  // namespace
}  // namespace Shapes
