#pragma once

#include "platform/scene/Component.h"

class Image;

/// Shows the foam of the next cosmetic to unlock.
class ProgressItemFoamDisplayer : public Component {
public:
    static void Describe(Fields<ProgressItemFoamDisplayer>& fields);

    /// Leaves the picture as it is when there is no next cosmetic.
    void SetFoamSprite();

private:
    void OnStart() override { SetFoamSprite(); }

    Handle<Image> m_foamImage;
};
