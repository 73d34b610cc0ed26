// The engine's persistent map of texts and numbers. Changes reach the disk within a second, on
// pause and at shutdown; whatever happens, the file holds one whole state.
#pragma once

#include <string>
#include <string_view>

namespace engine::KeyValueStore {

bool Has(std::string_view key);

// These give the fallback when the key is missing or holds another kind of value.
std::string GetString(std::string_view key, std::string fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

void Remove(std::string_view key);
void RemoveAll();

// Starts writing now, on a worker, so it is cheap to call after every change.
void Save();

}  // namespace engine::KeyValueStore
