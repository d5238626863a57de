// Writes the glyph atlases the web page draws its text from, made by the desktop's own text
// drawing: in each font the page carries, every character of code page 932, the letters of
// European translations, and every character of the given files (the translations' .po files).
//   make_glyph_atlases OUTPUT_FOLDER [TEXT_FILE...]
#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/glyphs/atlas_characters.h"
#include "platform/qt/glyph_atlas_maker.h"
#include "platform/web/web_fonts.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_glyph_atlases OUTPUT_FOLDER [TEXT_FILE...]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::vector<std::string> texts;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream text;
    if (!in) {
      std::fprintf(stderr, "make_glyph_atlases: cannot read %s\n", argv[i]);
      return 1;
    }
    text << in.rdbuf();
    texts.push_back(text.str());
  }
  const std::vector<uint32_t> all = zurik::AtlasCharacters(texts);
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
