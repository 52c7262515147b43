#pragma once

#include <functional>
#include <memory>
#include <string>

namespace NimboKit {

// An asynchronous download of one address into one file. Progress and completion are handed
// to the main thread (the transfer itself runs on the network thread), so callers may touch
// the game from them.
class FileDownloader {
 public:
  struct Completion {
    bool cancelled = false;  // the transfer failed or was given up: the file was not written
    std::string error;
  };
  using OnProgress = std::function<void(int percentage)>;
  using OnDone = std::function<void(const Completion&)>;

  FileDownloader() = default;
  ~FileDownloader();
  FileDownloader(const FileDownloader&) = delete;
  FileDownloader& operator=(const FileDownloader&) = delete;

  // Main thread. The file appears only when the whole body arrived.
  void DownloadFile(const std::string& address, const std::string& location, OnProgress onProgress,
                    OnDone onDone);
  bool DownloadCompleted() const { return state_ && state_->completed; }

 private:
  struct State {
    OnProgress onProgress;
    OnDone onDone;
    bool completed = false;
  };
  std::shared_ptr<State> state_;
  uint64_t handle_ = 0;
};

}  // namespace NimboKit
