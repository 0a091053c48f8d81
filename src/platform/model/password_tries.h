// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait between tries of a password: none before the first wrong one, then 1 s, 2 s, 4 s …
// doubling with every wrong try up to five minutes, so that a pupil who guesses gets a few tries
// a lesson, while a teacher who mistyped waits a moment. The count lasts the run (closing and
// opening the prompt again does not reset it); a right password does.

class PasswordTries {
public:
    static constexpr double kFirstWait = 1.0;   // seconds
    static constexpr double kLongestWait = 300.0;

    // Seconds left before a try is taken, on the monotonic clock `now`.
    double waitLeft(double now) const;
    // Counts a wrong try made at `now`; the wait before the next one, seconds.
    double refused(double now);
    void passed();
    int wrongTries() const { return wrong_; }

private:
    int wrong_ = 0;
    double nextTryAt_ = 0.0;
};
