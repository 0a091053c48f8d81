// The main window's picture area: the scroll bar shows exactly one of the spectrum strip
// and the thirteen slides; the film button's help text and dialog.
#include "app/main_window.h"
#include "support/window_fixture.h"

#include <QSet>

namespace {

class SlidesTest : public WindowTest {
protected:
    Form3& main = forms->get<Form3>();

    // The controls of the picture area that are switched on, by name.
    QStringList shown() const
    {
        QStringList names;
        if (!main.Picture1->isHidden())
            names << QStringLiteral("Picture1");
        for (int k = 1; k <= 13; ++k)
            if (!main.Image[k]->isHidden())
                names << QStringLiteral("Image%1").arg(k);
        return names;
    }
};

TEST_F(SlidesTest, EveryPositionShowsExactlyOnePicture)
{
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Picture1")});
    // Up through every slide, back down, and jumps that skip positions.
    const int positions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 12, 0, 13, 1, 0, 7, 3, 0};
    for (int v : positions) {
        main.HScroll1->setValue(v);
        const QString expected = v == 0 ? QStringLiteral("Picture1") : QStringLiteral("Image%1").arg(v);
        EXPECT_EQ(shown(), QStringList{expected}) << "position " << v;
        EXPECT_FALSE(main.Image[14]->isHidden()) << "the badge is never touched";
        for (int k = 1; k <= 13; ++k)
            EXPECT_EQ(main.Image[k]->pixmap().isNull(), k != v) << "only the slide on show keeps a picture";
    }
}

TEST_F(SlidesTest, EachSlideIsAPictureOfItsImageSize)
{
    for (int k = 1; k <= 13; ++k) {
        main.HScroll1->setValue(k);
        const QPixmap picture = main.Image[k]->pixmap();
        ASSERT_FALSE(picture.isNull()) << "slide " << k;
        EXPECT_EQ(picture.size(), main.Image[k]->size()) << "slide " << k;
        // A teaching picture, not an empty page: text, spectra and drawings give many colours.
        const QImage image = picture.toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 100) << "slide " << k;
    }
}

TEST_F(SlidesTest, FilmButtonShowsItsHelpAndTheDialog)
{
    for (int press = 1; press <= 2; ++press) {
        main.Command3_Click();
        const QString caption = main.Label1->caption();
        EXPECT_TRUE(caption.startsWith(QStringLiteral("Выберите в диалоговом окне фильм или слайд")));
        // The pieces are joined as they are: the third ends with a full stop that the
        // fourth follows directly; the second starts with its own space.
        EXPECT_TRUE(caption.contains(QStringLiteral("такие файлы.  Затем исследуйте")));
        EXPECT_TRUE(caption.contains(QStringLiteral("увидите код цвета.С помощью скроллбара")));
        EXPECT_TRUE(caption.endsWith(QStringLiteral("можно посмотреть разные слайды.")));
        EXPECT_EQ(main.Label1->font().pixelSize(), 16);  // 12 pt
        EXPECT_EQ(services.fileDialogs, press);
    }
}

}  // namespace
