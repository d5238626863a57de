#include "platform/disc/disc.h"

#include <cdio/cdio.h>
#include <cdio/iso9660.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/text_util.h"
#include "platform/disc/cdio_messages.h"
#include "platform/disc/cue_sheet.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

constexpr uintmax_t kLargestSheet = 1 << 20;
constexpr int32_t kIsoFirstVolumeSector = 16;

std::string Extension(const std::string& path) {
  return FoldCase(fs::path(path).extension().string());
}

std::string WithLibraryWords(std::string error) {
  const std::string library = TakeCdioMessages();
  if (!library.empty()) error += " (libcdio: " + library + ")";
  return error;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::string& error) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  if (size > kLargestSheet) {
    error = path + ": " + std::to_string(size) + " bytes, too large for a track list";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  return text;
}

// A file named in a track list, found beside it with the letter-case rules of the game folder:
// the exact name first, then one that differs only in letter case.
std::optional<std::string> FindBeside(const std::string& sheet, const std::string& name) {
  const fs::path folder = fs::path(sheet).parent_path();
  std::string plain = name;
  for (char& c : plain)
    if (c == '\\') c = '/';
  const fs::path exact = plain.front() == '/' ? fs::path(plain) : folder / plain;
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact.string();
  const fs::path within = exact.parent_path();
  for (const auto& entry : fs::directory_iterator(within, ec))
    if (EqualsNoCase(entry.path().filename().string(), exact.filename().string()) &&
        entry.is_regular_file(ec))
      return entry.path().string();
  return std::nullopt;
}

// A folder removed with everything in it when the last holder lets go.
std::shared_ptr<void> TemporaryFolder(std::string& path) {
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zurik-disc-XXXXXX";
  if (!mkdtemp(pattern.data())) return nullptr;
  path = pattern;
  return std::shared_ptr<void>(new std::string(pattern), [](void* p) {
    auto* folder = static_cast<std::string*>(p);
    std::error_code ec;
    fs::remove_all(*folder, ec);
    delete folder;
  });
}

// libcdio reads a cue sheet's data from the bin file of the cue sheet's own name. A sheet that
// names another file is opened through a folder of two links that keeps to that rule.
bool PrepareCueSheet(DiscSource& source, std::string& error) {
  const auto text = ReadSmallFile(source.path, error);
  if (!text) return false;
  const ImageSheet sheet = ReadCueSheet(*text);
  if (!sheet.error.empty()) {
    error = source.name + ": " + sheet.error;
    return false;
  }
  if (sheet.files.size() != 1) {
    error = source.name + ": names " + std::to_string(sheet.files.size()) +
            " data files; only a cue sheet with one bin file can be played (join the tracks "
            "into one bin file and one cue sheet)";
    return false;
  }
  const auto bin = FindBeside(source.path, sheet.files.front());
  if (!bin) {
    error = source.name + ": the data file " + sheet.files.front() + " it names is missing";
    return false;
  }
  std::error_code ec;
  if (fs::file_size(*bin, ec) < CDIO_CD_FRAMESIZE_RAW) {
    error = *bin + ": " + std::to_string(fs::file_size(*bin, ec)) +
            " bytes, shorter than one sector of a disc";
    return false;
  }
  const fs::path cue = fs::absolute(source.path, ec);
  if (fs::path(*bin) == fs::path(cue).replace_extension(".bin")) return true;
  std::string folder;
  source.keep = TemporaryFolder(folder);
  if (!source.keep) {
    error = source.name + ": no temporary folder can be made to read it";
    return false;
  }
  fs::create_symlink(cue, folder + "/disc.cue", ec);
  if (!ec) fs::create_symlink(fs::absolute(*bin, ec), folder + "/disc.bin", ec);
  if (ec) {
    error = source.name + ": cannot be read through a temporary folder (" + ec.message() + ")";
    return false;
  }
  source.path = folder + "/disc.cue";
  return true;
}

bool PrepareTocFile(const DiscSource& source, std::string& error) {
  const auto text = ReadSmallFile(source.path, error);
  if (!text) return false;
  const ImageSheet sheet = ReadTocFile(*text);
  if (!sheet.error.empty()) {
    error = source.name + ": " + sheet.error;
    return false;
  }
  for (const std::string& file : sheet.files)
    if (!FindBeside(source.path, file)) {
      error = source.name + ": the data file " + file + " it names is missing";
      return false;
    }
  return true;
}

// The cue sheet beside a bin file: the same name with .cue, in any letter case.
std::optional<std::string> CueBeside(const std::string& bin) {
  const fs::path stem = fs::path(bin).stem();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(
           fs::path(bin).parent_path().empty() ? fs::path(".") : fs::path(bin).parent_path(), ec))
    if (EqualsNoCase(entry.path().stem().string(), stem.string()) &&
        FoldCase(entry.path().extension().string()) == ".cue")
      return entry.path().string();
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
    error =
        path + ": a regular file, not a CD drive or a disc image (.cue, .toc, .iso, .bin or .nrg)";
    return std::nullopt;
  }
  const std::string extension = Extension(path);
  if (extension == ".bin") {
    const auto cue = CueBeside(path);
    if (!cue) {
      error = path + ": no cue sheet beside it (" + fs::path(path).stem().string() +
              ".cue) tells its tracks";
      return std::nullopt;
    }
    source.path = *cue;
  }
  if (extension == ".iso") source.kind = DiscSource::Kind::IsoFile;
  return source;
}

}  // namespace

Disc::~Disc() {
  if (cdio_) cdio_destroy(cdio_);
  if (iso_) iso9660_close(iso_);
}

std::unique_ptr<Disc> Disc::Open(const std::string& path, std::string& error) {
  CaptureCdioMessages();
  auto source = SourceOf(path, error);
  if (!source) return nullptr;
  const std::string extension = Extension(source->path);
  if (source->kind == DiscSource::Kind::Image &&
      !(extension == ".cue" ? PrepareCueSheet(*source, error)
                            : extension != ".toc" || PrepareTocFile(*source, error)))
    return nullptr;
  return Open(*source, error);
}

std::unique_ptr<Disc> Disc::Open(const DiscSource& source, std::string& error) {
  CaptureCdioMessages();
  TakeCdioMessages();
  std::unique_ptr<Disc> disc(new Disc);
  disc->source_ = source;
  const std::string& name = source.name;
  if (source.kind == DiscSource::Kind::IsoFile) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(source.path, ec);
    if (ec || size < (kIsoFirstVolumeSector + 1) * uintmax_t{ISO_BLOCKSIZE}) {
      error = name + ": " + std::to_string(ec ? 0 : size) +
              " bytes, too small for an ISO 9660 file system";
      return nullptr;
    }
    disc->iso_ = iso9660_open_ext(source.path.c_str(), ISO_EXTENSION_ALL);
    if (!disc->iso_) {
      error = WithLibraryWords(name + ": cannot be read as an ISO 9660 image");
      return nullptr;
    }
    disc->tracks_.push_back({1, false, 0, static_cast<int32_t>(size / ISO_BLOCKSIZE)});
    return disc;
  }
  const std::string extension = Extension(source.path);
  if (source.kind == DiscSource::Kind::Drive)
    disc->cdio_ = cdio_open(source.path.c_str(), DRIVER_DEVICE);
  else if (extension == ".cue")
    disc->cdio_ = cdio_open_cue(source.path.c_str());
  else if (extension == ".toc")
    disc->cdio_ = cdio_open_cdrdao(source.path.c_str());
  else if (extension == ".nrg")
    disc->cdio_ = cdio_open_nrg(source.path.c_str());
  if (!disc->cdio_) {
    error = WithLibraryWords(name + (source.kind == DiscSource::Kind::Drive
                                         ? ": cannot be opened as a CD drive"
                                         : ": cannot be read as a disc image"));
    return nullptr;
  }
  const track_t first = cdio_get_first_track_num(disc->cdio_);
  const track_t count = cdio_get_num_tracks(disc->cdio_);
  if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) {
    error =
        WithLibraryWords(name + (source.kind == DiscSource::Kind::Drive ? ": no disc in the drive"
                                                                        : ": lists no track"));
    return nullptr;
  }
  const lsn_t end = cdio_get_track_lsn(disc->cdio_, CDIO_CDROM_LEADOUT_TRACK);
  for (int t = first; t < first + count && t <= CDIO_CD_MAX_TRACKS; ++t) {
    const lsn_t start = cdio_get_track_lsn(disc->cdio_, static_cast<track_t>(t));
    DiscTrack track;
    track.number = t;
    track.audio = cdio_get_track_format(disc->cdio_, static_cast<track_t>(t)) == TRACK_FORMAT_AUDIO;
    track.start = start;
    if (start == CDIO_INVALID_LSN || start < 0) {
      error = WithLibraryWords(name + ": track " + std::to_string(t) + " has no start");
      return nullptr;
    }
    if (!disc->tracks_.empty() && start <= disc->tracks_.back().start) {
      error = name + ": track " + std::to_string(t) + " starts at sector " + std::to_string(start) +
              ", not after track " + std::to_string(disc->tracks_.back().number) +
              ": the tracks are out of order";
      return nullptr;
    }
    if (end == CDIO_INVALID_LSN || start >= end) {
      error = name + ": the data is shorter than the track list says: track " + std::to_string(t) +
              " starts at sector " + std::to_string(start) + ", past the data's end at sector " +
              std::to_string(end);
      return nullptr;
    }
    if (!disc->tracks_.empty()) disc->tracks_.back().sectors = start - disc->tracks_.back().start;
    disc->tracks_.push_back(track);
  }
  disc->tracks_.back().sectors = end - disc->tracks_.back().start;
  TakeCdioMessages();
  return disc;
}

const DiscTrack* Disc::DataTrack() const {
  for (const DiscTrack& t : tracks_)
    if (!t.audio) return &t;
  return nullptr;
}

bool Disc::ReadDataSectors(int32_t lsn, uint32_t count, char* out) {
  const DiscTrack* data = DataTrack();
  if (!data || lsn < data->start || count == 0 ||
      int64_t{lsn} + count > int64_t{data->start} + data->sectors)
    return false;
  if (iso_)
    return iso9660_iso_seek_read(iso_, out, lsn, count) == static_cast<long>(count) * ISO_BLOCKSIZE;
  return cdio_read_data_sectors(cdio_, out, lsn, ISO_BLOCKSIZE, count) == DRIVER_OP_SUCCESS;
}

}  // namespace zurik
