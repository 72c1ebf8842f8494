#pragma once

#include "shell/asset_table.h"

namespace talewright::shell::generated {

// The page's build, compressed into the program when it is built.
extern const AssetTableDescriptor asset_table;

}  // namespace talewright::shell::generated
