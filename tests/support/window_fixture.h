// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture with the fake services and a fresh window registry for each test.

#include "app/app_navigator.h"
#include "support/fake_services.h"
#include "platform/window_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

// Runs the calls the windows queued while handling an event, as the event loop does right
// after it: a press that opens a dialog only queues it, so that the press returns at once.
inline void runQueuedCalls() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

class WindowTest : public ::testing::Test {
protected:
    WindowTest()
    {
        restartWindows();
    }
    ~WindowTest() override { forms.reset(); }

    // A fresh registry, as at a new start of the program.
    void restartWindows()
    {
        forms.reset();
        forms = std::make_unique<WindowRegistry>(services);
        navigator = std::make_unique<AppNavigator>(*forms, services);
    }

    FakeServices services;
    std::unique_ptr<WindowRegistry> forms;
    std::unique_ptr<AppNavigator> navigator;
};
