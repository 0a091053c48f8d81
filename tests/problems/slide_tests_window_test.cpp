// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"
#include "journal/model/journal.h"
#include "journal/model/journal_reader.h"
#include "problems/slide_tests_window.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"

#include <QTest>

namespace {

class SlideTestsWindow : public WindowTest {
protected:
    // As the main window's "Тесты — спектры" opens the test.
    SlideTests& open()
    {
        MainWindow& main = forms->get<MainWindow>();
        main.showInFront();
        buttonCaptioned(main, QStringLiteral("Тесты — спектры")).click();
        return forms->get<SlideTests>();
    }

    static ScrollBar& slideBar(const SlideTests& t) { return named<ScrollBar>(t, "slideBar"); }
    static CheckBox& box(const SlideTests& t, int k)
    {
        return named<CheckBox>(t, QStringLiteral("answerBox%1").arg(k).toLatin1().constData());
    }
    static ImageView& slide(const SlideTests& t, int n)
    {
        return named<ImageView>(t, QStringLiteral("slide%1Image").arg(n).toLatin1().constData());
    }
    static Button& enter(const SlideTests& t) { return buttonCaptioned(t, QStringLiteral("Ввод ответа")); }
    static Button& result(const SlideTests& t) { return buttonCaptioned(t, QStringLiteral("Результат")); }
    static TextArea& message(const SlideTests& t) { return named<TextArea>(t, "messageText"); }

    // Chooses a slide with the scroll bar; the slide already chosen is chosen again by
    // moving away and back.
    static void choose(SlideTests& t, int slide)
    {
        ScrollBar& bar = slideBar(t);
        if (bar.value() == slide)
            bar.setValue(slide == bar.maximum() ? slide - 1 : slide + 1);
        bar.setValue(slide);
    }

    // Clicks the boxes whose state differs from the wanted ticks, then enters the answer.
    static void answer(SlideTests& t, const std::array<int, 4>& ticks)
    {
        for (int k = 1; k <= 4; ++k)
            if (box(t, k).isChecked() != ticks[static_cast<std::size_t>(k - 1)])
                box(t, k).click();
        enter(t).click();
    }

    static bool shown(const QWidget& w) { return w.isVisibleTo(w.parentWidget()); }

    static std::vector<int> visibleSlides(const SlideTests& t)
    {
        std::vector<int> visible;
        for (int n = 1; n <= 5; ++n)
            if (shown(slide(t, n)))
                visible.push_back(n);
        return visible;
    }
};

}  // namespace

TEST_F(SlideTestsWindow, OpensOnSlideOneAndChoosesSlides)
{
    SlideTests& t = open();
    EXPECT_EQ(visibleSlides(t), std::vector<int>{1});
    EXPECT_TRUE(shown(slideBar(t)));
    EXPECT_TRUE(shown(enter(t)));
    EXPECT_FALSE(shown(result(t)));
    choose(t, 4);
    EXPECT_EQ(visibleSlides(t), std::vector<int>{4});
    EXPECT_EQ(message(t).text(), QString());
    // The five pictures fill one picture area, each at the size of its image box.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(slide(t, n).geometry(), slide(t, 1).geometry());
        EXPECT_EQ(slide(t, n).raster().size(), slide(t, n).size());
    }
    const ImageView& arrows = named<ImageView>(t, "arrowsImage");
    EXPECT_EQ(arrows.raster().size(), arrows.size());
}

TEST_F(SlideTestsWindow, FiveAnswersThenTheMark)
{
    SlideTests& t = open();
    struct Step {
        int slide;
        std::array<int, 4> ticks;
        const char* verdict;
    };
    const Step steps[] = {
        {1, {0, 1, 0, 0}, "Верно!"},  {1, {0, 1, 0, 1}, "Ошибка!"}, {3, {1, 1, 1, 1}, "Верно!"},
        {2, {1, 1, 1, 0}, "Ошибка!"}, {5, {0, 0, 0, 1}, "Верно!"},
    };
    int answers = 0;
    for (const Step& s : steps) {
        choose(t, s.slide);
        answer(t, s.ticks);
        ++answers;
        EXPECT_EQ(message(t).text(), QString::fromUtf8(s.verdict)) << "answer " << answers;
        EXPECT_FALSE(shown(enter(t)));
        EXPECT_EQ(box(t, 1).isChecked() + box(t, 2).isChecked() + box(t, 3).isChecked() + box(t, 4).isChecked(), 0);
        EXPECT_EQ(shown(result(t)), answers == 5) << "answer " << answers;
    }

    box(t, 2).click();  // ticking a box brings "Ввод ответа" back
    EXPECT_TRUE(shown(enter(t)));
    box(t, 2).click();

    // Slide 1 counts by its last answer, which was wrong: slides 3 and 5 are right.
    result(t).click();
    EXPECT_EQ(message(t).text(), QStringLiteral("Оценка 2; ошибок — 3"));
    EXPECT_EQ(message(t).palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_FALSE(shown(result(t)));
    EXPECT_FALSE(shown(slideBar(t)));
    EXPECT_EQ(visibleSlides(t), std::vector<int>{5});

    // Answers for the slide on show still count, from a fresh count; the verdict is black again.
    for (int i = 0; i < 4; ++i)
        answer(t, {1, 0, 0, 0});
    answer(t, {0, 0, 0, 1});
    EXPECT_EQ(message(t).text(), QStringLiteral("Верно!"));
    EXPECT_EQ(message(t).palette().color(QPalette::Text), QColor(0, 0, 0));
    ASSERT_TRUE(shown(result(t)));
    result(t).click();
    EXPECT_EQ(message(t).text(), QStringLiteral("Оценка 1; ошибок — 4"));
}

// A slide answered right again and again counts once; the journal keeps the same mark.
TEST_F(SlideTestsWindow, ASlideAnsweredAgainCountsOnce)
{
    SlideTests& t = open();
    for (int i = 0; i < 7; ++i)
        answer(t, {0, 1, 0, 0});
    EXPECT_TRUE(shown(result(t)));
    result(t).click();
    EXPECT_EQ(message(t).text(), QStringLiteral("Оценка 1; ошибок — 4"));
    const std::vector<journal::Record> recorded = journal::readJournal(services.journal().place()).records;
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded.back().mark, 1);
}

TEST_F(SlideTestsWindow, ReturningToTheMainWindowLeavesSlideOneVisible)
{
    SlideTests& t = open();
    choose(t, 3);
    answer(t, {0, 1, 1, 0});  // slide 2's key: wrong on slide 3
    EXPECT_EQ(message(t).text(), QStringLiteral("Ошибка!"));
    box(t, 1).click();
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(700, 580));  // an empty place
    EXPECT_FALSE(t.isVisible());
    EXPECT_TRUE(forms->get<MainWindow>().isVisible());
    EXPECT_EQ(visibleSlides(t), (std::vector<int>{1, 3}));
    EXPECT_EQ(box(t, 1).isChecked(), 1);
    EXPECT_EQ(slideBar(t).value(), 3);

    open();
    EXPECT_EQ(visibleSlides(t), (std::vector<int>{1, 3}));
    answer(t, {0, 1, 0, 0});  // slide 1's key
    EXPECT_EQ(message(t).text(), QStringLiteral("Верно!"));
    answer(t, {1, 1, 1, 0});  // slide 3's key
    EXPECT_EQ(message(t).text(), QStringLiteral("Верно!"));
    // The answer given before leaving still counts: two more make five. Slide 1 stays
    // right; slide 3, the chosen one, counts by its last answer, which matches nothing.
    EXPECT_FALSE(shown(result(t)));
    answer(t, {0, 0, 0, 0});
    answer(t, {0, 0, 0, 0});
    ASSERT_TRUE(shown(result(t)));
    result(t).click();
    EXPECT_EQ(message(t).text(), QStringLiteral("Оценка 1; ошибок — 4"));
}

// The whole 89 × 49 pixel box is the check box: a click beside its small mark and
// number ticks it and never counts as a click on the empty window.
TEST_F(SlideTestsWindow, TheWholeBoxTakesTheClick)
{
    SlideTests& t = open();
    for (int k = 1; k <= 4; ++k) {
        CheckBox& b = box(t, k);
        EXPECT_EQ(b.size(), QSize(89, 49)) << k;  // design pixels at factor 1
        for (const QPoint p : {QPoint(b.width() - 3, b.height() - 3), QPoint(b.width() - 3, 2), QPoint(2, b.height() - 2)}) {
            const int before = b.isChecked();
            QTest::mouseClick(&b, Qt::LeftButton, {}, p);
            EXPECT_TRUE(t.isVisible()) << "box " << k << " at " << p.x() << "," << p.y();
            EXPECT_NE(b.isChecked(), before) << "box " << k << " at " << p.x() << "," << p.y();
            if (!t.isVisible())
                open();
        }
    }
    EXPECT_TRUE(shown(enter(t)));
}
