// Signal handlers that either set a flag for the frame loop or end the process by the signal.
#include "app/interrupts.h"

#include <csignal>

namespace App {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;
volatile std::sig_atomic_t g_loopPolls = 0;

void OnInterrupt(int signal) {
    if (g_loopPolls != 0 && g_interrupted == 0) {
        g_interrupted = 1;
        return;
    }
    // Both calls are async-signal-safe; the default action ends the process with the signal's
    // status, as an uncaught signal would.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void CatchInterrupts() {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
}

bool Interrupted() {
    return g_interrupted != 0;
}

GracefulInterrupts::GracefulInterrupts() {
    g_loopPolls = 1;
}

GracefulInterrupts::~GracefulInterrupts() {
    End();
}

void GracefulInterrupts::End() {
    g_loopPolls = 0;
}

}  // namespace App
