#pragma once

#include "Document.h"

#include <optional>

namespace Backend {

/// A way to misbehave, asked for by a JSON file in the "faults" folder of the service's directory:
///   {"path": "games-settings", "kind": "answer", "status": 503, "body": "", "repeat": false}
/// An empty path matches every request. Files apply in name order, and each is used up by one request unless it
/// repeats. An answer with a "length" repeats its body up to that many bytes, so that a download of any size can be
/// asked for without a file of that size: {"path": "media/Trailer.mp4", "body": "x", "length": 262144000}. A body
/// that JSON cannot hold, such as a picture, is taken from a file beside the fault: {"body_file": "Poster.png"}.
struct Fault {
    enum class Kind {
        ANSWER, ///< "answer": send this status and body.
        DROP,   ///< "drop": close the connection in the middle of the answer.
        LOSE,   ///< "lose": carry the request out, then drop its answer.
        STALL,  ///< "stall": hold requests for as long as the file exists, then answer them as usual.
    };

    Kind kind;
    int status;
    std::string body;
    /// 0 for the body as it is.
    size_t length;
    std::filesystem::path file;

    /// Takes the first fault in `folder` that applies to a request for `path`.
    static std::optional<Fault> Take(const std::filesystem::path& folder, const std::string& path);
};

} // namespace Backend
