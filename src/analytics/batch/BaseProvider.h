#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace NuAnalytics {

/// One destination of schema records.
class BaseProvider {
public:
    virtual ~BaseProvider() = default;

    virtual void StartSession() {}
    /// Sends what the provider holds.
    virtual void FlushSession() = 0;
    /// True as the app begins to pause or quit, false as it comes back.
    virtual void AppSuspendHasBegun(bool /*suspend*/) {}

    /// Takes the record as it stands now. Once this returns, it is as safe as the save data.
    void LogEvent(BaseSchema& schema) { LogEventInternal(schema); }

protected:
    virtual void LogEventInternal(BaseSchema& schema) = 0;
};

} // namespace NuAnalytics
