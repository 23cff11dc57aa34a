#pragma once

#include <atomic>
#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace torvane {

/// Gives a test a local network of its own, since broadcasts reach every copy of the game that listens, whichever
/// test started it. Where it may, the test moves into a network namespace of its own, with nothing but the loopback
/// interface; elsewhere it holds the machine's discovery and game ports for one test at a time.
class PrivateNetwork {
public:
    PrivateNetwork();
    PrivateNetwork(const PrivateNetwork&) = delete;
    ~PrivateNetwork();

private:
    int lock = -1;
};

/// Random datagrams from many loopback addresses (127.0.0.2 and up) to the given ports of 127.0.0.1, at a steady
/// rate, for as long as it lives.
class Flood {
public:
    Flood(int senders, std::vector<std::uint16_t> ports, int perSecond);
    Flood(const Flood&) = delete;
    ~Flood();

    long long Sent() const { return sent; }

private:
    void Run(int senders, std::vector<std::uint16_t> ports, int perSecond);

    std::atomic<bool> stop = false;
    std::atomic<long long> sent = 0;
    std::thread thread;
};

/// One device of a remote flight: a copy of the test pilot as a process of its own, whose events are read a line at a
/// time. Each line is the seconds since the copy started and what happened.
class DeviceProcess {
public:
    struct Line {
        float At = 0;
        std::string Text;
    };

    /// With the options of `sortie pair`.
    explicit DeviceProcess(const std::vector<std::string>& options);
    DeviceProcess(const DeviceProcess&) = delete;
    ~DeviceProcess();

    /// The first line after the last one found that starts with `event`, waiting for it up to `seconds` of the
    /// device's clock, as its lines tell it.
    std::optional<Line> Next(std::string_view event, float seconds = 30) {
        return Next(
            event, [](const Line&) { return true; }, seconds);
    }
    /// The same, among the lines that also satisfy `wanted`.
    std::optional<Line> Next(std::string_view event, const std::function<bool(const Line&)>& wanted,
                             float seconds = 30);
    /// The first line of all that starts with `event`, wherever the search has got to.
    std::optional<Line> Any(std::string_view event, float seconds = 30);
    /// The number after `key=` in a line; 0 without one.
    static float Number(const Line& line, std::string_view key);
    /// Every line read so far.
    const std::vector<Line>& Lines() const { return lines; }
    void Kill(int signal = SIGKILL);

private:
    /// Real seconds without a line, after which the device counts as hung. In flight it speaks every second of its
    /// clock, and it gives up at the end of the time that it was given.
    static constexpr float SilenceSeconds = 120;

    bool ReadLine(float seconds);

    int pid = -1, output = -1;
    std::string pending;
    std::vector<Line> lines;
    std::size_t searched = 0;
};

} // namespace torvane
