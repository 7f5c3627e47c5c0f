#pragma once

#include "engine/object/Component.h"
#include "engine/render/EnvironmentSettings.h"

namespace engine {

// A scene's ambient light and fog, authored as a component with the fields of
// EnvironmentSettings. The renderer uses the one in the active scene, else
// the first enabled one, else the render system's global settings.
class RenderSettings final : public Component {
public:
    EnvironmentSettings settings;

    template <class V>
    void Fields(V& v) {
        settings.Fields(v);
    }

    void OnEnable() override;
    void OnDisable() override;

    // The settings in force, as above; global is what applies when no scene has any.
    static const EnvironmentSettings& Current(const EnvironmentSettings& global);
};

} // namespace engine
