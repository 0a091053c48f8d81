// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/gas_lines.h"
#include "optics/spectral_colour.h"
#include "problems/model/slide_tests.h"
#include "resources/test_slides.h"

#include <gtest/gtest.h>

#include <algorithm>

using slidetests::Box;
using slidetests::Ticks;

TEST(SlideTests, KeysJudgeTheTicks)
{
    struct Case {
        int slide;
        Ticks ticks;
        bool right;
    };
    const Case cases[] = {
        {1, {0, 1, 0, 0}, true},  {1, {0, 1, 0, 1}, false}, {1, {0, 0, 0, 0}, false}, {1, {1, 1, 1, 1}, false},
        {2, {0, 1, 1, 0}, true},  {2, {0, 1, 1, 1}, false}, {2, {1, 1, 1, 0}, false}, {2, {0, 1, 0, 0}, false},
        {3, {1, 1, 1, 0}, true},  {3, {1, 1, 1, 1}, true},  {3, {1, 1, 0, 1}, false}, {3, {0, 1, 1, 0}, false},
        {4, {0, 0, 0, 1}, true},  {4, {1, 0, 0, 1}, false}, {4, {0, 0, 0, 0}, false},
        {5, {0, 0, 0, 1}, true},  {5, {0, 1, 0, 1}, false}, {5, {0, 0, 1, 0}, false},
        {0, {0, 1, 0, 0}, false}, {6, {0, 0, 0, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slidetests::matches(c.slide, c.ticks), c.right)
            << "slide " << c.slide << " ticks " << c.ticks[0] << c.ticks[1] << c.ticks[2] << c.ticks[3];
}

TEST(SlideTests, ResultText)
{
    const std::tuple<int, int, const char*> cases[] = {
        {3, 2, "Оценка 3; ошибок — 2"},
        {5, 0, "Оценка 5; ошибок — 0"},
        {6, -1, "Оценка 6; ошибок — -1"},
        {0, 5, "Оценка 0; ошибок — 5"},
    };
    for (auto [right, errors, text] : cases)
        EXPECT_EQ(slidetests::resultText(right, errors), QString::fromUtf8(text));
}

// Each slide counts once, by its last answer: answering a slide again can neither lift
// the mark above five nor push the errors below zero.
TEST(SlideTests, EachSlideCountsOnceByItsLastAnswer)
{
    struct Answer {
        int chosen;
        std::vector<int> shown;
        Ticks ticks;
    };
    const Ticks key1{0, 1, 0, 0}, key4{0, 0, 0, 1}, wrong{1, 0, 0, 0};
    const Ticks all{1, 1, 1, 1};  // slide 3's key (its box 4 is not looked at), no other
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        int right;
        const char* text;
    };
    const Case cases[] = {
        {"nothing answered", {}, 0, "Оценка 0; ошибок — 5"},
        {"slide 1 right seven times", std::vector<Answer>(7, {1, {1}, key1}), 1, "Оценка 1; ошибок — 4"},
        {"right, then wrong: the last answer counts", {{4, {4}, key4}, {4, {4}, wrong}}, 0, "Оценка 0; ошибок — 5"},
        {"wrong, then right", {{4, {4}, wrong}, {4, {4}, key4}}, 1, "Оценка 1; ошибок — 4"},
        {"every slide right, some twice",
         {{1, {1}, key1}, {2, {2}, {0, 1, 1, 0}}, {3, {3}, all}, {4, {4}, key4}, {5, {5}, key4}, {5, {5}, key4},
          {1, {1}, key1}},
         5, "Оценка 5; ошибок — 0"},
        // Slides 1 and 3 shown after a return: the answer is right for the slide it matches;
        // one matching neither is wrong for the chosen slide only.
        {"two shown, the first's key", {{3, {1, 3}, key1}}, 1, "Оценка 1; ошибок — 4"},
        {"two shown, wrong for the chosen", {{3, {1, 3}, all}, {1, {1}, key1}, {3, {1, 3}, wrong}}, 1,
         "Оценка 1; ошибок — 4"},
    };
    for (const Case& c : cases) {
        slidetests::Tally tally;
        for (const Answer& a : c.answers)
            tally.answer(a.chosen, a.shown, a.ticks);
        EXPECT_EQ(tally.answers(), static_cast<int>(c.answers.size())) << c.what;
        EXPECT_EQ(tally.right(), c.right) << c.what;
        EXPECT_EQ(tally.errors(), slidetests::kSlides - c.right) << c.what;
        EXPECT_EQ(tally.resultText(), QString::fromUtf8(c.text)) << c.what;
        tally.reset();
        EXPECT_EQ(tally.resultText(), QStringLiteral("Оценка 0; ошибок — 5")) << c.what;
    }
}

namespace {

bool holds(const resources::TestSpectrum& s, const QString& gas) { return s.gases.contains(gas); }

// The key a slide's pictures call for, read from what its four spectra show.
slidetests::Key keyShownOn(int slide)
{
    using resources::SpectrumKind;
    const auto& spectra = resources::testSlides()[slide - 1].spectra;
    slidetests::Key key{};
    auto tick = [](bool t) { return t ? Box::Ticked : Box::Unticked; };
    switch (slide) {
    case 1:  // the thermal spectrum of a glowing solid: continuous, no lines
        for (int i = 0; i < 4; ++i)
            key[i] = tick(spectra[i].kind == SpectrumKind::Continuous && spectra[i].gases.isEmpty());
        break;
    case 2:
    case 3:  // the elements 1..3 whose lines are in mixture 4
        for (int i = 0; i < 3; ++i)
            key[i] = tick(holds(spectra[3], spectra[i].gases.value(0)));
        key[3] = slidetests::key(slide)[3];  // the mixture's own box: as the key says
        break;
    default: {  // the samples holding the reference gas (spectrum 1 on slide 4, spectrum 2 on slide 5)
        const int reference = slide == 4 ? 0 : 1;
        for (int i = 0; i < 4; ++i)
            key[i] = tick(i != reference && holds(spectra[i], spectra[reference].gases.value(0)));
    }
    }
    return key;
}

}  // namespace

TEST(SlideTests, PicturesAnswerTheirQuestionsWithTheKeys)
{
    for (int slide = 1; slide <= slidetests::kSlides; ++slide) {
        const resources::TestSlide& s = resources::testSlides()[slide - 1];
        EXPECT_EQ(keyShownOn(slide), slidetests::key(slide)) << "slide " << slide;
        EXPECT_TRUE(s.question.startsWith(QStringLiteral("Тест %1.").arg(slide)));
        for (const resources::TestSpectrum& spectrum : s.spectra)
            for (const QString& gas : spectrum.gases)
                EXPECT_NE(optics::gasElement(gas), nullptr) << gas.toStdString();
    }
    // Slides 2 to 5 show only hydrogen, helium and sodium, each reference a single gas.
    for (int slide = 2; slide <= 5; ++slide)
        for (const resources::TestSpectrum& spectrum : resources::testSlides()[slide - 1].spectra) {
            EXPECT_EQ(spectrum.kind, resources::SpectrumKind::Emission);
            for (const QString& gas : spectrum.gases)
                EXPECT_TRUE(QStringList({"H", "He", "Na"}).contains(gas)) << gas.toStdString();
        }
}

TEST(SlideTests, MixtureShowsEveryLineOfItsGasesAndNoOther)
{
    // Slide 2, spectrum 4: helium and sodium.
    const resources::TestSlide& s = resources::testSlides()[1];
    const QImage picture = resources::testSlide(2).design();
    ASSERT_EQ(picture.size(), resources::kTestSlideSize);
    const resources::TestSlideLayout layout = resources::testSlideLayout(resources::kTestSlideSize);
    const QRect band = layout.bands[3];
    const int y = band.center().y();
    auto lit = [&](int nm) { return qGray(picture.pixel(layout.x(nm), y)) > 20; };
    std::vector<int> expected;
    for (const char* gas : {"He", "Na"})
        for (const optics::GasLine& line : optics::gasElement(QString::fromLatin1(gas))->lines) {
            expected.push_back(line.nm);
            EXPECT_TRUE(lit(line.nm)) << line.nm;
        }
    for (const optics::GasLine& line : optics::gasElement(QStringLiteral("H"))->lines)
        EXPECT_FALSE(lit(line.nm)) << line.nm;
    std::sort(expected.begin(), expected.end());
    std::vector<int> shown;
    for (const optics::GasLine& line : resources::spectrumLines(s.spectra[3]))
        shown.push_back(line.nm);
    EXPECT_EQ(shown, expected);

    // Slide 1, spectrum 4: the continuous spectrum crossed by the dark sodium line.
    const QImage first = resources::testSlide(1).design();
    const resources::TestSlideLayout l1 = resources::testSlideLayout(first.size());
    const int y1 = l1.bands[3].center().y();
    EXPECT_LT(qGray(first.pixel(l1.x(589), y1)), 10);
    EXPECT_GT(qGray(first.pixel(l1.x(530), y1)), 60);
}

// A test slide draws each line as bright as the gas line table says, as the slides and the
// spectra window do: helium's faint 728 and 403 nm lines dim, its bright 588 and 447 nm
// lines in full colour.
TEST(SlideTests, LinesShineAsBrightAsTheGasLineTableSays)
{
    const QImage picture = resources::testSlide(2).design();
    const resources::TestSlideLayout layout = resources::testSlideLayout(picture.size());
    const int y = layout.bands[1].center().y();
    const optics::GasElement& helium = *optics::gasElement(QStringLiteral("He"));
    for (const optics::GasLine& line : helium.lines) {
        const QColor expected = optics::lineColour(optics::spectralColour(line.nm), line.brightness);
        const QColor shown = picture.pixelColor(layout.x(line.nm), y);
        EXPECT_EQ(shown.rgb(), expected.rgb()) << line.nm << " shows " << shown.name().toStdString() << ", the table "
                                               << expected.name().toStdString();
    }
    const auto channel = [](const QColor& c) { return std::max({c.red(), c.green(), c.blue()}); };
    EXPECT_LT(channel(picture.pixelColor(layout.x(403), y)), channel(picture.pixelColor(layout.x(447), y)) / 2);
}
