#include "shell/content_security_policy.h"

#include <algorithm>
#include <vector>

namespace talewright::shell {

namespace {

// A directive as its name and its sources.
struct Directive {
  std::string name;
  std::vector<std::string> sources;
};

std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t space = text.find_first_of(" \t", start);
    const std::size_t end = space == std::string_view::npos ? text.size() : space;
    if (end > start) {
      words.emplace_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return words;
}

std::vector<Directive> parse_policy(std::string_view policy) {
  std::vector<Directive> directives;
  std::size_t start = 0;
  while (start <= policy.size()) {
    const std::size_t semicolon = policy.find(';', start);
    const std::size_t end = semicolon == std::string_view::npos ? policy.size() : semicolon;
    auto words = split_words(policy.substr(start, end - start));
    if (!words.empty()) {
      directives.push_back(Directive{words.front(), {words.begin() + 1, words.end()}});
    }
    start = end + 1;
  }
  return directives;
}

std::string format_policy(const std::vector<Directive>& directives) {
  std::string policy;
  for (const auto& directive : directives) {
    if (!policy.empty()) {
      policy += "; ";
    }
    policy += directive.name;
    for (const auto& source : directive.sources) {
      policy += ' ';
      policy += source;
    }
  }
  return policy;
}

Directive& find_or_add(std::vector<Directive>& directives, std::string_view name) {
  const auto found =
      std::find_if(directives.begin(), directives.end(), [name](const Directive& d) { return d.name == name; });
  if (found != directives.end()) {
    return *found;
  }
  return directives.emplace_back(Directive{std::string(name), {}});
}

void add_hashes(std::vector<Directive>& directives, std::string_view name, HashKind kind,
                std::span<const PolicyHash> hashes) {
  const bool any = std::any_of(hashes.begin(), hashes.end(), [kind](const PolicyHash& h) { return h.kind == kind; });
  if (!any) {
    return;
  }
  Directive& directive = find_or_add(directives, name);
  if (std::find(directive.sources.begin(), directive.sources.end(), "'self'") == directive.sources.end()) {
    directive.sources.emplace_back("'self'");
  }
  for (const auto& hash : hashes) {
    if (hash.kind == kind) {
      directive.sources.emplace_back(hash.text);
    }
  }
}

}  // namespace

std::string complete_policy(std::string_view policy, std::span<const PolicyHash> hashes) {
  auto directives = parse_policy(policy);
  add_hashes(directives, "script-src", HashKind::Script, hashes);
  add_hashes(directives, "style-src", HashKind::Style, hashes);
  return format_policy(directives);
}

}  // namespace talewright::shell
