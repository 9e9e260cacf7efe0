#pragma once

/// The app's passage between foreground, background and its end. Requests are queued and delivered to the
/// components between frames. One resume follows start-up, the same notice never comes twice in a row,
/// and a pause always comes before the quit.
namespace LifeCycle {

/// Reports that the app went to the background (true) or came back (false).
void RequestPause(bool paused);

/// Asks for the end of the run. Safe in a signal handler.
void RequestQuit();

/// Reports that the system is short of memory. The app-lifecycle broadcaster passes it on as a memory warning.
/// Safe in a signal handler.
void ReportLowMemory();

/// Makes SIGTERM and SIGINT ask for the end of the run, and SIGUSR1 report low memory, which the desktop has no
/// other way to say.
void WatchSignals();

/// Delivers the notices due. The frame calls it.
void Deliver();

/// Whether the last notice delivered was a pause. Time and sound stand while it is.
bool IsPaused();

/// Whether the quit has been delivered, after which no frame may run.
bool HasQuit();

} // namespace LifeCycle
