#include "platform/disc/iso/iso_copy.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "platform/disc/iso/iso_volume.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kSector = 2048;
// The longest file name a folder here can hold, in bytes.
constexpr size_t kLongestName = 255;

// The name a directory entry is copied under: the version (";1") and a bare trailing dot of an
// 8.3 name taken off; nothing for names that cannot be a file name here.
std::optional<std::string> PlainName(std::string name) {
  if (const size_t semicolon = name.rfind(';'); semicolon != std::string::npos) {
    bool version = semicolon + 1 < name.size();
    for (size_t i = semicolon + 1; i < name.size(); ++i)
      version = version && name[i] >= '0' && name[i] <= '9';
    if (version) name.resize(semicolon);
  }
  if (!name.empty() && name.back() == '.') name.pop_back();
  if (name.empty() || name.size() > kLongestName || name == "." || name == ".." ||
      name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
    return std::nullopt;
  return name;
}

class Lister {
 public:
  Lister(Disc& disc, const IsoCopyLimits& limits, IsoListing& listing)
      : disc_(disc),
        limits_(limits),
        listing_(listing),
        volume_([&disc](int32_t lsn, uint32_t count, char* out) {
          return disc.ReadDataSectors(lsn, count, out);
        }) {}

  bool Run(std::string& error) {
    const DiscTrack* data = disc_.DataTrack();
    if (!data) {
      error = Name() + ": has no data track";
      return false;
    }
    end_ = int64_t{data->start} + data->sectors;
    if (!volume_.Open(data->start)) {
      error = Name() + ": its data track holds no ISO 9660 file system";
      return false;
    }
    return List(volume_.Root(), volume_.LinkRoot(), IsoItem::kRoot, "", 0, error);
  }

 private:
  std::string Name() const { return disc_.Source().name; }

  // Lists `folder` and what it holds; `twin` is the same folder in the Rock Ridge tree beside
  // the Joliet tree, which tells what is a link.
  bool List(const IsoEntry& folder, const IsoEntry* twin, uint32_t index, const std::string& path,
            int depth, std::string& error) {
    const std::string shown = "/" + path + (path.empty() ? "" : "/");
    if (depth > limits_.depth) {
      error = Name() + ": folders nested deeper than " + std::to_string(limits_.depth) +
              " levels at " + shown;
      return false;
    }
    // A directory met again on the way down is a name loop.
    if (!visited_.insert(folder.lsn).second) {
      error = Name() + ": the directory " + shown + " contains itself (a name loop)";
      return false;
    }
    std::vector<IsoEntry> entries;
    switch (volume_.ReadDirectory(folder, limits_.entries - count_, entries)) {
      case IsoVolume::ReadResult::Read:
        break;
      case IsoVolume::ReadResult::Unreadable:
        error = Name() + ": the directory " + shown + " is damaged and cannot be read";
        return false;
      case IsoVolume::ReadResult::TooLarge:
        error = Name() + ": the directory " + shown + " claims " + std::to_string(folder.size) +
                " bytes, more than its files can fill (at most " + std::to_string(limits_.entries) +
                " files)";
        return false;
      case IsoVolume::ReadResult::TooMany:
        error = Name() + ": more than " + std::to_string(limits_.entries) + " files";
        return false;
    }
    count_ += static_cast<uint32_t>(entries.size());
    const std::map<std::string, IsoEntry> twins = Twins(twin);
    std::set<std::string> names;
    for (const IsoEntry& e : entries) {
      const auto name = PlainName(e.name);
      if (!name || !names.insert(*name).second) continue;
      const auto other = twins.find(*name);
      const IsoEntry* rockRidge = other == twins.end() ? nullptr : &other->second;
      // Links are not copied: they could lead out of the game.
      if (e.link || (rockRidge && rockRidge->link)) continue;
      const std::string child = path.empty() ? *name : path + "/" + *name;
      if (e.folder) {
        listing_.items.push_back({*name, index, true, e.lsn, 0});
        ++listing_.folders;
        const auto added = static_cast<uint32_t>(listing_.items.size() - 1);
        if (!List(e, rockRidge && rockRidge->folder ? rockRidge : nullptr, added, child, depth + 1,
                  error))
          return false;
        continue;
      }
      // Counted in 64 bits: a size near 4 GiB is a whole number of sectors past 2^32 bytes.
      const uint64_t sectors = (e.size + kSector - 1) / kSector;
      if (e.lsn + static_cast<int64_t>(sectors) > end_) {
        error = Name() + ": /" + child + " lies past the end of the data track (" +
                std::to_string(e.size) + " bytes from sector " + std::to_string(e.lsn) + ")";
        return false;
      }
      listing_.bytes += e.size;
      if (listing_.bytes > limits_.bytes) {
        error = Name() + ": holds more than " + std::to_string(limits_.bytes >> 20) + " MiB";
        return false;
      }
      listing_.items.push_back({*name, index, false, e.lsn, e.size});
      ++listing_.files;
    }
    return true;
  }

  // The records of the Rock Ridge tree's folder by the names they are copied under; none when
  // it cannot be read (the Joliet tree alone is then the file system).
  std::map<std::string, IsoEntry> Twins(const IsoEntry* twin) {
    std::map<std::string, IsoEntry> twins;
    std::vector<IsoEntry> entries;
    // Bounded as the Joliet tree is, so the two trees together hold at most twice the files.
    if (!twin || volume_.ReadDirectory(*twin, limits_.entries - twinCount_, entries) !=
                     IsoVolume::ReadResult::Read)
      return twins;
    twinCount_ += static_cast<uint32_t>(entries.size());
    for (IsoEntry& e : entries)
      if (const auto name = PlainName(e.name)) twins.emplace(*name, std::move(e));
    return twins;
  }

  Disc& disc_;
  IsoCopyLimits limits_;
  IsoListing& listing_;
  IsoVolume volume_;
  int64_t end_ = 0;
  std::set<int32_t> visited_;
  uint32_t count_ = 0;
  uint32_t twinCount_ = 0;
};

}  // namespace

std::string IsoListing::Path(size_t item) const {
  std::string path = items[item].name;
  for (uint32_t up = items[item].parent; up != IsoItem::kRoot; up = items[up].parent)
    path = items[up].name + "/" + path;
  return path;
}

bool ListFileSystem(Disc& disc, IsoListing& listing, std::string& error,
                    const IsoCopyLimits& limits) {
  listing = {};
  return Lister(disc, limits, listing).Run(error);
}

bool CopyFileSystem(Disc& disc, const std::string& folder, std::string& error,
                    const IsoCopyLimits& limits, const CopyProgress& progress) {
  IsoListing listing;
  if (!ListFileSystem(disc, listing, error, limits)) return false;
  const fs::path root(folder);
  std::error_code ec;
  fs::create_directory(root, ec);
  if (ec) {
    error = folder + ": cannot be made (" + ec.message() + ")";
    return false;
  }
  std::vector<char> buffer(32 * kSector);
  uint64_t done = 0;
  for (size_t i = 0; i < listing.items.size(); ++i) {
    const IsoItem& item = listing.items[i];
    const std::string path = listing.Path(i);
    const fs::path to = root / path;
    if (item.folder) {
      fs::create_directory(to, ec);
      if (ec) {
        error = to.string() + ": cannot be made (" + ec.message() + ")";
        return false;
      }
      continue;
    }
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    uint64_t left = item.size;
    int32_t lsn = item.lsn;
    while (left > 0) {
      const uint32_t sectors = static_cast<uint32_t>(
          std::min<uint64_t>(buffer.size() / kSector, (left + kSector - 1) / kSector));
      if (!disc.ReadDataSectors(lsn, sectors, buffer.data())) {
        error = disc.Source().name + ": /" + path +
                " lies past the end of the data track or cannot be read";
        return false;
      }
      const uint64_t take = std::min<uint64_t>(left, uint64_t{sectors} * kSector);
      out.write(buffer.data(), static_cast<std::streamsize>(take));
      left -= take;
      lsn += static_cast<int32_t>(sectors);
      done += take;
      if (progress) progress(done, listing.bytes);
    }
    if (!out.flush()) {
      error = to.string() + ": cannot be written";
      return false;
    }
  }
  if (progress && listing.bytes == 0) progress(0, 0);
  return true;
}

}  // namespace zurik
