/*
 * Run takes one request at a time off the queue, transfers it and files the result for
 * TakeFinished, until stopping is set. The mutex guards both containers.
 */
#include "engine/net/HttpWorker.h"

#include "engine/net/CurlTransfer.h"

namespace Engine {

HttpWorker::HttpWorker() {
    CurlTransfer::InitOnce();
    thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex);
        // Set under the lock, so the change cannot fall between the worker's check and its sleep
        // and leave join waiting forever.
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void HttpWorker::Enqueue(std::shared_ptr<HttpRequest> request) {
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(request));
    }
    wake.notify_one();
}

std::vector<HttpWorker::Finished> HttpWorker::TakeFinished() {
    std::lock_guard lock(mutex);
    return std::exchange(finished, {});
}

void HttpWorker::Run() {
    while (true) {
        std::shared_ptr<HttpRequest> request;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            request = std::move(queue.front());
            queue.pop_front();
        }
        // Runs unlocked so callers never wait for the network; stopping doubles as the cancel
        // flag.
        HttpResult result = CurlTransfer::Get(request->GetUrl(), request->GetMaxBytes(), stopping);
        std::lock_guard lock(mutex);
        finished.emplace_back(std::move(request), std::move(result));
    }
}

}  // namespace Engine
