// A tour of every window that saves what each one shows, for comparing the look of the
// program before and after a change: set VOLNETIKA_SCREENSHOT_DIR to a folder and run
//   volnetika_tests --gtest_filter='ScreenshotTour.*'
// then compare the two folders pixel by pixel. Without the variable the tour is skipped.

#include "app/main_window.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "labs/refraction_lab.h"
#include "labs/grating_lab.h"
#include "labs/gas_spectra_window.h"
#include "problems/problem_windows.h"
#include "problems/slide_tests_window.h"
#include "support/window_fixture.h"
#include "workbench/grating_calculator.h"
#include "workbench/workbench.h"

#include <QCoreApplication>
#include <QDir>

namespace {

class ScreenshotTour : public WindowTest {
protected:
    void SetUp() override
    {
        dir = qEnvironmentVariable("VOLNETIKA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            GTEST_SKIP() << "VOLNETIKA_SCREENSHOT_DIR is not set";
        QDir().mkpath(dir);
    }
    template <class W>
    void shoot(const QString& name)
    {
        W& window = forms->get<W>();
        window.Show();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
    QString dir;
};

TEST_F(ScreenshotTour, EveryWindowAndSlide)
{
    shoot<Form3>(QStringLiteral("main"));
    for (int slide = 1; slide <= 13; ++slide) {
        forms->get<Form3>().HScroll1->setValue(slide);
        shoot<Form3>(QStringLiteral("main-slide%1").arg(slide, 2, 10, QLatin1Char('0')));
    }
    forms->get<Form3>().HScroll1->setValue(0);
    shoot<Workbench>(QStringLiteral("workbench"));
    shoot<Form2>(QStringLiteral("instruction"));
    shoot<Form4>(QStringLiteral("problems-wave-optics"));
    shoot<GasSpectraWindow>(QStringLiteral("gas-spectra"));
    shoot<GratingCalculator>(QStringLiteral("calculator"));
    shoot<Form7>(QStringLiteral("program-help"));
    shoot<Form8>(QStringLiteral("slide-tests"));
    for (int test = 2; test <= 5; ++test) {
        forms->get<Form8>().HScroll1->setValue(test);
        shoot<Form8>(QStringLiteral("slide-tests-%1").arg(test));
    }
    shoot<GratingLab>(QStringLiteral("grating-lab"));
    shoot<RefractionLab>(QStringLiteral("refraction-lab"));
    shoot<Form11>(QStringLiteral("about"));
    shoot<Form12>(QStringLiteral("rainbow"));
    shoot<Form13>(QStringLiteral("problems-quantum"));
    shoot<Form14>(QStringLiteral("problems-refraction"));
}

}  // namespace
