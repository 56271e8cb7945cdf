// Level files as a run reads them: each parsed once. The command line's level, the scene that
// plays it and every restart of it share one parse; a file is parsed again only when its text
// has changed (a designer's edit shows at the next restart).
//
//   std::shared_ptr<const LevelFileResult> level = Game::ReadLevelFile(path);
//   if (!level->ok()) refuse(level->error);
#pragma once

#include <filesystem>
#include <memory>

#include "game/level/level_file.h"

namespace Game {

// LoadLevelFile's result, kept while the file's text stays the same.
std::shared_ptr<const LevelFileResult> ReadLevelFile(const std::filesystem::path& path);

// Drops every parse kept (program reset).
void ForgetLevelFiles();

}  // namespace Game
