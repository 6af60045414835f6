#pragma once

#include "ui/panel_builders.h"

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class PictureTexture;
class PixelView;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;

// One toggle button per render style, each showing the centre of the current picture in its
// style above the style's name. Every preview shows the one shared picture texture.
class StylePicker : public QWidget {
    Q_OBJECT
public:
    using Choose = std::function<void(const std::string& id)>;

    StylePicker(PickerSize size, int cols, PictureTexture* picture, Choose on_style, QWidget* parent = nullptr);

    int columns() const { return _cols; }
    void set_columns(int cols);
    // Presses the button of that style and releases the others, firing nothing.
    void set_current(std::string_view id);
    QAbstractButton* button(std::string_view id) const;
    // The previews, in the order of the styles: they repaint when the picture changes.
    const std::vector<PixelView*>& previews() const { return _previews; }

private:
    int _cols;
    QButtonGroup* _group;
    QGridLayout* _grid;
    std::vector<QWidget*> _cells;
    std::vector<PixelView*> _previews;
    std::map<std::string, QAbstractButton*, std::less<>> _buttons;
};
