#pragma once
// The workbench opened as the pupil opens it, with frames stepped one at a time.

#include "support/window_fixture.h"
#include "workbench/workbench_window.h"

#include <ostream>

class WorkbenchTest : public WindowTest {
protected:
    static constexpr Colour kBack = hexColour(0xE0E0E0);

    // Shown: the load step, the layout step and the research scene's first frame.
    Form1& open()
    {
        Form1& f = forms->get<Form1>();
        f.Show();
        return f;
    }
    Form1& wb() { return forms->get<Form1>(); }
    // One frame: the wait of the last one ends, its erase runs, the next one is drawn.
    void frames(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            services.advance(0.02);
    }
    Surface& scene() { return wb().Picture1->surface(); }
    Colour at(double x, double y) { return scene().Point(x, y); }
    int count(Colour c)
    {
        const QImage& image = scene().image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += fromQRgb(image.pixel(x, y)) == c;
        return n;
    }
    // A thin line may fall a pixel off the point its equation gives.
    bool near(double x, double y, Colour c)
    {
        const QPointF p = scene().toPixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (scene().pixel(int(p.x()) + dx, int(p.y()) + dy) == c)
                    return true;
        return false;
    }
    void setWavelength(int nm) { wb().HScroll1->setValue(nm); }
};

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
