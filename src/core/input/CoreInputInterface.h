#pragma once

#include "platform/content/Template.h"

namespace NuCore::Interface {

/// The first scene's hook for the input gate.
class CoreInputInterface : public Component {
public:
    static void Describe(Fields<CoreInputInterface>& fields);

    int GetMaxFingerCount() const { return m_maxFingerCount; }
    bool GetStopInputDuringAds() const { return m_stopInputDuringAds; }
    /// While a pop-up of the same class as one of these is open, the game gets no input.
    const std::vector<Template>& GetPopUpsToStopInput() const { return m_popUpsToStopInput; }

private:
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<Template> m_popUpsToStopInput;
};

} // namespace NuCore::Interface
