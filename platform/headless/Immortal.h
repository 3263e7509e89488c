// Process-wide platform state that outlives every static object of every
// module, so that destructors running at exit may still call the platform.
#pragma once

#include <new>
#include <type_traits>

namespace orv {

// Constructed on first use, never destroyed; whatever it holds stays
// reachable until the process ends.
template <typename T>
T& Immortal() {
    alignas(T) static unsigned char storage[sizeof(T)];
    static T* instance = new (storage) T();
    return *instance;
}

} // namespace orv
