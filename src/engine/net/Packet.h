#pragma once

#include "engine/core/Maths.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace torvane {

/// Puts values into bytes. Words and floats are little-endian; a 32-bit integer is packed seven bits to a byte, lowest
/// first; a text is its packed length and its bytes.
class PacketWriter {
public:
    std::string Bytes;

    void Write(std::uint16_t word);
    void Write(std::uint32_t number);
    void Write(bool flag);
    void Write(float number);
    void Write(Vec3 vector);
    void Write(const std::string& text);
};

/// Takes out what a `PacketWriter` put in. The bytes are a stranger's: each call gives false, rather than a value that
/// is cut short, malformed or not finite.
class PacketReader {
public:
    explicit PacketReader(std::string_view bytes) : rest(bytes) {}

    bool Read(std::uint16_t& word);
    bool Read(std::uint32_t& number);
    bool Read(bool& flag);
    bool Read(float& number);
    bool Read(Vec3& vector) { return Read(vector.x) && Read(vector.y) && Read(vector.z); }
    bool Read(std::string& text);
    bool AtEnd() const { return rest.empty(); }

private:
    bool ReadByte(std::uint8_t& byte);

    std::string_view rest;
};

} // namespace torvane
