#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/object/Component.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Routine.h"

#include <memory>
#include <string>

namespace engine {
class ComputeDevice;
class Object;
} // namespace engine

namespace game {

// A snow plane whose trail texture ("_PathTexture" of its material) a
// compute kernel keeps filling back up; SnowPathDrawer presses spots into it.
class SnowController : public engine::Component {
public:
    engine::AssetRef<engine::ComputeShader> snowComputeShader;
    std::shared_ptr<engine::RenderTexture> snowRT;
    float colorValueToAdd = 0.0f;
    std::string snowImageProperty = "snowImage";
    std::string colorValueProperty = "colorValueToAdd";
    std::string resolutionProperty = "resolution";
    std::string positionXProperty = "positionX";
    std::string positionYProperty = "positionY";
    std::string spotSizeProperty = "spotSize";
    std::string csMainKernel = "CSMain";
    std::string fillWhiteKernel = "FillWhite";
    int resolution = 512;

    template <class V>
    void Fields(V& v) {
        v.Field("snowComputeShader", snowComputeShader);
        v.Field("colorValueToAdd", colorValueToAdd);
        v.Field("snowImageProperty", snowImageProperty);
        v.Field("colorValueProperty", colorValueProperty);
        v.Field("resolutionProperty", resolutionProperty);
        v.Field("positionXProperty", positionXProperty);
        v.Field("positionYProperty", positionYProperty);
        v.Field("spotSizeProperty", spotSizeProperty);
        v.Field("csMainKernel", csMainKernel);
        v.Field("fillWhiteKernel", fillWhiteKernel);
        v.Field("resolution", resolution);
    }

    void Awake() override;
    // The refill, every 0.1 s.
    void AddSnowLayer();

    // Where kernels run for an object: its runtime's renderer's GPU when it
    // has compute shaders, else the CPU (null).
    static engine::ComputeDevice* Device(const engine::Object& owner);

private:
    void RunKernel(const std::string& kernel);
    engine::Routine Refill();
};

} // namespace game
