#pragma once

#include <cstdint>
#include <span>

namespace kelvaro {

// The CRC-32 of zlib, PNG and zip (polynomial 0xEDB88320, reflected),
// continued over several blocks: crc = Crc32(block, crc). What Python's
// zlib.crc32 gives for the same bytes.
std::uint32_t Crc32(std::span<const char> bytes, std::uint32_t crc = 0);

}  // namespace kelvaro
