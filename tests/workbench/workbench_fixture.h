// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbench opened as the pupil opens it, with frames stepped one at a time; its
// controls reached by their role names.

#include "support/controls_by_name.h"
#include "support/window_fixture.h"
#include "workbench/model/scene_layout.h"
#include "workbench/workbench.h"

#include <ostream>

class WorkbenchTest : public WindowTest {
protected:
    static constexpr QRgb kBack = workbench::scene::kBackground;

    // Shown: the load step, the layout step and the research scene's first frame.
    Workbench& open()
    {
        Workbench& f = forms->get<Workbench>();
        f.showInFront();
        return f;
    }
    Workbench& wb() { return forms->get<Workbench>(); }
    // One frame: the wait of the last one ends, its erase runs, the next one is drawn.
    void frames(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            services.advance(0.02);
    }

    CommandButton& button(const char* name) { return named<CommandButton>(wb(), name); }
    void press(const char* name) { button(name).click(); }
    Label& label(const char* name) { return named<Label>(wb(), name); }
    TextBox& text(const char* name) { return named<TextBox>(wb(), name); }
    PictureBox& picture(const char* name) { return named<PictureBox>(wb(), name); }
    CheckBox& spectrumCheck() { return named<CheckBox>(wb(), "spectrumCheck"); }
    Label& readout() { return label("readoutLabel"); }
    QString readoutText() { return readout().caption(); }
    // A press and release of the left button on a picture at a point of its user
    // rectangle of the moment, as the picture reports a press there.
    void pressAt(const char* name, double x, double y)
    {
        PictureBox& p = picture(name);
        emit p.pressed(Qt::LeftButton, QPointF(x, y));
        emit p.released(Qt::LeftButton, QPointF(x, y));
        emit p.clicked();
    }
    // A press on a strip on the row that stands for `nm` (red at 761, violet at 381),
    // reported in the strip's rectangle of the moment, as a real click there is.
    void pressStrip(const char* name, double nm)
    {
        const bool upper = qstrcmp(name, "upperStrip") == 0;
        const double top = upper ? 761 : 381, bottom = upper ? 381 : 761;
        const double down = (nm - top) / (bottom - top);  // 0 at the top edge, 1 at the bottom
        const Surface::Rect now = picture(name).surface().userRect();
        pressAt(name, 510, now.y1 + down * (now.y2 - now.y1));
    }
    // The colour a strip shows at a value under its rectangle of the moment.
    QRgb stripAt(const char* name, double x, double y) { return picture(name).surface().colourAt(x, y); }

    Surface& scene() { return picture("drawing").surface(); }
    QRgb at(double x, double y) { return scene().colourAt(x, y); }
    int count(QRgb c)
    {
        const QImage& image = scene().image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == c;
        return n;
    }
    // A thin line may fall a pixel off the point its equation gives.
    bool near(double x, double y, QRgb c)
    {
        const QPointF p = scene().toPixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (scene().pixel(int(p.x()) + dx, int(p.y()) + dy) == c)
                    return true;
        return false;
    }
    void setWavelength(int nm) { named<HScrollBar>(wb(), "wavelengthBar").setValue(nm); }
};

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
