#pragma once

#include "qt_app.h"
#include "ui/picture_texture.h"
#include "ui/pixel_view.h"

#include <QImage>
#include <QTest>
#include <memory>

// A shown view of a given size over a plain backdrop, showing a picture of one colour.
struct ShownView {
    PictureTexture tex;
    std::unique_ptr<PixelView> view;

    ShownView(int w, int h, const std::string& style, bool framed, const Color& picture = Color::hex("3d7be0"))
    {
        qt_app();
        Image im(144, 144);
        im.fill(picture);
        tex.set_image(im);
        view = std::make_unique<PixelView>();
        view->set_backdrop(BACKDROP, QImage());
        view->set_tex(&tex);
        view->set_style(style);
        view->set_framed(framed);
        view->setFixedSize(w, h);
        view->show();
        (void)QTest::qWaitForWindowExposed(view.get());
    }

    QImage grab() { return view->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

    static inline const QColor BACKDROP { 0xf6, 0xec, 0xd9 };
};
