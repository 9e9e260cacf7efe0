#pragma once

#include <string>
#include <string_view>

/// Loads and unloads scenes. The scene "Main" is the resource "Scenes/Main".
class Scenes {
public:
    enum class Mode {
        /// Replaces every loaded scene, sparing the objects that are kept across loads, and becomes the active scene.
        Single,
        Additive,
    };

    static bool Exists(std::string_view name);
    /// Whether an object at the top of the scene has a component of the type, by its registered name, without loading
    /// the scene. False when there is no such scene or it is malformed.
    static bool HasAtTop(std::string_view name, std::string_view componentType);
    static bool IsLoaded(std::string_view name);
    /// The scene that objects made without a parent belong to.
    static std::string ActiveName();

    /// Loads at the start of the next frame, so the objects have been created and started by the time a one-frame
    /// wait begun now ends. False when there is no such scene.
    static bool Load(std::string_view name, Mode mode = Mode::Single);
    /// Creates the objects inside this call. Throws `AssetError`.
    static void LoadNow(std::string_view name, Mode mode = Mode::Single);
    /// Destroys the objects of the oldest scene of that name at the end of the frame, or cancels its pending load.
    /// False when there is neither.
    static bool Unload(std::string_view name);

    /// For the frame loop.
    static void LoadPending();

private:
    friend class SceneObject;

    static constexpr int LASTING_ID = -1;
    static int ActiveId();
};
