/*
 * Steps frames by hand and reads back the recorded "thumb" calls to check when theme thumbnails
 * are rendered, in what order, and which picker's buttons receive them. One call serves both
 * pickers: the dialog's gets the 108 px picture and the side panel's the 84 px one. Taking the
 * calls empties the record, so each check sees only what was rendered since the one before.
 */
#include "dialog_fixture.h"
#include "ui/theme_picker.h"

#include <QAbstractButton>

namespace {

Calls thumbs(std::initializer_list<const char*> ids)
{
    Calls made;
    for (const char* id : ids)
        made.push_back(std::string("thumb ") + id + " 108 84");
    return made;
}

// The size of the thumbnail on a theme's button, or nothing without one.
QSize icon_of(ThemePicker* picker, const std::string& id)
{
    // The id must be one the picker has a button for: button() gives null for others, as the last
    // test shows.
    const QIcon icon = picker->button(id)->icon();
    return icon.isNull() ? QSize() : icon.availableSizes().value(0);
}

TEST_F(DialogTest, OpeningTheDialogMakesTheCurrentThumbnailFirstThenOneAFrameInCatalogueOrder)
{
    DialogScreen& s = open();
    s.frame();
    EXPECT_EQ(s.take({ "thumb" }), Calls {}) << "no picker shows in the layout classique";

    s.dialog->toggle();
    s.frame();
    EXPECT_EQ(s.take({ "thumb" }), thumbs({ "mouse" }));
    EXPECT_EQ(icon_of(s.dialog->theme_picker(), "mouse"), QSize(108, 108));
    EXPECT_EQ(icon_of(s.side->theme_picker(), "mouse"), QSize(84, 84));
    EXPECT_EQ(icon_of(s.dialog->theme_picker(), "ballons"), QSize());
    // "mouse" is left out here, being made already as the current theme.
    for (const char* id : { "ballons", "bonhomme", "classic", "party", "soleil" }) {
        s.frame();
        EXPECT_EQ(s.take({ "thumb" }), thumbs({ id }));
    }

    s.toggle_dialog();
    s.toggle_dialog();
    // Ten frames are more than the six a full pass takes, so a pass started again would show in
    // the record.
    for (int i = 0; i < 10; ++i)
        s.frame();
    EXPECT_EQ(s.take({ "thumb" }), Calls {}) << "closing and opening again renders nothing more";
}

TEST_F(DialogTest, TheLayoutLibreMakesTheThumbnailsRightAfterStartUp)
{
    DialogScreen& s = open("[reglages]\nlayout = \"libre\"\ntheme = \"party\"\n");
    // One frame for each of the six themes, with the dialog never opened.
    for (int i = 0; i < 6; ++i)
        s.frame();
    EXPECT_EQ(s.take({ "thumb" }), thumbs({ "party", "ballons", "bonhomme", "classic", "mouse", "soleil" }));
    EXPECT_EQ(icon_of(s.side->theme_picker(), "soleil"), QSize(84, 84));
    EXPECT_EQ(icon_of(s.dialog->theme_picker(), "soleil"), QSize(108, 108));
}

TEST_F(DialogTest, AColourOrTickChangeRendersThemAllAgainAndNightNone)
{
    DialogScreen& s = open();
    s.toggle_dialog();
    // Lets the first pass finish, so that "ballons" has its icon to compare with later.
    for (int i = 0; i < 6; ++i)
        s.frame();
    const QImage before = s.dialog->theme_picker()->button("ballons")->icon().pixmap(108).toImage();
    s.take();

    s.logic->_on_check(true, "night");
    for (int i = 0; i < 6; ++i)
        s.frame();
    EXPECT_EQ(s.take({ "thumb" }), Calls {});

    s.logic->_on_color(3);
    for (int i = 0; i < 6; ++i)
        s.frame();
    EXPECT_EQ(s.take({ "thumb" }), thumbs({ "mouse", "ballons", "bonhomme", "classic", "party", "soleil" }));
    EXPECT_NE(s.dialog->theme_picker()->button("ballons")->icon().pixmap(108).toImage(), before)
        << "the new accent shows";

    s.logic->_on_check(false, "ticks");
    for (int i = 0; i < 6; ++i)
        s.frame();
    // Only the count is checked here, not the order.
    EXPECT_EQ(s.take({ "thumb" }).size(), 6u);
}

TEST_F(DialogTest, ACurrentThemeTheCatalogueLacksIsRenderedFirstAndGoesToNoButton)
{
    DialogScreen& s = open();
    // The file never gives one: its loading falls back to the default.
    s.logic->cfg().theme = "gone";
    s.toggle_dialog();
    s.frame();
    EXPECT_EQ(s.take({ "thumb" }), thumbs({ "gone" }));
    EXPECT_EQ(s.dialog->theme_picker()->button("gone"), nullptr);
    // The unknown theme took a frame of its own; the catalogue then starts from its first entry.
    s.frame();
    EXPECT_EQ(s.take({ "thumb" }), thumbs({ "ballons" }));
}

}
