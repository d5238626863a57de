// The liner-notes readers: any bytes as liner.scn and as liner.ini. The text splits into one
// block more than it has marker lines, and the index reads entries only for a count the screen
// can show, one caption and one picture each.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "liner/liner_files.h"
#include "settings/profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  const std::string_view bytes = fuzz::AsText(data, size);
  // The same bytes serve as both files: a text with "*" lines and "[liner]" keys exercises both.
  const std::vector<std::string> blocks = LinerBlocks(bytes);
  if (blocks.empty()) std::abort();
  // Blocks come back as UTF-8: a Shift_JIS byte or pair takes at most three bytes there, and
  // each line ending becomes CR LF.
  for (const std::string& block : blocks)
    if (block.size() > 3 * bytes.size() + 2 * blocks.size()) std::abort();

  const LinerIndex index = ReadLinerIndex(ProfileFile(bytes));
  const bool shown = index.count >= 1 && index.count <= kLinerEntries;
  const size_t expected = shown ? static_cast<size_t>(index.count) : 0;
  if (index.names.size() != expected || index.pictures.size() != expected) std::abort();
  return 0;
}
