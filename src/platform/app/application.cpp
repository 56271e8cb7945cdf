// Application-wide flags.
#include "platform/app/application.h"

namespace Platform {
namespace {
bool g_development = false;
}

bool Application::IsDevelopment() {
    return g_development;
}
void Application::SetDevelopment(bool on) {
    g_development = on;
}
std::string Application::Version() {
    return TRAFFIC_VERSION;
}

}  // namespace Platform
