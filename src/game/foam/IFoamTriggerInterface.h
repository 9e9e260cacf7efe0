#pragma once

/// A level object that reacts to foam.
class IFoamTriggerInterface {
public:
    virtual ~IFoamTriggerInterface() = default;

    /// A blob has reached its `FoamTrigger`. True uses that trigger up; false leaves it ready for the next blob.
    virtual bool TriggerHit() = 0;
};
