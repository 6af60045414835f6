/*
 * Stacks two pickers in one scroll area above the quick durations and hands each choice straight
 * to the timer logic. side_tab decides which picker shows. Changes made elsewhere reach these
 * controls only through sync_controls, which reads the total, theme and style back from the logic.
 */
#include "ui/side_panel.h"

#include "timer/timer_logic.h"
#include "ui/box_styles.h"
#include "ui/durations.h"
#include "ui/panel_builders.h"
#include "ui/preset_grid.h"
#include "ui/style_picker.h"
#include "ui/theme_picker.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

SidePanel::SidePanel(TimerLogic& logic, PictureTexture* picture, QWidget* parent)
    : QFrame(parent)
    , _logic(logic)
{
    setObjectName("side");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 12, 12);
    column->setSpacing(8);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(6);
    // The ids must match those given to add_page below, since side_tab finds tab and page by the
    // same id.
    for (auto [id, text] : { std::pair { "themes", "Thèmes" }, std::pair { "styles", "Styles" } }) {
        QPushButton* tab = _tabs.add_tab(id, text, 52, this);
        connect(tab, &QAbstractButton::clicked, this, [this, id = std::string(id)] { side_tab(id); });
        tabs->addWidget(tab);
    }
    column->addLayout(tabs);

    auto* pages = new QWidget;
    auto* stack = new QVBoxLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    // The callbacks hold the logic by reference, so it must outlive the panel.
    _themes = new ThemePicker(PickerSize::Small, 2, [&logic](const std::string& id) { logic._on_theme(id); });
    _styles = new StylePicker(PickerSize::Small, 2, picture, [&logic](const std::string& id) { logic._on_style(id); });
    stack->addWidget(_themes);
    stack->addWidget(_styles);
    _tabs.add_page("themes", _themes);
    _tabs.add_page("styles", _styles);
    QScrollArea* scroll = vertical_scroll(pages);
    // A scroll area asks for no width of its own: the panel keeps the pickers' two columns.
    scroll->setMinimumWidth(scroll->widget()->minimumSizeHint().width() + SCROLL_BAR_WIDTH);
    column->addWidget(scroll, 1);

    section(column, "Durée", 28);
    _presets = new PresetGrid(
        durations::QUICK, 3, 44, [&logic](int sec) { logic.set_duration(sec); }, this);
    column->addWidget(_presets);

    // Comes after both tabs and pages are registered, and silently, as no tab was pressed.
    side_tab("themes", false);
}

void SidePanel::side_tab(std::string_view id, bool sound)
{
    if (sound)
        _logic._blip();
    _tabs.show(id);
}

void SidePanel::sync_controls()
{
    _presets->set_total(int(_logic.total()));
    _themes->set_current(_logic.cfg().theme);
    _styles->set_current(_logic.cfg().style);
}
