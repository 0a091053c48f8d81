// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_services.h"
#include "platform/frame_loop.h"
#include "platform/model/surface.h"

#include <gtest/gtest.h>

namespace {

// A scene as the windows write them: draws while a shared flag is set, logs every step.
std::unique_ptr<FrameSteps> scene(const char* name, bool& running, std::vector<std::string>& log)
{
    auto s = std::make_unique<FrameSteps>();
    s->running = [&running] { return running; };
    s->frame = [&log, name] { log.push_back(std::string("draw ") + name); };
    s->wait = [] { return 0.004; };
    s->erase = [&log, name] { log.push_back(std::string("erase ") + name); };
    s->done = [&log, name] { log.push_back(std::string("end ") + name); };
    return s;
}

}  // namespace

TEST(FrameLoop, DrawsFirstFrameAtOnceThenOneFramePerWait)
{
    FakeServices services;
    FrameLoopStack stack(services);
    bool running = true;
    std::vector<std::string> log;
    stack.start(scene("A", running, log));
    EXPECT_EQ(log, (std::vector<std::string>{"draw A"}));
    services.advance(0.001);  // the wait is not over yet
    EXPECT_EQ(log.size(), 1u);
    services.advance(0.004);
    EXPECT_EQ(log, (std::vector<std::string>{"draw A", "erase A", "draw A"}));
    running = false;
    services.advance(0.01);
    EXPECT_EQ(log.back(), "end A");
    EXPECT_FALSE(stack.running());
    EXPECT_EQ(services.armedTickers(), 0);  // nothing ticks when nothing moves
}

TEST(FrameLoop, InterruptedLoopsFinishNewestFirst)
{
    FakeServices services;
    FrameLoopStack stack(services);
    bool running = true;
    std::vector<std::string> log;
    stack.start(scene("A", running, log));
    stack.start(scene("B", running, log));  // started during A's wait
    stack.start(scene("C", running, log));
    EXPECT_EQ(stack.depth(), 3);
    log.clear();
    services.advance(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"erase C", "draw C"}));  // only the newest runs
    log.clear();
    running = false;
    services.advance(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"erase C", "end C", "erase B", "end B", "erase A", "end A"}));
    EXPECT_EQ(stack.depth(), 0);
}

TEST(FrameLoop, OuterLoopResumesWhenInnerEndsOnItsOwn)
{
    FakeServices services;
    FrameLoopStack stack(services);
    bool outer = true;
    bool inner = true;
    std::vector<std::string> log;
    stack.start(scene("A", outer, log));
    stack.start(scene("B", inner, log));
    inner = false;
    log.clear();
    services.advance(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"erase B", "end B", "erase A", "draw A"}));
    EXPECT_EQ(stack.depth(), 1);
}

TEST(FrameLoop, TenThousandStartsKeepTheCallStackFlat)
{
    FakeServices services;
    FrameLoopStack stack(services);
    bool running = true;
    std::vector<std::string> log;
    for (int i = 0; i < 10000; ++i)
        stack.start(scene("S", running, log));
    EXPECT_EQ(stack.depth(), 10000);
    running = false;
    services.advance(0.01);  // unwinds iteratively: a recursive unwind would overflow here under ASan
    EXPECT_EQ(stack.depth(), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end S"), 10000);
}

TEST(FrameLoop, ASteadySceneStopsChangingItsSurfaceAndItsLastEraseIsDrawn)
{
    FakeServices services;
    FrameLoopStack stack(services);
    Surface surface(QSize(40, 40), kWhite);
    const QImage blank = surface.image().copy();
    int changes = 0;
    surface.changed = [&changes] { ++changes; };
    bool running = true;
    int x = 10;  // where the frame's line stands; the erase takes the last frame's line away
    int drawnAt = 10;
    auto loop = std::make_unique<FrameSteps>();
    loop->running = [&running] { return running; };
    loop->frame = [&] { surface.drawLine(drawnAt = x, 0, x, 39, kBlack); };
    loop->wait = [] { return 0.004; };
    loop->erase = [&] { surface.drawLine(drawnAt, 0, drawnAt, 39, kWhite); };
    loop->surface = &surface;
    stack.start(std::move(loop));
    services.advance(0.01);
    changes = 0;
    services.advance(0.02);  // five frames like the one before
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(surface.colourAt(10, 20), kBlack);
    x = 20;  // the scene moves: the erase and the new frame are drawn
    services.advance(0.004);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(surface.colourAt(10, 20), kWhite);
    EXPECT_EQ(surface.colourAt(20, 20), kBlack);
    running = false;
    services.advance(0.004);
    EXPECT_EQ(surface.image(), blank);
}
