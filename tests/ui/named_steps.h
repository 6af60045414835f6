#pragma once

#include "screen_fixture.h"
#include "ui/routine_editor.h"
#include "ui/settings_dialog.h"
#include "ui/step_name_field.h"

#include <QClipboard>
#include <QPushButton>
#include <string_view>

// Settings with the routine on, of these steps.
inline Cfg routine_cfg(std::vector<RoutineStep> steps)
{
    Cfg cfg;
    cfg.routine_on = true;
    cfg.routine = std::move(steps);
    return cfg;
}

// The real window on a routine, its settings dialog open on the page of the routine editor.
class NamedSteps {
public:
    explicit NamedSteps(std::vector<RoutineStep> steps)
        : shown({ 1280, 800 }, routine_cfg(std::move(steps)))
        , dialog(shown.screen->findChild<SettingsDialog*>())
    {
        QTest::mouseClick(shown.find<QPushButton>("settings_btn"), Qt::LeftButton);
        EXPECT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
        dialog->modal_tab("timer", false);
        shown.run(0.1);
    }

    StepNameField* field(size_t step) const
    {
        return dialog->routine_editor()->findChildren<StepNameField*>().at(qsizetype(step));
    }

    // Ctrl+V of text into the name, over its selection or at its cursor.
    void paste(StepNameField* name, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        shown.run(0.05);
    }

    std::string saved(size_t step) const { return SettingsFile(shown.cfg_path()).load().routine.at(step).label; }

    ShownScreen shown;
    SettingsDialog* dialog;
};

// A UTF-8 text of the tests as Qt's.
inline QString q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
