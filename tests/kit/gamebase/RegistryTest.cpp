/*
 * Checks a registry that finds instances by class and name, along with a range of whole numbers
 * and a parser for the number at the end of a text. The registry is shared by the whole program,
 * so entries left by one test would reach the next; the fixture calls Init after each test to
 * prevent that. Resolve gives back the address of the very object that was added.
 */
#include "kit/gamebase/IoC.h"
#include "kit/gamebase/RangeI.h"
#include "kit/gamebase/Utils.h"
#include "support/EngineTest.h"

using namespace GameBase;

namespace {

// The virtual destructor makes the class polymorphic, so the actual class of an object can be told
// through a base reference.
struct Service {
  virtual ~Service() = default;
};
struct Special : Service {};

class Marker : public Component {
  ENGINE_COMPONENT(Marker, Component);
};

class RegistryTest : public EngineTest {
 protected:
  ~RegistryTest() override { IoC::Init(); }
};

TEST_F(RegistryTest, FindsAnInstanceOnlyByItsOwnClassAndName) {
  Special special;
  Service* asBase = &special;
  // The reference is to Service, but the entry goes under Special, the object's actual class.
  ASSERT_TRUE(IoC::AddInstance(*asBase));

  Service* base = nullptr;
  Special* found = nullptr;
  EXPECT_FALSE(IoC::TryResolve(base));
  EXPECT_FALSE(IoC::TryResolve(found, "Sfx"));
  EXPECT_TRUE(IoC::TryResolve(found));
  EXPECT_EQ(found, &special);
}

TEST_F(RegistryTest, KeepsTheFirstOfTwoUnderOneName) {
  Special first, second;
  EXPECT_TRUE(IoC::AddInstance(first));
  EXPECT_FALSE(IoC::AddInstance(second));
  EXPECT_TRUE(IoC::AddInstance(second, "Voice"));
  EXPECT_EQ(IoC::Resolve<Special>(), &first);
  EXPECT_EQ(IoC::Resolve<Special>("Voice"), &second);

  EXPECT_FALSE(IoC::RemoveInstance(typeid(Service)));
  // The class and name select the entry, not the address: this removes first, which holds the
  // empty name.
  EXPECT_TRUE(IoC::RemoveInstance(&second, ""));
  EXPECT_EQ(IoC::Resolve<Special>(), nullptr);
  EXPECT_TRUE(IoC::AddInstance(second));
}

TEST_F(RegistryTest, ForgetsADestroyedComponentAndStartsEmptyAfterInit) {
  LoadYaml("- {name: A, components: [Marker]}\n- {name: B, components: [Marker]}");
  Marker& a = Get<Marker>("A");
  Special service;
  IoC::AddInstance(a);
  IoC::AddInstance(service);
  EXPECT_EQ(IoC::Singleton().GetAllItem().size(), 2u);

  // The entry goes with its component, which frees the place for the one on B.
  Get("A").DestroyNow();
  EXPECT_EQ(IoC::Resolve<Marker>(), nullptr);
  EXPECT_EQ(IoC::Singleton().GetAllItem().size(), 1u);
  EXPECT_TRUE(IoC::AddInstance(Get<Marker>("B")));

  IoC::Init();
  EXPECT_EQ(IoC::Resolve<Special>(), nullptr);
  EXPECT_TRUE(IoC::Singleton().GetAllItem().empty());
}

TEST(RangeTest, HoldsBothEndsOnceNormalised) {
  RangeI range(5, 2);
  // No number is at least 5 and at most 2, so a reversed range holds nothing until its ends are
  // swapped.
  EXPECT_FALSE(range.Contains(3));
  range.Normolize();
  EXPECT_EQ(range, RangeI(2, 5));
  EXPECT_TRUE(range.Contains(2) && range.Contains(5) && !range.Contains(6));
  EXPECT_EQ(RangeI(-3, -1).ToString(), "-3--1");
  // The length is added to the start: 10 + 5 = 15.
  EXPECT_EQ(RangeI::FromLength(10, 5), RangeI(10, 15));
  EXPECT_EQ(RangeI(4, 4).GetValue(), 4);
  // An upper end raised by one would overflow here.
  EXPECT_EQ(RangeI(INT32_MAX, INT32_MAX).GetValue(), INT32_MAX);
}

TEST(UtilsTest, ParsesTheNumberThatEndsAText) {
  struct Case {
    std::string_view text;
    bool parsed;
    int32_t value;
  };
  // Only the digits at the end count, so the minus in a-7 is no sign. 99999999999 does not fit an
  // int32_t and fails. A failure also sets the value to 0, which the initial -1 makes visible.
  for (auto [text, parsed, value] :
       {Case{"item12", true, 12}, Case{"12", true, 12}, Case{"item", false, 0}, Case{"", false, 0},
        Case{"rec99999999999", false, 0}, Case{"a-7", true, 7}}) {
    int32_t read = -1;
    EXPECT_EQ(Utils::TryParseEnd(text, read), parsed) << text;
    EXPECT_EQ(read, value) << text;
  }
}

}  // namespace
