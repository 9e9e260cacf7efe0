/*
 * Looks through the fault folder afresh on each call, so that faults can be added or withdrawn
 * while the service runs.
 */
#include "Fault.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Backend {

std::optional<Fault> Fault::Take(const std::filesystem::path& folder, const std::string& path) {
    static const std::map<std::string, Kind> KINDS = {
        {"answer", Kind::ANSWER}, {"drop", Kind::DROP}, {"lose", Kind::LOSE}, {"stall", Kind::STALL}};

    // A missing folder gives an empty range instead of an exception, and so no fault. The set puts
    // the files in name order, which a directory iterator does not promise.
    std::error_code absent;
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder, absent), {});
    for (const std::filesystem::path& file : files) {
        // Whoever asked for a fault may be writing or withdrawing it right now.
        const Document wish = Document::parse(std::ifstream(file), nullptr, false);
        if (!wish.is_object())
            continue;
        if (const std::string wanted = wish.value("path", ""); !wanted.empty() && wanted != path)
            continue;
        Fault fault{KINDS.at(wish.value("kind", "answer")), wish.value("status", 200), wish.value("body", ""),
                    wish.value("length", size_t{0}), file};
        if (const std::string name = wish.value("body_file", ""); !name.empty())
            fault.body = (std::ostringstream() << std::ifstream(folder / name, std::ios::binary).rdbuf()).str();
        // A stall's file has to stay, because requests are held for as long as it exists.
        if (fault.kind != Kind::STALL && !wish.value("repeat", false))
            std::filesystem::remove(file, absent);
        return fault;
    }
    return std::nullopt;
}

} // namespace Backend
