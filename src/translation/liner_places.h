#pragma once
#include <string_view>
#include <vector>

namespace zurik {

// The liner notes' own texts are translated like the story's, placed by file and line: each
// entry's caption at its key's line of liner.ini, each block of liner.scn at the line of its
// first text.

// The line each block of a liner text begins at, block by block as the liner screen takes
// them (a line holding "*" ends one; empty lines before a block's text are not its own); the
// line after the "*" for a block with no text.
std::vector<int> LinerBlockLines(std::string_view bytes);

// Whether a translation at `context` keeps the story's marks ("^", ";", "$"): the story's lines
// and choices do; the engine's own texts and the liner notes' do not.
bool ContextKeepsMarks(std::string_view context);

}  // namespace zurik
