// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wave window's pictures: a widget that maps its scene's design rectangle to its pixels
// and has the scene paint the whole frame, and the intensity graph, which also carries the
// ruler. The ruler's markers move by mouse (press the nearest, drag it) and by keyboard:
// Up and Down move the chosen marker (Page Up and Page Down ten times as far), Enter or
// Space choose the other marker.

#include <QSizeF>
#include <QWidget>
#include <functional>

namespace waves {
class WaveModel;
class ScreenScene;
}  // namespace waves

namespace waves {

class ScenePicture : public QWidget {
    Q_OBJECT
public:
    // paint draws the frame in design pixels at rasterScale device pixels a design pixel.
    using Paint = std::function<void(QPainter& painter, double rasterScale)>;
    ScenePicture(QSizeF designSize, Paint paint, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A point of the widget in design pixels.
    QPointF designPoint(QPointF widgetPoint) const;

private:
    QSizeF design;
    Paint paintScene;
};

class RulerGraph final : public ScenePicture {
    Q_OBJECT
public:
    RulerGraph(WaveModel& model, ScreenScene& scene, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The marker the mouse takes: the one nearer to the press.
    int nearestMarker(double mm) const;
    WaveModel& model;
    ScreenScene& scene;
};

}  // namespace waves
