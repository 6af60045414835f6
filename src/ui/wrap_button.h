#pragma once

#include <QToolButton>

// A tool button whose caption wraps at word boundaries to the button's width, the icon, when
// there is one, above it. It asks for no more width than its minimum, so a grid shares its
// width evenly between such buttons.
class WrapButton : public QToolButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

    const QString& caption() const { return _caption; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void _wrap();

    QString _caption;
};
