// The slides of the main window's picture area and the film button.
#include "app/main_window.h"
#include "platform/services.h"
#include "resources/slides.h"

namespace {

struct SlideDesign {
    double left, top, width, height;  // twips
    QImage (*draw)(QSize);
    const char* subject;  // for screen readers
};

// Image1 to Image13: where each slide stands and what it shows. Each picture is drawn at
// the size of its image, as the image shows its picture at its natural size.
constexpr SlideDesign kSlides[13] = {
    {120, 120, 9840, 7380, resources::slideVisibleSpectrum, "спектр видимого света"},
    {240, 120, 9960, 6210, resources::slideColourBands, "цвета спектра"},
    {0, 0, 3780, 3615, resources::slideSensitivity, "чувствительность глаза и датчика"},
    {120, 0, 9465, 7110, resources::slideSpectrumKinds, "виды спектров"},
    {120, 120, 9345, 7020, resources::slideContinuous, "сплошной спектр"},
    {-120, 0, 10380, 7785, resources::slideBands, "полосатые спектры молекул"},
    {240, 0, 9165, 7320, resources::slideLineExamples, "линейчатые спектры"},
    {120, 120, 8835, 6990, resources::slideFurtherElements, "спектры других элементов"},
    {120, 0, 9840, 7380, resources::slideHydrogenLevels, "уровни энергии водорода"},
    {120, 240, 9975, 7470, resources::slideHydrogenFormula, "излучение и поглощение"},
    {0, 0, 9720, 7290, resources::slideNobleGases, "спектры инертных газов"},
    {120, 240, 9225, 6915, resources::slideLamps, "спектры ламп"},
    {120, 240, 9600, 7200, resources::slideSpectralAnalysis, "спектральный анализ"},
};

}  // namespace

void Form3::createSlides()
{
    for (int k = 1; k <= 13; ++k) {
        const SlideDesign& d = kSlides[k - 1];
        Image[k] = new ImageBox(this);
        placeTwips(Image[k], d.left, d.top, d.width, d.height);
        Image[k]->setAccessibleName(QStringLiteral("Слайд %1: %2").arg(k).arg(QString::fromUtf8(d.subject)));
        Image[k]->setVisible(false);
    }
}

void Form3::storeFilmHelp()
{
    filmHelp = {
        QStringLiteral("Выберите в диалоговом окне фильм или слайд и нажмите 'Открыть': он откроется в программе, "
                       "которая показывает такие файлы. "),
        QStringLiteral(" Затем исследуйте явления интерференции и дифракции, нажав кнопку 'Исследование'"),
        QStringLiteral(" Кликнув по спектру 1 раз, увидите код цвета."),
        QStringLiteral("С помощью скроллбара можно посмотреть разные слайды."),
    };
}

void Form3::HScroll1_Change()
{
    const int v = HScroll1->value();
    // Only the slide on show holds its picture: a slide takes a few milliseconds to draw,
    // and thirteen kept pictures would cost some 17 MB.
    for (int k = 1; k <= 13; ++k) {
        if (k == v && Image[k]->pixmap().isNull())
            Image[k]->setPicture(kSlides[k - 1].draw(Image[k]->size()));
        else if (k != v && !Image[k]->pixmap().isNull())
            Image[k]->clear();
    }
    Picture1->setVisible(v == 0);
    for (int k = 1; k <= 13; ++k)
        Image[k]->setVisible(v == k);
}

void Form3::Command3_Click()
{
    setFontPoints(Label1, 12);
    Label1->setCaption(filmHelp[0] + filmHelp[1] + filmHelp[2] + filmHelp[3]);
    // The chosen file opens in the desktop's program for its kind.
    services().openFileDialog();
}
