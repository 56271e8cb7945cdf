// traffic: the game's executable. Parses the flags and runs the game: in a window when there
// is a display, headless with --headless (or without a display), or for one picture.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "app/run_plan.h"
#include "app/run_window.h"
#include "app/solver.h"
#include "app/validate_levels.h"
#include "platform/app/application.h"
#include "platform/io/output_file.h"

namespace {

int Run(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    App::ParseResult parsed = App::ParseOptions(args);
    if (!parsed.options) return App::Refuse(parsed.error);
    const App::Options& options = *parsed.options;
    if (options.help) {
        std::fputs(App::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("traffic %s\n", Platform::Application::Version().c_str());
        return 0;
    }
    if (options.validateLevels) return App::ValidateLevels(options, argv[0]);
    if (options.solve) return App::RunSolve(options);
    if (options.screenshot) return App::RunScreenshot(options);
    if (options.headless) return App::RunHeadless(options);
    return App::RunWindow(options);
}

}  // namespace

int main(int argc, char** argv) {
    const int code = Run(argc, argv);
    // Output that never arrived (a full disk, a closed pipe) fails the run, whatever it was.
    std::string error;
    if (!Platform::FlushStandardOutput(&error)) {
        std::fprintf(stderr, "traffic: standard output: %s\n", error.c_str());
        return code == 0 ? 1 : code;
    }
    return code;
}
