// crestrider-fuzz TARGET [libFuzzer's options, folders and files]

#include "Targets.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "server/ServerRecordTypes.h"
#include "server/records/Level.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

// Set once in LLVMFuzzerInitialize, which libFuzzer calls before the first input, and read for
// each input after that.
const FuzzTarget* s_target = nullptr;

// A missing or unknown name ends the process, so the caller always gets a real target. The names
// gathered on the way serve the usage line.
const FuzzTarget& TargetNamed(std::string_view name) {
    std::vector<std::string_view> names;
    for (const FuzzTarget& target : FuzzTargets()) {
        if (target.name == name)
            return target;
        names.push_back(target.name);
    }
    fmt::print(stderr, "usage: crestrider-fuzz {} [libFuzzer's arguments]\n", fmt::join(names, "|"));
    std::exit(EXIT_FAILURE);
}

/// Writes the seeds beside the program, and returns the option that names them.
std::string PlantSeeds(const FuzzTarget& target) {
    const std::filesystem::path folder = Resources::ProgramDirectory() / "fuzz-seeds" / target.name;
    Files::MakeDirectory(folder);
    std::vector<std::string> files;
    for (const std::string& seed : target.seeds()) {
        // Each file is named by the count so far: 0, 1, 2 and so on.
        files.push_back(folder / std::to_string(files.size()));
        Files::Write(files.back(), seed);
    }
    return fmt::format("-seed_inputs={}", fmt::join(files, ","));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_target = &TargetNamed(*argc > 1 ? (*argv)[1] : "");
    GameRequests::RegisterLevelRecords();
    NuServer::RegisterFrameworkRecords();
    // The string is static because argv keeps pointing at its characters after this function
    // returns. It takes the place of the target's name, which libFuzzer would otherwise read as a
    // corpus folder.
    static std::string s_seedOption = PlantSeeds(*s_target);
    (*argv)[1] = s_seedOption.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    s_target->feed({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
