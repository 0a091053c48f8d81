// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/text_probe.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <limits>

class TextProbe::Engine final : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any. Text then reaches drawTextItem
    // rather than arriving as shapes that leave no record.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only a changed transform is taken, so the stored one is always the painter's latest.
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }
    // Shapes and pictures leave no record.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QFont font = item.font();
        // A font with no pixel size is converted from points at 96 dpi: 12 pt gives 16 px.
        const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
        // The scale along y of the painter's transform (rotated text keeps its size).
        const double scale = std::hypot(transform.m21(), transform.m22());
        // The box spans from ascent above the baseline to descent below it and is mapped into
        // device pixels.
        const QRectF local(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texts.push_back({item.text(), em * scale, transform.mapRect(local)});
    }

    QTransform transform;
    std::vector<Text> texts;
};

TextProbe::TextProbe(QSize size) : size_(size), engine_(std::make_unique<Engine>()) {}

TextProbe::~TextProbe() = default;

QPaintEngine* TextProbe::paintEngine() const { return engine_.get(); }

const std::vector<TextProbe::Text>& TextProbe::texts() const { return engine_->texts; }

double TextProbe::smallestPixels() const
{
    // Items that are only spaces are skipped; with none left the result stays at the double's
    // maximum.
    double smallest = std::numeric_limits<double>::max();
    for (const Text& t : engine_->texts)
        if (!t.text.trimmed().isEmpty())
            smallest = std::min(smallest, t.pixels);
    return smallest;
}

int TextProbe::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // Sizes follow from 96 dpi: 254/960 is 25.4 mm per 96 px. A 960 px width gives 254 mm, with
    // integer division truncating the result.
    case PdmWidthMM: return size_.width() * 254 / 960;
    case PdmHeightMM: return size_.height() * 254 / 960;
    case PdmNumColors: return std::numeric_limits<int>::max();
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // With a ratio of 1, the scaled ratio is just Qt's scale factor.
    case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    // Any metric not listed reads as zero.
    default: return 0;
    }
}
