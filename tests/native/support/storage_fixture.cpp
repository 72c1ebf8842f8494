#include "support/storage_fixture.h"

#include <algorithm>
#include <filesystem>

namespace talewright::testing {

std::vector<std::string> names_newest_first(const Path& folder) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(folder)) {
    return names;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names, std::greater<>());
  return names;
}

std::vector<std::string> texts_newest_first(const Path& folder) {
  std::vector<std::string> texts;
  for (const auto& name : names_newest_first(folder)) {
    texts.push_back(read_text(folder / name));
  }
  return texts;
}

}  // namespace talewright::testing
