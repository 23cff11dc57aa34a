#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace torvane {

/// One download over http or https, redirects included. It never blocks: poll it each frame. Destroying it cancels it.
///
///     WebRequest request(url, 5);
///     while (!request.Poll()) co_await WaitFrame();
class WebRequest {
public:
    enum class Status { Running, Succeeded, TimedOut, Failed };

    /// `timeout` is in seconds of the wall clock. A body longer than `maxBytes` fails the request.
    WebRequest(std::string_view url, float timeout, std::size_t maxBytes = 1 << 20);
    ~WebRequest();

    /// Advances the transfer; true once it is over.
    bool Poll();
    Status Result() const;
    /// Only an answer in the 200s succeeds.
    bool Succeeded() const { return Result() == Status::Succeeded; }
    const std::string& Body() const;
    const std::string& Error() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

} // namespace torvane
