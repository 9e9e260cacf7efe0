#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace NuAnalytics {

/// The device's advertising id became known.
class AdvertisingIDSchema : public ClosedSchema {
public:
    explicit AdvertisingIDSchema(const std::string& hashedAdvertisingID);
};

/// The back end made the player. Describes the device.
class PlayerCreatedSchema : public ClosedSchema {
public:
    PlayerCreatedSchema(const std::string& countryCode, const std::vector<std::string>& segmentIDs);
};

/// The first start after an install.
class PlayerInstallSchema : public ClosedSchema {
public:
    PlayerInstallSchema();
};

/// A choice that the player made.
class PlayerInteractionSchema : public ClosedSchema {
public:
    enum class InteractionAction {
        TOGGLED,
        COLLECT,
        DOUBLE,
        TRIPLE,
        ACCEPT,
        DECLINE,
        CORRECT,
        WRONG,
        CLICK,
        EXIT,
        NONE
    };

    PlayerInteractionSchema(const std::string& systemInteractWith, InteractionAction action, int value);
};

/// The player's answer on notifications.
class PlayerNotificationSchema : public ClosedSchema {
public:
    enum class PushNotificationAcceptance { ACCEPTED, REJECTED };

    explicit PlayerNotificationSchema(PushNotificationAcceptance acceptance);
};

/// One showing of a pop-up, open for as long as the pop-up is.
class PlayerPopupSchema : public OpenSchema {
public:
    PlayerPopupSchema() : OpenSchema("player_popup") {}
    explicit PlayerPopupSchema(const std::string& popupType) : PlayerPopupSchema() { SetPopupType(popupType); }

    void SetPopupType(const std::string& popupType) { SetDictValue(Key::AppActionType, popupType); }
    /// How the pop-up was left.
    void SetCloseType(const std::string& closeType) { SetDictValue(Key::AppActionContext, closeType); }
    bool HasSetCloseType() const { return !GetDictValue<std::string>(Key::AppActionContext).empty(); }
    void SetValue(int value) { SetDictValue(Key::AppActionValue, value); }

protected:
    std::string GetUniqueKeyForJoin() const override { return GetDictValue<std::string>(Key::AppActionType); }
};

/// The app came to the front or left it.
class SessionSchema : public ClosedSchema {
public:
    enum class State { STARTED, ENDED };

    explicit SessionSchema(State state);
};

} // namespace NuAnalytics
