#include "Service.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <sys/stat.h>

namespace {

/// Serves until SIGTERM or SIGINT.
void Serve(const std::filesystem::path& directory) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    // The directory holds the private key and every player's creation key.
    umask(S_IRWXG | S_IRWXO);
    create_directories(directory);
    remove(directory / "config.json");

    Backend::Site site(directory, std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    const Backend::Service service(site);
    std::cout << "crestrider-backend: listening on " << service.Url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::string directory;
        CLI::App options("A stand-in for Crest Rider's back end, on 127.0.0.1.");
        options.add_option("--dir", directory, "Where to keep the state, the certificate, the logs and config.json")
            ->required();
        CLI11_PARSE(options, argc, argv);
        Serve(directory);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "crestrider-backend: " << error.what() << '\n';
        return 1;
    }
}
