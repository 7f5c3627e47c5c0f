#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Sky: the sky dome (the scene's haze at the horizon, its sky colour above,
// the sun and high cloud) fills what no object covers.
enum class CameraClearFlags : uint8_t { SolidColor = 0, Depth = 1, Nothing = 2, Sky = 3 };

// A view into the world: perspective (vertical field of view in degrees) or
// orthographic (half the view's height in metres), looking along its
// object's +Z. It draws into its viewport rectangle (0..1 of the target)
// on the screen or into a render texture, after the cameras of lower depth.
// Screen points are pixels from the bottom left of the target; their z is
// the distance in metres in front of the camera.
class Camera final : public Component {
public:
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.45f, 0.6f, 0.78f, 1.0f};
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    AssetRef<RenderTexture> targetTexture;
    // Layers drawn, one bit per layer.
    uint32_t cullingMask = 0xFFFFFFFFu;
    // What this camera draws on the screen goes through the finishing passes
    // (tone mapping, grading, bloom, vignette) while the application's switch is on.
    bool postProcessing = false;

    template <class V>
    void Fields(V& v) {
        v.Field("clearFlags", clearFlags);
        v.Field("backgroundColor", backgroundColor);
        v.Field("orthographic", orthographic);
        v.Field("fieldOfView", fieldOfView);
        v.Field("orthographicSize", orthographicSize);
        v.Field("nearClipPlane", nearClipPlane);
        v.Field("farClipPlane", farClipPlane);
        v.Field("depth", depth);
        v.Field("rect", rect);
        v.Field("targetTexture", targetTexture);
        v.Field("cullingMask", cullingMask);
        v.Field("postProcessing", postProcessing);
    }

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they became so.
    static const std::vector<Camera*>& AllCameras();

    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);

    // The viewport in pixels of the target (the screen, or the render texture).
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // x, y: the pixel; z: metres in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at the pixel (x, y), z metres in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the pixel (perspective: away from the eye;
    // orthographic: along the view).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }

private:
    // The view-space point at the pixel, z metres in front.
    Vector3 ScreenToView(Vector3 screen) const;
};

} // namespace engine
