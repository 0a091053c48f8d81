// SPDX-License-Identifier: GPL-3.0-or-later
// A restless pupil: a seeded stream of random clicks, keys, pastes, scroll-bar moves and
// hostile texts over every window, with the test clock running so that animations are
// interrupted at random. After every step no visible text may show nan, inf or an endless
// run of digits; at the end every window must still answer.
//
//   VOLNETIKA_RANDOM_EVENTS  number of steps (default 3000)
//   VOLNETIKA_RANDOM_SEED    seed (default fixed; printed at the start for a replay)

#include "app/main_window.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <random>

namespace {

// The only window named here: the home window, whose buttons lead everywhere else.
Window& openHome(WindowRegistry& forms) { return forms.get<MainWindow>(); }

constexpr unsigned kDefaultSeed = 20261209;
constexpr int kDefaultEvents = 3000;

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

const QStringList& hostileTexts()
{
    static const QStringList texts = {
        QString(),
        QStringLiteral("-0"),
        QStringLiteral("1e308"),
        QStringLiteral("-1e308"),
        QStringLiteral("1e-320"),
        QStringLiteral("NaN"),
        QStringLiteral("inf"),
        QStringLiteral("-Infinity"),
        QString(10000, QLatin1Char('9')),
        QStringLiteral(",,,"),
        QStringLiteral("\uFF11\uFF12\uFF13"),  // full-width digits
        QStringLiteral("\U0001F600\U0001F308"),  // emoji
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0661\u0662"),  // right-to-left
        QStringLiteral("\t1\t2\t"),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("2"),
        QStringLiteral("3"),
        QStringLiteral("0,01"),
        QStringLiteral("0.0067"),
        QStringLiteral("-5"),
        QStringLiteral("9"),
        QStringLiteral("среда"),
        QStringLiteral("1\n2\r\n\u0000\u001b"),
    };
    return texts;
}

// A number shown as nan or inf (not a word that merely contains the letters), or more
// digits in a row than anybody can read. A pupil may type "inf" into a box himself:
// pupilsOwn says the text is his, and then only its length is judged.
QString garbageIn(const QString& text, bool pupilsOwn)
{
    static const QRegularExpression notANumber(QStringLiteral("(?<!\\p{L})(nan|inf|infinity)(?!\\p{L})"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression endlessDigits(QStringLiteral("\\d{201}"));
    if (!pupilsOwn && notANumber.match(text).hasMatch())
        return QStringLiteral("nan or inf");
    if (endlessDigits.match(text).hasMatch())
        return QStringLiteral("more than 200 digits");
    return {};
}

QString shownText(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w))
        return box->toPlainText();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

// Whether a box holds an edit of the pupil's: the program writes boxes only by setting the
// whole text, which empties their undo history.
bool editedByPupil(const QWidget* w)
{
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->isUndoAvailable();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w))
        return box->document()->isUndoAvailable();
    return false;
}

// A context menu (right click into a text box) runs its own event loop: close it at once.
void closePopupsSoon()
{
    QTimer::singleShot(0, qApp, [] {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
}

class RandomInput : public WindowTest {
protected:
    void SetUp() override
    {
        seed = static_cast<unsigned>(environmentNumber("VOLNETIKA_RANDOM_SEED", kDefaultSeed));
        events = environmentNumber("VOLNETIKA_RANDOM_EVENTS", kDefaultEvents);
        std::printf("random input: seed %u, %d events (VOLNETIKA_RANDOM_SEED, VOLNETIKA_RANDOM_EVENTS)\n", seed,
                    events);
        std::fflush(stdout);
        rng.seed(seed);
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    int below(int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    const QString& hostile() { return hostileTexts().at(below(static_cast<int>(hostileTexts().size()))); }

    template <class T>
    T* anyChild(QWidget* window)
    {
        QList<T*> found;
        for (T* w : window->findChildren<T*>())
            if (w->isVisible() && w->isEnabled())
                found << w;
        return found.isEmpty() ? nullptr : found.at(below(static_cast<int>(found.size())));
    }

    Window* anyWindow()
    {
        const auto& all = forms->created();
        Window* window = all.at(static_cast<std::size_t>(below(static_cast<int>(all.size()))));
        if (!window->isVisible() && chance(30))
            window->showInFront();
        return window;
    }

    // Input boxes answer with hostile texts, now and then the password. The access prompt
    // echoes the typed weekday name as it is, a text and no number: words that spell nan
    // or inf are left out of the answers.
    void scriptAnswers()
    {
        while (scripted < services.prompts.size() + 2) {
            QString answer = hostile();
            while (!garbageIn(answer, false).isEmpty())
                answer = hostile();
            services.scriptInput({answer});
            ++scripted;
        }
    }

    void clickButtonsOf(Window* window)
    {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            // A button may hide its window (the home window's do): show it again for the next.
            window->showInFront();
            if (!b->isVisible() || !b->isEnabled())
                continue;
            scriptAnswers();
            b->click();
            runQueuedCalls();
            services.advance(0.05);
        }
    }

    // Opens every window reachable through buttons, from the home window on.
    void openEverything()
    {
        openHome(*forms).showInFront();
        std::size_t opened = 0;
        while (opened < forms->created().size()) {
            const std::size_t known = forms->created().size();
            for (std::size_t i = opened; i < known; ++i) {
                Window* window = forms->created().at(i);
                window->showInFront();
                clickButtonsOf(window);
            }
            opened = known;
        }
    }

    void mouseAt(Window* window)
    {
        if (!window->isVisible() || window->width() <= 0 || window->height() <= 0)
            return;
        const QPoint at(below(window->width()), below(window->height()));
        QWidget* target = window->childAt(at);
        if (!target)
            target = window;
        const QPoint local = target->mapFrom(window, at);
        static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                       Qt::MiddleButton};
        const Qt::MouseButton button = kButtons[below(4)];
        closePopupsSoon();
        if (chance(20)) {
            // A drag across the widget.
            QTest::mousePress(target, button, {}, local);
            QTest::mouseMove(target, QPoint(below(target->width() + 1), below(target->height() + 1)));
            QTest::mouseRelease(target, button, {}, QPoint(below(target->width() + 1), below(target->height() + 1)));
        } else {
            QTest::mouseClick(target, button, {}, local);
        }
    }

    void keyInto(QWidget* target)
    {
        static constexpr Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Left,
                                            Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Backspace,
                                            Qt::Key_Delete, Qt::Key_Space,  Qt::Key_Home,  Qt::Key_End};
        static const QString kTyped = QStringLiteral("0123456789,.-+eEabcxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
        closePopupsSoon();
        const int kind = below(10);
        if (kind < 5) {
            // Letters go with their key code, the upper-case letter, as a keyboard sends them.
            const QChar typed = kTyped.at(below(static_cast<int>(kTyped.size())));
            QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(typed.toUpper().unicode()), QString(typed),
                                Qt::NoModifier);
        } else if (kind < 8) {
            QTest::keyClick(target, kKeys[below(std::size(kKeys))]);
        } else {
            if (chance(50))
                QGuiApplication::clipboard()->clear();
            else
                QGuiApplication::clipboard()->setText(hostile());
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        }
    }

    // A hostile text goes in the way a pupil can put it there: replacing the whole text
    // by a paste.
    void hostileInto(QWidget* window)
    {
        QGuiApplication::clipboard()->setText(hostile());
        if (chance(50)) {
            if (QLineEdit* line = anyChild<QLineEdit>(window)) {
                line->selectAll();
                line->paste();
            }
        } else if (QPlainTextEdit* box = anyChild<QPlainTextEdit>(window)) {
            box->selectAll();
            box->paste();
        }
    }

    void moveScrollBar(QWidget* window)
    {
        if (QScrollBar* bar = anyChild<QScrollBar>(window)) {
            if (chance(50))
                bar->setValue(bar->minimum() + below(bar->maximum() - bar->minimum() + 1));
            else
                bar->triggerAction(chance(50) ? QAbstractSlider::SliderSingleStepAdd
                                              : QAbstractSlider::SliderPageStepSub);
        }
    }

    void step()
    {
        scriptAnswers();
        Window* window = anyWindow();
        const int action = below(100);
        if (action < 30)
            mouseAt(window);
        else if (action < 50) {
            QWidget* target = anyChild<QWidget>(window);
            keyInto(target ? target : window);
        } else if (action < 62)
            hostileInto(window);
        else if (action < 77) {
            if (QAbstractButton* b = anyChild<QAbstractButton>(window))
                b->click();
        } else if (action < 87)
            moveScrollBar(window);
        else if (action < 89)
            clickButtonsOf(window);
        else if (action < 91)
            window->hide();
        else {
            for (int frames = below(20); frames > 0; --frames)
                services.fireNext();
        }
        services.advance(below(100) / 1000.0);
    }

    // Texts the pupil has put into boxes: a window that copies one box into another
    // (the workbench's values into the calculator and Lab 6) carries them as typed.
    void rememberPupilTexts()
    {
        for (Window* window : forms->created())
            for (const QWidget* w : window->findChildren<QWidget*>())
                if (editedByPupil(w))
                    pupilTexts.insert(shownText(w));
    }

    // Every visible text of every visible window.
    void expectNothingGarbled(int stepNumber)
    {
        rememberPupilTexts();
        for (Window* window : forms->created()) {
            if (!window->isVisible())
                continue;
            for (const QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisible())
                    continue;
                const QString text = shownText(w);
                const QString problem = garbageIn(text, editedByPupil(w) || pupilTexts.contains(text));
                if (!problem.isEmpty()) {
                    ADD_FAILURE() << "step " << stepNumber << " (seed " << seed << "): " << problem.toStdString()
                                  << " in " << window->windowTitle().toStdString() << " / "
                                  << w->metaObject()->className() << " " << w->accessibleName().toStdString()
                                  << ": " << text.left(300).toStdString();
                    ++failures;
                }
            }
        }
    }

    unsigned seed = kDefaultSeed;
    int events = kDefaultEvents;
    std::mt19937 rng;
    qsizetype scripted = 0;
    QSet<QString> pupilTexts;
    int failures = 0;
};

TEST_F(RandomInput, EveryWindowSurvivesAndShowsNoGarbage)
{
    openEverything();
    EXPECT_GE(forms->created().size(), 12u) << "windows reached through the buttons";
    for (int i = 0; i < events && failures < 10; ++i) {
        step();
        if (i % 10 == 0) {
            closePopupsSoon();
            QCoreApplication::processEvents();
        }
        expectNothingGarbled(i);
    }
    // Every window still answers: it shows, draws, and takes clicks on its buttons.
    for (Window* window : forms->created()) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->showInFront();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->grab().isNull());
        clickButtonsOf(window);
        window->showInFront();
        EXPECT_TRUE(window->isVisible());
    }
    for (int frames = 0; frames < 50; ++frames)
        services.fireNext();
    expectNothingGarbled(events);
}

}  // namespace
