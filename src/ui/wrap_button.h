#pragma once

#include <QPushButton>

// A toggle button whose caption wraps at word boundaries, under its icon when it has one, both
// centred in the box that the screen's style sheet gives every button. It asks for no more
// width than its minimum, so a grid shares its width evenly between such buttons.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Where the icon and the caption go: the box less its borders and margins.
    QRect _content() const;
    QRect _caption_bounds(int width) const;

    QString _caption;
};
