#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zurik {

// One record of a directory, with the name the file system's best naming gives it.
struct IsoEntry {
  std::string name;     // Joliet or Rock Ridge name, else the 8.3 name with its ";1"
  bool folder = false;  // a directory (also one Rock Ridge moved elsewhere)
  bool link = false;    // a Rock Ridge symbolic link
  bool joliet = false;  // of the Joliet tree
  int32_t lsn = 0;      // first sector of its data
  uint64_t size = 0;    // its data's length in bytes; 0 for a folder: as its "." record says
};

// Reads sectors of 2048 bytes of user data of the data track, from an absolute sector on.
using SectorReader = std::function<bool(int32_t lsn, uint32_t count, char* out)>;

// An ISO 9660 file system read through its sectors alone: the primary volume descriptor, a
// Joliet supplementary descriptor (whose tree is walked when there is one), and Rock Ridge
// entries (NM names, PX modes, SL links, CE continuations, CL/RE moved directories) in the
// primary tree. Directories are read one sector at a time, so what a directory claims to hold
// costs nothing until it is there.
class IsoVolume {
 public:
  explicit IsoVolume(SectorReader read) : read_(std::move(read)) {}

  // Reads the volume descriptors from sector `first` + 16 on (`first`: the data track's start).
  // False when there is no ISO 9660 file system.
  bool Open(int32_t first);
  // The root of the tree whose names are copied: the Joliet tree where there is one.
  const IsoEntry& Root() const { return joliet_ ? jolietRoot_ : primaryRoot_; }
  // The root of the tree that tells links and names apart beside the Joliet tree: the primary
  // tree when it has Rock Ridge entries too; nothing otherwise.
  const IsoEntry* LinkRoot() const { return joliet_ && rockRidge_ ? &primaryRoot_ : nullptr; }

  enum class ReadResult { Read, Unreadable, TooLarge, TooMany };
  // The records of `folder` but its "." and "..", at most `most` of them (TooMany when it holds
  // more); TooLarge when its size is more than `most` records (and its own two) can fill, so a
  // hostile size is refused before a sector of it is read; Unreadable for sectors past the
  // track's end or records that cross a sector's end.
  ReadResult ReadDirectory(const IsoEntry& folder, uint32_t most, std::vector<IsoEntry>& entries);

 private:
  struct SystemUse {
    std::string name;
    bool named = false;
    bool link = false;
    bool relocated = false;  // RE: a directory shown elsewhere through a CL record
    int32_t child = -1;      // CL: where the directory this record stands for lies
  };
  bool ReadSystemUse(const unsigned char* area, size_t length, SystemUse& use);

  SectorReader read_;
  IsoEntry primaryRoot_;
  IsoEntry jolietRoot_;
  bool joliet_ = false;
  bool rockRidge_ = false;
  size_t skip_ = 0;  // bytes before the Rock Ridge entries of each record (SP's LEN_SKP)
};

// The UTF-8 text of a UCS-2 (UTF-16) big-endian name.
std::string Utf8FromUtf16Be(const unsigned char* bytes, size_t length);

}  // namespace zurik
