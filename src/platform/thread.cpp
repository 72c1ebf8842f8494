#include "platform/thread.h"

#include <pthread.h>

#include <memory>

namespace talewright::platform {

namespace {

struct ThreadStart {
  std::string name;
  std::function<void()> body;
};

void* run_thread(void* argument) {
  const std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(argument));
  // A name the system refuses only makes the thread harder to spot in a
  // debugger; the work goes on.
  static_cast<void>(::pthread_setname_np(::pthread_self(), start->name.c_str()));
  start->body();
  return nullptr;
}

// Owns the attributes object between init and destroy.
class ThreadAttributes {
 public:
  ThreadAttributes() : initialised_(::pthread_attr_init(&attributes_) == 0) {}
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;
  ~ThreadAttributes() {
    if (initialised_) {
      ::pthread_attr_destroy(&attributes_);
    }
  }

  [[nodiscard]] bool initialised() const { return initialised_; }
  [[nodiscard]] pthread_attr_t* get() { return &attributes_; }

 private:
  pthread_attr_t attributes_{};
  bool initialised_;
};

}  // namespace

Result<void, IoError> run_on_new_thread(const ThreadSpec& wanted, std::function<void()> body) {
  ThreadAttributes attributes;
  if (!attributes.initialised()) {
    return failure(IoError::from_errno(ENOMEM, "pthread_attr_init"));
  }
  if (const int error = ::pthread_attr_setstacksize(attributes.get(), wanted.stack_size); error != 0) {
    return failure(IoError::from_errno(error, "pthread_attr_setstacksize"));
  }
  auto start = std::make_unique<ThreadStart>(ThreadStart{wanted.name, std::move(body)});
  pthread_t thread{};
  if (const int error = ::pthread_create(&thread, attributes.get(), &run_thread, start.get()); error != 0) {
    return failure(IoError::from_errno(error, "pthread_create"));
  }
  // The thread owns its start record from here on.
  static_cast<void>(start.release());
  // Joining a thread this function created and nobody else knows of cannot fail.
  static_cast<void>(::pthread_join(thread, nullptr));
  return {};
}

}  // namespace talewright::platform
