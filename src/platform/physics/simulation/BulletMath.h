#pragma once

#include "platform/math/Quaternion.h"

class btQuaternion;
class btTransform;
class btVector3;

/// Bullet's arithmetic has no handedness of its own, so the numbers pass unchanged.
btVector3 ToBullet(Vector3 vector);
btTransform ToBullet(Vector3 position, Quaternion rotation);
Vector3 FromBullet(const btVector3& vector);
Quaternion FromBullet(const btQuaternion& rotation);
