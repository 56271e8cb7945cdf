// The traffic executable as a person or a supervisor runs it: Ctrl-C and SIGTERM end a run in
// any phase, output that cannot be written fails the run, and what is not a regular file is
// refused at once instead of waited on.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "platform/io/temp_folder.h"
#include "support/child_process.h"
#include "support/source_dir.h"

namespace {

using namespace std::chrono_literals;
using TestSupport::ChildEnd;
using TestSupport::ChildProcess;

std::string Traffic() {
    return TestSupport::TrafficExecutable().string();
}

std::string ShippedLevel(const std::string& name) {
    return (TestSupport::SourceDir() / "assets" / "levels" / name).string();
}

// A wide board with about 1,500 cars: slow to build and slower to take down in a sanitized
// build, so a signal meets the run while it is busy with either.
std::string WriteBusyLevel(const TempFolder& dir) {
    std::string cars;
    int count = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x + y) % 4 == 0) {
                if (count++) cars += ',';
                cars +=
                    fmt::format(R"({{"cell": [{}, {}], "speed": {}}})", x, y, y % 8 == 0 ? 0 : 5);
            }
    const std::string path = (dir / "busy.json").string();
    std::ofstream(path) << R"({"grid": {"size": [64, 256], "cellSize": [2, 2]}, "cars": [)" << cars
                        << "]}";
    return path;
}

// Ended within the deadline after the signal, either by the signal itself or by the run's own
// orderly exit (the signal came while the frame loop could still finish the frame).
void ExpectEndedBy(ChildProcess& child, int signal, const char* phase) {
    const std::optional<ChildEnd> end = child.Wait(5s);
    ASSERT_TRUE(end) << "still running 5 s after the signal, " << phase;
    if (end->signal != 0) {
        EXPECT_EQ(end->signal, signal) << phase;
    } else {
        EXPECT_EQ(end->exitCode, 0) << phase << "\n" << child.Errors();
    }
}

TEST(Executable, ASignalEndsARunWhileItBootsAndWhileItShutsDown) {
    TempFolder dir;
    const std::string level = WriteBusyLevel(dir);
    for (int signal : {SIGTERM, SIGINT}) {
        {
            ChildProcess child({Traffic(), "--headless", "--level", level, "--frames", "100000",
                                "--data-dir", (dir / "data").string()});
            ::usleep(300000);
            child.Signal(signal);
            ExpectEndedBy(child, signal, "booting");
        }
        {
            ChildProcess child({Traffic(), "--headless", "--level", level, "--frames", "1",
                                "--data-dir", (dir / "data").string()});
            // The summary is printed just before the game shuts down.
            ASSERT_TRUE(child.WaitForOutput("\"frames\": 1", 120s)) << child.Errors();
            child.Signal(signal);
            ExpectEndedBy(child, signal, "shutting down");
        }
    }
}

TEST(Executable, ASignalDuringTheFrameLoopEndsTheRunInOrder) {
    TempFolder dir;
    const std::string trace = (dir / "trace.jsonl").string();
    ChildProcess child({Traffic(), "--headless", "--level", ShippedLevel("level_02.json"),
                        "--frames", "100000000", "--trace", trace, "--data-dir",
                        (dir / "data").string()});
    // Frames are running once the trace has lines.
    for (int i = 0; i < 600; ++i) {
        struct stat info {};
        if (::stat(trace.c_str(), &info) == 0 && info.st_size > 0) break;
        ::usleep(50000);
    }
    child.Signal(SIGTERM);
    const std::optional<ChildEnd> end = child.Wait(30s);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->exitCode, 0) << child.Errors();
    EXPECT_NE(child.Output().find("{\"frames\": "), std::string::npos);
    // Quitting saved the game, as closing the window does.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "KorvanGames" / "game_save"));
}

TEST(Executable, OutputThatCannotBeWrittenFailsTheRun) {
    TempFolder dir;
    const std::string level = ShippedLevel("level_02.json");
    {
        // A trace on a full disk: the run stops and says so.
        ChildProcess child({Traffic(), "--headless", "--level", level, "--frames", "600", "--trace",
                            "/dev/full", "--data-dir", (dir / "data").string()});
        const std::optional<ChildEnd> end = child.Wait(60s);
        ASSERT_TRUE(end);
        EXPECT_EQ(end->exitCode, 1);
        EXPECT_NE(child.Errors().find("traffic: --trace /dev/full: No space left on device"),
                  std::string::npos)
            << child.Errors();
        EXPECT_EQ(child.Output(), "");
    }
    {
        // Standard output on a full disk.
        ChildProcess child({Traffic(), "--headless", "--level", level, "--frames", "10",
                            "--data-dir", (dir / "data").string()},
                           "/dev/full");
        const std::optional<ChildEnd> end = child.Wait(60s);
        ASSERT_TRUE(end);
        EXPECT_EQ(end->exitCode, 1);
        EXPECT_NE(child.Errors().find("traffic: standard output: No space left on device"),
                  std::string::npos)
            << child.Errors();
    }
    {
        // Even the help text.
        ChildProcess child({Traffic(), "--help"}, "/dev/full");
        const std::optional<ChildEnd> end = child.Wait(10s);
        ASSERT_TRUE(end);
        EXPECT_EQ(end->exitCode, 1);
    }
}

TEST(Executable, AFifoIsRefusedAtOnceAsALevelOrAScript) {
    TempFolder dir;
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string level = ShippedLevel("level_02.json");
    const std::vector<std::vector<std::string>> runs = {
        {Traffic(), "--headless", "--level", fifo},
        {Traffic(), "--headless", "--level", level, "--script", fifo},
        {Traffic(), "--headless", "--solve", fifo},
    };
    for (const std::vector<std::string>& run : runs) {
        std::vector<std::string> args = run;
        args.insert(args.end(), {"--data-dir", (dir / "data").string()});
        ChildProcess child(args);
        const std::optional<ChildEnd> end = child.Wait(20s);
        ASSERT_TRUE(end) << "waits on the FIFO: " << run.back();
        EXPECT_EQ(end->exitCode, 2);
        EXPECT_NE(child.Errors().find(fifo + ": cannot be read: not a regular file"),
                  std::string::npos)
            << child.Errors();
    }
}

TEST(Executable, RefusalsEscapeTheBytesOfTheFileThatAreNotText) {
    TempFolder dir;
    const std::string level = (dir / "odd.json").string();
    // A key holding a NUL, a terminal escape and a byte that is not UTF-8 (JSON escapes are
    // text; the raw byte makes the file invalid JSON, so the key comes first on its own).
    std::ofstream(level) << R"({"grid\u0000\u001b[2J": 1})";
    ChildProcess child({Traffic(), "--headless", "--level", level});
    const std::optional<ChildEnd> end = child.Wait(20s);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->exitCode, 2);
    EXPECT_NE(child.Errors().find(level + ": grid\\x00\\x1B[2J: unknown field"), std::string::npos)
        << child.Errors();

    const std::string script = (dir / "odd.txt").string();
    std::ofstream(script) << "at 1 fly\xFF\n";
    ChildProcess scripted({Traffic(), "--headless", "--level", ShippedLevel("level_02.json"),
                           "--script", script, "--data-dir", (dir / "data").string()});
    ASSERT_TRUE(scripted.Wait(20s));
    EXPECT_NE(scripted.Errors().find("unknown action 'fly\\xFF'"), std::string::npos)
        << scripted.Errors();
    EXPECT_EQ(scripted.Errors().find('\xFF'), std::string::npos);
}

}  // namespace
