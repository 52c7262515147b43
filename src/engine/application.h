#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhonePlayer };

// The running application: platform, frame-rate target, and the stand-in for the Android
// bridge, which answers calls to Android classes from registered fakes.
class Application {
 public:
  static RuntimePlatform platform() { return platform_; }
  static void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
  static bool isMobilePlatform() { return platform_ != RuntimePlatform::Desktop; }
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static const std::string& version() { return version_; }
  static const std::string& identifier() { return identifier_; }
  static void SetIdentity(std::string identifier, std::string version) {
    identifier_ = std::move(identifier);
    version_ = std::move(version);
  }
  // The device's model name ("iPhone15,2" on those phones); the desktop has none of its own.
  static const std::string& deviceModel() { return deviceModel_; }
  static void SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }
  static bool isFocused() { return focused_; }
  static void SetFocused(bool focused) { focused_ = focused; }
  // Asks the front end to close the application at the end of the frame.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void ResetQuitRequest() { quitRequested_ = false; }

 private:
  static inline RuntimePlatform platform_ = RuntimePlatform::Desktop;
  static inline int targetFrameRate_ = 60;
  static inline std::string version_ = "1.0.0";
  static inline std::string identifier_ = "com.crumblix.game";
  static inline std::string deviceModel_ = "Desktop";
  static inline bool focused_ = true;
  static inline bool quitRequested_ = false;
};

// Stand-in for calls into Android classes: a fake registered under "class.method" answers
// with text; an unregistered call answers nothing.
class AndroidBridge {
 public:
  using Fake = std::function<std::string(const std::string& argument)>;
  static void Register(const std::string& classAndMethod, Fake fake) {
    Fakes()[classAndMethod] = std::move(fake);
  }
  static bool Has(const std::string& classAndMethod) { return Fakes().count(classAndMethod) > 0; }
  static std::string Call(const std::string& classAndMethod, const std::string& argument = "") {
    auto it = Fakes().find(classAndMethod);
    return it == Fakes().end() ? std::string() : it->second(argument);
  }
  static void Clear() { Fakes().clear(); }

 private:
  static std::map<std::string, Fake>& Fakes() {
    static std::map<std::string, Fake> fakes;
    return fakes;
  }
};

}  // namespace engine
