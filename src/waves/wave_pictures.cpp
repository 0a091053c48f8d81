// SPDX-License-Identifier: GPL-3.0-or-later
#include "waves/wave_pictures.h"

#include "waves/model/screen_scene.h"
#include "waves/model/wave_model.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace waves {
namespace {
// The ruler's steps: a key moves a marker by this part of the screen's half height.
constexpr double kFineSteps = 200;
// Coarse steps are a tenth as many as fine ones, so Page Up and Page Down move ten times as far as
// the arrows: with a limit of 10 mm an arrow moves 0.05 mm and a page key 0.5 mm.
constexpr double kCoarseSteps = 20;
}  // namespace

ScenePicture::ScenePicture(QSizeF designSize, Paint paint, QWidget* parent)
    : QWidget(parent), design(designSize), paintScene(std::move(paint))
{
    // The scene covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScenePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Each axis scales on its own, so a widget of another shape stretches the design rather than
    // letterboxing it.
    const double sx = width() / design.width();
    const double sy = height() / design.height();
    painter.scale(sx, sy);
    // The raster scale takes the larger factor times the device pixel ratio: sx 2 and sy 1.5 on a
    // ratio-2 display give 4.
    paintScene(painter, std::max(sx, sy) * devicePixelRatioF());
}

QPointF ScenePicture::designPoint(QPointF p) const
{
    // The inverse of the paint scaling; std::max(1, …) keeps a zero-sized widget from dividing by
    // zero.
    return {p.x() * design.width() / std::max(1, width()), p.y() * design.height() / std::max(1, height())};
}

RulerGraph::RulerGraph(WaveModel& model, ScreenScene& scene, QWidget* parent)
    : ScenePicture(QSizeF(screen::kWidth, screen::kHeight), [&scene](QPainter& p, double) { scene.paint(p); },
                   parent),
      model(model), scene(scene)
{
    setFocusPolicy(Qt::StrongFocus);
}

void RulerGraph::paintEvent(QPaintEvent* event)
{
    // The scene paints first so that the focus frame lands on top; the frame uses a fresh painter
    // in widget pixels, not the scaled one.
    ScenePicture::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

int RulerGraph::nearestMarker(double mm) const
{
    // Ties go to marker 0, since only a strictly smaller distance to marker 1 picks it.
    return std::abs(model.marker(1) - mm) < std::abs(model.marker(0) - mm) ? 1 : 0;
}

void RulerGraph::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        ScenePicture::mousePressEvent(event);
        return;
    }
    const double mm = scene.millimetresAt(designPoint(event->position()).y());
    const int which = nearestMarker(mm);
    // The pressed marker becomes active, so that a following drag or key press moves that same
    // marker.
    model.setActiveMarker(which);
    model.setMarker(which, mm);
}

void RulerGraph::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without the left button held are ignored; a drag moves whichever marker the press made
    // active.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    model.setMarker(model.activeMarker(), scene.millimetresAt(designPoint(event->position()).y()));
}

void RulerGraph::keyPressEvent(QKeyEvent* event)
{
    const double limit = model.screenLimitMm();
    double move = 0;
    switch (event->key()) {
    case Qt::Key_Up: move = limit / kFineSteps; break;
    case Qt::Key_Down: move = -limit / kFineSteps; break;
    case Qt::Key_PageUp: move = limit / kCoarseSteps; break;
    case Qt::Key_PageDown: move = -limit / kCoarseSteps; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // 1 minus the active index swaps between markers 0 and 1.
        model.setActiveMarker(1 - model.activeMarker());
        event->accept();
        return;
    default: ScenePicture::keyPressEvent(event); return;
    }
    event->accept();
    const int which = model.activeMarker();
    // The sum is passed on as it is; any range limit is up to setMarker.
    model.setMarker(which, model.marker(which) + move);
}

}  // namespace waves
