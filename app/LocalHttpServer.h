#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct HttpRoute {
    HttpRoute(int status = 200, std::string body = "", std::string contentType = "text/plain")
        : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

    int status;
    std::string body;
    std::string contentType;
    // Extra header lines, e.g. "Location: /other".
    std::vector<std::string> headers;
    // Without a length the body ends when the connection closes.
    bool sendLength = true;
    // Sends the headers, then keeps the connection open without a body until the server stops.
    bool hold = false;
};

// A small HTTP server on 127.0.0.1 with an ephemeral port, one request per
// connection, serving GET requests from a fixed map of paths (query included);
// other paths get 404. The tour serves its sample pictures with it, the tests
// whatever a case needs.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<std::string, HttpRoute> routes);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return port; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    // Requests read so far, and their paths in arrival order.
    int RequestCount() const;
    std::vector<std::string> RequestedPaths() const;
    // Blocks until this many requests were read; false when they have not come within 10 s.
    bool WaitForRequests(int count) const;
    // A port on 127.0.0.1 that nothing listens on.
    static int UnusedPort();

private:
    void AcceptLoop();
    void Serve(int client);
    void Respond(int client, const std::string& path);
    void Record(const std::string& path);

    const std::map<std::string, HttpRoute> routes;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::string> requested;
    std::vector<std::thread> handlers;
    std::thread acceptor;
};
