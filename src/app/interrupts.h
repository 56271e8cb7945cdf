// Ctrl-C and SIGTERM. While a frame loop runs (a GracefulInterrupts is alive) the first one
// ends the loop after the current frame, so the run quits and saves as a closed window does.
// At any other time (reading files, booting the scene, shutting down) and at a second signal
// they end the process at once, as if they were not caught: nothing else is waiting to notice.
#pragma once

namespace App {

// Installs the handlers; until a GracefulInterrupts exists they end the process.
void CatchInterrupts();
// A first signal arrived during a frame loop.
bool Interrupted();

// Scope of a frame loop that polls Interrupted() every frame.
class GracefulInterrupts {
public:
    GracefulInterrupts();
    ~GracefulInterrupts();
    GracefulInterrupts(const GracefulInterrupts&) = delete;
    GracefulInterrupts& operator=(const GracefulInterrupts&) = delete;
    // The loop is over: signals end the process again (the destructor does this too).
    void End();
};

}  // namespace App
