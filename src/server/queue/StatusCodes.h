#pragma once

/// The codes of the back end's answers, and of the errors that the queue reports itself.
namespace NuServer::StatusCodes {

inline constexpr int NETWORK_LOSS = -101;    ///< The retries are used up.
inline constexpr int REQUEST_TIMEOUT = -100; ///< The caller's time-out has passed.
inline constexpr int NO_CODE_RETURNED = -1;
inline constexpr int REQUEST_SUCCESS = 200;
inline constexpr int CREATE_SUCCESS = 201;
inline constexpr int PROCESSING = 202; ///< Ask again in a while.
inline constexpr int UPDATE_SUCCESS = 203;
inline constexpr int AUTH_SUCCESS = 205;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int CONFLICT = 409;
inline constexpr int LIVE_REDIRECT_ERROR = 421; ///< Ask the next environment.
inline constexpr int LOCKED = 423;
inline constexpr int FAILED_DEPENDENCY = 424;
inline constexpr int VERSION_ERROR = 426; ///< The app must be upgraded.
inline constexpr int SOFT_SERVER_MAINTENANCE = 428;
inline constexpr int MAINTENANCE_ERROR = 503;

} // namespace NuServer::StatusCodes
