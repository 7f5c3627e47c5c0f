/*
 * Builds the tuning panel as one JSON object tree. A Builder hands out rising ids and turns
 * rectangles, images and texts into components; Button, Input, Label and Page combine those into
 * nodes and record the ids the holder needs in a shared refs object, keyed by field name. Build
 * lays out the card, fills refs on the way and writes refs as the fields of the holder component
 * at the very end. A node's component ids have to be read before the node is moved into its
 * parent.
 */
#include "tools/worldgen/DebugPanelScene.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

json V2(float x, float y) { return {{"x", x}, {"y", y}}; }
json Rgba(float r, float g, float b, float a = 1.0f) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

// The JSON of an object in the making, with its component ids by type name so that other
// components can refer to them. Of throws std::out_of_range when that type was not added; adding a
// type twice leaves the later id in the map.
struct Node {
    json object;
    int objectId = 0;
    std::map<std::string, int> components;
    int Of(const std::string& type) const { return components.at(type); }
};

class Builder {
public:
    explicit Builder(int firstId) : next(firstId) {}
    int Id() { return next++; }

    Node Make(const std::string& name, bool active = true) {
        Node n;
        n.objectId = Id();
        n.object = {{"name", name}, {"id", n.objectId}, {"components", json::array()}, {"children", json::array()}};
        if (!active) n.object["active"] = false;
        return n;
    }
    // Fields are left out when empty, as for MyButton. The id is drawn here, so a component is
    // numbered after its object and after what was added before it.
    void Add(Node& n, const std::string& type, json fields = json::object()) {
        const int id = Id();
        json c = {{"type", type}, {"id", id}};
        if (!fields.empty()) c["fields"] = std::move(fields);
        n.object["components"].push_back(std::move(c));
        n.components[type] = id;
    }
    // Top-left anchored at (x, y) from the parent's top left, pixels.
    void TopLeft(Node& n, float x, float y, float w, float h) {
        // Anchors count upward from the bottom left, so the downward y is negated: a button at y
        // 24 gets an anchored position of -24.
        Add(n, "RectTransform",
            {{"anchorMin", V2(0, 1)}, {"anchorMax", V2(0, 1)}, {"pivot", V2(0, 1)}, {"anchoredPosition", V2(x, -y)},
             {"sizeDelta", V2(w, h)}});
    }
    void Stretch(Node& n, float inset = 0) {
        // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
        // size: the card's inset of 20 gives -40 on both axes.
        Add(n, "RectTransform",
            {{"anchorMin", V2(0, 0)}, {"anchorMax", V2(1, 1)}, {"sizeDelta", V2(-2 * inset, -2 * inset)}});
    }
    void Image(Node& n, json color, bool raycast = true, const std::string& sprite = "white") {
        json f = {{"color", std::move(color)}, {"raycastTarget", raycast}, {"sprite", "hud/" + sprite}};
        if (sprite == "panel") f["type"] = 1;
        Add(n, "Image", std::move(f));
    }
    void Text(Node& n, const std::string& text, float size, int align, bool wrap = false, json color = Rgba(1, 1, 1)) {
        Add(n, "Label",
            {{"color", std::move(color)}, {"raycastTarget", false}, {"text", text}, {"font", "Bold"}, {"fontSize", size},
             {"horizontalAlignment", align}, {"verticalAlignment", wrap ? 0 : 1}, {"wrap", wrap}});
    }
    // Moves the child's JSON into the parent, so a child must be finished first; later changes to
    // its Node would not reach the tree.
    static void Child(Node& parent, Node child) { parent.object["children"].push_back(std::move(child.object)); }

private:
    int next;
};

// A button with its caption; the holder field takes its MyButton.
Node Button(Builder& b, json& refs, const std::string& name, const std::string& caption, float x, float y, float w,
            json tint = Rgba(0.25f, 0.32f, 0.42f)) {
    Node button = b.Make(name);
    b.TopLeft(button, x, y, w, 56);
    b.Image(button, std::move(tint), true, "panel");
    b.Add(button, "MyButton");
    Node label = b.Make("Text");
    b.Stretch(label, 6);
    b.Text(label, caption, 22, 1);
    Builder::Child(button, std::move(label));
    // The object name doubles as the holder's field name, so renaming a button here also renames
    // its key in refs.
    refs[name] = button.Of("MyButton");
    return button;
}

// A text field over a dark box; multiline ones wrap from the top.
Node Input(Builder& b, json& refs, const std::string& name, float x, float y, float w, float h, float size) {
    Node field = b.Make(name);
    b.TopLeft(field, x, y, w, h);
    b.Image(field, Rgba(0.08f, 0.1f, 0.13f, 0.95f));
    // A long JSON text stays inside its box.
    b.Add(field, "RectMask");
    Node text = b.Make("Text");
    b.Stretch(text, 6);
    // The value inputs are 28 high and stay on one line; the JSON boxes are 130 high and wrap.
    const bool multiline = h > 60;
    b.Text(text, "", size, multiline ? 0 : 2, multiline, Rgba(0.95f, 0.95f, 0.85f));
    // Added after the image and the text because it refers to both by id, and before text is moved
    // away in the next step.
    b.Add(field, "InputField", {{"targetGraphic", field.Of("Image")}, {"textComponent", text.Of("Label")}});
    Builder::Child(field, std::move(text));
    refs[name] = field.Of("InputField");
    return field;
}

Node Label(Builder& b, json& refs, const std::string& name, const std::string& text, float x, float y, float w, float h,
           float size, bool wrap, json color) {
    Node label = b.Make(name);
    b.TopLeft(label, x, y, w, h);
    b.Text(label, text, size, 0, wrap, std::move(color));
    // Row captions come with an empty name: they are fixed text, and skipping them keeps an empty
    // key out of refs.
    if (!name.empty()) refs[name] = label.Of("Label");
    return label;
}

// One value: its name, its input and (when it has one) its description.
struct Value {
    std::string input;
    std::string description;
};

constexpr float PageTop = 150;
constexpr float ColumnWidth = 600;
// Fits the input's 28 and the description's 30 below it, with 2 to spare.
constexpr float RowHeight = 60;

Node Page(Builder& b, json& refs, const std::string& name, const std::vector<Value>& values, float firstRowY,
          int rowsPerColumn) {
    Node page = b.Make(name);
    b.Stretch(page);
    refs[name] = page.objectId;
    for (size_t i = 0; i < values.size(); ++i) {
        // Integer division and remainder fill a column from top to bottom before the next begins.
        // On the mud page, with 12 rows, value 13 falls in column 1, row 1: x 640, y 210.
        // rowsPerColumn must be above zero.
        const float x = 40 + ColumnWidth * static_cast<float>(i / rowsPerColumn);
        const float y = firstRowY + RowHeight * static_cast<float>(i % rowsPerColumn);
        // A value's input must start with the six characters of "input_"; a string shorter than
        // that makes substr throw.
        const std::string caption = values[i].input.substr(6); // after "input_"
        Builder::Child(page, Label(b, refs, "", caption, x, y, 390, 26, 17, false, Rgba(1, 0.85f, 0.5f)));
        Builder::Child(page, Input(b, refs, values[i].input, x + 395, y, 165, 28, 19));
        if (!values[i].description.empty())
            Builder::Child(page, Label(b, refs, values[i].description, "", x, y + 28, ColumnWidth - 40, 30, 12, true,
                                       Rgba(0.8f, 0.84f, 0.9f)));
    }
    return page;
}

// An input with the description of the same name (txt_ for input_, Desc appended).
Value Named(const std::string& suffix) { return {"input_" + suffix, "txt_" + suffix + "Desc"}; }

} // namespace

json DebugPanelScene::Build(int firstId, Ids& ids) {
    Builder b(firstId);
    Node holderObject = b.Make("Debug vehicle panel");
    b.Stretch(holderObject);
    json refs = json::object();

    Node root = b.Make("Debug vehicle panel root", false);
    b.Stretch(root);
    b.Image(root, Rgba(0, 0, 0, 0.55f));
    refs["root"] = root.objectId;
    Node card = b.Make("Card");
    b.Stretch(card, 20);
    b.Image(card, Rgba(0.13f, 0.16f, 0.2f, 0.97f), true, "panel");

    // Page buttons, then the car buttons, along the top.
    const char* pageButtons[][2] = {{"btn_PageEngineTransmission", "Двигатель и КПП"},
                                    {"btn_PageSteeringBrakes", "Руль и тормоза"},
                                    {"btn_PageMassFuel", "Масса и топливо"},
                                    {"btn_PageWheels", "Колёса"},
                                    {"btn_PageMud", "Грязь"}};
    // A pitch of 215 for 205 wide buttons leaves gaps of 10; the fifth ends at 1095, short of
    // Apply at 1120.
    for (int i = 0; i < 5; ++i)
        Builder::Child(card, Button(b, refs, pageButtons[i][0], pageButtons[i][1], 30 + 215.0f * i, 24, 205,
                                    Rgba(0.2f, 0.42f, 0.62f)));
    Builder::Child(card, Button(b, refs, "btn_Apply", "Применить", 1120, 24, 170, Rgba(0.2f, 0.5f, 0.2f)));
    Builder::Child(card, Button(b, refs, "btn_ResetPosition", "Поставить", 1300, 24, 150));
    Builder::Child(card, Button(b, refs, "btn_LevelUpDebug", "+1 ур.", 1460, 24, 110));
    Builder::Child(card, Button(b, refs, "btn_LevelUpDebug20", "+20 ур.", 1580, 24, 120));
    Builder::Child(card, Button(b, refs, "btn_Close", "X", 1800, 24, 60, Rgba(0.5f, 0.2f, 0.2f)));

    std::vector<Value> engine;
    for (const char* s : {"EngineMaxPower", "EngineIdleRPM", "RevLimiterRPM", "FinalDriveRatio", "GearRatios",
                          "UpshiftRPM", "DownshiftRPM", "TransmissionInertia", "InclineEffectCoeff"})
        engine.push_back(Named(s));
    // Entries are spelled out in full where the description's name drops part of the input's name,
    // which Named could not produce.
    const std::vector<Value> steering = {Named("MaxSteerAngle"),
                                         {"input_SteerRateLimitDegPerSec", "txt_SteerRateLimitDesc"},
                                         Named("BrakeMaxTorque"),
                                         {"input_BrakeOffThrottleIntensity", "txt_BrakeOffThrottleDesc"},
                                         Named("BrakeActuationTime")};
    const std::vector<Value> massFuel = {Named("VehicleMass"), Named("FuelCapacity"), Named("FuelConsumptionMultiplier")};
    std::vector<Value> wheels;
    for (const char* s : {"WheelSpringForce", "WheelSpringLength", "WheelDamperRate", "WheelLoadRating",
                          "WheelLateralGrip", "WheelLongitudinalGrip", "WheelRollingResistance", "WheelMass"})
        wheels.push_back(Named(s));
    // The green and blue inputs have an empty description, so the text under the red one serves
    // for the whole colour.
    std::vector<Value> mud = {Named("MudMaxEffectiveDepth"), Named("MudMaxMotorTorqueReduction"),
                              Named("MudSplashBaseSize"), {"input_MudMaterialColorR", "txt_MudMaterialColorDesc"},
                              {"input_MudMaterialColorG", ""}, {"input_MudMaterialColorB", ""}};
    for (const char* s : {"SlipBuildRate", "HighSpeedSlipBuildScale", "SlipRecoverRate", "MaxSlipGrip",
                          "LateralGripWhenStuck", "LateralGripWhenSpinning", "OGSteeringSpeed", "SteeringSpeedInMud",
                          "MinTorqueMultiplier", "DepthTorqueReductionFactor", "DragCoefficient",
                          "HighSpeedDragScaleSpeed", "EntryImpulseMultiplier", "MaxSpeedForEntryImpulse",
                          "LateralVelocityKillCoefficient", "LowSpeedClimbAssistSpeed", "LowSpeedClimbAssistTorqueScale",
                          "LowSpeedClimbAssistDragScale", "SnowFoldingCheckFrequency", "SnowFoldingMinInterval",
                          "SnowFoldingSpeedForMinInterval", "DirtinessSpeed", "MinDistanceForDirt",
                          "MinForwardSpeedForSplash", "MinCompressionDeltaForSplash", "MinNormalizedDepthForSplash",
                          "MaxSteerAngleForSplash", "SplashCooldown"})
        mud.push_back(Named(std::string("Mud") + s));

    Node pages = b.Make("Pages");
    b.Stretch(pages);
    Builder::Child(pages, Page(b, refs, "page_EngineTransmission", engine, 110, 3));
    Builder::Child(pages, Page(b, refs, "page_SteeringBrakes", steering, 110, 3));
    Builder::Child(pages, Page(b, refs, "page_MassFuel", massFuel, 110, 3));
    Builder::Child(pages, Page(b, refs, "page_Wheels", wheels, 110, 3));
    // Kept in a variable to take the status line at y 104, which PageTop leaves room for. The 34
    // values fill columns of 12, 12 and 10, and the lowest row ends at 868, above the JSON boxes
    // at 880.
    Node mudPage = Page(b, refs, "page_Mud", mud, PageTop, 12);
    Builder::Child(mudPage, Label(b, refs, "txt_MudStatus", "", 40, 104, 1200, 30, 20, false, Rgba(0.55f, 0.9f, 0.55f)));
    Builder::Child(pages, std::move(mudPage));
    Builder::Child(card, std::move(pages));

    // The JSON exchange, along the bottom.
    constexpr float JsonTop = 880;
    Builder::Child(card, Input(b, refs, "input_ExportJson", 30, JsonTop, 700, 130, 12));
    Builder::Child(card, Button(b, refs, "btn_ExportJson", "Экспорт JSON", 740, JsonTop, 200));
    Builder::Child(card, Input(b, refs, "input_ImportJson", 950, JsonTop, 700, 130, 12));
    Builder::Child(card, Button(b, refs, "btn_ImportJson", "Импорт JSON", 1660, JsonTop, 200));
    Builder::Child(card, Label(b, refs, "txt_JsonStatus", "", 740, JsonTop + 66, 200, 64, 14, true, Rgba(1, 0.9f, 0.6f)));

    Builder::Child(root, std::move(card));
    Builder::Child(holderObject, std::move(root));
    // refs is complete only now, as the calls above were still adding to it. It is moved into the
    // component, so nothing can be recorded afterwards.
    b.Add(holderObject, "DebugVehiclePanelComponents", std::move(refs));
    ids.holder = holderObject.Of("DebugVehiclePanelComponents");
    // object is a member, not a whole local, so without std::move the return would copy the tree.
    return std::move(holderObject.object);
}

} // namespace worldgen
