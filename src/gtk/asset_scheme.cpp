#include "gtk/asset_scheme.h"

#include <libsoup/soup.h>

#include <string>

#include "gtk/gobject_ref.h"
#include "shell/app_origin.h"

namespace talewright::gtk {

namespace {

void finish_with_error(WebKitURISchemeRequest* request, const std::string& text) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, text.c_str());
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

void finish_with_asset(WebKitURISchemeRequest* request, shell::AssetResponse asset) {
  const gsize size = asset.body.size();
  auto* body = new std::string(std::move(asset.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), size, [](gpointer owned) { delete static_cast<std::string*>(owned); }, body);
  const GObjectRef<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  g_bytes_unref(bytes);

  const GObjectRef<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
  webkit_uri_scheme_response_set_content_type(response.get(), asset.content_type.c_str());
  if (asset.content_security_policy) {
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Security-Policy", asset.content_security_policy->c_str());
    // The response takes the headers over.
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  }
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void answer_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto& application = *static_cast<const shell::Application*>(data);
  try {
    auto served = application.serve(webkit_uri_scheme_request_get_uri(request), [](std::string_view line) {
      g_debug("%.*s", static_cast<int>(line.size()), line.data());
    });
    if (!served) {
      finish_with_error(request, served.error());
      return;
    }
    finish_with_asset(request, std::move(served).value());
  } catch (const std::exception& error) {
    finish_with_error(request, error.what());
  }
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const shell::Application& application) {
  const std::string scheme(shell::app_scheme);
  // A secure scheme makes the page a secure context, which its SHA-256
  // digests of the saves need.
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context),
                                                        scheme.c_str());
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), &answer_request,
                                         const_cast<shell::Application*>(&application), nullptr);
}

}  // namespace talewright::gtk
