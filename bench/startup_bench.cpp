// Time from the start of kickvale to the menu, headless, against its embedded web and room services.
// The first run starts from an empty data folder (a first start: tables from the shipped data, the player
// fetched from the service); the later runs reuse it (a warm start: cached tables, the profile on the
// device). Runs play as the embedded service's demo player: a brand-new player goes to the first-run drill,
// not the menu. Each run is its own process; the time is what the game prints with --verbose.
//
//   build/test/bench/bench_startup_bench [runs]      (default 10)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Seconds from the program's start to the menu, or a negative number when the run did not get there.
double RunOnce(const std::string& dataFolder) {
    const std::string command =
        std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + KICKVALE_BIN +
        "' --headless --frames 45 --verbose --set demoProfile=true --set dataFolder='" + dataFolder +
        "' 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return -1.0;
    double seconds = -1.0;
    char line[4096];
    const std::string marker = "kickvale: \"1-Menu\" loaded ";
    while (std::fgets(line, sizeof line, out)) {
        const std::string text(line);
        const size_t at = text.find(marker);
        if (at != std::string::npos) seconds = std::atof(text.c_str() + at + marker.size());
    }
    const int status = ::pclose(out);
    return status == 0 ? seconds : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kickvale-startup-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const double first = RunOnce(folder.string());
    std::vector<double> warm;
    for (int i = 1; i < runs; ++i) warm.push_back(RunOnce(folder.string()));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (first < 0 || std::any_of(warm.begin(), warm.end(), [](double s) { return s < 0; })) {
        std::fprintf(stderr, "startup_bench: a run did not reach the menu\n");
        return 1;
    }
    std::sort(warm.begin(), warm.end());
    std::printf("start to menu, first start: %.3f s\n", first);
    std::printf("start to menu, warm (%zu runs): min %.3f s, median %.3f s, max %.3f s (goal < 1 s)\n",
                warm.size(), warm.front(), warm[warm.size() / 2], warm.back());
    return 0;
}
