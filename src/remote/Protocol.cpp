/*
 * Puts a message's header in front of its arguments, and checks and strips it again on arrival.
 */
#include "remote/Protocol.h"

namespace torvane::Protocol {

std::string Signature::Wrap(const PacketWriter& arguments) const {
    PacketWriter body, packet;
    body.Write(static_cast<std::uint16_t>(Type));
    body.Write(Id());
    body.Write(LinkObjectId);
    body.Bytes += arguments.Bytes;
    packet.Write(static_cast<std::uint16_t>(body.Bytes.size()));
    return packet.Bytes + body.Bytes;
}

std::optional<Frame> Frame::Open(std::string_view packet) {
    PacketReader reader(packet);
    std::uint16_t length = 0, kind = 0;
    std::uint32_t id = 0, object = 0;
    if (!reader.Read(length) || !reader.Read(kind) || !reader.Read(id) || !reader.Read(object)) return {};
    // The length leaves out its own two bytes, so a length of 10 needs a packet of exactly 12; a
    // cut or padded one is refused.
    if (packet.size() > Link::LargestPacket || length + sizeof length != packet.size() || object != LinkObjectId)
        return {};
    return Frame{static_cast<Kind>(kind), id, reader};
}

} // namespace torvane::Protocol
