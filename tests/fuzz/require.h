// The fuzzers' checks of what the code promises: a broken promise stops the run as a crash,
// which libFuzzer reports with the input that broke it.
#pragma once

inline void Require(bool promise) {
    if (!promise) __builtin_trap();
}
