#pragma once

#include "platform/content/Template.h"

namespace NuRating::Rating {

/// Decides when to ask for a rating: once an install, after enough plays, and never after an update.
class RatingsManager {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual Template GetRatingPrefabObject() const = 0;
    };

    void Initialise(Handle<IDelegate> myDelegate) { m_delegate = myDelegate; }
    void TryShowRatingsPopUp();

private:
    Handle<IDelegate> m_delegate;
};

} // namespace NuRating::Rating
