/*
 * Shares the spelling of common parameter values between the places that log events, as constants
 * without any logic. They are plain character pointers, so == between two of them compares
 * addresses; compare them as strings instead. Each text uses '_' between words and therefore
 * passes `AnalyticsHandler::Filter` unchanged, where "game-over" would turn into "game_over".
 */
#pragma once

/// Common values of the parameters of named events.
namespace NuAnalytics::ParamValues {

inline constexpr const char* GAME_OVER = "game_over";
inline constexpr const char* PAUSE = "pause";
inline constexpr const char* PAUSE_RETRY = "pause_retry";
inline constexpr const char* PAUSE_QUIT = "pause_quit";
inline constexpr const char* CONTINUE_NO_THANKS = "continue_no_thanks";
inline constexpr const char* ENDLESS = "endless";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* FAILED = "failed";
inline constexpr const char* RETRY = "retry";
inline constexpr const char* NEXT_LEVEL = "next_level";
inline constexpr const char* SKIP = "skip";
inline constexpr const char* AUTO_NEXT_LEVEL = "auto_next_level";
inline constexpr const char* AUTO_HOME = "auto_home";
// This and the next three are words, not JSON booleans.
inline constexpr const char* YES = "yes";
inline constexpr const char* NO = "no";
inline constexpr const char* ON = "on";
inline constexpr const char* OFF = "off";
inline constexpr const char* COSMETICS = "cosmetics";
inline constexpr const char* HOME = "home";
inline constexpr const char* CLOSED = "closed";
// Name and text differ here: what gets logged is "roll", so search recorded events for that.
inline constexpr const char* ROLLED = "roll";
inline constexpr const char* LEVEL_FINISHED = "level_finished";
inline constexpr const char* LEVEL_SELECT = "level_select";
inline constexpr const char* SETTINGS = "settings";
inline constexpr const char* MENU = "menu";
inline constexpr const char* GAME = "game";
inline constexpr const char* VIDEO = "video";
inline constexpr const char* INTERACTIVE = "interactive";
inline constexpr const char* ALL = "all";
inline constexpr const char* PLAYER = "player";
inline constexpr const char* ENEMY = "enemy";

} // namespace NuAnalytics::ParamValues
