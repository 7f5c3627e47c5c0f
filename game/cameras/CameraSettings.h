#pragma once

namespace game {

struct GameConfig;
struct TPSCameraSettings;

// The cameras' configuration as the world state holds it.
class CameraSettings {
public:
    // None without a world state or configuration record.
    static const GameConfig* Config();
    // The follow camera's record, or none.
    static const TPSCameraSettings* Follow();
};

} // namespace game
