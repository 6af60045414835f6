#pragma once

#include <istream>
#include <string>

// OpenAL Soft reads its configuration once, at the first call into it: what the app wants from it
// is given before that, each option below every setting of the system's and the person's own.

// Gives OpenAL the app's defaults: a quiet log (unless the person asked for one), and PulseAudio's
// permission to move the stream to another output (the person's choice, or the server's when the
// output in use goes away). The option sits in a private folder added last to XDG_CONFIG_DIRS,
// which OpenAL reads right after /etc/openal/alsoft.conf and before every other file; a system
// file that sets the option itself is left to decide. Returns that folder, to be removed with
// remove_openal_defaults once OpenAL has read it (empty when none was made).
std::string offer_openal_defaults();
void remove_openal_defaults(const std::string& folder);

// Whether an OpenAL configuration text sets PulseAudio's allow-moves itself.
bool sets_allow_moves(std::istream& config);

// ALSA prints its own errors (a missing card) on standard error at every open that fails: a timer
// without sound is a normal case here, and the opens are retried, so its messages are dropped.
// Only ALSA's own handler changes: standard error stays the app's.
void quiet_alsa();
