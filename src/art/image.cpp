/*
 * Holds pictures as four bytes a pixel, colour not premultiplied, and copies, blends, scales,
 * turns and recolours them. Rectangle copies first pass through clip_copy, which trims the source
 * rectangle and the target position together, so that the loops after it can use unchecked pixel
 * access. The blending and masked variants share the loop in copy_rect and differ only in the step
 * they hand it. Resizing either takes the nearest source pixel or filters one axis after the other
 * with weights worked out beforehand.
 */
#include "art/image.h"

#include "art/numeric.h"

#include <algorithm>
#include <cassert>
#include <cmath>

// Negative sizes become 0, which gives an empty picture.
Image::Image(int width, int height)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_bytes(size_t(m_width) * m_height * 4, 0)
{
}

// The buffer must hold exactly width * height * 4 bytes.
Image::Image(int width, int height, std::vector<uint8_t> bytes)
    : m_width(width)
    , m_height(height)
    , m_bytes(std::move(bytes))
{
    assert(m_bytes.size() == size_t(width) * height * 4);
}

void Image::set_data(const std::vector<uint8_t>& bytes)
{
    // The size of the picture stays as it is, so the new bytes must fill it exactly.
    assert(bytes.size() == m_bytes.size());
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin());
}

Color Image::get_pixel(int x, int y) const
{
    if (!contains(x, y))
        return Color::transparent();
    const uint8_t* p = pixel_unchecked(x, y);
    return Color::from_rgba8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, const Color& c)
{
    if (!contains(x, y))
        return;
    auto v = c.to_rgba8();
    std::copy(v.begin(), v.end(), pixel_unchecked(x, y));
}

void Image::fill(const Color& c)
{
    fill_rect({ 0, 0, m_width, m_height }, c);
}

void Image::fill_rect(Rect r, const Color& c)
{
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.w, m_width), y1 = std::min(r.y + r.h, m_height);
    // Also catches rectangles that lie wholly outside or have no area.
    if (x0 >= x1 || y0 >= y1)
        return;
    auto v = c.to_rgba8();
    for (int y = y0; y < y1; ++y) {
        uint8_t* p = pixel_unchecked(x0, y);
        for (int x = x0; x < x1; ++x, p += 4)
            std::copy(v.begin(), v.end(), p);
    }
}

// Lays s over d, both with colour not premultiplied. Colours are weighted by alpha and divided by
// the resulting alpha: 200 at alpha 128 over an opaque 100 gives about 150.2, stored as 150.
void blend_pixel(uint8_t* d, const uint8_t* s)
{
    if (s[3] == 0)
        return;
    // An opaque source hides what is below, and a clear target adds nothing to the mix, so both
    // cases are a plain copy.
    if (s[3] == 255 || d[3] == 0) {
        std::copy(s, s + 4, d);
        return;
    }
    float sa = s[3] / 255.0f;
    float da = d[3] / 255.0f;
    // The share of the target that still shows through. As s[3] is above 0 here, a is too, and the
    // division below is sound.
    float keep = da * (1 - sa);
    float a = keep + sa;
    // Values are never negative, so adding a half and truncating rounds halves away from zero
    // without a call into the maths library: this is the innermost loop of every sprite blit.
    float inv = 1 / a;
    for (int i = 0; i < 3; ++i)
        d[i] = static_cast<uint8_t>((d[i] * keep + s[i] * sa) * inv + 0.5f);
    d[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
}

namespace {

// Clips a copy of src_rect from src to (dx, dy) in dst; false when nothing is left.
bool clip_copy(const Image& src, const Image& dst, Rect& sr, int& dx, int& dy)
{
    // Cutting the left edge moves the target by the same amount: x = -3, w = 10, dx = 5 become x =
    // 0, w = 7, dx = 8.
    if (sr.x < 0) {
        dx -= sr.x;
        sr.w += sr.x;
        sr.x = 0;
    }
    if (sr.y < 0) {
        dy -= sr.y;
        sr.h += sr.y;
        sr.y = 0;
    }
    sr.w = std::min(sr.w, src.width() - sr.x);
    sr.h = std::min(sr.h, src.height() - sr.y);
    // The reverse case: columns that would land left of the target are skipped in the source.
    if (dx < 0) {
        sr.x -= dx;
        sr.w += dx;
        dx = 0;
    }
    if (dy < 0) {
        sr.y -= dy;
        sr.h += dy;
        dy = 0;
    }
    // Comes after the left and top cuts, as the room left in the target depends on the final dx
    // and dy.
    sr.w = std::min(sr.w, dst.width() - dx);
    sr.h = std::min(sr.h, dst.height() - dy);
    return !sr.empty();
}

// Runs per_pixel on each pair of target and source pixels left after clipping. It also passes the
// source coordinates, which the masked variants need to find their mask pixel.
template <typename PerPixel> void copy_rect(Image& dst, const Image& src, Rect sr, int dx, int dy, PerPixel per_pixel)
{
    if (!clip_copy(src, dst, sr, dx, dy))
        return;
    for (int y = 0; y < sr.h; ++y) {
        const uint8_t* s = src.pixel_unchecked(sr.x, sr.y + y);
        uint8_t* d = dst.pixel_unchecked(dx, dy + y);
        for (int x = 0; x < sr.w; ++x, s += 4, d += 4)
            per_pixel(d, s, sr.x + x, sr.y + y);
    }
}

}

// Replaces the target pixels, alpha included, a whole row at a time.
void Image::blit_rect(const Image& src, Rect sr, int dx, int dy)
{
    if (!clip_copy(src, *this, sr, dx, dy))
        return;
    for (int y = 0; y < sr.h; ++y) {
        const uint8_t* s = src.pixel_unchecked(sr.x, sr.y + y);
        std::copy(s, s + size_t(sr.w) * 4, pixel_unchecked(dx, dy + y));
    }
}

void Image::blend_rect(const Image& src, Rect sr, int dx, int dy)
{
    copy_rect(*this, src, sr, dx, dy, [](uint8_t* d, const uint8_t* s, int, int) { blend_pixel(d, s); });
}

void Image::blit_rect_mask(const Image& src, const Image& mask, Rect sr, int dx, int dy)
{
    // The mask is read at source coordinates without a bounds check, so it must cover the clipped
    // source rectangle. Only its alpha counts, and any value above 0 lets the pixel through whole.
    copy_rect(*this, src, sr, dx, dy, [&mask](uint8_t* d, const uint8_t* s, int sx, int sy) {
        if (mask.pixel_unchecked(sx, sy)[3] > 0)
            std::copy(s, s + 4, d);
    });
}

void Image::blend_rect_mask(const Image& src, const Image& mask, Rect sr, int dx, int dy)
{
    copy_rect(*this, src, sr, dx, dy, [&mask](uint8_t* d, const uint8_t* s, int sx, int sy) {
        if (mask.pixel_unchecked(sx, sy)[3] > 0)
            blend_pixel(d, s);
    });
}

Image Image::region(Rect r) const
{
    // Parts of r outside the picture stay transparent and keep their place: with x = -2 and w = 5,
    // source columns 0 to 2 land in columns 2 to 4.
    Image out(std::max(r.w, 0), std::max(r.h, 0));
    out.blit_rect(*this, r, 0, 0);
    return out;
}

namespace {

double lanczos3(double x)
{
    x = std::abs(x);
    // The formula below would be 0/0 at the centre, where its limit is 1.
    if (x < 1e-9)
        return 1;
    if (x >= 3)
        return 0;
    double px = PI * x;
    return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
}

// The input samples that make up one output sample: weights[k] belongs to input first + k.
struct Tap {
    int first = 0;
    std::vector<double> weights;
};

// Lanczos-3 weights for each output sample of one axis; the kernel widens when shrinking.
std::vector<Tap> lanczos_taps(int in, int out)
{
    std::vector<Tap> taps(out);
    // Shrinking 100 samples to 50 gives scale 2, support 6 and stretch 0.5, so that every input
    // sample still counts. When enlarging, support stays 3.
    double scale = double(in) / out;
    double support = 3 * std::max(scale, 1.0);
    double stretch = 1 / std::max(scale, 1.0);
    for (int o = 0; o < out; ++o) {
        // Maps between sample centres, hence the halves: at scale 2, output 0 sits at 0.5, between
        // inputs 0 and 1.
        double centre = (o + 0.5) * scale - 0.5;
        // Samples at exactly the support distance weigh 0 and are left out.
        int lo = int(std::floor(centre - support)) + 1;
        int hi = int(std::ceil(centre + support)) - 1;
        // Near the borders the kernel loses the taps that fall outside.
        lo = std::max(lo, 0);
        hi = std::min(hi, in - 1);
        Tap& tap = taps[o];
        tap.first = lo;
        double sum = 0;
        for (int i = lo; i <= hi; ++i) {
            double w = lanczos3((i - centre) * stretch);
            tap.weights.push_back(w);
            sum += w;
        }
        // Scaling the sum to 1 keeps flat areas at their brightness, also where taps were cut off
        // at a border.
        if (sum != 0)
            for (double& w : tap.weights)
                w /= sum;
    }
    return taps;
}

Image resize_lanczos(const Image& src, int width, int height)
{
    // Filtered on premultiplied colour so that transparent pixels leave no dark fringe.
    int sw = src.width(), sh = src.height();
    std::vector<double> pre(size_t(sw) * sh * 4);
    for (size_t i = 0; i < pre.size(); i += 4) {
        double a = src.data()[i + 3] / 255.0;
        for (int c = 0; c < 3; ++c)
            pre[i + c] = src.data()[i + c] / 255.0 * a;
        pre[i + 3] = a;
    }
    auto xs = lanczos_taps(sw, width);
    auto ys = lanczos_taps(sh, height);
    // Holds the result of the horizontal pass: already the new width, still the old height. The
    // vertical pass below reads its columns.
    std::vector<double> rows(size_t(width) * sh * 4, 0);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < width; ++x) {
            const Tap& tap = xs[x];
            double* o = &rows[(size_t(y) * width + x) * 4];
            for (size_t k = 0; k < tap.weights.size(); ++k) {
                const double* p = &pre[(size_t(y) * sw + tap.first + k) * 4];
                for (int c = 0; c < 4; ++c)
                    o[c] += p[c] * tap.weights[k];
            }
        }
    Image out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Tap& tap = ys[y];
            double acc[4] = { 0, 0, 0, 0 };
            for (size_t k = 0; k < tap.weights.size(); ++k) {
                const double* p = &rows[((tap.first + k) * width + x) * 4];
                for (int c = 0; c < 4; ++c)
                    acc[c] += p[c] * tap.weights[k];
            }
            // The kernel has negative lobes, so sums can overshoot 0..1 near sharp edges.
            double a = std::clamp(acc[3], 0.0, 1.0);
            uint8_t* d = out.pixel_unchecked(x, y);
            // Turns premultiplied colour back by dividing by alpha; fully transparent pixels
            // become black instead of dividing by zero.
            for (int c = 0; c < 3; ++c)
                d[c] = a > 0 ? uint8_t(std::lround(std::clamp(acc[c] / a, 0.0, 1.0) * 255)) : 0;
            d[3] = uint8_t(std::lround(a * 255));
        }
    return out;
}

}

Image Image::resized(int width, int height, Interpolation how) const
{
    // Keeps zero sizes away from the divisions below; an empty source gives a transparent picture
    // of the asked size.
    if (width <= 0 || height <= 0 || empty())
        return Image(std::max(width, 0), std::max(height, 0));
    if (how == Interpolation::Lanczos)
        return resize_lanczos(*this, width, height);
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        // Rounds down, so the index stays below m_height: 3 rows enlarged to 6 read 0, 0, 1, 1, 2,
        // 2. The product is taken in 64 bits so that it can't overflow.
        int sy = int(int64_t(y) * m_height / height);
        for (int x = 0; x < width; ++x) {
            int sx = int(int64_t(x) * m_width / width);
            const uint8_t* s = pixel_unchecked(sx, sy);
            std::copy(s, s + 4, out.pixel_unchecked(x, y));
        }
    }
    return out;
}

void Image::flip_x()
{
    // Swaps up to the middle only, as going further would undo the swaps; an odd width leaves its
    // middle column in place.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width / 2; ++x)
            std::swap_ranges(pixel_unchecked(x, y), pixel_unchecked(x, y) + 4, pixel_unchecked(m_width - 1 - x, y));
}

Image Image::rotated_quarter(Turn turn) const
{
    Image out(m_height, m_width);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // Clockwise, the top left pixel goes to the top right corner and each row becomes a
            // column.
            int nx = turn == Turn::Clockwise ? m_height - 1 - y : y;
            int ny = turn == Turn::Clockwise ? x : m_width - 1 - x;
            const uint8_t* s = pixel_unchecked(x, y);
            std::copy(s, s + 4, out.pixel_unchecked(nx, ny));
        }
    return out;
}

// Applies brightness, then contrast around 0.5, then saturation around the grey of the result;
// alpha is untouched. Clamping waits until the end, so contrast can bring back what brightness
// pushed out: 0.6 at brightness 2 is 1.2, and contrast 0.5 makes it 0.85.
void Image::adjust_bcs(float brightness, float contrast, float saturation)
{
    for (size_t i = 0; i < m_bytes.size(); i += 4) {
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = m_bytes[i + k] / 255.0f * brightness;
        for (float& v : c)
            v = (v - 0.5f) * contrast + 0.5f;
        float grey = 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
        for (int k = 0; k < 3; ++k) {
            float v = grey + (c[k] - grey) * saturation;
            m_bytes[i + k] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        }
    }
}
