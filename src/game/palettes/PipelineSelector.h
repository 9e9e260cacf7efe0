#pragma once

#include "core/scene/BaseBehaviour.h"
#include "platform/render/RenderPipeline.h"

#include <optional>

/// Picks the render pipeline by the device's graphics memory, at start and whenever the settings change.
class PipelineSelector : public NuCore::Utils::BaseBehaviour {
public:
    static void Describe(Fields<PipelineSelector>& fields);

    /// Whether the graphics memory is below the settings' threshold; nothing while the settings name none.
    static std::optional<bool> IsLowEndDevice();

private:
    void OnCreate() override;
    void OnStart() override { SetQuailty(); }
    void SetQuailty();

    std::shared_ptr<RenderPipeline> m_lowEndPipeline;
    std::shared_ptr<RenderPipeline> m_highEndPipeline;
};
