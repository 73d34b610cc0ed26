// A class says once which of its members data may set and call. That description serves loading,
// copying, animation, wiring and checking. It goes last in the class, and may name private members:
//
//   ENGINE_COMPONENT(ReturningPiece, Component, Fields(_wrongSound, Returned), Operations(Return));
//   ENGINE_TYPE(RateConfiguration, ConfigAsset, Fields(_sessions));     // any other `Owner`
//   ENGINE_RECORD(Pool, Fields(tag, (sizeCount, "size")));              // a plain struct
//
// A field is any member with a `Codec`. In brackets it may be given another name in data, the range
// of numbers that it holds, or both: `(sizeCount, "size")`, `(_seconds, AtLeast(0))`; or a name
// it had before, which older data still loads by: `(_storeUrl, Formerly("shopUrl"))`. An
// operation is a method, not overloaded, with at most one parameter. Those of the base are
// inherited. A derived record is described with ENGINE_TYPE.
#pragma once

#include <bit>
#include <string_view>
#include <type_traits>

#include "engine/describe/Codec.h"

namespace engine {

template <class T>
class TypeBuilder {
 public:
  template <class Value, class Declaring>
  void Field(std::string_view name, Value Declaring::* member,
             std::optional<FieldRange> range = {}) {
    // In this compiler's ABI a pointer to a data member is its offset.
    Value T::* inWhole = member;
    info.AddField(name, ValueTypeOf<Value>, std::bit_cast<ptrdiff_t>(inWhole), range);
  }
  // Also read under an older name.
  template <class Value, class Declaring>
  void Field(std::string_view name, Value Declaring::* member, Formerly former) {
    Field(name, member);
    info.AddFormerName(former.name);
  }
  // Named otherwise in data.
  template <class Value, class Declaring>
  void Field(std::string_view, Value Declaring::* member, std::string_view name,
             std::optional<FieldRange> range = {}) {
    Field(name, member, range);
  }

  template <auto Method>
  void Operation(const char* name) {
    info.operations.push_back(Bind<Method>(name, Signature(Method)));
  }

  TypeInfo info;

 private:
  template <class... Args>
  struct Parameters {};
  template <class Result, class Declaring, class... Args>
  static Parameters<Args...> Signature(Result (Declaring::*)(Args...)) {
    return {};
  }
  template <class Result, class Declaring, class... Args>
  static Parameters<Args...> Signature(Result (Declaring::*)(Args...) const) {
    return {};
  }

  template <auto Method>
  static OperationInfo Bind(const char* name, Parameters<>) {
    return {name, [](Owner& target, const void*) { (static_cast<T&>(target).*Method)(); }};
  }

  template <auto Method, class Parameter>
  static OperationInfo Bind(const char* name, Parameters<Parameter>) {
    using Value = std::remove_cvref_t<Parameter>;
    auto call = [](Owner& target, const void* argument) {
      (static_cast<T&>(target).*Method)(*static_cast<Value*>(const_cast<void*>(argument)));
    };
    if constexpr (HasCodec<Value> && !std::is_base_of_v<Owner, Value>) {
      return {name, call, &typeid(Value), &ValueTypeOf<Value>,
              []() -> std::shared_ptr<void> { return std::make_shared<Value>(); }};
    } else {
      return {name, call, &typeid(Value)};
    }
  }
};

// The friend of every described class.
struct Describer {
  template <class T>
  static constexpr bool IsDescribed = requires { typename T::DescribedSelf; };

  template <class Class, class T>
  static void Describe(TypeBuilder<T>& type) {
    if constexpr (IsDescribed<Class>) {
      Class::DescribeMembers(type);
      if constexpr (!std::is_same_v<Class, T>) type.info.AddAncestor(typeid(Class));
    }
  }

  template <class T>
  static const TypeInfo& Description() {
    static const TypeInfo info = [] {
      TypeBuilder<T> type;
      type.info.Name(typeid(T));
      if constexpr (std::is_base_of_v<Owner, T> && requires { new T; }) {
        type.info.create = [] { return std::unique_ptr<Owner>(new T()); };
      }
      Describe<T>(type);
      return std::move(type.info);
    }();
    return info;
  }
};

template <class T>
  requires Describer::IsDescribed<T>
struct Codec<T> {
  static void Read(T& value, const Json& data, DataReader& reader) {
    Describer::Description<T>().Read(&value, data, reader);
  }
  static void Copy(T& to, const T& from, Copier& copier) {
    Describer::Description<T>().Copy(&to, &from, copier);
  }
  static Json Write(const T& value) { return Describer::Description<T>().Write(&value); }
};

namespace detail {

template <class T>
  requires Describer::IsDescribed<T>
constexpr const TypeInfo& (*DescriberOf<T>)() = &Describer::Description<T>;

constexpr std::string_view Stem(std::string_view path) {
  path.remove_prefix(path.rfind('/') + 1);
  return path.substr(0, path.rfind('.'));
}

// A description is compiled only where it is at home, not wherever its header is included: in the
// source file of the header's name or, without one, in the library's generated HeaderOnly.cpp. A
// type of a source file is at home there, also where several sources are compiled as one.
constexpr bool IsHome(std::string_view file, std::string_view unit) {
  return Stem(file) == Stem(unit) || Stem(unit) == "HeaderOnly" || file.ends_with(".cpp");
}

// A function, so that the class is complete where its body is compiled.
template <class T>
bool RegisterType() {
  return Types::Register(typeid(T), &Describer::Description<T>);
}

template <class T>
inline const bool Registered = RegisterType<T>();

template <class T, bool AtHome>
constexpr bool Register() {
  if constexpr (AtHome) static_cast<void>(&Registered<T>);
  return true;
}

}  // namespace detail
}  // namespace engine

#define ENGINE_RECORD(Class, ...) ENGINE_DESCRIBE(Class, void, __VA_ARGS__, , ) static_assert(true)

#define ENGINE_TYPE(Class, Base, ...)           \
  ENGINE_DESCRIBE(Class, Base, __VA_ARGS__, , ) \
  static_assert(                                \
      ::engine::detail::Register<Class, ::engine::detail::IsHome(__FILE__, __BASE_FILE__)>())

#define ENGINE_COMPONENT ENGINE_TYPE

#define ENGINE_DESCRIBE(Class, Base, first, second, ...)            \
  friend struct ::engine::Describer;                                \
  using DescribedSelf = Class;                                      \
  template <class Whole>                                            \
  static void DescribeMembers(::engine::TypeBuilder<Whole>& type) { \
    ::engine::Describer::Describe<Base>(type);                      \
    ENGINE_LIST_##first ENGINE_LIST_##second                        \
  }

#define ENGINE_LIST_
#define ENGINE_LIST_Fields(...) ENGINE_FOR_EACH(ENGINE_FIELD, __VA_ARGS__)
#define ENGINE_LIST_Operations(...) ENGINE_FOR_EACH(ENGINE_OPERATION, __VA_ARGS__)

#define ENGINE_OPERATION(name) type.template Operation<&DescribedSelf::name>(#name);
// For a pair in brackets, ENGINE_RENAMED expands and pushes the plain form out of second place.
#define ENGINE_FIELD(field) \
  ENGINE_SECOND(ENGINE_RENAMED field, type.Field(#field, &DescribedSelf::field));
#define ENGINE_RENAMED(member, ...) , type.Field(#member, &DescribedSelf::member, __VA_ARGS__)
#define ENGINE_SECOND(...) ENGINE_SECOND_OF(__VA_ARGS__, )
#define ENGINE_SECOND_OF(first, second, ...) second

#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_RESCAN(ENGINE_EACH(macro, __VA_ARGS__)))
#define ENGINE_EACH(macro, item, ...) \
  macro(item) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_CALL(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH
#define ENGINE_CALL ()
#define ENGINE_RESCAN(...) \
  ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(__VA_ARGS__))))
#define ENGINE_RESCAN2(...) \
  ENGINE_RESCAN3(ENGINE_RESCAN3(ENGINE_RESCAN3(ENGINE_RESCAN3(__VA_ARGS__))))
#define ENGINE_RESCAN3(...) \
  ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(__VA_ARGS__))))
#define ENGINE_RESCAN4(...) __VA_ARGS__
