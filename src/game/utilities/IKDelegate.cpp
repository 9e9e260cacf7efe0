/*
 * Relays the animator's IK event to whichever listener Solving holds at that moment, so an owner
 * may register before or after creation.
 */
#include "game/utilities/IKDelegate.h"

#include "platform/animation/Animator.h"

void IKDelegate::OnCreate() {
    GetComponent<Animator>()->SolvingIK.Add(this, [this] { Solving.Raise(); });
}
