#pragma once

#include "remote/Protocol.h"

#include <functional>
#include <vector>

namespace torvane {

/// What each message does on the device that receives it. One whose target is not there, as between two scenes, does
/// nothing. The numbers are a peer's, so each is brought into its range.
class MessageTable {
public:
    struct Entry : Protocol::Signature {
        /// Gives false, having done nothing, when the arguments are unsound.
        std::function<bool(PacketReader arguments)> Invoke;
    };

    static const MessageTable& Instance();

    std::vector<Entry> Entries;

    const Entry* Find(Protocol::Kind kind, std::uint32_t id) const;

private:
    MessageTable();
    void AddFlowCommands();
    void AddControlCommands();
    void AddCalls();

    template <class Message, class Body>
    void On(const Message& message, Body body);
    /// For a body whose first parameter is the live object that `target` gives.
    template <class Message, class Locate, class Body>
    void On(const Message& message, Locate target, Body body);
};

} // namespace torvane
