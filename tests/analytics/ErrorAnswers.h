#pragma once

#include "support/LocalBackend.h"

#include <string>

/// An answer that a request carrying kept records may get other than a success, and whether the records are sent
/// again after it: those that the back end refuses for good go, and the others wait for a later send.
struct ErrorAnswer {
    const char* name;
    int status; ///< 0 for a connection that closes without an answer.
    bool isSentAgain;

    void Give(LocalBackend& backend, const std::string& path) const {
        status == 0 ? backend.Drop(path) : backend.Answer(path, status);
    }
};

inline const ErrorAnswer ERROR_ANSWERS[] = {
    {"BadRequest", 400, false}, {"NotFound", 404, false},   {"Timeout", 408, true},      {"TooMany", 429, true},
    {"Failure", 500, true},     {"Unavailable", 503, true}, {"ConnectionLost", 0, true},
};

inline std::string ErrorAnswerName(const testing::TestParamInfo<ErrorAnswer>& answer) {
    return answer.param.name;
}
