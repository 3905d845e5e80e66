/*
 * Serves fixed routes over loopback HTTP. The constructor binds, listens and starts the accept
 * thread, which gives each connection its own handler thread to read one request, record it and
 * answer. The routes are const and read without a lock; the mutex guards the recorded paths, and
 * the condition variable announces both new requests and the stop. The destructor ends the threads
 * before it closes the listener.
 */
#include "app/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

constexpr size_t MAX_REQUEST_BYTES = 16 * 1024;
// Also bounds how long the accept loop takes to notice a stop while no client connects.
constexpr int POLL_MS = 20;

// Binds to 127.0.0.1 on an ephemeral port; the port is written back.
int BindLoopback(int& port) {
    int socketId = socket(AF_INET, SOCK_STREAM, 0);
    if (socketId < 0) throw std::runtime_error("cannot open a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The zeroed address leaves the port at 0, which lets the system choose one; getsockname then
    // reads back which it was.
    if (bind(socketId, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The caller never receives the descriptor when this throws, so it is closed here.
        close(socketId);
        throw std::runtime_error("cannot bind to 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return socketId;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

void SendAll(int client, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // The client may hang up early (a capped body); no SIGPIPE for that.
        ssize_t count = send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return;
        // send may take only part of the data, so the next round continues after the bytes already
        // accepted.
        sent += static_cast<size_t>(count);
    }
}

// The path of "GET <path> HTTP/1.x", or empty when the request head is unreadable.
std::string ReadRequestPath(int client) {
    std::string head;
    char buffer[1024];
    // The whole head is searched each time because the blank line that ends it may be split
    // between two reads. The size limit stops a head that never ends.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < MAX_REQUEST_BYTES) {
        ssize_t count = recv(client, buffer, sizeof(buffer), 0);
        if (count <= 0) return "";
        head.append(buffer, static_cast<size_t>(count));
    }
    if (head.rfind("GET ", 0) != 0) return "";
    // Searching from 4 skips "GET ": in "GET /a HTTP/1.1" the next space is at 6, so two
    // characters, "/a", are taken.
    size_t end = head.find(' ', 4);
    return end == std::string::npos ? "" : head.substr(4, end - 4);
}

std::string ResponseHead(const HttpRoute& route) {
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) + "\r\n";
    head += "Content-Type: " + route.contentType + "\r\nConnection: close\r\n";
    if (route.sendLength) head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    for (const std::string& line : route.headers) head += line + "\r\n";
    return head + "\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, HttpRoute> routes) : routes(std::move(routes)) {
    listener = BindLoopback(port);
    if (listen(listener, 16) != 0) {
        close(listener);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    // Started last, once the listener is ready, because the thread uses it at once.
    acceptor = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so that a held response cannot test the flag, miss the notification
        // and then sleep for good.
        stopping = true;
    }
    changed.notify_all();
    // The acceptor goes first because it is the thread that adds to handlers; once it has ended,
    // the list can be walked without a lock.
    acceptor.join();
    for (std::thread& handler : handlers) handler.join();
    close(listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

int LocalHttpServer::RequestCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(requested.size());
}

std::vector<std::string> LocalHttpServer::RequestedPaths() const {
    std::lock_guard lock(mutex);
    return requested;
}

bool LocalHttpServer::WaitForRequests(int count) const {
    std::unique_lock lock(mutex);
    // The predicate is tested before waiting and after each wake, so requests that came earlier
    // count too.
    return changed.wait_for(lock, std::chrono::seconds(10),
                            [&] { return static_cast<int>(requested.size()) >= count; });
}

int LocalHttpServer::UnusedPort() {
    int port = 0;
    close(BindLoopback(port));
    return port;
}

void LocalHttpServer::AcceptLoop() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        // A timeout leads back to the test of stopping; waiting in accept alone would block until
        // a client came.
        if (poll(&waiting, 1, POLL_MS) <= 0) continue;
        int client = accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        // A client that connects and stays silent makes recv fail after 5 seconds, so its handler
        // ends and can be joined.
        timeval timeout{5, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        handlers.emplace_back([this, client] { Serve(client); });
    }
}

void LocalHttpServer::Serve(int client) {
    std::string path = ReadRequestPath(client);
    if (!path.empty()) {
        // Recorded before the answer is sent, so a client that has its response finds the request
        // already counted. Paths that get 404 are counted too.
        Record(path);
        Respond(client, path);
    }
    // Ends the sending side, which marks the end of a body sent without a length.
    shutdown(client, SHUT_WR);
    close(client);
}

void LocalHttpServer::Respond(int client, const std::string& path) {
    auto found = routes.find(path);
    HttpRoute route = found != routes.end() ? found->second : HttpRoute(404, "not found");
    SendAll(client, ResponseHead(route));
    if (route.hold) {
        std::unique_lock lock(mutex);
        // The handler thread stays here until the destructor sets stopping and wakes it.
        changed.wait(lock, [this] { return stopping.load(); });
        return;
    }
    SendAll(client, route.body);
}

void LocalHttpServer::Record(const std::string& path) {
    {
        std::lock_guard lock(mutex);
        requested.push_back(path);
    }
    // Notified after the lock is released, so a woken waiter can take the mutex straight away.
    changed.notify_all();
}
