// The classes that a look-up by some key found last, kept per thread for look-ups asked over and
// over for a few keys (every record a calculation makes by class name). An answer stays good while
// no class registers (CRuntimeClass::RegistrationCount); after that every key is looked up anew.
#pragma once

#include <array>
#include <cstddef>

#include "platform/object.h"

// Keys compare with the probe a look-up is asked with (Key == Probe) and are made from it
// (Key{probe}); N answers are kept, the oldest making room. The key found last is looked at first.
template <class Key, std::size_t N>
class RecentClasses {
public:
    // The class remembered for the probe, else lookUp() remembered (when not null) and returned.
    template <class Probe, class LookUp>
    const CRuntimeClass* Find(const Probe& probe, LookUp lookUp) {
        const unsigned registrations = CRuntimeClass::RegistrationCount();
        const auto hit = [&](const Found& f) {
            return f.cls != nullptr && f.registrations == registrations && f.key == probe;
        };
        if (hit(m_found[m_last])) return m_found[m_last].cls;
        for (std::size_t i = 0; i < N; ++i) {
            if (hit(m_found[i])) {
                m_last = i;
                return m_found[i].cls;
            }
        }
        const CRuntimeClass* cls = lookUp();
        if (cls == nullptr) return nullptr;
        m_found[m_next] = {Key{probe}, cls, registrations};
        m_last = m_next;
        m_next = (m_next + 1) % N;
        return cls;
    }

private:
    struct Found {
        Key key{};
        const CRuntimeClass* cls = nullptr;
        unsigned registrations = 0;
    };
    std::array<Found, N> m_found{};
    std::size_t m_next = 0;
    std::size_t m_last = 0;
};
