// SPDX-License-Identifier: GPL-3.0-or-later
// A tour of every window that saves what each one shows, for comparing the look of the
// program before and after a change: set VOLNETIKA_SCREENSHOT_DIR to a folder and run
//   volnetika_tests --gtest_filter='ScreenshotTour.*'
// then compare the two folders pixel by pixel. Without the variable the tour is skipped.

#include "app/main_window.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "journal/journal_window.h"
#include "journal/model/journal.h"
#include "labs/refraction_lab.h"
#include "labs/grating_lab.h"
#include "labs/gas_spectra_window.h"
#include "problems/problem_windows.h"
#include "problems/slide_tests_window.h"
#include "waves/wave_window.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"
#include "workbench/grating_calculator.h"
#include "workbench/workbench.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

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
    template <class W, class... Args>
    void shoot(const QString& name, Args&&... args)
    {
        W& window = forms->get<W>(std::forward<Args>(args)...);
        window.showInFront();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
    // Moves a window's slide bar as the pupil would drag it.
    template <class W>
    void moveSlideBar(int value)
    {
        named<ScrollBar>(forms->get<W>(), "slideBar").setValue(value);
    }
    QString dir;
};

TEST_F(ScreenshotTour, EveryWindowAndSlide)
{
    shoot<MainWindow>(QStringLiteral("main"));
    for (int slide = 1; slide <= 13; ++slide) {
        moveSlideBar<MainWindow>(slide);
        shoot<MainWindow>(QStringLiteral("main-slide%1").arg(slide, 2, 10, QLatin1Char('0')));
    }
    moveSlideBar<MainWindow>(0);
    shoot<Workbench>(QStringLiteral("workbench"));
    shoot<InstructionWindow>(QStringLiteral("instruction"));
    shoot<WaveOpticsProblems>(QStringLiteral("problems-wave-optics"));
    shoot<GasSpectraWindow>(QStringLiteral("gas-spectra"));
    shoot<GratingCalculator>(QStringLiteral("calculator"));
    shoot<ProgramHelpWindow>(QStringLiteral("program-help"));
    shoot<SlideTests>(QStringLiteral("slide-tests"));
    for (int test = 2; test <= 5; ++test) {
        moveSlideBar<SlideTests>(test);
        shoot<SlideTests>(QStringLiteral("slide-tests-%1").arg(test));
    }
    shoot<GratingLab>(QStringLiteral("grating-lab"));
    shoot<RefractionLab>(QStringLiteral("refraction-lab"));
    shoot<AboutWindow>(QStringLiteral("about"));
    shoot<RainbowWindow>(QStringLiteral("rainbow"));
    shoot<QuantumProblems>(QStringLiteral("problems-quantum"));
    shoot<RefractionProblems>(QStringLiteral("problems-refraction"));
    shoot<WaveWindow>(QStringLiteral("waves"));

    // The colour-code readout after a click on the yellow-green of the strip.
    moveSlideBar<MainWindow>(0);
    PictureWidget& strip = named<PictureWidget>(forms->get<MainWindow>(), "spectrumPicture");
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(250, 200));
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(280, 200));
    shoot<MainWindow>(QStringLiteral("main-colour-code"));

    // The laboratory instruction, one numbered line per row.
    buttonCaptioned(forms->get<InstructionWindow>(), QStringLiteral("Инструкция для выполнения лабораторных работ"))
        .click();
    shoot<InstructionWindow>(QStringLiteral("instruction-lines"));

    // The prism of Lab 4 after a whole sweep of the rainbow strip's colours.
    RefractionLab& lab = forms->get<RefractionLab>();
    named<Button>(lab, "prismButton").click();
    for (int frame = 0; frame < 348; ++frame)
        services.advance(0.03);
    shoot<RefractionLab>(QStringLiteral("refraction-lab-prism"));
    named<Button>(lab, "startButton").click();

    // The rainbow complete with the second sentence.
    buttonCaptioned(forms->get<RainbowWindow>(), QStringLiteral("Радуга 2")).click();
    for (int word = 1; word <= 7; ++word)
        services.advance(1.0);
    shoot<RainbowWindow>(QStringLiteral("rainbow-complete"));

    // The workbench cleared while its research scene ran, and the laboratory work No. 7.
    Workbench& bench = forms->get<Workbench>();
    named<Button>(bench, "clearButton").click();
    services.advance(0.1);
    shoot<Workbench>(QStringLiteral("workbench-cleared"));
    named<Button>(bench, "gasSpectraButton").click();
    shoot<GasSpectraWindow>(QStringLiteral("gas-spectra-lab"));

    // The teacher's journal after a lesson.
    using journal::Work;
    const journal::Result lesson[] = {
        {Work::WaveOptics, QStringLiteral("Иванов Иван"), 4, std::nullopt,
         QStringLiteral("Вариант 1. 1) 0.5 — верно; 2) 0 — неверно; 3) 1.33 — верно; 4) 600 — верно; "
                        "5) 2 — верно. Ошибок: 1")},
        {Work::WaveOptics, QStringLiteral("Петрова Анна"), 5, std::nullopt, QStringLiteral("Вариант 2. Ошибок: 0")},
        {Work::Lab6, QStringLiteral("Петрова Анна"), std::nullopt, true,
         QStringLiteral("d = 0.01 мм; k = 1; b = 27.3 мм; a = 500 мм; λ ученика = 0.546 мкм; λ программы = 0,546 мкм")},
        {Work::Lab4, QStringLiteral("Сидоров Пётр"), std::nullopt, std::nullopt,
         QStringLiteral("R = 50 мм; AE = 40 мм; CD = 27 мм; n = 1,48; Δn = 0,12")},
        {Work::SlideTests, QStringLiteral("Сидоров Пётр"), 3, std::nullopt, QStringLiteral("Ответов: 5; ошибок: 2")},
        {Work::GasMixture, QStringLiteral("Кузнецова Мария"), std::nullopt, false,
         QStringLiteral("Смесь: Na, H, He. Выбраны: H, Ne")},
    };
    for (const journal::Result& r : lesson)
        services.journal().record(r);
    navigator->showJournal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !forms->get<JournalWindow>(services).loading(); }, 20000));
    shoot<JournalWindow>(QStringLiteral("journal"), services);
}

}  // namespace
