#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torvane {

/// The stored settings: typed values by key, which survive the program. Reading a key as another type gives the
/// fallback. Writes are cheap; they reach the disk in batches, at `Save`, at each scene load and at the end.
namespace Settings {

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();
/// Makes a key read as another value, which is never stored, until it is written or `EndOverrides` is called.
void Override(std::string_view key, std::string_view value);
void Override(std::string_view key, float value);
void EndOverrides();
/// Commits every change so far.
void Save();

/// Reads the store in a folder; with an empty path the settings live in memory only. A damaged store is moved aside.
/// One that cannot be read or written for now, being locked by another program or read-only, is warned of with the
/// file and the cause, read as far as it can be, and tried again at later saves; either way the game goes on.
void Open(const std::filesystem::path& folder);
void Close();

} // namespace Settings

} // namespace torvane
