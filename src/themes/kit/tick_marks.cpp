/*
 * Keeps a list of row marks at least two rows apart.
 */
#include "themes/kit/tick_marks.h"

#include <algorithm>
#include <cstdlib>

namespace kit {

void merge_row_mark(std::vector<RowMark>& marks, RowMark mark, MergedMajor rule)
{
    // Rows 10 and 11 are near, 10 and 12 are not, so both stay.
    const auto near = [&](const RowMark& m) { return std::abs(m.row - mark.row) < 2; };
    if (std::none_of(marks.begin(), marks.end(), near)) {
        marks.push_back(mark);
        return;
    }
    if (mark.major && rule == MergedMajor::Promotes)
        for (RowMark& m : marks)
            if (near(m))
                m.major = true;
}

}
