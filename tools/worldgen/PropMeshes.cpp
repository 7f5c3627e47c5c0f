/*
 * Builds the models of all props from constants and writes them as mesh files. Each builder fills
 * a PropKit for one kind, some at several levels of detail, where 0 is the finest. MakeAll joins
 * the meshes with their materials, and All keeps that list for Find, Write and callers outside.
 * The random variation comes from hashes with fixed seeds, so every run gives the same shapes. A
 * builder's sub-mesh numbers and its material list in MakeAll must stay in the same order.
 */
#include "tools/worldgen/PropMeshes.h"

#include "tools/worldgen/Noise.h"
#include "tools/worldgen/PropKit.h"

#include "engine/log/Log.h"
#include "engine/render/MeshFile.h"
#include "engine/serial/ByteWriter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <system_error>

namespace worldgen {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// The golden angle spreads branches and clusters evenly round a trunk.
constexpr float Golden = 2.39996f;

// A repeatable number from 0 to 1 for a pair of counters, from the top 53 bits of the hash.
// Different seeds or b values give unrelated numbers for the same item.
float Hash01(uint64_t seed, int a, int b) {
    return static_cast<float>(Noise::Hash(seed, a, b) >> 11) / static_cast<float>(1ull << 53);
}

// Angle 0 points to +z and a quarter turn to +x; the result has length 1.
Vector3 Horizontal(float angle) { return {std::sin(angle), 0.0f, std::cos(angle)}; }

// Vertex colours are multiplied into the material, so white leaves the texture as it is.
const Color White(1, 1, 1, 1);

// Crossed upright quads with a far picture of the tree (sub-mesh `sub`).
void Impostor(PropKit& kit, int sub, float width, float height) {
    // Two cards at right angles, standing on y = 0. The normal points up for both, so they are lit
    // alike and the cross does not show.
    for (int i = 0; i < 2; ++i) {
        Vector3 u = Horizontal(i * Pi * 0.5f + 0.4f) * (width * 0.5f);
        kit.Card(sub, {0.0f, height * 0.5f, 0.0f}, u, {0.0f, height * 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, White);
    }
}

// Pine: a straight tapering trunk with whorls of drooping needle sprays,
// longest at the bottom. Sub-meshes: bark, needles, far picture.
std::shared_ptr<engine::Mesh> Pine(int level) {
    // Three sub-meshes at every level, though level 2 fills only the last and the others leave
    // that one empty: all levels share one material list.
    PropKit kit(3);
    const float height = 9.0f;
    if (level == 2) {
        Impostor(kit, 2, 4.6f, height + 0.4f);
        return kit.Build();
    }
    // Starts 0.3 m below the origin, so that the foot does not float on sloping ground.
    kit.Limb(0, {0, -0.3f, 0}, {0, height, 0}, 0.25f, 0.03f, level == 0 ? 8 : 5, White, 2.0f);
    // The coarser level has wider gaps and fewer sprays: 9 whorls of 5 instead of 16 of 7.
    const float step = level == 0 ? 0.42f : 0.8f;
    const int perWhorl = level == 0 ? 7 : 5;
    int whorl = 0;
    for (float y = 1.9f; y < height - 0.5f; y += step, ++whorl) {
        // Runs from 0 at the lowest whorl toward 1 at the top; height - 2.4 is the loop's own
        // range, 8.5 - 1.9 = 6.6. It must not exceed 1, or the power below would get a negative
        // base. The length falls from 2.95 to about 0.45.
        const float up = (y - 1.9f) / (height - 2.4f);
        const float length = 0.45f + 2.5f * std::pow(1.0f - up, 1.15f);
        for (int b = 0; b < perWhorl; ++b) {
            // Each whorl is turned 0.9 radians from the one below, so sprays do not stand in
            // columns; the hash adds up to 0.15 either way.
            const float angle = whorl * 0.9f + b * 2.0f * Pi / perWhorl + 0.3f * (Hash01(11, whorl, b) - 0.5f);
            const Vector3 d = Horizontal(angle);
            const float droop = 0.25f + 0.2f * Hash01(12, whorl, b);
            const Vector3 root = Vector3(0, y, 0) + d * 0.1f;
            const Vector3 along = (d + Vector3(0, -droop, 0)) * (length * 0.5f);
            // along is half the card, so the middle lies one along from the root and the card's v
            // = 0 edge starts at the trunk.
            const Vector3 mid = root + along;
            const Vector3 across = Vector3::Cross(Vector3(0, 1, 0), d).Normalized() * (0.35f + 0.3f * length);
            // Lit as a cone: the outward and upward direction.
            const Vector3 n = (d * 0.7f + Vector3(0, 0.8f, 0)).Normalized();
            const Color c = Color(0.85f + 0.15f * up, 0.9f + 0.1f * up, 0.85f + 0.1f * up, 1.0f);
            kit.Card(1, mid, across, along, n, c);
            // A second, steeper card gives the silhouette seen from the side.
            if (level == 0 || b % 2 == 0)
                kit.Card(1, mid + Vector3(0, 0.1f, 0), Vector3(0, 0.28f + 0.22f * length, 0), along, n, c);
        }
    }
    // The leader at the top.
    kit.Card(1, {0, height - 0.2f, 0}, {0.35f, 0, 0}, {0, 0.7f, 0}, {0, 1, 0}, White);
    // At right angles to the card above, so the tip is seen from all sides; both reach 8.8 + 0.7 =
    // 9.5 m.
    kit.Card(1, {0, height - 0.2f, 0}, {0, 0, 0.35f}, {0, 0.7f, 0}, {0, 1, 0}, White);
    return kit.Build();
}

// Birch: a slim white trunk, a few rising branches and a loose, rounded crown
// of leaf clusters. Sub-meshes: bark, leaves, far picture.
std::shared_ptr<engine::Mesh> Birch(int level) {
    PropKit kit(3);
    const float height = 7.5f;
    if (level == 2) {
        Impostor(kit, 2, 4.4f, height + 0.6f);
        return kit.Build();
    }
    // The trunk ends off centre, which gives the tree a slight lean.
    const Vector3 top(0.18f, height * 0.88f, 0.06f);
    kit.Limb(0, {0, -0.2f, 0}, top, 0.17f, 0.05f, level == 0 ? 8 : 5, White, 1.0f);
    const Vector3 crown(0.1f, height * 0.66f, 0.0f);
    const Vector3 radii(2.0f, 2.3f, 2.0f);
    // Branches exist only close up; farther off the leaf cards have to carry the shape alone.
    if (level == 0) {
        for (int b = 0; b < 7; ++b) {
            const float y = 2.6f + b * 0.55f;
            // Follows the leaning trunk so that branches start on it: at y = 3.3, half of 6.6, the
            // offsets are half of the top's, 0.09 and 0.03.
            const Vector3 from(0.18f * y / top.y, y, 0.06f * y / top.y);
            const Vector3 dir = (Horizontal(b * Golden) * 0.8f + Vector3(0, 0.9f, 0)).Normalized();
            kit.Limb(0, from, from + dir * (1.9f - b * 0.12f), 0.05f, 0.015f, 4, White, 0.5f);
        }
    }
    // Fewer clusters at the coarser level, made up for by larger cards (1.2 instead of 0.85).
    const int clusters = level == 0 ? 22 : 10;
    for (int i = 0; i < clusters; ++i) {
        // Spread over the crown's ellipsoid, more round the outside.
        const float t = (i + 0.5f) / clusters;
        // Equal steps in height with the golden angle round the axis spread points evenly over a
        // sphere. The half step in t keeps them off the poles: the first of 22 has yy = 0.955 and
        // ring 0.3.
        const float yy = 1.0f - 2.0f * t;
        // max guards the root against a tiny negative value from rounding.
        const float ring = std::sqrt(std::max(0.0f, 1.0f - yy * yy));
        const float a = i * Golden;
        // Between 0.7 and 1 of the way out, so the clusters form a shell with some depth and leave
        // the middle open.
        const float depth = 0.7f + 0.3f * Hash01(21, i, 0);
        const Vector3 dir(std::sin(a) * ring, yy * 0.8f, std::cos(a) * ring);
        const Vector3 at = crown + Vector3(dir.x * radii.x, dir.y * radii.y, dir.z * radii.z) * depth;
        const float size = (level == 0 ? 0.85f : 1.2f) * (0.85f + 0.3f * Hash01(21, i, 1));
        // Points away from the crown's middle with an upward bias, so the crown is shaded as one
        // round body.
        const Vector3 n = (dir + Vector3(0, 0.5f, 0)).Normalized();
        const float tint = 0.85f + 0.15f * Hash01(21, i, 2);
        const Color c(tint, tint, 0.9f * tint, 1.0f);
        const int cards = level == 0 ? 3 : 2;
        for (int k = 0; k < cards; ++k) {
            // The cards share half a turn, 60 degrees apart for three; a full turn would gain
            // nothing, as a card shows from both sides.
            const float spin = a + k * Pi / cards;
            const Vector3 u = Horizontal(spin) * size;
            // The first card is upright, each further one tilts 0.5 radians more. The tilt
            // direction is at right angles to u, so the card stays a square.
            const Vector3 v = (Vector3(0, 1, 0) * std::cos(0.5f * k) + Horizontal(spin + Pi * 0.5f) * std::sin(0.5f * k)) * size;
            kit.Card(1, at, u, v, n, c);
        }
    }
    return kit.Build();
}

// A bush: clusters of leaf cards in a low dome.
std::shared_ptr<engine::Mesh> Bush(int level) {
    PropKit kit(1);
    // Three larger clusters, closer to the middle, stand in for eight at a distance.
    const int clusters = level == 0 ? 8 : 3;
    for (int i = 0; i < clusters; ++i) {
        const float a = i * Golden;
        const float r = level == 0 ? 0.45f + 0.4f * Hash01(31, i, 0) : 0.3f;
        // The lowest middle is at 0.55 and a near card reaches 0.7 * 0.8 = 0.56 down, so the
        // leaves come to the ground.
        const Vector3 at(std::sin(a) * r, 0.55f + 0.35f * Hash01(31, i, 1), std::cos(a) * r);
        const float size = level == 0 ? 0.7f : 1.0f;
        const Vector3 n = (Vector3(at.x, 0.8f, at.z)).Normalized();
        for (int k = 0; k < 2; ++k) {
            const Vector3 u = Horizontal(a + k * Pi * 0.5f) * size;
            kit.Card(0, at, u, Vector3(0, size * 0.8f, 0), n, White);
        }
    }
    return kit.Build();
}

// A tuft of grass: upright blade cards in a star.
std::shared_ptr<engine::Mesh> Grass() {
    PropKit kit(1);
    // Four cards 45 degrees apart cover the half turn that two-sided cards need.
    for (int i = 0; i < 4; ++i) {
        const float a = i * Pi / 4.0f + 0.2f;
        // Moved 0.12 m sideways, alternately to either side, so that the blades do not all cross
        // in one line.
        const Vector3 off = Horizontal(a + Pi * 0.5f) * 0.12f * (i % 2 == 0 ? 1.0f : -1.0f);
        kit.Card(0, Vector3(0, 0.26f, 0) + off, Horizontal(a) * 0.55f, {0, 0.3f, 0}, {0, 1, 0}, White);
    }
    return kit.Build();
}

// Both levels use the same seed, and subdividing keeps the existing corners, so the coarse
// boulder's 42 points are points of the fine one too and the outline hardly jumps at the switch
// (80 faces against 1280). The shape is centred on the origin, so its lower half goes into the
// ground.
std::shared_ptr<engine::Mesh> Boulder(int level) {
    PropKit kit(1);
    kit.Blob(0, {0, 0, 0}, {1.15f, 0.9f, 1.0f}, level == 0 ? 3 : 1, 41, 0.28f, -0.55f, White);
    return kit.Build();
}

// Unlike the boulder it lies on the ground: the centre is at 0.55, the radius is 0.62, and what
// would reach below 0 is squeezed to 0.15 of its depth.
std::shared_ptr<engine::Mesh> Slab(int level) {
    PropKit kit(1);
    kit.Blob(0, {0, 0.55f, 0}, {1.35f, 0.62f, 1.0f}, level == 0 ? 3 : 1, 43, 0.2f, 0.0f, White);
    return kit.Build();
}

// Tints that multiply the wood texture; the fence, the sign's posts and the crate use them.
const Color Wood(0.55f, 0.42f, 0.3f, 1.0f);
const Color OldWood(0.45f, 0.38f, 0.32f, 1.0f);

// A field fence section along X: two posts and two rails, 4 m.
std::shared_ptr<engine::Mesh> Fence() {
    PropKit kit(1);
    // The posts span -0.2 to 1.3, the lower part going into the ground. They stand 0.1 m inside
    // the rail ends, so sections set 4 m apart join up rail to rail.
    for (float x : {-1.9f, 1.9f}) kit.Box(0, {x, 0.55f, 0}, {0.13f, 1.5f, 0.13f}, OldWood, 1.0f);
    kit.Box(0, {0, 0.55f, 0.07f}, {4.0f, 0.14f, 0.05f}, Wood, 0.5f);
    kit.Box(0, {0, 1.0f, 0.07f}, {4.0f, 0.14f, 0.05f}, Wood, 0.5f);
    return kit.Build();
}

// Sub-meshes of the buildings: 0 planks, 1 corrugated sheet, 2 plain (glass, concrete, paint).
enum BuildingSlot { Planks = 0, Sheet = 1, Plain = 2 };

// The sign faces +x. The green field is smaller than the board behind it by 0.075 m on each side,
// which leaves a pale border, and stands 0.01 m in front.
std::shared_ptr<engine::Mesh> Sign() {
    PropKit kit(3);
    kit.Box(Planks, {0, 1.1f, -0.3f}, {0.1f, 2.2f, 0.1f}, OldWood, 1.0f);
    kit.Box(Planks, {0, 1.1f, 0.3f}, {0.1f, 2.2f, 0.1f}, OldWood, 1.0f);
    kit.Box(Plain, {0.06f, 1.75f, 0}, {0.04f, 0.7f, 1.0f}, Color(0.95f, 0.93f, 0.86f, 1.0f));
    kit.Box(Plain, {0.085f, 1.75f, 0}, {0.01f, 0.55f, 0.85f}, Color(0.2f, 0.45f, 0.25f, 1.0f));
    return kit.Build();
}

// A window: a dark glass pane with a light frame on the face at `at` facing `out`.
void Window(PropKit& kit, Vector3 at, Vector3 out, Vector3 along, float w, float h, Color frame) {
    // at is the centre of the window; out and along must be unit vectors at right angles. The
    // frame is a full quad 0.03 m off the wall and the glass lies 0.02 m before it, distances that
    // keep the surfaces from flickering through each other.
    const Vector3 up(0, 1, 0);
    const Vector3 pane = at + out * 0.03f;
    kit.Quad(Plain, pane - along * (w * 0.5f + 0.08f) - up * (h * 0.5f + 0.08f), pane + along * (w * 0.5f + 0.08f) - up * (h * 0.5f + 0.08f),
             pane + along * (w * 0.5f + 0.08f) + up * (h * 0.5f + 0.08f), pane - along * (w * 0.5f + 0.08f) + up * (h * 0.5f + 0.08f), out, frame);
    const Vector3 glass = at + out * 0.05f;
    kit.Quad(Plain, glass - along * (w * 0.5f) - up * (h * 0.5f), glass + along * (w * 0.5f) - up * (h * 0.5f),
             glass + along * (w * 0.5f) + up * (h * 0.5f), glass - along * (w * 0.5f) + up * (h * 0.5f), out,
             Color(0.18f, 0.24f, 0.3f, 1.0f));
}

// A door or gate panel flush on a face.
void Panel(PropKit& kit, int sub, Vector3 at, Vector3 out, Vector3 along, float w, float h, Color c) {
    // Here at is the middle of the lower edge, not the centre as in Window. The texture repeats
    // every 2 m, as with the default mapping of Box.
    const Vector3 up(0, 1, 0), p = at + out * 0.04f;
    kit.Quad(sub, p - along * (w * 0.5f), p + along * (w * 0.5f), p + along * (w * 0.5f) + up * h,
             p - along * (w * 0.5f) + up * h, out, c, {w * 0.5f, h * 0.5f});
}

// The gable ends of a roof over a box (x by z), filling the triangle above the walls.
void Gables(PropKit& kit, int sub, Vector3 c, float sx, float sz, float rise, Color color) {
    // Takes the same centre, sizes and rise as the GableRoof call beside it, for only then does
    // the triangle meet the roof: the slope passes exactly through the wall tops, at height c.y.
    for (int side = -1; side <= 1; side += 2) {
        const float x = c.x + side * sx * 0.5f;
        kit.Triangle(sub, {x, c.y, c.z - sz * 0.5f}, {x, c.y, c.z + sz * 0.5f}, {x, c.y + rise, c.z},
                     {static_cast<float>(side), 0, 0}, {0, 0}, {sz * 0.5f, 0}, {sz * 0.25f, rise * 0.5f}, color);
    }
}

// Shed 6 x 5, door to +Z (it faces the road).
std::shared_ptr<engine::Mesh> Shed() {
    PropKit kit(3);
    const Color walls(0.52f, 0.3f, 0.22f, 1.0f), roof(0.55f, 0.57f, 0.58f, 1.0f);
    // The walls reach from 1.25 - 1.3 = -0.05 to 2.55, the height where gables and roof begin.
    // Door and window sit on the faces at half the size, z = 2.3 and x = 2.8, so these numbers
    // have to change together.
    kit.Box(Planks, {0, 1.25f, 0}, {5.6f, 2.6f, 4.6f}, walls);
    Gables(kit, Planks, {0, 2.55f, 0}, 5.6f, 4.6f, 0.9f, walls);
    kit.GableRoof(Sheet, {0, 2.55f, 0}, 5.6f, 4.6f, 0.9f, 0.3f, roof);
    Panel(kit, Planks, {0.8f, -0.05f, 2.3f}, {0, 0, 1}, {1, 0, 0}, 1.6f, 2.1f, Color(0.35f, 0.22f, 0.16f, 1.0f));
    Window(kit, {2.8f, 1.5f, 0.6f}, {1, 0, 0}, {0, 0, 1}, 0.8f, 0.6f, Color(0.9f, 0.88f, 0.8f, 1.0f));
    return kit.Build();
}

// The base's garage: a long hall with three roller doors facing -Z.
std::shared_ptr<engine::Mesh> Garage() {
    PropKit kit(3);
    const Color cladding(0.72f, 0.74f, 0.72f, 1.0f), roof(0.42f, 0.22f, 0.18f, 1.0f);
    // The slab's top is at 0.5, where the doors and their frames start.
    kit.Box(Plain, {0, 0.2f, 0}, {26.4f, 0.6f, 12.4f}, Color(0.6f, 0.6f, 0.58f, 1.0f), 0.25f);
    kit.Box(Sheet, {0, 2.4f, 0}, {26.0f, 4.8f, 12.0f}, cladding, 0.5f);
    Gables(kit, Sheet, {0, 4.8f, 0}, 26.0f, 12.0f, 1.2f, cladding);
    kit.GableRoof(Sheet, {0, 4.8f, 0}, 26.0f, 12.0f, 1.2f, 0.4f, roof);
    // Doors at x = -8, 0 and 8, each 6 m wide, leave 2 m of wall between them.
    for (int d = -1; d <= 1; ++d) {
        const float x = d * 8.0f;
        Panel(kit, Sheet, {x, 0.5f, -6.0f}, {0, 0, -1}, {1, 0, 0}, 6.0f, 3.9f, Color(0.88f, 0.72f, 0.25f, 1.0f));
        // The door frame and a dark gap at its foot.
        Panel(kit, Plain, {x, 4.4f, -6.02f}, {0, 0, -1}, {1, 0, 0}, 6.4f, 0.3f, Color(0.25f, 0.25f, 0.26f, 1.0f));
        // The uprights cover 3.0 to 3.2 m from the door's middle, just outside its edge, and end
        // at 0.5 + 4.2 = 4.7, level with the top of the beam. At -6.02 they lie 0.02 m in front of
        // the door.
        for (float side : {-3.1f, 3.1f})
            Panel(kit, Plain, {x + side, 0.5f, -6.02f}, {0, 0, -1}, {1, 0, 0}, 0.2f, 4.2f, Color(0.25f, 0.25f, 0.26f, 1.0f));
    }
    for (float x : {-10.0f, -4.0f, 4.0f, 10.0f}) Window(kit, {x, 3.2f, 6.0f}, {0, 0, 1}, {1, 0, 0}, 1.6f, 0.8f, Color(0.3f, 0.3f, 0.3f, 1.0f));
    // A sign band above the doors.
    Panel(kit, Plain, {0, 4.85f, -6.25f}, {0, 0, -1}, {1, 0, 0}, 9.0f, 0.9f, Color(0.15f, 0.35f, 0.6f, 1.0f));
    return kit.Build();
}

// The site office: a white cabin with windows and a door facing -Z.
std::shared_ptr<engine::Mesh> Office() {
    PropKit kit(3);
    const Color walls(0.9f, 0.9f, 0.86f, 1.0f);
    kit.Box(Plain, {0, 0.25f, 0}, {10.2f, 0.5f, 8.2f}, Color(0.45f, 0.45f, 0.45f, 1.0f));
    // The walls end at 3.6, where the flat roof slab begins (3.75 - 0.15). They start at 0.4,
    // inside the base, so no gap shows.
    kit.Box(Sheet, {0, 2.0f, 0}, {10.0f, 3.2f, 8.0f}, walls, 0.5f);
    kit.Box(Plain, {0, 3.75f, 0}, {10.4f, 0.3f, 8.4f}, Color(0.3f, 0.32f, 0.35f, 1.0f));
    Panel(kit, Plain, {-3.2f, 0.45f, -4.0f}, {0, 0, -1}, {1, 0, 0}, 1.1f, 2.2f, Color(0.25f, 0.4f, 0.55f, 1.0f));
    for (float x : {-0.8f, 1.8f, 4.0f}) Window(kit, {x, 2.1f, -4.0f}, {0, 0, -1}, {1, 0, 0}, 1.5f, 1.0f, Color(0.95f, 0.95f, 0.95f, 1.0f));
    for (float z : {-2.0f, 2.0f}) {
        Window(kit, {5.0f, 2.1f, z}, {1, 0, 0}, {0, 0, 1}, 1.4f, 1.0f, Color(0.95f, 0.95f, 0.95f, 1.0f));
        Window(kit, {-5.0f, 2.1f, z}, {-1, 0, 0}, {0, 0, 1}, 1.4f, 1.0f, Color(0.95f, 0.95f, 0.95f, 1.0f));
    }
    // Steps to the door.
    kit.Box(Plain, {-3.2f, 0.2f, -4.5f}, {1.6f, 0.4f, 0.8f}, Color(0.5f, 0.5f, 0.5f, 1.0f));
    return kit.Build();
}

// Fuel station: a canopy on four posts over two pumps, a kiosk behind.
std::shared_ptr<engine::Mesh> FuelStation() {
    PropKit kit(3);
    const Color red(0.78f, 0.16f, 0.12f, 1.0f), white(0.93f, 0.93f, 0.9f, 1.0f), grey(0.55f, 0.55f, 0.55f, 1.0f);
    // The plate ends at 0.2 and the canopy begins at 4.0; the posts run from 0.1 to 4.1 and so
    // reach into both.
    kit.Box(Plain, {0, 0.1f, 0}, {8.0f, 0.2f, 6.0f}, grey, 0.25f);
    for (float x : {-3.5f, 3.5f})
        for (float z : {-2.0f, 2.0f}) kit.Box(Plain, {x, 2.1f, z}, {0.3f, 4.0f, 0.3f}, white);
    kit.Box(Plain, {0, 4.25f, 0}, {8.4f, 0.5f, 6.2f}, white);
    // The stripes stand out 0.05 m from the canopy and 0.01 m past its ends, so they never share a
    // surface with it.
    kit.Box(Plain, {0, 4.25f, -3.12f}, {8.42f, 0.3f, 0.06f}, red);
    kit.Box(Plain, {0, 4.25f, 3.12f}, {8.42f, 0.3f, 0.06f}, red);
    for (float x : {-1.5f, 1.5f}) {
        kit.Box(Plain, {x, 0.3f, 0}, {1.2f, 0.2f, 0.8f}, grey);
        kit.Box(Plain, {x, 1.1f, 0}, {0.7f, 1.5f, 0.45f}, red);
        // The display's face lies at z = -0.25, before the pump's own at -0.225.
        kit.Box(Plain, {x, 1.5f, -0.24f}, {0.5f, 0.35f, 0.02f}, Color(0.15f, 0.18f, 0.2f, 1.0f));
        kit.Box(Plain, {x, 1.92f, 0}, {0.72f, 0.15f, 0.47f}, white);
    }
    // A small kiosk at the back edge.
    kit.Box(Sheet, {0, 1.3f, 2.4f}, {3.0f, 2.6f, 1.2f}, white, 0.5f);
    // On the kiosk's front, 2.4 - 0.6 = 1.8, looking toward the pumps.
    Window(kit, {0.5f, 1.5f, 1.8f}, {0, 0, -1}, {1, 0, 0}, 1.4f, 0.9f, red);
    return kit.Build();
}

// A barn 12 x 16, tall roof, big doors on -Z.
std::shared_ptr<engine::Mesh> Barn() {
    PropKit kit(3);
    const Color red(0.55f, 0.16f, 0.12f, 1.0f), trim(0.9f, 0.88f, 0.82f, 1.0f), roof(0.35f, 0.34f, 0.33f, 1.0f);
    // Ridge along Z: built along X and turned by swapping axes is more work
    // than building it with the doors on a gable end: doors at -X... keep the
    // ridge along X and put the doors on the long -Z side.
    kit.Box(Planks, {0, 2.5f, 0}, {16.0f, 5.0f, 12.0f}, red);
    Gables(kit, Planks, {0, 5.0f, 0}, 16.0f, 12.0f, 3.6f, red);
    kit.GableRoof(Sheet, {0, 5.0f, 0}, 16.0f, 12.0f, 3.6f, 0.5f, roof);
    Panel(kit, Planks, {0, -0.05f, -6.0f}, {0, 0, -1}, {1, 0, 0}, 4.8f, 4.0f, Color(0.45f, 0.13f, 0.1f, 1.0f));
    // White trim round the doors, an X on each leaf.
    Panel(kit, Plain, {0, 3.95f, -6.02f}, {0, 0, -1}, {1, 0, 0}, 5.2f, 0.25f, trim);
    // Upright strips at both edges and in the middle, where the leaves meet; they end at 3.95,
    // where the beam above starts.
    for (float x : {-2.5f, 0.0f, 2.5f}) Panel(kit, Plain, {x, -0.05f, -6.02f}, {0, 0, -1}, {1, 0, 0}, 0.2f, 4.0f, trim);
    for (float x : {-7.9f, 7.9f}) Panel(kit, Plain, {x, -0.05f, -6.02f}, {0, 0, -1}, {1, 0, 0}, 0.25f, 5.0f, trim);
    // Set in the gable, above the wall tops at 5.0; the frame's upper edge at 6.88 stays below the
    // roof line.
    Window(kit, {-8.0f, 6.2f, 0}, {-1, 0, 0}, {0, 0, 1}, 1.2f, 1.2f, trim);
    Window(kit, {8.0f, 6.2f, 0}, {1, 0, 0}, {0, 0, 1}, 1.2f, 1.2f, trim);
    return kit.Build();
}

// A village house: plank walls, a steep roof and windows all round, door on -Z.
std::shared_ptr<engine::Mesh> House() {
    PropKit kit(3);
    const Color walls(0.62f, 0.52f, 0.34f, 1.0f), roof(0.25f, 0.33f, 0.3f, 1.0f), trim(0.9f, 0.9f, 0.85f, 1.0f);
    kit.Box(Plain, {0, 0.3f, 0}, {8.2f, 0.8f, 6.2f}, Color(0.5f, 0.48f, 0.45f, 1.0f));
    // The walls stand on the plinth's top, 0.3 + 0.4 = 0.7, which is also the door's lower edge,
    // and end at 3.5 under the roof.
    kit.Box(Planks, {0, 2.1f, 0}, {8.0f, 2.8f, 6.0f}, walls);
    Gables(kit, Planks, {0, 3.5f, 0}, 8.0f, 6.0f, 2.4f, walls);
    kit.GableRoof(Sheet, {0, 3.5f, 0}, 8.0f, 6.0f, 2.4f, 0.45f, roof);
    Panel(kit, Planks, {-2.5f, 0.7f, -3.0f}, {0, 0, -1}, {1, 0, 0}, 1.0f, 2.1f, Color(0.3f, 0.2f, 0.14f, 1.0f));
    for (float x : {0.0f, 2.4f}) Window(kit, {x, 2.2f, -3.0f}, {0, 0, -1}, {1, 0, 0}, 1.0f, 1.1f, trim);
    for (float x : {-2.4f, 0.0f, 2.4f}) Window(kit, {x, 2.2f, 3.0f}, {0, 0, 1}, {1, 0, 0}, 1.0f, 1.1f, trim);
    Window(kit, {4.0f, 2.2f, 0}, {1, 0, 0}, {0, 0, 1}, 1.0f, 1.1f, trim);
    Window(kit, {-4.0f, 2.2f, 0}, {-1, 0, 0}, {0, 0, 1}, 1.0f, 1.1f, trim);
    // A chimney.
    kit.Box(Plain, {2.2f, 5.6f, 1.0f}, {0.6f, 1.8f, 0.6f}, Color(0.5f, 0.3f, 0.25f, 1.0f));
    return kit.Build();
}

// A water tower: four splayed legs with braces, a round tank and a cone roof.
std::shared_ptr<engine::Mesh> WaterTower() {
    PropKit kit(3);
    const Color steel(0.42f, 0.44f, 0.45f, 1.0f), tank(0.55f, 0.6f, 0.62f, 1.0f), rust(0.45f, 0.28f, 0.2f, 1.0f);
    const float legTop = 8.0f;
    for (int i = 0; i < 4; ++i) {
        const float a = Pi * 0.25f + i * Pi * 0.5f;
        // The legs lean inward from 2.4 m at the foot to 1.6 m at the top. The next leg is worked
        // out with the same numbers a quarter turn on, so a change to one line needs the other
        // changed too.
        const Vector3 foot = Horizontal(a) * 2.4f, head = Horizontal(a) * 1.6f + Vector3(0, legTop, 0);
        kit.Limb(Plain, foot + Vector3(0, -0.3f, 0), head, 0.14f, 0.12f, 6, steel);
        const Vector3 nextFoot = Horizontal(a + Pi * 0.5f) * 2.4f, nextHead = Horizontal(a + Pi * 0.5f) * 1.6f + Vector3(0, legTop, 0);
        // Braces at 30 and 65 percent of the legs' length; each leg is tied to the next, and the
        // fourth back to the first.
        for (float t : {0.3f, 0.65f}) {
            const Vector3 p = foot + (head - foot) * t, q = nextFoot + (nextHead - nextFoot) * t;
            kit.Limb(Plain, p, q, 0.05f, 0.05f, 4, steel);
        }
    }
    kit.Limb(Sheet, {0, legTop, 0}, {0, legTop + 3.4f, 0}, 2.3f, 2.3f, 16, tank, 6.0f);
    // The cone starts 0.15 m wider than the tank, which makes an overhanging rim.
    kit.Limb(Sheet, {0, legTop + 3.4f, 0}, {0, legTop + 4.6f, 0}, 2.45f, 0.15f, 16, rust, 6.0f);
    // The tank's floor.
    kit.Limb(Plain, {0, legTop - 0.1f, 0}, {0, legTop, 0}, 2.35f, 2.35f, 16, steel);
    // Limb leaves its ends open, so this card closes the tank from below; its normal points down.
    kit.Card(Plain, {0, legTop - 0.1f, 0}, {2.35f, 0, 0}, {0, 0, 2.35f}, {0, -1, 0}, steel);
    return kit.Build();
}

// Cargo for the orders, about the size one hand can lift into a bed.
std::shared_ptr<engine::Mesh> Crate() {
    PropKit kit(3);
    kit.Box(Planks, {0, 0.3f, 0}, {0.8f, 0.6f, 0.6f}, Wood, 1.0f);
    // The end boards reach 0.425 m from the middle and stand 0.02 m proud of the box all round.
    // The collider in OrdersContent, 0.84 by 0.64, is sized for them.
    for (float x : {-0.41f, 0.41f}) kit.Box(Planks, {x, 0.3f, 0}, {0.03f, 0.64f, 0.64f}, OldWood, 1.0f);
    return kit.Build();
}

std::shared_ptr<engine::Mesh> Barrel() {
    PropKit kit(3);
    const Color blue(0.18f, 0.32f, 0.55f, 1.0f), band(0.3f, 0.3f, 0.32f, 1.0f);
    kit.Limb(Sheet, {0, 0, 0}, {0, 0.9f, 0}, 0.3f, 0.3f, 14, blue, 2.0f);
    // A limb 0.02 m long that narrows from 0.3 to 0.01 serves as the lid. With so steep a taper,
    // 0.29 / 0.02, its normals point almost straight up.
    kit.Limb(Plain, {0, 0.88f, 0}, {0, 0.9f, 0}, 0.3f, 0.01f, 14, band);
    for (float y : {0.25f, 0.65f}) kit.Limb(Plain, {0, y, 0}, {0, y + 0.04f, 0}, 0.31f, 0.31f, 14, band);
    return kit.Build();
}

std::shared_ptr<engine::Mesh> Tyre() {
    PropKit kit(3);
    const Color rubber(0.1f, 0.1f, 0.1f, 1.0f), rim(0.6f, 0.6f, 0.62f, 1.0f);
    // The tyre lies flat with its axis along y. The tread, the ring on top and the rim disc are
    // all limbs, the last two very short and narrowing, like the barrel's lid.
    kit.Limb(Plain, {0, 0, 0}, {0, 0.3f, 0}, 0.45f, 0.45f, 18, rubber);
    kit.Limb(Plain, {0, 0.29f, 0}, {0, 0.3f, 0}, 0.45f, 0.2f, 18, rubber);
    kit.Limb(Plain, {0, 0.3f, 0}, {0, 0.31f, 0}, 0.2f, 0.01f, 12, rim);
    return kit.Build();
}

std::shared_ptr<engine::Mesh> Logs() {
    PropKit kit(3);
    // Two logs side by side and one in the hollow between them; the lower ones touch y = 0, their
    // centres being one radius up.
    const Vector3 ends[] = {{-0.2f, 0.15f, 0}, {0.2f, 0.15f, 0}, {0.0f, 0.42f, 0}};
    for (const Vector3& e : ends)
        kit.Limb(Planks, e + Vector3(0, 0, -0.8f), e + Vector3(0, 0, 0.8f), 0.15f, 0.14f, 8, Wood, 1.0f);
    return kit.Build();
}

std::shared_ptr<engine::Mesh> Sack() {
    PropKit kit(3);
    // The lowest point, about 0.22 - 0.264 = -0.044, stays above the flattening height of -0.2, so
    // the underside remains round.
    kit.Blob(Plain, {0, 0.22f, 0}, {0.38f, 0.24f, 0.28f}, 2, 57, 0.1f, -0.2f, Color(0.72f, 0.64f, 0.46f, 1.0f));
    return kit.Build();
}

// A car to tow: a boxy body on four wheels, 4.2 m long, its front on +Z.
std::shared_ptr<engine::Mesh> Wreck() {
    PropKit kit(3);
    const Color paint(0.42f, 0.5f, 0.38f, 1.0f), dark(0.12f, 0.12f, 0.12f, 1.0f), glass(0.2f, 0.25f, 0.3f, 1.0f);
    // The body spans 0.5 to 1.2 and the cabin on it 1.2 to 1.8. The cabin's front is at z = 0.6,
    // with the windscreen just before it.
    kit.Box(Sheet, {0, 0.85f, 0}, {1.8f, 0.7f, 4.2f}, paint, 0.5f);
    kit.Box(Sheet, {0, 1.5f, -0.4f}, {1.7f, 0.6f, 2.0f}, paint, 0.5f);
    kit.Box(Plain, {0, 1.5f, 0.61f}, {1.5f, 0.45f, 0.02f}, glass);
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.35f, 1.35f})
            kit.Limb(Plain, {x - 0.14f, 0.38f, z}, {x + 0.14f, 0.38f, z}, 0.38f, 0.38f, 12, dark);
    // The hitch sticks out of the front, which ends at 2.1, at the same height of 0.6 as the
    // couplingPoint in OrdersContent.
    kit.Box(Plain, {0, 0.6f, 2.15f}, {0.2f, 0.12f, 0.2f}, dark);
    return kit.Build();
}

// A red and white boom across a track: a region's gate until it opens.
std::shared_ptr<engine::Mesh> Barrier() {
    PropKit kit(3);
    const Color red(0.8f, 0.15f, 0.12f, 1.0f), white(0.93f, 0.93f, 0.9f, 1.0f);
    for (float x : {-4.2f, 4.2f}) kit.Box(Plain, {x, 0.6f, 0}, {0.25f, 1.2f, 0.25f}, white);
    // Eight pieces of 1 m from x = -4 to 4, red first and then in turn, between posts at 4.2
    // either side.
    for (int i = 0; i < 8; ++i)
        kit.Box(Plain, {-3.5f + i * 1.0f, 1.0f, 0}, {1.0f, 0.18f, 0.12f}, i % 2 == 0 ? red : white);
    return kit.Build();
}

std::vector<PropModel> MakeAll() {
    std::vector<PropModel> all;
    // Follows the order of BuildingSlot. Every model that takes this list is built with three
    // sub-meshes, even where it leaves some of them empty.
    const std::vector<std::string> building = {"materials/BuildingPlanks", "materials/BuildingSheet",
                                               "materials/BuildingPlain"};
    // The braced numbers after the materials are always one fewer than the levels: two for three
    // meshes, one for two, none for a single mesh. Adding a level means adding a number.
    all.push_back({"Pine", {Pine(0), Pine(1), Pine(2)}, {"materials/Bark", "materials/PineNeedles", "materials/PineFar"},
                   {45.0f, 110.0f}, 420.0f, true, 0.18f});
    all.push_back({"Birch", {Birch(0), Birch(1), Birch(2)},
                   {"materials/BirchBark", "materials/BirchLeaves", "materials/BirchFar"}, {40.0f, 100.0f}, 400.0f, true, 0.2f});
    all.push_back({"Bush", {Bush(0), Bush(1)}, {"materials/BushLeaves"}, {30.0f}, 140.0f, true, 0.2f});
    all.push_back({"Grass", {Grass()}, {"materials/Grass"}, {}, 45.0f, true, 0.25f});
    all.push_back({"Boulder", {Boulder(0), Boulder(1)}, {"materials/Rock"}, {50.0f}, 350.0f, false, 0.15f});
    all.push_back({"Slab", {Slab(0), Slab(1)}, {"materials/Rock"}, {50.0f}, 350.0f, false, 0.15f});
    all.push_back({"Fence", {Fence()}, {"materials/Wood"}, {}, 160.0f, false, 0.15f});
    all.push_back({"Sign", {Sign()}, building, {}, 200.0f, false, 0.0f});
    all.push_back({"Shed", {Shed()}, building, {}, 500.0f, false, 0.0f});
    all.push_back({"Garage", {Garage()}, building, {}, 800.0f, false, 0.0f});
    all.push_back({"Office", {Office()}, building, {}, 800.0f, false, 0.0f});
    all.push_back({"FuelStation", {FuelStation()}, building, {}, 800.0f, false, 0.0f});
    all.push_back({"Barn", {Barn()}, building, {}, 800.0f, false, 0.0f});
    all.push_back({"House", {House()}, building, {}, 800.0f, false, 0.0f});
    all.push_back({"WaterTower", {WaterTower()}, building, {}, 800.0f, false, 0.0f});
    all.push_back({"Crate", {Crate()}, building, {}, 150.0f, false, 0.0f});
    all.push_back({"Barrel", {Barrel()}, building, {}, 150.0f, false, 0.0f});
    all.push_back({"Tyre", {Tyre()}, building, {}, 150.0f, false, 0.0f});
    all.push_back({"Logs", {Logs()}, building, {}, 150.0f, false, 0.0f});
    all.push_back({"Sack", {Sack()}, building, {}, 150.0f, false, 0.0f});
    all.push_back({"Wreck", {Wreck()}, building, {}, 400.0f, false, 0.0f});
    all.push_back({"Barrier", {Barrier()}, building, {}, 300.0f, false, 0.0f});
    return all;
}

} // namespace

const std::vector<PropModel>& PropMeshes::All() {
    // Built at the first call and never changed afterwards, so references and the pointers from
    // Find stay good until the program ends. Later calls cost nothing.
    static const std::vector<PropModel> all = MakeAll();
    return all;
}

// Compares the exact name, case included, and gives null for an unknown kind, which callers have
// to check.
const PropModel* PropMeshes::Find(const std::string& kind) {
    for (const PropModel& m : All())
        if (m.kind == kind) return &m;
    return nullptr;
}

// Pine at level 0 gives "props/Pine_0". Write adds ".mesh" to the same name for the file, so
// scenes and files agree as long as both ask here.
std::string PropMeshes::MeshName(const std::string& kind, int level) {
    return "props/" + kind + "_" + std::to_string(level);
}

// A list kept by hand beside MakeAll: a new kind that belongs here has to be added to both. Names
// not listed, unknown ones included, give false.
bool PropMeshes::Instanced(const std::string& kind) {
    return kind == "Pine" || kind == "Birch" || kind == "Bush" || kind == "Grass" || kind == "Boulder" ||
           kind == "Slab" || kind == "Fence";
}

} // namespace worldgen

namespace worldgen {

bool PropMeshes::Write(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(fs::path(folder) / "props", error);
    // A folder that already exists is no error. Without the folder no file could be written, so
    // this ends at once.
    if (error) {
        engine::Log::Error("cannot create folder " + (fs::path(folder) / "props").string() + ": " + error.message());
        return false;
    }
    bool ok = true;
    for (const PropModel& model : All())
        for (size_t i = 0; i < model.lods.size(); ++i) {
            const std::string bytes = engine::MeshFile::Write(*model.lods[i]);
            const fs::path path = fs::path(folder) / (MeshName(model.kind, static_cast<int>(i)) + ".mesh");
            // Written first and then joined with ok, so the remaining meshes are still tried after
            // a failure and the result tells whether all succeeded.
            ok = engine::ByteWriter::WriteFile(path.string(), {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}) && ok;
        }
    return ok;
}

} // namespace worldgen
