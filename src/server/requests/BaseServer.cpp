/*
 * Gives each wrapper a request group of its own and makes options that carry it.
 */
#include "server/requests/BaseServer.h"

#include "platform/scene/TypeName.h"

namespace NuServer {

BaseServer::BaseServer(const std::type_info& wrapper) {
    // One counter serves all derived classes: the first wrapper made gets 0 and the next 1,
    // whatever their types.
    static int s_instanceId = 0;
    m_requestGroupId = DottedTypeName(wrapper) + std::to_string(s_instanceId++);
}

BaseOptions BaseServer::GroupOptions(int cacheTimeOut) const {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeOut;
    options.requestGroupId = m_requestGroupId;
    return options;
}

} // namespace NuServer
