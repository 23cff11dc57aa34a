/*
 * Runs an HTTP server on a thread of its own and answers GET requests from a table that can change
 * while it runs. Request handlers and callers share the answers and counts under one mutex. A
 * stalled request waits on a condition variable until the destructor wakes it.
 */
#include "support/WebServer.h"

#include <httplib.h>

#include <condition_variable>

namespace torvane {

struct WebServer::State {
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;

    std::mutex Mutex;
    std::condition_variable Closing;
    bool Closed = false;
    std::map<std::string, Answer> Answers;
    std::map<std::string, int> Counts;

    void Respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        ++Counts[request.path];
        // A copy, since the wait below gives up the mutex and `Serve` may replace the entry
        // meanwhile.
        const Answer answer = Answers.contains(request.path) ? Answers[request.path] : Answer{.Status = 404};
        if (answer.Stall) Closing.wait(lock, [this] { return Closed; });
        response.status = answer.Status;
        response.set_content(answer.Body, "text/plain");
        if (!answer.RedirectTo.empty()) response.set_redirect(answer.RedirectTo);
    }
};

WebServer::WebServer() : state(std::make_unique<State>()) {
    state->Server.Get(".*", std::bind_front(&State::Respond, state.get()));
    state->Server.set_keep_alive_max_count(1);
    state->Port = state->Server.bind_to_any_port("127.0.0.1");
    state->Thread = std::thread([this] { state->Server.listen_after_bind(); });
    while (!state->Server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        const std::lock_guard lock(state->Mutex);
        // Set before the server stops: a stalled handler would otherwise never return, and the
        // join would wait for it forever.
        state->Closed = true;
    }
    state->Closing.notify_all();
    state->Server.stop();
    state->Thread.join();
}

std::string WebServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(state->Port);
}

void WebServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(state->Mutex);
    state->Answers[path] = std::move(answer);
}

int WebServer::RequestCount(const std::string& path) const {
    const std::lock_guard lock(state->Mutex);
    // A path not requested so far gets an entry of 0, so even this lookup writes to the map.
    return state->Counts[path];
}

} // namespace torvane
