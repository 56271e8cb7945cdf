// Lookups and display texts of the reflection descriptors.
#include <fmt/format.h>

#include "platform/reflect/reflect.h"

namespace Platform {

// Names and prints values by the variant alternative they hold, and finds a class's described
// members by scanning its lists in the order they were added. Add completes a method's parameter
// names before storing it, so lookups return finished descriptors, or null for an unknown name.
std::string_view KindName(const ReflectValue& value) {
    // Indexed by the variant's index, so the order must match the alternatives of ReflectValue: a
    // float has index 3 and gives "float".
    constexpr std::string_view names[] = {"none", "bool", "int", "float", "string", "other"};
    return names[value.index()];
}

std::string ToString(const ReflectValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return fmt::format("{}", i); }
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const OtherValue& o) const { return o.text; }
    };
    return std::visit(Visitor{}, value);
}

// The pointer refers into the vector, so a later Add may invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& m : methods) {
        if (m.name == methodName) return &m;
    }
    return nullptr;
}

void TypeInfo::Add(MethodInfo method) {
    // Param calls have already run here; with two parameters and only the first named, the second
    // becomes arg1.
    for (std::size_t i = 0; i < method.parameters.size(); ++i) {
        if (method.parameters[i].name.empty()) method.parameters[i].name = fmt::format("arg{}", i);
    }
    methods.push_back(std::move(method));
}

}  // namespace Platform
