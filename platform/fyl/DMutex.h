// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "fyl/fyl_export.h"

#include <mutex>

namespace fyl {

class FYL_EXPORT DMutex
{
public:
    DMutex() = default;
    DMutex(const DMutex &) = delete;
    DMutex &operator=(const DMutex &) = delete;

    void Lock();
    void Unlock();
    bool TryLock();

private:
    std::mutex m_mutex;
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
    DMutex &m_mutex;
};

} // namespace fyl
