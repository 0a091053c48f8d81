// SPDX-License-Identifier: GPL-3.0-or-later
// A hidden window lets go of the pictures it drew for the screen, and paints the same ones
// when it is shown again.
#include "platform/controls.h"
#include "platform/model/picture_scene.h"
#include "platform/window.h"
#include "support/window_fixture.h"

#include <QPainter>

namespace {

// A picture that counts how often it is drawn.
PictureSource countedPicture(int& draws, QColor colour)
{
    // The picture can be drawn at any pixel size for its 60 × 40 design, and each draw adds one to
    // draws.
    const QSize design(60, 40);
    // draws is captured by reference, so the counter must outlive the picture.
    return PictureSource(design, [&draws, design, colour](QSize pixels) {
        ++draws;
        return paintedAt(design, pixels, Qt::white, [colour](QPainter& p) {
            p.fillRect(QRectF(10, 10, 30, 20), colour);
            p.drawLine(QPointF(0, 39), QPointF(59, 0));
        });
    });
}

// A 200 × 100 window with one picture shown through a scene and one through an image box, each
// counted on its own.
class PicturesWindow : public Window {
public:
    PicturesWindow(WindowRegistry& forms, int& sceneDraws, int& viewDraws)
        : Window(forms, QStringLiteral("pictures"), {200, 100}),
          scene(countedPicture(sceneDraws, Qt::darkBlue), {0, 0, 60, 40})
    {
        picture = new PictureWidget(this);
        place(picture, {10, 10, 60, 40});
        picture->showScene(&scene);
        image = new ImageView(this);
        place(image, {100, 10, 60, 40});
        image->setPicture(countedPicture(viewDraws, Qt::darkRed));
    }
    PictureScene scene;
    PictureWidget* picture;
    ImageView* image;
};

}  // namespace

TEST_F(WindowTest, AHiddenWindowLetsItsPicturesGoAndPaintsTheSameWhenShownAgain)
{
    int sceneDraws = 0;
    int viewDraws = 0;
    PicturesWindow window(*forms, sceneDraws, viewDraws);
    window.show();
    const QImage first = window.grab().toImage();
    // Grabbing again at the same size must reuse the pixels already drawn.
    window.grab();
    EXPECT_EQ(sceneDraws, 1) << "painted again at the same size, the picture is not drawn again";
    EXPECT_EQ(viewDraws, 1);

    window.hide();
    // The pictures are let go by queued calls, which only run here.
    runQueuedCalls();
    EXPECT_EQ(window.image->raster().isNull(), false) << "a reader still gets the picture";
    EXPECT_EQ(viewDraws, 2) << "drawn anew for the reader: the hidden box kept no pixels";

    window.show();
    // Shown again, the window paints exactly what it painted before it was hidden.
    EXPECT_EQ(window.grab().toImage(), first);
    EXPECT_EQ(sceneDraws, 2) << "the scene's picture was let go while hidden";
}
