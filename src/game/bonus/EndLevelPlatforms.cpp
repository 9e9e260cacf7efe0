/*
 * Builds the stairs on the minigame event, as children of this object. The tuning settings give
 * the number of steps, their multipliers and the ranges for the gaps, while a random sequence
 * seeded from the level's name picks the gaps. Each step is placed and configured before the
 * position of the next is worked out.
 */
#include "game/bonus/EndLevelPlatforms.h"

#include "game/bonus/Platform.h"
#include "game/flow/RaceTuning.h"
#include "game/glue/ClientGameSettings.h"
#include "game/levels/LevelManager.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/content/Fields.h"
#include "platform/math/Random.h"
#include "platform/storage/Utf8.h"

namespace {

// The hint shows on steps 0 and 1 only, and only up to level 2.
constexpr int SHOW_TUTORIAL_FOR_X_PLATFORMS = 2;
constexpr int NUM_LEVELS_SHOW_TUTORIAL = 2;
constexpr float CHANCE_OF_STEP_DOWN = 0.2f;
/// Far more than any tank reaches. The count comes from the back end, and each step is built at once.
constexpr int MOST_PLATFORMS = 200;
/// The steps' colour when the client settings list none.
constexpr Color NEUTRAL_STEP{0.86f, 0.89f, 0.93f, 1};

/// The sum of the name's UTF-16 code units.
std::uint32_t SeedOf(std::string_view name) {
    // "AB" gives 65 + 66 = 131, and so does "BA": names with the same letters share a seed.
    std::uint32_t sum = 0;
    for (std::size_t position = 0; position < name.size();) {
        const char32_t code = Utf8::Next(name, position);
        // A code point above 0xFFFF adds both of its surrogates: 0x1F600 counts as 0xD83D +
        // 0xDE00.
        sum += code < 0x10000 ? code : 0xD7C0 + (code >> 10) + 0xDC00 + (code & 0x3FF);
    }
    return sum;
}

} // namespace

void EndLevelPlatforms::Describe(Fields<EndLevelPlatforms>& fields) {
    fields.Add("endLevelDestination", &EndLevelPlatforms::m_endLevelDestination);
}

void EndLevelPlatforms::OnCreate() {
    GameplayEvents::EnableMinigameEvent.Add(this, &EndLevelPlatforms::GeneratePlatforms);
}

void EndLevelPlatforms::PositionDestination() {
    const Vector3 position = Object().LocalPosition();
    Object().SetLocalPosition({position.x, 0, position.z});
    m_endLevelDestination->SetLocalPosition(Vector3::ZERO);
}

void EndLevelPlatforms::GeneratePlatforms() {
    // A repeated event must not build a second staircase over the first.
    if (std::exchange(m_stairsGenerated, true))
        return;
    const Template platform("Prefabs/YardstickFloatinglPlatform");
    const auto settings = RaceTuning()->yardStickSettings;
    const auto minigame = ClientGameSettings::Instance()->MinigameSettings();
    // The list is never empty, which the remainder by its size below relies on.
    const std::vector<Color> colors =
        minigame && !minigame->colors.empty() ? minigame->colors : std::vector<Color>{NEUTRAL_STEP};
    const bool isEarlyLevel = NuGameplay::GameProgressManager::CurrentLevel() <= NUM_LEVELS_SHOW_TUTORIAL;
    Random random(SeedOf(LevelManager::Instance()->GetLevelName()));
    // The distance must be set before the event. At 20 the first step stands 10 to the right of
    // this object.
    Vector3 position = Vector3::RIGHT * (m_distanceBetweenTracks * 0.5f);
    for (int i = 0; i < std::min(settings->numPlatforms, MOST_PLATFORMS); ++i) {
        const Handle<SceneObject> step = platform.Instantiate(Object());
        step->SetLocalPosition(position);
        // With a start value of 1 and an increase of 0.5, step 3 is worth 2.5.
        step->GetComponent<Platform>()->Config(
            settings->increaseValue * static_cast<float>(i) + static_cast<float>(settings->startValue),
            colors.at(i % colors.size()), isEarlyLevel && i < SHOW_TUTORIAL_FOR_X_PLATFORMS);

        // The draw stands before the height test so that each step uses up one number. Swapping
        // the two would skip draws on low steps and change the stairs of existing levels. A step
        // below height 1 is never followed by a lower one.
        const bool goesDown = random.Value() < CHANCE_OF_STEP_DOWN && position.y >= 1;
        position.z += random.Range(settings->minZRange, settings->maxZRange);
        position.y += random.Range(settings->minHeightRange, settings->maxHeightRange) * (goesDown ? -1.0f : 1.0f);
    }
}
