#include "engine/tasks/TaskScheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

TaskScheduler::~TaskScheduler() {
    for (Entry& entry : entries) DestroyChain(entry.handle);
}

void TaskScheduler::DestroyChain(Task::Handle handle) {
    WaitState& wait = handle.promise().wait;
    if (wait.kind == WaitKind::Task && wait.child) DestroyChain(Task::Handle::from_address(wait.child.address()));
    handle.destroy();
}

template <typename IsDue>
bool TaskScheduler::Advance(Task::Handle handle, IsDue& isDue) {
    WaitState& wait = handle.promise().wait;
    if (wait.kind != WaitKind::Task) {
        if (!isDue(wait)) return false;
        handle.resume();
        return true;
    }
    Task::Handle child = Task::Handle::from_address(wait.child.address());
    Advance(child, isDue);
    if (!child.done()) return false;
    child.destroy();
    wait = {};
    handle.resume();
    return true;
}

void TaskScheduler::Start(Component* host, Task task) {
    if (task.IsDone()) return;
    entries.push_back({Ref<Component>(host), task.Release()});
}

bool TaskScheduler::HostAlive(const Entry& entry) { return entry.host && !entry.host->IsMarkedForDestroy(); }

template <typename IsDue>
void TaskScheduler::ResumeDue(IsDue isDue) {
    // Tasks that start or wait again during this step queue behind the waiting ones. The step
    // walks its own list, so a task destroyed at once meanwhile cannot shift a task into a second turn.
    std::deque<Entry> waiting;
    waiting.swap(entries);
    for (Entry& entry : waiting) {
        if (!HostAlive(entry)) {
            DestroyChain(entry.handle);
            continue;
        }
        if (Advance(entry.handle, isDue) && entry.handle.done()) {
            entry.handle.destroy();
            continue;
        }
        entries.push_back(entry);
    }
}

void TaskScheduler::ResumeFrameWaits() {
    uint64_t frame = Time::GetFrameCount();
    ResumeDue([frame](const WaitState& wait) {
        if (wait.sinceFrame >= frame) return false;
        switch (wait.kind) {
            case WaitKind::NextFrame:
                return true;
            // The tolerance absorbs float frame deltas that sum just short of the mark.
            case WaitKind::Seconds:
                return Time::GetTime() + 1e-5f >= wait.untilTime;
            case WaitKind::Until:
                return wait.condition();
            default:
                return false;
        }
    });
}

void TaskScheduler::ResumeEndOfFrameWaits() {
    ResumeDue([](const WaitState& wait) { return wait.kind == WaitKind::EndOfFrame; });
}

void TaskScheduler::DropTasksOfDeadHosts() {
    std::erase_if(entries, [](Entry& entry) {
        if (HostAlive(entry)) return false;
        DestroyChain(entry.handle);
        return true;
    });
}

}  // namespace Engine
