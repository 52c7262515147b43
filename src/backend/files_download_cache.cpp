/*
 * Keeps downloads on disk under a name computed from the address, so that name is the whole index:
 * if the file exists it is handed out, otherwise a FileDownloader writes to that very path. A
 * failed transfer leaves no file, so the next ask tries again.
 */
#include "backend/files_download_cache.h"

#include <algorithm>
#include <memory>

#include "backend/file_downloader.h"
#include "backend/nimbo_files.h"
#include "engine/debug.h"
#include "engine/files.h"
#include "kit/crypto/cryptography_helper.h"

namespace {

constexpr size_t kLongestFileName = 255;

std::string WithoutScheme(std::string text) {
  for (const char* scheme : {"https://", "http://"}) {
    size_t at;
    while ((at = text.find(scheme)) != std::string::npos)
      text.erase(at, std::char_traits<char>::length(scheme));
  }
  return text;
}

}  // namespace

std::string FilesDownloadCache::FileNameFor(const std::string& link) {
  std::string path = link;
  std::replace(path.begin(), path.end(), '\\', '/');
  path = WithoutScheme(path);
  std::replace(path.begin(), path.end(), '/', '_');
  std::string lastPart =
      link.substr(link.find_last_of('/') == std::string::npos ? 0 : link.find_last_of('/') + 1);
  std::string name = CryptographyHelper::ToBase64(path) + "." + lastPart;
  // The name must stay a plain name inside the folder, whatever the address holds.
  bool plain = lastPart.find('\0') == std::string::npos;
  // The last part cannot hold a slash, so the slash test guards against one from the Base64 text.
  if (!plain || name.size() > kLongestFileName || name.find('/') != std::string::npos) return {};
  return name;
}

std::filesystem::path FilesDownloadCache::Folder() {
  return engine::DataFolder::Path() / "_downloads";
}

void FilesDownloadCache::DownloadFile(const std::string& link,
                                      std::function<void(const std::string& path)> onReady) {
  std::string name = FileNameFor(link);
  if (name.empty() || !NimboFiles::CreateDirectories(Folder().string())) {
    engine::Debug::LogError("Error loading: no place to keep the download");
    if (onReady) onReady({});
    return;
  }
  std::string path = (Folder() / name).string();
  std::error_code error;
  // With the error code, a failed look-up does not throw but counts as not kept, and the download
  // goes ahead.
  if (std::filesystem::is_regular_file(path, error)) {
    if (onReady) onReady(path);
    return;
  }
  auto downloader = std::make_shared<NimboKit::FileDownloader>();
  // The callback holds the downloader; without that, the local pointer would be the last one and
  // its destructor would cancel the transfer on return.
  downloader->DownloadFile(
      link, path, [](int percentage) { engine::Debug::Log("Loanding... " + std::to_string(percentage)); },
      [downloader, path, onReady](const NimboKit::FileDownloader::Completion& completion) mutable {
        if (completion.cancelled) engine::Debug::Log("Error loading: " + completion.error);
        if (onReady) onReady(completion.cancelled ? std::string() : path);
        downloader.reset();  // it kept itself alive until its transfer ended
      });
}
