/*
 * Collects the figures of one level attempt in an open record. The four-argument constructor
 * begins an attempt with its level and stage, and the default one makes a follow-up piece that
 * starts with the common fields alone. Setters replace the stored value and do not add to it. The
 * pieces are tied together by a constant join key, so SetAsNewInstance has to be called once for
 * each new attempt and not for a follow-up piece.
 */
#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace NuAnalytics {

/// One attempt at a level, filled in as it is played. Each setter stores the key of its own name.
class GameOverStatsSchema : public OpenSchema {
public:
    // The values index the name table in SetGameStageOutcome, so add or reorder them in both
    // places.
    enum class CompletedStatus { SUCCESS, FAILED, RETRY, SKIPPED };

    /// The piece that carries on an attempt after a pause.
    GameOverStatsSchema() : OpenSchema("game_over_stats") {}
    /// Either id may be empty.
    GameOverStatsSchema(const std::string& levelID, int levelNumber, const std::string& stageID, int stageNumber);

    void SetGameStageOutcome(CompletedStatus status);

    void SetGameLevelContext(const std::string& value) { SetDictValue(Key::GameLevelContext, value); }
    void SetGameLevelType(const std::string& value) { SetDictValue(Key::GameLevelType, value); }
    void SetGameStageContext(const std::string& value) { SetDictValue(Key::GameStageContext, value); }
    void SetGameStageEnvObjectID(const std::string& value) { SetDictValue(Key::GameStageEnvObjectID, value); }
    void SetGameStageEnvObjectType(const std::string& value) { SetDictValue(Key::GameStageEnvObjectType, value); }
    void SetGameStageItem(const std::string& value) { SetDictValue(Key::GameStageItem, value); }
    void SetGameStagePlayerObjectID(const std::string& value) { SetDictValue(Key::GameStagePlayerObjectID, value); }
    void SetGameStagePlayerObjectType(const std::string& value) { SetDictValue(Key::GameStagePlayerObjectType, value); }
    void SetGameStageRewardID(const std::string& value) { SetDictValue(Key::GameStageRewardID, value); }
    void SetGameStageRewardType(const std::string& value) { SetDictValue(Key::GameStageRewardType, value); }
    void SetGameStageType(const std::string& value) { SetDictValue(Key::GameStageType, value); }

    void SetGameStageCount(int value) { SetDictValue(Key::GameStageCount, value); }
    void SetGameStageEnvObjectCount(int value) { SetDictValue(Key::GameStageEnvObjectCount, value); }
    void SetGameStageEnvObjectDamage(int value) { SetDictValue(Key::GameStageEnvObjectDamage, value); }
    void SetGameStageEnvObjectHealth(int value) { SetDictValue(Key::GameStageEnvObjectHealth, value); }
    void SetGameStagePlayerObjectCount(int value) { SetDictValue(Key::GameStagePlayerObjectCount, value); }
    void SetGameStagePlayerObjectHealth(int value) { SetDictValue(Key::GameStagePlayerObjectHealth, value); }
    void SetGameStagePosition(int value) { SetDictValue(Key::GameStagePosition, value); }
    void SetGameStageScore(int value) { SetDictValue(Key::GameStageScore, value); }
    // Takes int64_t because the key is of kind Long; an int parameter would make SetDictValue drop
    // the value.
    void SetGameStageDuration(int64_t value) { SetDictValue(Key::GameStageDuration, value); }
    void SetGameStageDistance(float value) { SetDictValue(Key::GameStageDistance, value); }
    void SetGameStageProgression(float value) { SetDictValue(Key::GameStageProgression, value); }
    void SetGameStageRewardUsed(bool value) { SetDictValue(Key::GameStageRewardUsed, value); }

    // Read back so that a caller can keep a running total: with 5 stored, setting
    // GameStageEnvObjectDamage() + 3 stores 8. Both getters give 0 when nothing is set, which is
    // also where a follow-up piece starts.
    int GameStageEnvObjectDamage() const { return GetDictValue<int>(Key::GameStageEnvObjectDamage); }
    int GameStageEnvObjectHealth() const { return GetDictValue<int>(Key::GameStageEnvObjectHealth); }

protected:
    // The same for all attempts, so a follow-up piece finds the id without knowing its level or
    // stage. What separates two attempts is the new id from SetAsNewInstance.
    std::string GetUniqueKeyForJoin() const override { return "GameOverStatsSchema"; }
};

} // namespace NuAnalytics
