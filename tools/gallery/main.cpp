// mirabouche-gallery: renders the themes off screen so that anybody can look at the pictures:
// a contact sheet of every theme (or of one), or one state at 144x144. `--help` says every key.

#include "art/timer_art.h"
#include "contact_sheet.h"
#include "png_writer.h"
#include "request.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const GalleryRequest request = read_request(argc, argv);
    if (request.help) {
        std::fputs(help_text().c_str(), stdout);
    } else {
        Image image;
        std::optional<RenderInfo> info; // of a single state
        if (request.state) {
            TimerArt art;
            image = art.render(*request.state);
            info = art.info;
        } else {
            image = contact_sheet(request.themes);
        }
        if (auto why = write_png(image, request.out)) {
            std::fprintf(stderr, "mirabouche-gallery: cannot write %s: %s\n", request.out.c_str(), why->c_str());
            return 1;
        }
        std::printf("%s\n", request.out.c_str());
        // What the theme said of one state, for scripts that check its sentences and parts.
        if (info) {
            std::printf("subtitle: %s\n", info->subtitle.c_str());
            if (info->slice)
                std::printf("slice: %d\n", *info->slice);
        }
    }
    if (std::fflush(stdout) != 0) {
        std::perror("mirabouche-gallery: cannot print");
        return 1;
    }
    return 0;
}
