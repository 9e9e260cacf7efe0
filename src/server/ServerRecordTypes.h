#pragma once

namespace NuServer {

/// Registers the framework's record classes under the back end's type strings.
void RegisterFrameworkRecords();

} // namespace NuServer
