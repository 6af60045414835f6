vec3 shade() { return sat(smooth_pick(UV), 1.06); }
