// The project's source folder as the build knows it (TRAFFIC_SOURCE_DIR is set for this file
// alone, so the other test files stay the same in every checkout for the compiler cache).
#include "support/source_dir.h"

namespace TestSupport {

const std::filesystem::path& SourceDir() {
    static const std::filesystem::path dir = TRAFFIC_SOURCE_DIR;
    return dir;
}

}  // namespace TestSupport
