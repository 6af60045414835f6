/*
 * Looks styles up by id in Styles::LIST; both questions share one search, which gives null for an
 * unknown id.
 */
#include "timer/styles.h"

#include <algorithm>

namespace {
const StyleRow* find(std::string_view id)
{
    auto it = std::find_if(Styles::LIST.begin(), Styles::LIST.end(), [id](const StyleRow& r) { return r.id == id; });
    return it == Styles::LIST.end() ? nullptr : &*it;
}
}

bool Styles::has(std::string_view id)
{
    return find(id) != nullptr;
}

bool Styles::is_integer(std::string_view id)
{
    const StyleRow* row = find(id);
    return !row || row->integer;
}
