/*
 * Builds the in-game HUD as scene JSON: driving and on-foot controls, orders, popups, service
 * panels, the pause menu and the world map. One Builder hands out rising ids, and an element is a
 * Node holding its JSON and its component ids by type name. Panels are made by building nodes,
 * reading the ids their holder component refers to, and moving the nodes into their parents, in
 * that order. Build gathers the dashboard's field names and ids in refs and writes them last, on
 * the root. Sibling order matters, since later children lie over earlier ones.
 */
#include "tools/worldgen/HudScene.h"

#include "tools/worldgen/WorldSettings.h"
#include "tools/worldgen/ZonePlan.h"

#include <map>
#include <algorithm>
#include <tuple>
#include <vector>
#include <string>
#include <utility>

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

json V2(float x, float y) { return {{"x", x}, {"y", y}}; }
// nlohmann turns a brace list made up of string-led pairs into an object, so this gives named
// channels and not nested arrays; V2 relies on the same rule.
json Rgba(float r, float g, float b, float a = 1.0f) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

// Where an element sits: anchored at anchor (fractions of the parent),
// its pivot there, moved by pos and sized size (reference pixels).
struct Place {
    // Brace initialisation follows the field order: anchor, pivot, offset, size. The gearbox's
    // {0.5f, 0, 0.5f, 0, 0, 40, 560, 116} therefore sits on the middle of the parent's bottom
    // edge, 40 up, 560 wide and 116 high.
    float ax = 0.5f, ay = 0.5f;
    float px = 0.5f, py = 0.5f;
    float x = 0, y = 0, w = 100, h = 100;
};

// The pivot equals the anchor, so x and y are measured between matching corners: Corner(1, 0, -40,
// 40, 150, 300) leaves 40 between the element's right and bottom edges and the parent's. A
// fraction of 0.5 centres the element on that axis.
Place Corner(float ax, float ay, float x, float y, float w, float h) { return {ax, ay, ax, ay, x, y, w, h}; }
// x and y place the middle of the element, whatever the anchor: Centred(0, 0, 300, 400, 400, 400)
// covers 100 to 500 across and 200 to 600 up from the bottom left corner.
Place Centred(float ax, float ay, float x, float y, float w, float h) { return {ax, ay, 0.5f, 0.5f, x, y, w, h}; }

// Makes nodes and components and draws their ids from one counter, so ids stay distinct within the
// tree as long as the panels share one Builder by reference. A copy would count on from the same
// number and give ids out twice.
class Builder {
public:
    explicit Builder(int firstId) : next(firstId) {}
    int Id() { return next++; }

    // An object under construction. It stays apart from its parent until Child moves it there,
    // which is why references to its components are read from it first.
    struct Node {
        json object;
        int objectId = 0;
        // Component ids by type name, for references.
        std::map<std::string, int> components;
        // Throws std::out_of_range when the type was not added to this node. Call it before the
        // node is moved, since the map goes with it.
        int Of(const std::string& type) const { return components.at(type); }
    };

    // The object's id comes before those of its components. The JSON keeps insertion order, so
    // "active" goes in ahead of the two arrays, and it is written only for hidden objects.
    Node Make(const std::string& name, bool active = true) {
        Node n;
        n.objectId = Id();
        n.object = {{"name", name}, {"id", n.objectId}};
        if (!active) n.object["active"] = false;
        n.object["components"] = json::array();
        n.object["children"] = json::array();
        return n;
    }
    // For a component whose id was drawn earlier with Id(), so that a holder can be numbered first
    // and filled in when the ids it refers to are known. The id must come from the same Builder
    // and be used once.
    static void Add(Node& n, const std::string& type, json fields, int id) {
        json c = {{"type", type}, {"id", id}};
        if (!fields.empty()) c["fields"] = std::move(fields);
        n.object["components"].push_back(std::move(c));
        // A second component of the same type takes over the entry; Of then answers with the newer
        // id.
        n.components[type] = id;
    }
    void Add(Node& n, const std::string& type, json fields = json::object()) { Add(n, type, std::move(fields), Id()); }

    // Called before the node's other components: later code reaches into components[0] for the
    // RectTransform and components[1] for the Image or Label, so this order has to hold.
    void Rect(Node& n, const Place& p) {
        Add(n, "RectTransform",
            {{"anchorMin", V2(p.ax, p.ay)}, {"anchorMax", V2(p.ax, p.ay)}, {"pivot", V2(p.px, p.py)},
             {"anchoredPosition", V2(p.x, p.y)}, {"sizeDelta", V2(p.w, p.h)}});
    }
    // Anchors on opposite corners and a zero sizeDelta make the element as large as its parent. No
    // pivot or position is written.
    void Stretch(Node& n) {
        Add(n, "RectTransform", {{"anchorMin", V2(0, 0)}, {"anchorMax", V2(1, 1)}, {"sizeDelta", V2(0, 0)}});
    }
    void Image(Node& n, const std::string& sprite, json color = Rgba(1, 1, 1), bool raycast = true, json extra = json::object()) {
        json f = {{"color", std::move(color)}, {"raycastTarget", raycast}};
        // Sprites are named without their folder. An empty name leaves the key out, as for the
        // markers' glyphs, and a caller can then set a full path itself.
        if (!sprite.empty()) f["sprite"] = "hud/" + sprite;
        // Merged last, so an extra key replaces one set above. Callers use it for the image type
        // and the fill settings.
        for (auto& [k, v] : extra.items()) f[k] = v;
        Add(n, "Image", std::move(f));
    }
    // Labels take no raycast, so a text over a button leaves the press to the button's image.
    // Wrapping is off; popups with longer texts switch it on afterwards in the label's fields.
    void Text(Node& n, const std::string& text, float size, int align = 1, const std::string& font = "Bold",
              json color = Rgba(1, 1, 1)) {
        Add(n, "Label",
            {{"color", std::move(color)}, {"raycastTarget", false}, {"text", text}, {"font", font}, {"fontSize", size},
             {"horizontalAlignment", align}, {"verticalAlignment", 1}, {"wrap", false}});
    }
    // An authored text in the player's language.
    void Localized(Node& n, const std::string& key) {
        // Needs the Label to be there already, since Of throws without it.
        Add(n, "LocalizedTextPrinter", {{"textIdOnAwake", key}, {"textView", n.Of("Label")}});
    }
    // Moves the child's JSON to the end of the parent's children, so the order of calls is the
    // order of siblings. What is added to the child's Node afterwards does not reach the tree:
    // finish a child, and read its ids, first.
    static void Child(Node& parent, Node child) { parent.object["children"].push_back(std::move(child.object)); }

    // A button with a picture: its own image takes the press.
    Node Button(const std::string& name, const Place& p, const std::string& sprite, bool active = true) {
        // Gives the components in the order RectTransform, Image, MyButton; the map's close button
        // is patched through index 1 on the strength of that.
        Node n = Make(name, active);
        Rect(n, p);
        Image(n, sprite);
        Add(n, "MyButton");
        return n;
    }
    // Puts the RectTransform at index 0 and the Label at index 1, an order the popups rely on when
    // they change the pivot or the wrapping afterwards.
    Node Label(const std::string& name, const Place& p, const std::string& text, float size, int align = 1,
               const std::string& font = "Bold", json color = Rgba(1, 1, 1)) {
        Node n = Make(name);
        Rect(n, p);
        Text(n, text, size, align, font, std::move(color));
        return n;
    }

private:
    int next;
};

using Node = Builder::Node;

// A popup: a dimmed full-screen root with a group (for its fades) and a
// centred card.
struct Popup {
    // The root is not yet the card's parent: contents go into the card first, then the card into
    // the root, since Child moves a finished tree.
    Node root;
    Node card;
};

Popup MakePopup(Builder& b, const std::string& name, float w, float h) {
    // The braces evaluate left to right, so the root is numbered before the card. The root starts
    // hidden, and showing it shows the card with it.
    Popup p{b.Make(name, false), b.Make("Card")};
    b.Stretch(p.root);
    // The dimming takes raycasts by default, so presses beside the card stop here instead of
    // reaching the controls behind.
    b.Image(p.root, "white", Rgba(0, 0, 0, 0.45f));
    b.Add(p.root, "ElementGroup");
    b.Rect(p.card, Centred(0.5f, 0.5f, 0, 0, w, h));
    b.Image(p.card, "panel", Rgba(1, 1, 1, 1), true, {{"type", 1}});
    return p;
}

// A button on the "panel" sprite. The key is written as the label's text and also handed to the
// LocalizedTextPrinter; the label is 20 narrower and 10 less high than the button.
Node CardButton(Builder& b, const std::string& name, const Place& p, const std::string& key, json tint) {
    Node button = b.Make(name);
    b.Rect(button, p);
    b.Image(button, "panel", std::move(tint), true, {{"type", 1}});
    b.Add(button, "MyButton");
    Node label = b.Label("Text", Corner(0.5f, 0.5f, 0, 0, p.w - 20, p.h - 10), key, 34, 1);
    // Centre the label on its button.
    label.object["components"][0]["fields"]["pivot"] = V2(0.5f, 0.5f);
    b.Localized(label, key);
    Builder::Child(button, std::move(label));
    return button;
}


// A solid, tinted button with a centred localized label.
Node TintedButton(Builder& b, const std::string& name, const Place& p, const std::string& key, json tint, float textSize = 32,
                  json textColor = Rgba(1, 1, 1)) {
    Node button = b.Make(name);
    b.Rect(button, p);
    b.Image(button, "button_body", std::move(tint), true, {{"type", 1}});
    b.Add(button, "MyButton");
    b.Add(button, "UIAnimationClicks");
    // With an empty key the button is left without a label, so that callers can give it children
    // of their own, as the two reward buttons and the order rows do.
    if (!key.empty()) {
        Node label = b.Label("Text", Centred(0.5f, 0.5f, 0, 0, p.w - 24, p.h - 12), key, textSize, 1, "Bold", std::move(textColor));
        b.Localized(label, key);
        Builder::Child(button, std::move(label));
    }
    return button;
}

// The order side of the HUD: the context buttons of the zones, the quest
// tracker, the order-complete choice and the take-order panel.
struct OrderPanels {
    // The parts come back unparented: Build puts them among the HUD's other nodes in the order in
    // which they should overlap, the panel and the choice above the driving controls.
    Node takeOrderButton;
    Node unloadButton;
    Node tracker;
    Node choiceHolder;
    Node takeOrderPanel;
};

// Builds the five nodes and records their ids in refs. takeOrderPanelId is drawn by the caller,
// which also hands it out through its Ids, so the panel's holder component must be added under
// that id and no other.
OrderPanels MakeOrderPanels(Builder& b, json& refs, int takeOrderPanelId) {
    const json Yellow = Rgba(1, 0.8f, 0.25f), DimText = Rgba(0.8f, 0.82f, 0.85f), DarkText = Rgba(0.12f, 0.1f, 0.08f);
    const json GreenTint = Rgba(0.3f, 0.78f, 0.36f), OrangeTint = Rgba(1, 0.6f, 0.12f);
    // The two context buttons have the same rectangle and both start hidden; shown together they
    // would cover each other.
    OrderPanels o{b.Button("btn_OpenTakeOrderMenu", Corner(1, 0, -470, 380, 150, 150), "icon_take_order", false),
                  b.Button("btn_OpenUnloadCargoPanel", Corner(1, 0, -470, 380, 150, 150), "icon_unload", false),
                  b.Make("Quest tracker", false), b.Make("Order complete choice holder"), b.Make("Take-order panel", false)};
    for (Node* n : {&o.takeOrderButton, &o.unloadButton}) b.Add(*n, "UIAnimationClicks");
    refs["btn_OpenTakeOrderMenu"] = o.takeOrderButton.Of("MyButton");
    refs["btn_OpenUnloadCargoPanel"] = o.unloadButton.Of("MyButton");
    // This entry is a sprite path with its folder, where its neighbours are component ids.
    refs["sprite_TakeOrder"] = "hud/icon_take_order";

    // The quest tracker, under the fuel gauge.
    const int trackerId = b.Id();
    // A reference, so that what follows is written into o and returned with it.
    Node& tracker = o.tracker;
    b.Rect(tracker, Corner(0, 1, 40, -258, 480, 230));
    b.Image(tracker, "panel", Rgba(1, 1, 1), false, {{"type", 1}});
    // Hidden twice over: the object is inactive and the group starts at alpha 0, so activating the
    // object alone does not make it visible.
    b.Add(tracker, "ElementGroup", {{"alpha", 0.0f}});
    Node badge = b.Make("Order icon");
    b.Rect(badge, Centred(0, 1, 44, -40, 60, 60));
    b.Image(badge, "icon_take_order", Rgba(1, 1, 1), false);
    Node questName = b.Label("txt_QuestName", Corner(0, 1, 84, -16, 330, 42), "", 24, 0);
    Node reward = b.Label("txt_RewardAmount", Corner(1, 1, -16, -58, 110, 36), "", 26, 2, "Bold", Yellow);
    Node where = b.Label("txt_ObjectiveName", Corner(0, 1, 84, -58, 270, 36), "", 22, 0, "Default", DimText);
    // Two lists for the same labels: the ids for the holder, and the nodes, kept so that they can
    // be added to the tracker after the badge and the texts.
    json lines = json::array();
    std::vector<Node> lineNodes;
    // Rows at -104, -142 and -180, 36 high on a pitch of 38; the third ends at 216, inside the
    // tracker's 230.
    for (int i = 0; i < 3; ++i) {
        Node line = b.Label("Objective " + std::to_string(i + 1), Corner(0, 1, 30, -104.0f - 38.0f * i, 420, 36), "", 24, 0);
        lines.push_back(line.Of("Label"));
        lineNodes.push_back(std::move(line));
    }
    Node trackerClose = b.Button("btn_CloseQuestTracker", Corner(1, 1, -6, -6, 60, 60), "icon_close");
    // Collected before the loops below move these nodes into the tracker, because their component
    // maps go with them.
    json trackerRefs = {{"txt_QuestName", questName.Of("Label")}, {"txt_ObjectiveName", where.Of("Label")},
                        {"txt_RewardAmount", reward.Of("Label")}, {"btn_CloseQuestTracker", trackerClose.Of("MyButton")},
                        {"Objectives", lines}};
    for (Node* n : {&badge, &questName, &reward, &where}) Builder::Child(tracker, std::move(*n));
    for (Node& line : lineNodes) Builder::Child(tracker, std::move(line));
    Builder::Child(tracker, std::move(trackerClose));
    // The holder is added last, when its references are known, under the id drawn before the
    // tracker's other components.
    Builder::Add(tracker, "QuestTrackerComponents", trackerRefs, trackerId);
    refs["questTrackerComponents"] = trackerId;

    // The order-complete choice: collect once, or watch an advert for twice.
    const int choiceId = b.Id();
    Popup choice = MakePopup(b, "Order complete choice", 980, 680);
    Node star = b.Make("Star");
    b.Rect(star, Centred(0.5f, 1, 0, -90, 130, 130));
    b.Image(star, "icon_level", Rgba(1, 1, 1), false);
    Node title = b.Label("Title", Centred(0.5f, 1, 0, -195, 860, 70), "ui_order_complete_title", 52, 1, "Bold", Yellow);
    b.Localized(title, "ui_order_complete_title");
    Node rewardLine = b.Label("txt_Reward", Centred(0.5f, 1, 0, -265, 860, 52), "", 34, 1, "Default");
    // The key is empty because this button carries two texts: its caption and the amount, whose
    // label id the holder needs.
    Node collect = TintedButton(b, "btn_Collect", Centred(0.5f, 0, -215, 160, 380, 210), "", GreenTint);
    Node collectText = b.Label("Text", Centred(0.5f, 0.5f, 0, 52, 340, 50), "ui_collect", 34, 1);
    b.Localized(collectText, "ui_collect");
    Node single = b.Label("txt_og_Reward", Centred(0.5f, 0.5f, 0, -28, 340, 90), "", 64, 1);
    // Read now, as single is moved into the button two steps further on.
    const int singleLabel = single.Of("Label");
    Builder::Child(collect, std::move(collectText));
    Builder::Child(collect, std::move(single));
    Node twice = TintedButton(b, "btn_DoubleReward", Centred(0.5f, 0, 215, 160, 380, 210), "", OrangeTint);
    Node adIcon = b.Make("Advert icon");
    b.Rect(adIcon, Centred(0, 1, 52, -44, 64, 64));
    b.Image(adIcon, "icon_ad", Rgba(1, 1, 1), false);
    Node twiceText = b.Label("Text", Centred(0.5f, 0.5f, 24, 52, 300, 50), "ui_double_reward", 34, 1);
    b.Localized(twiceText, "ui_double_reward");
    Node doubled = b.Label("txt_final_Reward", Centred(0.5f, 0.5f, 0, -28, 340, 90), "", 64, 1);
    const int doubledLabel = doubled.Of("Label");
    for (Node* n : {&adIcon, &twiceText, &doubled}) Builder::Child(twice, std::move(*n));
    const int collectButton = collect.Of("MyButton"), twiceButton = twice.Of("MyButton");
    // "root" is the id of an object, the others are component ids. They are taken together before
    // the nodes go into the card.
    json choiceRefs = {{"root", choice.root.objectId},   {"txt_Reward", rewardLine.Of("Label")},
                       {"txt_og_Reward", singleLabel}, {"txt_final_Reward", doubledLabel},
                       {"btn_Collect", collectButton},   {"btn_DoubleReward", twiceButton}};
    // An opaque backing: the cargo panel under the choice does not show through.
    Node backing = b.Make("Backing");
    // 12 less than the card in width and height, so a border of the card's own plate shows around
    // the backing.
    b.Add(backing, "RectTransform", {{"anchorMin", V2(0, 0)}, {"anchorMax", V2(1, 1)}, {"sizeDelta", V2(-12, -12)}});
    b.Image(backing, "button_body", Rgba(0.15f, 0.16f, 0.19f), false, {{"type", 1}});
    // The backing must be the first child, or it would cover the star, the texts and the buttons.
    for (Node* n : {&backing, &star, &title, &rewardLine, &collect, &twice}) Builder::Child(choice.card, std::move(*n));
    Builder::Child(choice.root, std::move(choice.card));
    b.Stretch(o.choiceHolder);
    // The holder sits on an active, stretched object with the hidden popup as its child, so the
    // component stays active while the popup is closed. The message, confirm and trial popups
    // further down are arranged the same way.
    Builder::Add(o.choiceHolder, "OrderCompleteChoiceComponents", choiceRefs, choiceId);
    Builder::Child(o.choiceHolder, std::move(choice.root));
    refs["orderCompleteChoiceComponents"] = choiceId;

    // The take-order panel: title, five offer rows, the sort filter, the
    // available-only switch and close.
    Node& take = o.takeOrderPanel;
    b.Rect(take, Centred(0.5f, 0.5f, 0, -10, 1160, 800));
    b.Image(take, "panel", Rgba(1, 1, 1), true, {{"type", 1}});
    b.Add(take, "ElementGroup");
    Node takeTitle = b.Label("Title", Corner(0, 1, 44, -30, 640, 70), "ui_orders_title", 48, 0, "Bold", Yellow);
    b.Localized(takeTitle, "ui_orders_title");
    Node rows = b.Make("Rows");
    // Room for five rows on a pitch of 112, which makes 560, hung 196 below the panel's top.
    b.Rect(rows, {0.5f, 1, 0.5f, 1, 0, -196, 1080, 5 * 112});
    json entries = json::array();
    // Row i starts at -112 * i and is 102 high, leaving 10 between rows. The rows start hidden,
    // and an entry's id is drawn before the row's other ids.
    for (int i = 0; i < 5; ++i) {
        const int entryId = b.Id();
        Node row = b.Make("Order row " + std::to_string(i + 1), false);
        b.Rect(row, Corner(0, 1, 0, -112.0f * i, 1080, 102));
        b.Image(row, "panel", Rgba(1, 1, 1, 0.9f), false, {{"type", 1}});
        Node icon = b.Make("icon");
        b.Rect(icon, Centred(0, 0.5f, 62, 0, 78, 78));
        b.Image(icon, "icon_cargo", Rgba(1, 1, 1), false);
        Node name = b.Label("name", Corner(0, 0.5f, 120, 18, 520, 46), "", 32, 0);
        Node value = b.Label("rewardValueText", Corner(0, 0.5f, 120, -26, 240, 38), "", 28, 0, "Bold", Yellow);
        Node hint = b.Label("lockedHint", Corner(0, 0.5f, 640, 0, 200, 80), "", 22, 0, "Default", Rgba(1, 0.55f, 0.35f));
        // Index 1 is the Label. The box is 200 wide and 80 high, so a longer hint can go onto a
        // second line.
        hint.object["components"][1]["fields"]["wrap"] = true;
        Node takeButton = TintedButton(b, "btn_TakeOrder", Corner(1, 0.5f, -16, 0, 210, 84), "", GreenTint);
        Node takeLabel = b.Label("rewardLabel", Centred(0.5f, 0.5f, 0, 14, 190, 40), "", 30, 1);
        Node takeAmount = b.Label("rewardAmount", Centred(0.5f, 0.5f, 0, -20, 190, 30), "", 22, 1, "Bold", Rgba(1, 0.95f, 0.7f));
        // These ids must be read before the label nodes go into the button and the button into the
        // row.
        json entryRefs = {{"name", name.Of("Label")},          {"rewardLabel", takeLabel.Of("Label")},
                          {"rewardAmount", takeAmount.Of("Label")}, {"rewardValueText", value.Of("Label")},
                          {"lockedHint", hint.Of("Label")},    {"btn_TakeOrder", takeButton.Of("MyButton")},
                          {"icon", icon.Of("Image")}};
        Builder::Child(takeButton, std::move(takeLabel));
        Builder::Child(takeButton, std::move(takeAmount));
        for (Node* n : {&icon, &name, &value, &hint, &takeButton}) Builder::Child(row, std::move(*n));
        Builder::Add(row, "OrderUIEntry", entryRefs, entryId);
        entries.push_back(entryId);
        Builder::Child(rows, std::move(row));
    }
    // The sort filter: a caption, and the list it opens over the rows.
    Node filter = b.Make("filterDropdown");
    b.Rect(filter, Corner(0, 1, 44, -112, 400, 72));
    b.Image(filter, "button_body", Rgba(0.24f, 0.26f, 0.3f), true, {{"type", 1}});
    Node caption = b.Label("Caption", Corner(0, 0.5f, 24, 0, 310, 44), "", 28, 0);
    Node chevron = b.Make("Arrow");
    b.Rect(chevron, Centred(1, 0.5f, -36, 0, 48, 48));
    b.Image(chevron, "icon_gear_down", Rgba(1, 1, 1), false);
    Node list = b.Make("Template", false);
    // Anchored along the filter's bottom edge with its pivot at the top, the list opens downward,
    // 6 below. Its height of 232 is three items of 72 plus the padding of 8 above and below.
    b.Add(list, "RectTransform", {{"anchorMin", V2(0, 0)}, {"anchorMax", V2(1, 0)}, {"pivot", V2(0.5f, 1)},
                                  {"anchoredPosition", V2(0, -6)}, {"sizeDelta", V2(0, 3 * 72 + 16)}});
    b.Image(list, "panel", Rgba(1, 1, 1), true, {{"type", 1}});
    b.Add(list, "VerticalLayoutGroup", {{"padding", {{"left", 8}, {"right", 8}, {"top", 8}, {"bottom", 8}}}, {"childControlWidth", true}});
    // The hidden item the Dropdown refers to, 384 wide: the 400 of the filter less the list's
    // padding on both sides.
    Node item = b.Make("Item", false);
    b.Rect(item, Corner(0, 1, 0, 0, 384, 72));
    b.Image(item, "white", Rgba(1, 1, 1, 0.06f));
    Node itemText = b.Label("Text", Corner(0, 0.5f, 20, 0, 340, 44), "", 28, 0);
    Builder::Child(item, std::move(itemText));
    // Both ids are read before item moves into list and list into filter, because the Dropdown is
    // added after that.
    const int listRect = list.Of("RectTransform"), itemRect = item.Of("RectTransform");
    Builder::Child(list, std::move(item));
    const int captionLabel = caption.Of("Label");
    b.Add(filter, "Dropdown", {{"captionText", captionLabel}, {"template", listRect}, {"item", itemRect}});
    const int dropdownId = filter.Of("Dropdown");
    for (Node* n : {&caption, &chevron, &list}) Builder::Child(filter, std::move(*n));
    // The available-only switch: its label names what a press shows.
    Node toggle = TintedButton(b, "btn_ToggleShowAvailableOnly", Corner(0, 1, 464, -112, 400, 72), "", Rgba(1, 1, 1));
    Node toggleLabel = b.Label("txt_ToggleShowAvailableOnlyLabel", Centred(0.5f, 0.5f, 0, 0, 370, 50), "", 28, 1, "Bold", DarkText);
    const int toggleLabelId = toggleLabel.Of("Label");
    Builder::Child(toggle, std::move(toggleLabel));
    Node closePage = b.Button("btn_closePage", Corner(1, 1, -20, -20, 100, 100), "icon_close");
    // The ids of the close button and the switch are read inside this call, before the loop below
    // moves their nodes.
    Builder::Add(take, "TakeOrderPanelUIComponents",
                 {{"orderUIEntries", entries},
                  {"btn_closePage", closePage.Of("MyButton")},
                  {"filterDropdown", dropdownId},
                  {"btn_ToggleShowAvailableOnly", toggle.Of("MyButton")},
                  {"txt_ToggleShowAvailableOnlyLabel", toggleLabelId}},
                 takeOrderPanelId);
    // The filter goes last so that its opened list lies over the rows: the list starts at -190 and
    // the rows at -196 from the panel's top.
    for (Node* n : {&takeTitle, &rows, &toggle, &closePage, &filter}) Builder::Child(take, std::move(*n));
    return o;
}

// The car controls beside the driving HUD: the markers over the world (the
// interaction overlay's pool and the ignition hold marker), the
// interact-with-car button with its spinning cogs, the car interaction panel
// with its fuel transfer card, and the region-unlock hint. The markers go
// under the driving controls, the rest above them.
struct CarAndServiceNodes {
    // Two lists, because other nodes come between them: Build adds under first, then the driving
    // controls, the tracker, the timer, the order buttons and the on-foot controls, and then over.
    std::vector<Node> under;
    std::vector<Node> over;
};

// Records the buttons, pulses and holders in refs and leaves the parenting of the finished nodes
// to Build.
CarAndServiceNodes BuildCarAndServiceNodes(Builder& b, json& refs) {
    CarAndServiceNodes out;
    // A marker of the pool: the badge takes the tap, the glyph and the rope
    // length label ride on it.
    // Objective markers only show the way: they take no tap.
    auto marker = [&b](const std::string& name, bool clickable = true) {
        // Starts hidden. The RectTransform and the Image are added first, so the ignition marker
        // below can patch its Image at index 1.
        Node icon = b.Make(name, false);
        b.Rect(icon, Centred(0.5f, 0.5f, 0, 0, 110, 110));
        b.Image(icon, "overlay_badge", Rgba(1, 1, 1), clickable);
        // The raycast flag above and MyButton both depend on clickable, so an objective marker
        // lets taps through to what lies under it.
        if (clickable) b.Add(icon, "MyButton");
        b.Add(icon, "ElementGroup");
        Node glyph = b.Make("Glyph");
        b.Rect(glyph, Centred(0.5f, 0.5f, 0, 0, 80, 80));
        b.Image(glyph, "", Rgba(1, 1, 1), false);
        Node length = b.Label("Length", Centred(0.5f, 0.5f, 0, -78, 200, 40), "", 28, 1);
        json fields = {{"text", length.Of("Label")}, {"undercoat", icon.Of("Image")}, {"icon", glyph.Of("Image")},
                       {"RT", icon.Of("RectTransform")}, {"canvasGroup", icon.Of("ElementGroup")}};
        // Left out for markers without a MyButton, where Of would throw.
        if (clickable) fields["button"] = icon.Of("MyButton");
        const int holder = b.Id();
        Builder::Child(icon, std::move(glyph));
        Builder::Child(icon, std::move(length));
        Builder::Add(icon, "OrderObjectiveOverlayIcon", fields, holder);
        // The pair gives the node, still to be parented, and the id of its holder component for
        // the overlay's lists.
        return std::make_pair(std::move(icon), holder);
    };
    const int overlayId = b.Id();
    Node overlay = b.Make("World markers");
    b.Stretch(overlay);
    json pool = json::array();
    // A fixed pool of twelve, numbered from 0; their holder ids go into ClickableIcons in the same
    // order.
    for (int i = 0; i < 12; ++i) {
        auto [icon, id] = marker("Marker " + std::to_string(i));
        pool.push_back(id);
        Builder::Child(overlay, std::move(icon));
    }
    auto [engineIcon, engineIconId] = marker("Ignition marker");
    // Gives this marker's badge the same type, fill method and fill origin as the engine button's
    // hold ring in Build. Index 1 is the Image, which marker adds right after the RectTransform.
    engineIcon.object["components"][1]["fields"]["type"] = 2;
    engineIcon.object["components"][1]["fields"]["fillMethod"] = 2;
    engineIcon.object["components"][1]["fields"]["fillOrigin"] = 2;
    Builder::Child(overlay, std::move(engineIcon));
    json objectives = json::array();
    for (int i = 0; i < 6; ++i) {
        auto [icon, id] = marker("Objective marker " + std::to_string(i), false);
        objectives.push_back(id);
        Builder::Child(overlay, std::move(icon));
    }
    // Holds the two pools and, apart from them, the ignition marker. The markers are children of
    // this stretched overlay, whose own RectTransform is passed along with them.
    Builder::Add(overlay, "OverlayIconsComponents",
                 {{"ClickableIcons", pool}, {"icons", objectives}, {"rectTransform", overlay.Of("RectTransform")},
                  {"ToggleEngineIcon", engineIconId}},
                 overlayId);
    refs["overlayIconsComponents"] = overlayId;
    out.under.push_back(std::move(overlay));

    // The interact-with-car button under the pause button; its first two
    // children are the cogs.
    Node interact = b.Button("btn_interactWithCar", Corner(1, 1, -40, -180, 130, 130), "icon_interact_car");
    Node bigCog = b.Make("Cog large");
    b.Rect(bigCog, Centred(0.5f, 0.5f, -12, 10, 84, 84));
    b.Image(bigCog, "cog_large", Rgba(1, 1, 1), false);
    Node smallCog = b.Make("Cog small");
    b.Rect(smallCog, Centred(0.5f, 0.5f, 26, -24, 58, 58));
    b.Image(smallCog, "cog_small", Rgba(1, 1, 1), false);
    // Makes a ring with a ColorPingPong between white and colorB, switched off at first. The Image
    // has to be added before the component that refers to it.
    auto pulse = [&b](const std::string& name, float size, json colorB) {
        Node ring = b.Make(name);
        b.Rect(ring, Centred(0.5f, 0.5f, 0, 0, size, size));
        b.Image(ring, "ring_progress", Rgba(1, 1, 1), false);
        b.Add(ring, "ColorPingPong", {{"targetImage", ring.Of("Image")}, {"colorA", Rgba(1, 1, 1, 1)}, {"colorB", std::move(colorB)}, {"speed", 1.6f}, {"isOn", false}});
        return ring;
    };
    Node ring0 = pulse("Pulse", 130, Rgba(1, 0.62f, 0.12f, 1));
    Node ring1 = pulse("Pulse outer", 150, Rgba(1, 0.62f, 0.12f, 0.1f));
    Node ring2 = pulse("Pulse inner", 112, Rgba(1, 0.8f, 0.3f, 0.2f));
    refs["btn_interactWithCar"] = interact.Of("MyButton");
    refs["interactButtonPingPong"] = ring0.Of("ColorPingPong");
    refs["interactButtonPingPong1"] = ring1.Of("ColorPingPong");
    refs["interactButtonPingPong2"] = ring2.Of("ColorPingPong");
    // The cogs must stay ahead of the rings in this list, as the button's first two children. None
    // of the five takes a raycast, so presses still reach the button.
    for (Node* n : {&bigCog, &smallCog, &ring0, &ring1, &ring2}) Builder::Child(interact, std::move(*n));

    // The car interaction panel: a row of action buttons left of the
    // interact button, and the fuel transfer card in the middle.
    const int panelId = b.Id();
    Node panel = b.Make("pnl_CarInteraction", false);
    b.Stretch(panel);
    Node buttons = b.Make("pnl_Buttons");
    // The plate is 760 wide. The four buttons start at 15, are 170 wide and follow on a pitch of
    // 185, so the last ends at 740.
    b.Rect(buttons, Corner(1, 1, -190, -160, 4 * 190, 190));
    b.Image(buttons, "panel", Rgba(1, 1, 1), true, {{"type", 1}});
    json panelRefs = json::object();
    // Name, sprite and text key of the actions. The name becomes both the object's name and the
    // field in CarInteractionComponents, so changing it here changes the field too.
    const std::tuple<const char*, const char*, const char*> actions[] = {
        {"btn_CancelCurrentOrder", "icon_cancel_order", "ui_cancel_order"},
        {"btn_OpenRopeAttachmentScreen", "icon_winch_hook", "ui_attach_winch"},
        {"btn_CarEnterOverlay", "icon_enter_car", "ui_enter_vehicle"},
        {"btn_OpenFuelTransferWindow", "icon_fuel_transfer", "ui_transfer_fuel"},
    };
    float x = 15;
    for (const auto& [name, sprite, key] : actions) {
        Node action = b.Make(name);
        b.Rect(action, Corner(0, 0.5f, x, 0, 170, 170));
        action.object["components"][0]["fields"]["pivot"] = V2(0, 0.5f);
        b.Image(action, "gear_slot", Rgba(1, 1, 1), true);
        b.Add(action, "MyButton");
        Node glyph = b.Make("Icon");
        b.Rect(glyph, Centred(0.5f, 0.5f, 0, 18, 104, 104));
        b.Image(glyph, sprite, Rgba(1, 1, 1), false);
        Node label = b.Label("Text", Centred(0.5f, 0, 0, 24, 164, 36), key, 22, 1);
        b.Localized(label, key);
        Builder::Child(action, std::move(glyph));
        Builder::Child(action, std::move(label));
        panelRefs[name] = action.Of("MyButton");
        Builder::Child(buttons, std::move(action));
        x += 185;
    }
    Popup fuel = MakePopup(b, "pnl_FuelTransfer", 900, 520);
    fuel.root.object["active"] = false;
    // Adds a car's name, amount and fuel bar to the fuel card and their ids to panelRefs, both
    // captured by reference; it has to run before the card is moved into its root. y shifts the
    // row from the card's middle: 110 puts the name at 144 and the bar at 102.
    auto fuelRow = [&](float y, const std::string& prefix, const std::string& fillName) {
        Node name = b.Label("txt_" + prefix + "CarName", Corner(0, 0.5f, 40, y + 34, 560, 48), "", 32, 0);
        Node amount = b.Label("txt_" + prefix + "CarAmount", Corner(1, 0.5f, -40, y + 34, 260, 48), "", 30, 2, "Bold", Rgba(1, 0.8f, 0.3f));
        amount.object["components"][0]["fields"]["pivot"] = V2(1, 0);
        Node track = b.Make("Track");
        b.Rect(track, Corner(0, 0.5f, 40, y - 8, 820, 36));
        b.Image(track, "bar", Rgba(0, 0, 0, 0.55f), false, {{"type", 1}});
        // The fill's object name is the holder's field name as well. It does not follow the prefix
        // used for the texts: the target car's bar is img_topCarFuelFill.
        Node fill = b.Make(fillName);
        b.Stretch(fill);
        b.Image(fill, "bar", Rgba(1, 0.62f, 0.12f), false, {{"type", 2}, {"fillMethod", 0}, {"fillAmount", 0.5f}});
        panelRefs["txt_" + prefix + "CarName"] = name.Of("Label");
        panelRefs["txt_" + prefix + "CarAmount"] = amount.Of("Label");
        panelRefs[fillName] = fill.Of("Image");
        Builder::Child(track, std::move(fill));
        for (Node* n : {&name, &amount, &track}) Builder::Child(fuel.card, std::move(*n));
    };
    fuelRow(110, "target", "img_topCarFuelFill");
    fuelRow(-40, "current", "img_bottomCarFuelFill");
    // Along the card's bottom the two arrows reach from -325 to -45 and the close button from 40
    // to 340, measured from the card's middle.
    Node toTarget = b.Button("btn_TransferToTarget", {0.5f, 0, 0.5f, 0, -260, 36, 130, 130}, "icon_gear_up");
    Node toCurrent = b.Button("btn_TransferToCurrent", {0.5f, 0, 0.5f, 0, -110, 36, 130, 130}, "icon_gear_down");
    Node closeFuel = CardButton(b, "btn_CloseFuelTransfer", {0.5f, 0, 0.5f, 0, 190, 50, 300, 96}, "ui_close", Rgba(0.6f, 0.62f, 0.66f));
    panelRefs["btn_TransferToTarget"] = toTarget.Of("MyButton");
    panelRefs["btn_TransferToCurrent"] = toCurrent.Of("MyButton");
    panelRefs["btn_CloseFuelTransfer"] = closeFuel.Of("MyButton");
    for (Node* n : {&toTarget, &toCurrent, &closeFuel}) Builder::Child(fuel.card, std::move(*n));
    // These two fields hold object ids, where the buttons and texts above hold component ids.
    panelRefs["pnl_FuelTransfer"] = fuel.root.objectId;
    panelRefs["pnl_Buttons"] = buttons.objectId;
    panelRefs["SelectedColor"] = Rgba(1, 0.72f, 0.25f);
    panelRefs["DeselectedColor"] = Rgba(1, 1, 1);
    // Inside out: the card goes into its root, then the root into the panel. The other way round
    // the panel would take a root without its card.
    Builder::Child(fuel.root, std::move(fuel.card));
    Builder::Child(panel, std::move(buttons));
    Builder::Child(panel, std::move(fuel.root));
    Builder::Add(panel, "CarInteractionComponents", panelRefs, panelId);
    refs["pnl_CarInteraction"] = panelId;

    // The region hint: a card under the notifications; tapping it opens the map.
    Node hint = b.Make("Unlockable zone popup", false);
    b.Rect(hint, Centred(0.5f, 1, 0, -330, 700, 120));
    Node hintButton = b.Make("btn_UnlockableZonePopupClose");
    // The button fills the hint, and the icons and the text on it take no raycast, so the whole
    // card answers the tap.
    b.Stretch(hintButton);
    b.Image(hintButton, "panel", Rgba(1, 1, 1), true, {{"type", 1}});
    b.Add(hintButton, "MyButton");
    Node lock = b.Make("Icon");
    b.Rect(lock, Centred(0, 0.5f, 66, 0, 100, 100));
    b.Image(lock, "icon_unlock", Rgba(1, 1, 1), false);
    Node hintText = b.Label("Text", Corner(0, 0.5f, 130, -30, 540, 60), "", 30, 0);
    b.Localized(hintText, "ui_region_can_unlock");
    Node mapGlyph = b.Make("Map");
    b.Rect(mapGlyph, Centred(1, 0.5f, -56, 0, 84, 84));
    b.Image(mapGlyph, "icon_map", Rgba(1, 1, 1), false);
    // The popup is referred to by its object, its button by the MyButton component.
    refs["unlockableZonePopup"] = hint.objectId;
    refs["btn_UnlockableZonePopupClose"] = hintButton.Of("MyButton");
    for (Node* n : {&lock, &hintText, &mapGlyph}) Builder::Child(hintButton, std::move(*n));
    Builder::Child(hint, std::move(hintButton));

    // Later nodes lie over earlier ones, so the hint ends up above the panel and the panel above
    // the button.
    out.over.push_back(std::move(interact));
    out.over.push_back(std::move(panel));
    out.over.push_back(std::move(hint));
    return out;
}

// ---------------------------------------------------------------- pause menu

// A text button of the pause menu: a sliced plate with its localized label.
Node MenuTextButton(Builder& b, const std::string& name, const Place& p, const std::string& key, const std::string& plain,
                    json tint = Rgba(1, 1, 1), float size = 30) {
    // A light plate, so the selected (white) and the other (grey) tints read apart.
    Node button = b.Make(name);
    b.Rect(button, p);
    b.Image(button, "bar", std::move(tint), true, {{"type", 1}});
    b.Add(button, "MyButton");
    Node label = b.Label("Text", Centred(0.5f, 0.5f, 0, 0, p.w - 16, p.h - 8), plain, size, 1, "Bold", Rgba(0.1f, 0.12f, 0.16f));
    // A button without a key keeps its plain text and gets no printer, as for the frame rates "30"
    // and "60". With a key the plain text is still what the scene file holds for the label.
    if (!key.empty()) b.Localized(label, key);
    Builder::Child(button, std::move(label));
    return button;
}

// A second layer of the card's plate, so the world does not show through.
Node Backing(Builder& b) {
    // Takes no raycast and stretches over its parent; both callers add it as the card's first
    // child so that it stays behind the contents.
    Node backing = b.Make("Backing");
    b.Stretch(backing);
    b.Image(backing, "panel", Rgba(0.85f, 0.88f, 0.95f, 1), false, {{"type", 1}});
    return backing;
}

// A caption on the left of a settings row.
Node MenuCaption(Builder& b, const std::string& key, float x, float y, float w = 240) {
    Node caption = b.Label("Caption", Corner(0, 1, x, y, w, 76), key, 28, 0, "Bold", Rgba(0.78f, 0.82f, 0.88f));
    b.Localized(caption, key);
    return caption;
}

// A slider the finger drags: a dark track, an orange fill and a round knob.
Node MenuSlider(Builder& b, const std::string& name, const Place& p, float minValue, float maxValue, float value) {
    // Builds the fill and the handle inside stretched areas and reads their RectTransform ids
    // before they are moved, as the Slider component refers to both. The track's image takes the
    // raycast, while the fill and the knob let it through to the track.
    Node slider = b.Make(name);
    b.Rect(slider, p);
    b.Image(slider, "bar", Rgba(0, 0, 0, 0.6f), true, {{"type", 1}});
    Node fillArea = b.Make("Fill Area");
    b.Stretch(fillArea);
    Node fill = b.Make("Fill");
    b.Add(fill, "RectTransform", {{"anchorMin", V2(0, 0)}, {"anchorMax", V2(0, 1)}, {"sizeDelta", V2(0, 0)}});
    b.Image(fill, "bar", Rgba(1, 0.62f, 0.12f), false, {{"type", 1}});
    const int fillRect = fill.Of("RectTransform");
    Builder::Child(fillArea, std::move(fill));
    Node handleArea = b.Make("Handle Area");
    b.Stretch(handleArea);
    Node handle = b.Make("Handle");
    b.Add(handle, "RectTransform", {{"anchorMin", V2(0, 0.5f)}, {"anchorMax", V2(0, 0.5f)}, {"sizeDelta", V2(64, 64)}});
    b.Image(handle, "joystick_knob", Rgba(1, 1, 1), false);
    const int handleRect = handle.Of("RectTransform");
    Builder::Child(handleArea, std::move(handle));
    // value should lie between minValue and maxValue; the callers pass 0.5 for 0 to 1, 0.75 for
    // 0.5 to 1 and 1 for 0.5 to 2.
    b.Add(slider, "Slider", {{"fillRect", fillRect}, {"handleRect", handleRect}, {"minValue", minValue}, {"maxValue", maxValue}, {"value", value}});
    Builder::Child(slider, std::move(fillArea));
    Builder::Child(slider, std::move(handleArea));
    return slider;
}

// The languages in the order of the game's language list, each named in itself.
struct PauseLanguage {
    // Written into the language button as countryName and used in its object's name, so it must
    // keep matching the game's list.
    int value;
    const char* name;
    const char* font;
};
// The values run from 0 to 14 without a gap, and the language page walks this table with a fixed
// count of 15. Another language means raising that count and finding room for a sixth row.
constexpr PauseLanguage PauseLanguages[] = {
    {0, "English", "Bold"},     {1, "Русский", "Bold"},  {2, "Polski", "Bold"},           {3, "Français", "Bold"},
    {4, "Deutsch", "Bold"},     {5, "한국어", "Korean"}, {6, "Italiano", "Bold"},         {7, "Português", "Bold"},
    {8, "हिन्दी", "Hindi"},      {9, "Filipino", "Bold"}, {10, "Bahasa Indonesia", "Bold"}, {11, "Español", "Bold"},
    {12, "Türkçe", "Bold"},     {13, "اردو", "Urdu"},    {14, "Tiếng Việt", "Bold"},
};

// The pause menu over the whole screen (the dimming covers a notch too);
// its card and the language page sit inside the safe area, centred, small
// enough for a 16:9 screen and for a tall phone screen alike. The settings
// are in two columns, the language, garage and continue buttons along the
// bottom. Fills the pause menu's holder fields into refs.
Node PauseMenu(Builder& b, json& refs) {
    // Hidden at first. The ElementGroup sits on this outermost object, so it spans the card and
    // the language page together.
    Node panel = b.Make("Pause menu", false);
    b.Stretch(panel);
    b.Image(panel, "white", Rgba(0.02f, 0.03f, 0.05f, 0.7f));
    b.Add(panel, "ElementGroup");
    refs["pauseMenuPanel"] = panel.objectId;
    Node safe = b.Make("Pause safe area");
    b.Stretch(safe);
    b.Add(safe, "SafeArea");

    constexpr float W = 1560, H = 840;
    Node card = b.Make("Card");
    b.Rect(card, Centred(0.5f, 0.5f, 0, 0, W, H));
    b.Image(card, "panel", Rgba(1, 1, 1, 1), true, {{"type", 1}});
    Builder::Child(card, Backing(b));
    Node titleIcon = b.Make("Title icon");
    b.Rect(titleIcon, Corner(0, 1, 40, -28, 84, 84));
    b.Image(titleIcon, "icon_pause", Rgba(1, 1, 1), false);
    Node title = b.Label("Title", Corner(0, 1, 140, -30, 700, 80), "Settings", 54, 0, "Bold", Rgba(1, 0.78f, 0.2f));
    b.Localized(title, "ui_settings");
    Node rule = b.Make("Rule");
    b.Rect(rule, Corner(0.5f, 1, 0, -126, W - 80, 3));
    rule.object["components"][0]["fields"]["pivot"] = V2(0.5f, 1);
    b.Image(rule, "white", Rgba(1, 1, 1, 0.18f), false);
    for (Node* n : {&titleIcon, &title, &rule}) Builder::Child(card, std::move(*n));

    // Left column: quality, frame rate with the effects switch, the three
    // switches, the steering mode.
    const float left = 50, controls = 290;
    // The top of the current row, counted down from the card's top. Rows are 104 apart, and 112
    // after the taller sound icons.
    float y = -160;
    Builder::Child(card, MenuCaption(b, "ui_graphics", left, y));
    const char* qualities[][3] = {{"btn_LowGraphics", "ui_quality_low", "Low"},
                                  {"btn_MediumGraphics", "ui_quality_medium", "Medium"},
                                  {"btn_UltraGraphics", "ui_quality_ultra", "Ultra"}};
    // Plates of 160 on a pitch of 168, together from 290 to 786 across. The button's name is its
    // key in refs.
    for (int i = 0; i < 3; ++i) {
        Node q = MenuTextButton(b, qualities[i][0], Corner(0, 1, controls + i * 168.0f, y, 160, 76), qualities[i][1],
                                  qualities[i][2], Rgba(1, 1, 1), 26);
        refs[qualities[i][0]] = q.Of("MyButton");
        Builder::Child(card, std::move(q));
    }
    y -= 104;
    Builder::Child(card, MenuCaption(b, "ui_frame_rate", left, y));
    Node fps30 = MenuTextButton(b, "btn_30FPS", Corner(0, 1, controls, y, 160, 76), "", "30");
    Node fps60 = MenuTextButton(b, "btn_60FPS", Corner(0, 1, controls + 168, y, 160, 76), "", "60");
    Node fx = MenuTextButton(b, "btn_togglePostProcessing", Corner(0, 1, controls + 336, y, 160, 76), "ui_post_processing_short", "FX");
    refs["btn_30FPS"] = fps30.Of("MyButton");
    refs["btn_60FPS"] = fps60.Of("MyButton");
    refs["btn_togglePostProcessing"] = fx.Of("MyButton");
    for (Node* n : {&fps30, &fps60, &fx}) Builder::Child(card, std::move(*n));
    y -= 104;
    Builder::Child(card, MenuCaption(b, "ui_sound", left, y));
    // The 88 icons are centred on the columns of the plates above: 36 is half of 160 less 88, and
    // the 6 upward shares out the 12 by which they are taller than a 76 row.
    Node sounds = b.Button("btn_ToggleSounds", Corner(0, 1, controls + 36, y + 6, 88, 88), "icon_sound_on");
    Node music = b.Button("btn_ToggleMusic", Corner(0, 1, controls + 204, y + 6, 88, 88), "icon_music_on");
    Node vibration = b.Button("btn_ToggleVibration", Corner(0, 1, controls + 372, y + 6, 88, 88), "icon_vibration_on");
    refs["btn_ToggleSounds"] = sounds.Of("MyButton");
    refs["btn_ToggleMusic"] = music.Of("MyButton");
    refs["btn_ToggleVibration"] = vibration.Of("MyButton");
    for (Node* n : {&sounds, &music, &vibration}) Builder::Child(card, std::move(*n));
    y -= 112;
    // Spans 50 to 786, the full width of the column. Without a key there is no
    // LocalizedTextPrinter, so this text stands as written unless code sets it.
    Node steering = MenuTextButton(b, "btn_ToggleSteeringMode", Corner(0, 1, left, y, 736, 80), "", "Use arrow buttons",
                                   Rgba(0.78f, 0.84f, 0.92f));
    refs["btn_ToggleSteeringMode"] = steering.Of("MyButton");
    Builder::Child(card, std::move(steering));

    // Right column: the three volumes, the resolution scale and the camera
    // sensitivity (their labels carry the value).
    const float right = 830, rightControls = 1080, sliderWidth = 430;
    y = -160;
    const char* volumes[][2] = {{"slider_VolumeEnvironment", "ui_volume_environment"},
                                {"slider_VolumeMusic", "ui_volume_music"},
                                {"slider_VolumeSFX", "ui_volume_sfx"}};
    // The slider's top is 24 below the caption's, which centres its 28 on the caption's 76. The
    // name in the table is both the object's name and the key in refs.
    for (const auto& v : volumes) {
        Builder::Child(card, MenuCaption(b, v[1], right, y, 240));
        Node slider = MenuSlider(b, v[0], Corner(0, 1, rightControls, y - 24, sliderWidth, 28), 0, 1, 0.5f);
        refs[v[0]] = slider.Of("Slider");
        Builder::Child(card, std::move(slider));
        y -= 92;
    }
    y -= 8;
    Node resolutionText = b.Label("txt_ResolutionScale", Corner(0, 1, right, y, 680, 44), "", 24, 0, "Default", Rgba(0.78f, 0.82f, 0.88f));
    // Hangs 12 below the 44 high label above it. That label is empty here, since its text is to
    // carry the value.
    Node resolution = MenuSlider(b, "slider_ResolutionScale", Corner(0, 1, right + 10, y - 56, 660, 28), 0.5f, 1.0f, 0.75f);
    y -= 104;
    Node cameraText = b.Label("txt_CameraSensitivity", Corner(0, 1, right, y, 680, 44), "", 24, 0, "Default", Rgba(0.78f, 0.82f, 0.88f));
    Node camera = MenuSlider(b, "slider_CameraSensitivity", Corner(0, 1, right + 10, y - 56, 660, 28), 0.5f, 2.0f, 1.0f);
    refs["txt_ResolutionScale"] = resolutionText.Of("Label");
    refs["slider_ResolutionScale"] = resolution.Of("Slider");
    refs["txt_CameraSensitivity"] = cameraText.Of("Label");
    refs["slider_CameraSensitivity"] = camera.Of("Slider");
    for (Node* n : {&resolutionText, &resolution, &cameraText, &camera}) Builder::Child(card, std::move(*n));

    // Along the bottom: the language page, leaving for the garage, carrying on.
    auto iconButton = [&b](const std::string& name, const Place& p, const std::string& icon, const std::string& key,
                           const std::string& plain, json tint) {
        // The glyph is centred 56 from the left edge and the label starts at 104 with the button's
        // width less 120, so on a 440 wide button the text runs from 104 to 424.
        Node button = b.Make(name);
        b.Rect(button, p);
        b.Image(button, "bar", std::move(tint), true, {{"type", 1}});
        b.Add(button, "MyButton");
        Node glyph = b.Make("Icon");
        b.Rect(glyph, Centred(0, 0.5f, 56, 0, 76, 76));
        b.Image(glyph, icon, Rgba(1, 1, 1), false);
        Node label = b.Label("Text", Corner(0, 0.5f, 104, 0, p.w - 120, p.h - 12), plain, 34, 1);
        label.object["components"][0]["fields"]["pivot"] = V2(0, 0.5f);
        b.Localized(label, key);
        Builder::Child(button, std::move(glyph));
        Builder::Child(button, std::move(label));
        return button;
    };
    // The three buttons are anchored left, middle and right on the card's bottom edge and reach
    // from 50 to 490, 550 to 1010 and 1070 to 1510 on its 1560.
    Node language = iconButton("btn_openLocalizationsPage", {0, 0, 0, 0, 50, 40, 440, 104}, "icon_language", "ui_language",
                               "Language", Rgba(0.26f, 0.42f, 0.62f));
    Node garage = iconButton("btn_BackToGarage", {0.5f, 0, 0.5f, 0, 0, 40, 460, 104}, "icon_garage", "ui_garage", "Garage",
                             Rgba(0.95f, 0.5f, 0.08f));
    Node close = iconButton("btn_CloseMenu", {1, 0, 1, 0, -50, 40, 440, 104}, "icon_resume", "ui_continue", "Continue",
                            Rgba(0.2f, 0.64f, 0.28f));
    // Kept in a variable, because the language button goes into the card now while the holder that
    // refers to it is built after the page.
    const int openLanguage = language.Of("MyButton");
    refs["btn_BackToGarage"] = garage.Of("MyButton");
    refs["btn_CloseMenu"] = close.Of("MyButton");
    for (Node* n : {&language, &garage, &close}) Builder::Child(card, std::move(*n));
    Builder::Child(safe, std::move(card));

    // The language page over the card: a grid of the fifteen languages.
    Node page = b.Make("Language page", false);
    b.Stretch(page);
    b.Image(page, "white", Rgba(0.02f, 0.03f, 0.05f, 0.5f));
    b.Add(page, "ElementGroup");
    const int pageObject = page.objectId;
    Node pageCard = b.Make("Card");
    b.Rect(pageCard, Centred(0.5f, 0.5f, 0, 0, 1340, 820));
    b.Image(pageCard, "panel", Rgba(1, 1, 1, 1), true, {{"type", 1}});
    Builder::Child(pageCard, Backing(b));
    Node pageIcon = b.Make("Title icon");
    b.Rect(pageIcon, Corner(0, 1, 40, -28, 84, 84));
    b.Image(pageIcon, "icon_language", Rgba(1, 1, 1), false);
    Node pageTitle = b.Label("Title", Corner(0, 1, 140, -30, 700, 80), "Language", 54, 0, "Bold", Rgba(1, 0.78f, 0.2f));
    b.Localized(pageTitle, "ui_language");
    Node pageClose = b.Button("btn_closeLocalizationsPage", Corner(1, 1, -30, -26, 88, 88), "icon_close");
    const int closeLanguage = pageClose.Of("MyButton");
    for (Node* n : {&pageIcon, &pageTitle, &pageClose}) Builder::Child(pageCard, std::move(*n));
    json countries = json::array();
    // Three columns and five rows: entry 7 falls in column 1, row 2, at x 470 and y -410. The last
    // cell ends at 1290 of 1340 across and 782 of 820 down.
    for (int i = 0; i < 15; ++i) {
        // Hides the button node of the same name outside the loop, which has been moved into the
        // card by now.
        const PauseLanguage& language = PauseLanguages[i];
        const int column = i % 3, row = i / 3;
        Node cell = b.Make(std::string("Language") + std::to_string(language.value));
        b.Rect(cell, Corner(0, 1, 50.0f + column * 420.0f, -150.0f - row * 130.0f, 400, 112));
        b.Image(cell, "bar", Rgba(1, 1, 1), true, {{"type", 1}});
        b.Add(cell, "MyButton");
        Node name = b.Label("Label", Centred(0.5f, 0.5f, 0, 0, 380, 100), language.name, 36, 1, language.font,
                            Rgba(0.1f, 0.12f, 0.16f));
        Builder::Child(cell, std::move(name));
        const int countryId = b.Id();
        // countryName takes the number from the table, not the name shown on the button.
        Builder::Add(cell, "LocalizationCountryButton",
                     {{"btn", cell.Of("MyButton")}, {"img", cell.Of("Image")}, {"countryName", language.value}}, countryId);
        countries.push_back(countryId);
        Builder::Child(pageCard, std::move(cell));
    }
    Builder::Child(page, std::move(pageCard));
    Node pageSafe = b.Make("Language safe area");
    b.Stretch(pageSafe);
    b.Add(pageSafe, "SafeArea");
    // The card goes inside its own safe area, so the page's dimming covers the whole screen.
    pageSafe.object["children"] = std::move(page.object["children"]);
    // The page's children were moved out in the step before, so this sets a fresh array with the
    // wrapper as its one child. json::array keeps it an array even for a single object.
    page.object["children"] = json::array({std::move(pageSafe.object)});
    const int holderId = b.Id();
    Node holder = b.Make("Language page holder");
    b.Stretch(holder);
    // On an object of its own beside the page, so it is not switched off with the page. It ties
    // the open button on the menu card to the page and to the page's close button.
    Builder::Add(holder, "LocalizationPageComponents",
                 {{"countries", countries},
                  {"deselectedCountryColor", Rgba(0.42f, 0.46f, 0.54f)},
                  {"localizationsPage", pageObject},
                  {"btn_openLocalizationsPage", openLanguage},
                  {"btn_closeLocalizationsPage", closeLanguage}},
                 holderId);
    refs["localizationPageComponents"] = holderId;

    // Sprite paths for the two states of the three switches; the buttons above are built with the
    // enabled pictures.
    refs["sprite_SoundsEnabled"] = "hud/icon_sound_on";
    refs["sprite_SoundsDisabled"] = "hud/icon_sound_off";
    refs["sprite_MusicEnabled"] = "hud/icon_music_on";
    refs["sprite_MusicDisabled"] = "hud/icon_music_off";
    refs["sprite_VibrationEnabled"] = "hud/icon_vibration_on";
    refs["sprite_VibrationDisabled"] = "hud/icon_vibration_off";

    // The page comes after the card's subtree so that it lies over the card when shown.
    Builder::Child(panel, std::move(safe));
    Builder::Child(panel, std::move(page));
    Builder::Child(panel, std::move(holder));
    return panel;
}

// ---------------------------------------------------------------- world map
// The world map: a full-screen panel over the HUD (outside the safe area, so
// it covers a notch too) with the map picture in a scroll view, the region
// fog, outlines and names, the route, the icon pools and the reveal arrows;
// its close button sits inside its own safe area. The content has one unit a
// metre of the world and its centre is the world's centre, as the authored
// map frame (GameConfig's MapWorldOrigin and MapWorldSize) says.
Node MapPanel(Builder& b, int& holderId) {
    // Default settings: the map takes its size from them, so map units match world metres only for
    // a world laid out with the same width and length.
    const WorldSettings world;
    const float width = world.WorldWidth(), length = world.WorldLength();
    // Like Builder::Image but without the "hud/" folder, since the map's sprites bring their own,
    // and with raycast off unless asked for.
    auto image = [&b](Node& n, const std::string& sprite, json color = Rgba(1, 1, 1), bool raycast = false, json extra = json::object()) {
        json f = {{"color", std::move(color)}, {"raycastTarget", raycast}};
        if (!sprite.empty()) f["sprite"] = sprite;
        for (auto& [k, v] : extra.items()) f[k] = v;
        b.Add(n, "Image", std::move(f));
    };
    // A point of the content from world metres.
    auto mapY = [&](float z) { return z - length * 0.5f; };

    // Goes out by reference so that Build can name the holder in refs; the component itself is
    // added at the end under this id.
    holderId = b.Id();
    Node panel = b.Make("Map panel", false);
    b.Stretch(panel);
    image(panel, "", Rgba(0.06f, 0.08f, 0.10f, 0.9f), true);
    b.Add(panel, "ElementGroup");

    Node viewport = b.Make("Viewport");
    b.Stretch(viewport);
    // Almost clear, yet a raycast target: it gives the ScrollView an area that takes the drag, as
    // the map's pictures and icons take none.
    image(viewport, "", Rgba(0, 0, 0, 0.01f), true);
    b.Add(viewport, "RectMask");
    Node content = b.Make("Content");
    b.Rect(content, Centred(0.5f, 0.5f, 0, 0, width, length));
    const int contentRect = content.Of("RectTransform");
    b.Add(viewport, "ScrollView",
          {{"content", contentRect}, {"movementType", 2}, {"inertia", true}, {"decelerationRate", 0.135f}});

    // The picture, in its south and north halves.
    for (int part = 0; part < 2; ++part) {
        // Half the length high, with its middle a quarter of the length from the centre, so the
        // two halves meet on the middle line. Part 0 is the lower one.
        Node half = b.Make(part == 0 ? "Picture south" : "Picture north");
        b.Rect(half, Centred(0.5f, 0.5f, 0, (part == 0 ? -0.25f : 0.25f) * length, width, length * 0.5f));
        image(half, "map_world_" + std::to_string(part) + "/world");
        Builder::Child(content, std::move(half));
    }

    // Region fog, outlines and names; the element index is the region number.
    json fogElements = json::array();
    json arrows = json::array(), arrowTexts = json::array();
    // Arrows and their texts wait here until the icons are in the content, as they are to lie over
    // them.
    std::vector<Node> arrowNodes;
    Node regionsNode = b.Make("Regions");
    b.Stretch(regionsNode);
    const auto& regions = ZonePlan::Regions();
    // The index is the number in the fog sprite's name and the position in fogElements and in both
    // arrow lists, so the order of Regions() matters.
    for (size_t r = 0; r < regions.size(); ++r) {
        const ZonePlan::Region& region = regions[r];
        // lastRow belongs to the region, hence the + 1: rows 2 to 4 reach from 2 to 5 chunk sizes.
        const float z0 = region.firstRow * world.chunkSize, z1 = (region.lastRow + 1) * world.chunkSize;
        // The band's middle in map coordinates, where 0 is the centre of the world: a z at a
        // quarter of the length becomes minus a quarter of it.
        const float cy = mapY(0.5f * (z0 + z1)), band = z1 - z0;
        const int elementId = b.Id();
        Node element = b.Make("Region " + region.name);
        b.Stretch(element);
        json fields = json::object();
        // Region 0 gets neither fog nor outline, and its element is written without those two
        // fields; the fog sprites are therefore numbered from 1.
        if (r > 0) {
            Node fog = b.Make("img_FogOfWar");
            // The fog reaches 20 past the band at both ends and so overlaps its neighbours, while
            // the outline below stays 3 inside the band's ends and 5 inside its sides.
            b.Rect(fog, Centred(0.5f, 0.5f, 0, cy, width, band + 40.0f));
            image(fog, "map_ui/fog_" + std::to_string(r), Rgba(0.80f, 0.84f, 0.90f, 0.95f));
            Node outline = b.Make("img_Outline");
            b.Rect(outline, Centred(0.5f, 0.5f, 0, cy, width - 10.0f, band - 6.0f));
            image(outline, "map_ui/outline", Rgba(0.14f, 0.16f, 0.20f, 0.55f), false, {{"type", 1}});
            fields["img_FogOfWar"] = fog.Of("Image");
            fields["img_Outline"] = outline.Of("Image");
            Builder::Child(element, std::move(fog));
            Builder::Child(element, std::move(outline));
        }
        // The start region, always open, carries no name over the base.
        Node name = b.Label("txt_zoneName", Centred(0.5f, 0.5f, 0, cy + 26.0f, 420, 70), r > 0 ? region.name : "", 54, 1, "Bold",
                            Rgba(0.12f, 0.13f, 0.15f));
        // Set for region 0 as well, where the label exists with an empty text.
        fields["txt_zoneName"] = name.Of("Label");
        Builder::Child(element, std::move(name));
        Node level = b.Label("txt_zoneLevel", Centred(0.5f, 0.5f, 0, cy - 30.0f, 420, 56), "", 40, 1, "Bold",
                             Rgba(0.12f, 0.13f, 0.15f));
        fields["txt_zoneLevel"] = level.Of("Label");
        Builder::Child(element, std::move(level));
        Builder::Add(element, "FogOfWarElement", fields, elementId);
        fogElements.push_back(elementId);
        Builder::Child(regionsNode, std::move(element));

        // The reveal's arrow and its text over the region, hidden until a reveal.
        Node arrow = b.Make("Reveal arrow " + region.name, false);
        // 150 above the band's middle, with the text at 240, so both stand clear of the region's
        // name at 26 above and its level at 30 below.
        b.Rect(arrow, Centred(0.5f, 0.5f, 0, cy + 150.0f, 120, 120));
        image(arrow, "map_ui/reveal_arrow");
        b.Add(arrow, "ElementGroup", {{"alpha", 0.0f}});
        Node arrowText = b.Make("Reveal text " + region.name, false);
        b.Rect(arrowText, Centred(0.5f, 0.5f, 0, cy + 240.0f, 520, 64));
        Node plate = b.Make("Plate");
        b.Stretch(plate);
        image(plate, "map_ui/plate", Rgba(1, 1, 1, 1), false, {{"type", 1}});
        Node text = b.Label("Text", Centred(0.5f, 0.5f, 0, 0, 500, 60), "ui_map_region_available", 38, 1);
        b.Localized(text, "ui_map_region_available");
        Builder::Child(arrowText, std::move(plate));
        Builder::Child(arrowText, std::move(text));
        b.Add(arrowText, "ElementGroup", {{"alpha", 0.0f}});
        // The holder gets the ids of the objects here, not of their components; both lists stay in
        // step with the regions.
        arrows.push_back(arrow.objectId);
        arrowTexts.push_back(arrowText.objectId);
        arrowNodes.push_back(std::move(arrow));
        arrowNodes.push_back(std::move(arrowText));
    }
    Builder::Child(content, std::move(regionsNode));

    // The route graphic over the whole content.
    Node route = b.Make("Route");
    // Stretched over the content, so the route shares the frame of the icons and moves with the
    // map.
    b.Stretch(route);
    b.Add(route, "MapRouteLineGraphic", {{"raycastTarget", false}, {"lineThickness", 7.0f}});
    const int routeId = route.Of("MapRouteLineGraphic");
    Builder::Child(content, std::move(route));

    // An icon: the pin undercoat, the tinted badge, a name or distance plate under it.
    auto icon = [&](const std::string& name, const std::string& badge, bool flashing) {
        // Makes one hidden icon and returns it, unparented, with the id of its holder. The pin
        // lies under the badge, and the text plate comes last and is hidden on its own, so an icon
        // can be shown without a text.
        const int iconId = b.Id();
        Node n = b.Make(name, false);
        b.Rect(n, Centred(0.5f, 0.5f, 0, 0, 40, 40));
        Node under = b.Make("Undercoat");
        b.Rect(under, Centred(0.5f, 0.5f, 0, -2, 48, 48));
        image(under, "map_ui/pin");
        Node badgeNode = b.Make("Icon");
        b.Rect(badgeNode, Centred(0.5f, 0.5f, 0, 2, 40, 40));
        image(badgeNode, "map_ui/" + badge);
        if (flashing)
            b.Add(badgeNode, "ColorPingPong", {{"targetImage", badgeNode.Of("Image")}, {"isOn", false}});
        Node plate = b.Make("Text plate", false);
        b.Rect(plate, Centred(0.5f, 0.5f, 0, -36, 110, 24));
        image(plate, "map_ui/plate_light", Rgba(1, 1, 1, 1), false, {{"type", 1}});
        Node text = b.Label("Text", Centred(0.5f, 0.5f, 0, 0, 106, 22), "", 17, 1, "Bold", Rgba(1, 1, 1));
        json fields = {{"text", text.Of("Label")}, {"undercoat", under.Of("Image")}, {"icon", badgeNode.Of("Image")},
                       {"RT", n.Of("RectTransform")}};
        Builder::Child(plate, std::move(text));
        Builder::Child(n, std::move(under));
        Builder::Child(n, std::move(badgeNode));
        Builder::Child(n, std::move(plate));
        Builder::Add(n, "OrderObjectiveOverlayIcon", fields, iconId);
        return std::make_pair(std::move(n), iconId);
    };
    Node icons = b.Make("Icons");
    b.Stretch(icons);
    // Counts the zones of three kinds to size the icon pools below; a comparison adds 1 or 0.
    int takeOrder = 0, fuel = 0, wash = 0;
    for (const ZonePlan::Zone& z : ZonePlan::Zones()) {
        takeOrder += z.kind == ZonePlan::Kind::TakeOrder;
        fuel += z.kind == ZonePlan::Kind::RepairCar;
        wash += z.kind == ZonePlan::Kind::CleanCar;
    }
    // Adds count icons to the Icons node, numbered from 1, and returns their holder ids. icons is
    // captured by reference, so the pools must be filled before it is moved into the content.
    auto pool = [&](const std::string& name, const std::string& badge, int count, bool flashing) {
        json list = json::array();
        for (int i = 0; i < count; ++i) {
            auto [n, id] = icon(name + " " + std::to_string(i + 1), badge, flashing);
            list.push_back(id);
            Builder::Child(icons, std::move(n));
        }
        return list;
    };
    json fields = json::object();
    // One icon for each zone of the kind and two to spare: three RepairCar zones give five. The
    // objective icons are a fixed twelve instead.
    fields["repairZonesIcons"] = pool("Fuel icon", "fuel", fuel + 2, false);
    fields["cleaningZonesIcons"] = pool("Wash icon", "wash", wash + 2, false);
    fields["availableOrderIcons"] = pool("Take-order icon", "take_order", takeOrder + 2, false);
    fields["objectiveIcons"] = pool("Objective icon", "cargo", 12, true);
    // An empty list, like the one below: the field exists in the holder but has no icons.
    fields["turnInOrderIcons"] = json::array();
    fields["unlockableZonesIcons"] = json::array();

    // The player's arrow, above every other icon.
    const int playerId = b.Id();
    Node player = b.Make("Player icon");
    b.Rect(player, Centred(0.5f, 0.5f, 0, 0, 48, 48));
    image(player, "map_ui/player");
    // The player's arrow uses the same component as the pins with fewer fields: it has no text and
    // no undercoat.
    Builder::Add(player, "OrderObjectiveOverlayIcon", {{"icon", player.Of("Image")}, {"RT", player.Of("RectTransform")}}, playerId);
    Builder::Child(icons, std::move(player));
    fields["playerIcon"] = playerId;
    Builder::Child(content, std::move(icons));
    // After the icons, so that a pin does not cover a reveal arrow or its text.
    for (Node& n : arrowNodes) Builder::Child(content, std::move(n));
    Builder::Child(viewport, std::move(content));

    // The close button and the teleport status line, clear of a notch.
    Node safe = b.Make("Map safe area");
    b.Stretch(safe);
    b.Add(safe, "SafeArea");
    Node close = b.Button("btn_CloseMapPanel", Corner(1, 1, -28, -28, 120, 120), "");
    // The button was made without a sprite because Builder::Image would put "hud/" in front; the
    // full path goes straight into the Image at index 1.
    close.object["components"][1]["fields"]["sprite"] = "map_ui/close";
    Node status = b.Label("teleportStatusText", Centred(0.5f, 0, 0, 60, 1200, 50), "", 32, 1);
    // Label makes active objects, so the status line is hidden afterwards.
    status.object["active"] = false;
    fields["btn_CloseMapPanel"] = close.Of("MyButton");
    fields["teleportStatusText"] = status.Of("Label");
    fields["zoneFogElements"] = fogElements;
    fields["contentRect"] = contentRect;
    fields["routeLine"] = routeId;
    fields["unlockRevealArrows"] = arrows;
    fields["unlockRevealArrowTexts"] = arrowTexts;
    Builder::Child(safe, std::move(close));
    Builder::Child(safe, std::move(status));
    // The viewport goes first, so the close button and the status line lie over the map.
    Builder::Child(panel, std::move(viewport));
    Builder::Child(panel, std::move(safe));
    Builder::Add(panel, "MapPanelComponents", fields, holderId);
    return panel;
}

} // namespace

// Wraps HUD objects in a canvas scaled against 1920 x 1080, the units in which the positions here
// are given. children must already be an array, as Build returns it, and canvasId must lie outside
// the ids Build draws from firstId.
json HudScene::Canvas(int canvasId, json children) {
    return {{"name", "HUD canvas"},
            {"id", canvasId},
            {"components",
             json::array({{{"type", "Canvas"},
                           {"fields",
                            {{"sortingOrder", 0},
                             {"scaleMode", 1},
                             {"referenceResolution", {{"x", 1920}, {"y", 1080}}},
                             {"matchWidthOrHeight", 0.5}}}}})},
            {"children", std::move(children)}};
}

// Ids rise from firstId in building order, so inserting an element renumbers what follows it.
// Outside code should find the holders through ids and not by fixed numbers.
json HudScene::Build(int firstId, int dragAreaObject, Ids& ids) {
    Builder b(firstId);
    Node root = b.Make("HUD");
    b.Stretch(root);
    b.Add(root, "ElementGroup");
    // Drawn early but added to the root last, because its fields are refs, which the parts below
    // are still filling.
    const int dashboardId = b.Id();
    ids.dashboard = dashboardId;
    json refs = json::object();
    // Zero or a negative number stands for no drag area; the field is then left out.
    if (dragAreaObject > 0) refs["mobileDrag"] = dragAreaObject;

    // Everything sits inside the safe area, clear of a notch or rounded corners.
    Node safe = b.Make("Safe area");
    b.Stretch(safe);
    b.Add(safe, "SafeArea");

    // ---------------------------------------------------------------- driving
    Node driving = b.Make("Car controls");
    b.Stretch(driving);
    b.Add(driving, "ElementGroup");
    refs["carControlsPanel"] = driving.objectId;

    // Steering wheel (bottom left, clear of the hide-all corner) and the arrows that replace it.
    Node wheel = b.Make("Steering wheel");
    // Covers 100 to 500 across and 200 to 600 up. This object is the press area: its image has
    // alpha 0 but takes raycasts, while the visible wheel is a child that takes none and can turn
    // without turning the area.
    b.Rect(wheel, Centred(0, 0, 300, 400, 400, 400));
    b.Image(wheel, "white", Rgba(1, 1, 1, 0));
    Node wheelGraphic = b.Make("Wheel");
    b.Stretch(wheelGraphic);
    b.Image(wheelGraphic, "steering_wheel", Rgba(1, 1, 1), false);
    const int wheelGraphicRect = wheelGraphic.Of("RectTransform");
    b.Add(wheel, "SteeringWheel", {{"steeringGraphic", wheelGraphicRect}});
    refs["steeringWheel"] = wheel.Of("SteeringWheel");
    Builder::Child(wheel, std::move(wheelGraphic));
    // The arrows start hidden and overlap the wheel's place, from 65 to 255 and from 305 to 495
    // across, so the wheel has to go when they are shown.
    Node left = b.Button("btn_SteerLeft", Centred(0, 0, 160, 300, 190, 190), "btn_steer_left", false);
    Node right = b.Button("btn_SteerRight", Centred(0, 0, 400, 300, 190, 190), "btn_steer_right", false);
    refs["btn_SteerLeft"] = left.Of("MyButton");
    refs["btn_SteerRight"] = right.Of("MyButton");

    // Pedals and the right-hand cluster (columns from the right edge).
    Node throttle = b.Button("btn_Throttle", Corner(1, 0, -40, 40, 150, 300), "pedal_throttle");
    // Offsets count from the bottom right corner: the brake's right edge is 215 in, 25 past the
    // throttle's left edge at 190.
    Node brake = b.Button("btn_Brake", Corner(1, 0, -215, 40, 210, 210), "pedal_brake");
    Node handbrake = b.Button("btn_Handbrake", Corner(1, 0, -245, 275, 150, 150), "btn_handbrake");
    refs["btn_Throttle"] = throttle.Of("MyButton");
    refs["btn_Brake"] = brake.Of("MyButton");
    refs["btn_Handbrake"] = handbrake.Of("MyButton");

    Node awd = b.Button("btn_ToggleAWD", Corner(1, 0, -50, 370, 130, 130), "icon_awd");
    Node diff = b.Button("btn_ToggleDifferential", Corner(1, 0, -50, 515, 130, 130), "icon_diff_open");
    refs["btn_ToggleAWD"] = awd.Of("MyButton");
    refs["btn_ToggleDifferential"] = diff.Of("MyButton");

    Node towing = b.Button("btn_toggleTowing", Corner(1, 0, -255, 440, 130, 130), "icon_towing");
    Node towingPulse = b.Make("Towing pulse", false);
    b.Stretch(towingPulse);
    b.Image(towingPulse, "ring_progress", Rgba(1, 0.62f, 0.12f), false);
    // Both colours are the same orange with alpha 1 and 0.1, so the ring changes in strength and
    // not in hue.
    b.Add(towingPulse, "ColorPingPong",
          {{"targetImage", towingPulse.Of("Image")}, {"colorA", Rgba(1, 0.62f, 0.12f, 1)}, {"colorB", Rgba(1, 0.62f, 0.12f, 0.1f)}, {"speed", 1.5f}});
    refs["btn_toggleTowing"] = towing.Of("MyButton");
    refs["toggleTowingPingPong"] = towingPulse.Of("ColorPingPong");
    Builder::Child(towing, std::move(towingPulse));

    // The engine button in its group, with the hold ring and the start pulse.
    Node engineGroup = b.Make("Engine button group");
    // The group has the button's own size and carries its place on the screen; the button is
    // simply centred in it.
    b.Rect(engineGroup, Corner(1, 0, -455, 40, 150, 150));
    Node engine = b.Button("btn_toggleEngine", Centred(0.5f, 0.5f, 0, 0, 150, 150), "icon_engine_start");
    Node enginePulse = b.Make("Engine pulse");
    b.Stretch(enginePulse);
    b.Image(enginePulse, "ring_progress", Rgba(0.32f, 0.86f, 0.38f), false);
    b.Add(enginePulse, "ColorPingPong",
          {{"targetImage", enginePulse.Of("Image")}, {"colorA", Rgba(0.32f, 0.86f, 0.38f, 1)}, {"colorB", Rgba(0.32f, 0.86f, 0.38f, 0.1f)}, {"speed", 1.2f}});
    Node ring = b.Make("Hold ring");
    b.Stretch(ring);
    // Starts with a fill of 0, so nothing of the ring shows until the amount is raised.
    b.Image(ring, "ring_progress", Rgba(1, 0.78f, 0.1f), false, {{"type", 2}, {"fillMethod", 2}, {"fillAmount", 0.0f}, {"fillOrigin", 2}});
    refs["btn_toggleEngine"] = engine.Of("MyButton");
    refs["toggleEnginePingPong"] = enginePulse.Of("ColorPingPong");
    refs["img_EngineHoldProgress"] = ring.Of("Image");
    Builder::Child(engine, std::move(enginePulse));
    Builder::Child(engine, std::move(ring));
    Builder::Child(engineGroup, std::move(engine));

    Node exitCar = b.Button("btn_exitVehicle", Corner(1, 0, -465, 215, 130, 130), "icon_exit");
    refs["btn_exitVehicle"] = exitCar.Of("MyButton");

    // Rope buttons in their group, shown while a winch rope is out.
    Node rope = b.Make("Rope buttons", false);
    // 280 wide: two buttons of 130 with 20 between them, extend at the left edge and shorten at
    // the right.
    b.Rect(rope, Corner(1, 0, -50, 660, 280, 130));
    b.Image(rope, "white", Rgba(1, 1, 1, 0), false);
    // Works on the group's own image, which starts clear, so the plate behind the two buttons is
    // tinted and not the buttons.
    b.Add(rope, "ColorPingPong", {{"targetImage", rope.Of("Image")}, {"colorA", Rgba(1, 1, 1, 0)}, {"colorB", Rgba(1, 0.62f, 0.12f, 0.35f)}, {"speed", 1.5f}});
    Node shorten = b.Button("btn_ShortenRope", Corner(1, 0, 0, 0, 130, 130), "icon_rope_in");
    Node extend = b.Button("btn_ExtendRope", Corner(0, 0, 0, 0, 130, 130), "icon_rope_out");
    refs["btn_ShortenRope"] = shorten.Of("MyButton");
    refs["btn_ExtendRope"] = extend.Of("MyButton");
    Builder::Child(rope, std::move(extend));
    Builder::Child(rope, std::move(shorten));

    // Top right: pause, map, camera.
    Node pause = b.Button("btn_OpenMenu", Corner(1, 1, -40, -40, 120, 120), "icon_pause");
    Node map = b.Button("btn_OpenMap", Corner(1, 1, -180, -40, 120, 120), "icon_map");
    Node camera = b.Button("btn_ChangeCamera", Corner(1, 1, -320, -40, 120, 120), "icon_camera");
    refs["btn_OpenMenu"] = pause.Of("MyButton");
    refs["btn_OpenMap"] = map.Of("MyButton");
    refs["btn_ChangeCamera"] = camera.Of("MyButton");

    // Top left: the level and the fuel gauges (their texts are in the readouts).
    Node levelPanel = b.Make("Level panel");
    b.Rect(levelPanel, Corner(0, 1, 40, -40, 440, 96));
    b.Image(levelPanel, "panel", Rgba(1, 1, 1), false, {{"type", 1}});
    Node star = b.Make("Level icon");
    b.Rect(star, Centred(0, 0.5f, 50, 0, 76, 76));
    b.Image(star, "icon_level", Rgba(1, 1, 1), false);
    Builder::Child(levelPanel, std::move(star));
    // A display bar: made like MenuSlider but without a handle, marked as not interactable and
    // with no minValue written. It serves the experience and fuel gauges and, further down, the
    // region-unlock panel.
    auto bar = [&b](const std::string& name, const Place& p, json fillColor, float value, float maximum) {
        Node slider = b.Make(name);
        b.Rect(slider, p);
        b.Image(slider, "bar", Rgba(0, 0, 0, 0.55f), false, {{"type", 1}});
        Node fill = b.Make("Fill");
        b.Add(fill, "RectTransform", {{"anchorMin", V2(0, 0)}, {"anchorMax", V2(0, 1)}, {"sizeDelta", V2(0, 0)}});
        b.Image(fill, "bar", std::move(fillColor), false, {{"type", 1}});
        b.Add(slider, "Slider", {{"interactable", false}, {"fillRect", fill.Of("RectTransform")}, {"maxValue", maximum}, {"value", value}});
        Builder::Child(slider, std::move(fill));
        return slider;
    };
    // Placed from the panel's bottom left corner: 100 to 420 across its 440 and 14 to 36 up its
    // 96, which leaves the upper part to the readouts.
    Node experience = bar("slider_PlayerExperience", Corner(0, 0, 100, 14, 320, 22), Rgba(1, 0.8f, 0.15f), 0, 1);
    refs["slider_PlayerExperience"] = experience.Of("Slider");
    Builder::Child(levelPanel, std::move(experience));

    Node fuelPanel = b.Make("Fuel panel");
    b.Rect(fuelPanel, Corner(0, 1, 40, -150, 440, 96));
    b.Image(fuelPanel, "panel", Rgba(1, 1, 1), false, {{"type", 1}});
    Node can = b.Make("Fuel icon");
    b.Rect(can, Centred(0, 0.5f, 50, 0, 76, 76));
    b.Image(can, "icon_fuel", Rgba(1, 1, 1), false);
    Builder::Child(fuelPanel, std::move(can));
    Node fuel = bar("slider_Fuel", Corner(0, 0, 100, 14, 320, 22), Rgba(1, 0.62f, 0.12f), 0, 1);
    refs["slider_Fuel"] = fuel.Of("Slider");
    Builder::Child(fuelPanel, std::move(fuel));

    // The speedometer plate above the gearbox selector.
    Node speedo = b.Make("Speedometer");
    // A bare plate. Its numbers are among the readouts and are placed from the driving panel's
    // edges, so moving the plate means moving them too.
    b.Rect(speedo, Corner(0.5f, 0, 0, 170, 420, 120));
    b.Image(speedo, "panel", Rgba(1, 1, 1), false, {{"type", 1}});
    speedo.object["components"][0]["fields"]["pivot"] = V2(0.5f, 0);

    // The gearbox selector: five letter buttons in a row, the marker over the
    // selected one (its text shows the mode), and the manual gear buttons.
    const int gearboxId = b.Id();
    Node gearbox = b.Make("Gearbox panel");
    b.Rect(gearbox, {0.5f, 0, 0.5f, 0, 0, 40, 560, 116});
    b.Image(gearbox, "panel", Rgba(1, 1, 1), false, {{"type", 1}});
    json gearRefs = json::object();
    const char* modes[] = {"btn_autoGearbox", "btn_netural", "btn_reverse", "btn_manual", "btn_highGear"};
    const char* letters[] = {"gear_D", "gear_N", "gear_R", "gear_M", "gear_H"};
    // Centres at 64, 172, 280, 388 and 496 in the 560 wide panel. modes and letters must keep the
    // same order, since one index picks from both.
    for (int i = 0; i < 5; ++i) {
        Node m = b.Button(modes[i], Centred(0, 0.5f, 64.0f + 108.0f * i, 0, 96, 96), letters[i]);
        gearRefs[modes[i]] = m.Of("MyButton");
        Builder::Child(gearbox, std::move(m));
    }
    // The gear buttons are centred 62 outside the panel's ends, so they stand beside it with a gap
    // of 12. Both are hidden at first.
    Node down = b.Button("btn_GearDown", Centred(0, 0.5f, -62, 0, 100, 100), "icon_gear_down", false);
    Node up = b.Button("btn_GearUp", Centred(1, 0.5f, 62, 0, 100, 100), "icon_gear_up", false);
    gearRefs["btn_GearUp"] = up.Of("MyButton");
    gearRefs["btn_GearDown"] = down.Of("MyButton");
    Builder::Child(gearbox, std::move(down));
    Builder::Child(gearbox, std::move(up));
    Node marker = b.Make("Current gearbox mode");
    // At 64, over the first button, with the matching "D" as its text. The holder gets the
    // marker's RectTransform so that it can be placed over another button.
    b.Rect(marker, Centred(0, 0.5f, 64, 0, 104, 104));
    b.Image(marker, "gear_marker", Rgba(1, 1, 1), false);
    Node markerText = b.Label("txt_CurrentGearbox", Centred(0.5f, 0.5f, 0, 0, 104, 60), "D", 44, 1, "Bold", Rgba(0.1f, 0.08f, 0.05f));
    gearRefs["go_CurrentGearbox"] = marker.Of("RectTransform");
    gearRefs["txt_CurrentGearbox"] = markerText.Of("Label");
    Builder::Child(marker, std::move(markerText));
    // The last child, so it covers the letter it stands on.
    Builder::Child(gearbox, std::move(marker));
    Builder::Add(gearbox, "GearboxPanelComponents", gearRefs, gearboxId);
    refs["gearboxPanelComponents"] = gearboxId;

    // The readouts: every text of the driving HUD last, so they draw together.
    Node readouts = b.Make("Readouts");
    b.Stretch(readouts);
    auto readout = [&](const std::string& name, const Place& p, const std::string& text, float size, int align,
                       json color = Rgba(1, 1, 1)) {
        // One name serves as the object's name and as the field in refs. Texts the dashboard does
        // not refer to, such as the separator and the units, are added by hand below.
        Node n = b.Label(name, p, text, size, align, "Bold", std::move(color));
        refs[name] = n.Of("Label");
        Builder::Child(readouts, std::move(n));
    };
    // Positions count from the driving panel, not from the gauges: 140 in and 40 down puts this
    // text on the Level panel, whose corner is at 40, -40.
    readout("txt_PlayerCurrentLevel", Corner(0, 1, 140, -40, 250, 48), "Level: 0", 30, 0);
    readout("txt_PlayerExperienceCurrent", Corner(0, 1, 330, -44, 70, 40), "0", 24, 2, Rgba(1, 0.85f, 0.4f));
    {
        Node slash = b.Label("Experience separator", Corner(0, 1, 400, -44, 14, 40), "/", 24, 1, "Bold", Rgba(0.8f, 0.82f, 0.85f));
        Builder::Child(readouts, std::move(slash));
    }
    readout("txt_PlayerExperienceNeeded", Corner(0, 1, 414, -44, 60, 40), "0", 24, 0, Rgba(0.8f, 0.82f, 0.85f));
    readout("txt_FuelLeft", Corner(0, 1, 140, -150, 120, 48), "0.00", 30, 0);
    readout("txt_FuelMax", Corner(0, 1, 250, -154, 110, 40), "/0L", 26, 0, Rgba(0.8f, 0.82f, 0.85f));
    readout("txt_FuelConsumption", Corner(0, 1, 380, -154, 90, 40), "0.0", 24, 2, Rgba(0.8f, 0.82f, 0.85f));
    readout("txt_Speed", {0.5f, 0, 0.5f, 0, -20, 180, 160, 100}, "0", 64, 2);
    {
        Node unit = b.Label("Speed unit", {0.5f, 0, 0.5f, 0, 115, 238, 100, 36}, "km/h", 26, 0, "Bold", Rgba(0.8f, 0.82f, 0.85f));
        b.Localized(unit, "ui_speed_unit");
        Builder::Child(readouts, std::move(unit));
        Node rpmUnit = b.Label("Rpm unit", {0.5f, 0, 0.5f, 0, 165, 192, 60, 34}, "rpm", 22, 0, "Bold", Rgba(0.8f, 0.82f, 0.85f));
        b.Localized(rpmUnit, "ui_rpm_unit");
        Builder::Child(readouts, std::move(rpmUnit));
    }
    readout("txt_RPM", {0.5f, 0, 0.5f, 0, 85, 192, 90, 34}, "0", 24, 2, Rgba(0.8f, 0.82f, 0.85f));
    readout("txt_CurrentGear", {0.5f, 0, 0.5f, 0, -160, 190, 70, 80}, "N", 48, 1, Rgba(1, 0.78f, 0.2f));

    // Sibling order from back to front. The gauge plates, the speedometer and the gearbox go
    // before readouts, whose texts lie on them.
    for (Node* n : {&wheel, &left, &right, &throttle, &brake, &handbrake, &awd, &diff, &towing, &engineGroup, &exitCar,
                    &rope, &pause, &map, &camera, &levelPanel, &fuelPanel, &speedo, &gearbox, &readouts})
        Builder::Child(driving, std::move(*n));

    // ---------------------------------------------------------------- popups
    // The notification card, top centre, and its resting place.
    const int popupId = b.Id();
    Node rest = b.Make("Notification rest");
    // An empty object with the card's own rectangle. The holder gets it as anchorPos, so the
    // resting place is kept even when the card itself is moved.
    b.Rect(rest, Centred(0.5f, 1, 0, -170, 760, 200));
    Node card = b.Make("Notification card", false);
    b.Rect(card, Centred(0.5f, 1, 0, -170, 760, 200));
    b.Image(card, "panel", Rgba(1, 1, 1), false, {{"type", 1}});
    b.Add(card, "ElementGroup");
    Node icon = b.Make("img_SubtextIcon", false);
    b.Rect(icon, Centred(0, 0.5f, 80, 0, 110, 110));
    b.Image(icon, "icon_level", Rgba(1, 1, 1), false);
    Node main = b.Label("txt_Main", Corner(0, 1, 160, -22, 580, 60), "", 40, 0);
    Node sub = b.Label("txt_Subtext", Corner(0, 1, 160, -84, 580, 48), "", 32, 0, "Bold", Rgba(1, 0.8f, 0.3f));
    Node subLong = b.Label("txt_SubtextLong", Corner(0, 1, 160, -136, 580, 44), "", 26, 0, "Default", Rgba(0.85f, 0.87f, 0.9f));
    // Gathers the parts before they are moved into the card; rt and cg are two components of the
    // one card object.
    json popupRefs = {{"txt_Main", main.Of("Label")},           {"txt_Subtext", sub.Of("Label")},
                      {"txt_SubtextLong", subLong.Of("Label")}, {"img_SubtextIcon", icon.Of("Image")},
                      {"rt", card.Of("RectTransform")},         {"cg", card.Of("ElementGroup")},
                      {"anchorPos", rest.Of("RectTransform")}};
    for (Node* n : {&icon, &main, &sub, &subLong}) Builder::Child(card, std::move(*n));
    Node popupHolder = b.Make("Notification");
    b.Stretch(popupHolder);
    Builder::Add(popupHolder, "PopupComponents", popupRefs, popupId);
    Builder::Child(popupHolder, std::move(rest));
    Builder::Child(popupHolder, std::move(card));
    refs["popupComponents"] = popupId;

    // The message popup.
    Popup message = MakePopup(b, "Message popup", 860, 440);
    Node header = b.Label("headerText", Corner(0.5f, 1, 0, -30, 780, 70), "", 44, 1, "Bold", Rgba(1, 0.78f, 0.2f));
    header.object["components"][0]["fields"]["pivot"] = V2(0.5f, 1);
    Node body = b.Label("messageText", Corner(0.5f, 0.5f, 0, 30, 780, 170), "", 32, 1, "Default");
    body.object["components"][0]["fields"]["pivot"] = V2(0.5f, 0.5f);
    // Label leaves wrapping off, so it is switched on at index 1, the Label; a longer message then
    // fills the 780 by 170 box in lines.
    body.object["components"][1]["fields"]["wrap"] = true;
    Node close = CardButton(b, "btn_Close", {0.5f, 0, 0.5f, 0, 0, 36, 320, 96}, "ui_close", Rgba(1, 0.62f, 0.12f));
    const int closeButton = close.Of("MyButton");
    // CardButton has moved its label into the button, so the id is read back from the JSON: child
    // 0 is the label object, and its component 1 is the Label, after the RectTransform. Adding a
    // child ahead of the label in CardButton would break this.
    const int closeText = close.object["children"][0]["components"][1]["id"].get<int>();
    const int messageId = b.Id();
    json messageRefs = {{"root", message.root.objectId}, {"headerText", header.Of("Label")}, {"messageText", body.Of("Label")},
                        {"btn_Close", closeButton},       {"btn_CloseText", closeText}};
    for (Node* n : {&header, &body, &close}) Builder::Child(message.card, std::move(*n));
    Builder::Child(message.root, std::move(message.card));
    Node messageHolder = b.Make("Message popup holder");
    b.Stretch(messageHolder);
    Builder::Add(messageHolder, "CompleteCurrentOrderPopupComponents", messageRefs, messageId);
    Builder::Child(messageHolder, std::move(message.root));
    refs["completeCurrentOrderPopupComponents"] = messageId;

    // The confirm popup.
    Popup confirm = MakePopup(b, "Confirm popup", 860, 420);
    Node confirmText = b.Label("txt_Message", Corner(0.5f, 0.5f, 0, 60, 780, 200), "", 34, 1, "Default");
    confirmText.object["components"][0]["fields"]["pivot"] = V2(0.5f, 0.5f);
    confirmText.object["components"][1]["fields"]["wrap"] = true;
    // The 300 wide buttons are centred 180 to either side of the middle and leave 60 between them,
    // yes on the right.
    Node yes = CardButton(b, "btn_Confirm", {0.5f, 0, 0.5f, 0, 180, 36, 300, 96}, "ui_yes", Rgba(0.32f, 0.8f, 0.38f));
    Node no = CardButton(b, "btn_Cancel", {0.5f, 0, 0.5f, 0, -180, 36, 300, 96}, "ui_no", Rgba(0.6f, 0.62f, 0.66f));
    const int confirmId = b.Id();
    json confirmRefs = {{"root", confirm.root.objectId}, {"txt_Message", confirmText.Of("Label")},
                        {"btn_Confirm", yes.Of("MyButton")}, {"btn_Cancel", no.Of("MyButton")}};
    for (Node* n : {&confirmText, &yes, &no}) Builder::Child(confirm.card, std::move(*n));
    Builder::Child(confirm.root, std::move(confirm.card));
    Node confirmHolder = b.Make("Confirm popup holder");
    b.Stretch(confirmHolder);
    Builder::Add(confirmHolder, "TrialSwitchConfirmComponents", confirmRefs, confirmId);
    Builder::Child(confirmHolder, std::move(confirm.root));
    refs["trialSwitchConfirmComponents"] = confirmId;

    // The test-drive-over popup.
    Popup expired = MakePopup(b, "Trial expired popup", 860, 420);
    Node expiredText = b.Label("Text", Corner(0.5f, 0.5f, 0, 60, 780, 200), "", 34, 1, "Default");
    expiredText.object["components"][0]["fields"]["pivot"] = V2(0.5f, 0.5f);
    expiredText.object["components"][1]["fields"]["wrap"] = true;
    b.Localized(expiredText, "ui_trial_expired");
    Node watch = TintedButton(b, "btn_WatchAd", {0.5f, 0, 0.5f, 0, 180, 36, 300, 96}, "ui_trial_watch_ad", Rgba(1, 0.62f, 0.12f));
    Node leave = CardButton(b, "btn_Close", {0.5f, 0, 0.5f, 0, -180, 36, 300, 96}, "ui_close", Rgba(0.6f, 0.62f, 0.66f));
    const int expiredId = b.Id();
    json expiredRefs = {{"root", expired.root.objectId}, {"btn_WatchAd", watch.Of("MyButton")}, {"btn_Close", leave.Of("MyButton")}};
    for (Node* n : {&expiredText, &watch, &leave}) Builder::Child(expired.card, std::move(*n));
    Builder::Child(expired.root, std::move(expired.card));
    Node expiredHolder = b.Make("Trial expired popup holder");
    b.Stretch(expiredHolder);
    Builder::Add(expiredHolder, "TrialExpiredPopupComponents", expiredRefs, expiredId);
    Builder::Child(expiredHolder, std::move(expired.root));
    refs["trialExpiredPopupComponents"] = expiredId;

    // A test-drive car takes no orders.
    Popup noOrder = MakePopup(b, "Trial car no order popup", 860, 380);
    Node noOrderText = b.Label("Text", Corner(0.5f, 0.5f, 0, 50, 780, 180), "", 34, 1, "Default");
    noOrderText.object["components"][0]["fields"]["pivot"] = V2(0.5f, 0.5f);
    noOrderText.object["components"][1]["fields"]["wrap"] = true;
    b.Localized(noOrderText, "ui_trial_car_no_order");
    Node noOrderClose = CardButton(b, "btn_Close", {0.5f, 0, 0.5f, 0, 0, 36, 320, 96}, "ui_close", Rgba(1, 0.62f, 0.12f));
    const int noOrderId = b.Id();
    json noOrderRefs = {{"root", noOrder.root.objectId}, {"btn_Close", noOrderClose.Of("MyButton")}};
    for (Node* n : {&noOrderText, &noOrderClose}) Builder::Child(noOrder.card, std::move(*n));
    Builder::Child(noOrder.root, std::move(noOrder.card));
    Node noOrderHolder = b.Make("Trial car no order popup holder");
    b.Stretch(noOrderHolder);
    Builder::Add(noOrderHolder, "TrialCarNoOrderPopupComponents", noOrderRefs, noOrderId);
    Builder::Child(noOrderHolder, std::move(noOrder.root));
    refs["trialCarNoOrderPopupComponents"] = noOrderId;

    // The test-drive timers, at the top middle, clear of the quest tracker.
    const int timerId = b.Id();
    Node timer = b.Make("Trial timer", false);
    b.Rect(timer, Centred(0.5f, 1, 0, -45, 480, 70));
    b.Image(timer, "panel", Rgba(1, 1, 1), false, {{"type", 1}});
    Node timerText = b.Label("txt_TrialTimers", Centred(0.5f, 0.5f, 0, 0, 460, 70), "", 28, 1, "Bold", Rgba(1, 0.8f, 0.3f));
    // The root field names the timer's own object, so the component sits on the object it refers
    // to and starts inactive with it.
    Builder::Add(timer, "TrialTimerComponents", {{"root", timer.objectId}, {"txt_TrialTimers", timerText.Of("Label")}}, timerId);
    Builder::Child(timer, std::move(timerText));
    refs["trialTimerComponents"] = timerId;

    // The empty-tank popup.
    const int noFuelId = b.Id();
    Popup noFuel = MakePopup(b, "No fuel popup", 860, 380);
    Node noFuelText = b.Label("Text", Corner(0.5f, 0.5f, 0, 50, 780, 180), "", 34, 1, "Default");
    noFuelText.object["components"][0]["fields"]["pivot"] = V2(0.5f, 0.5f);
    noFuelText.object["components"][1]["fields"]["wrap"] = true;
    b.Localized(noFuelText, "ui_no_fuel");
    Node refuel = TintedButton(b, "btn_watchAdForFuel", {0.5f, 0, 0.5f, 0, 0, 36, 360, 96}, "ui_fuel_watch_ad", Rgba(1, 0.62f, 0.12f));
    json noFuelRefs = {{"btn_watchAdForFuel", refuel.Of("MyButton")}};
    for (Node* n : {&noFuelText, &refuel}) Builder::Child(noFuel.card, std::move(*n));
    Builder::Child(noFuel.root, std::move(noFuel.card));
    // Here the holder sits on the popup's hidden root and has no root field, unlike the popups
    // above, which have a holder object of their own. The service, unlock and cargo panels follow
    // this second pattern.
    Builder::Add(noFuel.root, "PopupNoFuelComponents", noFuelRefs, noFuelId);
    refs["popupNoFuelComponents"] = noFuelId;

    // The gas station and the wash: a car name, a fill bar and a hold button each.
    auto servicePanel = [&](const std::string& name, const std::string& holder, const std::string& titleKey,
                            const std::string& actionKey, bool withAmount) {
        // Builds either service panel. withAmount stands for the gas station: it names the action
        // button and the fill field, adds the amount text and decides which field of refs gets the
        // id.
        const int id = b.Id();
        Popup panel = MakePopup(b, name, 820, 460);
        Node title = b.Label("Title", Corner(0.5f, 1, 0, -28, 740, 64), titleKey, 42, 1, "Bold", Rgba(1, 0.78f, 0.2f));
        title.object["components"][0]["fields"]["pivot"] = V2(0.5f, 1);
        b.Localized(title, titleKey);
        Node carName = b.Label("txt_CarName", Corner(0.5f, 1, 0, -100, 740, 50), "", 32, 1, "Default");
        carName.object["components"][0]["fields"]["pivot"] = V2(0.5f, 1);
        Node track = b.Make("Fill track");
        b.Rect(track, Centred(0.5f, 0.5f, 0, 10, 640, 40));
        b.Image(track, "bar", Rgba(0, 0, 0, 0.55f), false, {{"type", 1}});
        Node fill = b.Make("Fill");
        b.Stretch(fill);
        b.Image(fill, "bar", Rgba(1, 0.62f, 0.12f), false, {{"type", 2}, {"fillMethod", 0}, {"fillAmount", 0.0f}});
        const int fillImage = fill.Of("Image");
        Builder::Child(track, std::move(fill));
        Node action = TintedButton(b, withAmount ? "btn_FuelUp" : "btn_CleanFully", {0.5f, 0, 0.5f, 0, 0, 36, 380, 100}, actionKey,
                                 Rgba(0.32f, 0.8f, 0.38f));
        Node close = b.Button("btn_Close", Corner(1, 1, -16, -16, 90, 90), "icon_close");
        // The keys follow the field names of the two holders, so the same part goes under
        // img_fuelSlider in one and img_Slider in the other.
        json fields = {{"pressedColor", Rgba(1, 0.78f, 0.2f)},
                       {"txt_CarName", carName.Of("Label")},
                       {withAmount ? "img_fuelSlider" : "img_Slider", fillImage},
                       {withAmount ? "btn_FuelUp" : "btn_CleanFully", action.Of("MyButton")},
                       {"btn_Close", close.Of("MyButton")}};
        if (withAmount) {
            Node amount = b.Label("txt_FuelAmount", Corner(0.5f, 0.5f, 0, 60, 640, 44), "", 30, 1);
            amount.object["components"][0]["fields"]["pivot"] = V2(0.5f, 0.5f);
            fields["txt_FuelAmount"] = amount.Of("Label");
            Builder::Child(panel.card, std::move(amount));
        }
        for (Node* n : {&title, &carName, &track, &action, &close}) Builder::Child(panel.card, std::move(*n));
        Builder::Child(panel.root, std::move(panel.card));
        Builder::Add(panel.root, holder, fields, id);
        refs[withAmount ? "gasStationComponents" : "cleanStationComponents"] = id;
        // panel.root is a member, not a whole local, so std::move spares a copy of the tree.
        return std::move(panel.root);
    };
    Node gasStation = servicePanel("Gas station panel", "GasStationUIComponents", "ui_gas_station", "ui_fuel_up", true);
    Node wash = servicePanel("Wash panel", "CleanCarUIComponents", "ui_car_wash", "ui_wash_car", false);

    // The region-unlock panel: required and current level, the experience bar, unlock and close.
    const int unlockId = b.Id();
    Popup unlock = MakePopup(b, "Unlock zone panel", 860, 480);
    Node required = b.Label("txt_LevelRequied", Corner(0.5f, 1, 0, -40, 760, 56), "", 36, 1, "Bold", Rgba(1, 0.78f, 0.2f));
    required.object["components"][0]["fields"]["pivot"] = V2(0.5f, 1);
    Node current = b.Label("txt_LevelCurrent", Corner(0.5f, 1, 0, -110, 760, 50), "", 32, 1, "Default");
    current.object["components"][0]["fields"]["pivot"] = V2(0.5f, 1);
    // Made by the same bar lambda as the driving gauges, here centred in the card, empty and with
    // a maximum of 1.
    Node experienceBar = bar("slider_CurrentExperience", Centred(0.5f, 0.5f, 0, 0, 640, 34), Rgba(1, 0.8f, 0.15f), 0, 1);
    Node unlockButton = TintedButton(b, "btn_UnlockZone", {0.5f, 0, 0.5f, 0, 0, 36, 380, 100}, "ui_unlock_zone", Rgba(0.32f, 0.8f, 0.38f));
    Node unlockClose = b.Button("btn_CloseWindow", Corner(1, 1, -16, -16, 90, 90), "icon_close");
    json unlockRefs = {{"btn_UnlockZone", unlockButton.Of("MyButton")}, {"btn_CloseWindow", unlockClose.Of("MyButton")},
                       {"txt_LevelRequied", required.Of("Label")},      {"txt_LevelCurrent", current.Of("Label")},
                       {"slider_CurrentExperience", experienceBar.Of("Slider")}};
    for (Node* n : {&required, &current, &experienceBar, &unlockButton, &unlockClose}) Builder::Child(unlock.card, std::move(*n));
    Builder::Child(unlock.root, std::move(unlock.card));
    Builder::Add(unlock.root, "UnlockZonePanelComponents", unlockRefs, unlockId);
    refs["unlockZonePanelComponents"] = unlockId;

    // The cargo panel: rows made from a hidden template, unload-all and close.
    const int cargoId = b.Id();
    Popup cargo = MakePopup(b, "Unload cargo panel", 900, 620);
    Node rows = b.Make("Rows");
    b.Rect(rows, Centred(0.5f, 0.5f, 0, 40, 820, 400));
    b.Add(rows, "VerticalLayoutGroup");
    const int rowTemplateId = b.Id();
    // The hidden template is a child of the list its copies belong in; contentRoot names that list
    // and cargoUnloadElementPrefab this row's CargoUnloadElement.
    Node row = b.Make("Cargo row", false);
    b.Rect(row, Corner(0, 1, 0, 0, 820, 96));
    b.Image(row, "panel", Rgba(1, 1, 1, 0.8f), false, {{"type", 1}});
    Node rowIcon = b.Make("Icon");
    b.Rect(rowIcon, Centred(0, 0.5f, 54, 0, 76, 76));
    b.Image(rowIcon, "icon_cargo", Rgba(1, 1, 1), false);
    Node rowType = b.Make("IconCargoType");
    b.Rect(rowType, Centred(0, 0.5f, 130, 0, 56, 56));
    b.Image(rowType, "icon_towing", Rgba(1, 1, 1), false);
    Node rowName = b.Label("txt_CargoName", Corner(0, 0.5f, 170, -24, 380, 48), "", 30, 0);
    Node rowAmount = b.Label("txt_CargoAmount", Corner(0, 0.5f, 550, -24, 110, 48), "", 30, 2);
    Node rowUnload = b.Button("btn_UnloadSingleCargo", Centred(1, 0.5f, -60, 0, 90, 90), "icon_unload");
    // Pushed straight into the JSON because "enabled" belongs beside "type", where Add has no way
    // to put it. It is not entered in rowUnload.components, so Of("ColorPingPong") would throw.
    rowUnload.object["components"].push_back({{"type", "ColorPingPong"}, {"id", b.Id()}, {"enabled", false},
                                              {"fields", {{"targetImage", rowUnload.Of("Image")}, {"colorA", Rgba(1, 1, 1)},
                                                          {"colorB", Rgba(0.55f, 1, 0.6f)}, {"speed", 2.0f}}}});
    json rowRefs = {{"Icon", rowIcon.Of("Image")}, {"IconCargoType", rowType.Of("Image")}, {"txt_CargoName", rowName.Of("Label")},
                    {"txt_CargoAmount", rowAmount.Of("Label")}, {"btn_UnloadSingleCargo", rowUnload.Of("MyButton")}};
    for (Node* n : {&rowIcon, &rowType, &rowName, &rowAmount, &rowUnload}) Builder::Child(row, std::move(*n));
    Builder::Add(row, "CargoUnloadElement", rowRefs, rowTemplateId);
    const int rowsObject = rows.objectId;
    Builder::Child(rows, std::move(row));
    Node noCargo = b.Label("txt_NoCargo", Centred(0.5f, 0.5f, 0, 40, 760, 60), "", 34, 1, "Default");
    b.Localized(noCargo, "ui_no_cargo");
    Node unloadAll = CardButton(b, "btn_UnloadCargo", {0.5f, 0, 0.5f, 0, 0, 36, 380, 100}, "ui_unload_cargo", Rgba(0.32f, 0.8f, 0.38f));
    Node cargoClose = b.Button("btn_CloseWindow", Corner(1, 1, -16, -16, 90, 90), "icon_close");
    // txt_NoCargo takes the id of the object here and not of its Label; contentRoot is an object
    // as well, while the buttons are components.
    json cargoRefs = {{"btn_UnloadCargo", unloadAll.Of("MyButton")}, {"btn_CloseWindow", cargoClose.Of("MyButton")},
                      {"txt_NoCargo", noCargo.objectId},             {"contentRoot", rowsObject},
                      {"cargoUnloadElementPrefab", rowTemplateId}};
    for (Node* n : {&rows, &noCargo, &unloadAll, &cargoClose}) Builder::Child(cargo.card, std::move(*n));
    Builder::Child(cargo.root, std::move(cargo.card));
    Builder::Add(cargo.root, "UnloadCargoUIComponents", cargoRefs, cargoId);
    refs["unloadCargoUIComponents"] = cargoId;

    // ---------------------------------------------------------------- on foot
    ids.fpsMode = b.Id();
    // The holder of these controls is handed out through ids and is not entered in refs; the
    // take-order panel's holder is treated the same way.
    Node foot = b.Make("On-foot controls");
    b.Stretch(foot);
    Node stick = b.Make("joystick");
    // Covers 140 to 460 across and 220 to 540 up, over the steering wheel's place, so the two
    // overlap if both modes are shown at once.
    b.Rect(stick, Centred(0, 0, 300, 380, 320, 320));
    b.Image(stick, "joystick_base");
    Node knob = b.Make("Handle");
    b.Rect(knob, Centred(0.5f, 0.5f, 0, 0, 150, 150));
    b.Image(knob, "joystick_knob", Rgba(1, 1, 1), false);
    b.Add(stick, "Joystick", {{"handle", knob.Of("RectTransform")}});
    const int joystick = stick.Of("Joystick");
    Builder::Child(stick, std::move(knob));
    Node interact = b.Button("btnInteract", Corner(1, 0, -60, 60, 170, 170), "icon_hand");
    // Interact is shown from the start; the held-item and enter-vehicle buttons begin hidden.
    Node held = b.Button("btnInteractHeldItem", Corner(1, 0, -250, 60, 150, 150), "icon_close", false);
    Node enter = b.Button("btn_enterVehicle", Corner(1, 0, -60, 260, 150, 150), "icon_enter_car", false);
    Builder::Add(foot, "FPSModeUIComponents",
                 {{"joystick", joystick}, {"btnInteract", interact.Of("MyButton")}, {"btnInteractHeldItem", held.Of("MyButton")},
                  {"btn_enterVehicle", enter.Of("MyButton")}},
                 ids.fpsMode);
    for (Node* n : {&stick, &interact, &held, &enter}) Builder::Child(foot, std::move(*n));

    ids.takeOrderPanel = b.Id();
    OrderPanels orders = MakeOrderPanels(b, refs, ids.takeOrderPanel);

    // The restore icon of the hide-all gesture, in the corner that restores.
    Node restore = b.Make("img_UiHiddenRestoreCrossIcon", false);
    // In the bottom left corner, and the last child of the "Safe area" object, so the panels and
    // popups there do not cover it.
    b.Rect(restore, Corner(0, 0, 30, 30, 90, 90));
    b.Image(restore, "icon_restore", Rgba(1, 1, 1), false);
    refs["img_UiHiddenRestoreCrossIcon"] = restore.Of("Image");

    CarAndServiceNodes carNodes = BuildCarAndServiceNodes(b, refs);
    for (Node& n : carNodes.under) Builder::Child(safe, std::move(n));
    // The tracker and the timer lie over the driving controls; the on-foot controls come last in
    // this group.
    for (Node* n : {&driving, &orders.tracker, &timer, &orders.takeOrderButton, &orders.unloadButton, &foot})
        Builder::Child(safe, std::move(*n));
    for (Node& n : carNodes.over) Builder::Child(safe, std::move(n));
    // Panels and popups from back to front. The order choice comes after the cargo panel it can
    // appear over, and the notification, message, confirm and trial popups come after the panels.
    for (Node* n : {&orders.takeOrderPanel, &gasStation, &wash, &unlock.root, &cargo.root, &orders.choiceHolder, &noFuel.root,
                    &popupHolder, &messageHolder, &confirmHolder, &expiredHolder, &noOrderHolder, &restore})
        Builder::Child(safe, std::move(*n));
    // The pause menu and the map become siblings of the "Safe area" object and not its children,
    // because they cover the whole screen and bring SafeArea objects of their own.
    Node pauseMenu = PauseMenu(b, refs);
    int mapPanelId = 0;
    Node mapPanel = MapPanel(b, mapPanelId);
    refs["mapPanelComponents"] = mapPanelId;
    // refs is copied into the component here, so a field added to it afterwards would be missing
    // from the scene.
    Builder::Add(root, "DashboardUIComponents", refs, dashboardId);
    // From back to front: the HUD, the map, the pause menu.
    Builder::Child(root, std::move(safe));
    Builder::Child(root, std::move(mapPanel));
    Builder::Child(root, std::move(pauseMenu));
    // An array with the root alone, in the shape Canvas takes as its children.
    return json::array({std::move(root.object)});
}

} // namespace worldgen
