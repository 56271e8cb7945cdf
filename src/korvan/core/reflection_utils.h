// ReflectionUtils::KorGet: reads a member of an object by name through its reflection block,
// for the few places that look at another class's inner state (a scroll view's "m_Dragging").
//
//   if (auto dragging = ReflectionUtils::KorGet(*scrollView, "m_Dragging"))
//       busy = std::get<bool>(*dragging);
#pragma once

#include <optional>
#include <string_view>

#include "platform/reflect/reflect.h"

namespace Korvan::Core {

struct ReflectionUtils {
    // The value of the field of that name, else of the property of that name (a described
    // method without parameters that returns a value); none when neither exists or the type is
    // not described (null).
    static std::optional<Platform::ReflectValue> KorGet(const Platform::TypeInfo* type,
                                                        void* instance,
                                                        std::string_view fieldOrPropertyName);

    template <class T>
    static std::optional<Platform::ReflectValue> KorGet(T& instance,
                                                        std::string_view fieldOrPropertyName) {
        Platform::ReflectedObject object = Platform::Reflect(instance);
        return KorGet(object.type, object.instance, fieldOrPropertyName);
    }
};

}  // namespace Korvan::Core
