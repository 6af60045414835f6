#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Run as root (the real or the effective user), the app must not start where another user's
// folders are: the libraries would read that user's configuration as root, and every file made
// there could be led anywhere by a link of theirs. The one line that says so, naming the owner of
// the first of the home, its data, configuration and cache folders and the session's runtime
// folder that is not root's; none when the app may start.
std::optional<std::string> root_in_a_strangers_home();

// The owner, other than root, of anything a path goes through: each folder on the way, each link
// and what it leads to, up to the last part that exists (a folder not made yet is judged by the
// one it would be made in); none when all of it is root's or the links loop.
std::optional<uid_t> stranger_on_the_way(const std::filesystem::path& path);

// The refusal for a folder (`place`, as the person set it) that `owner` holds.
std::string refusal_line(std::string_view place, uid_t owner);
