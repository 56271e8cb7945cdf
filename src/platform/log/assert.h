// Preconditions the caller must keep. On in debug and test builds, compiled out with NDEBUG.
//
//   KORVAN_ASSERT(entity.IsAlive(), "GetComponent on a destroyed entity");
#pragma once

#include <cstdio>
#include <cstdlib>

#ifdef NDEBUG
#define KORVAN_ASSERT(cond, message) ((void)0)
#else
#define KORVAN_ASSERT(cond, message)                                                     \
    ((cond) ? (void)0                                                                    \
            : (std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, \
                            message, #cond),                                             \
               std::abort()))
#endif
