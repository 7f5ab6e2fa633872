/*
 * Draws the small status pictures in code instead of loading them. imatgeLlista2 asks draw for an
 * index the first time and answers later calls from its cache. Pixmaps belong to the GUI thread
 * and need the application to exist, and the cache has no lock, so calls must come from that
 * thread.
 */
#include "monitor/Imatges.h"
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace korvel {

namespace {
QPixmap draw(int index)
{
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // Default outline; cases that need coloured strokes change the pen for the lines that follow.
    p.setPen(QPen(Qt::black, 1));
    switch (index) {
    case kImatgeCentralDesconnectada:   // panel with a red cross
        p.setBrush(QColor(0xFF, 0x80, 0x00));
        p.drawRect(2, 2, 12, 12);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
        break;
    case kImatgeCentralConnectada:      // panel with a tick
        p.setBrush(QColor(149, 149, 0));
        p.drawRect(2, 2, 12, 12);
        p.setPen(QPen(Qt::green, 2));
        p.drawLine(4, 8, 7, 11);
        p.drawLine(7, 11, 12, 4);
        break;
    case kImatgeParat:                  // pause bars
        p.setBrush(Qt::darkGray);
        p.drawRect(4, 3, 3, 10);
        p.drawRect(9, 3, 3, 10);
        break;
    case kImatgeTot:                    // open eye
        p.setBrush(Qt::white);
        p.drawEllipse(1, 4, 14, 8);
        p.setBrush(Qt::blue);
        p.drawEllipse(6, 6, 4, 4);
        break;
    case kImatgeFiltrat: {              // funnel
        QPainterPath f;
        f.moveTo(2, 3);
        f.lineTo(14, 3);
        f.lineTo(9, 9);
        f.lineTo(9, 14);
        f.lineTo(7, 14);
        f.lineTo(7, 9);
        f.closeSubpath();
        p.setBrush(Qt::gray);
        p.drawPath(f);
        break;
    }
    case kImatgeSegueix: {              // arrow down to a bar
        p.setBrush(Qt::darkGreen);
        QPainterPath a;
        a.moveTo(8, 12);
        a.lineTo(3, 6);
        a.lineTo(13, 6);
        a.closeSubpath();
        p.drawPath(a);
        p.drawRect(6, 2, 4, 4);
        p.drawLine(2, 14, 14, 14);
        break;
    }
    case kImatgeConnectat:              // green plug
        p.setBrush(Qt::green);
        p.drawEllipse(2, 2, 12, 12);
        break;
    case kImatgeSenseConnexio:          // grey plug
        p.setBrush(Qt::gray);
        p.drawEllipse(2, 2, 12, 12);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(4, 12, 12, 4);
        break;
    case kImatgeReset: {                // circular arrow
        p.setPen(QPen(Qt::darkBlue, 2));
        // Angles are in sixteenths of a degree, anticlockwise from three o'clock: starting at 60
        // and running 300 degrees leaves the upper right open, where the next line adds a short
        // stroke.
        p.drawArc(3, 3, 10, 10, 60 * 16, 300 * 16);
        p.drawLine(11, 2, 12, 5);
        break;
    }
    case kImatgeCra:                    // antenna
        p.setPen(QPen(Qt::darkBlue, 2));
        p.drawLine(8, 6, 8, 15);
        // Both arcs run from 30 to 150 degrees around the same centre, 8,6, which is the top of
        // the mast: 3 + 5 = 8 and 1 + 5 = 6.
        p.drawArc(3, 1, 10, 10, 30 * 16, 120 * 16);
        p.drawArc(5, 3, 6, 6, 30 * 16, 120 * 16);
        break;
    default:
        return {};
    }
    return px;
}
} // namespace

QPixmap imatgeLlista2(int index)
{
    static QHash<int, QPixmap> cache;
    auto it = cache.find(index);
    // An index without a picture is stored too, as a null pixmap, so it is not tried again.
    if (it == cache.end())
        it = cache.insert(index, draw(index));
    return *it;
}

} // namespace korvel
