/*
 * Opens a disc from a path or from a saved DiscSource. SourceOf classifies the path with stat: a
 * device becomes a drive, and an image file is resolved to its table. A table with a layout reader
 * becomes a Layout source, and the others stay Image sources for libcdio. Open then dispatches to
 * OpenLayout or OpenThroughCdio, and ReadDataSectors serves data through the image reader or
 * through the libcdio handle.
 */
#include "platform/disc/disc.h"

#include <cdio/cdio.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/disc/forms/beside.h"
#include "platform/disc/cdio_messages.h"
#include "platform/disc/disc_names.h"
#include "platform/disc/forms/layout_forms.h"
#include "platform/disc/image_reader.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

// A data file (a .bin) is read through the table of its name beside it (its .cue), else through
// the one sheet beside it that names it.
std::optional<std::string> TableOf(const std::string& path, std::string& error) {
  const auto tables = TablesOfDataFile(DiscExtension(path));
  // An extension that needs no table is read as it stands.
  if (tables.empty()) return path;
  for (const std::string& extension : tables)
    if (auto table = SameNameBeside(path, extension)) return table;
  if (auto sheet = SheetNaming(path)) return sheet;
  std::string names;
  for (const std::string& extension : tables)
    names += (names.empty() ? "" : " or ") + fs::path(path).stem().string() + extension;
  error = path + (tables.front() == ".cue" ? ": no cue sheet" : ": no table of contents") +
          " beside it (" + names + ") tells its tracks";
  return std::nullopt;
}

std::optional<DiscSource> SourceOf(const std::string& path, std::string& error) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    error = path + ": no such drive or disc image";
    return std::nullopt;
  }
  DiscSource source;
  source.name = path;
  // The name keeps the given path for messages even when the path becomes the table below.
  source.path = path;
  if (S_ISBLK(st.st_mode) || S_ISCHR(st.st_mode)) {
    source.kind = DiscSource::Kind::Drive;
    return source;
  }
  if (S_ISDIR(st.st_mode)) {
    error = path + ": a folder, not a CD drive or a disc image";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = path + ": not a CD drive or a disc image";
    return std::nullopt;
  }
  if (!IsDiscImageName(path)) {
    error = path +
            ": a regular file, not a CD drive or a disc image (.cue, .bin, .ccd, .img, .mds, "
            ".mdf, .toc, .nrg or .iso)";
    return std::nullopt;
  }
  const auto table = TableOf(path, error);
  if (!table) return std::nullopt;
  source.path = *table;
  // Without a layout reader, the source keeps its default Image kind and is read through libcdio.
  if (const LayoutReader read = LayoutReaderFor(DiscExtension(source.path))) {
    auto layout = read(source.path, error);
    if (!layout) return std::nullopt;
    source.kind = DiscSource::Kind::Layout;
    source.layout = std::make_shared<const ImageLayout>(std::move(*layout));
  }
  return source;
}

}  // namespace

Disc::Disc() = default;

Disc::~Disc() {
  if (cdio_) cdio_destroy(cdio_);
}

std::unique_ptr<Disc> Disc::Open(const std::string& path, std::string& error) {
  auto source = SourceOf(path, error);
  if (!source) return nullptr;
  return Open(*source, error);
}

std::unique_ptr<Disc> Disc::Open(const DiscSource& source, std::string& error) {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<Disc> disc(new Disc);
  disc->source_ = source;
  const bool opened = source.kind == DiscSource::Kind::Layout ? disc->OpenLayout(error)
                                                              : disc->OpenThroughCdio(error);
  if (!opened) return nullptr;
  return disc;
}

bool Disc::OpenLayout(std::string& error) {
  const ImageLayout& layout = *source_.layout;
  if (layout.tracks.empty()) {
    error = source_.name + ": lists no track";
    return false;
  }
  tracks_ = layout.tracks;
  files_ = layout.files;
  // The reader shares the layout with source_ through the shared pointer.
  reader_ = std::make_unique<ImageReader>(source_.layout);
  return true;
}

const DiscTrack* Disc::DataTrack() const {
  for (const DiscTrack& t : tracks_)
    if (!t.audio) return &t;
  return nullptr;
}

bool Disc::ReadDataSectors(int32_t lsn, uint32_t count, char* out) {
  const DiscTrack* data = DataTrack();
  // Reads stay inside the first data track. The sum is taken in 64 bits so that a large count
  // cannot overflow int32_t: with a start of 0 and 1000 sectors, lsn 990 reads at most 10.
  if (!data || lsn < data->start || count == 0 ||
      int64_t{lsn} + count > int64_t{data->start} + data->sectors)
    return false;
  if (reader_) return reader_->ReadData(lsn, count, out);
  // With no reader and no handle, as after TakeDevice, there is nothing to read from.
  if (!cdio_) return false;
  return cdio_read_data_sectors(cdio_, out, lsn, CDIO_CD_FRAMESIZE, count) == DRIVER_OP_SUCCESS;
}

}  // namespace zurik
