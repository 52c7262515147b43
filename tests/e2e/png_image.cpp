/*
 * Decodes a PNG into a flat RGBA buffer without an image library. ReadPng walks the chunks, joins
 * the compressed pieces, runs them through an Inflater, then undoes each row's filter and widens
 * RGB to RGBA. The Inflater's reading methods share one byte and bit position, so the order of
 * their calls has to follow the stream's layout exactly. Decoding steps throw on bad data, and
 * ReadPng turns the exception into an empty result with a message.
 */
#include "png_image.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace e2e {

namespace {

// A small inflate (RFC 1951) for the zlib stream inside the PNG.
class Inflater {
 public:
  // Keeps a reference, so the input must outlive the Inflater.
  explicit Inflater(const std::vector<uint8_t>& input) : in_(input) {}

  // Decodes blocks until one carries the final flag. Output gathers in out_ across blocks, because
  // a copy may reach back into an earlier block. Types 1 and 2 differ just in where their tables
  // come from.
  std::vector<uint8_t> Run() {
    if (in_.size() < 2) throw std::runtime_error("zlib stream too short");
    position_ = 2;  // the zlib header
    bool last = false;
    while (!last) {
      last = Bits(1) == 1;
      int type = Bits(2);
      if (type == 0) {
        Stored();
      } else if (type == 1) {
        FixedTables();
        Block();
      } else if (type == 2) {
        DynamicTables();
        Block();
      } else {
        throw std::runtime_error("bad deflate block type");
      }
    }
    return out_;
  }

 private:
  // A canonical code: counts[n] is the number of codes n bits long, and symbols lists the used
  // symbols by length, then by value. The codes themselves are not stored, since Decode derives
  // them from the counts.
  struct Huffman {
    std::array<int, 16> counts{};
    std::vector<int> symbols;
  };

  // Reads from the lowest bit of each byte upward, the first bit landing lowest in the result.
  // From the byte 5 (binary 101), Bits(1) gives 1 and then Bits(2) gives 2: a last block with
  // dynamic tables. A count of 0 reads nothing and gives 0.
  int Bits(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      if (position_ >= in_.size()) throw std::runtime_error("deflate data ends early");
      value |= ((in_[position_] >> bit_) & 1) << i;
      if (++bit_ == 8) {
        bit_ = 0;
        ++position_;
      }
    }
    return value;
  }

  // A counting sort by code length; lengths must be 0 to 15. For {2, 1, 0, 2} the offsets are 0
  // for length 1 and 1 for length 2, so symbols becomes {1, 0, 3, 0}, its last slot unused.
  static Huffman Build(const std::vector<int>& lengths) {
    Huffman h;
    for (int length : lengths) ++h.counts[static_cast<size_t>(length)];
    // Length 0 means an unused symbol; counting those would shift every offset.
    h.counts[0] = 0;
    std::array<int, 16> offsets{};
    for (size_t i = 1; i < 16; ++i) offsets[i] = offsets[i - 1] + h.counts[i - 1];
    h.symbols.assign(lengths.size(), 0);
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      if (lengths[symbol])
        h.symbols[static_cast<size_t>(offsets[static_cast<size_t>(lengths[symbol])]++)] =
            static_cast<int>(symbol);
    }
    return h;
  }

  // Grows the code bit by bit, highest bit first. `first` is the lowest code of the current length
  // and `index` the place of its symbol. With the table from {2, 1, 0, 2}, the bits 1, 0 miss at
  // length 1, then give code 2 with first 2 and index 1, which is symbol 0.
  int Decode(const Huffman& h) {
    int code = 0, first = 0, index = 0;
    for (size_t length = 1; length < 16; ++length) {
      code |= Bits(1);
      int count = h.counts[length];
      if (code - count < first) return h.symbols[static_cast<size_t>(index + (code - first))];
      index += count;
      first += count;
      first <<= 1;
      code <<= 1;
    }
    throw std::runtime_error("bad Huffman code");
  }

  void Stored() {
    // Stored data starts on a byte boundary, so the rest of a begun byte is dropped. With bit_ at
    // 0 the position is already there.
    if (bit_) {
      bit_ = 0;
      ++position_;
    }
    if (position_ + 4 > in_.size()) throw std::runtime_error("stored block ends early");
    size_t length = in_[position_] | (in_[position_ + 1] << 8);
    // Steps over the length and the two bytes of its complement.
    position_ += 4;
    if (position_ + length > in_.size()) throw std::runtime_error("stored block ends early");
    out_.insert(out_.end(), in_.begin() + static_cast<ptrdiff_t>(position_),
                in_.begin() + static_cast<ptrdiff_t>(position_ + length));
    position_ += length;
  }

  void FixedTables() {
    std::vector<int> lengths(288);
    // Symbols 286 and 287 get codes because they take part in the numbering; Block rejects them,
    // as 286 - 257 is 29.
    for (size_t i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    literals_ = Build(lengths);
    distances_ = Build(std::vector<int>(30, 5));
  }

  void DynamicTables() {
    // The three counts are read left to right, as they stand in the stream.
    int literalCount = Bits(5) + 257, distanceCount = Bits(5) + 1, codeCount = Bits(4) + 4;
    static constexpr int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::vector<int> codeLengths(19);
    for (int i = 0; i < codeCount; ++i) codeLengths[static_cast<size_t>(kOrder[i])] = Bits(3);
    Huffman lengthCode = Build(codeLengths);
    std::vector<int> lengths;
    // Literal and distance lengths form one run, and a repeat may cross from one to the other, so
    // they are split only afterwards.
    while (static_cast<int>(lengths.size()) < literalCount + distanceCount) {
      int symbol = Decode(lengthCode);
      if (symbol < 16) {
        lengths.push_back(symbol);
      } else if (symbol == 16) {
        if (lengths.empty()) throw std::runtime_error("repeat with nothing before");
        lengths.insert(lengths.end(), static_cast<size_t>(3 + Bits(2)), lengths.back());
      } else {
        // Symbol 17 stands for 3 to 10 zeros, 18 for 11 to 138.
        lengths.insert(lengths.end(), static_cast<size_t>(symbol == 17 ? 3 + Bits(3) : 11 + Bits(7)), 0);
      }
    }
    literals_ = Build({lengths.begin(), lengths.begin() + literalCount});
    distances_ = Build({lengths.begin() + literalCount, lengths.end()});
  }

  void Block() {
    // A length is a base plus extra bits: symbol 266 becomes index 9, base 13 with one extra bit,
    // so 13 or 14.
    static constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                              33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                              1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                               6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
      int symbol = Decode(literals_);
      if (symbol < 256) {
        out_.push_back(static_cast<uint8_t>(symbol));
        continue;
      }
      if (symbol == 256) return;
      symbol -= 257;
      if (symbol >= 29) throw std::runtime_error("bad length symbol");
      size_t length = static_cast<size_t>(kLengthBase[symbol] + Bits(kLengthExtra[symbol]));
      int distanceSymbol = Decode(distances_);
      if (distanceSymbol >= 30) throw std::runtime_error("bad distance symbol");
      size_t distance =
          static_cast<size_t>(kDistanceBase[distanceSymbol] + Bits(kDistanceExtra[distanceSymbol]));
      if (distance > out_.size()) throw std::runtime_error("distance before the start");
      // Source and target may overlap, so bytes are copied singly: distance 1 with length 5
      // repeats the last byte five times.
      for (size_t i = 0; i < length; ++i) out_.push_back(out_[out_.size() - distance]);
    }
  }

  const std::vector<uint8_t>& in_;
  // The next unread bit is bit_ (0 to 7) of the byte at position_.
  size_t position_ = 0;
  int bit_ = 0;
  std::vector<uint8_t> out_;
  Huffman literals_, distances_;
};

uint32_t BigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Picks whichever of left, above and upper left lies nearest to a + b - c, ties going to a, then
// b. For 10, 20, 12 the estimate is 18, so b wins.
uint8_t Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

}  // namespace

// Does no range check: x and y must lie inside the image.
PngImage::Pixel PngImage::At(int x, int y) const {
  size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

std::optional<PngImage> ReadPng(const std::filesystem::path& file, std::string* error) {
  try {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin()))
      throw std::runtime_error("not a PNG signature");
    PngImage image;
    int channels = 0;
    std::vector<uint8_t> compressed;
    // A chunk takes 12 bytes besides its data: length, type and checksum.
    for (size_t at = 8; at + 12 <= bytes.size();) {
      uint32_t length = BigEndian(&bytes[at]);
      std::string type(bytes.begin() + static_cast<ptrdiff_t>(at + 4),
                       bytes.begin() + static_cast<ptrdiff_t>(at + 8));
      if (at + 12 + length > bytes.size()) throw std::runtime_error("chunk " + type + " runs past the end");
      const uint8_t* data = &bytes[at + 8];
      if (type == "IHDR") {
        image.width = static_cast<int>(BigEndian(data));
        image.height = static_cast<int>(BigEndian(data + 4));
        int depth = data[8], colour = data[9], interlace = data[12];
        if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0)
          throw std::runtime_error("only 8-bit RGB or RGBA without interlacing is read");
        channels = colour == 6 ? 4 : 3;
      } else if (type == "IDAT") {
        // The stream may be split anywhere between chunks, so the pieces are joined before
        // inflating.
        compressed.insert(compressed.end(), data, data + length);
      } else if (type == "IEND") {
        break;
      }
      at += 12 + length;
    }
    if (!channels || image.width <= 0 || image.height <= 0) throw std::runtime_error("no image header");
    std::vector<uint8_t> raw = Inflater(compressed).Run();
    size_t stride = static_cast<size_t>(image.width) * static_cast<size_t>(channels);
    // Each row has a filter byte in front: 540 RGB pixels take 1621 bytes.
    if (raw.size() < (stride + 1) * static_cast<size_t>(image.height))
      throw std::runtime_error("pixel data too short");
    // The row above the first counts as zeros.
    std::vector<uint8_t> previous(stride, 0), row(stride);
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    for (int y = 0; y < image.height; ++y) {
      const uint8_t* line = &raw[static_cast<size_t>(y) * (stride + 1)];
      int filter = line[0];
      for (size_t i = 0; i < stride; ++i) {
        // The same channel of the pixel to the left, already unfiltered; 0 at the row's start.
        int a = i >= static_cast<size_t>(channels) ? row[i - static_cast<size_t>(channels)] : 0;
        int b = previous[i];
        int c = i >= static_cast<size_t>(channels) ? previous[i - static_cast<size_t>(channels)] : 0;
        int x = line[1 + i];
        switch (filter) {
          case 0:
            row[i] = static_cast<uint8_t>(x);
            break;
          case 1:
            // Sums wrap at 256, as the filters require: 200 + 100 gives 44.
            row[i] = static_cast<uint8_t>(x + a);
            break;
          case 2:
            row[i] = static_cast<uint8_t>(x + b);
            break;
          case 3:
            row[i] = static_cast<uint8_t>(x + (a + b) / 2);
            break;
          case 4:
            row[i] = static_cast<uint8_t>(x + Paeth(a, b, c));
            break;
          default:
            throw std::runtime_error("bad row filter");
        }
      }
      for (int px = 0; px < image.width; ++px) {
        size_t from = static_cast<size_t>(px) * static_cast<size_t>(channels);
        size_t to = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(px)) * 4;
        image.rgba[to] = row[from];
        image.rgba[to + 1] = row[from + 1];
        image.rgba[to + 2] = row[from + 2];
        image.rgba[to + 3] = channels == 4 ? row[from + 3] : 255;
      }
      previous = row;
    }
    return image;
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace e2e
