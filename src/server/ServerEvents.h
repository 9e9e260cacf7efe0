#pragma once

#include "platform/scene/Event.h"
#include "server/player/Player.h"

namespace NuServer {

/// What the back-end client announces.
struct ServerEvents {
    using PlayerEvent = Event<const std::shared_ptr<Player>&>;

    /// The back end has created the player. Requests made before this were dropped: ask again.
    static inline PlayerEvent NewPlayer;
    /// The player was fetched or updated; null when the answer held none.
    static inline PlayerEvent GotPlayer;
    /// An answer carried "extra_data".
    static inline Event<const JsonTable&> ExtraData;

    static void SendNewPlayerEvent(const std::shared_ptr<Player>& player) { NewPlayer.Raise(player); }
    static void SendGotPlayerEvent(const std::shared_ptr<Player>& player) { GotPlayer.Raise(player); }
    static void SendExtraDataEvent(const JsonTable& dataToSend) { ExtraData.Raise(dataToSend); }
};

} // namespace NuServer
