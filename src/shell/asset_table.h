#pragma once

#include <span>
#include <string_view>

// The shape of the page's files as the build compiles them into the program.
// Everything here points into read-only data that lives as long as the
// process.
namespace talewright::shell {

struct AssetEntry {
  // The file's path from the root of the page's build, beginning with "/".
  std::string_view key;
  // The whole file as one Brotli stream.
  std::span<const unsigned char> content;
};

enum class HashKind { Script, Style };

// A source expression the shell adds to the page's security policy, such as
// "'sha256-…'".
struct PolicyHash {
  HashKind kind;
  std::string_view text;

  friend bool operator==(const PolicyHash&, const PolicyHash&) = default;
};

struct PageHashes {
  std::string_view page;
  std::span<const PolicyHash> hashes;
};

struct AssetTableDescriptor {
  // Sorted by key, byte for byte.
  std::span<const AssetEntry> entries;
  // Added to the policy of every page.
  std::span<const PolicyHash> global_hashes;
  std::span<const PageHashes> page_hashes;
};

}  // namespace talewright::shell
