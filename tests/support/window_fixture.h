#pragma once
// A fixture with the fake services and a fresh window registry for each test.

#include "support/fake_services.h"
#include "platform/forms.h"

#include <gtest/gtest.h>
#include <memory>

class WindowTest : public ::testing::Test {
protected:
    WindowTest()
    {
        forms = std::make_unique<Forms>(services);
    }
    ~WindowTest() override { forms.reset(); }

    FakeServices services;
    std::unique_ptr<Forms> forms;
};
