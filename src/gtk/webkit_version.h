#pragma once

#include <webkit2/webkit2.h>

// The bridge answers the page through script message handlers with a reply,
// which WebKitGTK has since 2.40; an older one has to be met with a different
// transport, so it is refused here rather than half supported.
#if !WEBKIT_CHECK_VERSION(2, 40, 0)
#error "WebKitGTK 2.40 or newer is needed for script message replies"
#endif
