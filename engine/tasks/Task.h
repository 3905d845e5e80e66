#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Until, Task };

// What a suspended task waits for; written by the awaiter it suspended on.
struct WaitState {
    WaitKind kind = WaitKind::None;
    uint64_t sinceFrame = 0;
    float untilTime = 0;
    std::function<bool()> condition;
    // For WaitKind::Task: the awaited task, owned by the waiting one.
    std::coroutine_handle<> child;
};

// A stepwise task: a coroutine that runs synchronously up to its first wait
// and is then resumed by the frame runner on its host component.
class Task {
public:
    struct promise_type {
        WaitState wait;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle(handle) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool IsDone() const { return !handle || handle.done(); }
    Handle Release() { return std::exchange(handle, {}); }

private:
    Handle handle;
};

// Awaitables. Each resumes on a later frame, except EndOfFrame: awaited before
// the frame ends, it resumes at the end of that same frame.
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}
};

struct EndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}
};

struct Seconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}
};

// Awaited by name: GCC 12 destroys an awaited temporary twice when it holds a
// capturing lambda, so `co_await Until{...}` does not compile; write
// `Until ready{...}; co_await ready;`.
struct Until {
    struct Awaiter {
        const Until& until;
        bool await_ready() const { return until.condition(); }
        void await_suspend(Task::Handle task) const;
        void await_resume() const {}
    };

    Awaiter operator co_await() const& { return {*this}; }
    Awaiter operator co_await() const&& = delete;

    std::function<bool()> condition;
};

// co_await on a task runs it to its first wait, then waits until it has ended.
struct TaskAwaiter {
    Task task;
    bool await_ready() const { return task.IsDone(); }
    void await_suspend(Task::Handle waiting);
    void await_resume() const {}
};

inline TaskAwaiter operator co_await(Task&& task) { return TaskAwaiter{std::move(task)}; }

// Base of every asynchronous operation a task can co_await.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
};

// Holds only a reference, so it is safe to destroy more than once (see Until).
struct OperationAwaiter {
    const AsyncOperation& operation;
    bool await_ready() const { return operation.IsDone(); }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}
};

inline OperationAwaiter operator co_await(const AsyncOperation& operation) { return {operation}; }

}  // namespace Engine
