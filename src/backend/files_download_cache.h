#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Downloads a file once and keeps it: later asks for the same address get the kept file.
class FilesDownloadCache {
 public:
  // Calls `onReady` with the file's path once it is there (at once when it was kept), or
  // with the empty text when it could not be had.
  static void DownloadFile(const std::string& link, std::function<void(const std::string& path)> onReady);

  // The kept file's name for an address: the address without its scheme, slashes made
  // underscores, as file-name Base64, then "." and the address's last part. Empty when no
  // safe name can be made (too long, or a last part that is not a plain name).
  static std::string FileNameFor(const std::string& link);
  // The folder "_downloads" in the data folder.
  static std::filesystem::path Folder();
};
