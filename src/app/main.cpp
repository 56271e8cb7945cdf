// traffic: the game's executable.
#include "platform/log/log.h"

int main() {
    Platform::Log::Info("traffic");
    return 0;
}
