#pragma once

#include "platform/content/Template.h"
#include "platform/math/Color.h"
#include "platform/scene/Layers.h"

// Components that only mark an object, or hold the settings of an authoring tool. The game does nothing with them.

class AutomatedLightingHelper : public Component {};
class CrashReportTester : public Component {};
class ProjectDebugPageCreator : public Component {};
class WaterCulling : public Component {};

/// How a navigating agent's path is drawn for debugging.
struct NavMeshAgentDebug : Component {
    static void Describe(Fields<NavMeshAgentDebug>& fields);

    Color pathColor{1, 0, 0, 1};
    Color targetColor{0, 1, 0, 0.5f};
    bool showEndPosition = true;
};

/// The brush of a tool that scatters templates over a scene.
struct PrefabPainter : Component {
    enum class HandleType { CIRCLE, CUBE, SPHERE };
    enum class SpawnOrigin { CENTRE, BOTTOM };
    enum class RotationDirection { UP, DOWN, FORWARD, BACKWARD, RIGHT, LEFT };

    struct Entry {
        static void Describe(Fields<Entry>& fields);

        Template model;
        float weight = 1;
    };

    static void Describe(Fields<PrefabPainter>& fields);

    std::vector<Entry> templates;
    Handle<SceneObject> parent;
    LayerMask placementLayers;
    LayerMask contactLayers;
    float spawnTime = 0.1f;
    int maxSpawnAttempts = 10;
    int maxIterations = 50;
    float size = 1;
    float sizeStep = 0.1f;
    float density = 1;
    HandleType handleType = HandleType::CIRCLE;
    SpawnOrigin spawnOrigin = SpawnOrigin::CENTRE;
    RotationDirection rotationDirection = RotationDirection::UP;
};
