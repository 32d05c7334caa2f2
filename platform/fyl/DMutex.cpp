#include "fyl/DMutex.h"

#include <mutex>

namespace fyl {

class DMutexPrivate
{
public:
    std::mutex m_mutex;
};

DMutex::DMutex()
    : d(std::make_unique<DMutexPrivate>())
{ }

DMutex::~DMutex() = default;

void DMutex::Lock()
{
    d->m_mutex.lock();
}

void DMutex::Unlock()
{
    d->m_mutex.unlock();
}

bool DMutex::TryLock()
{
    return d->m_mutex.try_lock();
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
