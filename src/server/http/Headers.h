#pragma once

#include <map>
#include <string>
#include <vector>

namespace HTTP {

/// The headers of a request or a response. Names are kept in lower case; names and values are trimmed.
class Headers {
public:
    void AddHeader(const std::string& name, const std::string& value);
    /// Replaces all values of the name.
    void SetHeader(const std::string& name, const std::string& value);
    /// The last value of the name; empty when there is none.
    std::string GetHeader(const std::string& name) const;
    /// One "name: value" for each value.
    std::vector<std::string> GetHeaders() const;
    /// The values of the name, whose list is made when absent.
    std::vector<std::string>& GetHeaders(const std::string& name);

    std::map<std::string, std::vector<std::string>> headers;
};

} // namespace HTTP
