// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <type_traits>

// Makes a system call again for as long as a signal interrupts it before it has done anything.
template <class Call>
auto retried(Call call) {
    for (;;) {
        const auto result = call();
        bool failed = false;
        if constexpr (std::is_pointer_v<decltype(result)>) {
            failed = result == nullptr;
        } else {
            failed = result == -1;
        }
        if (!failed || errno != EINTR) return result;
    }
}
