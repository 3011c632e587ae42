#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that runs one pass of work each time that it is asked. What the pass touches belongs to the worker from
/// `Request` until `IsDone` answers true or `WaitUntilIdle` returns.
class MeshWorker {
public:
    explicit MeshWorker(std::function<void()> pass) : m_pass(std::move(pass)) {}
    /// Lets a pass that is running finish, and joins the thread.
    ~MeshWorker();

    void Request();
    /// No pass is requested or running.
    bool IsDone();
    void WaitUntilIdle();

private:
    void Run();
    bool IsIdle() const { return !needCalcMesh && !isDoingCalcMesh; }

    std::function<void()> m_pass;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool needCalcMesh = false;
    bool isDoingCalcMesh = false;
    bool isAppStillAlive = true;
    std::thread calcMeshThread{&MeshWorker::Run, this};
};
