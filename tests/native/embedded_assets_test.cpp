#include "shell/embedded_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sha256_base64.h"
#include "shell/asset_store.h"

namespace {

using namespace talewright::shell;

class EmbeddedPage : public ::testing::Test {
 protected:
  std::vector<std::string> keys_ending(std::string_view extension) const {
    std::vector<std::string> keys;
    for (const auto& entry : store.list_assets()) {
      if (entry.key.ends_with(extension)) {
        keys.emplace_back(entry.key);
      }
    }
    return keys;
  }

  std::string text(const std::string& key) const { return store.asset_bytes(key).value().value(); }

  AssetStore store{generated::asset_table};
};

TEST_F(EmbeddedPage, HoldsTheStartPageOneScriptOneStylesheetAndSixFonts) {
  const auto entries = store.list_assets();
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const AssetEntry& a, const AssetEntry& b) { return a.key < b.key; }));
  EXPECT_EQ(keys_ending(".html"), std::vector<std::string>{"/index.html"});
  EXPECT_EQ(keys_ending(".js").size(), 1u);
  EXPECT_EQ(keys_ending(".css").size(), 1u);
  EXPECT_EQ(keys_ending(".woff2").size() + keys_ending(".woff").size(), 6u);
  EXPECT_EQ(entries.size(), 9u);
}

TEST_F(EmbeddedPage, TheStartPageAndStylesheetNameTheFilesOfTheTable) {
  const std::string start_page = text("/index.html");
  EXPECT_NE(start_page.find("src=\"" + keys_ending(".js").front() + "\""), std::string::npos);
  EXPECT_NE(start_page.find("href=\"" + keys_ending(".css").front() + "\""), std::string::npos);
  const std::string stylesheet = text(keys_ending(".css").front());
  for (const auto* extension : {".woff", ".woff2"}) {
    for (const auto& font : keys_ending(extension)) {
      EXPECT_NE(stylesheet.find(font), std::string::npos) << font;
    }
  }
}

TEST(Sha256Base64, MatchesTheKnownDigests) {
  EXPECT_EQ(talewright::tools::sha256_base64(""), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  EXPECT_EQ(talewright::tools::sha256_base64("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST_F(EmbeddedPage, CarriesTheHashOfItsScriptForEveryPage) {
  const std::string script = text(keys_ending(".js").front());
  const std::string expected = "'sha256-" + talewright::tools::sha256_base64(script) + "'";
  ASSERT_EQ(generated::asset_table.global_hashes.size(), 1u);
  const PolicyHash& hash = generated::asset_table.global_hashes.front();
  EXPECT_EQ(hash.kind, HashKind::Script);
  EXPECT_EQ(hash.text, expected);
  EXPECT_EQ(hash.text.size(), 53u);
  EXPECT_EQ(store.page_hashes("/index.html"), std::vector<PolicyHash>{hash});
}

}  // namespace
