// Whole-file text reading and crash-safe writing. Nothing here throws; failures come back as
// empty results or false with a readable reason.
//
//   std::string error;
//   std::optional<std::string> text = Files::ReadAllText(path, &error);   // none: error says why
//   if (!Files::WriteAllTextAtomic(path, json, &error)) Log::Error("{0}: {1}", path, error);
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Files {

// The whole file, or nullopt when it is missing, not a regular file (a folder, a FIFO, a
// device: checked without blocking, so a FIFO nobody writes to cannot hang the caller),
// longer than `maxBytes` or unreadable; `error` then says which ("missing", "not a regular
// file", ...).
std::optional<std::string> ReadAllText(
    const std::filesystem::path& path, std::string* error = nullptr,
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes "<name>.tmp-<pid>" beside the target, syncs it to disk and renames it over the target,
// so a reader sees the old content or the new one, never a mix. The folder must exist. On
// failure the temporary file is removed and the target is left as it was.
bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text,
                        std::string* error = nullptr);

// Removes the temporary files that WriteAllTextAtomic left in `folder` for targets whose file
// name `isTarget` accepts, when the process that wrote them is gone (killed mid-write): their
// rename never happened and never will. Returns how many were removed.
int RemoveStaleTempFiles(const std::filesystem::path& folder,
                         bool (*isTarget)(std::string_view fileName, std::string_view stem),
                         std::string_view stem);

// Creates the folder and its parents; true when it exists afterwards.
bool CreateDirectories(const std::filesystem::path& path, std::string* error = nullptr);

bool Exists(const std::filesystem::path& path);
bool IsDirectory(const std::filesystem::path& path);
// Removes a file or an empty folder; true when something was removed.
bool Remove(const std::filesystem::path& path);

}  // namespace Platform::Files
