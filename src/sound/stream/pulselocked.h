// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/thread-mainloop.h>

// Holds a PulseAudio thread's lock for a scope.
class PulseLocked
{
public:
    explicit PulseLocked(pa_threaded_mainloop *mainLoop)
        : m_mainLoop(mainLoop)
    {
        pa_threaded_mainloop_lock(m_mainLoop);
    }
    ~PulseLocked() { pa_threaded_mainloop_unlock(m_mainLoop); }
    PulseLocked(const PulseLocked &) = delete;
    PulseLocked &operator=(const PulseLocked &) = delete;

private:
    pa_threaded_mainloop *m_mainLoop;
};
