#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace talewright::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Every entry under the folder by its relative path: a file's text, or "/"
// for a folder. Two equal snapshots mean nothing was touched in between.
[[nodiscard]] std::map<std::string, std::string> snapshot(const std::filesystem::path& folder);

[[nodiscard]] std::string read_text(const std::filesystem::path& file);
void write_text(const std::filesystem::path& file, const std::string& text);

}  // namespace talewright::testing
