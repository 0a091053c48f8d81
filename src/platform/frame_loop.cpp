// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_loop.h"

#include "platform/model/surface.h"
#include "platform/services.h"

#include <cmath>

FrameLoopStack::FrameLoopStack(Services& services) : services_(services)
{
    ticker_ = services_.makeTicker([this] { pump(); });
}

FrameLoopStack::~FrameLoopStack() = default;

void FrameLoopStack::start(std::unique_ptr<FrameLoop> loop)
{
    if (!loop)
        return;
    stack_.push_back(Entry{std::move(loop)});
    ticker_->stop();
    pump();
}

void FrameLoopStack::abandon()
{
    ticker_->stop();
    stack_.clear();
}

// Runs every step that is due, iteratively. Steps may start further loops of this
// stack; those are pushed and picked up by this same pass, never by recursion.
void FrameLoopStack::pump()
{
    if (pumping_)
        return;
    pumping_ = true;
    while (!stack_.empty()) {
        const std::size_t top = stack_.size() - 1;
        Entry& entry = stack_[top];
        if (entry.phase == Phase::Waiting) {
            const double remaining = entry.deadline - services_.monotonicSeconds();
            if (remaining > 0) {
                ticker_->start(remaining);
                break;
            }
            entry.phase = Phase::Check;
            if (Surface* surface = entry.loop->frameSurface())
                surface->beginFrame();
            entry.loop->afterWait();
            continue;
        }
        if (!entry.loop->keepRunning()) {
            std::unique_ptr<FrameLoop> ended = std::move(entry.loop);
            stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(top));
            if (Surface* surface = ended->frameSurface())
                surface->endFrame();  // the last erase
            ended->finished();
            continue;
        }
        entry.phase = Phase::Waiting;
        Surface* surface = entry.loop->frameSurface();
        entry.loop->draw();
        if (surface)
            surface->endFrame();
        if (top >= stack_.size())
            continue;  // the frame abandoned the stack
        const double wait = stack_[top].loop->waitSeconds();
        stack_[top].deadline = services_.monotonicSeconds() + (std::isfinite(wait) ? std::max(0.0, wait) : 0.0);
        if (top + 1 == stack_.size()) {
            // Always give the events of the wait their turn, even for a zero wait.
            ticker_->start(std::max(0.0, wait));
            break;
        }
        // The frame started a newer loop: that one runs now.
    }
    pumping_ = false;
}
