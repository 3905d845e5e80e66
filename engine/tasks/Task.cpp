#include "engine/tasks/Task.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
void SetWait(Task::Handle task, WaitKind kind, float untilTime = 0, std::function<bool()> condition = {}) {
    task.promise().wait = WaitState{kind, Time::GetFrameCount(), untilTime, std::move(condition), {}};
}
}  // namespace

void Task::promise_type::unhandled_exception() {
    // A failing task ends alone; the game goes on.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("task failed: ") + error.what());
    } catch (...) {
        Log::Error("task failed");
    }
    wait = {};
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Task::~Task() {
    if (handle) std::exchange(handle, {}).destroy();
}

void NextFrame::await_suspend(Task::Handle task) const { SetWait(task, WaitKind::NextFrame); }

void EndOfFrame::await_suspend(Task::Handle task) const { SetWait(task, WaitKind::EndOfFrame); }

void Seconds::await_suspend(Task::Handle task) const { SetWait(task, WaitKind::Seconds, Time::GetTime() + seconds); }

void TaskAwaiter::await_suspend(Task::Handle waiting) {
    SetWait(waiting, WaitKind::Task);
    waiting.promise().wait.child = task.Release();
}

void OperationAwaiter::await_suspend(Task::Handle task) const {
    const AsyncOperation* waited = &operation;
    SetWait(task, WaitKind::Until, 0, [waited] { return waited->IsDone(); });
}

void Until::Awaiter::await_suspend(Task::Handle task) const { SetWait(task, WaitKind::Until, 0, until.condition); }

}  // namespace Engine
