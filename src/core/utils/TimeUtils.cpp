#include "core/utils/TimeUtils.h"

#include "platform/device/Locale.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace NuCore::Utils {

namespace chrono = std::chrono;

namespace {

chrono::sys_days DayOf(int64_t eventTime) {
    return chrono::floor<chrono::days>(TimeUtils::GetDateTimeFromEpochTime(eventTime));
}

chrono::seconds LocalOffset() {
    const std::time_t now = TimeUtils::GetEpochTimeSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return chrono::seconds(local.tm_gmtoff);
}

} // namespace

int64_t TimeUtils::GetEpochTimeMills() {
    return Time::UnixMilliseconds();
}

int64_t TimeUtils::GetEpochTimeSeconds() {
    return GetEpochTimeMills() / SECOND;
}

int TimeUtils::GetUTCOffsetHours() {
    return static_cast<int>(chrono::duration_cast<chrono::hours>(LocalOffset()).count());
}

TimeUtils::DateTime TimeUtils::GetLocalDateTime() {
    return GetDateTimeFromEpochTime(GetEpochTimeMills()) + LocalOffset();
}

TimeUtils::DateTime TimeUtils::GetDateTimeFromEpochTime(int64_t eventTime) {
    return DateTime(chrono::milliseconds(eventTime));
}

std::string TimeUtils::GetDateStringFromEpochTime(int64_t eventTime) {
    const chrono::year_month_day date = DayOf(eventTime);
    const std::string month = Locale::MonthName(static_cast<int>(unsigned{date.month()}));
    return fmt::format("{} {} {:04}", unsigned{date.day()}, month, int{date.year()});
}

std::string TimeUtils::GetDateStringAsNumberFormatFromEpochTime(int64_t eventTime) {
    const chrono::year_month_day date = DayOf(eventTime);
    return fmt::format("{}.{:02}.{:02}", unsigned{date.day()}, unsigned{date.month()}, int{date.year()} % 100);
}

int TimeUtils::GetDayOfTheWeek(int offset) {
    const int day = static_cast<int>(chrono::weekday(DayOf(GetEpochTimeMills())).c_encoding()) + offset;
    if (day >= 7)
        return day - 7;
    return day < 0 ? day + 7 : day;
}

int64_t TimeUtils::ConvertDateTimeToEpochTime(chrono::sys_time<chrono::microseconds> date) {
    return chrono::round<chrono::milliseconds>(date.time_since_epoch()).count();
}

double TimeUtils::MillisecondsToSeconds(int64_t ms) {
    return static_cast<double>(ms) / SECOND;
}

int64_t TimeUtils::GetTimeMills(int year, int month, int day) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        throw std::out_of_range("No such date");
    return std::max<int64_t>(0, ConvertDateTimeToEpochTime(chrono::sys_days(date) + chrono::seconds(1)));
}

} // namespace NuCore::Utils
