#pragma once

#include <string>
#include <vector>

// The groups that this device has drawn, by the base names of their tests.
namespace VelmoCore::AbTest::PrefsAbTest {

// "isNotActive" when there is none.
std::string GetAbTestVariant(const std::string& test);
void SetAbTestVariant(const std::string& test, const std::string& group);

// Whether the test has ever been drawn.
bool AbTestIsActive(const std::string& test);
void SetAbTestActive(const std::string& test);

// Whether the current pass may draw new tests.
bool CanTakeAbTest();
void SetCanTakeAbTest(bool canTake);

// Every group ever drawn.
std::vector<std::string> UsingAbTests();

}  // namespace VelmoCore::AbTest::PrefsAbTest
