// SPDX-License-Identifier: GPL-3.0-or-later
// A tour of every window that saves what each one shows, for comparing the look of the
// program before and after a change, or in another language: set VOLNETIKA_SCREENSHOT_DIR
// to a folder (and VOLNETIKA_SCREENSHOT_LANG to a language code, Russian without it) and run
//   volnetika_tests --gtest_filter='ScreenshotTour.*'
// then compare the two folders pixel by pixel. Without the variable the tour is skipped.

#include "platform/translations.h"
#include "support/window_fixture.h"
#include "support/window_tour.h"

#include <QDir>
#include <QLocale>

namespace {

class ScreenshotTour : public WindowTest {
protected:
    void SetUp() override
    {
        dir = qEnvironmentVariable("VOLNETIKA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            GTEST_SKIP() << "VOLNETIKA_SCREENSHOT_DIR is not set";
        QDir().mkpath(dir);
        const QString code = qEnvironmentVariable("VOLNETIKA_SCREENSHOT_LANG");
        if (!code.isEmpty()) {
            ASSERT_TRUE(language::install(code)) << code.toStdString();
            services.setDecimalSeparator(QLocale().decimalPoint().front());
            restartWindows();  // windows take their texts when they are made
        }
    }
    void TearDown() override
    {
        forms.reset();
        language::install(QStringLiteral("ru"));
    }
    QString dir;
};

TEST_F(ScreenshotTour, EveryWindowAndSlide)
{
    window_tour::Tour(*forms, services, *navigator, [this](QWidget& shown, const QString& step) {
        EXPECT_TRUE(shown.grab().save(dir + QLatin1Char('/') + step + QStringLiteral(".png"))) << step.toStdString();
    }).walk();
}

}  // namespace
