#pragma once

#include "support/LocalBackend.h"
#include "support/app/AppTest.h"

/// The app, configured for a real back end of its own.
class OnlineAppTest : public AppTest {
public:
    OnlineAppTest() { options.configFile = backend.ConfigFile(); }

    /// Runs long enough for a new player to be made and for all that it then asks for to be answered.
    static void Settle() { RunSeconds(2); }

    LocalBackend backend;
};
