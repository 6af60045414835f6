// A handheld console's screen: four greens, ordered dithering and an LCD grid, texel by texel.
const float BAYER[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);

vec3 shade()
{
    vec2 id = floor(UV * tex_size);
    float l = luma(N((id + 0.5) / tex_size));
    float b = BAYER[int(mod(id.y, 4.0)) * 4 + int(mod(id.x, 4.0))];
    float q = clamp(floor(3.0 * l + 0.9 * (b / 16.0 - 0.5) + 0.5), 0.0, 3.0);
    vec3 col = q < 0.5 ? vec3(0.06, 0.22, 0.06)
        : q < 1.5      ? vec3(0.19, 0.38, 0.19)
        : q < 2.5      ? vec3(0.55, 0.67, 0.06)
                       : vec3(0.61, 0.74, 0.06) * 1.12;
    vec2 f = fract(UV * tex_size);
    return col * (1.0 - 0.12 * (float(f.x >= 0.88) + float(f.y >= 0.88)));
}
