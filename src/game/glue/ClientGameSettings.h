#pragma once

#include "core/scene/MonoSingleton.h"
#include "platform/math/Color.h"

/// How the bonus stage looks.
struct ClientMinigameSettings {
    static void Describe(Fields<ClientMinigameSettings>& fields);

    /// The colours of the steps, from the bottom up, over and over; with none, every step is a pale grey.
    std::vector<Color> colors;
};

/// The settings that ship with the app instead of coming from the back end.
class ClientGameSettings : public NuCore::Utils::MonoSingleton<ClientGameSettings> {
public:
    static void Describe(Fields<ClientGameSettings>& fields);

    const std::shared_ptr<ClientMinigameSettings>& MinigameSettings() const { return m_minigameSettings; }

private:
    void Init() override {}

    std::shared_ptr<ClientMinigameSettings> m_minigameSettings;
};
