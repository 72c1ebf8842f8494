#pragma once

#include <concepts>
#include <optional>
#include <utility>
#include <variant>

namespace talewright {

// The error half of a result, spelled out at the return site so that a value
// and an error of the same type can never be confused.
template <typename E>
struct Failure {
  E error;
};

template <typename E>
[[nodiscard]] Failure<std::decay_t<E>> failure(E&& error) {
  return Failure<std::decay_t<E>>{std::forward<E>(error)};
}

// Either the value of an operation or the reason it failed. Expected failures
// travel as values; nothing in the core throws them.
template <typename T, typename E>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}

  template <typename F>
    requires std::constructible_from<E, F>
  Result(Failure<F> failed) : state_(std::in_place_index<1>, E(std::move(failed.error))) {}

  [[nodiscard]] bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  [[nodiscard]] T& value() & { return std::get<0>(state_); }
  [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
  [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }

  [[nodiscard]] E& error() & { return std::get<1>(state_); }
  [[nodiscard]] const E& error() const& { return std::get<1>(state_); }
  [[nodiscard]] E&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, E> state_;
};

// An operation that only succeeds or fails.
template <typename E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;

  template <typename F>
    requires std::constructible_from<E, F>
  Result(Failure<F> failed) : error_(E(std::move(failed.error))) {}

  [[nodiscard]] bool has_value() const { return !error_.has_value(); }
  explicit operator bool() const { return has_value(); }

  [[nodiscard]] E& error() & { return *error_; }
  [[nodiscard]] const E& error() const& { return *error_; }
  [[nodiscard]] E&& error() && { return *std::move(error_); }

 private:
  std::optional<E> error_;
};

}  // namespace talewright
