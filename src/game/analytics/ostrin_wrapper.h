// The game's one door to the publisher's analytics SDK: level progress, custom events,
// transactions and remote configuration. Stateless.
#pragma once

#include <cstdint>
#include <string>

namespace Game::OstrinHelper {

class OstrinWrapper {
public:
    static void SendLevelStart(int levelNo);
    static void SendLevelComplete(int levelNo);
    static void SendLevelFailed(int levelNo);
    static void SendEvent(const std::string& type, int level);
    static void SendTransaction(const std::string& type, int level, std::int64_t amount,
                                std::int64_t finalAmount, const std::string& source);
    // A purchase: the price leaves the currency, so the amount is -price.
    static void SendTransaction(const std::string& currencyType, const std::string& itemName,
                                int price, int remainingCurrency, int level);

    static std::string GetRemoteString(const std::string& key, const std::string& defaultValue);
    static int GetRemoteInt(const std::string& key, int defaultValue);
    static std::int64_t GetRemoteLong(const std::string& key, std::int64_t defaultValue);
};

}  // namespace Game::OstrinHelper
