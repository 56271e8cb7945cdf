// The save store against real files in a temporary data folder: file names and rotation,
// falling back over broken copies, failed writes, and values surviving a restart.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "korvan/save/data_entry.h"
#include "korvan/save/game_save.h"
#include "korvan/save/save_utils.h"
#include "platform/app/application.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/persistent_data.h"
#include "platform/io/temp_folder.h"
#include "platform/log/log.h"

namespace fs = std::filesystem;
using Korvan::Save::DataEntry;
using Korvan::Save::GameSave;
using Korvan::Save::GameSaveData;
using Korvan::Save::SaveUtils;
using Platform::Log;
using Platform::LogLevel;

namespace {

// The defaulted comparison lets a loaded car be checked against the saved one in a single
// expectation.
struct Car {
    std::string color;
    int wheels = 4;
    bool operator==(const Car&) const = default;
};
// Generates the JSON conversions that a DataEntry<Car> relies on. The macro must stand in the same
// namespace as Car so that the library finds them by argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Car, color, wheels)

class SaveStore : public ::testing::Test {
protected:
    // The store keeps its state in statics, so each test points it at its own folder and drops
    // whatever the test before left in memory. Development mode is off because it replaces the
    // rotation with a single copy.
    void SetUp() override {
        Platform::PersistentData::SetPath(data_.path());
        Platform::Application::SetDevelopment(false);
        SaveUtils::Reset();
    }
    // Runs while the temporary folder still exists, since data_ is destroyed only with the
    // fixture.
    void TearDown() override {
        SaveUtils::Reset();
        Platform::Application::SetDevelopment(false);
        Platform::PersistentData::SetPath({});
    }

    // What a new run sees: nothing in memory, only the files.
    static void Restart() { SaveUtils::Reset(); }

    fs::path Folder() const { return data_.path() / "KorvanGames" / "game_save"; }
    fs::path Copy(int idx) const {
        return Folder() / ("game_save_" + std::to_string(idx) + ".data");
    }

    // Lists everything in the save folder, so a temporary file left behind breaks an exact
    // comparison. A missing folder gives an empty set.
    std::set<std::string> FileNames() const {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Folder(), ec)) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

    // Uses EXPECT rather than ASSERT because an ASSERT cannot return from a function that has a
    // result. A missing or unreadable file is reported and yields a null value, so the caller's
    // own comparison fails too.
    static Platform::Json ReadJson(const fs::path& path) {
        auto text = Platform::Files::ReadAllText(path);
        EXPECT_TRUE(text) << path;
        auto json = Platform::ParseJson(text.value_or(""));
        EXPECT_TRUE(json) << path;
        return json.value_or(Platform::Json());
    }

    // Puts down exact bytes without going through the store. The stream is a temporary, so the
    // file is closed and complete when the statement ends.
    static void WriteRaw(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    // Copies written in one instant tie on their time; tests that load set it explicitly.
    static void SetAge(const fs::path& path, int secondsAgo) {
        fs::last_write_time(path,
                            fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    }

    // Builds a copy without "saveCounter", so such copies are ranked by file time. The lengths of
    // keys and values are not compared, which lets tests build copies that do not line up.
    static std::string SaveFile(int idx, const std::vector<std::string>& keys,
                                const std::vector<std::string>& values) {
        Platform::Json j = {{"applicationVersionAtLastSave", "0.0.1"},
                            {"currentFileIdx", idx},
                            {"keys", keys},
                            {"jsonValues", values}};
        return j.dump();
    }

    TempFolder data_;
};

// The entries hold only a key and a default; the values live in the store. That is why const
// objects can be shared by all tests and still be set.
const DataEntry<bool> soundOn{"SoundOn", true};
const DataEntry<int> lastUnlockedLevel{"last_unlocked_level", 1};

// Reading soundOn is enough to enter its default into the store. The level is not touched here and
// so is missing from the file. Each value is JSON text inside a JSON string, hence the doubled
// escapes.
TEST_F(SaveStore, FirstRunWritesCopyOneHoldingTheDefaultItRead) {
    EXPECT_TRUE(soundOn.V());
    EXPECT_FALSE(fs::exists(Folder())) << "nothing is written before the first save";

    ASSERT_TRUE(SaveUtils::SaveAll());
    EXPECT_EQ(FileNames(), std::set<std::string>{"game_save_1.data"});

    std::string text = *Platform::Files::ReadAllText(Copy(1));
    EXPECT_EQ(text, "{\"applicationVersionAtLastSave\":\"" + Platform::Application::Version() +
                        "\",\"currentFileIdx\":1,\"saveCounter\":1,\"keys\":[\"SoundOn\"],"
                        "\"jsonValues\":[\"{\\\"data\\\":true}\"]}");
}

TEST_F(SaveStore, NothingLoadedMeansNothingWritten) {
    // Having nothing to save counts as success, and not even the outer folder is made.
    EXPECT_TRUE(SaveUtils::SaveAll());
    EXPECT_FALSE(fs::exists(data_.path() / "KorvanGames"));
}

TEST_F(SaveStore, CopiesRotateOneTwoZeroOne) {
    lastUnlockedLevel.SetV(3);
    // The next index is the last one plus one, modulo three, and a fresh store starts at 1. The
    // fourth save therefore replaces copy 1 and the set of names stops growing at three.
    const std::vector<int> expected = {1, 2, 0, 1, 2};
    std::set<std::string> seen;
    for (int idx : expected) {
        ASSERT_TRUE(SaveUtils::SaveAll());
        EXPECT_EQ(ReadJson(Copy(idx))["currentFileIdx"], idx);
        seen.insert("game_save_" + std::to_string(idx) + ".data");
        EXPECT_EQ(FileNames(), seen) << "at most three copies, no temporary files left";
    }
}

TEST_F(SaveStore, ValuesOfEveryKindSurviveARestart) {
    const DataEntry<float> volume{"volume", 1.0f};
    const DataEntry<std::string> name{"name", "player"};
    const DataEntry<Car> car{"car", Car{"red", 4}};

    // This read is the first touch of any entry, which puts the level at the head of the key order
    // checked at the end.
    EXPECT_EQ(lastUnlockedLevel.V(), 1);
    lastUnlockedLevel.SetV(7);
    soundOn.SetV(false);
    volume.SetV(0.35f);
    name.SetV("Zoë \"the driver\"");
    car.SetV(Car{"blue", 6});
    ASSERT_TRUE(SaveUtils::SaveAll());

    Restart();
    EXPECT_EQ(lastUnlockedLevel.V(), 7);
    EXPECT_FALSE(soundOn.V());
    EXPECT_EQ(volume.V(), 0.35f);
    EXPECT_EQ(name.V(), "Zoë \"the driver\"");
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(car.V(), (Car{"blue", 6}));

    // Keys keep the order they entered the store in.
    Platform::Json file = ReadJson(Copy(1));
    EXPECT_EQ(file["keys"],
              (Platform::Json{"last_unlocked_level", "SoundOn", "volume", "name", "car"}));
}

TEST_F(SaveStore, UntouchedEntriesAreWrittenBackExactlyAndTheRotationContinues) {
    // The odd spacing and the text that is not JSON show that entries no one reads are carried
    // over as text, not parsed and written anew.
    WriteRaw(Copy(2), SaveFile(2, {"last_unlocked_level", "VibrationOn", "future_key"},
                               {"{\"data\":4}", "{ \"data\" : false }", "not json at all"}));

    EXPECT_EQ(lastUnlockedLevel.V(), 4);
    lastUnlockedLevel.SetV(5);
    EXPECT_TRUE(soundOn.V());  // not in the file: its default is stored
    ASSERT_TRUE(SaveUtils::SaveAll());

    Platform::Json file = ReadJson(Copy(0));  // the copy after the one loaded
    EXPECT_EQ(file["currentFileIdx"], 0);
    // The three loaded keys keep their places, and SoundOn, which entered the store last, is
    // appended.
    EXPECT_EQ(file["keys"],
              (Platform::Json{"last_unlocked_level", "VibrationOn", "future_key", "SoundOn"}));
    EXPECT_EQ(file["jsonValues"], (Platform::Json{"{\"data\":5}", "{ \"data\" : false }",
                                                  "not json at all", "{\"data\":true}"}));
    EXPECT_TRUE(fs::exists(Copy(2))) << "the loaded copy stays intact";
}

TEST_F(SaveStore, ARepeatedKeyKeepsItsLaterText) {
    WriteRaw(Copy(1), SaveFile(1, {"last_unlocked_level", "last_unlocked_level"},
                               {"{\"data\":2}", "{\"data\":9}"}));
    // Keys are taken in file order, so the second text replaces the first.
    EXPECT_EQ(lastUnlockedLevel.V(), 9);
}

TEST_F(SaveStore, ABrokenNewestCopyFallsBackToThePreviousOne) {
    struct Case {
        const char* what;
        std::string content;  // empty name: make a folder instead
        bool folder = false;
    };
    // The binary case passes its length explicitly, because the zero bytes inside would otherwise
    // end the string early.
    const Case cases[] = {
        {"invalid JSON", "{\"keys\": [\"a\",]}"},
        {"truncated", SaveFile(2, {"last_unlocked_level"}, {"{\"data\":8}"}).substr(0, 40)},
        {"empty", ""},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        {"not an object", "[1, 2, 3]"},
        {"null", "null"},
        {"wrong member type", "{\"currentFileIdx\":\"two\",\"keys\":[],\"jsonValues\":[]}"},
        {"fewer keys than values", SaveFile(2, {}, {"{\"data\":8}"})},
        {"a folder", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Folder());
        WriteRaw(Copy(1), SaveFile(1, {"last_unlocked_level"}, {"{\"data\":6}"}));
        // The ages are set after writing, since writing renews the file time. At 60 against 10
        // seconds the broken copy is the newer one, so the load meets it first and has to fall
        // back.
        SetAge(Copy(1), 60);
        if (c.folder) {
            fs::create_directories(Copy(2));
        } else {
            WriteRaw(Copy(2), c.content);
        }
        SetAge(Copy(2), 10);

        Restart();
        Log::Capture log;
        EXPECT_EQ(lastUnlockedLevel.V(), 6);
        // Exactly two lines for one bad copy: the first names the file, the second gives the
        // reason. The good copy adds none.
        ASSERT_EQ(log.Entries().size(), 2u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].message, "File Corrupted " + Copy(2).string());
        EXPECT_EQ(log.Entries()[1].level, LogLevel::Error);
        EXPECT_FALSE(log.Entries()[1].message.empty());

        // The next save goes to the broken copy's place. A folder there cannot be replaced:
        // that save fails, the next one writes the copy after.
        lastUnlockedLevel.SetV(7);
        if (c.folder) {
            EXPECT_FALSE(SaveUtils::SaveAll());
            EXPECT_TRUE(SaveUtils::SaveAll());
            EXPECT_EQ(ReadJson(Copy(0))["jsonValues"][0], "{\"data\":7}");
        } else {
            EXPECT_TRUE(SaveUtils::SaveAll());
            EXPECT_EQ(ReadJson(Copy(2))["jsonValues"][0], "{\"data\":7}");
        }
    }
}

TEST_F(SaveStore, EveryCopyUnreadableStartsFromDefaults) {
    WriteRaw(Copy(0), "garbage");
    WriteRaw(Copy(1), "");
    WriteRaw(Copy(2), "{\"keys\":");
    WriteRaw(Folder() / "notes.txt", "not a save");
    {
        Log::Capture log;
        EXPECT_EQ(lastUnlockedLevel.V(), 1);
        EXPECT_TRUE(soundOn.V());
        // notes.txt is not a copy: it is not even looked at.
        EXPECT_EQ(log.Count("File Corrupted "), 3);
    }
    lastUnlockedLevel.SetV(2);
    ASSERT_TRUE(SaveUtils::SaveAll());
    EXPECT_EQ(ReadJson(Copy(1))["currentFileIdx"], 1) << "a fresh object's first save is copy 1";

    // Dates the two broken copies behind copy 1, so that nothing ties with the good one.
    SetAge(Copy(0), 100);
    SetAge(Copy(2), 100);
    Restart();
    EXPECT_EQ(lastUnlockedLevel.V(), 2);
}

TEST_F(SaveStore, AFailedWriteIsLoggedKeepsTheValuesAndTheNextSaveTriesAgain) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
    };
    const fs::path root = data_.path() / "KorvanGames";
    // Files in the way fail for root too, who ignores permissions.
    std::vector<Case> cases = {
        {"a file where the store's folder should be", [&] { WriteRaw(root, "in the way"); },
         [&] { fs::remove(root); }},
        {"a file where the save folder should be", [&] { WriteRaw(Folder(), "in the way"); },
         [&] { fs::remove(Folder()); }},
    };
    // Root could still write to a read-only folder, so this case would not fail as expected there.
    if (::geteuid() != 0) {
        cases.push_back({"a read-only save folder",
                         [&] {
                             fs::create_directories(Folder());
                             fs::permissions(Folder(),
                                             fs::perms::owner_read | fs::perms::owner_exec);
                         },
                         [&] { fs::permissions(Folder(), fs::perms::owner_all); }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        Restart();
        // SetV() loads the store, so it has to come before the folder is broken. The load then
        // finds an empty place and only the save fails.
        lastUnlockedLevel.SetV(12);
        c.breakIt();
        {
            Log::Capture log;
            EXPECT_FALSE(SaveUtils::SaveAll());
            EXPECT_TRUE(log.Contains(LogLevel::Error, "Save Failed "));
        }
        // The value is still served from memory although nothing reached the disk.
        EXPECT_EQ(lastUnlockedLevel.V(), 12);
        lastUnlockedLevel.SetV(13);

        // Mending also gives the folder its permissions back, which the clean-up in the next round
        // and at the end of the test needs.
        c.mendIt();
        ASSERT_TRUE(SaveUtils::SaveAll());
        // Dropping the memory makes the last check read the file.
        Restart();
        EXPECT_EQ(lastUnlockedLevel.V(), 13);
    }
}

TEST_F(SaveStore, TheDataFolderVanishingBetweenSavesIsRecreated) {
    lastUnlockedLevel.SetV(3);
    ASSERT_TRUE(SaveUtils::SaveAll());
    fs::remove_all(data_.path() / "KorvanGames");
    ASSERT_TRUE(SaveUtils::SaveAll());
    // The rotation is kept in memory: the first save went to copy 1, so the second goes to copy 2
    // even though the folder is empty.
    EXPECT_EQ(FileNames(), std::set<std::string>{"game_save_2.data"});
}

TEST_F(SaveStore, ACopyWhoseEntriesDoNotLineUpOrDecodeIsCorruptedAndNothingIsLost) {
    struct Case {
        const char* what;
        std::string newest;
        std::string reason;  // part of the second error line
    };
    // Each newest copy is bad in one way that parsing the file as JSON does not reveal: an entry
    // that a declared DataEntry cannot decode, or lists that are missing or of different length.
    const Case cases[] = {
        {"an entry that is not JSON", SaveFile(2, {"last_unlocked_level"}, {"{\"data\":5x}"}),
         "entry \"last_unlocked_level\""},
        {"an entry of another type", SaveFile(2, {"last_unlocked_level"}, {"{\"data\":\"three\"}"}),
         "entry \"last_unlocked_level\""},
        {"an entry without data", SaveFile(2, {"SoundOn"}, {"{}"}), "entry \"SoundOn\""},
        {"a level beyond int", SaveFile(2, {"last_unlocked_level"}, {"{\"data\":99999999999}"}),
         "out of range"},
        {"a level with a fraction", SaveFile(2, {"last_unlocked_level"}, {"{\"data\":4.5}"}),
         "expected an integer"},
        {"a flag as a number", SaveFile(2, {"SoundOn"}, {"{\"data\":1}"}), "entry \"SoundOn\""},
        {"an empty object", "{}", "no \"keys\""},
        {"keys without values", "{\"currentFileIdx\":2,\"keys\":[\"last_unlocked_level\"]}",
         "no \"jsonValues\""},
        {"more keys than values", SaveFile(2, {"last_unlocked_level", "SoundOn"}, {"{\"data\":9}"}),
         "differ in length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Folder());
        WriteRaw(Copy(0), SaveFile(0, {"last_unlocked_level"}, {"{\"data\":3}"}));
        WriteRaw(Copy(1), SaveFile(1, {"last_unlocked_level"}, {"{\"data\":4}"}));
        WriteRaw(Copy(2), c.newest);
        // Copy 2 is the newest and gets rejected, copy 1 with level 4 comes next, and copy 0 with
        // level 3 must not be reached.
        SetAge(Copy(0), 300);
        SetAge(Copy(1), 200);
        SetAge(Copy(2), 100);

        // Two launches, each saving twice: the older good copies are never overwritten with
        // level 1, and level 4 stays.
        for (int launch = 0; launch < 2; ++launch) {
            Restart();
            Log::Capture log;
            EXPECT_EQ(lastUnlockedLevel.V(), 4);
            EXPECT_TRUE(soundOn.V());
            // Only the first launch meets the bad copy, because its first save replaces it.
            if (launch == 0) {
                ASSERT_EQ(log.Entries().size(), 2u);
                EXPECT_EQ(log.Entries()[0].message, "File Corrupted " + Copy(2).string());
                EXPECT_NE(log.Entries()[1].message.find(c.reason), std::string::npos)
                    << log.Entries()[1].message;
            }
            ASSERT_TRUE(SaveUtils::SaveAll());
            ASSERT_TRUE(SaveUtils::SaveAll());
        }
        for (int idx : {0, 1, 2})
            EXPECT_EQ(ReadJson(Copy(idx))["jsonValues"][0], "{\"data\":4}") << idx;
    }
}

TEST_F(SaveStore, AnEntryNobodyDeclaresIsKeptAsItIs) {
    // The second text lacks its closing brace. No DataEntry has that key, so it is not decoded and
    // does not make the copy corrupted, unlike a bad text under a declared key.
    WriteRaw(Copy(1), SaveFile(1, {"last_unlocked_level", "from_a_later_version"},
                               {"{\"data\":6}", "{\"data\":[1, 2, \"x\"]"}));
    Log::Capture log;
    EXPECT_EQ(lastUnlockedLevel.V(), 6);
    EXPECT_EQ(log.Count("File Corrupted"), 0);
    ASSERT_TRUE(SaveUtils::SaveAll());
    // Copy 1 was loaded, so the save goes to copy 2, with the broken text unchanged.
    EXPECT_EQ(ReadJson(Copy(2))["jsonValues"][1], "{\"data\":[1, 2, \"x\"]");
}

TEST_F(SaveStore, TheNewestCopyIsTheOneSavedLastWhateverTheFileTimesSay) {
    // Three saves, then the clock is set back: the first copy carries a date a year ahead.
    lastUnlockedLevel.SetV(2);
    ASSERT_TRUE(SaveUtils::SaveAll());  // copy 1
    lastUnlockedLevel.SetV(3);
    ASSERT_TRUE(SaveUtils::SaveAll());  // copy 2
    lastUnlockedLevel.SetV(4);
    ASSERT_TRUE(SaveUtils::SaveAll());  // copy 0
    fs::last_write_time(Copy(1), fs::file_time_type::clock::now() + std::chrono::hours(24 * 365));
    // The first launch loads level 4 from copy 0 and saves 5 to copy 1, the next loads 5 and saves
    // 6 to copy 2, and the third loads 6. This works only if the counter goes on from the loaded
    // copy; starting again at 1 would leave copy 0 ahead.
    for (int launch = 0; launch < 3; ++launch) {
        Restart();
        EXPECT_EQ(lastUnlockedLevel.V(), 4 + launch);
        lastUnlockedLevel.SetV(5 + launch);
        ASSERT_TRUE(SaveUtils::SaveAll());
    }

    // Copies written within one clock tick tie on their time: the counter still decides, not
    // the file name.
    fs::remove_all(Folder());
    Restart();
    // Four saves go to copies 1, 2, 0 and 1, so copy 1 ends with level 10, copy 2 with 8 and copy
    // 0 with 9. Picking the lowest or the highest file name would give 9 or 8.
    for (int level : {7, 8, 9, 10}) {
        lastUnlockedLevel.SetV(level);
        ASSERT_TRUE(SaveUtils::SaveAll());
    }
    const auto sameTime = fs::last_write_time(Copy(0));
    for (int idx : {0, 1, 2}) fs::last_write_time(Copy(idx), sameTime);
    Restart();
    EXPECT_EQ(lastUnlockedLevel.V(), 10);
}

TEST_F(SaveStore, CopiesFromBeforeTheCounterGoByFileTimeAndYieldToCountedOnes) {
    WriteRaw(Copy(0), SaveFile(0, {"last_unlocked_level"}, {"{\"data\":5}"}));
    WriteRaw(Copy(2), SaveFile(2, {"last_unlocked_level"}, {"{\"data\":4}"}));
    SetAge(Copy(0), 100);
    SetAge(Copy(2), 200);
    // Neither copy has a counter, so the one aged 100 seconds wins over the one aged 200, although
    // its index is lower.
    EXPECT_EQ(lastUnlockedLevel.V(), 5);
    lastUnlockedLevel.SetV(6);
    ASSERT_TRUE(SaveUtils::SaveAll());  // copy 1, the first with a counter
    SetAge(Copy(1), 1000);              // older by its time than both
    Restart();
    // A copy with a counter ranks above those without one, whatever their times.
    EXPECT_EQ(lastUnlockedLevel.V(), 6);
}

// The names vary the valid pattern by a leading zero, a minus sign, a missing number, another
// prefix and extra characters. If one were accepted, its newer time would bring up level 50; if
// one were tried and rejected, the log would show it.
TEST_F(SaveStore, OnlyTheStoresOwnFileNamesAreCopies) {
    WriteRaw(Copy(1), SaveFile(1, {"last_unlocked_level"}, {"{\"data\":3}"}));
    SetAge(Copy(1), 100);
    // Save-shaped, newer and at a higher level, but none is a copy.
    for (const char* name :
         {"notes.txt", "game_save_01.data", "game_save_-1.data", "game_save_1.data.bak",
          "game_save_.data", "other_save_1.data", "game_save_1.data.tmp-x", "game_save_1x.data"})
        WriteRaw(Folder() / name, SaveFile(1, {"last_unlocked_level"}, {"{\"data\":50}"}));
    Log::Capture log;
    EXPECT_EQ(lastUnlockedLevel.V(), 3);
    EXPECT_EQ(log.Count("File Corrupted"), 0);
}

TEST_F(SaveStore, TemporaryFilesOfKilledSavesAreRemovedOnLoadAndLiveOnesKept) {
    lastUnlockedLevel.SetV(3);
    ASSERT_TRUE(SaveUtils::SaveAll());
    // A process that has ended, as a save killed mid-write leaves it.
    const pid_t gone = ::fork();
    // _exit() ends the child without exit handlers or flushing of buffers it shares with the test.
    // The parent then waits for it, because an unreaped child would still hold its process id.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = "game_save_2.data.tmp-" + std::to_string(gone);
    // The file with this process's own id is expected to go as well, so a running owner alone does
    // not keep a temporary file.
    const std::string own = "game_save_0.data.tmp-" + std::to_string(::getpid());
    const std::string live = "game_save_0.data.tmp-" + std::to_string(::getppid());
    for (const std::string& name : {stale, own, live}) WriteRaw(Folder() / name, "{\"keys\":");

    Restart();
    EXPECT_EQ(lastUnlockedLevel.V(), 3);
    EXPECT_EQ(FileNames(), (std::set<std::string>{"game_save_1.data", live}))
        << "the parent process may still be writing its own";
}

TEST_F(SaveStore, AFifoAmongTheCopiesIsCorruptedNotWaitedOn) {
    WriteRaw(Copy(1), SaveFile(1, {"last_unlocked_level"}, {"{\"data\":3}"}));
    // Opening a FIFO for reading blocks until a writer appears, so the store has to look at the
    // file type before it opens a copy. Without that check the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(Copy(2).c_str(), 0600), 0);
    Log::Capture log;
    EXPECT_EQ(lastUnlockedLevel.V(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "File Corrupted " + Copy(2).string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file"));
}

TEST_F(SaveStore, AnIndexOutsideTheRotationComesBackIntoIt) {
    // The expected index is the stored one plus one, modulo three and not negative: 7 gives 8 and
    // so 2, -4 gives -3 and so 0. The largest int must not overflow on the way; 2147483648 leaves
    // 2. The smallest is written as a subtraction because its digits alone do not fit an int.
    const std::pair<int, int> cases[] = {{7, 2}, {-4, 0}, {2147483647, 2}, {-2147483647 - 1, 2}};
    for (auto [stored, next] : cases) {
        SCOPED_TRACE(stored);
        fs::remove_all(Folder());
        // The file is named copy 0 but stores another index, and the stored one decides: going by
        // the name, the next save would be copy 1 in every case.
        WriteRaw(Copy(0), SaveFile(stored, {}, {}));
        Restart();
        // The read makes the store load the file; without it there would be nothing to save.
        EXPECT_TRUE(soundOn.V());
        ASSERT_TRUE(SaveUtils::SaveAll());
        EXPECT_EQ(ReadJson(Copy(next))["currentFileIdx"], next);
    }
}

TEST_F(SaveStore, DevelopmentModeKeepsOneIndentedCopy) {
    Platform::Application::SetDevelopment(true);
    lastUnlockedLevel.SetV(2);
    // Three saves would fill three copies in the normal rotation; here each one replaces copy 0.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SaveUtils::SaveAll());
    EXPECT_EQ(FileNames(), std::set<std::string>{"game_save_0.data"});
    std::string text = *Platform::Files::ReadAllText(Copy(0));
    // The line break and four spaces before the key show the indented form, which the normal mode
    // does not use.
    EXPECT_NE(text.find("\n    \"currentFileIdx\": 0"), std::string::npos) << text;
}

}  // namespace
