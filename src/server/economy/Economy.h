#pragma once

#include "server/requests/BaseOptions.h"

namespace NuServer {

/// The builders of the economy's requests. Every fetch keeps its answer on disk.
struct Economy {
    using Search = CacheSearchCriteria;
    using Searches = std::vector<CacheSearchCriteria>;

    /// The player's own records, which are asked for even while requests are frozen.
    static void GetBank(const BaseOptions& options, Search hitSearch, Searches helperSearches, ErrorCallback error,
                        ResponseCallback finished, ResponseCallback cache);
    static void GetInventory(const BaseOptions& options, Search hitSearch, Searches helperSearches, ErrorCallback error,
                             ResponseCallback finished, ResponseCallback cache);

    /// The catalogues.
    static void GetCurrencies(const BaseOptions& options, Search hitSearch, ErrorCallback error,
                              ResponseCallback finished, ResponseCallback cache);
    static void GetInventoryItems(const BaseOptions& options, Search hitSearch, Searches helperSearches,
                                  ErrorCallback error, ResponseCallback finished, ResponseCallback cache);
    static void GetProducts(const BaseOptions& options, Search hitSearch, ErrorCallback error,
                            ResponseCallback finished, ResponseCallback cache);

    /// Asks the back end to carry out a purchase itself, even while requests are frozen.
    static void RequestPurchase(const std::string& productCode, const BaseOptions& options, ErrorCallback error,
                                ResponseCallback finished);
};

struct ProductRequests {
    using GetProductsOptions = BaseOptions;

    /// The product catalogue, with searches for its helper objects too.
    static void GetProducts(const GetProductsOptions& options, Economy::Search cacheSearchHit,
                            Economy::Searches cacheSearchHelper, ErrorCallback error, ResponseCallback finished,
                            ResponseCallback cache);
};

} // namespace NuServer
