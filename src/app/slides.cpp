// The slides of the main window's picture area and the film button.
#include "app/main_window.h"
#include "platform/services.h"

namespace {

struct SlideDesign {
    double left, top, width, height;
};

// Image1 to Image13, in twips.
constexpr SlideDesign kSlides[13] = {
    {120, 120, 9840, 7380}, {240, 120, 9960, 6210}, {0, 0, 3780, 3615},    {120, 0, 9465, 7110},
    {120, 120, 9345, 7020}, {-120, 0, 10380, 7785}, {240, 0, 9165, 7320},  {120, 120, 8835, 6990},
    {120, 0, 9840, 7380},   {120, 240, 9975, 7470}, {0, 0, 9720, 7290},    {120, 240, 9225, 6915},
    {120, 240, 9600, 7200},
};

}  // namespace

void Form3::createSlides()
{
    for (int k = 1; k <= 13; ++k) {
        const SlideDesign& d = kSlides[k - 1];
        Image[k] = new ImageBox(this);
        placeTwips(Image[k], d.left, d.top, d.width, d.height);
        Image[k]->setAccessibleName(QStringLiteral("Слайд %1").arg(k));
        Image[k]->setVisible(false);
    }
}

void Form3::storeFilmHelp()
{
    filmHelp = {
        QStringLiteral("Выберите в диалоговом окне фильм или слайд, кликните правой кнопкой мышки на нём, выберите "
                       "'открыть с помощью'... "),
        QStringLiteral(" Затем исследуйте явления интерференции и дифракции, нажав кнопку 'Исследование'"),
        QStringLiteral(" Кликнув по спектру 1 раз, увидите код цвета."),
        QStringLiteral("С помощью скроллбара можно посмотреть разные слайды."),
    };
}

void Form3::HScroll1_Change()
{
    const int v = HScroll1->value();
    Picture1->setVisible(v == 0);
    for (int k = 1; k <= 13; ++k)
        Image[k]->setVisible(v == k);
}

void Form3::Command3_Click()
{
    setFontPoints(Label1, 12);
    Label1->setCaption(filmHelp[0] + filmHelp[1] + filmHelp[2] + filmHelp[3]);
    // The pupil opens the chosen film with another program from the dialog itself.
    services().openFileDialog();
}
