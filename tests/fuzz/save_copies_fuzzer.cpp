// The save store's folder from arbitrary text: a set of files (copies, temporary files, FIFOs,
// folders, strangers) is laid out, the store loads the game's entries from it, and then must
// write them back and read the same values again. Nothing may crash or hang, and a killed
// save's temporary file never outlives a load.
//
// The input is sections separated by a line "=====". Each starts with a line
// "<file|fifo|dir> <name> <seconds ago>" (PID in the name stands for this process's id),
// followed by the file's content:
//
//   file game_save_1.data 60
//   {"applicationVersionAtLastSave":"0.1.0","currentFileIdx":1,"saveCounter":4,...}
//   =====
//   file game_save_2.data.tmp-PID 5
//   {"keys":
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "korvan/save/data_entry.h"
#include "korvan/save/game_save_data.h"
#include "korvan/save/save_utils.h"
#include "platform/app/application.h"
#include "platform/io/persistent_data.h"
#include "platform/log/log.h"
#include "require.h"

namespace fs = std::filesystem;

namespace {

// The game's own entries.
const Korvan::Save::DataEntry<int> lastUnlockedLevel{"last_unlocked_level", 1};
const Korvan::Save::DataEntry<bool> soundOn{"SoundOn", true};
const Korvan::Save::DataEntry<bool> vibrationOn{"VibrationOn", true};

struct Values {
    int level;
    bool sound;
    bool vibration;
    bool operator==(const Values&) const = default;
};

Values Read() {
    return {lastUnlockedLevel.V(), soundOn.V(), vibrationOn.V()};
}

// A folder in memory where there is one: the store syncs every write.
const fs::path& DataFolder() {
    static const fs::path folder = [] {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("traffic-save-fuzz-" + std::to_string(::getpid()));
    }();
    return folder;
}

bool SafeName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'))
            return false;
    return true;
}

void LayOut(std::string_view input, const fs::path& folder) {
    const std::string own = std::to_string(::getpid());
    std::size_t pos = 0;
    int files = 0;
    while (pos <= input.size() && files < 8) {
        std::size_t end = input.find("\n=====\n", pos);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view section = input.substr(pos, end - pos);
        pos = end + 7;
        const std::size_t lineEnd = section.find('\n');
        const std::string header(section.substr(0, lineEnd));
        const std::string_view content =
            lineEnd == std::string_view::npos ? std::string_view() : section.substr(lineEnd + 1);
        char kind[8] = {}, nameBuffer[80] = {};
        long long age = 0;
        if (std::sscanf(header.c_str(), "%7s %79s %lld", kind, nameBuffer, &age) != 3) continue;
        std::string name = nameBuffer;
        if (auto p = name.find("PID"); p != std::string::npos) name.replace(p, 3, own);
        if (!SafeName(name)) continue;
        const fs::path path = folder / name;
        std::error_code ec;
        if (fs::exists(path, ec)) continue;
        const std::string_view k = kind;
        if (k == "file") {
            std::ofstream(path, std::ios::binary) << content;
        } else if (k == "fifo") {
            ::mkfifo(path.c_str(), 0600);
        } else if (k == "dir") {
            fs::create_directory(path, ec);
        } else {
            continue;
        }
        ++files;
        age = std::max(-100000000LL, std::min(age, 100000000LL));
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(age), ec);
    }
}

// "game_save_<index>.data", the names of the store's copies.
bool IsCopyName(std::string_view name) {
    constexpr std::string_view kStem = "game_save_", kExtension = ".data";
    if (!name.starts_with(kStem) || !name.ends_with(kExtension)) return false;
    const std::string_view index =
        name.substr(kStem.size(), name.size() - kStem.size() - kExtension.size());
    if (index.empty() || index.size() > 9 || (index.size() > 1 && index[0] == '0')) return false;
    for (char c : index)
        if (c < '0' || c > '9') return false;
    return true;
}

// A temporary file of this process (so of no save in progress) beside a copy.
bool OwnTempLeft(const fs::path& folder) {
    const std::string suffix = ".tmp-" + std::to_string(::getpid());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(suffix) &&
            IsCopyName(std::string_view(name).substr(0, name.size() - suffix.size())))
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEcho(false);
    Platform::Application::SetDevelopment(false);
    Platform::PersistentData::SetPath(DataFolder());
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(DataFolder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const fs::path folder = Korvan::Save::SaveUtils::GetDirectory("game_save");
    std::error_code ec;
    fs::remove_all(DataFolder(), ec);
    fs::create_directories(folder, ec);
    LayOut(input, folder);

    Korvan::Save::SaveUtils::Reset();
    const Values loaded = Read();
    Require(!OwnTempLeft(folder));
    const std::int64_t counter =
        Korvan::Save::SaveUtils::Load<Korvan::Save::GameSaveData>().SaveCounter().value_or(0);

    // What was loaded is written as the newest copy and read back the same; a folder standing
    // where the next copy goes fails the write, which is logged, not a crash.
    if (Korvan::Save::SaveUtils::SaveAll() && counter < std::numeric_limits<std::int64_t>::max()) {
        Korvan::Save::SaveUtils::Reset();
        Require(Read() == loaded);
    }
    Korvan::Save::SaveUtils::Reset();
    return 0;
}
