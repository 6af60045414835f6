#pragma once

#include "ui/page_tabs.h"

#include <QFrame>
#include <string_view>

class PictureTexture;
class PresetGrid;
class QAbstractButton;
class StylePicker;
class ThemePicker;
class TimerLogic;

// The panel at the right of the layout "libre": the theme and style pickers under two tabs,
// with small buttons, and the quick durations.
class SidePanel : public QFrame {
    Q_OBJECT
public:
    SidePanel(TimerLogic& logic, PictureTexture* picture, QWidget* parent = nullptr);

    // Shows the page "themes" or "styles" and presses its tab without firing it; clicks first
    // when sound.
    void side_tab(std::string_view id, bool sound = true);
    void sync_controls();
    // Whether the layout shows the panel, so that its pickers want thumbnails.
    bool shown() const { return !isHidden(); }

    ThemePicker* theme_picker() const { return _themes; }
    StylePicker* style_picker() const { return _styles; }
    PresetGrid* presets() const { return _presets; }
    QAbstractButton* tab(std::string_view id) const { return _tabs.tab(id); }

private:
    TimerLogic& _logic;
    ThemePicker* _themes;
    StylePicker* _styles;
    PresetGrid* _presets;
    PageTabs _tabs { this };
};
