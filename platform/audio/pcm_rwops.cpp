/*
 * Wraps a PcmStream of 16-bit stereo frames in an SDL_RWops that reads as a WAV file: a 44-byte
 * header built up front, then the stream's frames at the byte offsets after it. The seek and read
 * callbacks turn a byte position into a frame and an offset within it, and move the stream only
 * when that frame differs from where it stands. The WavView kept in the RWops owns the stream, and
 * Close deletes both.
 */
#include "platform/audio/pcm_rwops.h"

#include <SDL2/SDL_rwops.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace zurik {

namespace {

constexpr int64_t kHeaderBytes = 44;
constexpr int64_t kFrameBytes = 4;

// State behind one RWops: position is the byte offset in the virtual file, size is the header plus
// the data, and streamFrame follows the stream so that a read continuing where the last one ended
// needs no seek.
struct WavView {
  std::unique_ptr<PcmStream> stream;
  std::array<unsigned char, kHeaderBytes> header{};
  int64_t size = 0;
  int64_t position = 0;
  uint64_t streamFrame = 0;  // where the stream stands
  std::vector<int16_t> buffer;
};

void Put32(unsigned char* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

void Put16(unsigned char* at, uint16_t v) {
  at[0] = static_cast<unsigned char>(v);
  at[1] = static_cast<unsigned char>(v >> 8);
}

// Fixed format of PCM, 2 channels, 44100 Hz and 16 bits, so each frame is 4 bytes and the byte
// rate is 176400; the RIFF size is 36 plus the data bytes, everything after its first 8 bytes.
void WriteHeader(WavView& v, uint32_t dataBytes) {
  unsigned char* h = v.header.data();
  std::memcpy(h, "RIFF", 4);
  Put32(h + 4, 36 + dataBytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, 2);
  Put32(h + 24, 44100);
  Put32(h + 28, 44100 * kFrameBytes);
  Put16(h + 32, kFrameBytes);
  Put16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  Put32(h + 40, dataBytes);
}

WavView& View(SDL_RWops* rw) {
  return *static_cast<WavView*>(rw->hidden.unknown.data1);
}

Sint64 Size(SDL_RWops* rw) {
  return View(rw).size;
}

Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
  WavView& v = View(rw);
  // Any whence other than SET or CUR counts from the end.
  const int64_t base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? v.position : v.size;
  const int64_t to = base + offset;
  if (to < 0) return SDL_SetError("seek before the start");
  // A seek past the end stops at the end.
  v.position = std::min(to, v.size);
  // The stream moves now rather than at the next read, so a stream that reads ahead has the
  // time until the mixer's next buffer to bring the sound of the new place.
  if (v.position >= kHeaderBytes) {
    const auto frame = static_cast<uint64_t>((v.position - kHeaderBytes) / kFrameBytes);
    if (frame != v.streamFrame && v.stream->Seek(frame)) v.streamFrame = frame;
  }
  return v.position;
}

size_t Read(SDL_RWops* rw, void* out, size_t size, size_t count) {
  WavView& v = View(rw);
  if (size == 0) return 0;
  auto* to = static_cast<unsigned char*>(out);
  // The request is cut at the end of the file, so a read near the end returns fewer items.
  const int64_t wanted = std::min<int64_t>(static_cast<int64_t>(size * count), v.size - v.position);
  int64_t done = 0;
  while (done < wanted) {
    if (v.position < kHeaderBytes) {
      const int64_t take = std::min(wanted - done, kHeaderBytes - v.position);
      std::memcpy(to + done, v.header.data() + v.position, static_cast<size_t>(take));
      done += take;
      v.position += take;
      continue;
    }
    const uint64_t frame = static_cast<uint64_t>((v.position - kHeaderBytes) / kFrameBytes);
    // Example: position 50 gives frame 1 and within 2, so enough frames are read to cover those 2
    // leading bytes, and copying starts at byte 2 of the buffer.
    const int64_t within = (v.position - kHeaderBytes) % kFrameBytes;
    if (frame != v.streamFrame && !v.stream->Seek(frame)) break;
    v.streamFrame = frame;
    const size_t frames = static_cast<size_t>(
        std::min<int64_t>((wanted - done + within + kFrameBytes - 1) / kFrameBytes, 4096));
    v.buffer.resize(frames * 2);
    const size_t got = v.stream->Read(v.buffer.data(), frames);
    if (got == 0) break;
    v.streamFrame += got;
    const int64_t bytes =
        std::min<int64_t>(static_cast<int64_t>(got) * kFrameBytes - within, wanted - done);
    std::memcpy(to + done, reinterpret_cast<const unsigned char*>(v.buffer.data()) + within,
                static_cast<size_t>(bytes));
    done += bytes;
    v.position += bytes;
  }
  // Only whole items are counted, although the bytes of a partial item are still written and the
  // position has moved past them.
  return static_cast<size_t>(done) / size;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) {
  return 0;
}

int Close(SDL_RWops* rw) {
  delete &View(rw);
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

SDL_RWops* PcmAsWavFile(std::unique_ptr<PcmStream> stream) {
  if (!stream) return nullptr;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  auto* view = new WavView;
  // The data size is capped below UINT32_MAX so that the header's 32-bit fields, including 36 plus
  // the data, cannot wrap.
  const uint64_t bytes = std::min<uint64_t>(stream->Frames() * kFrameBytes, UINT32_MAX - 64);
  view->stream = std::move(stream);
  view->size = kHeaderBytes + static_cast<int64_t>(bytes);
  WriteHeader(*view, static_cast<uint32_t>(bytes));
  rw->size = Size;
  rw->seek = Seek;
  rw->read = Read;
  rw->write = Write;
  rw->close = Close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = view;
  return rw;
}

}  // namespace zurik
