#pragma once

#include "core/haptics/HapticType.h"
#include "platform/scene/Component.h"

class Text;

namespace NuGameplay {

/// The base of a number on the screen that counts toward each new value, in shrinking steps.
class CountingWidget : public Component {
public:
    static void Describe(Fields<CountingWidget>& fields);

    /// With `animate`, counts from the previous value; a count under way jumps there first.
    void SetValue(int64_t newValue, bool animate);

protected:
    virtual std::string Wording(int64_t value) const = 0;

    Handle<Text> m_text;

private:
    void OnEnable() override;
    Routine Count();
    void TickHaptics();

    /// Each step closes the gap by one part in this many.
    int m_valueInterpSpeed = 4;
    /// Seconds between steps.
    float m_valueDelay = 0.03f;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    NuHaptics::HapticType m_hapticType = NuHaptics::HapticType::LIGHT;

    float m_hapticTimer = 0;
    int64_t m_value = 0;
    int64_t m_followValue = 0;
    RoutineHandle m_counting;
};

/// Shows the bank's balance.
class CoinWidget : public CountingWidget {
public:
    /// The key of the number pattern.
    static constexpr const char* MONEY_FORMAT = "Generic.MoneyFormat";

    static void Describe(Fields<CoinWidget>& fields);

    void HandleMoneyEarned(int64_t newAmmount) { SetValue(newAmmount, true); }

private:
    void OnStart() override;
    std::string Wording(int64_t value) const override;

    /// Uses the language's pattern in place of the prefix and suffix.
    bool m_localised = false;
    std::string m_currencyPrefix;
    std::string m_currencySuffix;
};

/// Shows one resource, which must be registered before this is created.
class ResourcesWidget : public CountingWidget {
public:
    static void Describe(Fields<ResourcesWidget>& fields);

    /// Shows the present value at once.
    void Init();
    void HandleResourceChanged(const std::string& resource, int64_t newAmmount);

private:
    void OnCreate() override;
    std::string Wording(int64_t value) const override;

    std::string m_resource;
    std::string m_resourcePrefix;
    std::string m_resourceSuffix;
};

} // namespace NuGameplay
