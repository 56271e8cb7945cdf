// The child of the kill test: loads the game's save from the folder it is given, then raises
// the last unlocked level and saves, over and over, printing "saved N" once each save of level N
// is on disk, until it is killed.
#include <unistd.h>

#include <string>

#include "korvan/save/data_entry.h"
#include "korvan/save/save_utils.h"
#include "platform/app/application.h"
#include "platform/io/persistent_data.h"
#include "platform/log/log.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Platform::Log::SetEcho(false);
    Platform::Application::SetDevelopment(false);
    Platform::PersistentData::SetPath(argv[1]);
    const Korvan::Save::DataEntry<int> lastUnlockedLevel{"last_unlocked_level", 1};
    for (int level = lastUnlockedLevel.V();;) {
        lastUnlockedLevel.SetV(++level);
        if (!Korvan::Save::SaveUtils::SaveAll()) return 1;
        const std::string line = "saved " + std::to_string(level) + "\n";
        if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
    }
}
