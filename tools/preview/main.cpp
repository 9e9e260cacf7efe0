/*
 * Loads templates and scenes into an offscreen window, lets some game time pass and saves the last
 * picture as a PNG. The command line fills an Options, whose initial values are the defaults, and
 * Preview then works through it in order: resources and components first, then the window, the
 * sky, the camera, the assets and the frames. The exit status comes from the log's count of
 * exceptions.
 */
#include "app/Components.h"
#include "platform/Engine.h"
#include "platform/content/Fields.h"
#include "platform/device/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/window/Window.h"

#include <CLI/CLI.hpp>

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr std::string_view SCENES = "Scenes/";

struct Options {
    std::vector<std::string> assets;
    std::string folder;
    std::string output = "preview.png";
    std::string sky = "Worlds/Palettes/NoonSky";
    std::array<int, 2> size{540, 960};
    std::array<float, 3> eye{4, 2.5f, 4};
    std::array<float, 3> target{0, 1, 0};
    float seconds = 0.1f;
};

void Preview(const Options& options) {
    // The extra folder joins before anything is loaded, so the sky and the assets may come from
    // it.
    if (!options.folder.empty())
        Resources::AddRoot(options.folder);
    RegisterAllComponents();
    Window::Open("Preview", options.size[0], options.size[1], Window::Mode::OFFSCREEN);
    Graphics::SetSky(LoadAsset<Material>(options.sky));
    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    camera->AddComponent<Camera>();
    camera->SetPosition({options.eye[0], options.eye[1], options.eye[2]});
    camera->LookAt({options.target[0], options.target[1], options.target[2]});

    for (const std::string& asset : options.assets) {
        // The prefix tells a scene from a template and is cut off before loading: "Scenes/Town"
        // loads "Town". Additive mode keeps the camera made above and whatever earlier assets
        // brought.
        if (asset.starts_with(SCENES))
            Scenes::LoadNow(asset.substr(SCENES.size()), Scenes::Mode::Additive);
        else
            Template(asset).Instantiate();
    }
    // Time is multiplied out rather than summed, so rounding errors do not pile up. The default
    // 0.1 seconds runs six frames, 0 to 5; zero seconds runs none.
    for (int frame = 0; static_cast<float>(frame) * FRAME < options.seconds; ++frame)
        Engine::RunFrame(FRAME);
    Window::Capture().SavePng(options.output);
    Window::Close();
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws templates and scenes into a PNG file, with no display.");
    // This has to come before the options are added, since each takes its settings when it is
    // created.
    app.option_defaults()->always_capture_default();
    app.add_option("assets", options.assets, "Resource names of templates, and of scenes under Scenes/")->required();
    app.add_option("-o,--output", options.output, "The file to write");
    app.add_option("--folder", options.folder, "One more folder of resources");
    app.add_option("--sky", options.sky, "The sky material");
    app.add_option("--size", options.size, "Pixels, as WxH")->delimiter('x');
    app.add_option("--eye", options.eye, "Where the camera is, as x,y,z, unless the assets bring one")->delimiter(',');
    app.add_option("--target", options.target, "What it looks at, as x,y,z")->delimiter(',');
    app.add_option("--seconds", options.seconds, "Game time that passes first");
    CLI11_PARSE(app, argc, argv);
    Log::Catch("preview", [&] { Preview(options); });
    return Log::ExceptionCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "crestrider-preview: {}\n", error.what());
    return 1;
}
