// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint device that draws nothing and records every piece of text painted on it: its
// size in device pixels (the font's pixel size times the painter's scale) and where it
// stands. Pictures drawn on it show their smallest text and any text off the picture.

#include <QPaintDevice>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class TextProbe final : public QPaintDevice {
public:
    struct Text {
        QString text;
        double pixels;  // height of the font's em, device pixels
        QRectF box;     // device pixels
    };

    explicit TextProbe(QSize size);
    ~TextProbe() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<Text>& texts() const;
    QSize size() const { return size_; }
    // The smallest text; a huge value when nothing was written.
    double smallestPixels() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    std::unique_ptr<Engine> engine_;
};
