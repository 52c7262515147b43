/*
 * Stores named values as encrypted text files in one data folder, with the device identifier as
 * the password. Values set by key live in two dictionaries, one of integers and one of strings,
 * which are decoded on first use, kept in memory and written out whole on each change. Other
 * values get a file of their own, dates and spans by way of their text forms. Empty text stands
 * for nothing stored, while a file that exists but cannot be read or decrypted raises ReadError.
 */
#include "kit/prefs/data_manager.h"

#include <algorithm>
#include <memory>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/outside_json.h"
#include "kit/crypto/aes_text_cipher.h"
#include "kit/crypto/cryptography_manager.h"
#include "kit/device_info.h"
#include "kit/prefs/number_text.h"

namespace {

constexpr const char* kIntFile = "_dictInt";
constexpr const char* kStringFile = "_dictStr";

std::unique_ptr<DataManager>& Shared() {
  static std::unique_ptr<DataManager> shared;
  return shared;
}

// Linear search. The pointer leads into the vector, so it must not be used after an entry has been
// added.
template <class V>
V* FindIn(std::vector<std::pair<std::string, V>>& entries, const std::string& key) {
  auto it =
      std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
  return it == entries.end() ? nullptr : &it->second;
}

// Replacing in place keeps an entry's position; a new key goes to the end.
template <class V>
void Put(std::vector<std::pair<std::string, V>>& entries, const std::string& key, V value) {
  if (V* existing = FindIn(entries, key)) {
    *existing = std::move(value);
  } else {
    entries.emplace_back(key, std::move(value));
  }
}

}  // namespace

DataManager& DataManager::instance() {
  auto& shared = Shared();
  if (!shared) shared.reset(new DataManager());
  return *shared;
}

// References taken earlier from instance() dangle after this; the next instance() call makes a new
// object.
void DataManager::Dispose() {
  Shared().reset();
}

std::filesystem::path DataManager::Folder() {
  return engine::DataFolder::Path() / (_prefix + "_data");
}

std::filesystem::path DataManager::FilePath(const std::string& filename) {
  // The encoded name is a single path component even when the name contains "/"; "_dictInt"
  // becomes "X2RpY3RJbnQ=".
  return Folder() / CryptographyManager::instance().ToBase64(filename);
}

std::string DataManager::ReadTextFile(const std::string& filename) {
  std::filesystem::path path = FilePath(filename);
  std::error_code error;
  // The error_code overload does not throw on a file system error; a failed check counts as no
  // file.
  if (!std::filesystem::exists(path, error)) return "";
  std::optional<std::string> cipherText = engine::files::ReadFile(path);
  // Returning "" here would look like nothing stored, and the next SetInt or SetString would then
  // replace the existing dictionary with a nearly empty one.
  if (!cipherText) throw ReadError("DataManager: the file of '" + filename + "' cannot be read");
  try {
    return CryptographyManager::instance().DecryptString(*cipherText, DeviceInfo::UniqueIdentifier());
  } catch (const NimboKit::CryptoError& cryptoError) {
    throw ReadError("DataManager: the file of '" + filename + "' does not decrypt on this device (" +
                    cryptoError.what() + ")");
  }
}

void DataManager::WriteFile(const std::string& text, const std::string& filename) {
  std::string cipherText =
      CryptographyManager::instance().EncryptString(text, DeviceInfo::UniqueIdentifier());
  // A failed write is only logged, so the caller is not told and a dictionary in memory keeps the
  // new value.
  if (!engine::files::WriteFileAtomically(FilePath(filename), cipherText))
    engine::Debug::LogError("DataManager: the file of '" + filename + "' could not be written");
}

// Looks for a file of its own under this name, not for a key in the dictionaries. An unreadable
// file is logged and counts as absent, as does one that decrypts to empty text.
bool DataManager::HasKey(const std::string& filename) {
  try {
    return !ReadTextFile(filename).empty();
  } catch (const ReadError& error) {
    engine::Debug::LogError(error.what());
    return false;
  }
}

DataManager::Entries<int32_t>& DataManager::Ints() {
  // If the read throws, _dictInt stays unset, so the setter stops before writing and the next call
  // tries the file again.
  if (!_dictInt) _dictInt = DecodeDictionary<std::string, int32_t>(ReadTextFile(kIntFile), kIntFile);
  return *_dictInt;
}

DataManager::Entries<std::string>& DataManager::Strings() {
  if (!_dictString)
    _dictString = DecodeDictionary<std::string, std::string>(ReadTextFile(kStringFile), kStringFile);
  return *_dictString;
}

void DataManager::SetInt(const std::string& key, int32_t value) {
  // Memory changes first, then the whole dictionary is encoded, encrypted and written, so each
  // call costs a full file write.
  Put(Ints(), key, value);
  WriteFile(EncodeDictionary(Ints()), kIntFile);
}

int32_t DataManager::GetInt(const std::string& key, int32_t defaultValue) {
  const int32_t* found = FindIn(Ints(), key);
  return found ? *found : defaultValue;
}

void DataManager::SetString(const std::string& key, const std::string& value) {
  Put(Strings(), key, value);
  WriteFile(EncodeDictionary(Strings()), kStringFile);
}

std::string DataManager::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string* found = FindIn(Strings(), key);
  return found ? *found : defaultValue;
}

void DataManager::SetBool(const std::string& key, bool value) {
  // The prefix keeps a boolean apart from an integer of the same name, as both share the integer
  // dictionary. An integer stored under "bool_x" would still be the boolean "x".
  SetInt("bool_" + key, value ? 1 : 0);
}

bool DataManager::GetBool(const std::string& key, bool defaultValue) {
  // Only 1 reads as true; any other stored number reads as false.
  return GetInt("bool_" + key, defaultValue ? 1 : 0) == 1;
}

std::optional<nlohmann::json> DataManager::ReadField(const std::string& filename, const char* field) {
  std::string text = ReadTextFile(filename);
  // Nothing stored is a normal case, so it is not logged as a bad form.
  if (text.empty()) return std::nullopt;
  // Text that yields no JSON becomes null, which fails the object test below and is reported
  // there.
  nlohmann::json parsed = engine::ParseOutsideJson(text).value_or(nlohmann::json());
  if (!parsed.is_object() || !parsed.contains(field)) {
    ReportBadForm(filename);
    return std::nullopt;
  }
  return parsed[field];
}

void DataManager::ReportBadForm(const std::string& filename) {
  engine::Debug::LogError("DataManager: the file of '" + filename + "' is not of the expected form");
}

void DataManager::ReportDictionaryForm(const std::string& filename, std::string_view problem) {
  engine::Debug::LogError("DataManager: the dictionary in '" + filename + "' is not of the expected form (" +
                          std::string(problem) + ")");
}

void DataManager::Save(const std::string& filename, double value) {
  // The file holds the bare number, without the JSON object that ReadField expects.
  WriteFile(NimboKit::FormatDouble(value), filename);
}

double DataManager::LoadDouble(const std::string& filename) {
  std::string text = ReadTextFile(filename);
  if (text.empty()) return 0;
  if (std::optional<double> value = NimboKit::ParseDouble(text)) return *value;
  engine::Debug::LogError("Can't parse to double: " + text);
  return 0;
}

void DataManager::Save(const std::string& filename, engine::DateTime value) {
  Save<std::string>(filename, NimboKit::FormatDateTime(value));
}

engine::DateTime DataManager::LoadDateTime(const std::string& filename) {
  // Text that does not parse gives tick 0, which is 0001-01-01 00:00:00, so a caller cannot tell
  // it from that date having been saved.
  return NimboKit::ParseDateTime(Load<std::string>(filename)).value_or(engine::DateTime{0});
}

void DataManager::Save(const std::string& filename, NimboKit::TimeSpan value) {
  Save<std::string>(filename, NimboKit::FormatTimeSpan(value));
}

NimboKit::TimeSpan DataManager::LoadTimeSpan(const std::string& filename) {
  engine::Debug::Log(filename);
  // Text that does not parse gives a zero span, the same as a saved zero.
  return NimboKit::ParseTimeSpan(Load<std::string>(filename)).value_or(NimboKit::TimeSpan(0));
}
