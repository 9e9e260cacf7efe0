#pragma once

/// How many times the main thread has synced a file or directory to the disk, counted from the start of this test
/// program. The linker sends the game's calls of `fsync` through here.
int MainThreadSyncs();
