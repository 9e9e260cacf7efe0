#pragma once

#include "gameplay/routines/CoroutineUtils.h"
#include "gameplay/routines/NuEase.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

class Graphic;
class Group;
struct Material;
class Renderer;
class SpriteRenderer;

namespace NuGameplay::CoroutineUtils {

// A tween drives a value from a start to an end, one step a frame, the first inside the start call. The finished
// callback comes a frame after the end is shown. A duration of 0 or less goes straight to the end. A tween whose target
// is destroyed ends without calling back.
//
// `clamp` cuts overshooting curves off at the two ends; `unscaledTime` follows real time.

/// A named curve or a keyed one; linear by default.
struct Ease {
    Ease(NuEase::Type type = NuEase::Type::LINEAR) : function(NuEase::GetEase(type)) {}
    template <class Keyed>
    Ease(std::shared_ptr<Keyed> curve) : function(NuEase::GetEase(std::move(curve))) {}

    NuEase::EaseFunction function;
};

template <class Value>
using OnValue = std::function<void(Value)>;

/// The world position, the local position and the local scale.
Routine MoveTo(Handle<SceneObject> object, Vector3 origin, Vector3 target, float duration, Ease ease = {},
               OnValue<Vector3> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
               bool unscaledTime = false);
Routine MoveToLocal(Handle<SceneObject> object, Vector3 origin, Vector3 target, float duration, Ease ease = {},
                    OnValue<Vector3> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
                    bool unscaledTime = false);
Routine ScaleTo(Handle<SceneObject> object, Vector3 startScale, Vector3 endScale, float duration, Ease ease = {},
                OnValue<Vector3> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
                bool unscaledTime = false);

/// From the present rotation to angles in degrees, taking 1 / `rotationSpeed` seconds. The callback gets angles.
Routine Rotate(Handle<SceneObject> object, Vector3 targetRot, float rotationSpeed, Ease ease = {},
               OnValue<Vector3> onValueChanged = {}, Callback finishedCallback = {}, bool unscaledTime = false);
/// The same over a duration, for the world or the local rotation.
Routine RotateTo(Handle<SceneObject> object, Vector3 targetRot, float duration, Ease ease = {},
                 OnValue<Vector3> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
                 bool unscaledTime = false);
Routine RotateToLocal(Handle<SceneObject> object, Vector3 targetRot, float duration, Ease ease = {},
                      OnValue<Vector3> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
                      bool unscaledTime = false);

/// Plain values, handed to a callback that must be given.
Routine LerpFloat(float startValue, float endValue, float duration, OnValue<float> valueChangedCallback,
                  Callback finishedCallback = {}, Ease ease = {}, bool clamp = true, bool unscaledTime = false);
Routine LerpVector(Vector3 startValue, Vector3 endValue, float duration, OnValue<Vector3> valueChangedCallback,
                   Ease ease = {}, Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
Routine LerpColour(Color startColour, Color endColour, float duration, OnValue<Color> valueChangedCallback,
                   Ease ease = {}, Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
Routine LerpAlpha(Color color, float startAlpha, float endAlpha, float duration, OnValue<Color> valueChangedCallback,
                  Ease ease = {}, Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);

/// The colour of an object. A renderer's is that of its own copy of its material.
Routine LerpGraphicColour(Handle<Graphic> graphic, Color startColour, Color endColour, float duration, Ease ease = {},
                          OnValue<Color> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
                          bool unscaledTime = false);
Routine LerpSpriteColour(Handle<SpriteRenderer> sprite, Color startColour, Color endColour, float duration,
                         Ease ease = {}, OnValue<Color> onValueChanged = {}, Callback finishedCallback = {},
                         bool clamp = true, bool unscaledTime = false);
Routine LerpMaterialColour(std::shared_ptr<Material> material, Color startColour, Color endColour, float duration,
                           Ease ease = {}, OnValue<Color> onValueChanged = {}, Callback finishedCallback = {},
                           bool clamp = true, bool unscaledTime = false);
Routine LerpRendererColour(Handle<Renderer> renderer, Color startColour, Color endColour, float duration,
                           Ease ease = {}, OnValue<Color> onValueChanged = {}, Callback finishedCallback = {},
                           bool clamp = true, bool unscaledTime = false);

/// The opacity of an object, over the colour that it has at this call.
Routine LerpAlpha(Handle<Graphic> graphic, float startAlpha, float endAlpha, float duration, Ease ease = {},
                  OnValue<float> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
                  bool unscaledTime = false);
Routine LerpAlpha(std::shared_ptr<Material> material, float startAlpha, float endAlpha, float duration, Ease ease = {},
                  OnValue<float> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
                  bool unscaledTime = false);
Routine LerpAlpha(Handle<Renderer> renderer, float startAlpha, float endAlpha, float duration, Ease ease = {},
                  OnValue<float> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
                  bool unscaledTime = false);
Routine LerpAlpha(Handle<Group> canvasGroup, float startAlpha, float endAlpha, float duration, Ease ease = {},
                  OnValue<float> onValueChanged = {}, Callback finishedCallback = {}, bool clamp = true,
                  bool unscaledTime = false);

} // namespace NuGameplay::CoroutineUtils
