#include "remote/Lan.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <utility>

namespace torvane {

namespace {

/// In a new namespace the loopback interface is down, and comes up with 127.0.0.0/8.
bool RaiseLoopback() {
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    const bool raised = ioctl(control, SIOCGIFFLAGS, &request) == 0 && (request.ifr_flags |= IFF_UP) &&
                        ioctl(control, SIOCSIFFLAGS, &request) == 0;
    close(control);
    return raised;
}

} // namespace

PrivateNetwork::PrivateNetwork() {
    if (unshare(CLONE_NEWNET) == 0 && RaiseLoopback()) return;
    lock =
        open((std::filesystem::temp_directory_path() / "torvane-lan.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) throw std::runtime_error("no lock on the local network");
}

PrivateNetwork::~PrivateNetwork() {
    if (lock >= 0) close(lock);
}

Flood::Flood(int senders, std::vector<std::uint16_t> ports, int perSecond)
    : thread(&Flood::Run, this, senders, std::move(ports), perSecond) {}

Flood::~Flood() {
    stop = true;
    thread.join();
}

void Flood::Run(int senders, std::vector<std::uint16_t> ports, int perSecond) {
    std::vector<int> sockets;
    for (int i = 0; i < senders; ++i) {
        const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0x7f000002 + i)}};
        if (bind(descriptor, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0) sockets.push_back(descriptor);
        else close(descriptor);
    }
    std::minstd_rand random(7);
    char bytes[512];
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // In bursts of a millisecond's share, so that the rate holds whatever the scheduler does.
    for (long long due = 0; !stop && !sockets.empty();) {
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        for (due = static_cast<long long>(elapsed * perSecond); sent < due; ++sent) {
            const std::size_t size = 1 + random() % sizeof bytes;
            for (std::size_t b = 0; b < size; ++b) bytes[b] = char(random());
            const sockaddr_in target{.sin_family = AF_INET,
                                     .sin_port = htons(ports[std::size_t(sent) % ports.size()]),
                                     .sin_addr = {htonl(INADDR_LOOPBACK)}};
            sendto(sockets[std::size_t(sent) % sockets.size()], bytes, size, 0,
                   reinterpret_cast<const sockaddr*>(&target), sizeof target);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const int descriptor : sockets) close(descriptor);
}

DeviceProcess::DeviceProcess(const std::vector<std::string>& options) {
    std::vector<std::string> arguments{SORTIE_PROGRAM, "pair"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output = ends[0];
    if (failed) throw std::runtime_error("the test pilot does not start");
}

DeviceProcess::~DeviceProcess() {
    Kill();
    close(output);
}

void DeviceProcess::Kill(int signal) {
    if (pid <= 0) return;
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

bool DeviceProcess::ReadLine(float seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    while (true) {
        if (const std::size_t end = pending.find('\n'); end != std::string::npos) {
            const std::string text = pending.substr(0, end);
            pending.erase(0, end + 1);
            std::size_t parsed = 0;
            Line line;
            try {
                line.At = std::stof(text, &parsed);
            } catch (const std::logic_error&) {
                continue; // Not an event: something that the game logged.
            }
            line.Text = text.substr(text.find_first_not_of(' ', parsed));
            lines.push_back(line);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd waiting{output, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) return false;
        char buffer[4096];
        const ssize_t size = read(output, buffer, sizeof buffer);
        if (size <= 0) return false;
        pending.append(buffer, size);
    }
}

std::optional<DeviceProcess::Line> DeviceProcess::Next(std::string_view event,
                                                       const std::function<bool(const Line&)>& wanted, float seconds) {
    // In the device's own clock, which a busy machine slows as much as the device: from the last line it has said.
    while (ReadLine(0)) {
    }
    const float deadline = (lines.empty() ? 0 : lines.back().At) + seconds;
    while (true) {
        for (; searched < lines.size(); ++searched) {
            if (lines[searched].At > deadline) return {};
            if (lines[searched].Text.starts_with(event) && wanted(lines[searched])) return lines[searched++];
        }
        if (!ReadLine(SilenceSeconds)) return {};
    }
}

std::optional<DeviceProcess::Line> DeviceProcess::Any(std::string_view event, float seconds) {
    const std::size_t resume = std::exchange(searched, 0);
    auto found = Next(event, seconds);
    searched = resume;
    return found;
}

float DeviceProcess::Number(const Line& line, std::string_view key) {
    const std::size_t start = line.Text.find(" " + std::string(key) + '=');
    return start == std::string::npos ? 0 : std::strtof(line.Text.c_str() + start + key.size() + 2, nullptr);
}

} // namespace torvane
