// Level files read from real files: a full file becomes its record; each malformed or
// inconsistent file is refused with one message naming the file, the field and the problem.
#include "game/level/level_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/files.h"
#include "support/headless_game.h"
#include "support/source_dir.h"

namespace Game {
namespace {

// Each test writes its own input into the game's data directory and loads it from there, so the
// real file reading is exercised along with the parsing.
class LevelFileTest : public TestSupport::GameTest {
protected:
    // Returns the path as a string because refusals begin with exactly that text, and tests build
    // their expected messages from it. A failed write is reported but does not stop the test.
    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = game.dataDir() / name;
        EXPECT_TRUE(Platform::Files::WriteAllTextAtomic(path, text));
        return path.string();
    }
};

TEST_F(LevelFileTest, AFullFileBecomesItsRecord) {
    // Values are chosen to differ from their neighbours, so a mix-up shows: the cell sides are 2
    // and 2.5, and the time limit of 60 is not the default of 120.
    const std::string path = Write("full.json", R"({
      "grid": { "size": [4, 12], "cellSize": [2, 2.5] },
      "levelSettings": {
        "tutorial": true, "handMadeLevelDesign": true, "lazyLevelDesign": false,
        "lazyLevelStart": 2, "lazyLevelEnd": 5, "carMinSpeed": 20, "carSpeedMultiplier": 1.5,
        "fakeRoadSpeed": 10,
        "levelParts": [
          { "zeroSpeedCars": [ { "spawnLinesZeroSpeedX": 1, "spawnLinesZeroSpeedY": 4 } ],
            "speedCars": [ { "spawnLinesPositiveSpeedX": 4, "carSpeed": 8.5 } ] },
          { "speedCars": [ { "spawnLinesPositiveSpeedX": 2, "carSpeed": 12 } ] }
        ]
      },
      "cars": [
        { "cell": [0, 0], "speed": 10, "movingCar": true },
        { "cell": [3, 11], "speed": 0, "tag": "first_move_target" }
      ],
      "markers": [ { "tag": "swipe_1", "position": [0, 0.5, 6] } ],
      "timeLimit": 60
    })");
    const LevelFileResult result = LoadLevelFile(path);
    // The record is dereferenced on the next line, so a refused file must end the test here, with
    // its message.
    ASSERT_TRUE(result.ok()) << result.error;
    const LevelFile& level = *result.level;
    EXPECT_EQ(level.path, path);
    EXPECT_EQ(level.grid.size, (Platform::Vector2Int{4, 12}));
    EXPECT_EQ(level.grid.cellSize, (Platform::Vector2{2, 2.5f}));

    const LevelSettings& s = level.levelSettings;
    EXPECT_TRUE(s.tutorial);
    EXPECT_TRUE(s.handMadeLevelDesign);
    EXPECT_FALSE(s.lazyLevelDesign);
    EXPECT_EQ(s.lazyLevelStart, 2);
    EXPECT_EQ(s.lazyLevelEnd, 5);
    EXPECT_FLOAT_EQ(s.carMinSpeed, 20);
    EXPECT_FLOAT_EQ(s.carSpeedMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(s.fakeRoadSpeed, 10);
    ASSERT_EQ(s.levelParts.size(), 2u);
    ASSERT_EQ(s.levelParts[0].zeroSpeedCars.size(), 1u);
    EXPECT_EQ(s.levelParts[0].zeroSpeedCars[0].spawnLinesZeroSpeedX, 1);
    EXPECT_EQ(s.levelParts[0].zeroSpeedCars[0].spawnLinesZeroSpeedY, 4);
    ASSERT_EQ(s.levelParts[0].speedCars.size(), 1u);
    EXPECT_EQ(s.levelParts[0].speedCars[0].spawnLinesPositiveSpeedX, 4);
    EXPECT_FLOAT_EQ(s.levelParts[0].speedCars[0].carSpeed, 8.5f);
    // The second wave leaves this list out, which must give an empty list and not a refusal.
    EXPECT_TRUE(s.levelParts[1].zeroSpeedCars.empty());

    ASSERT_EQ(level.cars.size(), 2u);
    EXPECT_EQ(level.cars[0].cell, (Platform::Vector2Int{0, 0}));
    EXPECT_TRUE(level.cars[0].movingCar);
    EXPECT_FLOAT_EQ(level.cars[0].speed, 10);
    // This car has no movingCar key; its speed of 0 makes it a parked car.
    EXPECT_FALSE(level.cars[1].movingCar);
    EXPECT_EQ(level.cars[1].tag, "first_move_target");
    ASSERT_EQ(level.markers.size(), 1u);
    EXPECT_EQ(level.markers[0].tag, "swipe_1");
    EXPECT_EQ(level.markers[0].position, (Platform::Vector3{0, 0.5f, 6}));
    EXPECT_FLOAT_EQ(level.timeLimit, 60);
}

// Only the grid is required. The file leaves out the settings, the markers and the time limit, and
// its one car gives a speed without movingCar, so each check below reads a value the loader had to
// fill in.
TEST_F(LevelFileTest, LeftOutKeysTakeTheirDefaults) {
    const LevelFileResult result =
        LoadLevelFile(Write("bare.json", R"({"grid": {"size": [3, 5], "cellSize": [1, 1]},
                                             "cars": [{"cell": [1, 1], "speed": 7}]})"));
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_FALSE(result.level->levelSettings.handMadeLevelDesign);
    EXPECT_TRUE(result.level->levelSettings.levelParts.empty());
    EXPECT_TRUE(result.level->markers.empty());
    EXPECT_FLOAT_EQ(result.level->timeLimit, 120);
    // A car with a speed is a moving car unless it says otherwise.
    EXPECT_TRUE(result.level->cars[0].movingCar);
}

// One refused file and its expected complaint. The path is left out of the message because it is
// known only once the test has written the text to disk.
struct BadFile {
    std::string text;
    // The field and the problem, after "<file>: ".
    std::string message;
};

// Joins the file-writing fixture with gtest's parameter interface, so that each case gets a fresh
// game and data directory.
class RefusedLevelFile : public LevelFileTest, public ::testing::WithParamInterface<BadFile> {};

// The whole message is compared, not a part of it. A case should therefore contain a single
// problem; with two, the result would depend on the order in which the loader makes its checks.
TEST_P(RefusedLevelFile, NamesTheFileTheFieldAndTheProblem) {
    const std::string path = Write("bad.json", GetParam().text);
    const LevelFileResult result = LoadLevelFile(path);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, path + ": " + GetParam().message);
}

// A file on a board of 4 lines and 6 rows with the given further keys.
std::string OnBoard(const std::string& keys) {
    return R"({"grid": {"size": [4, 6], "cellSize": [2, 2]}, )" + keys + "}";
}

// `count` copies of `item`, comma-separated.
std::string Repeated(const std::string& item, int count) {
    // The comma goes before every item except the first, since JSON allows no trailing one. Three
    // copies of {} give {},{},{} and a count of 0 gives an empty string.
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + item;
    return out;
}

// One wave of `count` moving cars in line 1.
std::string WaveOfMovingCars(int count) {
    return R"("levelSettings": {"levelParts": [{"speedCars": [)" +
           Repeated(R"({"spawnLinesPositiveSpeedX": 1, "carSpeed": 5})", count) + "]}]}";
}

// The first `count` cells of the 4 x 6 board, each with a parked car.
std::string ParkedCars(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += fmt::format(R"({{"cell": [{}, {}]}})", i % 4, i / 4);
    }
    return out;
}

// gtest numbers these cases by position, so one inserted in the middle renumbers those after it.
// Several limits are tested one step past the edge: 129 lines, 1001 waves, 32769 cars. The last
// case proves the car limit is shared: 32760 in the wave plus 9 on the road make 32769, though
// neither list is too long alone, and the message names the road's list. The lower bound of
// lazyLevelEnd moves with lazyLevelStart, so a start of 3 with no end is refused, the end
// defaulting to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLevelFile,
    ::testing::Values(
        BadFile{OnBoard(R"("speed": 3)"), "speed: unknown field"},
        BadFile{R"({"grid": {"size": [4, 6], "cellSize": [2, 2], "depth": 1}})",
                "grid.depth: unknown field"},
        BadFile{OnBoard(R"("levelSettings": {"tutorial": 1})"),
                "levelSettings.tutorial: expected true or false, got number"},
        BadFile{OnBoard(R"("levelSettings": {"lazyLevelStart": 1.5})"),
                "levelSettings.lazyLevelStart: expected an integer, got number"},
        BadFile{R"({"grid": {"size": "4x6", "cellSize": [2, 2]}})",
                "grid.size: expected an array of 2 integers"},
        BadFile{R"({"grid": {"size": [-1, 6], "cellSize": [2, 2]}})",
                "grid.size: must be at least 1 on each side, got (-1, 6)"},
        BadFile{R"({"grid": {"size": [4, 6], "cellSize": [2, 0]}})",
                "grid.cellSize: must be above 0 on each side, got (2, 0)"},
        BadFile{R"({"grid": {"size": [4, 6]}})", "grid.cellSize: required field missing"},
        BadFile{R"({"cars": []})", "grid: required field missing"},
        BadFile{
            OnBoard(
                R"("levelSettings": {"levelParts": [{"speedCars": [{"spawnLinesPositiveSpeedX": 5, "carSpeed": 8}]}]})"),
            "levelSettings.levelParts[0].speedCars[0].spawnLinesPositiveSpeedX: line 5 is outside "
            "the grid's lines 1 to 4"},
        BadFile{
            OnBoard(
                R"("levelSettings": {"levelParts": [{}, {"zeroSpeedCars": [{"spawnLinesZeroSpeedX": 0, "spawnLinesZeroSpeedY": 2}]}]})"),
            "levelSettings.levelParts[1].zeroSpeedCars[0].spawnLinesZeroSpeedX: line 0 is outside "
            "the grid's lines 1 to 4"},
        BadFile{
            OnBoard(
                R"("levelSettings": {"levelParts": [{"zeroSpeedCars": [{"spawnLinesZeroSpeedX": 2, "spawnLinesZeroSpeedY": 6}]}]})"),
            "levelSettings.levelParts[0].zeroSpeedCars[0].spawnLinesZeroSpeedY: row 6 is outside "
            "the grid's rows 0 to 5"},
        BadFile{
            OnBoard(
                R"("levelSettings": {"levelParts": [{"speedCars": [{"spawnLinesPositiveSpeedX": 2, "carSpeed": 0}]}]})"),
            "levelSettings.levelParts[0].speedCars[0].carSpeed: a moving car needs a speed above "
            "0, got 0"},
        BadFile{OnBoard(R"("cars": [{"cell": [4, 0], "speed": 0}])"),
                "cars[0].cell: cell (4, 0) is outside the 4 x 6 board"},
        BadFile{
            OnBoard(
                R"("cars": [{"cell": [1, 2]}, {"cell": [0, 0]}, {"cell": [1, 2], "speed": 5}])"),
            "cars[2].cell: cell (1, 2) already holds cars[0]"},
        BadFile{OnBoard(R"("cars": [{"cell": [1, 2], "speed": -3}])"),
                "cars[0].speed: must not be negative, got -3"},
        BadFile{OnBoard(R"("cars": [{"cell": [1, 2], "speed": 0, "movingCar": true}])"),
                "cars[0].movingCar: a moving car needs a speed above 0"},
        BadFile{OnBoard(R"("markers": [{"tag": "a", "position": [1, 2]}])"),
                "markers[0].position: expected an array of 3 numbers"},
        BadFile{OnBoard(R"("timeLimit": -5)"), "timeLimit: must be above 0, got -5"},
        BadFile{R"([1, 2])", "(top level): expected an object, got array"},
        // Every range field is bounded, and the message gives the limit.
        BadFile{R"({"grid": {"size": [129, 6], "cellSize": [2, 2]}})",
                "grid.size: at most 128 lines and 1024 rows, got (129, 6)"},
        BadFile{R"({"grid": {"size": [4, 100000], "cellSize": [2, 2]}})",
                "grid.size: at most 128 lines and 1024 rows, got (4, 100000)"},
        BadFile{R"({"grid": {"size": [4, 6], "cellSize": [2, 1000]}})",
                "grid.cellSize: must be at most 100 on each side, got (2, 1000)"},
        BadFile{OnBoard(R"("levelSettings": {"lazyLevelStart": -2147483648, "lazyLevelEnd": 3})"),
                "levelSettings.lazyLevelStart: must be from 0 to 6 (the board's rows), got "
                "-2147483648"},
        BadFile{OnBoard(R"("levelSettings": {"lazyLevelStart": 2, "lazyLevelEnd": 2147483647})"),
                "levelSettings.lazyLevelEnd: must be from 2 to 6 (lazyLevelStart to the board's "
                "rows), got 2147483647"},
        BadFile{OnBoard(R"("levelSettings": {"lazyLevelStart": 3})"),
                "levelSettings.lazyLevelEnd: must be from 3 to 6 (lazyLevelStart to the board's "
                "rows), got 0"},
        BadFile{OnBoard(R"("levelSettings": {"carMinSpeed": 1e30})"),
                "levelSettings.carMinSpeed: must be at most 1000000, got 1e+30"},
        BadFile{OnBoard(R"("levelSettings": {"fakeRoadSpeed": -5000})"),
                "levelSettings.fakeRoadSpeed: must be at least -1000, got -5000"},
        BadFile{
            OnBoard(
                R"("levelSettings": {"levelParts": [{"speedCars": [{"spawnLinesPositiveSpeedX": 2, "carSpeed": 3000}]}]})"),
            "levelSettings.levelParts[0].speedCars[0].carSpeed: must be at most 1000, got 3000"},
        BadFile{OnBoard(R"("cars": [{"cell": [1, 2], "speed": 1001}])"),
                "cars[0].speed: must be at most 1000, got 1001"},
        BadFile{OnBoard(R"("timeLimit": 86400)"), "timeLimit: must be at most 3600, got 86400"},
        BadFile{OnBoard(R"("markers": [{"tag": "a", "position": [0, 1e7, 0]}])"),
                "markers[0].position: every coordinate must be from -100000 to 100000, got (0, "
                "10000000, 0)"},
        BadFile{OnBoard(R"("levelSettings": {"levelParts": [)" + Repeated("{}", 1001) + "]}"),
                "levelSettings.levelParts: at most 1000 waves, got 1001"},
        BadFile{OnBoard(R"("markers": [)" +
                        Repeated(R"({"tag": "a", "position": [0, 0, 0]})", 1001) + "]"),
                "markers: at most 1000 markers, got 1001"},
        BadFile{OnBoard(WaveOfMovingCars(32769)),
                "levelSettings.levelParts[0].speedCars: more than 32768 cars in the level (the "
                "road's and every wave's together)"},
        BadFile{OnBoard(WaveOfMovingCars(32760) + R"(, "cars": [)" + ParkedCars(9) + "]"),
                "cars: more than 32768 cars in the level (the road's and every wave's "
                "together)"}));

TEST_F(LevelFileTest, TheLargestBoardWithACarInEveryCellLoads) {
    // Also the duplicate-cell check at its largest: every cell is compared once, not with
    // every other car.
    std::string cars;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 128; ++x) {
            if (!cars.empty()) cars += ',';
            cars += fmt::format(R"({{"cell": [{}, {}]}})", x, y);
        }
    const LevelFileResult result = LoadLevelFile(
        Write("big.json",
              R"({"grid": {"size": [128, 1024], "cellSize": [2, 2]}, "cars": [)" + cars + "]}"));
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.level->cars.size(), 128u * 256u);
}

TEST_F(LevelFileTest, BrokenTextAndMissingFilesAreRefusedWithTheFileName) {
    // The text stops after a comma with the outer object still open, so the parser runs out of
    // input.
    const std::string broken =
        Write("broken.json", R"({"grid": {"size": [4, 6], "cellSize": [2, 2]}, )");
    const LevelFileResult parsed = LoadLevelFile(broken);
    EXPECT_FALSE(parsed.ok());
    // Finding the prefix at position 0 means the message starts with it. The parser's own wording
    // after it is left unchecked, and is printed if the check fails.
    EXPECT_EQ(parsed.error.rfind(broken + ": not valid JSON: ", 0), 0u) << parsed.error;

    // This name is never written, so the file does not exist. The data directory used next does
    // exist but is no file, and the two must be told apart in the message.
    const std::string missing = (game.dataDir() / "nowhere.json").string();
    EXPECT_EQ(LoadLevelFile(missing).error, missing + ": cannot be read: missing");
    const std::string folder = game.dataDir().string();
    EXPECT_EQ(LoadLevelFile(folder).error, folder + ": cannot be read: not a regular file");
}

TEST_F(LevelFileTest, TheShippedLevelsAllLoad) {
    // Read from the source tree, so a level added to this folder is covered without touching the
    // test. Subfolders are not searched.
    const std::filesystem::path levels = TestSupport::SourceDir() / "assets" / "levels";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        const LevelFileResult result = LoadLevelFile(entry.path());
        // Not fatal, so one run reports every level that fails to load, each with its own message.
        EXPECT_TRUE(result.ok()) << result.error;
    }
    // Without a minimum, an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GE(count, 2);
}

}  // namespace
}  // namespace Game
