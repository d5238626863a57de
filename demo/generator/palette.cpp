/*
 * Converts a picture to an 8-bit palette image. MedianCut reduces each colour to 5 bits a channel
 * and splits boxes of those colours until there are 256 boxes or none can split. Each box's
 * pixel-weighted mean becomes one palette entry. Nearest maps a colour to its closest entry and
 * caches the answer. ToIndexed8 walks the rows, spreading each pixel's error through two row
 * buffers.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace zurik::demo {

namespace {

// One distinct 15-bit colour and how many pixels have it.
struct Bin {
  std::array<int, 3> rgb;  // 5 bits a channel
  int count;
};

struct Box {
  std::vector<Bin> bins;
  int longest = 0;  // the channel with the widest range
  int range = 0;
  long long population = 0;

  void Measure() {
    population = 0;
    // Starting at -1 lets a one-colour box still pick a channel, with range 0.
    range = -1;
    for (int c = 0; c < 3; ++c) {
      int lo = 31, hi = 0;
      for (const Bin& b : bins) {
        lo = std::min(lo, b.rgb[c]);
        hi = std::max(hi, b.rgb[c]);
      }
      if (hi - lo > range) {
        range = hi - lo;
        longest = c;
      }
    }
    for (const Bin& b : bins) population += b.count;
  }
};

std::vector<QRgb> MedianCut(const QImage& picture) {
  std::vector<int> histogram(32768, 0);
  for (int y = 0; y < picture.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      ++histogram[((qRed(row[x]) >> 3) << 10) | ((qGreen(row[x]) >> 3) << 5) |
                  (qBlue(row[x]) >> 3)];
  }
  Box all;
  for (int key = 0; key < 32768; ++key)
    if (histogram[key] > 0)
      all.bins.push_back({{key >> 10, (key >> 5) & 31, key & 31}, histogram[key]});
  all.Measure();
  std::vector<Box> boxes{all};

  while (boxes.size() < 256) {
    // Split where it helps most: a wide box that many pixels fall into.
    auto widest = boxes.end();
    long long best = 0;
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
      // best starts at 0, so a box of range 0 or with one bin is never chosen. A picture with
      // fewer than 256 distinct 15-bit colours gets a shorter palette.
      const long long score = it->population * it->range;
      if (it->bins.size() > 1 && score > best) {
        best = score;
        widest = it;
      }
    }
    if (widest == boxes.end()) break;
    const int c = widest->longest;
    std::sort(widest->bins.begin(), widest->bins.end(),
              [c](const Bin& a, const Bin& b) { return a.rgb[c] < b.rgb[c]; });
    long long seen = 0;
    size_t cut = 1;
    // cut is the first index whose earlier bins hold at least half the pixels, kept within
    // 1..size-1 so both halves are non-empty. Counts 5,1,1,1 give cut 1: 5*2 >= 8.
    for (; cut < widest->bins.size() - 1; ++cut) {
      seen += widest->bins[cut - 1].count;
      if (seen * 2 >= widest->population) break;
    }
    Box upper;
    upper.bins.assign(widest->bins.begin() + static_cast<long>(cut), widest->bins.end());
    widest->bins.resize(cut);
    // Both measurements happen before push_back, which may reallocate boxes and invalidate
    // `widest`.
    widest->Measure();
    upper.Measure();
    boxes.push_back(std::move(upper));
  }

  std::vector<QRgb> palette;
  for (const Box& box : boxes) {
    double sum[3] = {0, 0, 0};
    for (const Bin& b : box.bins)
      for (int c = 0; c < 3; ++c) sum[c] += ((b.rgb[c] << 3) | 4) * static_cast<double>(b.count);
    // population is above zero, since every box keeps at least one bin with a count.
    const auto mean = [&](int c) { return static_cast<int>(sum[c] / box.population + 0.5); };
    palette.push_back(qRgb(mean(0), mean(1), mean(2)));
  }
  return palette;
}

// Caches at 6 bits a channel (2^18 cells). Colours in one cell share whichever answer was computed
// first. The palette is held by reference and must outlive this object.
class Nearest {
 public:
  explicit Nearest(const std::vector<QRgb>& palette) : palette_(palette), cache_(1 << 18, -1) {}

  int operator()(int r, int g, int b) {
    const int key = ((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2);
    if (cache_[key] < 0) {
      int best = 0;
      long best_distance = -1;
      for (size_t i = 0; i < palette_.size(); ++i) {
        const long dr = qRed(palette_[i]) - r, dg = qGreen(palette_[i]) - g,
                   db = qBlue(palette_[i]) - b;
        // Weighted distance, green counting most. On a tie the lower index wins.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (best_distance < 0 || d < best_distance) {
          best_distance = d;
          best = static_cast<int>(i);
        }
      }
      cache_[key] = static_cast<int16_t>(best);
    }
    return cache_[key];
  }

 private:
  const std::vector<QRgb>& palette_;
  std::vector<int16_t> cache_;
};

}  // namespace

QImage ToIndexed8(const QImage& picture) {
  // RGB32 makes every scanline an array of QRgb.
  const QImage src = picture.convertToFormat(QImage::Format_RGB32);
  const std::vector<QRgb> palette = MedianCut(src);
  Nearest nearest(palette);

  const int w = src.width();
  QImage out(w, src.height(), QImage::Format_Indexed8);
  out.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
  // Floyd-Steinberg: the error of each pixel goes on to its right and lower neighbours.
  std::vector<float> here(static_cast<size_t>(w + 2) * 3, 0), below(here.size(), 0);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    uchar* dst = out.scanLine(y);
    // Cleared before it gathers this row's error for the next row.
    std::fill(below.begin(), below.end(), 0.0f);
    for (int x = 0; x < w; ++x) {
      float want[3] = {static_cast<float>(qRed(row[x])), static_cast<float>(qGreen(row[x])),
                       static_cast<float>(qBlue(row[x]))};
      int v[3];
      for (int c = 0; c < 3; ++c) {
        want[c] += here[static_cast<size_t>(x + 1) * 3 + c];
        v[c] = std::clamp(static_cast<int>(want[c] + 0.5f), 0, 255);
      }
      const int index = nearest(v[0], v[1], v[2]);
      dst[x] = static_cast<uchar>(index);
      const QRgb got = palette[static_cast<size_t>(index)];
      // The clamped value, so that error cannot pile up beyond what a pixel can show.
      const float err[3] = {static_cast<float>(v[0] - qRed(got)),
                            static_cast<float>(v[1] - qGreen(got)),
                            static_cast<float>(v[2] - qBlue(got))};
      for (int c = 0; c < 3; ++c) {
        here[static_cast<size_t>(x + 2) * 3 + c] += err[c] * 7 / 16;
        below[static_cast<size_t>(x) * 3 + c] += err[c] * 3 / 16;
        below[static_cast<size_t>(x + 1) * 3 + c] += err[c] * 5 / 16;
        below[static_cast<size_t>(x + 2) * 3 + c] += err[c] * 1 / 16;
      }
    }
    // The next row reads what was gathered, and the old buffer becomes scratch.
    std::swap(here, below);
  }
  return out;
}

}  // namespace zurik::demo
