#include "desktop/PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace desktop {
namespace {

constexpr int kBandRows = 32;                 // rows read from the source at a time
constexpr std::size_t kChunkBytes = 1 << 16;  // compressed bytes per IDAT chunk, at most

void PutBigEndian(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value >> 24);
  at[1] = static_cast<std::uint8_t>(value >> 16);
  at[2] = static_cast<std::uint8_t>(value >> 8);
  at[3] = static_cast<std::uint8_t>(value);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

class ChunkWriter {
 public:
  explicit ChunkWriter(std::FILE* file) : _file(file) {}
  void Write(const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[8];
    PutBigEndian(head, static_cast<std::uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    std::uint8_t tail[4];
    PutBigEndian(tail, static_cast<std::uint32_t>(crc));
    _ok = _ok && std::fwrite(head, 1, 8, _file) == 8 && (size == 0 || std::fwrite(data, 1, size, _file) == size) &&
          std::fwrite(tail, 1, 4, _file) == 4;
  }
  [[nodiscard]] bool Ok() const noexcept { return _ok; }

 private:
  std::FILE* _file;
  bool _ok = true;
};

// The row filtered each of PNG's five ways; the one whose bytes, read as signed, sum smallest is
// kept (the usual heuristic: it compresses best on pictures like ours).
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes,
               std::array<std::vector<std::uint8_t>, 5>& trials, std::vector<std::uint8_t>& out) {
  constexpr std::size_t kPixel = 4;
  std::size_t best = 0;
  long bestScore = -1;
  for (std::size_t filter = 0; filter < 5; ++filter) {
    std::vector<std::uint8_t>& trial = trials[filter];
    long score = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
      const int a = i >= kPixel ? row[i - kPixel] : 0;
      const int b = above ? above[i] : 0;
      const int c = i >= kPixel && above ? above[i - kPixel] : 0;
      int predicted = 0;
      switch (filter) {
        case 1:
          predicted = a;
          break;
        case 2:
          predicted = b;
          break;
        case 3:
          predicted = (a + b) / 2;
          break;
        case 4: {
          const int p = a + b - c;
          const int pa = std::abs(p - a);
          const int pb = std::abs(p - b);
          const int pc = std::abs(p - c);
          predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default:
          break;
      }
      trial[i] = static_cast<std::uint8_t>(row[i] - predicted);
      score += std::abs(static_cast<int>(static_cast<std::int8_t>(trial[i])));
    }
    if (bestScore < 0 || score < bestScore) {
      bestScore = score;
      best = filter;
    }
  }
  out[0] = static_cast<std::uint8_t>(best);
  std::memcpy(out.data() + 1, trials[best].data(), bytes);
}

}  // namespace

engine::Status WritePng(const std::string& path, Viewport size, const PixelRows& rows) {
  if (size.width <= 0 || size.height <= 0 || !rows) return engine::Error{"no pixels to write to " + path};
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return engine::Error{"cannot write " + path};
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  bool ok = std::fwrite(kSignature, 1, sizeof kSignature, file.get()) == sizeof kSignature;
  ChunkWriter chunks(file.get());
  std::uint8_t header[13] = {};
  PutBigEndian(header, static_cast<std::uint32_t>(size.width));
  PutBigEndian(header + 4, static_cast<std::uint32_t>(size.height));
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  chunks.Write("IHDR", header, sizeof header);

  z_stream stream{};
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) return engine::Error{"cannot write " + path};
  const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
  std::vector<std::uint8_t> band(rowBytes * kBandRows);
  std::vector<std::uint8_t> above(rowBytes);
  std::array<std::vector<std::uint8_t>, 5> trials;
  for (auto& trial : trials) trial.resize(rowBytes);
  std::vector<std::uint8_t> filtered(rowBytes + 1);
  std::vector<std::uint8_t> compressed(kChunkBytes);
  const auto drain = [&](int flush) {
    do {
      stream.next_out = compressed.data();
      stream.avail_out = static_cast<uInt>(compressed.size());
      deflate(&stream, flush);
      const std::size_t made = compressed.size() - stream.avail_out;
      if (made > 0) chunks.Write("IDAT", compressed.data(), made);
    } while (stream.avail_out == 0);
  };
  for (int first = 0; first < size.height; first += kBandRows) {
    const int count = std::min(kBandRows, size.height - first);
    rows(first, count, band.data());
    for (int r = 0; r < count; ++r) {
      const std::uint8_t* row = band.data() + static_cast<std::size_t>(r) * rowBytes;
      FilterRow(row, first + r > 0 ? above.data() : nullptr, rowBytes, trials, filtered);
      std::memcpy(above.data(), row, rowBytes);
      stream.next_in = filtered.data();
      stream.avail_in = static_cast<uInt>(filtered.size());
      drain(Z_NO_FLUSH);
    }
  }
  drain(Z_FINISH);
  deflateEnd(&stream);
  chunks.Write("IEND", nullptr, 0);
  ok = ok && chunks.Ok();
  if (std::fclose(file.release()) != 0) ok = false;
  if (!ok) return engine::Error{"cannot write " + path};
  return {};
}

engine::Status WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, Viewport size) {
  const std::size_t expected = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  if (size.width <= 0 || size.height <= 0 || rgba.size() != expected)
    return engine::Error{"no pixels to write to " + path};
  const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
  return WritePng(path, size, [&](int first, int count, std::uint8_t* out) {
    std::memcpy(out, rgba.data() + static_cast<std::size_t>(first) * rowBytes,
                static_cast<std::size_t>(count) * rowBytes);
  });
}

}  // namespace desktop
