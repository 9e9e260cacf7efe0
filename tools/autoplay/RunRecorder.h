#pragma once

/// Makes the rival's runs, by racing every level through the game's own recorder.
namespace RunRecorder {

/// Deletes the runs that there are. Call it before the game starts, and so before it lists its resources.
void RemoveRuns();

/// Writes three runs of different speeds for each level with a rival. Throws when a level cannot be finished.
void RecordAll();

} // namespace RunRecorder
