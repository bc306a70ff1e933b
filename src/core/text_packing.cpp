/*
 * Packs text into gzipped Base64 and unpacks it again. `Zip` reduces the text to ASCII, compresses
 * and encodes it; `Unzip` takes the same steps backwards and clears out bytes that are not ASCII.
 * Both directions share `Regroup` for the Base64 bits and `Pump` for driving zlib, and failures
 * leave as exceptions.
 */
#include "core/text_packing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace grubbin::Globals {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The added 16 tells zlib to write, and to expect, a gzip header and trailer instead of its own
// format.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kBufferSize = 4096;
// The limit is 67,108,864 bytes of output. `Pump` checks it after each buffer, so a small input
// can't unpack without bound.
constexpr std::size_t kLargestRecord = 64 << 20;

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  for (const char c : utf8) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are dropped. Only the lead byte
    // yields a "?", so the two bytes of "é" become one "?".
    const bool continuesCharacter = (c & 0xC0) == 0x80;
    if (!continuesCharacter) ascii += IsAscii(c) ? c : '?';
  }
  return ascii;
}

/// Regroups `bits`-wide values into `outBits`-wide ones, and returns what is left over, shifted to the top.
template <class Emit>
std::pair<unsigned, int> Regroup(std::string_view values, int bits, int outBits, Emit emit) {
  unsigned pending = 0;
  int count = 0;
  for (const char value : values) {
    pending = pending << bits | static_cast<unsigned char>(value);
    // `count` is lowered inside the call, and the mask then keeps just the bits not yet emitted.
    // For the byte 77 going from 8 to 6 bits, 77 >> 2 emits 19 and leaves the value 1 in 2 bits,
    // returned as 1 << 4 = 16; `ToBase64` writes "TQ==".
    for (count += bits; count >= outBits; pending &= (1u << count) - 1) emit(pending >> (count -= outBits));
  }
  return {pending << (outBits - count), count};
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  const auto [rest, restBits] = Regroup(bytes, 8, 6, [&text](unsigned value) { text += kBase64[value]; });
  if (restBits > 0) text += kBase64[rest];
  // The outer remainder turns a padding of 4 into 0 when the length already is a multiple of four.
  return text.append((4 - text.size() % 4) % 4, '=');
}

std::string FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw std::runtime_error("the Base64 text is cut short");
  // At most two "=" are removed; a third stays and is refused below, as it isn't in the alphabet.
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

  std::string values;
  for (const char c : text) {
    const std::size_t value = kBase64.find(c);
    if (value == std::string_view::npos) throw std::runtime_error("the text is not Base64");
    values += static_cast<char>(value);
  }
  std::string bytes;
  // The leftover bits are ignored, being only filler: "TQ" holds 12 bits, of which 8 give the byte
  // 77 and 4 are dropped.
  Regroup(values, 6, 8, [&bytes](unsigned value) { bytes += static_cast<char>(value); });
  return bytes;
}

/// Runs zlib's `step` over all of `input`, and then its `end`.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*end)(z_streamp)) {
  // Calls `end` on every way out, including the throws below. The stream must therefore be
  // initialised before `Pump` is called, and not ended by the caller.
  const std::unique_ptr<z_stream, decltype(end)> closer(&stream, end);
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());

  std::string output;
  std::array<char, kBufferSize> buffer;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = kBufferSize;
    status = step(&stream, flush);
    // Input that runs out before the end of the stream gives `Z_BUF_ERROR` and lands here too, so
    // a cut-off stream throws instead of looping forever.
    if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("the gzip stream is damaged");
    output.append(buffer.data(), kBufferSize - stream.avail_out);
    if (output.size() > kLargestRecord) throw std::runtime_error("the record is too large");
  }
  return output;
}

}  // namespace

std::string Zip(std::string_view text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
  return ToBase64(Pump(stream, ToAscii(text), deflate, Z_FINISH, deflateEnd));
}

std::string Unzip(std::string_view packed) {
  const std::string bytes = FromBase64(packed);
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  std::string text = Pump(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd);
  std::ranges::replace_if(text, std::not_fn(IsAscii), '?');
  return text;
}

}  // namespace grubbin::Globals
