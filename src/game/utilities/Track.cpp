/*
 * Scales a track by the inverse of the character scale when it starts: a scale of 2 gives 0.5.
 */
#include "game/utilities/Track.h"

#include "game/flow/GameManager.h"
#include "platform/content/Fields.h"

void Track::Describe(Fields<Track>& fields) {
    fields.Add("characterSpawnPoint", &Track::m_characterSpawnPoint);
}

void Track::OnStart() {
    const float scale = GameManager::Instance()->CharacterScale();
    // Zero cannot be divided by, and leaves the track at its full size.
    Object().SetLocalScale(scale == 0 ? Vector3::ONE : Vector3::ONE / scale);
}
