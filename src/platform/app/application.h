// The application: development mode, version, and (later) focus / pause / quit notifications.
#pragma once

#include <string>

namespace Platform {

class Application {
public:
    // Development mode is what the framework calls "running in the editor": on with --dev.
    static bool IsDevelopment();
    static void SetDevelopment(bool on);

    static std::string Version();
};

}  // namespace Platform
