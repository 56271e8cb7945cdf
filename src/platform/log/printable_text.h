// Text from outside (a file's bytes, a file name) made safe to print in a one-line message:
// valid UTF-8 stays as it is, control characters and bytes that are not UTF-8 become \xNN.
//
//   Log::Error("cannot read {0}", PrintableText(fileName));   // "bad\x07name" stays one line
#pragma once

#include <string>
#include <string_view>

namespace Platform {

std::string PrintableText(std::string_view text);

}  // namespace Platform
