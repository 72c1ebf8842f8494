#include <gtest/gtest.h>

#include <vector>

#include "window/window_driver.h"
#include "window/window_test.h"

// The program's icon on its window.
namespace {

using talewright::testing::WindowTest;

TEST_F(WindowTest, CarriesTheProgramsIconAtEachSize) {
  const auto visit = talewright::testing::visit_main_window("return document.title;", "main-window-icon");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  std::vector<int> sizes;
  for (const auto& image : visit.icon) {
    sizes.push_back(image.width);
    EXPECT_EQ(image.height, image.width);
    EXPECT_EQ(image.mark, "#33ff66ff") << image.width;
    EXPECT_EQ(image.screen, "#050a06ff") << image.width;
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
}

TEST_F(WindowTest, OpensWithoutAnIconWhenAnImageOfItCannotBeRead) {
  static constexpr unsigned char not_a_png[] = {'G', 'I', 'F', '8', '9', 'a'};
  const auto embedded = talewright::shell::embedded_window_icon();
  std::vector<talewright::shell::IconImage> icon(embedded.begin(), embedded.end());
  icon[2].png = not_a_png;
  // Taken by reference: the context only points at the images, and the
  // builder is copied onto the context thread and dropped after it.
  const auto visit = talewright::testing::visit_main_window(
      "return document.title;", "main-window-no-icon", [&icon](talewright::shell::AssetTableDescriptor assets) {
        auto context = talewright::shell::build_context(assets);
        context.window_icon = icon;
        return context;
      });
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  EXPECT_EQ(visit.script_result, "Talewright");
  EXPECT_TRUE(visit.icon.empty());
}

}  // namespace
