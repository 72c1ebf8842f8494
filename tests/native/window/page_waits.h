#pragma once

#include <string>
#include <string_view>

// Waits for the scripts a test runs in the page (bodies of async functions),
// each ending on something the page does, not on a clock. A page that never
// gets there is stopped by CTest's timeout, which a busy machine only reaches
// when something hangs.
namespace talewright::testing {

// `until(condition)` settles once the condition holds, tried again at every
// change of the document; `drawn()` once the page has drawn what it shows
// now: one frame begins after the frame that painted it.
inline constexpr const char* page_waits = R"(
const until = (condition) => new Promise((done) => {
  if (condition()) {
    done();
    return;
  }
  const changes = new MutationObserver(() => {
    if (!condition()) return;
    changes.disconnect();
    done();
  });
  changes.observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
});
const drawn = async () => {
  await new Promise((done) => requestAnimationFrame(done));
  await new Promise((done) => requestAnimationFrame(done));
};
)";

// `script` with the waits above before it.
inline std::string with_page_waits(std::string_view script) { return std::string(page_waits).append(script); }

}  // namespace talewright::testing
