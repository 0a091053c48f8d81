// SPDX-License-Identifier: GPL-3.0-or-later
// Every window shows its controls where its design rows put them: nothing that runs
// at the first show (a resize, a layout rule) moves a control away from its design.
#include "support/controls_by_name.h"
#include "support/every_window.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <functional>

namespace {

// A control's design row: its role name and its geometry in design pixels (left, top,
// width, height), written here as the window's design states it.
struct DesignRow {
    const char* name;
    int left, top, width, height;
};

struct WindowDesign {
    const char* window;
    std::function<Window&(WindowRegistry&)> open;
    std::vector<DesignRow> rows;
};

template <class W>
std::function<Window&(WindowRegistry&)> opener()
{
    return [](WindowRegistry& forms) -> Window& { return forms.get<W>(); };
}

// The workbench's design is written from its inner size, 993 × 567 pixels.
constexpr int kW = 993;
constexpr int kH = 567;

const WindowDesign kDesigns[] = {
    {"main window",
     opener<MainWindow>(),
     {{"exitButton", 842, 514, 121, 41},
      {"titleLabel", 682, 87, 305, 249},
      {"slideBar", 669, 514, 153, 33},
      {"colourCaptionLabel", 56, 440, 113, 33}}},
    {"workbench",
     opener<Workbench>(),
     {{"clearButton", kW - 133, kH - 53, 105, 49},
      {"pauseButton", kW - 367, kH - 40, 97, 33},
      {"helpButton", kW - 120, kH - 553, 113, 33}}},
    {"gas spectra",
     opener<GasSpectraWindow>(),
     {{"startButton", 447, 67, 129, 41},
      {"modeLabel", 780, 334, 193, 57},
      {"hydrogenBox", 20, 14, 49, 33},
      {"spectrumPicture", 7, 134, 761, 236}}},
    {"grating lab",
     opener<GratingLab>(),
     {{"startButton", 504, 64, 129, 41}, {"helpButton", 824, 64, 137, 41}, {"scaleButton", 664, 16, 137, 33}}},
    {"refraction lab",
     opener<RefractionLab>(),
     {{"prismButton", 512, 464, 97, 41}, {"startButton", 864, 464, 113, 41}, {"helpButton", 712, 520, 105, 33}}},
    {"problem set",
     opener<WaveOpticsProblems>(),
     {{"checkButton", 584, 136, 204, 40}, {"exitButton", 584, 504, 204, 44}, {"helpButton", 584, 232, 204, 40}}},
    {"slide tests", opener<SlideTests>(), {{"enterButton", 680, 240, 145, 41}}},
    {"rainbow", opener<RainbowWindow>(), {{"clearButton", 144, 408, 145, 33}}},
    {"calculator",
     opener<GratingCalculator>(),
     {{"computeButton", 16, 136, 57, 33}, {"showAllButton", 360, 136, 113, 33}, {"clearButton", 384, 176, 89, 41}}},
    {"instruction", opener<InstructionWindow>(), {{"instructionButton", 8, 432, 465, 33}}},
    {"about", opener<AboutWindow>(), {{"headingLabel", 152, 8, 201, 33}}},
};

}  // namespace

class DesignGeometry : public WindowTest {};

TEST_F(DesignGeometry, EveryWindowShowsItsControlsWhereTheDesignPutsThem)
{
    for (const WindowDesign& design : kDesigns) {
        SCOPED_TRACE(design.window);
        Window& window = design.open(*forms);
        window.showInFront();
        QApplication::processEvents();
        for (const DesignRow& row : design.rows) {
            const QWidget& control = named<QWidget>(window, row.name);
            EXPECT_EQ(control.geometry(), QRect(row.left, row.top, row.width, row.height)) << row.name;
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
    for (Window* window : every_window::create(*forms, services)) {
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
