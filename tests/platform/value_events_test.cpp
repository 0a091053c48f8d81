// SPDX-License-Identifier: GPL-3.0-or-later
// Every way of changing a control's value raises the program's event exactly once per
// change: the mouse, the keyboard, the program and a screen reader's action.

#include "platform/controls.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each ASSERT here returns only from this helper, so the test goes on and its later checks report
// the failure. The action is done only if the control has an accessible interface with an action
// interface that lists it.
void accessibleAction(QWidget* control, const QString& action)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(action)) << action.toStdString();
    iface->actionInterface()->doAction(action);
}

// The window is shown and made active, because the Space sources need keys to reach the focused
// control.
class ValueEvents : public ::testing::Test {
protected:
    ValueEvents()
    {
        window.resize(400, 300);
        check = new CheckBox(QStringLiteral("Спектр"), &window);
        check->setGeometry(10, 10, 120, 20);
        for (int k = 0; k < 3; ++k) {
            options[k] = new RadioButton(QString::number(k + 1), &window);
            // The options sit at x 10, 70 and 130, 50 pixels wide.
            options[k]->setGeometry(10 + 60 * k, 50, 50, 20);
        }
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    CheckBox* check;
    RadioButton* options[3];
};

// Every source flips the current state, so the box goes on, off, on, off in turn, and each source
// must make exactly one change with one toggled.
TEST_F(ValueEvents, CheckBoxRaisesOneClickPerChangeFromAnySource)
{
    struct Source {
        const char* name;
        std::function<void(CheckBox*)> change;
    };
    const Source sources[] = {
        {"mouse", [](CheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(6, 10)); }},
        {"Space", [](CheckBox* c) {
             c->setFocus();
             QTest::keyClick(c, Qt::Key_Space);
         }},
        {"program", [](CheckBox* c) { c->setChecked(!c->isChecked()); }},
        {"accessible toggle", [](CheckBox* c) { accessibleAction(c, QAccessibleActionInterface::toggleAction()); }},
    };
    for (const Source& s : sources) {
        // A fresh spy for each source counts only that source's change.
        QSignalSpy clicks(check, &CheckBox::toggled);
        const bool before = check->isChecked();
        s.change(check);
        EXPECT_NE(check->isChecked(), before) << s.name;
        EXPECT_EQ(clicks.count(), 1) << s.name;
    }
    QSignalSpy none(check, &CheckBox::toggled);
    // Setting the state it already has must raise nothing.
    check->setChecked(check->isChecked());
    EXPECT_EQ(none.count(), 0) << "setting the same value";
}

// The targets 1, 0, 2, 1 each differ from the option chosen before, so every source makes a real
// change. The options being left must not report selected.
TEST_F(ValueEvents, OptionRaisesOneClickWhenChosenFromAnySource)
{
    struct Source {
        const char* name;
        int target;
        std::function<void(RadioButton*)> choose;
    };
    const Source sources[] = {
        {"mouse", 1, [](RadioButton* o) { QTest::mouseClick(o, Qt::LeftButton, Qt::NoModifier, QPoint(6, 10)); }},
        {"Space", 0, [](RadioButton* o) {
             o->setFocus();
             QTest::keyClick(o, Qt::Key_Space);
         }},
        {"program", 2, [](RadioButton* o) { o->setChecked(true); }},
        {"accessible toggle", 1,
         [](RadioButton* o) { accessibleAction(o, QAccessibleActionInterface::toggleAction()); }},
    };
    for (const Source& s : sources) {
        QSignalSpy chosen(options[s.target], &RadioButton::selected);
        // QSignalSpy is a QObject and cannot be copied or moved, so the spies are held by pointer.
        std::vector<std::unique_ptr<QSignalSpy>> others;
        for (RadioButton* o : options)
            if (o != options[s.target])
                others.push_back(std::make_unique<QSignalSpy>(o, &RadioButton::selected));
        s.choose(options[s.target]);
        EXPECT_TRUE(options[s.target]->isChecked()) << s.name;
        EXPECT_EQ(chosen.count(), 1) << s.name;
        for (const auto& spy : others)
            EXPECT_EQ(spy->count(), 0) << s.name << ": an option that was left was reported selected";
    }
}

// Captions replace the shown text as the announced name: the label shows "0" but is announced as
// "656 нм", and the button made as "Пуск" is announced as "Стоп". A picture must have some
// non-empty name.
TEST(AccessibleNames, ReadoutsButtonsAndPicturesHaveNames)
{
    // The change events themselves reach a screen reader only on a real display (checked
    // over AT-SPI under Xvfb); here the names they announce.
    QWidget window;
    auto* readout = new Label(QStringLiteral("0"), &window);
    readout->setCaption(QStringLiteral("656 нм"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(readout)->text(QAccessible::Name), QStringLiteral("656 нм"));

    auto* picture = new PictureWidget(&window);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name).isEmpty());
    auto* button = new Button(QStringLiteral("Пуск"), &window);
    button->setCaption(QStringLiteral("Стоп"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), QStringLiteral("Стоп"));
}

}  // namespace
