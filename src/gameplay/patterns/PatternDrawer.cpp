/*
 * When it starts, gives each POSITION movement on its object a two-point line of its own, passing
 * over other movement types and lines that CreateLine fails to make.
 */
#include "gameplay/patterns/PatternDrawer.h"

#include "gameplay/patterns/PatternMovement.h"
#include "platform/render/effects/LineRenderer.h"

void NuGameplay::PatternDrawer::OnStart() {
    for (const Handle<PatternMovement>& movement : Object().GetComponents<PatternMovement>()) {
        if (movement->PatternType() != PatternMovement::TYPE::POSITION)
            continue;
        if (const Handle<LineRenderer> line = CreateLine())
            line->SetPoints(std::array{movement->Initial(), movement->End()});
    }
}
