/*
 * Turns JSON into the plain field types through one `ReadField` overload for each, and throws when
 * the input does not fit. Scalars use the matching `Json` accessor, vectors and curve keys have
 * their length checked by `Numbers`, and a rotation goes through the `Vector3` overload. Bindings
 * alone use the context here: `ReadCall` splits the authored text into a path and an action, then
 * looks for a suitable target from the owner upwards and among the roots.
 */
#include "platform/content/ComponentTypes.h"

#include <fmt/format.h>

namespace {

// Both bounds are inclusive, but the message gives only the upper one: a curve key with five
// numbers reports "expected a list of 4 numbers".
const JsonList& Numbers(const Json& json, std::size_t least, std::size_t most) {
    if (!json.IsList() || json.AsList().size() < least || json.AsList().size() > most)
        throw AssetError(fmt::format("expected a list of {} numbers", most));
    return json.AsList();
}

// The first component that lists the action wins. An empty handle means that there is none, which
// `ReadCall` uses as its test for a suitable object.
Handle<Component> ComponentWithAction(const SceneObject& object, std::string_view action) {
    for (const Handle<Component>& component : object.GetComponents<Component>())
        if (ComponentTypes::FindAction(*component, action))
            return component;
    return {};
}

Binding::Call ReadCall(const Json& json, const FieldContext& context) {
    const std::string& text = (json.IsTable() ? json["call"] : json).AsString();
    const std::size_t colon = text.find(':');
    // Without a colon `find` gives `npos`, and `npos + 1` wraps to 0, so the whole text is the
    // action. "Lift:Open" splits into the path "Lift" and the action "Open", while "Open" alone
    // gets the path "." further down.
    Binding::Call call{.action = text.substr(colon + 1), .argument = json["with"]};
    const auto hasAction = [&call](SceneObject& object) { return !!ComponentWithAction(object, call.action); };
    ReadWithin(text, [&] {
        const std::string path = colon == std::string::npos ? "." : text.substr(0, colon);
        // `Resolve` returns only an object that passed `hasAction`, so the same lookup finds its
        // component again here.
        call.target = ComponentWithAction(context.Resolve(path, hasAction), call.action);
    });
    return call;
}

} // namespace

void ReadField(bool& value, const Json& json, const FieldContext&) {
    value = json.AsBool();
}

void ReadField(int& value, const Json& json, const FieldContext&) {
    value = json.AsInt();
}

void ReadField(std::int64_t& value, const Json& json, const FieldContext&) {
    value = json.AsLong();
}

void ReadField(float& value, const Json& json, const FieldContext&) {
    value = json.AsFloat();
}

void ReadField(std::string& value, const Json& json, const FieldContext&) {
    value = json.AsString();
}

void ReadField(Json& value, const Json& json, const FieldContext&) {
    value = json;
}

void ReadField(Vector2& value, const Json& json, const FieldContext&) {
    // A single number fills both parts: 2 gives (2, 2).
    const JsonList numbers = json.IsNumber() ? JsonList(2, json) : Numbers(json, 2, 2);
    value = {numbers[0].AsFloat(), numbers[1].AsFloat()};
}

void ReadField(Vector3& value, const Json& json, const FieldContext&) {
    const JsonList numbers = json.IsNumber() ? JsonList(3, json) : Numbers(json, 3, 3);
    value = {numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat()};
}

void ReadField(Quaternion& value, const Json& json, const FieldContext&) {
    // The single-number form of `Vector3` works here too, so 90 means the angles (90, 90, 90).
    value = Quaternion::Euler(ReadValue<Vector3>(json));
}

void ReadField(Color& value, const Json& json, const FieldContext&) {
    const std::optional<Color> color = Color::FromHex(json.AsString());
    if (!color)
        throw AssetError("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    value = *color;
}

void ReadField(Curve& value, const Json& json, const FieldContext&) {
    std::vector<Curve::Key> keys;
    bool hasSlopes = false;
    for (const Json& item : json.AsList()) {
        const JsonList& numbers = Numbers(item, 2, 4);
        // With three numbers `back()` is `numbers[2]`, so one slope serves both sides: [0, 1, 5]
        // gives 5 in and 5 out, while [0, 1, 5, 7] gives 5 in and 7 out.
        Curve::Key& key = keys.emplace_back(Curve::Key{numbers[0].AsFloat(), numbers[1].AsFloat()});
        if (numbers.size() > 2) {
            hasSlopes = true;
            key.inSlope = numbers[2].AsFloat();
            key.outSlope = numbers.back().AsFloat();
        }
    }
    // One key with slopes takes the whole curve off the `Linear` path; its two-number keys then
    // keep the slopes that `Curve::Key` starts with.
    value = hasSlopes ? Curve(std::move(keys)) : Curve::Linear(std::move(keys));
}

void ReadField(LayerMask& value, const Json& json, const FieldContext&) {
    // The list replaces the former mask and does not add to it. Index 3 sets the value 8, a
    // repeated name changes nothing, and an empty list leaves 0.
    value.bits = 0;
    for (const Json& name : json.AsList())
        value.bits |= 1u << Layers::Index(name.AsString());
}

void ReadField(Template& value, const Json& json, const FieldContext&) {
    value = json.IsNull() ? Template() : Template(json.AsString());
    // Null is a valid "no template". A name must exist already at this point, though its content
    // is read only when `Master` is first called.
    if (!json.IsNull() && !value)
        throw AssetError(fmt::format("there is no template \"{}\"", value.Name()));
}

void ReadField(Binding& value, const Json& json, const FieldContext& context) {
    value.calls.clear();
    // Null becomes an empty list and a single call a list of one, so that the loop handles all
    // three ways of writing a binding.
    for (const Json& call : json.IsList() ? json.AsList() : JsonList(json.IsNull() ? 0 : 1, json))
        value.calls.push_back(ReadCall(call, context));
}
