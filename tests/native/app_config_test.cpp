#include "config/app_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace talewright::config;

std::vector<std::string> directives(std::string_view policy) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = policy.find("; ", start);
    parts.emplace_back(policy.substr(start, end - start));
    if (end == std::string_view::npos) {
      return parts;
    }
    start = end + 2;
  }
}

TEST(PackageInfo, CarriesTheParsedVersion) {
  const PackageInfo info = package_info();
  EXPECT_EQ(info.name, "Talewright");
  EXPECT_EQ(info.version, (SemanticVersion{0, 1, 0, "alpha.1", ""}));
  EXPECT_EQ(info.description, "A terminal-styled text adventure across twelve lore worlds.");
  EXPECT_EQ(info.internal_name, "talewright");
  EXPECT_FALSE(info.authors.empty());
  EXPECT_EQ(identifier, "dev.quillmark.talewright");
}

TEST(SemanticVersionParse, ReadsEveryPart) {
  EXPECT_EQ(parse_semantic_version("1.22.333"), (SemanticVersion{1, 22, 333, "", ""}));
  EXPECT_EQ(parse_semantic_version("0.1.0-alpha.1+build.7"), (SemanticVersion{0, 1, 0, "alpha.1", "build.7"}));
  EXPECT_EQ(parse_semantic_version("2.0.0+001"), (SemanticVersion{2, 0, 0, "", "001"}));
  EXPECT_EQ(parse_semantic_version("1.0.0-rc-1.0+build-5"), (SemanticVersion{1, 0, 0, "rc-1.0", "build-5"}));
  for (const auto* text : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.2.3-", "1.2.3-01", "1.2.3-a..b", "1.2.3+",
                           "1.2.3-a_b", "v1.2.3", "1.2.3 ", "1.-2.3"}) {
    EXPECT_FALSE(parse_semantic_version(text)) << text;
  }
}

TEST(MainWindow, HasTheChosenSettings) {
  EXPECT_EQ(main_window.label, "main");
  EXPECT_TRUE(main_window.create);
  EXPECT_EQ(main_window.url, "index.html");
  EXPECT_EQ(main_window.title, "Talewright");
  EXPECT_EQ(main_window.width, 1280.0);
  EXPECT_EQ(main_window.height, 800.0);
  EXPECT_EQ(main_window.min_width, 960.0);
  EXPECT_EQ(main_window.min_height, 640.0);
  EXPECT_TRUE(main_window.center);
  EXPECT_EQ(main_window.background_color, (Rgba{5, 10, 6, 255}));
}

TEST(ContentSecurityPolicy, ProductionHasFiveDirectivesAndNoScriptSource) {
  EXPECT_EQ(directives(security.production_policy),
            (std::vector<std::string>{"default-src 'self'", "connect-src ipc:",
                                      "img-src 'self' data:", "font-src 'self' data:",
                                      "style-src 'self' 'unsafe-inline'"}));
}

TEST(ContentSecurityPolicy, DevelopmentAlsoConnectsToTheDevServerSocket) {
  auto expected = directives(security.production_policy);
  expected[1] += " ws://localhost:" + std::to_string(development_server_port);
  EXPECT_EQ(directives(security.development_policy), expected);
  EXPECT_EQ(build.dev_url, "http://localhost:1420/");
}

}  // namespace
