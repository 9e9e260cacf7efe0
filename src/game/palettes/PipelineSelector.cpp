/*
 * Compares the device's graphics memory with a threshold from the game settings and hands the
 * matching pipeline to Graphics. The choice is made at start and again on each settings update, so
 * settings that arrive late still take effect. ProjectPalette uses the same memory test to choose
 * its water.
 */
#include "game/palettes/PipelineSelector.h"

#include "core/facade/Darivezu.h"
#include "platform/content/Fields.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "settings/GameSettingsAccess.h"
#include "settings/GameSettingsEvents.h"
#include "settings/blocks/ServiceSettings.h"

void PipelineSelector::Describe(Fields<PipelineSelector>& fields) {
    fields.Add("lowEndPipeline", &PipelineSelector::m_lowEndPipeline)
        .Add("highEndPipeline", &PipelineSelector::m_highEndPipeline);
}

std::optional<bool> PipelineSelector::IsLowEndDevice() {
    const auto settings = NuCore::Darivezu::GameSettings()->GetGameSettings();
    if (!settings || !settings->qualityControlSettings)
        return std::nullopt;
    // The comparison is strict: with a threshold of 3000, a device with 3000 counts as high-end
    // and one with 2999 as low-end.
    return Device::GraphicsMemoryMb() < settings->qualityControlSettings->minMemForLowEndPipeline;
}

void PipelineSelector::OnCreate() {
    NuGameSettings::GameSettingsEvents::GameSettingsUpdated.Add(this, &PipelineSelector::SetQuailty);
}

void PipelineSelector::SetQuailty() {
    const std::optional<bool> lowEnd = IsLowEndDevice();
    if (!lowEnd)
        return;
    if (const auto& pipeline = *lowEnd ? m_lowEndPipeline : m_highEndPipeline)
        Graphics::SetPipeline(*pipeline);
}
