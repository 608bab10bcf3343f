// SPDX-License-Identifier: MIT
// What a thread keeps from one search to the next, lent to the core by whoever runs the thread:
// made before its work starts and freed when it ends, so that its first use can neither fail
// midway nor leave the C library to register a destructor with no memory left.
#pragma once

#include <memory>

namespace tavelor {

// Holds what it lends until it goes, on the thread that made it.
using Pret = std::shared_ptr<void>;

namespace detail {
// A plain pointer: a thread_local with no destructor has nothing to register.
template <class T> T*& prete_au_fil() {
    thread_local T* prete = nullptr;
    return prete;
}
} // namespace detail

// Makes a T and lends it to this thread's du_fil<T>() while the Pret lives, which must then end
// on this thread.
template <class T> Pret preter_au_fil() {
    Pret pret(new T(), [avant = detail::prete_au_fil<T>()](void* t) {
        detail::prete_au_fil<T>() = avant;
        delete static_cast<T*>(t);
    });
    detail::prete_au_fil<T>() = static_cast<T*>(pret.get());
    return pret;
}

// The T lent to this thread; on a thread that was lent none (the window's, the tests'), one made
// at its first use and kept until the thread ends.
template <class T> T& du_fil() {
    if (T* prete = detail::prete_au_fil<T>()) {
        return *prete;
    }
    thread_local std::unique_ptr<T> propre;
    if (!propre) {
        propre = std::make_unique<T>();
    }
    return *propre;
}

} // namespace tavelor
