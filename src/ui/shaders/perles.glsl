// Ironing beads on a pegboard: a lit ring around a hole in every cell.
vec3 shade()
{
    vec2 id;
    vec2 lc;
    vec3 c;
    cell_at(id, lc, c);
    vec2 l = 2.0 * lc - 1.0;
    float r = length(l);
    vec3 board = vec3(0.93, 0.93, 0.96);
    if (r >= 0.97)
        return board * 0.96;
    vec2 n = l / max(r, 0.001);
    float s = 2.0 * clamp((r - 0.34) / 0.63, 0.0, 1.0) - 1.0;
    vec3 normal = normalize(vec3(s * n, sqrt(max(0.0, 1.0 - s * s)) + 0.25));
    float light = dot(normal, normalize(vec3(-0.5, -0.6, 0.7)));
    vec3 col = c * (0.62 + 0.5 * light) + 0.35 * pow(max(light, 0.0), 14.0);
    if (r < 0.34)
        col = mix(0.5 * c, 0.85 * board, 0.35);
    return mix(col, 0.8 * c, smoothstep(0.9, 0.97, r));
}
