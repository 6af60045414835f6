/*
 * Draws a grid of timer pictures, rows for themes and accents, columns for fixed moments of a run.
 * Each cell's state is built from its column, rendered by one shared TimerArt, enlarged without
 * smoothing and copied onto the sheet.
 */
#include "contact_sheet.h"

#include "art/timer_art.h"

#include <iterator>

namespace {

constexpr int ZOOM = 3;
constexpr int GAP = 6;

struct Column {
    const char* name;
    double left; // fraction of the time left
    bool running;
    bool finished;
    double finish_t;
};

constexpr Column COLUMNS[] = {
    { "ready", 1.0, false, false, 0 },
    { "75%", 0.75, true, false, 0 },
    { "50%", 0.5, true, false, 0 },
    { "10%", 0.1, true, false, 0 },
    { "paused", 0.5, false, false, 0 },
    { "end 0.5s", 0, false, true, 0.5 },
    { "end 3s", 0, false, true, 3.0 },
};

// Each theme gets a row per entry; the row count follows this array, but the help text names both
// colours by hand.
const char* const ACCENTS[] = { "e8433f", "4caf50" };

TimerState state_for(const std::string& theme, const Color& accent, const Column& column)
{
    TimerState st;
    st.theme = theme;
    st.accent = accent;
    st.total = 600;
    st.scale_sec = 600;
    // The 75% column gives 600 * 0.75 = 450 seconds left.
    st.remaining = 600 * column.left;
    st.t = 2.3;
    st.running = column.running;
    st.finished = column.finished;
    st.finish_t = column.finish_t;
    st.show_ticks = true;
    return st;
}

}

Image contact_sheet(const std::vector<std::string>& themes)
{
    const int cell = TimerArt::S * ZOOM;
    const int columns = int(std::size(COLUMNS));
    const int rows = int(themes.size() * std::size(ACCENTS));
    // The extra GAP closes the right and bottom edges: seven columns need eight gaps.
    Image sheet(columns * (cell + GAP) + GAP, rows * (cell + GAP) + GAP);
    sheet.fill(Color::hex("3a3242"));
    TimerArt art;
    // Counts across both loops, since a theme spans several rows.
    int row = 0;
    for (const std::string& theme : themes)
        for (const char* accent : ACCENTS) {
            for (int column = 0; column < columns; ++column) {
                Image big = art.render(state_for(theme, Color::hex(accent), COLUMNS[column]))
                                .resized(cell, cell, Interpolation::Nearest);
                sheet.blit_rect(big, { 0, 0, cell, cell }, GAP + column * (cell + GAP), GAP + row * (cell + GAP));
            }
            ++row;
        }
    return sheet;
}
