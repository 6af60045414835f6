// Toy bricks: bevelled edges and a lit round stud on each cell.
vec3 shade()
{
    vec2 id;
    vec2 lc;
    vec3 c;
    cell_at(id, lc, c);
    vec2 d = lc - 0.5;
    float r = length(d);
    if (r < 0.3) {
        float rim = smoothstep(0.22, 0.3, r);
        float lit = dot(normalize(d + 0.0001), normalize(vec2(-0.7, -0.7)));
        return c * (1.0 + 0.22 * lit * rim) + 0.25 * smooth_edge(0.06, 0.0, length(d - vec2(-0.1, -0.1)));
    }
    vec3 col = c * (1.0 + 0.18 * float(lc.x <= 0.08) + 0.18 * float(lc.y <= 0.08))
        * (1.0 - 0.25 * float(lc.x >= 0.92) - 0.25 * float(lc.y >= 0.92));
    float sh = smooth_edge(0.34, 0.3, length(d - vec2(0.05, 0.06)));
    return col * (1.0 - 0.28 * sh);
}
