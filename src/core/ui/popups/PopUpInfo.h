#pragma once

#include "core/ui/PopUpBase.h"

class Text;

namespace NuCore::UI {

/// A message with a button to dismiss it.
class PopUpInfo : public PopUpBase {
public:
    static void Describe(Fields<PopUpInfo>& fields);

    /// An empty text keeps the template's.
    void Init(const std::string& bodyTextOverride);

private:
    Handle<Text> m_bodyText;
};

} // namespace NuCore::UI
