// Exception-free wrappers over nlohmann-json.
#include "platform/io/json.h"

namespace Platform {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        // The whole text must be one JSON value; anything but whitespace after it is malformed.
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    } catch (...) {
        if (error) *error = "unknown JSON parse failure";
    }
    return std::nullopt;
}

std::string DumpJson(const Json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (...) {
        // No JSON value prints as empty text, so an empty result can only mean failure.
        return {};
    }
}

}  // namespace Platform
