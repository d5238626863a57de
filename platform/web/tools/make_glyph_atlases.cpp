// Writes the glyph atlases the web page draws its text from, made by the desktop's own text
// drawing: every character of code page 932 in each font the page carries.
//   make_glyph_atlases OUTPUT_FOLDER
#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <set>

#include "base/cp932.h"
#include "base/text_util.h"
#include "platform/qt/glyph_atlas_maker.h"
#include "platform/web/web_fonts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_glyph_atlases OUTPUT_FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::set<uint32_t> characters;
  for (int first = 0x20; first < 0x100; ++first) {
    std::vector<std::string> sequences{std::string(1, static_cast<char>(first))};
    for (int second = 0x40; second < 0x100; ++second)
      sequences.push_back({static_cast<char>(first), static_cast<char>(second)});
    for (const std::string& bytes : sequences) {
      if (zurik::FirstInvalidCp932(bytes)) continue;
      const std::u32string text = zurik::ToUtf32(zurik::DecodeCp932(bytes));
      if (text.size() == 1 && text[0] >= 0x20) characters.insert(text[0]);
    }
  }
  const std::vector<uint32_t> all(characters.begin(), characters.end());
  for (const zurik::FontSpec& font : zurik::WebFonts()) {
    const std::string path = std::string(argv[1]) + "/" + zurik::AtlasFileName(font);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = zurik::MakeGlyphAtlas(font, all).Serialize();
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      std::fprintf(stderr, "make_glyph_atlases: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
