// SPDX-License-Identifier: GPL-3.0-or-later
// Every window shows its controls where its design rows put them: nothing that runs
// at the first show (a resize, a layout rule) moves a control away from its design.
#include "platform/model/twips.h"
#include "support/controls_by_name.h"
#include "support/every_window.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <functional>

namespace {

// A control's design row: its role name and its twips geometry (left, top, width, height).
struct DesignRow {
    const char* name;
    double left, top, width, height;
};

struct WindowDesign {
    const char* window;
    std::function<Form&(Forms&)> open;
    std::vector<DesignRow> rows;
};

template <class W>
std::function<Form&(Forms&)> opener()
{
    return [](Forms& forms) -> Form& { return forms.get<W>(); };
}

// The workbench's design is written from its inner size, 14895 × 8505 twips.
constexpr double kW = 14895;
constexpr double kH = 8505;

const WindowDesign kDesigns[] = {
    {"main window",
     opener<MainWindow>(),
     {{"exitButton", 12635, 7705, 1815, 615},
      {"titleLabel", 10235, 1305, 4575, 3735},
      {"slideBar", 10035, 7705, 2295, 495},
      {"colourCaptionLabel", 835, 6600, 1695, 495}}},
    {"workbench",
     opener<Workbench>(),
     {{"clearButton", kW - 2000, kH - 800, 1575, 735},
      {"pauseButton", kW - 5500, kH - 600, 1455, 495},
      {"helpButton", kW - 1800, kH - 8300, 1695, 495}}},
    {"gas spectra",
     opener<GasSpectraWindow>(),
     {{"startButton", 6700, 1005, 1935, 615},
      {"modeLabel", 11700, 5005, 2895, 855},
      {"hydrogenBox", 300, 205, 735, 495},
      {"spectrumPicture", 100, 2005, 11415, 3540}}},
    {"grating lab",
     opener<GratingLab>(),
     {{"startButton", 7560, 960, 1935, 615}, {"helpButton", 12360, 960, 2055, 615}, {"scaleButton", 9960, 240, 2055, 495}}},
    {"refraction lab",
     opener<RefractionLab>(),
     {{"prismButton", 7680, 6960, 1455, 615}, {"startButton", 12960, 6960, 1695, 615}, {"helpButton", 10680, 7800, 1575, 495}}},
    {"problem set",
     opener<WaveOpticsProblems>(),
     {{"checkButton", 8760, 2040, 3060, 600}, {"exitButton", 8760, 7560, 3060, 660}, {"helpButton", 8760, 3480, 3060, 600}}},
    {"slide tests", opener<SlideTests>(), {{"enterButton", 10200, 3600, 2175, 615}}},
    {"rainbow", opener<RainbowWindow>(), {{"clearButton", 2160, 6120, 2175, 495}}},
    {"calculator",
     opener<GratingCalculator>(),
     {{"computeButton", 240, 2040, 855, 495}, {"showAllButton", 5400, 2040, 1695, 495}, {"clearButton", 5760, 2640, 1335, 615}}},
    {"instruction", opener<InstructionWindow>(), {{"instructionButton", 120, 6480, 6975, 495}}},
    {"about", opener<AboutWindow>(), {{"headingLabel", 2280, 120, 3015, 495}}},
};

}  // namespace

class DesignGeometry : public WindowTest {};

TEST_F(DesignGeometry, EveryWindowShowsItsControlsWhereTheDesignPutsThem)
{
    for (const WindowDesign& design : kDesigns) {
        SCOPED_TRACE(design.window);
        Form& window = design.open(*forms);
        window.showInFront();
        QApplication::processEvents();
        for (const DesignRow& row : design.rows) {
            const QWidget& control = named<QWidget>(window, row.name);
            EXPECT_EQ(control.geometry(), twipsRect(row.left, row.top, row.width, row.height)) << row.name;
        }
        window.hide();
    }
}

namespace {

// The controls shown on a window whose geometry leaves the window's inner area or the
// widget that holds them: a control cut off by an edge. Pop-ups (tool tips, dialogs)
// are windows of their own and are left out.
QStringList controlsCutOff(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(&window))
            continue;
        const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        const QRect inParent = control->geometry();
        if (!window.rect().contains(inWindow) || !control->parentWidget()->rect().contains(inParent))
            cut << QStringLiteral("%1 %2 at (%3, %4) %5×%6 in %7×%8")
                       .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName())
                       .arg(inWindow.x())
                       .arg(inWindow.y())
                       .arg(inWindow.width())
                       .arg(inWindow.height())
                       .arg(window.width())
                       .arg(window.height());
    }
    return cut;
}

}  // namespace

TEST_F(DesignGeometry, EveryControlOfEveryWindowLiesInsideItsWindowAtEveryFactor)
{
    for (Form* window : every_window::create(*forms, services)) {
        SCOPED_TRACE(window->metaObject()->className());
        window->showInFront();
        for (double factor : {1.0, 1.5, 0.8}) {
            window->resize(Zoom{factor, {}}.size(window->designSize()));
            QApplication::processEvents();
            ASSERT_NEAR(window->zoom().factor, factor, 0.01);
            const QStringList cut = controlsCutOff(*window);
            EXPECT_TRUE(cut.isEmpty()) << "factor " << factor << ": " << cut.join(QStringLiteral("; ")).toStdString();
        }
        window->hide();
    }
}
