// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "fyl/DMutex.h"

namespace fyl {

void DMutex::Lock()
{
    m_mutex.lock();
}

void DMutex::Unlock()
{
    m_mutex.unlock();
}

bool DMutex::TryLock()
{
    return m_mutex.try_lock();
}

DMutexGuard::DMutexGuard(DMutex &mutex)
    : m_mutex(mutex)
{
    m_mutex.Lock();
}

DMutexGuard::~DMutexGuard()
{
    m_mutex.Unlock();
}

} // namespace fyl
