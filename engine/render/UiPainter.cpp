/*
 * Turns the engine's draw list into ImGui background shapes once per frame. init() has to run
 * first: it creates the ImGui context, bakes three font sizes and paints the folder's pictures
 * into the same texture. draw() then walks the items in order, clips each to its own rectangle and
 * hands it to image() or text(). Images prefer the atlas, fall back to a separately loaded texture
 * and end as a flat quad; texts are split into lines, measured, aligned and only then drawn.
 */
#include "engine/render/UiPainter.h"

#include <OgreImGuiOverlay.h>
#include <OgreOverlayManager.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kFontSizes[3] = {18, 36, 72};
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

ImVec2 im(Vec2 v) { return {v.x, v.y}; }
// Uses corners 0 (origin), 1 (along u) and 3 (along v). Corner 2 is never read, so the result fits
// the quad exactly only when it is a parallelogram.
Vec2 at(const Quad& q, float u, float v) {  // bilinear point in the quad, u right, v up
    return q[0] + (q[1] - q[0]) * u + (q[3] - q[0]) * v;
}
ImU32 colourOf(Color c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }
ImGuiIO& io() { return ImGui::GetIO(); }

// The part of the quad an image's fill keeps, as (u, v) ranges of the whole.
struct Cut {
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
};
// Narrows one axis by the fill amount. With a fill of 0.25, a Right origin keeps u from 0.75 to 1,
// and any other horizontal origin keeps 0 to 0.25. Other fill methods keep the whole quad.
Cut cutOf(const Image& img) {
    float f = img.fillAmount();
    Cut c;
    if (img.fillMethod == FillMethod::Horizontal) {
        if (img.fillOrigin == FillOrigin::Right) c.u0 = 1 - f;
        else c.u1 = f;
    } else if (img.fillMethod == FillMethod::Vertical) {
        if (img.fillOrigin == FillOrigin::Top) c.v0 = 1 - f;
        else c.v1 = f;
    }
    return c;
}

// Byte offset of the `chars`-th UTF-8 code point.
std::size_t byteOffset(const std::string& s, int chars) {
    std::size_t i = 0;
    for (int n = 0; i < s.size() && n < chars; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// One laid-out line: its runs with sizes already scaled to pixels, the sum of their widths and the
// height of the tallest.
struct Line {
    std::vector<TextRun> runs;
    float width = 0, height = 0;
};

}  // namespace

UiPainter::UiPainter(std::filesystem::path picturesFolder)
    : picturesFolder_(picturesFolder), pictures_(std::move(picturesFolder), "picture/") {}
UiPainter::~UiPainter() = default;

void UiPainter::init() {
    overlay_ = new Ogre::ImGuiOverlay();  // creates the ImGui context
    IMGUI_CHECKVERSION();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from reading or writing a settings file.
    io.IniFilename = nullptr;
    // The first show() uploads the overlay's texture from ImGui's small built-in font.
    // The game's fonts and pictures then replace it in that texture, so the overlay
    // never makes its full-size RGBA copy and mipmapped texture of them.
    overlay_->setZOrder(300);
    overlay_->show();
    Ogre::OverlayManager::getSingleton().addOverlay(overlay_);
    io.Fonts->Clear();
    for (int i = 0; i < 3; ++i) {
        fonts_[i] = io.Fonts->AddFontFromFileTTF(kFontFile, kFontSizes[i]);
        if (!fonts_[i]) {
            Log::warning(std::string("font not found: ") + kFontFile + "; using ImGui's own");
            fonts_[i] = io.Fonts->AddFontDefault();
        }
    }
    // Space for the pictures is reserved after the fonts are added and before anything is painted,
    // since both share one atlas.
    atlas_.reserve(*io.Fonts, picturesFolder_);
    if (auto texture = Ogre::TextureManager::getSingleton().getByName("ImGui/FontTex", Ogre::RGN_INTERNAL)) {
        atlas_.paint(*io.Fonts, *texture);
    }
    // The texture holds it all now: neither its pixels nor the font files need stay.
    io.Fonts->ClearTexData();
    io.Fonts->ClearInputData();
}

ImFont* UiPainter::fontFor(float pixels) const {
    for (int i = 0; i < 3; ++i) {
        // Each size also serves text up to 10% larger: 19 pixels uses the 18 font, 20 goes to the
        // 36 one, and anything above 39.6 takes the 72 one.
        if (pixels <= kFontSizes[i] * 1.1f) return fonts_[i];
    }
    return fonts_[2];
}

void UiPainter::draw(const Engine& engine) {
    Ogre::ImGuiOverlay::NewFrame();
    for (const DrawItem& item : buildDrawList(engine)) {
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        // The last argument intersects this rectangle with the clip already in force, so an item
        // can only narrow it.
        dl->PushClipRect(im(item.clip.min), im(item.clip.max), true);
        if (item.image) image(item);
        else if (item.text) text(item);
        dl->PopClipRect();
    }
}

void UiPainter::image(const DrawItem& item) {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const Image& img = *item.image;
    ImU32 col = colourOf(item.color);
    if ((col & IM_COL32_A_MASK) == 0 || img.fillAmount() <= 0) return;
    const PictureAtlas::Place* place = img.sprite.empty() ? nullptr : atlas_.find(img.sprite);
    // The folder is asked only for a named picture that the atlas lacks; a null texture here leads
    // to the flat quad below.
    Ogre::TexturePtr tex = img.sprite.empty() || place ? Ogre::TexturePtr() : pictures_.get(img.sprite);
    const Quad& q = item.quad;
    if (img.fillMethod == FillMethod::Radial360 && img.fillAmount() < 1) {
        // A clockwise sweep from the top, as a fan of thin triangles from the centre.
        const int steps = 64;
        float sweep = 2 * kPi * img.fillAmount() * (img.fillClockwise ? 1.0f : -1.0f);
        auto edgePoint = [&](float a) {
            float dx = std::sin(a), dy = std::cos(a);
            // Stretches the direction until it meets the border of the unit square. At angle 0 the
            // point is (0.5, 1), the middle of the top; at 45 degrees dx and dy are both about
            // 0.707, t is 0.707 and the point is the corner (1, 1).
            float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            return at(q, 0.5f + dx * t, 0.5f + dy * t);
        };
        ImDrawListFlags flags = dl->Flags;
        dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;  // no seams between the slices
        ImVec2 centre = im(at(q, 0.5f, 0.5f));
        for (int i = 0; i < steps; ++i) {
            dl->AddTriangleFilled(centre, im(edgePoint(sweep * i / steps)), im(edgePoint(sweep * (i + 1) / steps)), col);
        }
        dl->Flags = flags;
        // A partial radial fill ends here and is drawn in the plain colour, without the sprite. A
        // full one falls through and is drawn as a whole quad.
        return;
    }
    Cut c = cutOf(img);
    ImVec2 bl = im(at(q, c.u0, c.v0)), br = im(at(q, c.u1, c.v0)), tr = im(at(q, c.u1, c.v1)),
           tl = im(at(q, c.u0, c.v1));
    if (place) {  // the atlas is the font's texture: no texture switch
        // The quad's v runs up while the picture's runs down, hence the 1 - v. A vertical cut
        // keeping v from 0 to 0.25 shows picture rows 0.75 to 1, so the picture is cropped and not
        // squeezed.
        dl->AddImageQuad(io().Fonts->TexID, tl, tr, br, bl, place->at(c.u0, 1 - c.v1), place->at(c.u1, 1 - c.v1),
                         place->at(c.u1, 1 - c.v0), place->at(c.u0, 1 - c.v0), col);
    } else if (tex) {
        auto id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(tex->getHandle()));
        dl->AddImageQuad(id, tl, tr, br, bl, {c.u0, 1 - c.v1}, {c.u1, 1 - c.v1}, {c.u1, 1 - c.v0},
                         {c.u0, 1 - c.v0}, col);
    } else {
        dl->AddQuadFilled(tl, tr, br, bl, col);
    }
}

void UiPainter::text(const DrawItem& item) {
    const Text& t = *item.text;
    if (t.fontSize * item.scale < 1.0f) return;  // scaled away (a control not yet grown in)
    ImU32 col = colourOf(item.color);
    // Split the sized runs into lines at line breaks and measure each line.
    std::vector<Line> lines(1);
    for (const TextRun& run : t.runs()) {
        float px = run.size * item.scale;
        std::size_t start = 0;
        while (true) {
            std::size_t nl = run.text.find('\n', start);
            std::string piece = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!piece.empty()) lines.back().runs.push_back({piece, px});
            // The height is taken even from an empty piece, so a blank line is as tall as the run
            // that holds its break.
            lines.back().height = std::max(lines.back().height, px);
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    float total = 0;
    for (Line& line : lines) {
        for (const TextRun& r : line.runs) line.width += fontFor(r.size)->CalcTextSizeA(r.size, FLT_MAX, 0, r.text.c_str()).x;
        // Happens when the text has no runs at all: the single line then takes the text's own
        // size.
        if (line.height == 0) line.height = t.fontSize * item.scale;
        total += line.height * 1.15f;
    }
    Rect box = boundsOf(item.quad);
    int align = static_cast<int>(t.alignment);
    // The alignment counts along rows of three: 5 gives column 2 and row 1, which is right and
    // middle.
    int column = align % 3, row = align / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float y = row == 0 ? box.min.y : row == 1 ? box.center().y - total / 2 : box.max.y - total;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    float caretX = -1, caretY = 0, caretH = 0;
    int caretLeft = item.caret;
    for (const Line& line : lines) {
        float x = column == 0 ? box.min.x : column == 1 ? box.center().x - line.width / 2 : box.max.x - line.width;
        if (caretLeft >= 0 && caretX < 0 && line.runs.empty()) caretX = x, caretY = y, caretH = line.height;
        for (const TextRun& r : line.runs) {
            ImFont* font = fontFor(r.size);
            // A 20 pixel run on a 40 pixel line is moved down by 16, which is 80% of the
            // difference.
            float baseline = y + (line.height - r.size) * 0.8f;  // smaller runs sit on the line
            dl->AddText(font, r.size, {x, baseline}, col, r.text.c_str());
            float w = font->CalcTextSizeA(r.size, FLT_MAX, 0, r.text.c_str()).x;
            if (caretLeft >= 0 && caretX < 0) {
                int chars = 0;
                for (unsigned char ch : r.text) chars += (ch & 0xC0) != 0x80;
                // The caret index counts code points across runs. With runs of 3 and 4 characters,
                // caret 5 passes the first, leaving 2, and lands after the second character of the
                // next. Caret 3 stays at the end of the first run.
                if (caretLeft <= chars) {
                    std::size_t cut = byteOffset(r.text, caretLeft);
                    caretX = x + font->CalcTextSizeA(r.size, FLT_MAX, 0, r.text.c_str(), r.text.c_str() + cut).x;
                    caretY = baseline;
                    caretH = r.size;
                }
                caretLeft -= chars;
            }
            x += w;
        }
        y += line.height * 1.15f;
    }
    if (item.caret >= 0) {
        if (caretX < 0) {  // empty field: the caret stands where the text would start
            caretX = column == 0 ? box.min.x : column == 1 ? box.center().x : box.max.x;
            caretH = t.fontSize * item.scale;
            caretY = row == 0 ? box.min.y : row == 1 ? box.center().y - caretH / 2 : box.max.y - caretH;
        }
        // Visible for the first 0.6 of each second.
        if (std::fmod(ImGui::GetTime(), 1.0) < 0.6) {
            dl->AddLine({caretX + 1, caretY}, {caretX + 1, caretY + caretH}, col, std::max(1.5f, caretH / 16));
        }
    }
}

}  // namespace engine
