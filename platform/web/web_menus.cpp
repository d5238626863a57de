/*
 * Turns text and menu items into JSON for the page: JsonString quotes one string, and MenusAsJson
 * writes each item's fields, nesting its submenu by recursion.
 */
#include "platform/web/web_menus.h"

#include <cstdio>

namespace zurik {

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string MenusAsJson(const std::vector<MenuItem>& menus) {
  std::string out = "[";
  for (size_t i = 0; i < menus.size(); ++i) {
    const MenuItem& m = menus[i];
    if (i) out += ',';
    out += "{\"name\":" + JsonString(m.name) + ",\"caption\":" + JsonString(m.caption) +
           ",\"checked\":" + (m.checked ? "true" : "false") +
           ",\"enabled\":" + (m.enabled ? "true" : "false") +
           ",\"visible\":" + (m.visible ? "true" : "false") + ",\"tip\":" + JsonString(m.toolTip) +
           ",\"items\":" + MenusAsJson(m.items) + "}";
  }
  return out + "]";
}

}  // namespace zurik
