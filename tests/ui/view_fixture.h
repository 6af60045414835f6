#pragma once

#include "qt_app.h"
#include "ui/picture_texture.h"
#include "ui/pixel_view.h"

#include <QImage>
#include <QTest>
#include <memory>

// A shown view of a given size in a window of a plain colour, showing a picture of one colour.
struct ShownView {
    PictureTexture tex;
    std::unique_ptr<QWidget> window;
    PixelView* view;

    ShownView(int w, int h, const std::string& style, bool framed, const Color& picture = Color::hex("3d7be0"))
    {
        qt_app();
        Image im(144, 144);
        im.fill(picture);
        tex.set_image(im);
        window = std::make_unique<QWidget>();
        QPalette backdrop;
        backdrop.setColor(QPalette::Window, BACKDROP);
        window->setPalette(backdrop);
        window->setAutoFillBackground(true);
        window->setFixedSize(w, h);
        view = new PixelView(window.get());
        view->setGeometry(0, 0, w, h);
        view->set_tex(&tex);
        view->set_style(style);
        view->set_framed(framed);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    // The window as it shows: the frame behind the view, the picture in it.
    QImage grab() { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    static inline const QColor BACKDROP { 0xf6, 0xec, 0xd9 };
};
