#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "shell/asset_table.h"

namespace talewright::testing {

// A small asset table built in the test: each file compressed as the build
// compresses the page, sorted by key, with the given global hashes.
class AssetFixture {
 public:
  using Files = std::initializer_list<std::pair<std::string, std::string>>;

  explicit AssetFixture(Files files, std::vector<shell::PolicyHash> global_hashes = {});
  AssetFixture(const AssetFixture&) = delete;
  AssetFixture& operator=(const AssetFixture&) = delete;

  [[nodiscard]] shell::AssetTableDescriptor table() const;

  // Replaces the content of `key` by bytes that are no Brotli stream.
  void damage(const std::string& key);

 private:
  std::vector<std::string> keys_;
  std::vector<std::vector<unsigned char>> contents_;
  std::vector<shell::AssetEntry> entries_;
  std::vector<shell::PolicyHash> global_hashes_;
  std::vector<shell::PageHashes> page_hashes_;
};

[[nodiscard]] std::vector<unsigned char> brotli_compress(const std::string& plain);

}  // namespace talewright::testing
