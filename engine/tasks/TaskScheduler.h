#pragma once

#include <deque>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Component;

// The suspended tasks of the world, each with its host. Resumed FIFO in the
// order they began to wait; a task whose host is gone ends silently.
class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    void Start(Component* host, Task task);
    // Frame step for next-frame, seconds and condition waits.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    void DropTasksOfDeadHosts();
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        Ref<Component> host;
        Task::Handle handle;
    };
    template <typename IsDue>
    void ResumeDue(IsDue isDue);
    // Resumes the task when due, or first the task it waits for; true when it moved on.
    template <typename IsDue>
    static bool Advance(Task::Handle handle, IsDue& isDue);
    static void DestroyChain(Task::Handle handle);
    static bool HostAlive(const Entry& entry);

    std::deque<Entry> entries;
};

}  // namespace Engine
