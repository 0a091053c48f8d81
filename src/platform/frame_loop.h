// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Animation loops without busy waits or nested event loops.
//
// A scene is written as "while running: draw, wait, erase". Here each scene is a
// FrameLoop object, and a FrameLoopStack (one per family of scenes, usually one per
// window) runs it from a timer: the events of the wait are simply the normal events
// of the program. A scene started while another of the same family waits pushes onto
// the stack and runs alone; the interrupted one stays in its wait. When the newest
// scene ends, the one below finishes its wait, runs its after-wait step and tests
// its flag again, so that clearing a shared flag ends them all, newest first, each
// completing its erase — exactly as nested loops would, but with a flat call stack.

#include <functional>
#include <memory>
#include <vector>

class Services;
class Surface;
class Ticker;

class FrameLoop {
public:
    virtual ~FrameLoop() = default;
    // Tested before every frame; false ends the loop.
    virtual bool keepRunning() = 0;
    // One frame up to its wait.
    virtual void draw() = 0;
    // The wait after this frame, in seconds (read right after draw).
    virtual double waitSeconds() = 0;
    // The step after the wait (usually the erase).
    virtual void afterWait() {}
    // What follows the loop once it has ended.
    virtual void finished() {}
    // The surface a frame draws on: each after-wait step and the frame that follows it are
    // drawn as one there, so a frame that repeats the one before costs nothing.
    virtual Surface* frameSurface() { return nullptr; }
};

// A FrameLoop built from functions, for scenes that need no class of their own.
struct FrameSteps final : FrameLoop {
    std::function<bool()> running;
    std::function<void()> frame;
    std::function<double()> wait;
    std::function<void()> erase;
    std::function<void()> done;
    Surface* surface = nullptr;

    bool keepRunning() override { return running && running(); }
    void draw() override { if (frame) frame(); }
    double waitSeconds() override { return wait ? wait() : 0.0; }
    void afterWait() override { if (erase) erase(); }
    void finished() override { if (done) done(); }
    Surface* frameSurface() override { return surface; }
};

class FrameLoopStack {
public:
    explicit FrameLoopStack(Services& services);
    ~FrameLoopStack();
    FrameLoopStack(const FrameLoopStack&) = delete;
    FrameLoopStack& operator=(const FrameLoopStack&) = delete;

    // Starts a loop: its first frame is drawn now, before this returns.
    void start(std::unique_ptr<FrameLoop> loop);
    // How many loops are running or interrupted.
    int depth() const { return static_cast<int>(stack_.size()); }
    bool running() const { return !stack_.empty(); }
    // The newest loop (the one that runs), or nullptr.
    const FrameLoop* top() const { return stack_.empty() ? nullptr : stack_.back().loop.get(); }
    // Ends every loop at once without running their remaining steps (window teardown).
    void abandon();

private:
    enum class Phase { Check, Waiting };
    struct Entry {
        std::unique_ptr<FrameLoop> loop;
        Phase phase = Phase::Check;
        double deadline = 0;
    };
    void pump();

    Services& services_;
    std::unique_ptr<Ticker> ticker_;
    std::vector<Entry> stack_;
    bool pumping_ = false;
};
