// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grating calculator's printed list: the lines "Показать все" put on the window, one
// per position, until "Очистить". The window's user rectangle is 50 columns by 30 rows; line
// i stands at row i + 9, a third of the way down.

#include "platform/model/scene.h"

#include <QString>
#include <map>

namespace calc {

class ResultListScene final : public Scene {
public:
    explicit ResultListScene(QRgb background) : background_(background) {}
    UserRect userRect() const override { return {0, 0, 50, 30}; }
    QRgb background() const override { return background_; }
    void paint(QPainter& painter, const SceneView& view) const override;

    // Line `position` (from 1) shows the text, in place of what it showed.
    void show(int position, const QString& text) { lines_[position] = text; }
    void clear() { lines_.clear(); }
    const std::map<int, QString>& lines() const { return lines_; }

private:
    QRgb background_;
    std::map<int, QString> lines_;
};

}  // namespace calc
