// Member lookup by name over the reflection descriptors.
#include "korvan/core/reflection_utils.h"

namespace Korvan::Core {

// Resolves a name against a type's descriptors, fields first, so a field hides a method of the
// same name. Reading a property calls the method, so any side effects it has happen here.
std::optional<Platform::ReflectValue> ReflectionUtils::KorGet(
    const Platform::TypeInfo* type, void* instance, std::string_view fieldOrPropertyName) {
    if (!type || !instance) return std::nullopt;
    if (const Platform::FieldInfo* field = type->FindField(fieldOrPropertyName))
        return field->Read(instance);
    const Platform::MethodInfo* property = type->FindMethod(fieldOrPropertyName);
    if (!property || !property->parameters.empty() || property->returnTypeName == "void")
        return std::nullopt;
    return property->Call(instance, {});
}

}  // namespace Korvan::Core
