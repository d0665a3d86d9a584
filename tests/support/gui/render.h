// Draws through a port into an image, as the screen would, or into a metafile. Save an image to look at it.
#pragma once

#include <functional>

#include <QImage>

#include "chart/graphics/graphics_port.h"
#include "chart/graphics/metafile.h"
#include "platform/metafile_device.h"
#include "platform/painter_device.h"
#include "platform/qt_graphics.h"

namespace zp::test {

using tDrawFunction = std::function<void(tGraphicsPort&)>;

// The page fills the image as far as its proportions allow.
inline QImage RenderPage(const tPageSettings& settings, const tDrawFunction& draw, QSize size = {1400, 990}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQColor(settings.BackgroundColour()));
    tMapping mapping = PrinterMapping(settings.flags, size.width(), size.height(), kScreenDpi);
    mapping.hairline = 1;
    {
        QPainter painter(&image);
        tPainterDevice device(painter);
        tGraphicsPort port(settings, device, mapping);
        draw(port);
    }
    return image;
}

// The bytes of a placeable metafile of the whole page.
inline tBytes ExportPage(const tPageSettings& settings, const tDrawFunction& draw) {
    const tPoint paper = GetPaperSize(settings.flags);
    const tMetaFileFrame frame = MetaFileMapping({0, 0, paper.x, paper.y});
    tMetaFileDevice device(frame.width, frame.height);
    {
        tGraphicsPort port(settings, device, frame.mapping);
        draw(port);
    }
    return PlaceableMetaFile(device.Finish(), frame.width, frame.height, kMetaFileUnitsPerInch);
}

}  // namespace zp::test
