// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench as a lesson uses it, for the start-up benchmark's memory figures: the
// program's window registry opens the workbench (its research scene runs at once), then
// runs the interference and diffraction scenes with the wavelength swept, the spectrum pass,
// picks and a clear, each shown on screen, and ends. The benchmark compares its peak memory
// with an empty window of the workbench's size (volnetika_empty_window --workbench).
// With --labs it then runs the laboratory scenes the workbench opens too: the gas display
// with every gas for a few passes, Lab 6 with its scale and spectrum, Lab 4's prism.
#include "app/app_navigator.h"
#include "platform/window_registry.h"
#include "app/program_services.h"
#include "labs/gas_spectra_window.h"
#include "labs/grating_lab.h"
#include "labs/refraction_lab.h"
#include "workbench/workbench.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#if VOLNETIKA_HAVE_MALLOPT
#include <malloc.h>
#endif

namespace {

// Lets the events run (frames, paints) for a while.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class T>
T& named(QWidget& window, const char* name)
{
    return *window.findChild<T*>(QString::fromLatin1(name));
}

// The laboratory scenes, each shown and run for a while, then hidden.
void runLabs(WindowRegistry& forms, Navigator& navigator)
{
    navigator.openGasSpectra(GasSpectraMode::Laboratory);
    auto& gases = forms.get<GasSpectraWindow>();
    for (const char* gas : {"hydrogenBox", "heliumBox", "sodiumBox", "neonBox", "mercuryBox", "argonBox",
                            "calciumBox", "magnesiumBox", "kryptonBox"})
        named<CheckBox>(gases, gas).setChecked(true);
    named<Button>(gases, "startButton").click();
    runFor(300);
    named<Button>(gases, "startButton").click();
    runFor(50);
    gases.hide();

    navigator.openGratingLab(navigator.workbenchReadings());
    auto& grating = forms.get<GratingLab>();
    for (double nm = 400; nm <= 750; nm += 50)
        emit named<PictureWidget>(grating, "spectrumPicture").pressed(Qt::LeftButton, QPointF(nm, -150));
    runFor(100);
    grating.hide();

    navigator.openRefractionLab({});
    auto& refraction = forms.get<RefractionLab>();
    named<Button>(refraction, "prismButton").click();
    runFor(500);
    named<Button>(refraction, "startButton").click();
    runFor(50);
    refraction.hide();
}

}  // namespace

int main(int argc, char* argv[])
{
#if VOLNETIKA_HAVE_MALLOPT
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);  // as the program does
#endif
    QApplication app(argc, argv);
    ProgramServices program;
    WindowRegistry forms(program.services);
    AppNavigator navigator(forms, program.journals);
    navigator.showWorkbench();
    Workbench& bench = forms.get<Workbench>();
    runFor(300);
    auto& bar = named<ScrollBar>(bench, "wavelengthBar");
    for (const char* scene : {"interferenceButton", "diffractionButton", "researchButton"}) {
        named<Button>(bench, scene).click();
        for (int nm = 381; nm <= 759; nm += 27) {
            bar.setValue(nm);
            runFor(20);
        }
    }
    named<Button>(bench, "spectrumPassButton").click();
    runFor(300);
    named<Button>(bench, "clearButton").click();
    runFor(100);
    if (argc > 1 && qstrcmp(argv[1], "--labs") == 0)
        runLabs(forms, navigator);
    return 0;
}
