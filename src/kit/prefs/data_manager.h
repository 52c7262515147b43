#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/wall_clock.h"
#include "kit/date_time_text.h"

// An encrypted store of one file per key in DataFolder::Path()/"_Game_data". A file is named
// by the Base64 of its key with "/" as "-", and holds the Base64 of its text encrypted with
// the kit cipher (AesTextCipher) under the device's unique identifier, so files written on
// one device cannot be read on another. Values are JSON texts: {"value":...} for values,
// {"array":[...]} for arrays and lists, and for dictionaries the keys' array, "-dict-", then
// the values' array. Main thread only.
class DataManager {
 public:
  // Reading a file that does not decrypt (another device, a damaged file).
  class ReadError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static DataManager& instance();
  // Forgets the shared instance and its caches.
  static void Dispose();

  // Integers and texts live in two maps, kept in the files "_dictInt" and "_dictStr"; every
  // set rewrites the map's file.
  void SetInt(const std::string& key, int32_t value);
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  void SetString(const std::string& key, const std::string& value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // Integers under "bool_" + key; true only for 1.
  void SetBool(const std::string& key, bool value);
  bool GetBool(const std::string& key, bool defaultValue = false);

  // The file exists and decrypts to a non-empty text (one that does not decrypt is logged
  // and counts as absent).
  bool HasKey(const std::string& filename);

  // Any JSON-convertible value as {"value":...}.
  template <class T>
  void Save(const std::string& filename, const T& value) {
    WriteFile(nlohmann::json{{"value", value}}.dump(), filename);
  }
  // The value, or T{} for a missing file or one of another form (logged).
  template <class T>
  T Load(const std::string& filename) {
    std::optional<nlohmann::json> value = ReadField(filename, "value");
    if (!value) return T{};
    try {
      return value->get<T>();
    } catch (const nlohmann::json::exception&) {
      ReportBadForm(filename);
      return T{};
    }
  }
  // A double as its plain text, without the wrapper.
  void Save(const std::string& filename, double value);
  // 0 for a missing file; 0 with "Can't parse to double: <text>" logged for a bad one.
  double LoadDouble(const std::string& filename);
  // Dates and spans as their kit text (NimboKit::FormatDateTime / FormatTimeSpan) in the
  // wrapper; a text that does not parse loads as the zero date or span.
  void Save(const std::string& filename, engine::DateTime value);
  engine::DateTime LoadDateTime(const std::string& filename);
  void Save(const std::string& filename, NimboKit::TimeSpan value);
  NimboKit::TimeSpan LoadTimeSpan(const std::string& filename);

  // A vector as {"array":[...]}; anything else as its own JSON.
  template <class T>
  void SaveArray(const std::string& filename, const T& value) {
    if constexpr (IsVector<T>::value) {
      WriteFile(nlohmann::json{{"array", value}}.dump(), filename);
    } else {
      WriteFile(nlohmann::json(value).dump(), filename);
    }
  }
  // Empty for a missing file or one of another form (logged).
  template <class T>
  std::vector<T> LoadArray(const std::string& filename) {
    std::optional<nlohmann::json> array = ReadField(filename, "array");
    if (!array) return {};
    try {
      return array->get<std::vector<T>>();
    } catch (const nlohmann::json::exception&) {
      ReportBadForm(filename);
      return {};
    }
  }
  template <class T>
  void SaveList(const std::string& filename, const std::vector<T>& list) {
    SaveArray(filename, list);
  }
  template <class T>
  std::vector<T> LoadList(const std::string& filename) {
    return LoadArray<T>(filename);
  }

  // Any range of key-value pairs, in its own order.
  template <class Map>
  void SaveDictionary(const std::string& filename, const Map& map) {
    WriteFile(EncodeDictionary(map), filename);
  }
  // The pairs in their saved order; empty for a missing file, for key and value lists of
  // different lengths, and for a file of another form (logged).
  template <class K, class V>
  std::vector<std::pair<K, V>> LoadDictionary(const std::string& filename) {
    return DecodeDictionary<K, V>(ReadTextFile(filename), filename);
  }

  // The file layer. A missing file reads as the empty text; throws ReadError for a file that
  // does not decrypt. A failed write is logged and leaves the old file.
  std::string ReadTextFile(const std::string& filename);
  void WriteFile(const std::string& text, const std::string& filename);

  static std::filesystem::path Folder();
  static std::filesystem::path FilePath(const std::string& filename);

 private:
  DataManager() = default;

  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};

  template <class V>
  using Entries = std::vector<std::pair<std::string, V>>;

  std::optional<nlohmann::json> ReadField(const std::string& filename, const char* field);
  static void ReportBadForm(const std::string& filename);
  static void ReportDictionaryForm(const std::string& filename, std::string_view problem);

  template <class Map>
  static std::string EncodeDictionary(const Map& map) {
    nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
    for (const auto& [key, value] : map) {
      keys.push_back(key);
      values.push_back(value);
    }
    return nlohmann::json{{"array", keys}}.dump() + "-dict-" + nlohmann::json{{"array", values}}.dump();
  }

  template <class K, class V>
  static std::vector<std::pair<K, V>> DecodeDictionary(std::string_view text, const std::string& filename) {
    if (text.empty()) return {};
    size_t split = text.find("-dict-");
    if (split == std::string_view::npos) {
      ReportDictionaryForm(filename, "has no \"-dict-\"");
      return {};
    }
    try {
      auto keys = nlohmann::json::parse(text.substr(0, split)).at("array").get<std::vector<K>>();
      auto values = nlohmann::json::parse(text.substr(split + 6)).at("array").get<std::vector<V>>();
      if (keys.size() != values.size()) return {};
      std::vector<std::pair<K, V>> pairs;
      pairs.reserve(keys.size());
      for (size_t i = 0; i < keys.size(); ++i) pairs.emplace_back(std::move(keys[i]), std::move(values[i]));
      return pairs;
    } catch (const nlohmann::json::exception& error) {
      ReportDictionaryForm(filename, error.what());
      return {};
    }
  }

  Entries<int32_t>& Ints();
  Entries<std::string>& Strings();

  std::optional<Entries<int32_t>> _dictInt;
  std::optional<Entries<std::string>> _dictString;

  static inline const std::string _prefix = "_Game";
};
