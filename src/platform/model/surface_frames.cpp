// SPDX-License-Identifier: GPL-3.0-or-later
// The surface's kept drawing steps: drawn again at a new scale, and held for a frame.
#include "platform/model/surface.h"

#include <limits>

namespace {

// Drawing steps kept for a change of scale; an animation that never clears stops being
// recorded here (some 10 MB) and shows only its next frames after a change of scale.
constexpr std::size_t kMaxSteps = 100000;
// A revision the raster never reaches: no frame repeats a frame drawn out of turn.
constexpr unsigned long kNoRevision = std::numeric_limits<unsigned long>::max();

}  // namespace

bool Surface::State::operator==(const State& o) const
{
    // Exact, not fuzzy: a replay from a point a rounding error away may land on another pixel.
    return rect == o.rect && current.x() == o.current.x() && current.y() == o.current.y() &&
           penColour == o.penColour && penWidth == o.penWidth && fontSize == o.fontSize && bold == o.bold;
}

Surface::State Surface::liveState() const { return {rect_, current_, penColour_, penWidth_, fontSize_, font_.bold()}; }

void Surface::restoreState(const State& s)
{
    rect_ = s.rect;
    current_ = s.current;
    penColour_ = s.penColour;
    penWidth_ = s.penWidth;
    fontSize_ = s.fontSize;
    font_.setBold(s.bold);
    applyFont();
}

bool Surface::record(const Step& step)
{
    if (replaying_)
        return false;
    if (holding_)
        held_.push_back(step);
    if (stepsComplete_ && step.op != Step::Op::Clear) {
        if (steps_.size() >= kMaxSteps) {
            steps_.clear();
            steps_.shrink_to_fit();
            stepsComplete_ = false;
        } else {
            steps_.push_back(step);
        }
    }
    return holding_;
}

void Surface::apply(const Step& step)
{
    switch (step.op) {
    case Step::Op::UserRect: setUserRect(Rect{step.a, step.b, step.c, step.d}); break;
    case Step::Op::Pen: setPen(step.colour.value_or(penColour_), step.width); break;
    case Step::Op::MoveTo: moveTo(step.a, step.b); break;
    case Step::Op::FontSize: setFontPointSize(step.a); break;
    case Step::Op::FontBold: setFontBold(step.width != 0); break;
    case Step::Op::Line: drawLine(step.a, step.b, step.c, step.d, step.colour, step.box); break;
    case Step::Op::Point: drawPoint(step.a, step.b, step.colour); break;
    case Step::Op::Arc: drawArc(step.a, step.b, step.c, step.colour, step.start, step.end); break;
    case Step::Op::Text: drawText(step.text); break;
    case Step::Op::TextLine: drawTextLine(step.text); break;
    case Step::Op::Clear: paintCleared(); break;
    }
}

void Surface::replay(const State& from, const std::vector<Step>& steps)
{
    restoreState(from);
    replaying_ = true;
    for (const Step& step : steps)
        apply(step);
    replaying_ = false;
}

void Surface::beginFrame()
{
    drawHeldFrame();
    holding_ = true;
    heldFrom_ = liveState();
    held_.clear();
}

void Surface::endFrame()
{
    if (!holding_)
        return;
    holding_ = false;
    const bool repeats = held_ == lastFrame_ && heldFrom_ == lastFrameFrom_ && revision_ == lastFrameRevision_;
    if (!repeats) {
        const State live = liveState();
        replay(heldFrom_, held_);
        restoreState(live);
        std::swap(lastFrame_, held_);
        lastFrameFrom_ = heldFrom_;
    }
    held_.clear();
    lastFrameRevision_ = revision_;
}

void Surface::drawHeldFrame() const
{
    if (!holding_)
        return;
    // Logically the held steps are drawn already; a read or a change of the raster draws them
    // now. The surface itself is never const (a view keeps it mutable), only this access path.
    auto& self = const_cast<Surface&>(*this);
    self.holding_ = false;
    const State live = liveState();
    self.replay(heldFrom_, held_);
    self.restoreState(live);
    self.held_.clear();
    self.lastFrame_.clear();
    self.lastFrameRevision_ = kNoRevision;
}
