// Discs libcdio reads: drives, cdrdao TOC files and NRG files.
#include <cdio/cdio.h>

#include "platform/disc/forms/beside.h"
#include "platform/disc/cdio_messages.h"
#include "platform/disc/disc.h"
#include "platform/disc/disc_names.h"
#include "platform/disc/forms/toc_file.h"

namespace zurik {

namespace {

// Appends whatever libcdio has logged since the last take, so that a failure carries the library's
// own reason. When nothing was logged, the error comes back unchanged.
std::string WithLibraryWords(std::string error) {
  const std::string library = TakeCdioMessages();
  if (!library.empty()) error += " (libcdio: " + library + ")";
  return error;
}

// The files a TOC file names, each checked to be there before libcdio reads them.
std::optional<std::vector<std::string>> TocFiles(const DiscSource& source, std::string& error) {
  // The TOC file comes first in the list, then each data file it names, found beside it. One
  // missing file fails the whole list, naming that file.
  const auto text = ReadTableFile(source.path, error);
  if (!text) return std::nullopt;
  const ImageSheet sheet = ReadTocFile(*text);
  if (!sheet.error.empty()) {
    error = source.name + ": " + sheet.error;
    return std::nullopt;
  }
  std::vector<std::string> files = {source.path};
  for (const std::string& file : sheet.files) {
    const auto found = FindBeside(source.path, file);
    if (!found) {
      error = source.name + ": the data file " + file + " it names is missing";
      return std::nullopt;
    }
    files.push_back(*found);
  }
  return files;
}

// Drives go through libcdio's device driver. Images are chosen by extension alone: .toc goes to
// the cdrdao reader and .nrg to the Nero reader. Any other extension gives null, which the caller
// reports as an image it cannot read.
CdIo_t* OpenCdio(const DiscSource& source) {
  if (source.kind == DiscSource::Kind::Drive) return cdio_open(source.path.c_str(), DRIVER_DEVICE);
  const std::string extension = DiscExtension(source.path);
  if (extension == ".toc") return cdio_open_cdrdao(source.path.c_str());
  if (extension == ".nrg") return cdio_open_nrg(source.path.c_str());
  return nullptr;
}

}  // namespace

bool Disc::OpenThroughCdio(std::string& error) {
  CaptureCdioMessages();
  // Its result is dropped, so messages gathered before this opening are left out of the errors
  // built below.
  TakeCdioMessages();
  const std::string& name = source_.name;
  const bool drive = source_.kind == DiscSource::Kind::Drive;
  // files_ lists the files the image is made of. A drive leaves it empty.
  if (DiscExtension(source_.path) == ".toc") {
    auto files = TocFiles(source_, error);
    if (!files) return false;
    files_ = std::move(*files);
  } else if (!drive) {
    files_ = {source_.path};
  }
  cdio_ = OpenCdio(source_);
  if (!cdio_) {
    error = WithLibraryWords(
        name + (drive ? ": cannot be opened as a CD drive" : ": cannot be read as a disc image"));
    return false;
  }
  const track_t first = cdio_get_first_track_num(cdio_);
  const track_t count = cdio_get_num_tracks(cdio_);
  // For a drive, an invalid first track, an invalid count or zero tracks is reported as an empty
  // tray.
  if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) {
    error = WithLibraryWords(name + (drive ? ": no disc in the drive" : ": lists no track"));
    return false;
  }
  // This is computed in int, so a sum past the range of track_t is still caught. For example,
  // first 1 and count 12 give last 12.
  const int last = int{first} + count - 1;
  if (first < 1 || last > CDIO_CD_MAX_TRACKS) {
    error = name + ": its table of contents lists tracks " + std::to_string(first) + " to " +
            std::to_string(last) + "; a disc's tracks are numbered 1 to 99";
    return false;
  }
  // The lead-out's start is where the last track ends.
  const lsn_t end = cdio_get_track_lsn(cdio_, CDIO_CDROM_LEADOUT_TRACK);
  for (int t = first; t <= last; ++t) {
    const lsn_t start = cdio_get_track_lsn(cdio_, static_cast<track_t>(t));
    DiscTrack track;
    track.number = t;
    track.audio = cdio_get_track_format(cdio_, static_cast<track_t>(t)) == TRACK_FORMAT_AUDIO;
    track.start = start;
    if (start == CDIO_INVALID_LSN || start < 0) {
      error = WithLibraryWords(name + ": track " + std::to_string(t) + " has no start");
      return false;
    }
    // Starts must rise strictly, so that every length computed below is positive.
    if (!tracks_.empty() && start <= tracks_.back().start) {
      error = name + ": track " + std::to_string(t) + " starts at sector " + std::to_string(start) +
              ", not after track " + std::to_string(tracks_.back().number) +
              ": the tracks are out of order";
      return false;
    }
    if (end == CDIO_INVALID_LSN || start >= end) {
      error = name + ": the data is shorter than the track list says: track " + std::to_string(t) +
              " starts at sector " + std::to_string(start) + ", past the data's end at sector " +
              std::to_string(end);
      return false;
    }
    // A track's length is known only once the next start is read. For example, starts 0 and 15000
    // give track 1 a length of 15000 sectors.
    if (!tracks_.empty()) tracks_.back().sectors = start - tracks_.back().start;
    tracks_.push_back(track);
  }
  // The last track runs to the lead-out. The start < end check above keeps this length positive.
  tracks_.back().sectors = end - tracks_.back().start;
  // Messages logged along a successful opening are dropped, so a later error does not carry them.
  TakeCdioMessages();
  return true;
}

}  // namespace zurik
