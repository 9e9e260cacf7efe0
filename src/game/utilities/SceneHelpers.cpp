/*
 * Holds the bodies of small scene components: one returns an object that strays, one switches on a
 * camera's depth texture, and one hangs clothing on a skeleton. The last maps bone names to
 * objects first, then looks up each piece of clothing by its name.
 */
#include "game/utilities/SceneHelpers.h"

#include "platform/content/Fields.h"
#include "platform/device/Log.h"
#include "platform/render/Camera.h"

namespace {

// Walks depth first, a parent before its children. As emplace does not overwrite, the first bone
// found with a name keeps it.
void ListBones(SceneObject& bone, std::map<std::string, Handle<SceneObject>>& bones) {
    Log::Info("{}", bone.Name());
    bones.emplace(bone.Name(), bone);
    for (const Handle<SceneObject>& child : bone.Children())
        ListBones(*child, bones);
}

} // namespace

void ResetPosition::Describe(Fields<ResetPosition>& fields) {
    fields.Add("distanceToReset", &ResetPosition::distanceToReset);
}

void ResetPosition::OnFrame() {
    // The start position is taken in OnStart. With the default distance of 0 the test holds in
    // every frame, which pins the object there.
    if (Vector3::Distance(Object().Position(), m_startPosition) >= distanceToReset)
        Object().SetPosition(m_startPosition);
}

void DepthTexture::OnStart() {
    GetComponent<Camera>()->SetRendersDepthTexture(true);
}

void ClothingFix::Describe(Fields<ClothingFix>& fields) {
    fields.Add("targetSkin", &ClothingFix::targetSkin).Action("Fix", &ClothingFix::Fix);
}

// Needs targetSkin to be set, as the walk starts from it.
std::vector<Handle<SceneObject>> ClothingFix::Fix() {
    std::map<std::string, Handle<SceneObject>> skeleton;
    Log::Info("Get Bones");
    ListBones(*targetSkin, skeleton);

    std::vector<Handle<SceneObject>> bones;
    Log::Info("Add Bones");
    for (const Handle<SceneObject>& piece : Object().Children()) {
        Log::Info("{}", piece->Name());
        // For an unknown name, operator[] adds an empty handle to the map. That handle still goes
        // into the list, which keeps the list in step with the children.
        if (const Handle<SceneObject> bone = bones.emplace_back(skeleton[piece->Name()]))
            piece->SetParent(bone, false);
        else
            Log::Warning("Unable to map bone \"{}\" to target skeleton.", piece->Name());
    }
    return bones;
}
