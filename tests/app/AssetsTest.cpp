/*
 * Checks the assets as a whole: names must not collide, pictures and sounds must decode, scenes
 * and templates must build, data must have a user and text keys must have an English text. The
 * last two checks gather the strings in the JSON assets and the text between quotation marks in
 * the sources, and look names up among them. Scenes and templates are built in a Staging and then
 * have their animations resolved, so that a broken reference surfaces as an exception. The source
 * folder has to stand beside the real assets folder.
 */
#include "core/localisation/LocalisationManager.h"
#include "gameplay/ghost/GhostData.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/ComponentTypes.h"
#include "platform/content/ObjectLoader.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/internal/Staging.h"
#include "platform/storage/Files.h"
#include "support/app/AppTest.h"

using NuLocalisation::Localisation::LocalisationManager;
namespace fs = std::filesystem;

namespace {

/// A text that stands in an asset or in the code, and so may name a resource or a localised text.
struct Mention {
    std::string text;
    // A resource name for an asset but a bare file name for code; it only serves to point at the
    // culprit in a failure message.
    std::string file;
    /// The member whose value it is, in an asset.
    std::string key;
};

// Goes through subfolders too, and throws if the folder itself does not exist.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

// The name must belong to an existing resource, as the result of Locate is dereferenced unchecked.
bool IsJson(const std::string& name) {
    return Resources::Locate(name)->extension() == ".json";
}

// List items inherit the key of their list, while table members bring their own: {"template":
// ["x", "y"]} gives x and y, both under "template". Keys themselves are not gathered as texts.
void AddMentions(const Json& value, const std::string& file, const std::string& key, std::vector<Mention>& mentions) {
    if (value.IsString())
        mentions.push_back({value.AsString(), file, key});
    if (value.IsList())
        for (const Json& item : value.AsList())
            AddMentions(item, file, key, mentions);
    if (value.IsTable())
        for (const auto& [innerKey, inner] : value.AsTable())
            AddMentions(inner, file, innerKey, mentions);
}

std::vector<Mention> MentionsInAssets() {
    std::vector<Mention> mentions;
    for (const std::string& name : Resources::List())
        if (IsJson(name))
            AddMentions(Resources::ReadJson(name), name, "", mentions);
    return mentions;
}

/// Whatever stands between two quotation marks, which takes in every string literal.
std::vector<Mention> MentionsInCode() {
    std::vector<Mention> mentions;
    // The path is resolved before `..` is applied, so if assets is a link, this leads to the src
    // folder beside its target.
    for (const fs::path& file : FilesBelow(canonical(Resources::ProgramDirectory() / "assets") / "../src")) {
        std::istringstream code(Files::Read(file).value());
        // Splitting at each quotation mark yields the text outside literals as well: Load("a.b")
        // gives Load(, a.b and ). The surplus is harmless where names are only looked up. The key
        // stays empty, so a mention in code never counts as a template base.
        for (std::string text; std::getline(code, text, '"');)
            mentions.push_back({text, file.filename()});
    }
    return mentions;
}

/// An animator looks up what its clips name only once it runs.
void ResolveAnimations(SceneObject& object) {
    for (const Handle<Animator>& animator : object.GetComponents<Animator>()) {
        // The field is reached through an untyped pointer, so the cast below must name its exact
        // declared type; the compiler cannot check it.
        void* field = Fields<Animator>::Table().FindField("states")->locate(animator.Get());
        const auto& states = *static_cast<std::shared_ptr<const AnimationStates>*>(field);
        if (!states)
            continue;
        // The Poser is a temporary, built only for the lookups that its constructor makes.
        ReadWithin(object.Path(), [&] { Poser(object, *states); });
        for (const AnimationStates::State& state : states->list)
            for (const AnimationClip::Cue& cue : state.clip->events)
                if (std::ranges::none_of(object.GetComponents<Component>(), [&](const Handle<Component>& component) {
                        return ComponentTypes::FindAction(*component, cue.action);
                    }))
                    throw AssetError(object.Path() + ": nothing takes the animation event " + cue.action);
    }
    for (const Handle<SceneObject>& child : object.Children())
        ResolveAnimations(*child);
}

// Any one of the three members is enough, so an asset that only names a template to build on
// counts as one too.
bool IsTemplate(const Json& asset) {
    return !asset["components"].IsNull() || !asset["children"].IsNull() || !asset["template"].IsNull();
}

/// Builds a scene or a template, which resolves its references and bindings and loads the assets that they name.
void Build(const std::string& name, bool isScene) {
    Staging staging;
    isScene ? ObjectLoader::BuildScene(name, staging) : ObjectLoader::BuildTemplate(name, staging);
    for (const Handle<SceneObject>& root : staging.Roots())
        ResolveAnimations(*root);
}

using EveryAsset = AppTest;

} // namespace

fs::path Below(const char* root) {
    return Resources::ProgramDirectory() / root;
}

// Only the last extension goes, so "Scenes/a.json" becomes "Scenes/a", and two files that differ
// only in extension get the same name.
std::string NameOf(const fs::path& file, const fs::path& folder) {
    return file.lexically_relative(folder).replace_extension().string();
}

/// The baked PNG of each SVG picture shares its name.
TEST_F(EveryAsset, HasANameOfItsOwn) {
    std::set<std::string> names;
    for (const fs::path& file : FilesBelow(Below("assets")))
        EXPECT_TRUE(names.insert(Resources::Key(NameOf(file, Below("assets")))).second) << file;
    for (const fs::path& file : FilesBelow(Below("generated"))) {
        const std::string name = NameOf(file, Below("generated"));
        // Appending ".svg" instead of replacing an extension keeps a name with a dot whole: "a.b"
        // is looked for as "a.b.svg".
        const bool baked = file.extension() == ".png" && fs::exists((Below("assets") / name).concat(".svg"));
        // The name is inserted in any case; a clash is forgiven only for a PNG whose SVG exists.
        EXPECT_TRUE(names.insert(Resources::Key(name)).second || baked) << file;
    }
}

TEST_F(EveryAsset, SvgPictureIsReadFromItsBakedPngWithTheSamePixels) {
    for (const fs::path& file : FilesBelow(Below("assets"))) {
        if (file.extension() != ".svg")
            continue;
        const std::string name = NameOf(file, Below("assets"));
        SCOPED_TRACE(name);
        // Both files answer to this name, and the baked one must win.
        EXPECT_EQ(Resources::Locate(name)->extension(), ".png");
        // Decodes the SVG afresh, so a PNG baked from an older drawing fails the comparison.
        const auto rasterised = Texture::DecodeOwn(Files::Read(file).value());
        ASSERT_TRUE(rasterised);
        EXPECT_EQ(Texture::Load(name)->Pixels(), rasterised->Pixels());
    }
}

TEST_F(EveryAsset, PictureSoundAndRunDecodes) {
    for (const std::string& name : Resources::List()) {
        const fs::path kind = Resources::Locate(name)->extension();
        SCOPED_TRACE(name);
        if (kind == ".svg" || kind == ".png")
            EXPECT_NO_THROW(Texture::Load(name)->Pixels());
        else if (kind == ".wav")
            EXPECT_GT(AudioClip::Load(name)->Length(), 0);
        else if (name.starts_with("GhostData/"))
            EXPECT_GT(NuGameplay::GhostData::Parse(Resources::Read(name).value()).frames.size(), 1u);
    }
}

TEST_F(EveryAsset, SceneAndTemplateBuildsAndDataHasAUser) {
    Boot();
    std::set<std::string> bases, named;
    for (const auto& mentions : {MentionsInAssets(), MentionsInCode()})
        for (const Mention& mention : mentions)
            (mention.key == "template" ? bases : named).insert(Resources::Key(mention.text));

    for (const std::string& name : Resources::List()) {
        if (!IsJson(name))
            continue;
        const Json asset = Resources::ReadJson(name);
        const bool isNamed = named.contains(Resources::Key(name));
        // One that is only built on may lean on its surroundings, and is built with each of its users.
        const bool isFragment = bases.contains(Resources::Key(name)) && !isNamed;
        // Scenes and templates that can stand alone are built. A fragment falls through to the
        // last branch, which accepts it because something builds on it; files under Configs/ need
        // no mention there.
        if (name.starts_with("Scenes/") || (IsTemplate(asset) && !isFragment))
            EXPECT_NO_THROW(Build(name, name.starts_with("Scenes/"))) << name;
        else if (name.starts_with("AimHints/"))
            EXPECT_TRUE(Scenes::Exists(fs::path(name).filename().string())) << "no level for " << name;
        else
            EXPECT_TRUE(isNamed || isFragment || name.starts_with("Configs/")) << "nothing loads " << name;
    }
}

TEST_F(EveryAsset, TextKeyHasAnEnglishText) {
    LocalisationManager english;
    english.SetLanguage("en");
    int keys = 0;
    for (const auto& mentions : {MentionsInAssets(), MentionsInCode()}) {
        for (const auto& [text, file, member] : mentions) {
            // Outside "stringKey" members a text counts as a key only if it looks like one: with
            // "shop" known in English, "shop.title" counts, but "shop." is a mere prefix and
            // "shop/a.json" has a slash.
            const std::size_t dot = text.find('.');
            const bool isWhole =
                dot != std::string::npos && !text.ends_with('.') &&
                std::ranges::all_of(text, [](unsigned char c) { return c == '.' || c == '_' || std::isalnum(c); });
            if (member != "stringKey" && !(isWhole && english.ContainsKey(text.substr(0, dot))))
                continue;
            ++keys;
            // A key may stand for a list of texts instead of a single one, in which case the array
            // count vouches for it.
            EXPECT_TRUE(english.GetString(text) != english.FALLBACK_TEXT || english.GetArrayCount(text) > 0)
                << file << ": " << text;
        }
    }
    // Without a lower bound, a filter that matched nothing would let the test pass without
    // checking a key.
    EXPECT_GT(keys, 50);
}
