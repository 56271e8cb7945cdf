// Key names for scripts, logs and the development overlay.
#include "platform/input/key_code.h"

#include <array>
#include <cctype>

namespace Platform {
namespace {

// Converts between KeyCode values and names through one table. KeyCodeName indexes it by enum
// value, so the names must stand in the enum's order, and a new key needs its name at the same
// position. KeyCodeFromName computes single letters and digits directly and searches the table for
// the rest.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",       "A",           "B",
    "C",          "D",           "E",
    "F",          "G",           "H",
    "I",          "J",           "K",
    "L",          "M",           "N",
    "O",          "P",           "Q",
    "R",          "S",           "T",
    "U",          "V",           "W",
    "X",          "Y",           "Z",
    "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",     "Space",       "Return",
    "Escape",     "Backspace",   "Tab",
    "Delete",     "UpArrow",     "DownArrow",
    "LeftArrow",  "RightArrow",  "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",    "F1",
    "F2",         "F3",          "F4",
    "F5",         "F6",          "F7",
    "F8",         "F9",          "F10",
    "F11",        "F12",
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    int index = static_cast<int>(key);
    // A number cast to KeyCode from outside the enum also gives "None" instead of reading past the
    // table.
    return index >= 0 && index < kKeyCodeCount ? kNames[index] : "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (name.size() == 1) {
        // The character functions need a non-negative value, and plain char may be signed.
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) {
            // Relies on A to Z being consecutive in the enum: 'c' becomes 'C', 2 past 'A', so the
            // result is A + 2, KeyCode::C.
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (std::toupper(c) - 'A'));
        }
        if (std::isdigit(c)) {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        }
    }
    for (int i = 0; i < kKeyCodeCount; ++i) {
        // Exact match, case included: "Escape" is found, "escape" is not. "None" gives
        // KeyCode::None, which differs from the nullopt for an unknown name.
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace Platform
