#include "engine/ui/UiRenderer.h"

#include "engine/asset/AssetStore.h"
#include "engine/object/GameObject.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kGlyphPageSize = 1024;
// Text zoomed through many sizes keeps adding glyphs; past this many pages
// the atlas starts over and refills with what is on screen.
constexpr int kMaxGlyphPages = 4;

// Where an element's local points land on screen: its rectangle's
// bottom-left corner plus the transform's axes (screen pixels per canvas
// unit), so rotated and scaled elements come out right.
struct Frame {
    Vector2 origin;
    Vector2 ax{1.0f, 0.0f};
    Vector2 ay{0.0f, 1.0f};
    Vector2 size;  // the rectangle in canvas units

    Vector2 At(float x, float y) const { return {origin.x + ax.x * x + ay.x * y, origin.y + ax.y * x + ay.y * y}; }
    // A point of the rectangle given as fractions of its size.
    Vector2 AtUnit(float u, float v) const { return At(u * size.x, v * size.y); }
    bool AxisAligned() const { return ax.y == 0.0f && ay.x == 0.0f && ax.x > 0.0f && ay.y > 0.0f; }
};

Frame MakeFrame(const UiDrawItem& item) {
    Frame f;
    f.origin = item.corners[0];
    if (!item.graphic) {
        f.size = item.bounds.Size();
        return f;
    }
    const Matrix4x4& m = item.graphic->GetTransform().LocalToWorldMatrix();
    const Vector3 x = m.MultiplyVector({1.0f, 0.0f, 0.0f});
    const Vector3 y = m.MultiplyVector({0.0f, 1.0f, 0.0f});
    f.ax = {x.x, x.y};
    f.ay = {y.x, y.y};
    f.size = item.graphic->GetRectTransform().Size();
    return f;
}

Vector2 Lerp(Rect r, float u, float v) { return {r.x + r.width * u, r.y + r.height * v}; }

// A part of the rectangle (canvas units) showing a part of the texture.
void AddPatch(Batch2D& batch, const Frame& f, Rect local, Rect uv, Color color) {
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    const float x0 = local.x, y0 = local.y, x1 = local.x + local.width, y1 = local.y + local.height;
    batch.AddQuad({f.At(x0, y0), f.At(x1, y0), f.At(x1, y1), f.At(x0, y1)}, uv, color);
}

// The unit square's edge where a ray from the point inside it leaves it.
Vector2 EdgeAlong(Vector2 from, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::cos(radians), dy = std::sin(radians);
    float t = 2.0f;
    if (dx > 1e-6f) t = std::min(t, (1.0f - from.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -from.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - from.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -from.y / dy);
    return {std::clamp(from.x + dx * t, 0.0f, 1.0f), std::clamp(from.y + dy * t, 0.0f, 1.0f)};
}

// A radial fill in the unit square: the part swept from the start angle by
// the sweep (degrees, negative clockwise) about the centre, as a fan.
void AddRadial(Batch2D& batch, const Frame& f, Rect uv, Color color, Vector2 centre, float start, float sweep) {
    // Angles measured from the start along the sweep, so corners sort in order.
    const float direction = sweep < 0.0f ? -1.0f : 1.0f;
    const float extent = std::abs(sweep);
    std::array<std::pair<float, Vector2>, 6> points{};
    size_t count = 0;
    points[count++] = {0.0f, EdgeAlong(centre, start)};
    static const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vector2 corner : corners) {
        const Vector2 d{corner.x - centre.x, corner.y - centre.y};
        if (d.SqrMagnitude() < 1e-8f) continue;
        float along = (std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> - start) * direction;
        along = std::fmod(along, 360.0f);
        if (along < 0.0f) along += 360.0f;
        if (!(along > 1e-3f && along < extent - 1e-3f)) continue;
        // In sweep order (at most four, so an insertion).
        size_t at = count++;
        for (; at > 1 && points[at - 1].first > along; --at) points[at] = points[at - 1];
        points[at] = {along, corner};
    }
    points[count++] = {extent, EdgeAlong(centre, start + sweep)};

    std::array<Vertex2D, 7> vertices{};
    std::array<uint32_t, 18> indices{};
    vertices[0] = {f.AtUnit(centre.x, centre.y), Lerp(uv, centre.x, centre.y), color};
    for (size_t i = 0; i < count; ++i) {
        const Vector2 p = points[i].second;
        vertices[i + 1] = {f.AtUnit(p.x, p.y), Lerp(uv, p.x, p.y), color};
    }
    size_t used = 0;
    for (uint32_t i = 1; i < count; ++i) {
        indices[used++] = 0;
        indices[used++] = i;
        indices[used++] = i + 1;
    }
    batch.AddTriangles(std::span(vertices.data(), count + 1), std::span(indices.data(), used));
}

void AddFilled(Batch2D& batch, const Frame& f, const UiDrawItem& item, Rect uv) {
    const float amount = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const int origin = ((item.fillOrigin % 4) + 4) % 4;
    const float w = f.size.x, h = f.size.y;
    switch (item.fillMethod) {
    case FillMethod::Horizontal: {
        const float u0 = origin % 2 == 1 ? 1.0f - amount : 0.0f;
        AddPatch(batch, f, {u0 * w, 0.0f, amount * w, h}, {uv.x + u0 * uv.width, uv.y, amount * uv.width, uv.height},
                 item.color);
        return;
    }
    case FillMethod::Vertical: {
        const float v0 = origin % 2 == 1 ? 1.0f - amount : 0.0f;
        AddPatch(batch, f, {0.0f, v0 * h, w, amount * h}, {uv.x, uv.y + v0 * uv.height, uv.width, amount * uv.height},
                 item.color);
        return;
    }
    default: break;
    }
    if (amount >= 1.0f) {
        AddPatch(batch, f, {0.0f, 0.0f, w, h}, uv, item.color);
        return;
    }
    // The lowest angle of the span each origin covers; clockwise fills start from its other end.
    static const float quarterStarts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    static const Vector2 cornerCentres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const Vector2 edgeCentres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float fullStarts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float sign = item.fillClockwise ? -1.0f : 1.0f;
    switch (item.fillMethod) {
    case FillMethod::Radial90: {
        const float start = quarterStarts[origin] + (item.fillClockwise ? 90.0f : 0.0f);
        AddRadial(batch, f, uv, item.color, cornerCentres[origin], start, sign * 90.0f * amount);
        break;
    }
    case FillMethod::Radial180: {
        const float start = quarterStarts[origin] + (item.fillClockwise ? 180.0f : 0.0f);
        AddRadial(batch, f, uv, item.color, edgeCentres[origin], start, sign * 180.0f * amount);
        break;
    }
    default:
        AddRadial(batch, f, uv, item.color, {0.5f, 0.5f}, fullStarts[origin], sign * 360.0f * amount);
        break;
    }
}

// Nine patches: the border keeps its size (canvas units = sprite pixels), the
// middle stretches; borders wider than the element shrink to fit.
void AddSliced(Batch2D& batch, const Frame& f, const UiDrawItem& item, Rect uv, Vector2 textureSize) {
    const Vector4 border = item.sprite->border;
    float left = border.x, bottom = border.y, right = border.z, top = border.w;
    const float w = f.size.x, h = f.size.y;
    if (left + right > w && left + right > 0.0f) {
        const float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > h && bottom + top > 0.0f) {
        const float k = h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {0.0f, left, w - right, w};
    const float ys[4] = {0.0f, bottom, h - top, h};
    const float us[4] = {uv.x, uv.x + border.x / textureSize.x, uv.x + uv.width - border.z / textureSize.x,
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + border.y / textureSize.y, uv.y + uv.height - border.w / textureSize.y,
                         uv.y + uv.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            AddPatch(batch, f, Rect::MinMax(xs[col], ys[row], xs[col + 1], ys[row + 1]),
                     Rect::MinMax(us[col], vs[row], us[col + 1], vs[row + 1]), item.color);
}

} // namespace

UiRenderer::UiRenderer(AssetStore* assets_) : assets(assets_), atlas(kGlyphPageSize) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(UiSystem& ui, Batch2D& batch) {
    if (atlas.PageCount() > kMaxGlyphPages) {
        atlas.Clear();
        glyphPages.clear();
    }
    for (Canvas* canvas : ui.Canvases()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const std::vector<UiDrawItem>& items = canvas->DrawList();
        Draw(items, batch);
    }
    batch.ClearClipRect();
}

void UiRenderer::Draw(std::span<const UiDrawItem> items, Batch2D& batch) {
    for (const UiDrawItem& item : items) {
        if (!(item.color.a > 0.0f)) continue;
        if (item.clipped) {
            batch.SetClipRect(item.clipRect);
        } else {
            batch.ClearClipRect();
        }
        if (item.kind == UiDrawKind::Text) {
            DrawText(item, batch);
        } else {
            // Hidden by its mask: nothing to add.
            if (item.clipped && !item.clipRect.Overlaps(item.bounds)) continue;
            if (item.graphic && item.graphic->HasOwnMesh())
                DrawMesh(item, batch);
            else
                DrawImage(item, batch);
        }
    }
    SyncGlyphPages();
}

const Texture* UiRenderer::SpriteTexture(const std::string& name) {
    auto [it, added] = spriteTextures.try_emplace(name);
    // A texture that fails to load is logged once by the asset store and stays null here.
    if (added)
        if (assets) it->second = assets->Load<Texture>(name);
    return it->second.get();
}

void UiRenderer::DrawImage(const UiDrawItem& item, Batch2D& batch) {
    const Frame f = MakeFrame(item);
    const Texture* texture = item.sprite ? SpriteTexture(item.sprite->texture) : nullptr;
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    Vector2 textureSize{1.0f, 1.0f};
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        textureSize = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        const Rect r = item.sprite->rect;
        uv = {r.x / textureSize.x, r.y / textureSize.y, r.width / textureSize.x, r.height / textureSize.y};
    } else {
        // Without a sprite (or its texture) the image is a plain rectangle of its colour.
        texture = nullptr;
    }
    batch.SetTexture(texture);
    switch (item.imageType) {
    case ImageType::Sliced:
        if (texture && item.sprite->border != Vector4()) {
            AddSliced(batch, f, item, uv, textureSize);
            return;
        }
        break;
    case ImageType::Filled: AddFilled(batch, f, item, uv); return;
    case ImageType::Simple: break;
    }
    AddPatch(batch, f, {0.0f, 0.0f, f.size.x, f.size.y}, uv, item.color);
}

void UiRenderer::DrawMesh(const UiDrawItem& item, Batch2D& batch) {
    const UiMesh& mesh = item.graphic->Mesh();
    if (mesh.indices.empty()) return;
    // The vertices carry the graphic's colour; the groups above it fade them.
    const Color own = item.graphic->GetColor() * item.graphic->Tint();
    const float fade = own.a > 1e-6f ? item.color.a / own.a : 1.0f;
    const Matrix4x4& m = item.graphic->GetTransform().LocalToWorldMatrix();
    meshScratch.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UiVertex& v = mesh.vertices[i];
        const Vector3 p = m.MultiplyPoint({v.position.x, v.position.y, 0.0f});
        Color c = v.color;
        c.a *= fade;
        meshScratch[i] = {{p.x, p.y}, {0.0f, 0.0f}, c};
    }
    batch.SetTexture(nullptr);
    batch.AddTriangles(meshScratch, mesh.indices);
}

void UiRenderer::DrawText(const UiDrawItem& item, Batch2D& batch) {
    if (!item.text) return;
    const Frame f = MakeFrame(item);
    const float sx = f.ax.Magnitude(), sy = f.ay.Magnitude();
    if (!(sx > 1e-6f) || !(sy > 1e-6f)) return;
    // The same axes, one screen pixel long.
    Frame pixels = f;
    pixels.ax = f.ax / sx;
    pixels.ay = f.ay / sy;
    const bool aligned = f.AxisAligned();
    for (const ShapedGlyph& glyph : item.text->glyphs) {
        if (!glyph.font) continue;
        // Drawn at the size it takes on screen, in whole pixels so a zoom
        // does not rasterise every glyph again each frame; the quad takes up the rest.
        const float onScreen = glyph.pixelSize * sy;
        const float rasterSize = std::max(1.0f, std::round(onScreen));
        const GlyphAtlas::Entry* entry = atlas.Find(*glyph.font, glyph.glyphIndex, rasterSize, glyph.synthesis);
        if (!entry || entry->width == 0) continue;
        const float k = onScreen / rasterSize;
        const float kx = k * sx / sy;
        float penX = glyph.position.x * sx, baseline = glyph.position.y * sy;
        if (aligned) {
            // Whole pixels keep the coverage crisp.
            penX = std::round(f.origin.x + penX) - f.origin.x;
            baseline = std::round(f.origin.y + baseline) - f.origin.y;
        }
        const float x0 = penX + static_cast<float>(entry->left) * kx;
        const float x1 = x0 + static_cast<float>(entry->width) * kx;
        const float y1 = baseline + static_cast<float>(entry->top) * k;
        const float y0 = y1 - static_cast<float>(entry->height) * k;
        batch.SetTexture(GlyphPage(entry->page));
        batch.AddQuad({pixels.At(x0, y0), pixels.At(x1, y0), pixels.At(x1, y1), pixels.At(x0, y1)},
                      atlas.UvRect(*entry), glyph.color * item.color);
    }
}

const Texture* UiRenderer::GlyphPage(int page) {
    while (glyphPages.size() < static_cast<size_t>(atlas.PageCount())) {
        auto texture = std::make_shared<Texture2D>(atlas.PageSize(), atlas.PageSize(), TextureFormat::Alpha8, false);
        texture->name = "glyph page " + std::to_string(glyphPages.size());
        texture->wrapMode = TextureWrapMode::Clamp;
        glyphPages.push_back(std::move(texture));
    }
    return glyphPages[static_cast<size_t>(page)].get();
}

void UiRenderer::SyncGlyphPages() {
    for (int page = 0; page < atlas.PageCount() && page < static_cast<int>(glyphPages.size()); ++page) {
        if (!atlas.IsDirty(page)) continue;
        glyphPages[static_cast<size_t>(page)]->SetPixelData(atlas.Pixels(page));
        glyphPages[static_cast<size_t>(page)]->Apply();
        atlas.ClearDirty(page);
    }
}

} // namespace engine
