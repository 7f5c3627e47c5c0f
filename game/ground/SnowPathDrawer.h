#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/RenderTexture.h"
#include "game/ground/SnowController.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// Leaves a trail: every fixed step it presses a spot at its position into
// the trail texture of each snow plane (objects tagged "SnowGround") within
// spotSize x 5 metres. The planes are the ones there when it is made (or,
// when none were found then, when it starts).
class SnowPathDrawer : public engine::Component {
public:
    engine::AssetRef<engine::ComputeShader> snowComputeShader;
    std::shared_ptr<engine::RenderTexture> snowRT;
    std::string snowImageProperty = "snowImage";
    std::string colorValueProperty = "colorValueToAdd";
    std::string resolutionProperty = "resolution";
    std::string positionXProperty = "positionX";
    std::string positionYProperty = "positionY";
    std::string spotSizeProperty = "spotSize";
    std::string drawSpotKernel = "DrawSpot";
    // Pixel position of the last spot (whole numbers).
    engine::Vector2 position{256.0f, 256.0f};
    float spotSize = 5.0f;
    engine::Ref<SnowController> snowController;
    std::vector<engine::Ref<engine::GameObject>> snowControllerObjs;

    template <class V>
    void Fields(V& v) {
        v.Field("snowComputeShader", snowComputeShader);
        v.Field("snowImageProperty", snowImageProperty);
        v.Field("colorValueProperty", colorValueProperty);
        v.Field("resolutionProperty", resolutionProperty);
        v.Field("positionXProperty", positionXProperty);
        v.Field("positionYProperty", positionYProperty);
        v.Field("spotSizeProperty", spotSizeProperty);
        v.Field("drawSpotKernel", drawSpotKernel);
        v.Field("position", position);
        v.Field("spotSize", spotSize);
    }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // The drawer's pixel on a plane's trail texture.
    static engine::Vector2 GetPosition(const engine::Transform& plane, const engine::RenderTexture& trail,
                                       engine::Vector3 drawer);
    void DrawSpot();

private:
    void FindPlanes();
};

} // namespace game
