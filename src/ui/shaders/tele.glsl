// An old curved television: a rounded tube, colour fringes, scanlines, an aperture mask.
vec3 shade()
{
    vec2 T = 1.0 / tex_size;
    vec2 w = 2.0 * UV - 1.0;
    float r2 = dot(w, w);
    w.x *= 1.0 + 0.06 * r2;
    w.y *= 1.0 + 0.08 * r2;
    vec2 tuv = 0.5 * w + 0.5;
    if (abs(w.x) > 1.0 || abs(w.y) > 1.0 || length(max(abs(w) - 0.88, 0.0)) > 0.12)
        return vec3(0.0);
    vec3 fringes = vec3(L(tuv + vec2(0.6 * T.x, 0.0)).r, L(tuv).g, L(tuv - vec2(0.6 * T.x, 0.0)).b);
    vec3 col = mix(fringes, L(tuv), 0.15);
    float sl = 0.5 + 0.5 * sin(6.2832 * tuv.y * tex_size.y);
    col *= 0.72 + 0.38 * sl;
    float m = mod(floor(UV.x * out_px.x), 3.0);
    col *= m < 0.5 ? vec3(1.1, 0.9, 0.9) : m < 1.5 ? vec3(0.9, 1.1, 0.9) : vec3(0.9, 0.9, 1.1);
    col *= 1.0 - 0.45 * dot(0.7 * w, 0.7 * w);
    col *= 0.97 + 0.03 * sin(50.0 * time);
    return col;
}
