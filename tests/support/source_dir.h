// The project's source folder, for tests that read the shipped assets and fixtures. Taken from
// the build, not from __FILE__, which a compiler cache may have turned into a path relative to
// the build folder.
#pragma once

#include <filesystem>

namespace TestSupport {

const std::filesystem::path& SourceDir();

}  // namespace TestSupport
