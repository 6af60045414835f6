// Cross-stitch on Aida cloth: two crossed threads a cell, holes at the corners.
vec3 shade()
{
    vec2 P = UV * out_px;
    vec2 id;
    vec2 lc;
    vec3 c;
    cell_at(id, lc, c);
    vec3 cloth = vec3(0.96, 0.94, 0.88) * (0.9 + 0.1 * (0.5 + 0.5 * sin(2.2 * P.x) * sin(2.2 * P.y)));
    if (lc.x < 0.08)
        cloth *= 0.94;
    if (lc.y < 0.08)
        cloth *= 0.94;
    float d1 = abs(lc.x - lc.y);
    float d2 = abs(lc.x + lc.y - 1.0);
    float a1 = smooth_edge(0.33, 0.25, d1);
    float a2 = smooth_edge(0.33, 0.25, d2);
    float fib1 = 0.85 + 0.15 * sin(30.0 * (lc.x + lc.y));
    float fib2 = 0.85 + 0.15 * sin(30.0 * (lc.x - lc.y));
    vec3 col = mix(cloth, 0.82 * c * fib1, a1);
    col = mix(col, c * (1.02 - 0.18 * d2 / 0.33) * fib2, a2);
    float k = length(min(lc, 1.0 - lc));
    return mix(col, 0.7 * col, smooth_edge(0.12, 0.05, k));
}
