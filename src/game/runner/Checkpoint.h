#pragma once

#include "platform/scene/Component.h"

#include <optional>

/// Keeps the place where a runner comes back after dying.
class ICheckpointController {
public:
    virtual ~ICheckpointController() = default;

    virtual void SetCheckpoint(Vector3 position) = 0;
    /// The last checkpoint, or the initial position while there is none.
    virtual Vector3 GetStoredCheckpointPosition() const = 0;
    virtual void SetInitialPosition(Vector3 position) = 0;
};

class CheckpointController : public Component, public ICheckpointController {
public:
    void SetCheckpoint(Vector3 position) override { m_currentCheckpoint = position; }
    Vector3 GetStoredCheckpointPosition() const override { return m_currentCheckpoint.value_or(m_initialPosition); }
    void SetInitialPosition(Vector3 position) override { m_initialPosition = position; }

private:
    std::optional<Vector3> m_currentCheckpoint;
    Vector3 m_initialPosition;
};

/// A trigger that makes its own position the checkpoint of the runner that enters it.
class Checkpoint : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};
