/*
 * Builds tweens and launches them in one call, for callers that have no component of their own to
 * run them on. Each template forwards its arguments to one tween and hands the routine to Start,
 * which returns the handle of the running routine.
 */
#pragma once

#include "core/scene/CoroutineHelper.h"
#include "gameplay/routines/Tweens.h"

namespace NuGameplay::AutoExtensions {

// Each takes the arguments of its tween in `Tweens.h`, and starts it at once on the host that outlives scene loads.

inline RoutineHandle Start(Routine tween) {
    // Moved, as the host takes the routine over.
    return NuCore::Utils::CoroutineHelper::Instance()->Run(std::move(tween));
}

// The pack passes on just what the caller gives, so any default arguments of the tween still
// apply. This holds for the templates below too.
template <class... Arguments>
RoutineHandle AutoMoveTo(Arguments... arguments) {
    return Start(CoroutineUtils::MoveTo(arguments...));
}

template <class... Arguments>
RoutineHandle AutoMoveToLocal(Arguments... arguments) {
    return Start(CoroutineUtils::MoveToLocal(arguments...));
}

template <class... Arguments>
RoutineHandle AutoScaleTo(Arguments... arguments) {
    return Start(CoroutineUtils::ScaleTo(arguments...));
}

template <class... Arguments>
RoutineHandle AutoRotate(Arguments... arguments) {
    return Start(CoroutineUtils::Rotate(arguments...));
}

template <class... Arguments>
RoutineHandle AutoRotateTo(Arguments... arguments) {
    return Start(CoroutineUtils::RotateTo(arguments...));
}

template <class... Arguments>
RoutineHandle AutoRotateToLocal(Arguments... arguments) {
    return Start(CoroutineUtils::RotateToLocal(arguments...));
}

template <class... Arguments>
RoutineHandle AutoLerpAlphaTo(Arguments... arguments) {
    return Start(CoroutineUtils::LerpAlpha(arguments...));
}

/// On a graphic, a sprite, any other renderer or a material.
template <class Target, class... Arguments>
RoutineHandle AutoLerpColourTo(Target target, Arguments... arguments) {
    // The first match wins, so the sprite test has to stand before the one for renderers in
    // general. The branch is chosen at compile time, and the arguments need to fit only that
    // tween. A target that matches none of the three is treated as a material.
    if constexpr (std::is_convertible_v<Target, Handle<Graphic>>)
        return Start(CoroutineUtils::LerpGraphicColour(target, arguments...));
    else if constexpr (std::is_convertible_v<Target, Handle<SpriteRenderer>>)
        return Start(CoroutineUtils::LerpSpriteColour(target, arguments...));
    else if constexpr (std::is_convertible_v<Target, Handle<Renderer>>)
        return Start(CoroutineUtils::LerpRendererColour(target, arguments...));
    else
        return Start(CoroutineUtils::LerpMaterialColour(target, arguments...));
}

} // namespace NuGameplay::AutoExtensions
