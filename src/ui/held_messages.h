#pragma once

// Qt's messages while the application opens the window system are held back: where it finds
// none to open (no display over ssh or in a cron job) Qt gives up with English advice to
// reinstall, and a person is told instead, in one French line, what is missing; where it fails
// otherwise (a platform named wrong, a broken plugin), a French line says so before Qt's own
// words. Once it is open, what Qt said goes out as it would have, and so does whatever it says
// from then on, to the handler that was there before.
void hold_messages();
void release_messages();
