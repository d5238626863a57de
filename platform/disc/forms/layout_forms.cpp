/*
 * Picks the reader that turns a disc image's table into an ImageLayout by the table file's
 * extension, from a fixed list; readers that fill a layout and return a bool are wrapped by
 * Returned so all share the LayoutReader signature.
 */
#include "platform/disc/forms/layout_forms.h"

#include "platform/disc/forms/alcohol.h"
#include "platform/disc/forms/clone_cd.h"
#include "platform/disc/forms/cue_layout.h"
#include "platform/disc/forms/iso_layout.h"

namespace zurik {

namespace {

struct Form {
  const char* extension;
  LayoutReader read;
};

template <bool (*read)(const std::string&, ImageLayout&, std::string&)>
std::optional<ImageLayout> Returned(const std::string& path, std::string& error) {
  ImageLayout layout;
  if (!read(path, layout, error)) return std::nullopt;
  return layout;
}

const Form kForms[] = {
    {".cue", ReadCueLayout},
    {".ccd", Returned<ReadCloneCdLayout>},
    {".mds", Returned<ReadAlcoholLayout>},
    {".iso", ReadIsoLayout},
};

}  // namespace

// The match is exact and case-sensitive, so ".CUE" gives nullptr.
LayoutReader LayoutReaderFor(const std::string& extension) {
  for (const Form& f : kForms)
    if (extension == f.extension) return f.read;
  return nullptr;
}

}  // namespace zurik
