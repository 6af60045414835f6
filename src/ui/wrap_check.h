#pragma once

#include <QCheckBox>

// A check button whose text wraps at word boundaries beside its switch, so that a long option
// takes two lines in a narrow window instead of being cut. A press anywhere on it counts.
class WrapCheck : public QCheckBox {
    Q_OBJECT
public:
    explicit WrapCheck(const QString& text, QWidget* parent = nullptr);

    // The text on one line.
    QSize sizeHint() const override;
    // As narrow as the switch and the longest word.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // The switch's size and the gap after it, from the style.
    QSize _indicator() const;
    int _text_left() const;
    QRect _text_bounds(int width) const;
};
