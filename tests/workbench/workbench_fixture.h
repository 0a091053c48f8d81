// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbench opened as the pupil opens it; its controls reached by their role names,
// its pictures clicked and read as the pupil sees them.

#include "support/controls_by_name.h"
#include "support/window_fixture.h"
#include "workbench/model/scene_layout.h"
#include "workbench/workbench.h"

#include <QTest>
#include <cmath>
#include <ostream>

class WorkbenchTest : public WindowTest {
protected:
    static constexpr QRgb kBack = workbench::scene::kBackground;

    // Shown: the research scene runs from the first showing.
    Workbench& open()
    {
        Workbench& f = forms->get<Workbench>();
        f.showInFront();
        return f;
    }
    Workbench& wb() { return forms->get<Workbench>(); }

    Button& button(const char* name) { return named<Button>(wb(), name); }
    void press(const char* name) { button(name).click(); }
    Label& label(const char* name) { return named<Label>(wb(), name); }
    TextField& text(const char* name) { return named<TextField>(wb(), name); }
    PictureWidget& picture(const char* name) { return named<PictureWidget>(wb(), name); }
    CheckBox& spectrumCheck() { return named<CheckBox>(wb(), "spectrumCheck"); }
    Label& readout() { return label("readoutLabel"); }
    QString readoutText() { return readout().text(); }

    // The widget pixel under a user point of a picture.
    QPoint pixelOf(const char* name, double x, double y)
    {
        PictureWidget& p = picture(name);
        const QPointF at = p.userRect().toPixel({x, y}, QSizeF(p.size()));
        return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
    }
    // A click of the left button on a picture at the pixel nearest a user point; returns the
    // user point the picture reports for that pixel.
    QPointF clickAt(const char* name, double x, double y)
    {
        PictureWidget& p = picture(name);
        const QPoint pixel = p.userRect().toPixel({x, y}, QSizeF(p.size())).toPoint();
        QTest::mouseClick(&p, Qt::LeftButton, {}, pixel);
        return p.userRect().toUser(QPointF(pixel), QSizeF(p.size()));
    }
    // What the drawing shows at a user point, as painted for the screen.
    QRgb at(double x, double y)
    {
        const QImage shown = picture("drawing").grab().toImage();
        return shown.pixel(pixelOf("drawing", x, y));
    }
    // Whether the drawing shows the colour within a pixel of a user point.
    bool near(double x, double y, QRgb c)
    {
        const QImage shown = picture("drawing").grab().toImage();
        const QPoint at = pixelOf("drawing", x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (shown.rect().contains(at + QPoint(dx, dy)) && shown.pixel(at + QPoint(dx, dy)) == c)
                    return true;
        return false;
    }
    void setWavelength(int nm) { named<ScrollBar>(wb(), "wavelengthBar").setValue(nm); }
};

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
