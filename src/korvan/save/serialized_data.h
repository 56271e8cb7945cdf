// The base of every save object: the two members every save file starts with, the hooks
// around saving and loading, and the handles the store uses to reach the object's settings and
// serializer without knowing its type.
//
//   struct Progress : SerializedData<Progress> {
//       static constexpr SaveSettingsAttribute saveSettings{"progress", 3};
//       int coins = 0;
//       void OnAfterLoad() override { coins = std::max(coins, 0); }
//   };
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "korvan/save/save_settings_attribute.h"

namespace Korvan::Save {

// Save files keep their members in the order they were written: base members first.
using SaveJson = nlohmann::ordered_json;

class ISerializedData {
public:
    virtual ~ISerializedData() = default;

    virtual void SetApplicationVersionAtLastSave(std::string version) = 0;
    virtual int CurrentFileIdx() const = 0;
    virtual void SetCurrentFileIdx(int idx) = 0;
    // How many saves led to this object; none for a copy written before copies counted (and
    // for objects that do not count).
    virtual std::optional<std::int64_t> SaveCounter() const { return std::nullopt; }
    virtual void SetSaveCounter(std::int64_t) {}
    virtual void OnBeforeSave() = 0;

    // The settings of the object's type, and the object as JSON (after OnBeforeSave).
    virtual SaveSettingsAttribute SaveSettings() const = 0;
    virtual SaveJson ToJson() const = 0;
};

// T derives from SerializedData<T>, declares `static constexpr SaveSettingsAttribute
// saveSettings`, is default-constructible and has to_json / from_json for SaveJson that call
// WriteBaseMembers / ReadBaseMembers first.
template <class T>
class SerializedData : public ISerializedData {
public:
    std::string applicationVersionAtLastSave;
    int currentFileIdx = 0;
    // Raised by every save, so the newest copy is the one with the highest count whatever the
    // files' times say (a clock set back or ahead, copies written within one clock tick).
    std::optional<std::int64_t> saveCounter;

    virtual void OnAfterLoad() {}

    void OnBeforeSave() override {}
    void SetApplicationVersionAtLastSave(std::string version) override {
        applicationVersionAtLastSave = std::move(version);
    }
    int CurrentFileIdx() const override { return currentFileIdx; }
    void SetCurrentFileIdx(int idx) override { currentFileIdx = idx; }
    std::optional<std::int64_t> SaveCounter() const override { return saveCounter; }
    void SetSaveCounter(std::int64_t counter) override { saveCounter = counter; }

    SaveSettingsAttribute SaveSettings() const override { return T::saveSettings; }
    SaveJson ToJson() const override { return SaveJson(static_cast<const T&>(*this)); }

    void WriteBaseMembers(SaveJson& j) const {
        j["applicationVersionAtLastSave"] = applicationVersionAtLastSave;
        j["currentFileIdx"] = currentFileIdx;
        if (saveCounter) j["saveCounter"] = *saveCounter;
    }
    // Absent members keep their defaults; members of the wrong type throw.
    void ReadBaseMembers(const SaveJson& j) {
        if (auto it = j.find("applicationVersionAtLastSave"); it != j.end()) {
            it->get_to(applicationVersionAtLastSave);
        }
        if (auto it = j.find("currentFileIdx"); it != j.end()) {
            // Rejected rather than truncated: a wrapped index would name a copy outside the
            // rotation.
            if (!it->is_number_integer() || *it < std::numeric_limits<int>::min() ||
                *it > std::numeric_limits<int>::max()) {
                throw std::invalid_argument("currentFileIdx is not an int: " + it->dump());
            }
            currentFileIdx = it->template get<int>();
        }
        if (auto it = j.find("saveCounter"); it != j.end()) {
            // A signed 64-bit count of 0 or more; anything else is not one this store wrote.
            const bool count =
                it->is_number_unsigned()
                    ? it->template get<std::uint64_t>() <=
                          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                    : it->is_number_integer() && *it >= 0;
            if (!count) throw std::invalid_argument("saveCounter is not a count: " + it->dump());
            saveCounter = it->template get<std::int64_t>();
        }
    }
};

}  // namespace Korvan::Save
