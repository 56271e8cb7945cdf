// Reading a level file: every field checked for its type and against the board, the first
// problem found refuses the file.
#include "game/level/level_file.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "platform/io/asset_path.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace Game {
namespace {

using Platform::Json;

// The first problem found; thrown only inside this file and caught by ParseLevelFile.
struct Refusal {
    // Turns the JSON text of a level into a LevelFile, or into one error line made of the file
    // name, the path of the field and the problem. LoadLevelFile fetches the text through
    // ReadLevelFileText and hands it to ParseLevelFile, which reads the grid first, since the
    // lines, rows and cells that follow are checked against it, then the settings with their
    // waves, the road's cars and the markers. The readers return plain values and report trouble
    // through Refuse, whose throw unwinds to ParseLevelFile. Optional fields that are left out
    // keep the defaults of their structs.
    std::string field;
    std::string problem;
};

// Does not return, so the code after a failed check may rely on the condition: ReadGrid
// dereferences its pointers straight after testing them for null.
[[noreturn]] void Refuse(std::string field, std::string problem) {
    throw Refusal{std::move(field), std::move(problem)};
}

// Names the JSON type that was found, not the value: text where a number belongs gives "got
// string".
std::string Got(const Json& value) {
    return fmt::format("got {}", value.type_name());
}

// Builds the dotted path shown in errors: "levelSettings" and "tutorial" give
// "levelSettings.tutorial". An empty parent stands for the top level and adds no dot.
std::string Join(std::string_view parent, std::string_view key) {
    return parent.empty() ? std::string(key) : fmt::format("{}.{}", parent, key);
}

// Together with Join this gives paths such as levelSettings.levelParts[0].speedCars[2], counted
// from 0.
std::string Index(std::string_view parent, std::size_t i) {
    return fmt::format("{}[{}]", parent, i);
}

// Refuses a misspelt key, which would otherwise be ignored and leave a default in force unnoticed.
// Whether a required field is present is not tested here; the callers do that through Member.
const Json& RequireObject(const Json& value, const std::string& field,
                          std::initializer_list<std::string_view> known) {
    if (!value.is_object())
        Refuse(field.empty() ? "(top level)" : field, "expected an object, " + Got(value));
    for (const auto& [key, member] : value.items()) {
        bool isKnown = false;
        for (std::string_view k : known) isKnown = isKnown || k == key;
        if (!isKnown) Refuse(Join(field, key), "unknown field");
    }
    return value;
}

// Returns a pointer into `object`, good only as long as that lives, or null when the key is
// absent. A key whose value is null counts as present, so the typed readers refuse it instead of
// falling back to a default.
const Json* Member(const Json& object, std::string_view key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A number written as 3.0 is refused, because the parser stores it as floating point.
int ReadInt(const Json& value, const std::string& field) {
    if (!value.is_number_integer()) Refuse(field, "expected an integer, " + Got(value));
    // Integers without a minus sign are stored as unsigned, and the largest of them do not fit a
    // signed 64-bit value, so they are compared as unsigned. 3000000000 is refused here, being
    // above the int limit of 2147483647.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            Refuse(field, "integer too large");
        return static_cast<int>(value.get<std::uint64_t>());
    }
    // Negative numbers take this path; -3000000000 fails the lower bound before the cast could
    // change its value.
    const std::int64_t v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Refuse(field, "integer out of range");
    return static_cast<int>(v);
}

float ReadFloat(const Json& value, const std::string& field) {
    if (!value.is_number()) Refuse(field, "expected a number, " + Got(value));
    const double v = value.get<double>();
    // Tested after narrowing: 1e39 is finite as a double but not as a float.
    if (!std::isfinite(static_cast<float>(v))) Refuse(field, "number out of range");
    return static_cast<float>(v);
}

// An integer from `lo` to `hi`; `what` names the bounds in the message ("the board's rows").
int ReadIntIn(const Json& value, const std::string& field, int lo, int hi,
              std::string_view what = "") {
    const int v = ReadInt(value, field);
    if (v < lo || v > hi)
        Refuse(field, fmt::format("must be from {} to {}{}, got {}", lo, hi,
                                  what.empty() ? std::string() : fmt::format(" ({})", what), v));
    return v;
}

// A number of at most `hi`, and above `lo` (or at least `lo` when `lowIncluded`).
float ReadFloatIn(const Json& value, const std::string& field, float lo, bool lowIncluded,
                  float hi) {
    const float v = ReadFloat(value, field);
    // Written as negated comparisons, so a NaN would fail them too. With `lo` 0 and `lowIncluded`
    // false, 0 is refused and 0.5 passes.
    if (lowIncluded ? !(v >= lo) : !(v > lo))
        Refuse(field,
               fmt::format("must be {} {}, got {}", lowIncluded ? "at least" : "above", lo, v));
    if (!(v <= hi)) Refuse(field, fmt::format("must be at most {}, got {}", hi, v));
    return v;
}

// An array of at most `limit` elements; `what` names them in the message.
const Json& RequireArrayOfAtMost(const Json& value, const std::string& field, std::size_t limit,
                                 std::string_view what) {
    if (!value.is_array()) Refuse(field, "expected an array, " + Got(value));
    // The length is tested before the caller reads any element, so an oversized list is refused
    // without being walked.
    if (value.size() > limit)
        Refuse(field, fmt::format("at most {} {}, got {}", limit, what, value.size()));
    return value;
}

bool ReadBool(const Json& value, const std::string& field) {
    if (!value.is_boolean()) Refuse(field, "expected true or false, " + Got(value));
    return value.get<bool>();
}

std::string ReadString(const Json& value, const std::string& field) {
    if (!value.is_string()) Refuse(field, "expected a string, " + Got(value));
    return value.get<std::string>();
}

const Json& RequireArray(const Json& value, const std::string& field) {
    if (!value.is_array()) Refuse(field, "expected an array, " + Got(value));
    return value;
}

// [x, y] of integers.
Platform::Vector2Int ReadInt2(const Json& value, const std::string& field) {
    // The length is tested first, so elements 0 and 1 exist when their types are looked at. After
    // this, ReadInt can refuse only for range, and its message names the whole pair.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer())
        Refuse(field, "expected an array of 2 integers");
    return {ReadInt(value[0], field), ReadInt(value[1], field)};
}

// N comes from the caller: 2 for grid.cellSize, 3 for a marker's position. Whole numbers are
// accepted beside fractions, so [2, 2.5] is good for N = 2.
template <std::size_t N>
std::array<float, N> ReadFloats(const Json& value, const std::string& field) {
    if (!value.is_array() || value.size() != N)
        Refuse(field, fmt::format("expected an array of {} numbers", N));
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) Refuse(field, fmt::format("expected an array of {} numbers", N));
        out[i] = ReadFloat(value[i], field);
    }
    return out;
}

// The grid is the one top-level field a file must have, and both of its members are required as
// well.
Korvan::Grid::GridDescription ReadGrid(const Json& root) {
    const Json* grid = Member(root, "grid");
    if (grid == nullptr) Refuse("grid", "required field missing");
    RequireObject(*grid, "grid", {"size", "cellSize"});
    const Json* size = Member(*grid, "size");
    const Json* cellSize = Member(*grid, "cellSize");
    if (size == nullptr) Refuse("grid.size", "required field missing");
    if (cellSize == nullptr) Refuse("grid.cellSize", "required field missing");

    Korvan::Grid::GridDescription description;
    description.size = ReadInt2(*size, "grid.size");
    if (description.size.x < 1 || description.size.y < 1)
        Refuse("grid.size", fmt::format("must be at least 1 on each side, got ({}, {})",
                                        description.size.x, description.size.y));
    // Both sides are capped here, before ReadCars multiplies them to size its table of cells.
    if (description.size.x > kMaxGridLines || description.size.y > kMaxGridRows)
        Refuse("grid.size", fmt::format("at most {} lines and {} rows, got ({}, {})", kMaxGridLines,
                                        kMaxGridRows, description.size.x, description.size.y));
    const auto cell = ReadFloats<2>(*cellSize, "grid.cellSize");
    if (!(cell[0] > 0) || !(cell[1] > 0))
        Refuse("grid.cellSize",
               fmt::format("must be above 0 on each side, got ({}, {})", cell[0], cell[1]));
    if (!(cell[0] <= kMaxCellSize) || !(cell[1] <= kMaxCellSize))
        Refuse("grid.cellSize", fmt::format("must be at most {} on each side, got ({}, {})",
                                            kMaxCellSize, cell[0], cell[1]));
    description.cellSize = {cell[0], cell[1]};
    return description;
}

void CheckLine(int line, const Korvan::Grid::GridDescription& grid, const std::string& field) {
    if (line < 1 || line > grid.size.x)
        Refuse(field,
               fmt::format("line {} is outside the grid's lines 1 to {}", line, grid.size.x));
}

void CheckRow(int row, const Korvan::Grid::GridDescription& grid, const std::string& field) {
    if (row < 0 || row >= grid.size.y)
        Refuse(field,
               fmt::format("row {} is outside the grid's rows 0 to {}", row, grid.size.y - 1));
}

ZeroSpeedCar ReadZeroSpeedCar(const Json& value, const std::string& field,
                              const Korvan::Grid::GridDescription& grid) {
    RequireObject(value, field, {"spawnLinesZeroSpeedX", "spawnLinesZeroSpeedY"});
    ZeroSpeedCar car;
    if (const Json* x = Member(value, "spawnLinesZeroSpeedX"))
        car.spawnLinesZeroSpeedX = ReadInt(*x, Join(field, "spawnLinesZeroSpeedX"));
    if (const Json* y = Member(value, "spawnLinesZeroSpeedY"))
        car.spawnLinesZeroSpeedY = ReadInt(*y, Join(field, "spawnLinesZeroSpeedY"));
    // Checked outside the ifs above, so a default kept for a left-out field has to fit this board
    // as well.
    CheckLine(car.spawnLinesZeroSpeedX, grid, Join(field, "spawnLinesZeroSpeedX"));
    CheckRow(car.spawnLinesZeroSpeedY, grid, Join(field, "spawnLinesZeroSpeedY"));
    return car;
}

SpeedCar ReadSpeedCar(const Json& value, const std::string& field,
                      const Korvan::Grid::GridDescription& grid) {
    RequireObject(value, field, {"spawnLinesPositiveSpeedX", "carSpeed"});
    SpeedCar car;
    if (const Json* x = Member(value, "spawnLinesPositiveSpeedX"))
        car.spawnLinesPositiveSpeedX = ReadInt(*x, Join(field, "spawnLinesPositiveSpeedX"));
    if (const Json* speed = Member(value, "carSpeed"))
        car.carSpeed = ReadFloat(*speed, Join(field, "carSpeed"));
    CheckLine(car.spawnLinesPositiveSpeedX, grid, Join(field, "spawnLinesPositiveSpeedX"));
    // Also tests the default when carSpeed is left out. Speed 0 is refused here, whereas in the
    // road's `cars` list it means a parked car.
    if (!(car.carSpeed > 0))
        Refuse(Join(field, "carSpeed"),
               fmt::format("a moving car needs a speed above 0, got {}", car.carSpeed));
    if (!(car.carSpeed <= kMaxSpeed))
        Refuse(Join(field, "carSpeed"),
               fmt::format("must be at most {}, got {}", kMaxSpeed, car.carSpeed));
    return car;
}

// Cars of the whole level counted as they are read, so one limit covers the road and every
// wave together.
class CarBudget {
public:
    // Called with a list's length before its elements are read, so a list over the limit is
    // refused before any of its cars is stored.
    void Take(std::size_t n, const std::string& field) {
        // Compares with what is left instead of adding first, so a huge n cannot overflow the sum.
        // used_ never passes kMaxLevelCars, which keeps the difference from being negative when it
        // is cast. With 5 cars left, a list of 5 passes and one more car after it is refused.
        if (n > static_cast<std::size_t>(kMaxLevelCars - used_))
            Refuse(field, fmt::format("more than {} cars in the level (the road's and every "
                                      "wave's together)",
                                      kMaxLevelCars));
        used_ += static_cast<int>(n);
    }

private:
    int used_ = 0;
};

// A wave may leave out either list or both. The budget belongs to the whole file, so cars taken
// here leave fewer for later waves and for the road.
Part ReadPart(const Json& value, const std::string& field,
              const Korvan::Grid::GridDescription& grid, CarBudget& budget) {
    RequireObject(value, field, {"zeroSpeedCars", "speedCars"});
    Part part;
    if (const Json* list = Member(value, "zeroSpeedCars")) {
        const std::string name = Join(field, "zeroSpeedCars");
        RequireArray(*list, name);
        budget.Take(list->size(), name);
        for (std::size_t i = 0; i < list->size(); ++i)
            part.zeroSpeedCars.push_back(ReadZeroSpeedCar((*list)[i], Index(name, i), grid));
    }
    if (const Json* list = Member(value, "speedCars")) {
        const std::string name = Join(field, "speedCars");
        RequireArray(*list, name);
        budget.Take(list->size(), name);
        for (std::size_t i = 0; i < list->size(); ++i)
            part.speedCars.push_back(ReadSpeedCar((*list)[i], Index(name, i), grid));
    }
    return part;
}

// A file with no levelSettings section gets the struct's defaults back as they are, and no cars
// are taken from the budget.
LevelSettings ReadSettings(const Json& root, const Korvan::Grid::GridDescription& grid,
                           CarBudget& budget) {
    LevelSettings settings;
    const Json* value = Member(root, "levelSettings");
    if (value == nullptr) return settings;
    const std::string field = "levelSettings";
    RequireObject(
        *value, field,
        {"tutorial", "handMadeLevelDesign", "lazyLevelDesign", "lazyLevelStart", "lazyLevelEnd",
         "carMinSpeed", "carSpeedMultiplier", "levelParts", "fakeRoadSpeed"});
    // Leaves `out` alone when the key is absent, so the default stays in force.
    auto readBool = [&](const char* key, bool& out) {
        if (const Json* v = Member(*value, key)) out = ReadBool(*v, Join(field, key));
    };
    // The limit holds in both directions, ends included: a limit of 100 accepts -100 to 100, so
    // negative values pass.
    auto readFloat = [&](const char* key, float& out, float limit) {
        if (const Json* v = Member(*value, key))
            out = ReadFloatIn(*v, Join(field, key), -limit, true, limit);
    };
    readBool("tutorial", settings.tutorial);
    readBool("handMadeLevelDesign", settings.handMadeLevelDesign);
    readBool("lazyLevelDesign", settings.lazyLevelDesign);
    // Lazy spawning parks cars in rows lazyLevelStart to lazyLevelEnd - 1 of the board.
    if (const Json* v = Member(*value, "lazyLevelStart"))
        settings.lazyLevelStart =
            ReadIntIn(*v, Join(field, "lazyLevelStart"), 0, grid.size.y, "the board's rows");
    // lazyLevelStart is read first because it is the lower bound here. On a 10-row board a start
    // of 4 allows an end from 4 to 10, and an end of 4 leaves no rows to fill.
    if (const Json* v = Member(*value, "lazyLevelEnd"))
        settings.lazyLevelEnd = ReadIntIn(*v, Join(field, "lazyLevelEnd"), settings.lazyLevelStart,
                                          grid.size.y, "lazyLevelStart to the board's rows");
    // Catches a file that sets lazyLevelStart but leaves lazyLevelEnd out: the range check above
    // is then skipped, and the default end may lie below the start.
    if (settings.lazyLevelEnd < settings.lazyLevelStart)
        Refuse(Join(field, "lazyLevelEnd"),
               fmt::format("must be from {} to {} (lazyLevelStart to the board's rows), got {}",
                           settings.lazyLevelStart, grid.size.y, settings.lazyLevelEnd));
    readFloat("carMinSpeed", settings.carMinSpeed, kMaxLabelNumber);
    readFloat("carSpeedMultiplier", settings.carSpeedMultiplier, kMaxLabelNumber);
    readFloat("fakeRoadSpeed", settings.fakeRoadSpeed, kMaxSpeed);
    if (const Json* parts = Member(*value, "levelParts")) {
        const std::string name = Join(field, "levelParts");
        // Waves need a limit of their own, since an empty wave takes nothing from the car budget.
        RequireArrayOfAtMost(*parts, name, kMaxLevelParts, "waves");
        for (std::size_t i = 0; i < parts->size(); ++i)
            settings.levelParts.push_back(ReadPart((*parts)[i], Index(name, i), grid, budget));
    }
    return settings;
}

std::vector<LevelCar> ReadCars(const Json& root, const Korvan::Grid::GridDescription& grid,
                               CarBudget& budget) {
    std::vector<LevelCar> cars;
    const Json* list = Member(root, "cars");
    if (list == nullptr) return cars;
    RequireArray(*list, "cars");
    // Draws on what the waves have left over.
    budget.Take(list->size(), "cars");
    // The car standing in each cell so far, by cell index; -1 for none.
    std::vector<int> carInCell(
        static_cast<std::size_t>(grid.size.x) * static_cast<std::size_t>(grid.size.y), -1);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string field = Index("cars", i);
        const Json& value = (*list)[i];
        RequireObject(value, field, {"cell", "speed", "movingCar", "tag"});
        LevelCar car;
        const Json* cell = Member(value, "cell");
        if (cell == nullptr) Refuse(Join(field, "cell"), "required field missing");
        car.cell = ReadInt2(*cell, Join(field, "cell"));
        // Has to come before the table lookup, as a cell off the board would index outside
        // carInCell.
        if (grid.IsOutOfBounds(car.cell))
            Refuse(Join(field, "cell"),
                   fmt::format("cell ({}, {}) is outside the {} x {} board", car.cell.x, car.cell.y,
                               grid.size.x, grid.size.y));
        // A reference, so the assignment below marks the cell in the table. If cars[0] and cars[3]
        // both name cell (2, 5), the later one finds 0 here and is refused with a message pointing
        // to cars[0].
        int& holder = carInCell[static_cast<std::size_t>(grid.GridPosToIdx(car.cell))];
        if (holder >= 0)
            Refuse(Join(field, "cell"), fmt::format("cell ({}, {}) already holds cars[{}]",
                                                    car.cell.x, car.cell.y, holder));
        holder = static_cast<int>(i);
        if (const Json* speed = Member(value, "speed"))
            car.speed = ReadFloat(*speed, Join(field, "speed"));
        if (car.speed < 0)
            Refuse(Join(field, "speed"), fmt::format("must not be negative, got {}", car.speed));
        if (car.speed > kMaxSpeed)
            Refuse(Join(field, "speed"),
                   fmt::format("must be at most {}, got {}", kMaxSpeed, car.speed));
        // Follows from the speed; a movingCar field in the file can only confirm it. Speed 0 with
        // true, or speed 4 with false, is refused.
        car.movingCar = car.speed > 0;
        if (const Json* moving = Member(value, "movingCar")) {
            car.movingCar = ReadBool(*moving, Join(field, "movingCar"));
            if (car.movingCar != (car.speed > 0))
                Refuse(Join(field, "movingCar"), car.movingCar
                                                     ? "a moving car needs a speed above 0"
                                                     : "a parked car has speed 0");
        }
        if (const Json* tag = Member(value, "tag")) car.tag = ReadString(*tag, Join(field, "tag"));
        cars.push_back(std::move(car));
    }
    return cars;
}

// Markers are not tied to the board: a position only has to lie within kMaxMarkerCoordinate of
// zero on each axis, and two markers may share a tag or a place.
std::vector<LevelMarker> ReadMarkers(const Json& root) {
    std::vector<LevelMarker> markers;
    const Json* list = Member(root, "markers");
    if (list == nullptr) return markers;
    RequireArrayOfAtMost(*list, "markers", kMaxMarkers, "markers");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string field = Index("markers", i);
        const Json& value = (*list)[i];
        RequireObject(value, field, {"tag", "position"});
        LevelMarker marker;
        const Json* tag = Member(value, "tag");
        if (tag == nullptr) Refuse(Join(field, "tag"), "required field missing");
        marker.tag = ReadString(*tag, Join(field, "tag"));
        if (marker.tag.empty()) Refuse(Join(field, "tag"), "must not be empty");
        const Json* position = Member(value, "position");
        if (position == nullptr) Refuse(Join(field, "position"), "required field missing");
        const auto p = ReadFloats<3>(*position, Join(field, "position"));
        for (float coordinate : p)
            if (!(std::fabs(coordinate) <= kMaxMarkerCoordinate))
                Refuse(Join(field, "position"),
                       fmt::format("every coordinate must be from {} to {}, got ({}, {}, {})",
                                   -kMaxMarkerCoordinate, kMaxMarkerCoordinate, p[0], p[1], p[2]));
        marker.position = {p[0], p[1], p[2]};
        markers.push_back(std::move(marker));
    }
    return markers;
}

}  // namespace

// Broken JSON and refused fields both come back in result.error. fileName is not opened; it only
// starts the messages and is kept as the level's path.
LevelFileResult ParseLevelFile(std::string_view text, const std::string& fileName) {
    LevelFileResult result;
    std::string parseError;
    std::optional<Json> root = Platform::ParseJson(text, &parseError);
    if (!root) {
        result.error = fmt::format("{}: not valid JSON: {}", fileName, parseError);
        return result;
    }
    try {
        RequireObject(*root, "", {"note", "grid", "levelSettings", "cars", "markers", "timeLimit"});
        LevelFile level;
        level.path = fileName;
        level.grid = ReadGrid(*root);
        // The waves are counted before the road, so when the road's cars push the total over the
        // limit, the error names "cars".
        CarBudget budget;
        level.levelSettings = ReadSettings(*root, level.grid, budget);
        level.cars = ReadCars(*root, level.grid, budget);
        level.markers = ReadMarkers(*root);
        if (const Json* note = Member(*root, "note")) level.note = ReadString(*note, "note");
        if (const Json* limit = Member(*root, "timeLimit")) {
            // A limit of 0 is refused, as the low end is not included; leaving the field out keeps
            // LevelFile's default.
            level.timeLimit = ReadFloatIn(*limit, "timeLimit", 0, false, kMaxTimeLimit);
        }
        // Set only after every section has been read, so a refused file leaves no half-filled
        // level in the result.
        result.level = std::move(level);
    } catch (const Refusal& refusal) {
        // Reads, for example, "a.json: cars[1].speed: must not be negative, got -2".
        result.error = fmt::format("{}: {}: {}", fileName, refusal.field, refusal.problem);
    }
    return result;
}

// On failure returns nothing and fills `error`; on success `error` is left untouched.
std::optional<std::string> ReadLevelFileText(const std::filesystem::path& path,
                                             std::string& error) {
    // Level paths in the scene list are relative to the source tree; find them from anywhere.
    std::string why;
    // The size cap goes to the file reader itself, and `why` brings back its reason. The message
    // below shows the path as the caller gave it, not the resolved one.
    std::optional<std::string> text =
        Platform::Files::ReadAllText(Platform::AssetPath::Resolve(path), &why, kMaxLevelFileBytes);
    if (!text) error = fmt::format("{}: cannot be read: {}", path.string(), why);
    return text;
}

LevelFileResult LoadLevelFile(const std::filesystem::path& path) {
    LevelFileResult result;
    // A failed read writes straight into this result, which is then returned with no level; a good
    // read goes on to ParseLevelFile, which makes its own.
    std::optional<std::string> text = ReadLevelFileText(path, result.error);
    if (!text) return result;
    return ParseLevelFile(*text, path.string());
}

}  // namespace Game
