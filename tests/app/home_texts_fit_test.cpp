// SPDX-License-Identifier: GPL-3.0-or-later
// Every label and button caption of the home window, the text windows, the problem sets,
// the slide tests and the rainbow fits its control at 96 dpi: wrapped to the control's
// width, its rows fit the control's height and no word is wider than the control.
#include "app/main_window.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "problems/problem_windows.h"
#include "problems/slide_tests_window.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"

#include <QFontMetrics>
#include <QTest>

#include <algorithm>

namespace {

// Why a text does not fit the rectangle, or an empty text when it fits.
QString misfit(const QString& text, const QFont& font, const QRect& room)
{
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    // The last row needs its glyphs' height, not the gap to a following row.
    const int rows = std::max(1, needed.height() / metrics.lineSpacing());
    const int inkHeight = (rows - 1) * metrics.lineSpacing() + metrics.ascent() + metrics.descent();
    // One pixel may go: the font's ascent keeps a row above its tallest letters, which
    // the two-row captions of the 33-pixel buttons lose without losing any ink.
    constexpr int kSpareRow = 1;
    if (inkHeight - kSpareRow > room.height())
        return QStringLiteral("needs %1 px of height, has %2").arg(inkHeight).arg(room.height());
    if (needed.width() > room.width())
        return QStringLiteral("needs %1 px of width, has %2").arg(needed.width()).arg(room.width());
    return {};
}

void expectTextsFit(const QWidget& window)
{
    for (const Label* label : window.findChildren<Label*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&window))
            continue;
        const QString why = misfit(label->text(), label->font(), label->contentsRect());
        EXPECT_TRUE(why.isEmpty()) << window.windowTitle().toStdString() << " / " << label->objectName().toStdString()
                                   << " \"" << label->text().toStdString() << "\": " << why.toStdString();
    }
    for (const Button* button : window.findChildren<Button*>()) {
        // The caption sits inside the button's frame.
        const QRect room = button->rect().adjusted(3, 2, -3, -2);
        const QString why = misfit(button->caption(), button->font(), room);
        EXPECT_TRUE(why.isEmpty()) << window.windowTitle().toStdString() << " / \""
                                   << button->caption().toStdString() << "\": " << why.toStdString();
    }
}

class HomeTextsFit : public WindowTest {};

TEST_F(HomeTextsFit, HomeAndTextWindows)
{
    MainWindow& main = forms->get<MainWindow>();
    main.showInFront();
    expectTextsFit(main);
    buttonCaptioned(main, QStringLiteral("Фильм и слайды")).click();
    expectTextsFit(main);
    emit named<PictureWidget>(main, "spectrumPicture").pressed(Qt::LeftButton, QPointF(600, 1000));
    expectTextsFit(main);
    expectTextsFit(forms->get<InstructionWindow>());
    expectTextsFit(forms->get<ProgramHelpWindow>());
    expectTextsFit(forms->get<AboutWindow>());
    expectTextsFit(forms->get<RainbowWindow>());
    expectTextsFit(forms->get<SlideTests>());
}

TEST_F(HomeTextsFit, ProblemSetsWithEveryConstantsText)
{
    const std::vector<Window*> sets{&forms->get<WaveOpticsProblems>(), &forms->get<QuantumProblems>(),
                                  &forms->get<RefractionProblems>()};
    for (Window* set : sets) {
        set->showInFront();
        expectTextsFit(*set);
        Label& constants = named<Label>(*set, "constantsLabel");
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(&constants, Qt::LeftButton);
            expectTextsFit(*set);
        }
    }
}

}  // namespace
