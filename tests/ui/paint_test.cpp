// What the window paints stays where it belongs: a repaint of one widget never lands over the
// settings dialog stacked above it.
#include "screen_fixture.h"
#include "ui/routine_editor.h"
#include "ui/settings_dialog.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

int differing(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

Cfg with_steps(std::vector<RoutineStep> steps)
{
    Cfg cfg;
    cfg.routine_on = true;
    cfg.routine = std::move(steps);
    return cfg;
}

} // namespace

// The buttons under the dialog moved when the window went small and large again; the delete
// repaints the play button, which lies under the layout buttons at the foot of the page.
TEST(Paint, DeletingAStepAfterTheWindowWentSmallAndLargeLeavesTheDialogAsAFreshPaintOfIt)
{
    ShownScreen s({ 1280, 800 }, with_steps(std::vector<RoutineStep>(MAX_STEPS, { "Étape", 300, "" })));
    s.screen->resize(500, 700);
    s.run(0.2);
    s.screen->resize(1280, 800);
    s.run(0.2);
    auto* dialog = s.screen->findChild<SettingsDialog*>();
    QTest::mouseClick(s.find<QPushButton>("settings_btn"), Qt::LeftButton);
    ASSERT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
    dialog->modal_tab("timer", false);
    QScrollBar* bar = dialog->scroll()->verticalScrollBar();
    bar->setValue(bar->maximum());
    s.run(0.2);

    QAbstractButton* remove = nullptr;
    for (QAbstractButton* b : dialog->routine_editor()->findChildren<QAbstractButton*>())
        if (b->toolTip() == QStringLiteral("Supprimer l'étape") && b->isVisible())
            remove = b;
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    s.run(0.2);
    ASSERT_EQ(s.logic().cfg().routine.size(), MAX_STEPS - 1);

    const QImage shown = s.shot("deleted-after-small-and-large");
    const QImage fresh = s.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size());
    EXPECT_EQ(differing(shown, fresh), 0);
}
