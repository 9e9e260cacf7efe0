#pragma once

#include "platform/content/Template.h"
#include "platform/math/Vector2.h"

#include <functional>
#include <optional>

/// Shows an indicator at the edge of its rectangle for each target that is off the screen.
class OnScreenIndicators : public Component {
public:
    using Callback = std::function<void()>;

    /// The most steps taken along a target's heading in search of the screen.
    static constexpr int MAX_ITERATIONS = 1000;
    /// A frame's change of scale, and its movement as a share of the screen's diagonal.
    static constexpr float SCALE_SPEED = 0.05f;
    static constexpr float MOVE_SPEED = 0.005f;
    static constexpr float DOUBLE_SCREEN_SIZE = 2;

    static void Describe(Fields<OnScreenIndicators>& fields);

    /// Does nothing while there is no instance. Each callback runs at most once: when the target is first on the
    /// screen, and when it then leaves.
    static void AddTarget(Handle<SceneObject> target, Callback enterScreenCallback = {},
                          Callback exitScreenCallback = {});
    /// A destroyed target removes itself.
    static void RemoveTarget(Handle<SceneObject> target);
    static void Show() { s_showing = true; }
    static void Hide() { s_showing = false; }

private:
    struct TargetData {
        Handle<SceneObject> target;
        Handle<SceneObject> indicator;
        Callback enterScreenCallback;
        Callback exitScreenCallback;
        std::optional<Vector3> projectedPosition;
        bool onceOnScreen = false;
        bool outOfScreenNotified = false;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    void SetIndicatorPosition(TargetData& data);
    Vector3 Project(TargetData& data) const;
    static void NotificationsCallbacks(bool outOfScreen, TargetData& data);
    void Place(SceneObject& indicator, Vector3 viewport, bool atOnce) const;

    static inline bool s_showing = true;
    static inline Handle<OnScreenIndicators> s_currentInstance;

    Template m_indicatorModel;
    bool m_rotate = false;
    bool m_forceShowOnScreen = false;
    /// The indicator stays while the target is on the screen, and goes once it leaves.
    bool m_clearOnScreenExit = false;
    /// Points at where the target's heading enters the screen.
    bool m_projectDirection = false;
    bool m_scaleWithDistance = false;
    float m_edgeBuffer = 50;
    float m_projectionStep = 1;
    float m_maxScale = 2;
    float m_minScale = 1;
    float m_moveSpeedScaled = 0;
    /// Shared, because a callback may add or remove targets.
    std::vector<std::shared_ptr<TargetData>> m_targetData;
};
