/*
 * Stores a checkpoint's position with the controller of whatever enters it; each new entry
 * replaces the last.
 */
#include "game/runner/Checkpoint.h"

#include "platform/physics/Collider.h"

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (const auto controller = other.Object().GetComponentInParent<ICheckpointController>())
        controller->SetCheckpoint(Object().Position());
}
