#pragma once
#include <QImage>

namespace zurik::demo {

// Backgrounds, 640x480 unless said otherwise.
QImage PaintSky();      // the sky at dusk over the roofs of the town
QImage PaintStreet();   // the slope street going down to the sea
QImage PaintRoom();     // a small room upstairs, lamp on, evening outside
QImage PaintHarbour();  // 1280x480: the harbour and the hill town, wide enough to pan across

// The girl of the story, 240x400 on a transparent canvas.
enum class Expression { Smile, Surprise };
QImage PaintGirl(Expression expression);

// The liner notes' pictures: framed views of the story's pictures, small enough to stand beside
// the text.
QImage PaintLinerSlope();    // 240x240
QImage PaintLinerCast();     // 192x312
QImage PaintLinerHarbour();  // 300x176

}  // namespace zurik::demo
