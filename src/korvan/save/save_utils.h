// The save store's files: where each save type lives, loading the newest readable copy, and
// writing the next copy of the rotation.
//
// A save type T (see serialized_data.h) is loaded once per run by Load<T>() and then lives in
// `cache`; SaveAll() writes every loaded object to its next copy. Copies are written to a
// temporary file and renamed, so a crash leaves the old copy or the new one, never half of
// one. A write that fails is logged and reported as false; the values stay in memory and the
// next save writes again, to the copy after.
//
//   Progress& progress = SaveUtils::Load<Progress>();   // cached after the first call
//   progress.coins += 10;
//   SaveUtils::SaveAll();                               // the next copy of every loaded object
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "korvan/save/ordered_dictionary.h"
#include "korvan/save/serialized_data.h"

namespace Platform {
class GameObject;
}

namespace Korvan::Save {

class SaveUtils {
public:
    // One loaded object per save type, in the order they were first loaded.
    static inline OrderedDictionary<std::type_index, std::unique_ptr<ISerializedData>> cache;

    // <persistent data>/KorvanGames
    static std::filesystem::path RootPath();
    static std::filesystem::path GetDirectory(std::string_view directoryName);
    // GetDirectory(fileName) / "<fileName>_<fileIdx>.data"
    static std::filesystem::path GetFilePath(std::string_view fileName, int fileIdx);

    // The one T of this run: from the cache, else from the newest copy on disk that reads,
    // else fresh. Only "<fileName>_<N>.data" files are copies; every copy that does not read is
    // logged as "File Corrupted <path>" followed by the reason, and temporary files of saves
    // that were killed are removed.
    template <class T>
    static T& Load() {
        static_assert(std::is_base_of_v<SerializedData<T>, T>,
                      "save types derive from SerializedData<T>");
        static_assert(T::saveSettings.backupNumber >= 1, "a save type keeps at least one copy");
        if (auto* found = cache.Find(typeid(T))) return static_cast<T&>(**found);
        std::unique_ptr<ISerializedData> object =
            LoadNewestCopy(T::saveSettings.fileName, [](const SaveJson& json) {
                auto loaded = std::make_unique<T>();
                json.get_to(*loaded);
                loaded->OnAfterLoad();
                return std::unique_ptr<ISerializedData>(std::move(loaded));
            });
        if (!object) object = std::make_unique<T>();
        T& result = static_cast<T&>(*object);
        cache.Set(typeid(T), std::move(object));
        return result;
    }

    // RawSave of every loaded object; nothing when none was loaded. True when all were written.
    static bool SaveAll();
    // Advances the object's copy index (one copy only in development mode), stamps the
    // application version and writes the copy. False, with the failure logged, when the folder
    // or the file could not be written.
    static bool RawSave(ISerializedData& serializedDataObject);

    // Program start: forget every loaded object.
    static void Reset();
    // Program start, after Reset: the persistent "[Korvan] Auto Save" object with its
    // AutoSaveMono.
    static Platform::GameObject* Instantiate();

private:
    using Reader = std::unique_ptr<ISerializedData> (*)(const SaveJson&);
    // Reads every copy in the type's folder and keeps the newest that reads (the highest save
    // counter; by file time among copies without one); null when none reads (or no folder).
    static std::unique_ptr<ISerializedData> LoadNewestCopy(std::string_view fileName, Reader read);
};

}  // namespace Korvan::Save
