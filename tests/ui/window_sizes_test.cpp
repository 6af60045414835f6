// The main screen in each layout and the settings dialog on each page, at the large, the small
// and the narrowest window: every control stands inside the window (or, in the dialog, inside
// the width of its scroll area) and is wide enough for its text. Each screen is kept as a
// picture when MIRABOUCHE_SCREENSHOTS names a folder.
#include "screen_fixture.h"
#include "ui/settings_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

const QSize SIZES[] = { { 1280, 800 }, { 800, 600 }, { 500, 700 } };

std::string size_name(QSize s)
{
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

std::string describe(const QWidget* w)
{
    QString what = w->metaObject()->className();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        what += " \"" + b->text() + "\" " + b->toolTip();
    else if (auto* l = qobject_cast<const QLabel*>(w))
        what += " \"" + l->text() + "\"";
    return what.toStdString();
}

// A text needs its whole width: one that wraps, its longest word and the height of its lines;
// a button's text and icon, the room inside its borders less 8 px a side; fields, menus and
// icons fit by themselves.
bool readable(const QWidget* w)
{
    if (w->hasHeightForWidth())
        return w->width() >= w->minimumSizeHint().width() && w->height() >= w->heightForWidth(w->width());
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width();
        return w->width() >= w->fontMetrics().horizontalAdvance(b->text()) + icon + 2 * (4 + 8);
    }
    if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        return w->width() >= w->fontMetrics().horizontalAdvance(l->text());
    return true;
}

// The controls under root that show, each one inside `room` (in root's coordinates) and
// readable; a list of the faults, empty when everything fits.
std::vector<std::string> misfits(const QWidget* root, QRect room)
{
    std::vector<std::string> faults;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)
            || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
        if (!control || !w->isVisibleTo(root) || w->size().isEmpty())
            continue;
        const QRect at(w->mapTo(root, QPoint(0, 0)), w->size());
        if (at.left() < room.left() || at.right() > room.right())
            faults.push_back(describe(w) + " stands outside, at x " + std::to_string(at.left()) + " to "
                + std::to_string(at.right()));
        else if (!readable(w))
            faults.push_back(describe(w) + " is " + std::to_string(w->width()) + " px wide for "
                + std::to_string(w->sizeHint().width()));
    }
    return faults;
}

Cfg with_routine(const std::string& layout)
{
    Cfg cfg;
    cfg.layout = layout;
    cfg.routine_on = true;
    cfg.routine = { { "Ranger", 300, "mouse" }, { "Se laver les mains", 120, "" }, { "Histoire", 600, "" } };
    return cfg;
}

TEST(WindowSizes, EveryLayoutShowsAllOfItselfDownToTheNarrowestWindow)
{
    for (QSize size : SIZES)
        for (const char* layout : { "classique", "libre", "epure" }) {
            ShownScreen s(size, with_routine(layout));
            s.run(0.1);
            const std::string name = "main-" + std::string(layout) + "-" + size_name(size);
            s.shot(name);
            EXPECT_EQ(s.screen->size(), size) << name;
            EXPECT_EQ(misfits(s.screen.get(), s.screen->rect()), std::vector<std::string> {}) << name;
        }
}

TEST(WindowSizes, EveryDialogPageIsReachableAndReadableDownToTheNarrowestWindow)
{
    for (QSize size : SIZES) {
        ShownScreen s(size, with_routine("classique"));
        auto* dialog = s.screen->findChild<SettingsDialog*>();
        dialog->toggle();
        ASSERT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
        for (const char* page : { "themes", "styles", "timer", "options" }) {
            dialog->modal_tab(page, false);
            s.run(0.1);
            const std::string name = "dialog-" + std::string(page) + "-" + size_name(size);
            s.shot(name);
            EXPECT_EQ(misfits(dialog->panel(), dialog->panel()->contentsRect()), std::vector<std::string> {})
                << name << ": the head";
            QWidget* viewport = dialog->scroll()->viewport();
            EXPECT_EQ(misfits(dialog->scroll()->widget(), viewport->rect()), std::vector<std::string> {}) << name;
            QScrollBar* bar = dialog->scroll()->verticalScrollBar();
            if (bar->maximum() > 0) {
                bar->setValue(bar->maximum());
                s.run(0.05);
                s.shot(name + "-end");
            }
        }
    }
}

} // namespace
