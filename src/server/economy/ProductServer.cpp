/*
 * Requests the product catalogue and passes the raw response, fresh or cached, to the delegate.
 */
#include "server/economy/ProductServer.h"

#include "server/economy/Economy.h"
#include "server/economy/Product.h"

namespace NuServer {

void ProductServer::GetProducts(int cacheTime) {
    // Goes to ProductRequests because Economy::GetProducts takes no helper searches, and the
    // categories come as helper objects.
    ProductRequests::GetProducts(
        GroupOptions(cacheTime), CacheSearchCriteria::For<Product>(), {CacheSearchCriteria::For<ProductCategory>()},
        Forward(m_delegate, &IDelegate::GetProductsFail), Forward(m_delegate, &IDelegate::GetProductsSuccess),
        Forward(m_delegate, &IDelegate::GetProductsCacheSuccess));
}

} // namespace NuServer
