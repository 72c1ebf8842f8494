#pragma once

#include <glib-object.h>

#include <utility>

namespace talewright::gtk {

// Owns one reference to a GObject and drops it when destroyed.
template <typename T>
class GObjectRef {
 public:
  GObjectRef() = default;
  // Takes over a reference the caller owns, such as the result of a *_new().
  explicit GObjectRef(T* owned) : object_(owned) {}
  GObjectRef(const GObjectRef&) = delete;
  GObjectRef& operator=(const GObjectRef&) = delete;
  GObjectRef(GObjectRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  GObjectRef& operator=(GObjectRef&& other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~GObjectRef() {
    if (object_ != nullptr) {
      g_object_unref(object_);
    }
  }

  [[nodiscard]] T* get() const { return object_; }

 private:
  T* object_ = nullptr;
};

}  // namespace talewright::gtk
