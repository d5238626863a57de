/*
 * Looks a command up by exact comparison, scanning in table order.
 */
#include "script/command_table.h"

namespace zurik {

const Command* CommandTable::Find(const std::string& word) const {
  for (const Command& c : commands)
    if (word == c.word) return &c;
  return nullptr;
}

}  // namespace zurik
