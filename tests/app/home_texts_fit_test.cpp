// SPDX-License-Identifier: GPL-3.0-or-later
// Every label and button caption of the home window, the text windows, the problem sets,
// the slide tests, the rainbow, the waves, the journal and the teacher's dialogs fits its
// control at 96 dpi, in every language and at factors 0.8, 1 and 2: wrapped to the
// control's width, its rows fit the control's height and no word is wider than the control.
#include "app/main_window.h"
#include "app/teacher_password_dialog.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "journal/journal_window.h"
#include "journal/server_login_dialog.h"
#include "platform/model/password_tries.h"
#include "problems/problem_windows.h"
#include "problems/slide_tests_window.h"
#include "support/controls_by_name.h"
#include "support/language_zoom.h"
#include "waves/wave_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// The texts of a dialog laid out by Qt, once its layout has followed its texts: its labels
// wrapped to their width (a mnemonic's "&" shows as an underline) and its push buttons'
// captions within their frames.
void expectDialogTextsFit(QWidget& dialog)
{
    QCoreApplication::sendPostedEvents();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&dialog))
            continue;
        const QString shown = label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text();
        const QString why = misfit(shown, label->font(), label->contentsRect());
        EXPECT_TRUE(why.isEmpty()) << dialog.windowTitle().toStdString() << " \"" << label->text().toStdString()
                                   << "\": " << why.toStdString();
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&dialog))
            continue;
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(caption), button->contentsRect().width() - 6)
            << dialog.windowTitle().toStdString() << " \"" << caption.toStdString() << "\"";
    }
}

class HomeTextsFit : public LanguageAndZoomTest {
protected:
    template <class W, class... Args>
    W& shown(Args&&... args)
    {
        W& window = forms->get<W>(std::forward<Args>(args)...);
        showZoomed(window);
        return window;
    }
};

TEST_P(HomeTextsFit, HomeAndTextWindows)
{
    MainWindow& main = shown<MainWindow>();
    expectTextsFit(main);
    named<Button>(main, "filmButton").click();
    expectTextsFit(main);
    emit named<PictureWidget>(main, "spectrumPicture").pressed(Qt::LeftButton, QPointF(600, 1000));
    expectTextsFit(main);
    expectTextsFit(shown<InstructionWindow>());
    expectTextsFit(shown<ProgramHelpWindow>());
    expectTextsFit(shown<AboutWindow>());
    expectTextsFit(shown<RainbowWindow>());
    expectTextsFit(shown<SlideTests>());
    expectTextsFit(shown<WaveWindow>());
}

TEST_P(HomeTextsFit, JournalAndTheTeachersDialogs)
{
    JournalWindow& journal = forms->get<JournalWindow>(services);
    showZoomed(journal);
    expectDialogTextsFit(journal);

    PasswordTries tries;
    TeacherPasswordDialog password(services, tries, [](const QString&) { return journal::Unlock::WrongPassword; },
                                   nullptr);
    password.show();
    auto* field = password.findChild<QLineEdit*>(QStringLiteral("passwordField"));
    field->insert(QStringLiteral("x"));
    QTest::keyClick(field, Qt::Key_Return);
    expectDialogTextsFit(password);

    journal::ServerAddress server;
    server.host = QStringLiteral("10.0.0.5");
    ServerLoginDialog login(server.name(), nullptr);
    login.show();
    expectDialogTextsFit(login);
}

TEST_P(HomeTextsFit, ProblemSetsWithEveryConstantsText)
{
    const std::vector<Window*> sets{&forms->get<WaveOpticsProblems>(), &forms->get<QuantumProblems>(),
                                  &forms->get<RefractionProblems>()};
    for (Window* set : sets) {
        showZoomed(*set);
        expectTextsFit(*set);
        Label& constants = named<Label>(*set, "constantsLabel");
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(&constants, Qt::LeftButton);
            expectTextsFit(*set);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndZoom, HomeTextsFit, everyLanguageAndZoom(), languageAndZoomName);

}  // namespace
