/*
 * Maps an image file's extension to the routine that reads its layout, by exact, case-sensitive
 * comparison against a fixed table; an unlisted extension gives a null reader.
 */
#include "platform/disc/layout_forms.h"

#include "platform/disc/cue_layout.h"
#include "platform/disc/iso_layout.h"

namespace zurik {

namespace {

struct Form {
  const char* extension;
  LayoutReader read;
};

const Form kForms[] = {
    {".cue", ReadCueLayout},
    {".iso", ReadIsoLayout},
};

}  // namespace

LayoutReader LayoutReaderFor(const std::string& extension) {
  for (const Form& f : kForms)
    if (extension == f.extension) return f.read;
  return nullptr;
}

}  // namespace zurik
