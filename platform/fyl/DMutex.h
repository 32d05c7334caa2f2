#pragma once

#include "fyl/fyl_export.h"

#include <memory>

namespace fyl {

class DMutexPrivate;

class FYL_EXPORT DMutex
{
public:
    DMutex();
    ~DMutex();
    DMutex(const DMutex &) = delete;
    DMutex &operator=(const DMutex &) = delete;

    void Lock();
    void Unlock();
    bool TryLock();

private:
    const std::unique_ptr<DMutexPrivate> d;
};

// Holds a DMutex locked for the guard's lifetime.
class FYL_EXPORT DMutexGuard
{
public:
    explicit DMutexGuard(DMutex &mutex);
    ~DMutexGuard();
    DMutexGuard(const DMutexGuard &) = delete;
    DMutexGuard &operator=(const DMutexGuard &) = delete;

private:
    // Held by reference, so the mutex must outlive the guard.
    DMutex &m_mutex;
};

} // namespace fyl
