// Where the apples hang: points spread evenly over a disc by pushing them apart, then put in
// the order that keeps the apples still hanging spread over the crown at every moment.

#include "themes/pommes/pommes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pommes {

namespace {

    std::vector<Vec2> spread(int n)
    {
        if (n == 1)
            return { { 0, 0 } };
        std::vector<Vec2> pts;
        for (int i = 0; i < n; ++i) {
            const double r = 0.9 * std::sqrt((i + 0.5) / n), a = 2.39996 * i + 0.4;
            pts.push_back({ r * std::cos(a), r * std::sin(a) });
        }
        for (int pass = 0; pass < 80; ++pass)
            for (int i = 0; i < n; ++i) {
                Vec2 f;
                for (int j = 0; j < n; ++j) {
                    if (j == i)
                        continue;
                    const Vec2 d = pts[i] - pts[j];
                    const double l = std::max(d.length(), 0.05);
                    f = f + d * (1 / (l * l * l));
                }
                pts[i] = pts[i] + f * 0.004;
                const double len = pts[i].length();
                if (len > 1)
                    pts[i] = pts[i] * (1 / len);
            }
        return pts;
    }

    // The most central point first, then each time the one farthest from all chosen so far.
    std::vector<int> farthest_first(const std::vector<Vec2>& pts)
    {
        const int n = int(pts.size());
        std::vector<int> order;
        std::vector<double> nearest(n, std::numeric_limits<double>::infinity());
        std::vector<bool> chosen(n, false);
        int next = 0;
        for (int i = 1; i < n; ++i)
            if (pts[i].length() < pts[next].length())
                next = i;
        while (true) {
            order.push_back(next);
            chosen[next] = true;
            if (int(order.size()) == n)
                return order;
            int best = -1;
            for (int i = 0; i < n; ++i) {
                if (chosen[i])
                    continue;
                nearest[i] = std::min(nearest[i], (pts[i] - pts[next]).length());
                if (best < 0 || nearest[i] > nearest[best])
                    best = i;
            }
            next = best;
        }
    }

}

std::vector<Vec2> slots(int n)
{
    const std::vector<Vec2> pts = spread(n);
    const std::vector<int> order = farthest_first(pts);
    std::vector<Vec2> places;
    for (int j = 0; j < n; ++j) {
        const Vec2 p = pts[order[n - 1 - j]];
        places.push_back({ double(round_int(50 + 33 * p.x)), double(round_int(47 + 26 * p.y)) });
    }
    return places;
}

}
