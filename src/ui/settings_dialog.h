#pragma once

#include "ui/page_tabs.h"

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class PictureTexture;
class PresetGrid;
class QAbstractAnimation;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QScrollArea;
class RoutineEditor;
class StylePicker;
class ThemePicker;
class TimerLogic;

// The dialog "Réglages": a layer over the whole window that dims it and stops the pointer, and
// a panel with four tabs of pickers and options. It follows its window's size, opens and
// closes with a short animation of opacity and scale, and hands every choice to the timer
// logic, which saves it at once.
class SettingsDialog : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE set_opacity)
    Q_PROPERTY(double panel_scale READ panel_scale WRITE set_panel_scale)
public:
    SettingsDialog(TimerLogic& logic, PictureTexture* picture, QWidget* window);

    // The full-screen check, which stores nothing.
    std::function<void(bool on)> on_fullscreen;

    // Opens a closed dialog, closes an open one; clicks, and lets the thumbnails queue.
    void toggle();
    // From the layer's appearing to the end of its closing.
    bool shown() const { return !isHidden(); }
    // Size and columns of the panel for the window's size.
    void layout_modal();
    void modal_tab(std::string_view id, bool sound = true);
    void sync_controls();
    void set_fullscreen_checked(bool on);

    double opacity() const { return _opacity; }
    void set_opacity(double v);
    double panel_scale() const { return _scale; }
    void set_panel_scale(double v);

    QFrame* panel() const { return _panel; }
    ThemePicker* theme_picker() const { return _themes; }
    StylePicker* style_picker() const { return _styles; }
    PresetGrid* presets() const { return _presets; }
    RoutineEditor* routine_editor() const { return _editor; }
    QAbstractButton* close_button() const { return _close; }
    const std::vector<QAbstractButton*>& color_buttons() const { return _colors; }
    QAbstractButton* tab(std::string_view id) const { return _tabs.tab(id); }
    QWidget* page(std::string_view id) const { return _tabs.page(id); }
    QAbstractButton* layout_button(std::string_view id) const;
    // The check of a setting's key, or of "fullscreen".
    QCheckBox* check(std::string_view key) const;
    QScrollArea* scroll() const { return _scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // Where the tabs stand: in the head row, or under it in one row or two.
    enum class TabPlace { InHead, OneRowBelow, TwoRowsBelow };
    void _build_head();
    void _place_tabs(TabPlace place);
    TabPlace _tab_place_for(int panel_width) const;
    QWidget* _timer_page();
    QWidget* _options_page();
    QCheckBox* _add_check(QVBoxLayout* page, const std::string& key, const QString& text);
    // A check of a setting, handed to the timer logic when pressed.
    void _add_setting_check(QVBoxLayout* page, const std::string& key, const QString& text);
    // Shows the panel as a picture that scales about its centre while the animation runs.
    void _animate(bool opening);

    TimerLogic& _logic;
    QWidget* _window;
    QFrame* _panel;
    QGridLayout* _head = nullptr;
    QLabel* _title = nullptr;
    QWidget* _tab_bar = nullptr;
    QGridLayout* _tab_grid = nullptr;
    std::vector<QWidget*> _tab_buttons;
    TabPlace _tab_place = TabPlace::InHead;
    QScrollArea* _scroll = nullptr;
    ThemePicker* _themes = nullptr;
    StylePicker* _styles = nullptr;
    PresetGrid* _presets = nullptr;
    RoutineEditor* _editor = nullptr;
    QAbstractButton* _close = nullptr;
    QButtonGroup* _color_group = nullptr;
    std::vector<QAbstractButton*> _colors;
    PageTabs _tabs { this };
    std::map<std::string, QAbstractButton*, std::less<>> _layouts;
    std::map<std::string, QCheckBox*, std::less<>> _checks;

    double _opacity = 1.0;
    double _scale = 1.0;
    QPixmap _snapshot;
    QAbstractAnimation* _animation = nullptr;
};
