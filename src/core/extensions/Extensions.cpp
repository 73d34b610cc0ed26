#include "core/extensions/Extensions.h"

namespace VelmoCore::Utils::Extensions {
namespace {

Task<> TimeRoutine(float time, Callback<> action) {
  co_await Seconds(time);
  action();
}

}  // namespace

Task<> ExtensionMethods::Timeout(Component& script, float time, Callback<> action) {
  return script.StartRoutine(TimeRoutine(time, std::move(action)));
}

std::string ListExtensions::GetSingleStringFromList(
    const std::vector<std::string>& enumerable, std::string_view separator,
    const std::function<bool(const std::string&)>& checker) {
  std::string text;
  for (const std::string& each : enumerable) {
    if (!checker || checker(each)) text.append(text.empty() ? "" : separator).append(each);
  }
  return text;
}

const FieldInfo* SystemTypeExtension::GetFieldViaPath(const TypeInfo& type, std::string_view path) {
  constexpr size_t SegmentsOfAnElement = 2;
  const TypeInfo* current = &type;
  const FieldInfo* field = nullptr;
  std::vector<std::string> segments = Split(path, '.');
  for (size_t i = 0; i < segments.size(); ++i) {
    field = current ? current->FindField(segments[i]) : nullptr;
    if (!field) return nullptr;
    const ValueType* inner = field->type->element;
    if (inner) i += SegmentsOfAnElement;
    auto describe = (inner ? inner : field->type)->describe;
    current = describe ? &describe() : nullptr;
  }
  return field;
}

Ref<SceneObject> ExtensionTransform::GetLastChildObject(const SceneObject& t) {
  return t.ChildCount() > 0 ? t.Child(t.ChildCount() - 1) : nullptr;
}

void ExtensionTransform::AddChildrenOf(SceneObject& parent, const SceneObject& source,
                                       bool enable) {
  for (const Ref<SceneObject>& child : source.Children().Snapshot()) {
    Ref<SceneObject> copy = Instantiate(child, parent);
    if (enable && copy) copy->SetActive(true);
  }
}

}  // namespace VelmoCore::Utils::Extensions
