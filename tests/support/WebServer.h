#pragma once

#include <memory>
#include <string>

namespace torvane {

/// A web server on the loopback interface. A path that has not been given an answer is not found.
class WebServer {
public:
    struct Answer {
        std::string Body;
        int Status = 200;
        std::string RedirectTo;
        /// Never answers.
        bool Stall = false;
    };

    WebServer();
    ~WebServer();

    /// Such as "http://127.0.0.1:40123".
    std::string Address() const;
    void Serve(const std::string& path, Answer answer);
    int RequestCount(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace torvane
