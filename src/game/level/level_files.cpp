// The parsed level files, keyed by path and checked against a hash of their text.
#include "game/level/level_files.h"

#include <functional>
#include <map>
#include <string>

#include "platform/app/program_state.h"

namespace Game {
namespace {

struct Parsed {
    std::size_t textHash = 0;
    std::size_t textSize = 0;
    std::shared_ptr<const LevelFileResult> result;
};

std::map<std::string, Parsed>& parsed() {
    static std::map<std::string, Parsed> files;
    return files;
}

}  // namespace

std::shared_ptr<const LevelFileResult> ReadLevelFile(const std::filesystem::path& path) {
    LevelFileResult refused;
    std::optional<std::string> text = ReadLevelFileText(path, refused.error);
    if (!text) return std::make_shared<const LevelFileResult>(std::move(refused));
    // Reading costs little next to checking every field of a big board; the text says whether
    // the parse kept is still the file's.
    const std::size_t hash = std::hash<std::string>{}(*text);
    Parsed& entry = parsed()[path.string()];
    if (entry.result && entry.textHash == hash && entry.textSize == text->size())
        return entry.result;
    entry.textHash = hash;
    entry.textSize = text->size();
    entry.result = std::make_shared<const LevelFileResult>(ParseLevelFile(*text, path.string()));
    return entry.result;
}

void ForgetLevelFiles() {
    parsed().clear();
}

namespace {
const Platform::ProgramState::SignUp kLevelFilesSignUp{Platform::ProgramState::Part::Engine,
                                                       &ForgetLevelFiles};
}  // namespace

}  // namespace Game
