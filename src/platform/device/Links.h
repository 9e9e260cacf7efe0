#pragma once

#include <string>

/// Hands addresses to the browser, mail client or store.
namespace Links {

/// Opens the address and records it under the stand-in service "Links". Only http, https, mailto and the store's
/// "market" addresses are opened; any other, an empty one or one that starts with "-" fails, the others with a line in
/// the log. A run without a window only records.
bool Open(const std::string& url);

/// Lets `Open` start the desktop's opener. Start-up calls it when it opens a window.
void UseDesktopOpener();

} // namespace Links
