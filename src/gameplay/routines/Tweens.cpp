/*
 * Animates transforms, colours, opacities and plain values, one step a frame. Apart from the
 * rotations, the public functions end in `Blend`, which turns a factor into a value, while `Run`
 * adds up the time, asks `Course` for the factor and decides when to stop. `Rotate` has a loop of
 * its own, paced by a speed. A tween of a handle carries the lifetime of its target, which `Run`
 * checks before each step, so the setter lambdas dereference the handle without a check.
 */
#include "gameplay/routines/Tweens.h"

#include "platform/math/Math.h"
#include "platform/render/effects/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"

namespace NuGameplay::CoroutineUtils {

namespace {

/// How a tween runs, whatever it animates.
struct Course {
    // The tweens fill these fields in by position. Swapping the two flags here would still
    // compile, but would exchange their meaning for the callers.
    float duration;
    Ease ease;
    Callback finished;
    bool clamp;
    bool unscaledTime;
    /// What the tween ends with, if anything.
    std::optional<Lifetime> target;

    // Takes only an rvalue and moves it on, so that the call can be chained inside an argument
    // list.
    Course On(Lifetime lifetime) && {
        target = lifetime;
        return std::move(*this);
    }
    // Without a target a course is never an orphan, so tweens of plain values and materials run
    // their full time.
    bool IsOrphan() const { return target && !target->IsAlive(); }
    float Delta() const { return unscaledTime ? Time::RealDelta() : Time::Delta(); }
    void Finish() const {
        if (finished)
            finished();
    }

    /// How far from start to end the value is after that many seconds.
    float Factor(float elapsed) const {
        // Written this way round so that a duration that is not a number also goes to the end, and
        // nothing is divided by 0.
        if (!(duration > 0))
            return 1;
        const float time = elapsed / duration;
        // The time is clamped before the curve sees it, as the last step can lie past the
        // duration. The result is clamped again below, because back and elastic curves leave the
        // range midway.
        const float eased = ease.function(clamp ? Math::Clamp01(time) : time);
        // The circular curves have no value past their end.
        if (!std::isfinite(eased))
            return Math::Clamp01(time);
        return clamp ? Math::Clamp01(eased) : eased;
    }
};

/// Shows each step's factor until the duration has passed. `settle` may then set the exact end.
Routine Run(Course course, OnValue<float> show, Callback settle = {}) {
    // Time is added before the first step is shown, so that step is already one frame in. With a
    // duration of 0.05 and frames of 0.02 seconds, linear steps fall at 0.4, 0.8 and 1.2 of the
    // way, the last cut to 1 when clamped.
    float elapsed = 0;
    do {
        // Has to come before `show`, which may write to the target.
        if (course.IsOrphan())
            co_return;
        elapsed += course.Delta();
        show(course.Factor(elapsed));
        // A duration of 0 still waits one frame before it finishes. A negative one finishes within
        // the same step.
        if (course.duration >= 0)
            co_await Wait::NextFrame();
    } while (course.duration > 0 && elapsed <= course.duration);
    // The target may also have gone during the last wait, and `settle` would write to it.
    if (course.IsOrphan())
        co_return;
    if (settle)
        settle();
    course.Finish();
}

/// Passes each blend of the two values to `apply`, and then to `report` if there is one.
template <class Value>
Routine Blend(Course course, Value start, Value end, std::type_identity_t<OnValue<Value>> apply,
              OnValue<Value> report = {}, Callback settle = {}) {
    // Captures by copy, since `Blend` has returned, and its parameters are gone, by the time later
    // steps run. A factor of exactly 1 gives `end` itself, free of rounding.
    const auto show = [=](float factor) {
        const Value value = factor == 1 ? end : Math::LerpUnclamped(start, end, factor);
        apply(value);
        if (report)
            report(value);
    };
    return Run(std::move(course), show, std::move(settle));
}

Routine BlendTransform(Course course, Handle<SceneObject> object, void (Transform::*set)(Vector3), Vector3 start,
                       Vector3 end, OnValue<Vector3> report) {
    const auto apply = [=](Vector3 value) { (*object.*set)(value); };
    // An unclamped last step can land beyond the end, such as at 12 on the way from 0 to 10, so
    // settling writes `end` itself. `report` is not told of that write.
    return Blend(std::move(course).On(object.GetLifetime()), start, end, apply, std::move(report), [=] { apply(end); });
}

/// A routine itself, so that the start is the rotation at the first step.
Routine BlendRotation(Course course, Handle<SceneObject> object, bool local, Vector3 targetRot,
                      OnValue<Vector3> report) {
    // The check in `Run` would come too late for the rotation read below.
    if (!object)
        co_return;
    const Quaternion start = local ? object->LocalRotation() : object->Rotation();
    const Quaternion end = Quaternion::Euler(targetRot);
    // Capturing by reference works only because this coroutine waits for `steps`, which keeps its
    // locals in place. Returning the routine from `Run` directly would leave the references
    // dangling.
    const OnValue<float> show = [&](float factor) {
        const Quaternion rotation = Quaternion::LerpUnclamped(start, end, factor);
        local ? object->SetLocalRotation(rotation) : object->SetRotation(rotation);
        // These angles are read back from the rotation, so they can differ in form from
        // `targetRot` even where they mean the same orientation.
        if (report)
            report(rotation.EulerAngles());
    };
    Routine steps = Run(std::move(course).On(object.GetLifetime()), show);
    co_await steps;
}

OnValue<Color> AlphaOf(OnValue<float> report) {
    // An empty report must stay empty. A lambda around it would pass the check in `Blend` and then
    // throw when it called the empty function.
    if (!report)
        return {};
    return [report](Color colour) { report(colour.a); };
}

} // namespace

Routine MoveTo(Handle<SceneObject> object, Vector3 origin, Vector3 target, float duration, Ease ease,
               OnValue<Vector3> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    // The braces leave the target of the course empty; `BlendTransform` fills it in from the
    // object.
    return BlendTransform({duration, ease, finishedCallback, clamp, unscaledTime}, object, &Transform::SetPosition,
                          origin, target, onValueChanged);
}

Routine MoveToLocal(Handle<SceneObject> object, Vector3 origin, Vector3 target, float duration, Ease ease,
                    OnValue<Vector3> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return BlendTransform({duration, ease, finishedCallback, clamp, unscaledTime}, object, &Transform::SetLocalPosition,
                          origin, target, onValueChanged);
}

Routine ScaleTo(Handle<SceneObject> object, Vector3 startScale, Vector3 endScale, float duration, Ease ease,
                OnValue<Vector3> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return BlendTransform({duration, ease, finishedCallback, clamp, unscaledTime}, object, &Transform::SetLocalScale,
                          startScale, endScale, onValueChanged);
}

Routine Rotate(Handle<SceneObject> object, Vector3 targetRot, float rotationSpeed, Ease ease,
               OnValue<Vector3> onValueChanged, Callback finishedCallback, bool unscaledTime) {
    if (!object)
        co_return;
    // With a duration of 1, the time inside `Factor` is `progress` itself. At a speed of 2 and
    // 0.125 seconds a frame, it goes 0, 0.25, 0.5, 0.75 and stops at 1, after half a second. The
    // speed must be above 0, or `progress` never gets there.
    const Course course{1, ease, finishedCallback, true, unscaledTime};
    const Quaternion start = object->Rotation();
    const Quaternion end = Quaternion::Euler(targetRot);
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): one pass a frame, so a frame never hangs on it
    for (float progress = 0; progress < 1; progress += course.Delta() * rotationSpeed) {
        object->SetRotation(Quaternion::Slerp(start, end, course.Factor(progress)));
        if (onValueChanged)
            onValueChanged(object->EulerAngles());
        co_await Wait::NextFrame();
        // The object may have gone during the wait, and the next write would need it.
        if (!object)
            co_return;
    }
    // The loop ends before it shows 1, so the end is set here, without a report. Unlike in `Run`,
    // the finished callback follows in the same frame.
    object->SetRotation(end);
    course.Finish();
}

Routine RotateTo(Handle<SceneObject> object, Vector3 targetRot, float duration, Ease ease,
                 OnValue<Vector3> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return BlendRotation({duration, ease, finishedCallback, clamp, unscaledTime}, object, false, targetRot,
                         onValueChanged);
}

Routine RotateToLocal(Handle<SceneObject> object, Vector3 targetRot, float duration, Ease ease,
                      OnValue<Vector3> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return BlendRotation({duration, ease, finishedCallback, clamp, unscaledTime}, object, true, targetRot,
                         onValueChanged);
}

Routine LerpFloat(float startValue, float endValue, float duration, OnValue<float> valueChangedCallback,
                  Callback finishedCallback, Ease ease, bool clamp, bool unscaledTime) {
    // The callback takes the place of the setter, which `Blend` calls unchecked. With no target,
    // only the duration or the component that runs the routine ends it.
    return Blend({duration, ease, finishedCallback, clamp, unscaledTime}, startValue, endValue, valueChangedCallback);
}

Routine LerpVector(Vector3 startValue, Vector3 endValue, float duration, OnValue<Vector3> valueChangedCallback,
                   Ease ease, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return Blend({duration, ease, finishedCallback, clamp, unscaledTime}, startValue, endValue, valueChangedCallback);
}

Routine LerpColour(Color startColour, Color endColour, float duration, OnValue<Color> valueChangedCallback, Ease ease,
                   Callback finishedCallback, bool clamp, bool unscaledTime) {
    return Blend({duration, ease, finishedCallback, clamp, unscaledTime}, startColour, endColour, valueChangedCallback);
}

Routine LerpAlpha(Color color, float startAlpha, float endAlpha, float duration, OnValue<Color> valueChangedCallback,
                  Ease ease, Callback finishedCallback, bool clamp, bool unscaledTime) {
    // Both ends share the red, green and blue of `color`, so only the alpha changes, though the
    // callback gets the whole colour.
    return Blend({duration, ease, finishedCallback, clamp, unscaledTime}, color.WithAlpha(startAlpha),
                 color.WithAlpha(endAlpha), valueChangedCallback);
}

Routine LerpGraphicColour(Handle<Graphic> graphic, Color startColour, Color endColour, float duration, Ease ease,
                          OnValue<Color> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    // `Course` is named here because `On` needs an object to be called on, which bare braces are
    // not.
    return Blend(
        Course{duration, ease, finishedCallback, clamp, unscaledTime}.On(graphic.GetLifetime()), startColour, endColour,
        [graphic](Color colour) { graphic->SetColor(colour); }, onValueChanged);
}

Routine LerpSpriteColour(Handle<SpriteRenderer> sprite, Color startColour, Color endColour, float duration, Ease ease,
                         OnValue<Color> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return Blend(
        Course{duration, ease, finishedCallback, clamp, unscaledTime}.On(sprite.GetLifetime()), startColour, endColour,
        [sprite](Color colour) { sprite->SetColor(colour); }, onValueChanged);
}

Routine LerpMaterialColour(std::shared_ptr<Material> material, Color startColour, Color endColour, float duration,
                           Ease ease, OnValue<Color> onValueChanged, Callback finishedCallback, bool clamp,
                           bool unscaledTime) {
    // This is no coroutine, so it throws at the call itself and not at the first step.
    if (!material)
        throw std::invalid_argument("a colour tween needs a material");
    // The lambda shares ownership, so the material lives at least as long as the tween and needs
    // no lifetime check. Whatever else uses the same material changes colour with it.
    return Blend(
        {duration, ease, finishedCallback, clamp, unscaledTime}, startColour, endColour,
        [material](Color colour) { material->color = colour; }, onValueChanged);
}

Routine LerpRendererColour(Handle<Renderer> renderer, Color startColour, Color endColour, float duration, Ease ease,
                           OnValue<Color> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    // Asks for the material at each step and holds only the handle, so the lifetime of the
    // renderer is the one that counts.
    return Blend(
        Course{duration, ease, finishedCallback, clamp, unscaledTime}.On(renderer.GetLifetime()), startColour,
        endColour, [renderer](Color colour) { renderer->OwnMaterial()->color = colour; }, onValueChanged);
}

Routine LerpAlpha(Handle<Graphic> graphic, float startAlpha, float endAlpha, float duration, Ease ease,
                  OnValue<float> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    // Read at the call, so the graphic must exist by then, unlike in the rotations. Changes that
    // others make to its red, green or blue during the tween are overwritten by the next step.
    const Color colour = graphic->GetColor();
    return LerpGraphicColour(graphic, colour.WithAlpha(startAlpha), colour.WithAlpha(endAlpha), duration, ease,
                             AlphaOf(onValueChanged), finishedCallback, clamp, unscaledTime);
}

Routine LerpAlpha(std::shared_ptr<Material> material, float startAlpha, float endAlpha, float duration, Ease ease,
                  OnValue<float> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    const Color colour = material ? material->color : Color();
    return LerpMaterialColour(material, colour.WithAlpha(startAlpha), colour.WithAlpha(endAlpha), duration, ease,
                              AlphaOf(onValueChanged), finishedCallback, clamp, unscaledTime);
}

Routine LerpAlpha(Handle<Renderer> renderer, float startAlpha, float endAlpha, float duration, Ease ease,
                  OnValue<float> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    const Color colour = renderer->OwnMaterial()->color;
    return LerpRendererColour(renderer, colour.WithAlpha(startAlpha), colour.WithAlpha(endAlpha), duration, ease,
                              AlphaOf(onValueChanged), finishedCallback, clamp, unscaledTime);
}

Routine LerpAlpha(Handle<Group> canvasGroup, float startAlpha, float endAlpha, float duration, Ease ease,
                  OnValue<float> onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    // A group has its opacity as a plain number, so this blends floats and passes the report on
    // without `AlphaOf`.
    return Blend(
        Course{duration, ease, finishedCallback, clamp, unscaledTime}.On(canvasGroup.GetLifetime()), startAlpha,
        endAlpha, [canvasGroup](float alpha) { canvasGroup->SetAlpha(alpha); }, onValueChanged);
}

} // namespace NuGameplay::CoroutineUtils
