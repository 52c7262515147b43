#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

// Values shared by name across the kit: values set at run time, defaults, and callbacks
// that produce a value. A value read as another type than it holds throws std::bad_any_cast.
class PublicValues {
 public:
  using WrappedDelegate = std::function<std::any()>;

  template <class T>
  static void Set(const std::string& key, T value) {
    _dict()[key] = Wrap(std::move(value));
  }
  template <class T>
  static void SetDefault(const std::string& key, T value) {
    _dictDefaults()[key] = Wrap(std::move(value));
  }
  // Throws std::invalid_argument when the key already has a callback.
  static void Add(const std::string& key, WrappedDelegate callback);
  // Whether a value is set (callbacks and defaults do not count).
  static bool HasKey(const std::string& key);

  // The set value, else the callback's result, else the default, else none.
  template <class T>
  static std::optional<T> Get(const std::string& key) {
    if (auto it = _dict().find(key); it != _dict().end()) return Unwrap<T>(it->second);
    if (auto it = _delegateDict().find(key); it != _delegateDict().end()) return Unwrap<T>(it->second());
    return GetDefault<T>(key);
  }
  // Records `defaultValue` as the key's default first.
  template <class T>
  static std::optional<T> Get(const std::string& key, T defaultValue) {
    SetDefault(key, std::move(defaultValue));
    return Get<T>(key);
  }
  template <class T>
  static std::optional<T> GetByDelegate(const std::string& key) {
    auto it = _delegateDict().find(key);
    if (it == _delegateDict().end()) return std::nullopt;
    return Unwrap<T>(it->second());
  }
  template <class T>
  static std::optional<T> GetDefault(const std::string& key) {
    auto it = _dictDefaults().find(key);
    if (it == _dictDefaults().end()) return std::nullopt;
    return Unwrap<T>(it->second);
  }

  // Forgets everything (tests).
  static void Clear();

 private:
  // Texts are kept as std::string, so Get<std::string> finds a value set from a literal.
  template <class T>
  static std::any Wrap(T value) {
    if constexpr (std::is_convertible_v<T, const char*>) {
      return std::string(value);
    } else {
      return std::any(std::move(value));
    }
  }
  template <class T>
  static std::optional<T> Unwrap(const std::any& value) {
    if (!value.has_value()) return std::nullopt;
    return std::any_cast<T>(value);
  }

  static std::map<std::string, std::any>& _dict();
  static std::map<std::string, std::any>& _dictDefaults();
  static std::map<std::string, WrappedDelegate>& _delegateDict();
};
