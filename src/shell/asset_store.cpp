#include "shell/asset_store.h"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace talewright::shell {

namespace {

struct DecoderRelease {
  void operator()(BrotliDecoderState* decoder) const { BrotliDecoderDestroyInstance(decoder); }
};

Result<std::string, std::string> decompress(std::span<const unsigned char> compressed) {
  const std::unique_ptr<BrotliDecoderState, DecoderRelease> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) {
    return failure(std::string("cannot create a Brotli decoder"));
  }
  std::string plain;
  const unsigned char* next_in = compressed.data();
  std::size_t available_in = compressed.size();
  for (;;) {
    std::size_t available_out = 0;
    const auto state =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, nullptr, nullptr);
    std::size_t produced = 0;
    const unsigned char* output = BrotliDecoderTakeOutput(decoder.get(), &produced);
    plain.append(reinterpret_cast<const char*>(output), produced);
    if (state == BROTLI_DECODER_RESULT_SUCCESS) {
      return plain;
    }
    if (state == BROTLI_DECODER_RESULT_ERROR || state == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
      return failure(std::string("damaged Brotli stream"));
    }
  }
}

}  // namespace

Result<std::optional<std::string>, std::string> AssetStore::asset_bytes(std::string_view key) const {
  const auto found =
      std::lower_bound(table_.entries.begin(), table_.entries.end(), key,
                       [](const AssetEntry& entry, std::string_view wanted) { return entry.key < wanted; });
  if (found == table_.entries.end() || found->key != key) {
    return std::optional<std::string>();
  }
  auto plain = decompress(found->content);
  if (!plain) {
    return failure("asset " + std::string(key) + ": " + plain.error());
  }
  return std::optional<std::string>(std::move(plain).value());
}

std::vector<PolicyHash> AssetStore::page_hashes(std::string_view page) const {
  std::vector<PolicyHash> hashes(table_.global_hashes.begin(), table_.global_hashes.end());
  for (const auto& entry : table_.page_hashes) {
    if (entry.page == page) {
      hashes.insert(hashes.end(), entry.hashes.begin(), entry.hashes.end());
    }
  }
  return hashes;
}

}  // namespace talewright::shell
