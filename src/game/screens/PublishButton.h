#pragma once

#include "core/scene/BaseBehaviour.h"

class Image;

/// Opens the publisher's page, and shows its banner. It hides itself when the settings give no link.
class PublishButton : public NuCore::Utils::BaseBehaviour {
public:
    static void Describe(Fields<PublishButton>& fields);
    static std::string GetURL();

    /// Fetches the banner; the authored picture stays if that fails.
    void LoadImage();
    void OnPublishPressed();

private:
    void OnStart() override;

    Handle<Image> m_banner;
};
