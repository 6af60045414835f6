#pragma once

#include "art/image.h"
#include "art/numeric.h"

#include <string_view>

// Everything the timer logic asks of the screen. The window implements it; tests record it.
class ScreenHooks {
public:
    virtual ~ScreenHooks() = default;

    // Starts a sound from its beginning on its player: each of the seven fixed sounds (fanfare,
    // lullaby, chime, warn, half, blip, tick) has its own; every other name is a theme sound,
    // made on first use and played on the one shared effects player.
    virtual void play(std::string_view sound) = 0;
    // Makes the picture swell; amount 1.0, or 0.6 for the last-minute warning.
    virtual void pop(double amount) = 0;
    // Copies the picture shown so far and cross-fades from it to the coming one.
    virtual void fade_from_current() = 0;
    // A new picture was rendered: upload it and repaint the views that show it.
    virtual void show_picture(const Image& picture) = 0;
    // Sets every button and check to the settings and the timer, without firing them.
    virtual void sync_controls() = 0;
    // Rebuilds the routine chips from TimerLogic::chips().
    virtual void update_steps_row() = 0;
    // Rebuilds the routine editor's rows: a step's duration was written from outside the editor.
    virtual void rebuild_routine_editor() = 0;
    // Applies the palette of TimerLogic::_pal() (the `night` setting changed, or start-up).
    virtual void apply_palette() = 0;
    // Shows and hides what the `layout` setting says (not the thumbnails: the logic queues those).
    virtual void apply_layout() = 0;
    // Restyles the play button and the banner in the accent colour.
    virtual void style_accent() = 0;
    virtual void set_view_style(std::string_view style) = 0;
    // A theme's thumbnail for the large (108 px) and the small (84 px) theme buttons.
    virtual void show_thumbnail(std::string_view theme, const Image& large, const Image& small) = 0;
    // Once a frame, after the labels were computed: write them, run the small animations and the banner.
    virtual void animate_ui(double delta) = 0;

    // The centre of the rectangle in which the view draws the picture, in the view's coordinates.
    virtual Vec2 picture_center() const = 0;
    // Whether the settings dialog or the side panel shows a theme picker.
    virtual bool pickers_shown() const = 0;
};
