/*
 * Copies a disc's ISO 9660 file system into a folder through libcdio. Prepare reads the superblock
 * from the image file or the device. Copy then walks the directories from "/", making each folder
 * before its contents, and CopyFile reads each file's sectors through the disc in runs of up to
 * 32. One Copier carries the visited directories and the running entry and byte counts across the
 * walk, so the limits bound the disc as a whole.
 */
#include "platform/disc/iso_copy.h"

#include <cdio/cdio.h>
#include <cdio/iso9660.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/disc/cdio_messages.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string name;
  bool folder = false;
  int32_t lsn = 0;
  uint32_t size = 0;
};

// The name a directory entry is copied under: the version (";1") and a bare trailing dot of an
// 8.3 name taken off; nothing for names that cannot be a file name here.
std::optional<std::string> PlainName(std::string name) {
  // A suffix after the last ';' comes off only when it is all digits and not empty, so "README.;1"
  // becomes "README" once the dot goes too, while "A;B" stays.
  if (const size_t semicolon = name.rfind(';'); semicolon != std::string::npos) {
    bool version = semicolon + 1 < name.size();
    for (size_t i = semicolon + 1; i < name.size(); ++i)
      version = version && name[i] >= '0' && name[i] <= '9';
    if (version) name.resize(semicolon);
  }
  if (!name.empty() && name.back() == '.') name.pop_back();
  // Refused names make the caller skip the entry.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return std::nullopt;
  return name;
}

class Copier {
 public:
  Copier(Disc& disc, const IsoCopyLimits& limits) : disc_(disc), limits_(limits) {}

  bool Prepare(std::string& error) {
    // An open image file is read through libcdio's image functions and otherwise the device is
    // used, both asking for all extensions.
    const bool read = disc_.IsoFile()
                          ? iso9660_ifs_read_superblock(disc_.IsoFile(), ISO_EXTENSION_ALL)
                          : iso9660_fs_read_superblock(disc_.Device(), ISO_EXTENSION_ALL);
    if (!read) {
      error = Name() + ": its data track holds no ISO 9660 file system";
      return false;
    }
    return true;
  }

  bool Copy(const std::string& isoPath, const fs::path& to, int depth, std::string& error) {
    if (depth > limits_.depth) {
      error = Name() + ": folders nested deeper than " + std::to_string(limits_.depth) +
              " levels at " + isoPath;
      return false;
    }
    std::vector<Entry> entries;
    int32_t self = -1;
    if (!List(isoPath, entries, self)) {
      error = Name() + ": the directory " + isoPath + " is damaged and cannot be read";
      return false;
    }
    // A directory met again on the way down is a name loop.
    if (self >= 0 && !visited_.insert(self).second) {
      error = Name() + ": the directory " + isoPath + " contains itself (a name loop)";
      return false;
    }
    std::error_code ec;
    // Made before its entries, so an empty folder is still copied; a folder that already exists is
    // not an error.
    fs::create_directory(to, ec);
    if (ec) {
      error = to.string() + ": cannot be made (" + ec.message() + ")";
      return false;
    }
    std::set<std::string> names;
    for (const Entry& e : entries) {
      // Every listed entry counts toward the limit, including those later skipped for a bad or
      // repeated name.
      if (++count_ > limits_.entries) {
        error = Name() + ": more than " + std::to_string(limits_.entries) + " files";
        return false;
      }
      const auto name = PlainName(e.name);
      // When two names clean to the same one, the first is copied and the rest are skipped.
      if (!name || !names.insert(*name).second) continue;
      const std::string child = isoPath + *name + (e.folder ? "/" : "");
      // The recursion passes the name as libcdio listed it, so the next readdir path matches the
      // disc, while the copy goes under the cleaned name.
      if (e.folder ? !Copy(isoPath + e.name + "/", to / *name, depth + 1, error)
                   : !CopyFile(e, child, to / *name, error))
        return false;
    }
    return true;
  }

 private:
  std::string Name() const { return disc_.Source().name; }

  bool List(const std::string& path, std::vector<Entry>& entries, int32_t& self) {
    CdioList_t* list = disc_.IsoFile() ? iso9660_ifs_readdir(disc_.IsoFile(), path.c_str())
                                       : iso9660_fs_readdir(disc_.Device(), path.c_str());
    if (!list) return false;
    for (CdioListNode_t* node = _cdio_list_begin(list); node; node = _cdio_list_node_next(node)) {
      const auto* stat = static_cast<const iso9660_stat_t*>(_cdio_list_node_data(node));
      const std::string name = stat->filename;
      if (name == ".") self = stat->lsn;
      if (name == "." || name == "..") continue;
      // A Rock Ridge entry counts as a link when its mode says so or it carries a link target.
      if (stat->rr.b3_rock == yep && (S_ISLNK(stat->rr.st_mode) || stat->rr.psz_symlink))
        continue;  // links are not copied: they could lead out of the game
      entries.push_back({name, stat->type == iso9660_stat_s::_STAT_DIR, stat->lsn, stat->size});
    }
    iso9660_filelist_free(list);
    TakeCdioMessages();
    return true;
  }

  bool CopyFile(const Entry& e, const std::string& isoPath, const fs::path& to,
                std::string& error) {
    // Added before writing, so the file that crosses the limit is refused whole.
    bytes_ += e.size;
    if (bytes_ > limits_.bytes) {
      error = Name() + ": holds more than " + std::to_string(limits_.bytes >> 20) + " MiB";
      return false;
    }
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    std::vector<char> buffer(32 * ISO_BLOCKSIZE);
    const uint32_t perRead = static_cast<uint32_t>(buffer.size() / ISO_BLOCKSIZE);
    uint32_t left = e.size;
    int32_t lsn = e.lsn;
    while (left > 0) {
      // A 70000-byte file takes 35 sectors, read as 32 and then 3, with the last run cut to 70000
      // - 65536 = 4464 bytes.
      const uint32_t sectors =
          std::min<uint32_t>(perRead, (left + ISO_BLOCKSIZE - 1) / ISO_BLOCKSIZE);
      if (!disc_.ReadDataSectors(lsn, sectors, buffer.data())) {
        error = Name() + ": " + isoPath + " lies past the end of the data track or cannot be read";
        return false;
      }
      const uint32_t take = std::min<uint32_t>(left, sectors * ISO_BLOCKSIZE);
      out.write(buffer.data(), take);
      left -= take;
      lsn += static_cast<int32_t>(sectors);
    }
    // A failed open or a failed write leaves the stream failed, so it shows here.
    if (!out.flush()) {
      error = to.string() + ": cannot be written";
      return false;
    }
    return true;
  }

  Disc& disc_;
  IsoCopyLimits limits_;
  std::set<int32_t> visited_;
  uint32_t count_ = 0;
  uint64_t bytes_ = 0;
};

}  // namespace

bool CopyFileSystem(Disc& disc, const std::string& folder, std::string& error,
                    const IsoCopyLimits& limits) {
  if (!disc.DataTrack()) {
    error = disc.Source().name + ": has no data track";
    return false;
  }
  Copier copier(disc, limits);
  // Copy starts at "/" at depth 0, only after Prepare has read the superblock.
  return copier.Prepare(error) && copier.Copy("/", fs::path(folder), 0, error);
}

}  // namespace zurik
