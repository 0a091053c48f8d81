// SPDX-License-Identifier: GPL-3.0-or-later
// The controls and windows by keyboard: Tab never trapped, reading order, first focus,
// Enter on buttons, display-only text boxes, scroll bars and pictures by key.

#include "platform/window.h"
#include "support/every_window.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// A blank picture whose y runs upwards.
struct BlankScene final : Scene {
    // The x span of 200 units matches the 200-pixel width the window gives picture, so one unit is
    // one pixel in x; the last test relies on this when it expects 99 at the right edge.
    UserRect userRect() const override { return {-100, 100, 100, -100}; }
    QRgb background() const override { return kWhite; }
    // Nothing is drawn over the background, because these tests use the scene only for its
    // coordinates.
    void paint(QPainter&, const SceneView&) const override {}
};

// A window with one control of each kind, laid out in three rows.
class KeyboardWindow final : public Window {
public:
    // The tops of leave (0), start (4) and reading (0) differ, yet the Tab test expects them as
    // one row in x order; the later rows start at y 120, 200 and 240.
    explicit KeyboardWindow(WindowRegistry& forms) : Window(forms, QStringLiteral("Проба"), {600, 400})
    {
        leave = new Button(QStringLiteral("Выход"), this);
        // Because this button leaves, the first-focus test expects focus to start on start, even
        // though leave is first in reading order.
        leave->setLeaves(true);
        place(leave, {0, 0, 100, 30});
        start = new Button(QStringLiteral("Пуск"), this);
        place(start, {120, 4, 100, 30});
        reading = new TextArea(QStringLiteral("Условие задачи"), this);
        place(reading, {240, 0, 200, 100});
        typing = new TextArea(QStringLiteral("60"), this);
        place(typing, {0, 120, 100, 30});
        // Only typing has a listener on keyPressed; reading has none, and the typing test expects
        // it to stay read-only while typing takes keys.
        connect(typing, &TextArea::keyPressed, this, [this](int) { ++typedKeys; });
        line = new TextField(QStringLiteral("50"), this);
        place(line, {120, 120, 100, 30});
        bar = new ScrollBar(1, 10, 3, this);
        place(bar, {240, 120, 200, 20});
        check = new CheckBox(QStringLiteral("Спектр"), this);
        place(check, {0, 200, 100, 20});
        for (int k = 0; k < 3; ++k) {
            options[k] = new RadioButton(QString::number(k + 1), this);
            // The options sit at x 120, 180 and 240, 53 pixels wide, so they are in one row in x
            // order.
            place(options[k], {120 + 60.0 * k, 200, 53, 20});
        }
        picture = new PictureWidget(this);
        place(picture, {0, 240, 200, 100});
        picture->showScene(&scene);
        // Unlike emblem below, picture shows a scene and has a listener on pressed; the Tab test
        // expects it as the last stop and emblem as no stop at all.
        connect(picture, &PictureWidget::pressed, this, [this] { ++pictureClicks; });
        // A picture that only shows something stays out of the Tab order.
        emblem = new PictureWidget(this);
        place(emblem, {240, 240, 100, 100});
    }
    Button* leave;
    Button* start;
    TextArea* reading;
    TextArea* typing;
    TextField* line;
    ScrollBar* bar;
    CheckBox* check;
    RadioButton* options[3];
    PictureWidget* picture;
    PictureWidget* emblem;
    BlankScene scene;
    // These are raised only by the lambdas connected above.
    int pictureClicks = 0;
    int typedKeys = 0;
};

class Keyboard : public WindowTest {
protected:
    // Key events and QApplication::focusWidget need an active window, so the window is shown,
    // activated and waited for before any key is sent.
    KeyboardWindow& shown()
    {
        KeyboardWindow& w = forms->get<KeyboardWindow>();
        w.showInFront();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    // The key goes to whatever holds focus now, and the new focus holder is returned so each Tab
    // step can be checked on its own.
    static QWidget* pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return QApplication::focusWidget();
    }
};

TEST_F(Keyboard, FocusStartsOnTheFirstControlThatDoesNotLeave)
{
    KeyboardWindow& w = shown();
    EXPECT_EQ(QApplication::focusWidget(), w.start);
}

// Whether a button leaves is set where the window creates it, never read from its caption:
// the program's own leaving buttons are its "Выход" buttons, and only they.
TEST_F(Keyboard, OnlyTheExitButtonsOfTheProgramAreMarkedAsLeaving)
{
    // Each leaving button is recorded as "Class.objectName" across every window of the program,
    // then sorted so the comparison does not depend on creation order.
    QStringList leaving;
    for (Window* window : every_window::create(*forms, services))
        for (const Button* button : window->findChildren<Button*>())
            if (button->leaves())
                leaving << QStringLiteral("%1.%2").arg(QLatin1String(window->metaObject()->className()), button->objectName());
    leaving.sort();
    EXPECT_EQ(leaving, QStringList({QStringLiteral("MainWindow.exitButton"), QStringLiteral("QuantumProblems.exitButton"),
                                    QStringLiteral("RefractionProblems.exitButton"),
                                    QStringLiteral("WaveOpticsProblems.exitButton")}));
}

// The expected list has 11 stops and no emblem. Forward, step k expects expected[k % 11], so the
// 11th Tab wraps back to leave. Backward, the first Shift+Tab from leave must land on picture
// (index 10), and the loop ends on leave again.
TEST_F(Keyboard, TabAndShiftTabVisitEveryControlByRowsAndComeRound)
{
    KeyboardWindow& w = shown();
    const QList<QWidget*> expected = {w.leave, w.start, w.reading, w.typing, w.line, w.bar,
                                      w.check, w.options[0], w.options[1], w.options[2], w.picture};
    ASSERT_EQ(w.tabStops(), expected);
    // One option answered, as in a problem set: the others must stay Tab stops.
    w.options[1]->click();
    // Focus is put on the first stop explicitly, because clicking an option may have moved it.
    w.leave->setFocus(Qt::OtherFocusReason);
    for (qsizetype k = 1; k <= expected.size(); ++k)
        EXPECT_EQ(pressOnFocus(Qt::Key_Tab), expected[k % expected.size()]) << "after Tab " << k;
    for (qsizetype k = expected.size() - 1; k >= 0; --k)
        EXPECT_EQ(pressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier), expected[k]) << "Shift+Tab back to " << k;
    // Neither text box may have taken a Tab as a character instead of passing focus on.
    EXPECT_FALSE(w.reading->toPlainText().contains(QLatin1Char('\t')));
    EXPECT_FALSE(w.typing->toPlainText().contains(QLatin1Char('\t')));
}

// reading must ignore "xyz" and Backspace alike, while typing appends at its end: "60" plus End
// and "5" gives "605". After setTyping(false), a "7" changes nothing.
TEST_F(Keyboard, OnlyABoxTheWindowListensToTakesTypedKeys)
{
    KeyboardWindow& w = shown();
    w.reading->setFocus();
    QTest::keyClicks(w.reading, QStringLiteral("xyz"));
    QTest::keyClick(w.reading, Qt::Key_Backspace);
    EXPECT_EQ(w.reading->text(), QStringLiteral("Условие задачи"));
    EXPECT_TRUE(w.reading->isReadOnly());

    w.typing->setFocus();
    QTest::keyClick(w.typing, Qt::Key_End);
    QTest::keyClicks(w.typing, QStringLiteral("5"));
    EXPECT_EQ(w.typing->text(), QStringLiteral("605"));
    // The check is at least one rather than an exact count, because both End and "5" were sent.
    EXPECT_GE(w.typedKeys, 1);

    // A window can also say so where it creates the box.
    w.typing->setTyping(false);
    QTest::keyClicks(w.typing, QStringLiteral("7"));
    EXPECT_EQ(w.typing->text(), QStringLiteral("605"));
}

TEST_F(Keyboard, EnterAndSpacePressTheFocusedButton)
{
    KeyboardWindow& w = shown();
    QSignalSpy clicks(w.start, &Button::clicked);
    w.start->setFocus();
    QTest::keyClick(w.start, Qt::Key_Return);
    // Keypad Enter is sent with KeypadModifier, as it comes from the number pad, so the three keys
    // give three clicks.
    QTest::keyClick(w.start, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(w.start, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3);
}

// Judging by the cases, the bar runs from 1 to 10. Page keys move by one step, like the arrows.
// Right at 10 and Home at 1 change nothing and must raise no valueChanged.
TEST_F(Keyboard, ScrollBarAnswersKeysWithOneChangePerStep)
{
    struct Case {
        Qt::Key key;
        int from, to;
    };
    const Case cases[] = {
        // Left and Up step towards the minimum, Right and Down towards the maximum.
        {Qt::Key_Right, 3, 4},  {Qt::Key_Left, 3, 2},     {Qt::Key_Up, 3, 2},   {Qt::Key_Down, 3, 4},
        {Qt::Key_PageUp, 3, 2}, {Qt::Key_PageDown, 3, 4}, {Qt::Key_Home, 3, 1}, {Qt::Key_End, 3, 10},
        {Qt::Key_Right, 10, 10}, {Qt::Key_Home, 1, 1},
    };
    KeyboardWindow& w = shown();
    // The bar must be a Tab stop, not only focusable by the program.
    ASSERT_TRUE(w.bar->focusPolicy() & Qt::TabFocus);
    w.bar->setFocus();
    ASSERT_TRUE(w.bar->hasFocus());
    for (const Case& c : cases) {
        w.bar->setValue(c.from);
        // The spy is made after setValue, so the change made to set up the case is not counted.
        QSignalSpy changes(w.bar, &ScrollBar::valueChanged);
        QTest::keyClick(w.bar, c.key);
        EXPECT_EQ(w.bar->value(), c.to) << "key " << c.key;
        EXPECT_EQ(changes.count(), c.from == c.to ? 0 : 1) << "key " << c.key;
    }
}

// Right from the first option moves both focus and the check to the second. Once the second is
// hidden, Down from the third wraps to the first, and Left from the first wraps back to the third.
// That leaves each spy with exactly one selected.
TEST_F(Keyboard, ArrowsChooseTheNextVisibleOptionAndReportItSelected)
{
    KeyboardWindow& w = shown();
    QSignalSpy first(w.options[0], &RadioButton::selected);
    QSignalSpy second(w.options[1], &RadioButton::selected);
    QSignalSpy third(w.options[2], &RadioButton::selected);
    w.options[0]->setFocus();
    QTest::keyClick(w.options[0], Qt::Key_Right);
    EXPECT_TRUE(w.options[1]->hasFocus());
    EXPECT_TRUE(w.options[1]->isChecked());
    EXPECT_EQ(second.count(), 1);
    // The answered option goes away, as in a problem set; arrows skip it and wrap round.
    w.options[1]->setVisible(false);
    w.options[2]->setFocus();
    QTest::keyClick(w.options[2], Qt::Key_Down);
    EXPECT_TRUE(w.options[0]->isChecked());
    QTest::keyClick(w.options[0], Qt::Key_Left);
    EXPECT_TRUE(w.options[2]->isChecked());
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 1);
    EXPECT_EQ(third.count(), 1);
}

// Three Right steps and one Shift+Right step move the marker 13 pixels right. Up 1 and Page Down
// 10 move it 9 down, since screen y runs down, which gives centre + (13, 9). Return then presses
// at the marker, and a real mouse click follows at that pixel. Argument 0 of pressed is the button
// and argument 1 the position, and both presses must report the same position.
TEST_F(Keyboard, PictureMarkerClicksWhereTheMouseWouldAtTheSamePixel)
{
    KeyboardWindow& w = shown();
    QSignalSpy downs(w.picture, &PictureWidget::pressed);
    QSignalSpy ups(w.picture, &PictureWidget::released);
    QSignalSpy clicks(w.picture, &PictureWidget::clicked);
    w.picture->setFocus(Qt::TabFocusReason);
    const QPoint centre = w.picture->rect().center();
    // Right 3, Shift+Right 10, Up 1, Page Down 10.
    for (auto [key, modifiers] : {std::pair(Qt::Key_Right, Qt::NoModifier), std::pair(Qt::Key_Right, Qt::NoModifier),
                                  std::pair(Qt::Key_Right, Qt::NoModifier), std::pair(Qt::Key_Right, Qt::ShiftModifier),
                                  std::pair(Qt::Key_Up, Qt::NoModifier), std::pair(Qt::Key_PageDown, Qt::NoModifier)})
        QTest::keyClick(w.picture, key, modifiers);
    QTest::keyClick(w.picture, Qt::Key_Return);
    const QPoint expected = centre + QPoint(13, 9);
    QTest::mouseClick(w.picture, Qt::LeftButton, Qt::NoModifier, expected);
    ASSERT_EQ(downs.count(), 2);
    EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_NEAR(downs[0][1].toPointF().x(), downs[1][1].toPointF().x(), 1e-9);
    EXPECT_NEAR(downs[0][1].toPointF().y(), downs[1][1].toPointF().y(), 1e-9);
    EXPECT_EQ(ups.count(), 2);
    EXPECT_EQ(clicks.count(), 2);
    // Space clicks too; the marker stops at the edges.
    QTest::keyClick(w.picture, Qt::Key_End);
    // The Shift+Right steps after End must leave the marker on the last column rather than past
    // it.
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(w.picture, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(w.picture, Qt::Key_Space);
    ASSERT_EQ(downs.count(), 3);
    // The last pixel column of a 200-pixel picture scaled −100..100.
    EXPECT_NEAR(downs[2][1].toPointF().x(), 99.0, 1e-9);
}

TEST_F(Keyboard, EscapeClosesAWindowLikeItsCloseBox)
{
    KeyboardWindow& w = shown();
    w.start->setFocus();
    // Hiding the window is what is checked, as for the close box.
    QTest::keyClick(w.start, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
