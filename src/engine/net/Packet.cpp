/*
 * Turns values into a compact run of bytes and back. Nothing in the bytes tells the type of a
 * value, so the reads must follow the order and types of the writes. A read that fails may already
 * have consumed bytes, so what comes after it has no meaning.
 */
#include "engine/net/Packet.h"

#include <bit>

namespace torvane {

namespace {

// Set on each byte of a packed integer but the last.
constexpr std::uint8_t MoreFollows = 0x80;
/// No quantity of a game comes near this, and sums of ones that did would not stay finite.
constexpr float LargestNumber = 1e9f;

} // namespace

void PacketWriter::Write(std::uint16_t word) {
    Bytes += static_cast<char>(word);
    Bytes += static_cast<char>(word >> 8);
}

void PacketWriter::Write(std::uint32_t number) {
    // 300 becomes AC 02: its low seven bits, 2C, with the top bit set, then the 2 that remains.
    for (; number >= MoreFollows; number >>= 7) Bytes += static_cast<char>(number | MoreFollows);
    Bytes += static_cast<char>(number);
}

void PacketWriter::Write(bool flag) {
    Bytes += static_cast<char>(flag);
}

void PacketWriter::Write(float number) {
    const auto bits = std::bit_cast<std::uint32_t>(number);
    Write(static_cast<std::uint16_t>(bits));
    Write(static_cast<std::uint16_t>(bits >> 16));
}

void PacketWriter::Write(Vec3 vector) {
    for (const float component : {vector.x, vector.y, vector.z}) Write(component);
}

void PacketWriter::Write(const std::string& text) {
    Write(static_cast<std::uint32_t>(text.size()));
    Bytes += text;
}

bool PacketReader::ReadByte(std::uint8_t& byte) {
    if (rest.empty()) return false;
    byte = rest.front();
    rest.remove_prefix(1);
    return true;
}

bool PacketReader::Read(std::uint16_t& word) {
    std::uint8_t low = 0, high = 0;
    if (!ReadByte(low) || !ReadByte(high)) return false;
    word = low | high << 8;
    return true;
}

bool PacketReader::Read(std::uint32_t& number) {
    std::uint64_t value = 0;
    std::uint8_t byte = MoreFollows;
    for (int shift = 0; byte & MoreFollows; shift += 7) {
        // Shifts run 0, 7, 14, 21, 28, so a sixth byte is refused.
        if (shift > 32 || !ReadByte(byte)) return false;
        value |= std::uint64_t(byte & ~MoreFollows) << shift;
    }
    number = static_cast<std::uint32_t>(value);
    // Five bytes can hold 35 bits. FF FF FF FF 10 gives 2^32 or more, which the cast changes, so
    // it is refused.
    return number == value;
}

bool PacketReader::Read(bool& flag) {
    std::uint8_t byte = 0;
    if (!ReadByte(byte) || byte > 1) return false;
    flag = byte;
    return true;
}

bool PacketReader::Read(float& number) {
    std::uint16_t low = 0, high = 0;
    if (!Read(low) || !Read(high)) return false;
    number = std::bit_cast<float>(low | std::uint32_t{high} << 16);
    // Also false for a NaN, which compares false with everything.
    return std::abs(number) <= LargestNumber;
}

bool PacketReader::Read(std::string& text) {
    std::uint32_t length = 0;
    // Checked before the copy, so a false length cannot ask for more than has arrived.
    if (!Read(length) || length > rest.size()) return false;
    text = rest.substr(0, length);
    rest.remove_prefix(length);
    return true;
}

} // namespace torvane
