// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/password_tries.h"

#include <algorithm>
#include <cmath>

double PasswordTries::waitLeft(double now) const { return std::max(0.0, nextTryAt_ - now); }

double PasswordTries::refused(double now)
{
    ++wrong_;
    // 2^(wrong - 1), reached without overflow however many tries there were.
    const double wait = std::min(kLongestWait, kFirstWait * std::exp2(std::min(wrong_ - 1, 30)));
    nextTryAt_ = now + wait;
    return wait;
}

void PasswordTries::passed()
{
    wrong_ = 0;
    nextTryAt_ = 0.0;
}
