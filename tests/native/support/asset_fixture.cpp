#include "support/asset_fixture.h"

#include <brotli/encode.h>

#include <map>
#include <stdexcept>

namespace talewright::testing {

std::vector<unsigned char> brotli_compress(const std::string& plain) {
  std::vector<unsigned char> compressed(BrotliEncoderMaxCompressedSize(plain.size()) + 16);
  std::size_t size = compressed.size();
  if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, plain.size(),
                             reinterpret_cast<const uint8_t*>(plain.data()), &size, compressed.data())) {
    throw std::runtime_error("cannot compress the fixture");
  }
  compressed.resize(size);
  return compressed;
}

AssetFixture::AssetFixture(Files files, std::vector<shell::PolicyHash> global_hashes)
    : global_hashes_(std::move(global_hashes)) {
  // Ordered by key, as the table must be.
  const std::map<std::string, std::string> sorted(files.begin(), files.end());
  for (const auto& [key, plain] : sorted) {
    keys_.push_back(key);
    contents_.push_back(brotli_compress(plain));
  }
  for (const auto& key : keys_) {
    if (key.ends_with(".html")) {
      page_hashes_.push_back(shell::PageHashes{key, {}});
    }
  }
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    entries_.push_back(shell::AssetEntry{keys_[i], contents_[i]});
  }
}

shell::AssetTableDescriptor AssetFixture::table() const {
  return shell::AssetTableDescriptor{entries_, global_hashes_, page_hashes_};
}

void AssetFixture::damage(const std::string& key) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) {
      contents_[i].assign({0xff, 0xff, 0xff, 0xff});
      entries_[i].content = contents_[i];
    }
  }
}

}  // namespace talewright::testing
