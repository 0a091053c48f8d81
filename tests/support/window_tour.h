// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tour of every window and dialog in the states a lesson shows: each slide, the test
// slides, the labs before and after a run, the colour-code readout, the rainbow complete,
// the journal after a lesson, the teacher's password and the server login. The screenshot
// tour saves what each step shows; the language tests read its texts.

#include "app/main_window.h"
#include "app/teacher_password_dialog.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "journal/journal_window.h"
#include "journal/model/journal.h"
#include "journal/server_login_dialog.h"
#include "labs/gas_spectra_window.h"
#include "labs/grating_lab.h"
#include "labs/refraction_lab.h"
#include "platform/model/password_tries.h"
#include "problems/problem_windows.h"
#include "problems/slide_tests_window.h"
#include "support/controls_by_name.h"
#include "support/fake_services.h"
#include "waves/wave_window.h"
#include "workbench/grating_calculator.h"
#include "workbench/workbench.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace window_tour {

// Called at every step with the window or dialog shown and a name for the step.
using Seen = std::function<void(QWidget& shown, const QString& step)>;

class Tour {
public:
    Tour(WindowRegistry& forms, FakeServices& services, AppNavigator& navigator, Seen seen)
        : forms_(forms), services_(services), navigator_(navigator), seen_(std::move(seen))
    {
    }

    void walk()
    {
        windows();
        states();
        journal();
        dialogs();
    }

private:
    template <class W, class... Args>
    void show(const QString& step, Args&&... args)
    {
        W& window = forms_.get<W>(std::forward<Args>(args)...);
        window.showInFront();
        settle();
        seen_(window, step);
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Moves a window's slide bar as the pupil would drag it.
    template <class W>
    void moveSlideBar(int value)
    {
        named<ScrollBar>(forms_.get<W>(), "slideBar").setValue(value);
    }

    void windows()
    {
        show<MainWindow>(QStringLiteral("main"));
        for (int slide = 1; slide <= 13; ++slide) {
            moveSlideBar<MainWindow>(slide);
            show<MainWindow>(QStringLiteral("main-slide%1").arg(slide, 2, 10, QLatin1Char('0')));
        }
        moveSlideBar<MainWindow>(0);
        show<Workbench>(QStringLiteral("workbench"));
        show<InstructionWindow>(QStringLiteral("instruction"));
        show<WaveOpticsProblems>(QStringLiteral("problems-wave-optics"));
        show<GasSpectraWindow>(QStringLiteral("gas-spectra"));
        show<GratingCalculator>(QStringLiteral("calculator"));
        show<ProgramHelpWindow>(QStringLiteral("program-help"));
        show<SlideTests>(QStringLiteral("slide-tests"));
        for (int test = 2; test <= 5; ++test) {
            moveSlideBar<SlideTests>(test);
            show<SlideTests>(QStringLiteral("slide-tests-%1").arg(test));
        }
        show<GratingLab>(QStringLiteral("grating-lab"));
        show<RefractionLab>(QStringLiteral("refraction-lab"));
        show<AboutWindow>(QStringLiteral("about"));
        show<RainbowWindow>(QStringLiteral("rainbow"));
        show<QuantumProblems>(QStringLiteral("problems-quantum"));
        show<RefractionProblems>(QStringLiteral("problems-refraction"));
        show<WaveWindow>(QStringLiteral("waves"));
    }

    void states()
    {
        // The colour-code readout after a click on the yellow-green of the strip.
        moveSlideBar<MainWindow>(0);
        PictureWidget& strip = named<PictureWidget>(forms_.get<MainWindow>(), "spectrumPicture");
        QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(250, 200));
        QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(280, 200));
        show<MainWindow>(QStringLiteral("main-colour-code"));

        // The laboratory instruction, one numbered line per row.
        named<Button>(forms_.get<InstructionWindow>(), "instructionButton").click();
        show<InstructionWindow>(QStringLiteral("instruction-lines"));

        // The construction of Lab 4, then its prism after a whole sweep of the strip's colours.
        RefractionLab& lab = forms_.get<RefractionLab>();
        named<Button>(lab, "startButton").click();
        show<RefractionLab>(QStringLiteral("refraction-lab-construction"));
        named<Button>(lab, "prismButton").click();
        for (int frame = 0; frame < 348; ++frame)
            services_.advance(0.03);
        show<RefractionLab>(QStringLiteral("refraction-lab-prism"));
        named<Button>(lab, "startButton").click();

        // Lab 6 checked, with its white scale and its questions.
        navigator_.openGratingLab({0.01, 27.3, 500.0, 1.0});
        GratingLab& grating = forms_.get<GratingLab>();
        named<Button>(grating, "scaleButton").click();
        named<Button>(grating, "startButton").click();
        show<GratingLab>(QStringLiteral("grating-lab-checked"));
        named<Button>(grating, "questionsButton").click();
        show<GratingLab>(QStringLiteral("grating-lab-questions"));

        // The rainbow complete with the second sentence.
        named<Button>(forms_.get<RainbowWindow>(), "secondSentenceButton").click();
        for (int word = 1; word <= 7; ++word)
            services_.advance(1.0);
        show<RainbowWindow>(QStringLiteral("rainbow-complete"));

        // The workbench cleared while its research scene ran, and the laboratory work No. 7
        // after a line was clicked.
        Workbench& bench = forms_.get<Workbench>();
        named<Button>(bench, "clearButton").click();
        services_.advance(0.1);
        show<Workbench>(QStringLiteral("workbench-cleared"));
        named<Button>(bench, "gasSpectraButton").click();
        GasSpectraWindow& gases = forms_.get<GasSpectraWindow>();
        named<Button>(gases, "startButton").click();
        emit named<PictureWidget>(gases, "spectrumPicture").pressed(Qt::LeftButton, QPointF(589.6, -150));
        show<GasSpectraWindow>(QStringLiteral("gas-spectra-lab"));
    }

    // The teacher's journal after a lesson.
    void journal()
    {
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
            services_.journal().record(r);
        navigator_.showJournal();
        if (!QTest::qWaitFor([this] { return !forms_.get<JournalWindow>(services_).loading(); }, 20000))
            ADD_FAILURE() << "the journal was still being read";
        show<JournalWindow>(QStringLiteral("journal"), services_);
    }

    // The teacher's password after a wrong try, and the teacher's login on a journal server.
    void dialogs()
    {
        PasswordTries tries;
        TeacherPasswordDialog password(
            services_, tries, [](const QString&) { return journal::Unlock::WrongPassword; }, nullptr);
        password.show();
        password.findChild<QLineEdit*>(QStringLiteral("passwordField"))->insert(QStringLiteral("x"));
        QTest::keyClick(password.findChild<QLineEdit*>(QStringLiteral("passwordField")), Qt::Key_Return);
        settle();
        seen_(password, QStringLiteral("teacher-password"));

        journal::ServerAddress server;
        server.host = QStringLiteral("10.0.0.5");
        server.database = QStringLiteral("j1");
        ServerLoginDialog login(server.name(), nullptr);
        login.show();
        settle();
        seen_(login, QStringLiteral("server-login"));
    }

    WindowRegistry& forms_;
    FakeServices& services_;
    AppNavigator& navigator_;
    Seen seen_;
};

}  // namespace window_tour
