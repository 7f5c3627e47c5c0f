/*
 * Turns a camera's fields and its object's transform into a viewport, matrices and conversions
 * between world and screen points. Nothing is cached: each call works from the current fields,
 * target size and transform, so a change shows in the next call. PixelRect comes first, since the
 * aspect, the projection and both directions of conversion build on it. Enabling and disabling
 * only add the camera to, or take it from, the RenderWorld list that Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Camera::OnEnable() { RenderWorld::Add(this); }

void Camera::OnDisable() { RenderWorld::Remove(this); }

Camera* Camera::Main() {
    for (Camera* c : RenderWorld::Cameras())
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return RenderWorld::Cameras(); }

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    // Read before the move below, which leaves the pointer null.
    std::string assetName = texture ? texture->name : std::string();
    targetTexture = AssetRef<RenderTexture>(std::move(assetName), std::move(texture));
}

Rect Camera::PixelRect() const {
    float w, h;
    if (const RenderTexture* t = targetTexture.Get()) {
        w = static_cast<float>(t->Width());
        h = static_cast<float>(t->Height());
    } else {
        w = static_cast<float>(Screen::Width());
        h = static_cast<float>(Screen::Height());
    }
    // The edges are clamped, not the size, so a viewport hanging off the target keeps just its
    // visible part: x -0.25 with width 0.75 becomes 0 to 0.5.
    float x0 = Mathf::Clamp01(rect.XMin()), x1 = Mathf::Clamp01(rect.XMax());
    float y0 = Mathf::Clamp01(rect.YMin()), y1 = Mathf::Clamp01(rect.YMax());
    return {std::round(x0 * w), std::round(y0 * h), std::round((x1 - x0) * w), std::round((y1 - y0) * h)};
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }

int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }

float Camera::Aspect() const {
    Rect r = PixelRect();
    // An empty viewport counts as square, which keeps a zero or infinite aspect out of the
    // projection.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const { return CameraToWorldMatrix().Inverse(); }

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform& t = GetTransform();
    // The object's scale is left out, so view-space z stays in world metres.
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // Guard against planes that would make the matrix singular.
    float n = std::max(nearClipPlane, 1e-4f);
    // Measured from the already limited near plane: near 0.3 with far 0.1 gives far 0.301.
    float f = std::max(farClipPlane, n + 1e-3f);
    float aspect = Aspect();
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        return Matrix4x4::Ortho(-w, w, -h, h, n, f);
    }
    return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 1e-3f, 179.0f), aspect, n, f);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = ProjectionMatrix() * Vector4(view, 1.0f);
    // A point level with the eye has w near 0 and would divide by zero. A negative w is kept, so
    // points behind a perspective camera come out mirrored; callers tell them by the negative z.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    Rect r = PixelRect();
    return {r.x + (clip.x / w * 0.5f + 0.5f) * r.width, r.y + (clip.y / w * 0.5f + 0.5f) * r.height, view.z};
}

Vector3 Camera::ScreenToView(Vector3 screen) const {
    Rect r = PixelRect();
    float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    Matrix4x4 p = ProjectionMatrix();
    // Undoes the projection for x and y alone. Orthographic has no divide by depth, so z passes
    // through; perspective multiplies by z: with a p.m[0][0] of 1, nx 0.5 at z 10 gives x 5.
    if (orthographic) return {(nx - p.m[0][3]) / p.m[0][0], (ny - p.m[1][3]) / p.m[1][1], screen.z};
    return {nx * screen.z / p.m[0][0], ny * screen.z / p.m[1][1], screen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return CameraToWorldMatrix().MultiplyPoint3x4(ScreenToView(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The same lower limit as in ProjectionMatrix, so the ray starts on the plane actually used
    // for drawing.
    float n = std::max(nearClipPlane, 1e-4f);
    Vector3 nearPoint = ScreenToView({screen.x, screen.y, n});
    Matrix4x4 toWorld = CameraToWorldMatrix();
    Vector3 origin = toWorld.MultiplyPoint3x4(nearPoint);
    Vector3 direction = orthographic ? Vector3::Forward() : nearPoint;
    return Ray(origin, toWorld.MultiplyVector(direction));
}

} // namespace engine
