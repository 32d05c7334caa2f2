// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "fyl/fyl_export.h"

#include <memory>

namespace fyl {

class DMutexPrivate;

/** A non-recursive mutex. */
class FYL_EXPORT DMutex
{
public:
    DMutex();
    ~DMutex();
    DMutex(const DMutex &) = delete;
    DMutex &operator=(const DMutex &) = delete;

    /** Waits until the mutex is free and takes it. */
    void Lock();
    /** Frees the mutex, which the calling thread holds. */
    void Unlock();
    /** Takes the mutex if it is free; returns whether it did, without waiting. */
    bool TryLock();

private:
    const std::unique_ptr<DMutexPrivate> d;
};

/** Holds a DMutex locked for the guard's lifetime. */
class FYL_EXPORT DMutexGuard
{
public:
    /** Locks mutex until the guard is destroyed. */
    explicit DMutexGuard(DMutex &mutex);
    ~DMutexGuard();
    DMutexGuard(const DMutexGuard &) = delete;
    DMutexGuard &operator=(const DMutexGuard &) = delete;

private:
    DMutex &m_mutex;
};

} // namespace fyl
