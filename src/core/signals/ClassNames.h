// The names by which hashes and scene data know signals and channels.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace VelmoCore::Utils::ClassNames {

// Namespaces are joined by dots, and a nested class to its outer class by a plus sign. Run-time
// type information does not tell the two apart, so an outer class counts as one only when it is
// described or has been given to `AddOuterClass`.
std::string FullName(const std::type_info& type);
void AddOuterClass(const std::type_info& type);

// Whether `name` is the type's full name or a tail of it; dots and plus signs are alike here.
bool IsCalled(const std::type_info& type, std::string_view name);

}  // namespace VelmoCore::Utils::ClassNames
