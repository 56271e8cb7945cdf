// What the C++ library of emscripten 3.1.6 lacks and the code base uses: std::ranges::find (the
// whole-range form), std::from_chars for float and double, and std::make_unique_for_overwrite.
// Forced into every file of the browser build; a newer library has both, and this header then adds
// nothing.
//
//   // Nothing to include: the web preset forces it in (-include), and code uses the std names.
//   auto found = std::ranges::find(names, "Level");
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std {

namespace ranges {
struct CompatFind {
    template <class Range, class T>
    constexpr auto operator()(Range&& range, const T& value) const {
        return std::find(std::begin(range), std::end(range), value);
    }
};
inline constexpr CompatFind find{};
}  // namespace ranges

namespace compat {
// strtod's reading of [first, last) held to what from_chars accepts: no leading space or '+',
// no hexadecimal; nothing consumed and invalid_argument when there is no number.
template <class T, class Parse>
from_chars_result ParseFloat(const char* first, const char* last, T& value, Parse parse) {
    const string text(first, last);
    const char* begin = text.c_str();
    const char* digits = begin + (text.size() > 0 && text[0] == '-' ? 1 : 0);
    const bool hex = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if (text.empty() || text[0] == '+' || text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))
        return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const T parsed = parse(begin, &end);
    if (hex) end = const_cast<char*>(digits + 1);  // "0" and then a stop at the 'x'
    if (end == begin) return {first, errc::invalid_argument};
    const char* stop = first + (end - begin);
    if (hex) {
        value = 0;
        return {stop, errc()};
    }
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}
}  // namespace compat

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return compat::ParseFloat(first, last, value,
                              [](const char* s, char** end) { return std::strtod(s, end); });
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return compat::ParseFloat(first, last, value,
                              [](const char* s, char** end) { return std::strtof(s, end); });
}

}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 16000
namespace std {

// The array form, default-initialised as the standard's: plain data is left as it comes.
template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t count) {
    return unique_ptr<T>(new remove_extent_t<T>[count]);
}

}  // namespace std
#endif
