#include "app/main_window.h"
#include "problems/slide_tests_window.h"
#include "support/window_fixture.h"

#include <QTest>

namespace {

class SlideTestsWindow : public WindowTest {
protected:
    // As the main window's "Тесты - спектры" opens the test.
    Form8& open()
    {
        forms->get<Form3>().Command7_Click();
        return forms->get<Form8>();
    }

    static void choose(Form8& t, int slide)
    {
        if (t.HScroll1->value() == slide)
            t.HScroll1_Change();
        else
            t.HScroll1->setValue(slide);
    }

    static void answer(Form8& t, const std::array<int, 4>& ticks)
    {
        t.Check1->setValue(ticks[0]);
        t.Check2->setValue(ticks[1]);
        t.Check3->setValue(ticks[2]);
        t.Check4->setValue(ticks[3]);
        t.Command1_Click();
    }

    static bool shown(const QWidget* w) { return w->isVisibleTo(w->parentWidget()); }

    static std::vector<int> visibleSlides(const Form8& t)
    {
        std::vector<int> visible;
        const QWidget* images[] = {t.Image1, t.Image2, t.Image3, t.Image4, t.Image5};
        for (int n = 1; n <= 5; ++n)
            if (shown(images[n - 1]))
                visible.push_back(n);
        return visible;
    }
};

}  // namespace

TEST_F(SlideTestsWindow, OpensOnSlideOneAndChoosesSlides)
{
    Form8& t = open();
    EXPECT_EQ(visibleSlides(t), std::vector<int>{1});
    EXPECT_TRUE(shown(t.HScroll1));
    EXPECT_TRUE(shown(t.Command1));
    EXPECT_FALSE(shown(t.Command2));
    EXPECT_EQ(t.testErrors, 5);
    choose(t, 4);
    EXPECT_EQ(visibleSlides(t), std::vector<int>{4});
    EXPECT_EQ(t.slideNumber, 4);
    EXPECT_EQ(t.Text1->text(), QString());
    // The pictures have the sizes of their image boxes.
    for (ImageBox* image : {t.Image1, t.Image2, t.Image3, t.Image4, t.Image5, t.Image6})
        EXPECT_EQ(image->pixmap().size(), image->size());
}

TEST_F(SlideTestsWindow, FiveAnswersThenTheMark)
{
    Form8& t = open();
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
        EXPECT_EQ(t.Text1->text(), QString::fromUtf8(s.verdict)) << "answer " << answers;
        EXPECT_EQ(t.testAnswers, answers);
        EXPECT_FALSE(shown(t.Command1));
        EXPECT_EQ(t.Check1->value() + t.Check2->value() + t.Check3->value() + t.Check4->value(), 0);
        EXPECT_EQ(shown(t.Command2), answers == 5) << "answer " << answers;
    }
    EXPECT_EQ(t.testRight, 3);
    EXPECT_EQ(t.testErrors, 2);

    t.Check2->setValue(1);  // ticking a box brings "Ввод ответа" back
    EXPECT_TRUE(shown(t.Command1));
    t.Check2->setValue(0);

    t.Command2_Click();
    EXPECT_EQ(t.Text1->text(), QStringLiteral("Оценка  3 ошибок -  2"));
    EXPECT_EQ(t.Text1->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(t.testRight, 0);
    EXPECT_EQ(t.testErrors, 5);
    EXPECT_EQ(t.testAnswers, 0);
    EXPECT_FALSE(shown(t.Command2));
    EXPECT_FALSE(shown(t.HScroll1));
    EXPECT_EQ(visibleSlides(t), std::vector<int>{5});

    // Answers for the slide on show still count; the verdict is black again.
    answer(t, {0, 0, 0, 1});
    EXPECT_EQ(t.Text1->text(), QStringLiteral("Верно!"));
    EXPECT_EQ(t.Text1->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(t.testRight, 1);
}

TEST_F(SlideTestsWindow, SixRightAnswersGoBelowZeroErrors)
{
    Form8& t = open();
    choose(t, 4);
    for (int i = 0; i < 6; ++i)
        answer(t, {0, 0, 0, 1});
    EXPECT_TRUE(shown(t.Command2));
    t.Command2_Click();
    EXPECT_EQ(t.Text1->text(), QStringLiteral("Оценка  6 ошибок - -1"));
}

TEST_F(SlideTestsWindow, ReturningToTheMainWindowLeavesSlideOneVisible)
{
    Form8& t = open();
    choose(t, 3);
    answer(t, {0, 1, 1, 0});  // slide 2's key: wrong on slide 3
    EXPECT_EQ(t.Text1->text(), QStringLiteral("Ошибка!"));
    t.Check1->setValue(1);
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(700, 580));  // an empty place
    EXPECT_FALSE(t.isVisible());
    EXPECT_TRUE(forms->get<Form3>().isVisible());
    EXPECT_EQ(visibleSlides(t), (std::vector<int>{1, 3}));
    EXPECT_EQ(t.Check1->value(), 1);
    EXPECT_EQ(t.HScroll1->value(), 3);
    EXPECT_EQ(t.testAnswers, 1);

    open();
    EXPECT_EQ(visibleSlides(t), (std::vector<int>{1, 3}));
    answer(t, {0, 1, 0, 0});  // slide 1's key
    EXPECT_EQ(t.Text1->text(), QStringLiteral("Верно!"));
    answer(t, {1, 1, 1, 0});  // slide 3's key
    EXPECT_EQ(t.Text1->text(), QStringLiteral("Верно!"));
    EXPECT_EQ(t.testRight, 2);
    EXPECT_EQ(t.testErrors, 3);
}
