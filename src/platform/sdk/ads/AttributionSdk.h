#pragma once

#include <string>

/// The install-attribution service. Stand-in service "Attribution".
class AttributionSdk {
public:
    /// The connection for an API key. The key is a secret and is not recorded.
    static AttributionSdk Instance(const std::string& apiKey);

    /// Reports this start of the app.
    void Connect() const;

private:
    AttributionSdk() = default;
};
