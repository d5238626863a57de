/*
 * Collects the data files named after FILE, AUDIOFILE or DATAFILE words in a TOC file's text, each
 * once, and checks that some TRACK word appears; nothing else of the file's grammar is checked.
 */
#include "platform/disc/forms/toc_file.h"

#include <algorithm>

#include "base/text_util.h"
#include "platform/disc/forms/sheet_words.h"

namespace zurik {

ImageSheet ReadTocFile(std::string_view text) {
  ImageSheet sheet;
  const auto lines = SheetLines(text);
  bool anyTrack = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Comments run from "//" to the end of the line.
    std::string_view line = lines[i];
    if (const size_t comment = line.find("//"); comment != std::string_view::npos)
      line = line.substr(0, comment);
    const auto words = SheetWords(line);
    for (size_t w = 0; w < words.size(); ++w) {
      const std::string key = FoldCase(words[w]);
      if (key == "track") anyTrack = true;
      // The keyword may stand anywhere on the line, and the word after it is taken as the file
      // name.
      if ((key == "file" || key == "audiofile" || key == "datafile") && w + 1 < words.size()) {
        // An empty name stops the reading with a line-numbered error.
        if (words[w + 1].empty()) {
          sheet.error = AtLine(i + 1, "a track names an empty data file");
          return sheet;
        }
        if (std::find(sheet.files.begin(), sheet.files.end(), words[w + 1]) == sheet.files.end())
          sheet.files.push_back(words[w + 1]);
      }
    }
  }
  if (!anyTrack) sheet.error = "the TOC file lists no track";
  return sheet;
}

}  // namespace zurik
