/*
 * Copies vectors and rotations component by component between the platform's types and Bullet's;
 * both sides take a quaternion in the order x, y, z, w.
 */
#include "platform/physics/simulation/BulletMath.h"

#include <LinearMath/btTransform.h>

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.x(), rotation.y(), rotation.z(), rotation.w()};
}
