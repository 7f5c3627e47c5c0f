/*
 * Forwards each static preference call to the PreferenceStore of the current Device and keeps no
 * state of its own. The store is looked up again on each call, so once another device is installed
 * the next call reaches that device's store. Setters change values in memory; they get to the disk
 * when Save runs.
 */
#include "engine/device/Preferences.h"

#include "engine/device/Device.h"

namespace engine {

namespace {
PreferenceStore& Store() { return Device::Current().Prefs(); }
} // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float Preferences::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Preferences::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
bool Preferences::SetFloat(const std::string& key, float value) { return Store().SetFloat(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool Preferences::HasKey(const std::string& key) { return Store().HasKey(key); }
void Preferences::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }
FileResult Preferences::Save() { return Store().Save(); }

} // namespace engine
