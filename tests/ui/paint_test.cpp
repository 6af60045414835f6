// What the window paints stays where it belongs: a repaint of one widget never lands over the
// settings dialog stacked above it, and the end banner stays inside the window.
#include "screen_fixture.h"
#include "ui/routine_editor.h"
#include "ui/settings_dialog.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <optional>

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

// The banner naming the next step, for the longest names the editor takes, in wide letters and in
// words: its text shrinks where the box would pass the window less its margin; where the text
// fits it keeps its size, 72 px for "Bravo !" and 46 for the longer texts.
TEST(Paint, TheBannerStaysInsideTheWindowAndKeepsItsSizeWhereItFits)
{
    struct Case {
        QSize window;
        std::optional<std::string> next; // none: a single timer's "Bravo !"; empty: the routine's last step
        std::optional<int> keeps; // none: smaller than 46 px
    };
    const std::string wide(MAX_LABEL_CHARS, 'W');
    const std::string words = "Mettre son pyjama bleu !";
    ASSERT_EQ(words.size(), MAX_LABEL_CHARS);
    const Case cases[] = {
        { { 500, 700 }, wide, std::nullopt },
        { { 500, 700 }, words, std::nullopt },
        { { 500, 700 }, "", 46 },
        { { 500, 700 }, std::nullopt, 72 },
        { { 1280, 800 }, wide, 46 },
        { { 1280, 800 }, words, 46 },
        { { 1280, 800 }, std::nullopt, 72 },
    };
    for (const Case& c : cases) {
        const std::string next = !c.next ? "single" : c.next->empty() ? "last" : *c.next;
        const std::string name = std::to_string(c.window.width()) + "-" + next;
        SCOPED_TRACE(name);
        Cfg cfg;
        cfg.duration = 30;
        if (c.next) {
            cfg = with_steps({ { "Ranger", 2, "" } });
            if (!c.next->empty())
                cfg.routine.push_back({ *c.next, 300, "" });
        }
        ShownScreen s(c.window, cfg);
        s.key(Qt::Key_Space);
        s.run(s.logic().total() + 0.6);
        ASSERT_TRUE(s.logic().finished());
        s.shot("banner-" + name);

        auto* banner = s.find<Banner>("banner");
        ASSERT_TRUE(banner->isVisible());
        const QSize size = banner->box_size();
        const QRect box(banner->geometry().center() - QPoint(size.width(), size.height()) / 2, size);
        EXPECT_TRUE(QRect(20, 0, c.window.width() - 40, c.window.height()).contains(box))
            << banner->text().toStdString() << ": x " << box.left() << " to " << box.right();
        if (c.keeps)
            EXPECT_EQ(banner->pixel_size(), *c.keeps);
        else
            EXPECT_LT(banner->pixel_size(), 46);
    }
}
