#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace NuCore::Utils {

/// The calendar clock. Time stamps are milliseconds since the Unix epoch, UTC.
class TimeUtils {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr int SECOND = 1000;
    static constexpr int MINUTE = 60 * SECOND;
    static constexpr int HOUR = 60 * MINUTE;
    static constexpr int DAY = 24 * HOUR;
    static constexpr int64_t MS_IN_DAYS = DAY;

    static int64_t GetEpochTimeMills();
    static int64_t GetEpochTimeSeconds();

    /// The whole hours by which the local clock is ahead of UTC, truncated towards zero.
    static int GetUTCOffsetHours();

    /// What the local clock reads now.
    static DateTime GetLocalDateTime();

    static DateTime GetDateTimeFromEpochTime(int64_t eventTime);

    /// The UTC date as "5 March 2020", the month in the device's language.
    static std::string GetDateStringFromEpochTime(int64_t eventTime);

    /// The UTC date as "5.03.20".
    static std::string GetDateStringAsNumberFormatFromEpochTime(int64_t eventTime);

    /// Today's UTC day of the week, 0 for Sunday, moved by up to a week either way.
    static int GetDayOfTheWeek(int offset = 0);

    /// The time stamp nearest to the date.
    static int64_t ConvertDateTimeToEpochTime(std::chrono::sys_time<std::chrono::microseconds> date);

    static double MillisecondsToSeconds(int64_t ms);

    /// The time stamp of 00:00:01 UTC on the date; 0 before the epoch. Throws for a date that does not exist.
    static int64_t GetTimeMills(int year, int month, int day);
};

} // namespace NuCore::Utils
