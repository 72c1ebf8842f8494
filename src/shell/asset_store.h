#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "shell/asset_table.h"

namespace talewright::shell {

// Answers the shell's questions about the embedded page. The table stays
// compressed; nothing read from it is kept.
class AssetStore {
 public:
  explicit AssetStore(AssetTableDescriptor table) : table_(table) {}

  // The plain bytes of the entry, decompressed anew on every call; none when
  // the table has no such key. Fails only for a damaged stream.
  [[nodiscard]] Result<std::optional<std::string>, std::string> asset_bytes(std::string_view key) const;

  [[nodiscard]] std::span<const AssetEntry> list_assets() const { return table_.entries; }

  // The hashes every page carries, then the page's own.
  [[nodiscard]] std::vector<PolicyHash> page_hashes(std::string_view page) const;

 private:
  AssetTableDescriptor table_;
};

}  // namespace talewright::shell
