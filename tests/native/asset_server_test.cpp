#include "shell/asset_server.h"

#include <gtest/gtest.h>

#include "support/asset_fixture.h"

namespace {

using namespace talewright::shell;
using talewright::testing::AssetFixture;

const std::string start_page = "<!doctype html><title>Talewright</title>";
const std::string woff2_font = std::string("wOF2") + std::string(60, '\x01');
const std::string woff_font = std::string("wOFF") + std::string(60, '\x02');
const PolicyHash script_hash{HashKind::Script, "'sha256-abc='"};
constexpr std::string_view policy = "default-src 'self'; style-src 'self' 'unsafe-inline'";

AssetFixture page_files() {
  return AssetFixture({{"/index.html", start_page},
                       {"/about.html", "about"},
                       {"/guide/index.html", "guide"},
                       {"/assets/app.js", "console.log(1)"},
                       {"/assets/app.css", "body{}"},
                       {"/assets/font.woff2", woff2_font},
                       {"/assets/font.woff", woff_font},
                       {"/assets/data.bin", std::string("\0\1\2", 3)}},
                      {script_hash});
}

TEST(AssetStore, DecompressesEachEntryAndKnowsNoOtherKey) {
  const AssetFixture fixture = page_files();
  const AssetStore store(fixture.table());
  EXPECT_EQ(store.asset_bytes("/index.html").value(), start_page);
  EXPECT_EQ(store.asset_bytes("/assets/font.woff2").value(), woff2_font);
  for (const auto* key : {"index.html", "/INDEX.html", "/index.html/", "", "/assets"}) {
    EXPECT_EQ(store.asset_bytes(key).value(), std::nullopt) << key;
  }
  EXPECT_EQ(store.list_assets().size(), 8u);
}

TEST(AssetStore, ReportsADamagedEntry) {
  AssetFixture fixture = page_files();
  fixture.damage("/assets/app.js");
  const AssetStore store(fixture.table());
  const auto bytes = store.asset_bytes("/assets/app.js");
  ASSERT_FALSE(bytes);
  EXPECT_EQ(bytes.error(), "asset /assets/app.js: damaged Brotli stream");
}

TEST(AssetStore, GivesEveryPageTheGlobalHashes) {
  const AssetFixture fixture = page_files();
  const AssetStore store(fixture.table());
  EXPECT_EQ(store.page_hashes("/index.html"), std::vector<PolicyHash>{script_hash});
  EXPECT_EQ(store.page_hashes("/nowhere.html"), std::vector<PolicyHash>{script_hash});
}

struct Served {
  std::string request;
  std::string key;
  std::string content_type;
  // How many names were tried before the one that answered.
  std::size_t fallbacks = 0;
};

void PrintTo(const Served& served, std::ostream* out) { *out << '"' << served.request << '"'; }

class ServeAsset : public ::testing::TestWithParam<Served> {
 protected:
  talewright::Result<AssetResponse, std::string> serve(std::string_view request) {
    return serve_asset(store, policy, request, [this](std::string_view line) { log.emplace_back(line); });
  }

  AssetFixture fixture = page_files();
  AssetStore store{fixture.table()};
  std::vector<std::string> log;
};

TEST_P(ServeAsset, FindsTheEntryAndItsContentType) {
  const auto& [request, key, content_type, fallbacks] = GetParam();
  const auto response = serve(request);
  ASSERT_TRUE(response) << response.error();
  EXPECT_EQ(response.value().key, key);
  EXPECT_EQ(response.value().body, store.asset_bytes(key).value());
  EXPECT_EQ(response.value().content_type, content_type);
  EXPECT_EQ(response.value().content_security_policy.has_value(), key.ends_with(".html"));
  EXPECT_EQ(log.size(), fallbacks);
}

INSTANTIATE_TEST_SUITE_P(Requests, ServeAsset,
                         ::testing::Values(Served{"/", "/index.html", "text/html"},
                                           Served{"", "/index.html", "text/html"},
                                           Served{"/index.html/", "/index.html", "text/html"},
                                           Served{"/about.html/", "/about.html", "text/html"},
                                           Served{"/assets/app.js", "/assets/app.js", "text/javascript"},
                                           Served{"/assets/app.css", "/assets/app.css", "text/css"},
                                           Served{"/assets/%61pp.js", "/assets/app.js", "text/javascript"},
                                           Served{"/assets\\app.js", "/assets/app.js", "text/javascript"},
                                           Served{"/assets/font.woff2", "/assets/font.woff2", "application/font-woff"},
                                           Served{"/assets/font.woff", "/assets/font.woff", "application/font-woff"},
                                           Served{"/assets/data.bin", "/assets/data.bin", "application/octet-stream"},
                                           Served{"/about", "/about.html", "text/html", 1},
                                           Served{"/guide/", "/guide/index.html", "text/html", 2},
                                           Served{"/saves/../../etc/passwd", "/index.html", "text/html", 3},
                                           Served{"/100%", "/index.html", "text/html", 3}));

TEST_F(ServeAsset, AnswersAMissingPathWithTheStartPageAndAnnouncesEachFallback) {
  const auto response = serve("/missing");
  ASSERT_TRUE(response);
  EXPECT_EQ(response.value().body, start_page);
  EXPECT_EQ(log, (std::vector<std::string>{"Asset `missing` not found; fallback to missing.html",
                                           "Asset `missing` not found; fallback to missing/index.html",
                                           "Asset `missing` not found; fallback to index.html"}));
}

TEST_F(ServeAsset, DecodesEscapesThatAreNoUtf8AsReplacementCharacters) {
  ASSERT_TRUE(serve("/%FF"));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Asset `\xEF\xBF\xBD` not found; fallback to \xEF\xBF\xBD.html");
}

TEST_F(ServeAsset, GivesPagesThePolicyCompletedWithTheScriptHash) {
  const std::string completed = "default-src 'self'; style-src 'self' 'unsafe-inline'; script-src 'self' 'sha256-abc='";
  EXPECT_EQ(serve("/").value().content_security_policy, completed);
  EXPECT_EQ(serve("/about").value().content_security_policy, completed);
  EXPECT_EQ(serve("/assets/font.woff2").value().content_security_policy, std::nullopt);
}

TEST(ServeAssetWithoutStartPage, FailsOnlyWhenNothingIsLeftToTry) {
  const AssetFixture fixture({{"/assets/app.js", "1"}});
  const AssetStore store(fixture.table());
  const auto ignore = [](std::string_view) {};
  EXPECT_TRUE(serve_asset(store, policy, "/assets/app.js", ignore));
  const auto missing = serve_asset(store, policy, "/nothing/", ignore);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "asset not found: nothing");
}

TEST(ServeAssetFromADamagedTable, AnswersTheDamageInsteadOfFallingBack) {
  AssetFixture fixture = page_files();
  fixture.damage("/assets/app.js");
  const AssetStore store(fixture.table());
  const auto response = serve_asset(store, policy, "/assets/app.js", [](std::string_view) {});
  ASSERT_FALSE(response);
  EXPECT_EQ(response.error(), "asset /assets/app.js: damaged Brotli stream");
}

}  // namespace
