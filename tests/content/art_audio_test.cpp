// Packaged textures, music and effects: present, well-formed and of usable size.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks packaged images and sounds by reading their raw bytes with small header parsers instead
// of a decoding library. The three parsers load a whole file through read_all and return nullopt
// for input they do not recognise. A file that cannot be opened gives an empty buffer, so missing
// and malformed files fail alike. The tests then hold the parsed fields against a table of limits,
// the rows of docs/ui-textures.md or fixed ranges. The last test feeds the parsers hand-made bad
// bytes.
const fs::path kAssets = QUANDREL_ASSETS_DIR;

std::vector<unsigned char> read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores its integers high byte first. The bytes are widened before shifting, since a byte
// promoted to plain int could be shifted into the sign bit. Bytes 00 00 01 04 give 260.
uint32_t be32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
// Ogg and RIFF store the low byte first: 44 AC 00 00 gives 44100.
uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

struct PngInfo {
  uint32_t width, height;
  int colour_type;  // 6 = RGBA
};

std::optional<PngInfo> png_info(const fs::path& p) {
  const auto b = read_all(p);
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 33 bytes are the 8-byte signature plus a complete IHDR chunk (length 4, type 4, data 13,
  // CRC 4), so the fixed offsets read below stay in bounds.
  if (b.size() < 33 || !std::equal(sig, sig + 8, b.begin())) return std::nullopt;
  if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return std::nullopt;
  return PngInfo{be32(&b[16]), be32(&b[20]), b[25]};
}

// Length in seconds of an Ogg Vorbis file: last granule position / sample rate.
std::optional<double> vorbis_seconds(const fs::path& p) {
  const auto b = read_all(p);
  if (b.size() < 64 || std::string(b.begin(), b.begin() + 4) != "OggS") return std::nullopt;
  // An Ogg page header has 27 fixed bytes, the last of which counts the segment table entries that
  // follow. With one segment the packet starts at byte 28.
  const size_t first_packet = 27 + b[26];
  // The first Vorbis packet is type 1 followed by "vorbis". The 16 bytes required here reach the
  // end of the sample rate, which follows a 4-byte version and a 1-byte channel count.
  if (first_packet + 16 > b.size() || b[first_packet] != 1 ||
      std::string(b.begin() + first_packet + 1, b.begin() + first_packet + 7) != "vorbis")
    return std::nullopt;
  const uint32_t rate = le32(&b[first_packet + 12]);
  // Searches backwards, so the first match is the last page, whose granule position is the total
  // sample count. Starting 27 bytes before the end leaves room for a page header, and the earlier
  // size check keeps the subtraction from wrapping.
  for (size_t i = b.size() - 27; i > 0; --i) {
    if (b[i] == 'O' && b[i + 1] == 'g' && b[i + 2] == 'g' && b[i + 3] == 'S') {
      uint64_t granule = 0;
      // The granule position is 64 bits, low byte first, at offset 6 of the page, so it is
      // assembled from its highest byte down. A value of 3969000 at 44100 Hz is 90 seconds.
      for (int k = 7; k >= 0; --k) granule = granule << 8 | b[i + 6 + k];
      return rate ? std::optional<double>(double(granule) / rate) : std::nullopt;
    }
  }
  return std::nullopt;
}

struct WavInfo {
  int format, channels, bits;
  uint32_t rate;
  double seconds;
};

// Reads a RIFF/WAVE header by walking its chunks; nullopt if it is not one.
std::optional<WavInfo> wav_info(const fs::path& p) {
  const auto b = read_all(p);
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return std::nullopt;
  std::optional<WavInfo> info;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const std::string id(b.begin() + long(pos), b.begin() + long(pos) + 4);
    const uint32_t size = le32(&b[pos + 4]);
    // A chunk that claims to run past the end means a cut file, so it is rejected before its
    // contents are read.
    if (pos + 8 + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      info = WavInfo{le16(&b[pos + 8]), le16(&b[pos + 10]), le16(&b[pos + 22]), le32(&b[pos + 12]), 0.0};
    } else if (id == "data") {
      // The length needs the format fields, so a data chunk that comes before "fmt " is rejected,
      // as are zero fields that would make the divisor zero.
      if (!info || info->channels == 0 || info->bits == 0 || info->rate == 0) return std::nullopt;
      // Bytes divided by bytes per second: 88200 bytes of 16-bit mono at 44100 Hz last 1 second.
      info->seconds = double(size) / (info->rate * info->channels * (info->bits / 8));
      return info;
    }
    // RIFF pads odd-sized chunks to an even length without counting the pad byte, so a chunk of
    // size 5 advances the position by 14.
    pos += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// Paths are relative to the textures folder, and both size limits are inclusive.
struct TextureCase {
  const char* path;
  uint32_t min_w, min_h, max_w, max_h;
  bool square;
};

// What the game draws each texture as decides its sizes: the highlight ring is
// scaled by 0.085 around a 9 px marble, grid marks are 150 px, track marks 300 px.
const TextureCase kTextures[] = {
    {"target.png", 260, 260, 300, 300, true},
    {"item_selected.png", 150, 150, 300, 300, true},
    {"track_outline.png", 300, 300, 600, 600, true},
    {"locked.png", 150, 150, 300, 300, true},
    {"unlocked.png", 150, 150, 300, 300, true},
    {"gold-medal.png", 48, 48, 256, 256, true},
    {"silver-medal.png", 48, 48, 256, 256, true},
    {"bronze-medal.png", 48, 48, 256, 256, true},
    {"objects/up-triangle.png", 32, 32, 256, 256, true},
    {"objects/right-triangle.png", 32, 32, 256, 256, true},
    {"heart.png", 64, 64, 256, 256, true},
    {"chest.png", 96, 96, 384, 384, true},
    {"logo.png", 400, 100, 2048, 1024, false},
};

TEST(ArtAssets, GameTexturesExistWithUsableSizesAndAlpha) {
  for (const TextureCase& c : kTextures) {
    SCOPED_TRACE(c.path);
    const auto info = png_info(kAssets / "textures" / c.path);
    // Fatal because the checks below dereference info. It also ends the test, so textures later in
    // the table go unchecked until this one is repaired.
    ASSERT_TRUE(info) << "missing or not a PNG";
    EXPECT_EQ(info->colour_type, 6) << "needs an alpha channel";
    EXPECT_GE(info->width, c.min_w);
    EXPECT_GE(info->height, c.min_h);
    EXPECT_LE(info->width, c.max_w);
    EXPECT_LE(info->height, c.max_h);
    if (c.square) {
      EXPECT_EQ(info->width, info->height);
    }
  }
}

// The interface table in docs/ui-textures.md is what layouts are written from:
// every row must name a file of exactly that size whose slice margins fit in it.
TEST(ArtAssets, InterfaceTexturesMatchTheirDocumentedSizesAndMargins) {
  std::ifstream doc(fs::path(QUANDREL_SOURCE_DIR) / "docs" / "ui-textures.md");
  ASSERT_TRUE(doc) << "docs/ui-textures.md missing";
  // Groups 1 to 3 are the path, width and height. Groups 4 to 7 are the margins in the order left,
  // top, right, bottom, which is why the checks below add 4 to 6 and 5 to 7.
  const std::regex row(R"(^\| `(ui/[^`]+)` \| (\d+) x (\d+) \| (\d+), (\d+), (\d+), (\d+) \|)");
  // Counted so that a table the pattern no longer matches cannot pass by checking nothing.
  int rows = 0;
  for (std::string line; std::getline(doc, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    ++rows;
    SCOPED_TRACE(m[1].str());
    const auto info = png_info(kAssets / "textures" / m[1].str());
    ASSERT_TRUE(info) << "missing or not a PNG";
    EXPECT_EQ(info->colour_type, 6);
    EXPECT_EQ(info->width, std::stoul(m[2]));
    EXPECT_EQ(info->height, std::stoul(m[3]));
    // Strictly less, so at least one pixel column remains between the margins: 12 + 12 fits a
    // width of 25 but not 24.
    EXPECT_LT(std::stoul(m[4]) + std::stoul(m[6]), info->width) << "left + right leave no centre";
    EXPECT_LT(std::stoul(m[5]) + std::stoul(m[7]), info->height) << "top + bottom leave no centre";
  }
  // Buttons in four states, panel, slider, toggle and scrollbar at least.
  EXPECT_GE(rows, 11);
}

TEST(AudioAssets, FourMusicTracksOfAtLeastNinetySeconds) {
  for (int i = 1; i <= 4; ++i) {
    const fs::path p = kAssets / "audio" / "music" / ("track" + std::to_string(i) + ".ogg");
    SCOPED_TRACE(p.string());
    const auto seconds = vorbis_seconds(p);
    ASSERT_TRUE(seconds) << "missing or not Ogg Vorbis";
    EXPECT_GE(*seconds, 90.0);
    EXPECT_LE(*seconds, 300.0);
  }
}

TEST(AudioAssets, EffectsAreShortPcmWavs) {
  for (const char* name : {"pop", "go"}) {
    SCOPED_TRACE(name);
    const auto info = wav_info(kAssets / "audio" / "sfx" / (std::string(name) + ".wav"));
    ASSERT_TRUE(info) << "missing or not a WAV";
    EXPECT_EQ(info->format, 1) << "PCM";
    EXPECT_TRUE(info->channels == 1 || info->channels == 2);
    EXPECT_EQ(info->bits, 16);
    EXPECT_GE(info->rate, 22050u);
    EXPECT_GT(info->seconds, 0.05);
    EXPECT_LT(info->seconds, 3.0);
  }
}

// The readers themselves, on hand-made bytes, so a broken file is reported as
// broken rather than read as a plausible size.
TEST(AssetReaders, RejectTruncatedAndForeignFiles) {
  const fs::path dir = fs::temp_directory_path() / "quandrel_art_audio_test";
  fs::create_directories(dir);
  auto write = [&](const char* name, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the caller reads the returned path.
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  };
  // The signature is right but nothing follows it, so the length check must reject it.
  EXPECT_FALSE(png_info(write("short.png", "\x89PNG\r\n\x1a\n")));
  // Forty bytes pass the length check, leaving the signature comparison to reject them.
  EXPECT_FALSE(png_info(write("jpeg.png", std::string(40, '\xff'))));
  EXPECT_FALSE(wav_info(write("aiff.wav", "FORM" + std::string(60, '\0'))));
  // A RIFF whose data chunk claims more bytes than the file holds.
  std::string riff = "RIFF" + std::string(4, '\0') + "WAVEfmt " + std::string("\x10\0\0\0", 4) +
                     std::string("\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0", 16) + "data" +
                     std::string("\xff\xff\0\0", 4) + std::string(8, '\0');
  // The file is 52 bytes long, but its data chunk starts at 36 and claims 65535 bytes. The format
  // chunk is valid, so only the chunk bounds check can reject it.
  EXPECT_FALSE(wav_info(write("cut.wav", riff)));
  EXPECT_FALSE(vorbis_seconds(write("notogg.ogg", std::string(100, 'x'))));
  fs::remove_all(dir);
}

}  // namespace
