/*
 * Describes each economy request as a Request value and hands it to SendRequest with the caller's
 * options and callbacks. Catalogue and player fetches are built by Fetch, which turns on the disk
 * copy; the bank, the inventory and purchases also pass through EvenIfFrozen. Nothing is kept here
 * between calls, and searches and callbacks are moved along to the request.
 */
#include "server/economy/Economy.h"

namespace NuServer {
namespace {

// Leaves the method at Request's default, and asks for no helper objects unless the caller names
// some.
Request Fetch(const char* endpoint, Economy::Search hitSearch, Economy::Searches helperSearches = {}) {
    return {.endpoint = endpoint,
            .hitCacheSearch = std::move(hitSearch),
            .helperCacheSearch = std::move(helperSearches),
            .cacheToDisk = true};
}

// Takes the request by value, so it can wrap the result of Fetch as well as a request written out
// in braces, and changes nothing but the flag.
Request EvenIfFrozen(Request request) {
    request.ignoreFrozenRequestsFlag = true;
    return request;
}

} // namespace

void Economy::GetBank(const BaseOptions& options, Search hitSearch, Searches helperSearches, ErrorCallback error,
                      ResponseCallback finished, ResponseCallback cache) {
    SendRequest(EvenIfFrozen(Fetch("bank", std::move(hitSearch), std::move(helperSearches))), options, std::move(error),
                std::move(finished), std::move(cache));
}

void Economy::GetInventory(const BaseOptions& options, Search hitSearch, Searches helperSearches, ErrorCallback error,
                           ResponseCallback finished, ResponseCallback cache) {
    SendRequest(EvenIfFrozen(Fetch("inventory", std::move(hitSearch), std::move(helperSearches))), options,
                std::move(error), std::move(finished), std::move(cache));
}

// Not wrapped in EvenIfFrozen, so the frozen flag keeps its default; the same holds for the item
// and product catalogues.
void Economy::GetCurrencies(const BaseOptions& options, Search hitSearch, ErrorCallback error,
                            ResponseCallback finished, ResponseCallback cache) {
    SendRequest(Fetch("currencies", std::move(hitSearch)), options, std::move(error), std::move(finished),
                std::move(cache));
}

void Economy::GetInventoryItems(const BaseOptions& options, Search hitSearch, Searches helperSearches,
                                ErrorCallback error, ResponseCallback finished, ResponseCallback cache) {
    SendRequest(Fetch("inventory-items", std::move(hitSearch), std::move(helperSearches)), options, std::move(error),
                std::move(finished), std::move(cache));
}

void Economy::GetProducts(const BaseOptions& options, Search hitSearch, ErrorCallback error, ResponseCallback finished,
                          ResponseCallback cache) {
    // Passes an empty helper list. A caller that needs the product categories as well has to call
    // ProductRequests directly, as ProductServer does.
    ProductRequests::GetProducts(options, std::move(hitSearch), {}, std::move(error), std::move(finished),
                                 std::move(cache));
}

void Economy::RequestPurchase(const std::string& productCode, const BaseOptions& options, ErrorCallback error,
                              ResponseCallback finished) {
    // Built without Fetch: a purchase has no cache searches, no disk copy and no cache callback,
    // because a stored answer must not stand in for carrying it out.
    SendRequest(
        EvenIfFrozen({.method = "POST", .endpoint = "products", .uriObject = productCode, .action = "purchase"}),
        options, std::move(error), std::move(finished));
}

void ProductRequests::GetProducts(const GetProductsOptions& options, Economy::Search cacheSearchHit,
                                  Economy::Searches cacheSearchHelper, ErrorCallback error, ResponseCallback finished,
                                  ResponseCallback cache) {
    SendRequest(Fetch("products", std::move(cacheSearchHit), std::move(cacheSearchHelper)), options, std::move(error),
                std::move(finished), std::move(cache));
}

} // namespace NuServer
