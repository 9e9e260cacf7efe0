#pragma once

#include "server/queue/Callbacks.h"
#include "server/requests/BaseServer.h"

namespace NuServer {

/// Fetches the product catalogue, whose helper objects are the categories and the special offers.
class ProductServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void GetProductsCacheSuccess(const Response& objHandler) = 0;
        virtual void GetProductsSuccess(const Response& objHandler) = 0;
        virtual void GetProductsFail() = 0;
    };

    explicit ProductServer(Handle<IDelegate> myDelegate) : BaseServer(typeid(ProductServer)), m_delegate(myDelegate) {}

    /// A cached answer younger than `cacheTime` milliseconds replaces the request.
    void GetProducts(int cacheTime);

private:
    Handle<IDelegate> m_delegate;
};

} // namespace NuServer
