/*
 * Places the liner notes' texts by line and decides which translation contexts must keep the
 * story's marks ("^", ";", "$"), for the checks and place lists of translations.
 */
#include "translation/liner_places.h"

#include <string>

#include "base/text_util.h"
#include "script/scenario_file.h"
#include "translation/translation.h"

namespace zurik {

std::vector<int> LinerBlockLines(std::string_view bytes) {
  ScenarioFile file("liner.scn", std::string(bytes));
  std::vector<int> lines;
  int start = 1;
  bool text = false;
  while (!file.AtEnd()) {
    const RawLine raw = file.ReadLine();
    if (raw.bytes.find('*') != std::string::npos) {
      lines.push_back(start);
      start = raw.number + 1;
      text = false;
    } else if (!text && !raw.bytes.empty()) {
      start = raw.number;
      text = true;
    }
  }
  // The block after the last "*" is pushed here, so n lines holding "*" give n+1 starts; after a
  // trailing "*" that last start is the line after it.
  lines.push_back(start);
  return lines;
}

bool ContextKeepsMarks(std::string_view context) {
  if (IsScreenContext(context)) return false;
  const std::string file = FoldCase(context.substr(0, context.rfind(':')));
  return file != "liner.scn" && file != "liner.ini";
}

}  // namespace zurik
