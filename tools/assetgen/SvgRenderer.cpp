/*
 * Draws SVG text into a Picture: librsvg parses the text, its own size times the scale fixes the
 * pixel size, and cairo paints a surface that is then converted pixel by pixel. intrinsicSize and
 * render each parse the text afresh, so nothing is kept between calls. The C objects sit in
 * unique_ptrs whose deleters call the matching library release, so a throw at a later step still
 * frees them.
 */
#include "assetgen/SvgRenderer.h"

#include "assetgen/AssetError.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace assetgen {

namespace {

struct HandleFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct ErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;
using Error = std::unique_ptr<GError, ErrorFree>;

// Largest side in pixels the tool will render (a page is at most 2048).
constexpr double maxSide = 4096;

Handle open(const std::string& svg, const std::string& file) {
    GError* raw = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &raw));
    // Takes ownership only after the call has filled raw. The message then lives until the
    // exception text has been built from it.
    Error error(raw);
    if (!handle)
        throw AssetError(file + ": broken SVG: " + (error ? error->message : "librsvg cannot read it"));
    // At 96 dpi one CSS px is one pixel and physical units get a size too: 1in becomes 96 px. It
    // must be set before the size is asked for.
    rsvg_handle_set_dpi(handle.get(), 96.0);
    return handle;
}

SvgRenderer::Size sizeOf(RsvgHandle* handle, const std::string& file) {
    SvgRenderer::Size size;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.width, &size.height))
        throw AssetError(file + ": the <svg> element needs a width and a height in px");
    // Written as one negated condition so that NaN is refused too, since every comparison with NaN
    // is false.
    if (!(size.width > 0 && size.height > 0 && size.width <= maxSide && size.height <= maxSide))
        throw AssetError(file + ": width and height must be between 0 and " + std::to_string(int(maxSide)) +
                         " px");
    return size;
}

}  // namespace

int SvgRenderer::pixelsFor(double stageSize, double scale) {
    // lround takes halves away from zero, so 15 units at 0.5 give 7.5 and then 8 pixels. A side
    // that rounds to 0 is raised to 1.
    return std::max(1, static_cast<int>(std::lround(stageSize * scale)));
}

SvgRenderer::Size SvgRenderer::intrinsicSize(const std::string& svg, const std::string& file) {
    const Handle handle = open(svg, file);
    return sizeOf(handle.get(), file);
}

Picture SvgRenderer::render(const std::string& svg, double scale, const std::string& file) {
    const Handle handle = open(svg, file);
    const Size size = sizeOf(handle.get(), file);
    const int width = pixelsFor(size.width, scale);
    const int height = pixelsFor(size.height, scale);

    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw AssetError(file + ": cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                         " picture");
    {
        std::unique_ptr<cairo_t, CairoFree> cairo(cairo_create(surface.get()));
        // Uses the unrounded size: the 15 unit side at 0.5 covers 7.5 of its 8 pixels, so the
        // drawing is not stretched to fill the rounded picture.
        const RsvgRectangle viewport{0, 0, size.width * scale, size.height * scale};
        GError* raw = nullptr;
        const gboolean ok = rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &raw);
        Error error(raw);
        if (!ok) throw AssetError(file + ": broken SVG: " + (error ? error->message : "librsvg cannot draw it"));
    }
    // Pending drawing must reach the surface's memory before its bytes are read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied native-endian ARGB; the atlas wants straight RGBA.
    Picture picture(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb;
            // Rows are stepped by stride because cairo may pad them. memcpy reads the pixel
            // without relying on alignment or aliasing.
            std::memcpy(&argb, data + static_cast<std::size_t>(y) * stride + x * 4, 4);
            const std::uint32_t a = argb >> 24;
            std::uint8_t* out = &picture.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Leaves before straight would divide by zero; the pixel keeps the value picture was
            // created with.
            if (a == 0) continue;
            const auto straight = [a](std::uint32_t c) {
                // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 =
                // 128. The cap keeps a result above 255 from wrapping in the 8-bit cast.
                return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            out[0] = straight((argb >> 16) & 0xff);
            out[1] = straight((argb >> 8) & 0xff);
            out[2] = straight(argb & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return picture;
}

}  // namespace assetgen
