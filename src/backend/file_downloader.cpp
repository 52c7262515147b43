/*
 * Runs one download at a time and passes its progress and end to the caller's callbacks. The
 * callbacks live in a State shared with the request, so the request never refers back to the
 * downloader itself.
 */
#include "backend/file_downloader.h"

#include <cmath>

#include "engine/http.h"

namespace NimboKit {

FileDownloader::~FileDownloader() {
  // A downloader dropped before the end takes its callbacks with it.
  if (state_ && !state_->completed) engine::Http::Cancel(handle_);
}

void FileDownloader::DownloadFile(const std::string& address, const std::string& location,
                                  OnProgress onProgress, OnDone onDone) {
  if (state_ && !state_->completed) engine::Http::Cancel(handle_);
  // A fresh State for each download keeps the earlier request's callbacks from touching this
  // one's.
  state_ = std::make_shared<State>(State{std::move(onProgress), std::move(onDone), false});
  engine::HttpRequest request;
  request.url = address;
  request.downloadFile = location;
  request.onProgress = [state = state_](double fraction) {
    // Negative fractions are not passed on; 0.256 is reported as 26.
    if (state->onProgress && fraction >= 0) state->onProgress(static_cast<int>(std::lround(fraction * 100)));
  };
  handle_ = engine::Http::Send(std::move(request), [state = state_](const engine::HttpResponse& response) {
    Completion completion;
    completion.cancelled = response.result != engine::HttpResult::Success;
    completion.error = response.error;
    // Moved out and marked completed before the call, so `done` may drop the downloader without
    // its destructor cancelling, and whatever the callback captured is released afterwards.
    OnDone done = std::move(state->onDone);
    state->onProgress = nullptr;
    state->completed = true;
    if (done) done(completion);
  });
}

}  // namespace NimboKit
