// JSON values through nlohmann-json, parsed and printed without exceptions escaping.
//
//   std::string error;
//   std::optional<Json> level = ParseJson(text, &error);   // none, with the reason, when malformed
//   if (level) std::string pretty = DumpJson(*level, 2);
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

using Json = nlohmann::json;

// nullopt for malformed text, with the parser's reason (position included) in `error`.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact when indent < 0. Invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace Platform
