#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace Engine {

// One thread running queued transfers in order. Requests go back to the main
// thread through TakeFinished, so a request is never released on the worker.
class HttpWorker {
public:
    using Finished = std::pair<std::shared_ptr<HttpRequest>, HttpResult>;

    HttpWorker();
    // Cancels the transfer in flight and joins the thread; unfinished requests are dropped.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Enqueue(std::shared_ptr<HttpRequest> request);
    std::vector<Finished> TakeFinished();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<HttpRequest>> queue;
    std::vector<Finished> finished;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace Engine
