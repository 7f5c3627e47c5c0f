#pragma once

namespace engine {

class AssetStore;

// Loaders for the renderer's assets, by name below a content root:
//   Texture2D        "<name>.png" (8-bit RGBA)
//   Texture          a Texture2D from "<name>.png", else a RenderTexture from "<name>.json"
//   RenderTexture    "<name>.json" (a RenderTextureDescriptor), created at once
//   Mesh             the generated "primitives/Box", "primitives/Cylinder", "primitives/Cone",
//                    "primitives/Sphere", "primitives/Quad", "primitives/Plane";
//                    any other name "<name>.mesh" (see MeshFile)
//   SurfaceMap       "<name>.ground"
// Materials are records ("<name>.json", see Material) and need no loader;
// HeightfieldData ("<name>.height") loads through the physics system's loader.
class RenderAssets {
public:
    static void RegisterLoaders(AssetStore& store);
};

} // namespace engine
