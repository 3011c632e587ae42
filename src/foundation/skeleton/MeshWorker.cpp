/*
 * Hands work to one thread through flags under a single mutex, with one condition variable to wake
 * both the thread and those who wait for it.
 */
#include "foundation/skeleton/MeshWorker.h"

MeshWorker::~MeshWorker() {
    {
        const std::scoped_lock lock(m_mutex);
        isAppStillAlive = false;
    }
    m_changed.notify_all();
    calcMeshThread.join();
}

void MeshWorker::Request() {
    const std::scoped_lock lock(m_mutex);
    needCalcMesh = true;
    m_changed.notify_all();
}

bool MeshWorker::IsDone() {
    const std::scoped_lock lock(m_mutex);
    return IsIdle();
}

void MeshWorker::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return IsIdle(); });
}

void MeshWorker::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return needCalcMesh || !isAppStillAlive; });
        if (!isAppStillAlive) return;
        needCalcMesh = false;
        // Set under the same lock that clears the request, so no caller sees the worker idle
        // between the two.
        isDoingCalcMesh = true;
        lock.unlock();
        m_pass();
        lock.lock();
        isDoingCalcMesh = false;
        m_changed.notify_all();
    }
}
