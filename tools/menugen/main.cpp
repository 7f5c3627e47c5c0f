// Builds the "Menu" scene: the garage showroom (floor, turning camera, the
// stand the car is spawned on, walls and lamps), the main page and the
// garage page with every control the menu controller binds, and the sheet of
// the menu's sprite atlas. menugen OUTPUT_FOLDER writes scenes/Menu.json,
// ui/menu.json and menu/*.mesh under it; the output is the same on every run.
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFile.h"
#include "tools/common/MenuAtlas.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using json = nlohmann::ordered_json;

namespace {

// Returns false when the file can't be opened or the write fails: a failed open leaves the stream
// in a failed state, the insertion then does nothing, and the one test after it catches both.
// Binary mode keeps mesh bytes and JSON line ends the same on each platform.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Folders that already exist are fine. This overload throws if one can't be made, so that
    // failure leaves by exception and not through the false return.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) std::fprintf(stderr, "error: cannot write %s\n", path.string().c_str());
    return static_cast<bool>(out);
}

// A braced list whose elements are all pairs starting with a string becomes a JSON object, here
// {"x": .., "y": ..}, and not an array of arrays.
json V2(float x, float y) { return {{"x", x}, {"y", y}}; }
json V3(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }
// The JSON library holds numbers as doubles, so a float such as 0.1f is written as
// 0.10000000149011612. It reads back as the same float.
json Rgba(float r, float g, float b, float a = 1.0f) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

// The game's ground layer (game/core/GameLayers.h).
constexpr int GroundLayer = 8;

// Ids of objects and components, handed out in writing order.
int nextId = 1;
// Objects and components draw from one counter, so a number names one thing in the scene. Counting
// starts at 1, which leaves 0 to mean "not set yet" in the id variables below. Ids follow the
// order of construction: a new element shifts the ids after it, so pass on returned ids and don't
// write numbers by hand.
int Id() { return nextId++; }
// The component ids of the last label and image made.
int lastLabelId = 0;
// Label and Image return the node, not the component id, so callers pick the id up here. Read it
// right after the call, since the next one replaces it. A Button changes the image id too, because
// its face goes through AddImage.
int lastImageId = 0;

// A scene object under construction: its JSON and a copy of its id. The JSON moves into the parent
// when the node is attached, while ids copied earlier stay valid as references from other
// components.
struct Node {
    json object;
    int id;
    // The reference points into object. ordered_json keeps its members in a vector, so a newly
    // added key can move the array: use the result at once and don't hold on to it.
    json& Components() { return object["components"]; }
    // Adds a component and gives its id.
    int Add(const std::string& type, json fields = json::object()) {
        // The id is drawn when the component is added, so a component that refers to another has
        // to be added after it. A button, for example, needs the id of its face image first.
        const int cid = Id();
        json c{{"type", type}, {"id", cid}};
        // A component without settings is written with just its type and id, as the AudioListener
        // is.
        if (!fields.empty()) c["fields"] = std::move(fields);
        Components().push_back(std::move(c));
        return cid;
    }
    // Takes the child's JSON by move. Finish the child first, with its components, field changes
    // and own children, because later changes to it no longer reach the tree. The "children" list
    // comes into being with the first child, so a leaf has no such key.
    Node& Child(Node child) {
        object["children"].push_back(std::move(child.object));
        return *this;
    }
};

// The object's id is drawn before those of its components. The component list exists from the
// start, so an object with no components, such as SpawnPoint, still writes an empty array.
Node Object(const std::string& name) {
    Node n{json{{"name", name}}, Id()};
    n.object["id"] = n.id;
    n.object["components"] = json::array();
    return n;
}

// A UI element: anchors, pivot, position and size as a rectangle transform.
struct Rect {
    // Left alone, these values give a 100 by 100 box in the middle of the parent. Equal minimum
    // and maximum anchors pin the element to a point; different ones stretch it with the parent.
    float minX = 0.5f, minY = 0.5f, maxX = 0.5f, maxY = 0.5f;
    float x = 0, y = 0, w = 100, h = 100;
    float pivotX = 0.5f, pivotY = 0.5f;
};

// Uses the anchor point as the pivot too, so the offset runs between matching corners. At(0, 1,
// 60, -30, 800, 80) puts the element's top left corner 60 right of and 30 below the parent's top
// left corner. Y grows upwards, so offsets from a top edge are negative.
Rect At(float ax, float ay, float x, float y, float w, float h) {
    Rect r;
    r.minX = r.maxX = ax;
    r.minY = r.maxY = ay;
    r.pivotX = ax;
    r.pivotY = ay;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    return r;
}
// Same anchor as At, but the offset leads to the element's middle. Centered(1, 1, -22, -22, 46,
// 46) has its centre 22 in from the parent's top right corner and so sticks out 1 past both edges.
Rect Centered(float ax, float ay, float x, float y, float w, float h) {
    Rect r = At(ax, ay, x, y, w, h);
    r.pivotX = r.pivotY = 0.5f;
    return r;
}
// Stretches over the whole parent. With stretched anchors the size is the difference from the
// parent's size, so an inset of 10 gives -20: 10 less on each side around the middle pivot. Zero
// means exactly the parent's size, which is why the default 100 has to be replaced.
Rect Fill(float inset = 0) {
    Rect r;
    r.minX = r.minY = 0;
    r.maxX = r.maxY = 1;
    r.w = r.h = -2 * inset;
    return r;
}

// The RectTransform goes in first and so sits at index 0 of the component list. Code further down
// relies on that when it reads Components()[0] or changes the anchors afterwards; adding anything
// before it breaks those places.
Node Ui(const std::string& name, const Rect& r) {
    Node n = Object(name);
    n.Add("RectTransform", {{"anchorMin", V2(r.minX, r.minY)},
                            {"anchorMax", V2(r.maxX, r.maxY)},
                            {"pivot", V2(r.pivotX, r.pivotY)},
                            {"anchoredPosition", V2(r.x, r.y)},
                            {"sizeDelta", V2(r.w, r.h)}});
    return n;
}

// Returns the id of the new Image and also leaves it in lastImageId. An empty sprite name leaves
// the key out, as the page backdrops do, and the type is written for sliced images alone. On a
// fresh Ui node the Image lands at index 1, which later code counts on.
int AddImage(Node& n, const std::string& sprite, json color, bool sliced = false, bool raycast = false) {
    json f{{"color", std::move(color)}, {"raycastTarget", raycast}};
    if (!sprite.empty()) f["sprite"] = "menu/" + sprite;
    if (sliced) f["type"] = 1;
    lastImageId = n.Add("Image", std::move(f));
    return lastImageId;
}

// A picture with raycastTarget off. Where a picture has to take taps, the caller switches the flag
// on afterwards.
Node Image(const std::string& name, const Rect& r, const std::string& sprite, json color, bool sliced = false) {
    Node n = Ui(name, r);
    AddImage(n, sprite, std::move(color), sliced);
    return n;
}

// A label; a key makes it print that text in the player's language.
struct Text {
    // Copies of a Text serve as variations: the callers change a field or two and keep the rest,
    // as the title does for its shadow and its name.
    float size = 40;
    bool bold = false;
    json color = Rgba(1, 1, 1);
    int hAlign = 1, vAlign = 1;
    bool wrap = false;
};

// The text comes from the key or from the plain string. With both empty the label has no text of
// its own, as with CarName, whose id goes to the stats panel instead. The Label component sits at
// index 1, behind the RectTransform.
Node Label(const std::string& name, const Rect& r, const std::string& key, const Text& t, const std::string& plain = "") {
    Node n = Ui(name, r);
    json f{{"fontSize", t.size},
           {"color", t.color},
           {"horizontalAlignment", t.hAlign},
           {"verticalAlignment", t.vAlign},
           {"raycastTarget", false}};
    if (t.bold) f["font"] = "Bold";
    if (t.wrap) f["wrap"] = true;
    if (!plain.empty()) f["text"] = plain;
    const int label = n.Add("Label", std::move(f));
    lastLabelId = label;
    // The printer refers to the label by component id, so it can only be added once the label
    // exists.
    if (!key.empty()) n.Add("LocalizedTextPrinter", {{"textIdOnAwake", key}, {"textView", label}});
    return n;
}

// A button with its face image; the button's own component id is returned in buttonId.
Node Button(const std::string& name, const Rect& r, const std::string& sprite, json color, int& buttonId, bool sliced = true) {
    // The component order is RectTransform, face Image, MyButton. Callers fetch the face as
    // Components()[1], so keep it. The face takes raycasts, unlike plain pictures. buttonId
    // receives the id of MyButton; the id of the button's object is the node's own.
    Node n = Ui(name, r);
    const int image = AddImage(n, sprite, color, sliced, true);
    buttonId = n.Add("MyButton", {{"targetGraphic", image},
                                  {"normalColor", Rgba(1, 1, 1)},
                                  {"pressedColor", Rgba(0.82f, 0.82f, 0.82f)},
                                  {"disabledColor", Rgba(0.55f, 0.55f, 0.55f, 0.7f)}});
    return n;
}

// Icon on the left, label filling the rest: the look of the big buttons.
void IconAndLabel(Node& button, float height, const std::string& icon, const std::string& key, float fontSize, float width) {
    // Height and width must repeat the button's own size, which is not read from the node. For the
    // garage button, 150 high and 640 wide, the icon is 78 across and starts at 48; the label
    // starts at 48 + 78 + 18 = 144 and is 640 - 48 - 78 - 38 = 476 wide, so it ends at 620, 20
    // short of the right edge.
    const float iconSize = height * 0.52f;
    button.Child(Image("Icon", At(0, 0.5f, height * 0.32f, 0, iconSize, iconSize), icon, Rgba(1, 1, 1)));
    Text t;
    t.size = fontSize;
    t.bold = true;
    button.Child(Label("Label", At(0, 0.5f, height * 0.32f + iconSize + 18, 0, width - height * 0.32f - iconSize - 38, height), key, t));
}

// An empty texture name leaves out the whole "textures" entry, so the material is described by its
// colour alone, as for the pillars and the ceiling.
json MaterialLit(const std::string& texture, json color) {
    json m{{"shader", "Lit"}, {"colors", {{"_Color", std::move(color)}}}};
    if (!texture.empty()) m["textures"] = {{"_MainTex", "textures/" + texture}};
    return m;
}

json MaterialUnlit(json color) { return {{"shader", "Unlit"}, {"colors", {{"_Color", std::move(color)}}}}; }

// Mesh and material are given by bare name and have to match an entry in the tables of WriteMeshes
// and WriteMaterials; nothing here checks that. A null euler, the default, leaves the rotation out
// of the object.
Node MeshObject(const std::string& name, const std::string& mesh, const std::string& material, json position,
                json euler = nullptr) {
    Node n = Object(name);
    n.object["position"] = std::move(position);
    if (!euler.is_null()) n.object["euler"] = std::move(euler);
    n.Add("MeshFilter", {{"mesh", "menu/" + mesh}});
    n.Add("MeshRenderer", {{"materials", json::array({"materials/" + material})}});
    return n;
}

// --- the showroom ---

bool WriteMeshes(const std::filesystem::path& out) {
    using engine::MeshBuilder;
    // The names become file names under menu/ and are what MeshObject refers to, so rename an
    // entry in both places. The sizes belong with the positions in AddShowroom: a wall 9 high, for
    // example, is placed at 4.5 to stand on the floor.
    const std::pair<const char*, std::shared_ptr<engine::Mesh>> meshes[] = {
        {"Floor", MeshBuilder::Plane(60, 60)},
        {"Stand", MeshBuilder::Cylinder(4.2f, 4.2f, 0.14f, 64)},
        {"StandRim", MeshBuilder::Cylinder(4.38f, 4.38f, 0.06f, 64)},
        {"Wall", MeshBuilder::Box({15.2f, 9.0f, 0.5f})},
        {"Strip", MeshBuilder::Box({11.0f, 0.16f, 0.1f})},
        {"Ceiling", MeshBuilder::Box({44, 0.3f, 44})},
        {"Lamp", MeshBuilder::Box({5.0f, 0.08f, 0.7f})},
        {"Pillar", MeshBuilder::Box({0.7f, 9.0f, 0.7f})},
    };
    // Stops at the first mesh that can't be written; those before it stay on disk.
    for (const auto& [name, mesh] : meshes)
        if (!WriteFile(out / "menu" / (std::string(name) + ".mesh"), engine::MeshFile::Write(*mesh))) return false;
    return true;
}

// Appends the showroom's root objects to the scene and hands back the component ids of the camera
// and the spawner. The room is built around the origin, where the stand is.
void AddShowroom(json& objects, int& cameraId, int& spawnerId) {
    Node env = Object("Environment");
    env.Add("RenderSettings", {{"ambientLight", Rgba(0.55f, 0.58f, 0.64f)}, {"fog", false}, {"skyColor", Rgba(0.05f, 0.06f, 0.08f)}});
    objects.push_back(env.object);

    // The orbit sits on a pivot at the origin and the camera is its child, so turning the pivot
    // carries the camera round the stand at a fixed distance. At 7 degrees a second a full turn
    // takes about 51 seconds.
    Node pivot = Object("CameraPivot");
    pivot.object["euler"] = V3(0, 20, 0);
    pivot.Add("ShowroomOrbit", {{"degreesPerSecond", 7.0f}});
    Node camera = Object("Camera");
    // Aimed a little left of the stand so the car stands to the right of the
    // garage's panel.
    camera.object["position"] = V3(-1.7f, 2.1f, -9.2f);
    camera.object["euler"] = V3(8.5f, 0, 0);
    cameraId = camera.Add("Camera", {{"backgroundColor", Rgba(0.05f, 0.06f, 0.08f)},
                                     {"fieldOfView", 42.0f},
                                     {"nearClipPlane", 0.3f},
                                     {"farClipPlane", 90.0f},
                                     {"postProcessing", true}});
    camera.Add("AudioListener");
    pivot.Child(std::move(camera));
    objects.push_back(pivot.object);

    Node sun = Object("Key Light");
    sun.object["euler"] = V3(52, -35, 0);
    sun.Add("Light", {{"color", Rgba(1.0f, 0.95f, 0.88f)}, {"intensity", 1.35f}});
    objects.push_back(sun.object);

    Node room = Object("Showroom");
    Node floor = MeshObject("Floor", "Floor", "ShowroomFloor", V3(0, 0, 0));
    // On the ground layer, which the showroom's spawn cast searches.
    floor.object["layer"] = GroundLayer;
    // The box is 0.2 thick and centred 0.1 below the object, which puts its top at exactly 0,
    // level with the visible floor.
    floor.Add("BoxCollider", {{"size", V3(60, 0.2f, 60)}, {"center", V3(0, -0.1f, 0)}});
    room.Child(std::move(floor));
    Node stand = MeshObject("Stand", "Stand", "ShowroomStand", V3(0, 0.07f, 0));
    // Square under the disc: every car's wheels stand inside it.
    stand.object["layer"] = GroundLayer;
    // With no centre given the box lies around the stand's own position. At a height of 0.07 and
    // 0.14 thick it reaches from 0 to 0.14, the same as the visible disc.
    stand.Add("BoxCollider", {{"size", V3(7.6f, 0.14f, 7.6f)}});
    room.Child(std::move(stand));
    room.Child(MeshObject("StandRim", "StandRim", "ShowroomGlow", V3(0, 0.03f, 0)));
    // Eight walls, 45 degrees apart, make an octagon 18 from the middle. Its sides would be 2 * 18
    // * tan(22.5) = 14.9 long, so walls of 15.2 overlap slightly and leave no gap. Each pass also
    // adds a glowing strip and a pillar. For i = 2 the angle is 90, which puts the wall at x = 18,
    // z = 0, turned by 90.
    for (int i = 0; i < 8; ++i) {
        const float a = i * 45.0f, rad = a * 3.14159265f / 180.0f, r = 18.0f;
        const float x = std::sin(rad) * r, z = std::cos(rad) * r;
        room.Child(MeshObject("Wall", "Wall", "ShowroomWall", V3(x, 4.5f, z), V3(0, a, 0)));
        // The wall is 0.5 thick, so its inner face is at 17.75. The strip, 0.1 thick at 17.65,
        // fills 17.6 to 17.7 and floats just in front; further out it would sink into the wall.
        const float rs = r - 0.35f;
        room.Child(MeshObject("Strip", "Strip", "ShowroomGlow", V3(std::sin(rad) * rs, 2.6f, std::cos(rad) * rs), V3(0, a, 0)));
        // Pillars stand halfway between two walls, at 22.5 degrees past each one, and so cover the
        // joints. The wall centre lines meet at about 19.5, so a radius of 18.2 keeps the pillar
        // on the room's side of the corner.
        const float ap = a + 22.5f, radp = ap * 3.14159265f / 180.0f, rp = 18.2f;
        room.Child(MeshObject("Pillar", "Pillar", "ShowroomPillar", V3(std::sin(radp) * rp, 4.5f, std::cos(radp) * rp)));
    }
    // At 9.1 and 0.3 thick the underside is at 8.95, a little below the wall tops at 9, which
    // closes the seam. The lamps, 0.08 thick at 8.9, end at 8.94 and so hang 0.01 clear of it.
    room.Child(MeshObject("Ceiling", "Ceiling", "ShowroomCeiling", V3(0, 9.1f, 0)));
    for (int i = 0; i < 3; ++i)
        room.Child(MeshObject("Lamp", "Lamp", "ShowroomLamp", V3(0, 8.9f, (i - 1) * 3.2f)));
    objects.push_back(room.object);

    Node spawner = Object("CarSpawner");
    Node point = Object("SpawnPoint");
    // The point is 0.46 above the stand's top at 0.14, so a cast downwards from it starts outside
    // the stand's collider.
    point.object["position"] = V3(0, 0.6f, 0);
    point.object["euler"] = V3(0, 215, 0);
    const int pointId = point.id;
    // This field holds the id of the point's object, while spawnerId receives the id of the
    // component. The point is built first so that its id is known here.
    spawnerId = spawner.Add("CarSpawner", {{"playerSpawnPoint", pointId}});
    spawner.Child(std::move(point));
    objects.push_back(spawner.object);
}

// --- the pages ---

// A slider: a dark track, an orange fill and a round handle.
Node SliderControl(const std::string& name, const Rect& r, float minValue, float maxValue, float value) {
    // The track image is on the slider's own object and is the one part that takes raycasts; fill
    // and handle leave them off. The slider component comes last because it needs the ids of the
    // track image and of both RectTransforms, read before those nodes are moved away.
    Node n = Ui(name, r);
    const int track = AddImage(n, "bar", Rgba(1, 1, 1, 0.14f), true, true);
    Node fillArea = Ui("Fill Area", Fill());
    Node fill = Image("Fill", Fill(), "bar", Rgba(0.98f, 0.56f, 0.10f), true);
    const int fillRect = fill.Components()[0]["id"];
    fillArea.Child(std::move(fill));
    n.Child(std::move(fillArea));
    Node handleArea = Ui("Handle Area", Fill());
    Node handle = Image("Handle", Centered(0.5f, 0.5f, 0, 0, 52, 52), "circle", Rgba(1, 1, 1));
    // Replaces the middle anchor from Centered with the middle of the left edge. The pivot stays
    // in the handle's centre, so at position zero the handle is centred on the start of the track.
    handle.object["components"][0]["fields"]["anchorMin"] = V2(0, 0.5f);
    handle.object["components"][0]["fields"]["anchorMax"] = V2(0, 0.5f);
    const int handleRect = handle.Components()[0]["id"];
    handleArea.Child(std::move(handle));
    n.Child(std::move(handleArea));
    n.Add("Slider", {{"targetGraphic", track},
                     {"fillRect", fillRect},
                     {"handleRect", handleRect},
                     {"minValue", minValue},
                     {"maxValue", maxValue},
                     {"value", value}});
    return n;
}

// A caption on the left of a settings row.
Node Caption(const std::string& key, float y) {
    // Captions share the left offset of 60 and the row height of 80 with the settings rows, so the
    // same y lines up a caption and its controls.
    Text t;
    t.size = 34;
    t.bold = true;
    t.hAlign = 0;
    t.color = Rgba(0.8f, 0.85f, 0.9f);
    return Label("Caption", At(0, 1, 60, y, 360, 80), key, t);
}

// A text button of the settings page.
Node TextButton(const std::string& name, const Rect& r, const std::string& key, const std::string& plain, int& id,
                json color = Rgba(1, 1, 1)) {
    // The id of the button goes out through id. The label takes either a key for translated text
    // or a plain string such as "30"; the steering mode button passes neither and starts without
    // text.
    Node b = Button(name, r, "button", color, id);
    Text t;
    t.size = 32;
    t.bold = true;
    t.color = Rgba(0.1f, 0.12f, 0.16f);
    b.Child(Label("Label", Fill(), key, t, plain));
    return b;
}

Node IconButton(const std::string& name, const Rect& r, const std::string& icon, int& id) {
    Node b = Button(name, r, "button", Rgba(1, 1, 1), id);
    // The icon's size follows the button's height, so a row 80 high gets an icon of 49.6.
    b.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 0, r.h * 0.62f, r.h * 0.62f), icon, Rgba(0.1f, 0.12f, 0.16f)));
    return b;
}

// The page starts switched off. settingsPageId receives the id of the page's object, not of a
// component; the language page below hands out a component id instead.
Node SettingsPage(int& settingsPageId) {
    Node page = Ui("SettingsPage", Fill());
    page.object["active"] = false;
    settingsPageId = page.id;
    page.Add("ElementGroup");
    page.Child(Image("Backdrop", Fill(), "", Rgba(0.0f, 0.0f, 0.0f, 0.55f)));
    Node card = Image("Card", Centered(0.5f, 0.5f, 0, -20, 1360, 900), "panel", Rgba(0.07f, 0.09f, 0.12f, 0.96f), true);
    // Index 1 is the card's Image, behind the RectTransform. Image leaves raycastTarget off, so it
    // is switched on here to let the card itself be hit by taps between its controls.
    card.object["components"][1]["fields"]["raycastTarget"] = true;
    Text title;
    title.size = 58;
    title.bold = true;
    title.hAlign = 0;
    card.Child(Label("Title", At(0, 1, 60, -30, 800, 80), "ui_settings", title));

    // Each button overwrites this id and nothing reads it. In the written scene these controls are
    // told apart by their object names, such as btn_LowGraphics, so a changed name changes what
    // can be found.
    int id = 0;
    // A running offset from the card's top, moved down before each new row: -140, -250 and -360
    // for the buttons, then steps of 100 for the sliders. A row put in between shifts those after
    // it.
    float y = -140;
    card.Child(Caption("ui_graphics", y));
    const char* qualities[][2] = {{"btn_LowGraphics", "ui_quality_low"}, {"btn_MediumGraphics", "ui_quality_medium"},
                                  {"btn_UltraGraphics", "ui_quality_ultra"}};
    // The buttons start at 440, 680 and 920 and are 220 wide, which leaves gaps of 20. The third
    // ends at 1140, so the post-processing button at 1160 continues the same spacing.
    for (int i = 0; i < 3; ++i) card.Child(TextButton(qualities[i][0], At(0, 1, 440 + i * 240, y, 220, 80), qualities[i][1], "", id));
    card.Child(TextButton("btn_togglePostProcessing", At(0, 1, 1160, y, 150, 80), "ui_post_processing_short", "", id,
                          Rgba(1, 1, 1)));

    y -= 110;
    card.Child(Caption("ui_frame_rate", y));
    card.Child(TextButton("btn_30FPS", At(0, 1, 440, y, 220, 80), "", "30", id));
    card.Child(TextButton("btn_60FPS", At(0, 1, 680, y, 220, 80), "", "60", id));

    y -= 110;
    card.Child(Caption("ui_sound", y));
    card.Child(IconButton("btn_ToggleSounds", At(0, 1, 440, y, 140, 80), "icon_sound", id));
    card.Child(IconButton("btn_ToggleMusic", At(0, 1, 600, y, 140, 80), "icon_music", id));
    card.Child(IconButton("btn_ToggleVibration", At(0, 1, 760, y, 140, 80), "icon_vibration", id));
    card.Child(TextButton("btn_ToggleSteeringMode", At(0, 1, 920, y, 390, 80), "", "", id));

    const char* volumes[][2] = {{"slider_VolumeEnvironment", "ui_volume_environment"},
                                {"slider_VolumeMusic", "ui_volume_music"},
                                {"slider_VolumeSFX", "ui_volume_sfx"}};
    for (const auto& v : volumes) {
        y -= 100;
        card.Child(Caption(v[1], y));
        // A track 28 high in a row of 80 leaves 26 above and below, hence y - 26 to centre it
        // beside its caption.
        card.Child(SliderControl(v[0], At(0, 1, 440, y - 26, 860, 28), 0, 1, 0.5f));
    }
    Text small;
    small.size = 26;
    small.hAlign = 0;
    small.color = Rgba(0.8f, 0.85f, 0.9f);
    y -= 100;
    card.Child(Label("txt_ResolutionScale", At(0, 1, 60, y, 620, 80), "", small));
    card.Child(SliderControl("slider_ResolutionScale", At(0, 1, 700, y - 26, 600, 28), 0.5f, 1.0f, 0.75f));
    y -= 100;
    card.Child(Label("txt_CameraSensitivity", At(0, 1, 60, y, 600, 80), "", small));
    card.Child(SliderControl("slider_CameraSensitivity", At(0, 1, 700, y - 26, 600, 28), 0.5f, 2.0f, 1.0f));
    page.Child(std::move(card));
    return page;
}

// The languages in the order of the game's language list, each named in itself.
struct LanguageEntry {
    // The value is what gets written as countryName and also forms the name of the button's
    // object. An empty font keeps the bold font the label is given by default.
    int value;
    const char* name;
    const char* font;
};
// LanguagePage walks this table with a fixed count of 15, so change both together. The names have
// to reach the JSON library as UTF-8, because writing the scene throws on invalid UTF-8.
constexpr LanguageEntry Languages[] = {
    {0, "English", ""},          {1, "Русский", ""},     {2, "Polski", ""},      {3, "Français", ""},
    {4, "Deutsch", ""},          {5, "한국어", "Korean"}, {6, "Italiano", ""},    {7, "Português", ""},
    {8, "हिन्दी", "Hindi"},       {9, "Filipino", ""},    {10, "Bahasa Indonesia", ""}, {11, "Español", ""},
    {12, "Türkçe", ""},          {13, "اردو", "Urdu"},   {14, "Tiếng Việt", ""},
};

// openButton is read, not filled: the button that opens the page must already exist, or a 0 is
// written into the holder. pageComponentId receives the id of the LocalizationPageComponents on
// the holder, not of the page.
Node LanguagePage(int& pageComponentId, int& openButton) {
    Node page = Ui("LanguagePage", Fill());
    page.object["active"] = false;
    const int pageId = page.id;
    page.Add("ElementGroup");
    page.Child(Image("Backdrop", Fill(), "", Rgba(0.0f, 0.0f, 0.0f, 0.55f)));
    Node card = Image("Card", Centered(0.5f, 0.5f, 0, -20, 1360, 760), "panel", Rgba(0.07f, 0.09f, 0.12f, 0.96f), true);
    card.object["components"][1]["fields"]["raycastTarget"] = true;
    Text title;
    title.size = 58;
    title.bold = true;
    title.hAlign = 0;
    card.Child(Label("Title", At(0, 1, 60, -30, 800, 80), "ui_language", title));
    int close = 0;
    Node closeButton = Button("Close", At(1, 1, -40, -30, 100, 100), "circle", Rgba(1, 1, 1, 0.12f), close, false);
    closeButton.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 0, 48, 48), "icon_close", Rgba(1, 1, 1)));
    card.Child(std::move(closeButton));
    json countries = json::array();
    // Three columns, filled row by row. Entry 7 lands in column 1, row 2, at x = 60 + 420 = 480
    // and y = -160 - 224 = -384. Fifteen entries make five rows, and the last ends at -704, inside
    // the card's height of 760.
    for (int i = 0; i < 15; ++i) {
        const LanguageEntry& e = Languages[i];
        int button = 0;
        const int col = i % 3, row = i / 3;
        Node cell = Button(std::string("Language") + std::to_string(e.value), At(0, 1, 60 + col * 420, -160 - row * 112, 400, 96),
                           "button", Rgba(1, 1, 1), button);
        const int image = cell.Components()[1]["id"];
        Text t;
        t.size = 36;
        t.bold = true;
        t.color = Rgba(0.1f, 0.12f, 0.16f);
        Node label = Label("Label", Fill(), "", t, e.name);
        // Replaces the "Bold" that Label has just written because of t.bold. This has to happen
        // before the label is moved into the cell.
        if (*e.font) label.object["components"][1]["fields"]["font"] = e.font;
        cell.Child(std::move(label));
        // Collects the component ids in table order for the holder below. The component goes on
        // the cell itself, so it must be added before the cell moves into the card.
        countries.push_back(cell.Add("LocalizationCountryButton", {{"btn", button}, {"img", image}, {"countryName", e.value}}));
        card.Child(std::move(cell));
    }
    page.Child(std::move(card));
    Node holder = Object("LanguageHolder");
    pageComponentId = holder.Add("LocalizationPageComponents", {{"countries", countries},
                                                                {"deselectedCountryColor", Rgba(0.55f, 0.6f, 0.68f)},
                                                                {"localizationsPage", pageId},
                                                                {"btn_openLocalizationsPage", openButton},
                                                                {"btn_closeLocalizationsPage", close}});
    page.Child(std::move(holder));
    return page;
}

// The shared colours are constants, so each use puts a copy into the scene and the originals stay
// unchanged.
const json Dark = Rgba(0.055f, 0.07f, 0.095f, 0.86f);
const json Orange = Rgba(0.98f, 0.56f, 0.10f);
const json Green = Rgba(0.20f, 0.72f, 0.30f);
const json Blue = Rgba(0.17f, 0.55f, 0.92f);
const json Grey = Rgba(0.20f, 0.23f, 0.28f, 0.92f);

// Collects the ids that the holders and the controller need once the pages are built. The kinds
// are mixed: background and mainPage are object ids, the groups and buttons are component ids, and
// drift is a RectTransform's. select starts as null and turns into an object with the first field
// GaragePage writes to it.
struct MenuIds {
    int mainGroup = 0, garageGroup = 0, background = 0, drift = 0;
    int btnTelegram = 0, btnOpenGarage = 0, btnExit = 0, mainPage = 0, btnSettings = 0, btnLanguage = 0;
    json select;
};

Node MainPage(MenuIds& ids) {
    Node page = Ui("MainPage", Fill());
    ids.mainPage = page.id;
    ids.mainGroup = page.Add("ElementGroup");

    Node background = Image("Background", At(0, 0, 0, 0, 1100, 0), "fade_right", Rgba(0.02f, 0.03f, 0.05f, 0.92f));
    // At pinned the image to the lower left corner. Raising the upper anchor to 1 stretches it
    // over the page's full height, so the height of 0 means no difference from the page, while the
    // width stays 1100.
    background.object["components"][0]["fields"]["anchorMax"] = V2(0, 1);
    ids.background = background.id;
    page.Child(std::move(background));

    Node title = Ui("Title", At(0, 1, 110, -120, 900, 300));
    ids.drift = title.Components()[0]["id"];
    Text shadow;
    shadow.size = 150;
    shadow.bold = true;
    shadow.hAlign = 0;
    shadow.color = Rgba(0, 0, 0, 0.45f);
    // The shadow is the same text moved 6 right and 6 down. It is added before the name, because
    // later children lie over earlier ones.
    title.Child(Label("Shadow", At(0, 1, 6, -6, 900, 180), "", shadow, "OFFROAD"));
    // Copying the style keeps size, weight and alignment equal, so the two texts match letter for
    // letter and differ in colour alone.
    Text big = shadow;
    big.color = Orange;
    title.Child(Label("Name", At(0, 1, 0, 0, 900, 180), "", big, "OFFROAD"));
    Text sub;
    sub.size = 44;
    sub.bold = true;
    sub.hAlign = 0;
    sub.color = Rgba(0.86f, 0.9f, 0.95f);
    title.Child(Label("Subtitle", At(0, 1, 8, -180, 900, 70), "ui_menu_subtitle", sub));
    page.Child(std::move(title));

    // The three buttons are placed from the bottom edge: exit from 130 to 238, channel from 270 to
    // 388, garage from 420 to 570. That leaves 32 between neighbours, so a new height means moving
    // the buttons above it.
    Node garage = Button("GarageButton", At(0, 0, 110, 420, 640, 150), "button", Orange, ids.btnOpenGarage);
    IconAndLabel(garage, 150, "icon_garage", "ui_garage", 60, 640);
    page.Child(std::move(garage));

    Node channel = Button("ChannelButton", At(0, 0, 110, 270, 640, 118), "button", Blue, ids.btnTelegram);
    // The pulse works on the button's face image, at index 1. Its first colour equals the button's
    // own, so the first colour of the cycle matches the face as built.
    const int channelImage = channel.Components()[1]["id"];
    channel.Add("ColorPingPong", {{"targetImage", channelImage}, {"colorA", Blue}, {"colorB", Rgba(0.45f, 0.78f, 1.0f)}, {"speed", 1.6f}, {"isOn", true}});
    IconAndLabel(channel, 118, "icon_channel", "ui_channel", 44, 640);
    page.Child(std::move(channel));

    Node exit = Button("ExitButton", At(0, 0, 110, 130, 640, 108), "button", Grey, ids.btnExit);
    IconAndLabel(exit, 108, "icon_exit", "ui_exit", 42, 640);
    page.Child(std::move(exit));
    return page;
}

// A stat row: caption, bar and rank letter.
Node StatRow(const std::string& name, float y, const std::string& key, int& rowId) {
    // Builds one row of the stats panel and returns the id of its CarSelectDescriptionElement in
    // rowId, which the panel then refers to.
    Node row = Ui(name, At(0, 1, 40, y, 560, 84));
    Text caption;
    caption.size = 30;
    caption.hAlign = 0;
    caption.color = Rgba(0.75f, 0.8f, 0.86f);
    row.Child(Label("Caption", At(0, 1, 0, 0, 420, 40), key, caption));
    // Has to be read before the rank label below is made, as that replaces lastLabelId.
    const int captionId = lastLabelId;
    Node track = Image("Track", At(0, 0, 0, 8, 440, 28), "bar", Rgba(1, 1, 1, 0.12f), true);
    Node fill = Ui("Fill", Fill());
    // Added directly, because AddImage can't write a fill type or amount. The bar starts empty at
    // 0. The row's "slider" field gets the id of this Image and not of a Slider component.
    const int fillImage = fill.Add("Image", {{"sprite", "menu/bar"}, {"color", Orange}, {"type", 2}, {"fillMethod", 0},
                                             {"fillAmount", 0.0f}, {"raycastTarget", false}});
    track.Child(std::move(fill));
    row.Child(std::move(track));
    Text rank;
    rank.size = 44;
    rank.bold = true;
    rank.color = Rgba(1, 1, 1);
    row.Child(Label("Rank", At(1, 0, 0, 0, 100, 60), "", rank, "-"));
    const int rankId = lastLabelId;
    rowId = row.Add("CarSelectDescriptionElement", {{"txtName", captionId}, {"slider", fillImage}, {"txtRank", rankId}});
    return row;
}

// Builds the page and gathers in ids.select the references for the CarSelectMenuComponents. The
// page starts both inactive and with its group transparent and closed to input.
Node GaragePage(MenuIds& ids) {
    Node page = Ui("GaragePage", Fill());
    page.object["active"] = false;
    ids.garageGroup = page.Add("ElementGroup", {{"alpha", 0.0f}, {"interactable", false}, {"blocksRaycasts", false}});
    // A reference into ids, so the fields written here are still there for BuildMenu after the
    // page has been returned.
    json& s = ids.select;

    int back = 0;
    Node backButton = Button("BackButton", At(0, 1, 40, -40, 120, 120), "circle", Dark, back, false);
    backButton.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 0, 64, 64), "icon_back", Rgba(1, 1, 1)));
    s["btnBackToMainMenu"] = back;
    page.Child(std::move(backButton));

    // The player's level and the way to the next.
    Node level = Ui("Level", At(0, 1, 190, -40, 460, 120));
    level.Child(Image("Badge", At(0, 0.5f, 0, 0, 110, 110), "circle", Orange));
    level.Child(Image("Star", At(0, 0.5f, 15, 18, 80, 80), "icon_star", Rgba(1, 1, 1, 0.35f)));
    Text lv;
    lv.size = 52;
    lv.bold = true;
    level.Child(Label("Value", At(0, 0.5f, 0, 0, 110, 110), "", lv, "1"));
    const int levelText = lastLabelId;
    s["txt_currentLevel"] = levelText;
    Node track = Image("Track", At(0, 0.5f, 130, -14, 320, 30), "bar", Rgba(1, 1, 1, 0.16f), true);
    Node fill = Ui("Fill", Fill());
    s["img_ExperienceFill"] = fill.Add("Image", {{"sprite", "menu/bar"}, {"color", Rgba(0.35f, 0.85f, 0.45f)}, {"type", 2},
                                                 {"fillMethod", 0}, {"fillAmount", 0.0f}, {"raycastTarget", false}});
    track.Child(std::move(fill));
    level.Child(std::move(track));
    Text lvCaption;
    lvCaption.size = 30;
    lvCaption.hAlign = 0;
    lvCaption.bold = true;
    level.Child(Label("Caption", At(0, 0.5f, 132, 26, 320, 40), "ui_level", lvCaption));
    page.Child(std::move(level));

    // The selected car: name, kind, stats, and the three tabs.
    Node info = Image("InfoPanel", At(0, 1, 40, -200, 640, 820), "panel", Dark, true);
    Node stats = Ui("Stats", At(0, 1, 0, 0, 640, 420));
    Text name;
    name.size = 62;
    name.bold = true;
    name.hAlign = 0;
    stats.Child(Label("CarName", At(0, 1, 40, -28, 560, 76), "", name));
    const int nameId = lastLabelId;
    Text kind;
    kind.size = 32;
    kind.bold = true;
    kind.hAlign = 0;
    kind.color = Orange;
    stats.Child(Label("CarType", At(0, 1, 40, -104, 560, 44), "", kind));
    const int kindId = lastLabelId;
    int engineRow = 0, fuelRow = 0, durabilityRow = 0;
    // Rows are 84 high and 86 apart. The third starts at -332 and ends at -416, just inside the
    // stats area's height of 420.
    stats.Child(StatRow("EngineStrength", -160, "ui_stat_engine", engineRow));
    stats.Child(StatRow("FuelCapacity", -246, "ui_stat_fuel", fuelRow));
    stats.Child(StatRow("Durability", -332, "ui_stat_durability", durabilityRow));
    s["carSelectStatsPanel"] = stats.Add("CarSelectStatsPanel", {{"txtCarName", nameId}, {"txtCarType", kindId},
                                                                 {"engineStrength", engineRow}, {"fuelCapacity", fuelRow},
                                                                 {"durability", durabilityRow}});
    info.Child(std::move(stats));

    const char* tabIcons[] = {"icon_info", "icon_paint", "icon_wrench"};
    const char* tabFields[] = {"btn_OpenDescription", "btn_OpenColorSelect", "btn_OpenUpgrades"};
    // The tabs start at 40, 232 and 424 and are 176 wide, so the last ends at 600 and leaves the
    // same margin of 40 as on the left. Icons and field names are matched by position in the two
    // arrays; keep them in the same order.
    for (int i = 0; i < 3; ++i) {
        int tab = 0;
        Node t = Button(std::string("Tab") + std::to_string(i), At(0, 1, 40 + i * 192, -440, 176, 84), "button", Rgba(1, 1, 1), tab);
        t.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 0, 56, 56), tabIcons[i], Rgba(0.1f, 0.12f, 0.16f)));
        s[tabFields[i]] = tab;
        info.Child(std::move(t));
    }

    // Description, Paint and Upgrades share this same rectangle under the tabs. The description
    // starts active and the other two switched off, so one of them is on view at the start.
    Node description = Ui("Description", At(0, 1, 40, -550, 560, 240));
    Text desc;
    desc.size = 32;
    desc.hAlign = 0;
    desc.vAlign = 0;
    desc.wrap = true;
    desc.color = Rgba(0.88f, 0.91f, 0.95f);
    description.Child(Label("Text", Fill(), "", desc));
    s["txtCarDescription"] = lastLabelId;
    // The obj_ fields take the id of the whole panel object, while txtCarDescription takes the id
    // of the label component in it.
    s["obj_CarDescription"] = description.id;
    info.Child(std::move(description));

    Node paint = Ui("Paint", At(0, 1, 40, -550, 560, 240));
    paint.object["active"] = false;
    Node picker = Ui("Picker", At(0, 1, 0, 0, 400, 240));
    // The picker's Image goes on the picker's own object and takes raycasts. It serves as both
    // targetGraphic and field. Being added directly, it leaves lastImageId alone.
    const int field = picker.Add("Image", {{"sprite", "menu/picker_hs"}, {"color", Rgba(1, 1, 1)}, {"raycastTarget", true}});
    // Anchored to the field's lower left corner with its pivot in the middle, so the handle's
    // position is the distance of its centre from that corner.
    Node handle = Image("Handle", Centered(0, 0, 0, 0, 56, 56), "picker_handle", Rgba(1, 1, 1));
    const int handleRect = handle.Components()[0]["id"];
    picker.Child(std::move(handle));
    s["colorPicker"] = picker.Add("ColorPicker", {{"targetGraphic", field},
                                                  {"field", field},
                                                  {"handleRect", handleRect},
                                                  {"hueSaturationSprite", "menu/picker_hs"},
                                                  {"hueValueSprite", "menu/picker_hv"},
                                                  {"normalColor", Rgba(1, 1, 1)},
                                                  {"pressedColor", Rgba(1, 1, 1)},
                                                  {"disabledColor", Rgba(0.6f, 0.6f, 0.6f)}});
    paint.Child(std::move(picker));
    int toggle = 0;
    Node toggleButton = Button("ModeToggle", At(1, 1, 0, 0, 140, 104), "button", Rgba(0.25f, 0.8f, 1.0f), toggle);
    Text mode;
    mode.size = 40;
    mode.bold = true;
    toggleButton.Child(Label("Label", Fill(), "", mode, "HS"));
    s["btn_ToggleColorPickerMode"] = toggle;
    paint.Child(std::move(toggleButton));
    int reset = 0;
    Node resetButton = Button("Reset", At(1, 1, 0, -128, 140, 104), "button", Grey, reset);
    resetButton.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 0, 60, 60), "icon_reset", Rgba(1, 1, 1)));
    s["btn_ResetCarColor"] = reset;
    paint.Child(std::move(resetButton));
    s["obj_ColorSelect"] = paint.id;
    info.Child(std::move(paint));

    Node upgrades = Ui("Upgrades", At(0, 1, 40, -550, 560, 240));
    upgrades.object["active"] = false;
    // Starts from the description's style to keep its size, colour and wrapping, and changes the
    // alignment alone.
    Text soon = desc;
    soon.hAlign = 1;
    soon.vAlign = 1;
    upgrades.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 50, 90, 90), "icon_wrench", Rgba(1, 1, 1, 0.25f)));
    upgrades.Child(Label("Text", At(0.5f, 0, 0, 0, 560, 110), "ui_upgrades_soon", soon));
    s["obj_UpgradesPanel"] = upgrades.id;
    info.Child(std::move(upgrades));
    page.Child(std::move(info));

    // Stepping through the cars, on both sides of the stand.
    int previous = 0, next = 0;
    // On a canvas at the reference width of 1920 this button is centred on x = 800 and starts at
    // 740, clear of the info panel, which ends at 680.
    Node prev = Button("Previous", Centered(0.5f, 0.5f, -160, 40, 120, 120), "circle", Dark, previous, false);
    prev.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 0, 64, 64), "icon_left", Rgba(1, 1, 1)));
    page.Child(std::move(prev));
    Node nextButton = Button("Next", Centered(1, 0.5f, -90, 40, 120, 120), "circle", Dark, next, false);
    nextButton.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 0, 64, 64), "icon_right", Rgba(1, 1, 1)));
    page.Child(std::move(nextButton));
    s["btnPreviousVehicle"] = previous;
    s["btnNextVehicle"] = next;

    // The car grid, under the stand.
    json cells = json::array();
    // One icon for each of the five cells, matched by position. The loop below runs to 5, so the
    // two have to change together.
    const char* icons[] = {"type_offroad", "type_truck", "type_tractor", "type_offroad", "type_offroad"};
    for (int i = 0; i < 5; ++i) {
        int cellButton = 0;
        // Cells are 150 apart around an offset of 100, which gives -200, -50, 100, 250 and 400. At
        // 132 wide they leave gaps of 18.
        Node cell = Button("Car" + std::to_string(i), Centered(0.5f, 0, 100 + (i - 2) * 150, 100, 132, 132), "panel", Dark, cellButton);
        cell.Child(Image("Type", Centered(0.5f, 0.5f, 0, 4, 96, 96), icons[i], Rgba(1, 1, 1)));
        // This has to be read between the two images: before the Type image it would be the id of
        // the cell's own face, after the Lock image that of the lock.
        const int iconId = lastImageId;
        Node lock = Image("Lock", Centered(1, 1, -22, -22, 46, 46), "icon_lock", Orange);
        const int lockId = lock.id;
        cell.Child(std::move(lock));
        // carTypeIcon and button are component ids, while lockIcon is the id of the lock's object.
        // The list keeps the order of the cells.
        cells.push_back(cell.Add("CarSelectCarGridElement", {{"carTypeIcon", iconId}, {"lockIcon", lockId}, {"button", cellButton}}));
        page.Child(std::move(cell));
    }
    s["carSelectCarGridElements"] = cells;

    // The locked car's level, over the grid.
    Node locked = Image("Locked", Centered(0.5f, 0, 100, 222, 420, 84), "panel", Dark, true);
    locked.Child(Image("Icon", At(0, 0.5f, 24, 0, 52, 52), "icon_lock", Orange));
    Text lockedText;
    lockedText.size = 40;
    lockedText.bold = true;
    lockedText.color = Orange;
    locked.Child(Label("Text", At(0, 0.5f, 90, 0, 310, 84), "", lockedText));
    s["txtCarLocked"] = lastLabelId;
    s["pnlCarLocked"] = locked.id;
    page.Child(std::move(locked));

    // The car is out in the world.
    Node outside = Image("Outside", At(1, 1, -40, -40, 460, 84), "panel", Dark, true);
    Text outsideText;
    outsideText.size = 32;
    outsideText.bold = true;
    outside.Child(Label("Text", Fill(), "ui_car_outside", outsideText));
    s["pnlCarState"] = outside.id;
    page.Child(std::move(outside));

    // The action and the test drive.
    int action = 0, watch = 0;
    Node start = Button("Action", At(1, 0, -40, 40, 460, 140), "button", Green, action);
    IconAndLabel(start, 140, "icon_play", "ui_start_game", 44, 460);
    s["btnExitGarage"] = action;
    page.Child(std::move(start));
    // Stacked on the action button, which reaches from 40 to 180: this one takes 200 to 310, and
    // the recover button starts at 330.
    Node trial = Button("TestDrive", At(1, 0, -40, 200, 460, 110), "button", Orange, watch);
    IconAndLabel(trial, 110, "icon_video", "ui_test_drive", 34, 460);
    s["btnWatchAd"] = watch;
    page.Child(std::move(trial));

    // Kept hidden: the recover flow does not run.
    int recover = 0;
    Node recoverButton = Button("Recover", At(1, 0, -40, 330, 120, 120), "circle", Dark, recover, false);
    s["btnRecoverVehicle"] = recover;
    page.Child(std::move(recoverButton));
    Node popup = Ui("RecoverPopup", Fill());
    popup.object["active"] = false;
    int popupWatch = 0, popupClose = 0;
    Node card = Image("Card", Centered(0.5f, 0.5f, 0, 0, 720, 360), "panel", Dark, true);
    Node yes = Button("WatchAd", Centered(0.5f, 0, -170, 60, 300, 100), "button", Orange, popupWatch);
    IconAndLabel(yes, 100, "icon_video", "ui_recover", 34, 300);
    card.Child(std::move(yes));
    Node no = Button("Close", Centered(0.5f, 0, 170, 60, 300, 100), "button", Grey, popupClose);
    IconAndLabel(no, 100, "icon_back", "ui_close", 34, 300);
    card.Child(std::move(no));
    popup.Child(std::move(card));
    const int popupRoot = popup.id;
    // The component sits on the popup it describes, so root is the id of its own object. It is
    // added after the two buttons, whose ids it needs.
    s["popupRecoverCarConfirm"] = popup.Add("TrialExpiredPopupComponents", {{"root", popupRoot}, {"btn_WatchAd", popupWatch}, {"btn_Close", popupClose}});
    page.Child(std::move(popup));

    // These three fields are colours, not ids. Green and orange are also the colours the action
    // and test drive buttons are built with.
    s["exitGarageColor"] = Green;
    s["unlockCarColor"] = Orange;
    s["watchAdColor"] = Orange;
    return page;
}

// Builds the scene in the order the references need: controls first, then the holders that list
// their ids, and the controller last. Meant for one call in a run, as the id counter is not reset
// and a second call would give different ids.
json BuildMenu() {
    json objects = json::array();
    int camera = 0, spawner = 0;
    AddShowroom(objects, camera, spawner);

    MenuIds ids;
    Node canvas = Object("MenuCanvas");
    canvas.Add("Canvas", {{"sortingOrder", 100}, {"scaleMode", 1}, {"referenceResolution", V2(1920, 1080)}, {"matchWidthOrHeight", 0.5f}});
    const int audio = canvas.Add("AudioSource", {{"playOnAwake", false}});
    Node main = MainPage(ids);
    Node garage = GaragePage(ids);
    int settingsPage = 0, languagePage = 0;
    Node settings = SettingsPage(settingsPage);
    // The two corner buttons of the main page stay over its pages, so a
    // second tap closes what the first opened.
    Node corner = Ui("CornerButtons", Fill());
    // Fill computes -2 * 0, which is a negative zero in floating point; this writes plain zeros
    // instead.
    corner.object["components"][0]["fields"]["sizeDelta"] = V2(0, 0);
    Node gear = Button("SettingsButton", At(1, 1, -40, -40, 120, 120), "circle", Dark, ids.btnSettings, false);
    gear.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 0, 70, 70), "icon_gear", Rgba(1, 1, 1)));
    corner.Child(std::move(gear));
    Node globe = Button("LanguageButton", At(1, 1, -180, -40, 120, 120), "circle", Dark, ids.btnLanguage, false);
    globe.Child(Image("Icon", Centered(0.5f, 0.5f, 0, 0, 70, 70), "icon_globe", Rgba(1, 1, 1)));
    corner.Child(std::move(globe));
    // Comes after the globe button, because the page's holder stores that button's id and the id
    // is still 0 until the button is built.
    Node language = LanguagePage(languagePage, ids.btnLanguage);

    // The holders only point at controls; their own objects stay switched off.
    Node selectHolder = Object("CarSelectHolder");
    // Takes a copy of the collected fields, so GaragePage must have finished by now; a field set
    // later would not reach the scene.
    const int selectId = selectHolder.Add("CarSelectMenuComponents", ids.select);
    Node menuHolder = Object("MenuHolder");
    const int menuId = menuHolder.Add("MainMenuUIComponents", {{"btn_Telegram", ids.btnTelegram},
                                                               {"btn_OpenGarage", ids.btnOpenGarage},
                                                               {"btn_Exit", ids.btnExit},
                                                               {"btn_Settings", ids.btnSettings},
                                                               {"settingsPage", settingsPage},
                                                               {"mainMenuPage", ids.mainPage},
                                                               {"carSelectMenuComponents", selectId}});
    // Refers to both holders, the pages, the spawner and the sound source by id, which is why it
    // is added after all of them. It is still added before the canvas is copied into the scene.
    canvas.Add("MainMenuController", {{"menuComponents", menuId},
                                      {"localizationPageComponents", languagePage},
                                      {"menuBackground", ids.background},
                                      {"mainMenuCanvas", ids.mainGroup},
                                      {"garageCanvas", ids.garageGroup},
                                      {"uiAudioSource", audio},
                                      {"enterGameClip", "start_game"},
                                      {"buttonClickClip", "ui_click"},
                                      {"animatedBackground", ids.drift},
                                      {"telegramURL", "https://example.org/offroad-channel"},
                                      {"carSpawner", spawner}});
    // Order matters twice here. Later children lie over earlier ones, so the corner buttons go in
    // last. All three also have to be attached before main moves into the canvas, as additions
    // after that would be lost.
    main.Child(std::move(settings));
    main.Child(std::move(language));
    main.Child(std::move(corner));
    canvas.Child(std::move(main));
    canvas.Child(std::move(garage));
    canvas.Child(std::move(selectHolder));
    canvas.Child(std::move(menuHolder));
    objects.push_back(canvas.object);
    (void)camera;
    return json{{"objects", objects}};
}

// Lists the cells of the shared atlas table by name and rectangle. The scene refers to them as
// "menu/" plus the name, so a sprite used above needs a cell of that name in the table.
json Sheet() {
    json sprites = json::array();
    for (const auto& cell : tools::menuatlas::Cells) {
        json s{{"name", cell.name}, {"rect", {{"x", cell.x}, {"y", cell.y}, {"width", cell.width}, {"height", cell.height}}}};
        // The border is the same on all four sides. A cell without one gets no entry, so a sprite
        // drawn as sliced should have a border in the table.
        if (cell.border > 0) s["border"] = {{"x", cell.border}, {"y", cell.border}, {"z", cell.border}, {"w", cell.border}};
        sprites.push_back(std::move(s));
    }
    return json{{"texture", "textures/menu_atlas"}, {"sprites", sprites}};
}

bool WriteMaterials(const std::filesystem::path& out) {
    // The names are file names under materials/ and have to match those passed to MeshObject. The
    // first five are lit; the glow and the lamps are unlit.
    const std::pair<const char*, json> materials[] = {
        {"ShowroomFloor", MaterialLit("ground_rock", Rgba(0.55f, 0.57f, 0.6f))},
        {"ShowroomStand", MaterialLit("metal_sheet", Rgba(0.26f, 0.27f, 0.3f))},
        {"ShowroomWall", MaterialLit("metal_sheet", Rgba(0.20f, 0.25f, 0.32f))},
        {"ShowroomPillar", MaterialLit("", Rgba(0.10f, 0.11f, 0.13f))},
        {"ShowroomCeiling", MaterialLit("", Rgba(0.07f, 0.08f, 0.09f))},
        {"ShowroomGlow", MaterialUnlit(Rgba(1.0f, 0.62f, 0.18f))},
        {"ShowroomLamp", MaterialUnlit(Rgba(1.0f, 0.97f, 0.9f))},
    };
    for (const auto& [name, material] : materials)
        if (!WriteFile(out / "materials" / (std::string(name) + ".json"), material.dump(4))) return false;
    return true;
}

} // namespace

// Returns 2 for a wrong number of arguments and 1 when a file can't be written. The steps stop at
// the first failure, and files written before it are left in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: menugen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    if (!WriteMeshes(out) || !WriteMaterials(out)) return 1;
    if (!WriteFile(out / "ui" / "menu.json", Sheet().dump(4))) return 1;
    if (!WriteFile(out / "scenes" / "Menu.json", BuildMenu().dump(2))) return 1;
    return 0;
}
