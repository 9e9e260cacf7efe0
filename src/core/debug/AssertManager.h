#pragma once

#include "core/debug/AssertDialog.h"

#include <queue>
#include <set>

namespace NuCore::Debugging {

/// A debugging aid that shows failed assertions one at a time. The shipped game does not feed it.
class AssertManager : public Component {
public:
    /// Queues the error, unless the same text has been ignored.
    void HandleError(const std::string& system, const std::string& message);

private:
    void ShowNextError();
    void OnIgnored(const std::string& key);
    void OnClosed();

    std::queue<ErrorContainer> m_pendingErrors;
    Handle<AssertDialog> m_assertDialog;
    std::set<std::string> m_ignoreAsserts;
};

} // namespace NuCore::Debugging
