#include "shell/content_security_policy.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/app_config.h"

namespace {

using namespace talewright::shell;

const PolicyHash script_hash{HashKind::Script, "'sha256-abc='"};
const PolicyHash style_hash{HashKind::Style, "'sha256-css='"};

TEST(CompletePolicy, AddsAScriptSourceOfSelfAndTheHashToTheProductionPolicy) {
  const std::vector<PolicyHash> hashes{script_hash};
  EXPECT_EQ(complete_policy(talewright::config::security.production_policy, hashes),
            std::string(talewright::config::security.production_policy) + "; script-src 'self' 'sha256-abc='");
}

struct Completion {
  std::string policy;
  std::vector<PolicyHash> hashes;
  std::string completed;
};

class CompletePolicyCases : public ::testing::TestWithParam<Completion> {};

TEST_P(CompletePolicyCases, ExtendOnlyTheDirectivesOfTheGivenKinds) {
  EXPECT_EQ(complete_policy(GetParam().policy, GetParam().hashes), GetParam().completed);
}

INSTANTIATE_TEST_SUITE_P(
    Policies, CompletePolicyCases,
    ::testing::Values(
        Completion{"default-src 'self'", {}, "default-src 'self'"},
        Completion{"script-src https://cdn", {script_hash}, "script-src https://cdn 'self' 'sha256-abc='"},
        Completion{"script-src 'self'; img-src data:", {script_hash}, "script-src 'self' 'sha256-abc='; img-src data:"},
        Completion{"style-src 'unsafe-inline'",
                   {style_hash, script_hash},
                   "style-src 'unsafe-inline' 'self' 'sha256-css='; script-src 'self' 'sha256-abc='"},
        Completion{"default-src  'self' ;; ", {}, "default-src 'self'"},
        Completion{"", {script_hash}, "script-src 'self' 'sha256-abc='"}));

}  // namespace
