// Knitting: two slanted legs a stitch, each stitch a little different from its neighbours.
vec3 shade()
{
    vec2 id;
    vec2 lc;
    vec3 c;
    cell_at(id, lc, c);
    float side = lc.x < 0.5 ? -1.0 : 1.0;
    vec2 q = vec2(abs(lc.x - 0.5), lc.y - 0.55);
    vec2 rq = vec2(q.x * cos(0.7) - q.y * sin(0.7), q.x * sin(0.7) + q.y * cos(0.7));
    float d = length(vec2((rq.x - 0.12) / 0.2, rq.y / 0.42));
    vec3 col;
    if (d >= 1.0) {
        col = 0.38 * c;
    } else {
        float dome = sqrt(1.0 - d * d);
        float fib = 0.9 + 0.1 * sin(40.0 * rq.y + 2.0 * side);
        col = c * (0.62 + 0.45 * dome) * fib;
        if (0.2 - side * rq.x >= 0.0)
            col += 0.08 * pow(dome, 6.0);
    }
    return col * (0.96 + 0.06 * hash(id));
}
