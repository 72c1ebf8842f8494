#include "storage/written.h"

namespace talewright::storage {

std::string UnflushedFolder::text() const {
  return target.string() + " is written, but its folder could not be flushed: " + error.text();
}

}  // namespace talewright::storage
