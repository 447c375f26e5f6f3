// The game's program: a window (the desktop program) or, with --headless, fixed 1/60 s frames
// from build index 0 and a line saying how the run went. Both run the same Runner.
#include <cstdio>
#include <string>

#include "Runner.h"
#include "desktop/DesktopApp.h"

namespace {

int Usage(const std::string& why) {
    std::fprintf(stderr, "sniper: %s\n%s", why.c_str(), sniper::UsageText().c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    sniper::RunOptions opt;
    std::string error;
    switch (sniper::ParseRunOptions(argc, argv, opt, error)) {
        case sniper::ParseResult::Help:
            std::printf("sniper: runs the game\n%s", sniper::UsageText().c_str());
            return 0;
        case sniper::ParseResult::Error:
            return Usage(error);
        case sniper::ParseResult::Run:
            break;
    }
    if (!opt.headless) return sniper::DesktopApp::Run(opt);

    sniper::Runner runner;
    if (engine::Result<void> started = runner.Start(opt); !started) {
        std::fprintf(stderr, "sniper: %s\n", started.message().c_str());
        return 1;
    }
    const long frames = runner.FrameBudget(600);
    for (long f = 0; f < frames; ++f) runner.Step(f);
    std::printf("%s\n", runner.Finish().c_str());
    return 0;
}
