// Straight calls into the SDK.
#include "game/analytics/ostrin_wrapper.h"

#include "game/analytics/ostrin_sdk.h"

namespace Game::OstrinHelper {

// Passes each call on to the OstrinSdk function for it and returns that function's result where
// there is one. The arguments go through unchanged except in the purchase form of SendTransaction,
// which reorders them and negates the price. The two SendTransaction overloads differ in their
// second argument, a level number or an item name.
void OstrinWrapper::SendLevelStart(int levelNo) {
    OstrinSdk::LevelStarted(levelNo);
}

void OstrinWrapper::SendLevelComplete(int levelNo) {
    OstrinSdk::LevelCompleted(levelNo);
}

void OstrinWrapper::SendLevelFailed(int levelNo) {
    OstrinSdk::LevelFailed(levelNo);
}

void OstrinWrapper::SendEvent(const std::string& type, int level) {
    OstrinSdk::CustomEvent(type, level);
}

void OstrinWrapper::SendTransaction(const std::string& type, int level, std::int64_t amount,
                                    std::int64_t finalAmount, const std::string& source) {
    OstrinSdk::Transaction(type, level, amount, finalAmount, source);
}

void OstrinWrapper::SendTransaction(const std::string& currencyType, const std::string& itemName,
                                    int price, int remainingCurrency, int level) {
    // A price of 50 that leaves 200 is recorded as amount -50 and final amount 200, with the item
    // name as the source. The cast comes before the minus because negating the smallest int would
    // overflow.
    OstrinSdk::Transaction(currencyType, level, -static_cast<std::int64_t>(price),
                           remainingCurrency, itemName);
}

std::string OstrinWrapper::GetRemoteString(const std::string& key,
                                           const std::string& defaultValue) {
    return OstrinSdk::RemoteString(key, defaultValue);
}

int OstrinWrapper::GetRemoteInt(const std::string& key, int defaultValue) {
    return OstrinSdk::RemoteInt(key, defaultValue);
}

std::int64_t OstrinWrapper::GetRemoteLong(const std::string& key, std::int64_t defaultValue) {
    return OstrinSdk::RemoteLong(key, defaultValue);
}

}  // namespace Game::OstrinHelper
