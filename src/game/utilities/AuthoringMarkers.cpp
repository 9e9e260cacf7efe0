/*
 * Ties the settings of the authoring components to the names under which content holds them. Each
 * Describe pairs a name with a member pointer, and nothing here reads or acts on the values. The
 * marker classes without fields need no Describe.
 */
#include "game/utilities/AuthoringMarkers.h"

#include "platform/content/Fields.h"

void NavMeshAgentDebug::Describe(Fields<NavMeshAgentDebug>& fields) {
    fields.Add("pathColor", &NavMeshAgentDebug::pathColor)
        .Add("targetColor", &NavMeshAgentDebug::targetColor)
        .Add("showEndPosition", &NavMeshAgentDebug::showEndPosition);
}

// Describes one element of the painter's templates list, which is why the nested type has a
// Describe of its own.
void PrefabPainter::Entry::Describe(Fields<Entry>& fields) {
    fields.Add("model", &Entry::model).Add("weight", &Entry::weight);
}

// The enum names are given by position, so each list must keep the order of its enumerators: CUBE
// stands second in both HandleType and its list. A new enumerator needs its name at the same
// place.
void PrefabPainter::Describe(Fields<PrefabPainter>& fields) {
    fields.Add("templates", &PrefabPainter::templates)
        .Add("parent", &PrefabPainter::parent)
        .Add("placementLayers", &PrefabPainter::placementLayers)
        .Add("contactLayers", &PrefabPainter::contactLayers)
        .Add("spawnTime", &PrefabPainter::spawnTime)
        .Add("maxSpawnAttempts", &PrefabPainter::maxSpawnAttempts)
        .Add("maxIterations", &PrefabPainter::maxIterations)
        .Add("size", &PrefabPainter::size)
        .Add("sizeStep", &PrefabPainter::sizeStep)
        .Add("density", &PrefabPainter::density)
        .Enum("handleType", &PrefabPainter::handleType, {"CIRCLE", "CUBE", "SPHERE"})
        .Enum("spawnOrigin", &PrefabPainter::spawnOrigin, {"CENTRE", "BOTTOM"})
        .Enum("rotationDirection", &PrefabPainter::rotationDirection,
              {"UP", "DOWN", "FORWARD", "BACKWARD", "RIGHT", "LEFT"});
}
